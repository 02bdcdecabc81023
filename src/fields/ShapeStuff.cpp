/*
 * Paints one symbol outline with its turn, fill and line by two routes that share FShapePath and
 * FLinePen. The single Draw builds, turns and paints the outline within one call. The repeated
 * route builds outline and pen once in BeginDrawing, paints a copy per symbol and drops the pen in
 * EndDrawing. A single Draw in between would overwrite the prepared outline.
 */
#include "fields/ShapeStuff.h"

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

} // namespace

TShapeInfo::TShapeInfo()
    : TShapeElement(esfKarteKaro1, 100.0f, DefaultShapeFill(),
                    std::make_unique<TLineStyle>(0xFF006400u, 2.0f, edsSolid, false)),
      FShapePath(std::make_unique<TGPGraphicsPath>())
{}

TShapeInfo::TShapeInfo(TReader& Reader) : FShapePath(std::make_unique<TGPGraphicsPath>())
{
    ReadElement(Reader);
}

// Path and pen are working state, so a copy starts with an empty path and no pen and needs its own
// BeginDrawing.
TShapeInfo::TShapeInfo(const TShapeInfo& Source) : TShapeElement(Source), FShapePath(std::make_unique<TGPGraphicsPath>())
{}

TShapeInfo::~TShapeInfo() = default;

void TShapeInfo::Assign(const TShapeInfo& Source)
{
    AssignElement(Source);
}

void TShapeInfo::Read(TReader& Reader)
{
    ReadElement(Reader);
}

void TShapeInfo::Write(TWriter& Writer) const
{
    WriteElement(Writer);
}

void TShapeInfo::Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, bool Grayscale)
{
    if (!Graphics)
        return;
    FFill->ResetColorIdx(0);
    const TPatternPenScope pen(FLinePen, *FLine);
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
    PaintElement(Graphics, FShapePath.get(), OutRect, FLinePen.get());
}

void TShapeInfo::BeginDrawing()
{
    FShapePath->Reset();
    // Centred on the origin, so the later scaling and turning of each symbol need no centre of
    // their own.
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
    // Work on a clone, since the prepared outline must stay unscaled for the next symbol. Scaling
    // the path instead of the Graphics keeps the line width independent of Size.
    std::unique_ptr<TGPGraphicsPath> path(FShapePath->Clone());
    if (Size != 1) {
        TGPMatrix m;
        m.Scale(Size, Size);
        path->Transform(&m);
    }
    TGPStateGuard guard(Graphics);
    // Translate before rotate: GDI+ prepends, so the outline turns about its own centre and is
    // then moved to the centre of OutRect.
    Graphics->TranslateTransform(OutRect.X + OutRect.Width / 2, OutRect.Y + OutRect.Height / 2);
    if (Direction != 0)
        Graphics->RotateTransform(Direction);
    PaintElement(Graphics, path.get(), TGPRectF{-FWidth / 2, -FHeight / 2, FWidth, FHeight}, FLinePen.get());
}

void TShapeInfo::EndDrawing()
{
    FLinePen.reset();
}
