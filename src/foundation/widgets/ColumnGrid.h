// What the small grids with one column per value share: fixed-width columns, the current one,
// the first one shown with a horizontal scroll bar, and the keys that move the current column.
#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>

class QScrollBar;

class TColumnGrid : public QWidget
{
public:
    int32_t ColCount() const { return FColCount; }
    // The current column stays inside; the first is taken when there was none.
    void SetColCount(int32_t Value);
    // The current column, -1 without columns.
    int32_t Col() const { return FCol; }
    virtual void SetCol(int32_t Value) = 0;
    int32_t DefaultColWidth() const { return FColWidth; }
    void SetDefaultColWidth(int32_t Value);
    // The first column shown.
    int32_t LeftCol() const { return FLeftCol; }
    void SetLeftCol(int32_t Value);
    QScrollBar* ScrollBar() const { return FScrollBar; }

protected:
    TColumnGrid(QWidget* AOwner, int32_t ColCount, int32_t Col, int32_t ColWidth);

    // Columns that fit the width, at least one.
    virtual int32_t VisibleColCount() const = 0;
    virtual void UpdateScrollBar() = 0;
    void ScrollInView(int32_t ACol);
    // Left, Right, Home and End set the current column.
    void keyPressEvent(QKeyEvent* e) override;

    QScrollBar* FScrollBar;
    int32_t FColCount;
    int32_t FCol;
    int32_t FLeftCol = 0;
    int32_t FColWidth;
};
