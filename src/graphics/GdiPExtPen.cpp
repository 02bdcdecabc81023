#include "graphics/GdiPExtPen.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct DashPatterns
{
    std::vector<float> Plain;
    std::vector<float> Inverted;
    float InvertedOffset;
};

// Indexed by TExtDashStyle from edsDot on; edsSolid has no pattern.
const std::array<DashPatterns, 16> kPatterns = {{
    {{1, 1}, {1, 1}, 1},
    {{2, 1}, {1, 2}, 1},
    {{2, 2}, {2, 2}, 2},
    {{2, 3}, {3, 2}, 3},
    {{3, 1}, {1, 3}, 1},
    {{3, 2}, {2, 3}, 2},
    {{3, 3}, {3, 3}, 3},
    {{2, 1, 1, 1}, {1, 2, 1, 1}, 1},
    {{2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, 1},
    {{3, 1, 1, 1}, {1, 3, 1, 1}, 1},
    {{3, 1, 1, 1, 1, 1}, {1, 3, 1, 1, 1, 1}, 1},
    {{5, 5}, {5, 5}, 5},
    {{10, 10}, {10, 10}, 10},
    {{15, 15}, {15, 15}, 15},
    {{20, 20}, {20, 20}, 20},
    {{25, 25}, {25, 25}, 25},
}};

} // namespace

TExtDashStyle ExtDashStyleFromOrdinal(int32_t ordinal)
{
    return ordinal >= edsSolid && ordinal <= edsDashLong25 ? TExtDashStyle(ordinal) : edsSolid;
}

// ---------------------------------------------------------------- TGPExtPen

TGPExtPen::TGPExtPen(ARGB color, float width) : TGPPen(color, width) {}

TGPPen* TGPExtPen::Clone() const
{
    return new TGPExtPen(*this);
}

void TGPExtPen::SetExtDashStyle(TExtDashStyle dashStyle)
{
    dashStyle = ExtDashStyleFromOrdinal(dashStyle);
    if (dashStyle == FExtDashStyle)
        return;
    FExtDashStyle = dashStyle;
    UpdateDash();
}

void TGPExtPen::SetInverseDash(bool Value)
{
    if (Value == FInverseDash)
        return;
    FInverseDash = Value;
    UpdateDash();
}

void TGPExtPen::UpdateDash()
{
    if (FExtDashStyle == edsSolid) {
        SetDashStyle(DashStyleSolid);
        return;
    }
    SetDashStyle(DashStyleCustom);
    const DashPatterns& patterns = kPatterns[FExtDashStyle - 1];
    const std::vector<float>& pattern = FInverseDash ? patterns.Inverted : patterns.Plain;
    SetDashOffset(FInverseDash ? patterns.InvertedOffset : 0);
    SetDashPattern(pattern.data(), int32_t(pattern.size()));
}
