// An A4 page at 300 dpi for the painting benchmarks: one region covering it, found by the
// fields through the region service, and the page bitmap with its graphics in tenths of a
// millimetre. QOR_BENCH_PAGE=<file.png> saves the painted page.
#pragma once

#include "document/DesignState.h"
#include "document/LayoutBereich.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cmath>
#include <cstdint>
#include <memory>

namespace bench {

constexpr int kDpi = 300;
constexpr float kPageWidth = 2100; // tenths of a millimetre
constexpr float kPageHeight = 2970;

class TPageBereiche final : public TBereichService
{
public:
    explicit TPageBereiche(TLayoutBereich* Bereich) : FBereich(Bereich) {}

    TGPRectF PaintRect(const TLayoutBereich* B) const override { return B->PaintRect(); }
    TGPRectF BereichRect(const TLayoutBereich* B) const override { return B->BereichRect(); }
    TGPRectF InnerRect(const TLayoutBereich* B) const override { return B->InnerRect(); }
    TLayoutBasisSeite* Seite(const TLayoutBereich*) const override { return nullptr; }
    int32_t ImageIndex(const TLayoutBereich*) const override { return 0; }
    void StoreRef(const TLayoutBereich*, int32_t& BlattArt, int32_t& SeitenIdx,
                  int32_t& BereichTyp) const override
    {
        BlattArt = SeitenIdx = BereichTyp = 0;
    }
    TLayoutBereich* GetBereich(int32_t BlattArt, int32_t SeitenIdx, int32_t BereichTyp) const override
    {
        return BlattArt == 0 && SeitenIdx == 0 && BereichTyp == 0 ? FBereich : nullptr;
    }
    TLayoutBereich* GetBereichAlt(int32_t Nr) const override { return Nr == 0 ? FBereich : nullptr; }

private:
    TLayoutBereich* FBereich;
};

// The page's one region, installed as the region service while it lives.
struct TPageRegion
{
    TLayoutBereich Bereich{0, nullptr, -1, QString(), QStringLiteral("Seite")};
    TPageBereiche Bereiche{&Bereich};

    TPageRegion()
    {
        Bereich.SetDefault(kPageWidth, kPageHeight, 50, 50);
        DesignServices() = TDesignServices{nullptr, &Bereiche, nullptr, nullptr};
    }
    ~TPageRegion() { DesignServices() = TDesignServices{}; }
};

struct TPageBitmap
{
    TGPBitmap Bitmap{int32_t(std::ceil(kPageWidth / 254 * kDpi)),
                     int32_t(std::ceil(kPageHeight / 254 * kDpi)), PixelFormat32bppPARGB};
    std::unique_ptr<TMyGraphics> Graphics;

    TPageBitmap()
    {
        Bitmap.SetResolution(kDpi, kDpi);
        Graphics = std::make_unique<TMyGraphics>(&Bitmap);
        Graphics->SetPageUnit(UnitMillimeter);
        Graphics->FFaktor = 0.1f;
        Graphics->SetPageScale(Graphics->FFaktor);
        Graphics->SetSmoothingMode(SmoothingModeAntiAlias);
        Graphics->Clear(GPColor::White);
    }

    // The pixel under a page point in tenths of a millimetre, moved by Dx device pixels.
    ARGB At(const TGPPointF& Point, int32_t Dx = 0) const
    {
        const double px = double(kDpi) / 254;
        ARGB c = 0;
        Bitmap.GetPixel(int32_t(Point.X * px) + Dx, int32_t(Point.Y * px), c);
        return c;
    }

    void SaveIfAsked()
    {
        const QByteArray file = qgetenv("QOR_BENCH_PAGE");
        if (file.isEmpty())
            return;
        Graphics.reset();
        gdip::ImagePixels(Bitmap).save(QString::fromLocal8Bit(file));
    }
};

} // namespace bench
