// The frame that edits the fill of a generated pattern's elements in place: one radio per kind with
// the controls of that kind, and a colour list for the multi-colour kind.
#pragma once

#include "fills/ui/FillKindsFrame.h"
#include "foundation/widgets/ColumnGrid.h"
#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QScrollBar;
class TColorBlend;
class TDataComboBox;
class TGPHatchStyleBox;
class TGPMusterBox;
class TImgButton;
class TImgSpeedBtn;
class TMyCheckBox;
class TMyRadioButton;
class TPatternFill;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;

using TFrameNotify = std::function<void(QObject* Sender)>;

// A grid of one fixed row and one data row whose columns can be dragged to a new place; the
// owner paints the cells.
class TFillColorGrid : public TColumnGrid
{
public:
    explicit TFillColorGrid(QWidget* AOwner = nullptr);

    void SetCol(int32_t Value) override;
    // Row 0 reads the fixed row's height and any other value reads the data row's, so
    // RowHeights(5) gives the same as RowHeights(1) and no index can leave the two-entry array.
    int32_t RowHeights(int32_t Row) const { return FRowHeights[Row == 0 ? 0 : 1]; }
    void SetRowHeights(int32_t Row, int32_t Value);
    int32_t VisibleColCount() const override;
    // In client coordinates; empty when not shown.
    QRect CellRect(int32_t ACol, int32_t ARow) const;

    // Empty until the owner sets it, as are the three callbacks below. Calling an empty
    // std::function throws std::bad_function_call, so test a callback before firing it.
    std::function<void(TFillColorGrid* Sender, int32_t ACol, int32_t ARow, QPainter& Painter, const QRect& Rect,
                       bool Selected)>
        OnDrawCell;
    std::function<void(TFillColorGrid* Sender, int32_t ACol)> OnSelectCell;
    std::function<void(TFillColorGrid* Sender, int32_t FromIndex, int32_t ToIndex)> OnColumnMoved;
    std::function<void(TFillColorGrid* Sender)> OnDblClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void UpdateScrollBar() override;

private:
    int32_t ColAt(int32_t X) const;

    // Entry 0 is the fixed row and entry 1 the data row, the same mapping RowHeights uses.
    int32_t FRowHeights[2] = {16, 32};
    // Starts at -1, which is no valid column index, so column 0 can still be told apart from no
    // column.
    int32_t FDragFrom = -1;
    bool FDragging = false;
};

class TFraPatternFill : public TFillKindsFrame
{
public:
    explicit TFraPatternFill(QWidget* AOwner = nullptr);
    ~TFraPatternFill() override;

    // Shows Value and edits it from then on; it stays the caller's.
    void SetInfos(TPatternFill* Value);
    // Null until SetInfos has been given a pattern fill, so callers have to allow for that.
    TPatternFill* PatternFill() const { return FPatternFill; }

    TMyRadioButton* RBMehrfarbig() const { return FRBMehrfarbig; }
    TPelPanel* PnMehrfarbig() const { return FPnMehrfarbig; }
    TPelColorBox* CBCurrentColor() const { return FCBCurrentColor; }
    TFillColorGrid* DGColors() const { return FDGColors; }
    TImgSpeedBtn* BtnColorAppend() const { return FBtnColorAppend; }
    TImgSpeedBtn* BtnColorInsert() const { return FBtnColorInsert; }
    TImgSpeedBtn* BtnColorDelete() const { return FBtnColorDelete; }
    TMyCheckBox* CBRandom() const { return FCBRandom; }
    TMyCheckBox* CBExtInfo1() const { return FCBExtInfo1; }
    TMyCheckBox* CBExtInfo2() const { return FCBExtInfo2; }
    TPelPanel* PnExtColor() const { return FPnExtColor; }
    QLabel* LbExtColor() const { return FLbExtColor; }
    TPelColorBox* CBExtColor() const { return FCBExtColor; }
    TMyRadioButton* RBZufaellig() const { return FRBZufaellig; }
    TPelPanel* PnZufaellig() const { return FPnZufaellig; }
    TDataComboBox* CBColorRange() const { return FCBColorRange; }
    TMyCheckBox* CBGrayAllowed() const { return FCBGrayAllowed; }

protected:
    void EnableKinds(bool Value) override;

private:
    void KindClicked(TMyRadioButton* Radio);
    // This override and the two after it are private, yet the base class still reaches them
    // through virtual dispatch. That lets the code in TFillKindsFrame work on this frame's data
    // without knowing TPatternFill.
    TBlendInfo* EditedBlend() const override;
    TGPHatchInfo* EditedHatch() const override;
    void TakeTexture(TGPTexture* Texture) override;
    void DrawColorCell(int32_t ACol, int32_t ARow, QPainter& Painter, const QRect& Rect, bool Selected);
    void ColorCellSelected(int32_t ACol);
    // All three parameters are non-const references, so the caller's own colour, alpha and changed
    // flag can be altered by the handler.
    void CurrentColorRequest(TColor& Color, uint8_t& Alpha, bool& Changed);
    void ColorAppend();
    void ColorInsert();
    void ColorDelete();
    void ColorsChanged();
    void UpdateRowHeights();

    // Borrowed from the caller of SetInfos. The object has to outlive its use here, or be replaced
    // through SetInfos before it is destroyed.
    TPatternFill* FPatternFill = nullptr;

    // The control pointers from here down have no initialiser and hold indeterminate values until
    // the constructor assigns them. A control added to this list needs its assignment there before
    // its getter is used.
    TMyRadioButton* FRBMehrfarbig;
    TPelPanel* FPnMehrfarbig;
    QLabel* FLbCurrentColor;
    TPelColorBox* FCBCurrentColor;
    TFillColorGrid* FDGColors;
    TImgSpeedBtn* FBtnColorAppend;
    TImgSpeedBtn* FBtnColorInsert;
    TImgSpeedBtn* FBtnColorDelete;
    TMyCheckBox* FCBRandom;
    TMyCheckBox* FCBExtInfo1;
    TMyCheckBox* FCBExtInfo2;
    TPelPanel* FPnExtColor;
    QLabel* FLbExtColor;
    TPelColorBox* FCBExtColor;
    TMyRadioButton* FRBZufaellig;
    TPelPanel* FPnZufaellig;
    TDataComboBox* FCBColorRange;
    TMyCheckBox* FCBGrayAllowed;
};
