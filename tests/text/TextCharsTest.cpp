/*
 * Lays text out with CreateTextChars and checks the geometry it returns, without painting
 * anything. Make passes the fixture's font, text info and style and receives the outline in FPath
 * and the fill bounds in FBounds, so the checks after a call see that call's layout. The tests go
 * through the text directions and look at character counts, bounds and path markers. Positions are
 * in tenths of a millimetre with y pointing down.
 */
#include "text/TextChars.h"

#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/TextInfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TextCharsTest {

namespace {

class TextChars : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    // Ten by ten pixels are enough, since the graphics only supplies units and measurements. The
    // bitmap is declared before the graphics that refers to it, which also makes it the last to be
    // destroyed.
    TextChars() : FBitmap(10, 10, PixelFormat32bppARGB), FGraphics(&FBitmap)
    {
        // tenths of a millimetre, as fields paint
        FGraphics.SetPageUnit(UnitMillimeter);
        FGraphics.SetPageScale(0.1f);
        FGraphics.FFaktor = 0.1f;
        FFont.SetName(QStringLiteral("Arial"));
        FFont.SetSize(20); // 70.6 tenths of a millimetre
    }

    // Uses the middle of the rectangle for both centre points, so a turn leaves the text around
    // the centre of its rectangle.
    std::unique_ptr<TGPTextCharPaths> Make(const QString& text, const TGPRectF& rect, float fldAngle = 0)
    {
        return CreateTextChars(&FGraphics, text, rect, FFont, FInfo, FStyle, fldAngle, &FPath,
                               TGPPointF{rect.X + rect.Width / 2, rect.Y + rect.Height / 2},
                               TGPPointF{rect.X + rect.Width / 2, rect.Y + rect.Height / 2}, FBounds);
    }

    TGPRectF PathBounds() const
    {
        TGPRectF r;
        FPath.GetBounds(&r);
        return r;
    }

    TGPBitmap FBitmap;
    TMyGraphics FGraphics;
    TFontInfo FFont;
    TTextInfo FInfo;
    TTextCharsStyle FStyle;
    TGPGraphicsPath FPath;
    TGPRectF FBounds;
};

TEST_F(TextChars, CircleHalvesAndTooSmallRectangles)
{
    // Centred on the origin, so the sign of y tells the upper half from the lower one and a
    // centred text has its middle at x = 0.
    const TGPRectF rect{-500, -500, 1000, 1000};
    FInfo.SetTextRichtung(trKreisfoermig);
    FInfo.SetKreisTextArt(ktaHalbOben);
    auto chars = Make(QStringLiteral("a b c"), rect);
    EXPECT_EQ(chars->Count(), 3); // the blanks only advance
    TGPRectF b = PathBounds();
    EXPECT_LT(b.Y + b.Height, 0);          // over the top
    EXPECT_NEAR(b.X + b.Width / 2, 0, 20); // centred on 270 degrees
    // The circle has a radius of 500, so the letters may rise at most 60 units beyond it.
    EXPECT_GT(b.Y, -560);

    FInfo.SetKreisTextArt(ktaHalbUnten);
    chars = Make(QStringLiteral("a b c"), rect);
    b = PathBounds();
    EXPECT_GT(b.Y, 0); // under the bottom, middle at about 89 degrees
    EXPECT_NEAR(b.X + b.Width / 2, 0, 40);

    FInfo.SetKreisTextArt(ktaVollkreis); // 225 to 45, that is -315
    chars = Make(QStringLiteral("Rundherum"), rect);
    EXPECT_EQ(chars->Count(), 9);

    // smaller than twice the height of "Xy"
    chars = Make(QStringLiteral("abc"), TGPRectF{0, 0, 100, 100});
    EXPECT_EQ(chars->Count(), 0);
    // The path still held "Rundherum" from the call before, so this also shows that a layout
    // without characters empties it.
    EXPECT_EQ(FPath.GetPointCount(), 0);
}

TEST_F(TextChars, VerticalAndMergedText)
{
    FInfo.SetTextRichtung(trSenkrecht);
    const TGPRectF rect{0, 0, 1000, 1000};
    auto chars = Make(QStringLiteral("abc"), rect);
    ASSERT_EQ(chars->Count(), 3);
    const TGPRectF b = PathBounds();
    EXPECT_GT(b.Height, 2 * 70); // three lines
    EXPECT_LT(b.Width, 60);      // of one character each
    // with a CR the text is laid out unchanged
    chars = Make(QStringLiteral("ab\r\nc"), rect);
    EXPECT_LT(PathBounds().Height, 2.5 * 80);

    FInfo.SetTextRichtung(trNormal);
    auto markers = [&] {
        TGPGraphicsPathIterator it(&FPath);
        int n = 0, s = 0, e = 0;
        // NextMarker returns the number of points in the next section and 0 at the end, so n is
        // the number of sections. The iterator is made anew on each call because Make changes the
        // path in between.
        while (it.NextMarker(s, e) > 0)
            ++n;
        return n;
    };
    FStyle.MergeOutline = false;
    Make(QStringLiteral("AVA"), rect);
    EXPECT_EQ(markers(), 3);
    // Copied before the next Make overwrites the path it was measured from.
    TGPRectF unmerged = PathBounds();
    FStyle.MergeOutline = true;
    Make(QStringLiteral("AVA"), rect);
    // Merging gives up the division into one section per letter; the check accepts a path with one
    // section or none.
    EXPECT_LE(markers(), 1);
    EXPECT_NEAR(PathBounds().Width, unmerged.Width, 1);
}

TEST_F(TextChars, FillBoundsOfATurnedText)
{
    const TGPRectF rect{-400, -100, 800, 200};
    FInfo.SetTextRichtung(trNachOben); // turned by 90 degrees
    struct Case
    {
        TTextRotFuellung Turn;
        // Only trfText measures the word before its turn and so gets a wide box. The other three
        // get the box of the upright word, which is taller than wide.
        bool Tall; // bounds taken after the text's own turn
    };
    const Case cases[] = {{trfText, false}, {trfFeld, true}, {trfKeine, true}, {trfZeichen, true}};
    for (const Case& c : cases) {
        FStyle.TextRotFuellung = c.Turn;
        Make(QStringLiteral("Breit"), rect);
        EXPECT_EQ(FBounds.Height > FBounds.Width, c.Tall) << c.Turn;
    }
    // the field's own turn comes after trfFeld only
    FStyle.TextRotFuellung = trfFeld;
    Make(QStringLiteral("Breit"), rect, 90);
    // For trfFeld the box still ignores the field's 90 degrees and stays upright. For trfKeine
    // below both turns count, 90 + 90 = 180, and the word lies flat again.
    EXPECT_GT(FBounds.Height, FBounds.Width);
    FStyle.TextRotFuellung = trfKeine;
    Make(QStringLiteral("Breit"), rect, 90);
    EXPECT_LT(FBounds.Height, FBounds.Width);
}

TEST_F(TextChars, GuidePathAndEnvelope)
{
    const TGPRectF rect{0, 0, 1000, 400};
    FInfo.SetTextRichtung(trGeschwungen);
    auto chars = Make(QStringLiteral("Bogen"), rect);
    EXPECT_EQ(chars->Count(), 5);
    // A value outside the enumeration must lead to an empty layout, not to a fallback on some
    // default path.
    FInfo.SetTextPfadTyp(TTextPfadTyp(99));
    chars = Make(QStringLiteral("Bogen"), rect);
    EXPECT_EQ(chars->Count(), 0);
    EXPECT_EQ(FPath.GetPointCount(), 0);

    TGPGraphicsPath form;
    form.AddEllipse(rect);
    FInfo.SetTextRichtung(trFormFuellung);
    // Called directly, because Make uses the overload with centre points while this one takes the
    // form to fill.
    chars = CreateTextChars(&FGraphics, QStringLiteral("Text in einer Ellipse"), rect, &form, FFont, FInfo,
                            FStyle, 0, &FPath, FBounds);
    // The letters of the four words, 4 + 2 + 5 + 7; the three blanks get no entry.
    EXPECT_EQ(chars->Count(), 18);
    const TGPRectF b = PathBounds();
    // These four checks hold the text to the ellipse's bounding box, not to the curve itself.
    EXPECT_GE(b.X, 0);
    EXPECT_LE(b.X + b.Width, 1000);
    EXPECT_GE(b.Y, 0);
    EXPECT_LE(b.Y + b.Height, 400);
}

} // namespace

} // namespace TextCharsTest
