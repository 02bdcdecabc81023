// libFuzzer harness for the point notation of the shape catalogue: parsing, the derived forms
// (mirrored, turned, reversed), the quarter repeated by turning, and the outline of the parts as
// a shape draws it.
//
// Byte 0 picks the transform, the reversal and the part to start at; the rest is the text.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/ShapeDataFuzz/.

#include "FuzzHarness.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/catalogue/ShapeCatalogue.h"

#include <memory>
#include <string_view>

namespace ShapeDataFuzz {

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const uint8_t pick = Data[0];
    const std::string_view text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    TCatalogueParts parts;
    QString error;
    if (!ParseCataloguePoints(text, parts, error))
        return 0;
    const auto transform = TCatalogueTransform(pick % 8);
    const TCatalogueParts derived =
        DeriveCatalogueParts(parts, transform, (pick & 8) != 0, parts.empty() ? 0 : int32_t((pick >> 4) % parts.size()));
    const TCatalogueParts turned = TurnCatalogueQuarter(derived);
    TGPGraphicsPath path;
    for (const TCataloguePart& p : turned) {
        TGPPointF pts[4];
        for (int i = 0; i < p.PointCount(); ++i)
            pts[i] = TGPPointF(100 * CatalogueSingle(p.Points[size_t(i)].X), 100 * CatalogueSingle(p.Points[size_t(i)].Y));
        if (p.PointCount() == 4)
            path.AddBezier(pts[0], pts[1], pts[2], pts[3]);
        else
            path.AddLine(pts[0], pts[p.PointCount() - 1]);
    }
    path.CloseFigure();
    const std::unique_ptr<TGPGraphicsPath> outline(path.Clone());
    outline->Outline(nullptr, 0.25f);
    return 0;
}

} // namespace ShapeDataFuzz

QOR_FUZZ_HARNESS(ShapeDataFuzz)
