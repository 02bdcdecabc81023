// Hatch, texture, linear-gradient and path-gradient brushes.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtGui/QImage>

// Fills areas given in device coordinates with a pattern, an image or a gradient, through four
// classes that derive from TGPBrush and each override Clone and FillArea. Constructors check their
// input and record a failure as a status instead of throwing, so a caller should look at the
// status before relying on a new brush. Setters change stored state, which a later FillArea works
// from. The texture and gradient brushes each carry their own transform, which the hatch brush
// lacks, and both gradients keep their colour stops in a shared helper struct.
class TGPHatchBrush : public TGPBrush
{
public:
    TGPHatchBrush(THatchStyle hatchStyle, ARGB foreColor, ARGB backColor = GPColor::Black);
    TGPBrush* Clone() const override { return new TGPHatchBrush(*this); }
    THatchStyle GetHatchStyle() const { return FStyle; }
    TStatus GetForegroundColor(ARGB& color) const;
    TStatus GetBackgroundColor(ARGB& color) const;
    void FillArea(QPainter& painter, const QPainterPath& deviceArea,
                  const QTransform& worldToDevice) const override;

private:
    THatchStyle FStyle;
    ARGB FForeColor;
    ARGB FBackColor;
    QImage FTile;
};

// Keeps the source image and a ready-to-repeat tile made from it. The transform is applied only
// when painting, so changing it leaves the tile alone.
class TGPTextureBrush : public TGPBrush
{
public:
    explicit TGPTextureBrush(const TGPImage* image, TWrapMode wrapMode = WrapModeTile);
    // From pixels directly (any format; kept as ARGB).
    explicit TGPTextureBrush(const QImage& image, TWrapMode wrapMode = WrapModeTile);
    // The copy is made with new and handed over as a raw pointer, so the caller has to delete it.
    // QImage shares its pixels until one side writes, which keeps the copy cheap.
    TGPBrush* Clone() const override { return new TGPTextureBrush(*this); }

    TStatus SetTransform(const TGPMatrix* matrix);
    TStatus GetTransform(TGPMatrix* matrix) const;
    TStatus ResetTransform();
    // With the default Prepend order the new step acts before the transform already held, that is,
    // in the brush's own coordinates; Append makes it act after.
    TStatus MultiplyTransform(const TGPMatrix* matrix, TMatrixOrder order = MatrixOrderPrepend);
    TStatus TranslateTransform(float dx, float dy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus ScaleTransform(float sx, float sy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus RotateTransform(float angle, TMatrixOrder order = MatrixOrderPrepend);
    TStatus SetWrapMode(TWrapMode wrapMode);
    TWrapMode GetWrapMode() const { return FWrapMode; }

    void FillArea(QPainter& painter, const QPainterPath& deviceArea,
                  const QTransform& worldToDevice) const override;

private:
    // Must run again whenever FImage or FWrapMode changes, or FTile no longer matches them.
    void MakeTile();

    // Kept next to the tile because a change of wrap mode rebuilds from it, and because its size
    // bounds a clamped fill. Null after a failed constructor.
    QImage FImage;
    QImage FTile; // FImage mirrored as the wrap mode asks, premultiplied
    TWrapMode FWrapMode;
    TGPMatrix FTransform;
};

namespace gdip {
// Blend factors or interpolation colours at positions from 0 to 1; setting one clears the other.
struct GradientStops
{
    // Entry i belongs to entry i of FactorPositions; the two vectors are set and cleared together,
    // as are Colors and ColorPositions.
    std::vector<float> Factors;
    std::vector<float> FactorPositions;
    TGPColors Colors;
    std::vector<float> ColorPositions;

    // A new brush reports one factor of 1 at position 0.
    int32_t BlendCount() const { return Factors.empty() ? 1 : int32_t(Factors.size()); }
    TStatus SetBlend(const float* factors, const float* positions, int32_t count);
    TStatus GetBlend(float* factors, float* positions, int32_t count) const;
    // 0 means that no interpolation colours are set, the state in which GetColors answers
    // WrongState.
    int32_t ColorCount() const { return int32_t(Colors.size()); }
    TStatus SetColors(const ARGB* colors, const float* positions, int32_t count);
    TStatus GetColors(ARGB* colors, float* positions, int32_t count) const;
};
} // namespace gdip

// The constructors reduce the geometry to one linear function of x and y, held in FAxis. No setter
// here recalculates it; moving or turning the gradient later is done through the transform.
class TGPLinearGradientBrush : public TGPBrush
{
public:
    TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1, ARGB color2);
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, TLinearGradientMode mode);
    // A plain angle is the true direction on the page. A scalable one is stretched with the
    // rectangle, so on a 200 x 100 rectangle 45 degrees puts the halfway line through two opposite
    // corners.
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, float angle,
                           bool isAngleScalable = false);
    TGPBrush* Clone() const override { return new TGPLinearGradientBrush(*this); }

    TStatus SetLinearColors(ARGB color1, ARGB color2);
    TStatus GetLinearColors(ARGB& color1, ARGB& color2) const;
    TStatus GetRectangle(TGPRectF& rect) const;
    int32_t GetBlendCount() const { return FStops.BlendCount(); }
    TStatus SetBlend(const float* blendFactors, const float* blendPositions, int32_t count);
    TStatus GetBlend(float* blendFactors, float* blendPositions, int32_t count) const;
    int32_t GetInterpolationColorCount() const { return FStops.ColorCount(); }
    TStatus SetInterpolationColors(const ARGB* presetColors, const float* blendPositions, int32_t count);
    TStatus GetInterpolationColors(ARGB* presetColors, float* blendPositions, int32_t count) const;
    TStatus SetWrapMode(TWrapMode wrapMode);
    TWrapMode GetWrapMode() const { return FWrapMode; }

    TStatus SetTransform(const TGPMatrix* matrix);
    TStatus GetTransform(TGPMatrix* matrix) const;
    TStatus ResetTransform();
    TStatus MultiplyTransform(const TGPMatrix* matrix, TMatrixOrder order = MatrixOrderPrepend);
    TStatus TranslateTransform(float dx, float dy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus ScaleTransform(float sx, float sy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus RotateTransform(float angle, TMatrixOrder order = MatrixOrderPrepend);

    void FillArea(QPainter& painter, const QPainterPath& deviceArea,
                  const QTransform& worldToDevice) const override;

private:
    void InitAngle(const TGPRectF& rect, float angle, bool isAngleScalable);

    ARGB FColor1;
    ARGB FColor2;
    // For the two-point constructor this is the box around the points and may have a zero side.
    TGPRectF FRect;
    // t = FAxis[0] * x + FAxis[1] * y + FAxis[2] in brush space: 0 at colour 1, 1 at colour 2.
    double FAxis[3] = {0, 0, 0};
    // Stays false when the points coincide, a side of the rectangle is 0 or the mode is out of
    // range; FAxis is then all zeros and describes no gradient.
    bool FValid = false;
    gdip::GradientStops FStops;
    TWrapMode FWrapMode = WrapModeTile;
    TGPMatrix FTransform;
};

// Holds an outline, a centre point and colours for both. The outline is fixed at construction,
// while centre, colours, stops, focus scales and wrap mode can be changed later.
class TGPPathGradientBrush : public TGPBrush
{
public:
    TGPPathGradientBrush(const TGPPointF* points, int32_t count, TWrapMode wrapMode = WrapModeClamp);
    explicit TGPPathGradientBrush(const TGPGraphicsPath* path);
    // From point and type arrays directly.
    explicit TGPPathGradientBrush(const gdip::PathGeometry& geometry, TWrapMode wrapMode = WrapModeClamp);
    TGPBrush* Clone() const override { return new TGPPathGradientBrush(*this); }

    TStatus GetCenterColor(ARGB& color) const;
    TStatus SetCenterColor(ARGB color);
    // Counts the stored points, control points of curves included, and is the upper limit for
    // SetSurroundColors.
    int32_t GetPointCount() const { return int32_t(FGeometry.Points.size()); }
    // The number stored, which can be lower than what GetSurroundColors writes: a new brush with 4
    // points answers 1 here but fills in 4 colours there.
    int32_t GetSurroundColorCount() const { return int32_t(FSurroundColors.size()); }
    TStatus GetSurroundColors(ARGB* colors, int32_t& count) const;
    TStatus SetSurroundColors(const ARGB* colors, int32_t& count);
    TStatus GetCenterPoint(TGPPointF& point) const;
    TStatus SetCenterPoint(const TGPPointF& point);
    TStatus GetRectangle(TGPRectF& rect) const;
    int32_t GetBlendCount() const { return FStops.BlendCount(); }
    TStatus SetBlend(const float* blendFactors, const float* blendPositions, int32_t count);
    TStatus GetBlend(float* blendFactors, float* blendPositions, int32_t count) const;
    int32_t GetInterpolationColorCount() const { return FStops.ColorCount(); }
    TStatus SetInterpolationColors(const ARGB* presetColors, const float* blendPositions, int32_t count);
    TStatus GetInterpolationColors(ARGB* presetColors, float* blendPositions, int32_t count) const;
    TStatus GetFocusScales(float& xScale, float& yScale) const;
    TStatus SetFocusScales(float xScale, float yScale);
    TStatus SetWrapMode(TWrapMode wrapMode);
    TWrapMode GetWrapMode() const { return FWrapMode; }

    TStatus SetTransform(const TGPMatrix* matrix);
    TStatus GetTransform(TGPMatrix* matrix) const;
    TStatus ResetTransform();
    TStatus MultiplyTransform(const TGPMatrix* matrix, TMatrixOrder order = MatrixOrderPrepend);
    TStatus TranslateTransform(float dx, float dy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus ScaleTransform(float sx, float sy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus RotateTransform(float angle, TMatrixOrder order = MatrixOrderPrepend);

    void FillArea(QPainter& painter, const QPainterPath& deviceArea,
                  const QTransform& worldToDevice) const override;

private:
    void Init(TWrapMode wrapMode);

    // Points and Types run in parallel. Init refuses unequal lengths, so they match whenever
    // FValid is true.
    gdip::PathGeometry FGeometry;
    bool FValid = false;
    ARGB FCenterColor = GPColor::Black;
    // Set by Init to the centroid of the outline, until SetCenterPoint replaces it.
    TGPPointF FCenterPoint;
    // Never empty: it starts with one colour and is only replaced by a list of at least one, which
    // the repeat of the last colour depends on.
    TGPColors FSurroundColors{GPColor::White};
    gdip::GradientStops FStops;
    float FFocusX = 0;
    float FFocusY = 0;
    TWrapMode FWrapMode = WrapModeClamp;
    TGPMatrix FTransform;
};

namespace gdip {
// The 8 x 8 tile of a hatch style as 8 rows, top first; bit 7 is the leftmost
// pixel, a set bit the fore colour. Null for a style outside 0..52.
const uint8_t* HatchTileRows(int32_t style);
} // namespace gdip
