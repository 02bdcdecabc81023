// Stripes and threads.
#include "fills/PatternTiles.h"

#include "foundation/Filer.h"
#include "fills/PatternAngles.h"
#include "fills/PatternFills.h"
#include "foundation/Exceptions.h"
#include "foundation/RecordFields.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Stripes one draw may paint.
constexpr double kMaxStripesPerDraw = 1.0e6;
// Side of the thread texture's working bitmap, and points plotted for one texture.
constexpr int32_t kMaxThreadSide = 4096;
// Compared with an estimate made before any bitmap is allocated, so an oversized setting costs
// nothing but the check.
constexpr double kMaxThreadPoints = 5.0e7;

} // namespace

// ---------------------------------------------------------------- TPatternStripe

TPatternStripe::TPatternStripe() : FFill(std::make_unique<TPatternFill>()) {}

// The fill is cloned through its own copy constructor, so source and copy can be edited and
// destroyed independently.
TPatternStripe::TPatternStripe(const TPatternStripe& Source) : FFill(std::make_unique<TPatternFill>(*Source.FFill))
{
    AssignFields(*this, Source);
}

// Reads in the order Write uses, the record fields before the fill. Both sides must change
// together, or existing streams are misread.
TPatternStripe::TPatternStripe(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
    FFill = std::make_unique<TPatternFill>(Reader);
}

TPatternStripe::~TPatternStripe() = default;

void TPatternStripe::Draw(TMyGraphics* Graphics, const TGPRectF& Rect, bool CanRotate)
{
    FFill->Fill(Graphics, Rect, CanRotate, nullptr);
}

void TPatternStripe::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
    FFill->Write(Writer);
}

// ---------------------------------------------------------------- TPatternStripes

TPatternStripes::TPatternStripes() : TPatternBasic(ptStripes, false)
{
    FStripes.push_back(std::make_unique<TPatternStripe>());
}

// Delegating gives the list its one default stripe before the stream is read.
TPatternStripes::TPatternStripes(TReader& Reader) : TPatternStripes()
{
    ReadValues(Reader);
}

TPatternStripes::TPatternStripes(const TPatternStripes& Source)
    : TPatternBasic(ptStripes, false)
{
    AssignValues(&Source);
    AssignFields(*this, Source);
}

TPatternStripes::~TPatternStripes() = default;

// The pointer stays owned by the list and dies when its stripe is deleted or replaced. An index
// out of range gives null.
TPatternStripe* TPatternStripes::Stripes(int32_t Index) const
{
    return Index >= 0 && Index < Count() ? FStripes[size_t(Index)].get() : nullptr;
}

// Ownership passes in either way: with a bad index the given stripe is destroyed on return and the
// list stays as it was.
void TPatternStripes::SetStripes(int32_t Index, std::unique_ptr<TPatternStripe> Stripe)
{
    if (Index >= 0 && Index < Count() && Stripe)
        FStripes[size_t(Index)] = std::move(Stripe);
}

void TPatternStripes::AddStripe(std::unique_ptr<TPatternStripe> Stripe)
{
    if (Stripe)
        FStripes.push_back(std::move(Stripe));
}

// The last stripe may go too; Draw then returns at once on the empty list.
void TPatternStripes::DeleteStripe(int32_t Index)
{
    if (Index >= 0 && Index < Count())
        FStripes.erase(FStripes.begin() + Index);
}

void TPatternStripes::Exchange(int32_t Index1, int32_t Index2)
{
    if (Index1 >= 0 && Index1 < Count() && Index2 >= 0 && Index2 < Count())
        std::swap(FStripes[size_t(Index1)], FStripes[size_t(Index2)]);
}

// The kind tag has already been consumed by TPatternBasic::Load, so reading begins with the base's
// flag, the second thing Write puts out.
void TPatternStripes::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternStripes::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    WriteFields(*this, Writer);
}

// Draw takes sizes and gaps through this and GapOf, so the common value overrides a stripe's own
// without erasing it.
float TPatternStripes::SizeOf(const TPatternStripe& Stripe) const
{
    return FSameSizes ? FStripeSize : Stripe.Size();
}

float TPatternStripes::GapOf(const TPatternStripe& Stripe) const
{
    return FSameGaps ? FStripeGap : Stripe.Gap();
}

void TPatternStripes::Draw(TMyGraphics*, const TGPRectF&, const TFillBasic*) {}

// Validates all stripes first, then walks across the rectangle painting them in turn. Angles 0 and
// 90 have simple loops of their own; other angles step along the normal of the stripes.
void TPatternStripes::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (FStripes.empty())
        return;
    // Every stripe must move the walk on, and not by too little.
    double minStep = std::numeric_limits<double>::infinity();
    for (const auto& stripe : FStripes) {
        const double size = SizeOf(*stripe), gap = GapOf(*stripe);
        // Written as negated comparisons so that NaN is refused as well. A negative gap is allowed
        // while the step stays positive: size 10 with gap -4 moves on by 6 and overlaps.
        if (!(size > 0) || !(size + gap > 0))
            return;
        minStep = std::min(minStep, size + gap);
    }
    const TGPRectF& r = OutRect;
    const double diagonal = std::sqrt(double(r.Width) * r.Width + double(r.Height) * r.Height);
    // The smallest step gives the worst case. A 300 x 400 rectangle has a diagonal of 500, so a
    // step below 0.0005 draws nothing.
    if (diagonal / minStep > kMaxStripesPerDraw)
        return;
    size_t k = 0;
    // Reports the stripe just painted, then moves k on cyclically: with three stripes 0, 1, 2, 0.
    // It must run after the painting, while k still names that stripe.
    const auto next = [&] {
        if (OnStripe)
            OnStripe(int32_t(k), SizeOf(*FStripes[k]));
        k = (k + 1) % FStripes.size();
    };
    if (FAngle == 0) {
        for (double y = r.Y; y <= double(r.Y) + r.Height;) {
            TPatternStripe& s = *FStripes[k];
            const float size = SizeOf(s), gap = GapOf(s);
            // The extra unit of height reaches past the stripe's end. With no gap the next stripe,
            // painted later, covers it again.
            s.Draw(Graphics, TGPRectF{r.X, float(y), r.Width, size + 1}, false);
            next();
            // The position is summed in double and narrowed only for drawing, so rounding does not
            // build up over many stripes.
            y += double(size) + gap;
        }
        return;
    }
    if (FAngle == 90) {
        for (double x = r.X; x <= double(r.X) + r.Width;) {
            TPatternStripe& s = *FStripes[k];
            const float size = SizeOf(s), gap = GapOf(s);
            // Moves to the stripe's middle, the pivot of the rotation; the other half and the gap
            // follow after painting. With size 10 and gap 5 from x = 0, the middles are 5, 20, 35.
            x += size / 2.0;
            {
                const TGPStateGuard state(Graphics);
                Graphics->TranslateTransform(float(x), r.Y + r.Height / 2);
                Graphics->RotateTransform(-90);
                // In the turned system the length runs along local x and the thickness along local
                // y, which points to the right on the page. The rectangle is therefore r.Height
                // wide and centred on the pivot.
                s.Draw(Graphics, TGPRectF{-r.Height / 2, -size / 2, r.Height, size + 1}, true);
            }
            next();
            x += size / 2.0 + gap;
        }
        return;
    }
    const float a = float(FAngle * kPatternDegToRad);
    // Unit vector across the stripes, the image of local +y under the rotation by -FAngle below.
    // Angle 0 would give (0, 1), straight down, and 90 gives (1, 0), to the right.
    const TGPPointF n{std::sin(a), std::cos(a)};
    const TGPPointF c{r.X + r.Width / 2, r.Y + r.Height / 2};
    // Half a diagonal back from the centre lies at or before every corner as seen along n, so the
    // walk starts ahead of the whole rectangle.
    double px = c.X - diagonal / 2 * n.X, py = c.Y - diagonal / 2 * n.Y;
    double travelled = 0;
    bool drawn = false;
    // A bound on the distance walked, which ends the loop even if no band ever meets the
    // rectangle. Both branches below add a positive amount, as checked above.
    while (travelled <= 2 * diagonal + 2) {
        TPatternStripe& s = *FStripes[k];
        const double size = SizeOf(s), gap = GapOf(s);
        px += size / 2 * n.X;
        py += size / 2 * n.Y;
        travelled += size / 2;
        const TGPRectF local{float(-diagonal / 2), float(-size / 2), float(diagonal), float(size + 1)};
        // The band spans the whole diagonal along its direction, so it meets R exactly when
        // R's extent across it overlaps the band's.
        const double at = px * n.X + py * n.Y;
        // The rectangle's extent along n, from the projections of its four corners.
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const auto& [x, y] : {std::pair{r.X, r.Y},
                                   {r.X + r.Width, r.Y},
                                   {r.X, r.Y + r.Height},
                                   {r.X + r.Width, r.Y + r.Height}}) {
            const double d = double(x) * n.X + double(y) * n.Y;
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        // The + 1 matches the extra unit in the height of local.
        const bool empty = !(hi > at - size / 2 && lo < at + size / 2 + 1);
        if (empty) {
            // Empty after something was painted means the far side is passed. Before that, the
            // walk moves on by the bare size, without gap or next(), so the first stripe painted
            // is FStripes[0].
            if (drawn)
                break;
            px += size / 2 * n.X;
            py += size / 2 * n.Y;
            travelled += size / 2;
            continue;
        }
        {
            const TGPStateGuard state(Graphics);
            Graphics->TranslateTransform(float(px), float(py));
            Graphics->RotateTransform(-FAngle);
            s.Draw(Graphics, local, true);
        }
        drawn = true;
        px += (size / 2 + gap) * n.X;
        py += (size / 2 + gap) * n.Y;
        travelled += size / 2 + gap;
        next();
        // Stops the walk once either coordinate passes 100000, whatever distance is left.
        if (px > 100000 || py > 100000)
            break;
    }
}

// ---------------------------------------------------------------- TPatternThreads

TPatternThreads::TPatternThreads() : TPatternBasic(ptThreads, false)
{
    CreateTexture();
}

TPatternThreads::TPatternThreads(TReader& Reader) : TPatternBasic(ptThreads, false)
{
    ReadValues(Reader);
    CreateTexture();
}

TPatternThreads::TPatternThreads(const TPatternThreads& Source)
    : TPatternBasic(ptThreads, false)
{
    AssignValues(&Source);
    AssignFields(*this, Source);
    // The texture is plotted anew from the copied settings, not taken from Source, so the random
    // placing of the threads need not match.
    CreateTexture();
}

TPatternThreads::~TPatternThreads() = default;

// Changes the list only, as do the other colour editors here. The brush keeps showing the old
// colours until CreateTexture runs.
void TPatternThreads::AddFarbe(ARGB Color)
{
    FFarben.push_back(Color);
}

void TPatternThreads::DeleteFarbe(int32_t Index)
{
    if (Index >= 0 && Index < FarbenAnzahl())
        FFarben.erase(FFarben.begin() + Index);
}

// ToIndex is the place in the finished list, since the insertion follows the removal. Moving 0 to
// 2 in A B C D gives B C D, then B C A D.
void TPatternThreads::MoveFarbe(int32_t FromIndex, int32_t ToIndex)
{
    const int32_t n = FarbenAnzahl();
    if (FromIndex < 0 || FromIndex >= n || ToIndex < 0 || ToIndex >= n || FromIndex == ToIndex)
        return;
    const ARGB c = FFarben[size_t(FromIndex)];
    FFarben.erase(FFarben.begin() + FromIndex);
    FFarben.insert(FFarben.begin() + ToIndex, c);
}

ARGB TPatternThreads::GetFarbe(int32_t Index) const
{
    // An index out of range yields white with alpha 0.
    return Index >= 0 && Index < FarbenAnzahl() ? FFarben[size_t(Index)] : 0x00FFFFFF;
}

void TPatternThreads::SetFarbe(int32_t Index, ARGB Value)
{
    if (Index >= 0 && Index < FarbenAnzahl())
        FFarben[size_t(Index)] = Value;
}

void TPatternThreads::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternThreads::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    WriteFields(*this, Writer);
}

// Plots random threads into a bitmap of four times the tile size, averages it down for smooth
// edges and wraps the tile in a brush. The old brush goes first, so each early return leaves none
// and Draw paints nothing.
void TPatternThreads::CreateTexture()
{
    FFillBrush.reset();
    FThreadsDrawn = 0;
    if (FFarben.empty() || FPatternSize < 1 || FPatternSize > kMaxThreadSide / 4)
        return;
    const int32_t side = 4 * FPatternSize;
    // The length is scaled to the working bitmap like the side: FLaenge 100 gives up to 400 pixels
    // there. The product is formed in 64 bits and then capped, so a huge setting cannot overflow.
    const int32_t len = int32_t(std::min<int64_t>(int64_t(4) * std::max(FLaenge, 0), kMaxThreadSide * 4));
    // Points per thread: the steps of the curve loop, or the longest line times its thickness.
    // 1000 straight threads with FLaenge 100 and FDicke 4 come to 1000 * 401 * 4 = 1,604,000.
    const double work =
        double(std::max(FAnzahl, 0)) * (FBezier ? 201 : double(len + 1) * std::max(FDicke, 1));
    if (work > kMaxThreadPoints)
        return;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(0);
    ARGB color = 0;
    // Points leaving one edge re-enter at the opposite one, so the tile repeats without a seam.
    // With side 400, x = 405 becomes 5 and x = -3 becomes 397.
    const auto plot = [&](int32_t x, int32_t y) {
        if (x < 0)
            x += side;
        else if (x >= side)
            x -= side;
        if (y < 0)
            y += side;
        else if (y >= side)
            y -= side;
        // Drawn before the range test, so a skipped point uses up a random number like any other.
        const uint32_t alpha = uint32_t(128 + Random(127));
        // A point still outside after one wrap is skipped.
        if (x < 0 || x >= side || y < 0 || y >= side)
            return;
        // A later point replaces an earlier one instead of blending. The colour's own alpha is
        // masked off in favour of the random one.
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = (alpha << 24) | (color & 0x00FFFFFF);
    };
    const auto pickColor = [&] {
        color = FFarben.size() == 1 ? FFarben[0] : FFarben[size_t(Random(FarbenAnzahl()))];
    };
    // Rotates (x, y) about (x0, y0). As y runs downwards, positive degrees turn clockwise on
    // screen: (10, 0) turned by 90 about the origin becomes (0, 10).
    const auto turned = [](double x0, double y0, double x, double y, double degrees) {
        const double a = degrees * kPatternDegToRad;
        const double dx = x - x0, dy = y - y0;
        return QPoint(int32_t(std::nearbyint(x0 + dx * std::cos(a) - dy * std::sin(a))),
                      int32_t(std::nearbyint(y0 + dx * std::sin(a) + dy * std::cos(a))));
    };
    // Every point of the line but the last.
    const auto line = [&](QPoint a, QPoint b) {
        const int32_t dx = b.x() - a.x(), dy = b.y() - a.y();
        // One point per pixel of the longer axis, so the line has no holes. Equal end points give
        // zero steps, and the division is never reached.
        const int32_t steps = std::max(std::abs(dx), std::abs(dy));
        for (int32_t i = 0; i < steps; ++i)
            plot(a.x() + int32_t(std::nearbyint(double(dx) * i / steps)),
                 a.y() + int32_t(std::nearbyint(double(dy) * i / steps)));
    };
    if (FBezier) {
        for (int32_t t = 0; t < FAnzahl; ++t) {
            pickColor();
            const int32_t x0 = Random(side), y0 = Random(side);
            // Each control point lies at a random distance from the start, in a direction spread
            // about the horizontal by FRundung: 60 gives angles from -30 up to just below 30.
            const auto control = [&] {
                const int32_t l = Random(len);
                return turned(x0, y0, x0 + l, y0, Random(FRundung) - FRundung / 2);
            };
            const QPoint p3 = control();
            const QPoint p1 = control();
            const QPoint p2 = control();
            // The cubic Bezier formula at fixed steps of the parameter. The points do not join up
            // on long curves: at 800 pixels they lie about 4 apart, which is one pixel of the
            // tile.
            for (float s = 0; s <= 1; s += 0.005f) {
                const double u = 1 - s;
                const double bx =
                    u * u * u * x0 + 3 * u * u * s * p1.x() + 3 * u * s * s * p2.x() + s * s * s * p3.x();
                const double by =
                    u * u * u * y0 + 3 * u * u * s * p1.y() + 3 * u * s * s * p2.y() + s * s * s * p3.y();
                plot(int32_t(std::nearbyint(bx)), int32_t(std::nearbyint(by)));
            }
            ++FThreadsDrawn;
        }
    } else {
        // Crossed threads share the count between a horizontal and a vertical pass. An odd count
        // loses one: 7 gives 3 and 3.
        const int32_t n = FQuer ? FAnzahl / 2 : FAnzahl;
        for (int32_t pass = 0; pass < (FQuer ? 2 : 1); ++pass) {
            const bool vertical = pass == 1;
            for (int32_t t = 0; t < n; ++t) {
                pickColor();
                int32_t x0 = Random(side), y0 = Random(side);
                const int32_t l = Random(len);
                // Each call picks a fresh deviation from FDrehung but keeps the length l of this
                // thread.
                const auto endOf = [&](int32_t x, int32_t y) {
                    return vertical ? turned(x, y, x, y + l, FDrehung + Random(FAbweichung))
                                    : turned(x, y, x + l, y, FDrehung + Random(FAbweichung));
                };
                QPoint end = endOf(x0, y0);
                // Thickness comes from parallel lines one pixel apart, stacked to the right for
                // vertical threads and downwards for the others. Four of them make about one pixel
                // in the tile.
                for (int32_t d = 0; d < FDicke; ++d) {
                    line(QPoint(x0, y0), end);
                    if (vertical) {
                        ++x0;
                        end.rx() += 1;
                    } else {
                        ++y0;
                        end.ry() += 1;
                    }
                    // Gives every line of the thread its own angle, which frays it; otherwise the
                    // shifted end keeps the lines parallel.
                    if (FZufall)
                        end = endOf(x0, y0);
                }
                ++FThreadsDrawn;
            }
        }
    }
    // A 4 x 4 box average, premultiplied, down to the tile size.
    QImage tile(FPatternSize, FPatternSize, QImage::Format_ARGB32);
    for (int32_t y = 0; y < FPatternSize; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int32_t x = 0; x < FPatternSize; ++x) {
            uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
            for (int32_t j = 0; j < 4; ++j) {
                const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(4 * y + j));
                for (int32_t i = 0; i < 4; ++i) {
                    const QRgb p = in[4 * x + i];
                    const uint32_t a = qAlpha(p);
                    sa += a;
                    sr += qRed(p) * a;
                    sg += qGreen(p) * a;
                    sb += qBlue(p) * a;
                }
            }
            // Weighting by alpha keeps empty pixels from darkening the colour. One point with red
            // 255 and alpha 160 among 15 empty ones gives red 255 with alpha 10. The test for zero
            // also avoids a division by zero.
            out[x] = sa == 0 ? 0 : qRgba(int(sr / sa), int(sg / sa), int(sb / sa), int(sa / 16));
        }
    }
    FFillBrush = std::make_unique<TGPTextureBrush>(tile, WrapModeTile);
}

void TPatternThreads::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (FFillBrush)
        Graphics->FillRectangle(FFillBrush.get(), OutRect);
}
