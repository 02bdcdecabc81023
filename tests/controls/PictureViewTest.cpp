// The tile grid: layout and hit tests, the selection rules of the mouse, dragging and the list.
#include "controls/PictureView.h"

#include "foundation/widgets/MyStdCtrls.h"

#include "TestSupport.h"

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace PictureViewTest {

namespace {

// A view whose client area is ClientWidth pixels wide, holding N items.
struct TViewFixture
{
    // The items are addresses in this array, so N may be 16 at most, and comparing item pointers
    // compares the order of adding. Declared before View, it also outlives it.
    std::array<int, 16> Values{};
    TPictureView View;
    std::vector<int32_t> Events;

    explicit TViewFixture(int32_t N, int32_t ClientWidth = 300, int32_t Height = 800)
    {
        View.show();
        // The scroll bar takes its width from the view, so its extent is added to leave
        // ClientWidth for the tiles.
        View.resize(ClientWidth + View.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &View), Height);
        for (int32_t I = 0; I < N; ++I)
            View.AddItem(&Values[I]);
        // The handler holds the address of this fixture, so a fixture must stay where it was made.
        View.OnSelectItem = [this](TPictureView*, int32_t Index, void*) { Events.push_back(Index); };
    }
    // Needs a layout with at least one column; without one the tile rectangle is empty and tests
    // click at fixed points instead.
    QPoint Centre(int32_t Index) const { return View.TileRect(Index).center(); }
    void Click(int32_t Index, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QTest::mouseClick(&View, Qt::LeftButton, Mods, Centre(Index));
    }
    // Walks by index, so the result is ascending whatever order the items were selected in.
    std::vector<int32_t> SelectedIndexes() const
    {
        std::vector<int32_t> R;
        for (int32_t I = 0; I < View.Count(); ++I)
            if (View.Selected(I))
                R.push_back(I);
        return R;
    }
};

// Both ends are included: Range(4, 4) is one index, and From above To gives an empty list.
std::vector<int32_t> Range(int32_t From, int32_t To)
{
    std::vector<int32_t> R;
    for (int32_t I = From; I <= To; ++I)
        R.push_back(I);
    return R;
}

} // namespace

TEST(PictureView, LaysOutTilesAndHitsOnlyTheirInsides)
{
    TViewFixture F(5);
    // Tiles of 126 with gaps of 8 repeat every 134 pixels after a margin of 8. (300 - 8) / 134
    // leaves room for 2 columns, 5 items need 3 rows, and 8 + 3 x 134 = 410 is the height.
    EXPECT_EQ(F.View.Cols(), 2);
    EXPECT_EQ(F.View.Rows(), 3);
    EXPECT_EQ(F.View.ScrollBar()->Max(), 410);
    EXPECT_EQ(F.View.TileRect(3), QRect(142, 142, 126, 126));

    // Tile 0 covers 8 to 133 and tile 3 covers 142 to 267, so 267 is the last pixel that hits and
    // 138 lies in the gap. (150, 290) falls on the place of a sixth tile, which has no item.
    struct Case
    {
        int X, Y, Index;
    } Cases[] = {{10, 10, 0},   {150, 10, 1}, {10, 150, 2},   {267, 267, 3}, {4, 20, -1},
                 {20, 4, -1},   {138, 20, -1}, {20, 138, -1}, {150, 290, -1}, {290, 20, -1}};
    for (const Case& C : Cases)
        EXPECT_EQ(F.View.GetItemIndexAtPos(C.X, C.Y), C.Index) << C.X << "," << C.Y;
    EXPECT_EQ(F.View.GetDragIndex(10, 150), 2);
    // A drag index is a place to insert at, so an empty place or a point below the tiles gives the
    // count, 5, where the hit test gives -1.
    EXPECT_EQ(F.View.GetDragIndex(150, 290), 5);
    EXPECT_EQ(F.View.GetDragIndex(10, 700), 5);

    // Scrolled by a row the first visible row is the second.
    F.View.ScrollBar()->SetPageSize(200);
    // 134 is exactly one row, so tile 2 now starts at 8 where tile 0 was.
    F.View.ScrollBar()->SetPosition(134);
    EXPECT_EQ(F.View.GetItemIndexAtPos(10, 10), 2);

    // Rectangular tiles of 100 × 100 pitch 108 both ways; scaling multiplies the seven values.
    F.View.SetPicFormat(pfRectangle);
    F.View.SetPictureWidth(F.View.PictureHeight());
    EXPECT_EQ(F.View.PictureDeltaX(), 108);
    EXPECT_EQ(F.View.Cols(), 2);
    F.View.SetPicFormat(pfSquare);
    // 144 / 96 is a factor of 1.5: 126 becomes 189, the gap of 8 becomes 12, their sum is 201, and
    // the pitch of 108 becomes 162.
    F.View.ChangeScale(144, 96);
    EXPECT_EQ(F.View.PictureSize(), 189);
    EXPECT_EQ(F.View.PictureSpace(), 12);
    EXPECT_EQ(F.View.PictureDelta(), 201);
    EXPECT_EQ(F.View.PictureDeltaY(), 162);
}

TEST(PictureView, ExtendedMultiSelectFormsAndGrowsRanges)
{
    TViewFixture F(10);
    F.View.SetMultiSelect(true);
    F.Click(2);
    // The plain click on 2 sets the anchor and Shift selects from there to the clicked tile.
    F.Click(6, Qt::ShiftModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(2, 6));
    F.Click(8, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(2, 8));
    // With Ctrl held as well the old range stays and is joined: 2 to 8 grows downwards to 0 to 8
    // instead of becoming 0 to 2.
    F.Click(0, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(0, 8));
    // Ctrl toggles single items, but the last one stays.
    F.Click(4);
    EXPECT_EQ(F.SelectedIndexes(), Range(4, 4));
    EXPECT_EQ(F.View.SelectedItem(), F.View.Item(4));
    F.Click(4, Qt::ControlModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(4, 4));
    F.Click(5, Qt::ControlModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(4, 5));
    F.Click(4, Qt::ControlModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(5, 5));
    // A click in a gap clears the selection.
    QTest::mouseClick(&F.View, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(F.SelectedIndexes().empty());
}

TEST(PictureView, ShiftClickWithoutAnchorSelectsTheClickedItemAlone)
{
    TViewFixture F(10);
    F.View.SetMultiSelect(true);
    F.Click(5, Qt::ShiftModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(5, 5));
    EXPECT_EQ(F.Events.front(), 5);
    // The first Shift click also set the anchor, so this one reaches from 5 to 7.
    F.Click(7, Qt::ShiftModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(5, 7));
}

TEST(PictureView, SingleSelectAndPlainMultiSelect)
{
    TViewFixture F(6);
    F.Click(1);
    // Ctrl has no effect in single selection; the click on 3 replaces 1.
    F.Click(3, Qt::ControlModifier);
    EXPECT_EQ(F.SelectedIndexes(), Range(3, 3));
    EXPECT_EQ(F.View.SelectedItem(), F.View.Item(3));
    EXPECT_EQ(F.Events.back(), 3);

    F.View.SetMultiSelect(true);
    // Without extended selection a plain click toggles its tile. Item 3 is still selected from
    // before the switch to multi-select, so it shows up in the result.
    F.View.SetExtendedSelect(false);
    F.Click(1);
    F.Click(4);
    EXPECT_EQ(F.SelectedIndexes(), (std::vector<int32_t>{1, 3, 4}));
    F.Click(1);
    EXPECT_EQ(F.SelectedIndexes(), Range(3, 4));

    // Disabled, presses do nothing; leaving multi-select clears the selection.
    F.View.SetEnabled(false);
    F.Click(2);
    EXPECT_EQ(F.SelectedIndexes(), Range(3, 4));
    F.View.SetMultiSelect(false);
    EXPECT_TRUE(F.SelectedIndexes().empty());
}

TEST(PictureView, WithoutRoomForAColumnNothingIsPlacedOrHit)
{
    // A column needs 8 + 126 pixels, more than the 100 given here.
    TViewFixture F(4, 100);
    EXPECT_EQ(F.View.Cols(), 0);
    EXPECT_TRUE(F.View.TileRect(0).isEmpty());
    EXPECT_EQ(F.View.GetItemIndexAtPos(20, 20), -1);
    EXPECT_EQ(F.View.GetDragIndex(20, 20), 4);
    F.View.SetMultiSelect(true);
    for (auto Mods : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}})
        QTest::mouseClick(&F.View, Qt::LeftButton, Mods, QPoint(20, 20));
    EXPECT_TRUE(F.SelectedIndexes().empty());
    F.View.OnDragOver = [](TPictureView*, QObject*, int32_t, int32_t, bool& Accept) { Accept = true; };
    // The handler accepts the drag, yet no line is shown because there is no tile to place it
    // beside.
    EXPECT_TRUE(F.View.DragOver(&F.View, 20, 20));
    EXPECT_FALSE(F.View.DropLineVisible());
    // Has no expectation of its own: painting with zero columns just has to finish.
    F.View.grab();
}

TEST(PictureView, PaintsOnlyTheVisibleRowsAndTheEmptyText)
{
    TViewFixture F(10, 300, 200);
    std::vector<void*> Painted;
    F.View.OnPaintItem = [&](TPictureView*, QPainter& P, const QRect& R, void* Item, bool Sel) {
        Painted.push_back(Item);
        P.fillRect(R, Sel ? Qt::red : Qt::blue);
    };
    F.View.SetSelected(1, true);
    const QImage Img = F.View.grab().toImage();
    // Rows start at 8, 142 and 276, so a view 200 high shows the first two. Painted holds the
    // calls of a single grab; another paint in between would list items twice.
    EXPECT_EQ(Painted, (std::vector<void*>{F.View.Item(0), F.View.Item(1), F.View.Item(2), F.View.Item(3)}));
    EXPECT_EQ(QColor(Img.pixel(70, 70)), QColor(Qt::blue));
    EXPECT_EQ(QColor(Img.pixel(200, 70)), QColor(Qt::red));
    EXPECT_NE(QColor(Img.pixel(4, 70)), QColor(Qt::blue));

    F.View.Clear();
    F.View.SetEmptyText(QStringLiteral("Keine Bilder"));
    QImage Empty = F.View.grab().toImage();
    const QColor Back = F.View.palette().color(QPalette::Window);
    int Ink = 0;
    // Counts pixels that differ from the background, stopping at the client width so that the
    // scroll bar is not taken for text.
    for (int Y = 0; Y < Empty.height(); ++Y)
        for (int X = 0; X < F.View.ClientRect().width(); ++X)
            Ink += QColor(Empty.pixel(X, Y)) != Back ? 1 : 0;
    EXPECT_GT(Ink, 20);
}

TEST(PictureView, ListOperationsKeepItemsAndSelection)
{
    TViewFixture F(5);
    int Other = 0;
    EXPECT_EQ(F.View.UpdateCount(), 0);
    // An EndUpdate without a BeginUpdate must not push the count below zero.
    F.View.EndUpdate();
    EXPECT_EQ(F.View.UpdateCount(), 0);
    F.View.BeginUpdate();
    EXPECT_EQ(F.View.UpdateCount(), 1);
    F.View.EndUpdate();

    F.View.SetSelectedItem(F.View.Item(1));
    // Selection belongs to the place in the list, so a new pointer there stays selected until the
    // item is deleted.
    F.View.SetItem(1, &Other);
    EXPECT_TRUE(F.View.Selected(1));
    F.View.DeleteItem(1);
    EXPECT_EQ(F.View.Count(), 4);
    EXPECT_EQ(F.View.SelCount(), 0);
    EXPECT_EQ(F.View.SelectedItem(), nullptr);
    // Indexes past the end are ignored when deleting and give null when reading.
    F.View.DeleteItem(9);
    EXPECT_EQ(F.View.Item(9), nullptr);

    // Items 0, 2, 3, 4 remain; select 4 then 0 and move them to the front in that order.
    F.View.SetSelected(3, true);
    F.View.SetSelected(0, true);
    // The order of selecting decides, not the index order, so 4 comes before 0 and the list is 4,
    // 0, 2, 3.
    F.View.MoveSelectedItems(0);
    EXPECT_EQ(F.View.Item(0), &F.Values[4]);
    EXPECT_EQ(F.View.Item(1), &F.Values[0]);
    // A target past the end means the last place, which gives 0, 2, 3, 4.
    F.View.MoveItem(0, 99);
    EXPECT_EQ(F.View.Item(3), &F.Values[4]);

    F.View.OnCompare = [](TPictureView*, void* A, void* B, int32_t& C) {
        // Subtracting is defined because all items left point into Values; the address of Other
        // went out with DeleteItem above.
        C = int32_t(static_cast<int*>(A) - static_cast<int*>(B));
    };
    F.View.Sort();
    for (int32_t I = 0; I + 1 < F.View.Count(); ++I)
        EXPECT_LT(F.View.Item(I), F.View.Item(I + 1));

    TPictureView Copy;
    Copy.AddItem(F.View.Item(0));
    // One of the four items is already in Copy, so three are added. AddSelItems below does not
    // look for duplicates and takes the count from 4 to 6.
    Copy.AddUnique(&F.View);
    EXPECT_EQ(Copy.Count(), 4);
    F.View.SelectInvert();
    EXPECT_EQ(F.View.SelCount(), 2);
    Copy.AddSelItems(&F.View);
    EXPECT_EQ(Copy.Count(), 6);
}

TEST(PictureView, DraggingSelectedTilesMarksTheDropPlaceAndEndsInTheHost)
{
    TViewFixture F(6);
    F.View.SetMultiSelect(true);
    F.View.SetCanDrag(true);
    F.Click(3);
    F.Click(4, Qt::ControlModifier);
    int32_t DropIndex = -1;
    bool Ended = false;
    F.View.OnDragOver = [](TPictureView*, QObject* Source, int32_t, int32_t, bool& Accept) { Accept = Source != nullptr; };
    F.View.OnDragDrop = [&](TPictureView* V, QObject*, int32_t X, int32_t Y) {
        DropIndex = V->GetDragIndex(X, Y);
        V->MoveSelectedItems(DropIndex);
    };
    F.View.OnEndDrag = [&](TPictureView*, QObject* Target, int32_t, int32_t) { Ended = Target == &F.View; };

    // The press must leave both tiles selected, or only one would be dragged.
    QTest::mousePress(&F.View, Qt::LeftButton, {}, F.Centre(3));
    for (int32_t To : {5, 0}) {
        // Built by hand so that the move carries the held left button. The first move goes far
        // enough to start the drag, the second sets the final place.
        QMouseEvent Move(QEvent::MouseMove, QPointF(F.Centre(To)), F.View.mapToGlobal(QPointF(F.Centre(To))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&F.View, &Move);
    }
    EXPECT_TRUE(F.View.Dragging());
    EXPECT_TRUE(F.View.DropLineVisible());
    // The line is 4 wide and sits in the middle of the 8 pixels before tile 0, leaving 2 on either
    // side.
    EXPECT_EQ(F.View.DropLineRect(), QRect(2, 8, 4, 126));
    QTest::mouseRelease(&F.View, Qt::LeftButton, {}, F.Centre(0));
    EXPECT_TRUE(Ended);
    EXPECT_FALSE(F.View.DropLineVisible());
    EXPECT_EQ(DropIndex, 0);
    EXPECT_EQ(F.View.Item(0), &F.Values[3]);
    EXPECT_EQ(F.View.Item(1), &F.Values[4]);
    // The selection travels with the moved items from 3 and 4 to 0 and 1.
    EXPECT_EQ(F.SelectedIndexes(), Range(0, 1));

    // A press on a selected tile that never moves selects that tile alone.
    QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.Centre(1));
    EXPECT_EQ(F.SelectedIndexes(), Range(1, 1));
    // Ended was true, so false shows that OnEndDrag ran again, this time with a target other than
    // the view.
    EXPECT_FALSE(Ended);

    // Near the bottom edge the view scrolls on its own.
    F.View.resize(F.View.width(), 200);
    QTest::mousePress(&F.View, Qt::LeftButton, {}, F.Centre(0));
    QMouseEvent Down(QEvent::MouseMove, QPointF(50, 198), F.View.mapToGlobal(QPointF(50, 198)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&F.View, &Down);
    EXPECT_TRUE(F.View.AutoScrolling());
    // Scrolling runs on a timer, so the check keeps handling events until the offset moves or two
    // seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(F.View.VertOffset() > 0, true, 2000);
    QTest::mouseRelease(&F.View, Qt::LeftButton, {}, QPoint(50, 150));
    EXPECT_FALSE(F.View.AutoScrolling());
}

} // namespace PictureViewTest
