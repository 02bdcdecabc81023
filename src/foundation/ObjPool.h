/*
 * Provides an ordered list of pointers and, built on it, an object container that can own its
 * items, keep them sorted and lock itself. The pool leaves storage to its TList and gets its
 * compare routine from the constructor. FSorted decides how items go in and are found: while it is
 * set, Add and IndexOfKey bisect, otherwise Add appends and IndexOfKey searches from the start.
 * Reordering by hand clears the flag, and Sort without arguments restores it. Single items are
 * freed by Delete, many at once by FreeFrom.
 */
#pragma once

#include "foundation/Exceptions.h"
#include "foundation/StringList.h"

#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The list errors of the containers; each raises EListError.
namespace ListError {
// The pointer list's own index error.
[[noreturn]] void Index(int32_t index);
// "Der Index %d liegt außerhalb der Grenzen", raised by deleting and inserting.
[[noreturn]] void Bounds(int32_t index);
// Raised for a capacity below the current count.
[[noreturn]] void Capacity(int32_t capacity);
// Raised for a negative count.
[[noreturn]] void Count(int32_t count);
} // namespace ListError

// A routine bound to an object. It has a type of its own, so that overloads can tell it from a plain
// routine: build it from any callable (explicitly) or from an object and one of its member functions.
template <class Signature> class TMethod : public std::function<Signature>
{
public:
    // Holds no routine and tests as false, like an empty std::function.
    TMethod() = default;
    // Explicit, so that a plain routine does not turn into a TMethod by itself. The TObjPool
    // constructors for TSortListCompare and TSLClassCompare take the same signature and are told
    // apart by this type alone.
    template <class Routine> explicit TMethod(Routine routine) : std::function<Signature>(std::move(routine))
    {}
    // Captures the bare pointer, so the object must outlive every copy of the routine.
    template <class Object, class Member>
    TMethod(Object* object, Member member)
        : std::function<Signature>([object, member](auto&&... args) {
              return (object->*member)(std::forward<decltype(args)>(args)...);
          })
    {}
};

// Routines of the containers. Compare routines get a list item first and the searched key second and
// return a negative value, 0 or a positive value.
template <class T> using TListSortCompare = std::function<int(const T* item, const T* key)>;
// data is passed through unchanged; a pool hands over its Data().
template <class T> using TSortListCompare = std::function<int(const T* item, const T* key, uint32_t data)>;
template <class T> using TSLClassCompare = TMethod<int(const T* item, const T* key, uint32_t data)>;
template <class T> using TSLClassGetString = TMethod<QString(const T* item)>;
template <class T> using TSLClassFreeItem = TMethod<void(T*& item)>;
template <class T> using TObjPoolGetString = std::function<QString(const T* obj)>;
template <class T> using TObjPoolSameItems = std::function<bool(const T* item1, const T* item2)>;

// How TList::Assign combines two lists; items are compared by identity.
enum TListAssignOp
{
    // For these operations "this list" is the content before the call and the source is listA;
    // when listB is given, they are listA and listB instead.
    laCopy,
    laAnd,
    laOr,
    laXor,
    // Items of this list that the source lacks.
    laSrcUnique,
    // Items of the source that this list lacks.
    laDestUnique
};

// Matters when several entries match: FromEnd finds the last of them, FromBeginning the first.
enum class TDirection
{
    FromBeginning,
    FromEnd
};

// The pointer list under the containers: references in order, index-checked, owning nothing.
template <class T> class TList
{
public:
    T* Items(int32_t index) const;
    void SetItems(int32_t index, T* item);
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // A larger count appends nullptr entries.
    void SetCount(int32_t count);
    int32_t Capacity() const { return static_cast<int32_t>(FItems.capacity()); }
    // Raises below Count, so shrinking cannot drop entries.
    void SetCapacity(int32_t capacity);

    int32_t Add(T* item);
    // index may equal Count, which appends.
    void Insert(int32_t index, T* item);
    // Drops the reference only; the object lives on and the capacity stays.
    void Delete(int32_t index);
    // Count and capacity 0.
    void Clear();
    void Exchange(int32_t index1, int32_t index2);
    void Move(int32_t curIndex, int32_t newIndex);
    int32_t IndexOf(const T* item) const;
    // The classic quicksort with a middle pivot; not stable.
    void Sort(const TListSortCompare<T>& compare);
    // Combines listA into this list by op; with listB, this list becomes listA first and listB is
    // combined into it.
    void Assign(const TList& listA, TListAssignOp op = laCopy, const TList* listB = nullptr);

    auto begin() const { return FItems.cbegin(); }
    auto end() const { return FItems.cend(); }

private:
    std::vector<T*> FItems;
};

// The quicksort with data value: false, and nothing done, when the list or the routine is missing.
template <class T> bool QuickSortList(TList<T>* list, const TSortListCompare<T>& compare, uint32_t data);

// The common object container: references in insertion order or in ascending order of a compare routine,
// either owned (AutoFree; freed through delete, so polymorphic items need a virtual destructor) or only
// referred to, and guarded by a recursive lock when created ThreadSave.
template <class T> class TObjPool
{
public:
    // The other constructors delegate to this one. Without a compare routine the pool keeps
    // insertion order, and searches by key find nothing.
    TObjPool(bool autoFree, bool threadSave);
    TObjPool(TObjPoolGetString<T> getString, bool autoFree, bool threadSave);
    // The pool starts out sorted when compare holds a routine; with an empty one it behaves like a
    // pool without order. The next two constructors follow the same rule.
    TObjPool(TListSortCompare<T> compare, TObjPoolGetString<T> getString, bool autoFree, bool threadSave);
    TObjPool(TSortListCompare<T> compare, TObjPoolGetString<T> getString, bool autoFree, bool threadSave);
    TObjPool(TSLClassCompare<T> compare, TSLClassGetString<T> getString, bool autoFree, bool threadSave);
    ~TObjPool();
    TObjPool(const TObjPool&) = delete;
    TObjPool& operator=(const TObjPool&) = delete;

    // Reading is not locked; writing replaces the reference under the lock, frees nothing, sorts nothing.
    T* Items(int32_t index) const { return FList.Items(index); }
    // In a sorted pool the new item must belong at this place, since Find bisects without checking
    // the order.
    void SetItems(int32_t index, T* item);
    int32_t Count() const { return FList.Count(); }
    // Clears Sorted; an owning pool frees the items beyond the new count; a larger count appends nullptr.
    void SetCount(int32_t count);
    int32_t Capacity() const { return FList.Capacity(); }
    void SetCapacity(int32_t capacity) { FList.SetCapacity(capacity); }
    uint32_t Data() const { return FData; }
    // Does not sort again. When the order of the compare routine depends on the value, Sort must
    // follow before the next search or sorted add.
    void SetData(uint32_t data) { FData = data; }
    const TList<T>& List() const { return FList; }
    // What FindItem, SearchObject, First and Last return when they have nothing to return; nullptr
    // unless set.
    T* NoItem() const { return FNoItem; }
    // The object stays the caller's: the bulk free skips it.
    void SetNoItem(T* noItem) { FNoItem = noItem; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    const TObjPoolSameItems<T>& SameItems() const { return FSameItems; }
    // Changes IndexOf and IndexOfItem only. DeleteItem, RemoveItem, MoveUp, MoveDown, MoveFirst
    // and MoveLast go on comparing pointers.
    void SetSameItems(TObjPoolSameItems<T> sameItems) { FSameItems = std::move(sameItems); }

    // A sorted pool places the item by its key, before items with an equal key. Returns the
    // position it got.
    int32_t Add(T* obj);
    // -1, and obj stays the caller's, when an item with its key exists.
    int32_t AddNew(T* obj);
    // A sorted pool still checks index but then places the item by its key.
    void Insert(int32_t index, T* obj);
    // Combines references only; re-sorts when Sorted.
    void Assign(const TObjPool& source, TListAssignOp op = laCopy, const TList<T>* listB = nullptr);
    // Finds the entry by key, not by identity. The old item is not freed and nothing is sorted
    // again, so in a sorted pool newItem needs a key that fits the same place.
    void ChangeItems(const T* oldItem, T* newItem);

    // An owning pool frees the item; the entry is gone also when the item's destructor raises.
    void Delete(int32_t index);
    // Goes by identity and does nothing when this very object is not in the list.
    void DeleteItem(const T* obj);
    // obj serves as a pattern for the key, so the entry deleted may be a different object. At most
    // one entry goes, even when several have the key.
    void DeleteWithKey(const T* obj);
    // Hands the item to the caller, who must free it from then on even if the pool was owning.
    T* Remove(int32_t index);
    void RemoveItem(const T* obj);
    // Frees no item and keeps the capacity, unlike Clear.
    void RemoveAll();
    void Clear();
    // Frees the items even when the pool is not owning.
    void FreeAndClear();

    // Needs the list in the order of the compare routine. index becomes the first equal item or,
    // on a miss, the place to insert. Without a compare routine the result is false and index
    // keeps its value.
    bool Find(const T* obj, int32_t& index) const;
    int32_t IndexOfKey(const T* obj) const;
    T* FindItem(const T* obj) const;
    int32_t IndexOf(const T* item) const;
    int32_t IndexOfItem(const T* item, TDirection direction) const;
    // Goes through the list from the start with the routine given, so it does not depend on how
    // the pool is sorted.
    T* SearchObject(const T* obj, const TListSortCompare<T>& compare) const;
    T* First() const;
    T* Last() const;

    void Sort();
    // The overloads that take a routine sort once and clear Sorted, because the result need not
    // agree with the pool's own compare routine. Later adds then append.
    void Sort(const TListSortCompare<T>& compare);
    void Sort(const TSortListCompare<T>& compare);
    void Sort(const TSLClassCompare<T>& compare);
    void Exchange(int32_t index1, int32_t index2);
    void Move(int32_t curIndex, int32_t newIndex);
    void MoveUp(const T* obj);
    void MoveDown(const T* obj);
    void MoveFirst(const T* obj);
    void MoveLast(const T* obj);
    void Reverse();

    // The FillStrings overloads and FillStringsExclude do nothing while FGetString is empty;
    // strings is then not even cleared.
    void FillStrings(TStrings& strings, T* emptyObject, bool doClear) const;
    void FillStrings(TStrings& strings, const QString& emptyText, void* emptyItem, bool doClear) const;
    void FillStrings(TStrings& strings, std::initializer_list<T*> extraBefore) const;
    void FillStrings(TStrings& strings, std::initializer_list<T*> extraBefore,
                     std::initializer_list<T*> extraBehind) const;
    void FillStringsExclude(TStrings& strings, const T* exclude, bool doClear) const;

    // Keeps the lock over several calls, for instance while a loop reads Count and Items, which do
    // not lock themselves. Each call needs an UnlockList on the same thread. Without ThreadSave
    // both do nothing.
    void LockList() const;
    void UnlockList() const;

private:
    // The result must be kept in a named variable: a temporary would unlock again at the end of
    // its statement.
    std::unique_lock<std::recursive_mutex> Guard() const;
    bool HasCompare() const;
    int Compare(const T* item, const T* obj) const;
    void FreeFrom(int32_t index);
    void AddItems(TStrings& strings, const T* skip) const;

    TList<T> FList;
    // Null without ThreadSave. Recursive because locked methods call each other, as AddNew calls
    // Add. Being behind a pointer, it can be locked in const methods too.
    std::unique_ptr<std::recursive_mutex> FLock;
    // An owning pool deletes what its entries point to, so the same object must not be entered
    // twice.
    bool FAutoFree;
    // True implies that a compare routine exists: the constructors and Sort set it only then,
    // which Add relies on.
    bool FSorted = false;
    // At most one of the three compare routines is set, by the constructor, and none changes
    // afterwards.
    TListSortCompare<T> FListCompare;
    TSortListCompare<T> FSortCompare;
    TSLClassCompare<T> FClassCompare;
    TSLClassGetString<T> FClassGetString;
    TObjPoolGetString<T> FGetString;
    TObjPoolSameItems<T> FSameItems;
    uint32_t FData = 0;
    T* FNoItem = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Implementation

namespace ObjPoolDetail {

// The middle of lo..hi, the sum taken as unsigned.
inline int32_t Mid(int32_t lo, int32_t hi)
{
    // 2000000000 and 2100000000 add up to 4100000000, too much for int32_t but not for uint32_t,
    // and the result is 2050000000. Neither argument may be negative.
    return static_cast<int32_t>((static_cast<uint32_t>(lo) + static_cast<uint32_t>(hi)) >> 1);
}

// Splits l..r around a pivot, recurses into the left part and loops for the right one. The range
// must not be empty. compare must be consistent and give 0 for an item against itself: the two
// scans have no bounds test and rely on the pivot and on items already swapped to stop them.
template <class T, class Compare> void QuickSort(T** items, int32_t l, int32_t r, const Compare& compare)
{
    int32_t i;
    do {
        i = l;
        int32_t j = r;
        // The pointer is copied, since the swaps may move the pivot to another place.
        T* const pivot = items[Mid(l, r)];
        do {
            while (compare(items[i], pivot) < 0)
                ++i;
            while (compare(items[j], pivot) > 0)
                --j;
            // Also taken when i equals j, so that the two pass each other and the loop ends. For
            // 3, 1, 2 the pivot is 1; swapping places 0 and 1 gives 1, 3, 2 with i = 1 and j = 0,
            // and the next round sorts places 1..2.
            if (i <= j) {
                std::swap(items[i], items[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            QuickSort(items, l, j, compare);
        l = i;
    } while (i < r);
}

// Bisection over 0..count-1 with compareAt(mid) < 0 for items before the key. index receives lo: the
// insertion place, or with stopAtHit the first equal item the search meets; otherwise the search narrows
// on to the first of a run of equal keys. Returns whether an equal key was met.
template <class CompareAt>
bool Bisect(int32_t count, const CompareAt& compareAt, bool stopAtHit, int32_t& index)
{
    // In the keys 1, 3, 3, 5 a search for 3 hits place 1, tries 0 and ends with index 1 and true.
    // A search for 4 tries 1, 2 and 3 and ends with index 3 and false. An empty list gives index 0
    // and false.
    int32_t lo = 0;
    int32_t hi = count - 1;
    bool found = false;
    while (lo <= hi) {
        const int32_t mid = Mid(lo, hi);
        const int c = compareAt(mid);
        if (c < 0) {
            lo = mid + 1;
        } else {
            // An equal item moves hi down as well, so the search goes on to its left for an
            // earlier one.
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // lo = mid lies above hi = mid - 1, which ends the loop with index at the hit.
                if (stopAtHit)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

// Adds the non-null extra objects with their texts.
template <class T, class TextOf>
void AddExtras(TStrings& strings, std::initializer_list<T*> extras, const TextOf& textOf)
{
    for (T* extra : extras)
        if (extra)
            strings.AddObject(textOf(extra), extra);
}

} // namespace ObjPoolDetail

template <class T> T* TList<T>::Items(int32_t index) const
{
    if (index < 0 || index >= Count())
        ListError::Index(index);
    return FItems[static_cast<size_t>(index)];
}

template <class T> void TList<T>::SetItems(int32_t index, T* item)
{
    if (index < 0 || index >= Count())
        ListError::Index(index);
    FItems[static_cast<size_t>(index)] = item;
}

template <class T> void TList<T>::SetCount(int32_t count)
{
    if (count < 0)
        ListError::Count(count);
    FItems.resize(static_cast<size_t>(count), nullptr);
}

template <class T> void TList<T>::SetCapacity(int32_t capacity)
{
    if (capacity < Count())
        ListError::Capacity(capacity);
    if (capacity > Capacity()) {
        FItems.reserve(static_cast<size_t>(capacity));
    } else if (capacity < Capacity()) {
        // reserve does not shrink a vector, so the entries are copied into a new one with the
        // smaller capacity, which then takes the place of the old.
        std::vector<T*> items;
        items.reserve(static_cast<size_t>(capacity));
        items.assign(FItems.begin(), FItems.end());
        FItems.swap(items);
    }
}

template <class T> int32_t TList<T>::Add(T* item)
{
    FItems.push_back(item);
    return Count() - 1;
}

template <class T> void TList<T>::Insert(int32_t index, T* item)
{
    if (index < 0 || index > Count())
        ListError::Index(index);
    FItems.insert(FItems.begin() + index, item);
}

template <class T> void TList<T>::Delete(int32_t index)
{
    if (index < 0 || index >= Count())
        ListError::Index(index);
    FItems.erase(FItems.begin() + index);
}

template <class T> void TList<T>::Clear()
{
    // clear() would keep the capacity; swapping with an empty temporary gives the memory back.
    std::vector<T*>().swap(FItems);
}

template <class T> void TList<T>::Exchange(int32_t index1, int32_t index2)
{
    if (index1 < 0 || index1 >= Count())
        ListError::Index(index1);
    if (index2 < 0 || index2 >= Count())
        ListError::Index(index2);
    std::swap(FItems[static_cast<size_t>(index1)], FItems[static_cast<size_t>(index2)]);
}

template <class T> void TList<T>::Move(int32_t curIndex, int32_t newIndex)
{
    if (curIndex < 0 || curIndex >= Count())
        ListError::Index(curIndex);
    if (newIndex < 0 || newIndex >= Count())
        ListError::Index(newIndex);
    if (curIndex == newIndex)
        return;
    T* const item = FItems[static_cast<size_t>(curIndex)];
    // After the erase newIndex is already the final place: moving 0 to 2 in A, B, C, D leaves B,
    // C, D and then gives B, C, A, D.
    FItems.erase(FItems.begin() + curIndex);
    FItems.insert(FItems.begin() + newIndex, item);
}

template <class T> int32_t TList<T>::IndexOf(const T* item) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

template <class T> void TList<T>::Sort(const TListSortCompare<T>& compare)
{
    // QuickSort reads a pivot at once, so an empty list must not reach it. compare also receives
    // any nullptr entries of the list.
    if (compare && !FItems.empty())
        ObjPoolDetail::QuickSort(FItems.data(), 0, Count() - 1, compare);
}

template <class T> void TList<T>::Assign(const TList& listA, TListAssignOp op, const TList* listB)
{
    // Work on copies, so that either list may be this one.
    std::vector<T*> dest = FItems;
    std::vector<T*> source = listA.FItems;
    // listA takes over the role of this list, whose old content then plays no part. With laCopy
    // the result is listB.
    if (listB) {
        dest = std::move(source);
        source = listB->FItems;
    }
    const auto holds = [](const std::vector<T*>& items, T* item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    };
    std::vector<T*> result;
    // With A, B, C in dest and B, C, D in source, laCopy gives B, C, D; laAnd gives B, C; laOr
    // gives A, B, C, D; laXor gives A, D; laSrcUnique gives A and laDestUnique gives D.
    switch (op) {
    case laCopy:
        result = source;
        break;
    case laAnd:
        for (T* item : dest)
            if (holds(source, item))
                result.push_back(item);
        break;
    case laOr:
        result = dest;
        // Tested against result instead of dest, so an item that stands twice in source is added
        // once.
        for (T* item : source)
            if (!holds(result, item))
                result.push_back(item);
        break;
    case laXor:
        for (T* item : dest)
            if (!holds(source, item))
                result.push_back(item);
        for (T* item : source)
            if (!holds(dest, item))
                result.push_back(item);
        break;
    case laSrcUnique:
        for (T* item : dest)
            if (!holds(source, item))
                result.push_back(item);
        break;
    case laDestUnique:
        for (T* item : source)
            if (!holds(dest, item))
                result.push_back(item);
        break;
    }
    FItems = std::move(result);
}

template <class T> bool QuickSortList(TList<T>* list, const TSortListCompare<T>& compare, uint32_t data)
{
    if (!list || !compare)
        return false;
    // Binding data turns the routine with three arguments into the one with two that TList::Sort
    // takes. The reference to compare is used only during this call.
    list->Sort([&compare, data](const T* item, const T* key) { return compare(item, key, data); });
    return true;
}

template <class T>
TObjPool<T>::TObjPool(bool autoFree, bool threadSave)
    : FLock(threadSave ? std::make_unique<std::recursive_mutex>() : nullptr), FAutoFree(autoFree)
{}

template <class T>
TObjPool<T>::TObjPool(TObjPoolGetString<T> getString, bool autoFree, bool threadSave)
    : TObjPool(autoFree, threadSave)
{
    FGetString = std::move(getString);
}

template <class T>
TObjPool<T>::TObjPool(TListSortCompare<T> compare, TObjPoolGetString<T> getString, bool autoFree,
                      bool threadSave)
    : TObjPool(autoFree, threadSave)
{
    FListCompare = std::move(compare);
    FGetString = std::move(getString);
    FSorted = static_cast<bool>(FListCompare);
}

template <class T>
TObjPool<T>::TObjPool(TSortListCompare<T> compare, TObjPoolGetString<T> getString, bool autoFree,
                      bool threadSave)
    : TObjPool(autoFree, threadSave)
{
    FSortCompare = std::move(compare);
    FGetString = std::move(getString);
    FSorted = static_cast<bool>(FSortCompare);
}

template <class T>
TObjPool<T>::TObjPool(TSLClassCompare<T> compare, TSLClassGetString<T> getString, bool autoFree,
                      bool threadSave)
    : TObjPool(autoFree, threadSave)
{
    FClassCompare = std::move(compare);
    FClassGetString = std::move(getString);
    FSorted = static_cast<bool>(FClassCompare);
}

template <class T> TObjPool<T>::~TObjPool()
{
    // Released at the end of the body, before the mutex itself is destroyed with the members.
    const auto lock = Guard();
    if (FAutoFree)
        FreeFrom(0);
    FList.Clear();
}

template <class T> void TObjPool<T>::SetItems(int32_t index, T* item)
{
    const auto lock = Guard();
    FList.SetItems(index, item);
}

template <class T> void TObjPool<T>::SetCount(int32_t count)
{
    const auto lock = Guard();
    // Tested before anything changes, so a negative count leaves the pool as it was.
    if (count < 0)
        ListError::Count(count);
    FSorted = false;
    // The items must be freed before the list is cut, while their entries can still be reached. A
    // count above the present one frees nothing.
    if (FAutoFree)
        FreeFrom(count);
    FList.SetCount(count);
}

template <class T> void TObjPool<T>::SetSorted(bool sorted)
{
    // Only the step from false to true sorts. Sort sets the flag itself and leaves it false when
    // the pool has no compare routine.
    if (!FSorted && sorted)
        Sort();
    else
        FSorted = sorted;
}

template <class T> int32_t TObjPool<T>::Add(T* obj)
{
    const auto lock = Guard();
    // The end of the list, unless Find replaces it by the place that suits the key.
    int32_t index = FList.Count();
    if (FSorted)
        Find(obj, index);
    FList.Insert(index, obj);
    return index;
}

template <class T> int32_t TObjPool<T>::AddNew(T* obj)
{
    // The search and the add are one step, so two threads cannot both add the same key.
    const auto lock = Guard();
    // Without a compare routine IndexOfKey returns -1 each time, so every object is added.
    if (IndexOfKey(obj) >= 0)
        return -1;
    return Add(obj);
}

template <class T> void TObjPool<T>::Insert(int32_t index, T* obj)
{
    const auto lock = Guard();
    if (index < 0 || index > FList.Count())
        ListError::Bounds(index);
    if (FSorted)
        Add(obj);
    else
        FList.Insert(index, obj);
}

template <class T> void TObjPool<T>::Assign(const TObjPool& source, TListAssignOp op, const TList<T>* listB)
{
    const auto lock = Guard();
    // Items that drop out here are not freed, even in an owning pool.
    FList.Assign(source.FList, op, listB);
    if (FSorted)
        Sort();
}

template <class T> void TObjPool<T>::ChangeItems(const T* oldItem, T* newItem)
{
    const auto lock = Guard();
    const int32_t index = IndexOfKey(oldItem);
    if (index >= 0)
        FList.SetItems(index, newItem);
}

template <class T> void TObjPool<T>::Delete(int32_t index)
{
    const auto lock = Guard();
    if (index < 0 || index >= FList.Count())
        ListError::Bounds(index);
    T* const item = FList.Items(index);
    // The entry goes first: delete releases the memory even when the destructor raises.
    FList.Delete(index);
    if (FAutoFree)
        delete item;
}

template <class T> void TObjPool<T>::DeleteItem(const T* obj)
{
    const auto lock = Guard();
    const int32_t index = FList.IndexOf(obj);
    if (index >= 0)
        Delete(index);
}

template <class T> void TObjPool<T>::DeleteWithKey(const T* obj)
{
    const auto lock = Guard();
    const int32_t index = IndexOfKey(obj);
    if (index >= 0)
        Delete(index);
}

template <class T> T* TObjPool<T>::Remove(int32_t index)
{
    const auto lock = Guard();
    // Items checks the index and raises before anything is removed.
    T* const item = FList.Items(index);
    FList.Delete(index);
    return item;
}

template <class T> void TObjPool<T>::RemoveItem(const T* obj)
{
    const auto lock = Guard();
    const int32_t index = FList.IndexOf(obj);
    if (index >= 0)
        FList.Delete(index);
}

template <class T> void TObjPool<T>::RemoveAll()
{
    const auto lock = Guard();
    FList.SetCount(0);
}

template <class T> void TObjPool<T>::Clear()
{
    const auto lock = Guard();
    if (FAutoFree)
        FreeFrom(0);
    FList.Clear();
}

template <class T> void TObjPool<T>::FreeAndClear()
{
    FreeFrom(0);
    FList.Clear();
}

template <class T> bool TObjPool<T>::Find(const T* obj, int32_t& index) const
{
    const auto lock = Guard();
    if (!HasCompare())
        return false;
    return ObjPoolDetail::Bisect(
        FList.Count(), [&](int32_t mid) { return Compare(FList.Items(mid), obj); }, false, index);
}

template <class T> int32_t TObjPool<T>::IndexOfKey(const T* obj) const
{
    if (!HasCompare())
        return -1;
    const auto lock = Guard();
    // Bisection needs the order, so an unsorted pool is searched from the start with the same
    // routine.
    if (FSorted) {
        int32_t index = -1;
        return Find(obj, index) ? index : -1;
    }
    for (int32_t i = 0; i < FList.Count(); ++i)
        if (Compare(FList.Items(i), obj) == 0)
            return i;
    return -1;
}

template <class T> T* TObjPool<T>::FindItem(const T* obj) const
{
    const auto lock = Guard();
    const int32_t index = IndexOfKey(obj);
    return index >= 0 ? FList.Items(index) : FNoItem;
}

template <class T> int32_t TObjPool<T>::IndexOf(const T* item) const
{
    if (!FSameItems)
        return FList.IndexOf(item);
    for (int32_t i = 0; i < FList.Count(); ++i)
        if (FSameItems(FList.Items(i), item))
            return i;
    return -1;
}

template <class T> int32_t TObjPool<T>::IndexOfItem(const T* item, TDirection direction) const
{
    if (direction == TDirection::FromBeginning)
        return IndexOf(item);
    // The same test as in IndexOf, run backwards.
    for (int32_t i = FList.Count() - 1; i >= 0; --i) {
        const T* const candidate = FList.Items(i);
        if (FSameItems ? FSameItems(candidate, item) : candidate == item)
            return i;
    }
    return -1;
}

template <class T> T* TObjPool<T>::SearchObject(const T* obj, const TListSortCompare<T>& compare) const
{
    const auto lock = Guard();
    if (compare)
        for (T* item : FList)
            if (compare(item, obj) == 0)
                return item;
    return FNoItem;
}

template <class T> T* TObjPool<T>::First() const
{
    const auto lock = Guard();
    return FList.Count() > 0 ? FList.Items(0) : FNoItem;
}

template <class T> T* TObjPool<T>::Last() const
{
    const auto lock = Guard();
    return FList.Count() > 0 ? FList.Items(FList.Count() - 1) : FNoItem;
}

template <class T> void TObjPool<T>::Sort()
{
    const auto lock = Guard();
    // Once a routine of the pool has sorted the list, new items can be placed by bisection. With
    // no routine there is no order to keep, and the flag is cleared.
    if (FListCompare) {
        FList.Sort(FListCompare);
        FSorted = true;
    } else if (FSortCompare) {
        QuickSortList(&FList, FSortCompare, FData);
        FSorted = true;
    } else if (FClassCompare) {
        QuickSortList<T>(&FList, FClassCompare, FData);
        FSorted = true;
    } else {
        FSorted = false;
    }
}

template <class T> void TObjPool<T>::Sort(const TListSortCompare<T>& compare)
{
    const auto lock = Guard();
    FList.Sort(compare);
    FSorted = false;
}

template <class T> void TObjPool<T>::Sort(const TSortListCompare<T>& compare)
{
    const auto lock = Guard();
    QuickSortList(&FList, compare, FData);
    FSorted = false;
}

template <class T> void TObjPool<T>::Sort(const TSLClassCompare<T>& compare)
{
    const auto lock = Guard();
    QuickSortList<T>(&FList, compare, FData);
    FSorted = false;
}

template <class T> void TObjPool<T>::Exchange(int32_t index1, int32_t index2)
{
    // With at most one entry there is nothing to swap, and the indexes are not checked.
    if (FList.Count() <= 1)
        return;
    FSorted = false;
    FList.Exchange(index1, index2);
}

template <class T> void TObjPool<T>::Move(int32_t curIndex, int32_t newIndex)
{
    FSorted = false;
    const auto lock = Guard();
    FList.Move(curIndex, newIndex);
}

template <class T> void TObjPool<T>::MoveUp(const T* obj)
{
    FSorted = false;
    const auto lock = Guard();
    const int32_t index = FList.IndexOf(obj);
    // Leaves out both an object that is not in the list (-1) and one that is already first.
    if (index > 0)
        FList.Move(index, index - 1);
}

template <class T> void TObjPool<T>::MoveDown(const T* obj)
{
    FSorted = false;
    const auto lock = Guard();
    const int32_t index = FList.IndexOf(obj);
    // The upper bound leaves out the last item, which has no place to move on to.
    if (index >= 0 && index < FList.Count() - 1)
        FList.Move(index, index + 1);
}

template <class T> void TObjPool<T>::MoveFirst(const T* obj)
{
    FSorted = false;
    const auto lock = Guard();
    const int32_t index = FList.IndexOf(obj);
    if (index > 0)
        FList.Move(index, 0);
}

template <class T> void TObjPool<T>::MoveLast(const T* obj)
{
    FSorted = false;
    const auto lock = Guard();
    const int32_t index = FList.IndexOf(obj);
    if (index >= 0 && index < FList.Count() - 1)
        FList.Move(index, FList.Count() - 1);
}

template <class T> void TObjPool<T>::Reverse()
{
    const int32_t count = FList.Count();
    if (count < 2)
        return;
    FSorted = false;
    // With 5 entries i runs over 0..2 and the middle one swaps with itself; with 4 it runs over
    // 0..1.
    for (int32_t i = 0; i <= (count - 1) / 2; ++i)
        FList.Exchange(i, count - 1 - i);
}

template <class T> void TObjPool<T>::FillStrings(TStrings& strings, T* emptyObject, bool doClear) const
{
    if (!FGetString)
        return;
    if (doClear)
        strings.Clear();
    if (emptyObject)
        strings.AddObject(FGetString(emptyObject), emptyObject);
    AddItems(strings, nullptr);
}

template <class T>
void TObjPool<T>::FillStrings(TStrings& strings, const QString& emptyText, void* emptyItem,
                              bool doClear) const
{
    if (!FGetString)
        return;
    if (doClear)
        strings.Clear();
    // Added without a test, so emptyItem may be nullptr and the line then carries its text only.
    strings.AddObject(emptyText, emptyItem);
    AddItems(strings, nullptr);
}

template <class T>
void TObjPool<T>::FillStrings(TStrings& strings, std::initializer_list<T*> extraBefore) const
{
    FillStrings(strings, extraBefore, {});
}

template <class T>
void TObjPool<T>::FillStrings(TStrings& strings, std::initializer_list<T*> extraBefore,
                              std::initializer_list<T*> extraBehind) const
{
    if (!FGetString)
        return;
    strings.Clear();
    ObjPoolDetail::AddExtras(strings, extraBefore, FGetString);
    // NoItem is left out of the items, so it appears only where the caller names it, for instance
    // at the top through extraBefore.
    AddItems(strings, FNoItem);
    ObjPoolDetail::AddExtras(strings, extraBehind, FGetString);
}

template <class T>
void TObjPool<T>::FillStringsExclude(TStrings& strings, const T* exclude, bool doClear) const
{
    if (!FGetString)
        return;
    if (doClear)
        strings.Clear();
    AddItems(strings, exclude);
}

template <class T> void TObjPool<T>::LockList() const
{
    if (FLock)
        FLock->lock();
}

template <class T> void TObjPool<T>::UnlockList() const
{
    if (FLock)
        FLock->unlock();
}

template <class T> std::unique_lock<std::recursive_mutex> TObjPool<T>::Guard() const
{
    // Without a mutex the result is an empty unique_lock, whose destructor does nothing, so
    // callers need no test of their own.
    return FLock ? std::unique_lock<std::recursive_mutex>(*FLock) : std::unique_lock<std::recursive_mutex>();
}

template <class T> bool TObjPool<T>::HasCompare() const
{
    return FListCompare || FSortCompare || FClassCompare;
}

template <class T> int TObjPool<T>::Compare(const T* item, const T* obj) const
{
    // The routines are tried in the same sequence as in Sort, so that searching and sorting agree
    // on the order.
    if (FListCompare)
        return FListCompare(item, obj);
    if (FSortCompare)
        return FSortCompare(item, obj, FData);
    if (FClassCompare)
        return FClassCompare(item, obj, FData);
    return 0;
}

// The bulk free of the entries from index on: skips nullptr and NoItem, and a destructor that raises
// stops neither the others nor the caller.
template <class T> void TObjPool<T>::FreeFrom(int32_t index)
{
    // The list keeps its length: freed entries stay behind as nullptr until the caller cuts or
    // clears it.
    for (int32_t i = index; i < FList.Count(); ++i) {
        T* const item = FList.Items(i);
        if (!item || item == FNoItem)
            continue;
        // Cleared before the delete, so that a destructor looking into the pool does not meet the
        // item being destroyed.
        FList.SetItems(i, nullptr);
        try {
            delete item;
        } catch (...) {
        }
    }
}

// Adds every item but nullptr entries and skip, under the lock.
template <class T> void TObjPool<T>::AddItems(TStrings& strings, const T* skip) const
{
    // Held while FGetString runs; the recursive lock lets that routine call the pool again from
    // the same thread.
    const auto lock = Guard();
    for (T* item : FList)
        if (item && item != skip)
            strings.AddObject(FGetString(item), item);
}
