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
    if (Fill.FillType() == pftMultiColor && BlendCenter)
        FillCenterBlend(Graphics, Path, Fill, BlendReverse);
    else
        Fill.Fill(Graphics, Rect, Path, false, nullptr);
    if (Pen)
        Graphics->DrawPath(Pen, Path);
}

TPatternPenScope::TPatternPenScope(std::unique_ptr<TGPExtPen>& Pen, const TLineStyle& Line) : FPen(Pen)
{
    if (Line.Used())
        FPen = Line.CreatePen();
}

TPatternPenScope::~TPatternPenScope()
{
    FPen.reset();
}

// ---------------------------------------------------------------- TPatternShapes

TPatternShapes::TPatternShapes()
    : TPatternRepeat(ptShapes, true), FShape(std::make_unique<TGPExtPolygons>(esfHerz01)),
      FFill(std::make_unique<TPatternFill>(bfToOuter, 0xFFFFA07A, 0xFFFF6347)),
      FLine(std::make_unique<TLineStyle>(0xFFB22222, 2, edsSolid, true)),
      FShapePath(std::make_unique<TGPGraphicsPath>()), FMatrix(std::make_unique<TGPMatrix>())
{
    SetOffsetX(10);
    SetOffsetY(10);
    SetDeltaX(5);
    SetDeltaY(5);
    SetStagger(true);
}

TPatternShapes::TPatternShapes(TReader& Reader)
    : TPatternRepeat(ptShapes, true), FShapePath(std::make_unique<TGPGraphicsPath>()),
      FMatrix(std::make_unique<TGPMatrix>())
{
    ReadValues(Reader);
    FShape = std::make_unique<TGPExtPolygons>(Reader);
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
}

TPatternShapes::TPatternShapes(const TPatternShapes& Source)
    : TPatternRepeat(ptShapes, true), FShape(std::make_unique<TGPExtPolygons>(*Source.FShape)),
      FWidth(Source.FWidth), FHeight(Source.FHeight), FAngle(Source.FAngle), FSquare(Source.FSquare),
      FFill(std::make_unique<TPatternFill>(*Source.FFill)),
      FLine(std::make_unique<TLineStyle>(*Source.FLine)), FBlendCenter(Source.FBlendCenter),
      FBlendReverse(Source.FBlendReverse), FShapePath(std::make_unique<TGPGraphicsPath>()),
      FMatrix(std::make_unique<TGPMatrix>())
{
    AssignValues(&Source);
}

TPatternShapes::~TPatternShapes() = default;

TGPExtShapeForm TPatternShapes::ShapeForm() const
{
    return FShape->ClipForm();
}

void TPatternShapes::SetShapeForm(TGPExtShapeForm Value)
{
    // Made as a read outline is, text rectangle included, so that a stored pattern reads back the same.
    if (Value != FShape->ClipForm())
        FShape = std::make_unique<TGPExtPolygons>(Value);
}

void TPatternShapes::ReadValues(TReader& Reader)
{
    TPatternRepeat::ReadValues(Reader);
    FWidth = float(Reader.ReadFloat());
    FHeight = float(Reader.ReadFloat());
    FAngle = float(Reader.ReadFloat());
    FSquare = Reader.ReadBoolean();
    FBlendCenter = Reader.ReadBoolean();
    FBlendReverse = Reader.ReadBoolean();
}

void TPatternShapes::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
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

TGPRectF TPatternShapes::TargetRect(const TGPPointF& Center) const
{
    return TGPRectF{Center.X - FWidth / 2, Center.Y - FHeight / 2, FWidth, FHeight};
}

void TPatternShapes::AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path)
{
    FShape->GetPath(FShapePath.get(), TargetRect(Center));
    if (FAngle != 0) {
        FMatrix->Reset();
        FMatrix->RotateAt(FAngle, Center);
        FShapePath->Transform(FMatrix.get());
    }
    Path->AddPath(FShapePath.get(), false);
}

void TPatternShapes::DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center)
{
    Path->Reset();
    AddElementPath(Center, Path);
    PaintPatternElement(Graphics, Path, TargetRect(Center), *FFill, FBlendCenter, FBlendReverse,
                        FLinePen.get());
}

void TPatternShapes::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    const TPatternPenScope pen(FLinePen, *FLine);
    FFill->ResetColorIdx(0);
    TPatternRepeat::Draw(Graphics, OutRect);
}

TGPRectF TPatternShapes::ElementBounds() const
{
    return TGPRectF{0, 0, FWidth, FHeight};
}
