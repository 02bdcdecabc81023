/*
 * Lays text out with a TSchriftInfo, paints it on a 600 dpi bitmap and judges the result by its
 * pixels. The fixture's Build sets the character list, path and bounds that Paint and Mask then
 * read, so it has to run before either of them. Paint starts from a white page, which lets a test
 * change fill, outline or effect between paints without a new layout. Mask draws the same path in
 * black on a canvas of its own, and the tests use it to look at the inside of the letters and the
 * page around them separately.
 */
#include "text/SchriftInfo.h"

#include "fills/Fuellungen.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/TextInfo.h"

#include <gtest/gtest.h>

#include <QtCore/QRect>
#include <QtGui/QImage>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include "TestPictures.h"

namespace PaintTextCharsTest {

namespace {

// An inch has 254 tenths of a millimetre, so one page unit is 600 / 254, about 2.36 pixels. The
// tests apply the same factor when they turn a page position into a pixel position.
constexpr float Dpi = 600;
constexpr ARGB White = 0xFFFFFFFF;

// A white bitmap of Width x Height tenths of a millimetre at 600 dpi with a graphics on it in
// tenths of a millimetre, as fields paint.
struct TCanvas
{
    // Declared before the graphics that draws on it through a raw pointer: members are destroyed
    // in reverse order, so the graphics goes first and never outlives its target.
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;

    TCanvas(float Width, float Height)
    {
        // Rounded up so that the last, partly covered column and row exist: 600 units are 1417.3
        // pixels and give 1418, 300 units give 709.
        Bitmap = std::make_unique<TGPBitmap>(int(std::ceil(Width * Dpi / 254)),
                                             int(std::ceil(Height * Dpi / 254)), PixelFormat32bppARGB);
        // Has to precede the graphics, because GDI+ takes the dpi from the image when a graphics
        // is created on it and scales millimetres by that value.
        Bitmap->SetResolution(Dpi, Dpi);
        Graphics = std::make_unique<TMyGraphics>(Bitmap.get());
        Graphics->Clear(White);
        Graphics->SetPageUnit(UnitMillimeter);
        Graphics->SetPageScale(0.1f);
        Graphics->FFaktor = 0.1f;
    }

    QImage Pixels() const { return gdip::ImagePixels(*Bitmap).convertToFormat(QImage::Format_ARGB32); }
};

// Compares the three colour channels one by one and ignores alpha. The tolerance limits the
// largest single difference, not the sum: (255, 0, 0) and (252, 3, 0) are near at 3, but not at 2.
bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels of the letters and of the page away from them: two pixels from any edge.
struct TMask
{
    QImage Letters;
    bool Inside(int x, int y) const { return Is(x, y, true); }
    bool Outside(int x, int y) const { return Is(x, y, false); }
    // Tests the 5 x 5 block around the pixel and gives up at the first one that disagrees. Pixels
    // close to an edge are therefore neither inside nor outside, so one answer must not be derived
    // by negating the other.
    bool Is(int x, int y, bool black) const
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = x + dx, py = y + dy;
                // A block reaching over the border fails both questions, which leaves the
                // outermost two rows and columns of the image out of the counts.
                if (px < 0 || py < 0 || px >= Letters.width() || py >= Letters.height())
                    return false;
                // fully covered or not at all: an edge may pass through a pixel mostly covered
                const int red = qRed(Letters.pixel(px, py));
                // One channel is enough because the mask is black on white: red from 0 to 8 counts
                // as covered, from 247 to 255 as bare page.
                if (black ? red > 8 : red < 247)
                    return false;
            }
        return true;
    }
};

// One text laid out by the style and painted with it.
class PaintTextChars : public ::testing::Test
{
protected:
    // GDI+ has to be started before the fixture's constructor makes its canvas; gtest runs this
    // once, ahead of the first fixture object.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    PaintTextChars()
    {
        FFont.SetName(QStringLiteral("Arial"));
        FFont.SetSize(40);
        FFont.SetBold(true);
        FFont.SetColor(0xFF0000FF);
    }

    // Replaces FChars and hands over FPath and FBounds to be filled for the new text. Font, text
    // direction and field angle go in here, so a change to one of them needs another call. The
    // angle is also kept, because Paint has to pass the one the layout was made with.
    void Build(const QString& text, float fldAngle = 0)
    {
        FFldAngle = fldAngle;
        FChars = FStyle.CreateTextChars(FCanvas.Graphics.get(), text, FRect, FFont, FInfo, fldAngle, &FPath,
                                        RectFCenter(FRect), RectFCenter(FRect), FBounds);
    }

    QImage Paint(ARGB textColor = 0)
    {
        // The tests paint several times on one canvas; without this the ink of the previous paint
        // would be counted again.
        FCanvas.Graphics->Clear(White);
        FStyle.PaintTextChars(FCanvas.Graphics.get(), FChars.get(), &FPath, FBounds, FRect, FRect, FFont,
                              FInfo, FFldAngle, 0, RectFCenter(FRect), textColor);
        return FCanvas.Pixels();
    }

    TMask Mask() const
    {
        // Same size and scale as FCanvas, so a pixel of the mask and the same pixel of a painted
        // image show the same spot. Being separate, it leaves the page under test alone.
        TCanvas c(FW, FH);
        const TGPSolidBrush black(0xFF000000);
        c.Graphics->FillPath(&black, &FPath);
        return {c.Pixels()};
    }

    // Pixels inside (or outside) the letters that differ from white, and those compared.
    std::pair<int, int> Changed(const QImage& img, const TMask& mask, bool inside) const
    {
        int changed = 0, seen = 0;
        // Samples every second row and column, so both counts are about a quarter of the real
        // areas; the limits in the tests refer to these reduced counts.
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                if (!(inside ? mask.Inside(x, y) : mask.Outside(x, y)))
                    continue;
                // Returned so that a caller can tell a clean result from an empty mask, where zero
                // changed pixels would prove nothing.
                ++seen;
                if (!Near(img.pixel(x, y), qRgb(255, 255, 255), 3))
                    ++changed;
            }
        return {changed, seen};
    }

    // FCanvas is constructed from FW and FH, and members are initialised in the order of
    // declaration, so these two have to stay above it.
    const float FW = 600, FH = 300;
    const TGPRectF FRect{0, 0, 600, 300};
    TCanvas FCanvas{FW, FH};
    TFontInfo FFont;
    TTextInfo FInfo;
    TSchriftInfo FStyle;
    TGPGraphicsPath FPath;
    TGPRectF FBounds;
    std::unique_ptr<TGPTextCharPaths> FChars;
    float FFldAngle = 0;
};

TEST_F(PaintTextChars, EffectsNeverTouchTheLetters)
{
    // With no fill the letters leave no ink of their own, so ink found inside them comes from the
    // effect.
    FStyle.SetTextFuellung(tfOhne);
    FStyle.SetBreiteSchatten(15);
    FStyle.SetBreiteRelief(10);
    FStyle.SetBreiteExtrude(15);
    // no acute notch: there the excluded clip and the filled letter part by a pixel or two
    Build(QStringLiteral("HOLE"));
    // One mask serves all ten paints, since the loop changes the effect and its softness but does
    // not lay the text out again.
    const TMask mask = Mask();
    for (TTextEffekt e : {teSchatten, teRelief, teGravur, teExtruiert, teGluehen})
        for (bool soft : {false, true}) {
            SCOPED_TRACE(testing::Message() << "effect " << int(e) << " soft " << soft);
            FStyle.SetTextEffekt(e);
            FStyle.SetWeicherEffekt(soft);
            const QImage img = Paint();
            const auto [in, inSeen] = Changed(img, mask, true);
            const auto [out, outSeen] = Changed(img, mask, false);
            ASSERT_GT(inSeen, 1000);
            EXPECT_EQ(in, 0);
            EXPECT_GT(out, 200); // the effect was painted
        }
}

TEST_F(PaintTextChars, MaskAndBackgroundLeaveTheLettersEmpty)
{
    int painted = 0;
    // The painter counts its calls and covers the whole rectangle it is given, so letters that
    // stay white must have been kept out of its way.
    TSchriftInfo style([&](TMyGraphics* g, const TGPRectF& r, float) {
        ++painted;
        const TGPSolidBrush green(0xFF00C000);
        g->FillRectangle(&green, r);
    });
    FStyle.Assign(&style);
    Build(QStringLiteral("HOW"));
    const TMask mask = Mask();
    // the painter is never copied: Assign leaves it out
    FStyle.SetTextFuellung(tfMaske);
    // FStyle has no painter of its own, so even the mask fill must leave the counter at zero.
    Paint();
    EXPECT_EQ(painted, 0);

    struct Case
    {
        const char* Name;
        TTextFuellung Fill;
        TTextHintergrund Background;
        QRgb Around; // the colour next to the letters
    } cases[] = {
        {"mask, no background", tfMaske, thOhne, qRgb(0, 0xC0, 0)},
        {"hole in the background, none", tfHintergrund, thOhne, qRgb(255, 255, 255)},
        {"hole in the fattened text", tfHintergrund, thOversized, qRgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        style.SetTextFuellung(c.Fill);
        style.SetTextHG(c.Background);
        style.SetRelSizeHGOversized(1); // 40 units
        // The local style owns the painter and therefore paints here, using the characters, path
        // and bounds that Build laid out with FStyle. Paint would use FStyle, so its clearing of
        // the page is repeated by hand.
        FCanvas.Graphics->Clear(White);
        style.PaintTextChars(FCanvas.Graphics.get(), FChars.get(), &FPath, FBounds, FRect, FRect, FFont,
                             FInfo, 0, 0, RectFCenter(FRect), 0);
        const QImage img = FCanvas.Pixels();
        EXPECT_EQ(Changed(img, mask, true).first, 0);
        // just beside the first letter's left stem
        const TGPRectF b = [&] {
            TGPRectF r;
            FChars->Items(0)->CharPath()->GetBounds(&r);
            return r;
        }();
        // Eight units left of the H, about 19 pixels, at half its height: clear of the letter's
        // soft edge, yet well within the 40 units by which the fattened text reaches out.
        const int x = int((b.X - 8) * Dpi / 254), y = int((b.Y + b.Height / 2) * Dpi / 254);
        EXPECT_TRUE(Near(img.pixel(x, y), c.Around, 4)) << std::hex << img.pixel(x, y);
    }
    // The count runs over all three cases, so the painter is called once for the mask and not at
    // all for the two holes.
    EXPECT_EQ(painted, 1);
}

TEST_F(PaintTextChars, OnlyTheDoubleOutlineStaysInsideTheLetters)
{
    // Without a fill the ink counted inside the letters is the outline's, which makes the first
    // check in the loop meaningful.
    FStyle.SetTextFuellung(tfOhne);
    FStyle.SetBreiteUL1(4);
    FStyle.SetBreiteUL2(8);
    FStyle.SetBreiteGL1(4);
    FStyle.SetBreiteGL2(8);
    Build(QStringLiteral("HOW"));
    const TMask mask = Mask();
    for (auto [outline, staysInside] :
         {std::pair{toDblOutline, true}, std::pair{toOutline, false}, std::pair{toGlowing, false}}) {
        SCOPED_TRACE(int(outline));
        FStyle.SetTextOutline(outline);
        const QImage img = Paint();
        // Each outline has to leave ink inside; what sets the double outline apart is the count
        // outside, which must be exactly zero. The mask skips the pixels along the edge, so
        // antialiasing there cannot spoil that zero.
        EXPECT_GT(Changed(img, mask, true).first, 100);
        if (staysInside)
            EXPECT_EQ(Changed(img, mask, false).first, 0);
        else
            EXPECT_GT(Changed(img, mask, false).first, 100);
    }
}

// The direction, in degrees on the page (y downwards), in which the red channel grows fastest,
// by a least-squares plane through the pixels inside the letters.
double GradientAngle(const QImage& img, const TMask& mask)
{
    // Sums for fitting v = a + b * x + c * y, where v is the red value; they are gathered in one
    // pass over the pixels inside the letters.
    double n = 0, sx = 0, sy = 0, sv = 0, sxx = 0, syy = 0, sxy = 0, sxv = 0, syv = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            if (!mask.Inside(x, y))
                continue;
            const double v = qRed(img.pixel(x, y));
            n += 1, sx += x, sy += y, sv += v;
            sxx += double(x) * x, syy += double(y) * y, sxy += double(x) * y, sxv += x * v, syv += y * v;
        }
    // Taking out the means removes the constant a from the equations and leaves two unknowns, the
    // slopes b and c.
    const double cxx = sxx - sx * sx / n, cyy = syy - sy * sy / n, cxy = sxy - sx * sy / n;
    const double cxv = sxv - sx * sv / n, cyv = syv - sy * sv / n;
    // Cramer's rule for the two slopes. The determinant is zero when the pixels lie on one line or
    // there are none, so the mask has to cover a real area.
    const double det = cxx * cyy - cxy * cxy;
    const double b = (cxv * cyy - cyv * cxy) / det, c = (cyv * cxx - cxv * cxy) / det;
    // Red growing to the right gives b > 0 and c = 0, hence 0 degrees; growing downwards gives 90.
    // A negative angle is a turn anticlockwise on the page.
    return std::atan2(c, b) * 180 / std::numbers::pi;
}

TEST_F(PaintTextChars, GradientTurnsWithTheTextOrStaysLevel)
{
    FStyle.SetTextFuellung(tfFuellung);
    // From black to red only the red channel changes, and that is the channel GradientAngle
    // measures.
    FStyle.Fuellung()->Reset(bfHorz, 0xFF000000, 0xFFFF0000, true);
    struct Case
    {
        TTextRotFuellung Turn;
        double Angle; // of the level gradient plus this
    } cases[] = {{trfKeine, 0}, {trfFeld, -30}, {trfText, -30}, {trfZeichen, -30}};
    // Set by the trfKeine case and used by the ones after it, so that case has to stay first in
    // the list.
    double level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Turn));
        FStyle.SetTextRotFuellung(c.Turn);
        Build(QStringLiteral("M"), 30); // one character: each gets a whole fill under trfZeichen
        const double angle = GradientAngle(Paint(), Mask());
        if (c.Turn == trfKeine) {
            level = angle;
            // The remainder lies between -45 and 45, so 0, 90, 180 and -90 all pass: the test asks
            // for a level or upright gradient, not for one particular direction.
            EXPECT_NEAR(std::remainder(angle, 90.0), 0, 2); // level on the page
        } else
            EXPECT_NEAR(std::remainder(angle - level - c.Angle, 360.0), 0, 3);
    }
}

TEST_F(PaintTextChars, TextColourZeroTakesTheFontColour)
{
    Build(QStringLiteral("HOW"));
    const TMask mask = Mask();
    for (auto [textColor, expected] :
         {std::pair{ARGB(0), qRgb(0, 0, 255)}, std::pair{ARGB(0xFFFF0000), qRgb(255, 0, 0)}}) {
        // The colour is an argument of the paint alone, so both colours share one layout and one
        // mask.
        const QImage img = Paint(textColor);
        int wrong = 0, seen = 0;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (mask.Inside(x, y)) {
                    ++seen;
                    wrong += !Near(img.pixel(x, y), expected, 2);
                }
        EXPECT_GT(seen, 500);
        EXPECT_EQ(wrong, 0) << std::hex << textColor;
    }
}

TEST_F(PaintTextChars, MultiColourOutlinesRunCyclicOrBackAndForth)
{
    // The same three colours as the outline list set below, in the same order; the numbers in
    // Order index this array.
    const QRgb rgb[3] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255)};
    FStyle.SetTextFuellung(tfOhne);
    FStyle.SetTextOutline(toMultiColor);
    FStyle.SetBreiteUL1(6);
    FStyle.SetMehrfarbenUL({0xFFFF0000, 0xFF00A000, 0xFF0000FF});
    FFont.SetSize(28);
    Build(QStringLiteral("IIIIII"));
    // Has to stop the test on failure, because the loop below asks for characters 0 to 5 by index.
    ASSERT_EQ(FChars->Count(), 6);
    struct Case
    {
        // Cyclic order repeats after three letters. Back and forth does not double the ends: 2 is
        // followed by 1 and 0 by 1, so the pattern repeats after four.
        bool Osz;
        std::vector<int> Order;
    } cases[] = {{false, {0, 1, 2, 0, 1, 2}}, {true, {0, 1, 2, 1, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Osz);
        FStyle.SetMFUmrissOsz(c.Osz);
        const QImage img = Paint();
        for (int k = 0; k < 6; ++k) {
            TGPRectF b;
            FChars->Items(k)->CharPath()->GetBounds(&b);
            // The left side of the bounds at half height is the edge of the I's stem. The outline
            // is 6 units wide there, about 14 pixels, so the sample does not depend on hitting a
            // single column.
            const QRgb p = img.pixel(int(b.X * Dpi / 254), int((b.Y + b.Height / 2) * Dpi / 254));
            EXPECT_TRUE(Near(p, rgb[c.Order[size_t(k)]], 30)) << "character " << k << " " << std::hex << p;
        }
    }
    // one colour draws all, none draws nothing; an empty fill list fills nothing either
    FStyle.SetMehrfarbenUL({});
    FStyle.SetTextFuellung(tfMehrfarbig);
    FStyle.SetMehrfarben({});
    const TMask mask = Mask();
    const QImage img = Paint();
    // Adding both counts covers letters and page together. The edge band the mask leaves out is
    // narrower than the 14 pixels of the outline, so a drawn outline would still show up.
    EXPECT_EQ(Changed(img, mask, true).first + Changed(img, mask, false).first, 0);
}

TEST_F(PaintTextChars, EveryDirectionWithFillOutlineBackgroundAndEffect)
{
    FFont.SetSize(20);
    FStyle.SetTextFuellung(tfSchriftFarbe); // blue
    FStyle.SetTextOutline(toOutline);
    FStyle.SetFarbeUL1(0xFFFF0000);
    FStyle.SetBreiteUL1(3);
    FStyle.SetTextHG(thPolygon);
    FStyle.SetTextHGForm(sfRoundRect);
    FStyle.SetTextEffekt(teSchatten);
    FStyle.SetFarbeSchatten(0xFF000000);
    FStyle.SetBreiteSchatten(6);
    // Used by trFormFuellung alone, whose layout takes a path to flow the text into instead of the
    // two centre points that Build passes.
    TGPGraphicsPath form;
    form.AddEllipse(TGPRectF{20, 20, 560, 260});
    for (TTextRichtung r : {trNormal, trNachUnten, trNachOben, trGedreht, trSenkrecht, trKreisfoermig,
                            trGeschwungen, trFormFuellung, trDeformiert}) {
        SCOPED_TRACE(int(r));
        // The direction belongs to the layout, so each round lays the text out again before
        // painting.
        FInfo.SetTextRichtung(r);
        const QString text = r == trFormFuellung ? QStringLiteral("Ein Text in der Form, der fließt")
                                                 : QStringLiteral("Wörter");
        if (r == trFormFuellung)
            FChars = FStyle.CreateTextChars(FCanvas.Graphics.get(), text, FRect, &form, FFont, FInfo, 0,
                                            &FPath, FBounds);
        else
            Build(text);
        ASSERT_GT(FChars->Count(), 3);
        const QImage img = Paint();
        SaveTestPicture(img, QStringLiteral("ts-direction-%1").arg(int(r)));
        // the background shape lies behind the text
        TGPRectF tb;
        FPath.GetBounds(&tb);
        // The text's own box in pixels. Grey is counted only within it, so a shape painted
        // somewhere else on the page would not satisfy the check.
        const QRect behind(int(tb.X * Dpi / 254), int(tb.Y * Dpi / 254), int(tb.Width * Dpi / 254),
                           int(tb.Height * Dpi / 254));
        // Four counts from one pass. The two greys cannot be mixed up: the background is accepted
        // down to 0xC4 - 8 = 0xBC, while a shadow pixel has to be darker than 0xB0.
        int blue = 0, red = 0, grey = 0, shadow = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QRgb p = img.pixel(x, y);
                blue += Near(p, qRgb(0, 0, 255), 4);
                red += Near(p, qRgb(255, 0, 0), 4);
                // the shape, drawn soft through a bitmap
                grey += behind.contains(x, y) && Near(p, qRgb(0xC4, 0xC4, 0xC4), 8);
                // the shadow: a neutral grey darker than the background
                shadow += qRed(p) < 0xB0 && Near(p, qRgb(qRed(p), qRed(p), qRed(p)), 3);
            }
        EXPECT_GT(blue, 300);
        EXPECT_GT(red, 300);
        EXPECT_GT(grey, 300);
        EXPECT_GT(shadow, 100);
    }
}

} // namespace

} // namespace PaintTextCharsTest
