// The hatch style box (values, colours, the solid entry's sample) and the bitmap grid (rows, cells,
// selection from code and from the user, cell painting).
#include "controls/GPHatchStyleBox.h"
#include "controls/BitmapGrid.h"

#include "graphics/HatchFill.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/win/SysColors.h"

#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

namespace GPHatchStyleBoxTest {

namespace {

class HatchStyleBox : public ::testing::Test
{
protected:
    // Runs once before the first fixture of the suite is constructed, so the graphics library is
    // ready before any box exists; the matching shutdown follows the last test.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    HatchStyleBox()
    {
        box.resize(120, 24);
        box.show();
    }

    // The colour in the middle of the closed box's edit part, where the selected sample is drawn.
    QRgb SampleCentre()
    {
        // The sample point lies a third of the way across, at (40, 12) for the 120 by 24 box. The
        // mask drops the alpha byte so that results compare with plain 0xRRGGBB values.
        const QImage image = box.grab().toImage();
        return image.pixel(image.width() / 3, image.height() / 2) & 0xFFFFFF;
    }

    TGPHatchStyleBox box;
};

TEST_F(HatchStyleBox, HoldsTheHatchStylesAndTheSolidEntry)
{
    ASSERT_EQ(box.Items().Count(), 54);
    EXPECT_EQ(box.ItemIndex(), -1);
    // Without a selection ItemIndex is -1, yet Value reads 53, the index of the last entry.
    EXPECT_EQ(box.Value(), 53);
    for (int32_t style : {0, 17, 52, 53}) {
        box.SetValue(style);
        EXPECT_EQ(box.ItemIndex(), style);
        EXPECT_EQ(box.Value(), style);
    }
    // 54 is one past the last entry. Like -1 below, it clears the selection instead of keeping the
    // old one.
    box.SetValue(54);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Value(), 53);
    box.SetValue(-1);
    EXPECT_EQ(box.ItemIndex(), -1);

    box.SetValue(HatchStyleWeave);
    // Filling again must replace the entries, not append another 54, and must keep the selected
    // style.
    box.FillItems();
    EXPECT_EQ(box.Items().Count(), 54);
    EXPECT_EQ(box.Value(), int32_t(HatchStyleWeave));
}

TEST_F(HatchStyleBox, ColourAndAlphaAreSetApart)
{
    EXPECT_EQ(box.GetForeground(), 0xFF000000u);
    EXPECT_EQ(box.GetBackground(), 0xFFFFFFFFu);
    EXPECT_EQ(box.ForeColor(), clBlack);
    EXPECT_EQ(box.BackColor(), clWhite);

    // Alpha occupies the top byte of the ARGB value: 128 is 0x80, and the colour bytes below it
    // stay as they were. Setting the colour afterwards keeps that alpha in turn.
    box.SetForeAlpha(128);
    EXPECT_EQ(box.GetForeground(), 0x80000000u);
    box.SetForeColor(clRed);
    EXPECT_EQ(box.GetForeground(), 0x80FF0000u);
    EXPECT_EQ(box.ForeColor(), clRed);
    EXPECT_EQ(box.ForeAlpha(), 128);

    box.SetBackColor(clBlue);
    // An alpha of 0 must not wipe the colour: blue remains in the low byte.
    box.SetBackAlpha(0);
    EXPECT_EQ(box.GetBackground(), 0x000000FFu);
    box.SetBackground(200, clLime);
    // 200 is 0xC8, followed by green 0xFF in the third and fourth hex digits after it.
    EXPECT_EQ(box.GetBackground(), 0xC800FF00u);
    box.SetForeground(0x12345678u);
    EXPECT_EQ(box.GetForeground(), 0x12345678u);

    const TGPHatchInfo info(HatchStyleDivot, 0xFF102030, 0x80405060);
    // One call takes over the style and both colours, alpha included.
    box.SetHatchInfo(&info);
    EXPECT_EQ(box.Value(), int32_t(HatchStyleDivot));
    EXPECT_EQ(box.GetForeground(), 0xFF102030u);
    EXPECT_EQ(box.GetBackground(), 0x80405060u);
}

TEST_F(HatchStyleBox, SolidEntrySample)
{
    const TColor gray = ColorToRGB(clGrayText);
    // A TColor keeps red in its lowest byte and blue in its third, the reverse of QRgb, so the
    // channels are picked out one by one. ColorToRGB has to run first, because clGrayText is a
    // system colour index and not a colour value.
    const QRgb grayText = qRgb(gray & 0xFF, (gray >> 8) & 0xFF, (gray >> 16) & 0xFF);
    struct TCase
    {
        ARGB Fore;
        ARGB Back;
        bool Enabled;
        bool ShowEnabled;
        QRgb Expected;
    };
    // The last two rows differ only in ShowEnabled: when it is set, a disabled box paints the
    // sample in the system's gray text colour, otherwise it keeps the fore colour.
    const TCase cases[] = {
        {0xFFFF0000, 0xFF00FF00, true, true, 0xFF0000},
        // A fully transparent white fore colour takes the back colour.
        {0x00FFFFFF, 0xFF00FF00, true, true, 0x00FF00},
        {0xFF0000FF, 0xFFFFFF00, false, true, grayText & 0xFFFFFF},
        {0xFF0000FF, 0xFFFFFF00, false, false, 0x0000FF},
    };
    box.SetValue(HatchStyleSolid);
    for (const TCase& c : cases) {
        box.SetForeground(c.Fore);
        box.SetBackground(c.Back);
        box.setEnabled(c.Enabled);
        box.SetShowEnabled(c.ShowEnabled);
        EXPECT_EQ(SampleCentre(), c.Expected) << std::hex << c.Fore << " " << c.Enabled << c.ShowEnabled;
    }
}

TEST_F(HatchStyleBox, PatternSampleUsesBothColours)
{
    box.SetForeground(0xFFFF0000);
    box.SetBackground(0xFF0000FF);
    box.SetValue(HatchStyleLargeCheckerBoard);
    const QImage image = box.grab().toImage();
    int red = 0;
    int blue = 0;
    // Scans one pixel row from x = 30 to 59, inside the sample. Just the pure colours are counted,
    // so blended pixels count for neither side.
    for (int x = image.width() / 4; x < image.width() / 2; ++x) {
        const QRgb p = image.pixel(x, image.height() / 2) & 0xFFFFFF;
        red += p == 0xFF0000;
        blue += p == 0x0000FF;
    }
    EXPECT_GT(red, 4);
    EXPECT_GT(blue, 4);
}

// ------------------------------------------------------------------ bitmap grid

class BitmapGrid : public ::testing::Test
{
protected:
    BitmapGrid()
    {
        grid.SetColCount(6);
        // Room for six columns and three rows of 40 pixels, plus 30 pixels each way for the frame
        // and a scroll bar.
        grid.resize(6 * 40 + 30, 3 * 40 + 30);
        grid.OnSelectCell = [this](TBitmapGrid*, int32_t Col, int32_t Row, intptr_t Value) {
            selected.push_back({Col, Row, Value});
        };
        grid.OnClick = [this](QObject*) { ++clicks; };
    }

    struct TSelected
    {
        int32_t Col;
        int32_t Row;
        intptr_t Value;
        // The defaulted comparison goes member by member and lets EXPECT_EQ compare whole records.
        friend bool operator==(const TSelected&, const TSelected&) = default;
    };

    QPoint CellCentre(int32_t Col, int32_t Row) const
    {
        // CellRect(1, 0) is 40, 0, 80, 40, which gives the point (60, 20) in viewport coordinates.
        const TRect r = grid.CellRect(Col, Row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }

    TBitmapGrid grid;
    std::vector<TSelected> selected;
    int clicks = 0;
};

TEST_F(BitmapGrid, StartsEmptyWithFortyPixelCells)
{
    EXPECT_EQ(grid.ItemIndex(), -1);
    EXPECT_EQ(grid.NoValue(), -1);
    EXPECT_EQ(grid.Value(), -1);
    EXPECT_EQ(grid.DefaultColWidth(), 40);
    EXPECT_EQ(grid.DefaultRowHeight(), 40);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Options(), 0u);
    // An empty grid still has one row.
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.CellRect(1, 0), Rect(40, 0, 80, 40));
}

TEST_F(BitmapGrid, RowCountFollowsTheValues)
{
    struct TCase
    {
        int32_t Count;
        int32_t Rows;
    };
    // Rows are the count divided by the six columns, rounded up, with a minimum of one: 7 needs 2,
    // 13 needs 3 and 0 still gives 1.
    const TCase cases[] = {{7, 2}, {6, 1}, {0, 1}, {13, 3}};
    for (const TCase& c : cases) {
        std::vector<int32_t> values(size_t(c.Count));
        for (int32_t i = 0; i < c.Count; ++i)
            values[size_t(i)] = 100 + i;
        // Fill replaces the earlier values, otherwise Count would grow from case to case.
        grid.Fill(values);
        EXPECT_EQ(grid.RowCount(), c.Rows) << c.Count;
        EXPECT_EQ(grid.Count(), c.Count);
    }
    grid.Clear();
    grid.Add(5);
    EXPECT_EQ(grid.RowCount(), 1);
    for (int i = 0; i < 6; ++i)
        grid.Add(6 + i);
    // One value plus six more makes seven, the first count that needs a second row.
    EXPECT_EQ(grid.RowCount(), 2);
    grid.Clear();
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Count(), 0);
}

TEST_F(BitmapGrid, CellsBeyondTheValuesHoldMinusOne)
{
    // The ints are never read; their addresses serve as distinct values.
    int objects[7];
    std::vector<void*> list;
    for (int& o : objects)
        list.push_back(&o);
    grid.Fill(list);
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.GetData(0, 0), reinterpret_cast<intptr_t>(&objects[0]));
    // Values run row by row, so index 6 lands in column 0 of row 1.
    EXPECT_EQ(grid.GetData(0, 1), reinterpret_cast<intptr_t>(&objects[6]));
    for (int32_t col = 1; col < 6; ++col)
        EXPECT_EQ(grid.GetData(col, 1), -1) << col;
    for (const auto& [col, row] : std::vector<std::pair<int32_t, int32_t>>{{6, 0}, {-1, 0}, {0, 2}, {0, -1}})
        EXPECT_EQ(grid.GetData(col, row), -1) << col << "," << row;

    // Cell (1, 1) has no value behind it, so the write is ignored and does not extend the list.
    grid.SetData(1, 1, 99);
    EXPECT_EQ(grid.GetData(1, 1), -1);
    grid.SetData(2, 0, 99);
    EXPECT_EQ(grid.GetData(2, 0), 99);
}

TEST_F(BitmapGrid, SelectionFromCodeIsNotReported)
{
    grid.Fill({10, 11, 12, 13, 14, 15, 16, 17});
    // Index 7 is column 7 % 6 = 1 and row 7 / 6 = 1.
    grid.SetItemIndex(7);
    EXPECT_EQ(grid.ItemIndex(), 7);
    EXPECT_EQ(grid.Value(), 17);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);

    grid.SetValue(12);
    EXPECT_EQ(grid.ItemIndex(), 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 0);
    // A value that is not in the list clears the selection, and Value then returns the NoValue
    // setting.
    grid.SetValue(99);
    EXPECT_EQ(grid.ItemIndex(), -1);
    EXPECT_EQ(grid.Value(), -1);
    // Selects something first, so that the next call has a selection to clear.
    grid.SetValue(13);
    grid.SetValue(-1);
    EXPECT_EQ(grid.ItemIndex(), -1);
    // NoValue is what Value returns without a selection. Once it is 0, setting 0 deselects and
    // Value reads 0 instead of -1.
    grid.SetNoValue(0);
    grid.SetValue(14);
    EXPECT_EQ(grid.Value(), 14);
    grid.SetValue(0);
    EXPECT_EQ(grid.ItemIndex(), -1);
    EXPECT_EQ(grid.Value(), 0);

    // An index beyond the values selects nothing.
    grid.SetItemIndex(8);
    EXPECT_EQ(grid.ItemIndex(), -1);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(clicks, 0);
}

TEST_F(BitmapGrid, LeftAndRightWrapThroughTheValues)
{
    grid.Fill({10, 11, 12, 13, 14, 15, 16});
    grid.show();
    int keyDowns = 0;
    grid.OnKeyDown = [&](QObject*, int32_t&, TShiftState) { ++keyDowns; };
    struct TCase
    {
        int32_t From;
        Qt::Key Key;
        TSelected Reported;
    };
    // Left from the first value or from no selection goes to the last one, index 6 at column 0,
    // row 1. Right from there returns to the first, and 5 to 6 crosses the row end.
    const TCase cases[] = {
        {0, Qt::Key_Left, {0, 1, 16}},  {-1, Qt::Key_Left, {0, 1, 16}}, {6, Qt::Key_Right, {0, 0, 10}},
        {5, Qt::Key_Right, {0, 1, 16}}, {6, Qt::Key_Left, {5, 0, 15}},
    };
    for (const TCase& c : cases) {
        grid.SetItemIndex(c.From);
        // Drops what the previous case reported, so that exactly one entry must come from this
        // key.
        selected.clear();
        QTest::keyClick(&grid, c.Key);
        ASSERT_EQ(selected.size(), 1u) << c.From;
        EXPECT_EQ(selected[0], c.Reported) << c.From;
        EXPECT_EQ(grid.ItemIndex(), c.Reported.Col + 6 * c.Reported.Row);
    }
    // One per case: OnKeyDown also fires for the arrow keys that wrap.
    EXPECT_EQ(keyDowns, 5);

    // Down goes through the grid's own handling and reports the new cell.
    grid.SetItemIndex(0);
    selected.clear();
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], (TSelected{0, 1, 16}));
    // No cell below the last row's values.
    grid.SetItemIndex(3);
    selected.clear();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_TRUE(selected.empty());
    // The cell below index 3 is (3, 1), index 9 of only seven values, so the selection stays.
    EXPECT_EQ(grid.ItemIndex(), 3);
}

TEST_F(BitmapGrid, MousePressSelectsCellsWithValues)
{
    grid.Fill({10, 11, 12, 13, 14, 15, 16});
    grid.show();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 0));
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], (TSelected{3, 0, 13}));
    EXPECT_EQ(grid.ItemIndex(), 3);
    EXPECT_EQ(clicks, 1);

    // -2 is neither a cell nor -1, which shows that MouseToCell writes both outputs.
    int32_t col = -2;
    int32_t row = -2;
    const QPoint p = CellCentre(2, 1);
    grid.MouseToCell(p.x(), p.y(), col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, p);
    // Cell (2, 1) exists on screen but has no value: it is found by position, yet a click neither
    // reports nor selects it.
    EXPECT_EQ(selected.size(), 1u);
    EXPECT_EQ(grid.ItemIndex(), 3);
}

TEST_F(BitmapGrid, CellsAreDrawnInsideAFrameOfTheSelection)
{
    grid.Fill({10, 11, 12});
    grid.SetColor(clBlack);
    std::vector<std::pair<intptr_t, TRect>> drawn;
    grid.OnDrawCell = [&](TBitmapGrid*, int32_t, int32_t, intptr_t Value, const TRect& Rect, TGridDrawState) {
        drawn.push_back({Value, Rect});
    };
    grid.show();

    grid.grab();
    // Three values, but cells without one are drawn too, with -1. A lower bound is used because a
    // repaint may add further calls.
    ASSERT_GE(drawn.size(), 6u);
    // The callback gets the cell shrunk by 4 pixels on each side, so 0 to 40 becomes 4 to 36.
    EXPECT_EQ(drawn[0], (std::pair<intptr_t, TRect>{10, Rect(4, 4, 36, 36)}));
    EXPECT_EQ(drawn[3].first, -1);
    QImage image = grid.viewport()->grab().toImage();
    // Without a selection this margin pixel of the first cell is black; the probes below expect it
    // white once item 1 is selected.
    EXPECT_EQ(image.pixel(2, 20) & 0xFFFFFF, 0u);

    grid.SetItemIndex(1);
    drawn.clear();
    image = grid.viewport()->grab().toImage();
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], (std::pair<intptr_t, TRect>{11, Rect(44, 4, 76, 36)}));
    // White cells, the selected one framed in red two pixels in.
    struct TProbe
    {
        int X;
        int Y;
        QRgb Expected;
    };
    // The selected cell spans x 40 to 80 and y 0 to 40. Its frame is one pixel wide, at x = 42 and
    // 77 and y = 2 and 37, and the pixels beside it stay white. The last probe lies below the
    // single row and shows the grid colour.
    const TProbe probes[] = {{41, 20, 0xFFFFFF}, {42, 20, 0xFF0000}, {43, 20, 0xFFFFFF},  {77, 20, 0xFF0000},
                             {78, 20, 0xFFFFFF}, {60, 1, 0xFFFFFF},  {60, 2, 0xFF0000},   {60, 37, 0xFF0000},
                             {60, 38, 0xFFFFFF}, {2, 20, 0xFFFFFF},  {200, 20, 0xFFFFFF}, {60, 42, 0x000000}};
    for (const TProbe& p : probes)
        EXPECT_EQ(image.pixel(p.X, p.Y) & 0xFFFFFF, p.Expected) << p.X << "," << p.Y;
}

TEST_F(BitmapGrid, ScrollingReportsTheNewTopRow)
{
    std::vector<int32_t> values(40);
    grid.Fill(values);
    grid.show();
    int moves = 0;
    grid.OnTopLeftChanged = [&](QObject*) { ++moves; };
    // 40 values make seven rows, and index 36 sits in row 6, which does not fit in the 150 pixel
    // height. The grid scrolls to it in one step and so notifies once.
    grid.SetItemIndex(36);
    EXPECT_GT(grid.TopRow(), 0);
    EXPECT_EQ(moves, 1);
    const TRect r = grid.CellRect(0, 6);
    EXPECT_GT(r.Bottom, 0);
    // A row scrolled out at the top has an empty rectangle.
    EXPECT_EQ(grid.CellRect(0, 0), TRect{});
}

} // namespace

} // namespace GPHatchStyleBoxTest
