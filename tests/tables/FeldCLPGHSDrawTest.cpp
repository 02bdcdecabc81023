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

namespace FeldCLPGHSDrawTest {

namespace {

bool IsRed(QRgb C)
{
    return qRed(C) > 180 && qGreen(C) < 80 && qBlue(C) < 80;
}

} // namespace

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
    const float Fest = 300 * std::sqrt(2.0f);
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
    for (bool Mit : {true, false}) {
        SCOPED_TRACE(Mit);
        if (!Mit) {
            Feld.DeselectSymbol(GHSSymbole->FindSymbol(2));
            Feld.DeselectSymbol(GHSSymbole->FindSymbol(7));
        }
        TGPBitmap Bitmap(800, 500);
        {
            TMyGraphics G(&Bitmap);
            G.Clear(0x00000000);
            Feld.PaintCLP_GHS(&G, TGPRectF(0, 0, 800, 500));
        }
        const QImage P = gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
        int RotLinks = 0, RotRechts = 0, TextLinks = 0, TextRechts = 0;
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
