// A printer backend for tests: named printers of 600 dpi whose page is a QImage.
#pragma once

#include "platform/print/PrinterBackend.h"

#include <QtGui/QImage>

#include <vector>

class TRecordingPrinter : public TPrinterBackend
{
public:
    struct Entry
    {
        QString Name;
        bool HasDeviceMode = true;
    };

    static constexpr int32_t Dpi = 600;

    // A page of widthMM × heightMM, white; defaultIndex -1: no default printer.
    explicit TRecordingPrinter(std::vector<Entry> printers, int32_t defaultIndex = 0, double widthMM = 50,
                               double heightMM = 30);

    QStringList PrinterNames() const override;
    int32_t DefaultPrinter() const override { return FDefault; }
    bool SelectPrinter(int32_t index) override;
    bool HasDeviceMode() const override;
    int32_t ResolutionX() const override { return Dpi; }
    int32_t ResolutionY() const override { return Dpi; }
    QPaintDevice* Device() override;

    int32_t Selected() const { return FSelected; }
    // Every selection made, in order.
    const std::vector<int32_t>& Selections() const { return FSelections; }
    // The page painted so far.
    const QImage& Page() const { return FPage; }

private:
    std::vector<Entry> FPrinters;
    int32_t FDefault;
    int32_t FSelected = -1;
    std::vector<int32_t> FSelections;
    QImage FPage;
};
