/*
 * Paints gingham, stripe and tartan cloth by drawing one repeat of the weave into a bitmap and
 * filling the target with a brush that tiles it. The constructors load, copy or preset the values
 * and end with CreateTexture, which derives the tile from them. Setters and list edits change only
 * the stored values, so a caller has to run CreateTexture afterwards; the angle alone is applied
 * while drawing. Gingham walks a horizontal and a vertical stripe list, tartan walks one band list
 * in both directions. When no tile can be made, the brush stays null and Draw paints nothing.
 */
#include "fills/PatternVichy.h"

#include "foundation/Filer.h"
#include "graphics/HatchFill.h"
#include "foundation/Exceptions.h"
#include "foundation/RecordFields.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Stripes one pass may paint.
constexpr double kMaxStripesPerPass = 1.0e5;

// Vertical swaps the two colours handed to the hatch fill. With the same hatch style, one
// direction then colours the pixels that the other leaves clear, which gives the woven look at
// crossings.
void PaintElement(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle, ARGB Color, bool Opaque,
                  bool Vertical)
{
    // Forces full alpha and keeps the rest: 0x80008000 becomes 0xFF008000. The second hatch colour
    // keeps alpha 0, so an opaque element still shows through between its hatch pixels.
    if (Opaque)
        Color |= 0xFF000000;
    const ARGB none = 0x00FFFFFF;
    FillHatchRect(Graphics, Rect, THatchStyle(HatchStyle), Vertical ? Color : none, Vertical ? none : Color,
                  true, false);
}

// A bitmap of W x H, cleared to transparent white, painted by Paint and made a tiling brush.
std::unique_ptr<TGPTextureBrush> MakeTile(int32_t W, int32_t H,
                                          const std::function<void(TMyGraphics&)>& Paint)
{
    TGPBitmap bitmap(W, H, PixelFormat32bppARGB);
    {
        // The inner scope ends the graphics object before the brush is built, so all painting has
        // reached the bitmap by then.
        TMyGraphics g(&bitmap);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // Gaps between stripes keep this transparent ground, so whatever lies under the filled
        // rectangle shows through them.
        g.Clear(0x00FFFFFF);
        Paint(g);
    }
    return std::make_unique<TGPTextureBrush>(&bitmap, WrapModeTile);
}

// The brush's tile anchored at R, filling R (or, turned, the box that still covers it).
void FillTurned(TMyGraphics* Graphics, TGPTextureBrush* Brush, const TGPRectF& R, float Angle)
{
    if (!Brush)
        return;
    const TGPStateGuard state(Graphics);
    TGPRectF area = R;
    // The turned pattern needs a larger box to reach the corners of R: 100 by 100 at 45 degrees
    // takes about 141 by 141. No clip is set here, so a turned fill extends beyond R.
    if (Angle != 0) {
        const TGPPointF c{R.X + R.Width / 2, R.Y + R.Height / 2};
        area = RotatedRectBounds(R, Angle * std::numbers::pi / 180.0);
        Graphics->RotateDeg(c, -Angle);
    }
    // The brush outlives the call. Without the reset, the offset of each draw would add to that of
    // the one before.
    Brush->ResetTransform();
    Brush->TranslateTransform(R.X, R.Y);
    Graphics->FillRectangle(Brush, area);
}

} // namespace

// ---------------------------------------------------------------- gingham

TPatternWebStripe::TPatternWebStripe(ARGB Color) : FColor(Color) {}

TPatternWebStripe::TPatternWebStripe(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternWebStripe::Draw(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle, bool Opaque,
                             bool Vertical) const
{
    PaintElement(Graphics, Rect, HatchStyle, FColor, Opaque, Vertical);
}

void TPatternWebStripe::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// One stripe of size 50 and gap 50 in each list, with the default pvmKaros, gives a tile of 100 by
// 100.
TPatternVichy::TPatternVichy() : TPatternBasic(ptVichy, false)
{
    FStripesH.push_back(std::make_unique<TPatternWebStripe>(0x80008000));
    FStripesV.push_back(std::make_unique<TPatternWebStripe>(0x80008000));
    CreateTexture();
}

// Reading sets only the stored values; the tile is not in the stream and has to be built after
// them.
TPatternVichy::TPatternVichy(TReader& Reader) : TPatternBasic(ptVichy, false)
{
    ReadValues(Reader);
    CreateTexture();
}

// The base is built with its defaults, then AssignValues and AssignFields bring over the values.
// Brush and tile size are not among the listed fields, so the copy makes its own.
TPatternVichy::TPatternVichy(const TPatternVichy& Source)
    : TPatternBasic(ptVichy, false)
{
    AssignValues(&Source);
    AssignFields(*this, Source);
    CreateTexture();
}

TPatternVichy::~TPatternVichy() = default;

TPatternWebStripe* TPatternVichy::StripesH(int32_t Index) const
{
    return Index >= 0 && Index < CountH() ? FStripesH[size_t(Index)].get() : nullptr;
}

TPatternWebStripe* TPatternVichy::StripesV(int32_t Index) const
{
    return Index >= 0 && Index < CountV() ? FStripesV[size_t(Index)].get() : nullptr;
}

void TPatternVichy::AddStripeH(std::unique_ptr<TPatternWebStripe> Stripe)
{
    if (Stripe)
        FStripesH.push_back(std::move(Stripe));
}

void TPatternVichy::AddStripeV(std::unique_ptr<TPatternWebStripe> Stripe)
{
    if (Stripe)
        FStripesV.push_back(std::move(Stripe));
}

// Destroys the stripe, so pointers to it obtained from StripesH end here. An index outside the
// list is ignored.
void TPatternVichy::DeleteStripeH(int32_t Index)
{
    if (Index >= 0 && Index < CountH())
        FStripesH.erase(FStripesH.begin() + Index);
}

void TPatternVichy::DeleteStripeV(int32_t Index)
{
    if (Index >= 0 && Index < CountV())
        FStripesV.erase(FStripesV.begin() + Index);
}

// Swaps the owning pointers, not the contents, so a stripe keeps its address and only its place in
// the walk changes.
void TPatternVichy::ExchangeH(int32_t Index1, int32_t Index2)
{
    if (StripesH(Index1) && StripesH(Index2))
        std::swap(FStripesH[size_t(Index1)], FStripesH[size_t(Index2)]);
}

void TPatternVichy::ExchangeV(int32_t Index1, int32_t Index2)
{
    if (StripesV(Index1) && StripesV(Index2))
        std::swap(FStripesV[size_t(Index1)], FStripesV[size_t(Index2)]);
}

void TPatternVichy::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

// The base's values come first, in the same order as ReadValues takes them.
void TPatternVichy::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    WriteFields(*this, Writer);
}

// The result points at the member list and does not own it, so it must not outlive the pattern.
TPatternVichy::TListSettings TPatternVichy::Horizontal() const
{
    return {&FStripesH, FSameSizesH, FStripeSizeH, FSameGapsH, FStripeGapH, FStartGapH};
}

TPatternVichy::TListSettings TPatternVichy::Vertical() const
{
    return {&FStripesV, FSameSizesV, FStripeSizeV, FSameGapsV, FStripeGapV, FStartGapV};
}

// The length after which the stripe sequence starts again. Stripes of 50 + 50 and 20 + 10 repeat
// after 130; with a common size and gap of 10 the same two repeat after 40. An empty list gives 0,
// which CreateTexture takes as "no tile". The start gap is not counted, as it only shifts the
// sequence.
double TPatternVichy::Repeat(const TListSettings& S)
{
    double sum = 0;
    for (const auto& s : *S.List) {
        const double size = S.SameSizes ? S.StripeSize : s->Size();
        const double gap = S.SameGaps ? S.StripeGap : s->Gap();
        // Every stripe must move the walk on.
        if (!(size + gap > 0))
            return 0;
        sum += size + gap;
    }
    return sum;
}

// Walks the list round and round across Area, along X for vertical stripes and along Y for
// horizontal ones. CreateTexture has put each list it passes through Repeat first, so every step
// moves forward.
void TPatternVichy::Pass(TGPGraphics* Graphics, const TListSettings& S, const TGPRectF& Area,
                         int32_t HatchStyle, bool Opaque, bool Vertical)
{
    const TList& list = *S.List;
    if (list.empty())
        return;
    const auto sizeOf = [&](const TPatternWebStripe& s) { return S.SameSizes ? S.StripeSize : s.Size(); };
    const auto gapOf = [&](const TPatternWebStripe& s) { return S.SameGaps ? S.StripeGap : s.Gap(); };
    const double end = Vertical ? double(Area.X) + Area.Width : double(Area.Y) + Area.Height;
    double pos = Vertical ? Area.X : Area.Y;
    // Shifts the whole sequence by the first stripe's gap, so the tile opens with a gap instead of
    // a stripe.
    if (S.StartGap)
        pos += gapOf(*list[0]);
    size_t k = 0;
    // The count limits the walk when the steps are tiny compared with the tile. The position is
    // summed in double and narrowed only for drawing, so rounding does not build up.
    for (int32_t n = 0; pos <= end && n < kMaxStripesPerPass; ++n) {
        const TPatternWebStripe& s = *list[k];
        const float size = sizeOf(s);
        const TGPRectF band = Vertical ? TGPRectF{float(pos), Area.Y, size, Area.Height}
                                       : TGPRectF{Area.X, float(pos), Area.Width, size};
        s.Draw(Graphics, band, HatchStyle, Opaque, Vertical);
        pos += double(size) + gapOf(s);
        k = (k + 1) % list.size();
    }
}

void TPatternVichy::CreateTexture()
{
    // Dropped first, so that an early return leaves no brush of the former settings behind.
    FBrush.reset();
    FTileWidth = FTileHeight = 0;
    const TListSettings h = Horizontal(), v = Vertical();
    double th = 0, tw = 0;
    switch (FVichyMuster) {
    case pvmHorzStreifen:
        // Plain stripes have a repeat in one direction only; the other side takes the same length,
        // which makes the tile square.
        th = tw = Repeat(h);
        break;
    case pvmVertStreifen:
        th = tw = Repeat(v);
        break;
    case pvmKarosNurHorz:
        th = tw = Repeat(h);
        break;
    case pvmKarosNurVert:
        th = tw = Repeat(v);
        break;
    case pvmKaros:
        th = Repeat(h);
        tw = Repeat(v);
        break;
    }
    // The area is compared as double, before the casts to int32_t, so a huge repeat is refused
    // here rather than overflowing.
    if (!(tw > 0) || !(th > 0) || std::ceil(tw) * std::ceil(th) > MaxDrawBitmapPixels)
        return;
    // A fractional repeat is rounded up: 33.4 makes a tile of 34, and the walk fills the remainder
    // with the start of the next repeat.
    FTileWidth = int32_t(std::ceil(tw));
    FTileHeight = int32_t(std::ceil(th));
    // One pixel larger than the tile on each side, so the smoothed ends of the stripes fall
    // outside it and leave no faint seams when it is tiled.
    const TGPRectF area{-1, -1, float(FTileWidth + 2), float(FTileHeight + 2)};
    FBrush = MakeTile(FTileWidth, FTileHeight, [&](TMyGraphics& g) {
        const bool horizontal = FVichyMuster != pvmVertStreifen;
        const bool vertical = FVichyMuster != pvmHorzStreifen;
        // Horizontal stripes go down first; vertical ones blend over them at the crossings.
        if (horizontal)
            Pass(&g, FVichyMuster == pvmKarosNurVert ? v : h, area, FHatchStyle, FOpaque, false);
        if (vertical)
            Pass(&g, FVichyMuster == pvmKarosNurHorz ? h : v, area, FHatchStyle, FOpaque, true);
    });
}

void TPatternVichy::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    FillTurned(Graphics, FBrush.get(), OutRect, FAngle);
}

// ---------------------------------------------------------------- tartan

TPatternTartanStripe::TPatternTartanStripe(ARGB Color) : FColor(Color) {}

TPatternTartanStripe::TPatternTartanStripe(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternTartanStripe::Draw(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle, bool Opaque,
                                bool Vertical) const
{
    PaintElement(Graphics, Rect, HatchStyle, FColor, Opaque, Vertical);
}

void TPatternTartanStripe::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

TPatternTartanBand::TPatternTartanBand(ARGB Color) : FColor(Color)
{
    // Two thin translucent white lines at 40 and 60 percent of the band's width.
    for (float pos : {0.4f, 0.6f}) {
        auto s = std::make_unique<TPatternTartanStripe>(0x90FFFFFF);
        s->SetRelPos(pos);
        FStripes.push_back(std::move(s));
    }
}

TPatternTartanBand::TPatternTartanBand(const TPatternTartanBand& Source)
    : TPatternTartanBand(Source, Source.FColor)
{}

// AssignFields copies the source's colour too, so the new one has to be set after it.
TPatternTartanBand::TPatternTartanBand(const TPatternTartanBand& Source, ARGB Color)
{
    AssignFields(*this, Source);
    FColor = Color;
}

TPatternTartanBand::TPatternTartanBand(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

TPatternTartanBand::~TPatternTartanBand() = default;

TPatternTartanStripe* TPatternTartanBand::Stripes(int32_t Index) const
{
    return Index >= 0 && Index < Count() ? FStripes[size_t(Index)].get() : nullptr;
}

void TPatternTartanBand::AddStripe(std::unique_ptr<TPatternTartanStripe> Stripe)
{
    if (Stripe)
        FStripes.push_back(std::move(Stripe));
}

void TPatternTartanBand::DeleteStripe(int32_t Index)
{
    if (Stripes(Index))
        FStripes.erase(FStripes.begin() + Index);
}

void TPatternTartanBand::ClearStripes()
{
    FStripes.clear();
}

void TPatternTartanBand::Exchange(int32_t Index1, int32_t Index2)
{
    if (Stripes(Index1) && Stripes(Index2))
        std::swap(FStripes[size_t(Index1)], FStripes[size_t(Index2)]);
}

// Size 100 with overlap 0.1 gives 90, so the next band covers the last 10. A negative overlap
// leaves a gap: -0.5 gives 150.
float TPatternTartanBand::Delta() const
{
    return FSize - FSize * FOverlap;
}

void TPatternTartanBand::DrawBand(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle,
                                  bool Opaque, bool Vertical) const
{
    PaintElement(Graphics, Rect, HatchStyle, FColor, Opaque, Vertical);
}

// Vertical has the opposite sense to that in TPatternVichy::Pass: true draws lines across the full
// width of Rect, false draws lines down its height.
void TPatternTartanBand::DrawStripes(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle,
                                     bool Opaque, bool Vertical) const
{
    for (const auto& s : FStripes) {
        const float size = s->Size(), pos = s->RelPos();
        // The line's own size is taken off in proportion, so 0 lies flush with the band's start
        // and 1 flush with its end. At 0.4, a line of size 1 in a band of 100 begins at 39.6.
        const TGPRectF line =
            Vertical ? TGPRectF{Rect.X, Rect.Y + Rect.Height * pos - size * pos, Rect.Width, size}
                     : TGPRectF{Rect.X + Rect.Width * pos - size * pos, Rect.Y, size, Rect.Height};
        s->Draw(Graphics, line, HatchStyle, Opaque, Vertical);
    }
}

void TPatternTartanBand::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// Both bands advance by 90, so the default tile is 180 by 180.
TPatternTartan::TPatternTartan() : TPatternBasic(ptTartan, false)
{
    FBands.push_back(std::make_unique<TPatternTartanBand>(0x90008000));
    FBands.push_back(std::make_unique<TPatternTartanBand>(0x900000FF));
    CreateTexture();
}

TPatternTartan::TPatternTartan(TReader& Reader) : TPatternBasic(ptTartan, false)
{
    ReadValues(Reader);
    CreateTexture();
}

TPatternTartan::TPatternTartan(const TPatternTartan& Source)
    : TPatternBasic(ptTartan, false)
{
    AssignValues(&Source);
    AssignFields(*this, Source);
    CreateTexture();
}

TPatternTartan::~TPatternTartan() = default;

TPatternTartanBand* TPatternTartan::Bands(int32_t Index) const
{
    return Index >= 0 && Index < Count() ? FBands[size_t(Index)].get() : nullptr;
}

TPatternTartanBand* TPatternTartan::LastBand() const
{
    return FBands.empty() ? nullptr : FBands.back().get();
}

void TPatternTartan::AddBand(std::unique_ptr<TPatternTartanBand> Band)
{
    if (Band)
        FBands.push_back(std::move(Band));
}

void TPatternTartan::DeleteBand(int32_t Index)
{
    if (Bands(Index))
        FBands.erase(FBands.begin() + Index);
}

void TPatternTartan::Exchange(int32_t Index1, int32_t Index2)
{
    if (Bands(Index1) && Bands(Index2))
        std::swap(FBands[size_t(Index1)], FBands[size_t(Index2)]);
}

void TPatternTartan::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternTartan::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    WriteFields(*this, Writer);
}

// The one band list serves both directions, so the tile is square with the sum of all advances,
// rounded up, as its side.
void TPatternTartan::CreateTexture()
{
    FBrush.reset();
    FTileSize = 0;
    double total = 0;
    for (const auto& b : FBands) {
        // A band that does not move on (an overlap of 1 or more) would never end the walk.
        if (!(b->Delta() > 0))
            return;
        total += b->Delta();
    }
    const double t = std::ceil(total);
    // An empty band list ends here with a total of 0, so the painting code below may rely on
    // FBands[0].
    if (!(t >= 1) || t * t > MaxDrawBitmapPixels)
        return;
    FTileSize = int32_t(t);
    const float right = float(t + 1), bottom = float(t + 1);
    FBrush = MakeTile(FTileSize, FTileSize, [&](TMyGraphics& g) {
        // Half the first band lies before the tile's edge, and its other part returns at the far
        // end. With the default bands, they start at -51, 39 and 129; the next, at 219, is past
        // the end of 181.
        const float first = FBands[0]->Size() / 2;
        const auto walk = [&](float end, const std::function<void(const TPatternTartanBand&, float)>& Paint) {
            size_t k = 0;
            int32_t n = 0;
            for (double pos = -1.0 - first; pos <= end && n < kMaxStripesPerPass; ++n) {
                Paint(*FBands[k], float(pos));
                pos += FBands[k]->Delta();
                k = (k + 1) % FBands.size();
            }
        };
        const float full = float(t + 2);
        // Four walks in a fixed order: the bands of both directions, then the lines of both.
        // Drawing each band with its lines at once would let the next band cover them where the
        // two overlap.
        walk(right, [&](const TPatternTartanBand& b, float x) {
            b.DrawBand(&g, TGPRectF{x, -1, b.Size(), full}, FHatchStyle, FOpaque, false);
        });
        walk(bottom, [&](const TPatternTartanBand& b, float y) {
            b.DrawBand(&g, TGPRectF{-1, y, full, b.Size()}, FHatchStyle, FOpaque, true);
        });
        walk(right, [&](const TPatternTartanBand& b, float x) {
            b.DrawStripes(&g, TGPRectF{x, -1, b.Size(), full}, FHatchStyle, FOpaque, false);
        });
        walk(bottom, [&](const TPatternTartanBand& b, float y) {
            b.DrawStripes(&g, TGPRectF{-1, y, full, b.Size()}, FHatchStyle, FOpaque, true);
        });
    });
}

void TPatternTartan::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    FillTurned(Graphics, FBrush.get(), OutRect, FAngle);
}
