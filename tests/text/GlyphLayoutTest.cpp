// Block and envelope layout on a made-up font of box glyphs: ascent 80, descent 20,
// internal leading 10, advance 50, boxes 40 wide and 70 high; "-" advances 30 (a box
// 20 wide); "#" has no glyph; "A" "V" kern by -10.
#include "text/GPEnvelopeText.h"

#include "platform/gdiplus/GdiPlusPath.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace GlyphLayoutTest {

namespace {

// Checks how text is broken, spread and placed by laying it out into paths and reading the
// geometry back. SetUp swaps the glyph source for box glyphs, which has to happen before a test
// calls SetFont, and TearDown puts the earlier one back. Boxes cuts a finished path into
// rectangles and Rows writes their left edges as a string that a table can hold. Other tests look
// at bounds, point counts and markers, or feed odd sizes and random texts to see that a layout
// ends.
class SyntheticFont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TSyntheticFontParams params;
        params.Advances = {{u'-', 30}};
        params.Missing = QStringLiteral("#");
        // The lambda copies params because the factory is called after SetUp has returned. The
        // call hands back the factory it replaces, which TearDown needs.
        FOld = SetGlyphSourceFactory(
            [params](const tagLOGFONTA&) { return CreateSyntheticGlyphSource(params); });
    }
    void TearDown() override { SetGlyphSourceFactory(FOld); }

    static tagLOGFONTA AnyFont()
    {
        tagLOGFONTA lf;
        lf.lfHeight = -100;
        return lf;
    }

    // One subpath per character: its box.
    static std::vector<TGPRectF> Boxes(const TGPGraphicsPath& path)
    {
        std::vector<TGPRectF> out;
        TGPGraphicsPathIterator it(&path);
        TGPGraphicsPath sub;
        bool closed = false;
        while (it.NextSubpath(&sub, closed) > 0) {
            TGPRectF r;
            sub.GetBounds(&r);
            out.push_back(r);
        }
        return out;
    }

    static QString Num(float v) { return QString::number(double(std::nearbyint(v * 100) / 100), 'g', 8); }

    // Rows of box lefts by line (the line of a box from its top: 10, 110, ...); a box not
    // 40 wide shows its width after a colon.
    static QString Rows(const TGPGraphicsPath& path, float top = 10, float step = 100)
    {
        std::map<int, QStringList> rows;
        int last = -1;
        for (const TGPRectF& r : Boxes(path)) {
            // A top of 110 gives (110 - 10) / 100 = row 1; rounding to the nearest row tolerates
            // boxes a few units off the expected top.
            const int row = int(std::nearbyint((r.Y - top) / step));
            last = std::max(last, row);
            QString s = Num(r.X);
            if (std::abs(r.Width - 40) > 0.01f)
                s += QStringLiteral(":") + Num(r.Width);
            rows[row] << s;
        }
        QStringList out;
        // Counts through to the last row and not over the map's keys, so a line without boxes
        // still keeps its place: a leading line break gives " | 0 50". An empty path leaves last
        // at -1 and gives an empty string.
        for (int row = 0; row <= last; ++row)
            out << rows[row].join(u' ');
        return out.join(QStringLiteral(" | "));
    }

    TGlyphSourceFactory FOld;
};

// One layout in a rectangle 250 high and its outcome in the notation of Rows. Text is UTF-16 so
// that the break mark U+00A6 reaches the layouter unchanged.
struct BlockCase
{
    const char* Name;
    TBTJustification Justification;
    const char16_t* Text;
    float Width;
    bool DoScale;
    bool TextFill;
    const char* Expected;
};

TEST_F(SyntheticFont, BlockLinesBreakSpreadAndAlign)
{
    // In the first case "aaa-" takes 3 * 50 + 30 = 180 of 250 and three more letters would need
    // 330, so the line ends after the hyphen. Right alignment puts the last box at 260, ending at
    // 300; two trailing blanks push it 100 to the left. The centred pair spans 105 to 195, equally
    // far from both sides. Full justification widens the step from 50 to 62, the blank's included.
    // Scaling stretches the line's natural 240 to 300, a factor of 1.25, so boxes become 50 wide.
    const BlockCase cases[] = {
        {"break after the hyphen", btjustLeft, u"aaa-bbb", 250, false, false, "0 50 100 150:20 | 0 50 100"},
        {"mark breaks and draws a hyphen", btjustLeft, u"aaa\u00A6bbb", 250, false, false,
         "0 50 100 150:20 | 0 50 100"},
        {"mark inside a line is not drawn", btjustLeft, u"a\u00A6b", 250, false, false, "0 50"},
        {"long word before more text overflows", btjustLeft, u"aaaaaa b", 200, false, false,
         "0 50 100 150 200 250 | 0"},
        {"long word before a line break overflows", btjustLeft, u"aaaaaa\r\nb", 200, false, false,
         "0 50 100 150 200 250 | 0"},
        {"long word at the end is cut", btjustLeft, u"b aaaaaa", 200, false, false,
         "0 | 0 50 100 150 | 0 50"},
        {"hard cuts and spreads a long word", btjustHard, u"aaaaaa b", 200, false, false,
         "0 52.5 105 157.5 | 0 50 150"},
        {"full spreads all but the last line", btjustFull, u"aa bb cc", 300, false, false,
         "0 62 186 248 | 0 50"},
        {"full leaves a paragraph's last line", btjustFull, u"aa\r\nbb cc", 300, false, false,
         "0 50 | 0 50 150 200"},
        {"scaling instead of spreading", btjustFull, u"aa bb cc", 300, true, false,
         "0:50 62.5:50 187.5:50 250:50 | 0 50"},
        {"right keeps trailing blanks of the last line", btjustRight, u"aa  ", 300, false, false, "110 160"},
        {"right", btjustRight, u"aa", 300, false, false, "210 260"},
        {"leading CR LF leaves an empty line", btjustLeft, u"\r\naa", 300, false, false, " | 0 50"},
        {"leading blanks indent under left", btjustLeft, u"  aa", 300, false, false, "100 150"},
        {"leading blanks do not move a centred line", btjustCenter, u"  aa", 300, false, false, "105 155"},
        {"kerning pair", btjustLeft, u"AVA", 300, false, false, "0 40 90"},
        {"fill repeats until the rectangle is full", btjustLeft, u"ab", 250, false, true,
         "0 50 150 | 0 50 150"},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGPBlockText text;
        ASSERT_TRUE(text.SetFont(AnyFont(), true));
        TGPGraphicsPath out;
        TGPRectF bounds;
        // Goes in as the factor 1 and comes out as the line step, here 80 + 20 = 100.
        float lineHeight = 1;
        text.GetBlockText(&out, QString::fromUtf16(c.Text), TGPRectF{0, 0, c.Width, 250}, c.Justification,
                          StringAlignmentNear, false, c.DoScale, c.TextFill, QStringLiteral(" \u00B7 "),
                          bounds, lineHeight);
        EXPECT_EQ(Rows(out), QString::fromLatin1(c.Expected));
        EXPECT_EQ(lineHeight, 100);
    }
}

TEST_F(SyntheticFont, BlockVerticalPlacementAndBounds)
{
    // Without the descent the text counts as 70 high, so 300 - 70 = 230 is free. Far puts the box
    // at 330, where it ends on the rectangle's bottom edge at 400. Center takes half of the free
    // room, 115, and lands on 220. With the descent of 20 the height is 90, half the rest is 105
    // and the top is 210.
    struct Case
    {
        TStringAlignment Align;
        bool AddDescent;
        float Top; // of the first box
    };
    // bounds 10..80 before the shift; the centre takes half of the bounds' top only
    const Case cases[] = {
        {StringAlignmentNear, false, 110},
        {StringAlignmentCenter, false, 10 + 100 - 5 + 115},
        {StringAlignmentCenter, true, 10 + 100 - 5 + 105},
        {StringAlignmentFar, false, 10 + 100 - 10 + 230},
    };
    for (const Case& c : cases) {
        TGPBlockText text;
        ASSERT_TRUE(text.SetFont(AnyFont(), true));
        TGPGraphicsPath out;
        TGPRectF bounds;
        float lineHeight = 1;
        text.GetBlockText(&out, QStringLiteral("aa"), TGPRectF{20, 100, 300, 300}, btjustLeft, c.Align,
                          c.AddDescent, false, false, QString(), bounds, lineHeight);
        const auto boxes = Boxes(out);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_FLOAT_EQ(boxes[0].Y, c.Top) << int(c.Align);
        EXPECT_FLOAT_EQ(boxes[0].X, 20);
        EXPECT_FLOAT_EQ(bounds.Y, c.Top);
        EXPECT_FLOAT_EQ(bounds.Height, 70);
    }
}

// Fill repeats the text until the rectangle is full, so input that makes no progress, through a
// zero step or glyphs without advance, could loop for ever. That the calls come back at all is the
// main thing tested.
TEST_F(SyntheticFont, DamagedInputEnds)
{
    struct Case
    {
        const char* Name;
        const char16_t* Text;
        float Factor;
        const char16_t* LFExChars;
        // Line step expected back: a factor of 0 or -3 ends up as a step of 1, while NaN and
        // infinity give 100, the step of factor 1.
        float Step;
    };
    const Case cases[] = {
        {"factor 0", u"ab", 0, u" \u00B7 ", 1},
        {"negative factor", u"ab", -3, u" \u00B7 ", 1},
        {"factor not a number", u"ab", std::nanf(""), u" \u00B7 ", 100},
        {"infinite factor", u"ab", INFINITY, u" \u00B7 ", 100},
        {"empty text", u"", 1, u" \u00B7 ", 100},
        {"only line feeds", u"\n\n", 1, u"", 100},
        {"glyphs without advance", u"###", 1, u"", 100},
        {"no advance with replacement", u"#", 1, u"#", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGPBlockText block;
        ASSERT_TRUE(block.SetFont(AnyFont(), true));
        TGPGraphicsPath out;
        TGPRectF bounds;
        float lineHeight = c.Factor;
        block.GetBlockText(&out, QString::fromUtf16(c.Text), TGPRectF{0, 0, 250, 250}, btjustFull,
                           StringAlignmentNear, false, false, true, QString::fromUtf16(c.LFExChars), bounds,
                           lineHeight);
        EXPECT_EQ(lineHeight, c.Step);
        if (c.Step == 1) {
            EXPECT_LE(bounds.Y + bounds.Height, 250 + 80);
        }
        if (QString::fromUtf16(c.Text).isEmpty()) {
            EXPECT_EQ(out.GetPointCount(), 0);
        }

        TGPGraphicsPath ring;
        ring.AddRectangle(TGPRectF{0, 0, 1000, 400});
        TGPEnvelopeText envelope(&ring, 2.5f);
        ASSERT_TRUE(envelope.SetFont(AnyFont(), true));
        TGPGraphicsPath out2;
        float factor = c.Factor;
        envelope.GetEnvelopeText(&out2, QString::fromUtf16(c.Text), false, false, true,
                                 QString::fromUtf16(c.LFExChars), factor);
        // A factor left as NaN would fail here as well, since a comparison with NaN is false.
        EXPECT_GE(factor, 1);
    }
}

TEST_F(SyntheticFont, FillOfARectangleWithoutSizeEnds)
{
    // An ordering test against a NaN edge is never true and an infinite width is never used up, so
    // a fill that waits for the edge needs another way to stop; the point limit shows that it
    // does.
    for (const TGPRectF& rect :
         {TGPRectF{0, 0, NAN, 250}, TGPRectF{0, 0, 250, NAN}, TGPRectF{0, 0, INFINITY, 250}}) {
        TGPBlockText text;
        ASSERT_TRUE(text.SetFont(AnyFont(), true));
        TGPGraphicsPath out;
        TGPRectF bounds;
        float lineHeight = 1;
        text.GetBlockText(&out, QStringLiteral("ab"), rect, btjustLeft, StringAlignmentNear, false, false,
                          true, QStringLiteral(" \u00B7 "), bounds, lineHeight);
        EXPECT_LT(out.GetPointCount(), 1000);
    }
}

TEST_F(SyntheticFont, EnvelopeRowsAndStrips)
{
    TGPGraphicsPath ring;
    ring.AddRectangle(TGPRectF{0, 0, 1000, 400});
    ring.AddRectangle(TGPRectF{400, 50, 200, 300});
    TGPEnvelopeText text(&ring, 2.5f);
    ASSERT_TRUE(text.SetFont(AnyFont(), true));
    // step 80 + 20 = 100, rows (400 + 20) / 100 = 4, used 380, first top 10, strip y baseline - 10
    const TBTStrips strips = text.GetStrips(100, 20);
    ASSERT_EQ(strips.size(), 8u);
    // Strips come row by row, left before right: k / 2 is the row and an odd k the part from 600
    // to 1000. The fourth row is split too, although its Y of 380 lies below the hole's end at
    // 350.
    for (size_t k = 0; k < strips.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(strips[k].X, k % 2 ? 600 : 0);
        EXPECT_FLOAT_EQ(strips[k].Width, 400);
        EXPECT_FLOAT_EQ(strips[k].Y, 10 + 80 - 10 + 100 * float(k / 2));
    }
    TGPGraphicsPath out;
    float lineHeight = 1;
    text.GetEnvelopeText(&out, QStringLiteral("aaaaaaaaaa"), false, false, false, QString(), lineHeight);
    EXPECT_EQ(lineHeight, 100);
    // Eight letters fill the left strip, 8 * 50 = 400, and the other two go on at 600 in the same
    // row, beyond the hole.
    EXPECT_EQ(Rows(out, 10), "0 50 100 150 200 250 300 350 600 650");

    TGPGraphicsPath low;
    // At 70 high the ellipse has no room for a row, (70 + 20) / 100 being below 1. Fill is on for
    // it, so this also checks that repeating a text with nowhere to go ends.
    low.AddEllipse(TGPRectF{0, 0, 1000, 70});
    TGPEnvelopeText flat(&low, 2.5f);
    ASSERT_TRUE(flat.SetFont(AnyFont(), true));
    TGPGraphicsPath none;
    // Still holds the step 100 from the call before, which would be taken as a factor.
    lineHeight = 1;
    flat.GetEnvelopeText(&none, QStringLiteral("aaa"), false, false, true, QStringLiteral(" \u00B7 "),
                         lineHeight);
    EXPECT_EQ(none.GetPointCount(), 0);
}

TEST_F(SyntheticFont, GlyphsAreMarkedClosedSubpaths)
{
    TGPBlockText text;
    ASSERT_TRUE(text.SetFont(AnyFont(), true));
    TGPGraphicsPath out;
    text.GetBlockText(&out, QStringLiteral("ab c"), TGPRectF{0, 0, 1000, 200}, btjustLeft,
                      StringAlignmentNear, 1);
    TGPGraphicsPathIterator it(&out);
    EXPECT_EQ(it.GetSubpathCount(), 3);
    int markers = 0;
    int start = 0, end = 0;
    while (it.NextMarker(start, end) > 0)
        ++markers;
    EXPECT_EQ(markers, 3);
}

} // namespace

namespace {

// Texts of breaks, marks, line ends and glyphs without advance in every mode: each layout ends
// and stays near its rectangle.
TEST_F(SyntheticFont, MixedTextsEnd)
{
    const char16_t alphabet[] = u"a -/\u00A6\r\n#AV";
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        // A linear congruential generator on wrapping unsigned arithmetic. The result comes from
        // the upper bits because the low bits of such a generator repeat after a few steps; it
        // lies in 0 to n - 1, and n must not be 0.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    TGPGraphicsPath ring;
    ring.AddEllipse(TGPRectF{0, 0, 600, 500});
    ring.AddEllipse(TGPRectF{200, 150, 200, 200});
    for (int round = 0; round < 300; ++round) {
        QString text;
        const uint32_t length = next(30);
        // The array also holds the terminating zero, which the - 1 keeps out of the draw. A length
        // of 0 is possible and gives an empty text.
        for (uint32_t k = 0; k < length; ++k)
            text += QChar(alphabet[next(sizeof(alphabet) / sizeof(alphabet[0]) - 1)]);
        const auto just = TBTJustification(next(5));
        const bool fill = next(2), scale = next(2);
        const QString ex = next(2) ? QStringLiteral(" \u00B7 ") : QString();
        const float width = float(20 + next(400));
        SCOPED_TRACE(testing::Message() << round << " " << text.toStdString() << " " << just << " " << width);
        TGPBlockText block;
        ASSERT_TRUE(block.SetFont(AnyFont(), true));
        TGPGraphicsPath out;
        TGPRectF bounds;
        float lineHeight = 1;
        block.GetBlockText(&out, text, TGPRectF{0, 0, width, 300}, just, StringAlignmentNear, false, scale,
                           fill, ex, bounds, lineHeight);
        if (fill) {
            EXPECT_LE(bounds.Y + bounds.Height, 300 + 1);
        }
        TGPEnvelopeText envelope(&ring, 2.5f);
        ASSERT_TRUE(envelope.SetFont(AnyFont(), true));
        TGPGraphicsPath out2;
        lineHeight = 1;
        envelope.GetEnvelopeText(&out2, text, just == btjustHard, scale, fill, ex, lineHeight);
        TGPRectF b2;
        out2.GetBounds(&b2);
        if (out2.GetPointCount() > 0) {
            EXPECT_GE(b2.Y, 0);
            EXPECT_LE(b2.Y + b2.Height, 500);
        }
    }
}

} // namespace

} // namespace GlyphLayoutTest
