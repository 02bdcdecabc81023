// The notice boxes of the kinds that only old layouts hold.

#include "TestSupport.h"
#include "document/DocumentTestSupport.h"

#include "document/DesignState.h"
#include "document/FeldSammel.h"
#include "fields/FeldObjekt.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <memory>

namespace AlteFelderPaintTest {

namespace {

constexpr ARGB White = 0xFFFFFFFFu;

// Leaves room for smoothed edges; white fails on green and blue. Alpha is ignored.
bool Reddish(ARGB c)
{
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r > 180 && g < 90 && b < 90;
}

// Red and non-white pixels of the field painted at (10, 10) on a white page.
std::pair<int, int> PaintCounts(TFeldBasis& F, bool Draft)
{
    TPaintContext context;
    // On in both calls, so the two paintings differ in DraftView alone.
    context.IsPrinting = true;
    context.DraftView = Draft;
    // Leaves a margin of 10 pixels around the field in the bitmap of 320 x 170.
    F.ChangeWinRect(10, 10, 300, 150);
    TGPBitmap bitmap(320, 170, PixelFormat32bppARGB);
    {
        TMyGraphics g(&bitmap);
        g.SetPaintContext(&context);
        g.Clear(White);
        F.Paint(&g);
    }
    int red = 0, ink = 0;
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 320; ++x) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            // The comparison adds 0 or 1. A reddish pixel is never white, so red is always part of
            // ink.
            red += Reddish(c);
            ink += c != White;
        }
    return {red, ink};
}

} // namespace

TEST(AlteFelderPaint, NoticeBoxesOutsideTheDraftViewOnly)
{
    InitializeGdiPStuff();
    TFeldSammel sammel;
    TFeldObjekt objekt;
    for (TFeldBasis* f : {static_cast<TFeldBasis*>(&sammel), static_cast<TFeldBasis*>(&objekt)}) {
        SCOPED_TRACE(f->FeldName().toStdString());
        const auto [red, ink] = PaintCounts(*f, false);
        EXPECT_GT(red, 300) << "the red crossed box";
        // More ink than red means that something besides the red box is drawn.
        EXPECT_GT(ink, red);
        // The same field again, now in draft view: no red may be left, but some ink must.
        const auto [draftRed, draftInk] = PaintCounts(*f, true);
        EXPECT_EQ(draftRed, 0);
        EXPECT_GT(draftInk, 0) << "the kind's name";
    }
    // Line feed first, then carriage return; this order is part of the expected text.
    EXPECT_TRUE(TFeldSammel::NoticeText().contains(QStringLiteral("\n\r")));
    EXPECT_EQ(objekt.FeldName(), QStringLiteral("Objekt (OLE)"));
}

} // namespace AlteFelderPaintTest
