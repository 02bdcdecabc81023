// Columns, sorting, the column-order memory and the stored column state of the list view.
#include "foundation/Filer.h"
#include "foundation/MyMemIniFile.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/IniWidgets.h"
#include "foundation/widgets/MyListView_Private.h"

#include <QtCore/QBuffer>
#include <QtCore/QCollator>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionHeader>

#include <algorithm>
#include <numeric>

namespace {

// Both vectors come in by value, so sorting them leaves the callers' orders alone. Repeated values
// fail even when both sides hold the same ones: {1, 1} against {1, 1} gives false, while two empty
// lists give true.
bool IsPermutation(std::vector<int32_t> Values, std::vector<int32_t> Of)
{
    if (Values.size() != Of.size())
        return false;
    std::sort(Values.begin(), Values.end());
    std::sort(Of.begin(), Of.end());
    return Values == Of && std::adjacent_find(Values.begin(), Values.end()) == Values.end();
}

std::vector<int32_t> Identity(size_t N)
{
    std::vector<int32_t> v(N);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TMyListColumn

TMyListColumn::TMyListColumn(TMyListColumns* Collection) : FCollection(Collection)
{
    // The column is not in the list yet, so Count() is the position it gets when it is appended.
    // FOrderTag names the column's section in the header, FOrgIndex is its home position; they
    // start equal.
    FOrderTag = Collection ? Collection->Count() : 0;
    FOrgIndex = FOrderTag;
}

TMyListColumn::~TMyListColumn() = default;

// The position is searched for on each call, not stored, so it stays right after the list is
// reordered. A column without a collection, or not found in it, gives -1.
int32_t TMyListColumn::Index() const
{
    if (!FCollection)
        return -1;
    for (int32_t i = 0; i < FCollection->Count(); ++i)
        if (FCollection->FItems[i].get() == this)
            return i;
    return -1;
}

// Moves the column within the list, then hands the tags in their new sequence to the header. The
// tags themselves do not change: with tags 0, 1, 2, moving the first column to 2 leaves 1, 2 after
// the erase and 1, 2, 0 after the insert.
void TMyListColumn::SetIndex(int32_t Value)
{
    const int32_t from = Index();
    if (from < 0 || Value < 0 || Value >= FCollection->Count() || Value == from)
        return;
    auto& items = FCollection->FItems;
    std::unique_ptr<TMyListColumn> self = std::move(items[from]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + Value, std::move(self));
    std::vector<int32_t> order;
    for (const auto& c : items)
        order.push_back(c->FOrderTag);
    FCollection->FOwner->SetColumnOrder(order);
}

QString TMyListColumn::DisplayName() const
{
    return FCaption.isEmpty() ? QStringLiteral("TMyListColumn") : FCaption;
}

// One negative width code anywhere in the collection widens the refresh from this column to all of
// them, so the columns sized by content are measured again as well.
void TMyListColumn::Changed()
{
    if (!FCollection)
        return;
    bool anyCode = false;
    for (const auto& c : FCollection->FItems)
        anyCode = anyCode || c->FWidth < 0;
    FCollection->Update(anyCode ? nullptr : this);
}

void TMyListColumn::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    Changed();
}

// The column shown first ignores the call and keeps its alignment; PaintHeaderSection likewise
// draws that column to the left whatever is stored.
void TMyListColumn::SetAlignment(TAlignment Value)
{
    if (Index() == 0 || Value == FAlignment)
        return;
    FAlignment = Value;
    if (FCollection) {
        FCollection->Update(this);
        FCollection->FOwner->update();
    }
}

// Zero stands for a width not known yet: it is fetched from the header's section and kept.
// Negative codes are returned as they are, so callers may get -1 or -2 instead of pixels.
int32_t TMyListColumn::Width()
{
    if (FWidth == 0 && FCollection)
        FWidth = FCollection->FOwner->Header()->sectionSize(FOrderTag);
    return FWidth;
}

// Negative codes pass both limits untouched. A maximum of 0 means no upper limit, and a value
// raised to the minimum is not then held against the maximum. With limits 50 and 200, 30 becomes
// 50, 300 becomes 200 and -1 stays -1.
void TMyListColumn::SetWidth(int32_t Value)
{
    if (Value >= 0 && Value < FMinWidth)
        Value = FMinWidth;
    else if (FMaxWidth > 0 && Value > FMaxWidth)
        Value = FMaxWidth;
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed();
}

// Only the limit is stored and the column refreshed; FWidth is not clamped here, the limit is
// applied by SetWidth.
void TMyListColumn::SetMinWidth(int32_t Value)
{
    FMinWidth = Value;
    if (FCollection)
        FCollection->Update(this);
}

void TMyListColumn::SetMaxWidth(int32_t Value)
{
    FMaxWidth = Value;
    if (FCollection)
        FCollection->Update(this);
}

// The space is shared out again on switching off too, because the column then counts as fixed and
// its width is taken from what the others may divide.
void TMyListColumn::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    Changed();
    if (FCollection)
        FCollection->FOwner->AutoSizeColumns();
}

void TMyListColumn::SetImageIndex(int32_t Value)
{
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    Changed();
}

// Copies fields only. FCollection stays that of the target, and neither the header nor the model
// is told, so the caller has to trigger the refresh.
void TMyListColumn::Assign(const TMyListColumn& Source)
{
    FAlignment = Source.FAlignment;
    FAutoSize = Source.FAutoSize;
    FCaption = Source.FCaption;
    FImageIndex = Source.FImageIndex;
    FMaxWidth = Source.FMaxWidth;
    FMinWidth = Source.FMinWidth;
    FWidth = Source.FWidth;
    OldWidth = Source.OldWidth;
    FOrderTag = Source.FOrderTag;
    ColumnID = Source.ColumnID;
    FOrgIndex = Source.FOrgIndex;
    FOrgWidth = Source.FOrgWidth;
    FNewIndex = Source.FNewIndex;
}

// ---------------------------------------------------------------------------------------------
// TMyListColumns

TMyListColumns::~TMyListColumns() = default;

TMyListColumn* TMyListColumns::Items(int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        ThrowListIndexError(Index);
    return FItems[Index].get();
}

// The first column is announced as a header change, later ones as an insertion; Delete treats the
// last remaining column the same way. The insertion has to be opened before the list grows and
// closed after it.
TMyListColumn* TMyListColumns::Add()
{
    TLVModel* model = FOwner->D->Model;
    const int32_t count = Count();
    if (count > 0)
        model->BeginInsertColumn(count);
    FItems.push_back(std::make_unique<TMyListColumn>(this));
    TMyListColumn* column = FItems.back().get();
    if (count > 0)
        model->EndInsertColumn();
    else
        model->HeaderChanged();
    FOwner->RefreshColumn(column);
    if (auto* view = dynamic_cast<TMyListView*>(FOwner)) {
        // The list is put in home order before PutColumns renumbers the tags, and back in display
        // order afterwards. The new column is already in the list, so the saved order names it
        // too.
        view->SaveOrder();
        view->PutColumns(false);
        view->RecallOrder();
    }
    return column;
}

void TMyListColumns::Delete(int32_t Index)
{
    TMyListColumn* column = Items(Index);
    TLVModel* model = FOwner->D->Model;
    const bool last = Count() == 1;
    // The tag is read before the removal because the model is addressed by header section, which
    // can differ from the list position once columns have been moved.
    const int32_t tag = column->FOrderTag;
    if (!last)
        model->BeginRemoveColumn(tag);
    // Keeps the column object alive until the method returns, past the model notifications and
    // PutColumns.
    std::unique_ptr<TMyListColumn> gone = std::move(FItems[Index]);
    FItems.erase(FItems.begin() + Index);
    // Control column indexes above the removed one move down, as the header's do.
    for (auto& c : FItems)
        if (c->FOrderTag > tag)
            --c->FOrderTag;
    if (!last)
        model->EndRemoveColumn();
    else
        model->HeaderChanged();
    FOwner->PutColumns(false);
}

// Each Delete runs PutColumns, whose own update pair nests inside this one, so the columns are
// refreshed once at the end instead of once per removal.
void TMyListColumns::Clear()
{
    BeginUpdate();
    while (!FItems.empty())
        Delete(Count() - 1);
    EndUpdate();
}

void TMyListColumns::BeginUpdate()
{
    ++FUpdateCount;
}

// Calls nest, and only the one that brings the count back to zero refreshes, always for all
// columns. A call without a matching BeginUpdate is ignored.
void TMyListColumns::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        Update(nullptr);
}

void TMyListColumns::Update(TMyListColumn* Column)
{
    if (FUpdateCount > 0)
        return;
    if (Column)
        FOwner->RefreshColumn(Column);
    else
        FOwner->RefreshColumns();
}

// ---------------------------------------------------------------------------------------------
// Columns in the header

TMyListColumn* TMyCustomListView::ColumnByOrderTag(int32_t OrderTag) const
{
    for (const auto& c : FListColumns->FItems)
        if (c->FOrderTag == OrderTag)
            return c.get();
    return nullptr;
}

// Renumbers the tags to match the list positions. With ResetOrg the present arrangement also
// becomes the home arrangement, positions and widths alike.
void TMyCustomListView::PutColumns(bool ResetOrg)
{
    TMyListColumns* cols = FListColumns.get();
    cols->BeginUpdate();
    std::vector<int32_t> order;
    for (int32_t i = 0; i < cols->Count(); ++i) {
        TMyListColumn* c = cols->FItems[i].get();
        order.push_back(c->FOrderTag);
        c->FOrderTag = i;
        if (ResetOrg) {
            c->FOrgIndex = i;
            c->FOrgWidth = c->Width();
        }
    }
    D->Model->HeaderChanged();
    D->Model->RowsChanged(0, D->Model->rowCount() - 1, -1);
    SetColumnOrder(order);
    cols->EndUpdate();
}

// Brings one header section to the column's width. FWidth of -1 asks for the widest cell, -2 for
// the widest cell or the header's own content, whichever is larger: cells of 80 and a header of 95
// give 80 and 95. The measured width is not written to FWidth here, so the code survives and the
// next refresh measures again.
void TMyCustomListView::RefreshColumn(TMyListColumn* Column)
{
    const int32_t tag = Column->FOrderTag;
    TLVHeader* header = D->Header;
    D->Model->HeaderChanged();
    // FInternal is up around every resize and move the code makes itself, and must come down again
    // before the method ends.
    header->FInternal = true;
    if (Column->FWidth >= 0) {
        header->resizeSection(tag, Column->FWidth);
    } else if (Column->FWidth == -1 || Column->FWidth == -2) {
        // Measuring is limited to the report view with items of its own; otherwise the section
        // keeps its present size.
        if (FViewStyle == vsReport && !FOwnerData) {
            // Called through the base class because QTreeView redeclares the method as protected.
            // The lower bound of 0 covers the -1 Qt returns when there is nothing to measure.
            int32_t w = std::max(static_cast<QAbstractItemView*>(D->Tree)->sizeHintForColumn(tag), 0);
            if (Column->FWidth == -2)
                w = std::max(w, header->ContentsSize(tag).width());
            header->resizeSection(tag, w);
        }
    }
    header->FInternal = false;
    header->viewport()->update();
}

void TMyCustomListView::RefreshColumns()
{
    // SyncColumnOrder ends its update batch with this flag still set, so the full refresh that
    // would follow is skipped here.
    if (FUpdatingColumnOrder)
        return;
    for (const auto& c : FListColumns->FItems)
        RefreshColumn(c.get());
}

void TMyCustomListView::SetColumnOrder(const std::vector<int32_t>& Order)
{
    TLVHeader* header = D->Header;
    const int32_t n = int32_t(header->count());
    // An order that does not name every section exactly once falls back to 0, 1, 2 and so on, so
    // the loop below can rely on each visualIndex lookup finding a section.
    const std::vector<int32_t> order = IsPermutation(Order, Identity(n)) ? Order : Identity(n);
    header->FInternal = true;
    // Fills the visual positions from left to right; a move never disturbs the positions before i.
    // From 0, 1, 2 to the order 2, 0, 1, the first step moves section 2 to the front and the other
    // two already stand right.
    for (int32_t i = 0; i < n; ++i) {
        const int from = header->visualIndex(order[i]);
        if (from != i)
            header->moveSection(from, i);
    }
    header->FInternal = false;
}

std::vector<int32_t> TMyCustomListView::ColumnOrder() const
{
    std::vector<int32_t> order;
    for (int i = 0; i < D->Header->count(); ++i)
        order.push_back(D->Header->logicalIndex(i));
    return order;
}

// Makes the column list follow the header's visual order. FUpdatingColumnOrder is cleared on both
// ways out, or RefreshColumns would stay blocked.
void TMyCustomListView::SyncColumnOrder()
{
    // Taken once before the loop: SetIndex pushes each intermediate order back to the header, so
    // reading the header during the loop would give positions that are still changing.
    const std::vector<int32_t> order = ColumnOrder();
    if (int32_t(order.size()) != FListColumns->Count()) {
        FUpdatingColumnOrder = false;
        return;
    }
    FListColumns->BeginUpdate();
    for (int32_t i = 0; i < int32_t(order.size()); ++i)
        if (TMyListColumn* c = ColumnByOrderTag(order[i]))
            c->SetIndex(i);
    if (OnColumnDragged)
        OnColumnDragged(this);
    FListColumns->EndUpdate();
    FUpdatingColumnOrder = false;
}

// Sorts the list by home position or by FNewIndex and applies the result to the header. The
// closing SyncColumnOrder finds both sides in agreement, clears the flag and fires
// OnColumnDragged, so handlers also hear of reorderings made by code.
void TMyCustomListView::ReorderColumns(bool ByNewIndex)
{
    auto& items = FListColumns->FItems;
    std::stable_sort(items.begin(), items.end(), [ByNewIndex](const auto& a, const auto& b) {
        return ByNewIndex ? a->FNewIndex < b->FNewIndex : a->FOrgIndex < b->FOrgIndex;
    });
    std::vector<int32_t> order;
    for (const auto& c : items)
        order.push_back(c->FOrderTag);
    SetColumnOrder(order);
    FUpdatingColumnOrder = true;
    SyncColumnOrder();
}

int32_t TMyCustomListView::ClientWidth() const
{
    return D->Tree->viewport()->width();
}

// Divides the client width left by the fixed columns among the auto-size ones. With 301 wide and
// 100 fixed, two columns share 201: the first gets 100 plus the rest of 1, the second 100.
void TMyCustomListView::AutoSizeColumns()
{
    std::vector<TMyListColumn*> list;
    int32_t space = ClientWidth();
    for (const auto& c : FListColumns->FItems) {
        if (c->FAutoSize)
            list.push_back(c.get());
        else
            space -= c->Width();
    }
    if (list.empty())
        return;
    FListColumns->BeginUpdate();
    for (;;) {
        const int32_t n = int32_t(list.size());
        const int32_t share = space / n;
        const int32_t rest = space % n;
        std::vector<int32_t> given(n);
        for (int32_t i = n - 1; i >= 0; --i) {
            given[i] = i == 0 ? share + rest : share;
            list[i]->SetWidth(given[i]);
        }
        bool removed = false;
        // A column whose limits refused its share keeps what it took and leaves the round. If the
        // second column above may be 60 at most, 201 - 60 = 141 goes to the first in the next
        // pass. Each further pass has at least one column fewer, so the loop ends.
        for (int32_t i = n - 1; i >= 0; --i) {
            if (list[i]->Width() != given[i]) {
                space -= list[i]->Width();
                list.erase(list.begin() + i);
                removed = true;
            }
        }
        if (list.empty() || !removed)
            break;
    }
    FListColumns->EndUpdate();
}

// ---------------------------------------------------------------------------------------------
// Sorting

void TMyCustomListView::SetSortType(TMySortType Value)
{
    if (Value == FSortType)
        return;
    FSortType = Value;
    // stData sorts only when a compare handler is set, and stIndex does not sort here at all; its
    // numbering is done by DoSort and EndItemsUpdate.
    if (Value == stText || Value == stBoth || ((Value == stData || Value == stBoth) && OnCompare))
        AlphaSort();
}

// Sorts row numbers first and moves the items afterwards, because the comparison reads items by
// their old position. Items C, A, B give order 1, 2, 0: entry i is the old row now standing at i.
// The same list goes to the model, so items and rows change alike. Equal items keep their
// sequence.
bool TMyCustomListView::DoSort(const TLVSortCompare& Compare, intptr_t Data)
{
    if (FOwnerData)
        return false;
    auto& items = FListItems->FItems;
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return Compare(items[a].get(), items[b].get(), Data) < 0; });
    std::vector<std::unique_ptr<TMyListItem>> sorted;
    sorted.reserve(items.size());
    for (int i : order)
        sorted.push_back(std::move(items[i]));
    items.swap(sorted);
    D->Model->Permute(order);
    if (FSortType == stIndex)
        UpdateSortIndex();
    if (OnAfterSort)
        OnAfterSort(this);
    return true;
}

int32_t TMyCustomListView::DefaultCompare(TMyListItem* A, TMyListItem* B, intptr_t Data)
{
    // A handler that leaves the result alone reports the two items as equal, and the stable sort
    // then keeps their sequence.
    int32_t result = 0;
    if (OnCompare) {
        OnCompare(this, A, B, Data, result);
        return result;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator.compare(A->Caption(), B->Caption());
}

bool TMyCustomListView::AlphaSort()
{
    return CustomSort(nullptr, 0);
}

// An explicit procedure comes first, then the OnCompare handler, then the captions. Data is passed
// on to whichever comparison runs.
bool TMyCustomListView::CustomSort(const TLVSortCompare& SortProc, intptr_t Data)
{
    if (SortProc)
        return DoSort(SortProc, Data);
    if (OnCompare)
        return DoSort([this](TMyListItem* a, TMyListItem* b, intptr_t d) { return DefaultCompare(a, b, d); },
                      Data);
    QCollator collator; // the user's locale
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // The collator is built once for the whole sort. Capturing it by reference works because
    // DoSort finishes before it goes out of scope.
    return DoSort([&collator](TMyListItem* a, TMyListItem* b,
                              intptr_t) { return collator.compare(a->Caption(), b->Caption()); },
                  Data);
}

bool TMyCustomListView::IndexSort()
{
    // Compared, not subtracted: MoveLast's 2147483647 against a negative index must not overflow.
    return DoSort(
        [](TMyListItem* a, TMyListItem* b, intptr_t) {
            return a->SortIndex() < b->SortIndex() ? -1 : (a->SortIndex() > b->SortIndex() ? 1 : 0);
        },
        0);
}

void TMyCustomListView::UpdateSortIndex()
{
    auto& items = FListItems->FItems;
    // Numbers run 10, 20, 30, which leaves room to place an item between two others without
    // renumbering.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->FSortIndex = int32_t(10 * i + 10);
}

// Suspends sorting and repainting during bulk changes. FSavedSort holds a single value, so calls
// must be paired with EndItemsUpdate and not nested: a second call would save stNone over the real
// sort type.
void TMyCustomListView::BeginItemsUpdate()
{
    FSavedSort = FSortType;
    FSortType = stNone;
    for (const auto& c : FListColumns->FItems) {
        if (c->FWidth < 0) {
            c->FPrivateWidth = c->FWidth;
            c->Changed();
        }
    }
    ItemView()->setUpdatesEnabled(false);
}

void TMyCustomListView::EndItemsUpdate()
{
    if (FSavedSort == stIndex)
        UpdateSortIndex();
    // FSortType is stNone at this point, so SetSortType sees a change and sorts the items once for
    // the whole batch.
    SetSortType(FSavedSort);
    for (const auto& c : FListColumns->FItems) {
        // Zero means nothing was saved for this column; it is restored as the marker once the
        // width code is back.
        if (c->FPrivateWidth != 0) {
            c->FWidth = c->FPrivateWidth;
            c->FPrivateWidth = 0;
            c->Changed();
        }
    }
    ItemView()->setUpdatesEnabled(true);
    ItemView()->viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// TMyListView

TMyListView::TMyListView(QWidget* parent) : TMyCustomListView(parent) {}

TMyListView::~TMyListView() = default;

void TMyListView::SetHeaderImages(TMyImageList* Value)
{
    FHeaderImages = Value;
    Header()->viewport()->update();
}

TMyListColumn* TMyListView::ColumnByOrgIndex(int32_t OrgIndex) const
{
    const int32_t i = IndexFromOrgIndex(OrgIndex);
    return i >= 0 ? Columns()->Items(i) : nullptr;
}

int32_t TMyListView::IndexOfCaption(const QString& Caption) const
{
    for (int32_t i = 0; i < Columns()->Count(); ++i)
        if (Columns()->Items(i)->Caption() == Caption)
            return i;
    return -1;
}

int32_t TMyListView::IndexOfColumnTag(int32_t Tag) const
{
    for (int32_t i = 0; i < Columns()->Count(); ++i)
        if (Columns()->Items(i)->Tag == Tag)
            return i;
    return -1;
}

int32_t TMyListView::IndexFromOrgIndex(int32_t OrgIndex) const
{
    for (int32_t i = 0; i < Columns()->Count(); ++i)
        if (Columns()->Items(i)->OrgIndex() == OrgIndex)
            return i;
    return -1;
}

// A C of 0 or more picks a column by home index; a negative C sorts again by the current column.
// With C = -1, a current column of 3 is kept, while a current column of -1 gives way to
// DefaultSort. The sort column and direction are set before AlphaSort, so a compare handler can
// read them.
void TMyListView::SortByColumn(int32_t C, bool Flip)
{
    // The column is looked up first, so that a column that does not exist changes nothing.
    const int32_t target = C >= 0 ? C : (FSortColumn <= 0 ? DefaultSort : FSortColumn);
    if (target < 0) {
        if (C < 0)
            FSortColumn = target;
        return;
    }
    TMyListColumn* column = ColumnByOrgIndex(target);
    if (!column)
        ThrowListIndexError(target);
    if (C >= 0) {
        if (C == FSortColumn) {
            // Repeating the current column turns the direction round only when Flip is set;
            // choosing another column starts uninverted.
            if (Flip)
                FSortInverse = !FSortInverse;
        } else {
            // Image -2 removes the arrow but leaves the section to PaintHeaderSection, which
            // declines only -1.
            if (TMyListColumn* old = FSortColumn >= 0 ? ColumnByOrgIndex(FSortColumn) : nullptr)
                old->SetImageIndex(-2);
            FSortInverse = false;
            FSortColumn = C;
        }
    } else {
        FSortColumn = target;
    }
    TMyListItem* selected = Selected();
    AlphaSort();
    column->SetImageIndex(FSortInverse ? 1 : 0);
    // The sort may have carried the selected item out of sight.
    if (selected)
        ScrollIntoView(selected);
}

void TMyListView::HeaderClicked(int32_t OrderTag)
{
    // The section number is passed on as a home index, so this relies on FOrderTag and FOrgIndex
    // of a column agreeing. Sorting comes first, so ColumnClicked runs with the new order in
    // place.
    SortByColumn(OrderTag, true);
    if (TMyListColumn* column = ColumnByOrgIndex(OrderTag))
        ColumnClicked(column);
}

// Takes the sort column from the first column that carries an arrow image, 0 or 1. Without one,
// the sort column stays as it was.
void TMyListView::SortFromArrows()
{
    if (FSortColumn < 0)
        return;
    for (int32_t i = 0; i < Columns()->Count(); ++i) {
        if (Columns()->Items(i)->ImageIndex() >= 0) {
            // The home index: the sort column names a column by it, whatever its display position.
            FSortColumn = Columns()->Items(i)->OrgIndex();
            return;
        }
    }
}

// Remembers the displayed sequence as home indexes and puts the list in home order until
// RecallOrder. Columns shown as 2, 0, 1 are saved as {2, 0, 1}. A filled FSavedOrder means the
// order is already saved; overwriting it would record the home order instead.
void TMyListView::SaveOrder()
{
    if (!SortedColumns || !FSavedOrder.empty())
        return;
    for (int32_t i = 0; i < Columns()->Count(); ++i)
        FSavedOrder.push_back(Columns()->Items(i)->OrgIndex());
    ReorderColumns(false);
}

void TMyListView::RecallOrder()
{
    if (!SortedColumns || FSavedOrder.empty())
        return;
    const int32_t n = Columns()->Count();
    std::vector<int32_t> saved;
    // Empties the member before anything else, so that a dropped order does not block the next
    // SaveOrder.
    saved.swap(FSavedOrder);
    // An order that does not name every column once is dropped.
    if (!IsPermutation(saved, Identity(n)))
        return;
    // The list is in home order here, so a home index is also a list position. For {2, 0, 1},
    // column 2 gets new index 0, column 0 gets 1 and column 1 gets 2, and sorting by these
    // restores 2, 0, 1.
    for (int32_t i = 0; i < n; ++i)
        Columns()->Items(saved[i])->FNewIndex = i;
    ReorderColumns(true);
}

void TMyListView::ResetColumnOrder()
{
    Columns()->BeginUpdate();
    ReorderColumns(false);
    Columns()->EndUpdate();
    SortFromArrows();
    update();
}

void TMyListView::NotifyBeginColumnResize(int32_t ColumnIndex, int32_t ColumnWidth)
{
    if (OnBeginColumnResize)
        OnBeginColumnResize(this, ColumnIndex, ColumnWidth);
}

void TMyListView::NotifyEndColumnResize(int32_t ColumnIndex, int32_t ColumnWidth)
{
    if (OnEndColumnResize)
        OnEndColumnResize(this, ColumnIndex, ColumnWidth);
}

void TMyListView::NotifyColumnResize(int32_t ColumnIndex, int32_t ColumnWidth)
{
    if (OnColumnResize)
        OnColumnResize(this, ColumnIndex, ColumnWidth);
}

void TMyListView::NotifyBeginColumnDrag(int32_t ColumnIndex)
{
    if (OnBeginColumnDrag)
        OnBeginColumnDrag(this, ColumnIndex);
}

void TMyListView::NotifyEndColumnDrag(int32_t ColumnIndex)
{
    // Done before the event, so that the handler finds the sort column up to date.
    SortFromArrows();
    if (OnEndColumnDrag)
        OnEndColumnDrag(this, ColumnIndex);
}

// Returns false without drawing when the column is unknown, has image -1 or has no width; true
// means the whole section, caption included, has been painted.
bool TMyListView::PaintHeaderSection(QPainter* Painter, const QRect& Rect, int32_t OrderTag) const
{
    TMyListColumn* column = ColumnByOrderTag(OrderTag);
    if (!column || column->ImageIndex() == -1 || Rect.width() <= 0)
        return false;
    QHeaderView* header = Header();
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.rect = Rect;
    opt.section = OrderTag;
    // Sunken only while the left button is held, the header has its pressed flag set and the
    // cursor is still over this very section.
    const bool pressed = header->sectionsClickable() && (QApplication::mouseButtons() & Qt::LeftButton) &&
                         header->logicalIndexAt(header->mapFromGlobal(QCursor::pos())) == OrderTag &&
                         static_cast<const TLVHeader*>(header)->FPressed;
    if (pressed)
        opt.state |= QStyle::State_Sunken;
    // This element draws the section's frame and background without its label; caption and arrow
    // follow below.
    header->style()->drawControl(QStyle::CE_HeaderSection, &opt, Painter, header);

    QRect text = Rect.adjusted(4, 2, -4, -2);
    if (pressed)
        text.translate(1, 1);
    const TAlignment align = column->Index() == 0 ? taLeftJustify : column->Alignment();
    const Qt::Alignment flags = (align == taRightJustify ? Qt::AlignRight
                                 : align == taCenter     ? Qt::AlignHCenter
                                                         : Qt::AlignLeft) |
                                Qt::AlignVCenter;
    const int32_t image = column->ImageIndex();
    const int32_t imageWidth = FHeaderImages ? FHeaderImages->Width() : ScaleDpi(9);
    if (image >= 0 && text.width() > imageWidth + 2) {
        const QFontMetrics fm(header->font());
        const int32_t measured = text.left() + fm.horizontalAdvance(column->Caption());
        // A left-aligned caption with room to spare has the image right behind it; otherwise the
        // image goes to the right edge. In a section 100 wide starting at 0, with a 9 wide image,
        // a caption of 40 ends at 44, and 44 + 9 + 10 fits in 100, so the image starts at 47. A
        // caption of 90 does not fit: the text is cut at 84 and the image starts at 87.
        if (align == taLeftJustify && measured + imageWidth + 10 <= Rect.right() + 1)
            text.setRight(measured);
        else
            text.setRight(text.right() - imageWidth - 2);
        const int32_t x = text.right() + 1 + 2;
        if (FHeaderImages) {
            const QImage pic = FHeaderImages->Image(image);
            Painter->drawImage(QPoint(x, text.top() + (text.height() - pic.height()) / 2), pic);
        } else {
            QStyleOptionHeader arrow = opt;
            arrow.rect = QRect(x, text.top(), imageWidth, text.height());
            arrow.sortIndicator = image == 0 ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
            header->style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, Painter, header);
        }
    }
    Painter->setFont(header->font());
    Painter->setPen(header->palette().color(QPalette::ButtonText));
    const QString shown =
        QFontMetrics(header->font()).elidedText(column->Caption(), Qt::ElideRight, text.width());
    Painter->drawText(text, int(flags), shown);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Stored state

QByteArray TMyListView::StatusBytes()
{
    // Puts the columns in home order when SortedColumns is set, so the widths below are stored by
    // home position; the display order is taken from FSavedOrder.
    SaveOrder();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer, 1024);
        const int32_t n = Columns()->Count();
        writer.WriteInteger(n);
        for (int32_t i = 0; i < n; ++i)
            writer.WriteInteger(SortedColumns && i < int32_t(FSavedOrder.size())
                                    ? FSavedOrder[i]
                                    : Columns()->Items(i)->OrgIndex());
        for (int32_t i = 0; i < n; ++i) {
            TMyListColumn* c = Columns()->Items(i);
            writer.WriteInteger(c->Width());
            writer.WriteInteger(c->OldWidth);
        }
        writer.WriteInteger(FSortColumn);
        writer.WriteBoolean(FSortInverse);
        // The writer collects up to 1024 bytes of its own, which have to reach the buffer before
        // its data is returned.
        writer.FlushBuffer();
    }
    RecallOrder();
    return buffer.data();
}

bool TMyListView::ApplyStatusBytes(const QByteArray& Bytes)
{
    // The whole value is read before anything is applied.
    int32_t n = 0;
    std::vector<int32_t> order;
    std::vector<std::pair<int32_t, int32_t>> widths;
    int32_t sortColumn = 0;
    bool sortInverse = false;
    try {
        QBuffer buffer;
        buffer.setData(Bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer, 1024);
        n = reader.ReadInteger();
        // Each stored integer takes at least one byte, so a count above the data size cannot be
        // genuine and is refused before the loops start.
        if (n < 0 || n > Bytes.size())
            return false;
        for (int32_t i = 0; i < n; ++i)
            order.push_back(reader.ReadInteger());
        for (int32_t i = 0; i < n; ++i) {
            // Read in a statement of its own because the order in which function arguments are
            // evaluated is not fixed; two reads inside one call could swap the widths.
            const int32_t w = reader.ReadInteger();
            widths.emplace_back(w, reader.ReadInteger());
        }
        sortColumn = reader.ReadInteger();
        sortInverse = reader.ReadBoolean();
    } catch (const Exception&) {
        // Data that ends early or has the wrong value type leaves the view as it was.
        return false;
    }

    SaveOrder();
    std::vector<int32_t> homes;
    for (int32_t i = 0; i < Columns()->Count(); ++i)
        homes.push_back(Columns()->Items(i)->OrgIndex());
    // The stored order replaces the one SaveOrder just took only if it names exactly the present
    // columns and their home indexes run from 0 without gaps. Otherwise RecallOrder brings back
    // the order shown before.
    if (SortedColumns && IsPermutation(order, homes) && IsPermutation(homes, Identity(homes.size())))
        FSavedOrder = order;
    Columns()->BeginUpdate();
    // The stored count may differ from the present one; only the columns both have are set, and
    // SetWidth still applies their limits.
    for (int32_t i = 0; i < n && i < Columns()->Count(); ++i) {
        Columns()->Items(i)->SetWidth(widths[i].first);
        Columns()->Items(i)->OldWidth = widths[i].second;
    }
    Columns()->EndUpdate();
    const bool sortKnown = ColumnByOrgIndex(sortColumn) != nullptr;
    if (sortKnown) {
        // The old arrow is cleared here because SortByColumn will find the new column already
        // current and skip that step.
        if (sortColumn != FSortColumn)
            if (TMyListColumn* old = FSortColumn >= 0 ? ColumnByOrgIndex(FSortColumn) : nullptr)
                old->SetImageIndex(-2);
        FSortColumn = sortColumn;
        FSortInverse = sortInverse;
    }
    RecallOrder();
    // With the column already current and Flip false, SortByColumn keeps the restored direction; a
    // column that was not current would have its direction reset.
    if (sortKnown)
        SortByColumn(FSortColumn, false);
    return true;
}

// The state is filed under the owner's section with the object name as key; if either is empty,
// nothing is written.
void TMyListView::WriteStatus(TMyMemIniFile& IniFile)
{
    const QString section = IniOwnerName(this);
    if (section.isEmpty() || objectName().isEmpty())
        return;
    const QByteArray bytes = StatusBytes();
    IniFile.WriteData(section, objectName(), bytes.constData(), int32_t(bytes.size()));
}

void TMyListView::ReadStatus(const TMyMemIniFile& IniFile)
{
    const QString section = IniOwnerName(this);
    if (!section.isEmpty() && !objectName().isEmpty()) {
        const QString text = IniFile.ReadString(section, objectName(), QString());
        QByteArray bytes;
        // Two hex digits make one byte: "0A1F" gives 10 and 31. A single digit left at the end is
        // ignored.
        for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
            bool ok = false;
            const int b = text.mid(i, 2).toInt(&ok, 16);
            // toInt alone would accept a pair such as "+5", so both characters are checked as
            // well. Reading stops at the first bad pair, and the bytes before it still go to
            // ApplyStatusBytes, which refuses them if they are incomplete.
            if (!ok || !isxdigit(text[i].toLatin1()) || !isxdigit(text[i + 1].toLatin1()))
                break;
            bytes.append(char(b));
        }
        if (!bytes.isEmpty())
            ApplyStatusBytes(bytes);
    }
    update();
}
