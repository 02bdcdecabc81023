/*
 * Checks the shared base of the patterns: the grid walk, filling through element outlines,
 * records, star paths and the choice of a random bright point. TRecordingPattern plugs into the
 * grid walk and notes the centres it is given, and TRecordingKind enters it in the kind table for
 * the length of a test so that Load and Clone can build it. Byte strings are compared to check
 * records. Random draws come from a fixed script through SetRandomSource, which each case resets
 * to null after use.
 */
#include "fills/PatternTypes.h"

#include "TestSupport.h"
#include "foundation/Filer.h"
#include "fills/FillTypes.h"
#include "foundation/Exceptions.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace PatternTypesTest {

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB White = 0xFFFFFFFF;
constexpr ARGB Blue = 0xFF0000FF;

// A grid kind that records the centres it is asked to draw; its elements are squares.
class TRecordingPattern : public TPatternRepeat
{
public:
    explicit TRecordingPattern(float Size = 10) : TPatternRepeat(ptFlower, true), FSize(Size) {}
    // Load has read the tag before this runs, so reading starts with the base values. FSize comes
    // last, as in Write; another order would misread the record.
    explicit TRecordingPattern(TReader& Reader) : TRecordingPattern()
    {
        ReadValues(Reader);
        FSize = float(Reader.ReadFloat());
    }
    TRecordingPattern(const TPatternBasic& Source) : TRecordingPattern()
    {
        // A source of another kind leaves the defaults. Centres is not copied, so a clone starts
        // with an empty list.
        if (const auto* source = dynamic_cast<const TRecordingPattern*>(&Source)) {
            AssignValues(source);
            FSize = source->FSize;
        }
    }

    void Write(TWriter& Writer) const override
    {
        TPatternRepeat::Write(Writer);
        Writer.WriteFloat(FSize);
    }
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override
    {
        Path->AddRectangle(TGPRectF{Center.X - FSize / 2, Center.Y - FSize / 2, FSize, FSize});
    }
    // The graphics argument goes unused, which lets the grid cases call Draw with a null pointer.
    void DrawElement(TMyGraphics*, TGPGraphicsPath*, const TGPPointF& Center) override
    {
        Centres.push_back(Center);
    }
    TGPRectF ElementBounds() const override { return TGPRectF{0, 0, FSize, FSize}; }

    float FSize;
    std::vector<TGPPointF> Centres;
};

// Registers the recording kind for one test.
class TRecordingKind
{
public:
    // ReplacePatternKind hands back the former entry, and the destructor puts it back. Without
    // that, later tests would still load the recording kind for ptFlower.
    TRecordingKind()
        : FSaved(ReplacePatternKind(
              ptFlower, {[](TReader& r) { return TPatternBasicPtr(new TRecordingPattern(r)); },
                         [](const TPatternBasic& s) { return TPatternBasicPtr(new TRecordingPattern(s)); }}))
    {}
    ~TRecordingKind() { ReplacePatternKind(ptFlower, std::move(FSaved)); }

private:
    TPatternKindEntry FSaved;
};

// A background kind that paints red.
class TRedFill : public TFillBasic
{
public:
    TRedFill() : TFillBasic(ftBlending) {}
    using TFillBasic::Fill;
    void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const override
    {
        const TGPSolidBrush red(Red);
        Graphics->FillRectangle(&red, FillRect);
    }
};

QByteArray Written(const TPatternBasic& pattern)
{
    return WrittenBytes([&](TWriter& writer) { pattern.Write(writer); });
}

// Loads a pattern; Consumed receives the bytes read.
TPatternBasicPtr Loaded(QByteArray bytes, qint64* consumed = nullptr)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    TPatternBasicPtr pattern = TPatternBasic::Load(reader);
    if (consumed)
        *consumed = reader.Position();
    return pattern;
}

// The x of each recorded centre, row by row.
std::vector<std::vector<float>> Rows(const std::vector<TGPPointF>& centres)
{
    std::vector<std::vector<float>> rows;
    for (size_t i = 0; i < centres.size(); ++i) {
        // Exact comparison is enough, as the centres of one row carry the same Y. No centres give
        // no rows, which matches the empty expectations.
        if (i == 0 || centres[i].Y != centres[i - 1].Y)
            rows.emplace_back();
        rows.back().push_back(centres[i].X);
    }
    return rows;
}

QByteArray Extended(double value)
{
    unsigned char bytes[10];
    DoubleToExtended(value, bytes);
    // A float in the stream is the marker 0x05 and a ten-byte extended, 11 bytes in all.
    return Bytes({0x05}) + QByteArray(reinterpret_cast<const char*>(bytes), 10);
}

} // namespace

TEST(PatternTypes, GridWalkVisitsEveryCentreUpToOneStepBeyond)
{
    using Rowset = std::vector<std::vector<float>>;
    struct Case
    {
        const char* name;
        bool stagger;
        float deltaX, offsetX, offsetY;
        TGPRectF rect;
        Rowset expected;
    } cases[] = {
        {"plain row", false, 0, 0, 0, {0, 0, 25, 5}, {{5, 15, 25}}},
        {"staggered rows", true, 0, 0, 0, {0, 0, 25, 25}, {{5, 25}, {-5, 15}, {5, 25}}},
        {"gap and offset", false, 5, 3, 6, {0, 0, 30, 10}, {{8, 23, 38}}},
        {"step of zero", false, -10, 0, 0, {0, 0, 25, 25}, {}},
        {"negative step", false, -1000, 0, 0, {0, 0, 25, 25}, {}},
        {"step lost in single precision", false, 0, -1e9f, 0, {0, 0, 25, 25}, {}},
    };
    // The expected rows fit centres below the far edge plus one step: with width 25 and step 10,
    // 25 is drawn and 35 is not. Staggered rows space their centres 20 apart, the second starting
    // 10 further left. The last three cases must end without a centre: steps of 10 - 10 = 0 and 10
    // - 1000 = -990, and an offset of -1e9, where neighbouring floats lie 64 apart and adding 10
    // changes nothing.
    for (const Case& c : cases) {
        TRecordingPattern pattern;
        pattern.SetStagger(c.stagger);
        pattern.SetDeltaX(c.deltaX);
        pattern.SetOffsetX(c.offsetX);
        pattern.SetOffsetY(c.offsetY);
        pattern.Draw(nullptr, c.rect);
        EXPECT_EQ(c.expected, Rows(pattern.Centres)) << c.name;
    }
    TRecordingPattern rows;
    rows.Draw(nullptr, TGPRectF{0, 0, 5, 15});
    std::vector<float> ys;
    for (const TGPPointF& p : rows.Centres)
        ys.push_back(p.Y);
    EXPECT_EQ((std::vector<float>{5, 15}), ys);
}

TEST(PatternTypes, ElementFillPaintsThroughTheOutlinesLeavingOverlapsOut)
{
    // Squares of 10 every 6 units overlap by 4: those strips stay unfilled.
    TRecordingPattern pattern;
    // Columns step by 10 - 4 = 6 and rows by 10 + 100 = 110, which leaves a single row in the
    // bitmap.
    pattern.SetDeltaX(-4);
    pattern.SetDeltaY(100);
    const TRedFill red;
    TGPBitmap bitmap(30, 10, PixelFormat32bppARGB);
    {
        // The inner scope ends the graphics object before the pixels are read back.
        TMyGraphics g(&bitmap);
        g.Clear(White);
        pattern.Draw(&g, TGPRectF{0, 0, 22, 10}, &red);
        const TGPSolidBrush blue(Blue);
        g.FillRectangle(&blue, TGPRectF{28, 0, 2, 10}); // the clip is gone again
    }
    // Squares at 0-10, 6-16, 12-22 and 18-28, the fill painting 0-22.
    std::string row;
    // Pixels 0-5, 10-11 and 16-17 lie in one square and turn red; 6-9, 12-15 and 18-21 lie in two
    // and stay white. 22-27 lie in the last square but beyond the fill rectangle. A '?' marks a
    // colour that none of the paints gives.
    for (int x = 0; x < 30; ++x) {
        ARGB c = 0;
        bitmap.GetPixel(x, 5, c);
        row += c == Red ? 'R' : (c == White ? '.' : (c == Blue ? 'B' : '?'));
    }
    EXPECT_EQ("RRRRRR....RR....RR..........BB", row);
}

TEST(PatternTypes, RecordsLoadThroughTheKindTable)
{
    // The none-pattern: one Integer, read and written.
    qint64 consumed = 0;
    // The trailing 0x09 must stay unread. The none-pattern is one shared object, so addresses are
    // compared, and Clone returns it too.
    EXPECT_EQ(NoPattern(), Loaded(Bytes({0x02, 0x00, 0x09}), &consumed).get());
    EXPECT_EQ(2, consumed);
    EXPECT_EQ(Hex(Bytes({0x02, 0x00})), Hex(Written(*NoPattern())));
    EXPECT_EQ(NoPattern(), NoPattern()->Clone().get());

    // A tag without a kind cannot be skipped: the read error, for every tag but 0.
    for (int tag : {1, 7, 15, 16, -1})
        EXPECT_THROW(Loaded(Bytes({0x02, tag, 0x09})), EReadError) << tag;

    // Must come after the loop above: 1 is the tag of ptFlower, which has to be without a kind
    // there and gets one here.
    TRecordingKind kind;
    // Tag 1, CanPatternFill false, OffsetX, OffsetY, DeltaX, DeltaY, Stagger true, then the FSize
    // that TRecordingPattern adds.
    const QByteArray record = Bytes({0x02, 0x01, 0x08}) + Extended(2.5) + Extended(-1) + Extended(0) +
                              Extended(0.25) + Bytes({0x09}) + Extended(12);
    const TPatternBasicPtr loaded = Loaded(record, &consumed);
    EXPECT_EQ(record.size(), consumed);
    const auto* pattern = dynamic_cast<const TRecordingPattern*>(loaded.get());
    ASSERT_NE(nullptr, pattern);
    EXPECT_FALSE(pattern->CanPatternFill());
    EXPECT_EQ(2.5f, pattern->OffsetX());
    EXPECT_EQ(-1.0f, pattern->OffsetY());
    EXPECT_EQ(0.25f, pattern->DeltaY());
    EXPECT_TRUE(pattern->Stagger());
    EXPECT_EQ(12.0f, pattern->FSize);
    EXPECT_EQ(Hex(record), Hex(Written(*pattern)));

    const TPatternBasicPtr copy = loaded->Clone();
    EXPECT_NE(loaded.get(), copy.get());
    EXPECT_EQ(Hex(record), Hex(Written(*copy)));
}

TEST(PatternTypes, StarOutlines)
{
    const TGPPointF centre{100, 200};
    struct Case
    {
        const char* name;
        std::function<void(TGPGraphicsPath&)> add;
        // One start point plus three for each Bézier curve: 1 + 4 * 3 = 13 for the concave star, 1
        // + 8 * 3 = 25 for the rounded one.
        int32_t points;
        TGPRectF bounds;
    } cases[] = {
        // Four points, outer radius 50, inner 25: points up, left, down, right.
        {"concave",
         [&](TGPGraphicsPath& p) { AddConcaveStarPath(centre, &p, 4, 100, 0, 50); },
         13,
         {50, 150, 100, 100}},
        {"rounded",
         [&](TGPGraphicsPath& p) { AddRoundedStarPath(centre, &p, 4, 100, 0, 50, 0.1f); },
         25,
         {50, 150, 100, 100}},
        {"no points",
         [&](TGPGraphicsPath& p) { AddConcaveStarPath(centre, &p, 0, 100, 0, 50); },
         0,
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TGPGraphicsPath path;
        c.add(path);
        ASSERT_EQ(c.points, path.GetPointCount()) << c.name;
        if (c.points == 0)
            continue;
        std::vector<TGPPointF> points(size_t(c.points));
        path.GetPathPoints(points.data(), c.points);
        EXPECT_NEAR(100, points[0].X, 1e-3) << c.name; // the first point straight up
        EXPECT_NEAR(150, points[0].Y, 1e-3) << c.name;
        TGPRectF bounds;
        path.GetBounds(&bounds);
        EXPECT_NEAR(c.bounds.X, bounds.X, 0.5) << c.name;
        EXPECT_NEAR(c.bounds.Width, bounds.Width, 0.5) << c.name;
    }
    // Concave: each edge's control points are the inner point between two outer points.
    TGPGraphicsPath concave;
    AddConcaveStarPath(centre, &concave, 4, 100, 0, 50);
    std::vector<TGPPointF> p(13);
    concave.GetPathPoints(p.data(), 13);
    // The first inner point lies at 45 degrees, up and left of the centre, so both offsets are 25
    // * sqrt(0.5) = 17.68.
    const float inner = 25 * std::sqrt(0.5f);
    EXPECT_NEAR(100 - inner, p[1].X, 1e-3);
    EXPECT_NEAR(200 - inner, p[1].Y, 1e-3);
    EXPECT_NEAR(50, p[3].X, 1e-3); // the second outer point at 180 degrees
    EXPECT_NEAR(200, p[3].Y, 1e-3);

    // The Christmas star is one flattened outline around both stars.
    TGPGraphicsPath xmas;
    AddXmasStarPath(centre, &xmas, 5, 100, 0, 40);
    TGPRectF bounds;
    xmas.GetBounds(&bounds);
    EXPECT_NEAR(150, bounds.Y, 0.5);
    EXPECT_GT(xmas.GetPointCount(), 20);
    std::vector<uint8_t> types(size_t(xmas.GetPointCount()));
    xmas.GetPathTypes(types.data(), xmas.GetPointCount());
    // The low three bits hold the point type, 3 being a Bézier point; the upper bits hold flags
    // such as the end of a subpath and must be masked off.
    for (const uint8_t type : types)
        EXPECT_NE(3, type & 0x07); // no Bézier left
}

namespace {

// Kept outside Scripted because a plain random source cannot capture. Each case sets the script
// and its position again before drawing.
std::vector<int32_t> Script;
size_t ScriptPos = 0;
int32_t Scripted(int32_t)
{
    // Past the end it gives 0, and ScriptPos stays at the script's length.
    return ScriptPos < Script.size() ? Script[ScriptPos++] : 0;
}

} // namespace

TEST(PatternTypes, RandomBrightPointPrefersBrightPixels)
{
    TBitmap bitmap(4, 4, pf24bit);
    bitmap.Image().fill(Qt::black);
    // The one bright pixel; its blue value of 200 is what the threshold is compared with.
    bitmap.Image().setPixel(2, 1, qRgb(0, 0, 200));
    struct Case
    {
        const char* name;
        std::vector<int32_t> script; // x, y, then the threshold drawn while a try is open
        TGPPointF expected;
        size_t draws;
    } cases[] = {
        {"a dark pixel is refused, a bright one taken", {0, 0, 10, 2, 1, 200}, {12, 21}, 6},
        {"a threshold equal to the blue value takes it", {2, 1, 200}, {12, 21}, 3},
        {"a threshold of 0 takes even black", {3, 3, 0}, {13, 23}, 3},
        {"the sixth try is taken as it is",
         {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 3, 2},
         {13, 22},
         17},
    };
    // Results are offset by the rectangle's corner, so (2, 1) gives (12, 21). A refused try costs
    // three draws; after five refusals the sixth point is taken without a threshold, which makes 5
    // * 3 + 2 = 17 draws.
    for (const Case& c : cases) {
        Script = c.script;
        ScriptPos = 0;
        SetRandomSource(Scripted);
        const TGPPointF p = RandomBrightPoint(&bitmap, TGPRectF{10, 20, 4, 4});
        SetRandomSource(nullptr);
        EXPECT_EQ(c.expected.X, p.X) << c.name;
        EXPECT_EQ(c.expected.Y, p.Y) << c.name;
        EXPECT_EQ(c.draws, ScriptPos) << c.name;
    }
}

} // namespace PatternTypesTest
