#include "PathProbe.h"
#include "TestSupport.h"

#include "fields/FeldRahmen_Layout.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace FeldRahmenMusterTest {

namespace {

using Pts = std::vector<TGPPointF>;

// The top motif line of a band 100 long: S runs from 25 to 125 on the base line y = 25.
Pts TopLine(const TRMusterInfo& M, float Length = 100, float Width = 150)
{
    TGPGraphicsPath path;
    M.DrawMusterH(&path, TGPRectF{0, 0, Width, 100}, false, 25, 25, Length, 0);
    return PathProbe::Dump(path).Points;
}

void ExpectPoints(const Pts& Got, const Pts& Want)
{
    ASSERT_EQ(Got.size(), Want.size());
    for (size_t i = 0; i < Want.size(); ++i) {
        EXPECT_NEAR(Got[i].X, Want[i].X, 1e-3) << i;
        EXPECT_NEAR(Got[i].Y, Want[i].Y, 1e-3) << i;
    }
}

TSymbolMetrics Cells(TRSymbolArt Art, TRSVarGroesse Var)
{
    TSymbolMetrics m;
    m.Art = Art;
    m.wH = m.hH = m.Wc = m.La = 10;
    m.d = 5;
    m.Var = Var;
    m.MinGroesse = 50;
    return m;
}

std::vector<TSymbolPlace> OnSide(const TSymbolLayout& L, int32_t Side)
{
    std::vector<TSymbolPlace> out;
    for (const TSymbolPlace& p : L.Places)
        if (p.Side == Side)
            out.push_back(p);
    std::sort(out.begin(), out.end(), [&](const TSymbolPlace& a, const TSymbolPlace& b) {
        return Side % 2 == 0 ? a.Cell.X < b.Cell.X : a.Cell.Y < b.Cell.Y;
    });
    return out;
}

bool Overlap(const TGPRectF& A, const TGPRectF& B)
{
    return A.X < B.X + B.Width - 1e-3 && B.X < A.X + A.Width - 1e-3 && A.Y < B.Y + B.Height - 1e-3 &&
           B.Y < A.Y + A.Height - 1e-3;
}

} // namespace

TEST(MusterLinie, SectionsRunAlongTheirLevels)
{
    TRMusterInfo defaults;
    // 12 on the base, 25 outer, 25 base, 25 inner, 13 base; every rise a right-angled step
    ExpectPoints(TopLine(defaults), {{25, 25}, {37, 25}, {37, 0}, {62, 0}, {62, 25}, {87, 25}, {87, 50},
                                     {112, 50}, {112, 25}, {125, 25}});
    TRMusterInfo zero;
    for (int k = 0; k < 9; ++k)
        zero.SetAbschnitt(k, 0);
    ExpectPoints(TopLine(zero), {{25, 25}, {25, 0}, {25, 25}, {25, 50}, {25, 25}, {125, 25}});
    // a side shorter than one motif is its base line
    ExpectPoints(TopLine(defaults, 200), {{25, 25}, {125, 25}});
    // a motif length rounding to 0 leaves the base line too
    ExpectPoints(TopLine(defaults, 0.2f), {{25, 25}, {125, 25}});
    // dynamic: 100 over 30 gives 3 motifs of 30 + 10 div 3 = 33, rest 1 split in halves
    TRMusterInfo dyn;
    dyn.SetDynamisch(true);
    const Pts d = TopLine(dyn, 30);
    ASSERT_GT(d.size(), 3u);
    EXPECT_NEAR(d[1].X, 25 + 0.5, 1e-3);
    EXPECT_NEAR(d[2].X, 25 + 0.5 + 0.12 * 33, 1e-3);
    EXPECT_NEAR(d.back().X, 125, 1e-3);
    EXPECT_NEAR(d[d.size() - 2].X, 125 - 0.5, 1e-3);
}

TEST(MusterLinie, SidesRunClockwiseWithTheirLevelsMirrored)
{
    TRMusterInfo m;
    const TGPRectF r{0, 0, 150, 150};
    TGPGraphicsPath path;
    TGPPointF cur{25, 25};
    for (int side = 0; side < 4; ++side)
        m.AddSide(&path, side, r, cur);
    const PathProbe::TPathDump dump = PathProbe::Dump(path);
    // the figure closes where it began, the thickness 2 kept off the far ends
    EXPECT_NEAR(cur.X, 27, 1e-3);
    EXPECT_NEAR(cur.Y, 27, 1e-3);
    TGPRectF b;
    path.GetBounds(&b);
    // outer levels on the rectangle less the thickness, inner ones 50 further in
    EXPECT_NEAR(b.X, 2, 1e-3);
    EXPECT_NEAR(b.Y, 2, 1e-3);
    EXPECT_NEAR(b.X + b.Width, 148, 1e-3);
    EXPECT_NEAR(b.Y + b.Height, 148, 1e-3);
}

TEST(MusterLinie, RiseFormsGoingAwayAndReturning)
{
    // A 10 on the base, B a rise of 10 to the outer level, C 10, D the rise back, the rest base
    using P = TGPPointF;
    struct TCase
    {
        TRSteigType Form;
        Pts Away, Back;
        bool Curve;
    };
    const TCase cases[] = {
        {rstTypeA, {}, {}, false},
        {rstTypeB, {{35, 12.5f}, {40, 0}}, {{60, 0}, {65, 12.5f}}, false},
        {rstTypeC, {{35, 12.5f}, {40, 12.5f}, {40, 0}}, {{60, 0}, {60, 12.5f}, {65, 12.5f}}, false},
        {rstTypeD, {{35, 12.5f}, {40, 0}}, {{60, 0}, {65, 12.5f}}, true},
        {rstTypeE, {{40, 25}, {45, 12.5f}}, {{55, 12.5f}, {60, 25}}, true},
        {rstTypeF, {{35, 0}, {35, 0}}, {{65, 0}, {65, 0}}, true},
        {rstTypeG, {{45, 25}, {45, 25}}, {{55, 25}, {55, 25}}, true},
        {rstTypeH, {{35, 0}, {45, 25}}, {{55, 25}, {65, 0}}, true},
        {rstTypeI, {{45, 25}, {35, 0}}, {{65, 0}, {55, 25}}, true},
        {rstTypeJ, {{35, -25}, {45, 50}}, {{55, 50}, {65, -25}}, true},
        {rstTypeK, {{55, 25}, {25, 0}}, {{75, 0}, {45, 25}}, true},
        // outside the forms: a straight rise
        {TRSteigType(11), {}, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Form));
        TRMusterInfo m;
        const float secs[9] = {0.1f, 0.1f, 0.1f, 0.1f, 0, 0, 0, 0, 0};
        for (int k = 0; k < 9; ++k)
            m.SetAbschnitt(k, secs[k]);
        m.SetSteigung(0, c.Form);
        m.SetSteigung(1, c.Form);
        TGPGraphicsPath path;
        m.DrawMusterH(&path, TGPRectF{0, 0, 150, 100}, false, 25, 25, 100, 0);
        const PathProbe::TPathDump d = PathProbe::Dump(path);
        Pts want{{25, 25}, {35, 25}};
        want.insert(want.end(), c.Away.begin(), c.Away.end());
        want.insert(want.end(), {P{45, 0}, P{55, 0}});
        want.insert(want.end(), c.Back.begin(), c.Back.end());
        want.insert(want.end(), {P{65, 25}, P{65, 50}, P{65, 25}, P{125, 25}});
        ExpectPoints(d.Points, want);
        if (c.Curve) {
            EXPECT_EQ(d.Types[3] & PathPointTypePathTypeMask, PathPointTypeBezier);
            EXPECT_EQ(d.Types[8] & PathPointTypePathTypeMask, PathPointTypeBezier);
        } else {
            for (size_t i = 1; i < d.Types.size(); ++i)
                EXPECT_EQ(d.Types[i] & PathPointTypePathTypeMask, PathPointTypeLine) << i;
        }
    }
}

TEST(FarbigesMuster, ColourListStripeCountsAndSkippedMotifs)
{
    TRMusterInfo m;
    m.SetColors({1, 2});
    EXPECT_EQ(m.ColorList(), (std::vector<ARGB>{1, 2}));
    m.SetColors({1, 2, 3});
    EXPECT_EQ(m.ColorList(), (std::vector<ARGB>{1, 2, 3, 2}));
    m.SetOszilated(false);
    EXPECT_EQ(m.ColorList(), (std::vector<ARGB>{1, 2, 3}));

    // 100 x 50 with stripes of 10: 10, 5, 10, 5 before the correction
    const TGPRectF r{0, 0, 100, 50};
    const std::map<int64_t, std::array<int32_t, 4>> table = {
        {28, {9, 5, 9, 5}}, {29, {10, 5, 9, 5}}, {30, {10, 5, 10, 5}}, {31, {10, 6, 10, 5}}, {32, {10, 6, 10, 6}}};
    for (const auto& [g, want] : table)
        EXPECT_EQ(StripeCounts(r, g, 10), want) << g;

    // a coloured motif whose period exceeds the run draws nothing and takes no room
    TRMusterInfos plain;
    plain.GetInfo(0)->SetDicke(3);
    TRMusterInfos both;
    auto wide = std::make_unique<TRMusterInfo>();
    wide->SetColored(true);
    wide->SetDicke(3);
    wide->SetColorWidth(5000);
    both.Clear();
    both.Add(std::move(wide));
    both.Add(std::make_unique<TRMusterInfo>(*plain.GetInfo(0)));
    TGPBitmap a(400, 300, PixelFormat32bppARGB), b(400, 300, PixelFormat32bppARGB);
    TMyGraphics ga(&a), gb(&b);
    ga.Clear(0xFFFFFFFFu);
    gb.Clear(0xFFFFFFFFu);
    const TGPRectF out{10, 10, 380, 280};
    const TGPRectF ra = PaintMusterRahmen(&ga, plain, out);
    const TGPRectF rb = PaintMusterRahmen(&gb, both, out);
    EXPECT_FLOAT_EQ(ra.X, rb.X);
    EXPECT_FLOAT_EQ(ra.Width, rb.Width);
    int differ = 0, ink = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            ARGB p = 0, q = 0;
            a.GetPixel(x, y, p);
            b.GetPixel(x, y, q);
            differ += p != q;
            ink += p != 0xFFFFFFFFu;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(ink, 1000);
    // an empty list leaves R
    TRMusterInfos none;
    none.Clear();
    const TGPRectF rn = PaintMusterRahmen(&ga, none, out);
    EXPECT_FLOAT_EQ(rn.Width, out.Width);
}

TEST(FarbigesMuster, StripesRunClockwiseFromTheTopLeft)
{
    TRMusterInfos infos;
    TRMusterInfo* m = infos.GetInfo(0);
    m->SetColored(true);
    m->SetOszilated(false);
    m->SetColors({0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu});
    m->SetColorWidth(40);
    m->SetDicke(4);
    m->SetHoeheO(0);
    m->SetHoeheU(0);
    for (int k = 0; k < 9; ++k)
        m->SetAbschnitt(k, 0);
    TGPBitmap bmp(400, 400, PixelFormat32bppARGB);
    TMyGraphics g(&bmp);
    g.Clear(0xFFFFFFFFu);
    PaintMusterRahmen(&g, infos, TGPRectF{0, 0, 400, 400});
    // the line runs on the base 4 + 2 inside; red starts at the top left, blue ends the top side
    ARGB first = 0, later = 0;
    bmp.GetPixel(12, 8, first);
    bmp.GetPixel(8, 200, later);
    EXPECT_GT(int((first >> 16) & 0xFF), 180) << std::hex << first;
    EXPECT_LT(int(first & 0xFF), 90) << std::hex << first;
    EXPECT_NE(first, 0xFFFFFFFFu);
    EXPECT_NE(later, 0xFFFFFFFFu);
}

TEST(SymbolLayout, SizeRulesAlongTheRows)
{
    const float m = 0.5f / 3.5f;
    // 7 symbols of 10 with distance 5 on a width of 100
    const TGPRectF r{0, 0, 100, 100};
    const TSymbolLayout ik = LayoutSymbols(r, Cells(rsaShape, rsvIKleiner));
    const auto top = OnSide(ik, 0);
    ASSERT_EQ(top.size(), 7u);
    const float want[7] = {1, 1 - m, 1 - 2 * m, 1 - 3 * m, 1 - 2 * m, 1 - m, 1};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(top[i].Size, want[i], 1e-5) << i;

    const TSymbolLayout k = LayoutSymbols(r, Cells(rsaShape, rsvKleiner));
    const auto t = OnSide(k, 0), b = OnSide(k, 2), rc = OnSide(k, 1), lc = OnSide(k, 3);
    ASSERT_FALSE(t.empty());
    ASSERT_FALSE(rc.empty());
    EXPECT_GT(t.front().Size, t.back().Size);  // large at the top left
    EXPECT_GT(b.back().Size, b.front().Size);  // and at the bottom right
    EXPECT_LT(rc.front().Size, rc.back().Size); // the right column grows downwards
    EXPECT_GT(lc.front().Size, lc.back().Size); // the left column grows upwards

    const TSymbolLayout same = LayoutSymbols(r, Cells(rsaTTFont, rsvGleich));
    for (const TSymbolPlace& p : same.Places)
        EXPECT_FLOAT_EQ(p.Size, 1);
}

TEST(SymbolLayout, OneSymbolRowsAndQuarterTurns)
{
    // 20 + 5 over 10 + 5: one symbol per row
    const TGPRectF r{0, 0, 20, 100};
    const auto sym = OnSide(LayoutSymbols(r, Cells(rsaShape, rsvGleich)), 2);
    ASSERT_EQ(sym.size(), 1u);
    EXPECT_FLOAT_EQ(sym[0].Cell.X, 0);
    const TSymbolLayout one = LayoutSymbols(r, Cells(rsaShape, rsvWKleiner));
    ASSERT_EQ(OnSide(one, 0).size(), 1u);
    EXPECT_FLOAT_EQ(OnSide(one, 0)[0].Cell.X, 0);
    EXPECT_FLOAT_EQ(OnSide(one, 2)[0].Cell.X, 10);

    for (int side = 0; side < 4; ++side) {
        EXPECT_FLOAT_EQ(SymbolAngle(side, false), 0);
        EXPECT_FLOAT_EQ(SymbolAngle(side, true), 90.0f * side);
    }
}

TEST(SymbolLayout, CountsFittingAndInnerRectanglePerSource)
{
    TSymbolMetrics font = Cells(rsaTTFont, rsvGleich);
    font.wH = 12;
    font.hH = 8;
    font.Wc = 8;
    font.La = 12;
    font.Delta = 4;
    font.VertExtent = 8;
    const TGPRectF r{0, 0, 200, 100};
    const TSymbolLayout f = LayoutSymbols(r, font);
    // Round(205) div 17 and Round(105) div 17
    EXPECT_EQ(f.nH, 12);
    EXPECT_EQ(f.nV, 6);
    // the columns skip their corners: 6 - 2 on each
    EXPECT_EQ(OnSide(f, 1).size(), 4u);
    EXPECT_EQ(OnSide(f, 0).size(), 12u);
    // shrunk by 12 + 5 and 8 + 5, then grown by 12 - 8 across
    EXPECT_FLOAT_EQ(f.Inner.X, 13);
    EXPECT_FLOAT_EQ(f.Inner.Y, 13);
    EXPECT_FLOAT_EQ(f.Inner.Width, 174);

    TSymbolMetrics meta = Cells(rsaEMFImage, rsvGleich);
    meta.VertExtent = 10;
    meta.Fix = true;
    const TSymbolLayout e = LayoutSymbols(r, meta);
    // 13 and 7 symbols: 13 * 10 + 12 * 5 wide, 7 * 10 + 6 * 5 high, about the centre
    EXPECT_FLOAT_EQ(e.R.Width, 190);
    EXPECT_FLOAT_EQ(e.R.X, 5);
    EXPECT_FLOAT_EQ(e.R.Height, 100);
    EXPECT_FLOAT_EQ(e.Inner.X, 15);
    EXPECT_FLOAT_EQ(e.Inner.Y, 15);

    // fixed-distance shapes: rows and columns never overlap
    for (TRSVarGroesse var : {rsvGleich, rsvIKleiner, rsvWGroesser}) {
        TSymbolMetrics shape = Cells(rsaShape, var);
        shape.Fix = true;
        shape.Wc = 14;
        shape.La = 9;
        const TSymbolLayout s = LayoutSymbols(TGPRectF{0, 0, 173, 131}, shape);
        ASSERT_GT(OnSide(s, 1).size(), 2u);
        for (size_t i = 0; i < s.Places.size(); ++i)
            for (size_t j = i + 1; j < s.Places.size(); ++j)
                EXPECT_FALSE(Overlap(s.Places[i].Cell, s.Places[j].Cell)) << i << " " << j;
        EXPECT_FLOAT_EQ(s.Inner.X, s.R.X + 14);
    }
    // a divisor of 0 places nothing on that side
    TSymbolMetrics zero = Cells(rsaShape, rsvGleich);
    zero.wH = 0;
    zero.d = 0;
    EXPECT_EQ(LayoutSymbols(r, zero).nH, 0);
}

} // namespace FeldRahmenMusterTest
