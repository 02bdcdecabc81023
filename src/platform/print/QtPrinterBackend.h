// The system's printers through Qt's print support (CUPS on Linux). The backend's own
// QPrinter is the one the set-up dialog edits; each selection and each dialog hands it
// the current printer and settings.
#pragma once

#include "platform/print/PrinterBackend.h"

#include <QtPrintSupport/QPrinterInfo>

#include <memory>

class QPrinter;

// One choice of the driver: its keyword for the spooler and what the printer class sees.
struct TDriverChoice
{
    QString Keyword;
    TBackendChoice Choice;
};

struct TDriverOptions
{
    std::vector<TDriverChoice> Bins;
    std::vector<TDriverChoice> Media;
    QString DefaultBin;
    QString DefaultMedia;
};

class TQtPrinterBackend : public TPrinterBackend
{
public:
    TQtPrinterBackend();
    ~TQtPrinterBackend() override;

    QStringList PrinterNames() const override;
    int32_t DefaultPrinter() const override;
    bool SelectPrinter(int32_t index) override;
    std::optional<TPrinterSettings> DefaultSettings() const override;
    TPrinterSettings Validate(const TPrinterSettings& settings) const override;
    std::vector<TBackendPaper> Papers() const override;
    std::vector<TBackendChoice> Bins() const override;
    std::vector<TBackendChoice> MediaTypes() const override;
    int32_t LandscapeRotation() const override;
    TDeviceMetrics Metrics(const TPrinterSettings& settings) const override;
    QStringList Fonts() const override;
    QPaintDevice* BeginDocument(const QString& title, const TPrinterSettings& settings) override;
    QPaintDevice* NewPage() override;
    bool EndDocument() override;
    void AbortDocument() override;
    bool SetupDialog(QWidget* parent, int32_t& index, TPrinterSettings& settings) override;

private:
    QList<QPrinterInfo> FPrinters;
    int32_t FSelected = -1;
    std::unique_ptr<QPrinter> FPrinter;
    TDriverOptions FDriver;
    bool FAborted = false;
};

// The backend over the system's printers: the queues and the PDF printer.
std::unique_ptr<TPrinterBackend> MakeSystemPrinterBackend();
