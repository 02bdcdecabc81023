// Brush state: constructors, getters and setters; the texture fill.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusSaneArea.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Factors (or colours) at positions from 0 to 1; at least two.
template <class T>
TStatus SetStops(const T* values, const float* positions, int32_t count, std::vector<T>& outValues,
                 std::vector<float>& outPositions)
{
    // Positions must begin at exactly 0 and end at exactly 1: {0, 0.5, 1} passes, {0.1, 1} is
    // refused. The count test stands before the positions[count - 1] read, so a zero or negative
    // count never forms an index. Nothing is written until the whole test has passed, so a refused
    // call leaves the stored stops as they were.
    if (!values || !positions || count < 2 || positions[0] != 0.0f || positions[count - 1] != 1.0f)
        return InvalidParameter;
    // Both arrays are copied, so the caller may free or reuse its own afterwards, and the two
    // vectors end up with the same length.
    outValues.assign(values, values + count);
    outPositions.assign(positions, positions + count);
    return Ok;
}

// Copies stored stops into caller arrays, where count is the room in each array and not the number
// wanted. With 3 stops stored, a count of 2 gives InsufficientBuffer and writes nothing, while a
// count of 5 fills the first 3 entries and leaves the other 2 alone.
template <class T>
TStatus GetStops(const std::vector<T>& values, const std::vector<float>& positions, T* outValues,
                 float* outPositions, int32_t count)
{
    if (!outValues || !outPositions || count <= 0)
        return InvalidParameter;
    // The cast to size_t relies on the test above having removed negative counts, which would
    // otherwise turn into huge values and pass.
    if (size_t(count) < values.size())
        return InsufficientBuffer;
    std::copy(values.begin(), values.end(), outValues);
    std::copy(positions.begin(), positions.end(), outPositions);
    return Ok;
}

} // namespace

namespace gdip {

// Replaces the blend factors and drops interpolation colours, so at most one of the two kinds is
// held at a time.
TStatus GradientStops::SetBlend(const float* factors, const float* positions, int32_t count)
{
    const TStatus s = SetStops(factors, positions, count, Factors, FactorPositions);
    // The other kind is cleared only after success; a refused call must not cost the brush the
    // colours it already has.
    if (s == Ok) {
        Colors.clear();
        ColorPositions.clear();
    }
    return s;
}

TStatus GradientStops::GetBlend(float* factors, float* positions, int32_t count) const
{
    // No factors are stored in a new brush or after SetColors. The single default stop written
    // here has to agree with BlendCount(), which answers 1 in the same state, so that a caller
    // sizing its arrays by that count gets them filled.
    if (Factors.empty()) {
        if (!factors || !positions || count <= 0)
            return InvalidParameter;
        factors[0] = 1;
        positions[0] = 0;
        return Ok;
    }
    return GetStops(Factors, FactorPositions, factors, positions, count);
}

// The mirror image of SetBlend: colours that pass the check replace the old ones and remove the
// factors, after which GetBlend falls back to its default stop.
TStatus GradientStops::SetColors(const ARGB* colors, const float* positions, int32_t count)
{
    const TStatus s = SetStops(colors, positions, count, Colors, ColorPositions);
    if (s == Ok) {
        Factors.clear();
        FactorPositions.clear();
    }
    return s;
}

TStatus GradientStops::GetColors(ARGB* colors, float* positions, int32_t count) const
{
    // Tested before the arguments, so a brush without interpolation colours answers WrongState
    // even for null arrays or a bad count.
    if (Colors.empty())
        return WrongState;
    return GetStops(Colors, ColorPositions, colors, positions, count);
}

} // namespace gdip

// The transform methods every non-solid brush shares.
#define QOR_BRUSH_TRANSFORM_METHODS(Brush)                                                                   \
    TStatus Brush::SetTransform(const TGPMatrix* matrix)                                                     \
    {                                                                                                        \
        if (!matrix)                                                                                         \
            return SetStatus(InvalidParameter);                                                              \
        FTransform.SetTransform(matrix->Transform());                                                        \
        return Ok;                                                                                           \
    }                                                                                                        \
    TStatus Brush::GetTransform(TGPMatrix* matrix) const                                                     \
    {                                                                                                        \
        if (!matrix)                                                                                         \
            return SetStatus(InvalidParameter);                                                              \
        matrix->SetTransform(FTransform.Transform());                                                        \
        return Ok;                                                                                           \
    }                                                                                                        \
    TStatus Brush::ResetTransform()                                                                          \
    {                                                                                                        \
        return FTransform.Reset();                                                                           \
    }                                                                                                        \
    TStatus Brush::MultiplyTransform(const TGPMatrix* matrix, TMatrixOrder order)                            \
    {                                                                                                        \
        return SetStatus(FTransform.Multiply(matrix, order));                                                \
    }                                                                                                        \
    TStatus Brush::TranslateTransform(float dx, float dy, TMatrixOrder order)                                \
    {                                                                                                        \
        return FTransform.Translate(dx, dy, order);                                                          \
    }                                                                                                        \
    TStatus Brush::ScaleTransform(float sx, float sy, TMatrixOrder order)                                    \
    {                                                                                                        \
        return FTransform.Scale(sx, sy, order);                                                              \
    }                                                                                                        \
    TStatus Brush::RotateTransform(float angle, TMatrixOrder order)                                          \
    {                                                                                                        \
        return FTransform.Rotate(angle, order);                                                              \
    }

// Each expansion defines the same seven methods for one class and needs a member named FTransform
// there. A null matrix and the result of Multiply go through SetStatus, while Reset, Translate,
// Scale and Rotate hand back the matrix's own result directly. A change to the macro body reaches
// all three brushes at once.
QOR_BRUSH_TRANSFORM_METHODS(TGPTextureBrush)
QOR_BRUSH_TRANSFORM_METHODS(TGPLinearGradientBrush)
QOR_BRUSH_TRANSFORM_METHODS(TGPPathGradientBrush)

#undef QOR_BRUSH_TRANSFORM_METHODS

// ---------------------------------------------------------------- texture

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, TWrapMode wrapMode)
    : TGPTextureBrush(image ? gdip::ImagePixels(*image) : QImage(), wrapMode)
{}

// The TGPImage constructor delegates here and passes a null QImage for a null pointer. Converting
// a null QImage yields another null one, so both ways of having no pixels meet in the single check
// below.
TGPTextureBrush::TGPTextureBrush(const QImage& image, TWrapMode wrapMode)
    : TGPBrush(BrushTypeTextureFill), FImage(image.convertToFormat(QImage::Format_ARGB32)),
      FWrapMode(wrapMode)
{
    // A refused brush keeps neither image nor tile, which FillArea takes as nothing to paint. The
    // wrap mode is put back to a valid value because the bad one was already stored by the
    // initialiser list.
    if (FImage.isNull() || wrapMode < WrapModeTile || wrapMode > WrapModeClamp) {
        SetStatus(InvalidParameter);
        FImage = QImage();
        FWrapMode = WrapModeTile;
        return;
    }
    MakeTile();
}

// Derives FTile from FImage and FWrapMode. It starts from the untouched image each time, so
// switching from one flip mode to another does not mirror an already mirrored tile.
void TGPTextureBrush::MakeTile()
{
    // The source gets the same 32-bit premultiplied format as the tile, which lets the loops below
    // copy whole pixels without converting them.
    const QImage src = FImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool flipX = FWrapMode == WrapModeTileFlipX || FWrapMode == WrapModeTileFlipXY;
    const bool flipY = FWrapMode == WrapModeTileFlipY || FWrapMode == WrapModeTileFlipXY;
    // Tile and Clamp both use the plain image; what sets Clamp apart is the cut to one copy made
    // in FillArea.
    if (!flipX && !flipY) {
        FTile = src;
        return;
    }
    // One tile holds the image and its mirror images side by side.
    const int w = src.width(), h = src.height();
    // Only a flipped direction doubles: a 3 x 2 image becomes 6 x 2 for FlipX, 3 x 4 for FlipY and
    // 6 x 4 for FlipXY. Plain repetition of this larger tile then gives the alternating mirror
    // pattern.
    FTile = QImage(flipX ? 2 * w : w, flipY ? 2 * h : h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < FTile.height(); ++y) {
        // Rows past the image run backwards. With h = 3, y = 0..5 reads rows 0, 1, 2, 2, 1, 0, so
        // the edge row appears twice and the repeat joins up as well. Without a vertical flip y
        // stays below h and the second branch is not reached. Columns follow the same rule.
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y < h ? y : 2 * h - 1 - y));
        auto* out = reinterpret_cast<QRgb*>(FTile.scanLine(y));
        for (int x = 0; x < FTile.width(); ++x)
            out[x] = in[x < w ? x : 2 * w - 1 - x];
    }
}

// The range test comes first, so a refused mode leaves both the old mode and its tile in place.
TStatus TGPTextureBrush::SetWrapMode(TWrapMode wrapMode)
{
    if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp)
        return SetStatus(InvalidParameter);
    FWrapMode = wrapMode;
    // The tile depends on the mode and has to be rebuilt with it. After a failed constructor there
    // is no image, and only the mode is stored.
    if (!FImage.isNull())
        MakeTile();
    return Ok;
}

// Paints deviceArea, which is already in device coordinates, with the tile carried there by the
// brush transform and then the world transform. The area itself must not be mapped again.
void TGPTextureBrush::FillArea(QPainter& painter, const QPainterPath& deviceArea,
                               const QTransform& worldToDevice) const
{
    // The constructor failed, so there is nothing to paint with.
    if (FTile.isNull())
        return;
    // Texel (u, v) covers [u, u + 1) x [v, v + 1) of the brush space.
    const QTransform texelToDevice = FTransform.Transform() * worldToDevice;
    // A transform that flattens the plane, such as a scale of 0 in one direction, leaves no way
    // back from a device pixel to a texel, so nothing is drawn.
    if (!texelToDevice.isInvertible())
        return;
    QPainterPath area = deviceArea;
    // A Qt texture brush repeats without end. Clamp is therefore had by cutting the area down to
    // the one image copy at the brush origin, whose rectangle is mapped to the device first and
    // may arrive there rotated or sheared.
    if (FWrapMode == WrapModeClamp) {
        QPainterPath once;
        once.addRect(0, 0, FImage.width(), FImage.height());
        area = gdip::SaneArea(deviceArea).intersected(gdip::SaneArea(texelToDevice.map(once)));
    }
    QBrush brush(FTile);
    brush.setTransform(texelToDevice);
    // The brush origin is painter state. It is set to 0 so that an origin left by the caller
    // cannot shift the texture, and save and restore give the caller its own origin back.
    painter.save();
    painter.setBrushOrigin(0, 0);
    painter.fillPath(area, brush);
    painter.restore();
}

// ---------------------------------------------------------------- linear gradient

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1,
                                               ARGB color2)
    : TGPBrush(BrushTypeLinearGradient), FColor1(color1), FColor2(color2)
{
    // The stored rectangle is the box around both points, whatever their order: (10, 5) and (2, 5)
    // give {2, 5, 8, 0}. A side of 0 is fine here, unlike in the rectangle constructors.
    FRect = {std::min(point1.X, point2.X), std::min(point1.Y, point2.Y), std::fabs(point2.X - point1.X),
             std::fabs(point2.Y - point1.Y)};
    const double dx = double(point2.X) - point1.X, dy = double(point2.Y) - point1.Y;
    const double len2 = dx * dx + dy * dy;
    // Coincident points give no direction and would make the divisions below divide by zero.
    // FValid stays false and FAxis keeps its zeros.
    if (len2 == 0) {
        SetStatus(OutOfMemory);
        return;
    }
    // Projection onto point1 -> point2.
    FAxis[0] = dx / len2;
    // Dividing by the squared length makes t run from 0 to 1 between the points. For (10, 0) and
    // (30, 0), dx = 20 and len2 = 400, so FAxis is {0.05, 0, -0.5}: x = 10 gives 0 and x = 30
    // gives 1.
    FAxis[1] = dy / len2;
    FAxis[2] = -(point1.X * dx + point1.Y * dy) / len2;
    FValid = true;
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2,
                                               TLinearGradientMode mode)
    : TGPBrush(BrushTypeLinearGradient), FColor1(color1), FColor2(color2), FRect(rect)
{
    // Indexed by mode, so the order has to follow the enum, and the range check must come before
    // the lookup. The angles are passed on as scalable: on a 200 x 100 rectangle the 45 degree
    // entry gives t = 0.5 at both the top right and the bottom left corner.
    static const float angles[] = {0, 90, 45, 135};
    if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal) {
        SetStatus(InvalidParameter);
        return;
    }
    InitAngle(rect, angles[mode], true);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, float angle,
                                               bool isAngleScalable)
    : TGPBrush(BrushTypeLinearGradient), FColor1(color1), FColor2(color2), FRect(rect)
{
    InitAngle(rect, angle, isAngleScalable);
}

// Shared by both rectangle constructors. It projects the four corners onto the gradient direction,
// takes the smallest and largest result as t = 0 and t = 1, and folds that scaling into the three
// FAxis coefficients.
void TGPLinearGradientBrush::InitAngle(const TGPRectF& rect, float angle, bool isAngleScalable)
{
    // A zero side would be a divisor for a scalable angle and leaves no area to span, so it is
    // refused for both kinds of angle and FValid stays false.
    if (rect.Width == 0 || rect.Height == 0) {
        SetStatus(OutOfMemory);
        return;
    }
    // The direction at angle (clockwise on the y-down page); the colour lines
    // are perpendicular to it, colour 1 and colour 2 on the lines through the
    // extreme corners. A scalable angle is taken in the unit square and
    // stretched with the rectangle.
    const double r = double(angle) * M_PI / 180.0;
    const double dx = std::cos(r), dy = std::sin(r);
    // Points are measured as (p - o) / s. A scalable angle uses the rectangle's corner and size,
    // which makes the rectangle the unit square at 0, 0; otherwise o = 0 and s = 1 leave brush
    // coordinates unchanged.
    const double sx = isAngleScalable ? rect.Width : 1.0, sy = isAngleScalable ? rect.Height : 1.0;
    const double ox = isAngleScalable ? rect.X : 0.0, oy = isAngleScalable ? rect.Y : 0.0;
    const double w = rect.Width / sx, h = rect.Height / sy, x0 = (rect.X - ox) / sx, y0 = (rect.Y - oy) / sy;
    double lo = 0, hi = 0;
    // Bit 0 of c picks the right edge and bit 1 the bottom edge, so 0..3 visits the four corners.
    // The first corner sets lo and hi outright, because their initial 0 need not lie within the
    // range.
    for (int c = 0; c < 4; ++c) {
        const double p = (x0 + (c & 1 ? w : 0)) * dx + (y0 + (c & 2 ? h : 0)) * dy;
        lo = c ? std::min(lo, p) : p;
        hi = c ? std::max(hi, p) : p;
    }
    // t = ((p - o) / s . d - lo) / (hi - lo)
    const double span = hi - lo;
    // For {10, 20, 100, 50} at angle 0, not scalable, the corners project to 10..110, so lo = 10,
    // span = 100 and FAxis becomes {0.01, 0, -0.1}: x = 10 gives 0 and x = 110 gives 1.
    FAxis[0] = dx / sx / span;
    FAxis[1] = dy / sy / span;
    // Uses the two coefficients just stored, so it has to come after them. It takes out both the
    // offset o and the start of the range.
    FAxis[2] = -(ox * FAxis[0] + oy * FAxis[1]) - lo / span;
    FValid = true;
}

// Changes the two end colours only; blend factors or interpolation colours in FStops stay as they
// are.
TStatus TGPLinearGradientBrush::SetLinearColors(ARGB color1, ARGB color2)
{
    FColor1 = color1;
    FColor2 = color2;
    return Ok;
}

TStatus TGPLinearGradientBrush::GetLinearColors(ARGB& color1, ARGB& color2) const
{
    color1 = FColor1;
    color2 = FColor2;
    return Ok;
}

TStatus TGPLinearGradientBrush::GetRectangle(TGPRectF& rect) const
{
    rect = FRect;
    return Ok;
}

TStatus TGPLinearGradientBrush::SetBlend(const float* blendFactors, const float* blendPositions,
                                         int32_t count)
{
    // FStops only returns a code; passing it through SetStatus also records the outcome on the
    // brush. The other stop methods here and in the path gradient do the same.
    return SetStatus(FStops.SetBlend(blendFactors, blendPositions, count));
}

TStatus TGPLinearGradientBrush::GetBlend(float* blendFactors, float* blendPositions, int32_t count) const
{
    return SetStatus(FStops.GetBlend(blendFactors, blendPositions, count));
}

TStatus TGPLinearGradientBrush::SetInterpolationColors(const ARGB* presetColors, const float* blendPositions,
                                                       int32_t count)
{
    return SetStatus(FStops.SetColors(presetColors, blendPositions, count));
}

TStatus TGPLinearGradientBrush::GetInterpolationColors(ARGB* presetColors, float* blendPositions,
                                                       int32_t count) const
{
    return SetStatus(FStops.GetColors(presetColors, blendPositions, count));
}

TStatus TGPLinearGradientBrush::SetWrapMode(TWrapMode wrapMode)
{
    // A linear gradient always repeats beyond its rectangle.
    if (wrapMode < WrapModeTile || wrapMode > WrapModeTileFlipXY)
        return SetStatus(InvalidParameter);
    FWrapMode = wrapMode;
    return Ok;
}

// ---------------------------------------------------------------- path gradient

TGPPathGradientBrush::TGPPathGradientBrush(const TGPPointF* points, int32_t count, TWrapMode wrapMode)
    : TGPBrush(BrushTypePathGradient)
{
    // The points become one closed figure of straight lines. With a null array or no points the
    // geometry stays empty, and Init turns that into InvalidParameter.
    if (points && count > 0) {
        FGeometry.Points.assign(points, points + count);
        FGeometry.Types.assign(size_t(count), PathPointTypeLine);
        FGeometry.Types[0] = PathPointTypeStart;
        // The flag is added with |= so that the last point keeps its line type.
        FGeometry.Types.back() |= PathPointTypeCloseSubpath;
    }
    Init(wrapMode);
}

TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath* path) : TGPBrush(BrushTypePathGradient)
{
    // A null path is not refused here: the geometry stays empty and Init reports it. This
    // constructor takes no wrap mode and starts with Clamp; SetWrapMode can change it later.
    if (path)
        FGeometry = gdip::GeometryOf(*path);
    Init(WrapModeClamp);
}

TGPPathGradientBrush::TGPPathGradientBrush(const gdip::PathGeometry& geometry, TWrapMode wrapMode)
    : TGPBrush(BrushTypePathGradient), FGeometry(geometry)
{
    Init(wrapMode);
}

// Common end of the three constructors, to be called once FGeometry is filled. It checks the
// input, works out the default centre and sets FValid as its last step.
void TGPPathGradientBrush::Init(TWrapMode wrapMode)
{
    // Besides at least two points, both arrays must have equal length, because the types are read
    // with point indices. On refusal the wrap mode keeps its default and FValid stays false.
    if (FGeometry.Points.size() < 2 || FGeometry.Points.size() != FGeometry.Types.size() ||
        wrapMode < WrapModeTile || wrapMode > WrapModeClamp) {
        SetStatus(InvalidParameter);
        return;
    }
    FWrapMode = wrapMode;
    // Centre: the centroid of the area, or of the points when the area is none.
    const gdip::PathGeometry flat = gdip::Flattened(FGeometry, nullptr, 0.25f);
    // area, cx and cy gather the shoelace sums over the edges, with area ending up as twice the
    // signed area. mx and my add up the plain coordinates for the fallback.
    double area = 0, cx = 0, cy = 0, mx = 0, my = 0;
    size_t start = 0;
    for (size_t i = 0; i < flat.Points.size(); ++i) {
        mx += flat.Points[i].X;
        my += flat.Points[i].Y;
        // A figure ends at the end of the array or just before a point whose masked type is 0, the
        // start type. The size test comes first and guards the i + 1 read.
        const bool last = i + 1 == flat.Points.size() || (flat.Types[i + 1] & PathPointTypePathTypeMask) == 0;
        const TGPPointF& a = flat.Points[i];
        // The last point of a figure is joined to that figure's first point, so an open figure
        // counts as closed.
        const TGPPointF& b = flat.Points[last ? start : i + 1];
        const double cross = double(a.X) * b.Y - double(b.X) * a.Y;
        area += cross;
        cx += (double(a.X) + b.X) * cross;
        cy += (double(a.Y) + b.Y) * cross;
        if (last)
            start = i + 1;
    }
    if (flat.Points.empty()) {
        SetStatus(InvalidParameter);
        return;
    }
    // The centroid is the sum over 6 times the area, and area already holds twice that, hence 3.
    // The corners (0,0), (4,0), (4,2), (0,2) give area = 16, cx = 96 and cy = 48, so the centre is
    // (2, 1). The sign follows the winding and cancels in the division, so only the test needs
    // fabs. A two-point line from (0,0) to (10,0) has no area and gets the mean, (5, 0).
    if (std::fabs(area) > 1e-9)
        FCenterPoint = {float(cx / (3 * area)), float(cy / (3 * area))};
    else
        FCenterPoint = {float(mx / flat.Points.size()), float(my / flat.Points.size())};
    FValid = true;
}

TStatus TGPPathGradientBrush::GetCenterColor(ARGB& color) const
{
    color = FCenterColor;
    return Ok;
}

TStatus TGPPathGradientBrush::SetCenterColor(ARGB color)
{
    FCenterColor = color;
    return Ok;
}

// count goes in as the room in colors and comes out as the number written.
TStatus TGPPathGradientBrush::GetSurroundColors(ARGB* colors, int32_t& count) const
{
    if (!colors || count <= 0)
        return SetStatus(InvalidParameter);
    // One per point, the last given colour repeated.
    const int32_t n = std::min(count, std::max(GetPointCount(), 1));
    // With 4 points, one stored colour and count = 10, the same colour is written 4 times and
    // count becomes 4. size() - 1 needs a non-empty list, which holds because the list starts with
    // one colour and SetSurroundColors refuses a count of 0.
    for (int32_t i = 0; i < n; ++i)
        colors[i] = FSurroundColors[std::min(size_t(i), FSurroundColors.size() - 1)];
    count = n;
    return Ok;
}

// Fewer colours than points are accepted, as the getter repeats the last one; more than points are
// refused. count is only read here, although it is a non-const reference.
TStatus TGPPathGradientBrush::SetSurroundColors(const ARGB* colors, int32_t& count)
{
    if (!colors || count <= 0 || count > GetPointCount())
        return SetStatus(InvalidParameter);
    FSurroundColors.assign(colors, colors + count);
    return Ok;
}

TStatus TGPPathGradientBrush::GetCenterPoint(TGPPointF& point) const
{
    point = FCenterPoint;
    return Ok;
}

// Overrides the centre that Init worked out; nothing recalculates it afterwards.
TStatus TGPPathGradientBrush::SetCenterPoint(const TGPPointF& point)
{
    FCenterPoint = point;
    return Ok;
}

// Bounds of the stored points, not of the drawn outline: control points of a curve count too, so
// the box can be larger than the shape.
TStatus TGPPathGradientBrush::GetRectangle(TGPRectF& rect) const
{
    if (FGeometry.Points.empty())
        return SetStatus(InvalidParameter);
    // Starting from the first point rather than from 0 keeps the origin out of the box when the
    // shape lies away from it.
    float x0 = FGeometry.Points[0].X, x1 = x0, y0 = FGeometry.Points[0].Y, y1 = y0;
    for (const TGPPointF& p : FGeometry.Points) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    rect = {x0, y0, x1 - x0, y1 - y0};
    return Ok;
}

TStatus TGPPathGradientBrush::SetBlend(const float* blendFactors, const float* blendPositions, int32_t count)
{
    return SetStatus(FStops.SetBlend(blendFactors, blendPositions, count));
}

TStatus TGPPathGradientBrush::GetBlend(float* blendFactors, float* blendPositions, int32_t count) const
{
    return SetStatus(FStops.GetBlend(blendFactors, blendPositions, count));
}

TStatus TGPPathGradientBrush::SetInterpolationColors(const ARGB* presetColors, const float* blendPositions,
                                                     int32_t count)
{
    return SetStatus(FStops.SetColors(presetColors, blendPositions, count));
}

TStatus TGPPathGradientBrush::GetInterpolationColors(ARGB* presetColors, float* blendPositions,
                                                     int32_t count) const
{
    return SetStatus(FStops.GetColors(presetColors, blendPositions, count));
}

TStatus TGPPathGradientBrush::GetFocusScales(float& xScale, float& yScale) const
{
    xScale = FFocusX;
    yScale = FFocusY;
    return Ok;
}

TStatus TGPPathGradientBrush::SetFocusScales(float xScale, float yScale)
{
    FFocusX = xScale;
    FFocusY = yScale;
    return Ok;
}

// Clamp is accepted here, whereas the linear gradient refuses it. A refused value leaves the
// current mode.
TStatus TGPPathGradientBrush::SetWrapMode(TWrapMode wrapMode)
{
    if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp)
        return SetStatus(InvalidParameter);
    FWrapMode = wrapMode;
    return Ok;
}
