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

// An unset variable and an empty one both give an empty name, which the tests take as the sign to
// skip.
QString SheetFolder()
{
    return QString::fromLocal8Bit(qgetenv("QOR_FORM_SHEETS"));
}

// The form filled in its cell, its inner rectangle in red and its border parts in blue (top),
// green (right), magenta (bottom) and orange (left).
void DrawCell(TGPGraphics& g, int32_t Form, float Value, const TGPRectF& Cell)
{
    // The constructor takes the four values as fractions and SetAlterValues takes per cent, so
    // both calls pass the same amount: 0.2 here is 20 there.
    TGPExtPolygon p(nullptr, TGPExtShapeForm(Form), Value, Value, Value, Value);
    // the forms that take their values only on a change
    p.SetAlterValues(Value * 100);
    // Eight units stay free on each side, so a cell of 96 leaves 80 by 80 for the form.
    const TGPRectF r{Cell.X + 8, Cell.Y + 8, Cell.Width - 16, Cell.Height - 16};
    TGPGraphicsPath path(FillModeAlternate);
    p.AddPath(&path, r);
    const TGPSolidBrush fill(0xFFB0E0E6);
    g.FillPath(&fill, &path);
    const TGPPen outline(0xFF606060, 1);
    g.DrawPath(&outline, &path);
    // The array owns the four border paths until the function returns, so the loop binds to them
    // by reference; a unique_ptr cannot be copied. Drawing them after the grey outline keeps their
    // colours on top.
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
    // Going through the display order keeps the cells in picker order; the range test drops number
    // 0 and the forms above 158.
    for (uint16_t form : ClipFormDisplayOrder)
        if (form >= 1 && form <= 158 && form != esfSternSymbol1)
            forms.push_back(form);
    std::vector<std::pair<int32_t, float>> cells;
    for (int32_t form : forms)
        cells.emplace_back(form, 0.2f);
    // The adjustable forms come again after the plain list, in three cells each, so that the
    // values 0, 0.2 and 0.5 can be compared.
    for (int32_t form : forms)
        if ((form >= 2 && form <= 18) || (form >= 113 && form <= 125) || (form >= 143 && form <= 146))
            for (float v : {0.0f, 0.2f, 0.5f})
                cells.emplace_back(form, v);
    constexpr int32_t columns = 16, side = 96;
    // Rounds up to whole rows: 33 cells would give (33 + 15) / 16 = 3 rows.
    const int32_t rows = int32_t((cells.size() + columns - 1) / columns);
    TBitmap sheet(columns * side, rows * side, pf24bit);
    {
        // The graphics object has its own block, so it is destroyed before the image of the same
        // bitmap is read and saved.
        TMyGraphics g(sheet.Canvas(), true, true);
        for (size_t i = 0; i < cells.size(); ++i) {
            const TGPRectF cell{float(int32_t(i) % columns * side), float(int32_t(i) / columns * side), side,
                                side};
            DrawCell(g, cells[i].first, cells[i].second, cell);
        }
    }
    // The folder is not created here; if it does not exist, save returns false and the check
    // fails.
    EXPECT_TRUE(sheet.Image().save(folder + QStringLiteral("/forms-sheet.png")));

    // Slots of 66 hold thumbnails of 64 and leave a gap of 2 where the grey ground shows; 30 by 15
    // slots are enough for 438 forms.
    TBitmap strip(30 * 66, 15 * 66, pf24bit);
    strip.Image().fill(0xFF808080);
    for (int32_t form = 1; form <= 438; ++form)
        ShapeThumbnails->DrawClipForm(strip.Canvas(),
                                      TRect{(form - 1) % 30 * 66, (form - 1) / 30 * 66,
                                            (form - 1) % 30 * 66 + 64, (form - 1) / 30 * 66 + 64},
                                      form);
    EXPECT_TRUE(strip.Image().save(folder + QStringLiteral("/thumbnails.png")));
}

// Forms in large cells with their start point (black ring) and direction (black stroke along the
// first part), then their thumbnails in picker order.
void SaveLargeSheets(const std::vector<int32_t>& forms, const QString& name)
{
    // Callers must already have skipped on an empty folder, as the file names below would then
    // begin at the root.
    const QString folder = SheetFolder();
    constexpr int32_t columns = 8, side = 192;
    const int32_t rows = int32_t((forms.size() + columns - 1) / columns);
    TBitmap sheet(columns * side, rows * side, pf24bit);
    {
        TMyGraphics g(sheet.Canvas(), true, true);
        for (size_t i = 0; i < forms.size(); ++i) {
            const TGPRectF cell{float(int32_t(i) % columns * side), float(int32_t(i) / columns * side), side, side};
            DrawCell(g, forms[i], 0.2f, cell);
            const TGPExtPolygon p(nullptr, TGPExtShapeForm(forms[i]), 0.2f, 0.2f, 0.2f, 0.2f);
            // Has to be the same rectangle that DrawCell uses, otherwise ring and stroke would not
            // lie on the outline.
            const TGPRectF r{cell.X + 8, cell.Y + 8, cell.Width - 16, cell.Height - 16};
            // Part points lie in the unit square. For a cell at 192, 0 the rectangle starts at
            // 200, 8 with side 176, so the point 0.5, 0 becomes 288, 8.
            const auto at = [&r](const TGPPointF& q) { return TGPPointF{r.X + q.X * r.Width, r.Y + q.Y * r.Height}; };
            const TGPPointF start = at(p.Parts(0)->Ps());
            const TGPPen ring(0xFF000000, 2);
            g.DrawEllipse(&ring, start.X - 5, start.Y - 5, 10.0f, 10.0f);
            const TGPPen stroke(0xFF000000, 3);
            const TGPPointF mid = at(p.Parts(0)->MidPoint());
            // Stops at 80 % of the way to the middle of the part, so the stroke points away from
            // the ring and leaves the rest of the part visible.
            g.DrawLine(&stroke, start, {start.X + (mid.X - start.X) * 0.8f, start.Y + (mid.Y - start.Y) * 0.8f});
            const TGPPen frame(0xFFD0D0D0, 1);
            g.DrawRectangle(&frame, cell);
        }
    }
    EXPECT_TRUE(sheet.Image().save(folder + QStringLiteral("/%1.png").arg(name)));

    std::vector<int32_t> picker;
    for (uint16_t form : ClipFormDisplayOrder)
        if (std::find(forms.begin(), forms.end(), int32_t(form)) != forms.end())
            picker.push_back(form);
    // Fails if a form is absent from the display order or stands twice in the list, since either
    // makes the picker shorter. The large sheet is already saved by then.
    ASSERT_EQ(picker.size(), forms.size());
    constexpr int32_t perRow = 13;
    TBitmap strip(perRow * 66, int32_t((picker.size() + perRow - 1) / perRow) * 66, pf24bit);
    strip.Image().fill(0xFF808080);
    for (size_t i = 0; i < picker.size(); ++i) {
        const int32_t x = int32_t(i) % perRow * 66, y = int32_t(i) / perRow * 66;
        ShapeThumbnails->DrawClipForm(strip.Canvas(), TRect{x, y, x + 64, y + 64}, picker[i]);
    }
    EXPECT_TRUE(strip.Image().save(folder + QStringLiteral("/%1-thumbnails.png").arg(name)));
}

// The forms from the card suits to the aeroplanes.
TEST(FormSheets, SuitsToPlanesWhenAsked)
{
    if (SheetFolder().isEmpty())
        GTEST_SKIP() << "QOR_FORM_SHEETS not set";
    std::vector<int32_t> forms;
    for (int32_t form = esfKarteKreuz1; form <= esfFlugzeug1L; ++form)
        if (!IsCompositeForm(form))
            forms.push_back(form);
    // Pins the size of the enum range after the composite forms are left out; 65 thumbnails fill
    // five rows of 13.
    ASSERT_EQ(forms.size(), 65u);
    SaveLargeSheets(forms, QStringLiteral("suits-to-planes"));
}

// The forms from the snowflakes to the wave shields, the freehand snowflake last.
TEST(FormSheets, SnowflakesToShieldsWhenAsked)
{
    if (SheetFolder().isEmpty())
        GTEST_SKIP() << "QOR_FORM_SHEETS not set";
    std::vector<int32_t> forms;
    for (int32_t form = esfSchneeflocke1; form <= esfSchild34; ++form)
        forms.push_back(form);
    forms.push_back(esfSchneeflocke4);
    ASSERT_EQ(forms.size(), 72u);
    SaveLargeSheets(forms, QStringLiteral("snowflakes-to-shields"));
}

// The forms from the aeroplanes to the lenses, the freehand flowers last.
TEST(FormSheets, PlanesToLensesWhenAsked)
{
    if (SheetFolder().isEmpty())
        GTEST_SKIP() << "QOR_FORM_SHEETS not set";
    std::vector<int32_t> forms;
    for (int32_t form = esfFlugzeug2R; form <= esfBlume04; ++form)
        forms.push_back(form);
    for (int32_t form = esfSprechBlase07; form <= esfForm17; ++form)
        forms.push_back(form);
    for (int32_t form : {esfBlume07, esfBlume09, esfBlume10, esfBlume12, esfBlume13})
        forms.push_back(form);
    ASSERT_EQ(forms.size(), 69u);
    SaveLargeSheets(forms, QStringLiteral("planes-to-lenses"));
}

} // namespace
