#include "platform/print/RecordingPrinter.h"

#include <algorithm>
#include <cmath>

TRecordingPrinter::TRecordingPrinter(std::vector<Entry> printers, int32_t defaultIndex, double widthMM,
                                     double heightMM)
    : FPrinters(std::move(printers)), FDefault(defaultIndex)
{
    const int w = std::max(1, int(std::ceil(widthMM / 25.4 * Dpi)));
    const int h = std::max(1, int(std::ceil(heightMM / 25.4 * Dpi)));
    FPage = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    FPage.fill(Qt::white);
    const int dpm = int(std::lround(Dpi / 0.0254));
    FPage.setDotsPerMeterX(dpm);
    FPage.setDotsPerMeterY(dpm);
}

QStringList TRecordingPrinter::PrinterNames() const
{
    QStringList names;
    for (const Entry& e : FPrinters)
        names << e.Name;
    return names;
}

bool TRecordingPrinter::SelectPrinter(int32_t index)
{
    if (index < 0 || index >= int32_t(FPrinters.size()))
        return false;
    FSelected = index;
    FSelections.push_back(index);
    return true;
}

bool TRecordingPrinter::HasDeviceMode() const
{
    return FSelected >= 0 && FPrinters[size_t(FSelected)].HasDeviceMode;
}

QPaintDevice* TRecordingPrinter::Device()
{
    return FSelected >= 0 ? &FPage : nullptr;
}
