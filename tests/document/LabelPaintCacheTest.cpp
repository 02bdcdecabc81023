// A label of text and area fields painted as the print side paints it, with the caches of the
// text path (the fields' glyph runs, the coverage masks of raster targets) and the masks of
// gradient fills against the plain fill: the same pixels, and after a change the new state.
// Design-view areas drawn from screen copies of their show bitmaps against sampling them.
#include "DocumentTestSupport.h"
#include "FakeImageInfos.h"

#include "document/FeldFlaeche.h"
#include "document/FeldText.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/gdiplus/GdiPlusTextMasks.h"
#include "text/SchriftInfo.h"

#include "ImageDifference.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <thread>
#include <memory>
#include <vector>

namespace LabelPaintCacheTest {

namespace {

struct TNoRegionFont
{
    TNoRegionFont()
    {
        SetRegionFontSource([](const TLayoutBereich*) -> const TFontInfo* { return nullptr; });
    }
    ~TNoRegionFont() { SetRegionFontSource({}); }
};

struct TMasksOff
{
    TMasksOff() { gdip::SetTextMasksEnabled(false); }
    ~TMasksOff() { gdip::SetTextMasksEnabled(true); }
};

// A label of 60 x 30 mm; world units are tenths of a millimetre.
struct TLabel : TFakeDocument
{
    TFakeRegion Region{{0, 0, 600, 300}, {0, 0, 600, 300}, 0, 0, 0};
    TNoRegionFont NoFont;
    TFakePictures Pictures;
    std::vector<std::unique_ptr<TFeldBasis>> Felder;

    TLabel() { Bereiche.Regions = {&Region}; }

    TFeldText& AddText(const QString& Text, float X, float Y, const TFontInfo& Font)
    {
        auto* t = new TFeldText();
        t->SetBereich(AsBereich(&Region));
        t->SetPosX(X);
        t->SetPosY(Y);
        t->SetWidth(420);
        t->SetHeight(60);
        t->SetTextFont(Font);
        t->SetUseParentFont(false);
        t->SetText(Text);
        Felder.emplace_back(t);
        return *t;
    }

    // Plain, bold, italic, turned and outlined texts over a gradient area.
    void Build()
    {
        auto* area = new TFeldFlaeche();
        area->SetBereich(AsBereich(&Region));
        area->SetPosX(20);
        area->SetPosY(20);
        area->SetWidth(560);
        area->SetHeight(120);
        area->SetDoOuterFill(true);
        area->InnerFill()->Reset(bfVert, 0xFFFFF0A0, 0xFF60A0FF, true);
        Felder.emplace_back(area);
        AddText(QStringLiteral("Etikett Nr. 4711"), 30, 20, TFontInfo(QStringLiteral("Arial"), 12, 0xFF000000));
        TFontInfo bold(QStringLiteral("Arial"), 10, 0xFF0000C0);
        bold.SetBold(true);
        AddText(QStringLiteral("Größe: 250 g"), 30, 80, bold);
        TFontInfo italic(QStringLiteral("Times New Roman"), 11, 0xC0A00000);
        italic.SetItalic(true);
        AddText(QStringLiteral("Mindestens haltbar"), 30, 140, italic);
        AddText(QStringLiteral("gedreht"), 330, 160, TFontInfo(QStringLiteral("Arial"), 14, 0xFF006000))
            .SetFldAngle(30);
        TFeldText& outlined =
            AddText(QStringLiteral("Umriss"), 30, 210, TFontInfo(QStringLiteral("Arial"), 16, 0xFFFFFFFF));
        outlined.SchriftInfo()->SetTextOutline(toOutline);
        outlined.SchriftInfo()->SetFarbeUL1(0xFF202020);
        outlined.SchriftInfo()->SetBreiteUL1(3);
    }

    QImage Paint(int Dpi, TPixelFormat Format = PixelFormat32bppPARGB)
    {
        const int w = int(60 / 25.4 * Dpi + 0.5), h = int(30 / 25.4 * Dpi + 0.5);
        TGPBitmap bitmap(w, h, Format);
        bitmap.SetResolution(float(Dpi), float(Dpi));
        {
            TMyGraphics g(&bitmap);
            g.Clear(0xFFFFFFFFu);
            g.SetPageUnit(UnitMillimeter);
            g.FFaktor = 0.1f;
            g.SetPageScale(0.1f);
            g.SetTextRenderingHint(TextRenderingHintAntiAlias);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            TPaintContext Druck;
            Druck.IsPrinting = true;
            g.SetPaintContext(&Druck);
            for (const auto& f : Felder)
                f->Paint(&g);
        }
        return gdip::ImagePixels(bitmap).convertToFormat(QImage::Format_ARGB32);
    }
};

int DifferentPixels(const QImage& A, const QImage& B)
{
    int n = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            n += A.pixel(x, y) != B.pixel(x, y) ? 1 : 0;
    return n;
}

// Area fields of the design view (plain, turned, outlined, gradient) drawn from their show bitmaps.
struct TShowLabel : TFakeDocument
{
    TFakeRegion Region{{0, 0, 600, 300}, {0, 0, 600, 300}, 0, 0, 0};
    std::vector<std::unique_ptr<TFeldFlaeche>> Felder;

    TShowLabel()
    {
        Bereiche.Regions = {&Region};
        for (int i = 0; i < 4; ++i) {
            auto f = std::make_unique<TFeldFlaeche>();
            f->SetBereich(AsBereich(&Region));
            f->SetPosX(20 + 140 * float(i));
            f->SetPosY(30 + 17.3f * float(i));
            f->SetWidth(110);
            f->SetHeight(170);
            f->SetDoOuterFill(true);
            f->InnerFill()->Reset(bfVert, 0xFFFFF0A0, 0xC060A0FF, true);
            if (i == 1)
                f->SetFldAngle(30);
            if (i == 2)
                f->OuterFill()->SetLineWidth(9);
            Felder.push_back(std::move(f));
        }
    }

    // Scale pixels per world unit, the label moved by Shift device pixels. Sampled draws each show
    // bitmap as the plain sampled drawing does, without a screen copy.
    QImage Paint(float Scale, float Shift, bool Sampled)
    {
        const int w = int(600 * Scale) + 8, h = int(300 * Scale) + 8;
        TGPBitmap bitmap(w, h, PixelFormat32bppRGB);
        {
            TMyGraphics g(&bitmap);
            g.Clear(0xFFF0F0F0u);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.TranslateTransform(Shift, Shift);
            g.ScaleTransform(Scale, Scale);
            for (const auto& f : Felder) {
                if (!Sampled) {
                    f->Paint(&g);
                    continue;
                }
                f->PaintFrame(&g, [&f](TMyGraphics* G) {
                    if (!f->ShowBitmap())
                        f->CreateShowBitmap(G);
                    TGPBitmap* b = f->ShowBitmap();
                    G->DrawImage(b, f->BmpRect(), 0, 0, float(b->GetWidth()), float(b->GetHeight()), UnitPixel);
                });
            }
        }
        return gdip::ImagePixels(bitmap).convertToFormat(QImage::Format_ARGB32);
    }
};

} // namespace

// Fresh fields with the plain fill against the cached paths, cold and warm, on the 32-bit
// targets at screen and printer resolutions.
TEST(LabelPaintCache, CachedPathsGiveThePixelsOfThePlainFill)
{
    for (const int dpi : {96, 300, 600})
        for (const TPixelFormat format : {PixelFormat32bppPARGB, PixelFormat32bppRGB}) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, format " << int(format));
            gdip::ClearTextMasks();
            QImage plain;
            {
                TMasksOff off;
                TLabel label;
                label.Build();
                plain = label.Paint(dpi, format);
            }
            TLabel label;
            label.Build();
            const QImage cold = label.Paint(dpi, format);
            const size_t made = gdip::TextMaskStats().Misses;
            const QImage warm = label.Paint(dpi, format);
            EXPECT_GE(made, 4u);
            EXPECT_GE(gdip::TextMaskStats().Hits, made);
            EXPECT_LE(MaxChannelDifference(plain, cold), 1);
            EXPECT_LE(MaxChannelDifference(plain, warm), 1);
            QImage paper(plain.size(), plain.format());
            paper.fill(0xFFFFFFFFu);
            EXPECT_GT(DifferentPixels(plain, paper), dpi * 10);
        }
}

// A warm label changed and painted again equals a fresh label built with the change and painted
// plainly, and differs from the picture before the change.
TEST(LabelPaintCache, CachesFollowChanges)
{
    const auto text = [](TLabel& L) -> TFeldText& { return static_cast<TFeldText&>(*L.Felder[1]); };
    const struct
    {
        const char* Name;
        std::function<void(TLabel&)> Change;
        int Dpi;
    } changes[] = {
        {"font", [&](TLabel& L) {
             TFontInfo f(text(L).TextFont());
             f.SetName(QStringLiteral("Times New Roman"));
             text(L).SetTextFont(f);
         }, 300},
        {"size", [&](TLabel& L) {
             TFontInfo f(text(L).TextFont());
             f.SetSize(16);
             text(L).SetTextFont(f);
         }, 300},
        {"colour", [&](TLabel& L) {
             TFontInfo f(text(L).TextFont());
             f.SetColor(0xFFC00000);
             text(L).SetTextFont(f);
         }, 300},
        {"text", [&](TLabel& L) { text(L).SetText(QStringLiteral("Etikett Nr. 4712")); }, 300},
        {"position", [&](TLabel& L) { text(L).SetPosX(text(L).PosX() + 3.7f); }, 300},
        {"zoom", [](TLabel&) {}, 600},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        TLabel warm;
        warm.Build();
        warm.Paint(300);
        const QImage before = warm.Paint(300);
        c.Change(warm);
        const QImage after = warm.Paint(c.Dpi);
        QImage fresh;
        {
            TMasksOff off;
            TLabel label;
            label.Build();
            c.Change(label);
            fresh = label.Paint(c.Dpi);
        }
        EXPECT_LE(MaxChannelDifference(fresh, after), 1);
        if (after.size() == before.size()) {
            EXPECT_GT(DifferentPixels(before, after), 20);
        }
    }
}

// As the zoom thread does: a worker renders the show bitmaps of text fields while the main thread
// paints texts of the same font; the shared glyph and mask caches give both their own pixels.
TEST(LabelPaintCache, WorkerRendersTextsWhileTheMainThreadDrawsTheSameFont)
{
    TLabel label;
    const TFontInfo font(QStringLiteral("Arial"), 12, 0xFF000000);
    TFeldText& worked = label.AddText(QStringLiteral("Etikett Nr. 4711"), 30, 20, font);
    TFeldText& painted = label.AddText(QStringLiteral("Charge 08/15"), 30, 100, font);
    gdip::ClearTextMasks();
    const QImage alone = gdip::ImagePixels(*worked.CreateBitmap(2.5f, 2.5f));
    std::vector<QImage> rendered;
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i) {
            worked.ResetTextChars();
            rendered.push_back(gdip::ImagePixels(*worked.CreateBitmap(2.5f, 2.5f)));
        }
    });
    const TGPFont gpFont(QStringLiteral("Arial"), 12, FontStyleRegular, UnitPoint);
    const TGPSolidBrush black(0xFF000000u);
    for (int i = 0; i < 20; ++i) {
        TGPBitmap bitmap(800, 400, PixelFormat32bppARGB);
        TMyGraphics g(&bitmap);
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.DrawString(QStringLiteral("Etikett Nr. 4711"), -1, &gpFont, TGPPointF{float(i), 3}, &black);
        painted.ResetTextChars();
        painted.Paint(&g);
    }
    worker.join();
    ASSERT_EQ(rendered.size(), 20u);
    for (const QImage& r : rendered)
        EXPECT_TRUE(r == alone);
}

// The design view samples each show bitmap once into a copy at the view's scale and pixel phase and
// blends that copy pixel for pixel: the pixels of sampling on every paint, at screen scales, whole
// and fractional positions, cold and warm.
TEST(LabelPaintCache, ScreenCopiesOfShowBitmapsGiveTheSampledPixels)
{
    for (const float scale : {0.378f, 1.0f, 1.512f})
        for (const float shift : {0.0f, 0.37f}) {
            SCOPED_TRACE(testing::Message() << scale << " px per unit, moved " << shift);
            TShowLabel label;
            const QImage sampled = label.Paint(scale, shift, true);
            const QImage cold = label.Paint(scale, shift, false);
            const QImage warm = label.Paint(scale, shift, false);
            EXPECT_LE(MaxChannelDifference(sampled, cold), 1);
            EXPECT_LE(MaxChannelDifference(sampled, warm), 1);
            QImage paper(sampled.size(), sampled.format());
            paper.fill(0xFFF0F0F0u);
            EXPECT_GT(DifferentPixels(sampled, paper), int(4 * 110 * 170 * scale * scale * 0.9f));
        }
}

// After a change the copy is made again: a warm label changed equals a fresh one with the change,
// sampled, and differs from before.
TEST(LabelPaintCache, ScreenCopiesFollowChanges)
{
    const struct
    {
        const char* Name;
        std::function<void(TShowLabel&)> Change;
        float Scale, Shift;
    } changes[] = {
        {"fill", [](TShowLabel& L) {
             L.Felder[0]->InnerFill()->Reset(bfVert, 0xFF00A000, 0xFF202020, true);
             L.Felder[0]->FreeShowBitmap();
         }, 0.5f, 0},
        {"turn", [](TShowLabel& L) { L.Felder[1]->SetFldAngle(60); }, 0.5f, 0},
        {"position by part of a pixel",
         [](TShowLabel& L) { L.Felder[2]->SetPosX(L.Felder[2]->PosX() + 0.7f); }, 0.5f, 0},
        {"scroll by part of a pixel", [](TShowLabel&) {}, 0.5f, 0.5f},
        {"zoom", [](TShowLabel&) {}, 0.75f, 0},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        TShowLabel warm;
        warm.Paint(0.5f, 0, false);
        const QImage before = warm.Paint(0.5f, 0, false);
        c.Change(warm);
        const QImage after = warm.Paint(c.Scale, c.Shift, false);
        TShowLabel fresh;
        c.Change(fresh);
        const QImage sampled = fresh.Paint(c.Scale, c.Shift, true);
        EXPECT_LE(MaxChannelDifference(sampled, after), 1);
        if (after.size() == before.size()) {
            EXPECT_GT(DifferentPixels(before, after), 20);
        }
    }
}

} // namespace LabelPaintCacheTest
