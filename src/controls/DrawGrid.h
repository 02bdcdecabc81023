// A small owner-drawn grid of one or two rows for the string and draw grids of the dialogs: fixed
// column width, a horizontal scroll bar, an object and a text per cell, selection events, columns
// moved by dragging a fixed cell, and cells dragged onto other grids after the system threshold.
#pragma once

#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtWidgets/QAbstractScrollArea>

#include <cstdint>
#include <functional>
#include <vector>

class TCanvas;
class TDrawGrid;

using TDrawGridCellEvent =
    std::function<void(TDrawGrid* Sender, int32_t ACol, int32_t ARow, const TRect& Rect, TGridDrawState State)>;
using TDrawGridSelectEvent = std::function<void(TDrawGrid* Sender, int32_t ACol, int32_t ARow, bool& CanSelect)>;
using TDrawGridMovedEvent = std::function<void(TDrawGrid* Sender, int32_t FromIndex, int32_t ToIndex)>;
using TDrawGridDragOverEvent =
    std::function<void(TDrawGrid* Sender, QObject* Source, int32_t X, int32_t Y, bool& Accept)>;
using TDrawGridDragDropEvent = std::function<void(TDrawGrid* Sender, QObject* Source, int32_t X, int32_t Y)>;
using TDrawGridNotify = std::function<void(TDrawGrid* Sender)>;

class TDrawGrid : public QAbstractScrollArea
{
public:
    // One row, no fixed row, columns 24 wide, rows 24 high, nothing selected.
    explicit TDrawGrid(QWidget* AOwner = nullptr);
    ~TDrawGrid() override;

    int32_t ColCount() const { return FColCount; }
    // Keeps the objects and texts of the columns that stay; the selection stays within the grid.
    void SetColCount(int32_t Value);
    // 1 or 2.
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t Value);
    // 0 or 1: the first row as a fixed header row.
    int32_t FixedRows() const { return FFixedRows; }
    void SetFixedRows(int32_t Value);
    int32_t DefaultColWidth() const { return FColWidth; }
    void SetDefaultColWidth(int32_t Value);
    int32_t RowHeights(int32_t Row) const;
    void SetRowHeights(int32_t Row, int32_t Value);
    // The height of all rows.
    int32_t GridHeight() const;

    // The selected column, -1 without columns. Setting it reports nothing.
    int32_t Col() const { return FCol; }
    void SetCol(int32_t Value);
    int32_t Row() const { return FRow; }
    int32_t LeftCol() const { return FLeftCol; }
    void SetLeftCol(int32_t Value);
    // Whole columns in the client width.
    int32_t VisibleColCount() const;
    // Every column fits.
    bool AllColumnsVisible() const { return VisibleColCount() >= FColCount; }

    void* Objects(int32_t ACol, int32_t ARow) const;
    void SetObjects(int32_t ACol, int32_t ARow, void* Value);
    QString Cells(int32_t ACol, int32_t ARow) const;
    void SetCells(int32_t ACol, int32_t ARow, const QString& Value);

    TRect CellRect(int32_t ACol, int32_t ARow) const;
    // -1, -1 outside every cell.
    void MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow) const;
    // The canvas of the cell being drawn; null outside painting.
    TCanvas* Canvas() const { return FCanvas; }
    // The brush colour the cell is drawn on (the selection colour for a selected cell).
    TColor CellColor() const { return FCellColor; }

    // A fixed cell dragged onto another column moves that column there.
    bool ColMoving() const { return FColMoving; }
    void SetColMoving(bool Value) { FColMoving = Value; }
    // A cell dragged past the system threshold starts a drag that other grids may take.
    bool DragCells() const { return FDragCells; }
    void SetDragCells(bool Value) { FDragCells = Value; }
    // A drag is running from this grid.
    bool Dragging() const { return FDragging; }

    // The column moved by code as by the mouse: objects and texts follow, then OnColumnMoved.
    void MoveColumn(int32_t FromIndex, int32_t ToIndex);

    TDrawGridCellEvent OnDrawCell;
    TDrawGridSelectEvent OnSelectCell;
    TDrawGridMovedEvent OnColumnMoved;
    TDrawGridDragOverEvent OnDragOver;
    TDrawGridDragDropEvent OnDragDrop;
    TDrawGridNotify OnDblClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct TCell
    {
        void* Object = nullptr;
        QString Text;
    };

    void UpdateScrollBar();
    void SelectColumn(int32_t ACol, int32_t ARow);
    // The grid under a global point and the point in its viewport.
    static TDrawGrid* GridAt(const QPoint& Global, QPoint& Local);
    void EndDrag(const QPoint& Global, bool Drop);

    int32_t FColCount = 0;
    int32_t FRowCount = 1;
    int32_t FFixedRows = 0;
    int32_t FColWidth = 24;
    std::vector<int32_t> FRowHeights{24, 24};
    int32_t FCol = -1;
    int32_t FRow = 0;
    int32_t FLeftCol = 0;
    std::vector<std::vector<TCell>> FCells;
    TCanvas* FCanvas = nullptr;
    TColor FCellColor = clWindow;
    bool FColMoving = false;
    bool FDragCells = false;
    // Mouse state: the press point and column, a header being moved, a drag running.
    bool FPressed = false;
    QPoint FPressAt;
    int32_t FPressCol = -1;
    bool FMovingHeader = false;
    bool FDragging = false;
};
