#include "document/LayoutBasis.h"
#include "DocumentSupport.h"
#include "fills/Fuellungen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include "TestPictures.h"

namespace RegionPaintTest {

namespace {

struct TCanvas600
{
    TGPBitmap Bitmap{600, 400, PixelFormat32bppARGB};
    TMyGraphics Graphics{&Bitmap};
    TCanvas600() { Graphics.Clear(GPColor::White); }

    ARGB At(int32_t X, int32_t Y)
    {
        ARGB C = 0;
        Bitmap.GetPixel(X, Y, C);
        return C;
    }

    // Pixels in [X1, X2) x [Y1, Y2) for which Test holds.
    int32_t Count(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const std::function<bool(ARGB)>& Test)
    {
        int32_t N = 0;
        for (int32_t Y = Y1; Y < Y2; ++Y)
            for (int32_t X = X1; X < X2; ++X)
                N += Test(At(X, Y)) ? 1 : 0;
        return N;
    }
};

int Red(ARGB C) { return int((C >> 16) & 0xFF); }
int Green(ARGB C) { return int((C >> 8) & 0xFF); }
int Blue(ARGB C) { return int(C & 0xFF); }
bool Reddish(ARGB C) { return Red(C) > 200 && Green(C) < 120 && Blue(C) < 120; }
bool Yellowish(ARGB C) { return Red(C) > 200 && Green(C) > 200 && Blue(C) < 80; }

TEST(RegionPaint, BackgroundBleedMarginsAndPrintArea)
{
    TTestLayout Layout;
    Layout.FAnschnitte = true;
    Layout.FAnschnLinks = 50;
    Layout.FAnschnRechts = 0;
    Layout.FAnschnOben = 0;
    Layout.FAnschnUnten = 0;
    Layout.Build({1});
    TLayoutBereich* B = Layout.GetBereich(0);
    B->FAnschnSeiten = AlleAnschnSeiten;
    B->FRndRechts = 0; // no right margin line
    B->Fuellung()->SetDoFill(true);
    TFakePrinter Printer({0, 0, 20, 0, 600, 400});

    TCanvas600 C;
    B->PaintHintergrund(&C.Graphics);
    B->PaintAnschnitte(&C.Graphics);
    B->PaintMarkierungen(&C.Graphics, false, false);
    B->PaintDruckbereich(&C.Graphics);
    QImage Bild(600, 400, QImage::Format_ARGB32);
    for (int32_t Y = 0; Y < 400; ++Y)
        for (int32_t X = 0; X < 600; ++X)
            Bild.setPixel(X, Y, C.At(X, Y));
    SaveTestPicture(Bild, QStringLiteral("region-paint"));

    // The horizontal blend runs from cyan to blue.
    EXPECT_GT(Green(C.At(150, 300)), Green(C.At(450, 300)));
    EXPECT_EQ(Blue(C.At(300, 300)), 255);
    EXPECT_LT(Red(C.At(300, 300)), 10);
    // The wide light bleed line at x = 50 with the red one over it.
    const ARGB Hell = C.At(48, 300);
    EXPECT_LE(std::abs(Red(Hell) - 0xE1) + std::abs(Green(Hell) - 0xF2) + std::abs(Blue(Hell) - 0xFF), 12);
    EXPECT_GT(C.Count(49, 0, 51, 400, Reddish), 100);
    // Margin lines: left at 50 + 30 = 80, none on the right.
    EXPECT_GT(C.Count(79, 40, 82, 360, Reddish), 50);
    EXPECT_EQ(C.Count(580, 40, 600, 360, Reddish), 0);
    // The right strip the printer cannot reach is hatched yellow, nothing else.
    EXPECT_GT(C.Count(580, 40, 600, 360, Yellowish), 200);
    EXPECT_EQ(C.Count(100, 40, 560, 360, Yellowish), 0);
}

} // namespace

} // namespace RegionPaintTest
