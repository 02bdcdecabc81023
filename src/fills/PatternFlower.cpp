#include "fills/PatternFlower.h"

#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "fills/CenterBlend.h"
#include "fills/PatternAngles.h"
#include "fills/PatternFills.h"
#include "graphics/GdiPEffects.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The pen of a used line style for the time of one Draw.
class TPenScope
{
public:
    TPenScope(std::unique_ptr<TGPExtPen>& Pen, const TLineStyle& Line) : FPen(Pen)
    {
        if (Line.Used())
            FPen = Line.CreatePen();
    }
    ~TPenScope() { FPen.reset(); }
    TPenScope(const TPenScope&) = delete;
    TPenScope& operator=(const TPenScope&) = delete;

private:
    std::unique_ptr<TGPExtPen>& FPen;
};

TGPRectF Inflated(const TGPRectF& R, float Dx, float Dy)
{
    return TGPRectF{R.X - Dx, R.Y - Dy, R.Width + 2 * Dx, R.Height + 2 * Dy};
}

TGPRectF CenteredSquare(const TGPPointF& C, float Side)
{
    return TGPRectF{C.X - Side / 2, C.Y - Side / 2, Side, Side};
}

std::unique_ptr<TLineStyle> CopyOf(const TLineStyle& Line)
{
    return std::make_unique<TLineStyle>(Line);
}

// Draws Count elements around Center, each turned by -90 - Angle - i * 360 / Count;
// with a solid fill the last one is clipped by the first, so it lies under it.
void DrawRing(TMyGraphics* Graphics, const TGPGraphicsPath& Path, const TGPPointF& Center, int32_t Count,
              float Angle, TPatternFill& Fill, const TGPRectF& Reference, bool DiffColors, const TGPPen* Pen)
{
    if (Count < 1)
        return;
    const TGPBrush* brush = DiffColors ? nullptr : Fill.CurrentBrush();
    const float start = -90.0f - Angle;
    for (int32_t i = 0; i < Count; ++i) {
        const TGPStateGuard state(Graphics);
        if (i == Count - 1 && Count > 1 && Fill.IsSolidFill()) {
            Graphics->RotateDeg(Center, start);
            Graphics->SetClip(&Path, CombineModeExclude);
            Graphics->RotateDeg(Center, -start);
        }
        Graphics->RotateDeg(Center, float(start - i * (360.0 / Count)));
        Fill.Fill(Graphics, Reference, &Path, true, brush);
        if (Pen)
            Graphics->DrawPath(Pen, &Path);
    }
}

} // namespace

// ---------------------------------------------------------------- TPatternFlower

TPatternFlower::TPatternFlower()
    : TPatternRepeat(ptFlower, true), FCenterFill(std::make_unique<TPatternFill>()),
      FCenterLine(std::make_unique<TLineStyle>(0xFF008000, 1, edsSolid, false)),
      FPentalFill(std::make_unique<TPatternFill>()),
      FPentalLine(std::make_unique<TLineStyle>(0xFF008000, 1, edsSolid, false))
{}

TPatternFlower::TPatternFlower(TReader& Reader) : TPatternFlower()
{
    ReadValues(Reader);
    FCenterFill = std::make_unique<TPatternFill>(Reader);
    FPentalFill = std::make_unique<TPatternFill>(Reader);
    FCenterLine = std::make_unique<TLineStyle>(Reader);
    FPentalLine = std::make_unique<TLineStyle>(Reader);
}

TPatternFlower::TPatternFlower(const TPatternFlower& Source)
    : TPatternRepeat(ptFlower, true), FCenterFill(std::make_unique<TPatternFill>(*Source.FCenterFill)),
      FCenterLine(CopyOf(*Source.FCenterLine)),
      FPentalFill(std::make_unique<TPatternFill>(*Source.FPentalFill)),
      FPentalLine(CopyOf(*Source.FPentalLine))
{
    AssignValues(&Source);
    AssignFields(*this, Source);
}

TPatternFlower::~TPatternFlower() = default;

void TPatternFlower::ReadValues(TReader& Reader)
{
    TPatternRepeat::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternFlower::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    WriteFields(*this, Writer);
    FCenterFill->Write(Writer);
    FPentalFill->Write(Writer);
    FCenterLine->Write(Writer);
    FPentalLine->Write(Writer);
}

void TPatternFlower::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    const TPenScope center(FCenterPen, *FCenterLine);
    const TPenScope petal(FPentalPen, *FPentalLine);
    TPatternRepeat::Draw(Graphics, OutRect);
}

TGPRectF TPatternFlower::PetalRect(const TGPPointF& Center) const
{
    return TGPRectF{Center.X + FRadius + FAbstand, Center.Y - FBlattBreite / 2, FBlattLaenge, FBlattBreite};
}

TGPRectF TPatternFlower::ElementBounds() const
{
    const float side = 2 * (FRadius + FAbstand + FBlattLaenge);
    return TGPRectF{0, 0, side, side};
}

void TPatternFlower::AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path)
{
    Path->AddEllipse(Center.X - FRadius, Center.Y - FRadius, 2 * FRadius, 2 * FRadius);
    if (FBlaetter < 1)
        return;
    for (int32_t i = 0; i < FBlaetter; ++i)
        AddDropShape(PetalRect(Center), Center,
                     float((-90.0 - FAngle - i * (360.0 / FBlaetter)) * kPatternDegToRad), Path);
}

void TPatternFlower::DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center)
{
    const TGPRectF disc{Center.X - FRadius, Center.Y - FRadius, 2 * FRadius, 2 * FRadius};
    const TGPRectF petal = PetalRect(Center);
    const TGPRectF reference = Inflated(petal, FBlattLaenge / 10, FBlattBreite / 10);
    Path->Reset();
    AddDropShape(petal, Center, 0, Path);
    DrawRing(Graphics, *Path, Center, FBlaetter, FAngle, *FPentalFill, reference, FDiffColors,
             FPentalPen.get());
    Path->Reset();
    Path->AddEllipse(disc);
    FCenterFill->Fill(Graphics, disc, Path, false, nullptr);
    if (FCenterPen)
        Graphics->DrawEllipse(FCenterPen.get(), disc);
}

// ---------------------------------------------------------------- TPatternStar

TPatternStar::TPatternStar()
    : TPatternRepeat(ptStar, true), FFill(std::make_unique<TPatternFill>()),
      FLine(std::make_unique<TLineStyle>(0xFF0000FF, 2, edsSolid, true))
{}

TPatternStar::TPatternStar(TReader& Reader) : TPatternStar()
{
    ReadValues(Reader);
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
    UpdateOuterSize();
}

TPatternStar::TPatternStar(const TPatternStar& Source)
    : TPatternRepeat(ptStar, true), FFill(std::make_unique<TPatternFill>(*Source.FFill)),
      FLine(CopyOf(*Source.FLine))
{
    AssignValues(&Source);
    AssignFields(*this, Source);
    UpdateOuterSize();
}

TPatternStar::~TPatternStar() = default;

void TPatternStar::SetCorners(int32_t Value)
{
    if (Value == FCorners)
        return;
    FCorners = Value;
    UpdateOuterSize();
}

void TPatternStar::SetConcav(float Value)
{
    if (Value == FConcav)
        return;
    FConcav = Value;
    UpdateOuterSize();
}

void TPatternStar::SetRadius(float Value)
{
    if (Value == FRadius)
        return;
    FRadius = Value;
    UpdateOuterSize();
}

void TPatternStar::UpdateOuterSize()
{
    FOuterSize = 2 * FRadius;
    if (FConcav >= 0 || FCorners < 1)
        return;
    TGPGraphicsPath path;
    AddElementPath(TGPPointF{0, 0}, &path);
    path.Outline(nullptr, 0.25f);
    TGPRectF bounds;
    path.GetBounds(&bounds);
    FOuterSize = std::max({FOuterSize, bounds.Width, bounds.Height});
}

void TPatternStar::ReadValues(TReader& Reader)
{
    TPatternRepeat::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternStar::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    WriteFields(*this, Writer);
    FFill->Write(Writer);
    FLine->Write(Writer);
}

void TPatternStar::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    const TPenScope line(FLinePen, *FLine);
    FFill->ResetColorIdx(0);
    TPatternRepeat::Draw(Graphics, OutRect);
}

TGPRectF TPatternStar::ElementBounds() const
{
    return TGPRectF{0, 0, FOuterSize, FOuterSize};
}

void TPatternStar::AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path)
{
    if (FCorners < 1)
        return;
    const double b = 2 * std::numbers::pi / FCorners;
    double c = (-90.0 - FAngle) * kPatternDegToRad;
    const TGPPointF tip{Center.X + FRadius, Center.Y};
    Path->StartFigure();
    for (int32_t i = 0; i < FCorners; ++i) {
        const TGPPointF t1 = RotatePoint(Center, tip, c);
        const TGPPointF t2 = RotatePoint(Center, tip, c - b);
        TGPPointF m = RotatePoint(Center, TGPPointF{(t1.X + t2.X) / 2, (t1.Y + t2.Y) / 2}, -(c - b / 2));
        m.X = float(m.X - (double(m.X) - Center.X) * FConcav / 100);
        const TGPPointF q = RotatePoint(Center, m, c - b / 2);
        Path->AddBezier(t1, q, q, t2);
        c -= b;
    }
    Path->CloseFigure();
}

void TPatternStar::DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center)
{
    Path->Reset();
    AddElementPath(Center, Path);
    if (FCorners < 1)
        return;
    if (FFill->FillType() == pftMultiColor && FInColors) {
        if (FBlendCenter) {
            FillCenterBlend(Graphics, Path, *FFill, false);
        } else {
            std::vector<TGPPointF> points(static_cast<size_t>(FCorners));
            std::vector<ARGB> colors(static_cast<size_t>(FCorners));
            double c0 = -90.0 - FAngle;
            if (FRadius < 0)
                c0 -= 180.0 / FCorners;
            const TGPPointF start{Center.X + FOuterSize / 2, Center.Y};
            for (int32_t k = 0; k < FCorners; ++k) {
                points[size_t(k)] =
                    RotatePoint(Center, start, (c0 - k * 360.0 / FCorners) * kPatternDegToRad);
                colors[size_t(k)] = FFill->CurrentColor();
            }
            TGPPathGradientBrush brush(points.data(), FCorners, WrapModeClamp);
            int32_t count = FCorners;
            brush.SetSurroundColors(colors.data(), count);
            brush.SetCenterColor(FInnerColor);
            Graphics->FillPath(&brush, Path);
        }
    } else
        FFill->Fill(Graphics, CenteredSquare(Center, FOuterSize), Path, false, nullptr);
    if (FLinePen)
        Graphics->DrawPath(FLinePen.get(), Path);
}

// ---------------------------------------------------------------- TPatternCircles

TPatternCircles::TPatternCircles()
    : TPatternRepeat(ptCircles, true), FInnerFill(std::make_unique<TPatternFill>()),
      FInnerLine(std::make_unique<TLineStyle>(0xFFFF00FF, 1, edsSolid, false)),
      FOuterFill(std::make_unique<TPatternFill>()),
      FOuterLine(std::make_unique<TLineStyle>(0xFFFF00FF, 1, edsSolid, false))
{}

TPatternCircles::TPatternCircles(TReader& Reader) : TPatternCircles()
{
    ReadValues(Reader);
    FInnerFill = std::make_unique<TPatternFill>(Reader);
    FOuterFill = std::make_unique<TPatternFill>(Reader);
    FInnerLine = std::make_unique<TLineStyle>(Reader);
    FOuterLine = std::make_unique<TLineStyle>(Reader);
}

TPatternCircles::TPatternCircles(const TPatternCircles& Source)
    : TPatternRepeat(ptCircles, true), FInnerFill(std::make_unique<TPatternFill>(*Source.FInnerFill)),
      FInnerLine(CopyOf(*Source.FInnerLine)), FOuterFill(std::make_unique<TPatternFill>(*Source.FOuterFill)),
      FOuterLine(CopyOf(*Source.FOuterLine))
{
    AssignValues(&Source);
    AssignFields(*this, Source);
}

TPatternCircles::~TPatternCircles() = default;

void TPatternCircles::ReadValues(TReader& Reader)
{
    TPatternRepeat::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternCircles::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    WriteFields(*this, Writer);
    FInnerFill->Write(Writer);
    FOuterFill->Write(Writer);
    FInnerLine->Write(Writer);
    FOuterLine->Write(Writer);
}

void TPatternCircles::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    const TPenScope inner(FInnerPen, *FInnerLine);
    const TPenScope outer(FOuterPen, *FOuterLine);
    TPatternRepeat::Draw(Graphics, OutRect);
}

TGPRectF TPatternCircles::ElementBounds() const
{
    const float side = 2 * (FInnerRadius + FOuterDistance + 2 * FOuterRadius);
    return TGPRectF{0, 0, side, side};
}

void TPatternCircles::AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path)
{
    Path->AddEllipse(Center.X - FInnerRadius, Center.Y - FInnerRadius, 2 * FInnerRadius, 2 * FInnerRadius);
    if (FOuterCircles < 1)
        return;
    const TGPPointF first{Center.X + FInnerRadius + FOuterDistance + FOuterRadius, Center.Y};
    for (int32_t i = 0; i < FOuterCircles; ++i) {
        const TGPPointF s = RotatePoint(
            Center, first, (-90.0 - FOuterAngle - i * (360.0 / FOuterCircles)) * kPatternDegToRad);
        Path->AddEllipse(s.X - FOuterRadius, s.Y - FOuterRadius, 2 * FOuterRadius, 2 * FOuterRadius);
    }
}

void TPatternCircles::DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center)
{
    const TGPRectF satellite{Center.X + FInnerRadius + FOuterDistance, Center.Y - FOuterRadius,
                             2 * FOuterRadius, 2 * FOuterRadius};
    Path->Reset();
    Path->AddEllipse(satellite);
    DrawRing(Graphics, *Path, Center, FOuterCircles, FOuterAngle, *FOuterFill,
             Inflated(satellite, FOuterRadius / 10, FOuterRadius / 10), FDiffColors, FOuterPen.get());
    const TGPRectF inner{Center.X - FInnerRadius, Center.Y - FInnerRadius, 2 * FInnerRadius,
                         2 * FInnerRadius};
    Path->Reset();
    Path->AddEllipse(inner);
    FInnerFill->Fill(Graphics, Inflated(inner, FInnerRadius / 10, FInnerRadius / 10), Path, false, nullptr);
    if (FInnerPen)
        Graphics->DrawEllipse(FInnerPen.get(), inner);
}
