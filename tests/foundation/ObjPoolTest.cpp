/*
 * Checks an object pool that holds pointers, optionally sorted, owning and locked, through its
 * adding, finding, sorting, moving, freeing, text filling and assigning operations. Items carry a
 * key for comparing and a tag that tells equal keys apart; some also log their destruction, so a
 * test can see which items were freed and in what order. Pools that do not own their items get
 * them from the fixture, which frees them at the end, while owning pools get loose ones. Mixing
 * the two would delete an item twice or leak it. The last tests add from two threads and read the
 * result after joining them.
 */
#include "foundation/ObjPool.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ObjPoolTest {

namespace {

// A keyed item that logs its tag when it is destroyed.
struct TItem
{
    // Without a log the item is destroyed silently, as for probes on the stack and items the
    // fixture owns.
    TItem(int key, int tag = 0, std::vector<int>* log = nullptr) : key(key), tag(tag), log(log) {}
    ~TItem()
    {
        if (log)
            log->push_back(tag);
    }
    int key;
    int tag;
    // Not owned; the vector has to outlive the item, because the destructor writes to it.
    std::vector<int>* log;
};

// An item whose destructor raises when asked to.
struct TFragile
{
    TFragile(int tag, bool fail, std::vector<int>* log) : tag(tag), fail(fail), log(log) {}
    // Destructors are noexcept by default, and a throw would then end the program instead of
    // reaching the pool.
    ~TFragile() noexcept(false)
    {
        // Logged before the throw, so a failing item still shows its place in the order.
        log->push_back(tag);
        if (fail)
            throw std::runtime_error("destructor failed");
    }
    int tag;
    bool fail;
    std::vector<int>* log;
};

int ByKey(const TItem* item, const TItem* key)
{
    // Gives 1, 0 or -1: for 5 and 3 it is 1 - 0 = 1. Subtracting the keys could overflow.
    return (item->key > key->key) - (item->key < key->key);
}

// Keys of the pool, in order; nullptr entries show as -1.
std::vector<int> Keys(const TObjPool<TItem>& pool)
{
    std::vector<int> keys;
    for (const TItem* item : pool.List())
        keys.push_back(item ? item->key : -1);
    return keys;
}

// Tags of the pool as letters.
std::string Tags(const TObjPool<TItem>& pool)
{
    // Expects no empty entries, unlike Keys, since the tag is read through each pointer.
    std::string tags;
    for (const TItem* item : pool.List())
        tags += static_cast<char>(item->tag);
    return tags;
}

// Owns the items of a test: frees at the end what the pool under test did not free.
class ObjPoolTest : public ::testing::Test
{
protected:
    // The pointer stays valid while the vector grows, because only the unique_ptr moves. Give it
    // to pools that do not own their items, or take it back before the pool frees it.
    TItem* Make(int key, int tag = 0)
    {
        owned.push_back(std::make_unique<TItem>(key, tag));
        return owned.back().get();
    }
    // Items for a pool that owns them: created loose, logged when destroyed.
    TItem* MakeLogged(int key) { return new TItem(key, key, &freed); }

    // These items have no log, so it does no harm that freed is destroyed before them.
    std::vector<std::unique_ptr<TItem>> owned;
    std::vector<int> freed;
};

} // namespace

TEST_F(ObjPoolTest, SortedAddKeepsAscendingOrderWithNewestFirst)
{
    // The fixed seed makes each run insert the same sequence; 600 items on 41 possible keys
    // guarantee duplicates.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> keyOf(0, 40);
    // The first flag makes the pool own its items, the second turns on the locking used by the
    // thread tests.
    TObjPool<TItem> pool(ByKey, nullptr, false, false);
    std::vector<std::pair<int, int>> expected;
    for (int tag = 0; tag < 600; ++tag) {
        const int key = keyOf(random);
        pool.Add(Make(key, tag));
        expected.emplace_back(key, tag);
    }
    // Among equal keys the higher tag comes first, because a later item is put in front of the
    // run: key 5 added with tags 10 and 20 yields 20, 10.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    std::vector<std::pair<int, int>> actual;
    for (const TItem* item : pool.List())
        actual.emplace_back(item->key, item->tag);
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(pool.Sorted());
}

TEST_F(ObjPoolTest, FindGivesTheFirstOfARunOrTheInsertionPlace)
{
    TObjPool<TItem> pool(ByKey, nullptr, false, false);
    // A value Find would not produce here, so the 0 below must have been written by it.
    int32_t index = 42;
    TItem probe(2);
    EXPECT_FALSE(pool.Find(&probe, index));
    EXPECT_EQ(index, 0);

    for (int key : {1, 2, 2, 2, 3, 5})
        pool.Add(Make(key));
    struct Case
    {
        int key;
        bool found;
        int32_t index;
    };
    // The pool holds 1, 2, 2, 2, 3, 5. Key 2 gives index 1, the start of its run. The missing 4
    // gives 5, where it would go in front of the 5, and 6 gives the count, the place for
    // appending.
    const Case cases[] = {{0, false, 0}, {1, true, 0}, {2, true, 1}, {3, true, 4},
                          {4, false, 5}, {5, true, 5}, {6, false, 6}};
    for (const Case& c : cases) {
        TItem key(c.key);
        // Reset for each case, so a result left over from the one before cannot pass.
        index = -7;
        EXPECT_EQ(pool.Find(&key, index), c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }

    TObjPool<TItem> plain(false, false);
    plain.Add(Make(2));
    index = 42;
    // Without a compare routine there is no insertion place, so the index stays as the caller set
    // it.
    EXPECT_FALSE(plain.Find(&probe, index));
    EXPECT_EQ(index, 42);
    EXPECT_EQ(plain.IndexOfKey(&probe), -1);
}

TEST_F(ObjPoolTest, SortIsTheClassicUnstableQuicksort)
{
    struct Case
    {
        std::vector<std::pair<int, char>> items;
        std::string expected;
    };
    // Equal keys fix the exact order the algorithm produces. A stable sort would leave "ab",
    // "abc", "xab" and "xyabc", so replacing the algorithm by one fails here even though the keys
    // are in order.
    const Case cases[] = {
        {{{1, 'a'}, {1, 'b'}}, "ba"},
        {{{1, 'a'}, {1, 'b'}, {1, 'c'}}, "cba"},
        {{{2, 'a'}, {1, 'x'}, {2, 'b'}}, "xba"},
        {{{3, 'a'}, {1, 'x'}, {3, 'b'}, {2, 'y'}, {3, 'c'}}, "xycab"},
    };
    for (const Case& c : cases) {
        // Two pools with the same contents, because both kinds of compare routine must lead to the
        // same swaps.
        TObjPool<TItem> byList(false, false);
        TObjPool<TItem> byData(false, false);
        for (const auto& [key, tag] : c.items) {
            byList.Add(Make(key, tag));
            byData.Add(Make(key, tag));
        }
        byList.Sort(TListSortCompare<TItem>(ByKey));
        byData.Sort(
            TSortListCompare<TItem>([](const TItem* a, const TItem* b, uint32_t) { return ByKey(a, b); }));
        EXPECT_EQ(Tags(byList), c.expected);
        EXPECT_EQ(Tags(byData), c.expected);
    }
}

TEST_F(ObjPoolTest, DataReachesTheCompareRoutines)
{
    // Data 1 turns the order round.
    const auto directed = [](const TItem* a, const TItem* b, uint32_t data) {
        return data == 1 ? ByKey(b, a) : ByKey(a, b);
    };
    TObjPool<TItem> pool(TSortListCompare<TItem>(directed), nullptr, false, false);
    // Set before adding, because the compare routine receives this value while each item is being
    // placed.
    pool.SetData(1);
    for (int key : {3, 1, 4, 1, 5})
        pool.Add(Make(key));
    EXPECT_EQ(Keys(pool), (std::vector<int>{5, 4, 3, 1, 1}));

    // A compare method of an object; its text method is kept but the fill operations do not use it.
    struct TComparer
    {
        int Compare(const TItem* a, const TItem* b, uint32_t data)
        {
            ++calls;
            return data == 1 ? ByKey(b, a) : ByKey(a, b);
        }
        QString Text(const TItem*) { return QStringLiteral("x"); }
        int calls = 0;
    } comparer;
    // The pool calls back into comparer by address; comparer is declared first and therefore
    // outlives it.
    TObjPool<TItem> byMethod(TSLClassCompare<TItem>(&comparer, &TComparer::Compare),
                             TSLClassGetString<TItem>(&comparer, &TComparer::Text), false, false);
    EXPECT_TRUE(byMethod.Sorted());
    for (int key : {2, 9, 4})
        byMethod.Add(Make(key));
    EXPECT_EQ(Keys(byMethod), (std::vector<int>{2, 4, 9}));
    byMethod.SetData(1);
    // Sort without an argument uses the pool's own compare method, now with data 1, which reverses
    // the order.
    byMethod.Sort();
    EXPECT_EQ(Keys(byMethod), (std::vector<int>{9, 4, 2}));
    EXPECT_GT(comparer.calls, 0);
    TStringList strings;
    byMethod.FillStrings(strings, nullptr, true);
    EXPECT_EQ(strings.Count(), 0);
}

TEST_F(ObjPoolTest, PlacingOperationsClearSorted)
{
    struct Case
    {
        const char* name;
        std::function<void(TObjPool<TItem>&)> op;
        std::vector<int> keys;
    };
    // Starting from 1, 2, 3, Move(0, 2) takes the 1 out and puts it at index 2. MoveUp on the
    // first item, MoveDown on the last and setting the same count change no order, yet they clear
    // the sorted state, as does sorting with a routine passed in.
    const Case cases[] = {
        {"Move", [](auto& p) { p.Move(0, 2); }, {2, 3, 1}},
        {"Exchange", [](auto& p) { p.Exchange(0, 1); }, {2, 1, 3}},
        {"Reverse", [](auto& p) { p.Reverse(); }, {3, 2, 1}},
        {"MoveUp first", [](auto& p) { p.MoveUp(p.Items(0)); }, {1, 2, 3}},
        {"MoveDown last", [](auto& p) { p.MoveDown(p.Items(2)); }, {1, 2, 3}},
        {"MoveFirst", [](auto& p) { p.MoveFirst(p.Items(2)); }, {3, 1, 2}},
        {"MoveLast", [](auto& p) { p.MoveLast(p.Items(0)); }, {2, 3, 1}},
        {"Count", [](auto& p) { p.SetCount(3); }, {1, 2, 3}},
        {"Sort by routine", [](auto& p) { p.Sort(TListSortCompare<TItem>(ByKey)); }, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        TObjPool<TItem> pool(ByKey, nullptr, false, false);
        for (int key : {3, 1, 2})
            pool.Add(Make(key));
        // Stops here if the pool is not sorted to begin with, since the check after the operation
        // would then prove nothing.
        ASSERT_TRUE(pool.Sorted());
        c.op(pool);
        EXPECT_FALSE(pool.Sorted()) << c.name;
        EXPECT_EQ(Keys(pool), c.keys) << c.name;
    }

    TObjPool<TItem> pool(ByKey, nullptr, false, false);
    // With sorting off, Add appends; turning it on again sorts the items already there.
    pool.SetSorted(false);
    for (int key : {3, 1, 2})
        pool.Add(Make(key));
    EXPECT_EQ(Keys(pool), (std::vector<int>{3, 1, 2}));
    pool.SetSorted(true);
    EXPECT_TRUE(pool.Sorted());
    EXPECT_EQ(Keys(pool), (std::vector<int>{1, 2, 3}));

    TObjPool<TItem> plain(false, false);
    // Has no effect, because the pool has no compare routine to sort by.
    plain.SetSorted(true);
    EXPECT_FALSE(plain.Sorted());
}

TEST_F(ObjPoolTest, InsertHonoursTheIndexOnlyWhenUnsorted)
{
    TObjPool<TItem> sorted(ByKey, nullptr, false, false);
    for (int key = 0; key < 100; key += 10)
        sorted.Add(Make(key));
    // The index 5 is ignored: 15 goes to index 2, between 10 and 20.
    sorted.Insert(5, Make(15));
    EXPECT_EQ(Keys(sorted), (std::vector<int>{0, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90}));

    TObjPool<TItem> plain(false, false);
    for (int key : {1, 2, 3})
        plain.Add(Make(key));
    plain.Insert(1, Make(9));
    // The count is 4 after the first insertion, so index 4 is still valid and appends.
    plain.Insert(4, Make(8));
    EXPECT_EQ(Keys(plain), (std::vector<int>{1, 9, 2, 3, 8}));
}

TEST_F(ObjPoolTest, IndexErrorsNameTheIndex)
{
    TObjPool<TItem> pool(ByKey, nullptr, true, false);
    for (int key = 0; key < 10; ++key)
        pool.Add(MakeLogged(key));
    // Belongs to the fixture. The pool owns its items, so this one must not get in; the calls that
    // receive it all fail.
    TItem* spare = Make(99);
    struct Case
    {
        const char* name;
        std::function<void()> op;
        QString message;
    };
    // Ten items allow Insert at 0 to 10 but Delete only at 0 to 9, so 11 and 10 are the first bad
    // indexes. The number in brackets in the second message is the rejected index, not the limit,
    // as the -2 shows.
    const Case cases[] = {
        {"Insert 11", [&] { pool.Insert(11, spare); }, "Der Index 11 liegt außerhalb der Grenzen"},
        {"Insert -1", [&] { pool.Insert(-1, spare); }, "Der Index -1 liegt außerhalb der Grenzen"},
        {"Delete 10", [&] { pool.Delete(10); }, "Der Index 10 liegt außerhalb der Grenzen"},
        {"Delete -1", [&] { pool.Delete(-1); }, "Der Index -1 liegt außerhalb der Grenzen"},
        {"Items", [&] { pool.Items(10); }, "Listenindex überschreitet das Maximum (10)"},
        {"SetItems", [&] { pool.SetItems(-2, spare); }, "Listenindex überschreitet das Maximum (-2)"},
        {"Remove", [&] { pool.Remove(10); }, "Listenindex überschreitet das Maximum (10)"},
        {"Move", [&] { pool.Move(0, 10); }, "Listenindex überschreitet das Maximum (10)"},
        {"Exchange", [&] { pool.Exchange(12, 0); }, "Listenindex überschreitet das Maximum (12)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorMessageOf<EListError>(c.op), c.message) << c.name;
    // A rejected index leaves the pool as it was: nothing added, removed or freed.
    EXPECT_EQ(pool.Count(), 10);
    EXPECT_TRUE(freed.empty());
}

TEST_F(ObjPoolTest, OwningPoolFreesWhatItDropsAndRemoveHandsBack)
{
    TObjPool<TItem> pool(ByKey, nullptr, true, false);
    for (int key = 0; key < 6; ++key)
        pool.Add(MakeLogged(key));
    TItem* removed = pool.Remove(1);
    EXPECT_EQ(removed->key, 1);
    // After key 1 is gone the pool is 0, 2, 3, 4, 5, so index 3 holds key 4.
    TItem* four = pool.Items(3);
    pool.RemoveItem(four);
    EXPECT_TRUE(freed.empty());

    pool.Delete(0);
    pool.DeleteItem(pool.Items(0)); // key 2
    TItem key5(5);
    pool.DeleteWithKey(&key5);
    TItem key7(7);
    // Key 7 is not in the pool, so nothing happens. The next call passes a stack object, which the
    // pool must not delete because it is not one of its entries.
    pool.DeleteWithKey(&key7);
    pool.DeleteItem(&key7);
    EXPECT_EQ(freed, (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(Keys(pool), (std::vector<int>{3}));

    // Remove and RemoveItem hand the item over to the caller, who has to delete it.
    delete removed;
    delete four;
    delete pool.Remove(0);
    freed.clear();
    for (int key = 0; key < 5; ++key)
        pool.Add(MakeLogged(key));
    // Shrinking frees the items cut off, in index order; growing again adds null entries, which
    // Keys shows as -1.
    pool.SetCount(3);
    EXPECT_EQ(freed, (std::vector<int>{3, 4}));
    pool.SetCount(5);
    EXPECT_EQ(Keys(pool), (std::vector<int>{0, 1, 2, -1, -1}));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.SetCount(-1); }), "Die Listenlänge -1 ist ungültig");
    EXPECT_EQ(pool.Count(), 5);
}

TEST_F(ObjPoolTest, BulkFreeFollowsOwnershipAndSkipsNoItem)
{
    {
        TObjPool<TItem> owning(ByKey, nullptr, true, false);
        for (int key = 0; key < 3; ++key)
            owning.Add(MakeLogged(key));
        TItem* keep = owning.Items(1);
        // The item returned when a search fails. It is also an entry here, to show that freeing in
        // bulk leaves it out.
        owning.SetNoItem(keep);
        TItem missing(9);
        EXPECT_EQ(owning.FindItem(&missing), keep);
        owning.SetCapacity(16);
        // Frees 0 and 2, spares the NoItem and gives the memory back, but keeps the pool sorted.
        owning.Clear();
        EXPECT_EQ(freed, (std::vector<int>{0, 2}));
        EXPECT_EQ(owning.Count(), 0);
        EXPECT_EQ(owning.Capacity(), 0);
        EXPECT_TRUE(owning.Sorted());

        freed.clear();
        // From here on keep is an ordinary entry, so the pool's destructor will free it.
        owning.SetNoItem(nullptr);
        TItem* three = MakeLogged(3);
        owning.Add(keep);
        owning.Add(three);
        owning.SetCapacity(8);
        // Unlike Clear, this frees nothing and keeps the capacity, so keep and three can be added
        // again.
        owning.RemoveAll();
        EXPECT_TRUE(freed.empty());
        EXPECT_EQ(owning.Count(), 0);
        EXPECT_EQ(owning.Capacity(), 8);
        owning.Add(keep);
        owning.Add(three);
    }
    EXPECT_EQ(freed, (std::vector<int>{1, 3}));

    freed.clear();
    TItem* a = MakeLogged(5);
    TItem* b = MakeLogged(6);
    {
        // Without ownership neither Clear nor the destructor frees, so a and b are still valid
        // after this block.
        TObjPool<TItem> referring(false, false);
        referring.Add(a);
        referring.Add(b);
        referring.Clear();
        referring.Add(a);
        referring.Add(b);
    }
    EXPECT_TRUE(freed.empty());
    TObjPool<TItem> referring(false, false);
    referring.Add(a);
    referring.Add(nullptr);
    referring.Add(b);
    // Frees the items although the pool does not own them; the null entry between them does no
    // harm.
    referring.FreeAndClear();
    EXPECT_EQ(freed, (std::vector<int>{5, 6}));
    EXPECT_EQ(referring.Count(), 0);
}

TEST(ObjPool, DestructorsThatRaise)
{
    std::vector<int> freed;
    {
        TObjPool<TFragile> pool(true, false);
        for (int tag = 0; tag < 4; ++tag)
            pool.Add(new TFragile(tag, tag == 1, &freed));
        // The error from item 1 is swallowed and items 2 and 3 are still freed.
        EXPECT_NO_THROW(pool.Clear());
        EXPECT_EQ(freed, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(pool.Count(), 0);

        freed.clear();
        for (int tag = 0; tag < 3; ++tag)
            pool.Add(new TFragile(tag, tag == 1, &freed));
        // delete releases the item even when its destructor raises, so the entry must go too.
        EXPECT_THROW(pool.Delete(1), std::runtime_error);
        EXPECT_EQ(pool.Count(), 2);
        EXPECT_EQ(pool.Items(1)->tag, 2);
        // Leaves a raising item for the pool's destructor, which has to swallow the error and go
        // on to item 4.
        pool.Add(new TFragile(3, true, &freed));
        pool.Add(new TFragile(4, false, &freed));
    }
    // First the 1 from Delete, then 0, 2, 3, 4 from the destructor.
    EXPECT_EQ(freed, (std::vector<int>{1, 0, 2, 3, 4}));
}

TEST_F(ObjPoolTest, AddNewRefusesAnExistingKey)
{
    {
        TObjPool<TItem> pool(ByKey, nullptr, true, false);
        pool.Add(MakeLogged(1));
        pool.Add(MakeLogged(3));
        // Has the key 3 of an existing item but the tag 33, so the log would show it if the pool
        // freed it.
        TItem* twin = new TItem(3, 33, &freed);
        EXPECT_EQ(pool.AddNew(twin), -1);
        EXPECT_EQ(pool.Count(), 2);
        // Returns the index of the new item, 1, between the keys 1 and 3.
        EXPECT_EQ(pool.AddNew(MakeLogged(2)), 1);
        pool.Clear();
        EXPECT_EQ(freed, (std::vector<int>{1, 2, 3}));
        // A refused item stays with the caller, even when the pool owns its entries.
        delete twin;
    }
    TObjPool<TItem> plain(false, false);
    TItem* item = Make(1);
    EXPECT_EQ(plain.AddNew(item), 0);
    // Without a compare routine there are no keys to clash, so the same pointer goes in twice.
    EXPECT_EQ(plain.AddNew(item), 1);
}

TEST_F(ObjPoolTest, LookupsNeverRaiseForMissingItems)
{
    TItem* none = Make(-1);
    TObjPool<TItem> pool(false, false);
    pool.SetNoItem(none);
    EXPECT_EQ(pool.First(), none);
    EXPECT_EQ(pool.Last(), none);

    TItem* a = Make(1, 'a');
    TItem* b = Make(2, 'b');
    TItem* c = Make(1, 'c');
    // b is added twice, at 1 and 3, so that searching from either end gives different answers.
    for (TItem* item : {a, b, c, b})
        pool.Add(item);
    EXPECT_EQ(pool.First(), a);
    EXPECT_EQ(pool.Last(), b);
    EXPECT_EQ(pool.IndexOf(b), 1);
    EXPECT_EQ(pool.IndexOfItem(b, TDirection::FromBeginning), 1);
    EXPECT_EQ(pool.IndexOfItem(b, TDirection::FromEnd), 3);
    EXPECT_EQ(pool.IndexOf(none), -1);
    EXPECT_EQ(pool.IndexOfItem(none, TDirection::FromEnd), -1);

    TItem key1(1);
    // Takes its own compare routine, so it works in a pool that has none.
    EXPECT_EQ(pool.SearchObject(&key1, ByKey), a);
    TItem key7(7);
    EXPECT_EQ(pool.SearchObject(&key7, ByKey), none);
    EXPECT_EQ(pool.FindItem(&key1), none); // no compare routine

    // Replaces comparing by address: the probe now equals a at 0 and c at 2, although it is not in
    // the pool itself.
    pool.SetSameItems([](const TItem* x, const TItem* y) { return x->key == y->key; });
    EXPECT_EQ(pool.IndexOf(&key1), 0);
    EXPECT_EQ(pool.IndexOfItem(&key1, TDirection::FromEnd), 2);
    EXPECT_EQ(pool.IndexOf(&key7), -1);

    // An unsorted pool with a compare routine searches linearly.
    TObjPool<TItem> keyed(ByKey, nullptr, false, false);
    keyed.SetSorted(false);
    for (TItem* item : {b, c, a})
        keyed.Add(item);
    keyed.SetNoItem(none);
    // The order is b, c, a, so the linear search stops at c, the first item with key 1.
    EXPECT_EQ(keyed.IndexOfKey(&key1), 1);
    EXPECT_EQ(keyed.FindItem(&key7), none);
    TItem* d = Make(1, 'd');
    // Puts d in place of c, the first match; a has the same key but stays. The missing key 7
    // changes nothing.
    keyed.ChangeItems(&key1, d);
    keyed.ChangeItems(&key7, a);
    EXPECT_EQ(Tags(keyed), "bda");
}

TEST_F(ObjPoolTest, ReverseAndSingleMoves)
{
    const auto poolOf = [this](TObjPool<TItem>& pool, const std::string& tags) {
        // The items share key 0; only their tags tell the positions apart.
        for (char tag : tags)
            pool.Add(Make(0, tag));
    };
    struct ReverseCase
    {
        std::string tags;
        std::string expected;
    };
    const ReverseCase reverses[] = {{"", ""},       {"a", "a"},       {"ab", "ba"},
                                    {"abc", "cba"}, {"abcd", "dcba"}, {"abcde", "edcba"}};
    for (const ReverseCase& c : reverses) {
        TObjPool<TItem> pool(false, false);
        poolOf(pool, c.tags);
        pool.Reverse();
        EXPECT_EQ(Tags(pool), c.expected) << c.tags;
    }

    struct MoveCase
    {
        const char* name;
        void (TObjPool<TItem>::*move)(const TItem*);
        int index; // of the item moved; -1 for one not in the pool
        std::string expected;
    };
    // Each case starts from a new "abcd": moving index 2 up swaps c with b and gives "acbd", while
    // at either end of the list nothing moves.
    const MoveCase moves[] = {
        {"MoveUp", &TObjPool<TItem>::MoveUp, 2, "acbd"},
        {"MoveUp first", &TObjPool<TItem>::MoveUp, 0, "abcd"},
        {"MoveDown", &TObjPool<TItem>::MoveDown, 1, "acbd"},
        {"MoveDown last", &TObjPool<TItem>::MoveDown, 3, "abcd"},
        {"MoveFirst", &TObjPool<TItem>::MoveFirst, 2, "cabd"},
        {"MoveLast", &TObjPool<TItem>::MoveLast, 1, "acdb"},
        {"MoveFirst absent", &TObjPool<TItem>::MoveFirst, -1, "abcd"},
        {"MoveLast absent", &TObjPool<TItem>::MoveLast, -1, "abcd"},
    };
    // Was not added to any pool, so a move given this item must leave the order alone.
    TItem stranger(0, 'x');
    for (const MoveCase& c : moves) {
        TObjPool<TItem> pool(false, false);
        poolOf(pool, "abcd");
        (pool.*c.move)(c.index >= 0 ? pool.Items(c.index) : &stranger);
        EXPECT_EQ(Tags(pool), c.expected) << c.name;
    }
}

TEST_F(ObjPoolTest, FillStringsAddsTextsWithTheirItems)
{
    TItem* a = Make(1, 'a');
    TItem* b = Make(2, 'b');
    TItem* x = Make(8, 'x');
    TItem* y = Make(9, 'y');
    const auto text = [](const TItem* item) { return QString(QChar(item->tag)); };
    // A pool with a text routine but no compare routine, so the entries keep the order in which
    // they are added.
    TObjPool<TItem> pool(text, false, false);
    pool.Add(a);
    // Gets no line in any result below: filling skips empty entries.
    pool.Add(nullptr);
    pool.Add(b);

    // "text/object" entries; an object that is no test item shows as '?'.
    const auto entries = [&](const TStringList& strings) {
        QString out;
        for (int32_t i = 0; i < strings.Count(); ++i) {
            void* obj = strings.Objects(i);
            const char tag = obj == a   ? 'a'
                             : obj == b ? 'b'
                             : obj == x ? 'x'
                             : obj == y ? 'y'
                             : obj      ? '?'
                                        : '0';
            out += strings.Strings(i) + QLatin1Char('/') + QLatin1Char(tag) + QLatin1Char(' ');
        }
        return out.trimmed();
    };
    struct Case
    {
        const char* name;
        std::function<void(TStringList&)> fill;
        QString expected;
    };
    // Only its address is used. The text for it is given with the call, so the text routine does
    // not have to read it as an item.
    int marker = 0;
    // The last flag clears the list first; with false the "old" entry stays. The overloads with
    // extra objects clear it as well and skip null extras, and the second group goes after the
    // pool's own items.
    const Case cases[] = {
        {"empty object", [&](auto& s) { pool.FillStrings(s, x, true); }, "x/x a/a b/b"},
        {"no empty object", [&](auto& s) { pool.FillStrings(s, nullptr, true); }, "a/a b/b"},
        {"keeps entries", [&](auto& s) { pool.FillStrings(s, nullptr, false); }, "old/0 a/a b/b"},
        {"empty text", [&](auto& s) { pool.FillStrings(s, "(keine)", &marker, true); }, "(keine)/? a/a b/b"},
        {"extra before",
         [&](auto& s) {
             pool.FillStrings(s, {x, nullptr});
         },
         "x/x a/a b/b"},
        {"extra around",
         [&](auto& s) {
             pool.FillStrings(s, {y}, {nullptr, x});
         },
         "y/y a/a b/b x/x"},
        {"exclude", [&](auto& s) { pool.FillStringsExclude(s, a, true); }, "b/b"},
    };
    for (const Case& c : cases) {
        TStringList strings;
        // An entry from before the call shows whether the list was cleared.
        strings.AddObject("old", nullptr);
        c.fill(strings);
        EXPECT_EQ(entries(strings), c.expected) << c.name;
    }

    // The extra-object overloads leave out the NoItem.
    pool.SetNoItem(b);
    TStringList strings;
    pool.FillStrings(strings, {x}, {y});
    EXPECT_EQ(entries(strings), "x/x a/a y/y");
    // This overload still lists b, although b is the NoItem now.
    pool.FillStrings(strings, nullptr, true);
    EXPECT_EQ(entries(strings), "a/a b/b");

    TObjPool<TItem> mute(false, false);
    mute.Add(a);
    strings.Clear();
    strings.AddObject("old", nullptr);
    // Without a text routine the fill calls return before touching the list, so "old" survives
    // even with the clearing flag set.
    mute.FillStrings(strings, x, true);
    mute.FillStrings(strings, "(keine)", nullptr, true);
    mute.FillStrings(strings, {x}, {y});
    mute.FillStringsExclude(strings, b, true);
    EXPECT_EQ(entries(strings), "old/0");
}

TEST_F(ObjPoolTest, AssignCombinesReferences)
{
    // An item's position here equals its key, so the tables below can name items by number.
    std::vector<TItem*> items;
    for (int key = 0; key <= 6; ++key)
        items.push_back(Make(key));
    const auto fill = [&](auto& list, std::initializer_list<int> keys) {
        for (int key : keys)
            list.Add(items[key]);
    };
    struct Case
    {
        TListAssignOp op;
        std::vector<int> expected;
    };
    // The pool holds 1 to 5 and the source 3, 4, 6. Both share 3 and 4; laSrcUnique keeps what
    // only the pool has, 1, 2, 5, and laDestUnique what only the source has, 6.
    const Case cases[] = {{laCopy, {3, 4, 6}},   {laAnd, {3, 4}},          {laOr, {1, 2, 3, 4, 5, 6}},
                          {laXor, {1, 2, 5, 6}}, {laSrcUnique, {1, 2, 5}}, {laDestUnique, {6}}};
    for (const Case& c : cases) {
        TObjPool<TItem> dest(false, false);
        fill(dest, {1, 2, 3, 4, 5});
        TObjPool<TItem> source(false, false);
        fill(source, {3, 4, 6});
        dest.Assign(source, c.op);
        EXPECT_EQ(Keys(dest), c.expected) << c.op;

        // With a second list the pool first takes the source's items.
        TObjPool<TItem> other(false, false);
        // The 0 is in neither of the other lists, so it would turn up in the result if the old
        // contents were kept.
        fill(other, {0, 6});
        TObjPool<TItem> first(false, false);
        fill(first, {1, 2, 3, 4, 5});
        TList<TItem> second;
        fill(second, {3, 4, 6});
        other.Assign(first, c.op, &second);
        EXPECT_EQ(Keys(other), c.expected) << c.op;
    }

    TObjPool<TItem> sorted(ByKey, nullptr, false, false);
    TObjPool<TItem> source(false, false);
    fill(source, {3, 1, 2});
    // The source order 3, 1, 2 is not taken over; a sorted pool places the items by key.
    sorted.Assign(source);
    EXPECT_EQ(Keys(sorted), (std::vector<int>{1, 2, 3}));
    // Assigning a pool to itself must neither empty it nor add its items a second time.
    sorted.Assign(sorted, laOr);
    EXPECT_EQ(Keys(sorted), (std::vector<int>{1, 2, 3}));
}

TEST(ObjPoolThreads, AddNewUnderContentionAddsEachKeyOnce)
{
    constexpr int keys = 3000;
    TObjPool<TItem> pool(ByKey, nullptr, true, true);
    // One counter per thread, read after the joins, so the counting itself needs no lock.
    int refused[2] = {0, 0};
    const auto worker = [&](int id) {
        for (int key = 0; key < keys; ++key) {
            auto* item = new TItem(key, id);
            // Search and insertion have to happen under one lock; otherwise both threads could
            // miss the same key and both add it.
            if (pool.AddNew(item) < 0) {
                delete item;
                ++refused[id];
            }
        }
    };
    std::thread first(worker, 0);
    std::thread second(worker, 1);
    first.join();
    second.join();
    // 6000 attempts on 3000 keys leave 3000 refusals. How they split between the threads differs
    // from run to run.
    EXPECT_EQ(refused[0] + refused[1], keys);
    std::vector<int> expected(keys);
    for (int key = 0; key < keys; ++key)
        expected[key] = key;
    EXPECT_EQ(Keys(pool), expected);
}

TEST(ObjPoolThreads, LockedAddFromTwoThreadsKeepsEveryItemInOrder)
{
    constexpr int perThread = 3000;
    TObjPool<TItem> pool(ByKey, nullptr, true, true);
    const auto worker = [&](int id) {
        // 7919 shares no factor with 1000, so 1000 successive values of i produce each key once,
        // in scattered order: 0, 919, 838 for id 0. Each key thus arrives three times per thread,
        // six times in all.
        for (int i = 0; i < perThread; ++i)
            pool.Add(new TItem((i * 7919 + id) % 1000, id));
    };
    std::thread first(worker, 0);
    std::thread second(worker, 1);
    first.join();
    second.join();
    const std::vector<int> keys = Keys(pool);
    EXPECT_EQ(keys.size(), 2u * perThread);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // A walk bracketed by the lock sees a stable pool.
    pool.LockList();
    // Copied while the lock is held and checked after it is released, so the check does not run
    // under the lock.
    int32_t count = pool.Count();
    pool.UnlockList();
    EXPECT_EQ(count, 2 * perThread);
}

} // namespace ObjPoolTest
