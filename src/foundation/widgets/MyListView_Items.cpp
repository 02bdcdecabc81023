// Items, sub-items, groups and the item model of the list view.
#include "foundation/Exceptions.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/MyListView_Private.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TSubItems

const QString& TSubItems::operator[](int32_t Index) const
{
    // CheckIndex runs first, so the list is never read with an index out of range.
    CheckIndex(Index);
    return FStrings[Index];
}

void TSubItems::CheckIndex(int32_t Index) const
{
    // Valid indexes run from 0 to Count() - 1, so an empty list accepts none.
    if (Index < 0 || Index >= Count())
        ThrowListIndexError(Index);
}

// SubItem is a column number, not a list index. Column 0 holds the item's caption, so the sub-item
// at index 0 is announced as 1.
void TSubItems::Announce(int32_t SubItem)
{
    TMyCustomListView* view = FOwner->ListView();
    if (!view)
        return;
    FOwner->Changed(SubItem);
    TMyListColumns* cols = view->Columns();
    // An item may have more sub-items than the view has columns, so the bounds test must come
    // before Items(). Only a column whose WidthType is -1 is refreshed for the new text.
    if (view->ViewStyle() == vsReport && SubItem < cols->Count() && cols->Items(SubItem)->WidthType() == -1)
        view->RefreshColumn(cols->Items(SubItem));
}

void TSubItems::SetStrings(int32_t Index, const QString& Value)
{
    CheckIndex(Index);
    FStrings[Index] = Value;
    Announce(Index + 1);
}

int32_t TSubItems::Add(const QString& S)
{
    FStrings.append(S);
    // FImageIndices runs parallel to FStrings and must keep the same length. -1 stands for no
    // image.
    FImageIndices.push_back(-1);
    // After the append, Count() equals the new sub-item's column. With two strings already there,
    // the third has index 2 and column 3.
    Announce(Count());
    return Count() - 1;
}

void TSubItems::Insert(int32_t Index, const QString& S)
{
    // Index may equal Count() here, which appends.
    if (Index < 0 || Index > Count())
        ThrowListIndexError(Index);
    FStrings.insert(Index, S);
    FImageIndices.insert(FImageIndices.begin() + Index, -1);
    // The strings behind the new one move one column to the right, so their columns are announced
    // too. Inserting at index 1 into two strings announces columns 2 and 3.
    for (int32_t k = Index + 1; k <= Count(); ++k)
        Announce(k);
}

void TSubItems::Delete(int32_t Index)
{
    CheckIndex(Index);
    FStrings.removeAt(Index);
    FImageIndices.erase(FImageIndices.begin() + Index);
    // The strings behind Index move one column to the left, so the change is reported without
    // naming a single column.
    FOwner->Changed();
}

void TSubItems::Clear()
{
    FStrings.clear();
    FImageIndices.clear();
    FOwner->Changed();
}

void TSubItems::Assign(const TSubItems& Source)
{
    if (&Source == this)
        return;
    FStrings = Source.FStrings;
    FImageIndices = Source.FImageIndices;
    FOwner->Changed();
}

void TSubItems::Assign(const QStringList& Source)
{
    FStrings = Source;
    // A plain string list brings no images. Filling with -1 keeps both lists the same length.
    FImageIndices.assign(Source.size(), -1);
    FOwner->Changed();
}

int32_t TSubItems::ImageIndex(int32_t Index) const
{
    CheckIndex(Index);
    return FImageIndices[Index];
}

void TSubItems::SetImageIndex(int32_t Index, int32_t Value)
{
    CheckIndex(Index);
    if (FImageIndices[Index] == Value)
        return;
    FImageIndices[Index] = Value;
    // An image change reports its column directly and skips Announce(), so it does not refresh the
    // column.
    FOwner->Changed(Index + 1);
}

// ---------------------------------------------------------------------------------------------
// TMyListItem

TMyListItem::TMyListItem(TMyListItems* AOwner) : FOwner(AOwner), FSubItems(this) {}

TMyListItem::~TMyListItem()
{
    // Makes a Delete() call that arrives during destruction return at once.
    FDeleting = true;
    // The view keeps a plain pointer to its last drop target, which would dangle once this item is
    // gone.
    if (TMyCustomListView* view = ListView(); view && view->FLastDropTarget == this)
        view->FLastDropTarget = nullptr;
}

TMyCustomListView* TMyListItem::ListView() const
{
    return FOwner ? FOwner->Owner() : nullptr;
}

// Reports a change of the item's row to the view. Nothing happens for an item without a view, for
// one not yet in the list (row -1) or in owner-data mode, so the setters can be used on an item
// before it is added.
void TMyListItem::Changed(int32_t Column)
{
    TMyCustomListView* view = ListView();
    if (!view || view->FOwnerData)
        return;
    const int32_t row = Index();
    if (row >= 0)
        view->ItemRowsChanged(row, row, Column);
}

void TMyListItem::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    TMyCustomListView* view = ListView();
    // Only an item that has a row in a view with stored items asks permission and sends
    // notifications. Any other item just takes the value.
    const bool inView = view && !view->FOwnerData && Index() >= 0;
    // The view may refuse the change, so it is asked before the field is written. A refusal leaves
    // the caption as it was.
    if (inView && !view->ItemChangeAllowed(this, ctText))
        return;
    FCaption = Value;
    if (!inView)
        return;
    Changed(0);
    view->ItemChanged(this, ctText);
    TMyListColumns* cols = view->Columns();
    if (view->ViewStyle() == vsReport && cols->Count() > 0 && cols->Items(0)->WidthType() < 0)
        view->RefreshColumns();
    // Sorting comes last because it can give the item another row, while the steps before it work
    // with the present one.
    if (view->SortType() == stText || view->SortType() == stBoth)
        view->AlphaSort();
}

void TMyListItem::SetImageIndex(int32_t Value)
{
    if (Value == FImageIndex)
        return;
    TMyCustomListView* view = ListView();
    const bool inView = view && !view->FOwnerData && Index() >= 0;
    if (inView && !view->ItemChangeAllowed(this, ctImage))
        return;
    FImageIndex = Value;
    if (!inView)
        return;
    Changed(0);
    view->ItemChanged(this, ctImage);
}

// Overlay, state image and indent only trigger a repaint. The view is neither asked beforehand nor
// notified afterwards.
void TMyListItem::SetOverlayIndex(int32_t Value)
{
    if (Value == FOverlayIndex)
        return;
    FOverlayIndex = Value;
    Changed(0);
}

void TMyListItem::SetStateIndex(int32_t Value)
{
    if (Value == FStateIndex)
        return;
    FStateIndex = Value;
    Changed(0);
}

void TMyListItem::SetIndent(int32_t Value)
{
    if (Value == FIndent)
        return;
    FIndent = Value;
    Changed(0);
}

void TMyListItem::SetData(void* Value)
{
    if (Value == FData)
        return;
    FData = Value;
    TMyCustomListView* view = ListView();
    // Data is not displayed, so a change matters to the view only when data takes part in the sort
    // order.
    if (view && Index() >= 0 && (view->SortType() == stData || view->SortType() == stBoth))
        view->AlphaSort();
}

void TMyListItem::SetSortIndex(int32_t Value)
{
    if (Value == FSortIndex)
        return;
    FSortIndex = Value;
    TMyCustomListView* view = ListView();
    if (view && Index() >= 0 && view->SortType() == stIndex)
        view->IndexSort();
}

// Only stores the number, without repaint or notification. The group code relies on this when it
// sets each item to -1 and back again.
void TMyListItem::SetGroupID(int32_t Value)
{
    FGroupID = Value;
}

bool TMyListItem::Checked() const
{
    return FChecked;
}

void TMyListItem::SetChecked(bool Value)
{
    if (Value == FChecked)
        return;
    TMyCustomListView* view = ListView();
    const bool inView = view && !view->FOwnerData && Index() >= 0;
    if (inView && !view->ItemChangeAllowed(this, ctState))
        return;
    FChecked = Value;
    if (!inView)
        return;
    Changed(0);
    view->ItemChanged(this, ctState);
}

void TMyListItem::SetState(TItemStateFlag Flag, bool Value)
{
    if (bool(FStates & Flag) == Value)
        return;
    TMyCustomListView* view = ListView();
    // Owner-data mode is not excluded here, unlike in SetChecked(), so the view's temporary item
    // also asks and notifies. Changed() still does nothing in that mode.
    const bool inView = view && Index() >= 0;
    if (inView && !view->ItemChangeAllowed(this, ctState))
        return;
    FStates = Value ? TItemStates(FStates | Flag) : TItemStates(FStates & ~Flag);
    if (!inView)
        return;
    Changed();
    view->ItemChanged(this, ctState);
}

bool TMyListItem::Focused() const
{
    TMyCustomListView* view = ListView();
    const int32_t row = Index();
    // Focus is not stored in the item. It is read from the selection model's current index,
    // whatever column that index is in.
    return view && row >= 0 && view->D->Selection->currentIndex().row() == row;
}

void TMyListItem::SetFocused(bool Value)
{
    TMyCustomListView* view = ListView();
    const int32_t row = Index();
    if (!view || row < 0 || Focused() == Value)
        return;
    if (!view->ItemChangeAllowed(this, ctState))
        return;
    // An invalid index takes the focus away from every row. NoUpdate moves the focus without
    // touching the selection.
    view->D->Selection->setCurrentIndex(Value ? view->D->Model->index(row, 0) : QModelIndex(),
                                        QItemSelectionModel::NoUpdate);
}

bool TMyListItem::Selected() const
{
    TMyCustomListView* view = ListView();
    const int32_t row = Index();
    return view && row >= 0 && view->D->Selection->isSelected(view->D->Model->index(row, 0));
}

// The view is not asked here, unlike in SetFocused(). That question belongs to
// TLVSelectionModel::select, which puts it for the rows whose selection flips.
void TMyListItem::SetSelected(bool Value)
{
    TMyCustomListView* view = ListView();
    const int32_t row = Index();
    if (!view || row < 0)
        return;
    const auto flags =
        (Value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows;
    view->D->Selection->select(view->D->Model->index(row, 0), flags);
}

// Returns the row, or -1 for an item outside the list. In owner-data mode only the view's
// temporary item has a row, kept in FIndex. Otherwise the list is searched from the front, so each
// call costs time in proportion to the row count.
int32_t TMyListItem::Index() const
{
    TMyCustomListView* view = ListView();
    if (!view)
        return -1;
    if (view->FOwnerData)
        return this == view->FTempItem.get() ? FIndex : -1;
    return FOwner->IndexOf(this);
}

TPoint TMyListItem::Position() const
{
    const TRect r = DisplayRect(drBounds);
    return Point(r.Left, r.Top);
}

void TMyListItem::SetPosition(const TPoint& Value)
{
    TMyCustomListView* view = ListView();
    // Only the two icon styles let an item be placed freely. In the other styles the call has no
    // effect.
    if (!view || (view->ViewStyle() != vsIcon && view->ViewStyle() != vsSmallIcon) || Index() < 0)
        return;
    if (auto* icons = dynamic_cast<TLVIconView*>(view->ItemView()))
        icons->SetPosition(QPoint(Value.X, Value.Y), view->D->Model->index(Index(), 0));
}

TRect TMyListItem::DisplayRect(TDisplayCode Code) const
{
    TMyCustomListView* view = ListView();
    const int32_t row = Index();
    if (!view || row < 0)
        return TRect();
    QAbstractItemView* v = view->ItemView();
    QRect r = v->visualRect(view->D->Model->index(row, 0));
    // Column 0 alone is the caption cell. In report view the full bounds are the union of the
    // cells in all columns.
    if (view->ViewStyle() == vsReport && (Code == drBounds || Code == drSelectBounds)) {
        for (int c = 1; c < view->D->Model->columnCount(); ++c)
            r = r.united(v->visualRect(view->D->Model->index(row, c)));
    }
    // QRect::right() and bottom() name the last pixel inside, while TRect ends one past it. A cell
    // 100 pixels wide at 0 has right() 99 and gives Right 100.
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

int32_t TMyListItem::WorkArea() const
{
    TMyCustomListView* view = ListView();
    if (!view)
        return -1;
    const TPoint p = Position();
    const std::vector<TMyWorkArea>& areas = view->WorkAreas();
    // Searched from the back, so where areas overlap the one with the highest index wins. Right
    // and bottom edges are exclusive, as in DisplayRect().
    for (int32_t i = int32_t(areas.size()) - 1; i >= 0; --i) {
        const TRect& r = areas[i].Rect;
        if (p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom)
            return i;
    }
    return -1;
}

void TMyListItem::MakeVisible(bool)
{
    if (TMyCustomListView* view = ListView())
        view->ScrollIntoView(this);
}

void TMyListItem::Update()
{
    Changed();
}

bool TMyListItem::EditCaption()
{
    TMyCustomListView* view = ListView();
    const int32_t row = Index();
    if (!view || row < 0 || view->ReadOnly())
        return false;
    view->ItemView()->setFocus();
    const QModelIndex index = view->D->Model->index(row, 0);
    if (view->ViewStyle() == vsReport)
        view->D->Tree->BeginEditing(index);
    else
        view->D->Icons->BeginEditing(index);
    // The answer is taken from the view afterwards, so an editor that did not open gives false.
    return view->IsEditing();
}

void TMyListItem::CancelEdit()
{
    if (TMyCustomListView* view = ListView())
        view->CancelEditing();
}

void TMyListItem::Delete()
{
    TMyCustomListView* view = ListView();
    // The temporary item belongs to the view and is not in the list, so it can't be removed here.
    // FDeleting stops a call on an item that is already on its way out.
    if (FDeleting || !view || this == view->FTempItem.get())
        return;
    const int32_t row = FOwner->IndexOf(this);
    // Remove() destroys this object. Neither this method nor its caller may touch the item
    // afterwards.
    if (row >= 0)
        FOwner->Remove(row);
}

// Copies through the setters, so permission, repaint and sorting apply to each value as if it were
// set singly. Group number, state flags, focus and selection are not copied.
void TMyListItem::Assign(const TMyListItem& Source)
{
    if (&Source == this)
        return;
    SetCaption(Source.Caption());
    SetData(Source.Data());
    SetImageIndex(Source.ImageIndex());
    SetIndent(Source.Indent());
    // Written directly, because SetSortIndex() could start a sort in the middle of the copy.
    FSortIndex = Source.SortIndex();
    SetOverlayIndex(Source.OverlayIndex());
    SetStateIndex(Source.StateIndex());
    FSubItems.Assign(Source.SubItems());
    SetChecked(Source.Checked());
}

// Gives the item a new sort index and lets the sort find its place. This works only while the view
// sorts by index; in other modes the item stays put and the result is false.
bool TMyListItem::MoveTo(int32_t NewSortIndex)
{
    TMyCustomListView* view = ListView();
    if (!view || view->SortType() != stIndex)
        return false;
    FSortIndex = NewSortIndex;
    view->IndexSort();
    return true;
}

bool TMyListItem::MoveUp()
{
    // Sort indexes stay far from the limits: they are renumbered 10·i + 10 after each sort.
    return MoveTo(FSortIndex - 15);
}

bool TMyListItem::MoveDown()
{
    // The step of 15 passes one neighbour and stops short of the next. Among 10, 20, 30 the first
    // item becomes 25 and lands between 20 and 30; a step of 10 would only tie with 20. MoveUp()
    // mirrors this, turning 30 into 15.
    return MoveTo(FSortIndex + 15);
}

bool TMyListItem::MoveFirst()
{
    // Renumbered indexes start at 10, so 0 sorts before them.
    return MoveTo(0);
}

bool TMyListItem::MoveLast()
{
    // The largest int32_t sorts behind the renumbered indexes. The renumbering after the sort
    // brings it back to a small value.
    return MoveTo(2147483647);
}

// ---------------------------------------------------------------------------------------------
// TMyListItems

TMyListItems::~TMyListItems()
{
    // Items are destroyed here, while this object is still whole, because their destructor reads
    // FOwner to reach the view.
    FItems.clear();
}

int32_t TMyListItems::Count() const
{
    // In owner-data mode the count is just a number; no items are stored behind it.
    return FOwner->FOwnerData ? FOwner->FOwnerDataCount : int32_t(FItems.size());
}

// Works only in owner-data mode; with stored items the count follows from the list. A negative
// value counts as 0. The change sits between BeginReset() and EndReset() because rowCount()
// changes with it.
void TMyListItems::SetCount(int32_t Value)
{
    if (!FOwner->FOwnerData)
        return;
    FOwner->D->Model->BeginReset();
    FOwner->FOwnerDataCount = std::max(0, Value);
    FOwner->D->Model->EndReset();
}

TMyListItem* TMyListItems::Item(int32_t Index) const
{
    // A bad index gives null rather than an error, and callers such as TLVModel::Data() test for
    // it.
    if (Index < 0 || Index >= Count())
        return nullptr;
    if (FOwner->FOwnerData)
        return FOwner->OwnerItem(Index);
    return FItems[Index].get();
}

void TMyListItems::SetItem(int32_t Index, const TMyListItem& Value)
{
    if (TMyListItem* item = Item(Index))
        item->Assign(Value);
}

// Takes ownership and returns a plain pointer for further use. A null Item makes the view create
// one, and an Index out of range, such as -1, appends. In owner-data mode nothing is stored: the
// result is null and an item passed in is destroyed.
TMyListItem* TMyListItems::AddItem(std::unique_ptr<TMyListItem> Item, int32_t Index)
{
    if (FOwner->FOwnerData)
        return nullptr;
    if (!Item)
        Item = FOwner->MakeListItem();
    // An item may have been created for another owner or for none. It must know this list before
    // it can find its view and row.
    Item->FOwner = this;
    const int32_t count = int32_t(FItems.size());
    if (Index < 0 || Index > count)
        Index = count;
    // Item is empty after the move into the list, so the pointer is taken beforehand.
    TMyListItem* raw = Item.get();
    // Qt requires the insertion to lie between these two calls. ItemInserted() follows once the
    // row exists, so the item can already be found by Index().
    FOwner->D->Model->BeginInsert(Index);
    FItems.insert(FItems.begin() + Index, std::move(Item));
    FOwner->D->Model->EndInsert();
    FOwner->ItemInserted(raw);
    if (FUpdateCount == 0 && FOwner->SortType() == stIndex)
        FOwner->UpdateSortIndex();
    return raw;
}

TMyListItem* TMyListItems::AddItem(TMyListItem* Item, int32_t Index)
{
    // The raw pointer is owned from here on, and the caller must not delete it, even if the item
    // is not added.
    return AddItem(std::unique_ptr<TMyListItem>(Item), Index);
}

int32_t TMyListItems::IndexOf(const TMyListItem* Item) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == Item)
            return int32_t(i);
    return -1;
}

// Index must be valid, as no check is made here. The view hears of the deletion first, while the
// item still has its row and its contents.
void TMyListItems::Remove(int32_t Index)
{
    TMyListItem* item = FItems[Index].get();
    FOwner->ItemDeleted(item);
    item->FDeleting = true;
    if (FOwner->FLastDropTarget == item)
        FOwner->FLastDropTarget = nullptr;
    FOwner->D->Model->BeginRemove(Index, Index);
    // Keeps the item alive until the function ends, so its destructor runs only after the model
    // has finished removing the row.
    std::unique_ptr<TMyListItem> gone = std::move(FItems[Index]);
    FItems.erase(FItems.begin() + Index);
    FOwner->D->Model->EndRemove();
}

void TMyListItems::Clear()
{
    if (FItems.empty())
        return;
    BeginUpdate();
    // Each item is reported while the whole list is still in place. The rows then go in a single
    // model reset instead of one removal per row.
    for (int32_t i = int32_t(FItems.size()) - 1; i >= 0; --i) {
        FOwner->ItemDeleted(FItems[i].get());
        FItems[i]->FDeleting = true;
    }
    FOwner->FLastDropTarget = nullptr;
    FOwner->D->Model->BeginReset();
    // The swap empties the list inside the reset but postpones destruction. The items die at the
    // end of the function, after EndUpdate().
    std::vector<std::unique_ptr<TMyListItem>> gone;
    gone.swap(FItems);
    FOwner->D->Model->EndReset();
    EndUpdate();
}

void TMyListItems::Delete(int32_t Index)
{
    // Checked against the stored items and not Count(), which in owner-data mode counts rows that
    // have no stored item.
    if (Index < 0 || Index >= int32_t(FItems.size()))
        ThrowListIndexError(Index);
    FItems[Index]->Delete();
}

void TMyListItems::BeginUpdate()
{
    // Calls may be nested, and only the outermost pair reaches the view.
    if (FUpdateCount++ == 0)
        FOwner->BeginItemsUpdate();
}

void TMyListItems::EndUpdate()
{
    // An EndUpdate() without a matching BeginUpdate() is ignored, so the counter never drops below
    // 0.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        FOwner->EndItemsUpdate();
}

void TMyListItems::Assign(const TMyListItems& Source)
{
    if (&Source == this)
        return;
    // Clear() opens its own nested pair. The outer one holds the counter at 1 or more, so the view
    // gets one end of update after the last item is copied.
    BeginUpdate();
    Clear();
    for (int32_t i = 0; i < Source.Count(); ++i)
        Add()->Assign(*Source.Item(i));
    EndUpdate();
}

// ---------------------------------------------------------------------------------------------
// Groups

TMyListGroup::TMyListGroup(TMyListGroups* Collection) : FCollection(Collection)
{
    // Takes the smallest number not in use: with groups 0, 1 and 3 present the new one gets 2. The
    // group itself is not yet in the collection during this search.
    int32_t id = 0;
    while (FCollection->IndexOfGroupID(id) >= 0)
        ++id;
    FGroupID = id;
}

TMyListGroup::~TMyListGroup() = default;

int32_t TMyListGroup::Index() const
{
    for (int32_t i = 0; i < FCollection->Count(); ++i)
        if (FCollection->FItems[i].get() == this)
            return i;
    return -1;
}

QString TMyListGroup::DisplayName() const
{
    return FHeader.isEmpty() ? QStringLiteral("TMyListGroup") : FHeader;
}

// Combines two sources. Flags that the view can change come from the record handed to it, and the
// rest come from FState. If FState has collapsible and collapsed but the record has only
// collapsible, the result is collapsible. Without a record FState is returned unchanged.
TListGroupStates TMyListGroup::State() const
{
    for (const TListGroupRecord& r : FCollection->FViewGroups)
        if (r.GroupID == FGroupID) {
            constexpr TListGroupStates FromView =
                lgsHidden | lgsCollapsed | lgsFocused | lgsSelected | lgsSubseted | lgsSubSetLinkFocused;
            return TListGroupStates((FState & ~FromView) | (r.State & FromView));
        }
    return FState;
}

void TMyListGroup::SetGroupID(int32_t Value)
{
    // Numbers must stay unique, since records and items refer to groups by number alone. A number
    // already taken is ignored silently.
    if (Value == FGroupID || FCollection->IndexOfGroupID(Value) >= 0)
        return;
    TMyListItems* items = FCollection->FOwner->Items();
    // The members are collected first, because they can only be recognised while FGroupID still
    // has the old number.
    std::vector<TMyListItem*> members;
    if (!FCollection->FOwner->OwnerData()) {
        for (int32_t i = 0; i < items->Count(); ++i)
            if (items->Item(i)->GroupID() == FGroupID)
                members.push_back(items->Item(i));
    }
    // The old record must go before the number changes. ReApply() removes records by the current
    // number and would leave this one behind.
    FCollection->RemoveFromView(FGroupID);
    FGroupID = Value;
    FCollection->ReApply();
    // ReApply() puts back the numbers the items had, so the members get the new one only after it.
    for (TMyListItem* item : members)
        item->SetGroupID(Value);
}

// The group number is not copied, so it stays unique within its collection.
void TMyListGroup::Assign(const TMyListGroup& Source)
{
    SetHeader(Source.FHeader);
    SetFooter(Source.FFooter);
    SetState(Source.FState);
    SetHeaderAlign(Source.FHeaderAlign);
    SetFooterAlign(Source.FFooterAlign);
    SetSubtitle(Source.FSubtitle);
}

// Only holds the two texts. The next ReApply() of the collection moves them into header and
// subtitle, or drops them.
void TMyListGroup::ReadFormValue(const QString& Name, const QString& Value)
{
    if (Name == QLatin1String("TopDescription"))
        FDescriptionTop = Value;
    else if (Name == QLatin1String("BottomDescription"))
        FDescriptionBottom = Value;
}

void TMyListGroup::ReApplyAll()
{
    FCollection->ReApply();
}

// Builds the record handed to the view. Mask tells which fields count, so each optional field sets
// its own bit along with its value.
TListGroupRecord TMyListGroup::Record() const
{
    TListGroupRecord r;
    r.Mask = lgfHeader | lgfState | lgfAlign | lgfGroupID;
    if (!FFooter.isEmpty())
        r.Mask |= lgfFooter;
    // a centred header beside a title image shows as the descriptions
    const bool descriptions = FHeaderAlign == taCenter && FTitleImage >= 0;
    // Example: a centred group with a title image, header "A" and subtitle "B" gives top
    // description "A" and bottom description "B", while Header and Subtitle in the record stay
    // empty.
    if (descriptions) {
        r.DescriptionTop = FHeader;
        r.DescriptionBottom = FSubtitle;
        r.Mask |= lgfDescriptionTop;
    } else {
        r.Header = FHeader;
        r.Subtitle = FSubtitle;
    }
    r.Footer = FFooter;
    // Only these six flags are passed on; others in FState remain with the group.
    r.State = TListGroupStates(FState & (lgsHidden | lgsNoHeader | lgsCollapsible | lgsCollapsed | lgsFocused |
                                         lgsSelected));
    if (FTitleImage >= 0) {
        r.Mask |= lgfTitleImage;
        r.TitleImage = FTitleImage;
    }
    if (!FSubtitle.isEmpty())
        r.Mask |= descriptions ? lgfSubtitle | lgfDescriptionBottom : lgfSubtitle;
    r.HeaderAlign = FHeaderAlign;
    r.FooterAlign = FFooterAlign;
    r.GroupID = FGroupID;
    return r;
}

TMyListGroups::~TMyListGroups() = default;

TMyListGroup* TMyListGroups::Items(int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        ThrowListIndexError(Index);
    return FItems[Index].get();
}

TMyListGroup* TMyListGroups::Add()
{
    FItems.push_back(std::make_unique<TMyListGroup>(this));
    ReApply();
    return FItems.back().get();
}

void TMyListGroups::Delete(int32_t Index)
{
    // Items() checks the index, so a bad one is reported before anything is changed. The number is
    // kept because it is still needed when the members are released.
    const int32_t id = Items(Index)->GroupID();
    RemoveFromView(id);
    if (!FOwner->OwnerData()) {
        TMyListItems* items = FOwner->Items();
        for (int32_t i = 0; i < items->Count(); ++i)
            if (items->Item(i)->GroupID() == id)
                items->Item(i)->SetGroupID(-1);
    }
    FItems.erase(FItems.begin() + Index);
    ReApply();
}

void TMyListGroups::Clear()
{
    // Deletes from the back, so each call releases the members of its group and no remaining group
    // changes its index.
    while (!FItems.empty())
        Delete(Count() - 1);
}

void TMyListGroups::RemoveFromView(int32_t GroupID)
{
    std::erase_if(FViewGroups, [GroupID](const TListGroupRecord& r) { return r.GroupID == GroupID; });
}

// Replaces the group's record by removing the old one and inserting a new one at the group's own
// position.
void TMyListGroups::ReApply(const TMyListGroup& Group)
{
    RemoveFromView(Group.FGroupID);
    // The position is limited to the present number of records. Group 2 goes to position 0 while
    // no records are there yet.
    const size_t at = std::min(size_t(std::max(Group.Index(), 0)), FViewGroups.size());
    FViewGroups.insert(FViewGroups.begin() + ptrdiff_t(at), Group.Record());
}

void TMyListGroups::ReApply()
{
    // descriptions of a stored form become header and subtitle where a title image goes with them
    for (const auto& g : FItems) {
        // A stored description fills the header only if there is a title image and the header is
        // blank. It is cleared either way, so it takes effect at most once.
        if (!g->FDescriptionTop.isEmpty()) {
            if (g->FTitleImage >= 0 && g->FHeader.trimmed().isEmpty())
                g->FHeader = g->FDescriptionTop;
            g->FDescriptionTop.clear();
        }
        if (!g->FDescriptionBottom.isEmpty()) {
            if (g->FTitleImage >= 0 && g->FSubtitle.trimmed().isEmpty())
                g->FSubtitle = g->FDescriptionBottom;
            g->FDescriptionBottom.clear();
        }
    }
    if (FOwner->OwnerData()) {
        for (const auto& g : FItems)
            ReApply(*g);
        return;
    }
    // the items leave their groups while the groups are handed over again
    TMyListItems* items = FOwner->Items();
    // The numbers are saved by row. SetGroupID() does not sort or move items, so entry i still
    // belongs to row i when they are put back.
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < items->Count(); ++i) {
        ids.push_back(items->Item(i)->GroupID());
        items->Item(i)->SetGroupID(-1);
    }
    for (const auto& g : FItems)
        ReApply(*g);
    for (int32_t i = 0; i < items->Count() && size_t(i) < ids.size(); ++i)
        items->Item(i)->SetGroupID(ids[size_t(i)]);
}

int32_t TMyListGroups::IndexOfGroupID(int32_t ID) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (FItems[i]->GroupID() == ID)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// TLVModel

QVariant TLVModel::ColumnAlignment(int OrderTag) const
{
    // Model columns are order tags, which need not equal the column's own index. The column with
    // index 0 is left-aligned whatever its setting.
    TMyListColumn* column = FView->ColumnByOrderTag(OrderTag);
    if (!column || column->Index() == 0 || column->Alignment() == taLeftJustify)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return int((column->Alignment() == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter) |
               Qt::AlignVCenter);
}

int TLVModel::rowCount(const QModelIndex& parent) const
{
    // The model is a flat table, so a valid parent has no children.
    return parent.isValid() ? 0 : FView->Items()->Count();
}

int TLVModel::columnCount(const QModelIndex& parent) const
{
    // At least one column is reported, so captions have a cell even when no columns are defined.
    return parent.isValid() ? 0 : std::max(1, FView->Columns()->Count());
}

QVariant TLVModel::data(const QModelIndex& index, int role) const
{
    QVariant result;
    // Data() can call event handlers, so it runs inside GuardEvent. The result stays an invalid
    // QVariant unless Data() returns one.
    GuardEvent([&] { result = Data(index, role); });
    return result;
}

QVariant TLVModel::Data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Alignment depends on the column alone and is answered before an item is fetched.
    if (role == Qt::TextAlignmentRole)
        return ColumnAlignment(index.column());
    TMyListItem* item = FView->Items()->Item(index.row());
    if (!item)
        return QVariant();
    const int k = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (k == 0)
            return item->Caption();
        // Column k shows sub-item k - 1. A row with too few sub-items shows empty text in the
        // remaining columns.
        return k <= item->SubItems().Count() ? item->SubItems()[k - 1] : QString();
    case Qt::DecorationRole: {
        TMyImageList* images = FView->ViewStyle() == vsIcon ? FView->LargeImages() : FView->SmallImages();
        int32_t image = -1;
        if (k == 0) {
            // The handler runs before the index is read, so an image it sets on the item is used
            // at once.
            if (FView->OnGetImageIndex)
                FView->OnGetImageIndex(FView, item);
            image = item->ImageIndex();
        } else if (k <= item->SubItems().Count() && !FView->Checkboxes()) {
            // Check boxes leave no room for sub-item images.
            image = item->SubItems().ImageIndex(k - 1);
            if (FView->OnGetSubItemImage)
                FView->OnGetSubItemImage(FView, item, k - 1, image);
        }
        // The range test follows the handlers, so the final index is checked before Image() is
        // called.
        if (!images || image < 0 || image >= images->Count())
            return QVariant();
        return QPixmap::fromImage(images->Image(image));
    }
    case Qt::CheckStateRole:
        if (k == 0 && FView->Checkboxes())
            return item->Checked() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    default:
        return QVariant();
    }
}

bool TLVModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TMyListItem* item = FView->Items()->Item(index.row());
    // Only column 0 has a check box. Text is not written through here either: the edit role ends
    // in false.
    if (!item || index.column() != 0)
        return false;
    if (role == Qt::CheckStateRole) {
        // The view can still refuse inside SetChecked(), which then leaves the old value, and true
        // is returned all the same.
        GuardEvent([&] { item->SetChecked(value.toInt() == Qt::Checked); });
        return true;
    }
    return false;
}

QVariant TLVModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    TMyListColumn* column = FView->ColumnByOrderTag(section);
    if (!column)
        return QVariant();
    if (role == Qt::DisplayRole)
        return column->Caption();
    if (role == Qt::TextAlignmentRole)
        return ColumnAlignment(section);
    return QVariant();
}

Qt::ItemFlags TLVModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0) {
        if (!FView->ReadOnly())
            f |= Qt::ItemIsEditable;
        if (FView->Checkboxes())
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

// Reports changed cells to the attached views. A negative Column means the whole row.
void TLVModel::RowsChanged(int First, int Last, int Column)
{
    if (First > Last || First >= rowCount())
        return;
    // Last is cut to the final row: rows 2 to 9 in a list of five become 2 to 4. A column beyond
    // the last is dropped below, which covers sub-items without a column.
    Last = std::min(Last, rowCount() - 1);
    const int c0 = Column < 0 ? 0 : Column;
    const int c1 = Column < 0 ? columnCount() - 1 : Column;
    if (c0 >= columnCount())
        return;
    Q_EMIT dataChanged(index(First, c0), index(Last, c1));
}

// Order[i] is the old row that now stands at row i. Persistent indexes, which carry selection and
// focus, are moved along so that they stay with their items.
void TLVModel::Permute(const std::vector<int>& Order)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRow(Order.size());
    // Inverts the order. {2, 0, 1} gives newRow {1, 2, 0}, so an index on old row 2 moves to row
    // 0.
    for (size_t i = 0; i < Order.size(); ++i)
        newRow[Order[i]] = int(i);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    // An index on a row that Order does not cover becomes invalid.
    for (const QModelIndex& i : from)
        to.append(i.row() < int(newRow.size()) ? index(newRow[i.row()], i.column()) : QModelIndex());
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---------------------------------------------------------------------------------------------
// TLVSelectionModel

void TLVSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    // Calls that arise while refused rows are being put back go straight to the base class,
    // without another round of questions and notifications.
    if (FInside) {
        QItemSelectionModel::select(selection, command);
        return;
    }
    QAbstractItemModel* m = model();
    const int n = m->rowCount();
    // One command can flip many rows, for instance by clearing the old selection, so the state of
    // every row is recorded first.
    std::vector<bool> before(n);
    for (int r = 0; r < n; ++r)
        before[r] = isSelected(m->index(r, 0));
    // The command is applied first and refused rows are put back afterwards. If row 0 was selected
    // and the command selects only row 2, both flip; if the view refuses row 0, it is selected
    // again and changed holds just 2.
    QItemSelectionModel::select(selection, command);
    std::vector<int32_t> changed;
    FInside = true;
    GuardEvent([&] {
        for (int r = 0; r < n; ++r) {
            if (isSelected(m->index(r, 0)) == before[r])
                continue;
            TMyListItem* item = FView->Items()->Item(r);
            if (item && !FView->ItemChangeAllowed(item, ctState))
                SetRow(r, before[r]);
            else
                changed.push_back(r);
        }
    });
    // Reset before SelectionChanged(), so a selection made from there gets the full treatment
    // again.
    FInside = false;
    if (!changed.empty())
        GuardEvent([&] { FView->SelectionChanged(changed, before); });
}

void TLVSelectionModel::SetRow(int Row, bool Selected)
{
    // The previous value is restored instead of false, because select() calls this while FInside
    // is already set. The flag is needed because the base class passes a single index on to the
    // virtual select() above.
    const bool inside = FInside;
    FInside = true;
    QItemSelectionModel::select(model()->index(Row, 0),
                                (Selected ? Select : Deselect) | QItemSelectionModel::Rows);
    FInside = inside;
}
