/*
 * Draws GDI+ style lines, curves, fills and clips through a QPainter that is either created here
 * for an image or device, or borrowed from the caller. Most shape calls gather world coordinates
 * in one shared scratch path; StrokeGeometry or FillGeometry then maps them through FRender to a
 * device area, which the brush fills. Setters store their values, and PreparePainter brings the
 * painter in line with them when FPainterDirty is set. FClip is held in device coordinates, so a
 * later transform leaves it in place. On a PDF page begun with SetFreshPage, white rectangles over
 * bare paper are held back in FBareWhite and painted areas are listed in FInked.
 */
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusSaneArea.h"

#include "platform/gdiplus/GdiPlusConvert.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusTextMasks.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QImage>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include <algorithm>
#include <cmath>

namespace {

using gdip::RectPath;
using gdip::ToF;
using gdip::ToQ;

// Grows a rectangle outward to whole numbers: left and top are rounded down, right and bottom up.
TGPRect CoveringRect(const QRectF& r)
{
    const int32_t l = gdip::SaturatedInt(std::floor(r.left())), t = gdip::SaturatedInt(std::floor(r.top()));
    // The size is taken from the rounded left and top, not from the width of r. With left 1.2 and
    // right 3.5 the result starts at 1 and is 4 - 1 = 3 wide, while rounding up the width 2.3
    // alone would give 3 only by luck of the position.
    return {l, t, gdip::SaturatedInt(std::ceil(r.right()) - l), gdip::SaturatedInt(std::ceil(r.bottom()) - t)};
}

// Overload for whole-number TPoint vectors, beside the gdip::ToF overloads brought in above; an
// empty vector gives an empty result.
std::vector<TGPPointF> ToF(const std::vector<TPoint>& points)
{
    std::vector<TGPPointF> out(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        out[i] = {float(points[i].X), float(points[i].Y)};
    return out;
}

// True for paged devices such as PDF writers and printers, and for recorded pictures. A null
// device gives false, since dynamic_cast of null is null and the second test checks the pointer
// first.
bool IsVectorDevice(const QPaintDevice* device)
{
    return dynamic_cast<const QPagedPaintDevice*>(device) ||
           (device && device->devType() == QInternal::Picture);
}

} // namespace

// Snapshot of the settings that Save stores and Restore puts back. Save fills it by position, so a
// field added or moved here must be added or moved in Save's initialiser, and copied in Restore as
// well.
struct TGPGraphics::State
{
    // Key handed to the caller by Save and searched for by Restore.
    GraphicsState Id;
    QTransform World;
    TUnit PageUnit;
    float PageScale;
    // In device coordinates like FClip, so it can be put back without regard to the transform in
    // force at that time.
    TGPRegion Clip;
    TSmoothingMode Smoothing;
    TTextRenderingHint TextHint;
    TInterpolationMode Interpolation;
    TPixelOffsetMode PixelOffset;
    TCompositingMode Compositing;
    TCompositingQuality CompositingQuality;
    uint32_t TextContrast;
    int32_t OriginX;
    int32_t OriginY;
};

// ---------------------------------------------------------------- construction

TGPGraphics::TGPGraphics(TGPImage* image)
{
    if (!image) {
        FLastStatus = InvalidParameter;
        return;
    }
    // The painter draws straight into this QImage, so the surface has to stay alive until the
    // destructor ends the painter.
    QImage* surface = gdip::ImageSurface(*image);
    if (!surface || surface->isNull()) {
        FLastStatus = InvalidParameter;
        return;
    }
    FOwnPainter = std::make_unique<QPainter>();
    if (!FOwnPainter->begin(surface)) {
        // Init is not reached on this path, so the object is left without a working painter and
        // later paints are turned away by PainterReady with the status kept here.
        FOwnPainter.reset();
        FLastStatus = OutOfMemory;
        return;
    }
    Init(FOwnPainter.get(), gdip::ImageDpiX(*image), gdip::ImageDpiY(*image));
}

TGPGraphics::TGPGraphics(QPaintDevice* device)
{
    if (!device) {
        FLastStatus = InvalidParameter;
        return;
    }
    FOwnPainter = std::make_unique<QPainter>();
    if (!FOwnPainter->begin(device)) {
        FOwnPainter.reset();
        FLastStatus = GenericError;
        return;
    }
    Init(FOwnPainter.get(), float(device->logicalDpiX()), float(device->logicalDpiY()));
}

// Borrows a painter that is already active. Its state is saved here and restored in the
// destructor, so it must stay active for the whole life of this object. Without KeepMapping the
// caller's transform and clip play no part in the drawing.
TGPGraphics::TGPGraphics(QPainter* painter, bool KeepMapping)
{
    if (!painter || !painter->isActive()) {
        FLastStatus = InvalidParameter;
        return;
    }
    FExternalPainter = true;
    painter->save();
    if (KeepMapping) {
        // PreparePainter sets the painter's own transform to identity, so the caller's mapping has
        // to be kept here; UpdateTransform applies it as the last step after world and page.
        FBase = painter->worldTransform();
        // clipPath answers in the painter's logical coordinates, and FBase takes it to device
        // coordinates, the same space as FClip, so that the two can be intersected later.
        if (painter->hasClipping()) {
            FHasBaseClip = true;
            FBaseClip = FBase.map(painter->clipPath());
        }
    }
    Init(painter, float(painter->device()->logicalDpiX()), float(painter->device()->logicalDpiY()));
}

TGPGraphics::~TGPGraphics()
{
    if (!FPainter)
        return;
    // The saves are nested: the one from GetHDC lies on top of the one from the constructor, so it
    // is undone first when the caller did not release the HDC.
    if (FInHdc)
        FPainter->restore();
    // A borrowed painter goes back to the caller's state and stays active; one created here is
    // ended, which finishes its output on the device.
    if (FExternalPainter)
        FPainter->restore();
    else
        FOwnPainter->end();
}

void TGPGraphics::Init(QPainter* painter, float dpiX, float dpiY)
{
    FPainter = painter;
    FDevice = painter->device();
    // A device that reports zero or a negative resolution is treated as 96 dpi, so the page
    // factors never become zero or mirrored through it.
    FDpiX = dpiX > 0 ? dpiX : 96;
    FDpiY = dpiY > 0 ? dpiY : 96;
    FScratch = std::make_unique<TGPGraphicsPath>();
    // Comes last because it reads FDevice and both resolutions set above.
    UpdateTransform();
}

// Hands out the one path that the shape methods share. The reference is good only until the next
// call, which empties the same path, so a method must finish with its geometry before it calls
// another shape method.
TGPGraphicsPath& TGPGraphics::Scratch()
{
    // Init creates the path, but a constructor that failed did not reach Init, and shape calls on
    // such an object still build their path before the painter is checked.
    if (!FScratch)
        FScratch = std::make_unique<TGPGraphicsPath>();
    FScratch->Reset();
    return *FScratch;
}

TStatus TGPGraphics::Flush(TFlushIntention)
{
    // Painting goes to the QPainter at once, so there is no queue to empty here; white held back
    // in FBareWhite stays held back.
    return Ok;
}

// Lends the painter itself as the HDC. Until ReleaseHDC, PainterReady refuses paints with
// ObjectBusy, and a second GetHDC returns null for the same reason.
HDC TGPGraphics::GetHDC()
{
    if (!PreparePainter())
        return nullptr;
    // What the borrower paints is unknown, so the claim that only opaque colours were used can't
    // be kept.
    FOpaqueOnly = false;
    // the painter's user may ink anywhere
    if (FTrackInk)
        WhitenUnder(DeviceBounds().adjusted(-1, -1, 1, 1));
    // WhitenUnder has read both lists by now, so they can go. Tracking stays off until the next
    // SetFreshPage, because ink from the borrower is not recorded.
    FTrackInk = false;
    FInked.clear();
    FBareWhite.clear();
    FPainter->save();
    FInHdc = true;
    return FPainter;
}

void TGPGraphics::ReleaseHDC(HDC hdc)
{
    // The handle must be the painter lent by GetHDC; a second release, or a foreign handle,
    // changes nothing but the status.
    if (!FInHdc || hdc != FPainter) {
        SetStatus(InvalidParameter);
        return;
    }
    FPainter->restore();
    FInHdc = false;
    // Makes the next PreparePainter write hints, mode and clip again rather than rely on what was
    // set before the loan.
    FPainterDirty = true;
}

// The whole device in dots, from the origin; an empty rectangle when there is no device, so that
// hit tests and clip bounds have something to work with.
QRectF TGPGraphics::DeviceBounds() const
{
    return FDevice ? QRectF(0, 0, FDevice->width(), FDevice->height()) : QRectF();
}

// ---------------------------------------------------------------- quality modes

TStatus TGPGraphics::SetCompositingMode(TCompositingMode mode)
{
    if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy)
        return SetStatus(InvalidParameter);
    FCompositing = mode;
    FPainterDirty = true;
    return Ok;
}

TCompositingMode TGPGraphics::GetCompositingMode() const
{
    return FCompositing;
}

// Stored for the getter and for Save and Restore. PreparePainter does not read it, so the painter
// need not be marked dirty.
TStatus TGPGraphics::SetCompositingQuality(TCompositingQuality quality)
{
    if (quality < CompositingQualityDefault || quality > CompositingQualityAssumeLinear)
        return SetStatus(InvalidParameter);
    FCompositingQuality = quality;
    return Ok;
}

TCompositingQuality TGPGraphics::GetCompositingQuality() const
{
    return FCompositingQuality;
}

TStatus TGPGraphics::SetTextRenderingHint(TTextRenderingHint hint)
{
    // The range test leans on the enum order, from SystemDefault up to ClearTypeGridFit.
    if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit)
        return SetStatus(InvalidParameter);
    FTextHint = hint;
    FPainterDirty = true;
    return Ok;
}

TTextRenderingHint TGPGraphics::GetTextRenderingHint() const
{
    return FTextHint;
}

// Accepts 0 to 12; the value is unsigned, so one upper test is enough.
TStatus TGPGraphics::SetTextContrast(uint32_t contrast)
{
    if (contrast > 12)
        return SetStatus(InvalidParameter);
    FTextContrast = contrast;
    return Ok;
}

uint32_t TGPGraphics::GetTextContrast() const
{
    return FTextContrast;
}

TStatus TGPGraphics::SetInterpolationMode(TInterpolationMode mode)
{
    if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic)
        return SetStatus(InvalidParameter);
    FInterpolation = mode;
    // PreparePainter tells just two cases apart: nearest neighbour turns smooth pixmaps off, and
    // every other mode turns them on.
    FPainterDirty = true;
    return Ok;
}

TInterpolationMode TGPGraphics::GetInterpolationMode() const
{
    return FInterpolation;
}

TStatus TGPGraphics::SetSmoothingMode(TSmoothingMode mode)
{
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
        return SetStatus(InvalidParameter);
    // AntiAlias, AntiAlias8x8 and HighQuality give smooth edges in PreparePainter; the other
    // modes, Default included, draw without antialiasing.
    FSmoothing = mode;
    FPainterDirty = true;
    return Ok;
}

TSmoothingMode TGPGraphics::GetSmoothingMode() const
{
    return FSmoothing;
}

TStatus TGPGraphics::SetPixelOffsetMode(TPixelOffsetMode mode)
{
    if (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf)
        return SetStatus(InvalidParameter);
    FPixelOffset = mode;
    // The offset acts through FRender and not through a painter setting, so the matrices are
    // rebuilt and the painter is not marked dirty.
    UpdateTransform();
    return Ok;
}

TPixelOffsetMode TGPGraphics::GetPixelOffsetMode() const
{
    return FPixelOffset;
}

TStatus TGPGraphics::SetRenderingOrigin(int32_t x, int32_t y)
{
    FOriginX = x;
    FOriginY = y;
    return Ok;
}

TStatus TGPGraphics::GetRenderingOrigin(int32_t& x, int32_t& y) const
{
    x = FOriginX;
    y = FOriginY;
    return Ok;
}

// ---------------------------------------------------------------- transforms

void TGPGraphics::UpdateTransform()
{
    // Rebuilds FPage, FWorldToDevice and FRender from FWorld, page unit, page scale, pixel offset
    // and FBase. Any method that changes one of these must call this afterwards, or paints and hit
    // tests go on with the old mapping.
    auto factor = [this](float dpi) -> double {
        // The display unit is a hundredth of an inch on a vector device and one pixel elsewhere.
        // At 600 dpi, 100 units on a PDF page are 600 dots, while on an image they are 100 pixels.
        if (FPageUnit == UnitDisplay)
            return IsVectorDevice(FDevice) ? dpi / 100.0 : 1.0;
        return gdip::UnitToPixels(FPageUnit, dpi);
    };
    FPage = QTransform::fromScale(factor(FDpiX) * FPageScale, factor(FDpiY) * FPageScale);
    // QTransform applies the left factor first: a point goes through the world, then the page,
    // then the borrowed painter's mapping.
    FWorldToDevice = FWorld * FPage * FBase;
    // Only FRender carries the half-pixel shift. Clips, hit tests and TransformPoints use
    // FWorldToDevice, so changing the pixel offset mode does not move them.
    const bool half = FPixelOffset == PixelOffsetModeHalf || FPixelOffset == PixelOffsetModeHighQuality;
    FRender = half ? FWorldToDevice * QTransform::fromTranslate(-0.5, -0.5) : FWorldToDevice;
}

// Succeeds only where a world rectangle stays an upright, unmirrored rectangle on a non-vector
// device: no rotation or shear, and both scales positive. On false, device is left untouched.
bool TGPGraphics::UprightDeviceRect(const TGPRectF& rect, QRectF& device) const
{
    if (!FPainter || IsVectorDevice(FDevice) || FRender.type() > QTransform::TxScale || FRender.m11() <= 0
        || FRender.m22() <= 0)
        return false;
    device = FRender.mapRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
    return true;
}

float TGPGraphics::PixelsPerWorldUnit() const
{
    // Takes the vertical page factor alone; FWorld and FBase are not in it. With the display unit
    // on an image and page scale 2 the answer is 2, whatever scale SetTransform has set.
    return float(FPage.m22());
}

TStatus TGPGraphics::SetTransform(const TGPMatrix* matrix)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    FWorld = matrix->Transform();
    UpdateTransform();
    return Ok;
}

TStatus TGPGraphics::ResetTransform()
{
    FWorld.reset();
    UpdateTransform();
    return Ok;
}

TStatus TGPGraphics::MultiplyTransform(const TGPMatrix* matrix, TMatrixOrder order)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    // Prepend applies the new matrix before the present one, append after it. Take a present scale
    // of 2 and a new shift of 10: x = 1 goes to (1 + 10) * 2 = 22 when prepended and to 1 * 2 + 10
    // = 12 when appended.
    FWorld = order == MatrixOrderPrepend ? matrix->Transform() * FWorld : FWorld * matrix->Transform();
    UpdateTransform();
    return Ok;
}

TStatus TGPGraphics::TranslateTransform(float dx, float dy, TMatrixOrder order)
{
    // The change is made on a TGPMatrix copy so that the prepend and append rules are those of the
    // matrix class; FWorld is then replaced and the derived matrices rebuilt. ScaleTransform and
    // RotateTransform work the same way.
    TGPMatrix m(FWorld);
    m.Translate(dx, dy, order);
    FWorld = m.Transform();
    UpdateTransform();
    return Ok;
}

TStatus TGPGraphics::ScaleTransform(float sx, float sy, TMatrixOrder order)
{
    TGPMatrix m(FWorld);
    m.Scale(sx, sy, order);
    FWorld = m.Transform();
    UpdateTransform();
    return Ok;
}

TStatus TGPGraphics::RotateTransform(float angle, TMatrixOrder order)
{
    TGPMatrix m(FWorld);
    m.Rotate(angle, order);
    FWorld = m.Transform();
    UpdateTransform();
    return Ok;
}

TStatus TGPGraphics::GetTransform(TGPMatrix* matrix) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    // Gives the world matrix alone, without page unit, page scale or the borrowed painter's
    // mapping.
    matrix->SetTransform(FWorld);
    return Ok;
}

TStatus TGPGraphics::SetPageUnit(TUnit unit)
{
    // UnitWorld is refused too: a page unit has to say how large a unit is on the device. The test
    // leans on the enum order.
    if (unit <= UnitWorld || unit > UnitMillimeter)
        return SetStatus(InvalidParameter);
    FPageUnit = unit;
    UpdateTransform();
    return Ok;
}

TStatus TGPGraphics::SetPageScale(float scale)
{
    // Written as a negated comparison so that NaN is refused as well; infinity passes that test
    // and needs the second one. A zero scale would make the page matrix impossible to invert.
    if (!(scale > 0) || !std::isfinite(scale))
        return SetStatus(InvalidParameter);
    FPageScale = scale;
    UpdateTransform();
    return Ok;
}

TUnit TGPGraphics::GetPageUnit() const
{
    return FPageUnit;
}

float TGPGraphics::GetPageScale() const
{
    return FPageScale;
}

float TGPGraphics::GetDpiX() const
{
    return FDpiX;
}

float TGPGraphics::GetDpiY() const
{
    return FDpiY;
}

// Converts points in place by way of device space: from the source space to the device, then back
// into the destination space. With a world shift of 10 and a page factor of 2, world (1, 1) is
// device (22, 2) and page (11, 1).
TStatus TGPGraphics::TransformPoints(TCoordinateSpace destSpace, TCoordinateSpace srcSpace, TGPPointF* pts,
                                     int32_t count) const
{
    if (!pts || count < 0)
        return SetStatus(InvalidParameter);
    auto toDevice = [this](TCoordinateSpace s) {
        // A value that is neither world nor page counts as device space, whose matrix is the
        // identity.
        return s == CoordinateSpaceWorld ? FWorldToDevice : s == CoordinateSpacePage ? FPage * FBase : QTransform();
    };
    bool ok = false;
    // Only the destination matrix has to be inverted. If it can't be, for instance after a world
    // scale of 0, the call fails before a point has been changed.
    const QTransform fromDevice = toDevice(destSpace).inverted(&ok);
    if (!ok)
        return SetStatus(InvalidParameter);
    const QTransform t = toDevice(srcSpace) * fromDevice;
    for (int32_t i = 0; i < count; ++i) {
        const QPointF p = t.map(QPointF(pts[i].X, pts[i].Y));
        pts[i] = {float(p.x()), float(p.y())};
    }
    return Ok;
}

TStatus TGPGraphics::TransformPoints(TCoordinateSpace destSpace, TCoordinateSpace srcSpace, TGPPoint* pts,
                                     int32_t count) const
{
    if (!pts || count < 0)
        return SetStatus(InvalidParameter);
    std::vector<TGPPointF> f = ToF(pts, count);
    const TStatus s = TransformPoints(destSpace, srcSpace, f.data(), count);
    // On failure the caller's whole-number points are still as they were, since the work was done
    // on a float copy.
    if (s != Ok)
        return s;
    // Rounds to the nearest whole number and, in the default rounding mode, takes halves to the
    // even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    for (int32_t i = 0; i < count; ++i)
        pts[i] = {int32_t(std::nearbyint(f[size_t(i)].X)), int32_t(std::nearbyint(f[size_t(i)].Y))};
    return Ok;
}

// ---------------------------------------------------------------- painting

namespace {

// One opaque colour, which paints the same over the bare paper as over white.
bool PlainColour(const TGPBrush& brush)
{
    // The type is tested first, because the cast is valid for a solid brush alone; the top byte of
    // the colour is its alpha.
    return brush.GetType() == BrushTypeSolidColor &&
           (static_cast<const TGPSolidBrush&>(brush).GetColor() >> 24) == 0xFF;
}

// An upright rectangle of a clip grown outward to whole device dots, so that nothing within is cut
// and a page writes it with short integers; other clips stay.
bool GrowToWholeDots(QPainterPath& clip)
{
    // An upright rectangle is one move and four lines, the last of them back to the start.
    // Whenever the answer is false, clip has not been touched.
    if (clip.elementCount() != 5 || !clip.elementAt(0).isMoveTo())
        return false;
    // an intersection leaves its corners a few bits apart
    const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-4; };
    const QRectF b = clip.boundingRect();
    QPainterPath::Element last = clip.elementAt(0);
    // Each point must lie on a corner of the bounding box, which rules out slanted four-sided
    // shapes.
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = clip.elementAt(i);
        if ((i > 0 && !e.isLineTo()) || (!same(e.x, b.left()) && !same(e.x, b.right())) ||
            (!same(e.y, b.top()) && !same(e.y, b.bottom())))
            return false;
        // each side runs along one axis
        if (i > 0 && same(e.x, last.x) == same(e.y, last.y))
            return false;
        last = e;
    }
    if (!same(last.x, clip.elementAt(0).x) || !same(last.y, clip.elementAt(0).y))
        return false;
    // float noise on a whole dot does not grow the rectangle by one
    constexpr double noise = 1e-3;
    // A left edge of 10.9995 gives floor(11.0005) = 11 instead of 10, and a right edge of 20.0004
    // gives ceil(19.9994) = 20 instead of 21. A real fraction still grows: 10.4 goes to 10 on the
    // left and to 11 on the right.
    const double left = std::floor(b.left() + noise), top = std::floor(b.top() + noise);
    const double right = std::ceil(b.right() - noise), bottom = std::ceil(b.bottom() - noise);
    // A rectangle with no width or height collapses here: edges 5 and 5 give left 5 and right 5.
    // It is left to the caller as it was.
    if (right <= left || bottom <= top)
        return false;
    QPainterPath grown;
    grown.setFillRule(clip.fillRule());
    grown.addRect(QRectF(left, top, right - left, bottom - top));
    clip = grown;
    return true;
}

} // namespace

// Starts the ink records for a page that is still bare. It has to be called before anything is
// painted on that page, because InkFree knows only the ink noted after it. Devices other than PDF,
// and a painter on loan, turn the tracking off.
void TGPGraphics::SetFreshPage()
{
    FInked.clear();
    FBareWhite.clear();
    FTrackInk = FPainter && !FInHdc && FPainter->paintEngine() &&
                FPainter->paintEngine()->type() == QPaintEngine::Pdf;
}

// Records that a device area gets ink; plain means one opaque colour. The FOpaqueOnly flag is
// updated even without tracking, and once false it is not raised again here.
void TGPGraphics::NoteInk(const QRectF& device, bool plain)
{
    FOpaqueOnly = FOpaqueOnly && plain;
    if (!FTrackInk || device.isEmpty())
        return;
    // a rasterised edge shades the pixel it passes through: a point's width beyond the ink keeps
    // the white away from it at any resolution down to a point per pixel
    const double margin = std::max(FDpiX, FDpiY) / 72.0;
    const QRectF r = device.adjusted(-margin, -margin, margin, margin);
    // An opaque colour looks the same on bare paper as on white, but a blend or a pattern does
    // not, so the white held back in this area is painted at once.
    if (!plain)
        WhitenUnder(r);
    // the same area again comes from the paints just before
    for (size_t i = FInked.size(), seen = 0; i > 0 && seen < 4; --i, ++seen)
        if (FInked[i - 1].contains(r))
            return;
    // beyond a page's worth of areas a new one joins the last
    if (FInked.size() >= 256) {
        // The union also takes in the gap between the areas, so InkFree may answer false for a
        // spot that is bare. The price is that a white rectangle there is painted instead of held
        // back.
        FInked.back() |= r;
        return;
    }
    FInked.push_back(r);
}

// Used where the exact reach of a paint is not worked out: the ink is taken to fill the whole
// clip. Without a clip it could be anywhere, and tracking ends for this page.
void TGPGraphics::NoteClipInk(bool plain)
{
    FOpaqueOnly = FOpaqueOnly && plain;
    if (!FTrackInk)
        return;
    const std::optional<QPainterPath> clip = DeviceClip();
    if (!clip) {
        // anything may follow anywhere: the white left out goes where the page is still bare
        WhitenUnder(DeviceBounds().adjusted(-1, -1, 1, 1));
        // The white has just been painted wherever the page was free of ink, so nothing is owed to
        // the page when the lists are dropped.
        FTrackInk = false;
        FInked.clear();
        FBareWhite.clear();
        return;
    }
    // the painter's clip may be grown to the dots around it
    const QRectF b = clip->boundingRect();
    const double left = std::floor(b.left()), top = std::floor(b.top());
    NoteInk(QRectF(left, top, std::ceil(b.right()) - left, std::ceil(b.bottom()) - top), plain);
}

// Paints the held-back white that falls within the given device area. The painter must have an
// identity transform, since the areas are in device dots. Entries stay in FBareWhite; a repeat is
// avoided because the ink noted afterwards is cut out next time.
void TGPGraphics::WhitenUnder(const QRectF& device)
{
    for (const QRectF& white : FBareWhite) {
        const QRectF under = white & device;
        if (under.isEmpty())
            continue;
        // never over what has been painted since
        QPainterPath area;
        area.addRect(under);
        // A white rectangle is held back only over ink-free paper, so ink that overlaps it now was
        // painted later and must stay on top.
        for (const QRectF& k : FInked)
            if (k.intersects(under)) {
                QPainterPath inked;
                inked.addRect(k);
                area = area.subtracted(inked);
            }
        if (area.isEmpty())
            continue;
        // SolidPdfRects may already have set brush and pen for the fill that led here, so both are
        // put back after the white has been drawn.
        const QBrush brush = FPainter->brush();
        const QPen pen = FPainter->pen();
        FPainter->setPen(Qt::NoPen);
        FPainter->setBrush(Qt::white);
        FPainter->drawPath(area);
        FPainter->setBrush(brush);
        FPainter->setPen(pen);
    }
}

// Without tracking the answer is false, so that no caller leaves out white on a page whose ink is
// unknown. The stored areas already include their margin, so a near miss counts as touching.
bool TGPGraphics::InkFree(const QRectF& device) const
{
    if (!FTrackInk)
        return false;
    for (const QRectF& k : FInked)
        if (k.intersects(device)) {
            return false;
        }
    return true;
}

bool TGPGraphics::PainterReady()
{
    if (!FPainter || FInHdc) {
        // A painter on loan reports ObjectBusy; otherwise an earlier failure, such as one from the
        // constructor, is kept rather than covered by InvalidParameter.
        SetStatus(FInHdc ? ObjectBusy : FLastStatus != Ok ? FLastStatus : InvalidParameter);
        return false;
    }
    return true;
}

// Brings the painter in line with the stored settings before a paint. The text flag picks the text
// hint instead of the smoothing mode for antialiasing. On a PDF page, ink may give the device area
// of the paint, which allows a clip grown to whole dots; without it the exact clip is used. On
// false the status is already set.
bool TGPGraphics::PreparePainter(bool text, const QRectF* ink)
{
    if (!PainterReady())
        return false;
    // Areas, clips and rectangles reach the painter in device coordinates, so its own transform
    // has to be the identity.
    if (!FPainter->transform().isIdentity())
        FPainter->setTransform(QTransform());
    // a clip grown to whole dots serves only paints that keep a point's width away from its edges:
    // neither clip cuts them, so the page looks the same
    const double margin = std::max(FDpiX, FDpiY) / 72.0;
    // At 72 dpi the margin is one dot: in a clip from 0 to 100, ink from 1 to 99 is clear of the
    // edges, and ink up to 99.5 is not. Without an ink rectangle the answer is false.
    const auto clear = [&](const QRectF& clip) {
        return ink && clip.adjusted(margin, margin, -margin, -margin).contains(*ink);
    };
    // Nothing has to be written when the settings are unchanged and the last paint was of the same
    // kind. A grown clip is kept only if this paint also stays clear of the ungrown edges;
    // otherwise it could show ink that the true clip cuts off.
    if (!FPainterDirty && FPainterText == text && (!FClipGrown || clear(FGrownFrom)))
        return true;
    bool smooth;
    if (text)
        smooth = FTextHint != TextRenderingHintSingleBitPerPixel &&
                 FTextHint != TextRenderingHintSingleBitPerPixelGridFit;
    else
        smooth = FSmoothing == SmoothingModeAntiAlias || FSmoothing == SmoothingModeAntiAlias8x8 ||
                 FSmoothing == SmoothingModeHighQuality;
    const QPainter::CompositionMode mode = FCompositing == CompositingModeSourceCopy
                                               ? QPainter::CompositionMode_Source
                                               : QPainter::CompositionMode_SourceOver;
    if (FPainter->paintEngine() && FPainter->paintEngine()->type() == QPaintEngine::Pdf) {
        // A PDF page writes every change of clip or state anew: only what differs is set.
        if (FPainter->testRenderHint(QPainter::Antialiasing) != smooth)
            FPainter->setRenderHint(QPainter::Antialiasing, smooth);
        const bool smoothPixmaps = FInterpolation != InterpolationModeNearestNeighbor;
        if (FPainter->testRenderHint(QPainter::SmoothPixmapTransform) != smoothPixmaps)
            FPainter->setRenderHint(QPainter::SmoothPixmapTransform, smoothPixmaps);
        if (FPainter->compositionMode() != mode)
            FPainter->setCompositionMode(mode);
        // text takes its colour from the pen: a change of clip then writes no fill colour
        if (text && FPainter->brush().style() != Qt::NoBrush)
            FPainter->setBrush(Qt::NoBrush);
        // With the identity transform, clipPath below answers in device coordinates, so it can be
        // compared directly with this path and an equal clip is not written again.
        std::optional<QPainterPath> clip = DeviceClip();
        FClipGrown = false;
        if (clip && ink) {
            const QRectF from = clip->boundingRect();
            if (clear(from) && GrowToWholeDots(*clip)) {
                // The bounds before growing are kept, because later paints are to be tested
                // against the true clip and not against the wider one.
                FClipGrown = true;
                FGrownFrom = from;
            }
        }
        if (!clip) {
            if (FPainter->hasClipping())
                FPainter->setClipping(false);
        } else if (!FPainter->hasClipping() || FPainter->clipPath() != *clip) {
            FPainter->setClipPath(*clip, Qt::ReplaceClip);
        }
        FPainterDirty = false;
        FPainterText = text;
        return true;
    }
    // Other engines get all settings again, with no comparison. The clip that follows is FClip,
    // the base clip, both intersected, or none; the base clip holds even while FClip is infinite.
    FPainter->setRenderHint(QPainter::Antialiasing, smooth);
    FPainter->setRenderHint(QPainter::SmoothPixmapTransform,
                            FInterpolation != InterpolationModeNearestNeighbor);
    FPainter->setCompositionMode(mode);
    // the clip is rasterised with the hints above
    if (FClip.Infinite() && !FHasBaseClip)
        FPainter->setClipping(false);
    else if (FClip.Infinite())
        FPainter->setClipPath(FBaseClip, Qt::ReplaceClip);
    else if (FHasBaseClip)
        FPainter->setClipPath(gdip::SaneArea(FClip.Area()).intersected(gdip::SaneArea(FBaseClip)), Qt::ReplaceClip);
    else
        FPainter->setClipPath(FClip.Area(), Qt::ReplaceClip);
    FPainterDirty = false;
    FPainterText = text;
    return true;
}

// Readies the painter without a clip, for a paint that applies the clip to its own mask. False
// means that the shortcut does not apply; it sets no status, and the caller goes on with
// PreparePainter, which does.
bool TGPGraphics::PrepareUnclipped(bool text)
{
    // If the painter is not dirty, its clip is already in place and leaving it out saves nothing.
    // With no clip at all there is nothing to leave out either.
    if (!FPainter || FInHdc || !FPainterDirty || (FClip.Infinite() && !FHasBaseClip))
        return false;
    const QPaintEngine* engine = FPainter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !FPainter->device() ||
        FPainter->device()->devType() != QInternal::Image)
        return false;
    // The cast relies on the device type tested just before. Only premultiplied ARGB32 and RGB32
    // images take this way.
    const QImage::Format format = static_cast<const QImage*>(FPainter->device())->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32)
        return false;
    if (!FPainter->transform().isIdentity())
        FPainter->setTransform(QTransform());
    const bool smooth = text ? FTextHint != TextRenderingHintSingleBitPerPixel &&
                                   FTextHint != TextRenderingHintSingleBitPerPixelGridFit
                             : FSmoothing == SmoothingModeAntiAlias ||
                                   FSmoothing == SmoothingModeAntiAlias8x8 ||
                                   FSmoothing == SmoothingModeHighQuality;
    FPainter->setRenderHint(QPainter::Antialiasing, smooth);
    FPainter->setRenderHint(QPainter::SmoothPixmapTransform,
                            FInterpolation != InterpolationModeNearestNeighbor);
    FPainter->setCompositionMode(FCompositing == CompositingModeSourceCopy
                                     ? QPainter::CompositionMode_Source
                                     : QPainter::CompositionMode_SourceOver);
    FPainter->setClipping(false);
    // the next PreparePainter sets the clip
    FPainterDirty = true;
    return true;
}

// Common end of the fills and of most strokes. The area is already in device coordinates; FRender
// is handed to the brush in addition, so that it can place its own pattern or gradient.
TStatus TGPGraphics::FillDeviceArea(const TGPBrush& brush, const QPainterPath& fullArea, bool text)
{
    const QPainterPath deviceArea = CutToPainterDevice(fullArea);
    // a gradient on a raster image fills through the cached mask of its area within the clip
    const TBrushType type = brush.GetType();
    // The brush type is tested first because PrepareUnclipped changes the painter, and its clip
    // would then be gone for a brush that can't use a mask.
    if ((type == BrushTypeLinearGradient || type == BrushTypePathGradient) && PrepareUnclipped(text)) {
        if (deviceArea.isEmpty())
            return Ok;
        const std::optional<QPainterPath> clip = DeviceClip();
        // scope holds a pointer to clip, so clip is declared first and outlives it; scope has to
        // stay in force until FillArea has returned.
        const gdip::TMaskClip scope(clip ? &*clip : nullptr);
        NoteClipInk(PlainColour(brush));
        brush.FillArea(*FPainter, deviceArea, FRender);
        return SetStatus(brush.GetLastStatus());
    }
    // Prepared before the test for an empty area, so that an unusable painter is reported even
    // when there would be nothing to paint.
    if (!PreparePainter(text))
        return FLastStatus;
    if (deviceArea.isEmpty())
        return Ok;
    // Notes the whole clip and not just deviceArea. On a tracked PDF page a fill that comes this
    // way without a clip therefore ends the tracking.
    NoteClipInk(PlainColour(brush));
    brush.FillArea(*FPainter, deviceArea, FRender);
    return SetStatus(brush.GetLastStatus());
}

QPainterPath TGPGraphics::CutToPainterDevice(const QPainterPath& deviceArea) const
{
    // only the raster engine walks the reach; a recording or vector device keeps the whole area
    const QPaintDevice* device = FPainter ? FPainter->device() : nullptr;
    if (!device || !FPainter->paintEngine() || FPainter->paintEngine()->type() != QPaintEngine::Raster)
        return deviceArea;
    // Uses the size of the painter's own device, in dots from the origin.
    return gdip::CutToDevice(deviceArea, QRectF(0, 0, device->width(), device->height()));
}

// Common end of the outline methods. A vector device may get a dashed line as a real stroke;
// otherwise the outline is turned into an area and filled with the pen's brush. Empty geometry is
// no error once pen and painter have been accepted.
TStatus TGPGraphics::StrokeGeometry(const TGPPen* pen, const gdip::PathGeometry& geometry)
{
    if (!pen)
        return SetStatus(InvalidParameter);
    if (!PreparePainter())
        return FLastStatus;
    if (geometry.Points.empty())
        return Ok;
    // Without antialiasing a pen thinner than a pixel would cover no pixel centre; it draws
    // one pixel wide instead.
    const bool smooth = FSmoothing == SmoothingModeAntiAlias || FSmoothing == SmoothingModeAntiAlias8x8 ||
                        FSmoothing == SmoothingModeHighQuality;
    // a vector device strokes a dashed line itself, in its own dashes
    const QPaintEngine* engine = FPainter->paintEngine();
    if (engine && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::Picture ||
                   IsVectorDevice(FDevice))) {
        QPen plain;
        QPainterPath line;
        // A smooth line may be as thin as the pen says (least width 0), and other lines are at
        // least one pixel wide. If the pen or geometry does not suit a plain stroke, the answer is
        // false and the area fill below takes over.
        if (gdip::PlainDashedStroke(*pen, geometry, FRender, smooth ? 0 : 1, plain, line)) {
            NoteClipInk(PlainColour(gdip::PenBrush(*pen)));
            // The line is stroked under FRender, so that the device scales width and dashes with
            // it; identity is put back because all other paints use device coordinates.
            FPainter->setTransform(FRender);
            FPainter->strokePath(line, plain);
            FPainter->setTransform(QTransform());
            return Ok;
        }
    }
    const QPainterPath area = CutToPainterDevice(gdip::StrokeArea(*pen, geometry, FRender, smooth ? 0 : 1));
    // a smooth solid outline on a raster image comes from the cached coverage mask of its area,
    // which gives the pixels of the plain fill: a repaint does not rasterise the same frame again
    if (smooth && !area.isEmpty() && FillMaskedText(gdip::PenBrush(*pen), {area}))
        return Ok;
    return FillDeviceArea(gdip::PenBrush(*pen), area);
}

TStatus TGPGraphics::FillGeometry(const TGPBrush* brush, const gdip::PathGeometry& geometry)
{
    if (!brush)
        return SetStatus(InvalidParameter);
    // Empty geometry still goes through PreparePainter, so an unusable painter is reported instead
    // of Ok.
    if (geometry.Points.empty())
        return PreparePainter() ? Ok : FLastStatus;
    return FillDeviceArea(*brush, gdip::ToPainterPath(geometry, FRender));
}

// ---------------------------------------------------------------- lines and outlines

TStatus TGPGraphics::DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2)
{
    // The pen is not tested here or in the other outline methods; StrokeGeometry turns away a null
    // one.
    TGPGraphicsPath& p = Scratch();
    p.AddLine(x1, y1, x2, y2);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawLine(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2)
{
    return DrawLine(pen, pt1.X, pt1.Y, pt2.X, pt2.Y);
}

// The whole-number overloads go through float, which holds whole numbers exactly up to 16777216;
// larger coordinates may be rounded.
TStatus TGPGraphics::DrawLine(const TGPPen* pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return DrawLine(pen, float(x1), float(y1), float(x2), float(y2));
}

TStatus TGPGraphics::DrawLine(const TGPPen* pen, const TGPPoint& pt1, const TGPPoint& pt2)
{
    return DrawLine(pen, float(pt1.X), float(pt1.Y), float(pt2.X), float(pt2.Y));
}

TStatus TGPGraphics::DrawLines(const TGPPen* pen, const TGPPointF* points, int32_t count)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    TGPGraphicsPath& p = Scratch();
    p.AddLines(points, count);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawLines(const TGPPen* pen, const TGPPoint* points, int32_t count)
{
    // The pointer is tested before the conversion reads the array; a count below 2 is left to the
    // float overload.
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return DrawLines(pen, f.data(), count);
}

TStatus TGPGraphics::DrawArc(const TGPPen* pen, float x, float y, float width, float height, float startAngle,
                             float sweepAngle)
{
    // The path class judges the arguments, and any refusal becomes InvalidParameter before the
    // painter is touched. The other methods that test the result of an Add call work alike.
    TGPGraphicsPath& p = Scratch();
    if (p.AddArc(x, y, width, height, startAngle, sweepAngle) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawArc(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle)
{
    return DrawArc(pen, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

TStatus TGPGraphics::DrawArc(const TGPPen* pen, int32_t x, int32_t y, int32_t width, int32_t height,
                             float startAngle, float sweepAngle)
{
    return DrawArc(pen, float(x), float(y), float(width), float(height), startAngle, sweepAngle);
}

TStatus TGPGraphics::DrawArc(const TGPPen* pen, const TGPRect& rect, float startAngle, float sweepAngle)
{
    return DrawArc(pen, ToF(rect), startAngle, sweepAngle);
}

TStatus TGPGraphics::DrawBezier(const TGPPen* pen, float x1, float y1, float x2, float y2, float x3, float y3,
                                float x4, float y4)
{
    TGPGraphicsPath& p = Scratch();
    p.AddBezier(x1, y1, x2, y2, x3, y3, x4, y4);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawBezier(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2,
                                const TGPPointF& pt3, const TGPPointF& pt4)
{
    return DrawBezier(pen, pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}

TStatus TGPGraphics::DrawBeziers(const TGPPen* pen, const TGPPointF* points, int32_t count)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddBeziers(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawBeziers(const TGPPen* pen, const TGPPoint* points, int32_t count)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return DrawBeziers(pen, f.data(), count);
}

TStatus TGPGraphics::DrawRectangle(const TGPPen* pen, const TGPRectF& rect)
{
    TGPGraphicsPath& p = Scratch();
    p.AddRectangle(rect);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawRectangle(const TGPPen* pen, float x, float y, float width, float height)
{
    return DrawRectangle(pen, TGPRectF{x, y, width, height});
}

TStatus TGPGraphics::DrawRectangle(const TGPPen* pen, const TGPRect& rect)
{
    return DrawRectangle(pen, ToF(rect));
}

TStatus TGPGraphics::DrawRectangle(const TGPPen* pen, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return DrawRectangle(pen, TGPRectF{float(x), float(y), float(width), float(height)});
}

TStatus TGPGraphics::DrawRectangles(const TGPPen* pen, const TGPRectF* rects, int32_t count)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddRectangles(rects, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawRectangles(const TGPPen* pen, const TGPRect* rects, int32_t count)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddRectangles(rects, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRectF& rect)
{
    TGPGraphicsPath& p = Scratch();
    p.AddEllipse(rect);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawEllipse(const TGPPen* pen, float x, float y, float width, float height)
{
    return DrawEllipse(pen, TGPRectF{x, y, width, height});
}

TStatus TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRect& rect)
{
    return DrawEllipse(pen, ToF(rect));
}

TStatus TGPGraphics::DrawEllipse(const TGPPen* pen, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return DrawEllipse(pen, TGPRectF{float(x), float(y), float(width), float(height)});
}

TStatus TGPGraphics::DrawPie(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddPie(rect, startAngle, sweepAngle) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawPie(const TGPPen* pen, float x, float y, float width, float height, float startAngle,
                             float sweepAngle)
{
    return DrawPie(pen, TGPRectF{x, y, width, height}, startAngle, sweepAngle);
}

TStatus TGPGraphics::DrawPie(const TGPPen* pen, const TGPRect& rect, float startAngle, float sweepAngle)
{
    return DrawPie(pen, ToF(rect), startAngle, sweepAngle);
}

TStatus TGPGraphics::DrawPolygon(const TGPPen* pen, const TGPPointF* points, int32_t count)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddPolygon(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawPolygon(const TGPPen* pen, const TGPPoint* points, int32_t count)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return DrawPolygon(pen, f.data(), count);
}

TStatus TGPGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    // Reads the caller's own path, so the scratch path is not used and keeps its contents.
    return StrokeGeometry(pen, gdip::GeometryOf(*path));
}

TStatus TGPGraphics::DrawCurve(const TGPPen* pen, const TGPPointF* points, int32_t count)
{
    // Without a tension argument 0.5 is used, here and in the closed curves.
    return DrawCurve(pen, points, count, 0.5f);
}

TStatus TGPGraphics::DrawCurve(const TGPPen* pen, const TGPPointF* points, int32_t count, float tension)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddCurve(points, count, tension) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawCurve(const TGPPen* pen, const TGPPointF* points, int32_t count, int32_t offset,
                               int32_t numberOfSegments, float tension)
{
    TGPGraphicsPath& p = Scratch();
    // offset and numberOfSegments pick a part of the curve; their ranges are judged by AddCurve.
    if (p.AddCurve(points, count, offset, numberOfSegments, tension) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawCurve(const TGPPen* pen, const TGPPoint* points, int32_t count)
{
    return DrawCurve(pen, points, count, 0.5f);
}

TStatus TGPGraphics::DrawCurve(const TGPPen* pen, const TGPPoint* points, int32_t count, float tension)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return DrawCurve(pen, f.data(), count, tension);
}

TStatus TGPGraphics::DrawClosedCurve(const TGPPen* pen, const TGPPointF* points, int32_t count)
{
    return DrawClosedCurve(pen, points, count, 0.5f);
}

TStatus TGPGraphics::DrawClosedCurve(const TGPPen* pen, const TGPPointF* points, int32_t count, float tension)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddClosedCurve(points, count, tension) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeGeometry(pen, gdip::GeometryOf(p));
}

TStatus TGPGraphics::DrawClosedCurve(const TGPPen* pen, const TGPPoint* points, int32_t count)
{
    return DrawClosedCurve(pen, points, count, 0.5f);
}

TStatus TGPGraphics::DrawClosedCurve(const TGPPen* pen, const TGPPoint* points, int32_t count, float tension)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return DrawClosedCurve(pen, f.data(), count, tension);
}

// ---------------------------------------------------------------- fills

TStatus TGPGraphics::Clear(ARGB color)
{
    if (!PreparePainter())
        return FLastStatus;
    // Source mode replaces pixels instead of blending, so a transparent colour really clears them.
    // The clip set by PreparePainter still limits the area.
    FPainter->setCompositionMode(QPainter::CompositionMode_Source);
    // Noted as not plain even for an opaque colour, so white held back under the clip is painted
    // first and FOpaqueOnly becomes false.
    NoteClipInk(false);
    FPainter->fillRect(DeviceBounds(), ArgbToQColor(color));
    // The composition mode was changed behind the stored setting; the dirty flag makes the next
    // PreparePainter put FCompositing back.
    FPainterDirty = true;
    return Ok;
}

namespace {

// Edges on whole device dots, which a page writes as short integers; a side shorter than a dot
// keeps its edges to a thousandth of a dot, so float noise does not lengthen the page.
QRectF OnWholeDots(const QRectF& d)
{
    // A rectangle from 10.3 to 20.6 becomes 10 to 21. One from 5.2 to 5.4 would round to 5 and 5
    // and vanish, so it keeps 5.2 and 5.4.
    const auto even = [](double v) { return std::nearbyint(v * 1000) / 1000; };
    double left = std::nearbyint(d.left()), top = std::nearbyint(d.top());
    double right = std::nearbyint(d.right()), bottom = std::nearbyint(d.bottom());
    // If one direction collapses, all four edges go back to the finer rounding, not just the pair
    // that met.
    if (right <= left || bottom <= top) {
        left = even(d.left());
        top = even(d.top());
        right = even(d.right());
        bottom = even(d.bottom());
    }
    return QRectF(left, top, right - left, bottom - top);
}

} // namespace

// Readies a PDF painter for drawRect with one solid colour. False means that the brush, engine or
// a rotated transform does not allow it, or that the painter is not usable; the caller then takes
// the general way, which reports the status.
bool TGPGraphics::SolidPdfRects(const TGPBrush* brush, const QRectF* ink)
{
    if (!brush || brush->GetType() != BrushTypeSolidColor || !FPainter || !FPainter->paintEngine() ||
        FPainter->paintEngine()->type() != QPaintEngine::Pdf || FRender.type() > QTransform::TxScale)
        return false;
    // brush and pen before the clip: a change of clip then writes them in the same state
    const QColor color = ArgbToQColor(static_cast<const TGPSolidBrush*>(brush)->GetColor());
    // Brush and pen are compared first, so that a run of rectangles in one colour does not set
    // them again.
    if (FPainter->brush().style() != Qt::SolidPattern || FPainter->brush().color() != color)
        FPainter->setBrush(color);
    if (FPainter->pen().style() != Qt::NoPen)
        FPainter->setPen(Qt::NoPen);
    return PreparePainter(false, ink);
}

// Tells whether a fill would only put white on white paper: fully opaque white, no rotation, and
// ink tracking in force. Whether the place is still bare is a separate question for InkFree.
bool TGPGraphics::PaperWhite(const TGPBrush* brush) const
{
    return FTrackInk && !FInHdc && brush && brush->GetType() == BrushTypeSolidColor &&
           static_cast<const TGPSolidBrush*>(brush)->GetColor() == 0xFFFFFFFF &&
           FRender.type() <= QTransform::TxScale;
}

TStatus TGPGraphics::FillRectangle(const TGPBrush* brush, const TGPRectF& rect)
{
    // A PDF device takes an upright solid rectangle as one, without repeating the colour, on whole
    // dots as the bars.
    if (rect.Width > 0 && rect.Height > 0 && PaperWhite(brush) &&
        InkFree(OnWholeDots(FRender.mapRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height))))) {
        // Nothing is painted; the rectangle is remembered in case a later blend needs white
        // beneath it. From the 257th on, the last entry grows to take in the new one; WhitenUnder
        // cuts inked places out of it, so the extra part falls on bare paper.
        if (FBareWhite.size() < 256)
            FBareWhite.push_back(OnWholeDots(FRender.mapRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height))));
        else
            FBareWhite.back() |= OnWholeDots(FRender.mapRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height)));
        return Ok;
    }
    if (rect.Width > 0 && rect.Height > 0) {
        // Zero or negative sizes do not get here and go through the general path below.
        const QRectF d = OnWholeDots(FRender.mapRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height)));
        if (SolidPdfRects(brush, &d)) {
            // Noted before drawing: for a translucent colour this paints the held-back white, and
            // the rectangle has to land on top of it.
            NoteInk(d, PlainColour(*brush));
            FPainter->drawRect(d);
            return Ok;
        }
    }
    TGPGraphicsPath& p = Scratch();
    p.AddRectangle(rect);
    return FillGeometry(brush, gdip::GeometryOf(p));
}

TStatus TGPGraphics::FillBars(const TGPBrush* brush, const std::vector<TGPRectF>& rects)
{
    if (!brush)
        return SetStatus(InvalidParameter);
    if (rects.empty())
        return Ok;
    std::vector<QRectF> bars;
    QRectF all;
    // Under rotation the list stays empty, but SolidPdfRects refuses that case too, and the bars
    // are then filled one by one below.
    if (FRender.type() <= QTransform::TxScale) {
        bars.reserve(rects.size());
        for (const TGPRectF& r : rects)
            if (r.Width > 0 && r.Height > 0) {
                bars.push_back(OnWholeDots(FRender.mapRect(QRectF(r.X, r.Y, r.Width, r.Height))));
                // The union of all bars is the ink area that decides whether a grown clip may
                // serve the whole group.
                all |= bars.back();
            }
    }
    if (SolidPdfRects(brush, &all)) {
        // Each its own fill: a rasteriser keeps a lone rectangle on whole dots, not one of many in
        // a path.
        for (const QRectF& d : bars)
            FPainter->drawRect(d);
        NoteInk(all, PlainColour(*brush));
        return Ok;
    }
    // The general way fills each rectangle by itself and stops at the first failure; bars already
    // painted stay.
    for (const TGPRectF& r : rects)
        if (const TStatus s = FillRectangle(brush, r); s != Ok)
            return s;
    return Ok;
}

TStatus TGPGraphics::FillRectangle(const TGPBrush* brush, float x, float y, float width, float height)
{
    return FillRectangle(brush, TGPRectF{x, y, width, height});
}

TStatus TGPGraphics::FillRectangle(const TGPBrush* brush, const TGPRect& rect)
{
    return FillRectangle(brush, ToF(rect));
}

TStatus TGPGraphics::FillRectangle(const TGPBrush* brush, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return FillRectangle(brush, TGPRectF{float(x), float(y), float(width), float(height)});
}

TStatus TGPGraphics::FillRectangles(const TGPBrush* brush, const TGPRectF* rects, int32_t count)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddRectangles(rects, count) != Ok)
        return SetStatus(InvalidParameter);
    // With the winding rule, rectangles that overlap are filled as one shape. The alternate rule
    // would leave a hole where two of them cover each other.
    p.SetFillMode(FillModeWinding);
    return FillGeometry(brush, gdip::GeometryOf(p));
}

TStatus TGPGraphics::FillRectangles(const TGPBrush* brush, const TGPRect* rects, int32_t count)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddRectangles(rects, count) != Ok)
        return SetStatus(InvalidParameter);
    p.SetFillMode(FillModeWinding);
    return FillGeometry(brush, gdip::GeometryOf(p));
}

TStatus TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPointF* points, int32_t count,
                                 TFillMode fillMode)
{
    TGPGraphicsPath& p = Scratch();
    // The points go in first and the fill rule after them; a refusal of either ends the call with
    // nothing painted.
    if (p.AddPolygon(points, count) != Ok || p.SetFillMode(fillMode) != Ok)
        return SetStatus(InvalidParameter);
    return FillGeometry(brush, gdip::GeometryOf(p));
}

TStatus TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPoint* points, int32_t count,
                                 TFillMode fillMode)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return FillPolygon(brush, f.data(), count, fillMode);
}

TStatus TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRectF& rect)
{
    TGPGraphicsPath& p = Scratch();
    p.AddEllipse(rect);
    return FillGeometry(brush, gdip::GeometryOf(p));
}

TStatus TGPGraphics::FillEllipse(const TGPBrush* brush, float x, float y, float width, float height)
{
    return FillEllipse(brush, TGPRectF{x, y, width, height});
}

TStatus TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRect& rect)
{
    return FillEllipse(brush, ToF(rect));
}

TStatus TGPGraphics::FillEllipse(const TGPBrush* brush, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return FillEllipse(brush, TGPRectF{float(x), float(y), float(width), float(height)});
}

TStatus TGPGraphics::FillPie(const TGPBrush* brush, const TGPRectF& rect, float startAngle, float sweepAngle)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddPie(rect, startAngle, sweepAngle) != Ok)
        return SetStatus(InvalidParameter);
    return FillGeometry(brush, gdip::GeometryOf(p));
}

TStatus TGPGraphics::FillPie(const TGPBrush* brush, float x, float y, float width, float height,
                             float startAngle, float sweepAngle)
{
    return FillPie(brush, TGPRectF{x, y, width, height}, startAngle, sweepAngle);
}

TStatus TGPGraphics::FillPie(const TGPBrush* brush, const TGPRect& rect, float startAngle, float sweepAngle)
{
    return FillPie(brush, ToF(rect), startAngle, sweepAngle);
}

TStatus TGPGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return FillGeometry(brush, gdip::GeometryOf(*path));
}

TStatus TGPGraphics::FillClosedCurve(const TGPBrush* brush, const TGPPointF* points, int32_t count)
{
    return FillClosedCurve(brush, points, count, FillModeAlternate, 0.5f);
}

TStatus TGPGraphics::FillClosedCurve(const TGPBrush* brush, const TGPPointF* points, int32_t count,
                                     TFillMode fillMode, float tension)
{
    TGPGraphicsPath& p = Scratch();
    if (p.AddClosedCurve(points, count, tension) != Ok || p.SetFillMode(fillMode) != Ok)
        return SetStatus(InvalidParameter);
    return FillGeometry(brush, gdip::GeometryOf(p));
}

TStatus TGPGraphics::FillClosedCurve(const TGPBrush* brush, const TGPPoint* points, int32_t count)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return FillClosedCurve(brush, f.data(), count);
}

TStatus TGPGraphics::FillRegion(const TGPBrush* brush, const TGPRegion* region)
{
    if (!brush || !region)
        return SetStatus(InvalidParameter);
    // An infinite region has no outline to map, so the whole device stands in for it. Other
    // regions are mapped with FRender, like any fill, and the clip applies as usual.
    const QPainterPath area = region->Infinite() ? RectPath(DeviceBounds()) : region->AreaUnder(FRender);
    return FillDeviceArea(*brush, area);
}

// ---------------------------------------------------------------- clip

TGPRegion TGPGraphics::DeviceRegion(const QPainterPath& worldArea) const
{
    // Maps with the transform in force now. The resulting clip is in device dots and does not
    // follow later changes of the transform.
    return TGPRegion::FromArea(FWorldToDevice.isIdentity() ? worldArea : FWorldToDevice.map(worldArea));
}

// The SetClip, IntersectClip and ExcludeClip overloads all end here. The area must already be in
// device coordinates; an unknown mode leaves the clip as it was.
TStatus TGPGraphics::CombineClip(const TGPRegion& deviceArea, TCombineMode mode)
{
    if (mode < CombineModeReplace || mode > CombineModeComplement)
        return SetStatus(InvalidParameter);
    FClip.Combine(deviceArea, mode);
    FPainterDirty = true;
    return Ok;
}

TStatus TGPGraphics::SetClip(const TGPGraphics* g, TCombineMode combineMode)
{
    if (!g)
        return SetStatus(InvalidParameter);
    // The other object's clip is taken over in device dots, with no regard to either transform.
    // The copy also makes it harmless to pass this same object.
    return CombineClip(TGPRegion(g->FClip), combineMode);
}

TStatus TGPGraphics::SetClip(const TGPRectF& rect, TCombineMode combineMode)
{
    return CombineClip(DeviceRegion(RectPath(ToQ(rect))), combineMode);
}

TStatus TGPGraphics::SetClip(const TGPRect& rect, TCombineMode combineMode)
{
    return SetClip(ToF(rect), combineMode);
}

TStatus TGPGraphics::SetClip(const TGPGraphicsPath* path, TCombineMode combineMode)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return CombineClip(TGPRegion::FromArea(gdip::ToPainterPath(gdip::GeometryOf(*path), FWorldToDevice)),
                       combineMode);
}

TStatus TGPGraphics::SetClip(const TGPRegion* region, TCombineMode combineMode)
{
    if (!region)
        return SetStatus(InvalidParameter);
    // An infinite region is handed on as a fresh region, since no transform changes it and there
    // is no outline to map.
    if (region->Infinite())
        return CombineClip(TGPRegion(), combineMode);
    return CombineClip(TGPRegion::FromArea(region->AreaUnder(FWorldToDevice)), combineMode);
}

TStatus TGPGraphics::IntersectClip(const TGPRectF& rect)
{
    return SetClip(rect, CombineModeIntersect);
}

TStatus TGPGraphics::IntersectClip(const TGPRect& rect)
{
    return SetClip(rect, CombineModeIntersect);
}

TStatus TGPGraphics::IntersectClip(const TGPRegion* region)
{
    return SetClip(region, CombineModeIntersect);
}

TStatus TGPGraphics::ExcludeClip(const TGPRectF& rect)
{
    return SetClip(rect, CombineModeExclude);
}

TStatus TGPGraphics::ExcludeClip(const TGPRect& rect)
{
    return SetClip(rect, CombineModeExclude);
}

TStatus TGPGraphics::ExcludeClip(const TGPRegion* region)
{
    return SetClip(region, CombineModeExclude);
}

TStatus TGPGraphics::ResetClip()
{
    // Opens FClip alone; a clip taken over from a borrowed painter stays in force through
    // FBaseClip.
    FClip.MakeInfinite();
    FPainterDirty = true;
    return Ok;
}

TStatus TGPGraphics::TranslateClip(float dx, float dy)
{
    // The offset is a direction and not a place, so the mapped origin is taken away again. With
    // scale 2 and a shift of 100, an offset of 5 gives 110 - 100 = 10 dots.
    const QPointF d = FWorldToDevice.map(QPointF(dx, dy)) - FWorldToDevice.map(QPointF(0, 0));
    FClip.Translate(float(d.x()), float(d.y()));
    FPainterDirty = true;
    return Ok;
}

TStatus TGPGraphics::TranslateClip(int32_t dx, int32_t dy)
{
    return TranslateClip(float(dx), float(dy));
}

TStatus TGPGraphics::GetClip(TGPRegion* region) const
{
    if (!region)
        return SetStatus(InvalidParameter);
    // Otherwise the device clip is mapped back to world coordinates with the present transform,
    // which need not be the one it was set under. If that transform can't be inverted, QTransform
    // gives the identity and the area comes back in device dots.
    if (FClip.Infinite())
        return region->MakeInfinite();
    *region = TGPRegion::FromArea(FClip.AreaUnder(FWorldToDevice.inverted()));
    return Ok;
}

TStatus TGPGraphics::GetClipBounds(TGPRectF* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    *rect = ToF(FClip.AreaUnder(FWorldToDevice.inverted()).boundingRect());
    return Ok;
}

TStatus TGPGraphics::GetClipBounds(TGPRect* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    *rect = CoveringRect(FClip.AreaUnder(FWorldToDevice.inverted()).boundingRect());
    return Ok;
}

// Looks at FClip alone, not at the clip of a borrowed painter. An outline without area, such as a
// single line, counts as empty.
bool TGPGraphics::IsClipEmpty() const
{
    if (FClip.Infinite())
        return false;
    const QPainterPath area = FClip.Area();
    return area.isEmpty() || area.boundingRect().isEmpty();
}

// Bounds, in world coordinates, of the part of the clip that lies on the device. An infinite clip
// gives the whole device; the clip of a borrowed painter is not counted.
TStatus TGPGraphics::GetVisibleClipBounds(TGPRectF* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    const QRectF device = DeviceBounds();
    QRectF r;
    if (FClip.Infinite())
        r = FWorldToDevice.inverted().mapRect(device);
    else
        r = FWorldToDevice.inverted().map(gdip::SaneArea(FClip.Area()).intersected(RectPath(device))).boundingRect();
    *rect = ToF(r);
    return Ok;
}

TStatus TGPGraphics::GetVisibleClipBounds(TGPRect* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    TGPRectF f;
    // Goes through the float version and then outward to whole numbers, so the result is never
    // smaller than the visible part it covers.
    GetVisibleClipBounds(&f);
    *rect = CoveringRect(ToQ(f));
    return Ok;
}

bool TGPGraphics::IsVisibleClipEmpty() const
{
    TGPRectF r;
    GetVisibleClipBounds(&r);
    // A size that is zero, negative or NaN counts as empty, because the comparison is negated.
    return !(r.Width > 0 && r.Height > 0);
}

bool TGPGraphics::IsVisible(float x, float y) const
{
    const QPointF p = FWorldToDevice.map(QPointF(x, y));
    // The cheap test against the device comes first. QRectF counts its edges as inside, so on a
    // device 100 dots wide a point mapped to 100 passes it.
    return DeviceBounds().contains(p) && (FClip.Infinite() || FClip.Area().contains(p));
}

bool TGPGraphics::IsVisible(const TGPPointF& point) const
{
    return IsVisible(point.X, point.Y);
}

bool TGPGraphics::IsVisible(int32_t x, int32_t y) const
{
    return IsVisible(float(x), float(y));
}

bool TGPGraphics::IsVisible(const TGPPoint& point) const
{
    return IsVisible(float(point.X), float(point.Y));
}

bool TGPGraphics::IsVisible(float x, float y, float width, float height) const
{
    // Mapped as a path, so that under rotation the true outline is tested and not its larger
    // bounding box.
    const QPainterPath area = FWorldToDevice.map(RectPath(QRectF(x, y, width, height)));
    if (!area.intersects(DeviceBounds()))
        return false;
    return FClip.Infinite() || FClip.Area().intersects(area);
}

bool TGPGraphics::IsVisible(const TGPRectF& rect) const
{
    return IsVisible(rect.X, rect.Y, rect.Width, rect.Height);
}

bool TGPGraphics::IsVisible(int32_t x, int32_t y, int32_t width, int32_t height) const
{
    return IsVisible(float(x), float(y), float(width), float(height));
}

bool TGPGraphics::IsVisible(const TGPRect& rect) const
{
    return IsVisible(ToF(rect));
}

// ---------------------------------------------------------------- state

GraphicsState TGPGraphics::Save()
{
    // Ids count upward, so a later save has a higher one, and the painter's own save stack is not
    // involved.
    const GraphicsState id = FNextState++;
    FStates.push_back({id, FWorld, FPageUnit, FPageScale, FClip, FSmoothing, FTextHint, FInterpolation,
                       FPixelOffset, FCompositing, FCompositingQuality, FTextContrast, FOriginX, FOriginY});
    return id;
}

TStatus TGPGraphics::Restore(GraphicsState gstate)
{
    // Searched from the newest entry. An id that is unknown or already used up changes nothing and
    // still returns Ok.
    auto it =
        std::find_if(FStates.rbegin(), FStates.rend(), [gstate](const State& s) { return s.Id == gstate; });
    if (it == FStates.rend())
        return Ok;
    // s refers into FStates, so all fields have to be copied before the entries are erased below.
    // With saves 1, 2 and 3, restoring 2 removes 2 and 3 and leaves 1.
    const State& s = *it;
    FWorld = s.World;
    FPageUnit = s.PageUnit;
    FPageScale = s.PageScale;
    FClip = s.Clip;
    FSmoothing = s.Smoothing;
    FTextHint = s.TextHint;
    FInterpolation = s.Interpolation;
    FPixelOffset = s.PixelOffset;
    FCompositing = s.Compositing;
    FCompositingQuality = s.CompositingQuality;
    FTextContrast = s.TextContrast;
    FOriginX = s.OriginX;
    FOriginY = s.OriginY;
    // this state and every later one are gone
    FStates.erase(std::next(it).base(), FStates.end());
    // The derived matrices are not part of a saved state and are worked out again from the
    // restored fields.
    UpdateTransform();
    FPainterDirty = true;
    return Ok;
}

// ---------------------------------------------------------------- additions

TStatus TGPGraphics::DrawLinesF(const TGPPen* pen, const TPointFDynArray& points)
{
    // An empty array has a count of 0 and is refused by DrawLines.
    return DrawLines(pen, points.data(), int32_t(points.size()));
}

TStatus TGPGraphics::DrawPolygonF(const TGPPen* pen, const TPointFDynArray& points)
{
    return DrawPolygon(pen, points.data(), int32_t(points.size()));
}

TStatus TGPGraphics::DrawPolygonI(const TGPPen* pen, const std::vector<TPoint>& points)
{
    // The points become floats first, so that the float overload does the drawing and judges the
    // count.
    const auto f = ToF(points);
    return DrawPolygon(pen, f.data(), int32_t(f.size()));
}

TStatus TGPGraphics::DrawCurveF(const TGPPen* pen, const TPointFDynArray& points)
{
    return DrawCurve(pen, points.data(), int32_t(points.size()));
}

TStatus TGPGraphics::FillPolygonF(const TGPBrush* brush, const TPointFDynArray& points, TFillMode fillMode)
{
    return FillPolygon(brush, points.data(), int32_t(points.size()), fillMode);
}

TStatus TGPGraphics::FillPolygonI(const TGPBrush* brush, const std::vector<TPoint>& points,
                                  TFillMode fillMode)
{
    const auto f = ToF(points);
    return FillPolygon(brush, f.data(), int32_t(f.size()), fillMode);
}

TStatus TGPGraphics::DrawRoundRect(const TGPPen* pen, const TGPRectF& rect, float roundW, float roundH)
{
    // nine separate strokes: a dash pattern starts afresh on each side and corner
    const float l = rect.X, t = rect.Y, r = rect.X + rect.Width, b = rect.Y + rect.Height;
    // Each corner is a quarter of an ellipse in a box 2 * rw wide and 2 * rh high.
    const float rw = roundW, rh = roundH;
    // The outline starts and ends in the middle of the bottom side and runs clockwise on the
    // screen: left along the bottom, up the left side, along the top and down the right. For a
    // rectangle 100 wide at x = 0 with rw = 10, the start is (10 + 90) / 2 = 50.
    const float m = ((l + rw) + (r - rw)) / 2;
    DrawLine(pen, m, b, l + rw, b);
    DrawArc(pen, l, b - 2 * rh, 2 * rw, 2 * rh, 90, 90);
    DrawLine(pen, l, b - rh, l, t + rh);
    DrawArc(pen, l, t, 2 * rw, 2 * rh, 180, 90);
    DrawLine(pen, l + rw, t, r - rw, t);
    DrawArc(pen, r - 2 * rw, t, 2 * rw, 2 * rh, 270, 90);
    DrawLine(pen, r, t + rh, r, b - rh);
    DrawArc(pen, r - 2 * rw, b - 2 * rh, 2 * rw, 2 * rh, 0, 90);
    return DrawLine(pen, r - rw, b, m, b);
}

TStatus TGPGraphics::DrawRoundRect(const TGPPen* pen, const TGPRect& rect, int32_t roundW, int32_t roundH)
{
    return DrawRoundRect(pen, ToF(rect), float(roundW), float(roundH));
}

TStatus TGPGraphics::DrawRoundRect(const TGPPen* pen, const TRect& rect, int32_t roundW, int32_t roundH)
{
    // TRect holds edges, so width and height are the differences: Left 10 and Right 30 give a
    // width of 20.
    return DrawRoundRect(pen,
                         TGPRectF{float(rect.Left), float(rect.Top), float(rect.Right - rect.Left),
                                  float(rect.Bottom - rect.Top)},
                         float(roundW), float(roundH));
}
