/*
 * Checks a field that draws a horizontal line, a vertical line or a frame, made of a coloured
 * band, a row of repeated motifs, or both. One page unit is one pixel here, so expected edges are
 * plain pixel numbers. PaintOn paints on a new white bitmap kept in the fixture, and At, Ink and
 * RunsDown read the latest bitmap, so a paint has to come first. Motif sizes are percentages that
 * build on the line thickness, from which the expected positions follow. Other tests write and
 * read records, including older versions and unknown kinds.
 */
#include "TestSupport.h"
#include "document/DocumentTestSupport.h"

#include "document/DesignState.h"
#include "fields/FeldLinie.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace FeldLinieTest {

namespace {

constexpr ARGB White = 0xFFFFFFFFu;

// TColor keeps red in its lowest byte, unlike ARGB, so Plain(0x0000FF) is painted as 0xFFFF0000.
TColorInfo Plain(TColor Color)
{
    TColorInfo c;
    c.ciColor1 = Color;
    c.ciColor2 = Color;
    c.ciFill = bfColor1;
    c.ciUsed = true;
    return c;
}

QByteArray Written(TFeldLinie& f)
{
    return WrittenBytes([&](TWriter& w) { f._Write(&w); });
}

// A white page in units of one pixel.
class FeldLinie : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        Context.IsPrinting = true;
    }

    // Paints the field on a fresh white page of W x H.
    void PaintOn(TFeldLinie& F, int W, int H)
    {
        Bitmap = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
        TMyGraphics g(Bitmap.get());
        g.SetPaintContext(&Context);
        g.Clear(White);
        F.Paint(&g);
    }
    ARGB At(int X, int Y) const
    {
        ARGB c = 0;
        Bitmap->GetPixel(X, Y, c);
        return c;
    }
    // Any pixel that is not exactly white counts, even a faintly smoothed edge, so a run may begin
    // or end a pixel away from the computed place.
    bool Ink(int X, int Y) const { return At(X, Y) != White; }
    // The inked runs [begin, end) down column X.
    std::vector<std::pair<int, int>> RunsDown(int X) const
    {
        std::vector<std::pair<int, int>> runs;
        // The end of a run is one past its last pixel, so an inked pixel continues the run when
        // that end equals y. Ink at 3, 4 and 7 gives {3, 4}, grown to {3, 5}, and then {7, 8}.
        for (int y = 0; y < int(Bitmap->GetHeight()); ++y)
            if (Ink(X, y) && (runs.empty() || runs.back().second != y))
                runs.push_back({y, y + 1});
            else if (Ink(X, y))
                ++runs.back().second;
        return runs;
    }
    // A line field at the origin with black rectangles of 100/200/200 % over no band.
    static std::unique_ptr<TFeldLinie> Motifs(TLinienType Type, float W, float H)
    {
        auto f = std::make_unique<TFeldLinie>();
        f->ChangeWinRect(0, 0, W, H);
        f->SetLinienType(Type);
        // With the default thickness of 50, a motif is 50 * 200 % = 100 long and the gap after it
        // is 100 too, which makes a period of 200. The band is off, so ink means motif.
        f->SetMuster(true);
        f->SetHintergrund(false);
        f->SetMusterType(mtRechteck);
        f->SetMFuellung(Plain(0x000000));
        return f;
    }

    std::unique_ptr<TGPBitmap> Bitmap;
    TPaintContext Context;
};

TEST_F(FeldLinie, DefaultsNamesAndCopies)
{
    TFeldLinie f;
    EXPECT_EQ(f.FeldType(), ftLinie);
    EXPECT_TRUE(f.CanRotateKind());
    EXPECT_EQ(f.LinienType(), ltHLinie);
    EXPECT_FLOAT_EQ(f.Dicke(), 50);
    EXPECT_TRUE(f.Hintergrund());
    EXPECT_EQ(f.HFuellung().ciColor1, TColor(0x0000FF));
    EXPECT_EQ(f.HFuellung().ciColor2, TColor(0x00FFFF));
    EXPECT_EQ(f.HFuellung().ciFill, bfHorz);
    EXPECT_EQ(f.MFuellung().ciColor1, TColor(0x00FFFF));
    EXPECT_FALSE(f.Muster());
    EXPECT_EQ(f.MusterType(), mtKeins);
    EXPECT_EQ(f.MusterDicke(), 100);
    EXPECT_EQ(f.MusterLaenge(), 200);
    EXPECT_EQ(f.MusterAbstand(), 200);
    const std::pair<TLinienType, const char*> names[] = {
        {ltRahmen, "Linie: Rahmen"}, {ltHLinie, "horiz. Linie"}, {ltVLinie, "vert. Linie"}};
    for (const auto& [type, name] : names) {
        f.SetLinienType(type);
        EXPECT_EQ(f.FeldName(), QString::fromUtf8(name));
    }

    // None of these values is a default, so a copy that loses one is noticed.
    f.SetLinienType(ltVLinie);
    f.SetDicke(12.5f);
    f.SetHintergrund(false);
    f.SetHFuellung(Plain(0x123456));
    f.SetMuster(true);
    f.SetMusterType(mtSchraeg2);
    f.SetMFuellung(Plain(0x654321));
    f.SetMusterDicke(70);
    f.SetMusterLaenge(150);
    f.SetMusterAbstand(90);
    const auto sameValues = [&](const TFeldLinie& g) {
        EXPECT_EQ(g.FeldType(), ftLinie);
        EXPECT_EQ(g.LinienType(), ltVLinie);
        EXPECT_FLOAT_EQ(g.Dicke(), 12.5f);
        EXPECT_FALSE(g.Hintergrund());
        EXPECT_EQ(g.HFuellung().ciColor1, TColor(0x123456));
        EXPECT_TRUE(g.Muster());
        EXPECT_EQ(g.MusterType(), mtSchraeg2);
        EXPECT_EQ(g.MFuellung().ciColor1, TColor(0x654321));
        EXPECT_EQ(g.MusterDicke(), 70);
        EXPECT_EQ(g.MusterLaenge(), 150);
        EXPECT_EQ(g.MusterAbstand(), 90);
    };
    TFeldLinie clone(TFeldBasis::CloneTag{}, &f);
    sameValues(clone);
    EXPECT_EQ(Hex(Written(clone)), Hex(Written(f)));
    sameValues(TFeldLinie(&f, 10, 20));
    TFeldLinie values;
    values.CopyValues(&f);
    sameValues(values);
}

TEST_F(FeldLinie, HorizontalMotifsStartAtTheLeftEdgeAndTheLastIsCut)
{
    // thickness 50: rectangles 100 long with gaps of 100; the field ends inside the fifth one
    auto f = Motifs(ltHLinie, 850, 100);
    PaintOn(*f, 900, 100);
    // The motifs begin at 0, 200, 400, 600 and 800. The last would run to 900 but ends with the
    // field, so 849 is inked and 870 is not.
    for (int x = 0; x < 850; ++x)
        EXPECT_EQ(Ink(x, 50), x % 200 < 100) << x;
    EXPECT_FALSE(Ink(870, 50));
    // the band lies 25 to 75 high
    EXPECT_TRUE(Ink(50, 26));
    EXPECT_FALSE(Ink(50, 23));
    EXPECT_TRUE(Ink(50, 73));
    EXPECT_FALSE(Ink(50, 77));
}

TEST_F(FeldLinie, VerticalMotifsAreCountedHalfToEvenAndCentred)
{
    // The count n is H / 200 rounded, a half going to the even number, and the first motif starts
    // at (H - 200 * n) / 2 + 50. For 1000 that is 0 + 50, for 500 with n = 2 it is 50 + 50 = 100,
    // and for 700 with n = 4 it is -50 + 50 = 0. A height of 60 is 0.3 periods and gets no motif.
    const struct
    {
        float H;
        std::vector<std::pair<int, int>> Runs;
    } cases[] = {{1000, {{50, 150}, {250, 350}, {450, 550}, {650, 750}, {850, 950}}},
                 // 2.5 periods: two, half a gap and the spare half period at either end
                 {500, {{100, 200}, {300, 400}}},
                 // 3.5 periods: four, sticking out half a period at either end
                 {700, {{0, 100}, {200, 300}, {400, 500}, {600, 700}}},
                 {60, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.H);
        auto f = Motifs(ltVLinie, 100, c.H);
        PaintOn(*f, 100, int(c.H));
        const auto runs = RunsDown(50);
        ASSERT_EQ(runs.size(), c.Runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_NEAR(runs[i].first, c.Runs[i].first, 1);
            EXPECT_NEAR(runs[i].second, c.Runs[i].second, 1);
        }
        if (!runs.empty()) {
            EXPECT_TRUE(Ink(27, runs[0].first + 5));
            EXPECT_FALSE(Ink(22, runs[0].first + 5));
        }
    }
}

TEST_F(FeldLinie, BandAndMotifBandColours)
{
    const ARGB Red = 0xFFFF0000u, Black = 0xFF000000u;
    const struct
    {
        const char* Name;
        bool Muster, Hintergrund;
        TMusterType Type;
        ARGB Edge, Middle, Gap; // at y 27 and 50 over a motif, at 50 between motifs (half thickness)
    } cases[] = {{"band only", false, true, mtRechteck, Red, Red, Red},
                 {"motifs over the band", true, true, mtRechteck, Red, Black, Red},
                 {"motifs only", true, false, mtRechteck, White, Black, White},
                 {"motif band of half the thickness", true, true, mtKeins, Red, Black, Black}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldLinie f;
        f.ChangeWinRect(0, 0, 600, 100);
        f.SetHFuellung(Plain(0x0000FF));
        f.SetMFuellung(Plain(0x000000));
        f.SetMuster(c.Muster);
        f.SetHintergrund(c.Hintergrund);
        // With mtKeins the motifs become one unbroken inner band, so the gap is black as well.
        f.SetMusterType(c.Type);
        // Half the thickness shrinks the motif as a whole: it is 25 high, from 37.5 to 62.5, and
        // its length and gap are 200 % of 25, so 50 each. Thus x 25 lies in the first motif, x 75
        // in the gap, and y 27 shows the band alone.
        f.SetMusterDicke(50);
        PaintOn(f, 600, 100);
        EXPECT_EQ(At(50, 27), c.Edge);
        EXPECT_EQ(At(25, 50), c.Middle);
        EXPECT_EQ(At(75, 50), c.Gap);
        EXPECT_EQ(At(50, 20), White);
    }
}

TEST_F(FeldLinie, AFrameHasFourBandsEachWithTheWholeBlendAndFarEndMotifs)
{
    TFeldLinie f;
    f.ChangeWinRect(0, 0, 850, 450);
    f.SetLinienType(ltRahmen);
    TColorInfo blend = Plain(0x0000FF);
    blend.ciColor2 = 0xFF0000;
    blend.ciFill = bfHorz;
    f.SetHFuellung(blend);
    PaintOn(f, 850, 450);
    const auto redness = [&](int X, int Y) { return int((At(X, Y) >> 16) & 0xFF); };
    // top and bottom run red to blue across the field; the side bands run it across their 50
    for (int y : {25, 425}) {
        EXPECT_GT(redness(3, y), 240);
        EXPECT_LT(redness(846, y), 15);
    }
    // The side bands fit the whole blend into 50 pixels. Two pixels in is 4 % of the way, a red of
    // about 245, and 47 pixels in is 94 %, about 15; the limits of 220 and 35 leave some room.
    for (int x0 : {0, 800}) {
        EXPECT_GT(redness(x0 + 2, 225), 220);
        EXPECT_LT(redness(x0 + 47, 225), 35);
    }
    EXPECT_FALSE(Ink(425, 225));

    // motifs: top and right forwards, bottom and left from the far end
    f.SetMuster(true);
    f.SetHintergrund(false);
    f.SetMusterType(mtRechteck);
    f.SetMFuellung(Plain(0x000000));
    PaintOn(f, 850, 450);
    EXPECT_TRUE(Ink(50, 25));
    EXPECT_FALSE(Ink(150, 25));
    EXPECT_TRUE(Ink(840, 25));
    EXPECT_TRUE(Ink(800, 425));
    EXPECT_FALSE(Ink(700, 425));
    EXPECT_FALSE(Ink(50, 425));
    // the sides of 350 hold 1.75 periods, rounded to two motifs centred on them
    const auto right = RunsDown(825), left = RunsDown(25);
    ASSERT_EQ(right.size(), 4u); // the top motif, two, the bottom motif
    ASSERT_EQ(left.size(), 3u);  // no bottom motif reaches the left end
    // Index 0 is the top band's motif in both columns, so 1 and 2 are the side's own motifs.
    for (const auto& runs : {right, left}) {
        EXPECT_NEAR(runs[1].first, 75, 1);
        EXPECT_NEAR(runs[1].second, 175, 1);
        EXPECT_NEAR(runs[2].first, 275, 1);
        EXPECT_NEAR(runs[2].second, 375, 1);
    }
}

TEST_F(FeldLinie, MotifPolygons)
{
    // one motif of 100 x 50 at the left of a 150-wide band, resp. of 50 x 100 at 50 in a 200-high one
    const struct
    {
        const char* Name;
        TMusterType Type;
        bool Vertical, Reverse;
        // The points lie a little inside or outside the outline. For the diamond, |x - 50| / 50 +
        // |y - 25| / 25 must not exceed 1: it is 0.9 at (5, 25) and 1.6 at (10, 5).
        std::vector<QPoint> Inked, Blank;
    } cases[] = {
        {"horizontal hexagon", mtSechseck, false, false, {{50, 3}, {3, 25}, {97, 25}}, {{5, 3}, {95, 46}}},
        {"vertical hexagon", mtSechseck, true, false, {{25, 53}, {3, 100}, {47, 100}}, {{3, 53}, {46, 147}}},
        {"diamond", mtRaute, false, false, {{50, 3}, {5, 25}}, {{10, 5}, {90, 45}}},
        {"bar leaning right", mtSchraeg1, false, false, {{120, 3}, {10, 46}}, {{10, 3}, {120, 46}}},
        {"bar leaning left", mtSchraeg2, false, false, {{10, 3}, {120, 46}}, {{120, 3}, {10, 46}}},
        // from the far end the first motif ends at 150 and the bars swap
        {"reversed bar leaning right", mtSchraeg1, false, true, {{60, 3}, {140, 46}}, {{60, 46}}},
        {"vertical bar one", mtSchraeg1, true, false, {{3, 60}, {47, 190}}, {{47, 60}, {3, 190}}},
        {"vertical bar two", mtSchraeg2, true, false, {{47, 60}, {3, 190}}, {{3, 60}, {47, 190}}},
        {"reversed vertical bars are not swapped", mtSchraeg1, true, true, {{47, 190}}, {{3, 190}}},
    };
    // One field serves the cases, because motif type and direction are passed to the paint methods
    // and not set on the field.
    TFeldLinie f;
    f.SetMuster(true);
    f.SetHintergrund(false);
    f.SetMFuellung(Plain(0x000000));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The period of 200 leaves room for one motif. The band is longer than the motif's 100
        // because the slanted bars reach further: the one leaning right still has ink at x 120.
        const TGPRectF r = c.Vertical ? TGPRectF{0, 0, 50, 200} : TGPRectF{0, 0, 150, 50};
        Bitmap = std::make_unique<TGPBitmap>(200, 200, PixelFormat32bppARGB);
        TMyGraphics g(Bitmap.get());
        g.Clear(White);
        if (c.Vertical)
            f.PaintVertLine(&g, r, r, c.Type, false, c.Reverse);
        else
            f.PaintHorzLine(&g, r, r, c.Type, false, c.Reverse);
        for (const QPoint& p : c.Inked)
            EXPECT_TRUE(Ink(p.x(), p.y())) << p.x() << "," << p.y();
        for (const QPoint& p : c.Blank)
            EXPECT_FALSE(Ink(p.x(), p.y())) << p.x() << "," << p.y();
    }
}

TEST_F(FeldLinie, RecordsRoundTripAndKeepUnknownKinds)
{
    const struct
    {
        int32_t Linie, Muster;
        TLinienType Drawn;
    } cases[] = {{ltRahmen, mtOval, ltRahmen}, {ltVLinie, mtSchraeg2, ltVLinie}, {9, -1, ltHLinie}, {-1, 9, ltHLinie}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Linie);
        TFeldLinie f;
        f.ChangeWinRect(10, 20, 300, 100);
        // The casts put numbers outside the enum into the field. LinienType answers ltHLinie for 9
        // and -1, yet the record must keep the number it was given, or the bytes compared below
        // would differ.
        f.SetLinienType(TLinienType(c.Linie));
        f.SetMusterType(TMusterType(c.Muster));
        f.SetDicke(12.75f);
        f.SetMuster(true);
        f.SetMusterAbstand(80);
        TColorInfo m = Plain(0x102030);
        m.ciAlpha2 = 128;
        m.ciFill = bfDiagTL;
        f.SetMFuellung(m);
        const QByteArray bytes = Written(f);
        TFeldLinie back;
        EXPECT_TRUE(ReadFieldRecord(back, bytes, 0xFF06));
        EXPECT_EQ(Hex(Written(back)), Hex(bytes));
        EXPECT_EQ(back.LinienType(), c.Drawn);
        EXPECT_FLOAT_EQ(back.Dicke(), 12.75f);
        EXPECT_EQ(back.MFuellung().ciAlpha2, 128);
        EXPECT_EQ(back.MusterAbstand(), 80);
        PaintOn(back, 400, 200);
    }
}

TEST_F(FeldLinie, OldRecords)
{
    // records before version 13 name the first region by -1
    TFakeDocument doc;
    TFakeRegion region{TGPRectF{0, 0, 700, 370}, TGPRectF{0, 0, 700, 370}};
    doc.Bereiche.Regions.push_back(&region);
    // the base record of a version-29 file lacks only the last flag of today's
    TProbeFeld probe;
    const QByteArray base29 = WriteRecord(probe).chopped(1);
    const auto lineValues = [](TWriter& w, bool IntegerDicke, int ColorWords) {
        w.WriteInteger(ltVLinie);
        // Version 30 stores the thickness as a float; the records of 29, 9 and 2 hold a whole
        // number.
        if (IntegerDicke)
            w.WriteInteger(30);
        else
            w.WriteFloat(30.5);
        w.WriteBoolean(false);
        // red and yellow with a blend style, by the record's form
        for (int i = 0; i < 2; ++i) {
            w.WriteInteger(i == 0 ? 0x0000FF : 0x10FFFFFF);
            w.WriteInteger(0x00FFFF);
            // ColorWords picks the form of a fill and is no count: 5 adds two alpha values after
            // the colours, while 3 and 2 both write two colours and a style and differ in how the
            // style is numbered.
            if (ColorWords == 5) {
                w.WriteInteger(200);
                w.WriteInteger(100);
            }
            w.WriteInteger(ColorWords == 2 ? 3 : int(bfHorz));
            if (i == 0) {
                w.WriteBoolean(true);
                w.WriteInteger(mtRaute);
            }
        }
        for (int v : {80, 150, 120})
            w.WriteInteger(v);
    };
    const auto oldBase = [](TWriter& w, int Fv) {
        w.WriteInteger(Fv < 3 ? -2 : -1);
        for (int v : {40, 50, 300, 200})
            w.WriteInteger(v);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        // Only the version 9 record gets this float and flag; the version 2 record ends its base
        // part before them.
        if (Fv > 8) {
            w.WriteFloat(0);
            w.WriteBoolean(false);
        }
    };
    const struct
    {
        int32_t Fv;
        QByteArray Bytes;
        float Dicke;
        uint8_t Alpha1;
        TColor Color2;
        TBlendFillType Fill;
    } cases[] = {
        {29, base29 + WrittenBytes([&](TWriter& w) { lineValues(w, true, 5); }), 30, 200, 0x00FFFF, bfHorz},
        {30, base29 + WrittenBytes([&](TWriter& w) { lineValues(w, false, 5); }), 30.5f, 200, 0x00FFFF, bfHorz},
        // transparent white for the marked colour of version 9
        {9, WrittenBytes([&](TWriter& w) { oldBase(w, 9);
                                             lineValues(w, true, 3); }), 30, 255, 0x00FFFF, bfHorz},
        // the old eight styles: 3 is the horizontal blend
        {2, WrittenBytes([&](TWriter& w) { oldBase(w, 2);
                                             lineValues(w, true, 2); }), 30, 255, 0x00FFFF, bfHorz},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fv);
        TFeldLinie f;
        bool read = false;
        // If _Read throws, read stays false and the ASSERT below ends the test before half-read
        // values are checked.
        EXPECT_NO_THROW(read = ReadBytesAt(c.Bytes, c.Fv, [&](TReader& r) { f._Read(&r); }));
        ASSERT_TRUE(read);
        EXPECT_EQ(f.LinienType(), ltVLinie);
        EXPECT_FLOAT_EQ(f.Dicke(), c.Dicke);
        EXPECT_FALSE(f.Hintergrund());
        EXPECT_EQ(f.HFuellung().ciColor1, TColor(0x0000FF));
        EXPECT_EQ(f.HFuellung().ciAlpha1, c.Alpha1);
        EXPECT_EQ(f.HFuellung().ciFill, c.Fill);
        EXPECT_TRUE(f.Muster());
        EXPECT_EQ(f.MusterType(), mtRaute);
        EXPECT_EQ(f.MFuellung().ciColor2, c.Color2);
        EXPECT_EQ(f.MusterDicke(), 80);
        EXPECT_EQ(f.MusterLaenge(), 150);
        EXPECT_EQ(f.MusterAbstand(), 120);
        // Version 9 records carry no alpha value. The colour written as 0x10FFFFFF is marked by
        // its high byte and reads as alpha 0.
        if (c.Fv == 9) {
            EXPECT_EQ(f.MFuellung().ciAlpha1, 0);
        }
    }
}

TEST_F(FeldLinie, HostilePeriodsPaintTheBandAndEndQuickly)
{
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // A period of 0 or -1 would never bring a loop over the motifs to the end of the line. A
    // thickness of 0.001 gives a period of 0.002 + 0.002 = 0.004, which is 100000 motifs on 400
    // pixels, and 1e-9 gives far more.
    const struct
    {
        const char* Name;
        float Dicke;
        int32_t Laenge, Abstand;
        bool Band;
    } cases[] = {{"period 0", 50, 0, 0, true},     {"period -1", 50, -1, -1, true},
                 {"negative thickness", -1, 200, 200, false}, {"NaN thickness", NaN, 200, 200, false},
                 {"thickness 0.001", 0.001f, 200, 200, false},  {"thickness 1e-9", 1e-9f, 200, 200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto start = std::chrono::steady_clock::now();
        for (TLinienType type : {ltHLinie, ltVLinie, ltRahmen}) {
            auto f = Motifs(type, 400, 400);
            f->SetHintergrund(true);
            f->SetHFuellung(Plain(0x0000FF));
            f->SetDicke(c.Dicke);
            f->SetMusterLaenge(c.Laenge);
            f->SetMusterAbstand(c.Abstand);
            PaintOn(*f, 400, 400);
            // The horizontal band runs from 175 to 225 and so covers the sampled centre, whereas a
            // frame leaves the centre empty.
            if (c.Band && type == ltHLinie) {
                EXPECT_EQ(At(200, 200), 0xFFFF0000u);
            }
        }
        // The limit covers the three line types of a case together. It is looked at after
        // painting, so a loop without end would show as a hanging test and not as this failure.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    }
}

} // namespace

} // namespace FeldLinieTest
