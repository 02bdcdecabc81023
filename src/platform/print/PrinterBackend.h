// What the printer class needs of a print system: the installed printers, the
// settings of the selected one, what its driver offers and a device to paint
// the pages of a document on.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QPaintDevice;
class QWidget;

// Which fields of a settings record the driver knows.
enum TPrinterSettingsField : uint32_t
{
    dmfOrientation = 0x0001,
    dmfPaperSize = 0x0002,
    dmfPaperLength = 0x0004,
    dmfPaperWidth = 0x0008,
    dmfScale = 0x0010,
    dmfCopies = 0x0100,
    dmfDefaultSource = 0x0200,
    dmfPrintQuality = 0x0400,
    dmfColor = 0x0800,
    dmfDuplex = 0x1000,
    dmfCollate = 0x8000,
    dmfMediaType = 0x02000000,
};

// The device settings of one printer. Paper codes are those of QPageSize::windowsId(),
// 256 a paper of its own size; lengths in tenths of a millimetre.
struct TPrinterSettings
{
    uint32_t dmFields = 0;
    int16_t dmOrientation = 1; // 1 portrait, 2 landscape
    int16_t dmPaperSize = 9;
    int16_t dmPaperLength = 2970;
    int16_t dmPaperWidth = 2100;
    int16_t dmScale = 100;
    int16_t dmCopies = 1;
    int16_t dmDefaultSource = 0;
    int16_t dmPrintQuality = 600;
    int16_t dmColor = 2;  // 1 monochrome, 2 colour
    int16_t dmDuplex = 1; // 1 one-sided, 2 long edge, 3 short edge
    int16_t dmCollate = 0;
    uint32_t dmMediaType = 0;

    bool operator==(const TPrinterSettings&) const = default;
};

constexpr int16_t CustomPaperCode = 256;

// A paper the driver offers; Width and Length in tenths of a millimetre, portrait.
struct TBackendPaper
{
    uint16_t Code = 0;
    QString Name;
    int32_t Width = 0;
    int32_t Length = 0;
};

// A paper source or media type: its name and the driver's code.
struct TBackendChoice
{
    QString Name;
    int32_t Code = 0;
};

// The page of the given settings in device dots.
struct TDeviceMetrics
{
    int32_t DpiX = 300;
    int32_t DpiY = 300;
    QSize Physical;  // the whole sheet
    QRect Printable; // within Physical, for the settings' orientation
    int32_t BitsPerPixel = 24;
    int32_t NumColors = -1; // -1: more than fit into the count
    // The device's technology: 0 plotter, 1 raster display, 2 raster printer, 3 raster camera,
    // 4 character stream, 5 metafile, 6 display file; -1 none of them (a file).
    int32_t Technology = 2;
};

class TPrinterBackend
{
public:
    virtual ~TPrinterBackend() = default;

    // Names of the installed printers, in the order the system lists them.
    virtual QStringList PrinterNames() const = 0;
    // Index into PrinterNames of the system's default printer; -1 when there is none.
    virtual int32_t DefaultPrinter() const = 0;
    // Makes printer index the current one; false when it cannot be selected.
    virtual bool SelectPrinter(int32_t index) = 0;

    // The driver's default settings of the current printer; none when they cannot be read.
    virtual std::optional<TPrinterSettings> DefaultSettings() const = 0;
    // The settings as the driver takes them: validated and completed.
    virtual TPrinterSettings Validate(const TPrinterSettings& settings) const = 0;

    virtual std::vector<TBackendPaper> Papers() const = 0;
    virtual std::vector<TBackendChoice> Bins() const = 0;
    virtual std::vector<TBackendChoice> MediaTypes() const = 0;
    // How the driver turns a portrait page for landscape: 0, 90 or 270.
    virtual int32_t LandscapeRotation() const = 0;
    virtual TDeviceMetrics Metrics(const TPrinterSettings& settings) const = 0;
    virtual QStringList Fonts() const = 0;

    // A device to measure and draw on outside a document; null: the caller makes its own.
    virtual QPaintDevice* InfoDevice(const TPrinterSettings&) { return nullptr; }
    // Starts a document with its first page; null when the system refuses it.
    virtual QPaintDevice* BeginDocument(const QString& title, const TPrinterSettings& settings) = 0;
    // True when the last BeginDocument was refused because the user cancelled it.
    virtual bool DocumentCancelled() const { return false; }
    // Starts the next page; returns the device to go on with (a paged device returns itself),
    // null on failure. The caller's painter is ended when the device differs.
    virtual QPaintDevice* NewPage() = 0;
    // Finishes the document after the caller's painter has ended; false on failure and after
    // AbortDocument.
    virtual bool EndDocument() = 0;
    // Throws the document away while the caller still paints; EndDocument follows.
    virtual void AbortDocument() = 0;

    // The printer set-up dialog on index and settings; true when confirmed, both changed then.
    virtual bool SetupDialog(QWidget* parent, int32_t& index, TPrinterSettings& settings) = 0;
};
