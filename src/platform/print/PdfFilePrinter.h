// A printer backend that writes each document into one PDF file: a single printer with
// fixed papers, the resolution of its settings (600 dpi unless they name another) and
// unprintable strips of the caller's choice.
#pragma once

#include "platform/print/PrinterBackend.h"

#include <QtCore/QMargins>

#include <memory>

class QPageLayout;
class TPdfWriter;

class TPdfFilePrinter : public TPrinterBackend
{
public:
    static constexpr int32_t Dpi = 600;
    // The resolution a settings record prints at: its print quality from 72 to 2400 dpi, else Dpi.
    static int32_t DpiOf(const TPrinterSettings& settings);

    explicit TPdfFilePrinter(QString fileName, QString printerName = QStringLiteral("PDF-Datei"));
    ~TPdfFilePrinter() override;

    // Unprintable strips of the portrait page in dots at 600 dpi: left, top, right, bottom. In landscape
    // the page is turned by 270°.
    void SetStrips(const QMargins& strips) { FStrips = strips; }
    const QString& FileName() const { return FFileName; }
    // The resolution of the default settings, 72 to 2400 dpi.
    void SetResolution(int32_t dpi) { FDpi = dpi >= 72 && dpi <= 2400 ? dpi : Dpi; }
    // The file of the next document.
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    QStringList PrinterNames() const override { return {FName}; }
    int32_t DefaultPrinter() const override { return 0; }
    bool SelectPrinter(int32_t index) override { return index == 0; }
    std::optional<TPrinterSettings> DefaultSettings() const override;
    TPrinterSettings Validate(const TPrinterSettings& settings) const override;
    std::vector<TBackendPaper> Papers() const override;
    std::vector<TBackendChoice> Bins() const override { return {}; }
    std::vector<TBackendChoice> MediaTypes() const override { return {}; }
    int32_t LandscapeRotation() const override { return 270; }
    TDeviceMetrics Metrics(const TPrinterSettings& settings) const override;
    QStringList Fonts() const override;
    QPaintDevice* BeginDocument(const QString& title, const TPrinterSettings& settings) override;
    QPaintDevice* NewPage() override;
    bool EndDocument() override;
    void AbortDocument() override;
    // The file has nothing to set up.
    bool SetupDialog(QWidget*, int32_t&, TPrinterSettings&) override { return false; }

private:
    QPageLayout PageLayout(const TPrinterSettings& settings) const;

    QString FFileName;
    QString FName;
    QMargins FStrips;
    int32_t FDpi = Dpi;
    std::unique_ptr<TPdfWriter> FWriter;
    bool FAborted = false;
};
