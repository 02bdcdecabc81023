// Contact sheets of the geometric forms and the thumbnail strip, saved into the folder that
// QOR_FORM_SHEETS names, for looking at them.
#include "ShapeTestSupport.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtThumbnails.h"

#include <QtGui/QImage>

namespace {

QString SheetFolder()
{
    return QString::fromLocal8Bit(qgetenv("QOR_FORM_SHEETS"));
}

// The form filled in its cell, its inner rectangle in red and its border parts in blue (top),
// green (right), magenta (bottom) and orange (left).
void DrawCell(TGPGraphics& g, int32_t Form, float Value, const TGPRectF& Cell)
{
    TGPExtPolygon p(nullptr, TGPExtShapeForm(Form), Value, Value, Value, Value);
    // the forms that take their values only on a change
    p.SetAlterValues(Value * 100);
    const TGPRectF r{Cell.X + 8, Cell.Y + 8, Cell.Width - 16, Cell.Height - 16};
    TGPGraphicsPath path(FillModeAlternate);
    p.AddPath(&path, r);
    const TGPSolidBrush fill(0xFFB0E0E6);
    g.FillPath(&fill, &path);
    const TGPPen outline(0xFF606060, 1);
    g.DrawPath(&outline, &path);
    const std::pair<std::unique_ptr<TGPGraphicsPath>, ARGB> borders[] = {{p.GetTLPath(r), 0xFF0000FF},
                                                                         {p.GetRLPath(r), 0xFF00A000},
                                                                         {p.GetBLPath(r), 0xFFC000C0},
                                                                         {p.GetLLPath(r), 0xFFFF8000}};
    for (const auto& [border, color] : borders) {
        const TGPPen pen(color, 3);
        g.DrawPath(&pen, border.get());
    }
    const TGPPen inner(0xFFFF0000, 1);
    g.DrawRectangle(&inner, p.GetInnerRect(r));
}

TEST(FormSheets, SavedWhenAsked)
{
    const QString folder = SheetFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "QOR_FORM_SHEETS not set";
    std::vector<int32_t> forms;
    for (uint16_t form : ClipFormDisplayOrder)
        if (form >= 1 && form <= 158 && form != esfSternSymbol1)
            forms.push_back(form);
    std::vector<std::pair<int32_t, float>> cells;
    for (int32_t form : forms)
        cells.emplace_back(form, 0.2f);
    for (int32_t form : forms)
        if ((form >= 2 && form <= 18) || (form >= 113 && form <= 125) || (form >= 143 && form <= 146))
            for (float v : {0.0f, 0.2f, 0.5f})
                cells.emplace_back(form, v);
    constexpr int32_t columns = 16, side = 96;
    const int32_t rows = int32_t((cells.size() + columns - 1) / columns);
    TBitmap sheet(columns * side, rows * side, pf24bit);
    {
        TMyGraphics g(sheet.Canvas(), true, true);
        for (size_t i = 0; i < cells.size(); ++i) {
            const TGPRectF cell{float(int32_t(i) % columns * side), float(int32_t(i) / columns * side), side,
                                side};
            DrawCell(g, cells[i].first, cells[i].second, cell);
        }
    }
    EXPECT_TRUE(sheet.Image().save(folder + QStringLiteral("/forms-sheet.png")));

    TBitmap strip(30 * 66, 15 * 66, pf24bit);
    strip.Image().fill(0xFF808080);
    for (int32_t form = 1; form <= 438; ++form)
        ShapeThumbnails->DrawClipForm(strip.Canvas(),
                                      TRect{(form - 1) % 30 * 66, (form - 1) / 30 * 66,
                                            (form - 1) % 30 * 66 + 64, (form - 1) / 30 * 66 + 64},
                                      form);
    EXPECT_TRUE(strip.Image().save(folder + QStringLiteral("/thumbnails.png")));
}

} // namespace
