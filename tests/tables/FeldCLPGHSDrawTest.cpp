/*
 * Paints hazard label fields into bitmaps and judges the result by pixel colour: red stands for
 * pictograms, dark for text and grey for the inner dividing lines. Most tests set the public
 * members of a TFeldCLP_GHS, call Render and then count coloured pixels in rectangles or search
 * the image for lines. The arrangement test instead asks Anordnung for the computed squares and
 * compares sizes and positions. Coordinates are field units of a tenth of a millimetre, which
 * equal pixels unless Render is given a scale.
 */
#include "TestSupport.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace FeldCLPGHSDrawTest {

namespace {

bool IsRed(QRgb C)
{
    // Alpha needs no test: the ground is cleared to zero in every channel, so an unpainted pixel
    // already fails the red limit.
    return qRed(C) > 180 && qGreen(C) < 80 && qBlue(C) < 80;
}

// The field painted into an image of its size times Scale, on transparent ground.
QImage Render(TFeldCLP_GHS& Feld, float Scale = 1)
{
    const int W = int(Feld.Width() * Scale), H = int(Feld.Height() * Scale);
    TGPBitmap Bitmap(W, H);
    {
        TMyGraphics G(&Bitmap);
        G.Clear(0x00000000);
        // The field keeps painting in its own units while the transform enlarges them: 200 × 100
        // units at scale 10 fill 2000 × 1000 pixels.
        G.ScaleTransform(Scale, Scale);
        Feld.PaintCLP_GHS(&G, TGPRectF(0, 0, Feld.Width(), Feld.Height()));
    }
    return gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
}

// A hazard label of 80 × 50 mm with every text, GHS02 and GHS07 and the given layout.
void Beschriften(TFeldCLP_GHS& Feld, TCLP_GHSTyp Typ)
{
    Feld.SetWidth(800);
    Feld.SetHeight(500);
    Feld.FTyp = Typ;
    Feld.FSignalwort = cgs_Gefahr;
    Feld.FText = QStringLiteral("Text");
    Feld.FProduktname = QStringLiteral("Reiniger");
    Feld.FFirma = QStringLiteral("Firma GmbH");
    Feld.FHSaetze = QStringLiteral("[H225] [H319]");
    Feld.FPSaetze = QStringLiteral("[P210]");
    Feld.SelectSymbol(GHSSymbole->FindSymbol(2));
    Feld.SelectSymbol(GHSSymbole->FindSymbol(7));
}

bool IsInk(QRgb C)
{
    // Red must be ruled out by name because qGray weights it low: pure red gives 255 * 11 / 32 =
    // 87, which would pass as dark.
    return qAlpha(C) > 200 && qGray(C) < 90 && !IsRed(C);
}

bool IsGrey(QRgb C)
{
    // The default line colour 0x808080 has grey value 128 and falls in this range, while the black
    // frame and the white fill fall outside it.
    return qAlpha(C) > 200 && std::abs(qRed(C) - qGreen(C)) < 12 && std::abs(qGreen(C) - qBlue(C)) < 12 &&
           qGray(C) >= 100 && qGray(C) <= 200;
}

int Count(const QImage& P, const QRect& R, bool (*Is)(QRgb))
{
    // QRect's bottom() and right() are the last row and column inside, hence <=. The rectangle has
    // to lie within the image, since pixel() does not clip.
    int N = 0;
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X)
            N += Is(P.pixel(X, Y)) ? 1 : 0;
    return N;
}

// The positions of straight grey lines at least MinRun pixels long, across x (Vertical) or y.
std::vector<int> GreyLines(const QImage& P, bool Vertical, int MinRun = 150)
{
    // The longest unbroken grey run decides, so the short grey runs at smoothed letter edges do
    // not count as lines. A position within 2 of the last recorded one belongs to the same line:
    // grey columns 319 and 320 yield just 319.
    std::vector<int> Lines;
    const int N = Vertical ? P.width() : P.height(), L = Vertical ? P.height() : P.width();
    for (int I = 0; I < N; ++I) {
        int Run = 0, Best = 0;
        for (int J = 0; J < L; ++J) {
            Run = IsGrey(Vertical ? P.pixel(I, J) : P.pixel(J, I)) ? Run + 1 : 0;
            Best = std::max(Best, Run);
        }
        if (Best >= MinRun && (Lines.empty() || I - Lines.back() > 2))
            Lines.push_back(I);
    }
    return Lines;
}

// The rows holding ink, as (first, last) pairs of consecutive rows.
std::vector<std::pair<int, int>> InkLines(const QImage& P)
{
    // One row without ink ends a pair: ink in rows 10, 11, 12 and 15 gives (10, 12) and (15, 15).
    std::vector<std::pair<int, int>> Lines;
    for (int Y = 0; Y < P.height(); ++Y) {
        if (Count(P, QRect(0, Y, P.width(), 1), IsInk) == 0)
            continue;
        if (!Lines.empty() && Lines.back().second == Y - 1)
            Lines.back().second = Y;
        else
            Lines.emplace_back(Y, Y);
    }
    return Lines;
}

} // namespace

TEST(FeldCLPGHSDraw, LayoutsPutEveryPartIntoItsBand)
{
    struct Case
    {
        TCLP_GHSTyp Typ;
        QRect Rot;                  // all pictogram red lies here
        std::vector<QRect> Texte;   // each holds text ink
        std::vector<int> Senkrecht; // inner vertical lines
        size_t Waagerecht;          // number of inner horizontal lines
    } Cases[] = {
        {cgtEinfach, {0, 0, 800, 400}, {{250, 380, 300, 120}}, {}, 0},
        {cgtAufteilungA,
         {0, 0, 320, 440},
         {{100, 420, 120, 80}, {330, 0, 470, 70}, {330, 80, 470, 150}, {330, 440, 470, 60}},
         {320},
         2},
        {cgtAufteilungB,
         {0, 75, 320, 370},
         {{0, 0, 400, 70}, {330, 80, 470, 150}, {200, 440, 400, 60}},
         {320},
         2},
        {cgtAufteilungC,
         {400, 0, 400, 200},
         {{0, 0, 400, 70}, {200, 120, 200, 80}, {0, 200, 800, 150}, {200, 440, 400, 60}},
         {400},
         2},
        {cgtAufteilungD,
         {0, 75, 800, 200},
         {{0, 0, 400, 70}, {300, 200, 200, 70}, {0, 280, 800, 120}, {200, 440, 400, 60}},
         {},
         3},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(int(C.Typ));
        TFeldCLP_GHS Feld;
        Beschriften(Feld, C.Typ);
        const QImage P = Render(Feld);
        const QRect All(0, 0, 800, 500);
        EXPECT_GT(Count(P, C.Rot, IsRed), 2000);
        // Equal counts for the whole image and the expected rectangle prove that no red lies
        // outside it.
        EXPECT_EQ(Count(P, All, IsRed), Count(P, C.Rot, IsRed));
        for (const QRect& T : C.Texte)
            EXPECT_GT(Count(P, T, IsInk), 40) << T.x() << "," << T.y();
        const std::vector<int> Senkrecht = GreyLines(P, true);
        ASSERT_EQ(Senkrecht.size(), C.Senkrecht.size());
        for (size_t I = 0; I < Senkrecht.size(); ++I)
            EXPECT_NEAR(Senkrecht[I], C.Senkrecht[I], 2);
        EXPECT_EQ(GreyLines(P, false).size(), C.Waagerecht);

        // Without pictograms no red is drawn and no column is kept for them.
        Feld.DeselectSymbol(GHSSymbole->FindSymbol(2));
        Feld.DeselectSymbol(GHSSymbole->FindSymbol(7));
        const QImage Ohne = Render(Feld);
        EXPECT_EQ(Count(Ohne, All, IsRed), 0);
        EXPECT_TRUE(GreyLines(Ohne, true).empty());
    }
}

TEST(FeldCLPGHSDraw, LayoutCWithoutProductNameKeepsItsBandEmpty)
{
    TFeldCLP_GHS Feld;
    Beschriften(Feld, cgtAufteilungC);
    Feld.FProduktname.clear();
    const QImage P = Render(Feld);
    // Columns 4 to 395 and rows 4 to 195 leave out the outer frame and the dividing lines near 400
    // and 200.
    EXPECT_EQ(Count(P, QRect(4, 4, 392, 192), IsInk), 0);
    EXPECT_GT(Count(P, QRect(400, 0, 400, 200), IsRed), 2000);
    // Rows count from the cut's top, so a first row above 196 means below row 200 of the label.
    // The cut ends at row 429, ahead of the company name's band.
    const auto Lines = InkLines(P.copy(4, 4, 392, 426));
    ASSERT_FALSE(Lines.empty());
    EXPECT_GT(Lines.front().first, 196);
}

TEST(FeldCLPGHSDraw, FrameOfTwoStartsFillAndContentInside)
{
    // 20 × 10 mm drawn at 10 pixels per unit; the frame itself is see-through.
    TFeldCLP_GHS Feld;
    Feld.SetWidth(200);
    Feld.SetHeight(100);
    Feld.FTyp = cgtAufteilungA;
    Feld.FRaFarbe = 0x00000000;
    Feld.FILFarbe = 0xFF0000FF;
    Feld.FSymbAreaSize = 0.5f;
    Feld.SelectSymbol(GHSSymbole->FindSymbol(2));
    // Two units of frame are 20 pixels here. The see-through frame reveals that the fill starts
    // halfway under it: pixel 5 from an edge is clear, pixel 15 is white. The content starts after
    // the full 20 pixels, so the blue line, at half the width because of FSymbAreaSize 0.5, is
    // present at row 25 but not at 15.
    const QImage P = Render(Feld, 10);
    const auto Blue = [&](int X, int Y) { return P.pixel(X, Y) == 0xFF0000FF; };
    EXPECT_EQ(qAlpha(P.pixel(1995, 500)), 0);
    EXPECT_EQ(qAlpha(P.pixel(1500, 5)), 0);
    EXPECT_EQ(P.pixel(1985, 500), 0xFFFFFFFFu);
    EXPECT_EQ(P.pixel(1500, 15), 0xFFFFFFFFu);
    // the inner line runs from 0.2 mm below the top to 0.2 mm above the bottom
    EXPECT_TRUE(Blue(1000, 25));
    EXPECT_FALSE(Blue(1000, 15));
    EXPECT_TRUE(Blue(1000, 975));
    EXPECT_FALSE(Blue(1000, 985));
}

TEST(FeldCLPGHSDraw, UnknownStatementsStayAsTypedAndBreakMarksNeverShow)
{
    auto Statements = [](const QString& Text, float Width) {
        TFeldCLP_GHS Feld;
        Feld.SetWidth(Width);
        Feld.SetHeight(300);
        Feld.FTyp = cgtAufteilungA;
        // The black frame would put ink into every row, and InkLines would then return one single
        // pair.
        Feld.FRahmen = false;
        Feld.FHSaetze = Text;
        return Render(Feld);
    };
    // an unknown number stays as typed: one short line, unlike a known one
    const auto Unbekannt = InkLines(Statements(QStringLiteral("[H999]"), 800));
    ASSERT_EQ(Unbekannt.size(), 1u);
    EXPECT_GT(InkLines(Statements(QStringLiteral("[H225] [H319]"), 800)).size(), 1u);

    const QString Marke = QStringLiteral("Gefahrstoff\u00A6verordnung");
    // With room for the whole word the mark has no effect at all, so both images must match pixel
    // for pixel.
    EXPECT_EQ(Statements(Marke, 800), Statements(QStringLiteral("Gefahrstoffverordnung"), 800));
    const QImage Schmal = Statements(Marke, 250);
    EXPECT_EQ(InkLines(Schmal).size(), 2u);
    // broken there, the line ends in the layouter's hyphen, the mark itself never shows
    EXPECT_EQ(Schmal, Statements(QStringLiteral("Gefahrstoff-verordnung"), 250));
}

TEST(FeldCLPGHSDraw, PictogramsArrangeByCountArrangementAndSizeMode)
{
    TFeldCLP_GHS Feld;
    Feld.SetWidth(800);
    Feld.SetHeight(500);
    const TGPRectF Area(0, 0, 1000, 400); // 980 x 380 inside the distance of 10
    struct TCase
    {
        int32_t N;
        TCLP_GHSSymbole Art;
        TCLP_GHSSymbolGroesse Groesse;
        bool Transport;
        int Modus;
        float Seite;
    };
    // The size setting is the edge of the diamond; the upright square around it has a side √2
    // times as long, about 424 for an edge of 300.
    const float Fest = 300 * std::sqrt(2.0f);
    // Optimal sizes fill the 980 × 380 space. Three in a row share the width less two gaps of 9.8,
    // giving 320.1; mode 1 takes 380 / 1.5 and mode 2 takes 380 / 2. Compact arrangement depends
    // on the count, and with transport symbols the five stand in one row. Fixed sizes are not
    // shrunk to fit: 424 exceeds the height. The relative case spreads 0.067 of the field's area
    // over two symbols: √13400 = 115.8 is the edge, 163.7 the side.
    const TCase Cases[] = {
        {1, cgs_Gekachelt, cgsg_Optimal, false, 0, 380},
        {2, cgs_Kompakt, cgsg_Optimal, false, 0, 380},
        {3, cgs_Einzeln, cgsg_Optimal, false, 0, (980 - 2 * 9.8f) / 3},
        {3, cgs_Kompakt, cgsg_Optimal, false, 1, 380 / 1.5f},
        {4, cgs_Gekachelt, cgsg_Optimal, false, 1, 380 / 1.5f},
        {4, cgs_Kompakt, cgsg_Optimal, false, 2, 190},
        {6, cgs_Kompakt, cgsg_Optimal, false, 2, 190},
        {5, cgs_Kompakt, cgsg_Optimal, true, 0, (980 - 4 * 9.8f) / 5},
        {2, cgs_Einzeln, cgsg_Fest, false, 0, Fest},
        {4, cgs_Kompakt, cgsg_Fest, false, 2, Fest},
        {6, cgs_Gekachelt, cgsg_Fest, false, 1, Fest},
        {2, cgs_Einzeln, cgsg_Relativ, false, 0, std::sqrt(800 * 500 * 0.067f / 2) * std::sqrt(2.0f)},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.N << " " << int(C.Art) << " " << int(C.Groesse) << " " << C.Transport);
        Feld.FAnordnung = C.Art;
        Feld.FSymbGroesse = C.Groesse;
        Feld.FTransport = C.Transport;
        const auto A = Feld.Anordnung(Area, C.N, true);
        EXPECT_EQ(A.Modus, C.Modus);
        ASSERT_EQ(int32_t(A.Quadrate.size()), C.N);
        EXPECT_NEAR(A.Quadrate[0].Width, C.Seite, 0.05);
        // the squares' bounds are centred in the area both ways (the extent of an even count of tiled
        // or compact squares counts one gap more than they take)
        float X0 = 1e9f, Y0 = 1e9f, X1 = -1e9f, Y1 = -1e9f;
        for (const TGPRectF& Q : A.Quadrate) {
            EXPECT_FLOAT_EQ(Q.Width, Q.Height);
            X0 = std::min(X0, Q.X), Y0 = std::min(Y0, Q.Y);
            X1 = std::max(X1, Q.X + Q.Width), Y1 = std::max(Y1, Q.Y + Q.Height);
        }
        EXPECT_NEAR((X0 + X1) / 2, 500, 2.5);
        EXPECT_NEAR((Y0 + Y1) / 2, 200, 0.5);
        if (C.Modus == 0) {
            for (const TGPRectF& Q : A.Quadrate)
                EXPECT_FLOAT_EQ(Q.Y, A.Quadrate[0].Y);
        }
    }

    // four compact: middle, top, bottom, middle
    Feld.FAnordnung = cgs_Kompakt;
    // The loop's last case left the relative size mode set, and the same field is used again here.
    Feld.FSymbGroesse = cgsg_Optimal;
    Feld.FTransport = false;
    const auto Raute = Feld.Anordnung(Area, 4, true).Quadrate;
    EXPECT_FLOAT_EQ(Raute[0].Y, Raute[3].Y);
    EXPECT_LT(Raute[1].Y, Raute[0].Y);
    EXPECT_GT(Raute[2].Y, Raute[0].Y);
    EXPECT_FLOAT_EQ(Raute[1].X, Raute[2].X);
    // tiled squares zigzag between two rows
    Feld.FAnordnung = cgs_Gekachelt;
    const auto Zickzack = Feld.Anordnung(Area, 5, true).Quadrate;
    for (size_t I = 2; I < Zickzack.size(); ++I)
        EXPECT_FLOAT_EQ(Zickzack[I].Y, Zickzack[I - 2].Y);
    EXPECT_GT(Zickzack[1].Y, Zickzack[0].Y);
    // relative sizes clamp at the least and greatest edge
    Feld.FSymbGroesse = cgsg_Relativ;
    // The unclamped edge would be √(400000 * 0.0001) = 6.3, raised to the minimum of 100. With 50
    // it would be 4472, cut to the maximum of 500.
    Feld.FSymbRelativ = 0.0001f;
    EXPECT_NEAR(Feld.Anordnung(Area, 1, true).Quadrate[0].Width, 100 * std::sqrt(2.0f), 0.01);
    Feld.FSymbRelativ = 50;
    EXPECT_NEAR(Feld.Anordnung(Area, 1, true).Quadrate[0].Width, 500 * std::sqrt(2.0f), 0.01);
}

TEST(FeldCLPGHSDraw, LayoutAPutsThePictogramsLeftAndTheTextsRight)
{
    TFeldCLP_GHS Feld;
    Feld.SetWidth(800);
    Feld.SetHeight(500);
    Feld.FTyp = cgtAufteilungA;
    Feld.FSignalwort = cgs_Gefahr;
    Feld.FProduktname = QStringLiteral("Reiniger");
    Feld.FHSaetze = QStringLiteral("[H225] [H319]");
    Feld.FPSaetze = QStringLiteral("[P210] [P305+P351+P338]");
    Feld.FHUeberschr = true;
    Feld.SelectSymbol(GHSSymbole->FindSymbol(2));
    Feld.SelectSymbol(GHSSymbole->FindSymbol(7));
    Feld.SelectSymbol(GHSSymbole->FindSymbol(1300)); // the other kind: selected, not drawn
    // The pass with pictograms has to come first, because the second one deselects them for good.
    for (bool Mit : {true, false}) {
        SCOPED_TRACE(Mit);
        if (!Mit) {
            Feld.DeselectSymbol(GHSSymbole->FindSymbol(2));
            Feld.DeselectSymbol(GHSSymbole->FindSymbol(7));
        }
        const QImage P = Render(Feld);
        int RotLinks = 0, RotRechts = 0, TextLinks = 0, TextRechts = 0;
        // Every second pixel is sampled, starting 5 inside so that the black frame is not taken
        // for text. The dark test ignores alpha and therefore relies on the field's opaque fill.
        // Column 320 is 0.4 of the width, where the pictogram area ends.
        for (int Y = 5; Y < 495; Y += 2)
            for (int X = 5; X < 795; X += 2) {
                const QRgb C = P.pixel(X, Y);
                (X < 320 ? RotLinks : RotRechts) += IsRed(C) ? 1 : 0;
                (X < 320 ? TextLinks : TextRechts) += qGray(C) < 90 && !IsRed(C) ? 1 : 0;
            }
        EXPECT_EQ(RotLinks > 500, Mit);
        EXPECT_EQ(RotRechts, 0);
        EXPECT_GT(TextRechts, 300);
        // the statements reach across the full width without pictograms
        if (!Mit) {
            EXPECT_GT(TextLinks, 100);
        }
    }
}

} // namespace FeldCLPGHSDrawTest
