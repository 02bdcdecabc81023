#include "fields/FeldSchatten.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <cmath>

namespace {

// A soft drop shadow renders a bitmap of the outline's bounds grown by the width, one pixel
// per unit; damaged values must not ask for more than this.
constexpr double kMaxShadowSide = 16384;
constexpr double kMaxShadowPixels = 64.0 * 1024 * 1024;
constexpr float kMaxSoftOutlineWidth = 20000;

bool SoftShadowFits(const TGPGraphicsPath* Path, float Angle, float Breite)
{
    if (!std::isfinite(Breite) || !std::isfinite(Angle))
        return false;
    TGPRectF bounds;
    Path->GetBounds(&bounds);
    // Turning does not grow the bounds beyond their diagonal.
    const double diag = std::hypot(double(bounds.Width), double(bounds.Height));
    const double side = diag + 2.0 * std::fabs(double(Breite)) + 2;
    return std::isfinite(side) && side <= kMaxShadowSide && side * side <= kMaxShadowPixels;
}

} // namespace

TFeldSchatten::TFeldSchatten(const TFeldSchatten* Source)
{
    Assign(Source);
}

void TFeldSchatten::Assign(const TFeldSchatten* Source)
{
    if (!Source || Source == this)
        return;
    AssignFields(*this, *Source);
}

void TFeldSchatten::Paint(TMyGraphics* Graphics, const TGPGraphicsPath* Path, float Angle) const
{
    if (!Graphics || !Path || FSchattenArt == saKeine)
        return;
    TGPStateGuard guard(Graphics);
    switch (FSchattenArt) {
    case saSchatten:
        if (!FHarterSchatten && !SoftShadowFits(Path, Angle, FBreite))
            return;
        DrawInnerShadow(Graphics, Path, Angle, FBreite, FSchattenFarbe, FSchattenRichtung, !FHarterSchatten);
        break;
    case saGluehen:
    case saVerlauf:
        // Each soft stroke is one unit wider; a damaged width must not start millions of them.
        if (!(std::fabs(FBreite) <= kMaxSoftOutlineWidth))
            return;
        if (Angle != 0)
            Graphics->RotateTransform(-Angle);
        Graphics->SetClip(Path, CombineModeExclude);
        DrawSoftOutline(Graphics, Path, FSchattenArt == saGluehen ? FGluehFarbe : FVerlaufFarbe, FBreite,
                        FSchattenArt == saGluehen ? 0.0f : 0.2f, true);
        break;
    default:
        break;
    }
}

void TFeldSchatten::Read(TReader* Reader)
{
    ReadFields(*this, *Reader, Reader->FileVersion());
}

void TFeldSchatten::Write(TWriter* Writer) const
{
    WriteFields(*this, *Writer);
}
