// The input grid in a right-to-left layout, and the area a column change repaints.
#include "InputGridEditSupport.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QRegion>

#include <functional>

namespace InputGridLayoutTest {

using namespace gridtest;

namespace {

// Collects the areas the grid's viewport paints.
class TPaintLog : public QObject
{
public:
    explicit TPaintLog(QWidget* Viewport) { Viewport->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion Painted;
};

} // namespace

TEST_F(EditGrid, RightToLeftMirrorsCellsClicksLinesAndSizing)
{
    Grid->SetOptions(Grid->Options() | igoColSizing);
    Form->setLayoutDirection(Qt::RightToLeft);
    Make({gctEditText, gctEditText, gctCheckBox}, 3);
    const int32_t w = Grid->viewport()->width();
    // column 0 starts at the right edge; every cell is its left-to-right place mirrored
    EXPECT_EQ(Grid->CellRect(0, 0).Right, w);
    for (int32_t c = 0; c < 3; ++c) {
        const TRect ltr = Grid->LtrCellRect(c, 1);
        EXPECT_EQ(Grid->CellRect(c, 1), Rect(w - ltr.Right, ltr.Top, w - ltr.Left, ltr.Bottom)) << c;
    }
    // a click finds the mirrored cell, and its editor lies on it
    Click(1, 2);
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_EQ(Grid->Row(), 2);
    ASSERT_NE(Grid->InplaceEditor(), nullptr);
    // (the text editor one pixel narrower, as everywhere)
    EXPECT_EQ(Grid->InplaceEditor()->Window()->geometry().adjusted(0, 0, 1, 0), ToQRect(Grid->CellRect(1, 2)));
    // the line between columns 0 and 1 is drawn left of column 0, and the caption reads from the right
    Grid->Columns()[0]->SetCaption(QStringLiteral("Name"));
    Grid->Columns()[0]->SetCapAlignment(taLeftJustify);
    const QImage image = Grid->viewport()->grab().toImage();
    const TRect c0 = Grid->CellRect(0, 0);
    EXPECT_EQ(image.pixelColor(c0.Left - 1, (c0.Top + c0.Bottom) / 2), ColorOf(clSilver));
    const TRect cap = Grid->CellRect(0, -1);
    const auto darkIn = [&](int32_t From, int32_t To) {
        int n = 0;
        for (int32_t x = From; x < To; ++x)
            for (int32_t y = cap.Top + 2; y < cap.Bottom - 2; ++y)
                n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    const int32_t mid = (cap.Left + cap.Right) / 2;
    EXPECT_GT(darkIn(mid, cap.Right), 10);
    EXPECT_EQ(darkIn(cap.Left + 2, mid - 10), 0);
    // dragging column 0's border, on its left side, to the left widens it
    const int before = Grid->Columns()[0]->Width();
    const QPoint from(cap.Left, cap.Top + 4);
    QTest::mousePress(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    ASSERT_EQ(Grid->State(), igsColSizing);
    QMouseEvent move(QEvent::MouseMove, from - QPoint(30, 0), Grid->viewport()->mapToGlobal(from - QPoint(30, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid->viewport(), &move);
    EXPECT_EQ(Grid->SizingLine(), from.x() - 30);
    QTest::mouseRelease(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, from - QPoint(30, 0));
    EXPECT_EQ(Grid->Columns()[0]->Width(), before + 30);
    EXPECT_EQ(Grid->CellRect(0, 0).Right, w);
}

TEST_F(EditGrid, RightToLeftRowHeaderLiesOnTheRight)
{
    Grid->SetOptions(Grid->Options() | igoRowHeader | igoRowIndicator);
    Form->setLayoutDirection(Qt::RightToLeft);
    Make({gctEditText, gctEditText}, 5);
    const TRect header = Grid->CellRect(-1, 4);
    EXPECT_EQ(header.Right, Grid->viewport()->width());
    ClickAt(Grid->viewport(), ToQRect(header).center());
    EXPECT_EQ(Grid->Col(), 0);
    EXPECT_EQ(Grid->Row(), 4);
    EXPECT_EQ(Grid->InplaceEditor(), nullptr);
}

// A column change repaints from the first column it moved or changed to the far edge; what lies
// before it stays as painted.
TEST_F(EditGrid, ColumnChangesRepaintFromTheFirstChangedColumn)
{
    const struct
    {
        const char* Name;
        bool RightToLeft;
        TInputGridOptions Extra;
        std::function<void(TGridColumns&)> Change;
        int32_t FromColumn; // -1: all, -2: nothing
        int32_t Columns = 6;
    } Cases[] = {
        {"caption", false, 0, [](TGridColumns& C) { C[2]->SetCaption(QStringLiteral("x")); }, 2},
        {"last width", false, 0, [](TGridColumns& C) { C[3]->SetWidth(40); }, 3},
        {"first width", false, 0, [](TGridColumns& C) { C[0]->SetWidth(40); }, 0},
        {"hidden", false, 0, [](TGridColumns& C) { C[1]->SetVisible(false); }, 1},
        {"added", false, 0, [](TGridColumns& C) { C.Add(); }, 6},
        {"deleted", false, 0, [](TGridColumns& C) { C.Delete(5); }, 5},
        {"moved", false, 0, [](TGridColumns& C) { C[3]->SetIndex(1); }, 1},
        {"out of view", false, 0, [](TGridColumns& C) { C[8]->SetCaption(QStringLiteral("x")); }, -2, 9},
        {"taller rows", false, 0, [](TGridColumns& C) { C[3]->SetGridColType(gctColorBox); }, -1},
        {"row header", false, igoRowHeader, [](TGridColumns& C) { C[3]->SetWidth(40); }, -1},
        {"batch", false, 0,
         [](TGridColumns& C) {
             C.BeginUpdate();
             C[3]->SetCaption(QStringLiteral("x"));
             C.EndUpdate();
         },
         -1},
        {"mirrored", true, 0, [](TGridColumns& C) { C[2]->SetCaption(QStringLiteral("x")); }, 2},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        TearDown();
        SetUp();
        if (K.RightToLeft)
            Form->setLayoutDirection(Qt::RightToLeft);
        Grid->SetOptions(Grid->Options() | K.Extra);
        Make({}, 3);
        for (int c = 0; c < K.Columns; ++c)
            Grid->Columns().Add()->SetWidth(60);
        QApplication::processEvents();
        // the changed column's place before the change, or after it for an added one
        TRect first = Grid->CellRect(std::max(K.FromColumn, 0), -1);
        TPaintLog log(Grid->viewport());
        K.Change(Grid->Columns());
        QApplication::processEvents();
        if (first.Width() <= 0)
            first = Grid->CellRect(K.FromColumn, -1);
        const QRect painted = log.Painted.boundingRect();
        const int32_t w = Grid->viewport()->width();
        if (K.FromColumn == -2)
            EXPECT_TRUE(log.Painted.isEmpty());
        else if (K.FromColumn == -1)
            EXPECT_EQ(painted, Grid->viewport()->rect());
        else if (K.RightToLeft) {
            EXPECT_EQ(painted.left(), 0);
            EXPECT_EQ(painted.right() + 1, first.Right);
        } else {
            EXPECT_EQ(painted.left(), first.Left);
            EXPECT_EQ(painted.right() + 1, w);
        }
    }
}

} // namespace InputGridLayoutTest
