// The shape pattern: an outline of the shape model repeated on the grid; and the element
// painting it shares with the lozenge and Christmas-star patterns.
#pragma once

#include "fills/PatternTypes.h"

#include <memory>

class TGPExtPen;
class TGPExtPolygons;
class TGPGraphics;
class TGPMatrix;
class TGPPen;
class TLineStyle;
class TPatternFill;
enum TGPExtShapeForm : uint16_t;

// Paints one element: a multi-colour Fill with BlendCenter as a blend from the centre of Path
// (the first colour at the centre, with BlendReverse at the outline), otherwise Fill laid out
// on Rect; then Path is outlined with Pen when there is one.
void PaintPatternElement(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect,
                         TPatternFill& Fill, bool BlendCenter, bool BlendReverse, const TGPPen* Pen);

// The pen of a line style for the time of one draw, when the line is used.
class TPatternPenScope
{
public:
    TPatternPenScope(std::unique_ptr<TGPExtPen>& Pen, const TLineStyle& Line);
    ~TPatternPenScope();
    TPatternPenScope(const TPatternPenScope&) = delete;
    TPatternPenScope& operator=(const TPatternPenScope&) = delete;

private:
    std::unique_ptr<TGPExtPen>& FPen;
};

class TPatternShapes : public TPatternRepeat
{
public:
    TPatternShapes();
    explicit TPatternShapes(TReader& Reader);
    explicit TPatternShapes(const TPatternShapes& Source);
    ~TPatternShapes() override;

    TGPExtPolygons* Shape() const { return FShape.get(); }
    TGPExtShapeForm ShapeForm() const;
    void SetShapeForm(TGPExtShapeForm Value);
    float Width() const { return FWidth; }
    void SetWidth(float Value) { FWidth = Value; }
    float Height() const { return FHeight; }
    void SetHeight(float Value) { FHeight = Value; }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool Square() const { return FSquare; }
    void SetSquare(bool Value) { FSquare = Value; }
    TPatternFill* Fill() const { return FFill.get(); }
    TLineStyle* Line() const { return FLine.get(); }
    bool BlendCenter() const { return FBlendCenter; }
    void SetBlendCenter(bool Value) { FBlendCenter = Value; }
    bool BlendReverse() const { return FBlendReverse; }
    void SetBlendReverse(bool Value) { FBlendReverse = Value; }

    void ReadValues(TReader& Reader) override;
    using TPatternRepeat::Draw;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override;
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

private:
    TGPRectF TargetRect(const TGPPointF& Center) const;

    std::unique_ptr<TGPExtPolygons> FShape;
    float FWidth = 70;
    float FHeight = 70;
    float FAngle = 0;
    bool FSquare = true;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TGPExtPen> FLinePen;
    bool FBlendCenter = false;
    bool FBlendReverse = false;
    std::unique_ptr<TGPGraphicsPath> FShapePath;
    std::unique_ptr<TGPMatrix> FMatrix;
};
