// The input grid's row operations: insert, delete, move, sort, update mode and row sources.
#include "controls/InputGrid.h"

#include "foundation/Basics.h"

#include <QtGui/QFontMetrics>
#include <gtest/gtest.h>

#include <vector>

namespace InputGridRowsTest {

namespace {

// Packs a small number into a pointer that is only compared and printed, never dereferenced, so a
// row item can be checked by value.
void* Ptr(intptr_t N)
{
    return reinterpret_cast<void*>(N);
}

intptr_t N(void* P)
{
    return reinterpret_cast<intptr_t>(P);
}

// Makes SetEditCell callable from a test, which can then place the edit cell without a real
// editor.
class TTestGrid : public TInputGrid
{
public:
    using TInputGrid::SetEditCell;
};

// Records the row events as short texts.
struct TRecorder
{
    // Hooks three grid events with lambdas that capture this, so the recorder must stay at its
    // address and be declared after the grid it watches.
    explicit TRecorder(TInputGrid& Grid) : FGrid(Grid)
    {
        Grid.OnChanged = [this](TInputGrid*, int32_t C, int32_t R, void* Item) {
            Log.push_back(QStringLiteral("changed %1 %2 %3").arg(C).arg(R).arg(N(Item)));
        };
        Grid.OnRowCountChange = [this](TInputGrid*, int32_t Rows, TInputGridReason Reason) {
            Log.push_back(QStringLiteral("count %1 %2").arg(Rows).arg(int(Reason)));
        };
        // Logs the row and item first, then answers with Free. While Free is false the grid is
        // told not to release the item.
        Grid.OnFreeItem = [this](TInputGrid*, int32_t R, void* Item, bool& CanFree) {
            Log.push_back(QStringLiteral("free %1 %2").arg(R).arg(N(Item)));
            CanFree = Free;
        };
    }
    // Matches by the start of the text, so "count" finds "count 100 0" whatever numbers follow.
    int Count(const QString& Prefix) const
    {
        return static_cast<int>(std::count_if(Log.begin(), Log.end(), [&](const QString& s) {
            return s.startsWith(Prefix);
        }));
    }
    // Unhooks the handlers, because they point into this object. A recorder declared after its
    // grid dies first, and the grid's own teardown then raises nothing into a dead log.
    ~TRecorder()
    {
        FGrid.OnChanged = nullptr;
        FGrid.OnRowCountChange = nullptr;
        FGrid.OnFreeItem = nullptr;
    }
    std::vector<QString> Log;
    bool Free = false;

private:
    TInputGrid& FGrid;
};

// A grid with one text column and rows 10, 20, … of Count items.
void Fill(TInputGrid& Grid, int Count)
{
    // Adds the column only on the first call, so a test can refill the same grid and still have
    // one column.
    if (Grid.ColCount() == 0)
        Grid.Columns().Add();
    TList<void> list;
    // Counts from 1, so no item is null and a cleared entry can be told from a filled one.
    for (int i = 1; i <= Count; ++i)
        list.Add(Ptr(i * 10));
    Grid.AssignData(list);
}

std::vector<intptr_t> Items(const TInputGrid& Grid)
{
    // Reads through Item and RowCount rather than Data, so the result is what the grid itself
    // reports for its rows.
    std::vector<intptr_t> items;
    for (int r = 0; r < Grid.RowCount(); ++r)
        items.push_back(N(Grid.Item(r)));
    return items;
}

TEST(InputGridRowsTest, InsertAndDelete)
{
    // Rows and Current describe the grid before Act runs; Result, Items and Row are what must hold
    // afterwards.
    struct TCase
    {
        const char* Name;
        int Rows;
        int Current;
        std::function<bool(TInputGrid&)> Act;
        bool Result;
        std::vector<intptr_t> Items;
        int Row;
    };
    // Insert needs an existing row: it fails on an empty grid and at row 3 of three rows, while
    // Add appends in both situations. Without a row number, Insert goes before the current row, so
    // 5 lands between 10 and 20 when row 1 is current.
    const std::vector<TCase> cases = {
        {"insert on empty grid", 0, 0, [](TInputGrid& g) { return g.Insert(Ptr(5)); }, false, {}, 0},
        {"add on empty grid", 0, 0, [](TInputGrid& g) { return g.Add(Ptr(5)); }, true, {5}, 0},
        {"insert before current", 3, 1, [](TInputGrid& g) { return g.Insert(Ptr(5)); }, true, {10, 5, 20, 30}, 1},
        {"insert past the rows", 3, 1, [](TInputGrid& g) { return g.Insert(3, Ptr(5)); }, false, {10, 20, 30}, 1},
        {"refused insert", 3, 1,
         [](TInputGrid& g) {
             // The handler leaves its last argument untouched and the insert is refused, so a
             // handler has to set that flag to let a row in.
             g.OnInsert = [](TInputGrid*, int32_t&, void*&, bool&) {};
             return g.Add(Ptr(5));
         },
         false, {10, 20, 30}, 1},
        {"insert moved by the handler", 3, 1,
         [](TInputGrid& g) {
             // The handler may redirect both the place and the item. Add(5) would append at row 3,
             // but the row becomes 0 and the item 7, giving 7, 10, 20, 30 with row 0 current.
             g.OnInsert = [](TInputGrid*, int32_t& R, void*& Item, bool& Allowed) {
                 R = 0;
                 Item = Ptr(7);
                 Allowed = true;
             };
             return g.Add(Ptr(5));
         },
         true, {7, 10, 20, 30}, 0},
        {"row exit refuses", 3, 1,
         [](TInputGrid& g) {
             g.OnRowExit = [](TInputGrid*, int32_t, void*, bool& CanExit) { CanExit = false; };
             // Delete is reached only because Add returned false, so the false result of the whole
             // expression proves that both were stopped by the row exit.
             return g.Add(Ptr(5)) || g.Delete();
         },
         false, {10, 20, 30}, 1},
        {"delete current 2 of 5", 5, 2, [](TInputGrid& g) { return g.Delete(); }, true, {10, 20, 40, 50}, 3},
        {"delete row 0 below current", 5, 3, [](TInputGrid& g) { return g.Delete(0); }, true, {20, 30, 40, 50}, 2},
        {"delete outside", 3, 1, [](TInputGrid& g) { return g.Delete(3); }, false, {10, 20, 30}, 1},
        {"refused delete", 3, 1,
         [](TInputGrid& g) {
             // As with OnInsert, a handler that does not touch the flag refuses the operation.
             g.OnDelete = [](TInputGrid*, int32_t, void*, bool&) {};
             return g.Delete();
         },
         false, {10, 20, 30}, 1},
        {"move up at top", 3, 0, [](TInputGrid& g) { g.MoveItemUp(); return true; }, true, {10, 20, 30}, 0},
        {"move down at bottom", 3, 2, [](TInputGrid& g) { g.MoveItemDown(); return true; }, true, {10, 20, 30}, 2},
        {"move up", 3, 2, [](TInputGrid& g) { g.MoveItemUp(); return true; }, true, {10, 30, 20}, 2},
        {"move to top", 3, 2, [](TInputGrid& g) { g.MoveItemToTop(); return true; }, true, {30, 10, 20}, 2},
        {"move to bottom", 3, 0, [](TInputGrid& g) { g.MoveItemToBottom(); return true; }, true, {20, 30, 10}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new grid, since several of them install handlers that would otherwise
        // leak into the next case.
        TTestGrid grid;
        Fill(grid, c.Rows);
        grid.SetRow(c.Current);
        EXPECT_EQ(c.Act(grid), c.Result);
        EXPECT_EQ(Items(grid), c.Items);
        // Moving an item leaves the current row number alone. In "move up" from row 2, the items
        // 10, 20, 30 become 10, 30, 20, and row 2 now holds 20. Deleting row 0 while row 3 is
        // current shifts the current row down to 2.
        EXPECT_EQ(grid.Row(), c.Row);
        // The item list and the row count must stay in step after refused operations as well as
        // successful ones.
        EXPECT_EQ(grid.Data().Count(), grid.RowCount());
    }
}

TEST(InputGridRowsTest, EventsOfDeleteClearAndRowCount)
{
    TTestGrid grid;
    Fill(grid, 1);
    // Attached after the fill, so the log begins with the delete.
    TRecorder rec(grid);
    EXPECT_TRUE(grid.Delete());
    // The item is offered for release first, then the new count is reported, then the change. The
    // last entry carries column -1 and a null item, since no row is left.
    EXPECT_EQ(rec.Log, (std::vector<QString>{"free 0 10", "count 0 1", "changed -1 0 0"}));

    Fill(grid, 3);
    // Drops whatever the refill logged, so the three releases counted below belong to Clear alone.
    rec.Log.clear();
    grid.Clear();
    EXPECT_EQ(rec.Count("free"), 3);
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(grid.Data().Count(), 0);

    // growing creates, shrinking frees, each for the rows concerned
    Fill(grid, 3);
    std::vector<QString> created;
    // The item arrives null for a new row, and what the handler stores becomes the row's item:
    // rows 3 and 4 get 103 and 104.
    grid.OnCreateItem = [&](TInputGrid*, int32_t R, void*& Item) {
        created.push_back(QStringLiteral("%1 %2").arg(R).arg(N(Item)));
        Item = Ptr(100 + R);
    };
    rec.Log.clear();
    grid.SetRowCount(5);
    EXPECT_EQ(created, (std::vector<QString>{"3 0", "4 0"}));
    EXPECT_EQ(Items(grid), (std::vector<intptr_t>{10, 20, 30, 103, 104}));
    grid.SetRowCount(3);
    // Growing reports only the count here. Shrinking from 5 to 3 releases rows 3 and 4 in
    // ascending order before it reports the new count.
    EXPECT_EQ(rec.Log, (std::vector<QString>{"count 5 2", "free 3 103", "free 4 104", "count 3 2"}));
}

TEST(InputGridRowsTest, UpdateModeIsAFlag)
{
    TTestGrid grid;
    grid.Columns().Add();
    TRecorder rec(grid);
    // Begins twice but ends once below: the calls do not nest, and a single EndUpdate closes the
    // update.
    grid.BeginUpdate();
    grid.BeginUpdate();
    for (int i = 1; i <= 100; ++i)
        grid.Add(Ptr(i));
    // The hundred adds are held back, and the one notice after EndUpdate carries the final count.
    EXPECT_EQ(rec.Count("count"), 0);
    grid.EndUpdate();
    EXPECT_FALSE(grid.Updating());
    EXPECT_EQ(rec.Count("count"), 1);
    EXPECT_EQ(rec.Log.front(), QStringLiteral("count 100 0"));
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.RowCount(), 100);
    rec.Log.clear();
    // An EndUpdate without an open update must do nothing, or an unbalanced caller would raise a
    // second count event.
    grid.EndUpdate();
    EXPECT_TRUE(rec.Log.empty());
}

TEST(InputGridRowsTest, AssignDataAndDeleter)
{
    TTestGrid grid;
    grid.Columns().Add();
    TStringList strings;
    strings.AddObject(QStringLiteral("A"), Ptr(1));
    strings.AddObject(QStringLiteral("B"), Ptr(2));
    strings.AddObject(QStringLiteral("C"), Ptr(3));
    // The row items come from the objects of the string list, not from its texts.
    grid.AssignData(strings);
    EXPECT_EQ(Items(grid), (std::vector<intptr_t>{1, 2, 3}));

    // the owner's deleter runs once per freed item; without it the entry is only cleared
    std::vector<intptr_t> deleted;
    TRecorder rec(grid);
    rec.Free = true;
    grid.ItemDeleter = [&](void* Item) { deleted.push_back(N(Item)); };
    EXPECT_TRUE(grid.Delete(1));
    grid.Clear();
    // Delete(1) removes item 2 first, and Clear then releases the remaining rows from the top, 1
    // and 3.
    EXPECT_EQ(deleted, (std::vector<intptr_t>{2, 1, 3}));
    grid.ItemDeleter = nullptr;
    grid.AssignData(strings);
    // FreeItems empties the entries but keeps the rows, hence three zeros instead of an empty
    // list.
    grid.FreeItems();
    EXPECT_EQ(Items(grid), (std::vector<intptr_t>{0, 0, 0}));
}

// Counts its living instances through an optional counter, so a test can see a leak or an early
// release. Records on the stack pass no counter.
struct TRecord
{
    explicit TRecord(int V, int* Alive = nullptr) : Value(V), Alive(Alive)
    {
        if (Alive)
            ++*Alive;
    }
    ~TRecord()
    {
        if (Alive)
            --*Alive;
    }
    int Value;
    int* Alive;
};

// Orders ascending by returning the difference, which cannot overflow for the small values used
// here.
int CompareRecords(const TRecord* A, const TRecord* B)
{
    return A->Value - B->Value;
}

TEST(InputGridRowsTest, BoundPools)
{
    // The records live on the stack, so this pool must not own them.
    TObjPool<TRecord> sorted(TListSortCompare<TRecord>(CompareRecords), nullptr, false, false);
    TRecord r10(10), r20(20), r30(30), extra(25);
    // Added as 30, 10, 20, the records stand as 10, 20, 30 in the sorted pool. Move(0, 2) then
    // yields 20, 30, 10, which puts r10 at row 2.
    for (TRecord* r : {&r30, &r10, &r20})
        sorted.Add(r);
    TTestGrid grid;
    grid.Columns().Add();
    grid.SetExternData(&sorted);
    ASSERT_EQ(grid.RowCount(), 3);
    // a pool without a handler sorts by its own order, and the current item stays current
    grid.Move(0, 2);
    grid.SetRow(2);
    EXPECT_EQ(grid.CurrentItem(), &r10);
    grid.Sort();
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.CurrentItem(), &r10);
    EXPECT_EQ(grid.Item(2), &r30);
    // an insert at a row of a sorted pool creates and focuses the row where the pool put it
    std::vector<int> createdAt;
    grid.OnCreateItem = [&](TInputGrid*, int32_t R, void*&) { createdAt.push_back(R); };
    EXPECT_TRUE(grid.Insert(0, &extra));
    // Row 0 was asked for, but 25 belongs between 20 and 30, so the create event names row 2.
    EXPECT_EQ(createdAt, (std::vector<int>{2}));
    EXPECT_EQ(grid.CurrentItem(), &extra);
    EXPECT_EQ(grid.Item(0), &r10);
    EXPECT_EQ(grid.Item(2), &extra);
}

TEST(InputGridRowsTest, OwningPoolKeepsItsItems)
{
    // Declared outside the block so that the counter outlives the pool whose destructor lowers it.
    int alive = 0;
    {
        TObjPool<TRecord> pool(true, false);
        for (int v : {30, 10, 20})
            pool.Add(new TRecord(v, &alive));
        TTestGrid grid;
        grid.Columns().Add();
        grid.SetExternData(&pool);
        TRecorder rec(grid);
        // Grants any release the grid asks for, so a wrong attempt on the pool's records would not
        // be hidden by a refusal.
        rec.Free = true;
        // binding a shorter pool releases nothing of the rows it lacks
        TObjPool<TRecord> shorter(false, false);
        TRecord only(1);
        shorter.Add(&only);
        grid.SetExternData(&shorter);
        EXPECT_EQ(rec.Count("free"), 0);
        EXPECT_EQ(grid.RowCount(), 1);
        // The shorter pool and its record are declared after the grid and die before it, so the
        // grid must be bound to the longer pool again by then.
        grid.SetExternData(&pool);
        EXPECT_EQ(grid.RowCount(), 3);
        // taking rows from a list unbinds the pool first
        grid.AssignData(TList<void>());
        EXPECT_EQ(grid.ExternData(), nullptr);
        // The grid is down to no rows while the pool still has its three records: unbinding is not
        // deleting.
        EXPECT_EQ(pool.Count(), 3);
        EXPECT_EQ(alive, 3);
        EXPECT_EQ(grid.RowCount(), 0);
        grid.SetExternData(&pool);
        grid.CopyData(TList<void>());
        EXPECT_EQ(pool.Count(), 3);
        EXPECT_EQ(alive, 3);
        // a delete on the bound pool leaves freeing to the pool
        grid.SetExternData(&pool);
        EXPECT_TRUE(grid.Delete(0));
        // Exactly one record goes with the deleted row; the other two live until the pool is
        // destroyed at the end of the block.
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(InputGridRowsTest, ChangedAfterAutoSortNamesTheEditedItem)
{
    TTestGrid grid;
    Fill(grid, 3);
    grid.SetAutoSort(true);
    // the handler sorts descending and leaves the current row to the grid
    grid.OnSort = [](TInputGrid*, TList<void>& Data, int32_t&, bool& Done) {
        // Comparing 10 with 30 gives 20, a positive result, so 30 comes first. The casts are
        // needed because N takes a non-const pointer.
        Data.Sort([](const void* A, const void* B) { return int(N(const_cast<void*>(B)) - N(const_cast<void*>(A))); });
        Done = true;
    };
    std::vector<QString> log;
    grid.OnChanged = [&](TInputGrid*, int32_t C, int32_t R, void* Item) {
        log.push_back(QStringLiteral("%1 %2 %3").arg(C).arg(R).arg(N(Item)));
    };
    grid.SetEditCell(0, 0);
    // Leaves the accept flag as it comes in, so the edit goes through.
    grid.OnSetText = [](TInputGrid*, int32_t, int32_t, void*, const QString&, bool&) {};
    bool accept = true;
    grid.SetEditText(QStringLiteral("x"), accept);
    // With automatic sorting the change is held until EditDone, because the row number is final
    // only after the sort.
    EXPECT_TRUE(log.empty());
    grid.EditDone();
    EXPECT_EQ(Items(grid), (std::vector<intptr_t>{30, 20, 10}));
    // Item 10 was edited at row 0 and sorted to row 2, so the event names row 2 and the current
    // row follows the item.
    EXPECT_EQ(log, (std::vector<QString>{"0 2 10"}));
    EXPECT_EQ(grid.Row(), 2);
}

} // namespace

} // namespace InputGridRowsTest

namespace InputGridLayoutTest {

namespace {

TEST(InputGridLayoutTest, RowHeightAndRowHeader)
{
    // Fixes the resolution so that the pixel numbers below do not depend on the machine.
    SetScreenPPI(96);
    QFont font;
    font.setPixelSize(11);
    TInputGrid grid;
    grid.setFont(font);
    grid.Columns().Add();
    EXPECT_EQ(grid.RowHeight(), GridFontHeight(font) + 2);
    grid.Columns().Add()->SetGridColType(gctColorBox);
    // The tallest column kind decides: the text column alone needs less, and the colour box raises
    // all rows to 30. The minimum of 40 then overrides both.
    EXPECT_EQ(grid.RowHeight(), 30);
    grid.SetMinRowHeight(40);
    EXPECT_EQ(grid.RowHeight(), 40);

    // With a fixed width of 0 the row header is sized from the row numbers instead of the default
    // 64 pixels.
    grid.SetFixedWidth(0);
    const QFontMetrics fixed(grid.FixedFont());
    struct TCase
    {
        int Rows;
        TInputGridOptions Extra;
        QString Text;
        int Plus;
    };
    // The highest number sets the width, the indicator adds 12 pixels, and a single row still gets
    // the room of two digits.
    const TCase cases[] = {
        {120, 0, QStringLiteral("120: "), 0},
        {120, igoRowIndicator, QStringLiteral("120: "), 12},
        {1, 0, QStringLiteral("00:"), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rows);
        grid.SetRowCount(c.Rows);
        grid.SetOptions(DefaultInputGridOptions | igoRowHeader | igoRowNumbers | c.Extra);
        EXPECT_EQ(grid.ColWidths(-1), fixed.horizontalAdvance(c.Text) + c.Plus);
    }
    grid.SetTopRowNo(10);
    grid.SetRowCount(2);
    grid.SetOptions(DefaultInputGridOptions | igoRowHeader | igoRowNumbers);
    // Numbering starts at 10, so the second row shows 10 + 2 - 1 = 11 and that text sets the
    // width.
    EXPECT_EQ(grid.ColWidths(-1), fixed.horizontalAdvance(QStringLiteral("11: ")));
}

TEST(InputGridLayoutTest, CellsAndMouseCoord)
{
    SetScreenPPI(96);
    TInputGrid grid;
    grid.resize(400, 200);
    grid.Columns().Add()->SetWidth(50);
    grid.Columns().Add()->SetVisible(false);
    grid.Columns().Add()->SetWidth(70);
    grid.SetRowCount(2);
    grid.SetOptions(DefaultInputGridOptions | igoRowHeader);
    const int rh = grid.RowHeight();
    EXPECT_EQ(grid.CellRect(-1, -1), Rect(0, 0, 64, 21));
    // The 64-pixel header and a 1-pixel line put column 0 at 65, and its width of 50 ends it at
    // 115. The 21-pixel title and a line give the top of 22.
    EXPECT_EQ(grid.CellRect(0, 0), Rect(65, 22, 115, 22 + rh));
    EXPECT_EQ(grid.CellRect(1, 0), TRect{});
    // The hidden column takes neither width nor a line, so column 2 starts at 115 + 1 = 116 and
    // ends at 186. One more line makes the grid 187 wide.
    EXPECT_EQ(grid.CellRect(2, 1), Rect(116, 23 + rh, 186, 23 + 2 * rh));
    EXPECT_EQ(grid.GridWidth(), 187);
    EXPECT_EQ(grid.GridHeight(), 22 + 2 * (rh + 1));
    // Points on the row header, on the title, right of the last column and below the last row all
    // give -1 for both coordinates, not just for the one that misses.
    const std::pair<QPoint, TGridCoord> probes[] = {
        {{70, 25}, {0, 0}},       {{120, 24 + rh}, {2, 1}}, {{10, 25}, {-1, -1}},
        {{70, 5}, {-1, -1}},      {{300, 25}, {-1, -1}},    {{70, 190}, {-1, -1}},
    };
    for (const auto& [p, coord] : probes) {
        const TGridCoord got = grid.MouseCoord(p.x(), p.y());
        EXPECT_EQ(got, coord) << p.x() << "," << p.y();
    }
    EXPECT_EQ(grid.VisibleColCount(), 2);
    EXPECT_EQ(grid.VisibleRowCount(), 2);
}

} // namespace

} // namespace InputGridLayoutTest
