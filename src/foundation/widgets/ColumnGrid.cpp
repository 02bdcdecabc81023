/*
 * Keeps the current column, the first shown column and the scroll bar of a grid in step. A new
 * count or width goes through the derived class's UpdateScrollBar before the repaint. The keys
 * hand SetCol unclamped values, such as -1 from Left at column 0, so the range check rests with
 * the derived class.
 */
#include "foundation/widgets/ColumnGrid.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>

TColumnGrid::TColumnGrid(QWidget* AOwner, int32_t ColCount, int32_t Col, int32_t ColWidth)
    : QWidget(AOwner), FScrollBar(new QScrollBar(Qt::Horizontal, this)), FColCount(ColCount), FCol(Col),
      FColWidth(ColWidth)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QObject::connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int Value) { SetLeftCol(Value); });
}

void TColumnGrid::SetColCount(int32_t Value)
{
    FColCount = std::max(Value, 0);
    if (FCol >= FColCount)
        FCol = FColCount - 1;
    if (FCol < 0 && FColCount > 0)
        FCol = 0;
    UpdateScrollBar();
    update();
}

void TColumnGrid::SetDefaultColWidth(int32_t Value)
{
    FColWidth = std::max(Value, 1);
    UpdateScrollBar();
    update();
}

void TColumnGrid::SetLeftCol(int32_t Value)
{
    // With 10 columns and 4 visible the last possible start is 6.
    Value = std::clamp(Value, 0, std::max(0, FColCount - VisibleColCount()));
    if (Value == FLeftCol)
        return;
    // Stored before the scroll bar is set, whose valueChanged calls back into here and must find
    // nothing left to do.
    FLeftCol = Value;
    if (FScrollBar->value() != Value)
        FScrollBar->setValue(Value);
    update();
}

void TColumnGrid::ScrollInView(int32_t ACol)
{
    if (ACol < FLeftCol)
        SetLeftCol(ACol);
    else if (ACol >= FLeftCol + VisibleColCount())
        SetLeftCol(ACol - VisibleColCount() + 1);
}

void TColumnGrid::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        SetCol(FCol - 1);
        break;
    case Qt::Key_Right:
        SetCol(FCol + 1);
        break;
    case Qt::Key_Home:
        SetCol(0);
        break;
    case Qt::Key_End:
        SetCol(FColCount - 1);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}
