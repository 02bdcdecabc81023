/*
 * Turns printer settings into a page layout and device metrics, and writes one document at a time
 * through a TPdfWriter. The layout given to the writer also yields the printable area in the
 * metrics, so both must keep using the same function. A document runs from BeginDocument through
 * NewPage to EndDocument, and a non-null FWriter marks it as open. AbortDocument only sets a flag;
 * EndDocument must still follow to release the writer and delete the file.
 */
#include "platform/print/PdfFilePrinter.h"
#include "platform/print/PdfWriter.h"

#include <QtCore/QFile>
#include <QtGui/QFontDatabase>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

#include <algorithm>
#include <cmath>

namespace {

const QPageSize::PageSizeId PdfPapers[] = {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter,
                                           QPageSize::Legal};

// An inch has 254 tenths of a millimetre: 2100 tenths at 600 dpi are 4960.6, rounded to 4961 dots.
int32_t TenthsToDots(int32_t tenths, int32_t dpi)
{
    return int32_t(std::nearbyint(tenths / 254.0 * dpi));
}

double DotsToMM(int32_t dots, int32_t dpi)
{
    return dots * 25.4 / dpi;
}

// The code is Qt's Windows paper number, which Validate compares with dmPaperSize. Sizes are
// portrait, in tenths of a millimetre: A4 gives 2100 by 2970.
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

// Defined here, where TPdfWriter is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TPdfFilePrinter::~TPdfFilePrinter() = default;

int32_t TPdfFilePrinter::DpiOf(const TPrinterSettings& settings)
{
    return settings.dmPrintQuality >= 72 && settings.dmPrintQuality <= 2400 ? settings.dmPrintQuality : Dpi;
}

std::optional<TPrinterSettings> TPdfFilePrinter::DefaultSettings() const
{
    TPrinterSettings s;
    s.dmFields = dmfOrientation | dmfPaperSize | dmfPaperLength | dmfPaperWidth | dmfCopies | dmfColor;
    s.dmPrintQuality = int16_t(FDpi);
    return Validate(s);
}

TPrinterSettings TPdfFilePrinter::Validate(const TPrinterSettings& settings) const
{
    TPrinterSettings s = settings;
    bool known = false;
    for (QPageSize::PageSizeId id : PdfPapers) {
        const TBackendPaper paper = PaperOf(id);
        // A listed paper code wins over the width and length in the record, which are overwritten.
        if (paper.Code == uint16_t(s.dmPaperSize)) {
            s.dmPaperWidth = int16_t(paper.Width);
            s.dmPaperLength = int16_t(paper.Length);
            known = true;
        }
    }
    // An unlisted code becomes custom and keeps the record's own width and length.
    if (!known)
        s.dmPaperSize = CustomPaperCode;
    // At least 1 mm each way, so a zero or negative size never reaches the layout.
    s.dmPaperWidth = std::max<int16_t>(10, s.dmPaperWidth);
    s.dmPaperLength = std::max<int16_t>(10, s.dmPaperLength);
    if (s.dmOrientation != 2)
        s.dmOrientation = 1;
    s.dmCopies = 1;
    s.dmDuplex = 1;
    s.dmPrintQuality = int16_t(DpiOf(s));
    return s;
}

std::vector<TBackendPaper> TPdfFilePrinter::Papers() const
{
    std::vector<TBackendPaper> papers;
    for (QPageSize::PageSizeId id : PdfPapers)
        papers.push_back(PaperOf(id));
    return papers;
}

QPageLayout TPdfFilePrinter::PageLayout(const TPrinterSettings& settings) const
{
    const int32_t dpi = DpiOf(settings);
    // The strips are given at 600 dpi for the portrait page.
    QMargins strips(FStrips.left() * dpi / Dpi, FStrips.top() * dpi / Dpi, FStrips.right() * dpi / Dpi,
                    FStrips.bottom() * dpi / Dpi);
    // A quarter turn moves the portrait page's bottom strip to the left, left to the top, top to
    // the right and right to the bottom: 10, 20, 30, 40 become 40, 10, 20, 30.
    if (settings.dmOrientation == 2)
        strips = QMargins(strips.bottom(), strips.left(), strips.top(), strips.right());
    const QMarginsF margins(DotsToMM(strips.left(), dpi), DotsToMM(strips.top(), dpi),
                            DotsToMM(strips.right(), dpi), DotsToMM(strips.bottom(), dpi));
    const QPageSize::PageSizeId id = QPageSize::id(settings.dmPaperSize);
    // The size stays portrait here, since QPageLayout does the turning. A code Qt does not know
    // falls back to the record's measures.
    const QPageSize size =
        settings.dmPaperSize != CustomPaperCode && id != QPageSize::Custom
            ? QPageSize(id)
            : QPageSize(QSizeF(settings.dmPaperWidth / 10.0, settings.dmPaperLength / 10.0),
                        QPageSize::Millimeter);
    return QPageLayout(size, settings.dmOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       margins, QPageLayout::Millimeter, QMarginsF());
}

TDeviceMetrics TPdfFilePrinter::Metrics(const TPrinterSettings& settings) const
{
    TDeviceMetrics m;
    const int32_t dpi = DpiOf(settings);
    m.DpiX = m.DpiY = dpi;
    m.Technology = -1;
    // The writer places the device's origin at the layout's paint rectangle, whose margins it rounds
    // to whole points; the metrics give the same rectangle, so labels land where the sheet puts them.
    QSize page(TenthsToDots(settings.dmPaperWidth, dpi), TenthsToDots(settings.dmPaperLength, dpi));
    // The record's width and length are those of the portrait page.
    if (settings.dmOrientation == 2)
        page.transpose();
    m.Physical = page;
    m.Printable = QRect(QPoint(0, 0), page).marginsRemoved(PageLayout(settings).marginsPixels(dpi));
    return m;
}

QStringList TPdfFilePrinter::Fonts() const
{
    return QFontDatabase::families();
}

QPaintDevice* TPdfFilePrinter::BeginDocument(const QString& title, const TPrinterSettings& settings)
{
    // A second start is refused and leaves the running document untouched.
    if (FWriter)
        return nullptr;
    if (FFileName.isEmpty())
        return nullptr;
    auto writer = std::make_unique<TPdfWriter>(FFileName, PageLayout(settings), DpiOf(settings), title);
    // A writer that could not open its file is dropped, and FWriter stays null, so a later call
    // can try again.
    if (!writer->IsOpen())
        return nullptr;
    FWriter = std::move(writer);
    FAborted = false;
    return FWriter.get();
}

QPaintDevice* TPdfFilePrinter::NewPage()
{
    if (!FWriter || !FWriter->NewPage())
        return nullptr;
    return FWriter.get();
}

bool TPdfFilePrinter::EndDocument()
{
    if (!FWriter)
        return false;
    if (FAborted) {
        FWriter->Abort();
        // The writer goes before the file is removed, so its destructor cannot touch the path
        // afterwards.
        FWriter.reset();
        FAborted = false;
        QFile::remove(FFileName);
        return false;
    }
    const bool written = FWriter->Finish();
    FWriter.reset();
    return written && QFile::exists(FFileName);
}

void TPdfFilePrinter::AbortDocument()
{
    // Without an open document the flag stays false.
    FAborted = FWriter != nullptr;
}
