// The printers of the machine as the printer class sees them: the print system's queues and,
// after them, one printer that writes PDF files. The PDF printer asks for the file name when a
// document starts. A default is always named: the queues' own, else the first queue, else the
// PDF printer.
#pragma once

#include "platform/print/PrinterBackend.h"

#include <functional>
#include <memory>

class TPdfFilePrinter;

// Asks for the file of a PDF document, Proposed preset (a full path); false when cancelled.
using TPdfFileAsker = std::function<bool(const QString& Proposed, QString& FileName)>;

// The process-wide asker; none: no PDF document can start.
void SetPdfFileAsker(TPdfFileAsker Asker);
const TPdfFileAsker& PdfFileAsker();

class TSystemPrinters : public TPrinterBackend
{
public:
    static const QString PdfPrinterName; // "PDF-Datei"

    // Queues may be null: the PDF printer alone. DocumentsFolder is where the file is proposed.
    TSystemPrinters(std::unique_ptr<TPrinterBackend> Queues, QString DocumentsFolder);
    ~TSystemPrinters() override;

    // Index of the PDF printer in PrinterNames.
    int32_t PdfIndex() const;
    // True when the last document did not start because its file was not chosen.
    bool FileCancelled() const { return FFileCancelled; }
    bool DocumentCancelled() const override { return FFileCancelled; }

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
    QPaintDevice* InfoDevice(const TPrinterSettings& settings) override;
    QPaintDevice* BeginDocument(const QString& title, const TPrinterSettings& settings) override;
    QPaintDevice* NewPage() override;
    bool EndDocument() override;
    void AbortDocument() override;
    bool SetupDialog(QWidget* parent, int32_t& index, TPrinterSettings& settings) override;

private:
    TPrinterBackend* Current() const;
    bool PdfSelected() const { return FSelected == PdfIndex(); }

    std::unique_ptr<TPrinterBackend> FQueues;
    int32_t FQueueCount = 0; // the queues are listed once, when the backend is made
    std::unique_ptr<TPdfFilePrinter> FPdf;
    QString FDocuments;
    int32_t FSelected = -1;
    bool FFileCancelled = false;
};
