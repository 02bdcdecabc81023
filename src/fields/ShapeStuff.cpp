#include "fields/ShapeStuff.h"

#include "fills/CenterBlend.h"
#include "fills/PatternFills.h"
#include "foundation/Filer.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtShapeForms.h"

namespace {

constexpr ARGB kShapeGrey = 0xFFC0C0C0u;

std::unique_ptr<TPatternFill> DefaultShapeFill()
{
    return std::make_unique<TPatternFill>(bfToOuter, 0xFF90EE90u, 0xFF228B22u);
}

// Releases the pen of a self-contained drawing, also on a throw.
struct TShapePenRelease
{
    std::unique_ptr<TGPExtPen>& Pen;
    ~TShapePenRelease() { Pen.reset(); }
};

} // namespace

TShapeInfo::TShapeInfo()
    : FShape(std::make_unique<TGPExtPolygons>(esfKarteKaro1)), FFill(DefaultShapeFill()),
      FLine(std::make_unique<TLineStyle>(0xFF006400u, 2.0f, edsSolid, false)),
      FShapePath(std::make_unique<TGPGraphicsPath>())
{}

TShapeInfo::TShapeInfo(TReader& Reader) : FShapePath(std::make_unique<TGPGraphicsPath>())
{
    Read(Reader);
}

TShapeInfo::TShapeInfo(const TShapeInfo& Source) : FShapePath(std::make_unique<TGPGraphicsPath>())
{
    Assign(Source);
}

TShapeInfo::~TShapeInfo() = default;

void TShapeInfo::Assign(const TShapeInfo& Source)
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

void TShapeInfo::Read(TReader& Reader)
{
    FWidth = float(Reader.ReadFloat());
    FHeight = float(Reader.ReadFloat());
    FAngle = float(Reader.ReadFloat());
    FSquare = Reader.ReadBoolean();
    FBlendCenter = Reader.ReadBoolean();
    FBlendReverse = Reader.ReadBoolean();
    auto shape = std::make_unique<TGPExtPolygons>(Reader);
    auto fill = std::make_unique<TPatternFill>(Reader);
    auto line = std::make_unique<TLineStyle>(Reader);
    FShape = std::move(shape);
    FFill = std::move(fill);
    FLine = std::move(line);
}

void TShapeInfo::Write(TWriter& Writer) const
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

TGPExtShapeForm TShapeInfo::ShapeForm() const
{
    return FShape->ClipForm();
}

void TShapeInfo::SetShapeForm(TGPExtShapeForm Value)
{
    FShape->SetClipForm(Value);
}

void TShapeInfo::FillShape(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& ElementRect)
{
    if (FFill->FillType() == pftMultiColor && FBlendCenter)
        FillCenterBlend(Graphics, Path, *FFill, FBlendReverse);
    else
        FFill->Fill(Graphics, ElementRect, Path, false, nullptr);
}

void TShapeInfo::Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, bool Grayscale)
{
    if (!Graphics)
        return;
    TShapePenRelease release{FLinePen};
    FFill->ResetColorIdx(0);
    if (FLine->Used())
        FLinePen = FLine->CreatePen();
    FShapePath->Reset();
    FShape->GetPath(FShapePath.get(), OutRect);
    if (FAngle != 0) {
        TGPMatrix m;
        m.RotateAt(FAngle, TGPPointF{OutRect.X + OutRect.Width / 2, OutRect.Y + OutRect.Height / 2});
        FShapePath->Transform(&m);
    }
    if (Grayscale) {
        const TGPSolidBrush brush(kShapeGrey);
        Graphics->FillPath(&brush, FShapePath.get());
        return;
    }
    FillShape(Graphics, FShapePath.get(), OutRect);
    if (FLinePen)
        Graphics->DrawPath(FLinePen.get(), FShapePath.get());
}

void TShapeInfo::BeginDrawing()
{
    FShapePath->Reset();
    FShape->GetPath(FShapePath.get(), TGPRectF{-FWidth / 2, -FHeight / 2, FWidth, FHeight});
    if (FAngle != 0) {
        TGPMatrix m;
        m.Rotate(FAngle);
        FShapePath->Transform(&m);
    }
    FFill->ResetColorIdx(0);
    FLinePen.reset();
    if (FLine->Used())
        FLinePen = FLine->CreatePen();
}

void TShapeInfo::Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, float Size, float Direction)
{
    if (!Graphics)
        return;
    std::unique_ptr<TGPGraphicsPath> path(FShapePath->Clone());
    if (Size != 1) {
        TGPMatrix m;
        m.Scale(Size, Size);
        path->Transform(&m);
    }
    TGPStateGuard guard(Graphics);
    Graphics->TranslateTransform(OutRect.X + OutRect.Width / 2, OutRect.Y + OutRect.Height / 2);
    if (Direction != 0)
        Graphics->RotateTransform(Direction);
    FillShape(Graphics, path.get(), TGPRectF{-FWidth / 2, -FHeight / 2, FWidth, FHeight});
    if (FLinePen)
        Graphics->DrawPath(FLinePen.get(), path.get());
}

void TShapeInfo::EndDrawing()
{
    FLinePen.reset();
}
