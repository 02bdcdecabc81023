// The printer's report output on the recording backend and into a PDF file: text in columns,
// fonts, pictures in bands, the clipping stack and page breaks.
#include "platform/print/PdfFilePrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "printing/PelPrinters.h"

#include "EngineDevice.h"
#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetrics>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QTextItem>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace PrinterCanvasTest {

namespace {

// What a page drew, in device dots: texts at their left end and pictures at their place.
struct TDrawn
{
    // Each text with the x of its left end; the y is not kept, so tests on texts check columns and
    // not lines.
    std::vector<std::pair<QString, double>> Texts;
    std::vector<QRect> Images;
};

// Takes the place of a rasterising paint engine and notes texts and images in the TDrawn it was
// given. It holds a reference, so that TDrawn must outlive the engine. Pixmaps are ignored, so a
// picture counts only when it is drawn as an image.
class TRecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating transformations itself. Coordinates
    // therefore arrive untransformed, and the draw methods must map them through FTransform.
    explicit TRecordingEngine(TDrawn& Drawn) : QPaintEngine(AllFeatures), FDrawn(Drawn) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The transform in the state is meaningful only when its dirty flag is set; on other
        // updates the last one stays in force.
        if (state.state() & DirtyTransform)
            FTransform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        // Rounding to whole dots lets the tests compare bands exactly as integer rectangles.
        FDrawn.Images.push_back(FTransform.mapRect(r).toRect());
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        FDrawn.Texts.emplace_back(item.text(), FTransform.map(p).x());
    }
    Type type() const override { return User; }

private:
    TDrawn& FDrawn;
    QTransform FTransform;
};

// Plays a recorded page through a recording engine and returns what it drew. The painter is
// declared last, so it is destroyed before the device and engine it uses.
TDrawn Replay(const QPicture& Page)
{
    TDrawn drawn;
    TRecordingEngine engine(drawn);
    // as an image: the picture plays back in its own dots
    TEngineDevice device(engine, 20000, 847, 96);
    QPainter p(&device);
    // QPicture::play is not const, so a copy is played and the recorded page stays untouched.
    QPicture(Page).play(&p);
    return drawn;
}

// A printer on one recorded printer (strips 100, 120, 80, 140 dots), with a document open.
class PrinterCanvas : public ::testing::Test
{
protected:
    // Opens no document: tests call BeginDoc themselves, and the test of calls outside a document
    // depends on that. Printer takes ownership of the backend, so Backend is a plain pointer that
    // is valid only as long as Printer lives.
    void SetUp() override
    {
        auto backend = std::make_unique<TRecordingPrinter>(std::vector<TRecordingPrinter::Entry>{{"Liste"}});
        Backend = backend.get();
        Printer = std::make_unique<TPrinter>(std::move(backend));
        Printer->PrinterIndex();
    }
    // Tab stops are static in TPrinter and outlive the fixture's printer. Without the reset, the
    // stops of one test would reach the next.
    void TearDown() override { TPrinter::SetTabs({}); }

    // The pages of the ended document, each as drawn.
    std::vector<TDrawn> Pages()
    {
        // Reads the most recent document, so at least one must have been begun; tests that print
        // several documents call this after each EndDoc.
        std::vector<TDrawn> pages;
        for (const TRecordedPage& page : Backend->Documents().back().Pages)
            pages.push_back(Replay(page));
        return pages;
    }
    int32_t Width(const QString& Text)
    {
        // Measures with the canvas font of the moment. Expected positions are right only if they
        // are computed after the font is set and before it changes again.
        return QFontMetrics(Printer->GetCanvas()->Font.ToQFont()).horizontalAdvance(Text);
    }

    TRecordingPrinter* Backend = nullptr;
    std::unique_ptr<TPrinter> Printer;
};

// Runs each case on a page of its own, then compares the return value and the left ends of the
// texts. Left-aligned text returns its right end, while centred and right-aligned text returns the
// x passed in.
TEST_F(PrinterCanvas, TextsAndColumnsLandWhereTheirAlignmentAndTabStopsSay)
{
    Printer->BeginDoc();
    // Must follow BeginDoc, since setting the font size raises without a document, and must
    // precede the table, whose expected values call Width while it is being built.
    Printer->SetFontSize(10);
    const int32_t center = Printer->PrintCenter();
    const QString eins = QStringLiteral("Eins"), zwei = QStringLiteral("Zwei"), drei = QStringLiteral("Drei");
    // Tab stops are column widths counted from the starting x, and a negative one right-aligns its
    // column. With x 100 and {300, -200} the first column spans 100 to 400 and the second 400 to
    // 600, so "Zwei" ends at 600. A third text has no stop, starts at 600 and returns its own
    // right end.
    const struct
    {
        const char* Name;
        // Set just before Op runs; an empty list makes the texts follow one another without gaps.
        std::vector<int32_t> Tabs;
        std::function<int32_t()> Op;
        // For columns with a stop this is the column's edge and not the end of the text: "Eins"
        // alone returns 100 + 300 = 400.
        int32_t Returned;
        std::vector<std::pair<QString, double>> Texts; // text and its left end in logical units
    } cases[] = {
        {"left",
         {},
         [&] { return Printer->PrintText(100, 50, eins, paLeft); },
         100 + Width(eins),
         {{eins, 100}}},
        {"centre 0",
         {},
         [&] { return Printer->PrintText(0, 50, eins, paCenter); },
         0,
         {{eins, center - Width(eins) / 2}}},
        {"centre 500",
         {},
         [&] { return Printer->PrintText(500, 50, eins, paCenter); },
         500,
         {{eins, 500 - Width(eins) / 2}}},
        {"right",
         {},
         [&] { return Printer->PrintText(500, 50, eins, paRight); },
         500,
         {{eins, 500 - Width(eins)}}},
        {"columns",
         {300, -200},
         [&] {
             return Printer->PrintTabbedText(100, 50, QStringList{eins, zwei, drei});
         },
         600 + Width(drei),
         {{eins, 100}, {zwei, 600 - Width(zwei)}, {drei, 600}}},
        {"line",
         {300, -200},
         [&] { return Printer->PrintTabbedText(100, 50, QStringLiteral("Eins\tZwei\tDrei")); },
         600 + Width(drei),
         {{eins, 100}, {zwei, 600 - Width(zwei)}, {drei, 600}}},
        {"line without tabs",
         {300, -200},
         [&] { return Printer->PrintTabbedText(100, 50, QStringLiteral("Eins")); },
         400,
         {{eins, 100}}},
        {"no stops",
         {},
         [&] {
             return Printer->PrintTabbedText(100, 50, QStringList{eins, zwei});
         },
         100 + Width(eins) + Width(zwei),
         {{eins, 100}, {zwei, 100 + Width(eins)}}},
        {"clipped columns",
         {300, -200},
         [&] {
             // Clipped columns keep the width of an "n" free at their right edge. The second
             // column is 200 wide, and "Zwei" does not fit in what is left, so it is cut to "Z…",
             // which ends one "n" before 600.
             return Printer->PrintRectText(100, 50, true, QStringList{eins, zwei, drei});
         },
         600 + Width(drei),
         {{eins, 100},
          {QStringLiteral("Z…"), 600 - Width(QStringLiteral("n")) - Width(QStringLiteral("Z…"))},
          {drei, 600}}},
        {"clipped short",
         {300, -200},
         [&] {
             return Printer->PrintRectText(100, 50, true, QStringList{"A", "B"});
         },
         600,
         {{"A", 100}, {"B", 600 - Width(QStringLiteral("n")) - Width("B")}}},
    };
    // Results are collected while printing and checked later, because the pages can be replayed
    // only once the document has ended.
    std::vector<int32_t> returned;
    for (const auto& c : cases) {
        TPrinter::SetTabs(c.Tabs);
        returned.push_back(c.Op());
        // Passing true breaks the page at once, even with nothing drawn afterwards. That leaves
        // one blank page after the last case, hence the extra page in the count below.
        Printer->NewPage(true);
    }
    Printer->EndDoc();
    const std::vector<TDrawn> pages = Pages();
    ASSERT_EQ(pages.size(), std::size(cases) + 1);
    // Recorded dots count from the printable area and the expected values from the paper's edge;
    // adding the physical offset brings both to the same origin.
    const double left = Printer->PhysOffsetX();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(returned[i], c.Returned) << c.Name;
        // Stops the test on a mismatch, since the loop below indexes both lists by the same t.
        ASSERT_EQ(pages[i].Texts.size(), c.Texts.size()) << c.Name;
        for (size_t t = 0; t < c.Texts.size(); ++t) {
            EXPECT_EQ(pages[i].Texts[t].first, c.Texts[t].first) << c.Name;
            EXPECT_NEAR(pages[i].Texts[t].second + left, c.Texts[t].second, 1.0) << c.Name << " " << t;
        }
    }
}

TEST_F(PrinterCanvas, OutsideADocumentReportOutputRaises)
{
    // Wrapped as functions so that each call runs inside ErrorMessageOf, which gets the message of
    // the EPrinter it raises.
    const std::pair<const char*, std::function<void()>> ops[] = {
        {"PrintText", [&] { Printer->PrintText(0, 0, QStringLiteral("x")); }},
        {"PrintLine", [&] { Printer->PrintLine(0, 100, 10, 2); }},
        {"PrintBitmap",
         [&] {
             Printer->PrintBitmap({0, 0, 10, 10}, TBitmap(4, 4), false);
         }},
        {"SetFontSize", [&] { Printer->SetFontSize(10); }},
        {"ChangeFont", [&] { Printer->ChangeFont(QStringLiteral("Arial"), 10); }},
        {"GetFontHeight", [&] { Printer->GetFontHeight(); }},
    };
    for (const auto& [name, op] : ops)
        EXPECT_EQ(ErrorMessageOf<EPrinter>(op), QStringLiteral("Der Drucker druckt aktuell nicht")) << name;
    // The refused calls must not have started a document as a side effect.
    EXPECT_TRUE(Backend->Documents().empty());
}

// A height is points / 72 times the units per inch, rounded: 10 / 72 * 2540 = 352.8 gives 353, 12
// / 72 * 254 = 42.3 gives 42, and 12 / 72 * 600 gives exactly 100. ChangeFont does not match
// SetFontSize in every scaling: the same 10 in 1/100 mm gives 350 there.
TEST_F(PrinterCanvas, FontSizesInLogicalUnits)
{
    const struct
    {
        TCanvasScaling Scaling;
        std::function<void()> Op;
        int32_t Height;
    } cases[] = {
        {cscMM100, [&] { Printer->SetFontSize(10); }, 353}, // 10 pt in 1/100 mm
        {cscMM10, [&] { Printer->SetFontSize(-12); }, 42},  // sign ignored by the size
        {cscDot, [&] { Printer->SetFontSize(-12); }, 100},  // 12 pt at 600 dpi
        {cscMM100, [&] { Printer->ChangeFont(QStringLiteral("Courier New"), 10); }, 350},
        {cscDot, [&] { Printer->ChangeFont(QStringLiteral("Courier New"), -12); }, 100},
    };
    for (const auto& c : cases) {
        // Scaling is set before BeginDoc, so the whole document uses one unit.
        Printer->SetScaling(c.Scaling);
        Printer->BeginDoc();
        c.Op();
        EXPECT_EQ(Printer->GetFontHeight(), c.Height) << c.Scaling;
        Printer->EndDoc();
    }
    // The last case's font must still be on the canvas after its document has ended, with the
    // printer's resolution and not the screen's.
    EXPECT_EQ(Printer->GetCanvas()->Font.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(Printer->GetCanvas()->Font.PixelsPerInch, TRecordingPrinter::Dpi);
}

// Needs no document. Before a scaling is set, logical units are dots and pass through unchanged.
// In 1/100 mm, 2540 units are one inch or 600 dots, and 127 units are 127 * 600 / 2540 = 30.
TEST_F(PrinterCanvas, UnitConversions)
{
    EXPECT_EQ(Printer->DotValX(1234), 1234);
    Printer->SetScaling(cscMM100);
    EXPECT_DOUBLE_EQ(Printer->DotValX(2540), 600);
    EXPECT_DOUBLE_EQ(Printer->DotValY(127), 30);
    // PosXInPx and PosYInPx take millimetres whatever the scaling, and round to whole dots.
    EXPECT_EQ(Printer->PosXInPx(25.4), 600);
    EXPECT_EQ(Printer->PosYInPx(1), 24); // 23.62 dots
}

// Bands are cut from the destination, not from the source: 1005 x 1000 dots need 11 columns and 10
// rows of at most 100 x 100, which makes 110, and a 333 x 200 source stretched to 1000 x 1005
// needs 110 as well.
TEST_F(PrinterCanvas, PicturesGoInBandsThatCoverTheWholeDestination)
{
    const struct
    {
        QSize Dest;
        QSize Source;
        size_t Bands;
        QSize FirstBand;
    } cases[] = {
        {{1000, 1000}, {1000, 1000}, 100, {100, 100}},
        {{1005, 1000}, {1000, 1000}, 110, {100, 100}}, // a last column of 5
        {{1000, 1005}, {333, 200}, 110, {100, 100}},
        {{10, 10}, {40, 40}, 1, {10, 10}}, // 2400 pixel-bits: one piece
    };
    for (const auto& c : cases) {
        Printer->BeginDoc();
        TBitmap bitmap(c.Source.width(), c.Source.height(), pf24bit);
        bitmap.Image().fill(Qt::red);
        // The rectangle is given by its edges, left, top, right and bottom, so the size is added
        // to the corner.
        Printer->PrintBitmap({200, 300, 200 + c.Dest.width(), 300 + c.Dest.height()}, bitmap, true);
        Printer->EndDoc();
        const TDrawn drawn = Pages().front();
        ASSERT_EQ(drawn.Images.size(), c.Bands) << c.Dest.width();
        EXPECT_EQ(drawn.Images.front().size(), c.FirstBand) << c.Dest.width();
        // The union and the summed area are needed together. The union equal to the destination
        // shows there are no gaps and nothing outside; the sum equal to its area shows no dot is
        // covered twice. For 1005 x 1000 that is 100 * 10000 + 10 * 500 = 1005000.
        QRegion covered;
        int64_t area = 0;
        for (const QRect& r : drawn.Images) {
            covered += r;
            area += int64_t(r.width()) * r.height();
        }
        const QRect dest(200 - Printer->PhysOffsetX(), 300 - Printer->PhysOffsetY(), c.Dest.width(),
                         c.Dest.height());
        EXPECT_EQ(covered, QRegion(dest)) << c.Dest.width();
        EXPECT_EQ(area, int64_t(c.Dest.width()) * c.Dest.height()) << "bands overlap " << c.Dest.width();
    }
}

// The steps run on one document and build on each other, so their order matters: two nested
// selections, two restores that undo them from the inside out, and one more restore on an empty
// stack.
TEST_F(PrinterCanvas, ClipRectsNestAndRestoreInReverseOrder)
{
    Printer->BeginDoc();
    QPainter* p = Printer->GetCanvas()->Handle();
    // Without clipping an empty rectangle is returned, which matches the {} in the table; the clip
    // region is asked for only when there is one.
    auto clip = [&] { return p->hasClipping() ? p->clipRegion().boundingRect() : QRect(); };
    const struct
    {
        std::function<void()> Step;
        QRect Clip;
    } steps[] = {
        {[&] { Printer->RestoreClipRect(); }, {}}, // nothing saved: nothing happens
        {[&] {
             // Edges go in and a position with a size comes out: 100 to 500 and 100 to 400 become
             // 400 wide and 300 high.
             Printer->SelectClipRect({100, 100, 500, 400});
         },
         {100, 100, 400, 300}},
        {[&] {
             Printer->SelectClipRect({200, 150, 300, 250});
         },
         {200, 150, 100, 100}},
        {[&] { Printer->RestoreClipRect(); }, {100, 100, 400, 300}},
        {[&] { Printer->RestoreClipRect(); }, {}},
        {[&] { Printer->RestoreClipRect(); }, {}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].Step();
        EXPECT_EQ(clip(), steps[i].Clip) << i;
    }
    Printer->SelectClipRect({0, 0, 50, 50}); // left on the stack when the printer goes
    Printer->EndDoc();
}

// NewPage(false) advances the page number at once, but the page is recorded only when something is
// drawn on it. Changing the font is not drawing, so that case ends with one page, as does the one
// that does nothing.
TEST_F(PrinterCanvas, APendingPageBreakWaitsForTheNextDrawing)
{
    const struct
    {
        const char* Name;
        std::function<void()> After;
        size_t Pages;
        // The expected PageIsEmpty after the step; true means the break is still pending and
        // EndDoc drops it.
        bool EmptyAfter;
    } cases[] = {
        {"nothing", [] {}, 1, true},
        {"text", [&] { Printer->PrintText(100, 100, QStringLiteral("Zwei")); }, 2, false},
        {"line", [&] { Printer->PrintLine(100, 900, 100, 3, clRed, psDash); }, 2, false},
        {"vertical line", [&] { Printer->PrintVLine(100, 100, 900); }, 2, false},
        {"font only", [&] { Printer->SetFontSize(12); }, 1, true},
    };
    for (const auto& c : cases) {
        Printer->BeginDoc();
        Printer->PrintText(100, 100, QStringLiteral("Eins"));
        // Checked before the break, to show that the first text has marked page one as used.
        EXPECT_FALSE(Printer->PageIsEmpty) << c.Name;
        Printer->NewPage(false);
        EXPECT_EQ(Printer->PageNumber(), 2) << c.Name;
        c.After();
        EXPECT_EQ(Printer->PageIsEmpty, c.EmptyAfter) << c.Name;
        Printer->EndDoc();
        EXPECT_EQ(Backend->Documents().back().Pages.size(), c.Pages) << c.Name;
    }
}

// ---------------------------------------------------------------- into a PDF file

int32_t CountInPdf(const QString& FileName, const QString& Pattern)
{
    // Returns the number of matches in the file's raw bytes, or -1 if it can't be opened, which
    // equals no expected count. Latin-1 turns each byte into one character, so binary parts do no
    // harm. Compressed streams are not unpacked, so the pattern must aim at plain dictionaries.
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int32_t(QString::fromLatin1(file.readAll()).count(QRegularExpression(Pattern)));
}

TEST(PrinterCanvasPdf, ReportPagesAndPictureBands)
{
    const struct
    {
        const char* Name;
        // Takes the printer as an argument, because each case creates its own, bound to its own
        // file.
        std::function<void(TPrinter&)> Op;
        int32_t Pages;
        int32_t Images;
    } cases[] = {
        {"page break without drawing", [](TPrinter& p) { p.NewPage(false); }, 1, 0},
        {"page break, then a line",
         [](TPrinter& p) {
             p.NewPage(false);
             p.PrintLine(100, 1000, 200, 5);
         },
         2, 0},
        {"picture in bands",
         [](TPrinter& p) {
             TBitmap bitmap(200, 100, pf24bit);
             bitmap.Image().fill(Qt::blue);
             // Converts dots to 1/10 mm with integer division: 1005 dots become 425 units, about
             // 1004 dots, and 1000 dots become 423 units, about 999. That still makes 11 columns
             // by 10 rows, or 110 images.
             p.PrintBitmap({1000, 1000, 1000 + 1005 * 254 / 600, 1000 + 1000 * 254 / 600}, bitmap, false);
         },
         1, 110},
    };
    for (const auto& c : cases) {
        // Declared before the printer, so the printer is gone before the directory and its file
        // are removed.
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("liste.pdf"));
        TPrinter printer(std::make_unique<TPdfFilePrinter>(fileName));
        printer.SetScaling(cscMM10);
        printer.BeginDoc(QStringLiteral("Liste"), false);
        // Puts something on page one, so the break in the cases has a used page to leave.
        printer.PrintText(100, 100, QStringLiteral("Kopf"));
        c.Op(printer);
        printer.EndDoc();
        // The lookahead keeps "/Type /Pages", the node of the page tree, from being counted as a
        // page.
        EXPECT_EQ(CountInPdf(fileName, QStringLiteral("/Type\\s*/Page(?![a-zA-Z])")), c.Pages) << c.Name;
        EXPECT_EQ(CountInPdf(fileName, QStringLiteral("/Subtype\\s*/Image")), c.Images) << c.Name;
    }
}

// The texts of a PDF file in writing order, each with the x where it starts, as written by
// the file's content streams ("x y Td <glyphs> Tj" runs) and decoded through its ToUnicode maps.
std::vector<std::pair<QString, double>> PdfTexts(const QString& FileName)
{
    // Works in three passes: collect and unpack all streams, build the map from glyph ids to
    // characters, then read the text blocks. The map has to be complete first, as a font's
    // ToUnicode stream may come after the page that uses it.
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    QStringList streams;
    for (qsizetype at = 0;;) {
        const qsizetype begin = pdf.indexOf("stream\n", at);
        if (begin < 0)
            break;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0)
            break;
        const QByteArray raw = pdf.mid(begin + 7, end - begin - 7);
        // Deflated streams start with a zlib header; qUncompress wants a size first, a guess grows.
        const bool deflated = raw.size() > 2 && uint8_t(raw[0]) == 0x78;
        // The literal starts with a zero byte, so its length must be passed explicitly; otherwise
        // the size prefix would come out empty.
        const QByteArray text = deflated ? qUncompress(QByteArray("\x00\x10\x00\x00", 4) + raw) : raw;
        streams << QString::fromLatin1(text);
        // Skips the whole word "endstream", whose own "stream" would otherwise be taken as the
        // start of another one.
        at = end + 9;
    }
    // Shared by all fonts in the file, so a later range replaces an earlier one with the same ids.
    // The texts decode properly as long as the ids of different fonts don't clash.
    std::map<uint32_t, QChar> glyphs;
    // Groups 1 and 2 are the first and last glyph id. Then comes either group 3, a bracketed list
    // with one character per id, or group 4, the character of the first id, from which the others
    // count up.
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:\\[([^\\]]*)\\]|<([0-9A-Fa-f]+)>)"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (const QString& s : streams) {
        const qsizetype begin = s.indexOf(QLatin1String("beginbfrange"));
        if (begin < 0)
            continue;
        const QString ranges = s.mid(begin, s.indexOf(QLatin1String("endbfrange")) - begin);
        for (const QRegularExpressionMatch& m : range.globalMatch(ranges)) {
            uint32_t first = m.captured(1).toUInt(nullptr, 16);
            const uint32_t last = m.captured(2).toUInt(nullptr, 16);
            // The list <0001> <0002> [<0045> <0069>] maps 1 to "E" and 2 to "i", while <0001>
            // <0002> <0041> maps 1 to "A" and 2 to "B".
            if (m.capturedLength(3) > 0)
                for (const QRegularExpressionMatch& u : hex.globalMatch(m.captured(3)))
                    glyphs[first++] = QChar(char16_t(u.captured(1).toUInt(nullptr, 16)));
            else
                for (uint32_t unicode = m.captured(4).toUInt(nullptr, 16); first <= last; ++first, ++unicode)
                    glyphs[first] = QChar(char16_t(unicode));
        }
    }
    std::vector<std::pair<QString, double>> texts;
    // The lazy match ends each block at the nearest ET, and the dot has to match line breaks
    // because a block may run over several lines.
    static const QRegularExpression block(QStringLiteral("BT(.*?)ET"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression start(QStringLiteral("([-0-9.]+)\\s+[-0-9.]+\\s+Td"));
    static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    for (const QString& s : streams)
        for (const QRegularExpressionMatch& b : block.globalMatch(s)) {
            // Takes the first Td of the block as its start; the y is matched but not captured.
            const QRegularExpressionMatch x = start.match(b.captured(1));
            QString text;
            for (const QRegularExpressionMatch& g : shown.globalMatch(b.captured(1))) {
                const QString ids = g.captured(1);
                // Four hex digits make one glyph id, and an incomplete rest is dropped. An id
                // without a mapping adds a null character, so the comparison of texts fails
                // visibly.
                for (qsizetype i = 0; i + 4 <= ids.size(); i += 4)
                    text += glyphs[ids.mid(i, 4).toUInt(nullptr, 16)];
            }
            // Every block gives one entry, even with no glyphs shown; -1 marks a block without a
            // Td.
            texts.emplace_back(text, x.hasMatch() ? x.captured(1).toDouble() : -1);
        }
    return texts;
}

// Checks the same column rules as on the recording backend, but on the positions written to the
// file, which are compared directly with logical units of 1/10 mm.
TEST(PrinterCanvasPdf, ColumnsAtTabStopsAsTheFileHoldsThem)
{
    const struct
    {
        const char* Name;
        std::vector<int32_t> Tabs;
        std::function<int32_t(TPrinter&)> Op;
        std::vector<QString> Texts;
    } cases[] = {
        {"array",
         {300, -200},
         [](TPrinter& p) {
             return p.PrintTabbedText(100, 100, QStringList{"Eins", "Zwei", "Drei"});
         },
         {"Eins", "Zwei", "Drei"}},
        {"line",
         {300, -200},
         [](TPrinter& p) { return p.PrintTabbedText(100, 100, QStringLiteral("Eins\tZwei\tDrei")); },
         {"Eins", "Zwei", "Drei"}},
        {"line without tabs",
         {300, -200},
         [](TPrinter& p) { return p.PrintTabbedText(100, 100, QStringLiteral("Einzeln")); },
         {"Einzeln"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("liste.pdf"));
        TPrinter printer(std::make_unique<TPdfFilePrinter>(fileName));
        printer.SetScaling(cscMM10);
        printer.BeginDoc(QStringLiteral("Liste"), false);
        TPrinter::SetTabs(c.Tabs);
        const int32_t returned = c.Op(printer);
        // There is no fixture here to clear the static tab stops, so they are reset as soon as the
        // text is printed.
        TPrinter::SetTabs({});
        // Taken before EndDoc, while the canvas still has the font the columns were printed with.
        const QFontMetrics fm(printer.GetCanvas()->Font.ToQFont());
        printer.EndDoc();
        const auto texts = PdfTexts(fileName);
        // Must stop the case on a mismatch, as texts[0] and the choice between three columns and
        // one rely on the count.
        ASSERT_EQ(texts.size(), c.Texts.size()) << c.Name;
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].first, c.Texts[i]) << c.Name;
        EXPECT_NEAR(texts[0].second, 100, 0.5) << c.Name;
        if (texts.size() == 3) {
            // The second column is right-aligned, so its start plus its width has to reach the
            // stop at 100 + 300 + 200 = 600.
            EXPECT_NEAR(texts[1].second + fm.horizontalAdvance(c.Texts[1]), 600, 1) << c.Name;
            EXPECT_NEAR(texts[2].second, 600, 0.5) << c.Name;
            EXPECT_EQ(returned, 600 + fm.horizontalAdvance(c.Texts[2])) << c.Name;
        } else {
            // A single text returns the edge of its column, 100 + 300, however wide it is itself.
            EXPECT_EQ(returned, 400) << c.Name;
        }
    }
}

} // namespace

} // namespace PrinterCanvasTest
