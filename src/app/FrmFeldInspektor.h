#pragma once

// The object and layer inspector beside the canvas: the fields of the current page by kind in a
// tree, and the layers of the page as a stack of frames with the layer buttons below them.

#include "document/DesignState.h"
#include "document/Layers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QToolButton;
class QTreeWidgetItem;
class TExtDialog;
class TFeldBasis;
class TFraLayerWidget;
class TInspektorTreeView;
class TMyDockTree;
class TMyPageControl;
class TMyTabSheet;
class TPelScrollBox;
class TQorDocument;
class TUndoRedo;

using TSelectField = std::function<void(TFeldBasis* Feld, bool ClearSelBuffer, bool DoEdit)>;

class TFrmFeldInspektor : public QWidget, public TInspectorService, public TLayerInspector
{
public:
    explicit TFrmFeldInspektor(QWidget* Parent = nullptr);
    ~TFrmFeldInspektor() override;

    // Docks into the panel, filling it, and shows the form.
    void DockToMain(QWidget* DockPanel);
    // The document of the window the inspector is docked to; its undo history records the
    // steps of the layer buttons and the layer frames. None: no step is recorded.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }
    TQorDocument* Document() const { return FDocument; }
    TUndoRedo* UndoRedo() const;
    bool Floating() const;
    // Takes the form out of its panel as a tool window that stays on top, at the global point.
    void Float(const QPoint& At);
    void ClearAll();
    void CheckLayerBtns();
    void AddLayer(TLayer* NewLayer, TLayer* FieldsFromLayer);
    void DeleteLayer(TLayer* DelLayer, TLayer* NewAktLayer);
    // Lays the current page's frames out again (after a frame's height changed).
    void Relayout();

    // ---- layer buttons
    void BtnLayerNewClick();
    void BtnLayerEditClick();
    void BtnLayerDupClick();
    void BtnLayerUpClick();
    void BtnLayerDownClick();
    void BtnLayerTopClick();
    void BtnLayerBottomClick();
    void BtnLayerDelClick();

    // ---- TInspectorService
    TInspektorNode* AddChild(TInspektorNode* Parent) override;
    void UpdateNode(TInspektorNode* Node, const QString& Text, void* Data, int32_t ImageIndex,
                    int32_t SelectedIndex) override;
    void SelectNode(TInspektorNode* Node, bool Selected) override;
    void DeleteNode(TInspektorNode* Node) override;
    TInspektorNode* InsertTopNode(int32_t Index) override;
    int32_t ChildCount(TInspektorNode* Node) const override;

    // ---- TLayerInspector
    void RemoveFrame(TFraLayer* Frame) override;
    int32_t PlaceFrame(TFraLayer* Frame, int32_t Top) override;
    void ScrollInView(TFraLayer* Frame) override;
    void RepaintTree() override;
    void BeginTreeUpdate() override;
    void EndTreeUpdate() override;
    void ClearTree() override;

    // A frame is being freed.
    void FrameGone(TFraLayerWidget* Frame);
    // The tree item of a field, none when it has no node.
    QTreeWidgetItem* ItemOf(const TFeldBasis* Feld) const;

    // Pictures of the inspector by name, and the 16-pixel picture of a field kind.
    static QIcon Picture(const QString& Name);
    static QImage KindImage16(int32_t FeldType);

    TSelectField FOnSelectField;
    // The main window's message handler: Post true for posted messages.
    std::function<void(uint32_t Msg, bool Post)> OnMainMessage;

    TMyPageControl* PageControl1 = nullptr;
    TMyTabSheet* TSFeldInspektor = nullptr;
    TMyTabSheet* TSEbenen = nullptr;
    TInspektorTreeView* TVFelder = nullptr;
    QWidget* PnEbenenBtns = nullptr;
    TPelScrollBox* SBEbenen = nullptr;
    TMyDockTree* DockTree = nullptr;
    QToolButton* BtnLayerNew = nullptr;
    QToolButton* BtnLayerEdit = nullptr;
    QToolButton* BtnLayerDup = nullptr;
    QToolButton* BtnLayerUp = nullptr;
    QToolButton* BtnLayerDown = nullptr;
    QToolButton* BtnLayerDel = nullptr;
    QToolButton* BtnLayerTop = nullptr;
    QToolButton* BtnLayerBottom = nullptr;
    std::unique_ptr<TExtDialog> DlgDoppelterName;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class TNode;
    TNode* NodeOf(TInspektorNode* Node) const;
    void FreeNodes(QTreeWidgetItem* Item);
    void PageControl1Change();
    void Moved(void (TLayers::*Move)(TLayer*));
    void FitFrames();

    std::vector<std::unique_ptr<TNode>> FNodes;
    QPointer<QWidget> FDockPanel;
    TQorDocument* FDocument = nullptr;
    bool FOldFloating = false;
    bool FEnding = false;
};

// The current main window's inspector; without a main window the inspector made last that no
// window holds; none before one is created.
TFrmFeldInspektor* FrmFeldInspektor();

class TFrmMain;

// Docks the inspector into the main window and connects it with the window, the undo list and
// the layers of every page (the first idle stage).
void DockFeldInspektor(TFrmMain* Main);
// Rebuilds the tree from the current page (after reading a layout or switching pages).
void RefreshFeldInspektor();
