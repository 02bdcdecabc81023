// The drawing engine: targets and modes, images, rounded rectangles, moved
// paths, transforms, and the shared drawing objects.
#include "graphics/GdiPStuff_Engine.h"

#include "foundation/Basics.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The near-white range that counts as transparent: red, green and blue from 0xF0 (240) to 0xFF
// (255). DrawImage passes it to MakeRangeTransparent, and TransparentAttributes uses it as a
// colour key, so a change here reaches both.
constexpr ARGB TransparentLow = 0xFFF0F0F0;
constexpr ARGB TransparentHigh = 0xFFFFFFFF;

// Used in the constructor's initialiser list, before its body could test Canvas; a null canvas
// becomes a null painter instead of being dereferenced.
QPainter* CanvasHandle(TCanvas* Canvas)
{
    return Canvas ? Canvas->Handle() : nullptr;
}

// Builds a set for one draw, owned by the caller. Flags and type are parameters because the float
// DrawImage overloads ask for different ones.
std::unique_ptr<TGPImageAttributes> NewGrayAttributes(TColorMatrixFlags flags, TColorAdjustType type)
{
    auto attributes = std::make_unique<TGPImageAttributes>();
    attributes->SetColorMatrix(GrayMatrix, flags, type);
    return attributes;
}

} // namespace

// ---------------------------------------------------------------- construction

TMyGraphics::TMyGraphics(TCanvas* Canvas, bool DoClear, bool InPixel) : TGPGraphics(CanvasHandle(Canvas))
{
    // Millimetres per inch over pixels per inch gives the size of one screen pixel: at 96 pixels
    // per inch 25.4 / 96 is about 0.265 mm. Used as the page scale, it makes one world unit as
    // large as one screen pixel.
    FFaktor = 25.4f / float(ScreenPPI);
    if (InPixel) {
        SetPageUnit(UnitPixel);
    } else {
        SetPageUnit(UnitMillimeter);
        SetPageScale(FFaktor);
    }
    SetQuality();
    if (DoClear)
        Clear(GPColor::White);
}

TMyGraphics::TMyGraphics(QPainter* Device, int32_t Dpi, bool DoClear) : TGPGraphics(Device, false)
{
    // The fallback keeps 0 and negative values out of the division. At 600 dots per inch FFaktor
    // becomes about 0.0423 mm, one dot.
    const int32_t dpi = Dpi > 0 ? Dpi : ScreenPPI;
    FFaktor = 25.4f / float(dpi);
    SetPageUnit(UnitMillimeter);
    SetPageScale(FFaktor);
    SetQuality();
    if (DoClear)
        Clear(GPColor::White);
}

TMyGraphics::TMyGraphics(TGPImage* image) : TGPGraphics(image)
{
    // SetQuality is not called for images, so smoothing stays as the base class leaves it.
    // FillTextPath tests that mode before it takes its smooth route.
    FFaktor = 25.4f / float(ScreenPPI);
    SetPageUnit(UnitPixel);
}

void TMyGraphics::SetQuality()
{
    SetTextRenderingHint(TextRenderingHintAntiAlias);
    SetSmoothingMode(SmoothingModeAntiAlias);
}

// ---------------------------------------------------------------- bitmaps and transforms

std::unique_ptr<TGPBitmap> TMyGraphics::CreateBitmap(float Width, float Height)
{
    double w = Width, h = Height;
    // In millimetre mode the sizes are tenths of a millimetre, 254 to the inch: Width 508 at 96
    // dots per inch gives 508 / 254 * 96 = 192 pixels. Both axes use their own resolution.
    if (GetPageUnit() == UnitMillimeter) {
        w = w / 254.0 * GetDpiX();
        h = h / 254.0 * GetDpiY();
    }
    // Rounded up so that a started pixel still gets its column or row: 10.2 becomes 11.
    return std::make_unique<TGPBitmap>(int32_t(std::ceil(w)), int32_t(std::ceil(h)), PixelFormat32bppARGB);
}

void TMyGraphics::RotateRad(const TGPPointF& Center, double Angle)
{
    if (Angle != 0)
        RotateDeg(Center, float(Angle * 180.0 / std::numbers::pi));
}

void TMyGraphics::RotateDeg(const TGPPointF& Center, float Angle)
{
    if (Angle == 0)
        return;
    // Prepended steps act on a point in the reverse of their written order: Center moves to the
    // origin, then comes the turn, then the move back. With Center (10, 0) and 90 degrees, (20, 0)
    // becomes (10, 0), then (0, 10), then (10, 10). Exchanging the two translations would turn
    // about another point.
    TranslateTransform(Center.X, Center.Y, MatrixOrderPrepend);
    RotateTransform(Angle, MatrixOrderPrepend);
    TranslateTransform(-Center.X, -Center.Y, MatrixOrderPrepend);
}

void TMyGraphics::MultiplyMatrix(const TGPMatrix* Matrix, TMatrixOrder Order)
{
    MultiplyTransform(Matrix, Order);
}

void TMyGraphics::NoRotation()
{
    // atan2 keeps the angle defined when the transform also scales.
    TGPMatrix matrix;
    GetTransform(&matrix);
    float m[6] = {};
    matrix.GetElements(m);
    // m[0] and m[1] are the image of the x axis: their direction is the rotation, their length the
    // scale. After a turn of 30 degrees with scale 2 they are about 1.73 and 1, and atan2 gives
    // 30. Prepending the opposite turn leaves scale 2 and the translation in place.
    const double angle = std::atan2(double(m[1]), double(m[0])) * 180.0 / std::numbers::pi;
    if (angle != 0)
        RotateTransform(float(-angle), MatrixOrderPrepend);
}

// ---------------------------------------------------------------- images

TStatus TMyGraphics::DrawImage(TGPBitmap* Bitmap, const TGPRect& DestRect, bool GrayScale)
{
    if (!Bitmap)
        return SetStatus(InvalidParameter);
    if (!GrayScale)
        return TGPGraphics::DrawImage(Bitmap, DestRect);
    // The draw with attributes also needs a source rectangle, here the whole bitmap in pixels.
    // GrayAttributes is null until InitializeGdiPStuff has run.
    return TGPGraphics::DrawImage(Bitmap, DestRect, 0, 0, int32_t(Bitmap->GetWidth()),
                                  int32_t(Bitmap->GetHeight()), UnitPixel, GrayAttributes);
}

TStatus TMyGraphics::DrawImage(TGPBitmap* Bitmap, const TGPRectF& DestRect, bool Transparent, bool GrayScale,
                               bool WMS)
{
    if (!Bitmap)
        return SetStatus(InvalidParameter);
    // Writes into the caller's bitmap: the cleared pixels stay cleared in later draws, even with
    // Transparent false. The result is not looked at, so a bitmap that cannot be locked is drawn
    // as it is.
    if (Transparent)
        MakeRangeTransparent(Bitmap, TransparentLow, TransparentHigh);
    // Holds a set made for this call until the draw has returned; attributes only borrows it.
    std::unique_ptr<TGPImageAttributes> own;
    const TGPImageAttributes* attributes = nullptr;
    if (WMS) {
        attributes = GrayScale ? GrayAttributes : nullptr;
    } else if (GrayScale) {
        own = NewGrayAttributes(ColorMatrixFlagsSkipGrays, ColorAdjustTypeBitmap);
        attributes = own.get();
    }
    return TGPGraphics::DrawImage(Bitmap, DestRect, 0, 0, float(Bitmap->GetWidth()),
                                  float(Bitmap->GetHeight()), UnitPixel, attributes);
}

TStatus TMyGraphics::DrawImage(TGPBitmap* Bitmap, const TGPRectF& DestRect, const TGPRectF& SrcRect,
                               TUnit SrcUnit, bool Transparent, bool GrayScale, bool WMS)
{
    if (!Bitmap)
        return SetStatus(InvalidParameter);
    if (Transparent)
        MakeRangeTransparent(Bitmap, TransparentLow, TransparentHigh);
    std::unique_ptr<TGPImageAttributes> own;
    const TGPImageAttributes* attributes = nullptr;
    if (WMS && GdiPlusVersion < 6) {
        attributes = GrayScale ? GrayAttributes : nullptr;
    } else if (GrayScale) {
        // The default flags send greys through the matrix as well, unlike SkipGrays in the
        // overload above.
        own = NewGrayAttributes(ColorMatrixFlagsDefault, ColorAdjustTypeDefault);
        attributes = own.get();
    }
    return TGPGraphics::DrawImage(Bitmap, DestRect, SrcRect, SrcUnit, attributes);
}

TStatus TMyGraphics::DrawScaledImage(TGPImage* Image, const TGPRect& OutRect)
{
    if (!Image)
        return SetStatus(InvalidParameter);
    const TGPRect source{0, 0, int32_t(Image->GetWidth()), int32_t(Image->GetHeight())};
    return TGPGraphics::DrawImage(Image, FitRect(source, OutRect));
}

TStatus TMyGraphics::DrawScaledImage(TGPImage* Image, const TGPRectF& OutRect)
{
    if (!Image)
        return SetStatus(InvalidParameter);
    const TGPRectF source{0, 0, float(Image->GetWidth()), float(Image->GetHeight())};
    return TGPGraphics::DrawImage(Image, FitRectF(source, OutRect));
}

TGPRectF TMyGraphics::PaintImage(TGPImage* Image, const TGPRectF& OutRect)
{
    if (!Image) {
        SetStatus(InvalidParameter);
        return OutRect;
    }
    const TGPRectF fitted =
        FitRectF(TGPRectF{0, 0, float(Image->GetWidth()), float(Image->GetHeight())}, OutRect);
    TGPGraphics::DrawImage(Image, fitted);
    return fitted;
}

// ---------------------------------------------------------------- rounded rectangles

TStatus TMyGraphics::DrawRoundedRect(const TGPPen* Pen, const TGPRectF& Rect, float RX, float RY)
{
    // One closed path, so the pen joins the corners and dashes run on around the outline, unlike
    // in the integer overload with its separate strokes.
    TGPGraphicsPath path;
    AddRoundedRectPath(&path, Rect, RX, RY);
    return TGPGraphics::DrawPath(Pen, &path);
}

TStatus TMyGraphics::DrawRoundedRect(const TGPPen* Pen, float X, float Y, float Width, float Height, float RX,
                                     float RY)
{
    return DrawRoundedRect(Pen, MakeRect(X, Y, Width, Height), RX, RY);
}

TStatus TMyGraphics::DrawRoundedRect(const TGPPen* Pen, const TGPRect& Rect, int32_t RX, int32_t RY)
{
    // All arguments are integers, so this resolves to the eight-stroke overload and not to the
    // path version.
    return DrawRoundedRect(Pen, Rect.X, Rect.Y, Rect.Width, Rect.Height, RX, RY);
}

TStatus TMyGraphics::DrawRoundedRect(const TGPPen* Pen, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                     int32_t RX, int32_t RY)
{
    // Eight separate strokes: dashes restart on each, wide pens get caps at the joints.
    const int32_t R = X + Width, B = Y + Height;
    // With X = 0, Width = 100 and RX = 10 the top edge runs from 10 to 90, and the arc after it
    // lies in a box from 80 to 100. The pieces go round clockwise, and a failure stops the rest
    // but leaves the earlier strokes drawn.
    TStatus s = DrawLine(Pen, X + RX, Y, R - RX, Y);
    if (s == Ok)
        s = DrawArc(Pen, R - 2 * RX, Y, 2 * RX, 2 * RY, 270, 90);
    if (s == Ok)
        s = DrawLine(Pen, R, Y + RY, R, B - RY);
    if (s == Ok)
        s = DrawArc(Pen, R - 2 * RX, B - 2 * RY, 2 * RX, 2 * RY, 0, 90);
    if (s == Ok)
        s = DrawLine(Pen, R - RX, B, X + RX, B);
    if (s == Ok)
        s = DrawArc(Pen, X, B - 2 * RY, 2 * RX, 2 * RY, 90, 90);
    if (s == Ok)
        s = DrawLine(Pen, X, B - RY, X, Y + RY);
    if (s == Ok)
        s = DrawArc(Pen, X, Y, 2 * RX, 2 * RY, 180, 90);
    return s;
}

TStatus TMyGraphics::FillRoundedRect(const TGPBrush* Brush, const TGPRectF& Rect, float RX, float RY)
{
    return FillRoundedRect(Brush, Rect.X, Rect.Y, Rect.Width, Rect.Height, RX, RY);
}

TStatus TMyGraphics::FillRoundedRect(const TGPBrush* Brush, float X, float Y, float Width, float Height,
                                     float RX, float RY)
{
    // The outline comes from AddRoundRect and not from AddRoundedRectPath, so a change to that
    // routine does not reach this fill.
    TGPGraphicsPath2 path;
    path.AddRoundRect(X, Y, Width, Height, RX, RY);
    return TGPGraphics::FillPath(Brush, &path);
}

TStatus TMyGraphics::FillRoundRect(const TGPBrush* brush, const TGPRectF& Rect, float RoundW, float RoundH)
{
    TGPGraphicsPath path;
    AddRoundedRectPath(&path, Rect, RoundW, RoundH);
    return TGPGraphics::FillPath(brush, &path);
}

TStatus TMyGraphics::FillRoundRect(const TGPBrush* brush, const TGPRect& Rect, int32_t RoundW, int32_t RoundH)
{
    TGPGraphicsPath path;
    AddRoundedRectPath(&path, Rect, RoundW, RoundH);
    return TGPGraphics::FillPath(brush, &path);
}

TStatus TMyGraphics::FillRoundRect(const TGPBrush* brush, const TRect& Rect, int32_t RoundW, int32_t RoundH)
{
    // A TRect holds edges, a TGPRect a size: Left 10 and Right 30 become X 10 and Width 20.
    return FillRoundRect(brush, TGPRect{Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top},
                         RoundW, RoundH);
}

// ---------------------------------------------------------------- paths and regions

TStatus TMyGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path, const TGPPointF& Pos)
{
    if (!path)
        return SetStatus(InvalidParameter);
    // The clone belongs to this call, and unique_ptr frees it. Pos is added to the points before
    // the graphics transform acts, so it is in world units.
    std::unique_ptr<TGPGraphicsPath> moved(path->Clone());
    moved->Translate(Pos.X, Pos.Y);
    return TGPGraphics::DrawPath(pen, moved.get());
}

TStatus TMyGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path, const TGPPointF& Pos)
{
    if (!path)
        return SetStatus(InvalidParameter);
    std::unique_ptr<TGPGraphicsPath> moved(path->Clone());
    moved->Translate(Pos.X, Pos.Y);
    return TGPGraphics::FillPath(brush, moved.get());
}

TStatus TMyGraphics::FillTextPath(const TGPBrush* brush, const TGPGraphicsPath* path, const TGPPointF& Pos)
{
    // Only the three smooth modes go on to the base class's FillTextPath. Other modes take the
    // plain fill, which tests for a null path itself, so the test below can come after this
    // branch.
    const TSmoothingMode smoothing = GetSmoothingMode();
    if (smoothing != SmoothingModeAntiAlias && smoothing != SmoothingModeAntiAlias8x8 &&
        smoothing != SmoothingModeHighQuality)
        return FillPath(brush, path, Pos);
    if (!path)
        return SetStatus(InvalidParameter);
    std::unique_ptr<TGPGraphicsPath> moved(path->Clone());
    moved->Translate(Pos.X, Pos.Y);
    return TGPGraphics::FillTextPath(brush, moved.get());
}

TRect TMyGraphics::GetRegionRect(const TGPRegion* Region)
{
    TGPRect r;
    if (Region)
        SetStatus(Region->GetBounds(&r, this));
    return TRect{r.X, r.Y, r.X + r.Width, r.Y + r.Height};
}

// ---------------------------------------------------------------- routines of the unit

void AddRoundedRectPath(TGPGraphicsPath* Path, const TGPRect& Rect, int32_t RX, int32_t RY)
{
    AddRoundedRectPath(Path, TGPRectF{float(Rect.X), float(Rect.Y), float(Rect.Width), float(Rect.Height)},
                       float(RX), float(RY));
}

void AddRoundedRectPath(TGPGraphicsPath* Path, const TGPRectF& Rect, float RX, float RY)
{
    const float L = Rect.X, T = Rect.Y, R = L + Rect.Width, B = T + Rect.Height;
    // Starts in the middle of the bottom edge: with L = 0, R = 100 and RX = 10 at (90 + 10) / 2 =
    // 50. The outline runs left and clockwise from there, and CloseFigure adds the piece from 90
    // back to 50, so the seam lies on a straight edge and not at a corner.
    Path->AddLine(((R - RX) + (L + RX)) / 2, B, L + RX, B);
    Path->AddArc(L, B - 2 * RY, 2 * RX, 2 * RY, 90.0f, 90.0f);
    Path->AddLine(L, B - RY, L, T + RY);
    Path->AddArc(L, T, 2 * RX, 2 * RY, 180.0f, 90.0f);
    // The radii should not exceed half the sides: with a width of 100 and RX = 60 this line would
    // run backwards from 60 to 40.
    Path->AddLine(L + RX, T, R - RX, T);
    Path->AddArc(R - 2 * RX, T, 2 * RX, 2 * RY, 270.0f, 90.0f);
    Path->AddLine(R, T + RY, R, B - RY);
    Path->AddArc(R - 2 * RX, B - 2 * RY, 2 * RX, 2 * RY, 0.0f, 90.0f);
    Path->CloseFigure();
}

bool MakeRangeTransparent(TGPBitmap* Bitmap, ARGB Low, ARGB High)
{
    if (!Bitmap)
        return false;
    const TGPRect all{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())};
    TBitmapData data;
    // Asking for 32-bit ARGB makes each pixel one uint32_t, whatever format the bitmap itself has.
    if (Bitmap->LockBits(all, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, data) != Ok)
        return false;
    for (uint32_t y = 0; y < data.Height; ++y) {
        // Stride counts bytes and may be larger than the pixels of a row or negative, so the
        // offset is a signed byte count, added before the cast to pixels.
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data.Scan0) + ptrdiff_t(y) * data.Stride);
        for (uint32_t x = 0; x < data.Width; ++x) {
            const ARGB c = row[x];
            // 0xFFF5F5F5 becomes 0x00F5F5F5. The colour bits stay, so a second run finds the same
            // pixels and changes nothing.
            if (gdip::InColorKey(c, Low, High))
                row[x] = c & 0x00FFFFFF;
        }
    }
    Bitmap->UnlockBits(data);
    return true;
}

int32_t FindEncoderByMime(const QString& MimeType, TGUID& Clsid)
{
    const std::vector<TImageCodecInfo> encoders = GetImageEncoders();
    for (size_t i = 0; i < encoders.size(); ++i) {
        if (encoders[i].MimeType.compare(MimeType, Qt::CaseInsensitive) == 0) {
            Clsid = encoders[i].Clsid;
            return int32_t(i);
        }
    }
    return -1;
}

TStatus SetSharedPen(ARGB Color, float Width, TDashStyle DashStyle)
{
    // Each later step needs the one before to succeed. After an error the pen can hold the new
    // colour with the old width or dash, which the returned status tells the caller.
    TStatus s = SharedPen->SetColor(Color);
    if (s == Ok)
        s = SharedPen->SetWidth(Width);
    if (s == Ok)
        s = SharedPen->SetDashStyle(DashStyle);
    if (s == Ok)
        s = SharedPen->SetDashCap(DashCapFlat);
    return s;
}

TStatus SetSharedPenColor(TColor Color, float Width, TDashStyle DashStyle)
{
    return SetSharedPen(ColorToARGB(Color), Width, DashStyle);
}

TStatus SetSharedExtPen(ARGB Color, float Width, TExtDashStyle DashStyle)
{
    TStatus s = SharedExtPen->SetColor(Color);
    if (s == Ok)
        s = SharedExtPen->SetWidth(Width);
    if (s == Ok)
        SharedExtPen->SetExtDashStyle(DashStyle);
    if (s == Ok)
        s = SharedExtPen->SetDashCap(DashCapFlat);
    return s;
}

namespace {

// An outline widened once, for the repaints that widen it again.
struct TWidened
{
    // Width, First and Source are the key of an entry, Points, Types and FillMode its result.
    // Anything else that comes to influence the result has to join the key, or old contours would
    // be returned.
    float Width = 0;
    bool First = false;
    gdip::PathGeometry Source;
    std::vector<TGPPointF> Points;
    std::vector<uint8_t> Types;
    TFillMode FillMode = FillModeAlternate;
};

bool SameGeometry(const gdip::PathGeometry& A, const gdip::PathGeometry& B)
{
    // The sizes are compared first so that memcmp stays inside both arrays, and empty arrays,
    // whose data() may be null, skip it. Bitwise comparison treats 0.0 and -0.0 as different,
    // which costs another widening but gives no wrong hit.
    return A.FillMode == B.FillMode && A.Types == B.Types && A.Points.size() == B.Points.size() &&
           (A.Points.empty() ||
            std::memcmp(A.Points.data(), B.Points.data(), A.Points.size() * sizeof(TGPPointF)) == 0);
}

} // namespace

void WidenPathEx(const TGPGraphicsPath* Source, TGPGraphicsPath* Dest, float Width, bool First)
{
    // Every repaint widens the same outlines anew: the last results are kept per thread, found by
    // the exact source points.
    constexpr size_t kKept = 48;
    thread_local std::vector<TWidened> kept;
    const gdip::PathGeometry& source = gdip::GeometryOf(*Source);
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].Width != Width || kept[i].First != First || !SameGeometry(kept[i].Source, source))
            continue;
        // Moves the hit to the front and shifts those before it back: a hit on the third turns A B
        // C into C A B. The last entry is thus the one unused for longest, and that is the one
        // dropped when the cache is full.
        if (i > 0)
            std::rotate(kept.begin(), kept.begin() + std::ptrdiff_t(i), kept.begin() + std::ptrdiff_t(i) + 1);
        const TWidened& w = kept.front();
        const TGPGraphicsPath result(w.Points.data(), w.Types.data(), int32_t(w.Points.size()));
        Dest->Reset();
        Dest->AddPath(&result, false);
        // AddPath brings in points and types but no fill mode, so the mode is set on its own.
        Dest->SetFillMode(w.FillMode);
        return;
    }
    // The source geometry is copied before Dest is touched: the entry outlives the caller's path,
    // and Dest may be that same path.
    TWidened entry{Width, First, source, {}, {}, FillModeAlternate};
    std::unique_ptr<TGPGraphicsPath> copy(Source->Clone());
    // a solid pen of its own: the shared one may carry a dash and be in use on another thread
    const TGPPen pen(GPColor::Black, Width);
    // Widen turns the copy into the outline of the stroke, and Outline then resolves its overlaps
    // into separate contours for the iterator. 0.25 is the flatness with which curves become
    // lines.
    copy->Widen(&pen, nullptr, 0.25f);
    copy->Outline(nullptr, 0.25f);
    TGPGraphicsPathIterator iterator(copy.get());
    bool closed = false;
    iterator.NextSubpath(Dest, closed);
    if (!First) {
        // The inner edge of the band; slivers where the band overlaps itself at sharp inward
        // corners come as further small figures, so the largest of the others is taken.
        std::unique_ptr<TGPGraphicsPath> inner;
        // Starting at -1 lets even a contour with an empty bounding box win the first comparison,
        // so inner stays null only when there is no further contour.
        float innerArea = -1;
        for (;;) {
            auto next = std::make_unique<TGPGraphicsPath>();
            if (iterator.NextSubpath(next.get(), closed) <= 0)
                break;
            TGPRectF bounds;
            next->GetBounds(&bounds);
            // Bounding boxes stand in for the areas: 80 by 40 (3200) beats a sliver of 2 by 1 (2),
            // whichever comes first.
            if (bounds.Width * bounds.Height > innerArea) {
                innerArea = bounds.Width * bounds.Height;
                inner = std::move(next);
            }
        }
        // With a single contour Dest keeps the first one although First is false.
        if (inner) {
            Dest->Reset();
            Dest->AddPath(inner.get(), false);
        }
    }
    // Read back from Dest, so a later hit delivers just what this call delivered.
    const gdip::PathGeometry& result = gdip::GeometryOf(*Dest);
    entry.Points = result.Points;
    entry.Types = result.Types;
    entry.FillMode = result.FillMode;
    if (kept.size() >= kKept)
        kept.pop_back();
    kept.insert(kept.begin(), std::move(entry));
}

// ---------------------------------------------------------------- shared drawing objects

int32_t GdiPlusVersion = 0;
TGPPen* SharedPen = nullptr;
TGPExtPen* SharedExtPen = nullptr;
TGPSolidBrush* SharedBrush = nullptr;
TGPSolidBrush* BlackBrush = nullptr;
TGPSolidBrush* WhiteBrush = nullptr;
TGPSolidBrush* GrayBrush = nullptr;
TGPSolidBrush* ShadowBrush = nullptr;
TGPHatchBrush* CheckerBrush = nullptr;
TGPStringFormat* WordTrimFormat = nullptr;
TGPStringFormat* CenterFormat = nullptr;
TGPStringFormat* TypographicFormat = nullptr;
TGPStringFormat* TrailingSpacesFormat = nullptr;
TGPFontFamily* ScratchFontFamily = nullptr;
TGPFontFamily* ArialFamily = nullptr;
TGUID BmpEncoder{};
TGUID JpegEncoder{};
TGUID GifEncoder{};
TGUID TiffEncoder{};
TGUID PngEncoder{};
TGUID IconEncoder{};
TEncoderParameters QualityParams{};
TGPImageAttributes* TransparentAttributes = nullptr;
TGPImageAttributes* GrayAttributes = nullptr;

// Each colour column weighs red with 0.3, green with 0.59 and blue with 0.11, so the three results
// are equal. The weights add up to 1: white stays white, and a pure red of 255 gives 76.5.
const TColorMatrix GrayMatrix{{{0.3f, 0.3f, 0.3f, 0.3f, 0},
                               {0.59f, 0.59f, 0.59f, 0.59f, 0},
                               {0.11f, 0.11f, 0.11f, 0.11f, 0},
                               {0, 0, 0, 1, 0},
                               {0, 0, 0, 0, 1}}};

namespace {

int InitCount = 0;

// Takes the pointer by reference so that the global itself becomes null and does not keep the
// address of a deleted object. Deleting a null pointer does nothing.
template <class T> void Free(T*& object)
{
    delete object;
    object = nullptr;
}

} // namespace

void InitializeGdiPStuff()
{
    // The old count is tested, so only the call that raises it from 0 to 1 builds the objects.
    if (InitCount++ > 0)
        return;
    GdiPlusVersion = 6; // the drawing layer's own version
    SharedPen = new TGPPen(GPColor::Black, 1);
    SharedExtPen = new TGPExtPen(GPColor::Black, 1);
    SharedBrush = new TGPSolidBrush(GPColor::Black);
    BlackBrush = new TGPSolidBrush(GPColor::Black);
    WhiteBrush = new TGPSolidBrush(GPColor::White);
    GrayBrush = new TGPSolidBrush(0xFF808080);
    // An alpha of 0x60 is 96 of 255: the black covers about 38 percent.
    ShadowBrush = new TGPSolidBrush(0x60000000);
    CheckerBrush = new TGPHatchBrush(HatchStyleLargeCheckerBoard, 0xFFA9A9A9, 0xFFC0C0C0);
    WordTrimFormat = new TGPStringFormat(0, 0);
    WordTrimFormat->SetTrimming(StringTrimmingWord);
    CenterFormat = new TGPStringFormat(0, 0);
    CenterFormat->SetAlignment(StringAlignmentCenter);
    CenterFormat->SetLineAlignment(StringAlignmentCenter);
    // A copy of its own, so settings made on it do not reach the generic format.
    TypographicFormat = new TGPStringFormat(TGPStringFormat::GenericTypographic());
    TrailingSpacesFormat = new TGPStringFormat(StringFormatFlagsMeasureTrailingSpaces, 0);
    ScratchFontFamily = new TGPFontFamily();
    ArialFamily = new TGPFontFamily(QStringLiteral("Arial"));
    FindEncoderByMime(QStringLiteral("image/bmp"), BmpEncoder);
    FindEncoderByMime(QStringLiteral("image/jpeg"), JpegEncoder);
    FindEncoderByMime(QStringLiteral("image/gif"), GifEncoder);
    FindEncoderByMime(QStringLiteral("image/tiff"), TiffEncoder);
    FindEncoderByMime(QStringLiteral("image/png"), PngEncoder);
    FindEncoderByMime(QStringLiteral("image/x-icon"), IconEncoder);
    QualityParams.Count = 1;
    QualityParams.Parameter[0].Guid = EncoderQuality;
    QualityParams.Parameter[0].NumberOfValues = 1;
    QualityParams.Parameter[0].Type = EncoderParameterValueTypeLong;
    QualityParams.Parameter[0].Value = nullptr;
    TransparentAttributes = new TGPImageAttributes();
    TransparentAttributes->SetColorKey(TransparentLow, TransparentHigh, ColorAdjustTypeDefault);
    GrayAttributes = new TGPImageAttributes();
    GrayAttributes->SetColorMatrix(GrayMatrix, ColorMatrixFlagsSkipGrays, ColorAdjustTypeBitmap);
}

void FinalizeGdiPStuff()
{
    // A surplus call returns before the decrement, so the count does not fall below 0. After two
    // InitializeGdiPStuff calls the first call here leaves 1 and frees nothing; the second frees.
    if (InitCount == 0 || --InitCount > 0)
        return;
    Free(GrayAttributes);
    Free(TransparentAttributes);
    // Drops the value pointer that a JPEG writer may have set to a variable of its own.
    QualityParams = TEncoderParameters{};
    Free(ArialFamily);
    Free(ScratchFontFamily);
    Free(TrailingSpacesFormat);
    Free(TypographicFormat);
    Free(CenterFormat);
    Free(WordTrimFormat);
    Free(CheckerBrush);
    Free(ShadowBrush);
    Free(GrayBrush);
    Free(WhiteBrush);
    Free(BlackBrush);
    Free(SharedBrush);
    Free(SharedExtPen);
    Free(SharedPen);
}
