/*
 * Checks a sorted pointer list and a thread-safe queue by running them on small tagged records.
 * List contents are compared as a string of tags, and a destroyed record appends its tag to the
 * fixture's string, so one comparison shows both what was freed and in which order. Records from
 * Make belong to the fixture and go into lists that do not free their items. Records from
 * MakeLogged have to be freed by an owning list or by the test itself. The queue tests at the end
 * compare the addresses of plain ints, the last one across two threads.
 */
#include "foundation/SortList.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace SortListTest {

namespace {

// A keyed record that logs its tag when it is destroyed.
struct TRec
{
    TRec(int key, char tag, std::string* log = nullptr) : key(key), tag(tag), log(log) {}
    ~TRec()
    {
        // Without a log the destructor stays silent, as for the search keys that the tests build
        // on the stack.
        if (log)
            *log += tag;
    }
    int key;
    char tag;
    std::string* log;
};

int ByKey(const TRec* item, const TRec* key, uint32_t)
{
    // Subtracting two comparisons yields -1, 0 or 1, for example 0 - 1 = -1 for the keys 2 and 3,
    // and cannot overflow as a difference of the keys could.
    return (item->key > key->key) - (item->key < key->key);
}

std::string Tags(const TSortList<TRec>& list)
{
    std::string tags;
    // A nullptr entry shows up as '0', so gaps in a list stay visible in the comparison.
    for (const TRec* item : list)
        tags += item ? item->tag : '0';
    return tags;
}


// Keeps the records of a test alive; records for owning lists are made loose and logged.
class SortListTest : public ::testing::Test
{
protected:
    // The fixture keeps ownership, so the result must not go into a list that frees its items: the
    // record would be destroyed twice.
    TRec* Make(int key, char tag)
    {
        owned.push_back(std::make_unique<TRec>(key, tag));
        return owned.back().get();
    }
    // The result has no owner yet. Hand it to an owning list or delete it in the test, in both
    // cases before the fixture's string goes away.
    TRec* MakeLogged(int key, char tag) { return new TRec(key, tag, &freed); }
    void Fill(TSortList<TRec>& list, const std::string& tags, bool logged)
    {
        // Keys count up from 1 in the order of the tags, so a list sorted by key keeps the tags in
        // the order given.
        int key = 0;
        for (char tag : tags)
            list.Add(logged ? MakeLogged(++key, tag) : Make(++key, tag));
    }

    std::vector<std::unique_ptr<TRec>> owned;
    std::string freed;
};

} // namespace

TEST_F(SortListTest, FindStopsAtTheFirstHitAndFindFirstStepsBack)
{
    TSortList<TRec> list(ByKey, nullptr, false);
    const std::pair<int, char> items[] = {{1, 'a'}, {2, 'b'}, {2, 'c'}, {2, 'd'}, {3, 'e'}};
    for (const auto& [key, tag] : items)
        list.Add(Make(key, tag));
    // Equal keys end up in reverse order here: c meets b and goes before it, then d meets c in the
    // middle of "acb" and goes before that.
    ASSERT_EQ(Tags(list), "adcbe");

    TRec two(2, '?');
    int32_t index = -1;
    EXPECT_TRUE(list.Find(&two, index));
    // With five entries the bisection starts at index 2, and c already has the key 2, so Find
    // reports it although the run of equal keys begins at index 1 with d.
    EXPECT_EQ(index, 2);
    index = -1;
    EXPECT_TRUE(list.FindFirst(&two, index, ByKey));
    EXPECT_EQ(index, 1);

    struct Case
    {
        int key;
        bool found;
        int32_t index;
    };
    // For a missing key the index is the place where it would be inserted: 0 for a key below all
    // entries, 5 for one above them.
    const Case cases[] = {{0, false, 0}, {1, true, 0}, {3, true, 4}, {4, false, 5}};
    for (const Case& c : cases) {
        TRec key(c.key, '?');
        EXPECT_EQ(list.Find(&key, index), c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
        EXPECT_EQ(list.FindFirst(&key, index, ByKey), c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    // The 42 is a marker: without a compare routine the search fails before it touches the index.
    index = 42;
    EXPECT_FALSE(list.FindFirst(&two, index, nullptr));
    EXPECT_EQ(index, 42);

    // An equal key goes before the item the bisection meets, not before the whole run.
    list.Add(Make(2, 'f'));
    // The middle of the five entries is again c at index 2, so f lands behind d and before c.
    EXPECT_EQ(Tags(list), "adfcbe");

    TSortList<TRec> plain(nullptr, nullptr, false);
    plain.Add(Make(2, 'x'));
    // This list has no compare routine of its own, so a key search finds nothing and index keeps
    // the 42 from above, even though x has the key 2.
    EXPECT_FALSE(plain.Find(&two, index));
    EXPECT_EQ(index, 42);
    EXPECT_EQ(plain.IndexOfKey(&two), -1);
}

TEST_F(SortListTest, AddNewFindsTheItemByIdentityOrSameItems)
{
    TSortList<TRec> list(ByKey, nullptr, false);
    Fill(list, "abc", false);
    TRec* b = list.Items(1);
    EXPECT_EQ(list.AddNew(b), 1);
    EXPECT_EQ(list.Count(), 3);
    TRec twin(2, 'B');
    // Without a same-items routine an equal key is not enough: twin is another object than b and
    // is added. It is taken out again so that the next part starts from three entries.
    EXPECT_EQ(list.AddNew(&twin), 1); // sorted in before b
    EXPECT_EQ(list.Count(), 4);
    list.RemoveItem(&twin);

    list.SetSameItems([](const TRec* x, const TRec* y) { return x->key == y->key; });
    TRec other(3, 'C');
    // Now the key decides: other matches c by its key 3, so c's index 2 comes back and nothing is
    // added.
    EXPECT_EQ(list.AddNew(&other), 2);
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(SortListTest, IndexErrorsNameTheIndex)
{
    TSortList<TRec> list(nullptr, nullptr, true);
    Fill(list, "abcde", true);
    TRec* spare = MakeLogged(9, 'z');
    struct Case
    {
        const char* name;
        std::function<void()> op;
        QString message;
    };
    // Insert accepts 0 to Count, because Count means appending, whereas Delete, Remove and Items
    // end at Count - 1. Hence 6 is the first bad index for Insert but 5 for Delete.
    const Case cases[] = {
        {"Insert 6", [&] { list.Insert(6, spare); }, "Der Index 6 liegt außerhalb der Grenzen"},
        {"Insert -1", [&] { list.Insert(-1, spare); }, "Der Index -1 liegt außerhalb der Grenzen"},
        {"Delete 5", [&] { list.Delete(5); }, "Der Index 5 liegt außerhalb der Grenzen"},
        {"Remove -1", [&] { list.Remove(-1); }, "Der Index -1 liegt außerhalb der Grenzen"},
        {"Items", [&] { list.Items(5); }, "Listenindex überschreitet das Maximum (5)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorMessageOf<EListError>(c.op), c.message) << c.name;
    EXPECT_EQ(Tags(list), "abcde");

    // The failed inserts neither took nor freed spare, so it can still be handed over here. From
    // now on the list owns it.
    list.Insert(5, spare);
    list.Insert(0, MakeLogged(0, 'y'));
    EXPECT_EQ(Tags(list), "yabcdez");
    // Checked while the list is alive: its destructor frees the records and would fill the string.
    EXPECT_TRUE(freed.empty());
}

TEST_F(SortListTest, FreeRoutineFollowsTheConstructor)
{
    std::string how;
    struct TFreer
    {
        void Free(TRec*& item)
        {
            *how += std::string("method:") + item->tag + ' ';
            delete item;
            item = nullptr;
        }
        std::string* how;
    } freer{&how};
    // Both routines log before they delete, because the tag is read from the record.
    const auto byRoutine = [&how](TRec*& item) {
        how += std::string("routine:") + item->tag + ' ';
        delete item;
        item = nullptr;
    };
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<TSortList<TRec>>()> make;
        std::string how;
        std::string freed;
    };
    const Case cases[] = {
        {"owning", [] { return std::make_unique<TSortList<TRec>>(ByKey, nullptr, true); }, "", "ab"},
        {"referring", [] { return std::make_unique<TSortList<TRec>>(ByKey, nullptr, false); }, "", ""},
        {"free routine",
         [&] {
             return std::make_unique<TSortList<TRec>>(ByKey, nullptr, TSortListFreeItem<TRec>(byRoutine));
         },
         "routine:a routine:b ", "ab"},
        {"no free routine",
         [] { return std::make_unique<TSortList<TRec>>(ByKey, nullptr, TSortListFreeItem<TRec>()); }, "", ""},
        {"free method",
         [&] {
             return std::make_unique<TSortList<TRec>>(TSLClassCompare<TRec>(ByKey), TSLClassGetString<TRec>(),
                                                      TSLClassFreeItem<TRec>(&freer, &TFreer::Free));
         },
         "method:a method:b ", "ab"},
    };
    // The list lives in an inner block, so its destructor has run before how and freed are
    // compared. The items go in as b, a and are freed as a, b, which shows that freeing follows
    // the list order.
    for (const Case& c : cases) {
        how.clear();
        freed.clear();
        TRec* a = MakeLogged(1, 'a');
        TRec* b = MakeLogged(2, 'b');
        {
            auto list = c.make();
            list->Add(b);
            list->Add(a);
            EXPECT_EQ(Tags(*list), "ab") << c.name;
        }
        EXPECT_EQ(how, c.how) << c.name;
        EXPECT_EQ(freed, c.freed) << c.name;
        // An empty expectation means that the list does not own its items, so the test must delete
        // them. Their tags land in freed, which the next round clears.
        if (c.freed.empty()) {
            delete a;
            delete b;
        }
    }
}

TEST_F(SortListTest, FreeErrorsAreDiscardedAndEntriesDropped)
{
    // Frees every record but refuses the one tagged 'b'.
    const auto picky = [](TRec*& item) {
        if (item->tag == 'b')
            throw std::runtime_error("refused");
        delete item;
    };
    TRec* b = MakeLogged(2, 'b');
    {
        TSortList<TRec> list(ByKey, nullptr, TSortListFreeItem<TRec>(picky));
        list.Add(MakeLogged(1, 'a'));
        list.Add(b);
        list.Add(MakeLogged(3, 'c'));
        // The routine throws for b, but the exception stays inside the list and the entry is
        // dropped all the same. The record itself survives and is added again below.
        EXPECT_NO_THROW(list.Delete(1));
        EXPECT_EQ(Tags(list), "ac");

        list.Add(b);
        TRec* none = MakeLogged(4, 'n');
        list.Add(none);
        // Growing the count adds a nullptr entry. The routine reads item->tag, so Clear must skip
        // this entry rather than pass it on.
        list.SetCount(list.Count() + 1);
        list.SetNoItem(none);
        list.SetCapacity(32);
        EXPECT_NO_THROW(list.Clear());
        // Clear met a, b, c, n and nullptr: b was refused, and n was left alone because it is the
        // list's no-item, so the test deletes both of them itself.
        EXPECT_EQ(freed, "ac");
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(list.Capacity(), 0);
        delete none;
    }
    delete b;
}

TEST_F(SortListTest, FreeAndClearFreesOnceWhateverAutoFree)
{
    for (bool autoFree : {false, true}) {
        freed.clear();
        {
            TSortList<TRec> list(ByKey, nullptr, autoFree);
            Fill(list, "abc", true);
            list.FreeAndClear();
            EXPECT_EQ(freed, "abc") << autoFree;
            EXPECT_EQ(list.Count(), 0);
        }
        // Compared a second time after the destructor: with autoFree on, a list that still held
        // the entries would free them twice.
        EXPECT_EQ(freed, "abc") << autoFree;
    }
}

TEST_F(SortListTest, DeleteAndRemoveByPredicateOrItem)
{
    TSortList<TRec> list(ByKey, nullptr, true);
    Fill(list, "abcdef", true);
    const auto even = [](const TRec* item) { return item->key % 2 == 0; };
    // An empty predicate matches nothing, so neither call changes the list.
    list.DeleteItems(nullptr);
    list.RemoveItems(nullptr);
    EXPECT_EQ(Tags(list), "abcdef");

    TSortList<TRec> taken(nullptr, nullptr, true);
    // For a moment both owning lists hold b, d and f. RemoveItems then drops them from the first
    // list without freeing, which leaves taken as their one owner.
    for (TRec* item : list)
        if (even(item))
            taken.Add(item);
    list.RemoveItems(even);
    EXPECT_EQ(Tags(list), "ace");
    EXPECT_EQ(freed, "");
    taken.DeleteItems([](const TRec* item) { return item->tag != 'd'; });
    // DeleteItems works from the end to the start, so f is freed before b.
    EXPECT_EQ(freed, "fb");
    EXPECT_EQ(Tags(taken), "d");

    TRec stranger(9, 'x');
    // The stranger lives on the stack, so it must not reach the free routine; an item or key that
    // is not in the list is simply ignored.
    list.DeleteItem(&stranger);
    list.DeleteWithKey(&stranger);
    list.RemoveItem(&stranger);
    EXPECT_EQ(Tags(list), "ace");
    TRec key3(3, '?');
    list.DeleteWithKey(&key3);
    list.DeleteItem(list.Items(0));
    EXPECT_EQ(freed, "fbca");
    EXPECT_EQ(Tags(list), "e");
}

TEST_F(SortListTest, OwningListFreesWhatACountShrinkDrops)
{
    TSortList<TRec> list(nullptr, nullptr, true);
    Fill(list, "abcde", true);
    list.SetCount(3);
    EXPECT_EQ(freed, "de");
    list.SetCount(5);
    // Growing back does not revive the dropped records: the new places hold nullptr.
    EXPECT_EQ(Tags(list), "abc00");
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { list.SetCount(-1); }), "Die Listenlänge -1 ist ungültig");
    EXPECT_EQ(list.Count(), 5);
}

TEST_F(SortListTest, FillStringsNeverAddsAnEmptyText)
{
    TRec* a = Make(1, 'a');
    TRec* blank = Make(2, ' ');
    TRec* x = Make(8, 'x');
    // The text routine returns an empty string for the record with the blank tag. The fills turn
    // it into a single space, seen as "[ ]" below.
    TSortList<TRec> list(
        ByKey, [](const TRec* item) { return item->tag == ' ' ? QString() : QString(QChar(item->tag)); },
        false);
    list.Add(a);
    list.Add(blank);
    list.SetCount(3); // a nullptr entry, skipped by every fill

    // The brackets keep an empty text and a single blank apart once the strings are joined.
    const auto texts = [](const TStringList& strings) {
        QStringList out;
        for (int32_t i = 0; i < strings.Count(); ++i)
            out << QLatin1Char('[') + strings.Strings(i) + QLatin1Char(']');
        return out.join(QString());
    };
    struct Case
    {
        const char* name;
        std::function<void(TStringList&)> fill;
        QString expected;
    };
    // The "old" entry put in before each fill shows whether the list was cleared first. A nullptr
    // among the extra items adds nothing, while an empty text passed explicitly is kept as "[]".
    const Case cases[] = {
        {"empty item", [&](auto& s) { list.FillStrings(s, x, true); }, "[x][a][ ]"},
        {"keeps entries", [&](auto& s) { list.FillStrings(s, nullptr, false); }, "[old][a][ ]"},
        {"empty text", [&](auto& s) { list.FillStrings(s, QString(), nullptr, true); }, "[][a][ ]"},
        {"extras",
         [&](auto& s) {
             list.FillStrings(s, {blank, nullptr}, {x});
         },
         "[ ][a][ ][x]"},
        {"exclude", [&](auto& s) { list.FillStringsExclude(s, a, true); }, "[ ]"},
    };
    for (const Case& c : cases) {
        TStringList strings;
        strings.AddObject("old", nullptr);
        c.fill(strings);
        EXPECT_EQ(texts(strings), c.expected) << c.name;
    }

    list.SetNoItem(a);
    TStringList strings;
    list.FillStrings(strings, {x}, {});
    // As the no-item, a is now left out like the nullptr entry, and x comes from the leading
    // extras.
    EXPECT_EQ(texts(strings), "[x][ ]");
    EXPECT_EQ(strings.Objects(1), blank);

    TSortList<TRec> mute(ByKey, nullptr, false);
    mute.Add(a);
    // Without a text routine a fill returns before it clears, so the strings from the last fill
    // stay even though clearing is asked for.
    mute.FillStrings(strings, x, true);
    mute.FillStringsExclude(strings, x, true);
    EXPECT_EQ(texts(strings), "[x][ ]");

    TList<TRec> all;
    all.Add(x);
    list.FillList(all);
    EXPECT_EQ(all.Count(), 3);
    // Unlike the text fills, FillList carries the nullptr entry over.
    EXPECT_EQ(all.Items(2), nullptr);
}

TEST_F(SortListTest, SortedNeedsACompareRoutine)
{
    TSortList<TRec> plain(nullptr, nullptr, false);
    // Without a compare routine the request has no effect, and the list keeps the order in which
    // items are added or inserted.
    plain.SetSorted(true);
    EXPECT_FALSE(plain.Sorted());
    Fill(plain, "abc", false);
    plain.Insert(0, Make(0, 'z'));
    EXPECT_EQ(Tags(plain), "zabc");
    plain.Sort();
    EXPECT_FALSE(plain.Sorted());

    TSortList<TRec> list(ByKey, nullptr, false);
    list.SetSorted(false);
    for (int key : {3, 1, 2})
        list.Add(Make(key, static_cast<char>('a' + key - 1)));
    // With sorting off Add appends, so the keys 3, 1, 2 appear as c, a, b until SetSorted(true)
    // sorts them at once.
    EXPECT_EQ(Tags(list), "cab");
    list.SetSorted(true);
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(Tags(list), "abc");
    // Data reaches the routine: 1 turns the order round.
    list.SetData(1);
    list.Sort([](const TRec* a, const TRec* b, uint32_t data) {
        return data == 1 ? ByKey(b, a, 0) : ByKey(a, b, 0);
    });
    EXPECT_EQ(Tags(list), "cba");
    // Sorting with a passed routine clears the flag, since later searches bisect with the list's
    // own routine. This holds even when the passed routine gives the same order, as the
    // TSLClassCompare call below shows.
    EXPECT_FALSE(list.Sorted());
    list.Sort();
    EXPECT_TRUE(list.Sorted());
    list.Reverse();
    EXPECT_EQ(Tags(list), "cba");
    EXPECT_FALSE(list.Sorted());
    list.Sort(TSLClassCompare<TRec>(ByKey));
    EXPECT_EQ(Tags(list), "abc");
    EXPECT_FALSE(list.Sorted());

    // The same unstable quicksort as the pool: two equal keys change places.
    TSortList<TRec> equal(ByKey, nullptr, false);
    equal.SetSorted(false);
    equal.Add(Make(1, 'a'));
    equal.Add(Make(1, 'b'));
    equal.Sort();
    EXPECT_EQ(Tags(equal), "ba");
}

TEST_F(SortListTest, AssignCopiesItemsOrReferences)
{
    TSortList<TRec> source(nullptr, nullptr, false);
    for (int key : {3, 1, 2})
        source.Add(Make(key, static_cast<char>('a' + key - 1)));
    {
        TSortList<TRec> copies(ByKey, nullptr, true);
        Fill(copies, "xy", true);
        // An owning target needs its own copies; sharing the pointers would give the fixture's
        // records a second owner. The old entries x and y are freed first.
        copies.Assign(source, [this](const TRec* item) { return MakeLogged(item->key, item->tag); });
        EXPECT_EQ(freed, "xy");
        EXPECT_EQ(Tags(copies), "abc");
        EXPECT_NE(copies.Items(0), source.Items(1));
        // Assigning a list to itself must change nothing: had it freed its items first, there
        // would be nothing left to copy.
        copies.Assign(copies);
        EXPECT_EQ(Tags(copies), "abc");
    }
    EXPECT_EQ(freed, "xyabc");

    TSortList<TRec> references(ByKey, nullptr, false);
    references.Assign(source);
    // The target's own compare routine decides the order, so the source "cab" arrives sorted here
    // and unchanged in the list without a routine.
    EXPECT_EQ(Tags(references), "abc");
    EXPECT_EQ(references.Items(0), source.Items(1));
    TSortList<TRec> unsorted(nullptr, nullptr, false);
    unsorted.Assign(source);
    EXPECT_EQ(Tags(unsorted), "cab");
}

TEST_F(SortListTest, LookupsNeverRaiseForMissingItems)
{
    TRec* none = Make(-1, 'n');
    TSortList<TRec> list(ByKey, nullptr, false);
    list.SetNoItem(none);
    EXPECT_EQ(list.First(), none);
    EXPECT_EQ(list.Last(), none);
    Fill(list, "abc", false);
    EXPECT_EQ(list.First()->tag, 'a');
    EXPECT_EQ(list.Last()->tag, 'c');

    const auto byTag = [](const TRec* item, const TRec* key, uint32_t) { return item->tag - key->tag; };
    TRec tagB(0, 'b');
    TRec key3(3, '?');
    TRec key9(9, 'q');
    EXPECT_EQ(list.IndexOfKey(&key3), 2);
    EXPECT_EQ(list.IndexOfKey(&key9), -1);
    EXPECT_EQ(list.IndexOfKey(&tagB, byTag), 1);
    // An explicit nullptr routine does not fall back to the list's own one; the lookup just fails.
    EXPECT_EQ(list.IndexOfKey(&tagB, nullptr), -1);
    EXPECT_EQ(list.FindItem(&key3)->tag, 'c');
    EXPECT_EQ(list.FindItem(&key9), none);
    EXPECT_EQ(list.FindItem(&tagB, byTag)->tag, 'b');
    EXPECT_EQ(list.FindItem(&key9, byTag), none);
    EXPECT_EQ(list.SearchItem(&tagB, byTag)->tag, 'b');
    EXPECT_EQ(list.SearchItem(&key9, byTag), none);

    // Replaces c by none, while the key 9 matches no entry and changes nothing. As none has the
    // key -1, the list is no longer in key order afterwards.
    list.ChangeItems(&key3, none);
    list.ChangeItems(&key9, none);
    EXPECT_EQ(Tags(list), "abn");
    EXPECT_EQ(list.IndexOf(none), 2);

    // Unsorted: the key search is linear.
    list.Reverse();
    TRec key1(1, '?');
    // The keys now run -1, 2, 1. A bisection would start at 2, turn left and miss the 1 at index
    // 2.
    EXPECT_EQ(list.IndexOfKey(&key1), 2);
}

TEST(ThreadFiFoList, HandsOutItemsOldestFirst)
{
    int a = 0, b = 0, c = 0;
    TThreadFiFoList<int> queue;
    EXPECT_EQ(queue.Get(), nullptr);
    queue.Put(&a);
    queue.Put(&b);
    EXPECT_EQ(queue.Get(), &a);
    EXPECT_EQ(queue.Get(), &b);
    EXPECT_EQ(queue.Get(), nullptr);

    queue.Put(&a);
    TList<int> more;
    more.Add(&a);
    more.Add(&b);
    more.Add(&b);
    queue.Add(more);
    // Four hand-overs leave two entries, a and b, because Add drops doubles. Put does not: the
    // next call queues a second time, giving a, b, a, c.
    EXPECT_EQ(queue.Count(), 2);
    queue.Put(&a);
    queue.Put(&c);
    queue.Remove(&a);
    queue.Remove(&c);
    queue.Remove(&c);
    // Remove takes out the first a alone, which leaves b before the later a. Removing c once more
    // is harmless.
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Get(), &b);
    EXPECT_EQ(queue.Get(), &a);
    queue.Put(&c);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Get(), nullptr);
}

TEST(ThreadFiFoList, WorkerReceivesEveryItemOnceInOrder)
{
    constexpr int count = 20000;
    std::vector<int> items(count);
    TThreadFiFoList<int> queue;
    std::vector<int*> received;
    std::thread worker([&] {
        // The loop ends by count and not at the first nullptr, because an empty queue may just
        // mean that the worker is ahead of the producer.
        while (static_cast<int>(received.size()) < count) {
            if (int* item = queue.Get())
                received.push_back(item);
            else
                std::this_thread::yield();
        }
    });
    for (int& item : items)
        queue.Put(&item);
    worker.join();
    // The worker alone writes received until join, so it can be read here without a lock. The size
    // is asserted first because the loop below indexes by count.
    ASSERT_EQ(received.size(), items.size());
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(received[i], &items[i]) << i;
    EXPECT_EQ(queue.Get(), nullptr);
}

} // namespace SortListTest
