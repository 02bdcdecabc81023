// The drawing of label sheets on rendered pixels: label surfaces and their clips with and without
// a fill allowance, cut marks and lines, marked labels, the sheet picture and the paper.
#include "document/EtikettenBlatt.h"

#include "document/LayoutBereich.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include "TestPictures.h"

namespace EtikettenZeichnenTest {

namespace {

// The colour that PaintSheet gives the paper. As the ground of a canvas it shows where nothing was
// painted, since label surfaces are white and corners grey.
constexpr ARGB Papier = 0xFFB0E0E6;
constexpr ARGB Weiss = 0xFFFFFFFF;
constexpr ARGB Grau = 0xFFC0C0C0;
constexpr ARGB Rot = 0xFFFF0000;

// The order of the members matters: Graphics takes the address of Bitmap, so it has to be built
// after it and destroyed before it.
struct TLeinwand
{
    TGPBitmap Bitmap;
    TMyGraphics Graphics{&Bitmap};
    TLeinwand(int32_t W, int32_t H, ARGB Grund) : Bitmap(W, H, PixelFormat32bppARGB)
    {
        Graphics.Clear(Grund);
    }

    ARGB At(int32_t X, int32_t Y)
    {
        ARGB C = 0;
        Bitmap.GetPixel(X, Y, C);
        return C;
    }
    // Everything the clip lets through turns red.
    void FillRot()
    {
        // The fill obeys the clip that the last paint call left, which makes that clip visible. It
        // covers what was there, so surfaces have to be checked before.
        TGPSolidBrush Brush(Rot);
        Graphics.FillRectangle(&Brush, TGPRectF{0, 0, float(Bitmap.GetWidth()), float(Bitmap.GetHeight())});
    }
    // The first and last pixel of a row (or a column) for which Test holds; -1 for none.
    std::pair<int32_t, int32_t> Strecke(int32_t Linie, bool Zeile, const std::function<bool(ARGB)>& Test)
    {
        const int32_t N = int32_t(Zeile ? Bitmap.GetWidth() : Bitmap.GetHeight());
        // Both ends are inclusive and gaps between them go unseen: two separate marks give the
        // start of the first and the end of the second.
        int32_t Von = -1, Bis = -1;
        for (int32_t I = 0; I < N; ++I)
            if (Test(Zeile ? At(I, Linie) : At(Linie, I))) {
                if (Von < 0)
                    Von = I;
                Bis = I;
            }
        return {Von, Bis};
    }
    int32_t Count(const std::function<bool(ARGB)>& Test)
    {
        int32_t N = 0;
        for (int32_t Y = 0; Y < int32_t(Bitmap.GetHeight()); ++Y)
            for (int32_t X = 0; X < int32_t(Bitmap.GetWidth()); ++X)
                N += Test(At(X, Y)) ? 1 : 0;
        return N;
    }
    // Kept a quarter in size when Klein: outlines of one pixel stay visible grey.
    void Save(const char* Name, bool Klein = false)
    {
        if (!TestPicturesWanted())
            return;
        TBitmapData Daten;
        const TGPRect Alles{0, 0, int32_t(Bitmap.GetWidth()), int32_t(Bitmap.GetHeight())};
        if (Bitmap.LockBits(Alles, ImageLockModeRead, PixelFormat32bppARGB, Daten) != Ok)
            return;
        // The image borrows the locked pixels. Both scaled and copy create pixels of their own,
        // which has to happen before UnlockBits takes the memory back.
        const QImage Bild(static_cast<const uchar*>(Daten.Scan0), Alles.Width, Alles.Height, Daten.Stride,
                          QImage::Format_ARGB32);
        SaveTestPicture(Klein
             ? Bild.scaled(Alles.Width / 4, Alles.Height / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
             : Bild.copy(),
            QString::fromUtf8(Name));
        Bitmap.UnlockBits(Daten);
    }
};

int Kanal(ARGB C, int Shift)
{
    return int((C >> Shift) & 0xFF);
}
// Adds up the differences in red, green and blue and ignores alpha. F80808 still passes for red
// with 7 + 8 + 8 = 23, while F70909 with 8 + 9 + 9 = 26 does not.
bool Nahe(ARGB C, ARGB Soll)
{
    return std::abs(Kanal(C, 16) - Kanal(Soll, 16)) + std::abs(Kanal(C, 8) - Kanal(Soll, 8)) +
               std::abs(Kanal(C, 0) - Kanal(Soll, 0)) <=
           24;
}
bool IstRot(ARGB C)
{
    return Nahe(C, Rot);
}
// The channels have to average less than 96. A black line's edge pixel that covers half of a white
// one comes to about 3 * 128 = 384, above the limit of 288, so soft edges do not widen a counted
// line.
bool Dunkel(ARGB C)
{
    return Kanal(C, 16) + Kanal(C, 8) + Kanal(C, 0) < 3 * 96;
}

class EtikettenZeichnen : public ::testing::Test
{
protected:
    // The drawing library has to be running before the first bitmap is made and until the last is
    // gone. Once for the suite is enough, as the canvases are locals of the tests.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

TEST_F(EtikettenZeichnen, ClipAndFillRectsOfTheAllowance)
{
    // Three columns with gaps of 30, two rows with a gap of 10; the kind may fill from x = 90.
    TEtikettenInfo E;
    E.FSpalten = 3;
    E.FReihen = 2;
    E.FHorzAbst = 30;
    E.FVertAbst = 10;
    const TGPRectF Max{90, 0, 1000, 215};
    const TGPRectF Eti{100, 100, 200, 100};
    struct Case
    {
        const char* Name;
        int32_t Spalte, Reihe;
        float Zugabe;
        bool Gekippt;
        TGPRectF Clip;
    };
    // An inner side grows by the allowance but at most by half the gap, 15 across and 5 down; an
    // outer side grows by all of it but stops at the area. Column 2, row 1 has 100 - 15 = 85, 100
    // - 20 = 80, 315 and 205, hence 230 by 125; its 85 shows that the area's edge at 90 does not
    // hold inner sides. Tilted, the column gap works up and down and the row gap sideways.
    const Case Cases[] = {
        {"no allowance", 1, 1, 0, false, Eti},
        {"inner column, top row", 2, 1, 20, false, {85, 80, 230, 125}},
        {"first column, last row, held in the area", 1, 2, 20, false, {90, 95, 225, 120}},
        {"last column", 3, 2, 20, false, {85, 95, 235, 120}},
        {"allowance below half the gap", 2, 1, 4, false, {96, 96, 208, 108}},
        {"tilted: column 1 is the top, row 1 the right", 1, 1, 20, true, {95, 80, 225, 135}},
        {"tilted: last column is the bottom, last row the left", 3, 2, 20, true, {90, 85, 215, 130}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TGPRectF Clip, Fill;
        E.GetAllRects(C.Spalte, C.Reihe, C.Zugabe, C.Gekippt, Max, Eti, Clip, Fill);
        EXPECT_EQ(Clip, C.Clip);
        // The fill rectangle ignores gaps and area: an allowance of 20 gives {80, 80, 240, 140}
        // for each label. Trimming is left to the clip, so content has the same size in each
        // column and row.
        EXPECT_EQ(Fill, (TGPRectF{Eti.X - C.Zugabe, Eti.Y - C.Zugabe, Eti.Width + 2 * C.Zugabe,
                                  Eti.Height + 2 * C.Zugabe}));
    }

    // A gap of 0 or less keeps an inner side where it is.
    E.FHorzAbst = -5;
    TGPRectF Clip, Fill;
    // Column 2 has two inner sides. They stay at 100 and 300; half of a negative gap would pull
    // them into the label.
    E.GetAllRects(2, 1, 20, false, Max, Eti, Clip, Fill);
    EXPECT_EQ(Clip.X, 100);
    EXPECT_EQ(Clip.X + Clip.Width, 300);
}

// What a label's content reaches on a sheet: the clip PaintFrame leaves, seen on pixels.
TEST_F(EtikettenZeichnen, AllowanceOnPixels)
{
    TEtikettenInfo E;
    E.FSpalten = 3;
    E.FReihen = 2;
    E.FHorzAbst = 30;
    E.FVertAbst = 10;
    const TGPRectF Max{90, 0, 1000, 215};
    const TGPRectF Eti{100, 100, 200, 100};
    struct Case
    {
        const char* Name;
        int32_t Spalte, Reihe;
        bool Gekippt;
        int32_t L, T, R, B; // first and last red pixel across and down the label's middle
    };
    // These are the clips of the test above as pixels: 85 + 230 = 315 is the first one outside, so
    // 314 is the last red one.
    const Case Cases[] = {
        {"inner column sides 15 out, the top 20", 2, 1, false, 85, 80, 314, 204},
        {"outer left side held at the area", 1, 2, false, 90, 95, 314, 214},
        {"tilted: column 1 at the top, row 1 at the right", 1, 1, true, 95, 80, 319, 214},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TLeinwand L(600, 300, Papier);
        TGPRectF Fill;
        E.PaintFrame(&L.Graphics, etRechteck1, C.Spalte, C.Reihe, 20, C.Gekippt, true, Max, Eti, Fill);
        // The surface ends at the label's own edge of 100 and the allowance widens just the clip,
        // so the pixel at 90 is still paper here.
        EXPECT_EQ(L.At(200, 150), Weiss);
        EXPECT_EQ(L.At(90, 150), Papier);
        L.FillRot();
        EXPECT_EQ(L.Strecke(150, true, IstRot), std::make_pair(C.L, C.R));
        EXPECT_EQ(L.Strecke(200, false, IstRot), std::make_pair(C.T, C.B));
    }
}

TEST_F(EtikettenZeichnen, LabelSurfacesAndClipsByShape)
{
    TEtikettenInfo E;
    E.FBreite = 400;
    E.FHoehe = 500;
    E.FSpalten = E.FReihen = 1;
    E.FInnenKreis = 100;
    E.FGriffLoch = 60;
    const TGPRectF Eti{100, 50, 400, 500};
    const TGPRectF Max{0, 0, 600, 600};
    struct Punkt
    {
        int32_t X, Y;
        ARGB Flaeche, Inhalt; // after PaintFrame, after filling red through its clip
    };
    struct Case
    {
        const char* Name;
        TEtikettenTyp Typ;
        bool MitZugabe; // the sheet's form with an allowance of 20, else the single label's
        bool Background;
        std::vector<Punkt> Punkte;
    };
    // Papier followed by Rot means outside the painted surface but inside the clip. For the
    // rectangle that is x = 90, within the allowance from 80 to 100, while 70 lies beyond it. The
    // CD differs: with an allowance its white surface itself reaches y = 40, above the label's top
    // of 50.
    const Case Cases[] = {
        {"rectangle",
         etRechteck1,
         true,
         true,
         {{102, 52, Weiss, Rot}, {90, 300, Papier, Rot}, {70, 300, Papier, Papier}}},
        {"rounded on a sheet: content to the rectangle",
         etAbgerundet2,
         true,
         true,
         {{102, 52, Papier, Rot}, {300, 300, Weiss, Rot}}},
        {"rounded single label: content to the rounding",
         etAbgerundet1,
         false,
         true,
         {{102, 52, Papier, Papier}}},
        {"circle with corners", etKreis, true, true, {{105, 55, Grau, Grau}, {300, 300, Weiss, Rot}}},
        {"oval without corners", etOval, false, false, {{105, 55, Papier, Papier}, {300, 300, Weiss, Rot}}},
        {"CD: centre unpainted, corners and centre in the corner colour",
         etCD,
         false,
         true,
         {{300, 300, Grau, Grau}, {300, 100, Weiss, Rot}, {105, 55, Grau, Grau}}},
        {"CD without background: centre untouched", etCD, false, false, {{300, 300, Papier, Papier}}},
        {"CD with allowance: centre unpainted, ring grown",
         etCD,
         true,
         false,
         {{300, 300, Papier, Papier}, {300, 40, Weiss, Rot}, {300, 270, Papier, Papier}}},
        {"folder: grip hole unpainted",
         etOrdner,
         false,
         true,
         {{300, 340, Papier, Papier}, {300, 100, Weiss, Rot}, {300, 500, Weiss, Rot}}},
        {"folder with allowance: the hole shrinks",
         etOrdner,
         true,
         true,
         {{300, 340, Papier, Papier}, {300, 200, Papier, Rot}, {300, 40, Papier, Rot}}},
        {"no shape: nothing painted, clip reset",
         TEtikettenTyp(9),
         true,
         true,
         {{300, 300, Papier, Rot}, {5, 5, Papier, Rot}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TLeinwand L(600, 600, Papier);
        // Stands for a clip left by earlier drawing. PaintFrame has to replace it, not intersect
        // with it, or no red would appear outside these 10 by 10 pixels.
        L.Graphics.SetClip(TGPRectF{200, 200, 10, 10});
        TGPRectF Fill;
        if (C.MitZugabe)
            E.PaintFrame(&L.Graphics, C.Typ, 1, 1, 20, false, C.Background, Max, Eti, Fill);
        else
            E.PaintFrame(&L.Graphics, C.Typ, Eti, C.Background);
        for (const Punkt& P : C.Punkte) {
            SCOPED_TRACE(testing::Message() << P.X << ", " << P.Y);
            EXPECT_EQ(L.At(P.X, P.Y), P.Flaeche);
        }
        L.FillRot();
        for (const Punkt& P : C.Punkte) {
            SCOPED_TRACE(testing::Message() << P.X << ", " << P.Y);
            EXPECT_EQ(L.At(P.X, P.Y), P.Inhalt);
        }
    }
}

TEST_F(EtikettenZeichnen, CutMarksAndCutLines)
{
    struct Arm
    {
        float Breite, Hoehe;
        int32_t A, B;
    };
    // Arms of a quarter of the side, at most 50.
    const Arm Arme[] = {{80, 200, 20, 50}, {400, 300, 50, 50}, {120, 60, 30, 15}};
    TEtikettenInfo E;
    for (const Arm& A : Arme) {
        SCOPED_TRACE(testing::Message() << A.Breite << " x " << A.Hoehe);
        TLeinwand L(600, 500, Weiss);
        const TGPRectF Eti{100, 100, A.Breite, A.Hoehe};
        E.PaintSchnittMarken(&L.Graphics, etRechteck1, Eti, 2, 0xFF000000);
        const int32_t R = 100 + int32_t(A.Breite), U = 100 + int32_t(A.Hoehe);
        // Along the top edge from each upper corner, down the left edge from each left corner.
        const auto Links = L.Strecke(100, true, Dunkel);
        // The pen is 2 wide and centred on the edge: the line at 100 covers the pixels 99 and 100,
        // the one at R covers R - 1 and R.
        EXPECT_EQ(Links.first, 99);
        EXPECT_EQ(Links.second, R);
        int32_t Dunkle = 0;
        for (int32_t X = 99; X <= R; ++X)
            Dunkle += Dunkel(L.At(X, 100)) ? 1 : 0;
        // For a width of 80 the dark pixels are 99 to 119 and 160 to 180, twice 21.
        EXPECT_EQ(Dunkle, 2 * A.A + 2) << "top edge: two arms and the pen's width";
        Dunkle = 0;
        for (int32_t Y = 99; Y <= U; ++Y)
            Dunkle += Dunkel(L.At(100, Y)) ? 1 : 0;
        EXPECT_EQ(Dunkle, 2 * A.B + 2) << "left edge";
        EXPECT_FALSE(Dunkel(L.At(100 + int32_t(A.Breite) / 2, 100 + int32_t(A.Hoehe) / 2)));
    }

    struct Case
    {
        TEtikettenTyp Typ;
        bool Marken;
    };
    const Case Cases[] = {{etRechteck1, true},   {etRechteck2, true}, {etAbgerundet1, true},
                          {etAbgerundet2, true}, {etOrdner, true},    {etKreis, false},
                          {etOval, false},       {etCD, false}};
    E.FBreite = 400;
    E.FInnenKreis = 100;
    E.FGriffLoch = 60;
    for (const Case& C : Cases) {
        SCOPED_TRACE(int(C.Typ));
        // Two canvases keep the lines from being counted as marks. Shapes without corners get no
        // marks, but each shape has an outline for the lines.
        TLeinwand Marken(600, 600, Weiss), Linien(600, 600, Weiss);
        const TGPRectF Eti{100, 50, 400, 500};
        E.PaintSchnittMarken(&Marken.Graphics, C.Typ, Eti, 2, 0xFF000000);
        E.PaintSchnittLinien(&Linien.Graphics, C.Typ, Eti, 2, 0xFF000000);
        EXPECT_EQ(Marken.Count(Dunkel) > 0, C.Marken);
        EXPECT_GT(Linien.Count(Dunkel), 1000);
    }
}

TEST_F(EtikettenZeichnen, MarkedLabelShowsARedCrossInsideItsEdges)
{
    TEtikettenInfo E;
    TLeinwand L(400, 400, Papier);
    E.PaintLastRowMarked(&L.Graphics, etRechteck1, TGPRectF{100, 100, 200, 200});
    // These points lie on both diagonals of the square from 100 to 300: its middle and, at x =
    // 130, one pixel on each, 269 being the mirror image of 130.
    EXPECT_TRUE(IstRot(L.At(200, 200)));
    EXPECT_TRUE(IstRot(L.At(130, 130)));
    EXPECT_TRUE(IstRot(L.At(130, 269)));
    EXPECT_EQ(L.At(104, 104), Weiss);
    EXPECT_EQ(L.At(295, 104), Weiss);
    EXPECT_EQ(L.At(150, 120), Weiss);
    EXPECT_EQ(L.At(90, 90), Papier);
}

TEST_F(EtikettenZeichnen, SheetPictures)
{
    // The first kind takes up 2000 of the height. Three rows of 320 follow and end at 2960, within
    // the 2970; the picture's row 2320 is the edge between the first two of them.
    const auto A4ZweiArten = [](TEtikettenBlatt& B) {
        B.SetEtikettenTyp(etRechteck2);
        TEtikettenInfo& E1 = *B.FEtikett1;
        E1.FBreite = 2100;
        E1.FHoehe = 2000;
        E1.FRandLinks = E1.FRandOben = 0;
        E1.FSpalten = E1.FReihen = 1;
        TEtikettenInfo& E2 = *B.FEtikett2;
        E2.FBreite = 700;
        E2.FHoehe = 320;
        E2.FRandLinks = 0;
        E2.FRandOben = 2000;
        E2.FSpalten = E2.FReihen = 3;
    };
    // Centred across the paper: 465 + 1170 + 465 = 2100. The first CD spans 215 to 1385, so row
    // 800 runs through its middle.
    const auto CDs = [](TEtikettenBlatt& B) {
        B.SetEtikettenTyp(etCD);
        TEtikettenInfo& E = *B.FEtikett1;
        E.FBreite = E.FHoehe = 1170;
        E.FInnenKreis = 410;
        E.FRandLinks = 465;
        E.FRandOben = 215;
        E.FSpalten = 1;
        E.FReihen = 2;
        E.FVertAbst = 100;
    };
    // Rand is captured by value because the builder is called after this function has returned.
    // The rows follow at 360 + 30 = 390 from 15 on, so the eighth starts at 2745 and the picture's
    // row 2800 crosses its sides.
    const auto Endlos = [](float Rand) {
        return [Rand](TEtikettenBlatt& B) {
            B.FBlattFormat = -1;
            B.FBlattBreite = 1090;
            B.SetEtikettenTyp(etAbgerundet1);
            TEtikettenInfo& E = *B.FEtikett1;
            E.FBreite = 890;
            E.FHoehe = 360;
            E.FRandLinks = Rand;
            E.FRandOben = 15;
            E.FVertAbst = 30;
            E.FSpalten = 1;
            E.FReihen = 1;
        };
    };
    struct Case
    {
        const char* Name;
        std::function<void(TEtikettenBlatt&)> Baue;
        const char* Datei;
        bool Lochung;
        int32_t LinienY; // a row of the picture that crosses label outlines
    };
    const Case Cases[] = {
        {"A4, two kinds", A4ZweiArten, "sheet-two-kinds", false, 2320},
        {"A4, CDs", CDs, "sheet-cds", false, 800},
        {"endless, sprocket holes", Endlos(100), "sheet-endless", true, 2800},
        {"endless, margin 80: no holes", Endlos(80), "sheet-endless-80", false, 2800},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEtikettenBlatt B;
        C.Baue(B);
        TLeinwand L(B.FBlattBreite, 2970, Weiss);
        B.DrawEtiketten(&L.Graphics);
        L.Save(C.Datei, true);
        // Holes of 4 mm every 8 mm, 2 mm from both edges.
        EXPECT_EQ(Nahe(L.At(40, 40), 0xFFADD8E6) && Nahe(L.At(B.FBlattBreite - 40, 120), 0xFFADD8E6),
                  C.Lochung);
        // Midway between the hole centres at 40 and 120: the first hole ends at 60 and the next
        // begins at 100.
        EXPECT_EQ(L.At(40, 80), Weiss);
        EXPECT_GT(L.Strecke(C.LinienY, true, [](ARGB P) { return Nahe(P, 0xFF808080); }).first, -1);
    }

    // An endless sheet draws its rows down the picture, whatever its row count says, and stops
    // on a pitch of nothing.
    const auto Linie = [](ARGB P) { return Nahe(P, 0xFF808080); };
    TEtikettenBlatt B;
    Endlos(100)(B);
    TLeinwand L(1000, 3000, Weiss);
    B.DrawEtiketten(&L.Graphics);
    // The last top edge in the picture is at 15 + 7 * 390 = 2745. If the row count of 1 were
    // obeyed, the last line would be at 375.
    EXPECT_GT(L.Strecke(500, false, Linie).second, 2700);
    // The pitch becomes 360 - 360 = 0, at which the rows would never reach the end of the picture.
    // One label is drawn, from 15 to 375.
    B.FEtikett1->FVertAbst = -360;
    TLeinwand Eine(1000, 3000, Weiss);
    B.DrawEtiketten(&Eine.Graphics);
    EXPECT_EQ(Eine.Strecke(500, false, Linie), std::make_pair(15, 375));
}

// Two kinds on one sheet as the painter lays them out: each label's content bleeds by the
// allowance, but the outer sides of a kind stop where the paper splits between the grids.
TEST_F(EtikettenZeichnen, AllowanceStopsAtTheSplitBetweenTheKinds)
{
    TEtikettenBlatt B;
    B.SetEtikettenTyp(etRechteck2);
    TEtikettenInfo& E1 = *B.FEtikett1;
    E1.FBreite = 1000;
    E1.FHoehe = 900;
    E1.FRandLinks = E1.FRandOben = 50;
    E1.FSpalten = E1.FReihen = 2;
    TEtikettenInfo& E2 = *B.FEtikett2;
    E2.FBreite = 600;
    E2.FHoehe = 400;
    E2.FRandLinks = 100;
    E2.FRandOben = 2000;
    E2.FSpalten = 3;
    E2.FReihen = 1;
    E2.FHorzAbst = 50;
    // The first grid ends at 1850, the second starts at 2000.
    EXPECT_EQ(B.Etikett1Bereich(false), (TGPRectF{0, 0, 2100, 1925}));

    constexpr ARGB Blau = 0xFF0000FF, Gruen = 0xFF00A000;
    TLeinwand L(2100, 2970, Weiss);
    B.PaintSheet(&L.Graphics, false);
    for (int32_t Art = 1; Art <= 2; ++Art) {
        const TEtikettenInfo& E = Art == 1 ? E1 : E2;
        // The paper splits halfway between the grids, at (1850 + 2000) / 2 = 1925. With an
        // allowance of 100 the first kind would reach down to 1950 and the second up to 1900, so
        // without these areas they would overlap.
        const TGPRectF Max = Art == 1 ? B.Etikett1Bereich(false) : B.Etikett2Bereich(false);
        TGPSolidBrush Inhalt(Art == 1 ? Blau : Gruen);
        for (const TEtiPosition& P : B.GetPositionen(Art)) {
            TGPRectF Fill;
            E.PaintFrame(&L.Graphics, B.FEtikettenTyp, P.Spalte, P.Reihe, 100, false, true, Max, P.Rect,
                         Fill);
            L.Graphics.FillRectangle(&Inhalt, Fill);
            // The marks are centred on the label's edges. Under the old clip half their width
            // would be missing where the clip ends at the edge, as between the columns of kind 1.
            L.Graphics.ResetClip();
            E.PaintSchnittMarken(&L.Graphics, B.FEtikettenTyp, P.Rect, 5, 0xFF808080);
        }
    }
    L.Save("sheet-two-kinds-painted", true);

    // Column 500 runs through the first column of both kinds. Blue stops right where green begins,
    // and green ends at 2400 + 100 = 2500.
    EXPECT_EQ(L.Strecke(500, false, [](ARGB P) { return P == Blau; }), std::make_pair(0, 1924));
    EXPECT_EQ(L.Strecke(500, false, [](ARGB P) { return P == Gruen; }), std::make_pair(1925, 2499));
    // Kind 2's inner sides meet in the middle of their gaps of 50.
    EXPECT_EQ(L.Strecke(2200, true, [](ARGB P) { return P == Gruen; }), std::make_pair(0, 2099));
    // The first label ends at 700 and the second starts at 750, so 724 and 725 on either side of
    // the middle belong to different labels.
    EXPECT_EQ(L.At(724, 2200), Gruen);
    EXPECT_EQ(L.At(725, 2200), Gruen);
    EXPECT_EQ(L.At(1050, 1200), Blau);
}

TEST_F(EtikettenZeichnen, PaperAndThePrintersMargins)
{
    TEtikettenBlatt B;
    B.FBlattBreite = 400;
    B.FBlattHoehe = 300;
    // Stands in for the printer's measures, given for the paper as turned. The source applies
    // beyond this test, so it has to be taken out again with an empty one.
    SetPrinterAreaSource([] {
        TPrinterArea A;
        A.LogOffsetLeft = 20;
        A.LogOffsetTop = 0;
        A.LogOffsetRight = 30;
        A.LogOffsetBottom = 10;
        A.SheetWidth = 300;
        A.SheetHeight = 400;
        return A;
    });
    TLeinwand L(500, 500, Weiss);
    B.PaintSheet(&L.Graphics, true);
    B.PaintDruckbereich(&L.Graphics, true);
    SetPrinterAreaSource({});
    L.Save("sheet-margins");
    const auto Gelb = [](ARGB P) { return Kanal(P, 16) > 200 && Kanal(P, 8) > 200 && Kanal(P, 0) < 80; };
    // The turned paper is 300 x 400; the printer reaches from 20 to 270 across and down to 390.
    EXPECT_EQ(L.At(150, 350), Papier);
    EXPECT_EQ(L.At(150, 450), Weiss);
    // At x = 350 the unturned paper, 400 wide, would still be there; white shows that it was
    // turned.
    EXPECT_EQ(L.At(350, 150), Weiss);
    int32_t Links = 0, Rechts = 0, Unten = 0, Mitte = 0;
    // The counted areas stay clear of each other, so a strip at one side cannot add to another's
    // count. The top offset is 0, and Mitte starts at Y = 0 to catch a strip drawn there all the
    // same.
    for (int32_t Y = 0; Y < 380; ++Y) {
        for (int32_t X = 0; X < 20; ++X)
            Links += Gelb(L.At(X, Y));
        for (int32_t X = 270; X < 300; ++X)
            Rechts += Gelb(L.At(X, Y));
        for (int32_t X = 30; X < 260; ++X)
            Mitte += Gelb(L.At(X, Y));
    }
    for (int32_t X = 30; X < 260; ++X)
        for (int32_t Y = 390; Y < 400; ++Y)
            Unten += Gelb(L.At(X, Y));
    // One pixel in eight is enough, on the left 950 of 7600, so the margin need not be a solid
    // colour.
    EXPECT_GT(Links, 20 * 380 / 8);
    EXPECT_GT(Rechts, 30 * 380 / 8);
    EXPECT_GT(Unten, 230 * 10 / 8);
    EXPECT_EQ(Mitte, 0);
}

} // namespace

} // namespace EtikettenZeichnenTest
