// Renders hand-built shapes into one picture for looking at; runs only when
// QOR_SHAPES_PNG names the file to write.
#include "ShapeTestSupport.h"

#include "graphics/GdiPStuff_Streams.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <QtCore/QFile>

#include <functional>
#include <memory>

namespace {

// Makes a shape of one closed polygon. The polygon gets a raw pointer to the shape, whose heap
// address stays the same when the unique_ptr is returned. SetDellung comes before build, so the
// value is in place when the callback adds its outline.
std::unique_ptr<TGPExtPolygons> Ring(const std::function<void(TGPExtPolygon&)>& build, float dellung)
{
    auto shape = std::make_unique<TGPExtPolygons>();
    auto p = std::make_unique<TGPExtPolygon>(shape.get());
    p->SetDellung(dellung);
    build(*p);
    p->CloseFigure();
    shape->AppendPolygon(std::move(p));
    return shape;
}

} // namespace

TEST(ShapePicture, RenderSheet)
{
    const QString target = qEnvironmentVariable("QOR_SHAPES_PNG");
    // The skip also leaves the test body, so nothing below runs without a target.
    if (target.isEmpty())
        GTEST_SKIP() << "QOR_SHAPES_PNG not set";

    std::vector<std::unique_ptr<TGPExtPolygons>> shapes;
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddStar(5, 0); }, 0.7f));
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddStar(8, 0); }, 0.7f));
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddStar(20, 0); }, 0.4f));
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddGear(8, 0); }, 0.5f));
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddGear(15, 0); }, 0.45f));
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddSawBlade(10, 0); }, 0.4f));
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddSawBlade(20, 0); }, 0.45f));
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddRegularPolygon(3, 0); }, 0));
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddRegularPolygon(6, 0); }, 0));
    auto holed = std::make_unique<TGPExtPolygons>(esfRectangle);
    auto hole = std::make_unique<TGPExtPolygon>(holed.get());
    hole->SetDellung(0.7f);
    hole->AddStar(5, 0);
    // By the rule of a part's Normalize, 0 goes to 0.25 / 1.5 = 1/6 and 1 to 1.25 / 1.5 = 5/6,
    // which leaves a margin between the hole and the rectangle.
    hole->NormalizeParts(-0.25, -0.25, 1.5, 1.5);
    holed->AppendPolygon(std::move(hole));
    shapes.push_back(std::move(holed));
    // Has to stay the last entry, as the loop below picks the shape with contours by its position.
    shapes.push_back(Ring([](TGPExtPolygon& p) { p.AddStar(6, 0); }, 0.7f)); // with its contours

    constexpr int cell = 200, columns = 4;
    // Rounds up to whole rows: 11 shapes give (11 + 3) / 4 = 3.
    const int rows = int(shapes.size() + columns - 1) / columns;
    TGPBitmap bitmap(cell * columns, cell * rows);
    {
        // The inner block ends the life of the graphics object before the bitmap is saved.
        TGPGraphics g(&bitmap);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.Clear(0xFFFFFFFFu);
        TGPSolidBrush fill(0xFF20B2AAu);
        TGPPen line(0xFF000000u, 1);
        TGPPen inner(0xFFFF0000u, 1.5f), outer(0xFF0000FFu, 1.5f);
        for (size_t i = 0; i < shapes.size(); ++i) {
            // A margin of 20 on each side leaves 160 by 160. Shape 5 falls in column 1, row 1 and
            // starts at (220, 220).
            const TGPRectF r{float(int(i) % columns * cell + 20), float(int(i) / columns * cell + 20),
                             cell - 40.f, cell - 40.f};
            shapes[i]->Fill(&g, &fill, r);
            shapes[i]->Draw(&g, &line, r);
            if (i + 1 == shapes.size()) {
                TGPGraphicsPath path, in, out;
                // Both contours are derived from this path, so it is fetched first.
                shapes[i]->GetPath(&path, r);
                shapes[i]->GetInnerPath(&path, &in, r, 16);
                shapes[i]->GetOuterPath(&path, &out, r, 16);
                g.DrawPath(&inner, &in);
                g.DrawPath(&outer, &out);
            }
        }
    }
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(SaveGPBitmapPNG(&bitmap, &file), Ok);
}
