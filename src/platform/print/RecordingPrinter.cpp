/*
 * Plays a set of scripted printers in memory and keeps what callers do with them. SelectPrinter
 * sets the one piece of state that the paper, bin, metric and document calls read through Current;
 * before a selection they give empty or neutral answers. BeginDocument opens a record, NewPage
 * appends pictures to it and EndDocument closes it, one document at a time. The flags of an Entry
 * make a chosen step fail on purpose, and the counters and lists let a test check afterwards which
 * calls arrived.
 */
#include "platform/print/RecordingPrinter.h"

#include <QtGui/QPageSize>

#include <algorithm>
#include <cmath>

namespace {

int32_t TenthsToDotsAt(int32_t tenths, int32_t dpi)
{
    // Lengths are in tenths of a millimetre, 254 to the inch: A4's 2100 at 600 dpi is 4960.6 and
    // becomes 4961 dots.
    return int32_t(std::nearbyint(tenths / 254.0 * dpi));
}

} // namespace

int TRecordedPage::metric(PaintDeviceMetric metric) const
{
    // Painters take their scale from these four values, so they must match the Dpi that Metrics
    // reports; other measures, such as the size, stay with the picture.
    switch (metric) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return TRecordingPrinter::Dpi;
    default:
        return QPicture::metric(metric);
    }
}

std::vector<TBackendPaper> TRecordingPrinter::StandardPapers()
{
    return {{8, QStringLiteral("A3"), 2970, 4200},
            {9, QStringLiteral("A4"), 2100, 2970},
            {11, QStringLiteral("A5"), 1480, 2100},
            {1, QStringLiteral("Letter"), 2159, 2794}};
}

TRecordingPrinter::TRecordingPrinter(std::vector<Entry> printers, int32_t defaultIndex, double widthMM,
                                     double heightMM)
    : FPrinters(std::move(printers)), FDefault(defaultIndex)
{
    // Rounded up so that the image covers the whole area: 50 mm is 1181.1 dots and gives 1182. At
    // least one pixel is kept because an image of zero width or height would be null and could not
    // be painted on.
    const int w = std::max(1, int(std::ceil(widthMM / 25.4 * Dpi)));
    const int h = std::max(1, int(std::ceil(heightMM / 25.4 * Dpi)));
    FPage = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    FPage.fill(Qt::white);
    // QImage keeps its resolution in dots per metre; 600 dpi becomes 23622, which painters convert
    // back when they size fonts.
    const int dpm = int(std::lround(Dpi / 0.0254));
    FPage.setDotsPerMeterX(dpm);
    FPage.setDotsPerMeterY(dpm);
}

const TRecordingPrinter::Entry* TRecordingPrinter::Current() const
{
    // FSelected is either -1 or an index that SelectPrinter has checked, so no range test is
    // needed here. The pointer refers into FPrinters, which is not changed after construction.
    return FSelected >= 0 ? &FPrinters[size_t(FSelected)] : nullptr;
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
    // A refused index leaves the earlier selection in force and is not added to FSelections;
    // choosing the same printer twice is recorded twice.
    if (index < 0 || index >= int32_t(FPrinters.size()) || FPrinters[size_t(index)].Unreachable)
        return false;
    FSelected = index;
    FSelections.push_back(index);
    return true;
}

std::optional<TPrinterSettings> TRecordingPrinter::DefaultSettings() const
{
    const Entry* e = Current();
    if (!e || !e->HasDeviceMode)
        return std::nullopt;
    TPrinterSettings s;
    s.dmFields = dmfOrientation | dmfPaperSize | dmfPaperLength | dmfPaperWidth | dmfCopies |
                 dmfDefaultSource | dmfDuplex | dmfMediaType | dmfCollate;
    if (!e->Papers.empty()) {
        // The first paper is the fallback, and the loop below replaces it with code 9 where the
        // printer has it. With the standard papers A3 stands first, yet the result is 9 with 2100
        // by 2970.
        s.dmPaperSize = int16_t(e->Papers.front().Code);
        s.dmPaperWidth = int16_t(e->Papers.front().Width);
        s.dmPaperLength = int16_t(e->Papers.front().Length);
        for (const TBackendPaper& p : e->Papers)
            if (p.Code == 9) {
                s.dmPaperSize = 9;
                s.dmPaperWidth = int16_t(p.Width);
                s.dmPaperLength = int16_t(p.Length);
            }
    }
    s.dmDefaultSource = e->Bins.empty() ? 0 : int16_t(e->Bins.front().Code);
    s.dmMediaType = e->Media.empty() ? 0 : uint32_t(e->Media.front().Code);
    return s;
}

TPrinterSettings TRecordingPrinter::Validate(const TPrinterSettings& settings) const
{
    // Counted before the selection is looked at, so calls without a printer count too; the counter
    // is mutable because this method is const.
    ++FValidations;
    TPrinterSettings s = settings;
    const Entry* e = Current();
    if (!e)
        return s;
    // A listed paper code overrides whatever size came in, while a custom or unlisted code keeps
    // the caller's width and length. The code is compared as unsigned because the settings hold it
    // in 16 signed bits: 40000 is stored as -25536 and only matches after the cast.
    if (s.dmPaperSize != CustomPaperCode)
        for (const TBackendPaper& p : e->Papers)
            if (p.Code == uint16_t(s.dmPaperSize)) {
                s.dmPaperWidth = int16_t(p.Width);
                s.dmPaperLength = int16_t(p.Length);
            }
    // Unsupported duplex falls back to 1, not to the next lower value: with MaxDuplex 2 a 3
    // becomes 1. LongEdgeRefused turns down 2 alone, so 3 can still pass.
    if (s.dmDuplex > e->MaxDuplex || (s.dmDuplex == 2 && e->LongEdgeRefused))
        s.dmDuplex = 1;
    if (s.dmOrientation != 2)
        s.dmOrientation = 1;
    s.dmCopies = std::max<int16_t>(1, s.dmCopies);
    return s;
}

std::vector<TBackendPaper> TRecordingPrinter::Papers() const
{
    return Current() ? Current()->Papers : std::vector<TBackendPaper>();
}

std::vector<TBackendChoice> TRecordingPrinter::Bins() const
{
    return Current() ? Current()->Bins : std::vector<TBackendChoice>();
}

std::vector<TBackendChoice> TRecordingPrinter::MediaTypes() const
{
    return Current() ? Current()->Media : std::vector<TBackendChoice>();
}

int32_t TRecordingPrinter::LandscapeRotation() const
{
    return Current() ? Current()->Rotation : 0;
}

TDeviceMetrics TRecordingPrinter::Metrics(const TPrinterSettings& settings) const
{
    // Without a selected printer only the resolution and the technology are filled in.
    TDeviceMetrics m;
    m.DpiX = m.DpiY = Dpi;
    m.Technology = 2;
    const Entry* e = Current();
    if (!e)
        return m;
    m.BitsPerPixel = e->BitsPerPixel;
    // Up to 8 bits the colours are counted, so 8 gives 256; deeper devices report -1.
    m.NumColors = e->BitsPerPixel > 8 ? -1 : 1 << e->BitsPerPixel;
    QSize page(TenthsToDotsAt(settings.dmPaperWidth, Dpi), TenthsToDotsAt(settings.dmPaperLength, Dpi));
    QMargins strips = e->Strips;
    // Paper sizes are always given upright, so landscape swaps the sides here and moves the strips
    // with them. With the default strips and a rotation of 270, A4 becomes 7016 by 4961 dots with
    // strips of 140 left, 100 top, 120 right and 80 bottom, which leaves 6756 by 4781 printable.
    if (settings.dmOrientation == 2) {
        page.transpose();
        const QMargins p = strips;
        // A portrait edge goes where the turn takes it.
        if (e->Rotation == 90)
            strips = QMargins(p.top(), p.right(), p.bottom(), p.left());
        else
            strips = QMargins(p.bottom(), p.left(), p.top(), p.right());
    }
    m.Physical = page;
    m.Printable = QRect(QPoint(0, 0), page).marginsRemoved(strips);
    return m;
}

QStringList TRecordingPrinter::Fonts() const
{
    return {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")};
}

QPaintDevice* TRecordingPrinter::InfoDevice(const TPrinterSettings&)
{
    // Every printer shares this one image and the settings have no influence, so paintings add up
    // over the life of the object.
    return FSelected >= 0 ? &FPage : nullptr;
}

QPaintDevice* TRecordingPrinter::BeginDocument(const QString& title, const TPrinterSettings& settings)
{
    const Entry* e = Current();
    // A second document is refused while one is open, since NewPage and EndDocument work on the
    // last entry of FDocuments.
    if (!e || e->RefuseDocument || FOpen)
        return nullptr;
    FOpen = true;
    FDocuments.push_back({title, settings, {}, false, false});
    // The first page comes with the document. Pages is a deque, so appending a page does not move
    // the earlier ones and their device pointers stay good.
    return &FDocuments.back().Pages.emplace_back();
}

QPaintDevice* TRecordingPrinter::NewPage()
{
    // An open document implies a selection, because FSelected never goes back to -1; Current can
    // therefore be used without a null test here and in EndDocument.
    if (!FOpen || Current()->FailNewPage)
        return nullptr;
    return &FDocuments.back().Pages.emplace_back();
}

bool TRecordingPrinter::EndDocument()
{
    if (!FOpen)
        return false;
    // The document counts as closed even when the answer is false, so a failed end does not block
    // the next BeginDocument.
    FOpen = false;
    if (FDocuments.back().Aborted || Current()->FailEndDocument)
        return false;
    FDocuments.back().Ended = true;
    return true;
}

void TRecordingPrinter::AbortDocument()
{
    // Only marks the document. It stays open until EndDocument is called, which then answers false
    // and leaves Ended unset.
    if (FOpen)
        FDocuments.back().Aborted = true;
}

bool TRecordingPrinter::SetupDialog(QWidget*, int32_t& index, TPrinterSettings& settings)
{
    // Recorded before the answer is looked at, so a cancelled dialog leaves its trace as well.
    DialogShownWith = settings;
    if (!NextDialog)
        return false;
    index = NextDialog->Index;
    settings = NextDialog->Settings;
    // An answer serves one dialog; the next call is cancelled unless the test sets NextDialog
    // again.
    NextDialog.reset();
    return true;
}
