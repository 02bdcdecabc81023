/*
 * Keeps lists of object references, either ordered by a caller-supplied compare routine or in the
 * order they were added, and hands references between threads through a locked queue. In the list,
 * additions and key lookups use bisection as long as the sorted flag holds and a linear scan or
 * plain append otherwise, so whatever disturbs the order has to drop that flag. Removal comes in
 * two families: the Delete methods go through the list's free routine when it owns its items,
 * while the Remove methods only give up the reference. The queue shares no state with the list and
 * guards its own storage with one mutex.
 */
#pragma once

#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>

template <class T> using TSortListGetString = std::function<QString(const T* item)>;
// Receives the reference by reference, so a routine can null the caller's variable as well as free
// the object.
template <class T> using TSortListFreeItem = std::function<void(T*& item)>;
template <class T> using TSortListSameItems = std::function<bool(const T* item1, const T* item2)>;
template <class T> using TSortListCloneItem = std::function<T*(const T* item)>;
// Returning true selects the entry; DeleteItems and RemoveItems share this type and differ only in
// whether the selected item is freed.
template <class T> using TSortListDelete = std::function<bool(const T* item)>;

// A sorted, keyed list of references for one thread. When AutoFree it frees its items by FreeItem, else by
// the class free routine, else through delete.
template <class T> class TSortList : private TList<T>
{
public:
    // With autoFree set, items are freed through delete, so they must have been created with new.
    TSortList(TSortListCompare<T> compare, TSortListGetString<T> getString, bool autoFree);
    // AutoFree when freeItem is set.
    TSortList(TSortListCompare<T> compare, TSortListGetString<T> getString, TSortListFreeItem<T> freeItem);
    TSortList(TSLClassCompare<T> compare, TSLClassGetString<T> getString, TSLClassFreeItem<T> freeItem);
    virtual ~TSortList();
    TSortList(const TSortList&) = delete;
    TSortList& operator=(const TSortList&) = delete;

    uint32_t Data() const { return FData; }
    // The value goes to every compare routine as its third argument, but changing it does not
    // reorder anything. If the routine depends on it, call Sort() afterwards; SetSorted(true) on a
    // list already flagged sorted would not sort again.
    void SetData(uint32_t data) { FData = data; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    T* NoItem() const { return FNoItem; }
    // This reference stands for "nothing found": FindItem, First and Last return it when they have
    // no entry to give. It may also be an entry of the list.
    void SetNoItem(T* noItem) { FNoItem = noItem; }
    const TSortListSameItems<T>& SameItems() const { return FSameItems; }
    void SetSameItems(TSortListSameItems<T> sameItems) { FSameItems = std::move(sameItems); }
    using TList<T>::Items;
    using TList<T>::SetItems;
    using TList<T>::Count;
    // An owning list frees the items beyond the new count; a larger count appends nullptr.
    void SetCount(int32_t count);
    using TList<T>::Capacity;
    using TList<T>::SetCapacity;
    using TList<T>::begin;
    using TList<T>::end;

    virtual int32_t Add(T* item);
    // The index of the item when IndexOf finds it, without adding.
    int32_t AddNew(T* item);
    void Insert(int32_t index, T* item);
    // Clears, then copies source's items by copyProc, or its references when copyProc is empty.
    void Assign(const TSortList& source, const TSortListCloneItem<T>& copyProc = {});
    // Looks oldItem up by key, not by reference. The replaced item is not freed and the list is
    // not sorted again, so in a sorted list newItem needs a key that fits the same position.
    void ChangeItems(const T* oldItem, T* newItem);
    // An exception of the free routine is discarded; the entry is dropped.
    void Delete(int32_t index);
    void DeleteItem(const T* s);
    void DeleteWithKey(const T* s);
    void DeleteItems(const TSortListDelete<T>& canDelete);
    T* Remove(int32_t index);
    void RemoveItem(const T* s);
    void RemoveItems(const TSortListDelete<T>& canDelete);
    virtual void Clear();
    void FreeAndClear();
    // On a hit, index is the first equal item the bisection meets, not necessarily the first of the run.
    bool Find(const T* s, int32_t& index) const;
    // On a hit, index is the first of the run of equal keys.
    bool FindFirst(const T* s, int32_t& index, const TSortListCompare<T>& compareProc) const;
    int32_t IndexOfKey(const T* s) const;
    int32_t IndexOfKey(const T* s, const TSortListCompare<T>& sortProc) const;
    T* FindItem(const T* s) const;
    T* FindItem(const T* s, const TSortListCompare<T>& sortProc) const;
    T* SearchItem(const T* s, const TSortListCompare<T>& compare) const;
    int32_t IndexOf(const T* item) const;
    T* First() const;
    T* Last() const;
    void Sort();
    void Sort(const TSortListCompare<T>& compareFunc);
    void Sort(const TSLClassCompare<T>& compareFunc);
    void Reverse();
    void FillList(TList<T>& list) const;
    // An item whose text is empty is added as " ".
    void FillStrings(TStrings& strings, T* emptyItem, bool doClear) const;
    void FillStrings(TStrings& strings, std::initializer_list<T*> extraBefore,
                     std::initializer_list<T*> extraBehind) const;
    void FillStrings(TStrings& strings, const QString& emptyText, void* emptyItem, bool doClear) const;
    void FillStringsExclude(TStrings& strings, const T* exclude, bool doClear) const;

private:
    bool HasCompare() const;
    int Compare(const T* item, const T* s) const;
    void FreeItem(T*& item) const;
    void FreeFrom(int32_t index);
    QString TextOf(const T* item) const;
    void AddItems(TStrings& strings, const T* skip) const;

    // The order of these fields matters: members are initialised in declaration order, and the
    // constructors test their parameters for FAutoFree and FSorted before moving them into the
    // fields below. Declared later, the flags would be read from moved-from routines.
    bool FAutoFree;
    // True only while a compare routine exists and the entries are taken to follow it; Find and
    // Add rely on that order.
    bool FSorted;
    TSortListCompare<T> FCompare;
    TSortListGetString<T> FGetString;
    TSortListFreeItem<T> FFreeItem;
    TSortListSameItems<T> FSameItems;
    TSLClassCompare<T> FClassCompare;
    TSLClassGetString<T> FClassGetString;
    TSLClassFreeItem<T> FClassFreeItem;
    T* FNoItem = nullptr;
    uint32_t FData = 0;
};

// A first-in first-out queue of references through which a worker thread receives work; every operation
// is serialised on one lock. It never frees an item.
template <class T> class TThreadFiFoList
{
public:
    TThreadFiFoList() = default;
    ~TThreadFiFoList();
    TThreadFiFoList(const TThreadFiFoList&) = delete;
    TThreadFiFoList& operator=(const TThreadFiFoList&) = delete;

    void Put(T* item);
    // Appends the items that are not queued yet, in their order.
    void Add(const TList<T>& items);
    // The oldest item, nullptr when the queue is empty.
    T* Get();
    int32_t Count() const;
    void Remove(const T* item);
    void Clear();

private:
    TList<T> FList;
    // Mutable so that the const Count can lock it. It is not recursive, so a method holding it
    // must not call another public method of the queue.
    mutable std::mutex FLock;
};

// ---------------------------------------------------------------------------------------------------------
// Implementation

template <class T>
TSortList<T>::TSortList(TSortListCompare<T> compare, TSortListGetString<T> getString, bool autoFree)
    : FAutoFree(autoFree), FSorted(static_cast<bool>(compare)), FCompare(std::move(compare)),
      FGetString(std::move(getString))
{}

template <class T>
TSortList<T>::TSortList(TSortListCompare<T> compare, TSortListGetString<T> getString,
                        TSortListFreeItem<T> freeItem)
    : FAutoFree(static_cast<bool>(freeItem)), FSorted(static_cast<bool>(compare)),
      FCompare(std::move(compare)), FGetString(std::move(getString)), FFreeItem(std::move(freeItem))
{}

template <class T>
TSortList<T>::TSortList(TSLClassCompare<T> compare, TSLClassGetString<T> getString,
                        TSLClassFreeItem<T> freeItem)
    : FAutoFree(static_cast<bool>(freeItem)), FSorted(static_cast<bool>(compare)),
      FClassCompare(std::move(compare)), FClassGetString(std::move(getString)),
      FClassFreeItem(std::move(freeItem))
{}

template <class T> TSortList<T>::~TSortList()
{
    // The routines are still alive here, since members are destroyed only after this body. A Clear
    // overridden in a derived class is not run, because that part of the object is already gone.
    if (FAutoFree)
        FreeFrom(0);
}

template <class T> void TSortList<T>::SetSorted(bool sorted)
{
    // Sort decides the value: a list without compare routine is never sorted.
    if (!FSorted && sorted)
        Sort();
    else
        FSorted = sorted;
}

template <class T> void TSortList<T>::SetCount(int32_t count)
{
    // Checked before anything is freed, as FreeFrom would otherwise start at a negative index.
    if (count < 0)
        ListError::Count(count);
    // With a count at or above the present one the loop in FreeFrom does not run, so growing frees
    // nothing.
    if (FAutoFree)
        FreeFrom(count);
    TList<T>::SetCount(count);
}

template <class T> int32_t TSortList<T>::Add(T* item)
{
    // The end of the list is the default position; in a sorted list Find replaces it with the
    // place where the item belongs, even when it reports no match. With keys 10, 20, 30, adding 25
    // gives index 2. An equal key is no obstacle: the new item goes in directly before the one
    // found.
    int32_t index = Count();
    if (FSorted && HasCompare())
        Find(item, index);
    // The base Insert is named explicitly because this class's own Insert calls Add on a sorted
    // list, which would recurse without end.
    TList<T>::Insert(index, item);
    return index;
}

template <class T> int32_t TSortList<T>::AddNew(T* item)
{
    // Duplicates are judged by SameItems or the reference, not by the sort key, so two different
    // items with equal keys are both added.
    const int32_t index = IndexOf(item);
    return index >= 0 ? index : Add(item);
}

template <class T> void TSortList<T>::Insert(int32_t index, T* item)
{
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count())
        ListError::Bounds(index);
    // In a sorted list the index is only range-checked; the compare routine decides the position.
    if (FSorted)
        Add(item);
    else
        TList<T>::Insert(index, item);
}

template <class T> void TSortList<T>::Assign(const TSortList& source, const TSortListCloneItem<T>& copyProc)
{
    // Clearing first would free what is to be copied.
    if (&source == this)
        return;
    Clear();
    // Only entries are taken over; this list keeps its own routines, Data, NoItem and sorted flag.
    // Without copyProc both lists refer to the same objects, so at most one of them may own them.
    for (T* item : source) {
        if (copyProc)
            Add(copyProc(item));
        else
            TList<T>::Add(item);
    }
    // References were appended in source's order, which may differ from this list's own order.
    if (FSorted)
        Sort();
}

template <class T> void TSortList<T>::ChangeItems(const T* oldItem, T* newItem)
{
    const int32_t index = IndexOfKey(oldItem);
    if (index >= 0)
        SetItems(index, newItem);
}

template <class T> void TSortList<T>::Delete(int32_t index)
{
    if (index < 0 || index >= Count())
        ListError::Bounds(index);
    // The entry leaves the list before its item is freed, so the list never holds a dangling
    // reference, even when the free routine raises.
    T* item = Items(index);
    TList<T>::Delete(index);
    if (FAutoFree && item) {
        try {
            FreeItem(item);
        } catch (...) {
        }
    }
}

template <class T> void TSortList<T>::DeleteItem(const T* s)
{
    // Matches by SameItems or reference, whereas DeleteWithKey matches by the compare routine.
    // Both delete at most one entry.
    const int32_t index = IndexOf(s);
    if (index >= 0)
        Delete(index);
}

template <class T> void TSortList<T>::DeleteWithKey(const T* s)
{
    const int32_t index = IndexOfKey(s);
    if (index >= 0)
        Delete(index);
}

template <class T> void TSortList<T>::DeleteItems(const TSortListDelete<T>& canDelete)
{
    if (!canDelete)
        return;
    // Runs backwards because a deletion shifts the later entries down. Deleting index 3 of 5 moves
    // entry 4 to 3, which has already been tested, and the loop goes on with 2. canDelete also
    // gets to see nullptr entries.
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (canDelete(Items(i)))
            Delete(i);
}

template <class T> T* TSortList<T>::Remove(int32_t index)
{
    if (index < 0 || index >= Count())
        ListError::Bounds(index);
    // The item is not freed even by an owning list; from here on the caller is responsible for it.
    T* const item = Items(index);
    TList<T>::Delete(index);
    return item;
}

template <class T> void TSortList<T>::RemoveItem(const T* s)
{
    const int32_t index = IndexOf(s);
    // The base Delete only drops the entry; this class's Delete would free the item in an owning
    // list.
    if (index >= 0)
        TList<T>::Delete(index);
}

template <class T> void TSortList<T>::RemoveItems(const TSortListDelete<T>& canDelete)
{
    if (!canDelete)
        return;
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (canDelete(Items(i)))
            TList<T>::Delete(i);
}

template <class T> void TSortList<T>::Clear()
{
    if (FAutoFree)
        FreeFrom(0);
    // Also drops entries that still hold a reference because their free routine raised.
    TList<T>::Clear();
}

template <class T> void TSortList<T>::FreeAndClear()
{
    // Frees regardless of AutoFree, so it also empties a list that does not own its items.
    FreeFrom(0);
    TList<T>::Clear();
}

template <class T> bool TSortList<T>::Find(const T* s, int32_t& index) const
{
    // Only the routine is checked, not FSorted: the caller must know that the entries are in
    // order. Without a routine index stays untouched.
    if (!HasCompare())
        return false;
    return ObjPoolDetail::Bisect(
        Count(), [&](int32_t mid) { return Compare(Items(mid), s); }, true, index);
}

template <class T>
bool TSortList<T>::FindFirst(const T* s, int32_t& index, const TSortListCompare<T>& compareProc) const
{
    if (!compareProc)
        return false;
    // The entries must already be in the order of compareProc, which need not be the list's own
    // routine.
    int32_t lo = 0;
    const bool found = ObjPoolDetail::Bisect(
        Count(), [&](int32_t mid) { return compareProc(Items(mid), s, FData); }, true, lo);
    // Bisection may land anywhere in a run of equal keys, so step back to its start. With keys 10,
    // 20, 20, 20, 30 and a hit at index 2, lo moves to 1 and stops there because entry 0 differs.
    // The cost grows with the length of the run.
    if (found)
        while (lo > 0 && compareProc(Items(lo - 1), s, FData) == 0)
            --lo;
    index = lo;
    return found;
}

template <class T> int32_t TSortList<T>::IndexOfKey(const T* s) const
{
    if (!HasCompare())
        return -1;
    // In a sorted list this can be any entry of a run of equal keys; the scan below, for an
    // unsorted list, returns the first one.
    if (FSorted) {
        int32_t index = -1;
        return Find(s, index) ? index : -1;
    }
    for (int32_t i = 0; i < Count(); ++i)
        if (Compare(Items(i), s) == 0)
            return i;
    return -1;
}

template <class T> int32_t TSortList<T>::IndexOfKey(const T* s, const TSortListCompare<T>& sortProc) const
{
    // Always a linear scan, as sortProc may order items differently from the list; it therefore
    // works in any order and finds the first match.
    if (sortProc)
        for (int32_t i = 0; i < Count(); ++i)
            if (sortProc(Items(i), s, FData) == 0)
                return i;
    return -1;
}

template <class T> T* TSortList<T>::FindItem(const T* s) const
{
    const int32_t index = IndexOfKey(s);
    return index >= 0 ? Items(index) : FNoItem;
}

template <class T> T* TSortList<T>::FindItem(const T* s, const TSortListCompare<T>& sortProc) const
{
    const int32_t index = IndexOfKey(s, sortProc);
    return index >= 0 ? Items(index) : FNoItem;
}

template <class T> T* TSortList<T>::SearchItem(const T* s, const TSortListCompare<T>& compare) const
{
    return FindItem(s, compare);
}

template <class T> int32_t TSortList<T>::IndexOf(const T* item) const
{
    if (!FSameItems)
        return TList<T>::IndexOf(item);
    for (int32_t i = 0; i < Count(); ++i)
        if (FSameItems(Items(i), item))
            return i;
    return -1;
}

template <class T> T* TSortList<T>::First() const
{
    return Count() > 0 ? Items(0) : FNoItem;
}

template <class T> T* TSortList<T>::Last() const
{
    return Count() > 0 ? Items(Count() - 1) : FNoItem;
}

template <class T> void TSortList<T>::Sort()
{
    if (FCompare)
        QuickSortList<T>(this, FCompare, FData);
    else if (FClassCompare)
        QuickSortList<T>(this, FClassCompare, FData);
    // Without a compare routine nothing was sorted, and the flag ends up false.
    FSorted = HasCompare();
}

template <class T> void TSortList<T>::Sort(const TSortListCompare<T>& compareFunc)
{
    QuickSortList<T>(this, compareFunc, FData);
    // The entries now follow a foreign order, in which bisection by the list's own routine could
    // miss items. With the flag down, Add appends and IndexOfKey scans until Sort() is called.
    FSorted = false;
}

template <class T> void TSortList<T>::Sort(const TSLClassCompare<T>& compareFunc)
{
    QuickSortList<T>(this, compareFunc, FData);
    FSorted = false;
}

template <class T> void TSortList<T>::Reverse()
{
    const int32_t count = Count();
    if (count < 2)
        return;
    FSorted = false;
    // Swaps pairs from the outside in. For 4 entries i runs over 0 and 1, swapping 0 with 3 and 1
    // with 2; for 5 it also reaches 2, where the middle entry is exchanged with itself.
    for (int32_t i = 0; i <= (count - 1) / 2; ++i)
        TList<T>::Exchange(i, count - 1 - i);
}

template <class T> void TSortList<T>::FillList(TList<T>& list) const
{
    list.Clear();
    for (T* item : *this)
        list.Add(item);
}

template <class T> void TSortList<T>::FillStrings(TStrings& strings, T* emptyItem, bool doClear) const
{
    if (!FGetString)
        return;
    if (doClear)
        strings.Clear();
    // Goes in ahead of the list's entries; if it is also an entry of the list, it appears a second
    // time.
    if (emptyItem)
        strings.AddObject(TextOf(emptyItem), emptyItem);
    AddItems(strings, nullptr);
}

template <class T>
void TSortList<T>::FillStrings(TStrings& strings, std::initializer_list<T*> extraBefore,
                               std::initializer_list<T*> extraBehind) const
{
    if (!FGetString)
        return;
    strings.Clear();
    const auto textOf = [this](const T* item) { return TextOf(item); };
    ObjPoolDetail::AddExtras(strings, extraBefore, textOf);
    // NoItem is left out of the middle part, so it shows up only where the caller names it among
    // the extras.
    AddItems(strings, FNoItem);
    ObjPoolDetail::AddExtras(strings, extraBehind, textOf);
}

template <class T>
void TSortList<T>::FillStrings(TStrings& strings, const QString& emptyText, void* emptyItem,
                               bool doClear) const
{
    if (!FGetString)
        return;
    if (doClear)
        strings.Clear();
    // emptyItem is stored only as the attached object and never passed to the text routine, so it
    // need not be a T.
    strings.AddObject(emptyText, emptyItem);
    AddItems(strings, nullptr);
}

template <class T>
void TSortList<T>::FillStringsExclude(TStrings& strings, const T* exclude, bool doClear) const
{
    if (!FGetString)
        return;
    if (doClear)
        strings.Clear();
    AddItems(strings, exclude);
}

template <class T> bool TSortList<T>::HasCompare() const
{
    return FCompare || FClassCompare;
}

template <class T> int TSortList<T>::Compare(const T* item, const T* s) const
{
    if (FCompare)
        return FCompare(item, s, FData);
    if (FClassCompare)
        return FClassCompare(item, s, FData);
    // Equal for everything, so callers test HasCompare first; otherwise any item would count as a
    // match.
    return 0;
}

template <class T> void TSortList<T>::FreeItem(T*& item) const
{
    if (FFreeItem) {
        FFreeItem(item);
    } else if (FClassFreeItem) {
        FClassFreeItem(item);
    } else {
        delete item;
        item = nullptr;
    }
}

// The bulk free of the entries from index on: skips nullptr and NoItem; a free routine that raises stops
// neither the others nor the caller, and its entry keeps the reference.
template <class T> void TSortList<T>::FreeFrom(int32_t index)
{
    // Only the entry just freed is set to nullptr, so an owning list must not hold the same item
    // twice: the second entry would be freed again.
    for (int32_t i = index; i < Count(); ++i) {
        T* item = Items(i);
        if (!item || item == FNoItem)
            continue;
        try {
            FreeItem(item);
            SetItems(i, nullptr);
        } catch (...) {
        }
    }
}

template <class T> QString TSortList<T>::TextOf(const T* item) const
{
    // Callers make sure FGetString is set; calling an empty std::function raises
    // std::bad_function_call.
    const QString text = FGetString(item);
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

template <class T> void TSortList<T>::AddItems(TStrings& strings, const T* skip) const
{
    for (T* item : *this)
        if (item && item != skip)
            strings.AddObject(TextOf(item), item);
}

template <class T> TThreadFiFoList<T>::~TThreadFiFoList()
{
    // Waits for an operation still in progress, but no thread may start a new one once destruction
    // has begun.
    const std::lock_guard<std::mutex> lock(FLock);
    FList.Clear();
}

template <class T> void TThreadFiFoList<T>::Put(T* item)
{
    const std::lock_guard<std::mutex> lock(FLock);
    // Unlike Add, this does not look for duplicates, so the same item can be queued more than
    // once.
    FList.Add(item);
}

template <class T> void TThreadFiFoList<T>::Add(const TList<T>& items)
{
    const std::lock_guard<std::mutex> lock(FLock);
    FList.Assign(items, laOr);
}

template <class T> T* TThreadFiFoList<T>::Get()
{
    const std::lock_guard<std::mutex> lock(FLock);
    // Does not wait for work. A queued nullptr would look the same as an empty queue to the
    // caller.
    if (FList.Count() == 0)
        return nullptr;
    T* const item = FList.Items(0);
    FList.Delete(0);
    return item;
}

template <class T> int32_t TThreadFiFoList<T>::Count() const
{
    // The number may be out of date as soon as the lock is released; a consumer should test the
    // result of Get rather than rely on an earlier Count.
    const std::lock_guard<std::mutex> lock(FLock);
    return FList.Count();
}

template <class T> void TThreadFiFoList<T>::Remove(const T* item)
{
    const std::lock_guard<std::mutex> lock(FLock);
    // Drops one entry at most; an item queued twice by Put stays queued once. An item a worker has
    // already fetched is no longer affected.
    const int32_t index = FList.IndexOf(item);
    if (index >= 0)
        FList.Delete(index);
}

template <class T> void TThreadFiFoList<T>::Clear()
{
    const std::lock_guard<std::mutex> lock(FLock);
    FList.Clear();
}
