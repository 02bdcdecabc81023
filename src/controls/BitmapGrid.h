// A grid of square cells over a list of values (integers or the caller's object references): the
// owner paints each cell and is told which cell the user selects. The grid never owns the objects.
#pragma once

#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtWidgets/QAbstractScrollArea>

#include <cstdint>
#include <functional>
#include <vector>

class TBitmapGrid;
class TCanvas;

using TDrawBmpCellEvent = std::function<void(TBitmapGrid* Sender, int32_t ACol, int32_t ARow, intptr_t Value,
                                             const TRect& Rect, TGridDrawState State)>;
using TSelectBmpCellEvent =
    std::function<void(TBitmapGrid* Sender, int32_t ACol, int32_t ARow, intptr_t Value)>;
using TGridNotifyEvent = std::function<void(QObject* Sender)>;
// Key, shift state; setting Key to 0 stops the grid's own handling of keys other than Left and Right.
using TGridKeyEvent = std::function<void(QObject* Sender, int32_t& Key, TShiftState Shift)>;

enum TGridOption : uint32_t
{
    goFixedVertLine = 0x001,
    goFixedHorzLine = 0x002,
    goVertLine = 0x004,
    goHorzLine = 0x008,
    goDrawFocusSelected = 0x010,
    goThumbTracking = 0x020,
};
using TGridOptions = uint32_t;

enum TScrollStyle
{
    ssNone,
    ssHorizontal,
    ssVertical,
    ssBoth
};

enum TFormBorderStyle
{
    bsNoBorder,
    bsSingleBorder
};

struct TGridRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

class TBitmapGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // No fixed cells, no lines, no focus frame, 40 x 40 cells, nothing selected, NoValue -1.
    explicit TBitmapGrid(QWidget* AOwner = nullptr);
    ~TBitmapGrid() override;

    // Appends a value; the row count becomes ceil(count / column count).
    void Add(intptr_t Value);
    // Replaces the values; the same row count rule.
    void Fill(const std::vector<int32_t>& Values);
    void Fill(const std::vector<void*>& List);
    // No values; one row remains.
    void Clear();
    // The value of a cell; -1 outside the grid or beyond the last value.
    intptr_t GetData(int32_t ACol, int32_t ARow) const;
    // Replaces the value of an existing cell; nothing otherwise.
    void SetData(int32_t ACol, int32_t ARow, intptr_t Value);
    int32_t Count() const { return static_cast<int32_t>(FData.size()); }

    // -1: none. Setting selects the cell without reporting it.
    int32_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int32_t Value);
    // NoValue when nothing is selected.
    intptr_t Value() const;
    // NoValue clears the selection; any other value selects its first cell, or none.
    void SetValue(intptr_t Value);
    intptr_t NoValue() const { return FNoValue; }
    void SetNoValue(intptr_t Value) { FNoValue = Value; }

    TRect CellRect(int32_t ACol, int32_t ARow) const;
    // The cell at a point of the client area; -1, -1 outside every cell.
    void MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow) const;

    // The canvas of the cell being painted; null outside painting.
    TCanvas* Canvas() const { return FCanvas; }
    int32_t Col() const { return FCol; }
    void SetCol(int32_t Value);
    int32_t Row() const { return FRow; }
    void SetRow(int32_t Value);
    TGridRect Selection() const { return {FCol, FRow, FCol, FRow}; }
    int32_t LeftCol() const { return FLeftCol; }
    void SetLeftCol(int32_t Value);
    int32_t TopRow() const { return FTopRow; }
    void SetTopRow(int32_t Value);
    // Extent of all cells, limited to the client area.
    int32_t GridHeight() const;
    int32_t GridWidth() const;
    bool EditorMode() const { return false; }
    void SetEditorMode(bool) {}

    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t Value);
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t Value);
    int32_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int32_t Value);
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int32_t Value);
    int32_t FixedCols() const { return FFixedCols; }
    void SetFixedCols(int32_t Value);
    int32_t FixedRows() const { return FFixedRows; }
    void SetFixedRows(int32_t Value);
    int32_t GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int32_t Value);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    TDrawBmpCellEvent OnDrawCell;
    TSelectBmpCellEvent OnSelectCell;
    TGridNotifyEvent OnTopLeftChanged;
    TGridNotifyEvent OnClick;
    TGridKeyEvent OnKeyDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void DrawCell(int32_t ACol, int32_t ARow, const TRect& Rect, TGridDrawState State);
    // The grid's cell-selection query; false for a cell beyond the last value.
    bool SelectCell(int32_t ACol, int32_t ARow);
    // Makes the cell the current one when it can be selected; reported unless changed from code.
    void MoveTo(int32_t ACol, int32_t ARow);
    void RowsFromCount();
    void MakeVisible(int32_t ACol, int32_t ARow);
    void StepItem(int32_t Delta);
    void UpdateScrollBars();
    int32_t ColWidthWithLine() const { return FDefaultColWidth + FGridLineWidth; }
    int32_t RowHeightWithLine() const { return FDefaultRowHeight + FGridLineWidth; }
    int32_t VisibleCols() const;
    int32_t VisibleRows() const;

    std::vector<intptr_t> FData;
    int32_t FItemIndex = -1;
    bool FNotClicked = false;
    intptr_t FNoValue = -1;

    TCanvas* FCanvas = nullptr;
    int32_t FColCount = 5;
    int32_t FRowCount = 1;
    int32_t FDefaultColWidth = 40;
    int32_t FDefaultRowHeight = 40;
    int32_t FFixedCols = 0;
    int32_t FFixedRows = 0;
    int32_t FGridLineWidth = 0;
    TGridOptions FOptions = 0;
    TScrollStyle FScrollBars = ssBoth;
    TFormBorderStyle FBorderStyle = bsSingleBorder;
    TColor FColor = clWindow;
    int32_t FCol = 0;
    int32_t FRow = 0;
    int32_t FLeftCol = 0;
    int32_t FTopRow = 0;
    bool FUpdatingScroll = false;
};
