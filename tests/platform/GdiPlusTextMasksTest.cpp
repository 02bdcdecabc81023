/*
 * Checks that filling text, gradients and outlines through cached masks gives the pixels of the
 * plain fill, to within one step per channel. A drawing is painted once with masks switched off
 * and again with them on, and the images are compared. The counters of the mask cache then show
 * which way was taken, since equal pixels alone would not tell. Switch, cache and counters are
 * shared by the whole process, so a test clears the cache before it reads the counters.
 */
#include "platform/gdiplus/GdiPlusTextMasks.h"

#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"

#include "ImageDifference.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace GdiPlusTextMasksTest {

namespace {

// Turns masks off for one scope, also when the scope is left early. The destructor switches them
// on without looking at the earlier state, so these guards must not be nested: the inner one would
// end the effect of the outer.
struct TMasksOff
{
    TMasksOff() { gdip::SetTextMasksEnabled(false); }
    ~TMasksOff() { gdip::SetTextMasksEnabled(true); }
};

// Paints on a target two inches wide and one high, 50.8 by 25.4 mm. Drawing is in millimetres, so
// the same callback covers the same area at any resolution: 192 by 96 pixels at 96 dpi, 1200 by
// 600 at 600.
QImage Paint(QImage::Format Format, int Dpi, const std::function<void(TGPGraphics&)>& Draw)
{
    const int side = Dpi * 2;
    QImage img(side, side / 2, Format);
    // QImage keeps whole dots per metre, so the value is rounded: 96 / 0.0254 = 3779.5 becomes
    // 3780.
    img.setDotsPerMeterX(int(Dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(Dpi / 0.0254 + 0.5));
    // Format_ARGB32 starts transparent, the other formats white, so blending onto an empty target
    // is covered as well.
    img.fill(Format == QImage::Format_ARGB32 ? 0x00000000u : 0xFFFFFFFFu);
    {
        // The graphics object lives in its own block so that it is finished with the image before
        // the image is returned.
        TGPGraphics g(&img);
        g.SetPageUnit(UnitMillimeter);
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        Draw(g);
    }
    return img;
}

// Two white images would compare equal too, so the tests also ask for a number of dark pixels.
int InkPixels(const QImage& Img)
{
    int n = 0;
    for (int y = 0; y < Img.height(); ++y)
        for (int x = 0; x < Img.width(); ++x)
            n += qGray(Img.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

// The positions fall between pixels on purpose: 1.3 mm at 96 dpi is 4.91 pixels, so a mask placed
// on whole pixels would show a difference.
void Texts(TGPGraphics& g)
{
    const TGPLinearGradientBrush gradient(TGPRectF{5, 5, 30, 12}, 0xFFFFFF00u, 0xFF0080FFu,
                                          LinearGradientModeHorizontal);
    g.FillRectangle(&gradient, 5.0f, 5.0f, 30.0f, 12.0f);
    const TGPSolidBrush black(0xFF000000u), blue(0xFF0000C0u), red(0x80FF0000u);
    const TGPFont plain(QStringLiteral("Arial"), 10, FontStyleRegular, UnitPoint);
    const TGPFont bold(QStringLiteral("Arial"), 9, FontStyleBold, UnitPoint);
    const TGPFont italic(QStringLiteral("Times New Roman"), 11, FontStyleItalic, UnitPoint);
    g.DrawString(QStringLiteral("Etikett Nr. 4711, Charge 08/15"), -1, &plain, TGPPointF{1.3f, 1.1f}, &black);
    g.DrawString(QStringLiteral("Größe: 250 g · Zutaten"), -1, &bold, TGPPointF{2.17f, 7.4f}, &blue);
    g.DrawString(QStringLiteral("Mindestens haltbar bis"), -1, &italic, TGPPointF{0.6f, 12.9f}, &red);
    // Has to come before the transforms, so that they are undone when the function returns. The
    // last text starts at (30, 14) mm and is turned about that point.
    const TGPStateGuard turned(&g);
    g.TranslateTransform(30, 14);
    g.RotateTransform(-30);
    g.DrawString(QStringLiteral("gedreht 30°"), -1, &plain, TGPPointF{0, 0}, &black);
}

} // namespace

// The masked fill against the plain one: plain, bold, italic and turned texts, opaque and half
// transparent, over a gradient, on every 32-bit target kind at screen and printer resolutions.
TEST(GdiPlusTextMasks, GiveThePixelsOfThePlainFill)
{
    const QImage::Format formats[] = {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32,
                                      QImage::Format_RGB32};
    for (const int dpi : {96, 300, 600})
        for (const QImage::Format format : formats) {
            // Also sets the counters back to zero, without which the exact counts below would hold
            // for the first round only.
            gdip::ClearTextMasks();
            QImage plain;
            {
                // The plain picture is painted after the clearing but before the counters are
                // read, so the counts also show that a paint with masks off makes none.
                TMasksOff off;
                plain = Paint(format, dpi, Texts);
            }
            const QImage first = Paint(format, dpi, Texts);
            const gdip::TTextMaskStats made = gdip::TextMaskStats();
            // The same drawing again must find its masks in the cache. The counters add up over
            // both paints, so the hits rise to the number of masks while the misses stay as they
            // were.
            const QImage again = Paint(format, dpi, Texts);
            const gdip::TTextMaskStats reused = gdip::TextMaskStats();
            SCOPED_TRACE(testing::Message() << dpi << " dpi, format " << int(format));
            EXPECT_GT(InkPixels(plain), 100);
            // One step per channel is left for rounding, as blending through a mask may round
            // differently from a direct fill.
            EXPECT_LE(MaxChannelDifference(plain, first), 1);
            EXPECT_LE(MaxChannelDifference(plain, again), 1);
            // Four texts, and the gradient but on unpremultiplied targets.
            const size_t masks = format == QImage::Format_ARGB32 ? 4u : 5u;
            EXPECT_EQ(made.Misses, masks);
            EXPECT_EQ(reused.Hits, masks);
            EXPECT_EQ(reused.Misses, masks);
        }
}

// Smooth solid outlines (a field's frame, a free shape's line) come from masks too, with the pixels
// of the plain fill; a dashed one as well, a non-smooth one is filled plainly.
TEST(GdiPlusTextMasks, SmoothOutlinesGiveThePixelsOfThePlainFill)
{
    const auto outlines = [](TGPGraphics& g) {
        TGPPen frame(0xFF202080u, 0.6f);
        g.DrawRectangle(&frame, TGPRectF{3.3f, 2.1f, 40.2f, 18.7f});
        TGPGraphicsPath wave;
        wave.AddBezier(5.f, 12.f, 15.f, 2.f, 25.f, 22.f, 45.f, 12.f);
        // Three quarters opaque (0xC0 of 0xFF), so an outline blended twice where it meets itself
        // would come out darker.
        TGPPen line(0xC0A00000u, 1.3f);
        g.DrawPath(&line, &wave);
        TGPPen dashed(0xFF000000u, 0.4f);
        dashed.SetDashStyle(DashStyleDash);
        g.DrawEllipse(&dashed, TGPRectF{50.f, 3.f, 20.f, 16.f});
    };
    for (const int dpi : {96, 300})
        for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, format " << int(format));
            gdip::ClearTextMasks();
            QImage plain;
            {
                TMasksOff off;
                plain = Paint(format, dpi, outlines);
            }
            const QImage first = Paint(format, dpi, outlines);
            const gdip::TTextMaskStats made = gdip::TextMaskStats();
            const QImage again = Paint(format, dpi, outlines);
            const gdip::TTextMaskStats reused = gdip::TextMaskStats();
            EXPECT_GT(InkPixels(plain), 50);
            EXPECT_LE(MaxChannelDifference(plain, first), 1);
            EXPECT_LE(MaxChannelDifference(plain, again), 1);
            // One mask for each of the three outlines, the dashed one included: its dashes share a
            // single mask.
            EXPECT_EQ(made.Misses, 3u);
            EXPECT_EQ(reused.Hits, 3u);
        }
    gdip::ClearTextMasks();
    Paint(QImage::Format_ARGB32_Premultiplied, 300, [&](TGPGraphics& g) {
        // Runs after Paint has set anti-aliasing and overrides it. The picture is dropped, as only
        // the counter matters here.
        g.SetSmoothingMode(SmoothingModeNone);
        outlines(g);
    });
    EXPECT_EQ(gdip::TextMaskStats().Misses, 0u);
}

// A clip through the letters, a text leaving the target and a non-32-bit target: plain fill.
TEST(GdiPlusTextMasks, ClipsAndOtherTargetsKeepThePlainFill)
{
    const TGPFont font(QStringLiteral("Arial"), 14, FontStyleRegular, UnitPoint);
    const TGPSolidBrush black(0xFF000000u);
    // Masked says whether the text should go through a mask, which the miss counter shows. The
    // pixels must match the plain fill either way.
    struct Case
    {
        const char* Name;
        QImage::Format Format;
        // The callbacks capture the font and the brush by reference, so both are declared before
        // the table and outlive it.
        std::function<void(TGPGraphics&)> Draw;
        bool Masked;
    } cases[] = {
        {"clip inside the letters", QImage::Format_ARGB32_Premultiplied,
         [&](TGPGraphics& g) {
             // The letters are about 5 mm high and start at (2, 1) mm, so this clip of 9.7 by 2.6
             // mm cuts through them.
             g.SetClip(TGPRectF{3.3f, 2.1f, 9.7f, 2.6f});
             g.DrawString(QStringLiteral("Geschnitten"), -1, &font, TGPPointF{2, 1}, &black);
         },
         false},
        {"clip around the text", QImage::Format_ARGB32_Premultiplied,
         [&](TGPGraphics& g) {
             g.SetClip(TGPRectF{0.5f, 0.5f, 60, 20});
             g.DrawString(QStringLiteral("Umgeben"), -1, &font, TGPPointF{2, 1}, &black);
         },
         true},
        {"past the left edge", QImage::Format_RGB32,
         [&](TGPGraphics& g) { g.DrawString(QStringLiteral("Links"), -1, &font, TGPPointF{-3.21f, 1}, &black); },
         false},
        {"16-bit target", QImage::Format_RGB16,
         [&](TGPGraphics& g) { g.DrawString(QStringLiteral("Farben"), -1, &font, TGPPointF{2, 1}, &black); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        gdip::ClearTextMasks();
        QImage plain;
        {
            TMasksOff off;
            plain = Paint(c.Format, 300, c.Draw);
        }
        const QImage masked = Paint(c.Format, 300, c.Draw);
        EXPECT_EQ(gdip::TextMaskStats().Misses, c.Masked ? 1u : 0u);
        EXPECT_GT(InkPixels(plain), 50);
        // Stricter than the other tests: these pictures have to be identical, including the one
        // drawn through a mask.
        EXPECT_TRUE(plain == masked);
    }
}

// In a curved clip a gradient and text outlines fill through masks that take the clip themselves,
// with the pixels of the plain fill; with the masks off the plain fill keeps to the clip.
TEST(GdiPlusTextMasks, FillsInACurvedClipKeepToIt)
{
    // The oval spans 4 to 44 mm by 2 to 22 mm and the gradient rectangle reaches past it on all
    // sides, so the gradient's visible edge is the clip. The small ellipse lies wholly inside; the
    // red rectangle runs from 38 to 48 mm and crosses the clip's right edge.
    const auto draw = [](TGPGraphics& g) {
        TGPGraphicsPath oval;
        oval.AddEllipse(TGPRectF{4, 2, 40, 20});
        g.SetClip(&oval, CombineModeIntersect);
        const TGPLinearGradientBrush gradient(TGPRectF{0, 0, 50, 25}, 0xFFFFFF00u, 0xFF0080FFu,
                                              LinearGradientModeVertical);
        g.FillRectangle(&gradient, 0.0f, 0.0f, 50.0f, 25.0f);
        const TGPSolidBrush black(0xFF000000u), red(0xC0FF0000u);
        TGPGraphicsPath inside, across;
        inside.AddEllipse(TGPRectF{18.3f, 8.1f, 8, 6});
        across.AddRectangle(TGPRectF{38, 6, 10, 8});
        g.FillTextPath(&black, &inside);
        g.FillTextPath(&red, &across);
    };
    for (const int dpi : {96, 300})
        for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, format " << int(format));
            gdip::ClearTextMasks();
            QImage plain;
            {
                TMasksOff off;
                plain = Paint(format, dpi, draw);
            }
            const QImage masked = Paint(format, dpi, draw);
            // the gradient and the outline inside; the one across the clip's edge is filled plainly
            EXPECT_EQ(gdip::TextMaskStats().Misses, 2u);
            EXPECT_LE(MaxChannelDifference(plain, masked), 1);
            EXPECT_GT(InkPixels(plain), 50);
            // From millimetres to a pixel index, cut down to a whole number: 41 mm at 96 dpi is
            // 154.96, so pixel 154.
            const auto px = [dpi](double Mm) { return int(Mm * dpi / 25.4); };
            // Both pictures are checked at fixed points, since comparing them with each other
            // would miss an error they share. as_const gives both pointers the same type, which
            // the braced list needs because plain is not const and masked is.
            for (const QImage* img : {&std::as_const(plain), &masked}) {
                EXPECT_EQ(img->pixel(px(1), px(1)), 0xFFFFFFFFu) << "outside the clip";
                EXPECT_EQ(img->pixel(px(47), px(10)), 0xFFFFFFFFu) << "the outline across, outside";
                // The gradient is vertical, so two pixels of one row have the same colour unless
                // something lies over one of them. At 10 mm down the oval ends near 43.6 mm, so 41
                // is inside the clip and under the red rectangle, while 30 shows the bare
                // gradient.
                EXPECT_NE(img->pixel(px(41), px(10)), img->pixel(px(30), px(10)))
                    << "the outline across, inside";
                // Close to the centre of the small ellipse, at (22.3, 11.1) mm, where opaque black
                // must cover the gradient completely.
                EXPECT_EQ(img->pixel(px(22), px(11)), 0xFF000000u) << "the outline inside";
            }
        }
}

} // namespace GdiPlusTextMasksTest
