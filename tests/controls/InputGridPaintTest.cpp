// The input grid's painting, probed on grabs.
#include "controls/InputGrid.h"

#include "foundation/Basics.h"
#include "platform/win/Canvas.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/QtTypes.h"

#include <set>
#include <tuple>

#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace InputGridPaintTest {

namespace {

// Runs its tests at each resolution given at the end of the file. The resolution is shared by
// everything that scales, so it is set before a test builds its grid and put back to 96
// afterwards.
class GridPaint : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { SetScreenPPI(GetParam()); }
    void TearDown() override { SetScreenPPI(96); }
};

// Dx and Dy are pixels from the cell's centre; probing there keeps clear of lines and edges.
QColor At(const QImage& Image, const TRect& R, int Dx = 0, int Dy = 0)
{
    return Image.pixelColor((R.Left + R.Right) / 2 + Dx, (R.Top + R.Bottom) / 2 + Dy);
}

TEST_P(GridPaint, LinesColoursAndCells)
{
    TInputGrid grid;
    grid.resize(ScaleDpi(420), ScaleDpi(200));
    grid.Columns().Add()->SetGridColType(gctColorBox);
    grid.Columns().Add()->SetGridColType(gctCheckBox);
    grid.Columns().Add()->SetCaption(QStringLiteral("Name"));
    grid.SetRowCount(4);
    grid.SetOptions(DefaultInputGridOptions | igoRowHeader | igoRowNumbers | igoRowIndicator | igoRowSelect);
    // ARGB values for three ways to paint a swatch: half transparent red in row 0, opaque red in
    // row 1 and a fully transparent colour in row 2.
    const uint32_t colours[] = {0x80FF0000, 0xFFFF0000, 0x00FFFFFF};
    grid.OnGetColor = [&](TInputGrid*, int32_t, int32_t R, void*, uint32_t& C) { C = colours[R % 3]; };
    grid.OnGetCheck = [](TInputGrid*, int32_t, int32_t, void*, bool& Checked, bool& OK) {
        Checked = false;
        OK = true;
    };
    std::vector<int> shown;
    grid.OnShowRow = [&](TInputGrid*, int32_t R, void*, bool& CanShow) {
        shown.push_back(R);
        CanShow = R != 3;
    };
    std::vector<int> texts;
    grid.OnGetText = [&](TInputGrid*, int32_t, int32_t R, void*, QString& T, bool& OK) {
        texts.push_back(R);
        T = QStringLiteral("Zeile");
        OK = true;
    };
    QImage image = grid.viewport()->grab().toImage();
    // Each row is asked about once and in order. Row 3 is refused, so no text is read for it.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(texts, (std::vector<int>{0, 1, 2}));
    // a partial repaint reads only the cells it meets
    texts.clear();
    grid.viewport()->grab(ToQRect(grid.CellRect(2, 1)));
    EXPECT_EQ(texts, (std::vector<int>{1}));
    // fixed lines white with the gradient; data lines grey
    const TRect corner = grid.CellRect(-1, -1);
    EXPECT_EQ(image.pixelColor(corner.Right, corner.Bottom / 2), QColor(Qt::white));
    const TRect cell = grid.CellRect(2, 1);
    EXPECT_EQ(image.pixelColor(cell.Right, (cell.Top + cell.Bottom) / 2), ColorOf(clSilver));
    // colour cells: plain red, red over the checkerboard, the bare checkerboard
    EXPECT_EQ(At(image, grid.CellRect(0, 1)), QColor(255, 0, 0));
    std::set<QRgb> blended, bare;
    const TRect c0 = grid.CellRect(0, 0);
    const TRect c2 = grid.CellRect(0, 2);
    // Five probes 4 pixels apart reach both colours of the checkerboard. The sets drop repeats, so
    // exactly two entries mean that two fields and nothing else were met.
    for (int dx = -8; dx <= 8; dx += 4) {
        blended.insert(At(image, c0, dx, 0).rgb());
        bare.insert(At(image, c2, dx, 0).rgb());
    }
    EXPECT_EQ(bare, (std::set<QRgb>{QColor(Qt::white).rgb(), QColor(0x80, 0x80, 0x80).rgb()}));
    EXPECT_EQ(blended.size(), 2u);
    for (QRgb c : blended)
        EXPECT_GT(qRed(c), qGreen(c) + 40);
    // a hidden row shows no text; the selected row's check box differs from the flat one of row 1
    const TRect t2 = grid.CellRect(2, 3);
    for (int x = t2.Left + 1; x < t2.Right - 1; ++x)
        EXPECT_EQ(image.pixelColor(x, (t2.Top + t2.Bottom) / 2), ColorOf(clWindow)) << x;
    const TRect b0 = grid.CellRect(1, 0);
    const TRect b1 = grid.CellRect(1, 1);
    // Both boxes are unchecked and of equal size, so only the selection of row 0 can make the
    // pictures differ.
    EXPECT_NE(image.copy(ToQRect(b0)), image.copy(ToQRect(b1)));

    // without the gradient the fixed lines are black; an empty OnDrawFixed hides numbers and indicator
    grid.SetGradientFill(false);
    // It draws nothing and leaves the last argument as it came, so the row header has to be bare
    // clBtnFace.
    grid.OnDrawFixed = [](TInputGrid*, int32_t, int32_t, void*, TCanvas*, const TRect&, TGridDrawState, bool&) {};
    image = grid.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(corner.Right, corner.Bottom / 2), QColor(Qt::black));
    const TRect h0 = grid.CellRect(-1, 0);
    for (int y = h0.Top + 1; y < h0.Bottom - 1; ++y)
        for (int x = h0.Left + 1; x < h0.Right - 1; ++x)
            ASSERT_EQ(image.pixelColor(x, y), ColorOf(clBtnFace)) << x << "," << y;
    // On a silver ground silver data lines could not be seen, so the grid takes clGray for them.
    grid.SetColor(clSilver);
    image = grid.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(cell.Right, (cell.Top + cell.Bottom) / 2), ColorOf(clGray));
}

TEST_P(GridPaint, Ctl3DRaisesTheFixedCellsOnTheSidesOfTheirLines)
{
    struct TCase
    {
        bool Ctl3D;
        TInputGridOptions Options;
        // Sides stands for the left and right edges, which follow the vertical fixed lines;
        // TopBottom follows the horizontal ones. Without Ctl3D neither is drawn, whatever the
        // lines.
        bool Sides, TopBottom;
    };
    const TCase cases[] = {
        {true, igoFixedVertLine | igoFixedHorzLine, true, true},
        {true, igoFixedVertLine, true, false},
        {true, igoFixedHorzLine, false, true},
        {false, igoFixedVertLine | igoFixedHorzLine, false, false},
    };
    for (const TCase& c : cases) {
        TInputGrid grid;
        grid.resize(ScaleDpi(300), ScaleDpi(120));
        grid.Columns().Add()->SetCaption(QStringLiteral("A"));
        grid.Columns().Add()->SetCaption(QStringLiteral("B"));
        grid.SetRowCount(2);
        // A gradient would colour the fixed cells too, and a probe on their edge could not be told
        // from it.
        grid.SetGradientFill(false);
        // Replaces the default options instead of adding to them, so no fixed line is on that the
        // case does not name.
        grid.SetOptions(c.Options | igoRowHeader);
        grid.SetCtl3D(c.Ctl3D);
        const QImage image = grid.viewport()->grab().toImage();
        const auto is = [&](int X, int Y, TColor C) { return image.pixel(X, Y) == ColorOf(C).rgb(); };
        // One caption cell and one row header cell, the two kinds of fixed cell.
        for (const TRect& r : {grid.CellRect(1, -1), grid.CellRect(-1, 1)}) {
            const QRect q = ToQRect(r);
            const QPoint mid = q.center();
            // Light at the left and top, dark at the right and bottom looks raised. The probes sit
            // at the middle of each edge, as two edges meet in the corners.
            EXPECT_EQ(is(q.left(), mid.y(), clBtnHighlight), c.Sides) << c.Options;
            EXPECT_EQ(is(q.right(), mid.y(), clBtnShadow), c.Sides) << c.Options;
            EXPECT_EQ(is(mid.x(), q.top(), clBtnHighlight), c.TopBottom) << c.Options;
            EXPECT_EQ(is(mid.x(), q.bottom(), clBtnShadow), c.TopBottom) << c.Options;
        }
        // data cells stay flat
        const QRect d = ToQRect(grid.CellRect(0, 0));
        EXPECT_TRUE(is(d.left(), d.center().y(), clWindow));
        EXPECT_EQ(grid.frameShadow(), c.Ctl3D ? QFrame::Sunken : QFrame::Plain);
    }
}

TEST_P(GridPaint, ListItemsAndScaling)
{
    TInputGrid grid;
    grid.resize(ScaleDpi(300), ScaleDpi(150));
    grid.Columns().Add();
    TGridColumn* list = grid.Columns().Add();
    list->SetGridColType(gctDropDownList);
    TStringList strings;
    strings.AddObject(QStringLiteral("Rot"), nullptr);
    strings.AddObject(QStringLiteral("Blau"), nullptr);
    list->SetStrings(strings);
    grid.SetRowCount(3);
    grid.OnGetValue = [](TInputGrid*, int32_t, int32_t R, void*, int32_t& V, bool& OK) {
        // Rows 0, 1 and 2 get the list indexes 0, 1 and 0, which are the last numbers of the
        // tuples expected below. Column 0 is no list and must not appear there.
        V = R % 2;
        OK = true;
    };
    // every list cell is painted with its own column and row
    std::vector<std::tuple<int, int, int>> drawn;
    grid.OnDrawListItem = [&](TInputGrid*, int32_t C, int32_t R, TCanvas*, const TStrings&, int32_t Index,
                              const TRect&, TOwnerDrawState, bool& Done) {
        drawn.emplace_back(C, R, Index);
        Done = true;
    };
    grid.viewport()->grab();
    EXPECT_EQ(drawn, (std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {1, 1, 1}, {1, 2, 0}}));

    list->SetMinWidth(20);
    list->SetMaxWidth(80);
    // Multiplies the stored sizes by 3 / 2: the limits 20 and 80 become 30 and 120, and a width of
    // 50 becomes 75.
    grid.ChangeScale(3, 2);
    EXPECT_EQ(grid.FixedHeight(), 32);
    EXPECT_EQ(grid.FixedWidth(), 96);
    EXPECT_EQ(list->Width(), 75);
    EXPECT_EQ(list->MinWidth(), 30);
    EXPECT_EQ(list->MaxWidth(), 120);
    // ChangeScale alters the unscaled width, and the resolution is applied on top of it when the
    // cell is laid out: 75 pixels at 96, half as many again at 144.
    EXPECT_EQ(grid.CellRect(1, -1).Width(), ScaleDpi(75));
}

INSTANTIATE_TEST_SUITE_P(Dpi, GridPaint, ::testing::Values(96, 144));

} // namespace

} // namespace InputGridPaintTest
