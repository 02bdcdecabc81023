/*
 * Strokes a path with one pen in up to three passes: the gaps between the dashes, the dashes, then
 * the parallel strokes. Plain colours go through the pen itself; other fills are painted into the
 * widened path, built in a scratch path that the first two passes share. The rectangle helpers
 * derive from the line width how far the border reaches into its field. Current records are read
 * into a temporary and swapped in, while the two legacy readers write straight into the members.
 */
#include "fills/LineStuff.h"

#include "foundation/Filer.h"
#include "fills/FillTypes.h"
#include "graphics/GdiPBlendFill.h"
#include "fills/MultiLineStuff.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"

#include <vector>

namespace {

// Switches a pen to the inverse dash for as long as it lives.
class TInverseDash
{
public:
    explicit TInverseDash(TGPExtPen& Pen) : FPen(Pen) { FPen.SetInverseDash(true); }
    // Clears the flag even when painting the gaps throws; the dashes are stroked with the same pen
    // afterwards and need the normal pattern.
    ~TInverseDash() { FPen.SetInverseDash(false); }
    TInverseDash(const TInverseDash&) = delete;
    TInverseDash& operator=(const TInverseDash&) = delete;

private:
    TGPExtPen& FPen;
};

TLineAlignment AlignmentFromOrdinal(int32_t Value)
{
    return Value == laInner || Value == laOuter ? TLineAlignment(Value) : laCenter;
}

// The last figure of Path ends on its first point: closing it adds no segment.
bool LastFigureReturns(const TGPGraphicsPath* Path)
{
    const int32_t count = Path->GetPointCount();
    if (count < 2)
        return false;
    std::vector<TGPPointF> points(static_cast<size_t>(count));
    std::vector<uint8_t> types(static_cast<size_t>(count));
    Path->GetPathPoints(points.data(), count);
    Path->GetPathTypes(types.data(), count);
    // Walks back to the start marker of the last figure; the mask strips flag bits, such as the
    // close flag, from the type byte. With figures of 4 and 3 points, start moves from 6 to 4, and
    // points 4 and 6 are compared.
    int32_t start = count - 1;
    while (start > 0 && (types[size_t(start)] & PathPointTypePathTypeMask) != PathPointTypeStart)
        --start;
    return points[size_t(start)] == points.back();
}

// Paints Fill along Path with Pen: a plain colour by the pen itself,
// anything else into the widened path.
void StrokeWithFill(TMyGraphics* Graphics, const TGPGraphicsPath* Path, TGPExtPen& Pen, const TFillLine& Fill,
                    TGPGraphicsPath* Work)
{
    if (Fill.SolidFill()) {
        const TBlendInfo* blend = Fill.FillBlending()->BlendInfo();
        Pen.SetColor(blend->Fill() == bfColor2 ? blend->Color2() : blend->Color1());
        Graphics->DrawPath(&Pen, Path);
        return;
    }
    // Widen rewrites a path in place, so it gets a copy. Work must arrive empty, which the Reset
    // below ensures for the next pass.
    Work->AddPath(Path, false);
    // An open line stays open: closing it would stroke a segment back to its start.
    if (LastFigureReturns(Path))
        Work->CloseFigure();
    Work->Widen(&Pen, nullptr, 0.1f);
    TGPRectF bounds;
    // Measured after widening, so the fill spans the full thickness of the line.
    Work->GetBounds(&bounds);
    Fill.TFillBasic::Fill(Graphics, bounds, Work);
    Work->Reset();
}

} // namespace

TLineInfo::TLineInfo()
    : FLineWidth(3.0f), FDashStyle(edsSolid),
      FFillLine(std::make_unique<TFillLine>(bfColor1, 0xFFFF0000, 0xFFFF0000, true)),
      FFillSpaces(std::make_unique<TFillLine>(bfVert, 0xFFFF0000, 0xFFFFFF00, false)),
      FMultiLines(std::make_unique<TMultiLineInfos>())
{}

TLineInfo::TLineInfo(TReader& Reader) : TLineInfo()
{
    Read(Reader);
}

TLineInfo::TLineInfo(const TLineInfo& Source)
    : FLineWidth(Source.FLineWidth), FDashStyle(Source.FDashStyle), FDashCap(Source.FDashCap),
      FLineAlignment(Source.FLineAlignment), FFillLine(std::make_unique<TFillLine>(*Source.FFillLine)),
      FFillSpaces(std::make_unique<TFillLine>(*Source.FFillSpaces)), FDoMultiLines(Source.FDoMultiLines),
      FMultiLines(std::make_unique<TMultiLineInfos>(*Source.FMultiLines))
{}

TLineInfo::TLineInfo(TBlendFillType FillType, ARGB Color1, ARGB Color2, float LineWidth) : TLineInfo()
{
    FLineWidth = LineWidth;
    FFillLine = std::make_unique<TFillLine>(FillType, Color1, Color2, true);
}

TLineInfo::~TLineInfo() = default;

void TLineInfo::Copy(const TLineInfo& Source)
{
    if (&Source == this)
        return;
    AssignFields(*this, Source);
}

void TLineInfo::DrawPath(TMyGraphics* Graphics, const TGPGraphicsPath* Path) const
{
    if (!Graphics || !Path)
        return;
    TGPExtPen pen(0xFF000000, FLineWidth);
    pen.SetExtDashStyle(FDashStyle);
    pen.SetDashCap(TDashCap(FDashCap));
    pen.SetLineJoin(LineJoinBevel);
    std::unique_ptr<TGPGraphicsPath> work;
    // Only a fill that is on and not plain needs the scratch path; StrokeWithFill does not touch
    // the pointer for plain ones, so it may stay null.
    if ((FFillLine->DoFill() && !FFillLine->SolidFill()) ||
        (FFillSpaces->DoFill() && !FFillSpaces->SolidFill()))
        work = std::make_unique<TGPGraphicsPath>(FillModeWinding);

    // A solid line has no gaps. The braces end the inversion before the dashes are stroked.
    if (FFillSpaces->DoFill() && FDashStyle != edsSolid) {
        const TInverseDash inverse(pen);
        StrokeWithFill(Graphics, Path, pen, *FFillSpaces, work.get());
    }
    if (FFillLine->DoFill())
        StrokeWithFill(Graphics, Path, pen, *FFillLine, work.get());
    // Comes last so that the strokes lie over the line fill; they take their width and dash style
    // from this pen.
    if (FDoMultiLines)
        FMultiLines->DrawPath(Graphics, Path, &pen);
}

TGPRectF TLineInfo::GetLineRect(const TGPRectF& OuterRect) const
{
    return DeflateRectF(OuterRect, FLineWidth / 2, FLineWidth / 2);
}

TGPRectF TLineInfo::GetInnerRect(const TGPRectF& OuterRect) const
{
    return DeflateRectF(OuterRect, FLineWidth, FLineWidth);
}

void TLineInfo::UpdateInnerRect(TGPRectF& InnerRect) const
{
    InnerRect = GetInnerRect(InnerRect);
}

TGPRectF TLineInfo::GetFillRect(const TGPRectF& OuterRect) const
{
    TGPRectF r = OuterRect;
    UpdateFillRect(r);
    return r;
}

// Works in place, so a repeated call can shrink the rectangle again. At width 3, laCenter deflates
// by 1.5 and laOuter by 3, while laInner changes nothing.
void TLineInfo::UpdateFillRect(TGPRectF& InnerRect) const
{
    switch (FLineAlignment) {
    case laCenter:
        InnerRect = DeflateRectF(InnerRect, FLineWidth / 2, FLineWidth / 2);
        break;
    case laOuter:
        InnerRect = DeflateRectF(InnerRect, FLineWidth, FLineWidth);
        break;
    case laInner:
        break;
    }
}

void TLineInfo::TDashStyle::Read(TReader& Reader, TExtDashStyle& Field) const
{
    Field = ExtDashStyleFromOrdinal(Reader.ReadInteger());
}

void TLineInfo::TDashStyle::Write(TWriter& Writer, TExtDashStyle Field) const
{
    Writer.WriteInteger(int32_t(Field));
}

void TLineInfo::TAlignment::Read(TReader& Reader, TLineAlignment& Field) const
{
    Field = AlignmentFromOrdinal(Reader.ReadInteger());
}

void TLineInfo::TAlignment::Write(TWriter& Writer, TLineAlignment Field) const
{
    Writer.WriteInteger(int32_t(Field));
}

void TLineInfo::Read(TReader& Reader)
{
    // Read whole first: an outline whose record fails stays as it was.
    TLineInfo read;
    ReadFields(read, Reader, Reader.FileVersion());
    SwapFields(*this, read);
}

void TLineInfo::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// The record supplies only a gradient; width, dash style and strokes keep the values the outline
// was made with.
void TLineInfo::ReadV2(TReader& Reader)
{
    FFillLine->SetFillType(ftBlending);
    FFillLine->FillBlending()->ReadV2(Reader);
}

void TLineInfo::ReadV12(TReader& Reader)
{
    const TFillType kind = FuellungToFillType(Reader.ReadInteger());
    FFillLine->SetFillType(kind);
    FLineWidth = float(Reader.ReadInteger());
    FFillLine->FillBlending()->ReadV12(Reader);
    FFillLine->FillTexture()->SetMusterName(Reader.ReadString());
    // A version 9 record ends with the pattern name; reading a hatch there would consume bytes
    // that belong to whatever follows.
    if (Reader.FileVersion() > 9)
        FFillLine->FillHatch()->HatchInfo()->ReadV10(Reader);
    // The on/off state is derived from the kind: ftNone switches the line off.
    FFillLine->SetDoFill(kind != ftNone);
}

void TLineInfo::SetMultiLines(const TMultiLineInfos* Value)
{
    if (Value)
        FMultiLines->Copy(*Value);
}
