// The shape pattern: an outline of the shape model repeated on the grid; the shape element it
// shares with the symbol shape, and the element painting it shares with the lozenge and
// Christmas-star patterns.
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

// An outline of the shape model with a size, a turn, a fill and a line: the element of the
// shape pattern and of the symbol shape.
class TShapeElement
{
public:
    TShapeElement& operator=(const TShapeElement&) = delete;
    virtual ~TShapeElement();

    TGPExtPolygons* Shape() const { return FShape.get(); }
    TGPExtShapeForm ShapeForm() const;
    // A new outline of that form; size, angle, fill and line stay.
    void SetShapeForm(TGPExtShapeForm Value);
    TGPRectF ShapeRect() const { return {0, 0, FWidth, FHeight}; }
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

protected:
    // The outline of Form, Size wide and high, with that fill and line.
    TShapeElement(TGPExtShapeForm Form, float Size, std::unique_ptr<TPatternFill> Fill,
                  std::unique_ptr<TLineStyle> Line);
    // Nothing yet: ReadElement gives outline, fill and line.
    TShapeElement();
    // Deep copies of outline, fill and line.
    TShapeElement(const TShapeElement& Source);
    void AssignElement(const TShapeElement& Source);
    // Width, height and angle; the square and the two blend flags; outline, fill and line.
    // Outline, fill and line are replaced only when all three were read.
    void ReadElement(TReader& Reader);
    void WriteElement(TWriter& Writer) const;
    // PaintPatternElement with this element's fill and blend.
    void PaintElement(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect,
                      const TGPPen* Pen) const;

    std::unique_ptr<TGPExtPolygons> FShape;
    float FWidth = 0;
    float FHeight = 0;
    float FAngle = 0;
    bool FSquare = true;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    bool FBlendCenter = false;
    bool FBlendReverse = false;
};

class TPatternShapes : public TPatternRepeat, public TShapeElement
{
public:
    TPatternShapes();
    explicit TPatternShapes(TReader& Reader);
    explicit TPatternShapes(const TPatternShapes& Source);
    ~TPatternShapes() override;

    void ReadValues(TReader& Reader) override;
    using TPatternRepeat::Draw;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override;
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

private:
    TGPRectF TargetRect(const TGPPointF& Center) const;

    std::unique_ptr<TGPExtPen> FLinePen;
    std::unique_ptr<TGPGraphicsPath> FShapePath;
    std::unique_ptr<TGPMatrix> FMatrix;
};
