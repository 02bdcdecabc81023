// The program's printer: the installed printers over a print backend, the
// selected one with its settings, papers, sources and media, the device metrics
// in a logical unit of the caller's choice, and the documents printed on it.
#pragma once

#include "foundation/Exceptions.h"
#include "foundation/FontStuff.h"
#include "platform/print/PrinterBackend.h"
#include "platform/win/Canvas.h"
#include "platform/win/WinTypes.h"
#include "document/PrintTypes.h"

#include <QtCore/QStringList>
#include <QtGui/QRegion>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

class QImage;
class QPainter;
class QWidget;
class TDataComboBox;
class TParamsDialog;
class TMyGraphics;
class TStringList;
class TStrings;

enum TPrinterState
{
    psNoHandle,
    psHandleIC,
    psHandleDC
};

enum TPrinterCapability
{
    pcCopies,
    pcOrientation,
    pcCollation
};
using TPrinterCapabilities = uint8_t;
constexpr TPrinterCapabilities CapabilityBit(TPrinterCapability c)
{
    return TPrinterCapabilities(1u << c);
}

enum TPrinterDuplex
{
    pdNoDuplex,
    pdCanDuplex,
    pdDuplexVertical,
    pdDuplexHorizontal
};

// Portrait size of a sheet in tenths of a millimetre (0 × 0 for ssUnknown) and its name.
QSize SheetSizeDimensions(TSheetSize Size);
QString SheetSizeNameOf(TSheetSize Size);
// The first DIN sheet within ±2 tenths of a millimetre on both sides, else ssUnknown.
TSheetSize FindSheetSize(int32_t Width, int32_t Height);

// One printer of the list.
struct TPrinterDevice
{
    QString Driver;
    QString Device;
    QString Port;
};

// One paper of the printer; sizes in tenths of a millimetre.
struct TPaperSize
{
    uint16_t psPaperSize = 0;
    QString psPaperName;
    int32_t psPaperLength = 0;
    int32_t psPaperWidth = 0;
    TSheetSize psSheetSize = ssUnknown;
};
using PPaperSize = TPaperSize*;

class TPrinter;

enum TPrintAlignment
{
    paLeft,
    paCenter,
    paRight
};

// One row of a list: its caption and the texts of its further columns.
struct TListItem
{
    QString Caption;
    QStringList SubItems;
};

// The canvas of the printer's device context; owned by the printer. A pending page break
// happens when it is next drawn on.
class TPrinterCanvas : public TCanvas
{
public:
    TPrinterCanvas(TPrinter* Printer, QPainter* Painter) : TCanvas(Painter), FPrinter(Printer) {}
    TPrinter* Printer() const { return FPrinter; }
    // The printer's context, at least an information context; inside a document a pending
    // page break is carried out first and the page counts as drawn on.
    HDC Handle();
    // Before a drawing operation: EPrinter outside a document, then as Handle.
    void Changing();
    // Keeps the font's point size at the printer's resolution.
    void UpdateFont();

private:
    TPrinter* FPrinter;
};

class TPrinter
{
public:
    // Without a backend no printer is installed.
    explicit TPrinter(std::unique_ptr<TPrinterBackend> backend = nullptr);
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Replaces the print system; the selection starts anew and an open document is ended.
    void SetBackend(std::unique_ptr<TPrinterBackend> backend);
    TPrinterBackend* Backend() const { return FBackend.get(); }

    // Names of the installed printers, each with its TPrinterDevice.
    const TStrings* Printers() const;
    // Reading selects the default printer when none is selected (EPrinter when there is none).
    int32_t PrinterIndex();
    // -1 selects the default printer; loads the driver's default settings, also for the same index.
    void SetPrinterIndex(int32_t Value);
    QString PrinterName();
    // A name not in the list (case ignored) selects the default printer.
    void SetPrinterName(const QString& Value);
    bool PrinterFound(const QString& PrinterName) const;
    // Empties the printer list; the selection is dropped.
    void FreePrinters();

    // True when the selected printer's device settings are held.
    bool HasDeviceMode() const { return FDevMode.has_value(); }
    // The held settings of the selected printer (selecting the default one first); EPrinter without them.
    const TPrinterSettings& DevMode();

    TPrinterCanvas* GetCanvas();
    // The device context of the selected printer (an information context outside a document).
    HDC GetHandle();
    TPrinterState State() const { return FState; }
    const TStrings* Fonts();

    TPrinterOrientation Orientation();
    void SetOrientation(TPrinterOrientation Value);
    int32_t PaperSize();
    void SetPaperSize(int32_t Value);
    int32_t PaperSource();
    void SetPaperSource(int32_t Value);
    uint32_t MediaType();
    void SetMediaType(uint32_t Value);
    int32_t Copies();
    void SetCopies(int32_t Value);
    TPrinterDuplex Duplex();
    bool CanDuplex();
    TSheetSize SheetSize();
    void SetSheetSize(TSheetSize Value);
    QString SheetSizeName() { return SheetSizeNameOf(SheetSize()); }
    TPrinterCapabilities Capabilities() const { return FCapabilities; }

    void ChangePaperSize(int32_t Width, int32_t Height);
    void ChangePaperSize(PPaperSize PaperSize);
    PPaperSize FindPaperSize(int16_t PaperSize) const;
    PPaperSize FindPaperSize(int32_t Width, int32_t Height) const;
    bool SheetSizeAvailable(TSheetSize Size) const;
    // Papers sorted by code.
    const std::vector<std::unique_ptr<TPaperSize>>& PaperSizes() const { return FPaperSizes; }
    const TStringList* BinNames() const { return FBinNames.get(); }
    const TStringList* MediaTypes() const { return FMediaTypes.get(); }
    void FillPaperSizes(TStrings* Strings, bool NurDINFormate) const;
    void FillPaperSizes(TDataComboBox* ComboBox, bool NurDINFormate) const;

    bool ColorDevice() const { return FBitsPerPixel >= 2 || FNumColors > 2; }
    TPixelFormatBmp PixelFormat() const;
    int32_t BitsPerPixel() const { return FBitsPerPixel; }

    QString Title;
    bool Printing() const { return FPrinting; }
    bool Aborted() const { return FAborted; }
    int32_t PageNumber() const { return FPageNumber; }
    bool PageIsEmpty = true;
    bool WantNewPage = false;

    int32_t XResolution() const { return FLogPixelsX; }
    int32_t YResolution() const { return FLogPixelsY; }
    int32_t PhysWidth() const { return FPhysWidth; }
    int32_t PhysHeight() const { return FPhysHeight; }
    int32_t PhysOffsetX() const { return FPhysOffsetX; }
    int32_t PhysOffsetY() const { return FPhysOffsetY; }
    int32_t HorzRes() const { return FHorzRes; }
    int32_t VertRes() const { return FVertRes; }
    int32_t PageWidth() const { return DotsToLog(FPhysWidth, FLogPixelsX); }
    int32_t PageHeight() const { return DotsToLog(FPhysHeight, FLogPixelsY); }
    int32_t MinMarginLeft() const { return DotsToLog(FPhysOffsetX, FLogPixelsX); }
    int32_t MinMarginTop() const { return DotsToLog(FPhysOffsetY, FLogPixelsY); }
    int32_t MinMarginRight() const { return DotsToLog(FPhysWidth - FHorzRes - FPhysOffsetX, FLogPixelsX); }
    int32_t MinMarginBottom() const { return DotsToLog(FPhysHeight - FVertRes - FPhysOffsetY, FLogPixelsY); }

    int32_t MarginLeft = 0;
    int32_t MarginTop = 0;
    int32_t MarginRight = 0;
    int32_t MarginBottom = 0;

    const TRect& PrintRect() const { return FRect; }
    void SetPrintRect(const TRect& Value) { FRect = Value; }
    void SetPrintLeft(int32_t Value);
    void SetPrintTop(int32_t Value);
    void SetPrintRight(int32_t Value);
    void SetPrintBottom(int32_t Value);
    int32_t PrintWidth() const { return FRect.Right - FRect.Left; }
    int32_t PrintHeight() const { return FRect.Bottom - FRect.Top; }
    int32_t PrintCenter() const { return (FRect.Left + FRect.Right) / 2; }

    TCanvasScaling Scaling() const { return FScaling; }
    void SetScaling(TCanvasScaling Value);

    int32_t SheetWidth() const { return FSheetWidth; }
    int32_t SheetHeight() const { return FSheetHeight; }
    int32_t PhysOffsetLeft() const { return FPhysOffsetLeft; }
    int32_t PhysOffsetTop() const { return FPhysOffsetTop; }
    int32_t PhysOffsetRight() const { return FPhysOffsetRight; }
    int32_t PhysOffsetBottom() const { return FPhysOffsetBottom; }
    int32_t LogOffsetLeft() const { return FLogOffsetLeft; }
    int32_t LogOffsetTop() const { return FLogOffsetTop; }
    int32_t LogOffsetRight() const { return FLogOffsetRight; }
    int32_t LogOffsetBottom() const { return FLogOffsetBottom; }
    const TRect& PrintableRect() const { return FPrintableRect; }
    // The driver's landscape rotation, for display only.
    int32_t DCOrientation() const { return FDCOrientation; }

    // Re-reads the metrics, then sets the margins in logical units and the print rectangle.
    void SetPrintBounds(int32_t Links, int32_t Oben, int32_t Rechts, int32_t Unten);
    // The same in millimetres.
    void SetPrintBounds(double Links, double Oben, double Rechts, double Unten);

    void BeginDoc();
    void BeginDoc(const QString& ATitle, bool ADuplex);
    void NewPage(bool Allways);
    void EndDoc();
    void Abort();

    // The set-up dialog on the selected printer; the confirmed choice becomes this printer's.
    bool ExecuteSetup(QWidget* Parent);

    // Report output in logical units; each needs an open document.
    void SetFontSize(int32_t FontSize);
    void ChangeFont(const QString& FontName, int32_t FontSize);
    int32_t GetFontHeight();
    void UpdateFont();
    // Column widths for every printer: positive left-aligned, negative right-aligned.
    static void SetTabs(const std::vector<int32_t>& NewTabs);
    static const std::vector<int32_t>& Tabs();
    // Returns the x after the text for paLeft, else x; x = 0 centres on the print rectangle.
    int32_t PrintText(int32_t x, int32_t y, const QString& Text, TPrintAlignment Alignment = paLeft);
    int32_t PrintTabbedText(int32_t x, int32_t y, const QStringList& Texte);
    int32_t PrintTabbedText(int32_t x, int32_t y, const QString& Line);
    int32_t PrintRectText(int32_t x, int32_t y, bool Ellipsis, const QStringList& Texte);
    // A negative x right-aligns the caption in its column.
    void PrintListItem(int32_t x, int32_t y, const TListItem& ListItem);
    void PrintLine(int32_t X1, int32_t X2, int32_t Y, int32_t Dicke, TColor Farbe = clBlack,
                   TPenStyle PenStyle = psSolid);
    void PrintVLine(int32_t X, int32_t Y1, int32_t Y2);
    void PrintVLine(int32_t X, int32_t Y1, int32_t Y2, int32_t Dicke, TColor Farbe, TPenStyle PenStyle);
    void PrintBitmap(const TRect& DestRect, const TBitmap& Bitmap, bool UseHalftone);
    void PrintBitmap(const TRect& DestRect, const TBitmap& Bitmap, const TRect& SrcRect, bool UseHalftone);
    void SelectClipRect(const TRect& CRect);
    void RestoreClipRect();
    // Logical units to dots, and millimetres to dots.
    double DotValX(int32_t ScaledVal) const;
    double DotValY(int32_t ScaledVal) const;
    int32_t PosXInPx(double mm) const { return int32_t(std::nearbyint(mm * FPixelX)); }
    int32_t PosYInPx(double mm) const { return int32_t(std::nearbyint(mm * FPixelY)); }

    // Dots per inch; 300 until the device is read.
    int32_t FLogPixelsX = 300;
    int32_t FLogPixelsY = 300;

private:
    friend class TPrinterCanvas;

    int32_t DotsToLog(int32_t Dots, int32_t Dpi) const;
    double LogToDots(int32_t Value, int32_t Dpi) const;
    void CheckPrinting(bool Value) const;
    void SelectDefault();
    void SetPrinter(int32_t Index);
    void SetState(TPrinterState Value);
    TPrinterSettings& WritableDevMode();
    void ApplyDevMode();
    void ReadCapabilities();
    void ReadMetrics();
    void ApplyPageMapping();
    void StartCanvas();
    void DoPendingPage();

    std::unique_ptr<TPrinterBackend> FBackend;
    std::unique_ptr<TPrinterCanvas> FCanvas;
    std::unique_ptr<TStringList> FFonts;
    int32_t FPageNumber = 0;
    std::unique_ptr<TStringList> FPrinters;
    std::vector<std::unique_ptr<TPrinterDevice>> FDevices;
    int32_t FPrinterIndex = -1;
    bool FPrinting = false;
    bool FAborted = false;
    TPrinterCapabilities FCapabilities = 0;
    TPrinterState FState = psNoHandle;
    std::unique_ptr<QPainter> FDC;
    std::unique_ptr<QImage> FInfoImage;
    std::optional<TPrinterSettings> FDevMode;
    double FPixelX = 300 / 25.4;
    double FPixelY = 300 / 25.4;
    TRect FRect;
    TCanvasScaling FScaling = cscDot;
    int32_t FPhysWidth = 0;
    int32_t FPhysHeight = 0;
    int32_t FHorzRes = 0;
    int32_t FVertRes = 0;
    int32_t FPhysOffsetX = 0;
    int32_t FPhysOffsetY = 0;
    int32_t FScale = 1;
    int32_t FBitsPerPixel = 1;
    int16_t FNumColors = 2;
    int32_t FSheetWidth = 0;
    int32_t FSheetHeight = 0;
    int32_t FPhysOffsetLeft = 0;
    int32_t FPhysOffsetTop = 0;
    int32_t FPhysOffsetRight = 0;
    int32_t FPhysOffsetBottom = 0;
    int32_t FLogOffsetLeft = 0;
    int32_t FLogOffsetTop = 0;
    int32_t FLogOffsetRight = 0;
    int32_t FLogOffsetBottom = 0;
    TRect FPrintableRect;
    int32_t FDCOrientation = 0;
    std::vector<std::optional<QRegion>> FClipRgns;
    std::vector<std::unique_ptr<TPaperSize>> FPaperSizes;
    std::unique_ptr<TStringList> FBinNames;
    std::unique_ptr<TStringList> FMediaTypes;
};

// The program-wide printer, made on the first call, without printers until a backend is set.
TPrinter* GlobalPrinter();
// Gives GlobalPrinter the system's printers.
void UseSystemPrinters();
// A drawing engine on the printer's device context at its resolution (see TMyGraphics).
std::unique_ptr<TMyGraphics> CreatePrinterGraphics(TPrinter* Printer, bool DoClear);
// True when the printer holds device settings for the selected printer; no exception.
bool PrinterAvailable();
// Selects the first available printer whose name holds no "fax" (in any case).
bool SelectNonFaxPrinter();
// The name of GlobalPrinter's selected printer; empty when there is none.
QString SelectedPrinterName();
// Nothing while a printer is available; else names the selected printer and either the printer that
// was chosen instead (Kind != 0; the set-up dialog cannot be shown when there is none) or a hint.
// A Wanted printer that is not installed is named instead, also when the printer selected in its
// place is available; the sentence then names that one.
void ShowPrinterWarning(TParamsDialog& Dialog, int32_t Kind, const QString& Wanted = QString());

// The printer set-up dialog: shows the selected printer with its settings and hands a
// confirmed choice back to the printer.
class TPelPrinterSetup
{
public:
    explicit TPelPrinterSetup(QWidget* Owner = nullptr) : FOwner(Owner) {}
    bool Execute();

private:
    QWidget* FOwner;
};
