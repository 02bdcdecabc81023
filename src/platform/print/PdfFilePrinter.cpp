#include "platform/print/PdfFilePrinter.h"

#include <QtCore/QFile>
#include <QtGui/QFontDatabase>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

const QPageSize::PageSizeId PdfPapers[] = {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter,
                                           QPageSize::Legal};

int32_t TenthsToDots(int32_t tenths)
{
    return int32_t(std::nearbyint(tenths / 254.0 * TPdfFilePrinter::Dpi));
}

double DotsToMM(int32_t dots)
{
    return dots * 25.4 / TPdfFilePrinter::Dpi;
}

TBackendPaper PaperOf(QPageSize::PageSizeId id)
{
    const QPageSize size(id);
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return {uint16_t(size.windowsId()), size.name(), int32_t(std::nearbyint(mm.width() * 10)),
            int32_t(std::nearbyint(mm.height() * 10))};
}

} // namespace

TPdfFilePrinter::TPdfFilePrinter(QString fileName, QString printerName)
    : FFileName(std::move(fileName)), FName(std::move(printerName))
{}

TPdfFilePrinter::~TPdfFilePrinter() = default;

std::optional<TPrinterSettings> TPdfFilePrinter::DefaultSettings() const
{
    TPrinterSettings s;
    s.dmFields = dmfOrientation | dmfPaperSize | dmfPaperLength | dmfPaperWidth | dmfCopies | dmfColor;
    s.dmPrintQuality = Dpi;
    return Validate(s);
}

TPrinterSettings TPdfFilePrinter::Validate(const TPrinterSettings& settings) const
{
    TPrinterSettings s = settings;
    bool known = false;
    for (QPageSize::PageSizeId id : PdfPapers) {
        const TBackendPaper paper = PaperOf(id);
        if (paper.Code == uint16_t(s.dmPaperSize)) {
            s.dmPaperWidth = int16_t(paper.Width);
            s.dmPaperLength = int16_t(paper.Length);
            known = true;
        }
    }
    if (!known)
        s.dmPaperSize = CustomPaperCode;
    s.dmPaperWidth = std::max<int16_t>(10, s.dmPaperWidth);
    s.dmPaperLength = std::max<int16_t>(10, s.dmPaperLength);
    if (s.dmOrientation != 2)
        s.dmOrientation = 1;
    s.dmCopies = 1;
    s.dmDuplex = 1;
    s.dmPrintQuality = Dpi;
    return s;
}

std::vector<TBackendPaper> TPdfFilePrinter::Papers() const
{
    std::vector<TBackendPaper> papers;
    for (QPageSize::PageSizeId id : PdfPapers)
        papers.push_back(PaperOf(id));
    return papers;
}

TDeviceMetrics TPdfFilePrinter::Metrics(const TPrinterSettings& settings) const
{
    TDeviceMetrics m;
    m.DpiX = m.DpiY = Dpi;
    m.Technology = QStringLiteral("Datei");
    QSize page(TenthsToDots(settings.dmPaperWidth), TenthsToDots(settings.dmPaperLength));
    QMargins strips = FStrips;
    if (settings.dmOrientation == 2) {
        page.transpose();
        strips = QMargins(FStrips.bottom(), FStrips.left(), FStrips.top(), FStrips.right());
    }
    m.Physical = page;
    m.Printable = QRect(QPoint(0, 0), page).marginsRemoved(strips);
    return m;
}

QStringList TPdfFilePrinter::Fonts() const
{
    return QFontDatabase::families();
}

QPaintDevice* TPdfFilePrinter::BeginDocument(const QString& title, const TPrinterSettings& settings)
{
    if (FWriter)
        return nullptr;
    auto writer = std::make_unique<QPdfWriter>(FFileName);
    writer->setResolution(Dpi);
    writer->setTitle(title);
    const TDeviceMetrics m = Metrics(settings);
    const QMarginsF margins(DotsToMM(m.Printable.left()), DotsToMM(m.Printable.top()),
                            DotsToMM(m.Physical.width() - m.Printable.right() - 1),
                            DotsToMM(m.Physical.height() - m.Printable.bottom() - 1));
    const QPageSize::PageSizeId id = QPageSize::id(settings.dmPaperSize);
    const QPageSize size =
        settings.dmPaperSize != CustomPaperCode && id != QPageSize::Custom
            ? QPageSize(id)
            : QPageSize(QSizeF(settings.dmPaperWidth / 10.0, settings.dmPaperLength / 10.0),
                        QPageSize::Millimeter);
    const QPageLayout layout(size,
                             settings.dmOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                             margins, QPageLayout::Millimeter, QMarginsF());
    if (!writer->setPageLayout(layout))
        return nullptr;
    FWriter = std::move(writer);
    FAborted = false;
    return FWriter.get();
}

QPaintDevice* TPdfFilePrinter::NewPage()
{
    if (!FWriter || !FWriter->newPage())
        return nullptr;
    return FWriter.get();
}

bool TPdfFilePrinter::EndDocument()
{
    if (!FWriter)
        return false;
    FWriter.reset();
    if (FAborted) {
        FAborted = false;
        QFile::remove(FFileName);
        return false;
    }
    return QFile::exists(FFileName);
}

void TPdfFilePrinter::AbortDocument()
{
    FAborted = FWriter != nullptr;
}
