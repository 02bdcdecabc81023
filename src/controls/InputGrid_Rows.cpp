/*
 * Keeps the grid's rows in step with a row source, which is either the grid's own list or an
 * attached pool. Requests to insert or delete first pass a range check, the editor and the veto
 * callbacks, and only then is the source changed along with FRowCount, the scroll ranges and the
 * focus. Items are created and freed through callbacks, and slots must exist in the source while
 * that happens. During FUpdating an insert skips its notifications and refocusing, and EndUpdate
 * does that work once for the batch.
 */
#include "controls/InputGrid.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>

void TInputGrid::Repaint()
{
    if (!FUpdating)
        viewport()->update();
}

// The handler has to opt in through canFree, which starts out false. With a pool attached the slot
// keeps its item whatever the handler answers.
void TInputGrid::FreeRowItem(int32_t ARow)
{
    if (!OnFreeItem)
        return;
    TGridRowSource* source = Source();
    void* item = source->Items(ARow);
    bool canFree = false;
    OnFreeItem(this, ARow, item, canFree);
    // a pool frees what it owns itself
    if (!canFree || FExtern || ARow < 0 || ARow >= source->Count())
        return;
    if (item && ItemDeleter)
        ItemDeleter(item);
    // The slot is cleared even when no ItemDeleter is set, so no pointer to a released item stays
    // behind.
    source->SetItems(ARow, nullptr);
}

void TInputGrid::FreeItems()
{
    if (!OnFreeItem)
        return;
    const int32_t n = Source()->Count();
    for (int32_t r = 0; r < n; ++r)
        FreeRowItem(r);
}

void TInputGrid::CreateRowItem(int32_t ARow)
{
    if (!OnCreateItem || ARow < 0 || ARow >= SourceCount())
        return;
    void* item = Source()->Items(ARow);
    // The handler sees what the slot holds now, and whatever item holds afterwards is stored back.
    OnCreateItem(this, ARow, item);
    Source()->SetItems(ARow, item);
}

void TInputGrid::RowEnter(int32_t ARow)
{
    if (OnRowEnter && ARow >= 0 && ARow < FRowCount)
        OnRowEnter(this, ARow, Item(ARow));
}

// Without a handler, or for a row out of range, CanExit keeps the value the caller preset.
void TInputGrid::RowExit(int32_t ARow, bool& CanExit)
{
    if (OnRowExit && ARow >= 0 && ARow < FRowCount)
        OnRowExit(this, ARow, Item(ARow), CanExit);
}

bool TInputGrid::RowShown(int32_t ARow)
{
    bool canShow = true;
    if (OnShowRow && ARow >= 0 && ARow < SourceCount())
        OnShowRow(this, ARow, Item(ARow), canShow);
    return canShow;
}

void TInputGrid::DataChanged()
{
    Repaint();
    if (OnChanged)
        OnChanged(this, -1, FRow, Item(FRow));
}

void TInputGrid::SetRowCount(int32_t Value)
{
    Value = std::max(Value, 0);
    if (Value == FRowCount)
        return;
    const int32_t old = FRowCount;
    if (Value < old) {
        // Items are freed while the source still has their slots, since FreeRowItem skips rows
        // past its count. Going from 5 rows to 3 frees rows 3 and 4, then cuts the source.
        for (int32_t r = Value; r < old; ++r)
            FreeRowItem(r);
        Source()->SetCount(Value);
        FRowCount = Value;
    } else {
        // Growing needs the opposite order: CreateRowItem ignores rows the source doesn't have
        // yet.
        Source()->SetCount(Value);
        FRowCount = Value;
        for (int32_t r = old; r < Value; ++r)
            CreateRowItem(r);
    }
    if (FRowCount == 0)
        FTopRow = -1;
    else if (FTopRow == -1)
        FTopRow = 0;
    UpdateScrollRanges();
    Repaint();
    if (OnRowCountChange)
        OnRowCountChange(this, FRowCount, igrCountSetting);
}

// A negative ARow appends; on return ARow holds the index where the item really landed.
void TInputGrid::AddItemRow(int32_t& ARow, void* AItem)
{
    TGridRowSource* source = Source();
    if (ARow < 0)
        ARow = source->Add(AItem);
    else {
        source->Insert(ARow, AItem);
        // a sorted pool puts the item at its sorted place: that is the new row
        if (AItem && source->Items(ARow) != AItem) {
            const int32_t index = source->IndexOf(AItem);
            if (index >= 0)
                ARow = index;
        }
    }
    CreateRowItem(ARow);
    ++FRowCount;
    if (FTopRow == -1)
        FTopRow = 0;
    if (FUpdating)
        return;
    if (OnRowCountChange)
        OnRowCountChange(this, FRowCount, igrInsert);
    UpdateScrollRanges();
    SetRow(ARow);
    // SetRow has made the new row current, so sorting by FRow lets the focus follow the new item.
    if (FAutoSort)
        SortRows(FRow);
    DataChanged();
}

// The current row's exit and OnInsert can both refuse before any data changes. A handler must set
// allowed itself, while without a handler the insert goes ahead.
bool TInputGrid::InsertRow(int32_t ARow, void* AItem)
{
    if (!CanLeaveGrid(false))
        return false;
    bool canExit = true;
    RowExit(FRow, canExit);
    if (!canExit)
        return false;
    if (OnInsert) {
        bool allowed = false;
        OnInsert(this, ARow, AItem, allowed);
        if (!allowed)
            return false;
    }
    AddItemRow(ARow, AItem);
    for (int32_t c = 0; c < ColCount(); ++c) {
        const TGridColumn* column = FColumns->Items(c);
        if (column->Visible() && GridColumnKind(column->GridColType()).Keyboard) {
            // FRow is used instead of ARow because an automatic sort may have moved the new row.
            FocusCell(c, FRow);
            RowEnter(FRow);
            break;
        }
    }
    if (!FUpdating)
        UpdateRowHeaderWidth();
    return true;
}

bool TInputGrid::Add(void* AItem)
{
    return InsertRow(-1, AItem);
}

bool TInputGrid::Insert(void* AItem)
{
    return Insert(FRow, AItem);
}

bool TInputGrid::Insert(int32_t ARow, void* AItem)
{
    // -1 is let through because InsertRow reads it as append.
    if (ARow < -1 || ARow >= FRowCount)
        return false;
    return InsertRow(ARow, AItem);
}

// The row is moved to the end and then cut off, so later rows close up. Removing row 1 of 5 moves
// it to slot 4, old rows 2 to 4 become 1 to 3, and the count drops to 4.
void TInputGrid::RemoveRow(int32_t ARow)
{
    FreeRowItem(ARow);
    TGridRowSource* source = Source();
    const int32_t last = SourceCount() - 1;
    if (ARow <= last)
        source->Move(ARow, last);
    int32_t row = FRow;
    // A removed current row takes the old last index, which is out of range after the decrement,
    // so the FocusCell below moves to the new last row.
    if (row == ARow)
        row = FRowCount - 1;
    else if (row > ARow)
        --row;
    FRow = row;
    --FRowCount;
    source->SetCount(FRowCount);
    UpdateScrollRanges();
    if (FRowCount == 0)
        FTopRow = -1;
    if (FRow >= FRowCount)
        FocusCell(FCol, std::max(FRowCount - 1, 0));
    Repaint();
    if (OnRowCountChange)
        OnRowCountChange(this, FRowCount, igrDelete);
    DataChanged();
}

bool TInputGrid::DeleteRow(int32_t ARow)
{
    if (FRowCount <= 0)
        return false;
    if (ARow == FEditRow && !CanLeaveGrid(false))
        return false;
    if (ARow == FRow) {
        bool canExit = true;
        RowExit(ARow, canExit);
        if (!canExit)
            return false;
    }
    if (OnDelete) {
        bool done = false;
        OnDelete(this, ARow, Item(ARow), done);
        if (!done)
            return false;
    }
    RemoveRow(ARow);
    RowEnter(FRow);
    return true;
}

bool TInputGrid::Delete()
{
    return Delete(FRow);
}

bool TInputGrid::Delete(int32_t ARow)
{
    if (ARow < 0 || ARow >= FRowCount)
        return false;
    return DeleteRow(ARow);
}

void TInputGrid::Clear()
{
    CanLeaveGrid(true);
    // FreeItems walks the source by its count, so it has to run before the count is set to 0.
    FreeItems();
    Source()->SetCount(0);
    FRowCount = 0;
    FCol = FRow = FLeftCol = FTopRow = 0;
    UpdateScrollRanges();
    Repaint();
}

void TInputGrid::Move(int32_t FromRow, int32_t ToRow)
{
    const int32_t count = SourceCount();
    if (FromRow < 0 || FromRow >= count || ToRow < 0 || ToRow >= count || FromRow == ToRow)
        return;
    Source()->Move(FromRow, ToRow);
    DataChanged();
}

void TInputGrid::MoveItemUp()
{
    if (FRow > 0)
        Move(FRow, FRow - 1);
}

void TInputGrid::MoveItemDown()
{
    if (FRow < FRowCount - 1)
        Move(FRow, FRow + 1);
}

void TInputGrid::MoveItemToTop()
{
    if (FRow > 0)
        Move(FRow, 0);
}

void TInputGrid::MoveItemToBottom()
{
    if (FRow < FRowCount - 1)
        Move(FRow, FRowCount - 1);
}

void TInputGrid::Sort()
{
    // the current item stays current wherever the sort puts it
    void* current = CurrentItem();
    // With -1 SortRows restores no focus; that is done here by looking up the item.
    SortRows(-1);
    const int32_t index = current ? Source()->IndexOf(current) : -1;
    if (index >= 0 && index < FRowCount && index != FRow)
        FocusCell(FCol, index);
}

void TInputGrid::SortRows(int32_t ARow)
{
    // The grid's own list can be sorted only by a handler, while a pool can also sort itself.
    if (!OnSort && !FExtern)
        return;
    void* remembered = ARow >= 0 && ARow < FRowCount ? Item(ARow) : nullptr;
    bool done = false;
    if (!FExtern)
        OnSort(this, FData, ARow, done);
    else if (OnSort) {
        // The handler sorts a local list, and the pool takes it over only when the handler reports
        // done.
        TList<void> inner = FExtern->InnerList();
        OnSort(this, inner, ARow, done);
        if (done)
            FExtern->SetInnerList(inner);
    } else
        done = FExtern->Sort();
    if (!done)
        return;
    // The old index means nothing after a sort, so the row is found again by its item. A null item
    // can't be looked up, and the focus then stays at the same index.
    if (remembered)
        ARow = Source()->IndexOf(remembered);
    if (ARow >= 0 && ARow < FRowCount)
        FocusCell(FCol, ARow);
    Repaint();
}

void TInputGrid::EndUpdate()
{
    if (!FUpdating)
        return;
    // Cleared first, because Repaint does nothing while it is set.
    FUpdating = false;
    UpdateRowHeaderWidth();
    if (OnRowCountChange)
        OnRowCountChange(this, FRowCount, igrInsert);
    UpdateScrollRanges();
    if (FRow != 0)
        FocusCell(FCol, 0);
    if (FAutoSort)
        SortRows(FRow);
    DataChanged();
    viewport()->update();
}

void TInputGrid::UpdateData()
{
    // an open editor takes the present value: closed without a commit and opened again
    if (FEditor && IsValidCell(FCol, FRow)) {
        CanLeaveGrid(true);
        ShowEditor();
    }
    Repaint();
}

void TInputGrid::UpdateRow()
{
    InvalidateRow(FRow);
}

void TInputGrid::TakeOwnList(const TList<void>& List)
{
    // List may refer to FData or to the pool's list, both of which are changed below, so it is
    // copied first.
    const TList<void> copy = List;
    // The pool goes before FreeItems, since FreeRowItem releases nothing while a pool is attached.
    FExtern.reset();
    FreeItems();
    FData = copy;
}

void TInputGrid::CopyData(const TList<void>& List)
{
    TakeOwnList(List);
    UpdateData();
}

void TInputGrid::AssignData(const TList<void>& List)
{
    TakeOwnList(List);
    FRowCount = FData.Count();
}

// Each string yields one row whose item is the attached object; the text itself is not taken over.
void TInputGrid::AssignData(const TStrings& Strings)
{
    TList<void> list;
    for (int32_t i = 0; i < Strings.Count(); ++i)
        list.Add(Strings.Objects(i));
    AssignData(list);
}
