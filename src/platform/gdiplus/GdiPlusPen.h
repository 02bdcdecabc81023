// Pens of the drawing layer: width, brush, caps, joins, alignment, dashes and
// compound bands. The stroke geometry itself lives in GdiPlusStroke.cpp.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <memory>
#include <vector>

class QPen;

// A cap drawn at the start or end of a line. Only the adjustable arrow is
// offered as a concrete cap.
class TGPCustomLineCap : public TGPStatusHolder
{
public:
    virtual ~TGPCustomLineCap() = default;
    virtual TGPCustomLineCap* Clone() const = 0;

    TStatus SetStrokeCaps(TLineCap startCap, TLineCap endCap);
    TStatus SetStrokeCap(TLineCap strokeCap) { return SetStrokeCaps(strokeCap, strokeCap); }
    TStatus GetStrokeCaps(TLineCap& startCap, TLineCap& endCap) const;
    TStatus SetStrokeJoin(TLineJoin lineJoin);
    TLineJoin GetStrokeJoin() const { return FStrokeJoin; }
    TStatus SetBaseCap(TLineCap baseCap);
    TLineCap GetBaseCap() const { return FBaseCap; }
    TStatus SetBaseInset(float inset);
    float GetBaseInset() const { return FBaseInset; }
    TStatus SetWidthScale(float widthScale);
    float GetWidthScale() const { return FWidthScale; }

protected:
    TGPCustomLineCap() = default;
    TGPCustomLineCap(const TGPCustomLineCap&) = default;

    TLineCap FStrokeStartCap = LineCapFlat;
    TLineCap FStrokeEndCap = LineCapFlat;
    TLineJoin FStrokeJoin = LineJoinMiter;
    TLineCap FBaseCap = LineCapFlat;
    float FBaseInset = 0;
    float FWidthScale = 1;
};

// An arrow head whose tip sits on the line's end; height and width in pen widths.
class TGPAdjustableArrowCap : public TGPCustomLineCap
{
public:
    TGPAdjustableArrowCap(float height, float width, bool isFilled = true);
    TGPCustomLineCap* Clone() const override { return new TGPAdjustableArrowCap(*this); }

    TStatus SetHeight(float height);
    float GetHeight() const { return FHeight; }
    TStatus SetWidth(float width);
    float GetWidth() const { return FWidth; }
    TStatus SetMiddleInset(float middleInset);
    float GetMiddleInset() const { return FMiddleInset; }
    TStatus SetFillState(bool isFilled);
    bool IsFilled() const { return FFilled; }

private:
    TGPAdjustableArrowCap(const TGPAdjustableArrowCap&) = default;

    float FHeight;
    float FWidth;
    float FMiddleInset = 0;
    bool FFilled;
};

class TGPPen : public TGPStatusHolder
{
public:
    explicit TGPPen(ARGB color, float width = 1.0f);
    TGPPen(const TGPBrush* brush, float width = 1.0f);
    TGPPen& operator=(const TGPPen&) = delete;
    virtual ~TGPPen();
    virtual TGPPen* Clone() const;

    TStatus SetWidth(float width);
    float GetWidth() const { return FWidth; }
    TStatus SetUnit(TUnit unit);
    TUnit GetUnit() const { return FUnit; }

    TStatus SetLineCap(TLineCap startCap, TLineCap endCap, TDashCap dashCap);
    TStatus SetStartCap(TLineCap startCap);
    TStatus SetEndCap(TLineCap endCap);
    TStatus SetDashCap(TDashCap dashCap);
    TLineCap GetStartCap() const { return FStartCap; }
    TLineCap GetEndCap() const { return FEndCap; }
    TDashCap GetDashCap() const { return FDashCap; }
    TStatus SetCustomStartCap(const TGPCustomLineCap* customCap);
    TStatus SetCustomEndCap(const TGPCustomLineCap* customCap);

    TStatus SetLineJoin(TLineJoin lineJoin);
    TLineJoin GetLineJoin() const { return FLineJoin; }
    TStatus SetMiterLimit(float miterLimit);
    float GetMiterLimit() const { return FMiterLimit; }

    TStatus SetAlignment(TPenAlignment penAlignment);
    TPenAlignment GetAlignment() const { return FAlignment; }

    TStatus SetTransform(const TGPMatrix* matrix);
    TStatus GetTransform(TGPMatrix* matrix) const;
    TStatus ResetTransform();
    TStatus MultiplyTransform(const TGPMatrix* matrix, TMatrixOrder order = MatrixOrderPrepend);
    TStatus TranslateTransform(float dx, float dy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus ScaleTransform(float sx, float sy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus RotateTransform(float angle, TMatrixOrder order = MatrixOrderPrepend);

    TPenType GetPenType() const;
    TStatus SetColor(ARGB color);
    TStatus GetColor(ARGB& color) const;
    TStatus SetBrush(const TGPBrush* brush);
    // A copy of the pen's brush, owned by the caller.
    TGPBrush* GetBrush() const;

    TDashStyle GetDashStyle() const { return FDashStyle; }
    TStatus SetDashStyle(TDashStyle dashStyle);
    float GetDashOffset() const { return FDashOffset; }
    TStatus SetDashOffset(float dashOffset);
    TStatus SetDashPattern(const float* dashArray, int32_t count);
    int32_t GetDashPatternCount() const;
    TStatus GetDashPattern(float* dashArray, int32_t count) const;

    TStatus SetCompoundArray(const float* compoundArray, int32_t count);
    int32_t GetCompoundArrayCount() const { return int32_t(FCompound.size()); }
    TStatus GetCompoundArray(float* compoundArray, int32_t count) const;

protected:
    TGPPen(const TGPPen& other);

private:
    friend struct PenAccess;

    std::unique_ptr<TGPBrush> FBrush;
    float FWidth;
    TUnit FUnit = UnitWorld;
    TLineCap FStartCap = LineCapFlat;
    TLineCap FEndCap = LineCapFlat;
    TDashCap FDashCap = DashCapFlat;
    std::unique_ptr<TGPCustomLineCap> FCustomStartCap;
    std::unique_ptr<TGPCustomLineCap> FCustomEndCap;
    TLineJoin FLineJoin = LineJoinMiter;
    float FMiterLimit = 10.0f;
    TPenAlignment FAlignment = PenAlignmentCenter;
    QTransform FTransform;
    TDashStyle FDashStyle = DashStyleSolid;
    float FDashOffset = 0;
    std::vector<float> FDashPattern;
    std::vector<float> FCompound;
};

namespace gdip {
// A dashed pen as a painter's pen in world units and worldPath as the line it strokes, where a
// vector device can stroke them itself and look as StrokeArea fills: one colour, flat or round
// dash caps, no compound bands, inset or transform of the pen's own. False where only the
// outlines say it.
bool PlainDashedStroke(const TGPPen& pen, const PathGeometry& worldPath, const QTransform& worldToDevice,
                       double MinDeviceWidth, QPen& plain, QPainterPath& line);
} // namespace gdip
