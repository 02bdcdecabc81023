/*
 * Checks the record format of TFeldSchatten and what its Paint leaves on a transparent bitmap. The
 * record tests write to bytes, read them back and compare again as bytes. The painting tests use
 * ShadowCanvas, where the alpha of a pixel tells how much was drawn there, and call its SetUp
 * again whenever one test paints several times.
 */
#include "TestSupport.h"

#include "foundation/Filer.h"
#include "fields/FeldSchatten.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <limits>

namespace FeldSchattenTest {

namespace {

QByteArray Written(const TFeldSchatten& S)
{
    return WrittenBytes([&](TWriter& writer) { S.Write(&writer); });
}

// A round trip would still pass if writing and reading changed together. The literal bytes pin
// down field order and number widths as well.
TEST(FeldSchatten, DefaultsAndTheirRecord)
{
    const TFeldSchatten s;
    EXPECT_EQ(s.Art(), saKeine);
    EXPECT_EQ(s.Richtung(), sdBottomRight);
    EXPECT_FLOAT_EQ(s.Breite(), 20);
    EXPECT_EQ(s.SchattenFarbe(), 0xCC808080u);
    EXPECT_EQ(s.GluehFarbe(), 0xCCC0C0C0u);
    EXPECT_EQ(s.VerlaufFarbe(), 0xFF0000FFu);
    EXPECT_FALSE(s.HarterSchatten());
    // Colours above the signed 32-bit range go as 64-bit values.
    EXPECT_EQ(Hex(Written(s)), Hex(Bytes({2, 0, 2, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x03, 0x40,
                                          0x13, 0x80, 0x80, 0x80, 0xCC, 0, 0, 0, 0,
                                          0x13, 0xC0, 0xC0, 0xC0, 0xCC, 0, 0, 0, 0,
                                          0x13, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 8})));
}

TEST(FeldSchatten, RecordRoundTripAndAssign)
{
    // The colours cover both sides of the signed 32-bit limit: 0x10203040 and 0x7F000001 fit,
    // 0xFFFFFFFF does not.
    TFeldSchatten s;
    s.SetArt(saVerlauf);
    s.SetRichtung(sdTopLeft);
    s.SetBreite(12.5f);
    s.SetSchattenFarbe(0x10203040u);
    s.SetGluehFarbe(0xFFFFFFFFu);
    s.SetVerlaufFarbe(0x7F000001u);
    s.SetHarterSchatten(true);
    QByteArray data = Written(s);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    TFeldSchatten back;
    back.Read(&reader);
    // Reading has to use up the record exactly; bytes left over would shift whatever follows it in
    // a file.
    EXPECT_TRUE(reader.EndOfStream());
    EXPECT_EQ(Hex(Written(back)), Hex(data));
    const TFeldSchatten copy(&back);
    EXPECT_EQ(Hex(Written(copy)), Hex(data));
}

// A 200 x 200 canvas with the origin at its centre and a 60 x 60 square path around it.
class ShadowCanvas : public ::testing::Test
{
protected:
    TGPBitmap Bitmap{200, 200, PixelFormat32bppARGB};
    TMyGraphics G{&Bitmap};
    TGPGraphicsPath Square;

    // Tests call this again between paints, so it undoes everything first. Without ResetTransform
    // a second call would move the origin to (200, 200), and without Square.Reset the path would
    // collect another rectangle.
    void SetUp() override
    {
        G.Clear(0x00000000u);
        G.ResetTransform();
        G.ResetClip();
        G.TranslateTransform(100, 100);
        Square.Reset();
        Square.AddRectangle(TGPRectF{-30, -30, 60, 60});
    }
    // Takes bitmap coordinates, which the shifted origin does not affect: the square covers 70 to
    // 130 on both axes.
    ARGB Pixel(int X, int Y)
    {
        ARGB c = 0;
        Bitmap.GetPixel(X, Y, c);
        return c;
    }
    static int Alpha(ARGB C) { return int(C >> 24); }
};

TEST_F(ShadowCanvas, NoShadowLeavesTransformClipAndPixels)
{
    // A clip smaller than the canvas, so that a Paint which reset it instead of leaving it alone
    // would be caught.
    G.SetClip(TGPRectF{-50, -50, 100, 100});
    TGPMatrix before;
    G.GetTransform(&before);
    TGPRectF clipBefore;
    G.GetClipBounds(&clipBefore);
    TFeldSchatten s;
    s.Paint(&G, &Square, 30);
    TGPMatrix after;
    G.GetTransform(&after);
    TGPRectF clipAfter;
    G.GetClipBounds(&clipAfter);
    EXPECT_TRUE(after.Equals(&before));
    EXPECT_EQ(clipAfter, clipBefore);
    // Every seventh pixel each way, 29 x 29 samples, is enough to notice a stray shadow.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(Pixel(x, y), 0u) << x << "," << y;
}

TEST_F(ShadowCanvas, GlowStrokesAddAnIntegerShareOfTheAlpha)
{
    TFeldSchatten s;
    s.SetArt(saGluehen);
    s.SetGluehFarbe(0xCC000000u);
    // With alpha 204 and width 20 one stroke gets 204 / 20 = 10, the fraction being dropped.
    s.SetBreite(20);
    s.Paint(&G, &Square, 0);
    // The square's right edge is at x = 130; the widest stroke reaches 19 units beyond it.
    EXPECT_EQ(Alpha(Pixel(148, 100)), 204 / 20);
    EXPECT_EQ(Alpha(Pixel(151, 100)), 0);
    // Closer to the edge more strokes overlap, so their alphas add up.
    EXPECT_GT(Alpha(Pixel(131, 100)), Alpha(Pixel(140, 100)));
    EXPECT_EQ(Alpha(Pixel(100, 100)), 0); // the clip keeps the field's own area free

    // Wider than the alpha: every stroke gets alpha 0.
    ShadowCanvas::SetUp();
    // 204 / 300 is 0 in integer division.
    s.SetBreite(300);
    s.Paint(&G, &Square, 0);
    EXPECT_EQ(Alpha(Pixel(140, 100)), 0);
}

TEST_F(ShadowCanvas, DropShadowFallsLowerRightAlsoWhenTurned)
{
    for (float angle : {0.0f, 90.0f, -135.0f}) {
        SCOPED_TRACE(angle);
        ShadowCanvas::SetUp();
        TFeldSchatten s;
        s.SetArt(saSchatten);
        s.SetHarterSchatten(true);
        s.SetBreite(10);
        s.SetSchattenFarbe(0xFF000000u);
        s.Paint(&G, &Square, angle);
        // Half the diagonal of the square is 30 * 1.414 = 42.4. The shadow is centred on (110,
        // 110) and reaches down to about 152, so (110, 148) lies in it, while (90, 52) would be
        // covered if it fell to the upper left.
        if (angle == -135.0f) {
            // A diamond: its lowest point lies 42 below the centre, the shadow's 10 more.
            EXPECT_EQ(Alpha(Pixel(110, 148)), 255);
            EXPECT_EQ(Alpha(Pixel(90, 52)), 0);
        } else {
            // The shadow covers 80 to 140, so 135 is inside it but outside the square. A shadow to
            // the upper left would reach (65, 65), and the centre stays free because the field's
            // own area is clipped out.
            EXPECT_EQ(Alpha(Pixel(135, 135)), 255);
            EXPECT_EQ(Alpha(Pixel(65, 65)), 0);
            EXPECT_EQ(Alpha(Pixel(100, 100)), 0);
        }
    }
}

TEST_F(ShadowCanvas, DamagedWidthsDrawNothingAndDoNotHang)
{
    // NaN makes every comparison false, so a plain upper limit lets it through; 1e9 is finite, so
    // a test for NaN and infinity does not stop it.
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e9f};
    for (TSchattenArt art : {saSchatten, saGluehen, saVerlauf}) {
        for (float w : values) {
            SCOPED_TRACE(std::to_string(int(art)) + " " + std::to_string(w));
            ShadowCanvas::SetUp();
            TFeldSchatten s;
            s.SetArt(art);
            s.SetBreite(w);
            s.Paint(&G, &Square, 0);
            // Both points lie outside the square, where the clip could not hide a shadow.
            EXPECT_EQ(Pixel(150, 150), 0u);
            EXPECT_EQ(Pixel(190, 100), 0u);
        }
    }
}

} // namespace

} // namespace FeldSchattenTest
