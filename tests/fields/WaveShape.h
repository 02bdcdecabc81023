// A hand-built outline that bends text: cubic waves along the top and the bottom between two
// straight sides, deformed between top and bottom.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "shapes/GdiPExtDraw.h"

#include <memory>

namespace WaveShape {

// One cubic per wave from (a, Y) to (b, Y), its control points at a third and two thirds of the
// way with the heights A and B.
struct TWaveBorder
{
    float Y, A, B;
    // The y at X in the unit square for one wave: the cubic's x runs evenly from 0 to 1.
    double YAt(double X) const
    {
        const double s = 1 - X;
        return s * s * s * Y + 3 * s * s * X * A + 3 * s * X * X * B + X * X * X * Y;
    }
};

// Replaces the shape's outlines by the wave: Waves cubics along the top (parts 0 to Waves - 1),
// one line down the right, Waves cubics back along the bottom, one line up the left.
inline void BuildWave(TGPExtPolygons& Shape, const TWaveBorder& Top, const TWaveBorder& Bottom, int Waves = 1)
{
    Shape.Clear();
    Shape.SetUserForm();
    auto p = std::make_unique<TGPExtPolygon>(&Shape);
    for (int i = 0; i < Waves; ++i) {
        const float a = float(i) / Waves, b = float(i + 1) / Waves, d = (b - a) / 3;
        const TGPPointF pts[4] = {{a, Top.Y}, {a + d, Top.A}, {b - d, Top.B}, {b, Top.Y}};
        p->AddBeziers(pts, 4);
    }
    p->AddLine({1, Top.Y}, {1, Bottom.Y});
    for (int i = Waves; i > 0; --i) {
        const float a = float(i - 1) / Waves, b = float(i) / Waves, d = (b - a) / 3;
        const TGPPointF pts[4] = {{b, Bottom.Y}, {b - d, Bottom.B}, {a + d, Bottom.A}, {a, Bottom.Y}};
        p->AddBeziers(pts, 4);
    }
    p->AddLine({0, Bottom.Y}, {0, Top.Y});
    p->CloseFigure();
    TIntegerDynArray top, bottom;
    for (int i = 0; i < Waves; ++i) {
        top.push_back(i);
        bottom.push_back(Waves + 1 + i);
    }
    p->SetDeformKind(edkHorz);
    p->SetTLParts(top);
    p->SetRLParts({Waves});
    p->SetBLParts(bottom);
    p->SetLLParts({2 * Waves + 1});
    Shape.AppendPolygon(std::move(p));
}

} // namespace WaveShape
