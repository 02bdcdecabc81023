/*
 * Checks the text layout functions of gdip against lengths worked out by hand from glyph advances:
 * measured boxes, character ranges, outline paths, bounds, trimming, tabs and hotkey prefixes. The
 * fixture holds a font family and a typographic format, and its two helpers wrap the measuring
 * calls, expect them to succeed and hand back the rectangles. Tests then compare these with sums
 * of the constants below, mostly at an em of 2048, where one design unit is one world unit. The
 * outline tests walk the point and type arrays of a path instead, and one test sets the outlines'
 * bounds against those measured without a path. gtest builds a new fixture for each test, so a
 * format changed in one does not reach the next.
 */
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <gtest/gtest.h>

#include <limits>

namespace GdiPlusTextLayoutTest {

namespace {

// Em 2048 world units: lengths are Liberation Sans design units (metrics of Arial).
constexpr float Em = 2048;
// The baseline lies 1854 below the top of the line, as the outline test checks, which leaves 2355
// - 1854 = 501 below it.
constexpr float LineHeight = 2355;
// Advance widths, not the widths of the ink. Dots is the ellipsis that trimming appends, a full em
// wide. The letter b has no constant here and appears in the tests as the literal 1139, the same
// advance as a.
constexpr float Space = 569, A = 1366, B = 1366, C = 1479, H = 1479, e = 1139, l = 455, o = 1139, a = 1139,
                Hyphen = 682, Dots = 2048;

class GdiPlusTextLayout : public ::testing::Test
{
protected:
    // The expected numbers hold only if this name resolves to a font with Arial's metrics.
    TGPFontFamily Family{QStringLiteral("Arial")};
    TGPStringFormat Typo{TGPStringFormat::GenericTypographic()};

    // Lays out at the fixed em and returns the box. The status is checked with EXPECT because an
    // ASSERT cannot be used in a function that returns a value, so after a failure the caller goes
    // on and compares the box as it is. The two counters may be left null.
    TGPRectF Measure(const QString& text, const TGPRectF& rect, const TGPStringFormat* format,
                     int32_t* fitted = nullptr, int32_t* lines = nullptr)
    {
        TGPRectF box;
        EXPECT_EQ(
            gdip::MeasureStringLayout(text, Family, FontStyleRegular, Em, rect, format, box, fitted, lines),
            Ok);
        return box;
    }

    // The outer vector has one entry per range, the inner one holds a rectangle for each line the
    // range touches. The format is not const because the ranges are stored in it, and they stay
    // there after the call until the next set replaces them.
    std::vector<std::vector<TGPRectF>> Ranges(const QString& text, const TGPRectF& rect,
                                              TGPStringFormat& format,
                                              const std::vector<TCharacterRange>& ranges)
    {
        format.SetMeasurableCharacterRanges(int32_t(ranges.size()), ranges.data());
        std::vector<std::vector<TGPRectF>> out;
        EXPECT_EQ(gdip::MeasureRangesLayout(text, Family, FontStyleRegular, Em, rect, &format, out), Ok);
        return out;
    }
};

TEST_F(GdiPlusTextLayout, TypographicWidthIsTheSumOfAdvancesDefaultIsPadded)
{
    // A rectangle of zero size is a starting point without bounds, so nothing wraps or gets
    // trimmed.
    const TGPRectF typo = Measure(QStringLiteral("Hello"), {10, 20, 0, 0}, &Typo);
    EXPECT_FLOAT_EQ(typo.X, 10);
    EXPECT_FLOAT_EQ(typo.Y, 20);
    // 1479 + 1139 + 455 + 455 + 1139 = 4667, with no padding at either side.
    EXPECT_FLOAT_EQ(typo.Width, H + e + l + l + o);
    EXPECT_FLOAT_EQ(typo.Height, LineHeight);

    const TGPRectF def = Measure(QStringLiteral("Hello"), {10, 20, 0, 0}, TGPStringFormat::GenericDefault());
    EXPECT_FLOAT_EQ(def.X, 10);
    // The default format adds a sixth of an em on each side, 2048 / 3 = 682.67 in total, so the
    // box is 5349.67 wide. X stays at 10 because the box includes the padding; the first glyph
    // begins a sixth of an em further right.
    EXPECT_FLOAT_EQ(def.Width, H + e + l + l + o + Em / 3);
    EXPECT_EQ(Measure(QStringLiteral("Hello"), {10, 20, 0, 0}, nullptr), def);
    // the largest float as width and height lays out like no bound
    const float huge = std::numeric_limits<float>::max();
    EXPECT_EQ(Measure(QStringLiteral("Hello"), {10, 20, huge, huge}, nullptr), def);

    // the copy of the typographic format stays unpadded whatever its flags
    TGPStringFormat copy(TGPStringFormat::GenericTypographic());
    // Clearing the flags drops those the typographic format came with; the width must still be
    // 4667, so padding cannot depend on them.
    copy.SetFormatFlags(0);
    EXPECT_FLOAT_EQ(Measure(QStringLiteral("Hello"), {}, &copy).Width, typo.Width);
}

TEST_F(GdiPlusTextLayout, LineBreaks)
{
    // Widest is the expected box width, that of the longest line, and not the sum over the lines.
    // "ab" gives 1139 + 1139 = 2278. "aa aa" needs 5125 but gets 3986, so it breaks and leaves
    // 2278. "aa-" takes 2960 of 3417 and keeps its hyphen. "aaaaa" in 2847.5 holds two letters a
    // line, hence 2 + 2 + 1 and three lines.
    struct Case
    {
        const char* Text;
        float Width; // 0: unbounded
        int32_t Lines;
        float Widest;
    } cases[] = {
        {"ab\rab", 0, 2, a + 1139},
        {"ab\nab", 0, 2, a + 1139},
        {"ab\r\nab", 0, 2, a + 1139},
        {"ab\n\nab", 0, 3, a + 1139},
        // after the space; the space hangs at the end of the first line
        {"aa aa", a * 2 + Space + a, 2, a * 2},
        // after the hyphen
        {"aa-aa", a * 3, 2, a * 2 + Hyphen},
        // a word longer than the line goes by characters
        {"aaaaa", a * 2.5f, 3, a * 2},
        {"aa aa", a * 5 + Space, 1, a * 4 + Space},
    };
    for (const Case& c : cases) {
        // Starting at -1, a counter the call fails to write shows up as a mismatch.
        int32_t fitted = -1;
        int32_t lines = -1;
        const QString text = QString::fromLatin1(c.Text);
        const TGPRectF box = Measure(text, {0, 0, c.Width, 0}, &Typo, &fitted, &lines);
        EXPECT_EQ(lines, c.Lines) << c.Text;
        // Break characters and the hanging space count as fitted although they add no width, so
        // the count reaches the full length.
        EXPECT_EQ(fitted, text.size()) << c.Text;
        EXPECT_NEAR(box.Width, c.Widest, 0.01) << c.Text;
        EXPECT_NEAR(box.Height, c.Lines * LineHeight, 0.01) << c.Text;
    }
}

TEST_F(GdiPlusTextLayout, AddStringMarksEachVisibleCharacter)
{
    gdip::PathGeometry path;
    ASSERT_EQ(gdip::StringOutlines(QStringLiteral("AB C"), Family, FontStyleRegular, Em, {}, &Typo, path),
              Ok);
    ASSERT_EQ(path.Points.size(), path.Types.size());
    int markers = 0;
    int starts = 0;
    // X of the first point of each visible character, in text order.
    std::vector<float> firstX;
    for (size_t i = 0; i < path.Types.size(); ++i) {
        const uint8_t t = path.Types[i];
        const uint8_t kind = t & PathPointTypePathTypeMask;
        EXPECT_TRUE(kind == PathPointTypeStart || kind == PathPointTypeLine || kind == PathPointTypeBezier);
        if (kind == PathPointTypeStart) {
            ++starts;
            // A figure may begin only at the start of the path or right after a closed one, so no
            // contour is left open.
            EXPECT_TRUE(i == 0 || (path.Types[i - 1] & PathPointTypeCloseSubpath)) << "figure before " << i;
        }
        // The marker sits on the closing point of a character's last figure, and so separates
        // characters where the close flag separates contours.
        if (t & PathPointTypePathMarker) {
            ++markers;
            EXPECT_TRUE(t & PathPointTypeCloseSubpath);
        }
        // A start right after a marker opens a new character. Starts without one before them are
        // further contours of the same glyph, such as the counter of A, and are passed over.
        if (kind == PathPointTypeStart && (i == 0 || (path.Types[i - 1] & PathPointTypePathMarker)))
            firstX.push_back(path.Points[i].X);
    }
    // Three for four characters: the space has no outline and gets no marker.
    EXPECT_EQ(markers, 3);
    EXPECT_GE(starts, 4); // A and B have counters
    EXPECT_TRUE(path.Types.back() & PathPointTypePathMarker);
    // C starts beyond A, B and the space; every point sits within the line box
    ASSERT_EQ(firstX.size(), 3u);
    // A, B and the space advance 1366 + 1366 + 569 = 3301; C begins a little further right because
    // of its left side bearing.
    EXPECT_GT(firstX[2], A + B + Space);
    for (const TGPPointF& p : path.Points) {
        EXPECT_GE(p.Y, 0);
        EXPECT_LE(p.Y, LineHeight);
        EXPECT_LE(p.X, A + B + Space + C);
    }

    // glyphs stand upright on the baseline at the cell ascent: "AB" spans the cap height
    gdip::PathGeometry ab;
    ASSERT_EQ(gdip::StringOutlines(QStringLiteral("AB"), Family, FontStyleRegular, Em, {}, &Typo, ab), Ok);
    // Both start at the opposite end of the line box, so the first points replace them. Y grows
    // downwards, which makes the smallest Y the top.
    float top = LineHeight;
    float bottom = 0;
    for (const TGPPointF& p : ab.Points) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    // A and B stand flat on the baseline, so their lowest point is exactly 1854. A round letter
    // such as C would dip below it and spoil the exact comparison. The top is 1854 - 1409 = 445.
    EXPECT_FLOAT_EQ(bottom, 1854);
    EXPECT_FLOAT_EQ(top, 1854 - 1409);

    // Text without ink is a success with an empty path, not an error.
    gdip::PathGeometry spaces;
    ASSERT_EQ(
        gdip::StringOutlines(QStringLiteral(" \t \r\n"), Family, FontStyleRegular, Em, {}, &Typo, spaces),
        Ok);
    EXPECT_TRUE(spaces.Points.empty());
}

// The bounds measured from the glyph boxes are those of the outlines, to the last bit: layouts
// measured either way decide alike.
TEST_F(GdiPlusTextLayout, StringBoundsAreThoseOfTheOutlines)
{
    // A copy of the default format, so the alignments set below do not touch the one
    // GenericDefault() returns.
    TGPStringFormat centred(TGPStringFormat::GenericDefault());
    centred.SetAlignment(StringAlignmentCenter);
    centred.SetLineAlignment(StringAlignmentFar);
    TGPStringFormat right(&Typo);
    right.SetAlignment(StringAlignmentFar);
    struct Case
    {
        const char* Name;
        QString Text;
        int32_t Style;
        float EmSize;
        TGPRectF Rect;
        const TGPStringFormat* Format;
    };
    // The rows mix what can move a bound: wrapping, padding, alignment in a rectangle and around a
    // point, slanted and bold glyphs, lines drawn under and through the text, and spaces that have
    // no ink of their own. Sizes such as 2.8 and 4.1 bring in rounding that an em of 2048 would
    // hide.
    const Case cases[] = {
        {"one word", QStringLiteral("Fett"), FontStyleRegular, Em, {0, 0, 0, 0}, &Typo},
        {"padded, wrapped", QStringLiteral("einfach ungesättigte Fettsäuren"), FontStyleRegular, 2.8f,
         {3.5f, -7.25f, 20, 1000}, TGPStringFormat::GenericDefault()},
        {"bold italic, centred, bottom", QStringLiteral("Nährwerte\n\rØ/100 g"), FontStyleBoldItalic, 4.1f,
         {10, 20, 60, 30}, &centred},
        {"right, around a point", QStringLiteral("1500 kJ / 357 kcal"), FontStyleBold, 3, {100, 5, 0, 0},
         &right},
        {"underlined and struck", QStringLiteral("g  *"), FontStyleUnderline | FontStyleStrikeout, 3,
         {0, 0, 40, 0}, &Typo},
        {"spaces only", QStringLiteral(" \t "), FontStyleRegular, 3, {0, 0, 0, 0}, &Typo},
        {"underlined spaces", QStringLiteral("   "), FontStyleUnderline, 3, {1, 1, 0, 0}, &Typo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGPGraphicsPath path;
        ASSERT_EQ(path.AddString(c.Text, -1, &Family, c.Style, c.EmSize, c.Rect, c.Format), Ok);
        TGPRectF outlines;
        path.GetBounds(&outlines);
        // Filled with values no row should produce, so that even the bounds of text without ink
        // have to be written by the call.
        TGPRectF measured{-1, -1, -1, -1};
        int32_t points = -1;
        ASSERT_EQ(TGPGraphicsPath::StringBounds(c.Text, &Family, c.Style, c.EmSize, c.Rect, c.Format, &measured,
                                                &points),
                  Ok);
        EXPECT_EQ(points, path.GetPointCount());
        // Compared for equality without a tolerance on purpose; a near match would let the two
        // ways of measuring wrap or align differently.
        EXPECT_EQ(measured, outlines);
    }
    TGPRectF none;
    // A null family is a bad argument, unlike a family whose name is not found, which gives
    // FontFamilyNotFound in the last test.
    EXPECT_EQ(TGPGraphicsPath::StringBounds(QStringLiteral("x"), nullptr, 0, 3, {}, nullptr, &none), InvalidParameter);
}

// Inside a rectangle the free space is shared out; with zero size the point itself is the anchor
// and the box moves to its left and above. For "aa", 2278 wide, centring gives X = 100 + (10000 -
// 2278) / 2 = 3961 and Y = 200 + (5000 - 2355) / 2 = 1522.5. Around the point (100, 200) it gives
// -1039 and -977.5, and Far gives -2178 and -2155.
TEST_F(GdiPlusTextLayout, AlignmentsInARectangleAndAroundAPoint)
{
    const float w = a * 2;
    struct Case
    {
        TStringAlignment H;
        TStringAlignment V;
        TGPRectF Rect;
        float X;
        float Y;
    } cases[] = {
        {StringAlignmentNear, StringAlignmentNear, {100, 200, 10000, 5000}, 100, 200},
        {StringAlignmentCenter,
         StringAlignmentCenter,
         {100, 200, 10000, 5000},
         100 + (10000 - w) / 2,
         200 + (5000 - LineHeight) / 2},
        {StringAlignmentFar,
         StringAlignmentFar,
         {100, 200, 10000, 5000},
         100 + 10000 - w,
         200 + 5000 - LineHeight},
        {StringAlignmentCenter, StringAlignmentCenter, {100, 200, 0, 0}, 100 - w / 2, 200 - LineHeight / 2},
        {StringAlignmentFar, StringAlignmentFar, {100, 200, 0, 0}, 100 - w, 200 - LineHeight},
    };
    for (const Case& c : cases) {
        TGPStringFormat f(TGPStringFormat::GenericTypographic());
        f.SetAlignment(c.H);
        f.SetLineAlignment(c.V);
        const TGPRectF box = Measure(QStringLiteral("aa"), c.Rect, &f);
        EXPECT_NEAR(box.X, c.X, 0.01) << c.H;
        EXPECT_NEAR(box.Y, c.Y, 0.01) << c.V;
        EXPECT_NEAR(box.Width, w, 0.01);
    }
}

TEST_F(GdiPlusTextLayout, CharacterRangesBeyondThirtyTwo)
{
    // Forty one-letter ranges, more than the 32 in the test's name, so a cap at that number would
    // lose rectangles.
    const QString text(40, QLatin1Char('a'));
    std::vector<TCharacterRange> ranges;
    for (int32_t i = 0; i < text.size(); ++i)
        ranges.push_back({i, 1});
    TGPStringFormat def;
    const auto rects = Ranges(text, {0, 0, 0, 0}, def, ranges);
    ASSERT_EQ(rects.size(), 40u);
    for (size_t i = 0; i < rects.size(); ++i) {
        ASSERT_EQ(rects[i].size(), 1u);
        // Ranges start after the padding: letter 0 at 341.33, letter 39 at 341.33 + 39 * 1139 =
        // 44762.33. The tolerance is wider here than elsewhere because rounding adds up along the
        // line.
        EXPECT_NEAR(rects[i][0].X, Em / 6 + a * float(i), 0.05);
        EXPECT_FLOAT_EQ(rects[i][0].Width, a);
        EXPECT_FLOAT_EQ(rects[i][0].Height, LineHeight);
    }

    // a range that runs over two lines gives one rectangle per line
    const auto wrapped = Ranges(QStringLiteral("aa aa"), {0, 0, a * 3, 0}, Typo, {{1, 3}});
    ASSERT_EQ(wrapped[0].size(), 2u);
    EXPECT_FLOAT_EQ(wrapped[0][1].Y, LineHeight);

    std::vector<std::vector<TGPRectF>> out;
    TCharacterRange outside{3, 5};
    // The range would end at 8 in a text of 3. The format knows no text when the range is set, so
    // it is the measuring call that has to refuse it.
    def.SetMeasurableCharacterRanges(1, &outside);
    EXPECT_EQ(gdip::MeasureRangesLayout(QStringLiteral("abc"), Family, 0, Em, {}, &def, out),
              InvalidParameter);
}

TEST_F(GdiPlusTextLayout, TrailingSpacesCountOnlyWhenAsked)
{
    TGPStringFormat def;
    const auto plain = Ranges(QStringLiteral("aa "), {}, def, {{0, 3}});
    ASSERT_EQ(plain[0].size(), 1u);
    // The right edge is 341.33 + 2278 = 2619.33: the space is in the range but adds nothing.
    EXPECT_FLOAT_EQ(plain[0][0].X + plain[0][0].Width, Em / 6 + 2 * a);
    // The range keeps its entry in the outer vector, so indices still match, but it has no
    // rectangle.
    EXPECT_TRUE(Ranges(QStringLiteral("   "), {}, def, {{0, 3}})[0].empty());

    TGPStringFormat trailing(StringFormatFlagsMeasureTrailingSpaces);
    // With the flag the same range is 3 * 569 = 1707 wide; the padding is not part of a range.
    EXPECT_FLOAT_EQ(Ranges(QStringLiteral("   "), {}, trailing, {{0, 3}})[0][0].Width, 3 * Space);
    TGPStringFormat typoTrailing(TGPStringFormat::GenericTypographic());
    typoTrailing.SetFormatFlags(StringFormatFlagsMeasureTrailingSpaces);
    EXPECT_FLOAT_EQ(Measure(QStringLiteral("aa "), {}, &typoTrailing).Width, 2 * a + Space);
    EXPECT_FLOAT_EQ(Measure(QStringLiteral("aa "), {}, &Typo).Width, 2 * a);
}

// Without wrapping, the width alone decides what is cut. Character trimming fits 3 letters, 3417
// of 3986.5. Word trimming counts the space after "aa" as fitted but not in the width. The
// ellipsis is never counted as fitted, yet it takes room: two letters and dots need 4326 of 4327.
// With whole words, "a aa" and the dots take 6034 of 7173, and the dots follow the word directly,
// without the space.
TEST_F(GdiPlusTextLayout, TrimmingAndLineLimit)
{
    struct Case
    {
        TStringTrimming Trimming;
        const char* Text;
        float Width;
        int32_t Fitted;
        float Widest;
    } cases[] = {
        {StringTrimmingNone, "aaaaa", a * 3.5f, 5, a * 5},
        {StringTrimmingCharacter, "aaaaa", a * 3.5f, 3, a * 3},
        {StringTrimmingWord, "aa aaa", a * 4, 3, a * 2},
        {StringTrimmingEllipsisCharacter, "aaaaa", a * 2 + Dots + 1, 2, a * 2 + Dots},
        {StringTrimmingEllipsisWord, "a aa aaa", a * 4 + Space + Dots, 4, a * 3 + Space + Dots},
    };
    for (const Case& c : cases) {
        TGPStringFormat f(StringFormatFlagsNoWrap);
        f.SetTrimming(c.Trimming);
        TGPStringFormat typo(TGPStringFormat::GenericTypographic());
        // Setting the flags replaces those copied from the typographic format.
        typo.SetFormatFlags(StringFormatFlagsNoWrap);
        typo.SetTrimming(c.Trimming);
        int32_t fitted = -1;
        const TGPRectF box = Measure(QString::fromLatin1(c.Text), {0, 0, c.Width, 0}, &typo, &fitted);
        EXPECT_EQ(fitted, c.Fitted) << c.Trimming;
        EXPECT_NEAR(box.Width, c.Widest, 0.01) << c.Trimming;
    }

    // the last visible line takes what does not fit below it
    TGPStringFormat word;
    word.SetTrimming(StringTrimmingEllipsisCharacter);
    int32_t lines = 0;
    int32_t fitted = 0;
    // Padding leaves 3986.5 for the text, and the height is one and a half lines. "aa " fills the
    // first line; the second takes the remaining "aa aa", 5125 wide, and must be trimmed. One
    // letter and the dots need 3187, two would need 4326, so 3 + 1 characters fit.
    Measure(QStringLiteral("aa aa aa"), {0, 0, a * 3.5f + Em / 3, LineHeight * 1.5f}, &word, &fitted, &lines);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(fitted, 4); // "aa a" then the ellipsis

    // a partly visible line is laid out unless only whole lines may be
    TGPStringFormat limit(StringFormatFlagsLineLimit);
    Measure(QStringLiteral("a\na\na"), {0, 0, 10000, LineHeight * 1.5f}, &limit, nullptr, &lines);
    EXPECT_EQ(lines, 1);
    TGPStringFormat partial;
    Measure(QStringLiteral("a\na\na"), {0, 0, 10000, LineHeight * 1.5f}, &partial, nullptr, &lines);
    // The second line starts at 2355, above the limit of 3532.5, and is kept; the third would
    // start at 4710.
    EXPECT_EQ(lines, 2);
}

TEST_F(GdiPlusTextLayout, TabStopsAndHotkeyPrefixes)
{
    TGPStringFormat tabs(TGPStringFormat::GenericTypographic());
    const float stops[] = {3000, 1000};
    // Stops are distances, not positions: the first lies at 500 + 3000 = 3500, the second 1000
    // further at 4500, and then 1000 apart. The first b ends at 3500 + 1139 = 4639, so the next
    // tab goes to 5500; that b ends at 6639, past 6500, so the last lands on 7500.
    tabs.SetTabStops(500, 2, stops);
    const auto rects = Ranges(QStringLiteral("a\tb\tb\tb"), {}, tabs, {{2, 1}, {4, 1}, {6, 1}});
    EXPECT_FLOAT_EQ(rects[0][0].X, 3500);
    // 4639 is past the second stop; the last distance repeats after it
    EXPECT_FLOAT_EQ(rects[1][0].X, 5500);
    EXPECT_FLOAT_EQ(rects[2][0].X, 7500);

    TGPStringFormat hide(TGPStringFormat::GenericTypographic());
    hide.SetHotkeyPrefix(HotkeyPrefixHide);
    // A single & vanishes and a double one leaves one: a and & give 1139 + 1366 = 2505.
    EXPECT_FLOAT_EQ(Measure(QStringLiteral("&a&&"), {}, &hide).Width, a + 1366);
    // Range indices count the prefix although it is hidden, so b is at 2 and not at 1.
    const auto prefixed = Ranges(QStringLiteral("&ab"), {}, hide, {{2, 1}});
    EXPECT_FLOAT_EQ(prefixed[0][0].X, a);

    // shown prefixes underline their character: one more closed figure, below the baseline
    TGPStringFormat show(TGPStringFormat::GenericTypographic());
    show.SetHotkeyPrefix(HotkeyPrefixShow);
    gdip::PathGeometry hidden;
    gdip::PathGeometry shown;
    gdip::StringOutlines(QStringLiteral("&ab"), Family, 0, Em, {}, &hide, hidden);
    gdip::StringOutlines(QStringLiteral("&ab"), Family, 0, Em, {}, &show, shown);
    // The underline is a rectangle of four points appended after the glyphs. This has to be an
    // ASSERT, as the lines below index back from the end of the array.
    ASSERT_EQ(shown.Points.size(), hidden.Points.size() + 4);
    EXPECT_GT(shown.Points.back().Y, 1854);
    // The third point from the end is the second corner of the underline. It lies at 1139, the
    // advance of a, so the line covers that character alone.
    EXPECT_FLOAT_EQ(shown.Points[shown.Points.size() - 3].X, a);
}

TEST_F(GdiPlusTextLayout, ClipRectangleUnlessNoClip)
{
    gdip::PathGeometry path;
    // Not empty at first, so an empty result below has to come from the call.
    TGPRectF clip{1, 1, 1, 1};
    TGPStringFormat def;
    ASSERT_EQ(gdip::StringOutlines(QStringLiteral("aa"), Family, 0, Em, {5, 6, 700, 800}, &def, path, &clip),
              Ok);
    EXPECT_EQ(clip, (TGPRectF{5, 6, 700, 800}));
    ASSERT_EQ(gdip::StringOutlines(QStringLiteral("aa"), Family, 0, Em, {5, 6, 700, 800}, &Typo, path, &clip),
              Ok);
    // The typographic format does not clip, and the rectangle comes back empty rather than keeping
    // the value of the call before.
    EXPECT_EQ(clip, TGPRectF{});
    // Without a layout area there is nothing to clip to, even for the default format.
    ASSERT_EQ(gdip::StringOutlines(QStringLiteral("aa"), Family, 0, Em, {}, &def, path, &clip), Ok);
    EXPECT_EQ(clip, TGPRectF{});
}

TEST_F(GdiPlusTextLayout, FailuresLeaveNothing)
{
    // Constructing the family reports nothing here; the missing font is found when text is laid
    // out with it.
    const TGPFontFamily missing(QStringLiteral("No Such Family Xq"));
    gdip::PathGeometry path;
    EXPECT_EQ(gdip::StringOutlines(QStringLiteral("a"), missing, 0, Em, {}, nullptr, path),
              FontFamilyNotFound);
    EXPECT_EQ(gdip::StringOutlines(QStringLiteral("a"), Family, 0, 0, {}, nullptr, path), InvalidParameter);
    EXPECT_TRUE(path.Points.empty());
    // The outputs hold old values on purpose: a failed call must reset them, so a caller that
    // ignores the status does not see stale numbers.
    TGPRectF box{1, 2, 3, 4};
    int32_t fitted = 7;
    EXPECT_EQ(
        gdip::MeasureStringLayout(QStringLiteral("a"), missing, 0, Em, {}, nullptr, box, &fitted, nullptr),
        FontFamilyNotFound);
    EXPECT_EQ(box, TGPRectF{});
    EXPECT_EQ(fitted, 0);
    // Empty text succeeds with a box of zero size at the given origin. Even the default format
    // adds no padding to it.
    EXPECT_EQ(Measure(QString(), {3, 4, 0, 0}, nullptr), (TGPRectF{3, 4, 0, 0}));
}

} // namespace

} // namespace GdiPlusTextLayoutTest
