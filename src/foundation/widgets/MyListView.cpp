/*
 * Implements a list control that keeps one model and one selection model and shows them through
 * either a tree view (report style) or an icon view (other styles), stacked on top of each other.
 * Property setters store a value and then reapply the whole style, repaint or notify the model.
 * Rows are either stored items or, in owner-data mode, fetched on demand into one shared scratch
 * item. Changes, edits, paint stages and data requests pass through small hook methods, which call
 * the optional On... handlers and supply a default answer when none is set. Selection state lives
 * in the selection model, so both views agree on it.
 */
#include "foundation/widgets/MyListView.h"

#include "foundation/Basics.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/MyListView_Private.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

#include <algorithm>

// Qt does not support exceptions that travel through its signal and event delivery, so callbacks
// run in here. An exception ends Body at that point and is only logged: whatever Body had already
// changed stays changed, and the caller cannot tell that it failed.
void GuardEvent(const std::function<void()>& Body)
{
    try {
        Body();
    } catch (const std::exception& e) {
        qWarning("list view: %s", e.what());
    } catch (...) {
        qWarning("list view: unknown exception");
    }
}

// ---------------------------------------------------------------------------------------------
// TMyIconOptions

TMyIconOptions::TMyIconOptions(TMyCustomListView* AOwner) : FListView(AOwner)
{
    // The setters below use FListView without a null test, so an object without an owner must not
    // come into being.
    if (!AOwner)
        throw Exception(QStringLiteral("Ungültiger Besitzer"));
}

void TMyIconOptions::SetArrangement(TIconArrangement Value)
{
    // Without this exit, setting the same value again would run the complete style setup and a
    // model notification for nothing.
    if (Value == FArrangement)
        return;
    FArrangement = Value;
    FListView->ApplyViewStyle();
}

void TMyIconOptions::SetAutoArrange(bool Value)
{
    if (Value == FAutoArrange)
        return;
    FAutoArrange = Value;
    FListView->ApplyViewStyle();
}

void TMyIconOptions::SetWrapText(bool Value)
{
    if (Value == FWrapText)
        return;
    FWrapText = Value;
    FListView->ApplyViewStyle();
}

// Goes through the setters so that the own list view takes up each value that differs; up to three
// style passes may run. FListView is left alone, so the options stay tied to their own list view.
void TMyIconOptions::Assign(const TMyIconOptions& Source)
{
    SetArrangement(Source.FArrangement);
    SetAutoArrange(Source.FAutoArrange);
    SetWrapText(Source.FWrapText);
}

// ---------------------------------------------------------------------------------------------
// TMyCustomListView

TMyCustomListView::TMyCustomListView(QWidget* parent) : QWidget(parent), D(std::make_unique<TPrivate>())
{
    // These objects must exist before the rest of the constructor: MakeListItem hands out
    // FListItems, and ApplyViewStyle at the end reads FIconOptions.
    FListColumns = std::make_unique<TMyListColumns>(this);
    FListGroups = std::make_unique<TMyListGroups>(this);
    FListItems = std::make_unique<TMyListItems>(this);
    FIconOptions = std::make_unique<TMyIconOptions>(this);

    D->Model = new TLVModel(this);
    D->Model->setParent(this);
    D->Selection = new TLVSelectionModel(D->Model, this);
    D->Selection->setParent(this);
    D->Delegate = new TLVDelegate(this);
    // A change of the focused item is a state change of both items.
    connect(D->Selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // The guard covers both reports together: if the handler throws for the item
                // losing the focus, the item gaining it is not reported. An invalid index, as when
                // nothing was focused before, is skipped.
                GuardEvent([&] {
                    if (TMyListItem* item = before.isValid() ? FListItems->Item(before.row()) : nullptr)
                        ItemChanged(item, ctState);
                    if (TMyListItem* item = now.isValid() ? FListItems->Item(now.row()) : nullptr)
                        ItemChanged(item, ctState);
                });
            });
    D->Mouse = std::make_unique<TLVMouse>(this);

    D->Tree = new TLVTreeView(this);
    D->Header = new TLVHeader(this);
    D->Tree->setHeader(D->Header);
    // The model goes in before the selection model, because setModel gives a view a fresh
    // selection model of its own. Sharing D->Selection between tree and icon view is what keeps
    // selection and focus across a change of view style.
    D->Tree->setModel(D->Model);
    D->Tree->setSelectionModel(D->Selection);
    D->Tree->setItemDelegate(D->Delegate);
    D->Icons = new TLVIconView(this);
    D->Icons->setModel(D->Model);
    D->Icons->setSelectionModel(D->Selection);
    D->Icons->setItemDelegate(D->Delegate);
    // The scratch item for owner data is made at a time when no caller can have set
    // OnCreateItemClass, and an override of MakeListItem in a derived class would not be reached
    // from this constructor either.
    FTempItem = MakeListItem();

    D->Stack = new QStackedLayout(this);
    D->Stack->setContentsMargins(0, 0, 0, 0);
    D->Stack->addWidget(D->Tree);
    D->Stack->addWidget(D->Icons);

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(D->Tree);
    resize(ScaleDpi(250), ScaleDpi(150));
    // Needs both pages in the stack already, since it picks the current page from them.
    ApplyViewStyle();
}

TMyCustomListView::~TMyCustomListView()
{
    // Items go first: their deletion reports still reach a complete view.
    for (int32_t i = int32_t(FListItems->FItems.size()) - 1; i >= 0; --i)
        GuardEvent([&] { TMyCustomListView::ItemDeleted(FListItems->FItems[i].get()); });
    // Each registration is keyed by the address of the member that holds the list. The lists can
    // outlive this view, so a registration left behind would call into a destroyed object.
    // FStateImages is not registered for changes and therefore is not in this loop.
    for (TMyImageList** list : {&FLargeImages, &FSmallImages})
        if (*list)
            (*list)->UnRegisterChanges(list);
    // The views let go of the model before the items vanish, so neither can ask for a row whose
    // item is already freed.
    D->Tree->setModel(nullptr);
    D->Icons->setModel(nullptr);
    // If freeing an item reports its deletion again, FProcessedDeleting, set by the loop above,
    // makes ItemDeleted return at once.
    FListItems->FItems.clear();
    FTempItem.reset();
}

// Decides which view is in use; code that depends on the visible page should ask here. The hidden
// view keeps its model and settings.
QAbstractItemView* TMyCustomListView::ItemView() const
{
    if (FViewStyle == vsReport)
        return D->Tree;
    return D->Icons;
}

QHeaderView* TMyCustomListView::Header() const
{
    return D->Header;
}

// Brings both views in line with all stored properties, so a setter only has to store its value
// and call this. It can run any number of times, as each setting is derived from the fields and
// not from the previous setting.
void TMyCustomListView::ApplyViewStyle()
{
    QTreeView* tree = D->Tree;
    QListView* icons = D->Icons;
    const auto selection =
        FMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    // Read-only blocks just the user's ways to start editing, the edit key and a click on an
    // already selected item; captions set from code are not affected.
    const auto triggers = FReadOnly ? QAbstractItemView::NoEditTriggers
                                    : QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked;
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(tree), static_cast<QAbstractItemView*>(icons)}) {
        v->setSelectionMode(selection);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setEditTriggers(triggers);
        v->setMouseTracking(FHotTrack);
        auto* frame = static_cast<QFrame*>(v);
        frame->setFrameShape(FBorderStyle == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
        QPalette pal = v->palette();
        // Both branches read the Active colours and write the Inactive ones. As the source group
        // is never written, repeated passes do not drift, and switching FHideSelection back
        // restores the highlight.
        if (!FHideSelection) {
            pal.setColor(QPalette::Inactive, QPalette::Highlight,
                         pal.color(QPalette::Active, QPalette::Highlight));
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         pal.color(QPalette::Active, QPalette::HighlightedText));
        } else {
            // Without the focus the selection is not shown.
            pal.setColor(QPalette::Inactive, QPalette::Highlight,
                         pal.color(QPalette::Active, QPalette::Base));
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         pal.color(QPalette::Active, QPalette::Text));
        }
        v->setPalette(pal);
    }
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    // Qt then measures one row and uses its height for all of them, which keeps long lists fast
    // but requires the delegate to give every row the same height.
    tree->setUniformRowHeights(true);
    tree->setAllColumnsShowFocus(FRowSelect);
    tree->setHeaderHidden(!FShowColumnHeaders);
    D->Header->setSectionsClickable(FColumnClick);
    D->Header->setSectionsMovable(FFullDrag);
    // The first section has a movable flag of its own, so both calls are needed for column 0 to
    // follow FFullDrag as well.
    D->Header->setFirstSectionMovable(FFullDrag);
    D->Header->setStretchLastSection(false);
    D->Header->setHighlightSections(false);

    // QListView keeps flow, wrapping, movement and similar values that were set explicitly, even
    // when the view mode changes. Each icon style therefore sets the full group; leaving one out
    // would let the value of the previous style show through.
    switch (FViewStyle) {
    case vsIcon:
        icons->setViewMode(QListView::IconMode);
        // iaLeft fills a column downwards and then starts the next one to the right; any other
        // arrangement fills rows from left to right.
        icons->setFlow(FIconOptions->Arrangement() == iaLeft ? QListView::TopToBottom
                                                             : QListView::LeftToRight);
        icons->setWrapping(true);
        icons->setMovement(FIconOptions->AutoArrange() ? QListView::Snap : QListView::Free);
        icons->setResizeMode(FIconOptions->AutoArrange() ? QListView::Adjust : QListView::Fixed);
        icons->setWordWrap(FIconOptions->WrapText());
        break;
    case vsSmallIcon:
        icons->setViewMode(QListView::ListMode);
        icons->setFlow(FIconOptions->Arrangement() == iaLeft ? QListView::TopToBottom
                                                             : QListView::LeftToRight);
        icons->setWrapping(true);
        icons->setMovement(QListView::Free);
        icons->setResizeMode(QListView::Adjust);
        icons->setWordWrap(false);
        break;
    case vsList:
        icons->setViewMode(QListView::ListMode);
        icons->setFlow(QListView::TopToBottom);
        icons->setWrapping(true);
        icons->setMovement(QListView::Static);
        icons->setResizeMode(QListView::Adjust);
        icons->setWordWrap(false);
        break;
    case vsReport:
        break;
    }
    ApplyImageSizes();
    // The focus has to be examined before the page changes, because the old page loses it when it
    // is hidden. Only if the old page had the focus is it handed on; otherwise a style change
    // would steal it from another widget.
    const bool focused = ItemView() != D->Stack->currentWidget() && D->Stack->currentWidget() &&
                         D->Stack->currentWidget()->hasFocus();
    D->Stack->setCurrentWidget(ItemView());
    setFocusProxy(ItemView());
    if (focused)
        ItemView()->setFocus();
}

// The tree always uses the small images; the icon view uses the large ones in vsIcon and the small
// ones otherwise. Without a list, vsIcon still reserves a scaled 32 by 32 area, while the other
// styles reserve nothing.
void TMyCustomListView::ApplyImageSizes()
{
    TMyImageList* small = FSmallImages;
    D->Tree->setIconSize(small ? QSize(small->Width(), small->Height()) : QSize(0, 0));
    TMyImageList* images = FViewStyle == vsIcon ? FLargeImages : FSmallImages;
    D->Icons->setIconSize(images ? QSize(images->Width(), images->Height())
                                 : (FViewStyle == vsIcon ? QSize(ScaleDpi(32), ScaleDpi(32)) : QSize(0, 0)));
    // With no rows this passes 0 and -1, so RowsChanged has to accept an empty range.
    D->Model->RowsChanged(0, D->Model->rowCount() - 1, -1);
}

void TMyCustomListView::SetViewStyle(TViewStyle Value)
{
    if (Value == FViewStyle)
        return;
    FViewStyle = Value;
    ApplyViewStyle();
    RefreshColumns();
}

void TMyCustomListView::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    ApplyViewStyle();
}

void TMyCustomListView::SetCheckboxes(bool Value)
{
    if (Value == FCheckboxes)
        return;
    FCheckboxes = Value;
    // The check boxes belong to column 0, so only that column is announced as changed.
    D->Model->RowsChanged(0, D->Model->rowCount() - 1, 0);
}

void TMyCustomListView::SetColumnClick(bool Value)
{
    FColumnClick = Value;
    ApplyViewStyle();
}

void TMyCustomListView::SetGridLines(bool Value)
{
    FGridLines = Value;
    ItemView()->viewport()->update();
}

void TMyCustomListView::SetHotTrack(bool Value)
{
    FHotTrack = Value;
    ApplyViewStyle();
}

void TMyCustomListView::SetRowSelect(bool Value)
{
    FRowSelect = Value;
    ApplyViewStyle();
}

void TMyCustomListView::SetFullDrag(bool Value)
{
    FFullDrag = Value;
    ApplyViewStyle();
}

void TMyCustomListView::SetHideSelection(bool Value)
{
    FHideSelection = Value;
    ApplyViewStyle();
}

void TMyCustomListView::SetMultiSelect(bool Value)
{
    if (Value == FMultiSelect)
        return;
    FMultiSelect = Value;
    ApplyViewStyle();
}

void TMyCustomListView::SetOwnerData(bool Value)
{
    if (Value == FOwnerData)
        return;
    // The stored items are cleared while the old mode still applies. The flag and the count then
    // change inside a model reset, because the rows come from a different source afterwards and
    // indexes held by the views lose their meaning.
    FListItems->Clear();
    D->Model->BeginReset();
    FOwnerData = Value;
    FOwnerDataCount = 0;
    D->Model->EndReset();
}

void TMyCustomListView::SetShowWorkAreas(bool Value)
{
    FShowWorkAreas = Value;
    ItemView()->viewport()->update();
}

void TMyCustomListView::SetOwnerDraw(bool Value)
{
    FOwnerDraw = Value;
    ItemView()->viewport()->update();
}

void TMyCustomListView::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    ApplyViewStyle();
}

void TMyCustomListView::SetShowColumnHeaders(bool Value)
{
    FShowColumnHeaders = Value;
    ApplyViewStyle();
}

// List is a reference to the member itself, and its address serves as the registration key. That
// way one image list can serve as large and small list at once, with two separate registrations.
// The old list must be unregistered before the member is overwritten, since afterwards it could no
// longer be reached.
void TMyCustomListView::SetImageList(TMyImageList*& List, TMyImageList* Value)
{
    if (Value == List)
        return;
    if (List)
        List->UnRegisterChanges(&List);
    List = Value;
    if (Value) {
        Value->RegisterChanges(&List, [this] { ApplyImageSizes(); });
        TMyImageList** list = &List;
        connect(Value, &QObject::destroyed, this, [this, list, Value] {
            // This connection stays when another list is assigned later, so the end of a former
            // list must not clear its successor. Value is only compared here, never dereferenced.
            // The member becomes null before ApplyImageSizes, which would otherwise read the size
            // of a dead object.
            if (*list == Value)
                *list = nullptr;
            ApplyImageSizes();
        });
    }
    ApplyImageSizes();
}

void TMyCustomListView::SetLargeImages(TMyImageList* Value)
{
    SetImageList(FLargeImages, Value);
}

void TMyCustomListView::SetSmallImages(TMyImageList* Value)
{
    SetImageList(FSmallImages, Value);
}

void TMyCustomListView::SetStateImages(TMyImageList* Value)
{
    if (Value == FStateImages)
        return;
    // State images do not influence the icon size, so a repaint is enough and no change
    // registration is made. The destroyed handler compares first, for the same reason as in
    // SetImageList.
    FStateImages = Value;
    if (Value)
        connect(Value, &QObject::destroyed, this, [this, Value] {
            if (FStateImages == Value)
                FStateImages = nullptr;
        });
    ItemView()->viewport()->update();
}

void TMyCustomListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    GuardEvent([this] { AutoSizeColumns(); });
}

// ---------------------------------------------------------------------------------------------
// Operations

void TMyCustomListView::AddItem(const QString& Item, void* AObject)
{
    TMyListItem* item = FListItems->Add();
    // Add may yield no item; the text and the object are then dropped silently.
    if (!item)
        return;
    item->SetCaption(Item);
    item->SetData(AObject);
}

void TMyCustomListView::Clear()
{
    FListItems->BeginUpdate();
    FListItems->Clear();
    FListItems->EndUpdate();
}

void TMyCustomListView::ClearSelection()
{
    for (int32_t i = 0; i < FListItems->Count(); ++i)
        if (TMyListItem* item = FListItems->Item(i))
            item->SetSelected(false);
}

void TMyCustomListView::SelectAll()
{
    for (int32_t i = 0; i < FListItems->Count(); ++i)
        if (TMyListItem* item = FListItems->Item(i))
            item->SetSelected(true);
}

void TMyCustomListView::CopySelection(TMyCustomListView* Destination)
{
    if (!Destination)
        return;
    for (int32_t i = 0; i < FListItems->Count(); ++i) {
        TMyListItem* item = FListItems->Item(i);
        // Only caption and data pointer go over; images, sub-items and check state do not.
        // Afterwards both lists refer to the same data object.
        if (item && item->Selected())
            Destination->AddItem(item->Caption(), item->Data());
    }
}

void TMyCustomListView::DeleteSelected()
{
    // Owner-data rows have no stored items that could be removed; the rows belong to whoever
    // supplies the data.
    if (FOwnerData)
        return;
    FListItems->BeginUpdate();
    // Runs backwards because Remove shifts the later rows down. Going forwards with rows 2 and 3
    // selected, removing 2 would move 3 into its place and the loop would step over it.
    for (int32_t i = FListItems->Count() - 1; i >= 0; --i)
        if (FListItems->Item(i)->Selected())
            FListItems->Remove(i);
    FListItems->EndUpdate();
}

int32_t TMyCustomListView::GetCount() const
{
    return FListItems->Count();
}

// Follows the selection, not the focus: with rows 2 and 5 selected the result is 2, and without a
// selection it is -1, even if an item is focused.
int32_t TMyCustomListView::ItemIndex() const
{
    TMyListItem* item = Selected();
    return item ? item->Index() : -1;
}

void TMyCustomListView::SetItemIndex(int32_t Value)
{
    if (Value >= 0) {
        if (TMyListItem* item = FListItems->Item(Value))
            item->SetSelected(true);
    } else if (TMyListItem* item = Selected()) {
        item->SetSelected(false);
    }
}

// Asks the selection model row by row and returns the lowest hit. Column 0 stands for the row
// because the views select whole rows. The cost grows with the row count, so avoid calling it
// inside a loop over the items.
TMyListItem* TMyCustomListView::Selected() const
{
    for (int32_t r = 0; r < FListItems->Count(); ++r)
        if (D->Selection->isSelected(D->Model->index(r, 0)))
            return FListItems->Item(r);
    return nullptr;
}

void TMyCustomListView::SetSelected(TMyListItem* Value)
{
    if (Value)
        Value->SetSelected(true);
    else
        ClearSelection();
}

int32_t TMyCustomListView::SelCount() const
{
    int32_t n = 0;
    for (int32_t r = 0; r < FListItems->Count(); ++r)
        n += D->Selection->isSelected(D->Model->index(r, 0)) ? 1 : 0;
    return n;
}

TMyListItem* TMyCustomListView::ItemFocused() const
{
    const QModelIndex i = D->Selection->currentIndex();
    return i.isValid() ? FListItems->Item(i.row()) : nullptr;
}

void TMyCustomListView::SetItemFocused(TMyListItem* Value)
{
    if (Value)
        Value->SetFocused(true);
    else if (TMyListItem* item = ItemFocused())
        item->SetFocused(false);
}

TMyListItem* TMyCustomListView::DropTarget() const
{
    // An item flagged explicitly wins over the one remembered in FLastDropTarget. In owner-data
    // mode FItems holds no entry per row, so indexing it by row would run out of range; the loop
    // is skipped there.
    for (int32_t r = 0; r < FListItems->Count() && !FOwnerData; ++r)
        if (FListItems->FItems[r]->DropTarget())
            return FListItems->FItems[r].get();
    return FLastDropTarget;
}

void TMyCustomListView::SetDropTarget(TMyListItem* Value)
{
    if (Value) {
        Value->SetDropTarget(true);
    } else {
        for (const auto& item : FListItems->FItems)
            if (item->DropTarget()) {
                item->SetDropTarget(false);
                break;
            }
    }
}

// An item must have every state asked for; with no state given, any item matches. The order is
// that of the index, not of the screen position, and StartItem itself is excluded. With 6 items
// and start 3, sdBelow and sdAll try 4 and 5, sdAbove tries 2, 1, 0. In report style sdLeft and
// sdRight find nothing.
TMyListItem* TMyCustomListView::GetNextItem(TMyListItem* StartItem, TSearchDirection Direction,
                                            TItemStates States) const
{
    const int32_t count = FListItems->Count();
    const int32_t start = StartItem ? StartItem->Index() : -1;
    auto matches = [&](int32_t r) {
        TMyListItem* item = FListItems->Item(r);
        if (!item)
            return false;
        if ((States & isSelected) && !item->Selected())
            return false;
        if ((States & isFocused) && !item->Focused())
            return false;
        if ((States & isCut) && !item->Cut())
            return false;
        if ((States & isDropHilited) && !item->DropTarget())
            return false;
        return true;
    };
    if (Direction == sdAll || Direction == sdBelow || (Direction == sdRight && FViewStyle != vsReport)) {
        for (int32_t r = start + 1; r < count; ++r)
            if (matches(r))
                return FListItems->Item(r);
    } else if (Direction == sdAbove || (Direction == sdLeft && FViewStyle != vsReport)) {
        // Without a start item the upward search begins at the last row: start is -1, so r starts
        // at count - 1.
        for (int32_t r = (start < 0 ? count : start) - 1; r >= 0; --r)
            if (matches(r))
                return FListItems->Item(r);
    }
    return nullptr;
}

TMyListItem* TMyCustomListView::GetItemAt(int32_t X, int32_t Y) const
{
    // X and Y are relative to the viewport, so in report style Y = 0 lies just below the header.
    const QModelIndex i = ItemView()->indexAt(QPoint(X, Y));
    return i.isValid() ? FListItems->Item(i.row()) : nullptr;
}

THitTests TMyCustomListView::GetHitTestInfoAt(int32_t X, int32_t Y) const
{
    const QWidget* vp = ItemView()->viewport();
    THitTests result = 0;
    if (Y < 0)
        result |= htAbove;
    if (Y >= vp->height())
        result |= htBelow;
    if (X < 0)
        result |= htToLeft;
    if (X >= vp->width())
        result |= htToRight;
    // Outside the viewport the side flags are the whole answer and can combine: X = -1, Y = -5
    // gives htAbove and htToLeft. The item is looked up only for points inside.
    if (result)
        return result;
    return GetItemAt(X, Y) ? THitTests(htOnItem) : THitTests(htNowhere);
}

TMyListItem* TMyCustomListView::FindCaption(int32_t StartIndex, const QString& Value, bool Partial,
                                            bool Inclusive, bool Wrap) const
{
    const int32_t count = FListItems->Count();
    if (count == 0)
        return nullptr;
    // With 5 items, StartIndex 2 and Inclusive false, first is 3: rows 3 and 4 are tried, then
    // with Wrap rows 0, 1 and 2, so the start row comes last. StartIndex -1 without Inclusive
    // begins at row 0 and leaves nothing to wrap to.
    const int32_t first = Inclusive ? StartIndex : StartIndex + 1;
    if (FOwnerData) {
        // Captions of owner data are not searched here; the OnDataFind handler answers with an
        // index, and without a handler the index is -1. The cast is needed because the hook is not
        // const.
        const int32_t index = const_cast<TMyCustomListView*>(this)->FindOwnerItem(
            Partial ? ifPartialString : ifExactString, Value, TPoint(), nullptr, first, sdAll, Wrap);
        return FListItems->Item(index);
    }
    auto hit = [&](int32_t r) {
        TMyListItem* item = FListItems->Item(r);
        // Partial means that the caption begins with Value, not that it contains it. Case is
        // ignored in both kinds of comparison.
        return item && (Partial ? item->Caption().startsWith(Value, Qt::CaseInsensitive)
                                : item->Caption().compare(Value, Qt::CaseInsensitive) == 0);
    };
    for (int32_t r = std::max(0, first); r < count; ++r)
        if (hit(r))
            return FListItems->Item(r);
    if (Wrap)
        for (int32_t r = 0; r < std::min(first, count); ++r)
            if (hit(r))
                return FListItems->Item(r);
    return nullptr;
}

// Compares the pointers, not what they point to; a null Value finds an item without data.
TMyListItem* TMyCustomListView::FindData(int32_t StartIndex, void* Value, bool Inclusive, bool Wrap) const
{
    const int32_t count = FListItems->Count();
    const int32_t first = Inclusive ? StartIndex : StartIndex + 1;
    for (int32_t r = std::max(0, first); r < count; ++r)
        if (TMyListItem* item = FListItems->Item(r); item && item->Data() == Value)
            return item;
    if (Wrap)
        for (int32_t r = 0; r < std::min(StartIndex, count); ++r)
            if (TMyListItem* item = FListItems->Item(r); item && item->Data() == Value)
                return item;
    return nullptr;
}

void TMyCustomListView::Arrange(TListArrangement)
{
    if (FViewStyle == vsIcon || FViewStyle == vsSmallIcon)
        D->Icons->doItemsLayout();
}

// The distances are in scroll bar units: depending on the view's scroll mode, DY = 1 is one row or
// one pixel. The scroll bars limit the result to their range, so scrolling past an end is
// harmless.
void TMyCustomListView::Scroll(int32_t DX, int32_t DY)
{
    QAbstractItemView* v = ItemView();
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->value() + DX);
    v->verticalScrollBar()->setValue(v->verticalScrollBar()->value() + DY);
}

int32_t TMyCustomListView::StringWidth(const QString& S) const
{
    return QFontMetrics(ItemView()->font()).horizontalAdvance(S);
}

void TMyCustomListView::UpdateItems(int32_t FirstIndex, int32_t LastIndex)
{
    D->Model->RowsChanged(std::max(0, FirstIndex), LastIndex, -1);
}

bool TMyCustomListView::IsEditing() const
{
    return D->Editor && D->Editor->isVisible();
}

void TMyCustomListView::CancelEditing()
{
    if (!D->Editor)
        return;
    QWidget* editor = D->Editor;
    // The editor must be closed by the view that opened it, hence the same choice as in ItemView.
    if (FViewStyle == vsReport)
        D->Tree->CancelEditing(editor);
    else
        D->Icons->CancelEditing(editor);
}

TMyListItem* TMyCustomListView::TopItem() const
{
    // The icon styles have no single top row. In the others the item under point (1, 1) of the
    // viewport counts, which is null for an empty list.
    if (FViewStyle == vsIcon || FViewStyle == vsSmallIcon)
        return nullptr;
    return GetItemAt(1, 1);
}

int32_t TMyCustomListView::VisibleRowCount() const
{
    if (FViewStyle != vsReport && FViewStyle != vsList)
        return 0;
    if (FListItems->Count() == 0)
        return 0;
    // The first row stands for all. The lower limit of 1 prevents a division by zero or by the -1
    // that Qt returns when it has no size. A partly visible row is not counted: height 205 with
    // rows of 20 gives 10.
    const int32_t row = std::max(1, ItemView()->sizeHintForRow(0));
    return ItemView()->viewport()->height() / row;
}

void TMyCustomListView::ScrollIntoView(TMyListItem* Item)
{
    const int32_t row = Item ? Item->Index() : -1;
    // A null item or one with index -1 is ignored, and a row that is already visible does not move
    // the view.
    if (row >= 0)
        ItemView()->scrollTo(D->Model->index(row, 0), QAbstractItemView::EnsureVisible);
}

// All owner-data rows share this one item. The next call overwrites it, so keep the index and not
// the pointer if more than one row is needed.
TMyListItem* TMyCustomListView::OwnerItem(int32_t Row) const
{
    TMyListItem* temp = FTempItem.get();
    temp->FIndex = Row;
    // Everything the previous row may have left is cleared first; a handler that sets only the
    // caption would otherwise show the image or sub-items of another row. FIndex is set before the
    // fetch because it tells the handler which row is wanted.
    temp->FData = nullptr;
    temp->FCaption.clear();
    temp->FSubItems.FStrings.clear();
    temp->FSubItems.FImageIndices.clear();
    temp->FImageIndex = -1;
    temp->FIndent = 0;
    const_cast<TMyCustomListView*>(this)->FetchOwnerItem(temp);
    return temp;
}

void TMyCustomListView::ItemRowsChanged(int32_t First, int32_t Last, int32_t Column)
{
    D->Model->RowsChanged(First, Last, Column);
}

// Rows must list only rows whose selection really changed, and Before must be long enough to be
// indexed by each of them: the new state is reported as the opposite of Before[r].
void TMyCustomListView::SelectionChanged(const std::vector<int32_t>& Rows, const std::vector<bool>& Before)
{
    for (int32_t r : Rows) {
        TMyListItem* item = FListItems->Item(r);
        if (!item)
            continue;
        ItemChanged(item, ctState);
        if (OnSelectItem)
            OnSelectItem(this, item, !Before[r]);
    }
    // Rows need not be sorted, so the bounds are searched for; with no rows the iterators would
    // point at nothing.
    if (FOwnerData && !Rows.empty()) {
        const auto [lo, hi] = std::minmax_element(Rows.begin(), Rows.end());
        OwnerRangeStateChanged(*lo, *hi, Before[*lo] ? isSelected : isNone,
                               Before[*lo] ? isNone : isSelected);
    }
}

// ---------------------------------------------------------------------------------------------
// Hooks

std::unique_ptr<TMyListItem> TMyCustomListView::MakeListItem()
{
    // The result is never null: without a handler, without a class from it, or when the class
    // function returns no item, a plain TMyListItem is made.
    TMyListItemClass itemClass;
    if (OnCreateItemClass)
        OnCreateItemClass(this, itemClass);
    if (itemClass)
        if (std::unique_ptr<TMyListItem> item = itemClass(FListItems.get()))
            return item;
    return std::make_unique<TMyListItem>(FListItems.get());
}

bool TMyCustomListView::ItemChangeAllowed(TMyListItem* Item, TItemChange Change)
{
    // Without a handler the change is allowed; a handler has to set the value to false to prevent
    // it. ItemEditAllowed works the same way.
    bool allow = true;
    if (OnChanging)
        OnChanging(this, Item, Change, allow);
    return allow;
}

void TMyCustomListView::ItemChanged(TMyListItem* Item, TItemChange Change)
{
    if (OnChange)
        OnChange(this, Item, Change);
}

bool TMyCustomListView::ItemEditAllowed(TMyListItem* Item)
{
    bool allow = true;
    if (OnEditing)
        OnEditing(this, Item, allow);
    return allow;
}

void TMyCustomListView::ItemEdited(TMyListItem* Item, QString Text)
{
    // The handler runs before the caption is set and gets the local copy of the text, so a
    // correction it makes there is what ends up in the item.
    if (OnEdited)
        OnEdited(this, Item, Text);
    if (Item)
        Item->SetCaption(Text);
}

void TMyCustomListView::ColumnClicked(TMyListColumn* Column)
{
    if (OnColumnClick)
        OnColumnClick(this, Column);
}

void TMyCustomListView::ColumnRightClicked(TMyListColumn* Column, const TPoint& Point)
{
    if (OnColumnRightClick)
        OnColumnRightClick(this, Column, Point);
}

void TMyCustomListView::ItemDeleted(TMyListItem* Item)
{
    if (!Item || Item->FProcessedDeleting)
        return;
    // Set before the handler runs, so a deletion triggered from inside the handler, or a second
    // call after the handler threw, does not report the item twice.
    Item->FProcessedDeleting = true;
    if (OnDeletion)
        OnDeletion(this, Item);
}

void TMyCustomListView::ItemInserted(TMyListItem* Item)
{
    if (OnInsert)
        OnInsert(this, Item);
}

bool TMyCustomListView::PaintControlStage(const TRect& ARect, TCustomDrawStage Stage)
{
    bool result = true;
    // Before painting both handlers run on the same result, the advanced one last, so its answer
    // overrides that of the simple one. In the other stages only the advanced handler is called.
    // The item and sub-item variants follow the same pattern.
    if (Stage == cdPrePaint && OnCustomDraw)
        OnCustomDraw(this, ARect, result);
    if (OnAdvancedCustomDraw)
        OnAdvancedCustomDraw(this, ARect, Stage, result);
    return result;
}

bool TMyCustomListView::PaintItemStage(TMyListItem* Item, TCustomDrawState State, TCustomDrawStage Stage)
{
    bool result = true;
    if (Stage == cdPrePaint && OnCustomDrawItem)
        OnCustomDrawItem(this, Item, State, result);
    if (OnAdvancedCustomDrawItem)
        OnAdvancedCustomDrawItem(this, Item, State, Stage, result);
    return result;
}

bool TMyCustomListView::PaintSubItemStage(TMyListItem* Item, int32_t SubItem, TCustomDrawState State,
                                          TCustomDrawStage Stage)
{
    bool result = true;
    if (Stage == cdPrePaint && OnCustomDrawSubItem)
        OnCustomDrawSubItem(this, Item, SubItem, State, result);
    if (OnAdvancedCustomDrawSubItem)
        OnAdvancedCustomDrawSubItem(this, Item, SubItem, State, Stage, result);
    return result;
}

void TMyCustomListView::QueryInfoTip(TMyListItem* Item, QString& InfoTip)
{
    if (OnInfoTip)
        OnInfoTip(this, Item, InfoTip);
}

bool TMyCustomListView::FetchOwnerItem(TMyListItem* Item)
{
    // Without a handler the item keeps the cleared values from OwnerItem, so the row appears
    // empty.
    if (!OnData)
        return false;
    OnData(this, Item);
    return true;
}

int32_t TMyCustomListView::FindOwnerItem(TItemFind Find, const QString& FindString,
                                         const TPoint& FindPosition, void* FindData, int32_t StartIndex,
                                         TSearchDirection Direction, bool Wrap)
{
    int32_t index = -1;
    if (OnDataFind)
        OnDataFind(this, Find, FindString, FindPosition, FindData, StartIndex, Direction, Wrap, index);
    return index;
}

bool TMyCustomListView::HintOwnerRange(int32_t StartIndex, int32_t EndIndex)
{
    if (!OnDataHint)
        return false;
    OnDataHint(this, StartIndex, EndIndex);
    return true;
}

bool TMyCustomListView::OwnerRangeStateChanged(int32_t StartIndex, int32_t EndIndex, TItemStates OldState,
                                               TItemStates NewState)
{
    if (!OnDataStateChange)
        return false;
    OnDataStateChange(this, StartIndex, EndIndex, OldState, NewState);
    return true;
}

// Tells whether a paint stage has to be entered at all. An outer target also answers for the inner
// ones, since sub-items are reached only through their item and the control. With just
// OnCustomDrawSubItem set, dtControl gives true at cdPrePaint but false in later stages, where the
// simple handlers are not called. A new paint handler must be added at each level.
bool TMyCustomListView::HasPaintHandler(TCustomDrawTarget Target, TCustomDrawStage Stage) const
{
    if (Stage == cdPrePaint) {
        switch (Target) {
        case dtSubItem:
            return OnCustomDrawSubItem || OnAdvancedCustomDrawSubItem;
        case dtItem:
            return OnCustomDrawItem || OnAdvancedCustomDrawItem || OnCustomDrawSubItem ||
                   OnAdvancedCustomDrawSubItem;
        case dtControl:
            return OnCustomDraw || OnAdvancedCustomDraw || OnCustomDrawItem || OnAdvancedCustomDrawItem ||
                   OnCustomDrawSubItem || OnAdvancedCustomDrawSubItem;
        }
    }
    switch (Target) {
    case dtSubItem:
        return bool(OnAdvancedCustomDrawSubItem);
    case dtItem:
        return OnAdvancedCustomDrawItem || OnAdvancedCustomDrawSubItem;
    case dtControl:
        return OnAdvancedCustomDraw || OnAdvancedCustomDrawItem || OnAdvancedCustomDrawSubItem;
    }
    return false;
}

void TMyCustomListView::HeaderClicked(int32_t OrderTag)
{
    // The tag, not the section's position, identifies the column, so the right one is found after
    // columns were moved. A tag without a column is ignored.
    if (TMyListColumn* column = ColumnByOrderTag(OrderTag))
        ColumnClicked(column);
}

bool TMyCustomListView::PaintHeaderSection(QPainter*, const QRect&, int32_t) const
{
    return false;
}
