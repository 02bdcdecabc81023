/*
 * Builds the dockable inspector panel with two tabs: a tree of the document's fields in groups,
 * and the stacked frames of the layers above a row of layer buttons. Outside code fills the tree
 * through AddChild, InsertTopNode and UpdateNode. The nodes they return belong to FNodes, while
 * the fields keep plain pointers to them, so tree items, nodes and field pointers have to be
 * released together. Mouse clicks in the tree travel the other way, through the FOnSelectField
 * callback. The layer buttons work on the current TLayers set, then refresh the frames and the
 * buttons' enabled state. Docking and floating reparent the same widget.
 */
#include "app/FrmFeldInspektor.h"

#include "app/DMZentral.h"
#include "app/DlgLayerLoeschen.h"
#include "app/FraLayer.h"
#include "app/InspektorTree.h"
#include "app/Qor_Main.h"
#include "controls/MyTabCtrls.h"
#include "controls/PelScrollBox.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/ExtDlg.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// The inspectors alive, in the order they were made.
static std::vector<TFrmFeldInspektor*>& LiveInspektoren()
{
    // Built on the first call, so it exists however early an inspector is made. The last entry is
    // the newest inspector and serves as fallback in FrmFeldInspektor() and in the destructor.
    static std::vector<TFrmFeldInspektor*> Inspektoren;
    return Inspektoren;
}

namespace {

// Field pointer stored as quintptr, set by UpdateNode on child items only.
constexpr int TreeFieldRole = Qt::UserRole + 1;
// Back pointer from the item to its TNode; FreeNodes uses it to find the entry in FNodes.
constexpr int TreeNodeRole = Qt::UserRole + 2;
// Marks a node text as shortened; the tooltip then asks the field for its text.
constexpr QChar Ellipsis(0x2026);

struct TBtnRow
{
    // Doubles as the button's object name, by which DockToMain finds it again to reload the
    // picture.
    const char* Name;
    // Read as UTF-8 because of the umlauts; Name and Picture are read as Latin-1 and must stay
    // plain ASCII.
    const char* Hint;
    const char* Picture;
};

// In the order the panel shows them.
const TBtnRow LayerButtons[] = {
    {"BtnLayerNew", "Neue Ebene hinzufügen", "EbeneNeu"},
    {"BtnLayerEdit", "Name der Ebene ändern", "EbeneName"},
    {"BtnLayerDup", "Ebene duplizieren", "EbeneDuplizieren"},
    {"BtnLayerUp", "Ebene eins höher\r\nverschieben", "EbeneHoeher"},
    {"BtnLayerDown", "Ebene eins tiefer\r\nverschieben", "EbeneTiefer"},
    {"BtnLayerDel", "Ebene löschen", "EbeneLoeschen"},
    {"BtnLayerTop", "Ebene ganz nach\r\noben verschieben", "EbeneGanzOben"},
    {"BtnLayerBottom", "Ebene ganz nach\r\nunten verschieben", "EbeneGanzUnten"},
};

} // namespace

// A tree node: its item in the tree.
class TFrmFeldInspektor::TNode : public TInspektorNode
{
public:
    explicit TNode(QTreeWidgetItem* I) : Item(I) {}
    // Not owned: the item belongs to the tree and must not be used after DeleteNode or ClearTree.
    QTreeWidgetItem* Item;
};

// ---------------------------------------------------------------- tree view

TInspektorTreeView::TInspektorTreeView(TFrmFeldInspektor* Owner, QWidget* Parent) : QTreeWidget(Parent), FOwner(Owner)
{
    setObjectName(QStringLiteral("TVFelder"));
    setHeaderHidden(true);
    setIndentation(25);
    setIconSize(QSize(16, 16));
    // Lets several items be marked at once, since the marks mirror the document's selection and
    // not a choice made in the tree.
    setSelectionMode(QAbstractItemView::MultiSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Delivers move events without a pressed button, which mouseMoveEvent needs to change the
    // cursor on mere hovering.
    setMouseTracking(true);
}

// Null for no item, for a group (top-level item) and for a child that UpdateNode has not filled
// yet. Callers rely on this to tell field nodes from the rest.
TFeldBasis* TInspektorTreeView::FieldOf(const QTreeWidgetItem* Item)
{
    if (!Item || !Item->parent())
        return nullptr;
    return reinterpret_cast<TFeldBasis*>(Item->data(0, TreeFieldRole).value<quintptr>());
}

// Grays the fields that are not on the active layer. An empty brush removes the item's own colour,
// so the palette's text colour applies again. Has to run again whenever the active layer changes.
void TInspektorTreeView::UpdateColors()
{
    TLayer* Akt = TLayers::GetAktLayer();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* Group = topLevelItem(i);
        for (int j = 0; j < Group->childCount(); ++j) {
            QTreeWidgetItem* Item = Group->child(j);
            TFeldBasis* Feld = FieldOf(Item);
            const bool Other = Feld && Feld->Layer() != Akt;
            Item->setForeground(0, Other ? QBrush(Qt::gray) : QBrush());
        }
    }
}

void TInspektorTreeView::mousePressEvent(QMouseEvent* e)
{
    // Remembered for the release: letting go of Shift or Ctrl before the mouse button still counts
    // as an adding click.
    FPressShift = e->modifiers();
    QTreeWidgetItem* Item = itemAt(e->position().toPoint());
    // Field nodes show the document's selection; a press does not change it by itself.
    if (FieldOf(Item) && e->button() == Qt::LeftButton) {
        // Moves only the current item; NoUpdate leaves the marks alone until the document's
        // selection changes them.
        setCurrentItem(Item, 0, QItemSelectionModel::NoUpdate);
        return;
    }
    QTreeWidget::mousePressEvent(e);
}

// Turns a click into a selection request. The field under the release point is taken, together
// with the modifiers stored at the press.
void TInspektorTreeView::mouseReleaseEvent(QMouseEvent* e)
{
    QTreeWidgetItem* Item = itemAt(e->position().toPoint());
    TFeldBasis* Feld = FieldOf(Item);
    if (!Feld || e->button() != Qt::LeftButton) {
        QTreeWidget::mouseReleaseEvent(e);
        return;
    }
    // Qt sends a second release after a double click. Without this check it would request the same
    // field again as a single click, after mouseDoubleClickEvent has already handled it.
    if (FDouble) {
        FDouble = false;
        return;
    }
    const bool Adding = (FPressShift & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    // Adding needs an existing selection: Ctrl+click with SelCount() 0 goes to the else branch and
    // selects like a plain click. With a selection present, a field of another layer is ignored,
    // so the selection stays within the active layer.
    if (TEditHelper* Helper = WindowEditHelper(); Adding && Helper && Helper->SelCount() > 0) {
        if (Feld->Layer() == TLayers::GetAktLayer() && FOwner->FOnSelectField)
            FOwner->FOnSelectField(Feld, false, false);
    } else {
        // The field's layer becomes active before the callback runs, so the receiver already finds
        // the right active layer.
        if (TLayers* L = TLayers::GetAktLayers(); L && Feld->Layer())
            L->ActivateLayer(Feld->Layer());
        if (FOwner->FOnSelectField)
            FOwner->FOnSelectField(Feld, true, false);
    }
}

void TInspektorTreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    TFeldBasis* Feld = FieldOf(itemAt(e->position().toPoint()));
    if (!Feld) {
        QTreeWidget::mouseDoubleClickEvent(e);
        return;
    }
    // Tells the release that follows to do nothing. The callback's last argument is true only from
    // here, which is how the receiver tells a double click from a single one.
    FDouble = true;
    if (TLayers* L = TLayers::GetAktLayers(); L && Feld->Layer())
        L->ActivateLayer(Feld->Layer());
    if (FOwner->FOnSelectField)
        FOwner->FOnSelectField(Feld, true, true);
}

void TInspektorTreeView::mouseMoveEvent(QMouseEvent* e)
{
    TFeldBasis* Feld = FieldOf(itemAt(e->position().toPoint()));
    // Reads the modifiers held now, unlike the release, which uses those from the press.
    const bool Adding = (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    if (Adding && Feld && Feld->Layer() != TLayers::GetAktLayer())
        viewport()->setCursor(Qt::ForbiddenCursor);
    else
        viewport()->unsetCursor();
    // With the left button down the base class would mark items as the mouse drags over them, out
    // of step with the document's selection.
    if (!(e->buttons() & Qt::LeftButton))
        QTreeWidget::mouseMoveEvent(e);
}

bool TInspektorTreeView::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* H = static_cast<QHelpEvent*>(e);
        QTreeWidgetItem* Item = itemAt(H->pos());
        if (!Item) {
            QToolTip::hideText();
            return true;
        }
        QString Hint = Item->text(0);
        // Only a text containing the ellipsis is replaced; other nodes, groups included, show
        // their text as it stands.
        if (TFeldBasis* Feld = FieldOf(Item); Feld && Hint.contains(Ellipsis))
            Hint = Feld->GetText(0, false);
        QToolTip::showText(H->globalPos(), Hint, viewport());
        // Reports the event as handled, so the base class does not put up a tooltip of its own.
        return true;
    }
    return QTreeWidget::viewportEvent(e);
}

// ---------------------------------------------------------------- dock grabber

TMyDockTree::TMyDockTree(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("DockTree"));
    setFixedHeight(GrabberSize);
    setCursor(Qt::SizeAllCursor);
}

QRect TMyDockTree::CloseRect() const
{
    // The square at the right end; painting, dragging and closing all use it, so the drawn cross
    // and the clickable area stay the same.
    return QRect(width() - GrabberSize, 0, GrabberSize, GrabberSize);
}

void TMyDockTree::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    // Two raised lines at 3 and 6 pixels from the top.
    for (int Y : {3, 6}) {
        P.setPen(palette().color(QPalette::Light));
        // The lines end 2 pixels before the close square. With the dark line one pixel below the
        // light one, the pairs lie at 3/4 and 6/7.
        P.drawLine(2, Y, width() - GrabberSize - 2, Y);
        P.setPen(palette().color(QPalette::Dark));
        P.drawLine(2, Y + 1, width() - GrabberSize - 2, Y + 1);
    }
    const QRect C = CloseRect().adjusted(2, 2, -2, -2);
    P.setPen(QPen(palette().color(QPalette::ButtonText), 1.5));
    P.setRenderHint(QPainter::Antialiasing);
    P.drawLine(C.topLeft(), C.bottomRight());
    P.drawLine(C.topRight(), C.bottomLeft());
}

void TMyDockTree::mousePressEvent(QMouseEvent* e)
{
    // Kept in the grabber's coordinates: it decides between drag and close, and gives the offset
    // of the floating window.
    FPress = e->position().toPoint();
    FPressed = e->button() == Qt::LeftButton;
}

void TMyDockTree::mouseMoveEvent(QMouseEvent* e)
{
    // A press that began on the close square never turns into a drag.
    if (!FPressed || CloseRect().contains(FPress))
        return;
    if ((e->position().toPoint() - FPress).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the callback, so one press undocks once and its release cannot close the
        // form.
        FPressed = false;
        if (OnUndock)
            OnUndock(e->globalPosition().toPoint() - FPress);
    }
}

void TMyDockTree::mouseReleaseEvent(QMouseEvent* e)
{
    // Both press and release must lie in the square, so sliding off it cancels the close. Worked
    // out before FPressed is reset.
    const bool Close = FPressed && CloseRect().contains(e->position().toPoint()) && CloseRect().contains(FPress);
    FPressed = false;
    if (Close && OnClose)
        OnClose();
}

// ---------------------------------------------------------------- form

TFrmFeldInspektor::TFrmFeldInspektor(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FrmFeldInspektor"));
    setWindowTitle(QStringLiteral("Objektübersicht"));
    // PlaceFrame and FitFrames take this value less 4 as the least frame width: 235 - 4 = 231.
    setMinimumWidth(235);
    setMinimumHeight(180);
    resize(235, 322);
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    DockTree = new TMyDockTree(this);
    Column->addWidget(DockTree);

    PageControl1 = new TMyPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->SetTabHeight(30);
    Column->addWidget(PageControl1, 1);
    TSFeldInspektor = new TMyTabSheet(PageControl1);
    TSFeldInspektor->setObjectName(QStringLiteral("TSFeldInspektor"));
    TSFeldInspektor->SetCaption(QStringLiteral("Objektübersicht"));
    TSEbenen = new TMyTabSheet(PageControl1);
    TSEbenen->setObjectName(QStringLiteral("TSEbenen"));
    TSEbenen->SetCaption(QStringLiteral("Ebenen"));

    auto* TreeColumn = new QVBoxLayout(TSFeldInspektor);
    TreeColumn->setContentsMargins(2, 2, 2, 2);
    TVFelder = new TInspektorTreeView(this, TSFeldInspektor);
    TreeColumn->addWidget(TVFelder);

    auto* LayerColumn = new QVBoxLayout(TSEbenen);
    LayerColumn->setContentsMargins(0, 0, 0, 0);
    LayerColumn->setSpacing(0);
    SBEbenen = new TPelScrollBox(TSEbenen);
    SBEbenen->setObjectName(QStringLiteral("SBEbenen"));
    // Not needed, as the frames are fitted to the width of the viewport.
    SBEbenen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SBEbenen->verticalScrollBar()->setTracking(true);
    LayerColumn->addWidget(SBEbenen, 1);
    PnEbenenBtns = new QWidget(TSEbenen);
    PnEbenenBtns->setObjectName(QStringLiteral("PnEbenenBtns"));
    PnEbenenBtns->setFixedHeight(32);
    auto* Row = new QHBoxLayout(PnEbenenBtns);
    Row->setContentsMargins(2, 3, 2, 3);
    Row->setSpacing(1);
    // Slots, Clicks and LayerButtons run in parallel: entry i of each describes the same button. A
    // new button must be inserted at the same position in all three.
    QToolButton** Slots[] = {&BtnLayerNew, &BtnLayerEdit, &BtnLayerDup, &BtnLayerUp,
                             &BtnLayerDown, &BtnLayerDel, &BtnLayerTop, &BtnLayerBottom};
    void (TFrmFeldInspektor::*Clicks[])() = {
        &TFrmFeldInspektor::BtnLayerNewClick,  &TFrmFeldInspektor::BtnLayerEditClick,
        &TFrmFeldInspektor::BtnLayerDupClick,  &TFrmFeldInspektor::BtnLayerUpClick,
        &TFrmFeldInspektor::BtnLayerDownClick, &TFrmFeldInspektor::BtnLayerDelClick,
        &TFrmFeldInspektor::BtnLayerTopClick,  &TFrmFeldInspektor::BtnLayerBottomClick};
    for (size_t i = 0; i < std::size(LayerButtons); ++i) {
        auto* B = new QToolButton(PnEbenenBtns);
        B->setObjectName(QLatin1String(LayerButtons[i].Name));
        B->setToolTip(QString::fromUtf8(LayerButtons[i].Hint));
        B->setAutoRaise(true);
        B->setFixedSize(26, 26);
        B->setIconSize(QSize(22, 22));
        B->setIcon(Picture(QLatin1String(LayerButtons[i].Picture)));
        Row->addWidget(B);
        *Slots[i] = B;
        // Click is copied into the lambda because the Clicks array ends with the constructor.
        connect(B, &QToolButton::clicked, this, [this, Click = Clicks[i]] { (this->*Click)(); });
    }
    Row->addStretch(1);
    LayerColumn->addWidget(PnEbenenBtns);

    // Made once and reused; BtnLayerEditClick passes the rejected name for the %s in the text.
    DlgDoppelterName = std::make_unique<TExtDialog>();
    DlgDoppelterName->DialogType = mtError;
    DlgDoppelterName->Title = QStringLiteral("Doppelter Name!");
    DlgDoppelterName->SymbolIndex = 28;
    DlgDoppelterName->SetBtnSystem(BtnSet(mbOK) | BtnSet(mbCancel));
    DlgDoppelterName->Position = poActiveCenter;
    DlgDoppelterName->Info = {QStringLiteral("Es gibt bereits eine andere Ebene"),
                              QStringLiteral("mit dem Namen \"%s\"."), QString(),
                              QStringLiteral("Die Ebenennamen müssen eindeutig sein."),
                              QStringLiteral("Geben Sie einen anderen Namen ein.")};

    PageControl1->OnChange = [this](QObject*) { PageControl1Change(); };
    DockTree->OnUndock = [this](const QPoint& At) { Float(At); };
    // close() ends in closeEvent, which refuses it and at most docks a floating form back.
    DockTree->OnClose = [this] { close(); };

    // FormCreate
    PageControl1->SetActivePage(TSEbenen);
    // Sets the window title to that of the first page shown, \"Ebenen\".
    PageControl1Change();
    LiveInspektoren().push_back(this);
    FOldFloating = false;
    // Global, not per inspector: from here on, layers get their frames as TFraLayerWidget. The
    // destructor of the last inspector takes the factory away again.
    SetFraLayerFactory([] { return std::make_unique<TFraLayerWidget>(); });
    // The newest inspector takes over the layers, even when an older one is still alive.
    SetLayerInspector(this);
    CheckLayerBtns();
}

TFrmFeldInspektor::~TFrmFeldInspektor()
{
    // Set first: from now on RemoveFrame returns at once, since the frames are detached below.
    FEnding = true;
    TQorDocument::ForgetInspector(this);
    std::erase(LiveInspektoren(), this);
    // Another inspector still alive keeps the layers' frames coming.
    if (LayerInspector() == this)
        SetLayerInspector(LiveInspektoren().empty() ? nullptr : LiveInspektoren().back());
    // The factory is shared, so it stays until no inspector is left.
    if (LiveInspektoren().empty())
        SetFraLayerFactory({});
    // Frames of layers still alive are theirs: only taken off the scroll box here.
    for (QObject* C : SBEbenen->Content()->children())
        if (auto* F = dynamic_cast<TFraLayerWidget*>(C))
            F->setParent(nullptr);
    TVFelder->clear();
    FNodes.clear();
}

TFrmFeldInspektor* FrmFeldInspektor()
{
    // With a main window its answer counts, even a null one; the list of live inspectors is asked
    // only without it.
    if (TFrmMain* Main = FrmMain())
        return Main->FeldInspektor();
    return LiveInspektoren().empty() ? nullptr : LiveInspektoren().back();
}

QIcon TFrmFeldInspektor::Picture(const QString& Name)
{
    // Without the data module the icon is empty, so the form can be built before it; DockToMain
    // then loads the pictures again.
    return DMZentral ? DMZentral->MenuIcon(Name) : QIcon();
}

QImage TFrmFeldInspektor::KindImage16(int32_t FeldType)
{
    // The range check must precede the cast to size_t below, where a negative type would become a
    // huge index.
    if (!DMZentral || !DMZentral->ILImages16 || FeldType < 0 || FeldType >= FeldTypeCount)
        return {};
    // The picture is found in steps: field type, its Img22 number, the menu name for that number,
    // then the index in the 16-pixel list. Groups skip the number and use a fixed name. An index
    // below 0 yields a null image, which UpdateNode shows as no icon.
    const int32_t Img22 = FeldTypeInfos()[size_t(FeldType)].Img22;
    const QString Name =
        FeldType == ftGruppe ? QStringLiteral("Gruppe") : TDMZentral::MenuImageNames().value(Img22);
    const int32_t Index = TDMZentral::FieldImage(Name);
    return Index >= 0 ? DMZentral->ILImages16->Image(Index) : QImage();
}

TUndoRedo* TFrmFeldInspektor::UndoRedo() const
{
    // Null without a document; the layer buttons test for that and then work without an undo
    // entry.
    return FDocument ? FDocument->UndoRedo() : nullptr;
}

void TFrmFeldInspektor::DockToMain(QWidget* DockPanel)
{
    // Stored even when null: the form then stays where it is and has no panel to return to.
    FDockPanel = DockPanel;
    if (!DockPanel)
        return;
    // The pictures exist from the data module on.
    for (size_t i = 0; i < std::size(LayerButtons); ++i)
        if (auto* B = PnEbenenBtns->findChild<QToolButton*>(QLatin1String(LayerButtons[i].Name)))
            B->setIcon(Picture(QLatin1String(LayerButtons[i].Picture)));
    // Drops the tool-window and stay-on-top flags set by Float before the form becomes a child
    // again.
    setWindowFlags(Qt::Widget);
    setParent(DockPanel);
    if (DockPanel->layout())
        DockPanel->layout()->addWidget(this);
    FOldFloating = false;
    // Needed because Qt hides a widget when its parent changes.
    show();
}

bool TFrmFeldInspektor::Floating() const
{
    // Also true for a form without a parent that was never docked; Float does nothing for it.
    return isWindow();
}

void TFrmFeldInspektor::Float(const QPoint& At)
{
    if (Floating())
        return;
    // Taken before the change of parent, so the window opens in the size it had in the panel.
    const QSize Size = size();
    if (FDockPanel && FDockPanel->layout())
        FDockPanel->layout()->removeWidget(this);
    setParent(FDockPanel ? FDockPanel->window() : nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    resize(Size);
    // At is the cursor position less the press point in the grabber. With a press at (40, 5) and
    // the cursor at (500, 300) the form goes to (460, 295), which keeps the grabber under the
    // mouse.
    move(At);
    show();
    FOldFloating = true;
}

void TFrmFeldInspektor::closeEvent(QCloseEvent* e)
{
    // FormCloseQuery: the form never closes; a floating one docks back.
    e->ignore();
    if (Floating() && FDockPanel) {
        FOldFloating = true;
        // Delayed until the close event is over, because docking changes the parent of the very
        // widget that is handling it. With this as context the call lapses if the form is
        // destroyed first.
        QTimer::singleShot(0, this, [this] { DockToMain(FDockPanel); });
    }
}

void TFrmFeldInspektor::PageControl1Change()
{
    if (TMyTabSheet* Page = PageControl1->ActivePage())
        setWindowTitle(Page->Caption());
}

void TFrmFeldInspektor::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        PnEbenenBtns->setEnabled(isEnabled());
        // The active layer may have changed in the meantime, so the single buttons are worked out
        // anew.
        if (isEnabled())
            CheckLayerBtns();
    }
}

void TFrmFeldInspektor::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The frames are positioned by hand and not by a layout, so a new width has to be passed on to
    // them here.
    FitFrames();
}

void TFrmFeldInspektor::ClearAll()
{
    ClearTree();
    CheckLayerBtns();
}

// Without a layer set the buttons keep their last state. Without an active layer the four move
// buttons are off. With two layers and the top one active, Up and Top are off while Down, Bottom
// and Delete are on.
void TFrmFeldInspektor::CheckLayerBtns()
{
    TLayers* L = TLayers::GetAktLayers();
    if (!L)
        return;
    TLayer* A = L->AktLayer();
    BtnLayerUp->setEnabled(A && !L->IsTopLayer(A));
    BtnLayerTop->setEnabled(A && !L->IsTopLayer(A));
    BtnLayerDown->setEnabled(A && !L->IsBottomLayer(A));
    BtnLayerBottom->setEnabled(A && !L->IsBottomLayer(A));
    BtnLayerDel->setEnabled(L->Count() > 1);
}

// Expects NewLayer to be in the current set already. FieldsFromLayer is the source for a
// duplicate, null for an empty layer.
void TFrmFeldInspektor::AddLayer(TLayer* NewLayer, TLayer* FieldsFromLayer)
{
    TLayers* L = TLayers::GetAktLayers();
    if (!L || !NewLayer)
        return;
    L->ActivateLayer(NewLayer);
    // Comes before the scrolling, since ScrollInView accepts only a frame that sits in the scroll
    // box.
    L->ShowLayers();
    if (FieldsFromLayer) {
        NewLayer->CopyFields(FieldsFromLayer);
        // The frame was shown before the fields were copied, so its list is filled now.
        NewLayer->FillListBox();
    }
    CheckLayerBtns();
    if (NewLayer->Frame())
        ScrollInView(NewLayer->Frame());
    RepaintLayerPreview();
}

// Removes the layer itself; BtnLayerDelClick has moved or deleted its fields before. NewAktLayer
// may be null, hence the active layer is asked for again before scrolling.
void TFrmFeldInspektor::DeleteLayer(TLayer* DelLayer, TLayer* NewAktLayer)
{
    TLayers* L = TLayers::GetAktLayers();
    if (!L || !DelLayer)
        return;
    L->DeleteLayer(DelLayer, NewAktLayer);
    L->ShowLayers();
    if (TLayer* A = L->AktLayer(); A && A->Frame())
        ScrollInView(A->Frame());
    CheckLayerBtns();
    RepaintLayerPreview();
}

void TFrmFeldInspektor::Relayout()
{
    if (TLayers* L = TLayers::GetAktLayers())
        L->ShowLayers();
}

// ---------------------------------------------------------------- layer buttons

void TFrmFeldInspektor::BtnLayerNewClick()
{
    TLayers* L = TLayers::GetAktLayers();
    if (!L)
        return;
    // Read before AddLayer makes the new layer active. The undo entry takes both layers and so can
    // only be written once the new one exists.
    TLayer* Old = L->AktLayer();
    TLayer* N = L->AddNewLayer();
    AddLayer(N, nullptr);
    if (TUndoRedo* U = UndoRedo())
        U->AddUndoLayerNew(L->SeitenID(), N, Old, true);
}

void TFrmFeldInspektor::BtnLayerDupClick()
{
    TLayers* L = TLayers::GetAktLayers();
    if (!L || !L->AktLayer())
        return;
    // Held before the new layer is made and activated; otherwise the new layer would be its own
    // source.
    TLayer* A = L->AktLayer();
    AddLayer(L->AddNewLayer(), A);
}

void TFrmFeldInspektor::BtnLayerEditClick()
{
    TLayers* L = TLayers::GetAktLayers();
    TLayer* A = L ? L->AktLayer() : nullptr;
    if (!A)
        return;
    // Lives outside the loop, so a refused name is offered again for correction.
    QString Name = A->Name();
    for (;;) {
        if (!ExtInputQuery(QStringLiteral("Ebenenname ändern"), QStringLiteral("Geben Sie einen neuen Namen ein:"),
                           Name, false, 300, 255))
            return;
        if (!L->NameExists(Name, A))
            break;
        // OK asks for another name; any other answer gives up without a change.
        if (DlgDoppelterName->ExecuteParams(QStringList{Name}) != 1) // OK
            return;
    }
    // Recorded while the layer still has its old name, and only after the new one has been
    // accepted.
    if (TUndoRedo* U = UndoRedo())
        U->AddUndoLayerChanged(QStringLiteral("Name geändert"), L->SeitenID(), A, true);
    A->SetName(Name);
    // Handing the frame its own layer again makes it take up the new name.
    if (TFraLayer* F = A->Frame())
        F->SetLayer(A);
}

// Shared by the four move buttons, which differ only in the TLayers method passed in. The undo
// entry is written before the move, while the old order still stands.
void TFrmFeldInspektor::Moved(void (TLayers::*Move)(TLayer*))
{
    TLayers* L = TLayers::GetAktLayers();
    TLayer* A = L ? L->AktLayer() : nullptr;
    if (!A)
        return;
    if (TUndoRedo* U = UndoRedo())
        U->AddUndoLayerMoved(L, A, true);
    (L->*Move)(A);
    if (A->Frame())
        ScrollInView(A->Frame());
    CheckLayerBtns();
}

void TFrmFeldInspektor::BtnLayerUpClick()
{
    Moved(&TLayers::MoveUp);
}

void TFrmFeldInspektor::BtnLayerDownClick()
{
    Moved(&TLayers::MoveDown);
}

void TFrmFeldInspektor::BtnLayerTopClick()
{
    Moved(&TLayers::MoveTop);
}

void TFrmFeldInspektor::BtnLayerBottomClick()
{
    Moved(&TLayers::MoveBottom);
}

void TFrmFeldInspektor::BtnLayerDelClick()
{
    TLayers* L = TLayers::GetAktLayers();
    TLayer* A = L ? L->AktLayer() : nullptr;
    // The last layer cannot be deleted; the same rule turns the button off in CheckLayerBtns.
    if (!A || L->Count() <= 1)
        return;
    TLayer* T = nullptr;
    // On success T holds the layer that receives the fields, or null when they are to be deleted
    // with the layer.
    if (!TDlgLayerLoeschen::Execute(A, T))
        return;
    if (T) {
        if (TUndoRedo* U = UndoRedo())
            U->AddUndoLayerDelMoved(L, A, T, true);
        // The selection is emptied before the fields change layers; the other branch does so
        // before they are deleted.
        if (TEditHelper* Helper = WindowEditHelper())
            Helper->ClearSelBuffer();
        // The flag is true when the target has the lower index: T at 0 and A at 2 gives true, T at
        // 3 gives false.
        T->MoveFelder(A, L->IndexOfLayer(T) < L->IndexOfLayer(A));
    } else {
        if (TUndoRedo* U = UndoRedo())
            U->AddUndoLayerDeleted(L, A, true);
        if (TEditHelper* Helper = WindowEditHelper())
            Helper->ClearSelBuffer();
        A->DelFelder();
    }
    DeleteLayer(A, T);
}

// ---------------------------------------------------------------- tree service

TFrmFeldInspektor::TNode* TFrmFeldInspektor::NodeOf(TInspektorNode* Node) const
{
    // The unchecked cast holds because AddChild and InsertTopNode create nodes as TNode only.
    return static_cast<TNode*>(Node);
}

TInspektorNode* TFrmFeldInspektor::AddChild(TInspektorNode* Parent)
{
    auto* Item = Parent ? new QTreeWidgetItem(NodeOf(Parent)->Item) : new QTreeWidgetItem(TVFelder);
    // Each node has its own heap block, so the plain pointers held by items and callers stay valid
    // when FNodes grows.
    FNodes.push_back(std::make_unique<TNode>(Item));
    Item->setData(0, TreeNodeRole, QVariant::fromValue(quintptr(FNodes.back().get())));
    if (Parent)
        NodeOf(Parent)->Item->setExpanded(true);
    return FNodes.back().get();
}

TInspektorNode* TFrmFeldInspektor::InsertTopNode(int32_t Index)
{
    auto* Item = new QTreeWidgetItem;
    // Out-of-range positions are accepted: with three groups, -1 inserts at 0 and 9 appends at 3.
    TVFelder->insertTopLevelItem(std::clamp(Index, 0, TVFelder->topLevelItemCount()), Item);
    FNodes.push_back(std::make_unique<TNode>(Item));
    Item->setData(0, TreeNodeRole, QVariant::fromValue(quintptr(FNodes.back().get())));
    return FNodes.back().get();
}

void TFrmFeldInspektor::UpdateNode(TInspektorNode* Node, const QString& Text, void* Data, int32_t ImageIndex,
                                   int32_t /*SelectedIndex*/)
{
    if (!Node)
        return;
    QTreeWidgetItem* Item = NodeOf(Node)->Item;
    QTreeWidgetItem* Parent = Item->parent();
    Item->setText(0, Text);
    // Having a parent is what makes a node a field node; only then is Data read as a field.
    if (Parent) {
        auto* Feld = static_cast<TFeldBasis*>(Data);
        Item->setData(0, TreeFieldRole, QVariant::fromValue(quintptr(Feld)));
        const QImage Kind = Feld ? KindImage16(Feld->FeldType()) : QImage();
        Item->setIcon(0, Kind.isNull() ? QIcon() : QIcon(QPixmap::fromImage(Kind)));
        // Field nodes stay in name order.
        const int Own = Parent->indexOfChild(Item);
        // At counts positions as they will be once the item is taken out, so siblings behind it
        // count one less. With Rahmen, Bild, Linie, Text and Rahmen at 0, Bild gives 1 and Linie
        // 2; reinserting at 2 yields Bild, Linie, Rahmen, Text. An equal name places the item
        // behind its twin.
        int At = 0;
        for (int i = 0; i < Parent->childCount(); ++i)
            if (i != Own && QString::localeAwareCompare(Parent->child(i)->text(0), Text) <= 0)
                At = i < Own ? i + 1 : i;
        if (At != Own) {
            // Taking an item out of the tree loses its mark, so it is kept and set again.
            const bool Sel = Item->isSelected();
            Parent->takeChild(Own);
            Parent->insertChild(At, Item);
            Item->setSelected(Sel);
        }
        TLayer* Akt = TLayers::GetAktLayer();
        Item->setForeground(0, Feld && Feld->Layer() != Akt ? QBrush(Qt::gray) : QBrush());
        // The node shows the field's selection.
        if (Feld)
            Item->setSelected(Feld->Selected());
    } else if (DMZentral && ImageIndex >= 0) {
        // Group nodes: the kind picture of the group's first field kind, when one has it.
        Item->setExpanded(true);
    }
}

// Changes only the display. FOnSelectField is called from the mouse handlers alone, so marking a
// node here does not report back as a click.
void TFrmFeldInspektor::SelectNode(TInspektorNode* Node, bool Selected)
{
    if (!Node)
        return;
    QTreeWidgetItem* Item = NodeOf(Node)->Item;
    Item->setSelected(Selected);
    if (Selected)
        TVFelder->scrollToItem(Item);
}

// Releases the TNode of the item and of all items below it, but not the items. Must run while the
// items still exist, because the node pointer is read from them.
void TFrmFeldInspektor::FreeNodes(QTreeWidgetItem* Item)
{
    for (int i = 0; i < Item->childCount(); ++i)
        FreeNodes(Item->child(i));
    auto* Node = reinterpret_cast<TNode*>(Item->data(0, TreeNodeRole).value<quintptr>());
    FNodes.erase(std::remove_if(FNodes.begin(), FNodes.end(),
                                [Node](const std::unique_ptr<TNode>& N) { return N.get() == Node; }),
                 FNodes.end());
}

void TFrmFeldInspektor::DeleteNode(TInspektorNode* Node)
{
    if (!Node)
        return;
    // Fetched first, since FreeNodes destroys Node. Deleting the item afterwards also removes its
    // children from the tree. A field's own pointer to the node is not reset here, unlike in
    // ClearTree.
    QTreeWidgetItem* Item = NodeOf(Node)->Item;
    FreeNodes(Item);
    delete Item;
}

int32_t TFrmFeldInspektor::ChildCount(TInspektorNode* Node) const
{
    // A null node stands for the root and gives the number of groups.
    return Node ? NodeOf(Node)->Item->childCount() : TVFelder->topLevelItemCount();
}

QTreeWidgetItem* TFrmFeldInspektor::ItemOf(const TFeldBasis* Feld) const
{
    return Feld && Feld->InspektorNode() ? static_cast<TNode*>(Feld->InspektorNode())->Item : nullptr;
}

// ---------------------------------------------------------------- layer area

void TFrmFeldInspektor::RemoveFrame(TFraLayer* Frame)
{
    auto* F = dynamic_cast<TFraLayerWidget*>(Frame);
    // The frame is only detached, not deleted, as it belongs to its layer. During destruction the
    // destructor does this itself.
    if (!F || FEnding)
        return;
    F->hide();
    F->setParent(nullptr);
}

// Returns the height so that the caller can place the next frame below: heights 100 and 60 go to 0
// and 100, and the content ends at 160. Frames must be placed from top to bottom, because each
// call sets the content to end at its own frame.
int32_t TFrmFeldInspektor::PlaceFrame(TFraLayer* Frame, int32_t Top)
{
    auto* F = dynamic_cast<TFraLayerWidget*>(Frame);
    if (!F)
        return 0;
    if (F->parentWidget() != SBEbenen->Content())
        F->setParent(SBEbenen->Content());
    F->move(0, Top);
    F->setFixedWidth(std::max(SBEbenen->viewport()->width(), minimumWidth() - 4));
    // Needed after a change of parent, which hides the widget, and after RemoveFrame.
    F->show();
    SBEbenen->Content()->resize(F->width(), Top + F->height());
    SBEbenen->UpdateScrollBars();
    return F->height();
}

void TFrmFeldInspektor::FitFrames()
{
    if (!SBEbenen)
        return;
    for (QObject* C : SBEbenen->Content()->children())
        if (auto* F = dynamic_cast<TFraLayerWidget*>(C))
            F->setFixedWidth(std::max(SBEbenen->viewport()->width(), minimumWidth() - 4));
}

void TFrmFeldInspektor::ScrollInView(TFraLayer* Frame)
{
    // A detached frame, or one in another inspector's scroll box, is ignored.
    if (auto* F = dynamic_cast<TFraLayerWidget*>(Frame); F && F->parentWidget() == SBEbenen->Content())
        SBEbenen->ensureWidgetVisible(F, 0, 0);
}

// For a change of the active layer, on which both the gray fields and the button states depend.
void TFrmFeldInspektor::RepaintTree()
{
    TVFelder->UpdateColors();
    TVFelder->viewport()->update();
    CheckLayerBtns();
}

void TFrmFeldInspektor::BeginTreeUpdate()
{
    // Must be followed by EndTreeUpdate, or the tree stays frozen. Pairs do not nest: the first
    // EndTreeUpdate turns painting on again.
    TVFelder->setUpdatesEnabled(false);
}

void TFrmFeldInspektor::EndTreeUpdate()
{
    TVFelder->setUpdatesEnabled(true);
    // Opens all groups, including those folded by hand before the update.
    TVFelder->expandAll();
    TVFelder->UpdateColors();
}

void TFrmFeldInspektor::ClearTree()
{
    // The fields forget their nodes before the nodes go.
    for (int i = 0; i < TVFelder->topLevelItemCount(); ++i)
        for (int j = 0; j < TVFelder->topLevelItem(i)->childCount(); ++j)
            if (TFeldBasis* Feld = TInspektorTreeView::FieldOf(TVFelder->topLevelItem(i)->child(j)))
                Feld->SetInspektorNode(nullptr);
    TVFelder->clear();
    // Goes after the items, whose data still points at these nodes. The service then drops its
    // type nodes, so that it keeps no pointers to freed ones.
    FNodes.clear();
    if (TFelderService* felder = FelderSvc())
        felder->ClearTypeNodes();
}

// Nothing to do: no list of frames is kept here, they are looked up among the scroll box's
// children when needed.
void TFrmFeldInspektor::FrameGone(TFraLayerWidget* /*Frame*/) {}
