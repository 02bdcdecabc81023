/*
 * Shows one document layer as a foldable, resizable frame with a header and a list of the layer's
 * fields, and turns the user's clicks and drags into changes of the layer. A user's selection runs
 * from the list through ListChanged, which activates the layer, into the edit helper's selection
 * buffer; SetActive carries it back when the active layer changes. FFilling is the shared guard:
 * it is set while code changes the list, so that such changes are not taken for the user's. Moves
 * and copies between layers change the layer first and then refill the lists from it, so the rows
 * are a view and never the source of the order.
 */
#include "app/FraLayer.h"

#include "app/FrmFeldInspektor.h"
#include "app/Qor_Main.h"
#include "controls/InfoLabel.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/UndoRedo.h"
#include "platform/win/Canvas.h"

#include <QtCore/QMimeData>
#include <QtCore/QSignalBlocker>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

constexpr int32_t HeaderHeight = 32;
// Floor for an unfolded frame. ShowState and unfolding raise a smaller stored height to it, while
// dragging refuses to go below it.
constexpr int32_t MinFrameHeight = 80;
const char* const DragFormat = "application/x-qor-layer-fields";
// Item data slot that holds the row's field pointer as an integer.
constexpr int LayerFieldRole = Qt::UserRole + 7;

// The inspector a frame sits in, else the current window's.
TFrmFeldInspektor* InspektorOf(const QWidget* Frame)
{
    // The search begins with the frame itself and climbs, so a frame inside an inspector finds its
    // own one even when another window is current.
    for (const QWidget* W = Frame; W; W = W->parentWidget())
        if (auto* I = dynamic_cast<const TFrmFeldInspektor*>(W))
            return const_cast<TFrmFeldInspektor*>(I);
    return FrmFeldInspektor();
}

// The undo history of the document whose layers the frame's inspector shows.
TUndoRedo* LayerUndo(const QWidget* Frame)
{
    TFrmFeldInspektor* I = InspektorOf(Frame);
    return I ? I->UndoRedo() : nullptr;
}

// The fold button: its caption is the symbol font's letter, the triangle is drawn here.
class TOpenCloseButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    // The base class paints the button without its letter, because initStyleOption empties the
    // caption, and the triangle goes on top. With S = 4.5 it is 9 wide and 4.5 high; D flips it,
    // so for "t" the tip lies 2.25 above the centre and the base 2.25 below.
    void paintEvent(QPaintEvent* e) override
    {
        QToolButton::paintEvent(e);
        QPainter P(this);
        P.setRenderHint(QPainter::Antialiasing);
        P.setPen(Qt::NoPen);
        P.setBrush(isEnabled() ? palette().buttonText() : palette().mid());
        const QPointF C = QRectF(rect()).center();
        const bool Open = text() == QStringLiteral("t");
        const qreal S = 4.5;
        // Open: pointing up (folds away); folded: pointing down.
        const qreal D = Open ? -1 : 1;
        const QPointF Tri[3] = {QPointF(C.x() - S, C.y() - D * S / 2), QPointF(C.x() + S, C.y() - D * S / 2),
                                QPointF(C.x(), C.y() + D * S / 2)};
        P.drawPolygon(Tri, 3);
    }
    // Only the style option loses the text. text() itself must stay, since paintEvent reads the
    // fold state from it.
    void initStyleOption(QStyleOptionToolButton* Option) const override
    {
        QToolButton::initStyleOption(Option);
        Option->text.clear();
    }
};

QToolButton* StateButton(QWidget* Parent, const QString& Name)
{
    auto* B = new QToolButton(Parent);
    B->setObjectName(Name);
    // A checkable button toggles before clicked is emitted, so the click handlers read the state
    // the user has just chosen.
    B->setCheckable(true);
    B->setAutoRaise(true);
    B->setFixedSize(30, 30);
    B->setIconSize(QSize(22, 22));
    return B;
}

int32_t AktLayersSeitenID()
{
    TLayers* L = TLayers::GetAktLayers();
    // Undo entries get page 0 when there is no current layer set.
    return L ? L->SeitenID() : 0;
}

} // namespace

void RepaintLayerPreview()
{
    if (TPreviewService* Preview = DesignServices().Preview)
        Preview->Invalidate(nullptr, TGPRectF{});
}

// ---------------------------------------------------------------- list

TLayerFieldList::TLayerFieldList(QWidget* Owner) : TMyListBox(Owner)
{
    setObjectName(QStringLiteral("LBFelder"));
    SetItemHeight(18);
    SetMultiSelect(true);
    SetExtendedSelect(true);
    RightClickSelect = true;
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Overridden for layer drags by startDrag and dropEvent, which set their own actions.
    setDefaultDropAction(Qt::MoveAction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TFraLayerWidget* TLayerFieldList::Frame() const
{
    for (QWidget* W = parentWidget(); W; W = W->parentWidget())
        if (auto* F = dynamic_cast<TFraLayerWidget*>(W))
            return F;
    return nullptr;
}

// The document's own changes of the list raise no selection change: only the user's do.
void TLayerFieldList::Clear()
{
    // The blocker silences only the list widget's own signals. The model still reports to the
    // view, so the rows are redrawn although ListChanged hears nothing.
    const QSignalBlocker Quiet(this);
    clear();
}

int32_t TLayerFieldList::Count() const
{
    return count();
}

void TLayerFieldList::Insert(int32_t Index, const QString& Text, TFeldBasis* Feld)
{
    const QSignalBlocker Quiet(this);
    auto* Item = new QListWidgetItem(Text);
    Item->setData(LayerFieldRole, QVariant::fromValue(quintptr(Feld)));
    // An index outside the list is clamped, not refused: with three rows, 7 appends at 3 and -1
    // inserts at 0. The item stores the bare pointer, so removing a row never deletes the field.
    insertItem(std::clamp(Index, 0, count()), Item);
}

void TLayerFieldList::Delete(int32_t Index)
{
    const QSignalBlocker Quiet(this);
    if (Index >= 0 && Index < count())
        delete takeItem(Index);
}

bool TLayerFieldList::Selected(int32_t Index) const
{
    return Index >= 0 && Index < count() && item(Index)->isSelected();
}

void TLayerFieldList::SetSelected(int32_t Index, bool Value)
{
    const QSignalBlocker Quiet(this);
    if (Index >= 0 && Index < count())
        item(Index)->setSelected(Value);
}

// Returns nullptr for a row out of range, so callers may pass currentRow() even when it is -1. The
// pointer is only as good as the last fill: after fields are removed from the layer, the list has
// to be refilled before this is used.
TFeldBasis* TLayerFieldList::Object(int32_t Index) const
{
    if (Index < 0 || Index >= count())
        return nullptr;
    return reinterpret_cast<TFeldBasis*>(item(Index)->data(LayerFieldRole).value<quintptr>());
}

void TLayerFieldList::Repaint()
{
    viewport()->update();
}

int32_t TLayerFieldList::DropIndex(const QPoint& Pos) const
{
    const QModelIndex At = indexAt(Pos);
    // Below the last row the result is count(), so it runs from 0 to count() inclusive, and
    // DropFrom turns count() into the lowest position.
    return At.isValid() ? At.row() : count();
}

int32_t TLayerFieldList::SelectedCount() const
{
    int32_t N = 0;
    for (int32_t i = 0; i < count(); ++i)
        N += item(i)->isSelected() ? 1 : 0;
    return N;
}

void TLayerFieldList::DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* C = Canvas();
    if (!C)
        return;
    QPainter* P = C->Handle();
    const QRect R(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
    const bool Sel = (State & odSelected) != 0;
    // The background is painted before the field is looked up, so a row without a field is blank
    // instead of keeping old pixels.
    P->fillRect(R, palette().color(Sel ? QPalette::Highlight : QPalette::Base));
    TFeldBasis* Feld = Object(Index);
    if (!Feld)
        return;
    const QImage Kind = TFrmFeldInspektor::KindImage16(Feld->FeldType());
    if (!Kind.isNull())
        P->drawImage(R.left() + 2, R.top(), Kind);
    // The name starts 24 pixels from the left, past the kind picture, and keeps 2 free at the
    // right: a row 200 wide leaves 174 for it, and a longer name is cut with an ellipsis.
    const QRect T(R.left() + 2 + 22, R.top(), R.width() - 2 - 22 - 2, R.height());
    P->setFont(font());
    P->setPen(palette().color(Sel ? QPalette::HighlightedText : QPalette::Text));
    const QString Name = P->fontMetrics().elidedText(Feld->GetFeldName(), Qt::ElideRight, T.width());
    P->drawText(T, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Name);
}

// Replaces the list widget's own drag, which would delete the dragged rows after a move. The
// payload is only this list's address; the fields to move are the ones selected in it when the
// drop arrives.
void TLayerFieldList::startDrag(Qt::DropActions /*Actions*/)
{
    if (SelectedCount() == 0)
        return;
    auto* Data = new QMimeData;
    Data->setData(QLatin1String(DragFormat), QByteArray::number(quintptr(this)));
    auto* Drag = new QDrag(this);
    Drag->setMimeData(Data);
    // Blocks until the drag ends. The drop has then already been handled, so the result is not
    // needed.
    Drag->exec(Qt::MoveAction);
}

namespace {

TLayerFieldList* DragSource(const QMimeData* Data)
{
    if (!Data || !Data->hasFormat(QLatin1String(DragFormat)))
        return nullptr;
    // The focused list is the fallback. The number from the payload is compared with the addresses
    // of living widgets and never dereferenced, so a list that has been destroyed meanwhile is
    // simply not found. A match that is no layer list gives nullptr.
    auto* Source = dynamic_cast<TLayerFieldList*>(QApplication::focusWidget());
    const quintptr Id = Data->data(QLatin1String(DragFormat)).toULongLong();
    for (QWidget* W : QApplication::allWidgets())
        if (quintptr(W) == Id)
            Source = dynamic_cast<TLayerFieldList*>(W);
    return Source;
}

} // namespace

void TLayerFieldList::dragEnterEvent(QDragEnterEvent* e)
{
    if (DragSource(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TLayerFieldList::dragMoveEvent(QDragMoveEvent* e)
{
    // Qt asks again on every move, so the answer has to be the same as on entry or the drop would
    // be refused.
    if (DragSource(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TLayerFieldList::dropEvent(QDropEvent* e)
{
    TLayerFieldList* Source = DragSource(e->mimeData());
    TFraLayerWidget* F = Frame();
    // Both ends are needed: the source holds the selected rows, the frame knows the target layer.
    if (!Source || !F) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction); // the lists are refilled here, none removes on its own
    e->accept();
    F->DropFrom(Source, DropIndex(e->position().toPoint()));
}

// ---------------------------------------------------------------- frame

TFraLayerWidget::TFraLayerWidget()
{
    setObjectName(QStringLiteral("FraLayer"));
    setAutoFillBackground(true);
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);

    PnLayer = new QWidget(this);
    PnLayer->setObjectName(QStringLiteral("PnLayer"));
    PnLayer->setFixedHeight(HeaderHeight);
    PnLayer->setAutoFillBackground(true);
    auto* Row = new QHBoxLayout(PnLayer);
    Row->setContentsMargins(1, 1, 1, 1);
    Row->setSpacing(1);
    BtnSichtbar = StateButton(PnLayer, QStringLiteral("BtnSichtbar"));
    BtnDruckbar = StateButton(PnLayer, QStringLiteral("BtnDruckbar"));
    TxtName = new TInfoLabel(PnLayer);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->SetLayout(tlCenter);
    BtnOpenClose = new TOpenCloseButton(PnLayer);
    BtnOpenClose->setObjectName(QStringLiteral("BtnOpenClose"));
    BtnOpenClose->setAutoRaise(true);
    BtnOpenClose->setFixedSize(24, 30);
    // "t" stands for unfolded and "u" for folded throughout this class; the button's triangle
    // depends on it.
    BtnOpenClose->setText(QStringLiteral("t"));
    Row->addWidget(BtnSichtbar);
    Row->addWidget(BtnDruckbar);
    Row->addWidget(TxtName, 1);
    Row->addWidget(BtnOpenClose);
    Column->addWidget(PnLayer);

    FList = new TLayerFieldList(this);
    Column->addWidget(FList, 1);

    PnSizing = new QWidget(this);
    PnSizing->setObjectName(QStringLiteral("PnSizing"));
    PnSizing->setFixedHeight(6);
    PnSizing->setCursor(Qt::SplitVCursor);
    PnSizing->setAutoFillBackground(true);
    Column->addWidget(PnSizing);

    resize(235, 160);
    connect(BtnSichtbar, &QToolButton::clicked, this, [this] { BtnSichtbarClick(); });
    connect(BtnDruckbar, &QToolButton::clicked, this, [this] { BtnDruckbarClick(); });
    connect(BtnOpenClose, &QToolButton::clicked, this, [this] { BtnOpenCloseClick(); });
    // Two routes lead to ListChanged, the list's own callback and Qt's signal. The signal blockers
    // in TLayerFieldList stop only the second, which is why FFilling is needed as well.
    FList->OnChanged = [this](QObject*) { ListChanged(); };
    connect(FList, &QListWidget::itemSelectionChanged, this, [this] { ListChanged(); });
    FList->OnDblClick = [this](QObject*) {
        const int32_t Index = FList->currentRow();
        TEditHelper* Helper = WindowEditHelper();
        if (TFeldBasis* Feld = FList->Object(Index); Feld && Helper)
            Helper->EditFeld(Feld);
    };
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FList, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        // With nothing selected no menu opens, so the menu's entries can count on at least one
        // field.
        if (FList->SelectedCount() == 0)
            return;
        QMenu* Menu = CreateFelderMenu(this);
        // popup returns at once, so the menu has to delete itself when it closes.
        Menu->setAttribute(Qt::WA_DeleteOnClose);
        Menu->popup(FList->viewport()->mapToGlobal(At));
    });
    PnLayer->installEventFilter(this);
    TxtName->installEventFilter(this);
    // Mouse presses in a scroll area go to its viewport, so a filter on the list itself would miss
    // them.
    FList->viewport()->installEventFilter(this);
    PnSizing->installEventFilter(this);
    // SetActive returns early when the state is unchanged, so the header needs its first colours
    // here.
    UpdateHeader();
}

TFraLayerWidget::~TFraLayerWidget()
{
    if (TFrmFeldInspektor* I = InspektorOf(this))
        I->FrameGone(this);
}

// A null layer detaches the frame but leaves the old caption and rows in place, as ShowState
// returns at once. The methods that change a layer check FLayer for this reason.
void TFraLayerWidget::SetLayer(TLayer* Layer)
{
    FLayer = Layer;
    ShowState();
}

void TFraLayerWidget::ShowState()
{
    if (!FLayer)
        return;
    SetSichtbar(FLayer->Sichtbar());
    SetDruckbar(FLayer->Druckbar());
    TxtName->SetCaption(FLayer->Name());
    // Filling the list may touch its selection; without the guard, ListChanged would activate the
    // layer and overwrite the edit helper's selection.
    FFilling = true;
    FLayer->FillListBox(FList);
    FFilling = false;
    FClosed = FLayer->FrameClosed();
    FList->setVisible(!FClosed);
    PnSizing->setVisible(!FClosed);
    BtnOpenClose->setText(FClosed ? QStringLiteral("u") : QStringLiteral("t"));
    // A fixed height keeps the surrounding layout from stretching the frame. A stored height of 60
    // becomes 80, one of 160 stays, and a folded frame is 32 high whatever is stored.
    setFixedHeight(FClosed ? HeaderHeight : std::max(FLayer->FrameHeight(), MinFrameHeight));
}

void TFraLayerWidget::SetSichtbar(bool Value)
{
    // The button is inverted: pressed means hidden. The click handler undoes this with
    // !isChecked().
    BtnSichtbar->setChecked(!Value);
    BtnSichtbar->setIcon(TFrmFeldInspektor::Picture(Value ? QStringLiteral("EbeneSichtbar")
                                                          : QStringLiteral("EbeneUnsichtbar")));
}

void TFraLayerWidget::SetDruckbar(bool Value)
{
    BtnDruckbar->setChecked(!Value);
    BtnDruckbar->setIcon(TFrmFeldInspektor::Picture(Value ? QStringLiteral("EbeneDruckbar")
                                                          : QStringLiteral("EbeneNichtDruckbar")));
}

void TFraLayerWidget::BtnSichtbarClick()
{
    if (!FLayer)
        return;
    // The undo entry comes before the change, while the layer still has its old state.
    if (TUndoRedo* U = LayerUndo(this))
        U->AddUndoLayerChanged(QStringLiteral("Sichtbarkeit geändert"), AktLayersSeitenID(), FLayer, true);
    const bool Shown = !BtnSichtbar->isChecked();
    FLayer->SetSichtbar(Shown);
    SetSichtbar(Shown);
    RepaintLayerPreview();
}

void TFraLayerWidget::BtnDruckbarClick()
{
    if (!FLayer)
        return;
    // Same order as for visibility, undo first. The preview is not repainted here, as only the
    // print flag changes.
    if (TUndoRedo* U = LayerUndo(this))
        U->AddUndoLayerChanged(QStringLiteral("Druckbarkeit geändert"), AktLayersSeitenID(), FLayer, true);
    const bool Printed = !BtnDruckbar->isChecked();
    FLayer->SetDruckbar(Printed);
    SetDruckbar(Printed);
}

void TFraLayerWidget::UpdateHeader()
{
    QPalette Pal = PnLayer->palette();
    Pal.setColor(QPalette::Window, FActive ? QColor(0x99, 0xB4, 0xD1) : palette().color(QPalette::Button));
    PnLayer->setPalette(Pal);
    TxtName->setEnabled(FActive);
}

// Switches the frame between active and inactive and moves the selection with it. On leaving, the
// edit helper stores the layer's selection before its buffer is cleared; in the other order there
// would be nothing left to store. On entering, the stored selection is restored and then shown in
// the list.
void TFraLayerWidget::SetActive(bool Value)
{
    if (Value == FActive)
        return;
    FActive = Value;
    UpdateHeader();
    TEditHelper* Helper = WindowEditHelper();
    if (!Value) {
        if (Helper && FLayer) {
            Helper->SaveSelection(FLayer);
            Helper->ClearSelBuffer();
        }
        // clearSelection is Qt's own call and has no signal blocker, so only FFilling keeps it
        // from reaching ListChanged and emptying the buffer a second time.
        FFilling = true;
        FList->clearSelection();
        FFilling = false;
    } else {
        if (Helper && FLayer) {
            Helper->RestoreSelection(FLayer);
            FFilling = true;
            for (int32_t i = 0; i < Helper->SelCount(); ++i) {
                // The rows are found by field pointer, since the order of the buffer need not
                // match that of the list. A selected field that has no row here is passed over.
                TFeldBasis* Feld = Helper->GetSelItem(i);
                for (int32_t j = 0; j < FList->Count(); ++j)
                    if (FList->Object(j) == Feld) {
                        FList->SetSelected(j, true);
                        Feld->SetSelected(true);
                    }
            }
            FFilling = false;
            if (Helper->SelCount() > 0) {
                // The first field of the restored selection becomes the current one; with an empty
                // selection the current field is left alone.
                Helper->SetAktFeld(Helper->GetSelItem(0));
                SendMainMessage(WM_MAIN_CHECKITEMS);
            }
        }
    }
    if (TFrmFeldInspektor* I = InspektorOf(this))
        I->CheckLayerBtns();
}

void TFraLayerWidget::Activate()
{
    TLayers* L = TLayers::GetAktLayers();
    // Goes through the layer set instead of setting FActive here. The IndexOfLayer test keeps a
    // frame whose layer belongs to another set from activating it in this one, and an already
    // active layer is not activated again.
    if (FLayer && L && L->IndexOfLayer(FLayer) >= 0 && !FLayer->Active())
        L->ActivateLayer(FLayer);
}

void TFraLayerWidget::BtnOpenCloseClick()
{
    if (!FLayer)
        return;
    // The frame is hidden while its parts and height change, so the steps in between are not
    // shown.
    hide();
    FClosed = !FClosed;
    // Folding leaves the stored frame height alone, so unfolding returns to the height the user
    // last dragged.
    FLayer->SetFrameClosed(FClosed);
    if (FClosed) {
        PnSizing->hide();
        FList->hide();
        setFixedHeight(HeaderHeight);
        BtnOpenClose->setText(QStringLiteral("u"));
    } else {
        setFixedHeight(std::max(FLayer->FrameHeight(), MinFrameHeight));
        BtnOpenClose->setText(QStringLiteral("t"));
        PnSizing->show();
        FList->show();
    }
    show();
    if (TFrmFeldInspektor* I = InspektorOf(this))
        I->Relayout();
}

// Changes the height by the distance between two positions in frame coordinates: 160 high, dragged
// from 157 to 177, gives 180. A step that would end below the minimum is dropped, not clamped: at
// 100, a jump of -30 leaves 100.
void TFraLayerWidget::SizingDrag(int32_t From, int32_t To)
{
    if (!FLayer || FClosed)
        return;
    const int32_t H = height() + (To - From);
    if (H == height() || H < MinFrameHeight)
        return;
    setFixedHeight(H);
    FLayer->SetFrameHeight(H);
    if (TFrmFeldInspektor* I = InspektorOf(this))
        I->Relayout();
}

// Handles the drag of the sizing strip and lets a press on the header, the name or the list
// activate the layer.
bool TFraLayerWidget::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == PnSizing) {
        // The cast is made before the event type is known, so M may be used only in the mouse
        // cases.
        auto* M = static_cast<QMouseEvent*>(e);
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            // The strip is just 6 pixels high; the grab keeps the moves coming once the pointer
            // has left it.
            PnSizing->grabMouse();
            QPalette Pal = PnSizing->palette();
            Pal.setColor(QPalette::Window, Qt::red);
            PnSizing->setPalette(Pal);
            // Measured in the frame, not in the strip, because the strip itself moves as the frame
            // grows.
            FDeltaY = int32_t(PnSizing->mapTo(this, M->position().toPoint()).y());
            return true;
        }
        case QEvent::MouseMove:
            if (M->buttons() & Qt::LeftButton) {
                const int32_t Y = int32_t(PnSizing->mapTo(this, M->position().toPoint()).y());
                const int32_t Before = height();
                SizingDrag(FDeltaY, Y);
                // Advances by the height actually gained, not by the mouse movement. After a
                // refused step the start point stays put, so the edge stays under the pointer when
                // it comes back.
                FDeltaY += height() - Before;
            }
            return true;
        case QEvent::MouseButtonRelease:
            PnSizing->setPalette(palette());
            PnSizing->releaseMouse();
            FList->Repaint();
            return true;
        default:
            break;
        }
        return false;
    }
    // The press is not consumed: the layer is activated first, and then the list handles the same
    // click and changes its selection.
    if (e->type() == QEvent::MouseButtonPress && (Watched == PnLayer || Watched == TxtName ||
                                                 Watched == FList->viewport()))
        Activate();
    return QWidget::eventFilter(Watched, e);
}

void TFraLayerWidget::ListChanged()
{
    if (FFilling || !FLayer)
        return;
    // Activation comes first, because the selection buffer belongs to the active layer. If the
    // layer could not be activated, the buffer is left as it is.
    Activate();
    TEditHelper* Helper = WindowEditHelper();
    if (FLayer->Active() && Helper) {
        FFilling = true;
        Helper->UpdateSelBuffer(FList);
        FFilling = false;
        SendMainMessage(WM_MAIN_CHECKITEMS);
    }
}

// Reloads only the rows, after the layer's fields or their order changed; header, fold state and
// height stay as they are.
void TFraLayerWidget::Refill()
{
    FFilling = true;
    if (FLayer)
        FLayer->FillListBox(FList);
    FFilling = false;
}

void TFraLayerWidget::DropFrom(TLayerFieldList* Source, int32_t Index)
{
    if (!FLayer || !Source)
        return;
    // Rows count from the top, the z position from the bottom. With five rows, a drop on row 0
    // gives 5, on row 2 gives 3, and below the last row gives 0.
    const int32_t ZPos = FList->Count() - Index;
    TFraLayerWidget* From = Source->Frame();
    if (Source == FList) {
        FLayer->MoveFelder(FList, ZPos);
    } else if (From && From->FLayer) {
        // Recorded before the move, while both layers still hold their old fields.
        if (TUndoRedo* U = LayerUndo(this))
            U->AddUndoLayerFldMoved(AktLayersSeitenID(), From->FLayer, FLayer, true);
        FLayer->MoveFelder(From->FLayer, Source, ZPos);
        // The other list would otherwise keep rows for fields that are now in this layer.
        From->Refill();
    }
    Refill();
    RepaintLayerPreview();
}

void TFraLayerWidget::MoveSelTo(bool Top)
{
    if (!FLayer)
        return;
    // -1 asks for the topmost position, 0 for the lowest.
    FLayer->MoveFelder(FList, Top ? -1 : 0);
    Refill();
    RepaintLayerPreview();
}

void TFraLayerWidget::MoveToLayer(TLayer* Target)
{
    if (!FLayer || !Target || Target == FLayer)
        return;
    // The undo entry again precedes the move; CopyToLayer has to do it the other way round.
    if (TUndoRedo* U = LayerUndo(this))
        U->AddUndoLayerFldMoved(AktLayersSeitenID(), FLayer, Target, true);
    Target->MoveFelder(FLayer, FList, -1);
    Refill();
    // The cast gives null when the target layer has no frame of this class, and then only this
    // list is refilled.
    if (auto* T = dynamic_cast<TFraLayerWidget*>(Target->Frame()))
        T->Refill();
    RepaintLayerPreview();
}

void TFraLayerWidget::CopyToLayer(TLayer* Target)
{
    if (!FLayer || !Target || Target == FLayer)
        return;
    // The count before copying, 4 for a target with four fields. The undo entry gets it together
    // with the target, so it must be read before CopySelFields and the entry added after it, once
    // the copies exist.
    const int32_t First = Target->Count();
    Target->CopySelFields(FLayer);
    Refill();
    if (auto* T = dynamic_cast<TFraLayerWidget*>(Target->Frame()))
        T->Refill();
    if (TUndoRedo* U = LayerUndo(this))
        U->AddUndoLayerFldCopied(AktLayersSeitenID(), FLayer, Target, First, true);
    RepaintLayerPreview();
}

namespace {

// The submenu of the other layers; a click on an item hands its layer on.
class TLayerSubMenu : public TLayerMenu
{
public:
    TLayerSubMenu(QMenu* Menu, std::function<void(TLayer*)> Chosen) : FMenu(Menu), FChosen(std::move(Chosen)) {}
    void Clear() override { FMenu->clear(); }
    void AddItem(const QString& Caption, TLayer* Layer) override
    {
        QAction* A = FMenu->addAction(Caption);
        // The lambda copies the callback instead of capturing this: the TLayerSubMenu object is a
        // local of CreateFelderMenu and is gone by the time the user clicks.
        QObject::connect(A, &QAction::triggered, FMenu, [Chosen = FChosen, Layer] { Chosen(Layer); });
    }

private:
    QMenu* FMenu;
    std::function<void(TLayer*)> FChosen;
};

} // namespace

// Builds the context menu from the selection of this moment, so it has to be created anew for each
// opening. The caller decides when it is deleted.
QMenu* TFraLayerWidget::CreateFelderMenu(QWidget* Parent)
{
    auto* Menu = new QMenu(Parent);
    Menu->setObjectName(QStringLiteral("PMFelder"));
    const int32_t Sel = FList->SelectedCount();
    const int32_t Index = FList->currentRow();
    // A single field can rise unless it is in row 0 and sink unless it is in the last row: alone
    // in row 0 of five, only Down is enabled. With several selected, both are offered without
    // looking at their rows.
    const bool Up = Sel > 1 || (Sel == 1 && Index > 0);
    const bool Down = Sel > 1 || (Sel == 1 && Index < FList->Count() - 1);
    TLayers* Akt = TLayers::GetAktLayers();
    const bool Several = Akt && Akt->Count() > 1;
    auto Item = [Menu](const QString& Text, bool Enabled, std::function<void()> Do) {
        QAction* A = Menu->addAction(Text);
        A->setEnabled(Enabled);
        // With the menu as context object the connection ends when the menu is deleted.
        QObject::connect(A, &QAction::triggered, Menu, std::move(Do));
        return A;
    };
    Item(QStringLiteral("Ganz nach oben"), Up, [this] { MoveSelTo(true); });
    Item(QStringLiteral("Eins nach oben"), Up, [this] {
        FLayer->MoveUp(FList);
        Refill();
    });
    Item(QStringLiteral("Eins nach unten"), Down, [this] {
        FLayer->MoveDown(FList);
        Refill();
    });
    Item(QStringLiteral("Ganz nach unten"), Down, [this] { MoveSelTo(false); });
    Menu->addSeparator();
    QMenu* Move = Menu->addMenu(QStringLiteral("Nach Ebene verschieben"));
    QMenu* Copy = Menu->addMenu(QStringLiteral("Nach Ebene duplizieren"));
    Move->menuAction()->setEnabled(Several);
    Copy->menuAction()->setEnabled(Several);
    // With one layer there is no other to choose, so the submenus stay empty and disabled.
    if (Several && Akt) {
        TLayerSubMenu MoveItems(Move, [this](TLayer* L) { MoveToLayer(L); });
        Akt->CreateMenuItems(MoveItems);
        TLayerSubMenu CopyItems(Copy, [this](TLayer* L) { CopyToLayer(L); });
        Akt->CreateMenuItems(CopyItems);
    }
    Menu->addSeparator();
    // Editing works on one field, so it is enabled for exactly one; deleting below takes any
    // number.
    Item(QStringLiteral("Objekt bearbeiten"), Sel == 1, [] { PostMainMessage(WM_MAIN_EIGENSCHAFTEN); });
    Item(Sel > 1 ? QStringLiteral("Objekte löschen") : QStringLiteral("Objekt löschen"), true,
         [] { PostMainMessage(WM_MAIN_LOESCHEN); });
    return Menu;
}
