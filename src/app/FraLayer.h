#pragma once

// The frame of one layer in the inspector's layer area: a header with the visibility and
// printability buttons, the name and the fold button, the owner-drawn list of the layer's
// fields (front-most first) and a sizing bar.

#include "document/LayerPanel.h"
#include "foundation/widgets/DataComboBox.h"

#include <QtWidgets/QWidget>

#include <cstdint>

class QMenu;
class QToolButton;
class TFrmFeldInspektor;
class TInfoLabel;

// The frame's field list; every entry carries its field.
class TLayerFieldList : public TMyListBox, public TLayerListBox
{
public:
    explicit TLayerFieldList(QWidget* Owner);

    void Clear() override;
    int32_t Count() const override;
    void Insert(int32_t Index, const QString& Text, TFeldBasis* Feld) override;
    void Delete(int32_t Index) override;
    bool Selected(int32_t Index) const override;
    void SetSelected(int32_t Index, bool Value) override;
    TFeldBasis* Object(int32_t Index) const override;
    void Repaint() override;

    // The entry under a point of the viewport, the entry count below the last one.
    int32_t DropIndex(const QPoint& Pos) const;
    int32_t SelectedCount() const;

protected:
    void DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State) override;
    void startDrag(Qt::DropActions Actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    friend class TFraLayerWidget;
    class TFraLayerWidget* Frame() const;
};

class TFraLayerWidget : public QWidget, public TFraLayer
{
public:
    TFraLayerWidget();
    ~TFraLayerWidget() override;

    void SetLayer(TLayer* Layer) override;
    void SetActive(bool Value) override;
    bool Active() const override { return FActive; }
    TLayerListBox* LBFelder() override { return FList; }

    TLayer* Layer() const { return FLayer; }
    void SetSichtbar(bool Value);
    void SetDruckbar(bool Value);
    bool Closed() const { return FClosed; }
    // The fold button: folds an open frame, unfolds a folded one.
    void BtnOpenCloseClick();
    // The sizing bar's drag from vertical position From to To (frame coordinates).
    void SizingDrag(int32_t From, int32_t To);
    // Drops the selected entries of Source at list entry Index.
    void DropFrom(TLayerFieldList* Source, int32_t Index);
    // The pop-up menu as it would open now, with its enable rules; the caller owns it.
    QMenu* CreateFelderMenu(QWidget* Parent);

    QToolButton* BtnSichtbar = nullptr;
    QToolButton* BtnDruckbar = nullptr;
    QToolButton* BtnOpenClose = nullptr;
    TInfoLabel* TxtName = nullptr;
    QWidget* PnLayer = nullptr;
    QWidget* PnSizing = nullptr;
    TLayerFieldList* List() const { return FList; }

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;

private:
    void BtnSichtbarClick();
    void BtnDruckbarClick();
    void ListChanged();
    void Activate();
    void ShowState();
    void UpdateHeader();
    void MoveSelTo(bool Top);
    void MoveToLayer(TLayer* Target);
    void CopyToLayer(TLayer* Target);
    void Refill();

    TLayer* FLayer = nullptr;
    bool FActive = false;
    bool FClosed = false;
    int32_t FDeltaY = 0;
    bool FFilling = false;
    TLayerFieldList* FList = nullptr;
};

// The main window's requests from the frames and the inspector (posted or sent).
// Repaints the whole design view after a change to layers or their fields.
void RepaintLayerPreview();
void PostMainMessage(uint32_t Msg);
void SendMainMessage(uint32_t Msg);
