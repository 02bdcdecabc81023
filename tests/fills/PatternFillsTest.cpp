/*
 * Checks TPatternFill through its public methods: the colour list, the cursors that walk it, the
 * record it reads and writes, and what it paints. CurrentColor and CurrentBrush hand out a colour
 * and, unless the fill works line by line, move the cursor on, so the order of calls inside a test
 * decides each expected value. Record tests compare bytes held in memory, while paint tests draw
 * on a small green ground and compare pixels exactly. The helpers build fills, bitmaps and records
 * afresh, so the tests share nothing but constants.
 */
#include "fills/PatternFills.h"

#include "TestSupport.h"
#include "fills/GPTextureStuff.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace PatternFillsTest {

namespace {

constexpr ARGB A = 0xFFAA0000;
constexpr ARGB B = 0xFF00BB00;
constexpr ARGB C = 0xFF0000CC;
constexpr ARGB Green = 0xFF00FF00;
// Transparent white, the colour a fill gives when its list is empty or an index lies outside it.
// It differs from the 0 that BrushColor returns, so a check against it also proves that a solid
// brush was there.
constexpr ARGB None = 0x00FFFFFF;

// Gives 0 both for a null brush and for one that is not solid, since the cast yields null in
// either case.
ARGB BrushColor(const TGPBrush* brush)
{
    const auto* solid = dynamic_cast<const TGPSolidBrush*>(brush);
    return solid ? solid->GetColor() : 0;
}

// Every pixel of a green Width x Height bitmap after paint.
std::vector<ARGB> Paint(int width, int height, const std::function<void(TGPGraphics&)>& paint)
{
    TGPBitmap bitmap(width, height, PixelFormat32bppARGB);
    {
        // The graphics object has a block of its own so that it is finished with the bitmap before
        // GetPixel reads it.
        TGPGraphics g(&bitmap);
        // One unit is one pixel, so a rectangle of 4 by 4 covers exactly the 16 entries of a 4 x 4
        // result.
        g.SetPageUnit(UnitPixel);
        g.Clear(Green);
        paint(g);
    }
    // Filled row by row from the top: pixel x, y lands at index y * width + x.
    std::vector<ARGB> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            pixels.push_back(c);
        }
    return pixels;
}

QByteArray Written(const TPatternFill& fill)
{
    return WrittenBytes([&](TWriter& writer) { fill.Write(writer); });
}

std::unique_ptr<TPatternFill> ReadAt(int32_t fileVersion, QByteArray bytes, bool* atEnd = nullptr)
{
    // Set inside the callback, because the reader exists only there. A read error thrown by the
    // constructor passes on to the caller, which the damaged-count test relies on.
    std::unique_ptr<TPatternFill> fill;
    const bool end = ReadBytesAt(
        bytes, fileVersion, [&](TReader& reader) { fill = std::make_unique<TPatternFill>(reader); },
        CurrentLayoutVersion);
    if (atEnd)
        *atEnd = end;
    return fill;
}

// The list is A, B, C in that order with the cursor on A: the constructor's colour is the first
// entry and the others are appended.
TPatternFill ThreeColors(bool lineByLine)
{
    TPatternFill fill(A);
    fill.AddColor(B);
    fill.AddColor(C);
    fill.SetLineByLine(lineByLine);
    return fill;
}

} // namespace

// With line by line off, CurrentColor returns the colour under the cursor and then moves on, so
// three colours give A, B, C and A again. With it on, asking again repeats the colour until a
// cursor call moves it.
TEST(PatternFills, CursorWalksTheColoursElementByElementOrLineByLine)
{
    // Each step runs one operation and names the colour CurrentColor then gives.
    struct Step
    {
        std::function<void(TPatternFill&)> op;
        ARGB expected;
    };
    const auto none = [](TPatternFill&) {};
    const auto next = [](int32_t delta) { return [delta](TPatternFill& f) { f.NextLineIdx(delta); }; };
    const auto reset = [](int32_t start) { return [start](TPatternFill& f) { f.ResetColorIdx(start); }; };
    // In the same-line case, next(1) selects line colour B, the two reads give B and C, and
    // SameLineIdx brings the element cursor back to the line's B rather than to the start of the
    // list.
    struct Case
    {
        const char* name;
        bool lineByLine;
        // In the deletion case the line cursor stands on B when A is dropped, leaving B, C. A
        // cursor left at 1 would give C; the expected B shows that it went back to 0, and next(1)
        // then reaches C.
        std::vector<Step> steps;
    } cases[] = {
        {"element by element, wrapping", false, {{none, A}, {none, B}, {none, C}, {none, A}}},
        {"line by line stays", true, {{none, A}, {none, A}, {next(1), B}, {none, B}}},
        {"next line past the last gives the first", true, {{next(1), B}, {next(1), C}, {next(1), A}}},
        {"previous line before the first gives the last", true, {{next(-1), C}, {next(-1), B}}},
        {"same line goes back to the line's colour",
         false,
         {{next(1), B}, {none, C}, {[](TPatternFill& f) { f.SameLineIdx(); }, B}}},
        {"reset clamps into the list", false, {{reset(-3), A}, {reset(1), B}, {reset(99), C}, {reset(3), C}}},
        {"deleting resets both cursors",
         true,
         {{next(1), B}, {[](TPatternFill& f) { f.DeleteColor(0); }, B}, {next(1), C}}},
        {"reset line", true, {{next(1), B}, {[](TPatternFill& f) { f.ResetLineIdx(); }, A}}},
    };
    for (const Case& c : cases) {
        // A new fill for each case, so every case starts with the cursor on A.
        TPatternFill fill = ThreeColors(c.lineByLine);
        int i = 0;
        for (const Step& step : c.steps) {
            step.op(fill);
            // The macro evaluates CurrentColor once, which matters because the call itself may
            // move the cursor.
            EXPECT_EQ(step.expected, fill.CurrentColor()) << c.name << ", step " << i++;
        }
    }
}

TEST(PatternFills, EmptyColourListPaintsNothing)
{
    TPatternFill fill(A);
    // Deleting the only colour is allowed and leaves a list of length zero, the state the rest of
    // this test works on.
    fill.DeleteColor(0);
    ASSERT_EQ(0, fill.ColorCount());
    EXPECT_EQ(None, fill.CurrentColor());
    // An empty list still yields a solid brush, a transparent one, so callers get an object and
    // not null.
    EXPECT_EQ(None, BrushColor(fill.CurrentBrush()));
    // Neither clamping nor wrapping has a valid index to land on here; both calls have to leave
    // the cursor at 0.
    fill.ResetColorIdx(3);
    fill.NextLineIdx(-1);
    EXPECT_EQ(0, fill.ColorIdx());
    // The repeat count is 1 and not 0 for an empty list.
    EXPECT_EQ(1, fill.Repeats());
    // Random choice has nothing to choose from either, so the result stays transparent.
    fill.SetRandomColors(true);
    EXPECT_EQ(None, fill.CurrentColor());
    EXPECT_EQ(std::vector<ARGB>(16, Green), Paint(4, 4, [&](TGPGraphics& g) {
                  fill.Fill(&g, TGPRectF{0, 0, 4, 4}, false, nullptr);
              }));
}

TEST(PatternFills, BrushesFollowTheColourList)
{
    // The trailing notes show the list after each edit. An index outside the list leaves it
    // unchanged instead of being clamped, unlike ResetColorIdx.
    TPatternFill fill = ThreeColors(false);
    fill.InsertColor(1, 0xFF123456);   // A, x, B, C
    fill.InsertColor(9, 0xFF999999);   // outside: nothing
    fill.MoveColor(0, 3);              // x, B, C, A
    fill.SetFillColors(1, 0xFFFEDCBA); // x, y, C, A
    fill.SetFillColors(4, 0xFF000000); // outside: nothing
    fill.DeleteColor(2);               // x, y, A
    fill.MoveColor(0, 7);              // outside: nothing
    const std::vector<ARGB> expected = {0xFF123456, 0xFFFEDCBA, A};
    ASSERT_EQ(int32_t(expected.size()), fill.FillColorsCount());
    // GetFillColors reads by index and leaves the cursor alone, while CurrentBrush advances it, so
    // both walk the list in step. After three rounds the cursor has wrapped to 0.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i], fill.GetFillColors(int32_t(i))) << i;
        EXPECT_EQ(expected[i], BrushColor(fill.CurrentBrush())) << i;
    }
    EXPECT_EQ(None, fill.GetFillColors(-1));
    EXPECT_EQ(None, fill.GetFillColors(3));

    TPatternFill copy(fill);
    // Changed after the copy was made: if the two shared brushes, the copy would now give B.
    fill.SetFillColors(0, B);
    EXPECT_EQ(0xFF123456, BrushColor(copy.CurrentBrush())); // its own brushes, cursor 0
    EXPECT_EQ(3, copy.Repeats());
}

TEST(PatternFills, RecordReadsItsLastItemsOnlyAboveVersion28)
{
    const QByteArray common = Bytes({
        0x02, 0x04,                                        // multi-colour
        0x13, 0xFF, 0x00, 0x00, 0xFF, 0,    0,    0,    0, // gradient colour 1
        0x13, 0xFF, 0xFF, 0x00, 0xFF, 0,    0,    0,    0, // gradient colour 2
        0x02, 0x02,                                        // bfVert
        0x02, 0x00, 0x02, 0x00,                            // no texture
        0x02, 0x03,                                        // hatch style
        0x13, 0x00, 0xBF, 0xBF, 0xFF, 0,    0,    0,    0, // fore
        0x13, 0x8C, 0xE6, 0xF0, 0xFF, 0,    0,    0,    0, // back
        0x02, 0x02,                                        // two colours
        0x13, 0x33, 0x22, 0x11, 0xFF, 0,    0,    0,    0,
        0x04, 0x66, 0x55, 0x44, 0x00, 0x09, 0x08, 0x09, // random, not line by line, tilted
    });
    // These two items exist only in records above version 28. An older record ends before them,
    // and the reader then has to supply rcrAll and false itself.
    const QByteArray tail = Bytes({0x02, 0x04, 0x09}); // rcrDark, greys allowed
    struct Case
    {
        int32_t fileVersion;
        QByteArray bytes;
        TRandomColorRange range;
        bool gray;
        // What writing gives back. Writing uses the newest layout whatever version was read, so
        // the version 28 record comes back longer, with the two supplied values at its end.
        QByteArray written;
    } cases[] = {
        {29, common + tail, rcrDark, true, common + tail},
        {28, common, rcrAll, false, common + Bytes({0x02, 0x00, 0x08})},
    };
    for (const Case& c : cases) {
        bool atEnd = false;
        const auto fill = ReadAt(c.fileVersion, c.bytes, &atEnd);
        // Being at the end proves that neither version read too little; stopping early on version
        // 29 would leave the tail behind.
        EXPECT_TRUE(atEnd) << c.fileVersion;
        EXPECT_EQ(pftMultiColor, fill->FillType());
        EXPECT_EQ(NoTexture, fill->Texture());
        EXPECT_EQ(2, fill->ColorCount());
        // The second colour keeps its zero alpha; reading does not make it opaque.
        EXPECT_EQ(0x00445566u, fill->GetFillColors(1));
        EXPECT_TRUE(fill->RandomColors() && !fill->LineByLine() && fill->Tilt());
        EXPECT_EQ(c.range, fill->ColorRange()) << c.fileVersion;
        EXPECT_EQ(c.gray, fill->GrayAllowed()) << c.fileVersion;
        EXPECT_EQ(Hex(c.written), Hex(Written(*fill))) << c.fileVersion;
    }
}

TEST(PatternFills, DamagedColourCountRaisesTheReadError)
{
    // The items before the colour count take 46 bytes and the count two more, which makes 48.
    const QByteArray head = Written(TPatternFill()).left(48); // up to the colour count
    // Guards the cut: if the record layout ahead of the count changes, the test stops here instead
    // of damaging some other value.
    ASSERT_EQ(Hex(Bytes({0x02, 0x02})), Hex(head.right(2)));
    const QByteArray body = head.left(46);
    for (const QByteArray& count :
         {Bytes({0x02, 0xFF}), Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F}), Bytes({0x02, 0x03})}) {
        // Two short values follow each damaged count. The last count asks for three colours, so
        // even a plausible number has to end in the read error when the data runs out.
        EXPECT_THROW(ReadAt(CurrentFileVersion, body + count + Bytes({0x02, 0x01, 0x02, 0x02})), EReadError)
            << Hex(count).toStdString();
    }
}

TEST(PatternFills, PaintingByKind)
{
    const TGPRectF rect{0, 0, 4, 4};
    {
        // Each Fill without a caller's brush uses up one colour, so the first paints A and the
        // second B.
        TPatternFill fill = ThreeColors(false);
        // Element after element in the list's colours; a brush of the caller wins.
        EXPECT_EQ(std::vector<ARGB>(16, A),
                  Paint(4, 4, [&](TGPGraphics& g) { fill.Fill(&g, rect, false, nullptr); }));
        EXPECT_EQ(std::vector<ARGB>(16, B),
                  Paint(4, 4, [&](TGPGraphics& g) { fill.Fill(&g, rect, false, nullptr); }));
        const TGPSolidBrush own(0xFF777777);
        EXPECT_EQ(std::vector<ARGB>(16, 0xFF777777),
                  Paint(4, 4, [&](TGPGraphics& g) { fill.Fill(&g, rect, false, &own); }));
        // Still C, so painting with the caller's brush did not use up a colour. This read does,
        // and the cursor wraps to A for the path below.
        EXPECT_EQ(C, fill.CurrentColor());

        // A path moved by Pos.
        TGPGraphicsPath path;
        // The path covers columns 0 and 1; moved by 2 it covers columns 2 and 3. The loop looks at
        // the top row alone.
        path.AddRectangle(TGPRectF{0, 0, 2, 4});
        const auto moved = Paint(4, 4, [&](TGPGraphics& g) {
            fill.Fill(&g, &path, TGPPointF{2, 0}, false, nullptr);
        });
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(x < 2 ? Green : A, moved[size_t(x)]) << x;
    }
    {
        TPatternFill fill = ThreeColors(false);
        fill.SetFillType(pftNone);
        EXPECT_FALSE(fill.IsSolidFill());
        EXPECT_EQ(std::vector<ARGB>(16, Green),
                  Paint(4, 4, [&](TGPGraphics& g) { fill.Fill(&g, rect, false, nullptr); }));
        fill.SetFillType(pftRandomColors);
        const auto random = Paint(4, 4, [&](TGPGraphics& g) { fill.Fill(&g, rect, false, nullptr); });
        // The colour itself can't be foreseen, so the checks are that it is opaque and that one
        // fill keeps a single colour over the whole rectangle.
        EXPECT_EQ(0xFFu, random[0] >> 24);
        EXPECT_EQ(std::vector<ARGB>(16, random[0]), random);
    }
}

// The swatch is the width divided by the number of colours, but at least 10. For 50 colours 200 /
// 50 = 4 is raised to 10, so just 20 of them fit; for 3 colours 200 / 3 gives 66.
TEST(PatternFills, PreviewBoxShowsOneSwatchPerColourAtLeastTenPixelsWide)
{
    struct Case
    {
        int colors;
        int width;
        int swatch;
        int swatches;
    } cases[] = {
        {50, 200, 10, 20},
        {3, 200, 66, 3},
        {1, 200, 200, 1},
    };
    for (const Case& c : cases) {
        TPatternFill fill(0xFF000000);
        fill.DeleteColor(0);
        // The green part runs from 1 to at most 49 * 5 + 1 = 246, so no swatch equals the ground's
        // 255 and each has a colour of its own.
        for (int i = 0; i < c.colors; ++i)
            fill.AddColor(0xFF000000 | uint32_t(i * 5 + 1) << 8);
        // Ten pixels of ground stay free on the left and right, to show that nothing is painted
        // beyond the box.
        QImage image(c.width + 20, 20, QImage::Format_ARGB32);
        image.fill(Green);
        {
            TCanvas canvas(&image);
            fill.DrawInfoBox(&canvas, TRect{10, 0, 10 + c.width, 20});
        }
        int swatches = 0;
        // Probes the left edge of each swatch. With 66 wide swatches the probes are 10, 76, 142
        // and 208; the last falls in the two pixels left over and has to be green still for the
        // count to be 3.
        for (int x = 10; x < 10 + c.width; x += c.swatch)
            swatches += QRgb(image.pixel(x, 10)) != Green;
        EXPECT_EQ(c.swatches, swatches) << c.colors;
        for (int i = 0; i < c.swatches; ++i)
            EXPECT_EQ(fill.GetFillColors(i), image.pixel(10 + i * c.swatch + c.swatch / 2, 10))
                << c.colors << " " << i;
        EXPECT_EQ(Green, image.pixel(9, 10)) << c.colors;
        EXPECT_EQ(Green, image.pixel(10 + c.width, 10)) << c.colors;
    }
}

} // namespace PatternFillsTest
