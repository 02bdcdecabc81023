// Dancing characters: per-character rotations and offsets drawn at random and stored, edited
// either in a text style or in a field that keeps the values itself.
#pragma once

#include "foundation/widgets/ColumnGrid.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "text/TanzendeZeichenFeld.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QScrollBar;
class TFloatInput;
class TImgSpeedBtn;
class TPelCheckPanel;
class TSchriftInfo;

using TFrameNotify = std::function<void(QObject* Sender)>;
// The number of characters of the field's text.
using TOnGetCharCount = std::function<int32_t(QObject* Sender)>;

// r(m): a multiple of 0.1 from -m up to m - 0.1 from the program-wide generator; 0 for m = 0.
float RandomZeichenWert(float Max);

// A grid of one or more rows with one column per value; columns can be dragged onto another
// column. The owner paints the cells.
class TValueGrid : public TColumnGrid
{
public:
    explicit TValueGrid(QWidget* AOwner = nullptr);

    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t Value);
    // Raises OnSelectCell.
    void SetCol(int32_t Value) override;
    int32_t DefaultRowHeight() const { return FRowHeight; }
    void SetDefaultRowHeight(int32_t Value);
    // All columns fit the width.
    bool AllColsVisible() const;
    // In client coordinates; empty when not shown.
    QRect CellRect(int32_t ACol, int32_t ARow) const;
    // The column under X, -1 outside the cells.
    int32_t ColAt(QPoint P) const;

    std::function<void(TValueGrid* Sender, int32_t ACol, int32_t ARow, QPainter& Painter, const QRect& Rect,
                       bool Selected)>
        OnDrawCell;
    std::function<void(TValueGrid* Sender, int32_t ACol)> OnSelectCell;
    // A column was dropped onto another.
    std::function<void(TValueGrid* Sender, int32_t FromIndex, int32_t ToIndex)> OnColumnMoved;
    std::function<void(TValueGrid* Sender)> OnDblClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    int32_t VisibleColCount() const override;
    void UpdateScrollBar() override;

private:
    int32_t FRowCount = 1;
    int32_t FRowHeight = 24;
    int32_t FDragCol = -1;
};

class TFraTanzendeZeichen : public QWidget
{
public:
    explicit TFraTanzendeZeichen(QWidget* AOwner = nullptr);
    ~TFraTanzendeZeichen() override;

    // Style mode; the field is dropped.
    void SetInfos(TSchriftInfo* Info);
    // Field mode; the style is dropped.
    void SetInfos(TTanzendeZeichenFeld* Feld);

    TSchriftInfo* Info() const { return FInfo; }
    TTanzendeZeichenFeld* Feld() const { return FFeld; }

    TPelCheckPanel* CPRotate() const { return FCPRotate; }
    TImgSpeedBtn* BtnRotInsert() const { return FBtnRotInsert; }
    TImgSpeedBtn* BtnRotAdd() const { return FBtnRotAdd; }
    TImgSpeedBtn* BtnRotDelete() const { return FBtnRotDelete; }
    TFloatInput* FIMaxRotate() const { return FFIMaxRotate; }
    TFloatInput* FIAktRotate() const { return FFIAktRotate; }
    TValueGrid* DGRotates() const { return FDGRotates; }
    QPushButton* BtnRotAnzahl() const { return FBtnRotAnzahl; }
    QPushButton* BtnRotZufall() const { return FBtnRotZufall; }
    TPelCheckPanel* CPOffset() const { return FCPOffset; }
    TImgSpeedBtn* BtnOffInsert() const { return FBtnOffInsert; }
    TImgSpeedBtn* BtnOffAdd() const { return FBtnOffAdd; }
    TImgSpeedBtn* BtnOffDelete() const { return FBtnOffDelete; }
    TFloatInput* FIMaxOffsetX() const { return FFIMaxOffsetX; }
    TFloatInput* FIMaxOffsetY() const { return FFIMaxOffsetY; }
    TFloatInput* FIAktOffsetX() const { return FFIAktOffsetX; }
    TFloatInput* FIAktOffsetY() const { return FFIAktOffsetY; }
    TValueGrid* DGOffsets() const { return FDGOffsets; }
    QPushButton* BtnOffAnzahl() const { return FBtnOffAnzahl; }
    QPushButton* BtnOffZufall() const { return FBtnOffZufall; }

    // The character count the buttons use: the host's answer, 4 without a handler.
    int32_t CharCount();

    TFrameNotify OnChangeZeichen;
    TFrameNotify OnChangeInput;
    TOnGetCharCount OnGetCharCount;

private:
    // The values of whichever target is set.
    bool GetCharRotate() const;
    float GetMaxRotate() const;
    const std::vector<float>& GetRotates() const;
    bool GetCharOffset() const;
    float GetMaxOffsetX() const;
    float GetMaxOffsetY() const;
    const TPointFDynArray& GetOffsets() const;

    void Load();
    void SetRowHeights();
    void UpdateDeleteButtons();
    void ShowAktRotate();
    void ShowAktOffset();
    // Field mode: the laid-out characters are rebuilt.
    void ResetChars();
    void Changed();
    TGPPointF RandomOffset() const;

    void CPRotateChecked();
    void CPOffsetChecked();
    void BtnRotInsertClick();
    void BtnRotAddClick();
    void BtnRotDeleteClick();
    void BtnRotAnzahlClick();
    void BtnRotZufallClick();
    void BtnOffInsertClick();
    void BtnOffAddClick();
    void BtnOffDeleteClick();
    void BtnOffAnzahlClick();
    void BtnOffZufallClick();
    void FIMaxRotateChange();
    void FIAktRotateChange();
    void FIMaxOffsetXChange();
    void FIMaxOffsetYChange();
    void FIAktOffsetXChange();
    void FIAktOffsetYChange();
    void DGRotatesMoved(int32_t FromIndex, int32_t ToIndex);
    void DGOffsetsMoved(int32_t FromIndex, int32_t ToIndex);
    void DrawCell(TValueGrid* Grid, int32_t ACol, int32_t ARow, QPainter& Painter, const QRect& Rect,
                  bool Selected);

    TSchriftInfo* FInfo = nullptr;
    TTanzendeZeichenFeld* FFeld = nullptr;
    // What the controls edit: the field, or the style through an adapter.
    std::unique_ptr<TTanzendeZeichenFeld> FStyleTarget;
    TTanzendeZeichenFeld* FTarget = nullptr;
    bool FChanging = false;

    TPelCheckPanel* FCPRotate;
    TImgSpeedBtn* FBtnRotInsert;
    TImgSpeedBtn* FBtnRotAdd;
    TImgSpeedBtn* FBtnRotDelete;
    TFloatInput* FFIMaxRotate;
    TFloatInput* FFIAktRotate;
    TValueGrid* FDGRotates;
    QPushButton* FBtnRotAnzahl;
    QPushButton* FBtnRotZufall;
    TPelCheckPanel* FCPOffset;
    TImgSpeedBtn* FBtnOffInsert;
    TImgSpeedBtn* FBtnOffAdd;
    TImgSpeedBtn* FBtnOffDelete;
    TFloatInput* FFIMaxOffsetX;
    TFloatInput* FFIMaxOffsetY;
    TFloatInput* FFIAktOffsetX;
    TFloatInput* FFIAktOffsetY;
    TValueGrid* FDGOffsets;
    QPushButton* FBtnOffAnzahl;
    QPushButton* FBtnOffZufall;
};
