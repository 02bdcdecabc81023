/*
 * Repeats one outline over the grid of the base pattern, and holds the element and painting code
 * that other users of such shapes share. A draw first makes the line's pen for its own duration
 * and resets the fill's colour index, then hands over to the base class. DrawElement builds the
 * outline at a centre, turned if needed, and paints it as a centre blend or an ordinary fill with
 * the line on top. Reading and writing go through the base values first and the element after
 * them.
 */
#include "fills/PatternShapes.h"

#include "fills/CenterBlend.h"
#include "fills/PatternFills.h"
#include "foundation/Filer.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtShapeForms.h"

void PaintPatternElement(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect,
                         TPatternFill& Fill, bool BlendCenter, bool BlendReverse, const TGPPen* Pen)
{
    // The centre blend needs a multi-colour fill; with another fill type the flag has no effect
    // and the fill is laid out on Rect.
    if (Fill.FillType() == pftMultiColor && BlendCenter)
        FillCenterBlend(Graphics, Path, Fill, BlendReverse);
    else
        Fill.Fill(Graphics, Rect, Path, false, nullptr);
    // Stroked last, so the fill does not cover the inner half of the line.
    if (Pen)
        Graphics->DrawPath(Pen, Path);
}

// Holds a reference to the owner's pointer, so that pointer must outlive the scope. For an unused
// line the pointer is left as it is, and a null pen means no outline.
TPatternPenScope::TPatternPenScope(std::unique_ptr<TGPExtPen>& Pen, const TLineStyle& Line) : FPen(Pen)
{
    if (Line.Used())
        FPen = Line.CreatePen();
}

// Drops the pen even when the draw ends by an exception; the next draw makes one from the line's
// settings at that time.
TPatternPenScope::~TPatternPenScope()
{
    FPen.reset();
}

// ---------------------------------------------------------------- TShapeElement

TShapeElement::TShapeElement(TGPExtShapeForm Form, float Size, std::unique_ptr<TPatternFill> Fill,
                             std::unique_ptr<TLineStyle> Line)
    : FShape(std::make_unique<TGPExtPolygons>(Form)), FWidth(Size), FHeight(Size), FFill(std::move(Fill)),
      FLine(std::move(Line))
{}

// Outline, fill and line stay null, so ReadElement must run before anything uses them.
TShapeElement::TShapeElement() = default;

TShapeElement::TShapeElement(const TShapeElement& Source)
{
    AssignElement(Source);
}

TShapeElement::~TShapeElement() = default;

// Source must have its outline, fill and line, as all three are dereferenced. The copies are
// independent, so later changes to one element do not reach the other.
void TShapeElement::AssignElement(const TShapeElement& Source)
{
    if (&Source == this)
        return;
    FShape = std::make_unique<TGPExtPolygons>(*Source.FShape);
    FFill = std::make_unique<TPatternFill>(*Source.FFill);
    FLine = std::make_unique<TLineStyle>(*Source.FLine);
    FWidth = Source.FWidth;
    FHeight = Source.FHeight;
    FAngle = Source.FAngle;
    FSquare = Source.FSquare;
    FBlendCenter = Source.FBlendCenter;
    FBlendReverse = Source.FBlendReverse;
}

// The outline object itself keeps the form; there is no second copy here to hold in step.
TGPExtShapeForm TShapeElement::ShapeForm() const
{
    return FShape->ClipForm();
}

void TShapeElement::SetShapeForm(TGPExtShapeForm Value)
{
    FShape->SetClipForm(Value);
}

// The order must match WriteElement exactly.
void TShapeElement::ReadElement(TReader& Reader)
{
    FWidth = float(Reader.ReadFiniteFloat());
    FHeight = float(Reader.ReadFiniteFloat());
    FAngle = float(Reader.ReadFiniteFloat());
    FSquare = Reader.ReadBoolean();
    FBlendCenter = Reader.ReadBoolean();
    FBlendReverse = Reader.ReadBoolean();
    // Built in locals, so a failed read leaves the previous three in place. The sizes and flags
    // above have been overwritten by then.
    auto shape = std::make_unique<TGPExtPolygons>(Reader);
    auto fill = std::make_unique<TPatternFill>(Reader);
    auto line = std::make_unique<TLineStyle>(Reader);
    FShape = std::move(shape);
    FFill = std::move(fill);
    FLine = std::move(line);
}

void TShapeElement::WriteElement(TWriter& Writer) const
{
    Writer.WriteFloat(FWidth);
    Writer.WriteFloat(FHeight);
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FSquare);
    Writer.WriteBoolean(FBlendCenter);
    Writer.WriteBoolean(FBlendReverse);
    FShape->Write(Writer);
    FFill->Write(Writer);
    FLine->Write(Writer);
}

void TShapeElement::PaintElement(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect,
                                 const TGPPen* Pen) const
{
    PaintPatternElement(Graphics, Path, Rect, *FFill, FBlendCenter, FBlendReverse, Pen);
}

// ---------------------------------------------------------------- TPatternShapes

TPatternShapes::TPatternShapes()
    : TPatternRepeat(ptShapes, true),
      TShapeElement(esfHerz01, 70, std::make_unique<TPatternFill>(bfToOuter, 0xFFFFA07A, 0xFFFF6347),
                    std::make_unique<TLineStyle>(0xFFB22222, 2, edsSolid, true)),
      FShapePath(std::make_unique<TGPGraphicsPath>()), FMatrix(std::make_unique<TGPMatrix>())
{
    SetOffsetX(10);
    SetOffsetY(10);
    SetDeltaX(5);
    SetDeltaY(5);
    SetStagger(true);
}

// The element starts empty here, unlike in the default constructor, and ReadValues fills it
// together with the base values.
TPatternShapes::TPatternShapes(TReader& Reader)
    : TPatternRepeat(ptShapes, true), FShapePath(std::make_unique<TGPGraphicsPath>()),
      FMatrix(std::make_unique<TGPMatrix>())
{
    ReadValues(Reader);
}

// Path and matrix are working objects, so each copy gets its own; the pen starts null and exists
// during a draw.
TPatternShapes::TPatternShapes(const TPatternShapes& Source)
    : TPatternRepeat(ptShapes, true), TShapeElement(Source), FShapePath(std::make_unique<TGPGraphicsPath>()),
      FMatrix(std::make_unique<TGPMatrix>())
{
    AssignValues(&Source);
}

TPatternShapes::~TPatternShapes() = default;

void TPatternShapes::ReadValues(TReader& Reader)
{
    TPatternRepeat::ReadValues(Reader);
    ReadElement(Reader);
}

void TPatternShapes::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    WriteElement(Writer);
}

// The rectangle before turning: 70 x 70 about (100, 100) starts at (65, 65).
TGPRectF TPatternShapes::TargetRect(const TGPPointF& Center) const
{
    return TGPRectF{Center.X - FWidth / 2, Center.Y - FHeight / 2, FWidth, FHeight};
}

// Builds in a path of its own, so the turn affects this element and not the figures Path already
// holds.
void TPatternShapes::AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path)
{
    FShape->GetPath(FShapePath.get(), TargetRect(Center));
    if (FAngle != 0) {
        // The matrix is kept between elements; without the reset this turn would be added to the
        // previous one.
        FMatrix->Reset();
        FMatrix->RotateAt(FAngle, Center);
        FShapePath->Transform(FMatrix.get());
    }
    Path->AddPath(FShapePath.get(), false);
}

// Path is a buffer reused from element to element, hence the reset. The fill is laid out on the
// unturned rectangle even when the outline is turned.
void TPatternShapes::DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center)
{
    Path->Reset();
    AddElementPath(Center, Path);
    PaintElement(Graphics, Path, TargetRect(Center), FLinePen.get());
}

void TPatternShapes::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    // Must be a named object that lives until the base class has finished, because DrawElement
    // reads FLinePen.
    const TPatternPenScope pen(FLinePen, *FLine);
    // Starts each draw at colour index 0, so the index left by the previous draw does not carry
    // over.
    FFill->ResetColorIdx(0);
    TPatternRepeat::Draw(Graphics, OutRect);
}

// The size before turning; FAngle does not enter into it.
TGPRectF TPatternShapes::ElementBounds() const
{
    return TGPRectF{0, 0, FWidth, FHeight};
}
