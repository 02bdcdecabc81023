/*
 * Tests the shape catalogue from its decimal text notation up to filled pixels: rounding,
 * transforms, inner rectangles, derived and composed entries, refusals, composites and saved
 * records. Where a test needs an entry of its own, it registers it through a fixture, builds a
 * shape from the number it gets back and compares parts, rectangles or records with values worked
 * out by hand. The registry is shared by the whole process, so the fixture must outlive the
 * building of its numbers, and its destructor restores the entries it borrowed. The geometric
 * measuring comes from the kit namespace, which is tested here as well.
 */
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <QtGui/QImage>

#include <charconv>
#include <cstring>
#include <new>
#include <string>
#include <thread>

namespace {

// The reference for rounding: from_chars yields the single nearest to the decimal text and ignores
// the locale. Text that is no number leaves the initial 0.
float NearestSingle(const std::string& text)
{
    float f = 0;
    std::from_chars(text.data(), text.data() + text.size(), f);
    return f;
}

// Comparing bit patterns is stricter than == on floats: 0 and -0 count as different, and a failure
// shows by how many last places the values are apart. memcpy reads the representation without
// breaking the aliasing rules.
uint32_t Bits(float f)
{
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Uses EXPECT rather than ASSERT, because ASSERT returns without a value and so fits only void
// functions. After a failed parse the test goes on with whatever d holds.
TCatalogueDecimal Dec(const char* text)
{
    TCatalogueDecimal d;
    EXPECT_TRUE(ParseCatalogueDecimal(text, d)) << text;
    return d;
}

TCatalogueDecimalPoint DPt(const char* x, const char* y)
{
    return {Dec(x), Dec(y)};
}

// The parser's own message is attached to the failure, so a typing error in a test's notation can
// be told from a change in the parser.
TCatalogueParts Parsed(std::string_view text)
{
    TCatalogueParts parts;
    QString error;
    EXPECT_TRUE(ParseCataloguePoints(text, parts, error)) << error.toStdString();
    return parts;
}

// Whether another registered entry derives its parts from the form or takes a run of them.
bool IsCatalogueSource(int32_t form)
{
    for (int32_t other : RegisteredCatalogueForms())
        if (const TCatalogueTemplate* t = CatalogueTemplate(other))
            for (const TCatalogueOutline& o : t->Entry.Outlines) {
                // Two kinds of dependence count. A derived outline names one source for all its
                // parts in From.
                if (o.Kind == TCatalogueSourceKind::Derived && o.From == form)
                    return true;
                // A composed outline names its sources piece by piece; pieces of other kinds are
                // passed over, whatever their From holds.
                for (const TCataloguePiece& piece : o.Pieces)
                    if (piece.Kind == TCataloguePieceKind::Entry && piece.From == form)
                        return true;
            }
    return false;
}

// Registers entries for one test and removes them again. Numbers are lent: a registered
// catalogue entry that nothing derives from is taken out for the test and registered again
// afterwards, so tests need no free numbers; a number nothing builds serves as well.
class TFixtureForms
{
public:
    // The test's own entries go first, because they may sit on lent numbers and registering a
    // number that is taken is refused. Only then can the borrowed entries return to their places.
    ~TFixtureForms()
    {
        for (int32_t form : FForms)
            UnregisterCatalogueEntry(form);
        for (const TCatalogueEntry& entry : FLent) {
            const QString error = RegisterCatalogueEntry(entry);
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        }
    }
    // A number of the kind asked for, built by nothing until the fixture ends: a registered one
    // where there is one, else a free one.
    int32_t Lend(bool composite)
    {
        // the forms are registered on first use
        (void)ShapeFormBuilder(esfRectangle);
        // Two passes, each from the highest number down: the first accepts only numbers with a
        // registered entry, the second only numbers that nothing builds.
        for (bool registered : {true, false})
            for (int32_t form = int32_t(esfMaxForm) - 1; form >= 159; --form) {
                // Numbers already handed out must be skipped in both passes. In the first, one
                // that now carries a test entry would be stored as if it were to be restored; in
                // the second, one not yet used would look free and be lent twice.
                if (IsCompositeForm(form) != composite ||
                    std::find(FLentForms.begin(), FLentForms.end(), form) != FLentForms.end())
                    continue;
                const TCatalogueTemplate* t = CatalogueTemplate(form);
                if (registered) {
                    // Taking out a source would leave the entries that derive from it without
                    // their parts for the length of the test.
                    if (!t || IsCatalogueSource(form))
                        continue;
                    // The entry is copied before it is unregistered, as t points at the registry's
                    // own template.
                    FLent.push_back(t->Entry);
                    UnregisterCatalogueEntry(form);
                } else if (composite ? CompositeFormBuilder(form) != nullptr : ShapeFormBuilder(form) != nullptr)
                    continue;
                FLentForms.push_back(form);
                return form;
            }
        // The 0 returned after this is a number the registry refuses, so a test that carries on
        // fails again in Add instead of working on a stray entry.
        ADD_FAILURE() << "no number to lend";
        return 0;
    }
    // Takes the entry by value because the number may be filled in here. Registering judges the
    // number and whether it suits single or composite entries; mistakes in the outlines come out
    // later through CatalogueEntryError, so tests of refused content can use this method too.
    int32_t Add(TCatalogueEntry entry)
    {
        // Composite has to be set before the call, since it decides from which kind of number one
        // is lent.
        if (entry.Form == 0)
            entry.Form = Lend(entry.Composite);
        const QString error = RegisterCatalogueEntry(entry);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        FForms.push_back(entry.Form);
        return entry.Form;
    }

private:
    // FForms holds the numbers that Add registered, FLentForms those that Lend gave out. A number
    // can be in both, or only lent when a test wants it to stay empty.
    std::vector<int32_t> FForms, FLentForms;
    // Copies of the entries taken out of the registry, kept until the destructor registers them
    // again.
    std::vector<TCatalogueEntry> FLent;
};

// Leaves Form alone, so Add picks a number unless the test sets one itself.
TCatalogueEntry Single(TCatalogueOutline outline)
{
    TCatalogueEntry e;
    e.Outlines = {std::move(outline)};
    return e;
}

// Line, curve, line, ending at 0.5,0.5 and not at the start 0.5,0. It is therefore accepted only
// with OpenEnd set, and serves below both as a good example and as a refused one.
constexpr std::string_view NotationExample = "start 0.5,0 · L 1,0.5 · C 1,0.776 0.776,1 0.5,1 · L 0.5,0.5";

// The cloud and the lightning bolt of form 381.
constexpr std::string_view Cloud381 =
    "start 1,0.488 · L 0,0.488 · C 0.017,0.425 0.047,0.39 0.088,0.381 · C 0.092,0.236 0.141,0.164 0.234,0.164"
    " · C 0.246,0.164 0.257,0.165 0.267,0.169 · C 0.277,0.119 0.298,0.078 0.331,0.046"
    " · C 0.362,0.015 0.398,0 0.437,0 · C 0.492,0 0.542,0.028 0.587,0.084"
    " · C 0.614,0.062 0.644,0.052 0.676,0.052 · C 0.757,0.052 0.803,0.112 0.814,0.232"
    " · C 0.822,0.228 0.831,0.227 0.842,0.227 · C 0.873,0.227 0.898,0.239 0.916,0.264"
    " · C 0.934,0.289 0.943,0.322 0.943,0.364 · C 0.943,0.375 0.943,0.388 0.941,0.403"
    " · C 0.977,0.415 0.996,0.443 1,0.488";
// Seven lines, the last one back on the start point 0.573,0.718, so the outline is closed without
// a gap or an open end.
constexpr std::string_view Bolt381 = "start 0.573,0.718 · L 0.394,1 · L 0.45,0.78 · L 0.35,0.748 · L 0.434,0.566"
                                     " · L 0.522,0.566 · L 0.466,0.688 · L 0.573,0.718";

// Three squares, each inside the one before: filled, hole, filled again.
constexpr std::string_view OuterSquare = "start 0,0 · L 1,0 · L 1,1 · L 0,1 · L 0,0";
// Goes down its left side first, which is counter-clockwise on the screen and against the outer
// square. Even-odd filling makes the hole whatever the direction; the direction is checked
// separately.
constexpr std::string_view HoleSquare = "start 0.2,0.2 · L 0.2,0.8 · L 0.8,0.8 · L 0.8,0.2 · L 0.2,0.2";
// Runs clockwise like the outer square. Its area is 0.2 x 0.2 = 0.04, the hole's 0.6 x 0.6 = 0.36.
constexpr std::string_view InnerSquare = "start 0.4,0.4 · L 0.6,0.4 · L 0.6,0.6 · L 0.4,0.6 · L 0.4,0.4";

TCatalogueEntry Nested()
{
    TCatalogueEntry e;
    e.Composite = true;
    e.Outlines = {CataloguePoints(OuterSquare), CataloguePoints(HoleSquare), CataloguePoints(InnerSquare)};
    // The rectangle lands on the first outline alone; the composite test expects empty ones on the
    // hole and the inner square.
    e.InnerRect = CatalogueRect(0.25f, 0.3f, 0.5f, 0.4f);
    return e;
}

// Adds a line before it throws, so that the outline is already begun when the exception passes
// through the code that builds the shape.
void ThrowingBuilder(TGPExtPolygon& p)
{
    p.AddLine({0, 0}, {1, 1});
    throw std::bad_alloc();
}

// Strings the outlines' records together and leaves out what the shape itself stores. Shapes with
// different form numbers or scales can thus be compared by their outlines, and a known leading
// outline can be cut off by its length.
QByteArray OutlineRecords(const TGPExtPolygons& shape)
{
    QByteArray bytes;
    for (int32_t i = 0; i < shape.Count(); ++i)
        bytes += RecordOf(*shape.Polygons(i));
    return bytes;
}

} // namespace

// ---------------------------------------------------------------- numbers and notation

TEST(CatalogueNumbers, DecimalsRoundCorrectly)
{
    // The tokens include a sign, whole numbers and up to nine decimals. Each must come out on the
    // same single by way of the catalogue decimal as by direct conversion.
    for (const char* token : {"-0.005228401", "0.29565492", "1.0052284", "0.472", "0", "1", "-0.2", "0.0552284"}) {
        const TCatalogueDecimal d = Dec(token);
        EXPECT_EQ(Bits(CatalogueSingle(d)), Bits(NearestSingle(token))) << token;
    }
    TCatalogueDecimal d;
    // The long token has 13 decimals, one more than the units can hold: the quarter turn test
    // below writes 1 as 10^12 units. The rest are empty or bare signs, a decimal comma, an
    // exponent and a trailing letter.
    for (const char* bad : {"", "-", ".", "1,5", "0.1234567890123", "1e3", "0.5x"})
        EXPECT_FALSE(ParseCatalogueDecimal(bad, d)) << bad;
}

// CatalogueCoord has to add in double precision and round to single at the end. With singles
// throughout, 0.3 is rounded first and the sum again, and 0.3 - 0.0552284 then misses the single
// nearest to 0.2447716.
TEST(CatalogueNumbers, ComputedCoordinatesRoundOnce)
{
    struct Case
    {
        double base;
        float constant;
        const char* expected;
        // Whether plain single arithmetic would hit the value as well. Pinning this keeps the
        // first case meaningful: it must be one where rounding twice gives a different result.
        bool singleArithmeticAgrees;
    };
    const Case cases[] = {
        {0.3, -0.0552284f, "0.2447716", false},
        {0.5, 0.276142f, "0.776142", true},
        {0.6, -0.3313704f, "0.2686296", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(CatalogueCoord(c.base, c.constant)), Bits(NearestSingle(c.expected))) << c.expected;
        EXPECT_EQ(float(c.base) + c.constant == NearestSingle(c.expected), c.singleArithmeticAgrees) << c.expected;
    }
}

TEST(CatalogueNotation, ExampleAndGaps)
{
    const TCatalogueParts parts = Parsed(NotationExample);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_FALSE(parts[0].Cubic);
    EXPECT_TRUE(parts[1].Cubic);
    EXPECT_FALSE(parts[2].Cubic);
    EXPECT_EQ(parts[0].Start(), DPt("0.5", "0"));
    EXPECT_EQ(parts[1].Points[1], DPt("1", "0.776"));
    // The notation writes a start only once; after that each part begins where the one before
    // ended, unless a J moves it.
    EXPECT_EQ(parts[1].Start(), parts[0].End());
    EXPECT_EQ(parts[2].End(), DPt("0.5", "0.5"));

    // built, the figure closes from (0.5, 0.5) back to (0.5, 0)
    TFixtureForms forms;
    TCatalogueEntry e = Single(CataloguePoints(NotationExample));
    // Permits an outline whose last point is not its first. Without it the entry is refused, as
    // the registry test shows with the same text.
    e.Outlines[0].OpenEnd = true;
    const int32_t form = forms.Add(e);
    const TGPExtPolygons shape{TGPExtShapeForm(form)};
    const TPointFDynArray pts = PathPoints(shape.Polygons(0)->Path());
    EXPECT_EQ(pts.front(), (TGPPointF{0.5f, 0}));
    EXPECT_EQ(pts.back(), (TGPPointF{0.5f, 0.5f}));
    // 0x80 is the GDI+ flag that closes the subpath. It sits on the last point, so the closing
    // edge adds no point and the path still ends at 0.5,0.5.
    EXPECT_TRUE(PathTypes(shape.Polygons(0)->Path()).back() & 0x80);

    // J starts a part away from the previous end; the figure joins the gap straight
    const TCatalogueParts jumped = Parsed("start 0,0 · L 1,0 · J 1,1 · L 0,1 · C 0,0.7 0,0.3 0,0");
    ASSERT_EQ(jumped.size(), 3u);
    EXPECT_EQ(jumped[1].Start(), DPt("1", "1"));
    TCatalogueEntry gap = Single(CataloguePoints("start 0,0 · L 1,0 · J 1,1 · L 0,1 · C 0,0.7 0,0.3 0,0"));
    // Parts count from 0: the J makes part 1 start at 1,1 although part 0 ended at 1,0. A jump
    // that is not listed here gets the entry refused.
    gap.Outlines[0].Gaps = {1};
    const TGPExtPolygons gapShape{TGPExtShapeForm(forms.Add(gap))};
    const TGPGraphicsPath* path = gapShape.Polygons(0)->Path();
    // The gap shows up as the ordinary line point 1,1 between the two parts, giving seven points
    // in all: start, three line points and three of the curve.
    EXPECT_EQ(PathPoints(path), (TPointFDynArray{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.7f}, {0, 0.3f}, {0, 0}}));
    const std::vector<uint8_t> types = PathTypes(path);
    // Type 0 is the GDI+ start point. A second one would mean that the gap had split the outline
    // into two figures, each closed and filled by itself.
    EXPECT_EQ(std::count(types.begin(), types.end(), uint8_t(0)), 1) << "one figure";

    TCatalogueParts none;
    QString error;
    // Each text breaks one rule: nothing at all, no start, a start without parts, an unknown
    // letter, a curve with two points instead of three, a jump with no part after it, and a wrong
    // separator.
    for (const char* bad : {"", "L 1,0", "start 0,0", "start 0,0 · X 1,1", "start 0,0 · C 1,0 1,1", "start 0,0 · J 1,1",
                            "start 0;0 · L 1,1"}) {
        EXPECT_FALSE(ParseCataloguePoints(bad, none, error)) << bad;
        EXPECT_FALSE(error.isEmpty());
    }
}

// ---------------------------------------------------------------- transforms

TEST(CatalogueTransforms, MirrorOfEveryThousandth)
{
    // Counts the thousandths for which 1.0f - x in singles is not the single nearest to the
    // mirrored decimal.
    int singleMisses = 0;
    for (int i = 0; i <= 1000; ++i) {
        char x[16], mirrored[16];
        std::snprintf(x, sizeof x, "%d.%03d", i / 1000, i % 1000);
        // The expected text comes from integers, so no rounding enters it: i = 472 gives 528 and
        // "0.528", i = 0 gives "1.000".
        std::snprintf(mirrored, sizeof mirrored, "%d.%03d", (1000 - i) / 1000, (1000 - i) % 1000);
        const TCatalogueDecimalPoint p =
            TransformCataloguePoint({Dec(x), Dec("0")}, TCatalogueTransform::MirrorLeftRight);
        ASSERT_EQ(Bits(CatalogueSingle(p.X)), Bits(NearestSingle(mirrored))) << x;
        singleMisses += 1.0f - NearestSingle(x) != NearestSingle(mirrored);
    }
    // Pins how many of the 1001 values would be off if the mirror worked on singles. This is the
    // reason the transforms run on decimals and convert at the end.
    EXPECT_EQ(singleMisses, 414) << "Single arithmetic misses these";
    EXPECT_EQ(CatalogueSingle(TransformCataloguePoint(DPt("0.472", "0"), TCatalogueTransform::MirrorLeftRight).X),
              0.528f);
}

// The point 0.25,0.1 is chosen so that x, y, 1 - x and 1 - y all differ. The seven images are then
// distinct from each other and from the point itself, and two transforms mixed up cannot pass.
TEST(CatalogueTransforms, SevenTransformsReversalAndStart)
{
    const TCatalogueDecimalPoint p = DPt("0.25", "0.1");
    const std::pair<TCatalogueTransform, TCatalogueDecimalPoint> table[] = {
        {TCatalogueTransform::MirrorLeftRight, DPt("0.75", "0.1")},
        {TCatalogueTransform::MirrorTopBottom, DPt("0.25", "0.9")},
        {TCatalogueTransform::TurnRight, DPt("0.9", "0.25")},
        {TCatalogueTransform::TurnHalf, DPt("0.75", "0.9")},
        {TCatalogueTransform::TurnLeft, DPt("0.1", "0.75")},
        {TCatalogueTransform::MirrorDiagonal, DPt("0.1", "0.25")},
        {TCatalogueTransform::MirrorAntiDiagonal, DPt("0.9", "0.75")},
    };
    for (const auto& [t, expected] : table)
        EXPECT_EQ(TransformCataloguePoint(p, t), expected) << int(t);

    const TCatalogueParts source = Parsed("start 0,0 · C 0.1,0.2 0.3,0.4 1,0 · L 1,1 · L 0,0");
    const TCatalogueParts reversed = DeriveCatalogueParts(source, TCatalogueTransform::None, true, 0);
    ASSERT_EQ(reversed.size(), 3u);
    EXPECT_EQ(reversed[2].Points, (std::array{DPt("1", "0"), DPt("0.3", "0.4"), DPt("0.1", "0.2"), DPt("0", "0")}));
    EXPECT_EQ(reversed[0].Start(), DPt("0", "0"));
    EXPECT_EQ(reversed[0].End(), DPt("1", "1"));
    // A start of 1 rotates the closed list: it begins with part 1, and part 0 moves to the end.
    const TCatalogueParts started = DeriveCatalogueParts(source, TCatalogueTransform::None, false, 1);
    EXPECT_EQ(started, (TCatalogueParts{source[1], source[2], source[0]}));

    const TCatalogueParts quarter = Parsed("start 0.5,0 · C 0.776,0 1,0.224 1,0.5");
    TCatalogueParts turns = quarter;
    for (int k = 1; k < 4; ++k) {
        TCatalogueParts q = quarter;
        // Turns the k-th copy k times by (x, y) -> (1 - y, x), with 10^12 units standing for 1.
        // One turn takes the quarter's start 0.5,0 to 1,0.5, which is its end, so the copies join
        // into a chain.
        for (int n = 0; n < k; ++n)
            for (TCataloguePart& part : q)
                for (TCatalogueDecimalPoint& pt : part.Points)
                    pt = {TCatalogueDecimal{1'000'000'000'000 - pt.Y.Units}, pt.X};
        turns.insert(turns.end(), q.begin(), q.end());
    }
    EXPECT_EQ(TurnCatalogueQuarter(quarter), turns);
    EXPECT_EQ(turns.back().End(), quarter.front().Start()) << "four turns close the circle";
}

// ---------------------------------------------------------------- builders and rectangles

TEST(CatalogueBuild, InnerRectangleRules)
{
    TFixtureForms forms;
    const std::string_view square = "start 0,0 · L 1,0 · L 1,1 · L 0,1 · L 0,0";
    // a left border reaching x = 0.25 and a right one reaching x = 0.75
    const std::string_view notched = "start 0,0 · L 1,0 · L 0.75,0.5 · L 1,1 · L 0,1 · L 0.25,0.5 · L 0,0";
    struct Case
    {
        const char* what;
        std::string_view text;
        // Runs on an entry that already has its outline, so a case states only what differs from
        // the defaults.
        std::function<void(TCatalogueEntry&)> set;
        TGPRectF expected;
        bool textAllowed;
    };
    const Case cases[] = {
        {"kept", square, [](TCatalogueEntry&) {}, {0, 0, 1, 1}, true},
        {"computed without lists", square, [](TCatalogueEntry& e) { e.InnerRect = CatalogueCalcRect(); }, {0, 0, 1, 1}, true},
        {"computed from borders", notched,
         [](TCatalogueEntry& e) {
             e.DeformKind = edkVert;
             // Parts 4 and 5 are the left side, which reaches in to x = 0.25, and parts 1 and 2
             // the right side, which reaches in to x = 0.75. What lies between is x = 0.25 with
             // width 0.5, over the full height.
             e.LLParts = {4, 5};
             e.RLParts = {1, 2};
             e.InnerRect = CatalogueCalcRect();
         },
         {0.25f, 0, 0.5f, 1}, true},
        {"computed from crossed borders", "start 0.1,0 · L 0.9,0 · L 0.6,0.5 · L 0.9,1 · L 0.1,1 · L 0.4,0.5 · L 0.1,0",
         [](TCatalogueEntry& e) {
             e.DeformKind = edkVert;
             // Here the left list names the right side, reaching x = 0.9, and the right list the
             // left side, reaching x = 0.1. The expected rectangle runs from 0.1 to 0.9 with width
             // 0.8 and not with a negative one.
             e.LLParts = {1, 2};
             e.RLParts = {4, 5};
             e.InnerRect = CatalogueCalcRect();
         },
         {0.1f, 0, 0.8f, 1}, true},
        {"literal", square, [](TCatalogueEntry& e) { e.InnerRect = CatalogueRect(0.1f, 0.2f, 0.3f, 0.4f); }, {0.1f, 0.2f, 0.3f, 0.4f}, true},
        {"empty", square, [](TCatalogueEntry& e) { e.InnerRect = CatalogueRect(0, 0, 0, 0); }, {0, 0, 0, 0}, false},
        {"two points", square, [](TCatalogueEntry& e) { e.InnerRect = CatalogueRectPoints({0.2f, 0.3f}, {0.7f, 0.9f}); }, {0.2f, 0.3f, 0.5f, 0.6f}, true},
        {"midpoints", square, [](TCatalogueEntry& e) { e.InnerRect = CatalogueRectMidPoints(3, 1); }, {0, 0.5f, 1, 0}, true},
        {"corners from midpoints and constants", square, [](TCatalogueEntry& e) {
             // Left 0.5 is the middle of the top edge, top 0.1 the constant, right 1 the middle of
             // the right edge and bottom 1 the middle of the bottom edge. As position and size
             // that is 0.5, 0.1, 0.5, 0.9.
             e.InnerRect = CatalogueRectMidCorners({CatalogueMidX(0), CatalogueConst(0.1f), CatalogueMidX(1), CatalogueMidY(2)});
         }, {0.5f, 0.1f, 0.5f, 0.9f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCatalogueEntry e = Single(CataloguePoints(c.text));
        c.set(e);
        const int32_t form = forms.Add(e);
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        ASSERT_EQ(shape.Count(), 1);
        EXPECT_EQ(shape.ClipForm(), form);
        EXPECT_NEAR_RECT(shape.Polygons(0)->InnerRect(), c.expected, 1e-6);
        EXPECT_EQ(shape.TextRect(), shape.Polygons(0)->InnerRect());
        // Text is refused for the rectangle of zeros only. The midpoints case has height 0 and
        // still allows it, so the height alone does not decide.
        EXPECT_EQ(shape.TextAllowed(), c.textAllowed);
        EXPECT_EQ(shape.Polygons(0)->DeformKind(), e.DeformKind);
    }

    // the list 2, 0 joins part 2 into part 0
    TCatalogueEntry three = Single(CataloguePoints("start 0.5,0 · L 1,1 · L 0,1 · L 0.5,0"));
    three.LLParts = {2, 0};
    three.DeformKind = edkVert;
    three.RLParts = {0};
    const TGPExtPolygons triangle{TGPExtShapeForm(forms.Add(three))};
    const auto left = triangle.Polygons(0)->GetLLPath({0, 0, 1, 1});
    // Part 2 ends at 0.5,0, where part 0 starts. The border path holds this shared point once,
    // hence three points for two lines.
    EXPECT_EQ(PathPoints(left.get()), (TPointFDynArray{{0, 1}, {0.5f, 0}, {1, 1}}));

    // Dellung and a builder: a regular polygon
    TCatalogueEntry built = Single(CatalogueBuilder([](TGPExtPolygon& p) { p.AddStar(5, 0); }));
    built.SetsDellung = true;
    built.Dellung = 0.7f;
    built.InnerRect = CatalogueRect(0.3f, 0.3f, 0.4f, 0.4f);
    const TGPExtPolygons star{TGPExtShapeForm(forms.Add(built))};
    EXPECT_EQ(star.Polygons(0)->PartCount(), 10);
    // The first part ends on an inner corner at radius 0.25, 36 degrees from the vertical: 0.5 -
    // 0.25 * cos 36° is about 0.298.
    EXPECT_NEAR(kit::Pt(star.Polygons(0)->Parts(0)->Pe()).Y, 0.5 - 0.25 * std::cos(M_PI / 5), 1e-6);
    EXPECT_EQ(star.Polygons(0)->InnerRect(), (TGPRectF{0.3f, 0.3f, 0.4f, 0.4f})) << "the rectangle is set last";
}

TEST(CatalogueBuild, DerivedEntries)
{
    TFixtureForms forms;
    TCatalogueEntry source = Single(CataloguePoints("start 0.1,0 · L 0.472,0 · C 0.6,0.3 0.3,0.8 0.1,1 · L 0.1,0"));
    source.DeformKind = edkHorz;
    source.TLParts = {0};
    source.BLParts = {2};
    const int32_t from = forms.Add(source);
    // Mirrored and reversed, the source runs 0.9,0 to 0.9,1, then the curve to 0.528,0, then the
    // line back to 0.9,0. The start 1 is counted after the reversal, so the curve becomes part 0
    // and the line from 0.528,0 part 1.
    TCatalogueEntry mirrored = Single(CatalogueDerived(from, TCatalogueTransform::MirrorLeftRight, true, 1));
    mirrored.DeformKind = edkHorz;
    mirrored.TLParts = {2};
    mirrored.BLParts = {0};
    const int32_t to = forms.Add(mirrored);
    const TGPExtPolygons a{TGPExtShapeForm(from)}, b{TGPExtShapeForm(to)};
    ASSERT_EQ(b.Polygons(0)->PartCount(), 3);
    EXPECT_EQ(b.Polygons(0)->Parts(1)->Ps(), (TGPPointF{0.528f, 0}));
    EXPECT_EQ(b.Polygons(0)->Parts(2)->Pe(), (TGPPointF{0.9f, 1}));
    EXPECT_EQ(b.Polygons(0)->Parts(0)->PartType(), pptBezier4);
    // Compares the figures as sets of points in both directions, so neither the reversal nor the
    // shifted start counts as a difference.
    EXPECT_LT(kit::TransformDistance(*a.Polygons(0), *b.Polygons(0), TCatalogueTransform::MirrorLeftRight), 1e-6);
    EXPECT_TRUE(kit::Clockwise(*a.Polygons(0)));
    // derived before its source is registered: refused, then sound once the source is there
    TCatalogueEntry early = Single(CatalogueDerived(forms.Lend(false), TCatalogueTransform::TurnLeft));
    const int32_t late = early.Outlines[0].From;
    // The entry gets a number of its own here; the one lent for its source stays reserved, so the
    // two cannot coincide.
    const int32_t derived = forms.Add(early);
    EXPECT_FALSE(CatalogueEntryError(derived).isEmpty());
    TCatalogueEntry lateSource = Single(CataloguePoints(OuterSquare));
    lateSource.Form = late;
    forms.Add(lateSource);
    // The refusal above must not stick. Registering the source has to make the catalogue judge the
    // dependent entry anew, although its error was already asked for.
    EXPECT_EQ(CatalogueEntryError(derived), QString());
    EXPECT_TRUE(kit::Clockwise(*b.Polygons(0))) << "mirrored and reversed, it runs the same way";
}

// The ends of each part of an outline, in order.
std::vector<std::pair<TGPPointF, TGPPointF>> EndsOf(const TGPExtPolygon& p)
{
    // Control points are left out, so equal ends do not prove equal curves; tests that care about
    // a curve read SP1 as well.
    std::vector<std::pair<TGPPointF, TGPPointF>> ends;
    for (int32_t i = 0; i < p.PartCount(); ++i)
        ends.emplace_back(p.Parts(i)->Ps(), p.Parts(i)->Pe());
    return ends;
}

using TEnds = std::vector<std::pair<TGPPointF, TGPPointF>>;

TEST(CatalogueComposed, RunsOfAnotherEntryAnEarlierOutlineAndEarlierPieces)
{
    using T = TCatalogueTransform;
    TFixtureForms forms;
    const int32_t from = forms.Add(Single(CataloguePoints(OuterSquare)));
    // the source's top and right edges, then those two turned by half: the square again
    const int32_t square = forms.Add(Single(CatalogueComposed(
        {CatalogueRunOfEntry(from, 0, 0, 2, T::None), CatalogueRunBefore(0, 2, T::TurnHalf)})));
    ASSERT_EQ(CatalogueEntryError(square), QString());
    EXPECT_EQ(EndsOf(TGPExtPolygon(TGPExtShapeForm(square))), EndsOf(TGPExtPolygon(TGPExtShapeForm(from))));
    EXPECT_TRUE(IsCatalogueSource(from)) << "the fixture lends no source of a run";
    // mirrored and reversed, a half runs the same way round
    const int32_t mirrored = forms.Add(Single(CatalogueComposed(
        {CataloguePiece("start 0.5,0 · C 0.8,0 1,0.2 1,0.5 · C 1,0.8 0.8,1 0.5,1"),
         CatalogueRunBefore(0, 2, T::MirrorLeftRight, true)})));
    ASSERT_EQ(CatalogueEntryError(mirrored), QString());
    const TGPExtPolygon round{TGPExtShapeForm(mirrored)};
    ASSERT_EQ(round.PartCount(), 4);
    EXPECT_EQ(round.Parts(2)->Ps(), (TGPPointF{0.5f, 1}));
    EXPECT_EQ(static_cast<const TGPPolyBezier4Part*>(round.Parts(2))->SP1(), (TGPPointF{0.2f, 1}));
    EXPECT_EQ(round.Parts(3)->Pe(), (TGPPointF{0.5f, 0}));
    EXPECT_TRUE(kit::Clockwise(round));
    // a composite's second outline: its first turned by half
    TCatalogueEntry two;
    two.Composite = true;
    two.Outlines = {CataloguePoints("start 0,0 · L 0.5,0 · L 0,0.5 · L 0,0"),
                    CatalogueComposed({CatalogueRunOfOutline(0, 0, 3, T::TurnHalf)})};
    const int32_t composite = forms.Add(two);
    ASSERT_EQ(CatalogueEntryError(composite), QString());
    const TGPExtPolygons shape{TGPExtShapeForm(composite)};
    ASSERT_EQ(shape.Count(), 2);
    // The half turn maps x, y to 1 - x, 1 - y without changing the order: 0,0 to 0.5,0 becomes 1,1
    // to 0.5,1.
    EXPECT_EQ(EndsOf(*shape.Polygons(1)),
              (TEnds{{{1, 1}, {0.5f, 1}}, {{0.5f, 1}, {1, 0.5f}}, {{1, 0.5f}, {1, 1}}}));
}

TEST(CatalogueComposed, OverridesKeepTheChainWhole)
{
    TFixtureForms forms;
    // An override names part, point within the part, x and y. On a line point 0 is the start and 1
    // the end. The end of part 3 also moves the start of part 0, since the outline is closed
    // there.
    const int32_t form = forms.Add(Single(CatalogueComposed(
        {CataloguePiece(OuterSquare)}, {{0, 1, "0.9", "0.1"}, {3, 0, "0.1", "0.9"}, {3, 1, "0.05", "0"}})));
    ASSERT_EQ(CatalogueEntryError(form), QString());
    EXPECT_EQ(EndsOf(TGPExtPolygon(TGPExtShapeForm(form))),
              (TEnds{{{0.05f, 0}, {0.9f, 0.1f}}, {{0.9f, 0.1f}, {1, 1}}, {{1, 1}, {0.1f, 0.9f}}, {{0.1f, 0.9f}, {0.05f, 0}}}))
        << "an end moves the next start, a start the previous end, round the outline";
    // a control point moves alone
    const int32_t curve = forms.Add(Single(CatalogueComposed(
        {CataloguePiece("start 0,0 · C 0.3,0 1,0.7 1,1 · L 0,1 · L 0,0")}, {{0, 1, "0.4", "0.001"}})));
    const TGPExtPolygon c{TGPExtShapeForm(curve)};
    EXPECT_EQ(static_cast<const TGPPolyBezier4Part*>(c.Parts(0))->SP1(), (TGPPointF{0.4f, 0.001f}));
    EXPECT_EQ(c.Parts(2)->Pe(), (TGPPointF{0, 0}));
}

TEST(CatalogueComposed, RefusedWithTheirReasons)
{
    using T = TCatalogueTransform;
    TFixtureForms forms;
    const int32_t from = forms.Add(Single(CataloguePoints(OuterSquare)));
    // The reason is searched for within the message, leaving the words around it free.
    // Registration itself succeeds for these entries; it is the later check that refuses them.
    const auto refused = [&](TCatalogueOutline outline, const char* reason) {
        const int32_t form = forms.Add(Single(std::move(outline)));
        const QString error = CatalogueEntryError(form);
        EXPECT_TRUE(error.contains(QString::fromUtf8(reason))) << error.toStdString();
        EXPECT_EQ(TGPExtPolygon(TGPExtShapeForm(form)).PartCount(), 4) << "a refused entry builds the rectangle";
    };
    // The calls count from 0, the messages from 1: three parts from index 2 on read as parts 3 to
    // 5, of which the square has only four.
    refused(CatalogueComposed({CatalogueRunOfEntry(from, 0, 2, 3, T::None)}), "Die Teile 3 bis 5 gibt es nicht");
    refused(CatalogueComposed({CataloguePiece(OuterSquare), CatalogueRunBefore(4, 1, T::None)}),
            "Die Teile 5 bis 5 gibt es nicht");
    refused(CatalogueComposed({CatalogueRunOfEntry(from, 1, 0, 4, T::None)}), "hat keinen Umriss 2");
    refused(CatalogueComposed({CatalogueRunOfOutline(1, 0, 4, T::None)}), "keinen früheren Umriss 2");
    // An outline that takes a run of itself is reported as a circle, unlike the case above, where
    // the outline named does not come earlier.
    refused(CatalogueComposed({CatalogueRunOfOutline(0, 0, 4, T::None)}), "im Kreis");
    refused(CatalogueComposed({CatalogueRunOfEntry(forms.Lend(false), 0, 0, 4, T::None)}), "nicht eingetragen");
    refused(CatalogueComposed({CataloguePiece(OuterSquare)}, {{4, 1, "0", "0"}}), "Teil 5, den es nicht gibt");
    refused(CatalogueComposed({CataloguePiece(OuterSquare)}, {{0, 1, "0.5", "0.x"}}), "keine Zahl");
    // The copy of part 0 joins on at 0,0 but leads to 1,0, so the outline as a whole ends away
    // from its start.
    refused(CatalogueComposed({CataloguePiece(OuterSquare), CatalogueRunBefore(0, 1, T::None)}),
            "endet nicht an seinem Anfang");
    refused(CatalogueComposed({}), "keine Stücke");
    // two entries made of each other
    const int32_t a = forms.Lend(false), b = forms.Lend(false);
    TCatalogueEntry ea = Single(CatalogueComposed({CatalogueRunOfEntry(b, 0, 0, 4, T::None)}));
    ea.Form = a;
    TCatalogueEntry eb = Single(CatalogueComposed({CatalogueRunOfEntry(a, 0, 0, 4, T::TurnLeft)}));
    eb.Form = b;
    // Each entry is accepted alone, and the circle exists only once both are in. It must be
    // reported from either end, and the search has to come to an end.
    forms.Add(ea);
    forms.Add(eb);
    EXPECT_TRUE(CatalogueEntryError(a).contains(QStringLiteral("im Kreis"))) << CatalogueEntryError(a).toStdString();
    EXPECT_TRUE(CatalogueEntryError(b).contains(QStringLiteral("im Kreis"))) << CatalogueEntryError(b).toStdString();
}

TEST(CatalogueComposed, ReadingRegeneratesNothing)
{
    QByteArray bytes;
    TEnds ends;
    {
        // The inner block ends the fixture, so the composed entry is gone before the record is
        // read. The parts then have to come from the bytes alone.
        TFixtureForms forms;
        const int32_t form = forms.Add(Single(CatalogueComposed(
            {CataloguePiece("start 0.5,0 · C 0.8,0 1,0.2 1,0.5 · C 1,0.8 0.8,1 0.5,1"),
             CatalogueRunBefore(0, 2, TCatalogueTransform::MirrorLeftRight, true)})));
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        bytes = RecordOf(shape);
        ends = EndsOf(*shape.Polygons(0));
    }
    TGPExtPolygons back;
    ASSERT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { back.Read(r); }));
    EXPECT_EQ(RecordOf(back), bytes);
    EXPECT_EQ(EndsOf(*back.Polygons(0)), ends);
}

// ---------------------------------------------------------------- registry

TEST(CatalogueRegistry, RefusalsAndFallbacks)
{
    TFixtureForms forms;
    const int32_t form = forms.Add(Single(CataloguePoints(NotationExample)));
    EXPECT_FALSE(CatalogueEntryError(form).isEmpty()) << "the open end is not named";
    EXPECT_EQ(TGPExtPolygons(TGPExtShapeForm(form)).Polygons(0)->PartCount(), 4) << "a refused entry builds the rectangle";

    TCatalogueEntry duplicate = Single(CataloguePoints(OuterSquare));
    duplicate.Form = form;
    // Calls the registry directly, as forms.Add would count a refusal as a failed test. Nothing is
    // entered, so there is nothing to take out again.
    EXPECT_FALSE(RegisterCatalogueEntry(duplicate).isEmpty());
    TCatalogueEntry composite = Nested();
    composite.Form = forms.Lend(false);
    EXPECT_FALSE(RegisterCatalogueEntry(composite).isEmpty()) << "a composite entry for a single-outline number";
    TCatalogueEntry single = Single(CataloguePoints(OuterSquare));
    single.Form = forms.Lend(true);
    EXPECT_FALSE(RegisterCatalogueEntry(single).isEmpty()) << "a single-outline entry for a composite number";
    for (int32_t outside : {0, 439, -1}) {
        single.Form = outside;
        EXPECT_FALSE(RegisterCatalogueEntry(single).isEmpty()) << outside;
    }

    struct Case
    {
        const char* what;
        TCatalogueEntry entry;
    };
    // Changes the entry after the outline is in place and returns a copy, so the cases do not
    // influence one another.
    auto with = [](TCatalogueOutline o, std::function<void(TCatalogueEntry&)> change) {
        TCatalogueEntry e = Single(std::move(o));
        change(e);
        return e;
    };
    // These are mistakes inside an entry whose number is fine. Registering takes them,
    // CatalogueEntryError reports them, and building falls back to the rectangle.
    const Case refused[] = {
        {"a border index of 4 on four parts", with(CataloguePoints(OuterSquare), [](TCatalogueEntry& e) { e.TLParts = {4}; })},
        {"a negative border index", with(CataloguePoints(OuterSquare), [](TCatalogueEntry& e) { e.LLParts = {-1}; })},
        {"midpoints of a missing part", with(CataloguePoints(OuterSquare), [](TCatalogueEntry& e) { e.InnerRect = CatalogueRectMidPoints(0, 9); })},
        {"a corner from a missing part", with(CataloguePoints(OuterSquare), [](TCatalogueEntry& e) {
             // The parts of the square are 0 to 3, so the index 4 in the last corner is one too
             // many.
             e.InnerRect = CatalogueRectMidCorners({CatalogueMidX(0), CatalogueConst(0.1f), CatalogueConst(0.9f), CatalogueMidY(4)});
         })},
        {"an unnamed gap", with(CataloguePoints("start 0,0 · L 1,0 · J 1,1 · L 0,0"), [](TCatalogueEntry&) {})},
        {"a missing source", with(CatalogueDerived(int32_t(esfMaxForm), TCatalogueTransform::TurnHalf), [](TCatalogueEntry&) {})},
        {"text that does not parse", with(CataloguePoints("start 0,0 · Q 1,1"), [](TCatalogueEntry&) {})},
        {"a builder that builds an open outline", with(CatalogueBuilder([](TGPExtPolygon& p) { p.AddLine({0, 0}, {1, 0}); }), [](TCatalogueEntry&) {})},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        const int32_t n = forms.Add(c.entry);
        EXPECT_FALSE(CatalogueEntryError(n).isEmpty());
        const TGPExtPolygons shape{TGPExtShapeForm(n)};
        ASSERT_EQ(shape.Count(), 1);
        EXPECT_EQ(shape.Polygons(0)->Parts(1)->Ps(), (TGPPointF{1, 0})) << "the rectangle";
    }
    // unregistered numbers build the rectangle again
    const int32_t free = forms.Lend(false);
    EXPECT_EQ(TGPExtPolygons(TGPExtShapeForm(free)).Polygons(0)->PartCount(), 4);
    EXPECT_EQ(CatalogueTemplate(free), nullptr);
}

TEST(CatalogueRegistry, TheFixtureLendsRegisteredNumbers)
{
    // Taken before the fixture exists, as the state that has to be there again once it has ended.
    const std::vector<int32_t> before = RegisteredCatalogueForms();
    ASSERT_FALSE(before.empty());
    int32_t lent = 0;
    QByteArray own;
    {
        TFixtureForms forms;
        lent = forms.Lend(false);
        ASSERT_NE(std::find(before.begin(), before.end(), lent), before.end()) << "a registered number";
        EXPECT_EQ(CatalogueTemplate(lent), nullptr);
        TCatalogueEntry square = Single(CataloguePoints(OuterSquare));
        square.Form = lent;
        forms.Add(square);
        EXPECT_EQ(TGPExtPolygons(TGPExtShapeForm(lent)).Polygons(0)->PartCount(), 4);
        own = RecordOf(TGPExtPolygons(TGPExtShapeForm(lent)));
    }
    // Compares the lists element by element, so a number that was lost, added or moved would show.
    EXPECT_EQ(RegisteredCatalogueForms(), before);
    EXPECT_EQ(CatalogueEntryError(lent), QString());
    EXPECT_NE(RecordOf(TGPExtPolygons(TGPExtShapeForm(lent))), own) << "its own form again";
}

TEST(CatalogueRegistry, EveryRegisteredEntryIsSound)
{
    for (int32_t form : RegisteredCatalogueForms()) {
        SCOPED_TRACE(form);
        EXPECT_EQ(CatalogueEntryError(form).toStdString(), "");
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        // An outline of almost no area is collapsed or cancels itself out. The sign is ignored,
        // because holes may run the other way round.
        for (int32_t k = 0; k < shape.Count(); ++k)
            EXPECT_GT(std::fabs(kit::SignedArea(*shape.Polygons(k))), 1e-6) << "outline " << k + 1;
    }
}

TEST(CatalogueRegistry, ParsedOnceFromManyThreads)
{
    TFixtureForms forms;
    const int32_t form = forms.Add(Single(CataloguePoints(OuterSquare)));
    // Sized before the threads start: each one writes its own element and the vector never moves.
    std::vector<const TCatalogueTemplate*> seen(8);
    std::vector<std::thread> threads;
    // The test asks for no template of this entry beforehand, so the threads compete for the first
    // request.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = CatalogueTemplate(form); });
    for (std::thread& t : threads)
        t.join();
    // Equal pointers, not just equal content: all threads must get the one shared template.
    for (const TCatalogueTemplate* t : seen)
        EXPECT_EQ(t, seen.front());
}

// ---------------------------------------------------------------- composite frame

TEST(CatalogueComposite, IntoEmptyAndNonEmptyShapes)
{
    TFixtureForms forms;
    const int32_t form = forms.Add(Nested());
    const TGPExtPolygons shape{TGPExtShapeForm(form)};
    ASSERT_EQ(shape.Count(), 3);
    EXPECT_EQ(shape.ClipForm(), form);
    // Building leaves the last outline added as the current one.
    EXPECT_EQ(shape.Current(), shape.Polygons(2));
    EXPECT_EQ(shape.TextRect(), (TGPRectF{0.25f, 0.3f, 0.5f, 0.4f}));
    EXPECT_TRUE(shape.TextAllowed());
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(shape.Polygons(k)->Parent(), &shape);
        EXPECT_EQ(shape.Polygons(k)->PartCount(), 4);
        EXPECT_EQ(shape.Polygons(k)->TLParts(), TIntegerDynArray{});
        if (k > 0) {
            EXPECT_EQ(shape.Polygons(k)->InnerRect(), TGPRectF{});
        }
        EXPECT_GT(shape.Polygons(k)->Bounds().Width, 0) << "the path is built";
    }
    EXPECT_TRUE(kit::Clockwise(*shape.Polygons(0)));
    EXPECT_FALSE(kit::Clockwise(*shape.Polygons(1))) << "the hole";

    // the hole is empty, the figure inside it filled again
    const struct
    {
        double x, y;
        bool inside;
    } probes[] = {{0.1, 0.1, true}, {0.3, 0.5, false}, {0.5, 0.3, false}, {0.5, 0.5, true}, {0.9, 0.9, true}};
    // The bitmap starts transparent and is filled with opaque black, so the alpha value alone
    // tells whether a pixel is inked.
    TGPBitmap bitmap(100, 100);
    {
        // The inner block ends the graphics object before the pixels are read.
        TMyGraphics g(&bitmap);
        g.Clear(0);
        TGPSolidBrush brush(0xFF000000u);
        shape.Fill(&g, &brush, {0, 0, 100, 100});
    }
    // Checks the geometric probe and the drawn pixel at the same places. The point 0.5,0.5 lies
    // within three outlines, an odd number, and is filled; 0.3,0.5 lies within two and stays
    // empty.
    for (const auto& p : probes) {
        EXPECT_EQ(kit::InsideEvenOdd(shape, p.x, p.y), p.inside) << p.x << ", " << p.y;
        ARGB c = 0;
        bitmap.GetPixel(int32_t(p.x * 100), int32_t(p.y * 100), c);
        EXPECT_EQ((c >> 24) >= 128, p.inside) << "pixel at " << p.x << ", " << p.y;
    }
    // Outer square less hole plus inner square: 1 - 0.36 + 0.04 = 0.68, with some room for pixels
    // on the edges.
    EXPECT_NEAR(kit::RasterFraction(form, 200), 1 - 0.36 + 0.04, 0.01);

    // into a shape that has outlines: appended after them, the user form, one event
    TGPExtPolygons more(esfRectangle);
    int32_t events = 0;
    more.SetOnClipFormChanged([&](TGPExtPolygons*, TGPExtShapeForm) { ++events; });
    TGPExtPolygon* const first = more.Polygons(0);
    // The shape now mixes two forms, so no single form number describes it and it becomes a user
    // form. The three new outlines must raise the event once, not once each.
    more.Add(TGPExtShapeForm(form));
    ASSERT_EQ(more.Count(), 4);
    EXPECT_EQ(more.Polygons(0), first);
    EXPECT_EQ(more.ClipForm(), esfUserForm);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(more.Current(), more.Polygons(3));
    // Cuts off the record of the rectangle that was there before; the rest must match the
    // composite built on its own, byte for byte.
    EXPECT_EQ(OutlineRecords(more).mid(RecordOf(*first).size()), OutlineRecords(shape));

    // scale 0 builds the same outlines
    TGPExtPolygons unscaled;
    // The scale must not change the outlines. It shows in the anchors, whose first rectangle stays
    // empty.
    unscaled.SetScale(0);
    unscaled.Add(TGPExtShapeForm(form));
    EXPECT_EQ(OutlineRecords(unscaled), OutlineRecords(shape));
    EXPECT_EQ(unscaled.Polygons(0)->Anchors()[0], TGPRectF{});
}

TEST(CatalogueComposite, FailureLeavesTheShapeAsItWas)
{
    TFixtureForms forms;
    TCatalogueEntry e = Nested();
    // The second of three outlines fails, so the first is already complete and has to be dropped
    // again.
    e.Outlines[1] = CatalogueBuilder(&ThrowingBuilder);
    // the closure check runs the builder too; a failing builder is not refused by it
    const int32_t form = forms.Add(e);
    ASSERT_THROW(CatalogueEntryError(form), std::bad_alloc);

    TGPExtPolygons shape;
    shape.AppendPolygon(std::make_unique<TGPExtPolygon>(&shape, TGPRectF{0.1f, 0.1f, 0.5f, 0.5f}));
    // A selected outline gives Current a definite value, so a change of selection during the
    // failed Add would be noticed.
    shape.SelectPolygon(shape.Polygons(0));
    const QByteArray before = RecordOf(shape);
    TGPExtPolygon* const current = shape.Current();
    EXPECT_THROW(shape.Add(TGPExtShapeForm(form)), std::bad_alloc);
    EXPECT_EQ(RecordOf(shape), before);
    EXPECT_EQ(shape.Count(), 1);
    EXPECT_EQ(shape.Current(), current);

    // The same from an empty shape: no outline, no selection and no trace of the form number may
    // remain.
    TGPExtPolygons empty;
    EXPECT_THROW(empty.Add(TGPExtShapeForm(form)), std::bad_alloc);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Current(), nullptr);
    EXPECT_EQ(empty.ClipForm(), esfUserForm);
}

TEST(CatalogueComposite, CloudAndBoltOfForm381)
{
    TFixtureForms forms;
    TCatalogueEntry e;
    // Uses 381 only where nothing builds that number yet. Otherwise the 0 makes Add lend another
    // composite number, and the checks below do not depend on which one it is.
    e.Form = IsCompositeForm(381) && !CompositeFormBuilder(381) ? 381 : 0;
    e.Composite = true;
    e.Outlines = {CataloguePoints(Cloud381), CataloguePoints(Bolt381)};
    e.InnerRect = CatalogueRect(0.17f, 0.18f, 0.64f, 0.334f);
    const int32_t form = forms.Add(e);
    const TGPExtPolygons shape{TGPExtShapeForm(form)};
    ASSERT_EQ(shape.Count(), 2);
    // One base line and thirteen curves.
    EXPECT_EQ(shape.Polygons(0)->PartCount(), 14);
    EXPECT_EQ(shape.Polygons(1)->PartCount(), 7);
    EXPECT_EQ(shape.Polygons(0)->Parts(0)->PartType(), pptLine);
    EXPECT_EQ(shape.TextRect(), (TGPRectF{0.17f, 0.18f, 0.64f, 0.334f}));
    EXPECT_TRUE(shape.TextAllowed());
    for (int32_t k = 0; k < 2; ++k) {
        EXPECT_TRUE(kit::Clockwise(*shape.Polygons(k))) << k;
        EXPECT_FALSE(kit::SelfCrossing(*shape.Polygons(k))) << k;
    }
    const kit::TBox control = kit::ControlBounds(*shape.Polygons(0)), tight = kit::TightBounds(*shape.Polygons(0));
    EXPECT_NEAR(control.MinY, 0, 1e-7);
    EXPECT_NEAR(control.MaxY, 0.488, 1e-6);
    // A cubic lies within the hull of its control points, so the box over these can only be larger
    // than the tight one or equal to it.
    EXPECT_LE(control.MinX, tight.MinX);
    EXPECT_NEAR(tight.MaxX, 1, 1e-6);
    // the cloud's arcs meet in corners where the bumps touch
    const std::vector<double> joins = kit::JoinAngles(*shape.Polygons(0));
    // The base runs straight to the left and the first arc leaves along 0.017,-0.063. The turn is
    // atan2(0.063, -0.017), about 105 degrees.
    EXPECT_NEAR(joins[0], std::atan2(0.063, -0.017) * 180 / M_PI, 0.01) << "base into the first arc";
    // Part 4 arrives along 0.033,-0.032 and part 5 leaves along 0.031,-0.031, less than one degree
    // apart.
    EXPECT_NEAR(joins[4], 0, 2) << "the fifth arc runs on nearly smoothly";
}

// ---------------------------------------------------------------- the kit itself

TEST(CatalogueKit, SelfChecks)
{
    TGPExtPolygon square(nullptr, TGPRectF{0, 0, 1, 1});
    EXPECT_NEAR(kit::SignedArea(square), 1, 1e-12);
    EXPECT_TRUE(kit::Clockwise(square));
    EXPECT_FALSE(kit::SelfCrossing(square));

    const auto shape = FourArcCircle();
    const TGPExtPolygons& circle = *shape;
    const TGPExtPolygon& c = *circle.Polygons(0);
    // Four cubics only come close to a circle, so the area is compared with a tolerance although
    // its integration is exact for cubics.
    EXPECT_NEAR(kit::SignedArea(c), M_PI / 4, 3e-4);
    EXPECT_NEAR(kit::RasterFraction(circle, 400), kit::SignedArea(c), 0.01 * M_PI / 4);
    // The coarse tolerance of 1e-3 applies to the chords. The vertices lie on the curve itself, so
    // they can be held to the tighter bound by which the cubics stray from the circle.
    for (const kit::TPt& v : kit::Flatten(c, 1e-3))
        EXPECT_NEAR(std::hypot(v.X - 0.5, v.Y - 0.5), 0.5, 3e-4) << "vertices lie on the curve";
    const kit::TBox tight = kit::TightBounds(c), control = kit::ControlBounds(c);
    EXPECT_NEAR(tight.MinX, 0, 1e-7);
    EXPECT_NEAR(tight.MaxY, 1, 1e-7);
    EXPECT_NEAR(control.MaxX, 1, 1e-7);
    EXPECT_LT(kit::TransformDistance(c, c, TCatalogueTransform::TurnRight), 3e-4) << "a circle turns into itself";
    for (double angle : kit::JoinAngles(c))
        EXPECT_NEAR(angle, 0, 1e-3);
    EXPECT_TRUE(kit::InsideEvenOdd(circle, 0.5, 0.5));
    EXPECT_FALSE(kit::InsideEvenOdd(circle, 0.05, 0.05));

    // a bow tie crosses itself
    TGPExtPolygon bow(nullptr);
    const TPointFDynArray tie{{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    // The lines cross at 0.5,0.5. The triangles to the left and right have area 1/4 each and are
    // run in opposite directions, so the signed area below is 0 although the figure is not empty.
    bow.AddLines(tie.data(), 4, true);
    bow.CloseFigure();
    EXPECT_TRUE(kit::SelfCrossing(bow));
    EXPECT_NEAR(kit::SignedArea(bow), 0, 1e-12);
}

// ---------------------------------------------------------------- records

TEST(CatalogueRecords, ReadingRegeneratesNothing)
{
    QByteArray single, composite;
    {
        TFixtureForms forms;
        TCatalogueEntry e = Single(CataloguePoints("start 0,0 · L 1,0 · C 1.2,0.3 1.2,0.7 1,1 · L 0,1 · L 0,0"));
        e.DeformKind = edkVert;
        // Part 3 is the straight left side, part 1 the curve bulging out on the right. The record
        // thus also covers border lists and a computed rectangle.
        e.LLParts = {3};
        e.RLParts = {1};
        e.InnerRect = CatalogueCalcRect();
        single = RecordOf(TGPExtPolygons(TGPExtShapeForm(forms.Add(e))));
        composite = RecordOf(TGPExtPolygons(TGPExtShapeForm(forms.Add(Nested()))));
    }
    // The fixture has ended and both numbers are back to what they build otherwise, so a reader
    // that rebuilt from the form number would give different bytes.
    for (const QByteArray& bytes : {single, composite}) {
        TGPExtPolygons back;
        ASSERT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { back.Read(r); }));
        EXPECT_EQ(RecordOf(back), bytes);
        EXPECT_GT(back.Polygons(0)->PartCount(), 0);
        EXPECT_NE(back.ClipForm(), esfUserForm);
        // Confirms that the comparison above means something: building from the stored number now
        // gives another record than the one read.
        EXPECT_NE(RecordOf(TGPExtPolygons(back.ClipForm())), bytes) << "the lent number builds its own form again";
    }
}

// ---------------------------------------------------------------- picture

// Renders the fixture composites for looking at, when QOR_CATALOGUE_PNG names the file.
TEST(CataloguePicture, FixtureComposites)
{
    const QString target = qEnvironmentVariable("QOR_CATALOGUE_PNG");
    if (target.isEmpty())
        GTEST_SKIP() << "QOR_CATALOGUE_PNG not set";
    TFixtureForms forms;
    TCatalogueEntry cloud;
    cloud.Composite = true;
    cloud.Outlines = {CataloguePoints(Cloud381), CataloguePoints(Bolt381)};
    cloud.InnerRect = CatalogueRect(0.17f, 0.18f, 0.64f, 0.334f);
    // The elements of a braced list are evaluated from left to right, so the nested squares come
    // first and appear in the left cell.
    const int32_t shapes[] = {forms.Add(Nested()), forms.Add(cloud)};
    QImage image(2 * 320, 320, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The graphics object is destroyed at the end of this block, so drawing on the image is
        // over before it is saved.
        TGPGraphics g(&image);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        TGPSolidBrush fill(0xFF20B2AAu);
        TGPPen line(0xFF000000u, 1), text(0xFFFF0000u, 1);
        for (int i = 0; i < 2; ++i) {
            // Cells of 320 pixels with a margin of 20 on each side, leaving 280 for the shape; the
            // second one starts at x = 340.
            const TGPRectF r{float(i * 320 + 20), 20, 280, 280};
            const TGPExtPolygons shape{TGPExtShapeForm(shapes[i])};
            shape.Fill(&g, &fill, r);
            shape.Draw(&g, &line, r);
            g.DrawRectangle(&text, shape.Polygons(0)->GetInnerRect(r));
        }
    }
    EXPECT_TRUE(image.save(target, "PNG"));
}
