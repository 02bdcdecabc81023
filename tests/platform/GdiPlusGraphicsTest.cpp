/*
 * Draws through a TGPGraphics onto small white images and then checks which pixels turned red.
 * Paint creates the graphics, runs the test's drawing and destroys it again before the pixels are
 * read; PaintedIn then gives the bounds and the number of exactly red pixels. The cases cover
 * units, transforms, clips, saved states, text boxes and failures, with coordinates chosen so that
 * the edges can be worked out in whole pixels. The letter tests compare instead with a picture of
 * the same letter filled under the same transform. A few cases draw on a PDF or on a painter
 * already in use.
 */
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace GdiPlusGraphicsTest {

namespace {

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kWhite = 0xFFFFFFFF;

// The resolution matters because page units are converted with it. QImage keeps whole dots per
// metre, so 96 dpi becomes 3780 and 300 dpi becomes 11811.
QImage Canvas(int w, int h, int dpi = 96)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    img.fill(kWhite);
    return img;
}

// Pixels of colour c: their bounds and their number.
struct Painted
{
    // Starts as a null rectangle, which it remains if no pixel has the colour.
    QRect Bounds;
    int Count = 0;
};

// Compares exactly, so a pixel that is partly covered and blended does not count. Tests with
// smoothing rely on this to tell full pixels from partial ones.
Painted PaintedIn(const QImage& img, ARGB c = kRed)
{
    Painted p;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == c) {
                // Uniting with a null rectangle gives the other one, so the first hit needs no
                // special case.
                p.Bounds |= QRect(x, y, 1, 1);
                ++p.Count;
            }
    return p;
}

// Paints with a graphics on img and lets it finish.
void Paint(QImage& img, const std::function<void(TGPGraphics&)>& draw)
{
    // Destroyed on return, before the caller looks at the image. A failed assertion leaves this
    // function alone; the calling test goes on and checks a blank canvas.
    TGPGraphics g(&img);
    ASSERT_EQ(g.GetLastStatus(), Ok);
    draw(g);
}

// The rectangle reaches far past the canvas, so it still covers it when the transform scales or
// turns it. What stays white afterwards was kept out by the clip.
void FillAll(TGPGraphics& g)
{
    const TGPSolidBrush red(kRed);
    EXPECT_EQ(g.FillRectangle(&red, -1000.f, -1000.f, 3000.f, 3000.f), Ok);
}

TEST(GdiPlusGraphics, PageUnitsUseTheTargetDpi)
{
    struct Case
    {
        TUnit unit;
        float scale;
    };
    // at 300 dpi each case makes one world unit three pixels
    const Case cases[] = {
        {UnitPixel, 3}, {UnitPoint, 0.72f}, {UnitInch, 0.01f}, {UnitDocument, 3}, {UnitMillimeter, 0.254f},
    };
    const TGPSolidBrush red(kRed);
    for (const Case& c : cases) {
        QImage img = Canvas(20, 20, 300);
        Paint(img, [&](TGPGraphics& g) {
            // The image itself holds 11811 dots per metre, or 299.9994 dpi; the graphics must
            // still answer 300.
            EXPECT_EQ(g.GetDpiX(), 300);
            g.SetPageUnit(c.unit);
            g.SetPageScale(c.scale);
            // World 1..3 becomes device 3..9, hence six pixels from 3 and 36 in all.
            g.FillRectangle(&red, 1.f, 1.f, 2.f, 2.f);
        });
        const Painted p = PaintedIn(img);
        EXPECT_EQ(p.Bounds, QRect(3, 3, 6, 6)) << c.unit;
        EXPECT_EQ(p.Count, 36) << c.unit;
    }

    // tenths of a millimetre at 254 dpi: ten units are ten pixels
    QImage img = Canvas(30, 30, 254);
    Paint(img, [&](TGPGraphics& g) {
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(0.1f);
        g.FillRectangle(&red, 0.f, 0.f, 10.f, 10.f);
    });
    EXPECT_EQ(PaintedIn(img).Bounds, QRect(0, 0, 10, 10));
    EXPECT_EQ(PaintedIn(img).Count, 100);

    QImage none = Canvas(4, 4);
    Paint(none, [](TGPGraphics& g) {
        // UnitWorld is no page unit and a zero scale would flatten everything; both are refused
        // and the initial unit stays.
        EXPECT_EQ(g.SetPageUnit(UnitWorld), InvalidParameter);
        EXPECT_EQ(g.SetPageScale(0), InvalidParameter);
        EXPECT_EQ(g.GetPageUnit(), UnitDisplay);
    });
}

TEST(GdiPlusGraphics, PrependActsFirstAppendLast)
{
    struct Case
    {
        TMatrixOrder order;
        QRect painted;
    };
    // Prepended, the scale acts on the point before the shift: 0..1 becomes 0..2, then 10..12.
    // Appended, it also doubles the shift: 10..11 becomes 20..22.
    const Case cases[] = {{MatrixOrderPrepend, QRect(10, 0, 2, 1)}, {MatrixOrderAppend, QRect(20, 0, 2, 1)}};
    const TGPSolidBrush red(kRed);
    for (const Case& c : cases) {
        QImage img = Canvas(30, 4);
        Paint(img, [&](TGPGraphics& g) {
            g.TranslateTransform(10, 0);
            g.ScaleTransform(2, 1, c.order);
            g.FillRectangle(&red, 0.f, 0.f, 1.f, 1.f);
        });
        EXPECT_EQ(PaintedIn(img).Bounds, c.painted) << c.order;
    }
}

TEST(GdiPlusGraphics, ClipCombineModes)
{
    // sample columns: in A only, in both, in B only, in neither
    const int columns[4] = {2, 7, 12, 17};
    struct Case
    {
        TCombineMode mode;
        bool painted[4];
    };
    // Complement is what B has beyond A, the reverse of Exclude, which keeps what A has beyond B.
    const Case cases[] = {
        {CombineModeReplace, {false, true, true, false}},
        {CombineModeIntersect, {false, true, false, false}},
        {CombineModeUnion, {true, true, true, false}},
        {CombineModeXor, {true, false, true, false}},
        {CombineModeExclude, {true, false, false, false}},
        {CombineModeComplement, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        QImage img = Canvas(20, 10);
        Paint(img, [&](TGPGraphics& g) {
            // Without a mode the clip is replaced, which makes A the starting clip.
            g.SetClip(TGPRectF{0, 0, 10, 10});
            EXPECT_EQ(g.SetClip(TGPRectF{5, 0, 10, 10}, c.mode), Ok);
            FillAll(g);
        });
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(img.pixel(columns[i], 5) == kRed, c.painted[i]) << c.mode << " column " << columns[i];
    }
}

TEST(GdiPlusGraphics, ClipStaysInDeviceSpaceUnderLaterTransforms)
{
    QImage img = Canvas(20, 20);
    Paint(img, [](TGPGraphics& g) {
        g.ScaleTransform(2, 2);
        g.SetClip(TGPRectF{1, 1, 3, 3}); // device 2..8
        g.ResetTransform();
        g.RotateTransform(30);
        g.TranslateTransform(3, 1);
        FillAll(g);
    });
    // Had the clip been stored in world units, the rotation and shift would have moved it off
    // these pixels.
    EXPECT_EQ(PaintedIn(img).Bounds, QRect(2, 2, 6, 6));
    EXPECT_EQ(PaintedIn(img).Count, 36);
}

TEST(GdiPlusGraphics, RestoreGoesBackAndDropsLaterStates)
{
    QImage img = Canvas(20, 20);
    const TGPSolidBrush red(kRed);
    Paint(img, [&](TGPGraphics& g) {
        // The outer state is taken before any change, so restoring it must undo transform, clip,
        // unit and smoothing together.
        const GraphicsState outer = g.Save();
        g.TranslateTransform(5, 5);
        g.SetClip(TGPRectF{0, 0, 1, 1});
        g.SetPageUnit(UnitMillimeter);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        const GraphicsState inner = g.Save();
        g.ScaleTransform(3, 3);
        EXPECT_EQ(g.Restore(outer), Ok);
        EXPECT_EQ(g.Restore(inner), Ok); // gone with the outer one: no change
        EXPECT_EQ(g.GetPageUnit(), UnitDisplay);
        EXPECT_EQ(g.GetSmoothingMode(), SmoothingModeDefault);
        // If the shift or the clip to one unit survived, the square would not be three pixels wide
        // at the origin.
        g.FillRectangle(&red, 0.f, 0.f, 3.f, 3.f);
    });
    EXPECT_EQ(PaintedIn(img).Bounds, QRect(0, 0, 3, 3));
    EXPECT_EQ(PaintedIn(img).Count, 9);
}

TEST(GdiPlusGraphics, PixelOffsetHalfShiftsByHalfAPixel)
{
    // smoothed: a rectangle on half-pixel edges is crisp only with the offset
    struct Case
    {
        TPixelOffsetMode mode;
        QRect fullPixels;
        int count;
    };
    // The rectangle is 1.5..3.5. Unshifted it fills pixel 2 and covers its neighbours by half,
    // which blends them and keeps them out of the count. Moved by half a pixel it is 1..3 and
    // fills pixels 1 and 2.
    const Case cases[] = {{PixelOffsetModeDefault, QRect(2, 2, 1, 1), 1},
                          {PixelOffsetModeHalf, QRect(1, 1, 2, 2), 4},
                          {PixelOffsetModeHighQuality, QRect(1, 1, 2, 2), 4}};
    const TGPSolidBrush red(kRed);
    for (const Case& c : cases) {
        QImage img = Canvas(6, 6);
        Paint(img, [&](TGPGraphics& g) {
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.SetPixelOffsetMode(c.mode);
            g.FillRectangle(&red, 1.5f, 1.5f, 2.f, 2.f);
        });
        EXPECT_EQ(PaintedIn(img).Bounds, c.fullPixels) << c.mode;
        EXPECT_EQ(PaintedIn(img).Count, c.count) << c.mode;
    }
}

TEST(GdiPlusGraphics, ClearAndSourceCopyReplacePixels)
{
    QImage img = Canvas(6, 6);
    // An opaque blue ground tells blending from replacing: blending leaves some blue and full
    // alpha.
    img.fill(0xFF0000FF);
    const TGPSolidBrush half(0x80FF0000);
    Paint(img, [&](TGPGraphics& g) {
        g.SetClip(TGPRectF{2, 2, 3, 3});
        // Clear writes the translucent colour as it is, but only within the clip 2..5, so pixel
        // (1, 1) keeps the ground.
        g.Clear(0x80FF0000);
        g.ResetClip();
        g.FillRectangle(&half, 0.f, 0.f, 1.f, 1.f);
        // From here on the same brush replaces pixels where just before it was blended.
        g.SetCompositingMode(CompositingModeSourceCopy);
        g.FillRectangle(&half, 5.f, 5.f, 1.f, 1.f);
    });
    EXPECT_EQ(img.pixel(3, 3), 0x80FF0000u);
    EXPECT_EQ(img.pixel(1, 1), 0xFF0000FFu);
    EXPECT_NE(img.pixel(0, 0), 0x80FF0000u); // blended over
    EXPECT_EQ(img.pixel(5, 5), 0x80FF0000u);
}

TEST(GdiPlusGraphics, SmoothingOffPaintsWholePixels)
{
    struct Case
    {
        TSmoothingMode mode;
        bool partial;
    };
    const Case cases[] = {{SmoothingModeDefault, false},
                          {SmoothingModeNone, false},
                          {SmoothingModeHighSpeed, false},
                          {SmoothingModeAntiAlias, true},
                          {SmoothingModeHighQuality, true}};
    // Slanted edges cross pixels at many fractions, so smoothing must produce shades between red
    // and white.
    const TGPPointF tri[3] = {{1, 1}, {18, 4}, {6, 17}};
    const TGPSolidBrush red(kRed);
    for (const Case& c : cases) {
        QImage img = Canvas(20, 20);
        Paint(img, [&](TGPGraphics& g) {
            g.SetSmoothingMode(c.mode);
            g.FillPolygon(&red, tri, 3);
        });
        std::set<QRgb> colours;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                colours.insert(img.pixel(x, y));
        // Without smoothing there are just two colours, red and white; a third can come only from
        // a partly covered pixel.
        EXPECT_EQ(colours.size() > 2, c.partial) << c.mode;
    }
}

TEST(GdiPlusGraphics, ClipQueriesAnswerInWorldUnits)
{
    QImage img = Canvas(20, 20);
    Paint(img, [](TGPGraphics& g) {
        g.ScaleTransform(2, 2);
        EXPECT_FALSE(g.IsClipEmpty());
        g.SetClip(TGPRectF{5, 5, 20, 20});
        TGPRectF r;
        // The canvas is 10 world units wide at this scale, so of the clip 5..25 just 5..10 is
        // visible. GetClipBounds ignores the canvas and returns the whole clip.
        g.GetVisibleClipBounds(&r);
        EXPECT_EQ(r, (TGPRectF{5, 5, 5, 5}));
        g.GetClipBounds(&r);
        EXPECT_EQ(r, (TGPRectF{5, 5, 20, 20}));
        EXPECT_TRUE(g.IsVisible(6.f, 6.f));
        EXPECT_FALSE(g.IsVisible(2.f, 2.f));
        EXPECT_FALSE(g.IsVisible(12.f, 12.f)); // inside the clip, outside the target

        g.ScaleTransform(0.5f, 0.5f); // back to pixels
        TGPRegion clip;
        // The region is given in the world units in force at the call. The clip was set at 5 with
        // a size of 20 under scale 2; with the scale undone it reads 10 and 40.
        g.GetClip(&clip);
        TGPRectF b;
        clip.GetBounds(&b, &g);
        EXPECT_EQ(b, (TGPRectF{10, 10, 40, 40}));

        // 0..4 does not meet the clip, which begins at 10, so nothing is left.
        g.SetClip(TGPRectF{0, 0, 4, 4}, CombineModeIntersect);
        EXPECT_TRUE(g.IsClipEmpty());
        EXPECT_TRUE(g.IsVisibleClipEmpty());
    });
}

TEST(GdiPlusGraphics, TranslateAndExcludeClip)
{
    QImage img = Canvas(20, 20);
    Paint(img, [](TGPGraphics& g) {
        g.SetClip(TGPRectF{0, 0, 10, 10});
        g.ScaleTransform(2, 2);
        g.TranslateClip(1.f, 0.f); // two device pixels
        // Under scale 2 the shifted clip covers device 2..12 across. This rectangle is device 2..4
        // over the full height, which leaves 4..12 by 10, or 80 pixels.
        g.ExcludeClip(TGPRectF{1, 0, 1, 5});
        g.ResetTransform();
        FillAll(g);
    });
    EXPECT_EQ(PaintedIn(img).Bounds, QRect(4, 0, 8, 10));
    EXPECT_EQ(PaintedIn(img).Count, 80);
}

TEST(GdiPlusGraphics, DeviceContextPaintsInDevicePixels)
{
    QImage img = Canvas(10, 10);
    const TGPSolidBrush red(kRed);
    Paint(img, [&](TGPGraphics& g) {
        g.ScaleTransform(2, 2);
        // While the context is out, the graphics is locked: a second request gets null and drawing
        // returns ObjectBusy.
        HDC dc = g.GetHDC();
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(g.GetHDC(), nullptr);
        EXPECT_EQ(g.FillRectangle(&red, 0.f, 0.f, 5.f, 5.f), ObjectBusy);
        // One pixel is filled although the graphics scales by two, as pixel (1, 1) staying white
        // shows.
        dc->fillRect(QRect(0, 0, 1, 1), QColor(0, 0, 255));
        g.ReleaseHDC(dc);
        // Works again after the release and under the old scale: world 1..2 is device 2..4.
        g.FillRectangle(&red, 1.f, 1.f, 1.f, 1.f);
    });
    EXPECT_EQ(img.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(img.pixel(1, 1), kWhite);
    EXPECT_EQ(PaintedIn(img).Bounds, QRect(2, 2, 2, 2));
}

TEST(GdiPlusGraphics, OnAPainterItKeepsItsMappingAndClipAndLeavesThePainterAsFound)
{
    // The painter maps (x, y) to (2x + 5, 2y + 5) and clips to device pixels 5..8 across.
    const struct
    {
        bool KeepMapping;
        QRectF World; // filled in world units
        QRect Expected;
    } cases[] = {
        {true, QRectF(-1000, -1000, 3000, 3000), QRect(5, 5, 4, 4)},
        {true, QRectF(0, 0, 1, 1), QRect(5, 5, 2, 2)},
        {true, QRectF(1, 0, 1, 2), QRect(7, 5, 2, 4)},
        {false, QRectF(-1000, -1000, 3000, 3000), QRect(0, 0, 10, 10)},
        {false, QRectF(1, 0, 1, 2), QRect(1, 0, 1, 2)},
    };
    for (const auto& c : cases) {
        QImage img = Canvas(10, 10);
        {
            QPainter p(&img);
            p.setClipRect(QRect(5, 5, 4, 4));
            p.translate(5, 5);
            p.scale(2, 2);
            const QTransform before = p.transform();
            {
                // The graphics must be gone before the painter is checked, since its end is what
                // gives the painter back its own state.
                TGPGraphics g(&p, c.KeepMapping);
                const TGPSolidBrush red(kRed);
                EXPECT_EQ(g.FillRectangle(&red, float(c.World.x()), float(c.World.y()), float(c.World.width()),
                                          float(c.World.height())),
                          Ok);
            }
            EXPECT_EQ(p.transform(), before);
            EXPECT_TRUE(p.hasClipping());
        }
        const Painted painted = PaintedIn(img);
        EXPECT_EQ(painted.Bounds, c.Expected) << c.KeepMapping << " " << c.World.x();
        EXPECT_EQ(painted.Count, c.Expected.width() * c.Expected.height());
    }
}

TEST(GdiPlusGraphics, FillRegionAndPathFollowTheirAreas)
{
    QImage img = Canvas(12, 12);
    const TGPSolidBrush red(kRed);
    Paint(img, [&](TGPGraphics& g) {
        TGPRegion ring(TGPRectF{0, 0, 6, 6});
        // The excluded square leaves a hole of 4 pixels in the 36.
        ring.Exclude(TGPRectF{2, 2, 2, 2});
        EXPECT_EQ(g.FillRegion(&red, &ring), Ok);
        // Under the alternate rule the inner rectangle, enclosed twice, counts as outside and
        // becomes the hole.
        TGPGraphicsPath holes(FillModeAlternate);
        holes.AddRectangle(TGPRectF{6, 6, 6, 6});
        holes.AddRectangle(TGPRectF{8, 8, 2, 2});
        EXPECT_EQ(g.FillPath(&red, &holes), Ok);
    });
    EXPECT_EQ(PaintedIn(img).Count, 2 * (36 - 4));
    EXPECT_EQ(img.pixel(2, 2), kWhite);
    EXPECT_EQ(img.pixel(9, 9), kWhite);
}

TEST(GdiPlusGraphics, TransformPointsBetweenSpaces)
{
    QImage img = Canvas(4, 4, 300);
    Paint(img, [](TGPGraphics& g) {
        // World (1, 2) moves to page (2, 2) in inches, and 300 dots per inch make that device
        // (600, 600).
        g.SetPageUnit(UnitInch);
        g.TranslateTransform(1, 0);
        TGPPointF p{1, 2};
        g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
        EXPECT_NEAR(p.X, 600, 1e-3);
        EXPECT_NEAR(p.Y, 600, 1e-3);
        // The way back is taken one space at a time, so an error in the unit shows apart from one
        // in the transform.
        g.TransformPoints(CoordinateSpacePage, CoordinateSpaceDevice, &p, 1);
        EXPECT_NEAR(p.X, 2, 1e-6);
        g.TransformPoints(CoordinateSpaceWorld, CoordinateSpacePage, &p, 1);
        EXPECT_NEAR(p.X, 1, 1e-6);
        EXPECT_NEAR(p.Y, 2, 1e-6);
    });
}

TEST(GdiPlusGraphics, OnAPdfFillsStayVectors)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        // Declared before the graphics and so destroyed after it; the document is complete when
        // the scope ends.
        QPdfWriter pdf(&out);
        pdf.setResolution(600);
        TGPGraphics g(&pdf);
        EXPECT_EQ(g.GetDpiX(), 600);
        TGPPointF p{100, 0}; // display units are hundredths of an inch on paper
        g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
        EXPECT_NEAR(p.X, 600, 1e-3);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // The clip cuts the ellipse at 50. Neither the clip nor the smoothing may turn the fill
        // into an image.
        g.SetClip(TGPRectF{0, 0, 50, 50});
        const TGPSolidBrush red(kRed);
        EXPECT_EQ(g.FillEllipse(&red, 10.f, 10.f, 80.f, 40.f), Ok);
    }
    const QByteArray bytes = out.data();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
}

TEST(GdiPlusGraphics, FailuresAreStatusesNotCrashes)
{
    QImage img = Canvas(4, 4);
    Paint(img, [](TGPGraphics& g) {
        EXPECT_EQ(g.FillRectangle(nullptr, 0.f, 0.f, 1.f, 1.f), InvalidParameter);
        EXPECT_EQ(g.DrawPath(nullptr, nullptr), InvalidParameter);
        // Reading the status also resets it, so the first call reports the failed DrawPath and the
        // second one Ok.
        EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
        EXPECT_EQ(g.GetLastStatus(), Ok);
        const TGPPointF one[1] = {{0, 0}};
        const TGPSolidBrush red(kRed);
        EXPECT_EQ(g.FillPolygon(&red, one, 1), InvalidParameter);
        // A state that was not handed out by Save is ignored and no error.
        EXPECT_EQ(g.Restore(12345), Ok);
    });
    // Without a device the object can still be created and called; its calls fail with a status or
    // null.
    TGPGraphics none(static_cast<QPaintDevice*>(nullptr));
    const TGPSolidBrush red(kRed);
    EXPECT_EQ(none.FillRectangle(&red, 0.f, 0.f, 1.f, 1.f), InvalidParameter);
    EXPECT_EQ(none.GetHDC(), nullptr);
}

// An unwrapped line wider than its box: without trimming and with NoClip drawn whole, as the same
// line centred on the box's middle without a box; trimming cuts it, and without NoClip the box
// clips it.
TEST(GdiPlusGraphics, UnwrappedTextPassesItsBoxOnlyUntrimmedAndUnclipped)
{
    const QString text = QStringLiteral("Charge 0815 / 4711");
    const TGPFont font(QStringLiteral("Arial"), 24, FontStyleRegular, UnitPixel);
    // The box spans 170..230, so its middle is 200, also the middle of the canvas, and there is
    // room on both sides for the line to stick out.
    const TGPRectF box{170, 10, 60, 40};
    auto draw = [&](int32_t flags, TStringTrimming trimming, bool inBox) {
        QImage img = Canvas(400, 60);
        Paint(img, [&](TGPGraphics& g) {
            TGPStringFormat format(flags);
            format.SetAlignment(StringAlignmentCenter);
            format.SetTrimming(trimming);
            const TGPSolidBrush red(kRed);
            if (inBox)
                EXPECT_EQ(g.DrawString(text, -1, &font, box, &format, &red), Ok);
            else
                EXPECT_EQ(
                    g.DrawString(text, -1, &font, TGPPointF{box.X + box.Width / 2, box.Y}, &format, &red),
                    Ok);
        });
        return img;
    };
    const int32_t noWrapNoClip = StringFormatFlagsNoWrap | StringFormatFlagsNoClip;
    const QImage whole = draw(noWrapNoClip, StringTrimmingNone, true);
    const Painted ink = PaintedIn(whole);
    // The ink must pass the box by more than 40 pixels on either side; otherwise the cuts below
    // would prove little.
    EXPECT_LT(ink.Bounds.left(), 170 - 40);
    EXPECT_GT(ink.Bounds.right(), 230 + 40);
    EXPECT_TRUE(whole == draw(noWrapNoClip, StringTrimmingNone, false));
    // The first pair trims with clipping off, the second clips with trimming off, so each means of
    // cutting is tested by itself. The cast gives both pairs the same type, which the braced list
    // needs.
    for (const auto& [flags, trimming] : {std::pair{noWrapNoClip, StringTrimmingCharacter},
                                          std::pair{int32_t(StringFormatFlagsNoWrap), StringTrimmingNone}}) {
        SCOPED_TRACE(testing::Message() << flags << " " << trimming);
        const Painted cut = PaintedIn(draw(flags, trimming, true));
        // Something must be left, as an empty picture would pass the limits below. These allow two
        // pixels of ink beyond the box.
        EXPECT_GT(cut.Count, 0);
        EXPECT_GE(cut.Bounds.left(), 170 - 2);
        EXPECT_LE(cut.Bounds.right(), 230 + 2);
    }
}

} // namespace

namespace {

// ---------------------------------------------------------------- clips to a letter's outline

// A letter's outline, about 40 wide: text set in a font, or with no text a "W" drawn with sharp inner
// notches.
std::unique_ptr<TGPGraphicsPath> Letter(const QString& text = {})
{
    // The caller owns the path. A call such as Letter(text).get() inside an argument list is
    // sound, since the temporary lives until the full expression ends.
    auto path = std::make_unique<TGPGraphicsPath>();
    if (!text.isEmpty()) {
        const TGPFontFamily family(QStringLiteral("Arial"));
        path->AddString(text, -1, &family, FontStyleRegular, 40, TGPPointF{0, 0}, nullptr);
        return path;
    }
    const TGPPointF pts[] = {{0, 0},   {6, 0},   {11, 20}, {17, 0},  {23, 0},
                             {29, 20}, {34, 0},  {40, 0},  {32, 30}, {26, 30},
                             {20, 9},  {14, 30}, {8, 30}};
    path->AddPolygon(pts, int32_t(std::size(pts)));
    return path;
}

// The letter half as large again, turned about the middle of the canvas.
void Turn(TGPGraphics& g, float angle)
{
    // Each call is prepended, so a point goes through them from the last to the first: (20, 20)
    // moves to the origin, is scaled and turned there and ends at (60, 60). In another order the
    // letter would leave the canvas.
    g.TranslateTransform(60, 60);
    g.RotateTransform(angle);
    g.ScaleTransform(1.5f, 1.5f);
    g.TranslateTransform(-20, -20);
}

// Pixels painted by filling the letter itself under the same transform.
QImage LetterFilled(const QString& text, float angle, ARGB c, bool smooth = false)
{
    // The picture serves as the reference: the clip is compared with how the same outline fills,
    // so no pixel has to be worked out by hand.
    QImage img = Canvas(120, 120);
    Paint(img, [&](TGPGraphics& g) {
        g.SetSmoothingMode(smooth ? SmoothingModeAntiAlias : SmoothingModeNone);
        Turn(g, angle);
        const TGPSolidBrush brush(c);
        g.FillPath(&brush, Letter(text).get());
    });
    return img;
}

TEST(GdiPlusGraphics, ClipToALetterThenToARectangle)
{
    struct Case
    {
        float angle;
        float grow; // the rectangle against the letter's bounds
        TCombineMode first;
        QString text;
    };
    // Replace and Intersect must agree here, since a new graphics has no clip to intersect with.
    const Case cases[] = {
        {0, 0, CombineModeReplace, {}},
        {30, 0, CombineModeReplace, {}},
        {30, 0, CombineModeIntersect, {}},
        {-45, 0, CombineModeReplace, {}},
        {90, 0, CombineModeIntersect, {}},
        {30, 5, CombineModeReplace, {}},
        {30, -3, CombineModeReplace, {}},
        {0, -3, CombineModeIntersect, {}},
        {12, 0.5f, CombineModeIntersect, {}},
        {0, 0, CombineModeReplace, QStringLiteral("W")},
        {30, 0, CombineModeReplace, QStringLiteral("W")},
        {30, 0, CombineModeIntersect, QStringLiteral("g")},
        {30, 0, CombineModeReplace, QStringLiteral("O")},
        {-60, 0, CombineModeIntersect, QStringLiteral("B")},
        {30, 4, CombineModeReplace, QStringLiteral("g")},
        {30, -2, CombineModeReplace, QStringLiteral("O")},
    };
    for (const Case& c : cases) {
        const auto letter = Letter(c.text);
        TGPRectF bounds;
        // Taken in the letter's own units, before any turning; the rectangle is later turned along
        // with the letter. For the drawn W, 40 by 30, a grow of -3 gives a rectangle at (3, 3) of
        // 34 by 24.
        letter->GetBounds(&bounds);
        const TGPRectF rect{bounds.X - c.grow, bounds.Y - c.grow, bounds.Width + 2 * c.grow,
                            bounds.Height + 2 * c.grow};
        QImage img = Canvas(120, 120);
        Paint(img, [&](TGPGraphics& g) {
            Turn(g, c.angle);
            // The letter must go in first, so that the rectangle meets a clip that is already a
            // complex outline.
            g.SetClip(letter.get(), c.first);
            g.IntersectClip(rect);
            FillAll(g);
        });
        // the letter's pixels, less those outside a smaller rectangle
        const QImage want = LetterFilled(c.text, c.angle, kRed);
        int missing = 0, extra = 0, wanted = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // The comparison runs both ways: missing counts letter pixels the clip held back,
                // extra counts pixels it let through beside the letter.
                const bool w = want.pixel(x, y) == kRed, got = img.pixel(x, y) == kRed;
                wanted += w;
                missing += w && !got;
                extra += got && !w;
            }
        const std::string what = c.text.toStdString() + " angle " + std::to_string(c.angle) + " grow " + std::to_string(c.grow);
        // Makes sure there was a letter to compare; with an empty one the checks below would mean
        // nothing.
        EXPECT_GT(wanted, 500) << what;
        EXPECT_EQ(extra, 0) << what;
        // A rectangle at least as large as the bounds may cost two pixels of rounding at the edge.
        // A smaller one rightly cuts some off, but less than half.
        if (c.grow >= 0)
            EXPECT_LE(missing, 2) << what;
        else
            EXPECT_LT(missing, wanted / 2) << what;
    }
}

TEST(GdiPlusGraphics, ExcludedLetterLetsNothingThrough)
{
    struct Case
    {
        float angle;
        QString text;
        // The letter is taken out of a finite clip when set, otherwise out of the unlimited one.
        bool field;  // first clipped to the canvas
        bool smooth; // pixels wholly inside the letter stay untouched
    };
    const Case cases[] = {{0, {}, false, false},
                          {30, {}, false, false},
                          {-17, {}, true, false},
                          {30, {}, true, true},
                          {0, QStringLiteral("W"), true, false},
                          {30, QStringLiteral("W"), false, false},
                          {30, QStringLiteral("W"), true, false},
                          {30, QStringLiteral("W"), false, true},
                          {30, QStringLiteral("M"), true, true},
                          {-40, QStringLiteral("V"), true, false},
                          {30, QStringLiteral("g"), false, false},
                          {30, QStringLiteral("S"), true, false},
                          {0, QStringLiteral("e"), false, false}};
    for (const auto& [angle, text, field, smooth] : cases) {
        const QImage letter = LetterFilled(text, angle, 0xFF0000FF, smooth);
        // The canvas starts with the blue letter on it. QImage shares its data until one copy is
        // painted on, so the reference stays unchanged.
        QImage img = letter;
        Paint(img, [&](TGPGraphics& g) {
            g.SetSmoothingMode(smooth ? SmoothingModeAntiAlias : SmoothingModeNone);
            if (field)
                g.SetClip(TGPRectF{0, 0, 120, 120});
            Turn(g, angle);
            g.SetClip(Letter(text).get(), CombineModeExclude);
            FillAll(g);
        });
        // the clip shares the letter's edges: no pixel of the letter is painted over, all others are
        int through = 0, letterPixels = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (letter.pixel(x, y) == 0xFF0000FF) {
                    ++letterPixels;
                    // A blue pixel has red 0, so red rises as soon as the fill leaks through.
                    through += qRed(img.pixel(x, y)) > 8; // rounding of a smooth edge aside
                }
        EXPECT_GT(letterPixels, 300);
        EXPECT_EQ(through, 0) << text.toStdString() << " angle " << angle;
        if (!smooth) {
            // Without smoothing a pixel belongs either to the letter or to the fill, so the two
            // counts add up to 14400. Smoothed edges are neither, hence the condition.
            EXPECT_EQ(PaintedIn(img).Count, 120 * 120 - letterPixels) << text.toStdString() << " angle " << angle;
        }
    }
}

} // namespace

namespace {

// A pen thinner than a pixel still draws one pixel wide without antialiasing.
TEST(GdiPlusGraphics, ThinPensDrawOnePixelWithoutAntialiasing)
{
    // All three widths are below one pixel, and a line this thin may pass between pixel centres
    // and vanish if filled as an exact shape.
    for (float width : {0.05f, 0.3f, 0.9f}) {
        QImage img = Canvas(40, 40);
        Paint(img, [&](TGPGraphics& g) {
            g.SetSmoothingMode(SmoothingModeNone);
            const TGPPen pen(kRed, width);
            // The line lies at 10.4, away from the row's centre at 10.5; a pen of width 0.05 does
            // not reach that centre.
            EXPECT_EQ(g.DrawLine(&pen, 5.3f, 10.4f, 35.3f, 10.4f), Ok);
            EXPECT_EQ(g.DrawLine(&pen, 20.4f, 15.3f, 20.4f, 35.3f), Ok);
        });
        const Painted p = PaintedIn(img);
        // The lines are 30 and 20 long, so one pixel of width gives at least 50. Rows 10 to 35
        // make a height of 26, and the limit of 27 leaves one row to spare.
        EXPECT_GE(p.Count, 50) << width;
        EXPECT_LE(p.Bounds.height(), 27) << width;
    }
}

} // namespace

} // namespace GdiPlusGraphicsTest
