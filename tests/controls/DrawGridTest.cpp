/*
 * Sends synthetic mouse events to live TDrawGrid widgets and checks what they select, move, drop
 * and scroll. Each test builds a TTwoGrids, a shown window with a source grid A and a drop target
 * B, and the mouse tests hook callbacks that record what the grids report. Click points come from
 * CellRect, so they follow the grid's own layout. The pointers stored in A's data row tell its
 * columns apart after a move or a change of the column count.
 */
#include "controls/DrawGrid.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace DrawGridTest {

namespace {

// Two grids side by side in one shown window; the first has a header row.
struct TTwoGrids
{
    // Must stay ahead of the grids: members are initialised in declaration order and both grids
    // take &Window as their parent, which also deletes them.
    QWidget Window;
    TDrawGrid* A = new TDrawGrid(&Window);
    TDrawGrid* B = new TDrawGrid(&Window);
    int Tags[6] = {10, 11, 12, 13, 14, 15};

    TTwoGrids()
    {
        A->setGeometry(0, 0, 200, 70);
        B->setGeometry(220, 0, 200, 70);
        A->SetRowCount(2);
        A->SetFixedRows(1);
        A->SetColCount(5);
        B->SetColCount(1);
        for (int C = 0; C < 5; ++C)
            A->SetObjects(C, 1, &Tags[C]);
        Window.resize(440, 80);
        Window.show();
        // EXPECT and not ASSERT, because a fatal gtest assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    QPoint Center(TDrawGrid* G, int C, int R) const
    {
        const TRect Rect = G->CellRect(C, R);
        return {(Rect.Left + Rect.Right) / 2, (Rect.Top + Rect.Bottom) / 2};
    }
    // Dereferences the stored pointer unchecked, so C must be a column that has an object, 0 to 4
    // after the constructor.
    int Tag(int C) const { return *static_cast<int*>(A->Objects(C, 1)); }
    // Press at From in the first grid, move far enough, release at To in grid Onto.
    void Drag(const QPoint& From, TDrawGrid* Onto, const QPoint& To)
    {
        QTest::mousePress(A->viewport(), Qt::LeftButton, {}, From);
        // The move has to pass Qt's drag threshold: with a start distance of 10 the pointer
        // travels 12 pixels.
        QMouseEvent Move(QEvent::MouseMove, QPointF(From + QPoint(QApplication::startDragDistance() + 2, 0)),
                         A->viewport()->mapToGlobal(QPointF(From)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(A->viewport(), &Move);
        const QPoint Global = Onto->viewport()->mapToGlobal(To);
        // Qt keeps sending mouse events to the widget that was pressed, so the release also goes
        // to A's viewport, with To converted into A's coordinates even when it lies over B.
        QMouseEvent Up(QEvent::MouseButtonRelease, QPointF(A->viewport()->mapFromGlobal(Global)), QPointF(Global),
                       Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(A->viewport(), &Up);
    }
};

} // namespace

TEST(DrawGrid, ClicksSelectUnlessRefused)
{
    TTwoGrids G;
    std::vector<int> Asked;
    bool Allow = true;
    G.A->OnSelectCell = [&](TDrawGrid*, int32_t C, int32_t R, bool& Can) {
        Asked.push_back(C * 10 + R);
        Can = Allow;
    };
    EXPECT_EQ(G.A->Col(), 0);
    QTest::mouseClick(G.A->viewport(), Qt::LeftButton, {}, G.Center(G.A, 2, 1));
    EXPECT_EQ(G.A->Col(), 2);
    Allow = false;
    // a header click asks for the cell below it
    QTest::mouseClick(G.A->viewport(), Qt::LeftButton, {}, G.Center(G.A, 3, 0));
    EXPECT_EQ(G.A->Col(), 2);
    // Entries are column * 10 + row: 21 is the accepted click, 31 the refused one, asked for row 1
    // although row 0 was clicked.
    EXPECT_EQ(Asked, (std::vector<int>{21, 31}));
}

TEST(DrawGrid, AHeaderDraggedOntoAColumnMovesIt)
{
    TTwoGrids G;
    G.A->SetColMoving(true);
    std::pair<int, int> Moved{-1, -1};
    G.A->OnColumnMoved = [&](TDrawGrid*, int32_t From, int32_t To) { Moved = {From, To}; };
    QTest::mousePress(G.A->viewport(), Qt::LeftButton, {}, G.Center(G.A, 2, 0));
    QTest::mouseRelease(G.A->viewport(), Qt::LeftButton, {}, G.Center(G.A, 0, 0));
    EXPECT_EQ(Moved, std::make_pair(2, 0));
    // Column 2 is taken out and inserted at 0, so 10, 11, 12 becomes 12, 10, 11.
    EXPECT_EQ(G.Tag(0), 12);
    EXPECT_EQ(G.Tag(1), 10);
    EXPECT_EQ(G.Tag(2), 11);
    // without column moving a header drag moves nothing
    G.A->SetColMoving(false);
    Moved = {-1, -1};
    QTest::mousePress(G.A->viewport(), Qt::LeftButton, {}, G.Center(G.A, 2, 0));
    QTest::mouseRelease(G.A->viewport(), Qt::LeftButton, {}, G.Center(G.A, 0, 0));
    EXPECT_EQ(Moved, std::make_pair(-1, -1));
}

TEST(DrawGrid, ACellDragDropsOnlyWhereItIsAccepted)
{
    struct TCase
    {
        bool DragCells;
        bool Accept;
        bool Dropped;
    };
    for (const TCase& C : {TCase{true, true, true}, TCase{true, false, false}, TCase{false, true, false}}) {
        TTwoGrids G;
        G.A->SetDragCells(C.DragCells);
        QObject* Offered = nullptr;
        bool Dropped = false;
        G.B->OnDragOver = [&](TDrawGrid*, QObject* Source, int32_t, int32_t, bool& Accept) {
            Offered = Source;
            Accept = C.Accept;
        };
        G.B->OnDragDrop = [&](TDrawGrid*, QObject* Source, int32_t, int32_t) { Dropped = Source == G.A; };
        G.Drag(G.Center(G.A, 1, 1), G.B, G.Center(G.B, 0, 0));
        EXPECT_EQ(Dropped, C.Dropped) << C.DragCells << C.Accept;
        // With DragCells off, B is never asked and Offered stays null; a refused drag still
        // reaches OnDragOver.
        EXPECT_EQ(Offered == G.A, C.DragCells);
        EXPECT_FALSE(G.A->Dragging());
    }
}

TEST(DrawGrid, MoreColumnsThanFitScrollByColumns)
{
    TTwoGrids G;
    EXPECT_TRUE(G.A->AllColumnsVisible());
    G.A->SetColCount(30);
    EXPECT_FALSE(G.A->AllColumnsVisible());
    EXPECT_GT(G.A->horizontalScrollBar()->maximum(), 0);
    G.A->SetLeftCol(20);
    EXPECT_EQ(G.A->LeftCol(), 20);
    // Cell rectangles are relative to the scrolled view, so the leftmost visible column starts at
    // 0.
    EXPECT_EQ(G.A->CellRect(20, 1).Left, 0);
    // the kept objects stay, new columns have none
    EXPECT_EQ(G.Tag(4), 14);
    EXPECT_EQ(G.A->Objects(29, 1), nullptr);
}

} // namespace DrawGridTest
