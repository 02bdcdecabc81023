/*
 * Paints tables onto a bitmap and judges them by single pixels or by counts of coloured ones. Most
 * tests start from Raster, whose cells lie at fixed places, change a few properties, call the
 * fixture's Paint, which first clears the canvas to white, and then read pixels through At. One
 * unit is one pixel, so the coordinates follow directly from the table's sizes. The paint context
 * belongs to the fixture and is set for printing, apart from the test that switches it to the
 * draft view.
 */
#include "TabelleTestSupport.h"

#include "fills/LineStuff.h"
#include "graphics/FontInfo.h"

#include <QtCore/QDir>
#include <QtGui/QImage>

#include <cmath>
#include <functional>

namespace TabelleTest {
namespace {

// These helpers unpack an ARGB value: red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
// 0xFF804020 gives 128, 64 and 32.
int Red(ARGB C)
{
    return int((C >> 16) & 0xFF);
}
int Green(ARGB C)
{
    return int((C >> 8) & 0xFF);
}
int Blue(ARGB C)
{
    return int(C & 0xFF);
}
// The limits leave room for slight blending at edges. A pixel half red and half white has a green
// of about 128 and does not count.
bool IsRed(ARGB C)
{
    return Red(C) > 200 && Green(C) < 60 && Blue(C) < 60;
}

// Cell centres, gap centres and header centres of the raster table at (50, 50).
struct TProbe
{
    int X, Y;
    // Compared exactly and with its alpha, so a probe has to lie clear of smoothed edges.
    ARGB Farbe;
};

class TabelleZeichnen : public TCanvasFixture
{
protected:
    void ExpectProbes(const std::vector<TProbe>& Probes)
    {
        // A miss is reported with its position and the loop goes on, so one run shows all wrong
        // pixels.
        for (const TProbe& p : Probes)
            EXPECT_EQ(At(p.X, p.Y), p.Farbe) << p.X << "," << p.Y;
    }
};

// Cells span x 50..150 and 170..270, y 110..170 and 190..250, and the header y 50..90. So (160,
// 140) lies between the columns, (100, 180) between the rows and (100, 100) between header and
// first row.
TEST_F(TabelleZeichnen, TheGapFillShowsInGapsAndNeverInCells)
{
    const struct
    {
        const char* Name;
        std::function<void(TQor_FeldTabelle&)> Setup;
        std::vector<TProbe> Probes;
    } cases[] = {
        {"cells, header and gaps",
         [](TQor_FeldTabelle&) {},
         {{100, 140, kRot}, {220, 220, kRot}, {100, 70, kBlau}, {220, 70, kBlau}, {160, 140, kGruen},
          {100, 180, kGruen}, {160, 180, kGruen}, {100, 100, kGruen}, {160, 70, kGruen}}},
        {"one header fill and a complete column fill over its header",
         [](TQor_FeldTabelle& t) {
             // The column fill wins over the header fill above its own column, so (100, 70) turns
             // red while (220, 70) stays blue. The gaps stay green even with fills that run
             // through.
             t.SetSpKKomplett(true);
             t.GetSpalte(0)->SetFuellungKomplett(true);
             t.GetSpalte(0)->SetFuellungAuchSpK(true);
         },
         {{100, 70, kRot}, {220, 70, kBlau}, {160, 70, kGruen}, {100, 100, kGruen}, {100, 140, kRot}}},
        {"the header row left out of the gap fill",
         [](TQor_FeldTabelle& t) { t.SetZwrSpKoepfe(false); },
         {{160, 70, kWeiss}, {100, 100, kWeiss}, {160, 140, kGruen}, {100, 70, kBlau}}},
        {"header hidden, its gaps not asked for",
         [](TQor_FeldTabelle& t) {
             // Without the header the rows move up by 40 + 20: row 0 spans y 50..110, row 1 y
             // 130..190, and (100, 220) is already below the table.
             t.SetSpKZeigen(false);
             t.SetZwrSpKoepfe(false);
         },
         {{160, 80, kGruen}, {100, 80, kRot}, {100, 120, kGruen}, {100, 160, kRot}, {100, 220, kWeiss}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto t = Raster();
        c.Setup(*t);
        Paint(*t);
        ExpectProbes(c.Probes);
    }
}

TEST_F(TabelleZeichnen, GridLinesLieInTheGapsAndJustOutsideTheCells)
{
    constexpr ARGB kSchwarz = 0xFF000000u, kMarine = 0xFF000080u;
    const auto Setup = [](TQor_FeldTabelle& t, ARGB Vert) {
        // With the gap fill off, a gap is white unless a line crosses it.
        t.ZWrFuellung()->SetDoFill(false);
        *t.HorzAussen() = {true, 4, kSchwarz, DashStyleSolid};
        *t.VertAussen() = {true, 4, Vert, DashStyleSolid};
        *t.HorzTrenn() = {true, 2, kMarine, DashStyleSolid};
        *t.VertTrenn() = {true, 2, kMarine, DashStyleSolid};
        // the outer lines take 4 on each side
        t.ChangeWinRect(46, 46, 228, 208);
    };
    // The first pass has four outer lines of one colour, the second gives the vertical pair
    // another. Their positions have to be the same in both.
    for (const ARGB vert : {kSchwarz, kBlau}) {
        SCOPED_TRACE(vert);
        auto t = Raster();
        Setup(*t, vert);
        Paint(*t);
        // A separator of 2 sits in the middle of its gap of 20: x 159..161 and y 179..181. That is
        // why 160 and 180 are coloured while 157 and 178 stay white.
        ExpectProbes({{160, 48, kSchwarz}, {160, 251, kSchwarz}, {48, 150, vert}, {271, 150, vert},
                      {100, 180, kMarine}, {100, 100, kMarine}, {160, 140, kMarine}, {100, 140, kRot},
                      {100, 178, kWeiss}, {157, 140, kWeiss}});
        // the corners are closed
        for (const auto& [x, y] : {std::pair{47, 47}, {272, 47}, {47, 252}, {272, 252}})
            EXPECT_NE(At(x, y), kWeiss) << x << "," << y;
    }
    // four lines: each horizontal one reaches over the vertical ones' width
    auto t = Raster();
    Setup(*t, kBlau);
    t->HorzAussen()->tliZeige = true;
    t->VertAussen()->tliZeige = false;
    Paint(*t);
    // The horizontal line begins at x 46 although the vertical line is not shown, so 47 is black
    // and 45 is outside.
    EXPECT_EQ(At(47, 48), kSchwarz);
    EXPECT_EQ(At(45, 48), kWeiss);

    // without the header in the grid, the grid starts below it
    auto u = Raster();
    Setup(*u, kSchwarz);
    u->SetAuchSpKoepfe(false);
    Paint(*u);
    // The top outer line now lies at y 106..110, directly above row 0, and the header area has no
    // lines at all.
    ExpectProbes({{160, 108, kSchwarz}, {160, 48, kWeiss}, {100, 100, kWeiss}, {160, 70, kWeiss}});
}

TEST_F(TabelleZeichnen, AnAutomaticColumnShowsItsWidestTextWhole)
{
    // Paints one column under the given width rule and returns the number of dark pixels. Fills
    // and lines are off, so the text is what gets counted.
    const auto ink = [&](TTabSpBreite Regel) {
        TQor_FeldTabelle t;
        t.SetAnzZeilen(2);
        t.SetZelle(0, 0, QStringLiteral("kurz"));
        t.SetZelle(0, 1, QStringLiteral("Wert 10 und etwas mehr"));
        t.SetSpKZeigen(false);
        t.SetHorzFeldAusr(halLeft);
        t.ZWrFuellung()->SetDoFill(false);
        t.GetSpalte(0)->Fuellung()->SetDoFill(false);
        t.GetSpalte(0)->SetBreite(Regel);
        t.GetSpalte(0)->SetBreiteFest(600);
        for (TTabLinienInfo* l : {t.HorzAussen(), t.HorzTrenn(), t.VertAussen(), t.VertTrenn()})
            l->tliZeige = false;
        t.ChangeWinRect(10, 10, 650, 200);
        Paint(t);
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 700; ++x)
                n += Green(At(x, y)) < 128;
        return n;
    };
    const int fest = ink(tsbFest);
    // Rules out two empty pictures, which would otherwise agree with each other.
    EXPECT_GT(fest, 500);
    // A width of 600 holds the text easily, so its count is the measure. Text cut off in the
    // automatic column would lose more than the 2 percent allowed.
    EXPECT_NEAR(ink(tsbAuto), fest, fest / 50);
}

TEST_F(TabelleZeichnen, TheRaisedFrameLiesUnderItsLightRectangle)
{
    auto t = Raster();
    t->SetInhEffekt(ieRahmenHoch);
    t->SetInhRahmenDicke(10);
    Paint(*t);
    // cell (0, 0) spans x 50..150, y 110..170
    const auto hell = [&](int X, int Y) {
        // A lighter tint of the red cell: the green limit of 30 excludes the plain fill, whose
        // green is 0, and the upper limit excludes white.
        const ARGB c = At(X, Y);
        return Red(c) > 240 && Green(c) > 30 && Green(c) < 100;
    };
    const auto dunkel = [&](int X, int Y) {
        // A darker shade of the same red; the plain fill is excluded by its red of 255.
        const ARGB c = At(X, Y);
        return Red(c) > 120 && Red(c) < 200 && Green(c) < 10;
    };
    EXPECT_TRUE(hell(50, 140));
    EXPECT_TRUE(hell(100, 110));
    // The right and bottom edges are dark; 149 and 169 are the last pixels inside the cell.
    EXPECT_TRUE(dunkel(149, 140));
    EXPECT_TRUE(dunkel(100, 169));
    // the dark rectangle starts one unit right of and below the light one
    EXPECT_TRUE(dunkel(51, 140)) << std::hex << At(51, 140);
    EXPECT_TRUE(dunkel(100, 111)) << std::hex << At(100, 111);
    EXPECT_EQ(At(100, 140), kRot);
}

TEST_F(TabelleZeichnen, TheCellShadowShowsOnlyOutsideTheCells)
{
    const struct
    {
        float Staerke;
        // The strength acts as if limited to 0..1: 0.5 gives about 255 * 0.5 = 128, 2 looks like
        // 1, and -1 leaves the paper white.
        int Grau; // the shadow's grey on white
    } cases[] = {{1, 0}, {0.5f, 128}, {2, 0}, {-1, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Staerke);
        auto t = Raster();
        t->ZWrFuellung()->SetDoFill(false);
        t->SetInhSchatten(true);
        // An offset of 100 moves the shadow by 10 units. Cell (0, 0) casts it on x 60..160, y
        // 120..180, so (155, 140) and (100, 175) are grey, while (165, 140) lies between this
        // shadow and the next cell.
        t->SetInhVersatz(100);
        t->SetInhStaerke(c.Staerke);
        // 10 more than the table in each direction, to leave room for the shadow.
        t->ChangeWinRect(50, 50, 230, 210);
        Paint(*t);
        for (const auto& [x, y] : {std::pair{155, 140}, {100, 175}, {155, 70}, {265, 255}})
            EXPECT_NEAR(Green(At(x, y)), c.Grau, 2) << x << "," << y;
        EXPECT_EQ(At(100, 140), kRot);
        EXPECT_EQ(At(165, 140), kWeiss);
        // The limit applies to painting alone; the property keeps the value that was set.
        EXPECT_FLOAT_EQ(t->InhStaerke(), c.Staerke);
    }
}

TEST_F(TabelleZeichnen, TheDynamicOutlineShrinksToTheTable)
{
    constexpr ARGB kSchwarzBlau = 0xFF000040u;
    for (const bool dyn : {false, true}) {
        SCOPED_TRACE(dyn);
        auto t = Raster();
        t->SetHorzFeldAbst(5);
        t->SetVertFeldAbst(5);
        t->SetDoOuterFill(true);
        t->OuterFill()->Copy(TLineInfo(bfColor1, kSchwarzBlau, kSchwarzBlau, 5));
        Solid(t->InnerFill(), 0xFFFFFF00u);
        t->SetDynBreite(dyn);
        t->SetDynHoehe(dyn);
        // The table begins 5 (line) + 5 (distance) inside the field, at 60. Shrunk, the outline
        // measures 220 + 20 by 200 + 20 and ends at x 290 and y 270, so 287 and 267 hit its line.
        // Otherwise it ends at x 650, where 647 hits it.
        t->ChangeWinRect(50, 50, 600, 400);
        Paint(*t);
        // the table sits at (60, 60), 220 x 200
        EXPECT_EQ(At(100, 140), kRot);
        EXPECT_EQ(At(52, 150), kSchwarzBlau);
        EXPECT_EQ(At(57, 150), 0xFFFFFF00u);
        EXPECT_EQ(At(400, 150), dyn ? kWeiss : 0xFFFFFF00u);
        EXPECT_EQ(At(287, 150), dyn ? kSchwarzBlau : 0xFFFFFF00u);
        EXPECT_EQ(At(150, 267), dyn ? kSchwarzBlau : 0xFFFFFF00u);
        EXPECT_EQ(At(647, 150), dyn ? kWeiss : kSchwarzBlau);
    }
}

TEST_F(TabelleZeichnen, ATurnedTableKeepsItsCellsInsideTheTurnedField)
{
    auto t = Raster();
    t->SetFldAngle(30);
    Paint(*t);
    const float cx = 160, cy = 150;
    // Turns the point back by the angle around the field's centre and compares it with half the
    // field's size, 110 by 100, plus 2 for smoothed edges.
    const auto inside = [&](int X, int Y, double Deg) {
        const double a = Deg * M_PI / 180;
        const double dx = X - cx, dy = Y - cy;
        const double u = dx * std::cos(a) + dy * std::sin(a), v = -dx * std::sin(a) + dy * std::cos(a);
        return std::abs(u) <= 112 && std::abs(v) <= 102;
    };
    int red = 0, outsideUpright = 0;
    bool in30 = true, inMinus30 = true;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 700; ++x)
            if (IsRed(At(x, y))) {
                ++red;
                in30 = in30 && inside(x, y, 30);
                inMinus30 = inMinus30 && inside(x, y, -30);
                outsideUpright += !inside(x, y, 0);
            }
    // The four cells cover 4 * 100 * 60 = 24000 pixels and turning keeps the area, so the limit
    // leaves room for edge pixels that are not counted.
    EXPECT_GT(red, 15000);
    // Either direction of turning is accepted, but all red pixels have to fit the same one.
    EXPECT_TRUE(in30 || inMinus30);
    // Shows that the table really turned, since cells of an upright one would stay within the
    // upright field.
    EXPECT_GT(outsideUpright, 100);
}

TEST_F(TabelleZeichnen, ThePlaceholderViewShowsOnlyTheKindName)
{
    auto t = Raster();
    // The graphics object was given the address of this context, so the change reaches the next
    // Paint. Each test has its own fixture object, so it does not carry over.
    Context.IsPrinting = false;
    Context.DraftView = true;
    Paint(*t);
    int red = 0, blue = 0;
    for (int y = 50; y < 250; ++y)
        for (int x = 50; x < 270; ++x) {
            const ARGB c = At(x, y);
            red += IsRed(c);
            // Counts the pixels of the name by their bluish colour; white is excluded by its red
            // of 255.
            blue += Blue(c) > 150 && Red(c) < 100;
        }
    EXPECT_EQ(red, 0);
    EXPECT_GT(blue, 50);
}

// With QOR_TABELLE_SHEET naming a folder: one table per cell effect, with the header shown and
// hidden and each fill kind, saved there as tabellen.png.
TEST_F(TabelleZeichnen, ContactSheetForLookingAt)
{
    const QString Ziel = QString::fromLocal8Bit(qgetenv("QOR_TABELLE_SHEET"));
    if (Ziel.isEmpty())
        GTEST_SKIP() << "set QOR_TABELLE_SHEET to a folder";
    // Six by six tiles of 300 by 230 with margins of 30. The last one ends at 1980 by 1560, which
    // leaves a margin of 30 there too.
    TGPBitmap sheet(6 * 330 + 30, 6 * 260 + 30, PixelFormat32bppARGB);
    // 254 dots per inch are 10 per millimetre. With a page scale of 0.1 one unit is one pixel, so
    // tile positions match the bitmap's size.
    sheet.SetResolution(254, 254);
    TMyGraphics g(&sheet);
    g.SetPageUnit(UnitMillimeter);
    g.SetPageScale(0.1f);
    g.FFaktor = 0.1f;
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.Clear(kWeiss);
    // One row per effect. The sheet has room for six, so a further effect also needs a taller
    // bitmap.
    for (int e = 0; e <= ieVertieft; ++e)
        for (int k = 0; k < 6; ++k) {
            TQor_FeldTabelle t;
            t.AddSpalte();
            t.AddSpalte();
            t.SetAnzZeilen(3);
            const TTabSpBreite regeln[] = {tsbAuto, tsbFest, tsbRelativ};
            for (int32_t c = 0; c < 3; ++c) {
                TTabSpalte* s = t.GetSpalte(c);
                s->SetTitel(QStringLiteral("Spalte %1").arg(c + 1));
                s->SetBreite(regeln[c]);
                s->SetBreiteFest(90);
                s->SetBreiteRelativ(0);
                for (int32_t r = 0; r < 3; ++r)
                    t.SetZelle(c, r, QStringLiteral("Wert %1").arg(r * 3 + c));
            }
            t.SetInhEffekt(TInhEffekt(e));
            // k holds two choices: its parity shows or hides the header, and k / 2 picks the fill
            // kind. k = 5 means a hidden header with the hatched fill and the shadow.
            t.SetSpKZeigen(k % 2 == 0);
            if (k / 2 == 1) {
                t.GetSpalte(1)->SetFuellungKomplett(true);
                t.GetSpalte(1)->SetFuellungAuchSpK(true);
                t.GetSpalte(1)->Fuellung()->Reset(bfHorz, 0xFFFFE0A0u, 0xFFC06000u, true);
            } else if (k / 2 == 2) {
                t.SetSpKKomplett(true);
                t.SetInhSchatten(true);
                t.GetSpalte(0)->Fuellung()->Reset(HatchStyleDiagonalCross, 0xFF006000u, 0xFFE0FFE0u, true);
            }
            t.ChangeWinRect(float(30 + k * 330), float(30 + e * 260), 300, 230);
            t.Paint(&g);
        }
    ASSERT_TRUE(QDir().mkpath(Ziel));
    ASSERT_TRUE(gdip::ImagePixels(sheet).save(Ziel + "/tabellen.png"));
}

} // namespace
} // namespace TabelleTest
