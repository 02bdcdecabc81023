/*
 * Paints an outline with a path gradient whose stops lie evenly between boundary and centre, or
 * with a solid brush when there is just one colour.
 */
#include "fills/CenterBlend.h"

#include "fills/PatternFills.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <vector>

void FillCenterBlend(TGPGraphics* Graphics, const TGPGraphicsPath* Path, TPatternFill& Fill, bool Reverse)
{
    if (!Graphics || !Path)
        return;
    const int32_t n = Fill.ColorCount();
    if (n < 1)
        return;
    if (n == 1) {
        const TGPSolidBrush brush(Fill.CurrentColor());
        Graphics->FillPath(&brush, Path);
        return;
    }
    std::vector<ARGB> colors(static_cast<size_t>(n));
    std::vector<float> positions(static_cast<size_t>(n));
    // n is 2 or more here; 3 gives 0, 0.5 and 1.
    for (int32_t i = 0; i < n; ++i)
        positions[size_t(i)] = float(double(i) / (n - 1));
    // The colours come in turn from CurrentColor, so without Reverse three calls fill slots 2, 1
    // and 0.
    for (int32_t k = 0; k < n; ++k)
        colors[size_t(Reverse ? k : n - 1 - k)] = Fill.CurrentColor();
    TGPPathGradientBrush brush(Path);
    brush.SetInterpolationColors(colors.data(), positions.data(), n);
    Graphics->FillPath(&brush, Path);
}
