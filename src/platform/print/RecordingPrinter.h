// A printer backend for tests: scripted printers of 600 dpi whose information page is a QImage;
// it records every document with its pages as pictures.
#pragma once

#include "platform/print/PrinterBackend.h"

#include <QtCore/QMargins>
#include <QtGui/QImage>
#include <QtGui/QPicture>

#include <deque>
#include <memory>
#include <vector>

// A recorded page: a picture that measures at the printer's resolution.
class TRecordedPage : public QPicture
{
protected:
    int metric(PaintDeviceMetric metric) const override;
};

class TRecordingPrinter : public TPrinterBackend
{
public:
    struct Entry
    {
        QString Name;
        bool HasDeviceMode = true;
        std::vector<TBackendPaper> Papers = StandardPapers();
        std::vector<TBackendChoice> Bins = {{QStringLiteral("Automatisch"), 7},
                                            {QStringLiteral("Schacht 1"), 1}};
        std::vector<TBackendChoice> Media = {{QStringLiteral("Normalpapier"), 1},
                                             {QStringLiteral("Etiketten"), 257}};
        int32_t Rotation = 270;
        // Unprintable strips of the portrait page in dots: left, top, right, bottom.
        QMargins Strips = {100, 120, 80, 140};
        // Highest duplex value the driver keeps: 1 none, 2 long edge, 3 both.
        int16_t MaxDuplex = 3;
        bool LongEdgeRefused = false;
        int32_t BitsPerPixel = 24;
        bool RefuseDocument = false;
        bool FailNewPage = false;
        bool FailEndDocument = false;
        // The printer cannot be opened.
        bool Unreachable = false;
    };

    struct Document
    {
        QString Title;
        TPrinterSettings Settings;
        std::deque<TRecordedPage> Pages;
        bool Ended = false;
        bool Aborted = false;
    };

    static constexpr int32_t Dpi = 600;

    static std::vector<TBackendPaper> StandardPapers();

    // An information page of widthMM × heightMM, white; defaultIndex -1: no default printer.
    explicit TRecordingPrinter(std::vector<Entry> printers, int32_t defaultIndex = 0, double widthMM = 50,
                               double heightMM = 30);

    QStringList PrinterNames() const override;
    int32_t DefaultPrinter() const override { return FDefault; }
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

    // What the next set-up dialog does: none cancels it, else it chooses the printer and settings.
    struct DialogAnswer
    {
        int32_t Index = 0;
        TPrinterSettings Settings;
    };
    std::optional<DialogAnswer> NextDialog;
    // The settings the last dialog was shown with.
    std::optional<TPrinterSettings> DialogShownWith;

    int32_t Selected() const { return FSelected; }
    // Every selection made, in order.
    const std::vector<int32_t>& Selections() const { return FSelections; }
    // How often the driver validated settings.
    int32_t Validations() const { return FValidations; }
    // The information page painted so far.
    const QImage& Page() const { return FPage; }
    const std::vector<Document>& Documents() const { return FDocuments; }

private:
    const Entry* Current() const;

    std::vector<Entry> FPrinters;
    int32_t FDefault;
    int32_t FSelected = -1;
    std::vector<int32_t> FSelections;
    mutable int32_t FValidations = 0;
    QImage FPage;
    std::vector<Document> FDocuments;
    bool FOpen = false;
};
