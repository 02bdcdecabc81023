/*
 * Drives a TMyListView through its public calls and through synthetic Qt mouse, tooltip and
 * context menu events, and compares what comes back with fixed values. The fixture gives each test
 * its own form, view and temporary directory; a test fills in columns and items, hooks lambdas
 * onto the view's handlers to record calls, acts, and reads the state back as lists in display
 * order. Events are sent synchronously, so expectations can follow at once without running an
 * event loop. Two column numbers must be kept apart throughout: the index in the collection, which
 * follows the display order, and the home index, which a column keeps when it is moved.
 */
#include "foundation/widgets/MyListView.h"

#include "TestSupport.h"
#include "foundation/MyMemIniFile.h"
#include "foundation/Exceptions.h"
#include "graphics/MyImgList.h"
#include "platform/win/Canvas.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

#include <cstdint>
#include <vector>
#include "TestPictures.h"

namespace MyListViewTest {

namespace {

// Delivers one mouse event straight to the target, which for views and headers has to be the
// viewport, since that is the widget receiving mouse input in Qt's scroll areas. The position is
// in the target's own coordinates.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt reports the buttons still held after the event, so a release carries none, while a press
    // or a move carries the left button.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    // A move has no button that caused it, so button() must be NoButton there; the held button
    // shows in buttons() alone, and that is what drag code looks at.
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

void Press(QWidget* w, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, m);
}

void MoveTo(QWidget* w, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    SendMouse(w, QEvent::MouseMove, p, Qt::LeftButton, m);
}

void Release(QWidget* w, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, m);
}

// Press and release at the same point, with no move between them, so no drag can start.
void Click(QWidget* w, QPoint p)
{
    Press(w, p);
    Release(w, p);
}

// A small form holding one list view in report style.
class ListViewTest : public ::testing::Test
{
protected:
    // The object names are part of the tests: the form's name is the ini section and the view's
    // name the key under which the status is stored. ASSERT in SetUp ends it early, and googletest
    // then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FForm.setObjectName(QStringLiteral("DlgVariablen"));
        FForm.resize(400, 300);
        NewView();
        FForm.show();
    }

    // Replaces the view by an empty one with the same name, so stored state written by the old
    // view is found by the new one. Columns, items and handlers go with the old view and have to
    // be set again; pointers to its items or columns are dead afterwards.
    void NewView()
    {
        // FView is null on the first call, where delete does nothing. Later the old view leaves
        // its parent on deletion, so the form does not delete it a second time.
        delete FView;
        FView = new TMyListView(&FForm);
        FView->setObjectName(QStringLiteral("ListView1"));
        FView->setGeometry(0, 0, 400, 300);
        FView->SetViewStyle(vsReport);
        // A child created after its parent was shown stays hidden until it is shown itself, which
        // matters when NewView is called from within a test.
        FView->show();
    }

    // Captions are numbered from the index a column has when it is added, from 0. They do not
    // change on a move, so "Spalte 1" still marks the second column added after a reorder.
    void AddColumns(const std::vector<int32_t>& widths)
    {
        for (int32_t w : widths) {
            TMyListColumn* c = FView->Columns()->Add();
            c->SetCaption(QStringLiteral("Spalte %1").arg(c->Index()));
            c->SetWidth(w);
        }
    }

    // Gives each item two sub items derived from its caption: "b" gets "b-1" and "b-2", shown in
    // columns 1 and 2.
    void AddItems(const QStringList& captions)
    {
        for (const QString& s : captions) {
            TMyListItem* item = FView->Items()->Add();
            item->SetCaption(s);
            item->SubItems().Add(s + QStringLiteral("-1"));
            item->SubItems().Add(s + QStringLiteral("-2"));
        }
    }

    QStringList Captions() const
    {
        QStringList out;
        for (int32_t i = 0; i < FView->Items()->Count(); ++i)
            out << FView->Items()->Item(i)->Caption();
        return out;
    }

    std::vector<int32_t> Widths() const
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < FView->Columns()->Count(); ++i)
            out.push_back(FView->Columns()->Items(i)->Width());
        return out;
    }

    // Home indexes in collection (= display) order.
    std::vector<int32_t> HomeOrder() const
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < FView->Columns()->Count(); ++i)
            out.push_back(FView->Columns()->Items(i)->OrgIndex());
        return out;
    }

    // Arrow codes in display order. The expectations use 0 for a forward sort, 1 for an inverse
    // one, -1 for a column without an arrow and -2 for a column that a sort has just moved away
    // from.
    std::vector<int32_t> Arrows() const
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < FView->Columns()->Count(); ++i)
            out.push_back(FView->Columns()->Items(i)->ImageIndex());
        return out;
    }

    // Clicks a header section by its logical index, which equals the column's OrderTag and stays
    // the same when sections are moved. The click goes to the middle of the section, away from the
    // edges where a press would start a resize.
    void ClickHeader(int32_t orderTag)
    {
        QHeaderView* h = FView->Header();
        const QPoint p(h->sectionViewportPosition(orderTag) + h->sectionSize(orderTag) / 2, h->height() / 2);
        Click(h->viewport(), p);
    }

    // Point in viewport coordinates, halfway down the row but just 10 pixels in from its left
    // edge, so it lies on the row even where the first column is narrow.
    QPoint RowCentre(int32_t row) const
    {
        const TRect r = FView->Items()->Item(row)->DisplayRect(drBounds);
        return QPoint(r.Left + 10, (r.Top + r.Bottom) / 2);
    }

    // Lies in the fixture's own temporary directory, so tests cannot see each other's stored
    // state.
    QString IniPath() const { return FDir.filePath(QStringLiteral("Qor.opt")); }

    QTemporaryDir FDir;
    QWidget FForm;
    // Owned by the form as its Qt parent, which deletes the last view; there is no TearDown for
    // it.
    TMyListView* FView = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Stored state

TEST_F(ListViewTest, StoredStateWritesTheExampleBytesAndReadsThemBack)
{
    AddColumns({100, 370});
    TMyMemIniFile ini(IniPath());
    FView->WriteStatus(ini);
    EXPECT_EQ(ini.ReadString(QStringLiteral("DlgVariablen"), QStringLiteral("ListView1"), QString()),
              QStringLiteral("020202000201026402000372010200020008"));

    // The widths are disturbed first, otherwise the check below would pass even if ReadStatus did
    // nothing.
    FView->Columns()->Items(0)->SetWidth(60);
    FView->Columns()->Items(1)->SetWidth(70);
    FView->ReadStatus(ini);
    EXPECT_EQ(Widths(), (std::vector<int32_t>{100, 370}));
    EXPECT_EQ(FView->SortColumn(), 0);
    EXPECT_FALSE(FView->SortInverse());
}

TEST_F(ListViewTest, StoredStateKeepsOrderWidthsAndSortAcrossARoundTrip)
{
    AddColumns({80, 90, 100});
    AddItems({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")});
    // OldWidth belongs to the stored state too; it is set on home column 1 before the move to show
    // that it travels with its column.
    FView->Columns()->Items(1)->OldWidth = 33;
    FView->Columns()->Items(2)->SetIndex(0); // display: 2, 0, 1
    FView->SetSortColumn(1);
    // Setting the column that is already the sort column flips the direction instead of changing
    // the column.
    FView->SetSortColumn(1); // the inverse direction
    ASSERT_EQ(HomeOrder(), (std::vector<int32_t>{2, 0, 1}));
    ASSERT_TRUE(FView->SortInverse());

    TMyMemIniFile ini(IniPath());
    FView->WriteStatus(ini);
    // Guards against WriteStatus reordering the columns for its own use and not putting them back.
    EXPECT_EQ(HomeOrder(), (std::vector<int32_t>{2, 0, 1})) << "writing leaves the order as it was";

    // Order, sort and widths are all moved away from the stored values, so each later match must
    // come from ReadStatus.
    FView->ResetColumnOrder();
    FView->SetSortColumn(0);
    for (int32_t i = 0; i < 3; ++i)
        FView->Columns()->Items(i)->SetWidth(55);
    FView->ReadStatus(ini);

    EXPECT_EQ(HomeOrder(), (std::vector<int32_t>{2, 0, 1}));
    // Display order is 2, 0, 1, so the widths 80, 90, 100 given in home order read as 100, 80, 90.
    EXPECT_EQ(Widths(), (std::vector<int32_t>{100, 80, 90}));
    // Home column 1 now stands at display position 2, hence the lookup instead of a fixed index.
    EXPECT_EQ(FView->Columns()->Items(FView->IndexFromOrgIndex(1))->OldWidth, 33);
    EXPECT_EQ(FView->SortColumn(), 1);
    EXPECT_TRUE(FView->SortInverse());
    EXPECT_EQ(FView->Columns()->Items(FView->IndexFromOrgIndex(1))->ImageIndex(), 1);
    // Home column 0 was made the sort column just before reading, so it is the one that has to
    // give up its arrow.
    EXPECT_EQ(FView->Columns()->Items(FView->IndexFromOrgIndex(0))->ImageIndex(), -2);
}

// Writes the status from one view and reads it into a newly built one, as when a dialog is closed
// and opened again. Here ReadStatus must also sort the items already present.
TEST_F(ListViewTest, AFreshDialogTakesOverTheStoredSortAndOrder)
{
    const auto fill = [this] {
        AddColumns({80, 90, 100});
        // Compares by the column SortColumn names: 0 is the caption, k is sub item k - 1. Using
        // the home index keeps the comparison right after columns are moved. The direction is left
        // to the handler, which negates the result for an inverse sort.
        FView->OnCompare = [this](TMyCustomListView*, TMyListItem* a, TMyListItem* b, intptr_t, int32_t& r) {
            const int32_t k = FView->SortColumn();
            r = QString::compare(k == 0 ? a->Caption() : a->SubItems()[k - 1],
                                 k == 0 ? b->Caption() : b->SubItems()[k - 1]);
            if (FView->SortInverse())
                r = -r;
        };
        // Added in the order b, c, a, which is neither forward nor inverse, so a sort that did not
        // happen shows up.
        AddItems({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")});
    };
    fill();
    FView->SetFullDrag(true);
    ClickHeader(2);
    // The first click makes column 2 the sort column, the second one inverts it, giving c, b, a.
    ClickHeader(2);
    // Moves home column 0 to the end: the display order becomes 1, 2, 0.
    FView->Columns()->Items(0)->SetIndex(2);
    TMyMemIniFile ini(IniPath());
    FView->WriteStatus(ini);

    NewView();
    // The handler went with the old view, so it has to be installed again before ReadStatus, which
    // needs it to sort.
    fill();
    // Makes sure that the order checked after ReadStatus was not there before.
    ASSERT_EQ(Captions().join(' '), QStringLiteral("b c a"));
    FView->ReadStatus(ini);
    EXPECT_EQ(Captions().join(' '), QStringLiteral("c b a"));
    EXPECT_EQ(FView->SortColumn(), 2);
    EXPECT_TRUE(FView->SortInverse());
    EXPECT_EQ(HomeOrder(), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(Arrows(), (std::vector<int32_t>{-1, 1, -2})) << "the former sort column loses its arrow";
}

// Feeds ReadStatus with broken or unfitting values. The expectations show two outcomes: a value
// that cannot be read through to its end changes nothing, while a readable one is applied piece by
// piece, leaving out the pieces that do not fit the view.
TEST_F(ListViewTest, DamagedOrStaleStoredStateChangesOnlyWhatFitsAndRaisesNothing)
{
    struct Case
    {
        const char* name;
        const char* value;
        // Kept by home index, so a change of order cannot be mistaken for a change of width.
        std::vector<int32_t> widths; // in home order
        // Home indexes in display order. With "order repeats a column" the widths 80 and 90 are
        // taken but the order stays 0, 1; with "sort column without a column" widths and order are
        // taken and just the sort is left alone.
        std::vector<int32_t> order;
    };
    // Filer integers: 02 nn; Booleans 08/09. Two columns of widths 100 and 370 to start with.
    const Case cases[] = {
        {"empty", "", {100, 370}, {0, 1}},
        {"count only", "02", {100, 370}, {0, 1}},
        {"ends early", "0202020002010250", {100, 370}, {0, 1}},
        {"wrong type for the count", "0802000201", {100, 370}, {0, 1}},
        {"Boolean missing", "02020201020002500200025A0200020002", {100, 370}, {0, 1}},
        {"huge count", "04FFFFFF7F020002", {100, 370}, {0, 1}},
        {"not hexadecimal", "02G2", {100, 370}, {0, 1}},
        {"negative count", "02FF020008", {100, 370}, {0, 1}},
        {"order names a missing column", "02020200020502500200025A0200020008", {80, 90}, {0, 1}},
        {"order repeats a column", "02020201020102500200025A0200020008", {80, 90}, {0, 1}},
        {"sort column without a column", "02020201020002500200025A0200020708", {80, 90}, {1, 0}},
        {"three columns into two", "0203020002010202025002000250020002500200020209", {80, 80}, {0, 1}},
        {"one column into two", "0201020002500200020008", {80, 370}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so nothing applied by an earlier value remains to hide or fake
        // a change.
        NewView();
        AddColumns({100, 370});
        TMyMemIniFile ini(IniPath());
        // Stored under the form's and the view's object names, the place where ReadStatus looks.
        ini.WriteString(QStringLiteral("DlgVariablen"), QStringLiteral("ListView1"),
                        QString::fromLatin1(c.value));
        EXPECT_NO_THROW(FView->ReadStatus(ini));
        // Sorted back to home order before comparing: with display order 1, 0 the width found at
        // position 0 goes into slot 1.
        std::vector<int32_t> homeWidths(2);
        for (int32_t i = 0; i < 2; ++i)
            homeWidths[FView->Columns()->Items(i)->OrgIndex()] = FView->Columns()->Items(i)->Width();
        EXPECT_EQ(homeWidths, c.widths);
        EXPECT_EQ(HomeOrder(), c.order);
        // Holds for all the cases: no damaged or unfitting value may move the sort away from
        // column 0.
        EXPECT_EQ(FView->SortColumn(), 0);
        EXPECT_FALSE(FView->SortInverse());
    }
}

// ---------------------------------------------------------------------------------------------
// Columns

TEST_F(ListViewTest, NewColumnsAndTheirIndexes)
{
    AddColumns({50, 50});
    TMyListColumn* c = FView->Columns()->Add();
    EXPECT_EQ(c->Width(), 50);
    EXPECT_EQ(c->Alignment(), taLeftJustify);
    // -1 means no arrow, the state of a column that has not taken part in sorting.
    EXPECT_EQ(c->ImageIndex(), -1);
    EXPECT_EQ(c->OrgIndex(), 2);
    // With nothing moved yet, index, home index and order tag agree.
    EXPECT_EQ(c->OrderTag(), 2);

    // The call is accepted without an error but has no effect on column 0; the other columns take
    // their alignment.
    FView->Columns()->Items(0)->SetAlignment(taRightJustify);
    c->SetAlignment(taCenter);
    EXPECT_EQ(FView->Columns()->Items(0)->Alignment(), taLeftJustify) << "the first column stays left";
    EXPECT_EQ(c->Alignment(), taCenter);
}

// The order of the checks shows where the limits contradict each other. With minimum 90 and
// maximum 80, setting 10 or 85 gives 90, as both are below the minimum, but 95 gives 80: it passes
// the minimum and is then cut to the maximum. A limit of 0 is no limit, and the codes -1 and -2
// are kept whatever the limits are.
TEST_F(ListViewTest, WidthLimitsAndAutoSizeCodes)
{
    struct Case
    {
        int32_t min, max, set, stored;
    };
    const Case cases[] = {
        {20, 0, 10, 20},  {20, 0, 0, 20},   {0, 80, 100, 80}, {20, 80, 50, 50}, {20, 80, -1, -1},
        {20, 80, -2, -2}, {90, 80, 10, 90}, {90, 80, 85, 90}, {90, 80, 95, 80},
    };
    AddColumns({50});
    TMyListColumn* c = FView->Columns()->Items(0);
    for (const Case& k : cases) {
        // Both limits are lifted before the width is reset to 50, as the limits of the previous
        // case could otherwise change that starting width.
        c->SetMinWidth(0);
        c->SetMaxWidth(0);
        c->SetWidth(50);
        c->SetMinWidth(k.min);
        c->SetMaxWidth(k.max);
        c->SetWidth(k.set);
        // WidthType is compared rather than Width because it hands back the negative codes as they
        // were set.
        EXPECT_EQ(c->WidthType(), k.stored) << k.min << " " << k.max << " " << k.set;
    }
}

TEST_F(ListViewTest, AutoSizeSharesTheFreeSpaceAndDropsLimitedColumns)
{
    AddColumns({50, 50, 50});
    const int32_t client = FView->ClientWidth();
    // The first column gets client - 301 pixels, so the client area must be wider than that for
    // its width to be positive.
    ASSERT_GT(client, 301);
    // Leaves 301 pixels for two auto-sized columns. The odd number shows where the spare pixel
    // goes: 151 to the first of them, 150 to the second.
    FView->Columns()->Items(0)->SetWidth(client - 301);
    FView->Columns()->Items(1)->SetAutoSize(true);
    FView->Columns()->Items(2)->SetAutoSize(true);
    EXPECT_EQ(Widths(), (std::vector<int32_t>{client - 301, 151, 150}));

    FView->Columns()->Items(1)->SetMaxWidth(100);
    // Switching auto-size off and on again makes the view share out the space anew with the limit
    // in force.
    FView->Columns()->Items(2)->SetAutoSize(false);
    FView->Columns()->Items(2)->SetAutoSize(true);
    // An equal share of 301 would exceed the limit of 100, so column 1 gets 100 and drops out, and
    // column 2 takes the remaining 201.
    EXPECT_EQ(Widths(), (std::vector<int32_t>{client - 301, 100, 201}));
}

// ---------------------------------------------------------------------------------------------
// Sorting

TEST_F(ListViewTest, ManualOrder)
{
    struct Case
    {
        const char* name;
        int32_t item;
        // Pointer to one of the four move methods, so one loop can run them all.
        bool (TMyListItem::*move)();
        const char* order;
    };
    const Case cases[] = {
        {"third up", 2, &TMyListItem::MoveUp, "A C B D E"},
        {"first up stays first", 0, &TMyListItem::MoveUp, "A B C D E"},
        {"second down", 1, &TMyListItem::MoveDown, "A C B D E"},
        {"last down stays last", 4, &TMyListItem::MoveDown, "A B C D E"},
        {"fourth first", 3, &TMyListItem::MoveFirst, "D A B C E"},
        {"second last", 1, &TMyListItem::MoveLast, "A C D E B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FView->Clear();
        // The moves work under stIndex alone; set before the items are added, it holds for them
        // from the start.
        FView->SetSortType(stIndex);
        AddItems({"A", "B", "C", "D", "E"});
        // The result is true even where the item is already at the end it is moved to and the
        // order stays the same.
        EXPECT_TRUE((FView->Items()->Item(c.item)->*c.move)());
        EXPECT_EQ(Captions().join(' '), QString::fromLatin1(c.order));
        std::vector<int32_t> indexes;
        for (int32_t i = 0; i < 5; ++i)
            indexes.push_back(FView->Items()->Item(i)->SortIndex());
        // After a move the sort indexes are numbered afresh in steps of 10, which leaves room to
        // place an item between two others by index.
        EXPECT_EQ(indexes, (std::vector<int32_t>{10, 20, 30, 40, 50}));
    }

    // Under the other sort types the four moves must return false and change neither the order nor
    // the sort index. The items are those left by the last case above.
    for (TMySortType type : {stNone, stData, stText, stBoth}) {
        FView->SetSortType(type);
        // The middle one of five items, which has room to move both ways, so a refusal cannot come
        // from its position.
        TMyListItem* item = FView->Items()->Item(2);
        const int32_t index = item->SortIndex();
        // Taken after SetSortType, since switching the type may itself reorder the items.
        const QStringList order = Captions();
        EXPECT_FALSE(item->MoveUp());
        EXPECT_FALSE(item->MoveDown());
        EXPECT_FALSE(item->MoveFirst());
        EXPECT_FALSE(item->MoveLast());
        EXPECT_EQ(item->SortIndex(), index);
        EXPECT_EQ(Captions(), order);
    }
}

TEST_F(ListViewTest, MoveLastBeatsANegativeSortIndex)
{
    AddItems({"A", "B", "C"});
    // The indexes are set while the view is not yet sorted by index, so the positions 0 to 2 still
    // mean A, B and C. The large negative value puts any careless arithmetic at risk: subtracting
    // it from an index above 147483647 overflows 32 bits and would turn a comparison round.
    FView->Items()->Item(0)->SetSortIndex(-2000000000);
    FView->Items()->Item(1)->SetSortIndex(5);
    FView->Items()->Item(2)->SetSortIndex(6);
    FView->SetSortType(stIndex);
    EXPECT_TRUE(FView->Items()->Item(1)->MoveLast());
    EXPECT_EQ(Captions().join(' '), QStringLiteral("A C B"));
}

// Between BeginUpdate and EndUpdate the sort type reads as stNone, so adding items does not sort.
// EndUpdate brings back the former type and sorts a single time, however many items were added.
TEST_F(ListViewTest, UpdateBracketSortsOnceAtItsEnd)
{
    int sorts = 0;
    FView->SetSortType(stText);
    FView->OnAfterSort = [&](TMyCustomListView*) { ++sorts; };
    FView->Items()->BeginUpdate();
    EXPECT_EQ(FView->SortType(), stNone);
    AddItems(
        {QStringLiteral("Öl"), QStringLiteral("apfel"), QStringLiteral("Zebra"), QStringLiteral("Apfel")});
    EXPECT_EQ(sorts, 0);
    FView->Items()->EndUpdate();
    EXPECT_EQ(FView->SortType(), stText);
    EXPECT_EQ(sorts, 1);
    // The user's collation, case-sensitive: lower case before upper, "Ö" with "O".
    EXPECT_EQ(Captions().join(' '), QStringLiteral("apfel Apfel Öl Zebra"));
}

// Runs a chain of clicks on one view, each step starting from the state the previous one left, so
// the steps cannot be reordered.
TEST_F(ListViewTest, HeaderClicksFlipTheArrowAndMoveIt)
{
    AddColumns({80, 80, 80});
    AddItems({"b", "a", "c"});
    // Compares captions whatever column is clicked, so the item order shows the direction alone.
    FView->OnCompare = [&](TMyCustomListView*, TMyListItem* a, TMyListItem* b, intptr_t, int32_t& r) {
        r = QString::compare(a->Caption(), b->Caption());
        if (FView->SortInverse())
            r = -r;
    };
    std::vector<int32_t> clicked;
    FView->OnColumnClick = [&](TMyCustomListView*, TMyListColumn* c) { clicked.push_back(c->Index()); };
    struct Step
    {
        int32_t click;
        int32_t sortColumn;
        bool inverse;
        std::vector<int32_t> arrows;
        const char* order;
    };
    // Column 0 is the sort column from the start, so the first click already inverts it. Clicking
    // another column starts forward again and leaves -2 on the column that had the arrow.
    const Step steps[] = {
        {0, 0, true, {1, -1, -1}, "c b a"},  {0, 0, false, {0, -1, -1}, "a b c"},
        {2, 2, false, {-2, -1, 0}, "a b c"}, {2, 2, true, {-2, -1, 1}, "c b a"},
        {1, 1, false, {-2, 0, -2}, "a b c"},
    };
    for (const Step& s : steps) {
        ClickHeader(s.click);
        EXPECT_EQ(FView->SortColumn(), s.sortColumn);
        EXPECT_EQ(FView->SortInverse(), s.inverse);
        EXPECT_EQ(Arrows(), s.arrows);
        EXPECT_EQ(Captions().join(' '), QString::fromLatin1(s.order));
    }
    // Each click is reported once, including those that merely flip the direction.
    EXPECT_EQ(clicked, (std::vector<int32_t>{0, 0, 2, 2, 1}));
}

TEST_F(ListViewTest, ResortFallsBackToTheDefaultSortAndMissingColumnsRaise)
{
    AddColumns({80, 80, 80});
    // No sort has been chosen yet, so Resort takes DefaultSort. Column 0 keeps -1 here and not -2,
    // unlike after a header click.
    FView->DefaultSort = 2;
    FView->Resort();
    EXPECT_EQ(FView->SortColumn(), 2);
    EXPECT_EQ(Arrows(), (std::vector<int32_t>{-1, -1, 0}));

    // The column is checked before anything is altered, so the sort column and the arrows survive
    // the exception.
    EXPECT_THROW(FView->SetSortColumn(7), EListError);
    EXPECT_EQ(FView->SortColumn(), 2) << "nothing changes";
    EXPECT_EQ(Arrows(), (std::vector<int32_t>{-1, -1, 0}));
}

TEST_F(ListViewTest, DraggingAHeaderItemReordersTheColumns)
{
    FView->SetFullDrag(true);
    AddColumns({80, 80, 80});
    std::vector<QString> events;
    FView->OnBeginColumnDrag = [&](TMyListView*, int32_t p) {
        events.push_back(QStringLiteral("begin %1").arg(p));
    };
    FView->OnEndColumnDrag = [&](TMyListView*, int32_t p) {
        events.push_back(QStringLiteral("end %1").arg(p));
    };
    FView->OnColumnDragged = [&](TMyCustomListView*) { events.push_back(QStringLiteral("dragged")); };
    FView->SetSortColumn(1);
    QWidget* hv = FView->Header()->viewport();
    const int y = FView->Header()->height() / 2;
    // Presses in the middle of the first section, which covers 0 to 79, and drags to 230 inside
    // the third one, 160 to 239.
    Press(hv, QPoint(40, y));
    // Small steps, as in a real drag: the header first needs the start distance to be passed and
    // then follows the pointer from section to section.
    for (int x = 50; x <= 230; x += 10)
        MoveTo(hv, QPoint(x, y));
    Release(hv, QPoint(230, y));

    EXPECT_EQ(HomeOrder(), (std::vector<int32_t>{1, 2, 0}));
    // The collection and the header each hold an order; both have to agree after the drag.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(FView->Header()->visualIndex(FView->Columns()->Items(i)->OrderTag()), i);
    // The positions are display positions: the drag begins at 0 and ends at 2, and OnColumnDragged
    // comes last.
    EXPECT_EQ(events, (std::vector<QString>{"begin 0", "end 2", "dragged"}));
    // The sort column is a home index, so it stays 1 although that column now stands at position
    // 0.
    EXPECT_EQ(FView->SortColumn(), 1) << "the sort column keeps naming its column";
    EXPECT_EQ(FView->Columns()->Items(0)->Caption(), QStringLiteral("Spalte 1"));
}

TEST_F(ListViewTest, ResizingAHeaderItemKeepsItsLimits)
{
    AddColumns({80, 80});
    FView->Columns()->Items(0)->SetMinWidth(60);
    std::vector<std::pair<int32_t, int32_t>> ends;
    int resizes = 0, begins = 0;
    FView->OnBeginColumnResize = [&](TMyListView*, int32_t, int32_t) { ++begins; };
    FView->OnColumnResize = [&](TMyListView*, int32_t, int32_t) { ++resizes; };
    FView->OnEndColumnResize = [&](TMyListView*, int32_t p, int32_t w) { ends.emplace_back(p, w); };
    QWidget* hv = FView->Header()->viewport();
    const int y = FView->Header()->height() / 2;
    // The last pixel of the first section, close enough to its right edge to grab it for resizing.
    Press(hv, QPoint(79, y));
    MoveTo(hv, QPoint(60, y));
    // From 79 to 30 would leave a width of 31, below the minimum of 60, so the column must stop at
    // 60.
    MoveTo(hv, QPoint(30, y));
    Release(hv, QPoint(30, y));
    EXPECT_EQ(begins, 1);
    // How many resize calls come depends on the steps in between, so just a lower bound is
    // checked; begin and end come once each.
    EXPECT_GE(resizes, 1);
    EXPECT_EQ(ends, (std::vector<std::pair<int32_t, int32_t>>{{0, 60}}));
    EXPECT_EQ(FView->Columns()->Items(0)->Width(), 60);
    EXPECT_EQ(FView->Header()->sectionSize(0), 60);
}

TEST_F(ListViewTest, RightClickOnTheHeaderNamesTheColumn)
{
    AddColumns({80, 80});
    std::vector<int32_t> hit;
    FView->OnColumnRightClick = [&](TMyCustomListView*, TMyListColumn* c, const TPoint&) {
        hit.push_back(c->Index());
    };
    QWidget* hv = FView->Header()->viewport();
    // 120 lies in the second column, which covers 80 to 159.
    const QPoint p(120, FView->Header()->height() / 2);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, hv->mapToGlobal(p));
    QApplication::sendEvent(hv, &e);
    EXPECT_EQ(hit, (std::vector<int32_t>{1}));
}

TEST_F(ListViewTest, ColumnLookups)
{
    AddColumns({80, 80, 80});
    FView->Columns()->Items(1)->Tag = 42;
    // The display order becomes 2, 0, 1, so home column 1, with its caption and Tag, is now found
    // at position 2.
    FView->Columns()->Items(2)->SetIndex(0);
    EXPECT_EQ(FView->IndexOfCaption(QStringLiteral("Spalte 1")), 2);
    // Captions are compared case-sensitively, and a lookup without a match gives -1.
    EXPECT_EQ(FView->IndexOfCaption(QStringLiteral("spalte 1")), -1);
    EXPECT_EQ(FView->IndexOfColumnTag(42), 2);
    EXPECT_EQ(FView->IndexFromOrgIndex(2), 0);
    EXPECT_EQ(FView->IndexFromOrgIndex(5), -1);
}

// ---------------------------------------------------------------------------------------------
// Items, selection and events

TEST_F(ListViewTest, ItemsShowCaptionAndSubItemsByColumn)
{
    AddColumns({80, 80, 80});
    AddItems({"x"});
    // An item with neither caption nor sub items must give empty text in each column rather than
    // an error.
    FView->Items()->Add(); // never given a caption
    QAbstractItemModel* m = FView->ItemView()->model();
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("x"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("x-2"));
    EXPECT_EQ(m->index(1, 0).data().toString(), QString());
    EXPECT_EQ(m->index(1, 1).data().toString(), QString());

    TMyListItem* item = FView->Items()->Item(0);
    // Sub item n is shown in column n + 1. Inserting at 0 pushes "x-1" from column 1 to column 2
    // and "x-2" past the last column.
    item->SubItems().Insert(0, QStringLiteral("neu"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("neu"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("x-1"));
    EXPECT_EQ(item->SubItems().ImageIndex(0), -1);
}

TEST_F(ListViewTest, SelectionRulesAndEvents)
{
    FView->SetMultiSelect(true);
    AddItems({"a", "b", "c"});
    std::vector<std::pair<QString, bool>> events;
    FView->OnSelectItem = [&](TMyCustomListView*, TMyListItem* i, bool s) {
        events.emplace_back(i->Caption(), s);
    };

    FView->SetSelected(FView->Items()->Item(1));
    FView->SetSelected(FView->Items()->Item(2));
    EXPECT_EQ(FView->SelCount(), 2) << "setting Selected adds to the selection";
    // b and c are selected, and -1 takes away b alone, so ItemIndex moves on to c at row 2.
    FView->SetItemIndex(-1);
    EXPECT_EQ(FView->SelCount(), 1) << "-1 deselects only the first selected";
    EXPECT_EQ(FView->ItemIndex(), 2);
    // Adds a to the selection next to c; with multiple selection the existing one is not cleared.
    FView->SetItemIndex(0);
    // Null clears the whole selection, reporting a before c, from the top row down.
    FView->SetSelected(nullptr);
    EXPECT_EQ(FView->SelCount(), 0);
    const std::vector<std::pair<QString, bool>> expected = {{"b", true}, {"c", true},  {"b", false},
                                                            {"a", true}, {"a", false}, {"c", false}};
    EXPECT_EQ(events, expected);
}

TEST_F(ListViewTest, ChangingVetoesKeepTheItem)
{
    AddItems({"a", "b"});
    std::vector<TItemChange> changes;
    // Refuses by the item's present caption. The caption change is therefore tried first: if "z"
    // got through, the handler would allow the changes after it too.
    FView->OnChanging = [](TMyCustomListView*, TMyListItem* i, TItemChange, bool& allow) {
        allow = i->Caption() != QStringLiteral("b");
    };
    FView->OnChange = [&](TMyCustomListView*, TMyListItem*, TItemChange c) { changes.push_back(c); };
    TMyListItem* a = FView->Items()->Item(0);
    TMyListItem* b = FView->Items()->Item(1);
    b->SetCaption(QStringLiteral("z"));
    b->SetImageIndex(3);
    b->SetSelected(true);
    b->SetChecked(true);
    EXPECT_EQ(b->Caption(), QStringLiteral("b"));
    EXPECT_EQ(b->ImageIndex(), 0);
    EXPECT_FALSE(b->Selected());
    EXPECT_FALSE(b->Checked());
    a->SetImageIndex(3);
    a->SetSelected(true);
    a->SetCaption(QStringLiteral("y"));
    // Just the three changes to a are reported, in the order they were made; a vetoed change
    // raises no OnChange.
    EXPECT_EQ(changes, (std::vector<TItemChange>{ctImage, ctState, ctText}));
}

TEST_F(ListViewTest, AssignCopiesTheSortIndexWithoutSorting)
{
    FView->SetSortType(stIndex);
    AddItems({"a", "b", "c"});
    TMyListItem* a = FView->Items()->Item(0);
    a->Assign(*FView->Items()->Item(2));
    // The indexes start as 10, 20, 30, so a now shares 30 with the item it was copied from.
    EXPECT_EQ(a->SortIndex(), 30);
    EXPECT_EQ(a->Caption(), QStringLiteral("c"));
    // Compared by pointer, since both items now carry the caption "c".
    EXPECT_EQ(FView->Items()->Item(0), a) << "no sort";
}

TEST_F(ListViewTest, DeletionIsReportedOncePerItem)
{
    AddItems({"a", "b", "c"});
    QStringList gone;
    FView->OnDeletion = [&](TMyCustomListView*, TMyListItem* i) { gone << i->Caption(); };
    FView->Items()->Item(1)->Delete();
    FView->Clear();
    // b is reported by its own deletion and not again by Clear, which then goes from the last item
    // to the first. The captions are still readable while the handler runs.
    EXPECT_EQ(gone, (QStringList{"b", "c", "a"}));
    EXPECT_EQ(FView->Items()->Count(), 0);
}

// With owner data the view keeps no items; it asks OnData to fill a single item whenever a row is
// needed. A pointer from Item() is thus good just until the next row is fetched.
TEST_F(ListViewTest, OwnerDataFillsOneTemporaryItem)
{
    FView->SetOwnerData(true);
    AddColumns({80, 80});
    FView->OnData = [](TMyCustomListView*, TMyListItem* item) {
        item->SetCaption(QStringLiteral("Zeile %1").arg(item->Index()));
        item->SubItems().Add(QStringLiteral("x"));
    };
    FView->Items()->SetCount(1000);
    EXPECT_EQ(FView->Items()->Count(), 1000);
    TMyListItem* first = FView->Items()->Item(5);
    // Has to be read before row 999 is fetched below, which fills the same item again.
    EXPECT_EQ(first->Caption(), QStringLiteral("Zeile 5"));
    EXPECT_EQ(FView->Items()->Item(999), first) << "one item stands for every row";
    EXPECT_EQ(FView->ItemView()->model()->index(7, 1).data().toString(), QStringLiteral("x"));
    // Rows come from SetCount alone, so there is nothing to add and the result is null.
    EXPECT_EQ(FView->Items()->Add(), nullptr);
}

TEST_F(ListViewTest, OwnerDataSearchesThroughOnDataFind)
{
    FView->SetOwnerData(true);
    FView->OnData = [](TMyCustomListView*, TMyListItem* item) {
        item->SetCaption(QStringLiteral("Zeile %1").arg(item->Index()));
    };
    std::vector<int32_t> starts;
    FView->OnDataFind = [&](TMyCustomListView*, TItemFind find, const QString& text, const TPoint&, void*,
                            int32_t start, TSearchDirection, bool, int32_t& index) {
        starts.push_back(start);
        // Answers 42 although row 4 would match as well, which shows that the view takes the
        // handler's answer and does no search of its own. Leaving index untouched means not found.
        if (find == ifPartialString && text == QStringLiteral("Zeile 4"))
            index = 42;
    };
    FView->Items()->SetCount(100);
    TMyListItem* hit = FView->FindCaption(3, QStringLiteral("Zeile 4"), true, false, false);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Index(), 42);
    EXPECT_EQ(FView->FindCaption(3, QStringLiteral("x"), false, true, false), nullptr);
    // Both searches name row 3. The first excludes the starting row and so asks from 4, the second
    // includes it and asks from 3.
    EXPECT_EQ(starts, (std::vector<int32_t>{4, 3}));
}

TEST_F(ListViewTest, GroupIDsAreTheSmallestFreeAndFollowTheirItems)
{
    TMyListGroups groups(FView);
    for (int i = 0; i < 4; ++i)
        groups.Add();
    AddItems({"a", "b"});
    FView->Items()->Item(0)->SetGroupID(3);
    FView->Items()->Item(1)->SetGroupID(2);
    // Takes a position, not an ID; here both are 2. The remaining groups have the IDs 0, 1 and 3.
    groups.Delete(2);
    EXPECT_EQ(FView->Items()->Item(1)->GroupID(), -1) << "items of a deleted group";
    EXPECT_EQ(groups.Add()->GroupID(), 2) << "IDs 0, 1 and 3 in use";

    // The new group with ID 2 went to the end, so position 2 now holds the group with ID 3, the
    // one item a belongs to.
    groups.Items(2)->SetGroupID(7);
    EXPECT_EQ(FView->Items()->Item(0)->GroupID(), 7);
    groups.Items(2)->SetGroupID(0);
    EXPECT_EQ(groups.Items(2)->GroupID(), 7) << "an ID in use is ignored";
}

TEST_F(ListViewTest, GroupsAreHandedToTheViewWithTheirDescriptionsAndState)
{
    TMyListGroups groups(FView);
    TMyListGroup* a = groups.Add();
    TMyListGroup* b = groups.Add();
    AddItems({"x", "y"});
    FView->Items()->Item(1)->SetGroupID(b->GroupID());

    // a stored form's descriptions become header and subtitle only beside a title image
    a->SetTitleImage(2);
    b->SetHeader(QStringLiteral("Kopf B"));
    a->ReadFormValue(QStringLiteral("TopDescription"), QStringLiteral("Oben"));
    a->ReadFormValue(QStringLiteral("BottomDescription"), QStringLiteral("Unten"));
    a->ReadFormValue(QStringLiteral("ExtendedImage"), QStringLiteral("4"));
    b->ReadFormValue(QStringLiteral("TopDescription"), QStringLiteral("Oben B"));
    // Sorts the values read from the form into their final fields: a has a title image and no
    // header, so "Oben" and "Unten" become its header and subtitle and its description is emptied.
    // b has no title image, so its own header stays and the description is dropped.
    groups.ReApply();
    EXPECT_EQ(a->Header(), QStringLiteral("Oben"));
    EXPECT_EQ(a->Subtitle(), QStringLiteral("Unten"));
    EXPECT_EQ(a->DescriptionTop(), QString());
    EXPECT_EQ(b->Header(), QStringLiteral("Kopf B")) << "no title image, a header of its own";
    EXPECT_EQ(b->DescriptionTop(), QString());
    EXPECT_EQ(FView->Items()->Item(1)->GroupID(), b->GroupID()) << "the items keep their groups";

    // a centred header beside a title image goes into the descriptions
    a->SetHeaderAlign(taCenter);
    a->SetFooter(QStringLiteral("Fuß"));
    a->SetState(lgsCollapsible | lgsCollapsed | lgsSubseted);
    // Stops here on a wrong size, as the indexing below would run past the end.
    ASSERT_EQ(groups.ViewGroups().size(), 2u);
    const TListGroupRecord& ra = groups.ViewGroups()[0];
    EXPECT_EQ(ra.GroupID, a->GroupID());
    // Header and subtitle keep their mask bits although their texts are empty, because the texts
    // have moved to the descriptions for this layout.
    EXPECT_EQ(ra.Mask, uint32_t(lgfHeader | lgfFooter | lgfState | lgfAlign | lgfGroupID | lgfTitleImage |
                                lgfDescriptionTop | lgfSubtitle | lgfDescriptionBottom));
    EXPECT_EQ(ra.Header, QString());
    EXPECT_EQ(ra.Subtitle, QString());
    EXPECT_EQ(ra.DescriptionTop, QStringLiteral("Oben"));
    EXPECT_EQ(ra.DescriptionBottom, QStringLiteral("Unten"));
    EXPECT_EQ(ra.Footer, QStringLiteral("Fuß"));
    EXPECT_EQ(ra.TitleImage, 2);
    EXPECT_EQ(ra.HeaderAlign, taCenter);
    EXPECT_EQ(ra.State, TListGroupStates(lgsCollapsible | lgsCollapsed)) << "subset bits are not handed over";
    EXPECT_EQ(a->State(), TListGroupStates(lgsCollapsible | lgsCollapsed)) << "read back from the view";
    const TListGroupRecord& rb = groups.ViewGroups()[1];
    // b has no footer, subtitle or title image, and the mask carries no bits for them.
    EXPECT_EQ(rb.Mask, uint32_t(lgfHeader | lgfState | lgfAlign | lgfGroupID));
    EXPECT_EQ(rb.Header, QStringLiteral("Kopf B"));

    // a new ID replaces the old record in place; a deleted group leaves the view
    b->SetGroupID(9);
    ASSERT_EQ(groups.ViewGroups().size(), 2u);
    EXPECT_EQ(groups.ViewGroups()[1].GroupID, 9);
    EXPECT_EQ(FView->Items()->Item(1)->GroupID(), 9);
    groups.Delete(0);
    ASSERT_EQ(groups.ViewGroups().size(), 1u);
    EXPECT_EQ(groups.ViewGroups()[0].GroupID, 9);
}

TEST_F(ListViewTest, IconOptionsNeedAView)
{
    // The icon options need an owning view; a null owner raises in the constructor, and its
    // message is compared.
    EXPECT_EQ(ErrorMessageOf<Exception>([] { TMyIconOptions options(nullptr); }),
              QStringLiteral("Ungültiger Besitzer"));
}

// ---------------------------------------------------------------------------------------------
// Editing, drawing and mouse

TEST_F(ListViewTest, CancelledEditOfAnEmptyCaptionStillReportsItsEnd)
{
    AddItems({"voll"});
    FView->Items()->Add();
    std::vector<std::pair<int32_t, QString>> edited;
    FView->OnEdited = [&](TMyCustomListView*, TMyListItem* i, QString& s) {
        edited.emplace_back(i->Index(), s);
    };
    // Captured by reference, so the handler's answer can be switched further down.
    bool allow = true;
    FView->OnEditing = [&](TMyCustomListView*, TMyListItem*, bool& a) { a = allow; };

    for (int32_t row : {0, 1}) {
        ASSERT_TRUE(FView->Items()->Item(row)->EditCaption());
        FView->Items()->Item(row)->CancelEdit();
        EXPECT_FALSE(FView->IsEditing());
    }
    // Cancelling the edit of "voll" is not reported; cancelling on the empty caption is, with an
    // empty string.
    EXPECT_EQ(edited, (std::vector<std::pair<int32_t, QString>>{{1, QString()}}));

    allow = false;
    EXPECT_FALSE(FView->Items()->Item(0)->EditCaption());
}

TEST_F(ListViewTest, PlainCustomDrawIsPrePaintOnlyAndABrushChangeRecoloursTheRow)
{
    AddColumns({100, 100});
    AddItems({"a", "b"});
    int plain = 0;
    std::vector<TCustomDrawStage> advanced;
    // Called a single time per row, before it is painted; a brush colour set on the canvas here
    // becomes the background of that row.
    FView->OnCustomDrawItem = [&](TMyCustomListView* v, TMyListItem* i, TCustomDrawState, bool&) {
        ++plain;
        if (i->Index() == 1)
            v->Canvas()->BrushColor = clRed;
    };
    FView->OnAdvancedCustomDrawItem = [&](TMyCustomListView*, TMyListItem* i, TCustomDrawState,
                                          TCustomDrawStage s, bool&) {
        if (i->Index() == 0)
            advanced.push_back(s);
    };
    // Grabbing the viewport forces one paint pass at once, so the handlers have run when it
    // returns.
    const QImage image = FView->ItemView()->viewport()->grab().toImage();
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(advanced, (std::vector<TCustomDrawStage>{cdPrePaint, cdPostPaint}));
    // 60 pixels further right than the row point, at about 70, still inside the first column but
    // clear of the short caption.
    const QPoint red = RowCentre(1) + QPoint(60, 0);
    EXPECT_EQ(image.pixelColor(red), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(RowCentre(0) + QPoint(60, 0)), QColor(Qt::red));
}

TEST_F(ListViewTest, SubItemStagesLeaveTheFirstColumnToTheItem)
{
    AddColumns({60, 60, 60});
    AddItems({"a"});
    std::vector<std::pair<int32_t, TCustomDrawStage>> calls;
    FView->OnAdvancedCustomDrawSubItem = [&](TMyCustomListView*, TMyListItem*, int32_t sub, TCustomDrawState,
                                             TCustomDrawStage stage,
                                             bool&) { calls.emplace_back(sub, stage); };
    FView->ItemView()->viewport()->grab();
    // Column 0 is painted as the item itself and never shows up here; each further column finishes
    // its two stages before the next one begins.
    const std::vector<std::pair<int32_t, TCustomDrawStage>> expected = {
        {1, cdPrePaint}, {1, cdPostPaint}, {2, cdPrePaint}, {2, cdPostPaint}};
    EXPECT_EQ(calls, expected);
}

TEST_F(ListViewTest, HitTestsAroundTheRows)
{
    AddColumns({200});
    AddItems({"a"});
    const QWidget* vp = FView->ItemView()->viewport();
    struct Case
    {
        QPoint at;
        THitTests expected;
    };
    // The outer points lie exactly one pixel outside the viewport: -1 before the first pixel,
    // width and height just behind the last one.
    const Case cases[] = {
        {RowCentre(0), htOnItem},   {QPoint(10, vp->height() - 5), htNowhere},
        {QPoint(10, -1), htAbove},  {QPoint(10, vp->height()), htBelow},
        {QPoint(-1, 10), htToLeft}, {QPoint(vp->width(), 10), htToRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FView->GetHitTestInfoAt(c.at.x(), c.at.y()), c.expected) << c.at.x() << "," << c.at.y();
}

TEST_F(ListViewTest, SkippedDefaultDrawingLeavesTheRowEmpty)
{
    AddColumns({100});
    AddItems({"WWWWWWWW"});
    FView->OnCustomDrawItem = [](TMyCustomListView*, TMyListItem*, TCustomDrawState, bool& d) { d = false; };
    const QImage image = FView->ItemView()->viewport()->grab().toImage();
    // Pixel near the top left corner as the reference. The whole row has to match it, so a single
    // stroke of the caption would be noticed.
    const QColor base = image.pixelColor(1, 1);
    const TRect r = FView->Items()->Item(0)->DisplayRect(drBounds);
    for (int x = r.Left; x < r.Right; ++x)
        for (int y = r.Top; y < r.Bottom; ++y)
            ASSERT_EQ(image.pixelColor(x, y), base) << x << "," << y;
}

TEST_F(ListViewTest, OwnerDrawHandsEachRowToOnDrawItem)
{
    AddColumns({100, 100});
    AddItems({"a", "b"});
    FView->SetOwnerDraw(true);
    std::vector<std::pair<QString, int32_t>> drawn;
    FView->OnDrawItem = [&](TMyCustomListView*, TMyListItem* i, const TRect& r, TOwnerDrawState) {
        drawn.emplace_back(i->Caption(), r.Width());
    };
    FView->ItemView()->viewport()->grab();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].first, QStringLiteral("a"));
    EXPECT_EQ(drawn[1].first, QStringLiteral("b"));
    // The rectangle spans the full row, both columns of 100, and not just the first one.
    EXPECT_GE(drawn[0].second, 200);
}

TEST_F(ListViewTest, InfoTipStartsWithTheCaptionAndLeavesEmptySpaceAlone)
{
    AddColumns({100});
    AddItems({"a"});
    std::vector<QString> asked;
    FView->OnInfoTip = [&](TMyCustomListView*, TMyListItem*, QString& tip) {
        // The tip arrives already holding the caption, so a handler can extend it instead of
        // building it.
        asked.push_back(tip);
        tip += QStringLiteral(" (Hinweis)");
    };
    QWidget* vp = FView->ItemView()->viewport();
    // The second point is near the bottom edge, below the single row, where no item is hit and the
    // handler must not be asked.
    for (const QPoint& p : {RowCentre(0), QPoint(10, vp->height() - 5)}) {
        QHelpEvent e(QEvent::ToolTip, p, vp->mapToGlobal(p));
        QApplication::sendEvent(vp, &e);
    }
    EXPECT_EQ(asked, (std::vector<QString>{QStringLiteral("a")}));
}

TEST_F(ListViewTest, DraggingSelectedItemsWithinTheList)
{
    FView->SetMultiSelect(true);
    FView->DragMode = dmAutomatic;
    FView->SetSortType(stIndex);
    AddColumns({200});
    // Sorting by index numbers the items 10, 20, 30 and 40.
    AddItems({"a", "b", "c", "d"});
    std::vector<QString> over, dropped;
    int ends = 0;
    FView->OnDragOver = [&](TMyCustomListView* v, TMyCustomListView*, int32_t x, int32_t y, bool& accept) {
        TMyListItem* i = v->GetItemAt(x, y);
        over.push_back(i ? i->Caption() : QString());
        // Empty space gives no item, so nothing can be accepted there; that is why the drop
        // handler may use its target without a null check.
        accept = i && i->Caption() != QStringLiteral("b");
    };
    FView->OnDragDrop = [&](TMyCustomListView* v, TMyCustomListView*, int32_t x, int32_t y) {
        TMyListItem* target = v->GetItemAt(x, y);
        dropped.push_back(target->Caption());
        // Item 0 is a, and its index becomes 30 + 5 = 35, between c and d. Two items are selected,
        // but the handler decides what moves, and it moves this one alone.
        v->Items()->Item(0)->SetSortIndex(target->SortIndex() + 5);
    };
    FView->OnEndDrag = [&](TMyCustomListView*) { ++ends; };
    QWidget* vp = FView->ItemView()->viewport();
    FView->Items()->Item(0)->SetSelected(true);
    FView->Items()->Item(1)->SetSelected(true);

    Press(vp, RowCentre(0));
    // Far enough from the press to start the drag, and over b, which the handler refuses.
    MoveTo(vp, RowCentre(1));
    EXPECT_FALSE(FView->Items()->Item(1)->DropTarget()) << "not accepted";
    MoveTo(vp, RowCentre(2));
    EXPECT_TRUE(FView->Items()->Item(2)->DropTarget());
    Release(vp, RowCentre(2));
    EXPECT_EQ(dropped, (std::vector<QString>{QStringLiteral("c")}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Captions().join(' '), QStringLiteral("b c a d"));
    // The order b, c, a, d had the indexes 20, 30, 35, 40 before being numbered afresh.
    EXPECT_EQ(FView->Items()->Item(3)->SortIndex(), 40) << "renumbered after the drop";
    EXPECT_EQ(FView->DropTarget(), nullptr);
    EXPECT_EQ(FView->SelCount(), 2) << "the selection survives the drag";

    // With Ctrl held a press changes the selection instead.
    Press(vp, RowCentre(0), Qt::ControlModifier);
    MoveTo(vp, RowCentre(3), Qt::ControlModifier);
    Release(vp, RowCentre(3), Qt::ControlModifier);
    // Still the single drop from before: the Ctrl press started no drag. Row 0 is b by now, and
    // the press removed it from the selection.
    EXPECT_EQ(dropped.size(), 1u);
    EXPECT_FALSE(FView->Items()->Item(0)->Selected());
}

TEST_F(ListViewTest, AClickOnEmptySpaceRaisesNoMouseUp)
{
    AddColumns({200});
    AddItems({"a"});
    std::vector<QPoint> ups;
    FView->OnMouseUp = [&](TMyCustomListView*, TMouseButton, TShiftState, int32_t x, int32_t y) {
        ups.emplace_back(x, y);
    };
    QWidget* vp = FView->ItemView()->viewport();
    const QPoint empty(10, vp->height() - 5);
    Click(vp, empty);
    Click(vp, RowCentre(0));
    // The click below the rows leaves no entry, and the one on the row is reported in viewport
    // coordinates.
    EXPECT_EQ(ups, (std::vector<QPoint>{RowCentre(0)}));
}

TEST_F(ListViewTest, KeyboardMenuOpensAtTheSelectedItem)
{
    AddColumns({200});
    AddItems({"a", "b", "c"});
    FView->Items()->Item(2)->SetSelected(true);
    QMenu menu;
    menu.addAction(QStringLiteral("Löschen"));
    FView->PopupMenu = &menu;
    QWidget* vp = FView->ItemView()->viewport();
    // A menu opened by key has no useful mouse position, which (-1, -1) stands for, so the view
    // must find a place from the selected item.
    QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(-1, -1), vp->mapToGlobal(QPoint(-1, -1)));
    QApplication::sendEvent(vp, &e);
    const TRect r = FView->Items()->Item(2)->DisplayRect(drSelectBounds);
    // The menu has to be shown without blocking; a modal one would keep sendEvent from returning.
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), vp->mapToGlobal(QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)));
    menu.hide();
}

TEST_F(ListViewTest, WorkAreasHoldItemsAndAreOutlinedInIconViews)
{
    FView->SetViewStyle(vsIcon);
    AddItems({"a"});
    FView->WorkAreas().push_back({Rect(0, 0, 300, 200), clRed, QStringLiteral("Bereich")});
    // Starts at x = 500, outside the 400 pixel wide view and the scanned range, so it cannot add
    // to the count below.
    FView->WorkAreas().push_back({Rect(500, 0, 600, 100), clBlue, QString()});
    EXPECT_EQ(FView->Items()->Item(0)->WorkArea(), 0);

    // Counts red pixels along y = 199, the last row inside the first area, whose bottom edge of
    // 200 is exclusive.
    const auto outlined = [this] {
        const QImage image = FView->ItemView()->viewport()->grab().toImage();
        int red = 0;
        for (int x = 0; x < 300; ++x)
            red += image.pixelColor(x, 199) == QColor(Qt::red);
        return red;
    };
    EXPECT_EQ(outlined(), 0) << "not shown unless asked for";
    FView->SetShowWorkAreas(true);
    // A solid line would give about 300; the lower bound leaves room for the gaps between the
    // dots.
    EXPECT_GE(outlined(), 90) << "a dotted line";
    FView->SetViewStyle(vsList);
    EXPECT_EQ(outlined(), 0) << "only the icon views";
}

TEST_F(ListViewTest, RendersHeaderArrowAndRows)
{
    AddColumns({120, 120, 120});
    AddItems({"Name", "Datum", "Zähler"});
    FView->SetCheckboxes(true);
    FView->Items()->Item(1)->SetChecked(true);
    ClickHeader(1);
    FView->Items()->Item(0)->SetSelected(true);
    FView->SetGridLines(true);
    TMyImageList images;
    images.SetWidth(16);
    images.SetHeight(16);
    for (QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage square(16, 16, QImage::Format_ARGB32);
        square.fill(colour);
        QBuffer png;
        png.open(QIODevice::ReadWrite);
        square.save(&png, "PNG");
        // Saving leaves the buffer at its end, so it has to be rewound before the image list can
        // read it.
        png.seek(0);
        images.AddPngImage(&png);
    }
    FView->SetSmallImages(&images);
    // Index 1 is the blue square, the second one added.
    FView->Items()->Item(2)->SetImageIndex(1);
    FView->Items()->Item(1)->SetIndent(1);
    const QImage withImages = FView->grab().toImage();
    SaveTestPicture(withImages, QStringLiteral("lv_images"));
    // The blue image of the third row follows its check box.
    const TRect third = FView->Items()->Item(2)->DisplayRect(drBounds);
    int blue = 0;
    // DisplayRect is in viewport coordinates, but the picture shows the whole view. The x offset
    // of 1 and the viewport's y position, below the header, translate between them.
    for (int x = third.Left; x < third.Left + 60; ++x)
        blue += withImages.pixelColor(x + 1, FView->ItemView()->viewport()->y() +
                                                 (third.Top + third.Bottom) / 2) == QColor(Qt::blue);
    // A good part of the square's 16 pixel width is enough; an exact count would depend on how it
    // is painted.
    EXPECT_GE(blue, 10);
    const QImage image = FView->grab().toImage();
    SaveTestPicture(image, QStringLiteral("lv_report"));
    EXPECT_FALSE(image.isNull());
    // Column 0 was the sort column before the header click and gives up its arrow to column 1.
    EXPECT_EQ(Arrows(), (std::vector<int32_t>{-2, 0, -1}));
    // The pictures of the other styles are saved for viewing; here it is just the painting that is
    // exercised.
    for (TViewStyle style : {vsIcon, vsSmallIcon, vsList}) {
        FView->SetViewStyle(style);
        SaveTestPicture(FView->grab(), QStringLiteral("lv_style%1").arg(int(style)));
    }
    FView->SetViewStyle(vsReport);
    // The image list is a local and dies before the view, which belongs to the fixture, so the
    // view must let go of it first.
    FView->SetSmallImages(nullptr);
}

} // namespace

} // namespace MyListViewTest
