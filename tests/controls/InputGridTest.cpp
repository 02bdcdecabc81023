// The input grid's columns, row model and value protocol.
#include "controls/InputGrid.h"

#include "foundation/Basics.h"
#include "foundation/Filer.h"

#include <QtCore/QBuffer>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace InputGridTest {

namespace {

// A grid that opens the edit cell as its editors will, and counts re-layouts.
class TTestGrid : public TInputGrid
{
public:
    using TInputGrid::SetEditCell;
    // Counts the notice and still passes it on, so the grid lays itself out as usual.
    void ColumnsChanged() override
    {
        ++Layouts;
        TInputGrid::ColumnsChanged();
    }
    int Layouts = 0;
};

// German number format for one test.
class GermanGrid : public ::testing::Test
{
protected:
    // Number formatting is global state, so the old settings are kept and put back in TearDown;
    // otherwise later tests would see decimal commas.
    void SetUp() override
    {
        FSaved = FormatSettings;
        FormatSettings = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
        SetScreenPPI(96);
    }
    void TearDown() override
    {
        FormatSettings = FSaved;
        // Some tests change the resolution, so the next one must start from 96 again.
        SetScreenPPI(96);
    }

private:
    TFormatSettings FSaved;
};

void* Ptr(intptr_t N)
{
    return reinterpret_cast<void*>(N);
}

// How a recording host answers each get event.
enum TAnswer
{
    anNone,  // no handler
    anSilent, // handler that leaves OK as it is
    anOK,    // handler that sets OK
    anThrow  // handler that raises
};

// Scripts the answers of a grid's host. Text governs OnGetText and Typed the other get events,
// which lets a case make one succeed while the other stays silent or raises.
struct THost
{
    TAnswer Text = anNone;
    TAnswer Typed = anNone;
    QString TextValue = QStringLiteral("Text");
    int32_t IntValue = 0;
    double FloatValue = 0;
    std::vector<QString> Calls;

    // Logs the call before acting, so a raising handler is recorded too. When it raises, Value and
    // OK stay as the grid passed them; a silent answer writes Value but leaves OK alone.
    template <class T> void Answer(TAnswer How, const char* Name, T& Value, const T& Given, bool& OK)
    {
        Calls.push_back(QString::fromLatin1(Name));
        if (How == anThrow)
            throw std::runtime_error("handler");
        Value = Given;
        if (How == anOK)
            OK = true;
    }

    // Decides at this moment which events are hooked, so Text and Typed must be set before the
    // call. The values are read later, when an event fires, through the captured this; the host
    // must therefore stay in place while the grid is in use.
    void Bind(TInputGrid& Grid)
    {
        if (Text != anNone)
            Grid.OnGetText = [this](TInputGrid*, int32_t, int32_t, void*, QString& V, bool& OK) {
                Answer(Text, "Text", V, TextValue, OK);
            };
        if (Typed == anNone)
            return;
        Grid.OnGetValue = [this](TInputGrid*, int32_t, int32_t, void*, int32_t& V, bool& OK) {
            Answer(Typed, "Value", V, IntValue, OK);
        };
        Grid.OnGetFloat = [this](TInputGrid*, int32_t, int32_t, void*, double& V, bool& OK) {
            Answer(Typed, "Float", V, FloatValue, OK);
        };
        // FloatValue also serves as the date. Answer deduces one type from both arguments, which
        // works only because TDateTime is a plain double.
        Grid.OnGetDateTime = [this](TInputGrid*, int32_t, int32_t, void*, TDateTime& V, bool& OK) {
            Answer(Typed, "DateTime", V, FloatValue, OK);
        };
        Grid.OnGetCheck = [this](TInputGrid*, int32_t, int32_t, void*, bool& V, bool& OK) {
            Answer(Typed, "Check", V, true, OK);
        };
        // The object is made from IntValue, so one number in a case serves as index or as list
        // object, depending on the column's list mode.
        Grid.OnGetListData = [this](TInputGrid*, int32_t, int32_t, void*, void*& V, bool& OK) {
            Answer(Typed, "ListData", V, Ptr(IntValue), OK);
        };
        // The colour event has no OK flag, so it bypasses Answer and its value counts whenever a
        // handler is set.
        Grid.OnGetColor = [this](TInputGrid*, int32_t, int32_t, void*, uint32_t& V) {
            Calls.push_back(QStringLiteral("Color"));
            V = 0xFF0000FF;
        };
    }
};

// One expectation for CellText. ListValue comes last with a default because only the list kinds
// with data mode need to name it.
struct TCellCase
{
    TGridColumnType Kind;
    TAnswer Typed;
    TAnswer Text;
    int32_t IntValue;
    double FloatValue;
    QString Expected;
    TGridColListValue ListValue = gclvAsValue;
};

TEST_F(GermanGrid, CellTextByKind)
{
    const QString T = QStringLiteral("Text");
    // A typed value counts only with OK set. Without it most kinds fall back to the text event, as
    // gctFloatInput does, but gctEditFloat stays empty even though a text is offered. Exceptions
    // from handlers are swallowed: gctEditDateTime then shows the text. A list index of 5 with two
    // entries also falls back to the text, and in data mode the value 2 finds the entry whose
    // object is 2, "Blue". Check box, button, image and colour box show no text at all.
    const std::vector<TCellCase> cases = {
        {gctFixText, anNone, anOK, 0, 0, T},
        {gctEditText, anNone, anSilent, 0, 0, ""},
        {gctEditButton, anNone, anOK, 0, 0, T},
        {gctEditExtern, anNone, anThrow, 0, 0, ""},
        {gctFixFloat, anOK, anOK, 0, 2.5, "2,50"},
        {gctEditFloat, anOK, anOK, 0, 2.5, "2,50"},
        {gctEditFloat, anSilent, anOK, 0, 2.5, ""},
        {gctEditFloat, anThrow, anOK, 0, 2.5, ""},
        {gctFloatInput, anSilent, anOK, 0, 2.5, T},
        {gctFloatInput, anOK, anOK, 0, 1234.5, "1234,50"},
        {gctFixDate, anOK, anOK, 0, 0, ""},
        {gctEditDate, anOK, anOK, 0, 46000, DateToStrEx(46000, dzClear)},
        {gctEditDate, anSilent, anOK, 0, 46000, T},
        {gctFixTime, anOK, anOK, 0, 0.5, TimeToStrEx(0.5, true, ntBlanks)},
        {gctEditTime, anOK, anOK, 0, -1, TimeToStrEx(-1, true, ntBlanks)},
        {gctFixDateTime, anOK, anOK, 0, 46000.25, DateTimeToStrEx(46000.25, dtzClear)},
        {gctEditDateTime, anThrow, anOK, 0, 0, T},
        {gctFixValue, anOK, anOK, 42, 0, "42"},
        {gctEditValue, anOK, anOK, -7, 0, "-7"},
        {gctUpDownValue, anSilent, anOK, 3, 0, T},
        {gctIntInput, anOK, anNone, 5, 0, "5"},
        {gctDropDownList, anOK, anOK, 1, 0, "Blue"},
        {gctDropDownList, anOK, anOK, 5, 0, T},
        {gctUpDownList, anOK, anOK, 0, 0, "Red"},
        {gctUpDownList, anOK, anOK, 2, 0, "Blue", gclvAsData},
        {gctDropDownList, anOK, anNone, 7, 0, "", gclvAsData},
        {gctCheckBox, anOK, anOK, 0, 0, ""},
        {gctButton, anOK, anOK, 0, 0, ""},
        {gctImage, anOK, anOK, 0, 0, ""},
        {gctColorBox, anOK, anOK, 0, 0, ""},
    };
    // Notes which kinds had a case, so a newly added column kind without an expectation fails at
    // the end of the test.
    std::vector<bool> seen(GridColumnTypeCount);
    for (const TCellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " typed " << c.Typed << " text " << c.Text);
        seen[c.Kind] = true;
        TTestGrid grid;
        TGridColumn* column = grid.Columns().Add();
        column->SetGridColType(c.Kind);
        column->SetListValue(c.ListValue);
        // The objects 1 and 2 differ from the indexes 0 and 1, so a mix-up of index mode and data
        // mode would pick the wrong colour name.
        TStringList strings;
        strings.AddObject(QStringLiteral("Red"), Ptr(1));
        strings.AddObject(QStringLiteral("Blue"), Ptr(2));
        column->SetStrings(strings);
        grid.SetRowCount(1);
        THost host;
        host.Typed = c.Typed;
        host.Text = c.Text;
        host.IntValue = c.IntValue;
        host.FloatValue = c.FloatValue;
        host.Bind(grid);
        EXPECT_EQ(grid.CellText(0, 0), c.Expected);
        // A column or row just past the end gives an empty text instead of an error.
        EXPECT_EQ(grid.CellText(1, 0), QString());
        EXPECT_EQ(grid.CellText(0, 1), QString());
    }
    for (int k = 0; k < GridColumnTypeCount; ++k)
        EXPECT_TRUE(seen[k]) << "kind " << k;
}

TEST_F(GermanGrid, HiddenColumnAndCellTextHandler)
{
    TTestGrid grid;
    grid.Columns().Add()->SetVisible(false);
    grid.SetRowCount(1);
    THost host;
    host.Text = anOK;
    host.Bind(grid);
    // A hidden column is answered without asking the host at all, hence the empty call log.
    EXPECT_EQ(grid.CellText(0, 0), QString());
    EXPECT_TRUE(host.Calls.empty());
    bool answer = true;
    // This handler replaces the normal path: it is asked even for the hidden column, and its flag
    // starts as false. If it leaves the answer false, its text is dropped and OnGetText is not
    // tried instead.
    grid.OnGetCellText = [&](TInputGrid*, int32_t, int32_t, void*, QString& Text, bool& OK) {
        EXPECT_FALSE(OK);
        Text = QStringLiteral("eigen");
        OK = answer;
    };
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("eigen"));
    answer = false;
    EXPECT_EQ(grid.CellText(0, 0), QString());
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(GermanGrid, EditorReadsCountUnlessRefused)
{
    TTestGrid grid;
    grid.Columns().Add()->SetGridColType(gctEditValue);
    grid.Columns().Add()->SetGridColType(gctColorBox);
    grid.SetRowCount(1);
    THost host;
    // Silent handlers are the point of this test: the same answer is taken by an editor read and
    // rejected by the cell display.
    host.Typed = anSilent;
    host.Text = anSilent;
    host.IntValue = 9;
    host.TextValue = QStringLiteral("neun");
    host.Bind(grid);
    // An editor read starts with OK true, so a handler that ignores the flag still delivers 9.
    // CellText starts with false and therefore shows nothing for the same handler.
    EXPECT_EQ(grid.GetCurrentValue(), 9);
    EXPECT_EQ(grid.GetCurrentText(), QStringLiteral("neun"));
    EXPECT_EQ(grid.CellText(0, 0), QString());
    int32_t index = 0;
    EXPECT_FALSE(grid.GetValueOf(0, 0, index, false, true));
    // The failed read resets the index to -1; neither the 0 it started with nor the 9 the handler
    // wrote survives.
    EXPECT_EQ(index, -1);
    // An explicit refusal discards the value, so the editor gets 0 although 9 was written.
    grid.OnGetValue = [](TInputGrid*, int32_t, int32_t, void*, int32_t& V, bool& OK) {
        V = 9;
        OK = false;
    };
    EXPECT_EQ(grid.GetCurrentValue(), 0);
    grid.SetCol(1);
    EXPECT_EQ(grid.GetCurrentColor(), 0xFF0000FFu);
    grid.OnGetColor = nullptr;
    // Without a colour handler the read falls back to a fixed value rather than keeping the last
    // colour.
    EXPECT_EQ(grid.GetCurrentColor(), 0xFFFFFFu);
    // defaults of unanswered editor reads
    grid.OnGetFloat = nullptr;
    grid.OnGetCheck = nullptr;
    grid.OnGetListData = nullptr;
    // With the handlers gone the reads give zero, false and null.
    EXPECT_EQ(grid.GetCurrentFloat(), 0.0);
    EXPECT_FALSE(grid.GetCurrentCheck());
    EXPECT_EQ(grid.GetCurrentListData(), nullptr);
}

TEST_F(GermanGrid, SetRules)
{
    // The first five fields set up one edit. Changed is the number of OnChanged events right after
    // SetEditText, before EditDone, and Sets the number of times the host was asked to store.
    struct TCase
    {
        bool Accept;
        bool Throw;
        bool AutoSort;
        int32_t SortColumn;
        bool ValidEditCell;
        int Changed;
        int Sets;
    };
    // With AutoSort on, sort column -1 stands for any column, so the change event waits for
    // EditDone. Sort column 1 does not concern the edited column 0, and the event comes at once. A
    // refused or raising handler causes no change event.
    const TCase cases[] = {
        {true, false, false, -1, true, 1, 1},
        {false, false, false, -1, true, 0, 1},
        {true, false, true, -1, true, 0, 1},
        {true, false, true, 1, true, 1, 1},
        {true, true, false, -1, true, 0, 1},
        {true, false, false, -1, false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Accept << c.Throw << c.AutoSort << c.SortColumn << c.ValidEditCell);
        TTestGrid grid;
        grid.Columns().Add();
        grid.SetRowCount(2);
        grid.SetRowTag(0, 0);
        grid.SetAutoSort(c.AutoSort);
        grid.SetSortColumn(c.SortColumn);
        // The grid has rows 0 and 1, so row 2 is an edit cell outside the grid and the host must
        // not be asked.
        grid.SetEditCell(0, c.ValidEditCell ? 1 : 2);
        int sets = 0;
        std::vector<std::tuple<int32_t, int32_t>> changed;
        grid.OnSetText = [&](TInputGrid*, int32_t ACol, int32_t ARow, void*, const QString& Text, bool& Accept) {
            ++sets;
            EXPECT_EQ(ACol, 0);
            EXPECT_EQ(ARow, 1);
            EXPECT_EQ(Text, QStringLiteral("neu"));
            // The flag comes in as true, so a handler has to act only when it wants to refuse.
            EXPECT_TRUE(Accept);
            if (c.Throw)
                throw std::runtime_error("refused");
            Accept = c.Accept;
        };
        grid.OnChanged = [&](TInputGrid*, int32_t ACol, int32_t ARow, void*) { changed.emplace_back(ACol, ARow); };
        bool accept = true;
        grid.SetEditText(QStringLiteral("neu"), accept);
        EXPECT_EQ(sets, c.Sets);
        EXPECT_EQ(static_cast<int>(changed.size()), c.Changed);
        // Only an explicit refusal clears the flag. A handler that raises never reaches its
        // assignment, and an invalid cell never calls it, so accept is still true in both cases.
        EXPECT_EQ(accept, c.Accept || c.Throw || !c.ValidEditCell);
        // with AutoSort the change follows the sort step
        grid.EditDone();
        // Repeats the grid's condition for sorting after an edit in column 0. Where it holds,
        // exactly one delayed event arrives with EditDone; elsewhere EditDone adds none.
        const bool trigger = c.AutoSort && (c.SortColumn == -1 || c.SortColumn == 0);
        EXPECT_EQ(static_cast<int>(changed.size()), c.Changed + (trigger ? 1 : 0));
    }
}

TEST_F(GermanGrid, ListValueRelays)
{
    TTestGrid grid;
    TGridColumn* column = grid.Columns().Add();
    column->SetGridColType(gctDropDownList);
    TStringList strings;
    // The objects 11 and 22 cannot be confused with an index, so the log shows which form of the
    // value was sent.
    strings.AddObject(QStringLiteral("Red"), Ptr(11));
    strings.AddObject(QStringLiteral("Blue"), Ptr(22));
    column->SetStrings(strings);
    grid.SetRowCount(1);
    // The set calls go to the edit cell, so it must be valid before the loop.
    grid.SetEditCell(0, 0);
    std::vector<QString> calls;
    grid.OnSetValue = [&](TInputGrid*, int32_t, int32_t, void*, const int32_t& V, bool&) {
        calls.push_back(QStringLiteral("SetValue %1").arg(V));
    };
    grid.OnSetListData = [&](TInputGrid*, int32_t, int32_t, void*, void* const& V, bool&) {
        calls.push_back(QStringLiteral("SetData %1").arg(reinterpret_cast<intptr_t>(V)));
    };
    grid.OnSetText = [&](TInputGrid*, int32_t, int32_t, void*, const QString& V, bool&) {
        calls.push_back(QStringLiteral("SetText ") + V);
    };
    grid.OnChangeValue = [&](TInputGrid*, int32_t, int32_t, void*, const int32_t& V) {
        calls.push_back(QStringLiteral("ChangeValue %1").arg(V));
    };
    grid.OnChangeListData = [&](TInputGrid*, int32_t, int32_t, void*, void* const& V) {
        calls.push_back(QStringLiteral("ChangeData %1").arg(reinterpret_cast<intptr_t>(V)));
    };
    grid.OnChangeText = [&](TInputGrid*, int32_t, int32_t, void*, const QString& V) {
        calls.push_back(QStringLiteral("ChangeText ") + V);
    };
    // Runs the same choice, index 1, through the three list modes. It reaches the host as 1, as
    // the object 22 or as the text "Blue", and each mode raises only its own pair of set and
    // change events.
    for (TGridColListValue how : {gclvAsValue, gclvAsData, gclvAsText}) {
        column->SetListValue(how);
        bool accept = true;
        grid.SetEditListIndex(column->Strings(), 1, accept);
        // The change call reports a value still being chosen; unlike the set call it has no flag,
        // so the host cannot refuse it.
        grid.ChangeListIndex(column->Strings(), 1);
    }
    const std::vector<QString> expected = {"SetValue 1", "ChangeValue 1", "SetData 22",
                                           "ChangeData 22", "SetText Blue", "ChangeText Blue"};
    EXPECT_EQ(calls, expected);
    // range errors and button clicks
    EXPECT_FALSE(grid.DoRangeError("0", "10", "11"));
    QString range;
    grid.OnRangeError = [&](TInputGrid*, const QString& Min, const QString& Max, const QString& New) {
        range = Min + "-" + Max + ":" + New;
    };
    // The result tells the caller whether a handler took the error; without one it was false, so
    // the caller can react itself.
    EXPECT_TRUE(grid.DoRangeError("0", "10", "11"));
    EXPECT_EQ(range, QStringLiteral("0-10:11"));
    // The handler edits the text in place, and the caller's string comes back changed.
    grid.OnBtnClick = [](TInputGrid*, int32_t, int32_t, void*, QString& Text) { Text += "!"; };
    QString text = QStringLiteral("a");
    grid.DoBtnClick(text);
    EXPECT_EQ(text, QStringLiteral("a!"));
}

// ---------------------------------------------------------------- columns

TEST_F(GermanGrid, ColumnDefaultsFormatAndWidthClamp)
{
    TTestGrid grid;
    TGridColumn* c = grid.Columns().Add();
    EXPECT_EQ(c->GridColType(), gctEditText);
    EXPECT_EQ(c->Width(), 50);
    EXPECT_EQ(c->Format(), QStringLiteral("#0.00"));
    EXPECT_EQ(c->CapAlignment(), taCenter);
    EXPECT_EQ(c->CapLayout(), tlCenter);
    EXPECT_EQ(c->TimeZero(), ntBlanks);
    EXPECT_EQ(c->MaxValue(), 100.0);
    EXPECT_EQ(c->Increment(), 1.0);
    EXPECT_TRUE(c->Visible());
    // A column without a caption shows its class name until SetCaption provides something better.
    EXPECT_EQ(c->DisplayName(), QStringLiteral("TGridColumn"));
    c->SetCaption(QStringLiteral("Name"));
    EXPECT_EQ(c->DisplayName(), QStringLiteral("Name"));
    // The precision is the number of zeros after the point. With 0 the point itself stays, giving
    // "#0.".
    const std::pair<int32_t, const char*> formats[] = {{0, "#0."}, {2, "#0.00"}, {3, "#0.000"}};
    for (const auto& [precision, format] : formats) {
        c->SetPrecision(precision);
        EXPECT_EQ(c->Format(), QString::fromLatin1(format));
    }
    c->SetMinWidth(40);
    c->SetMaxWidth(80);
    // Setting limits around the present width leaves it alone.
    EXPECT_EQ(c->Width(), 50);
    // Widths are pulled to the nearest limit, 20 to 40 and 100 to 80, but -1 passes through
    // although it is below the minimum.
    const std::pair<int32_t, int32_t> widths[] = {{20, 40}, {100, 80}, {-1, -1}, {60, 60}};
    for (const auto& [given, stored] : widths) {
        c->SetWidth(given);
        EXPECT_EQ(c->Width(), stored) << given;
    }
    const TGridColumnKind& button = GridColumnKind(gctButton);
    EXPECT_STREQ(button.EditorClass, "TGridButton");
    // Keyboard use does not follow from the Fix in a kind's name: gctFixValue has none while
    // gctFixTime does.
    EXPECT_FALSE(GridColumnKind(gctFixValue).Keyboard);
    EXPECT_TRUE(GridColumnKind(gctFixTime).Keyboard);
    EXPECT_STREQ(GridColumnKind(gctImage).EditorClass, "");
}

// A setter asks for a new layout only if the property matters to the column's present kind and the
// value really changes.
TEST_F(GermanGrid, ChangeNotificationByKind)
{
    struct TCase
    {
        TGridColumnType Kind;
        std::function<void(TGridColumn&)> Set;
        int Layouts;
    };
    // The time setting matters to gctEditTime but not to gctEditText, and the date setting does
    // not matter to gctEditTime. Setting the default width of 50 again is no change, while 51 is.
    const std::vector<TCase> cases = {
        {gctEditText, [](TGridColumn& c) { c.SetTimeZero(ntClear); }, 0},
        {gctEditTime, [](TGridColumn& c) { c.SetTimeZero(ntClear); }, 1},
        {gctFixDate, [](TGridColumn& c) { c.SetDateZero(dzZeros); }, 1},
        {gctEditTime, [](TGridColumn& c) { c.SetDateZero(dzZeros); }, 0},
        {gctEditDateTime, [](TGridColumn& c) { c.SetDateTimeZero(dtzZeros); }, 1},
        {gctEditText, [](TGridColumn& c) { c.SetPrecision(3); }, 0},
        {gctFloatInput, [](TGridColumn& c) { c.SetPrecision(3); }, 1},
        {gctImage, [](TGridColumn& c) { c.SetEnabledIndex(2); }, 1},
        {gctEditText, [](TGridColumn& c) { c.SetDisabledIndex(2); }, 0},
        {gctEditText, [](TGridColumn& c) { c.SetMaxValue(5); c.SetMinValue(1); c.SetTag(3); c.SetIncrement(2);
                                            c.SetMaxLength(4); c.SetCheckRange(true); c.SetChangeEvents(true); }, 0},
        {gctEditText, [](TGridColumn& c) { c.SetWidth(50); }, 0},
        {gctEditText, [](TGridColumn& c) { c.SetWidth(51); }, 1},
        {gctEditText, [](TGridColumn& c) { c.SetCaption(QStringLiteral("A")); }, 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        TTestGrid grid;
        TGridColumn* column = grid.Columns().Add();
        column->SetGridColType(cases[i].Kind);
        // Adding the column and choosing its kind may already have counted, so the counter
        // restarts before the setter under test.
        grid.Layouts = 0;
        cases[i].Set(*column);
        EXPECT_EQ(grid.Layouts, cases[i].Layouts);
    }
    // an update holds the notice back until its end
    TTestGrid grid;
    // Two new columns and a width change fall inside the update and give a single notice at its
    // end.
    grid.Columns().BeginUpdate();
    grid.Columns().Add();
    grid.Columns().Add()->SetWidth(70);
    EXPECT_EQ(grid.Layouts, 0);
    grid.Columns().EndUpdate();
    EXPECT_EQ(grid.Layouts, 1);
    // Moving a column counts as one change, and the 70-pixel column is now the first.
    grid.Columns().Items(1)->SetIndex(0);
    EXPECT_EQ(grid.Layouts, 2);
    EXPECT_EQ(grid.Columns().Items(0)->Width(), 70);
}

// Free is the width to share out, MaxWidths the limit of each column with 0 for no limit, and
// Expected the resulting widths.
struct TAutoCase
{
    int32_t Free;
    std::vector<int32_t> MaxWidths;
    std::vector<int32_t> Expected;
};

TEST_F(GermanGrid, AutoSizedWidths)
{
    // Each column is offered a third of the free width and the last one takes what is left. So 301
    // gives 100, 100, 101. With the first column limited to 60, the second still gets 100 and the
    // last 300 - 60 - 100 = 140. If the last is limited to 60, the other 40 pixels stay unused.
    const std::vector<TAutoCase> cases = {
        {301, {0, 0, 0}, {100, 100, 101}},
        {300, {60, 0, 0}, {60, 100, 140}},
        {300, {0, 0, 60}, {100, 100, 60}},
    };
    for (const TAutoCase& c : cases) {
        SCOPED_TRACE(c.Free);
        // The columns work without a grid as owner, so the width calculation can be tested alone.
        TGridColumns columns(nullptr);
        for (int32_t maxWidth : c.MaxWidths) {
            TGridColumn* column = columns.Add();
            column->SetAutoSizing(true);
            column->SetMaxWidth(maxWidth);
        }
        // one line width, a 64-pixel row header: free width = client - 1 - (1 + 64)
        const int32_t client = c.Free + 1 + 64;
        columns.LayOutWidths(true, 1, 64, 1, client);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(columns.Items(i)->CurrentWidth(), c.Expected[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(GermanGrid, WidthsKeepScaledWidthWhenFull)
{
    // Stored widths are independent of the resolution and the laid-out ones are scaled, so both
    // resolutions must agree with ScaleDpi.
    for (int32_t dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        SetScreenPPI(dpi);
        TGridColumns columns(nullptr);
        TGridColumn* fixed = columns.Add();
        fixed->SetWidth(100);
        TGridColumn* autoCol = columns.Add();
        autoCol->SetAutoSizing(true);
        autoCol->SetWidth(40);
        TGridColumn* hidden = columns.Add();
        hidden->SetVisible(false);
        // The client area holds just the two scaled widths and one extra pixel. Nothing is left to
        // share, so the auto-sizing column keeps its own width instead of shrinking or growing.
        columns.LayOutWidths(true, 1, 0, 0, ScaleDpi(100) + ScaleDpi(40) + 1);
        EXPECT_EQ(fixed->CurrentWidth(), ScaleDpi(100));
        EXPECT_EQ(autoCol->CurrentWidth(), ScaleDpi(40));
        EXPECT_EQ(hidden->CurrentWidth(), 0);
        // With the first argument false, auto sizing is off and the column stays at its own width
        // in spite of 1000 available pixels.
        columns.LayOutWidths(false, 1, 0, 0, 1000);
        EXPECT_EQ(autoCol->CurrentWidth(), ScaleDpi(40));
        // ColCount leaves out the hidden column, while Count includes it.
        EXPECT_EQ(columns.ColCount(), 2);
        EXPECT_EQ(columns.Count(), 3);
    }
}

TEST_F(GermanGrid, CollectionErrorsAndGridWidths)
{
    TTestGrid grid;
    for (int i = 0; i < 3; ++i)
        grid.Columns().Add();
    grid.Columns().Items(1)->SetVisible(false);
    EXPECT_EQ(grid.Columns().ColCount(), 2);
    // The grid's ColCount includes hidden columns and the collection's does not, so the two must
    // not be swapped in a loop over column indexes.
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_FALSE(grid.Columns().HasAutoSizing());
    grid.Columns().Items(1)->SetAutoSizing(true);
    // A hidden column takes no part in the sharing, so its auto sizing does not count.
    EXPECT_FALSE(grid.Columns().HasAutoSizing());
    // Returns the message of the exception, or an empty text if none was thrown, so a missing
    // error fails the comparison.
    const auto message = [&](const std::function<void()>& F) {
        try {
            F();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { grid.Columns().Items(5); }), QStringLiteral("EXCEPTION TGridColumns.GetItem: Index = 5"));
    EXPECT_EQ(message([&] { grid.Columns().SetItems(-1, *grid.Columns().Items(0)); }),
              QStringLiteral("EXCEPTION TGridColumns.SetItem: Index = -1"));
    // Index 3 with three columns gives the grid's own range error, whereas -2 gets as far as the
    // column collection and fails there.
    EXPECT_EQ(message([&] { grid.SetColWidths(3, 10); }),
              QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"));
    EXPECT_EQ(message([&] { grid.SetColWidths(-2, 10); }),
              QStringLiteral("EXCEPTION TGridColumns.GetItem: Index = -2"));
    grid.SetColWidths(0, 77);
    EXPECT_EQ(grid.ColWidths(0), 77);
    // Reading is more lenient than writing: a hidden column and an index past the end both give 0.
    EXPECT_EQ(grid.ColWidths(1), 0);
    EXPECT_EQ(grid.ColWidths(9), 0);
    // Index -1 stands for the row header, which has no width until the option below shows it.
    EXPECT_EQ(grid.ColWidths(-1), 0);
    grid.SetOptions(grid.Options() | igoRowHeader);
    EXPECT_EQ(grid.ColWidths(-1), 64);
}

TEST_F(GermanGrid, FitColumnToItsTexts)
{
    TTestGrid grid;
    grid.Columns().Add()->SetGridColType(gctFixText);
    grid.Columns().Add()->SetGridColType(gctCheckBox);
    grid.SetRowCount(2);
    // The longer text is in the second row, so a fit that looked only at the first row would come
    // out too narrow.
    grid.OnGetText = [](TInputGrid*, int32_t, int32_t ARow, void*, QString& Text, bool& OK) {
        Text = ARow == 0 ? QStringLiteral("kurz") : QStringLiteral("ein längerer Text");
        OK = true;
    };
    grid.FitColumnToTexts(0);
    grid.FitColumnToTexts(1);
    const int widest = QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("ein längerer Text"));
    // The stored width is the widest text plus 5 pixels. The check box column has no texts to
    // measure and keeps its 50.
    EXPECT_EQ(grid.Columns().Items(0)->Width(), widest + 1 + 4);
    EXPECT_EQ(grid.Columns().Items(1)->Width(), 50);
}

TEST_F(GermanGrid, ListDataValuesSurviveWriteAndRead)
{
    TGridColumns columns(nullptr);
    // Lies beyond 32 bits: a value cut to 32 bits on its way through the stream would come back as
    // 5 and fail the comparison.
    const intptr_t big = intptr_t(1) << 33;
    TStringList strings;
    strings.AddObject(QStringLiteral("a"), Ptr(7));
    strings.AddObject(QStringLiteral("b"), Ptr(big + 5));
    columns.Add()->SetStrings(strings);
    // The middle column has no strings, so reading also has to keep the values of the third column
    // apart from those of the first.
    columns.Add();
    columns.Add()->SetStrings(strings);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The writer lives in its own block and is finished before the buffer is rewound.
        TWriter writer(&buffer);
        columns.Write(writer);
    }
    // the entries come back without their values, as from the stored properties
    TGridColumns copy(nullptr);
    TStringList bare;
    bare.AddObject(QStringLiteral("a"), nullptr);
    bare.AddObject(QStringLiteral("b"), nullptr);
    copy.Add()->SetStrings(bare);
    copy.Add();
    copy.Add()->SetStrings(bare);
    buffer.seek(0);
    {
        TReader reader(&buffer);
        // Reads into columns that already exist with matching entries and restores only the list
        // objects.
        copy.Read(reader);
    }
    for (int i : {0, 2}) {
        EXPECT_EQ(copy.Items(i)->Strings().Objects(0), Ptr(7));
        EXPECT_EQ(copy.Items(i)->Strings().Objects(1), Ptr(big + 5));
    }
    // Assign brings the strings along from a column of another collection.
    copy.Items(0)->Assign(*columns.Items(2));
    EXPECT_EQ(copy.Items(0)->Strings().Strings(1), QStringLiteral("b"));
}

// ---------------------------------------------------------------- rows and items

TEST_F(GermanGrid, RowTagsAndOwnList)
{
    TTestGrid grid;
    grid.SetRowCount(2);
    // Writing a tag past the end lengthens the list to six entries, but the number of rows stays
    // at 2.
    grid.SetRowTag(5, 7);
    EXPECT_EQ(grid.Data().Count(), 6);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.RowTag(5), 7);
    // The entries skipped on the way read as 0, while -1 marks a row outside the list.
    EXPECT_EQ(grid.RowTag(4), 0);
    EXPECT_EQ(grid.RowTag(-1), -1);
    EXPECT_EQ(grid.RowTag(6), -1);
    // A negative row is ignored and does not resize the list.
    grid.SetRowTag(-1, 3);
    EXPECT_EQ(grid.Data().Count(), 6);

    // a shorter list than RowCount reads nil past its end
    TTestGrid other;
    other.Columns().Add();
    other.SetRowCount(3);
    TList<void> list;
    list.Add(Ptr(1));
    // SetData replaces the list and keeps the row count, so three rows now share one entry.
    other.SetData(list);
    EXPECT_EQ(other.RowCount(), 3);
    std::vector<void*> items;
    // Collects the item that each row passes to the host; rows past the list must pass null.
    other.OnGetText = [&](TInputGrid*, int32_t, int32_t, void* Item, QString&, bool&) { items.push_back(Item); };
    for (int r = 0; r < 3; ++r)
        other.CellText(0, r);
    EXPECT_EQ(items, (std::vector<void*>{Ptr(1), nullptr, nullptr}));
    EXPECT_EQ(other.Item(5), nullptr);
}

TEST_F(GermanGrid, CurrentCellAndOptions)
{
    TTestGrid grid;
    grid.Columns().Add();
    grid.Columns().Add();
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.EditCol(), -1);
    EXPECT_EQ(grid.EditRow(), -1);
    EXPECT_EQ(grid.CurrentItem(), nullptr);
    EXPECT_EQ(grid.Options(), DefaultInputGridOptions);
    EXPECT_EQ(grid.size(), QSize(320, 120));
    EXPECT_EQ(grid.FixedWidth(), 64);
    EXPECT_EQ(grid.FixedHeight(), 21);
    // A new grid without columns starts at this row height.
    EXPECT_EQ(TInputGrid().RowHeight(), 21);
    EXPECT_EQ(grid.SortColumn(), -1);
    EXPECT_TRUE(grid.GradientFill());
    // Only the low byte is checked, with a tolerance of 1 for rounding.
    EXPECT_NEAR(int(grid.GradientEndColor() & 0xFF), 0xD5, 1);
    // Row numbering cannot start below 1, so -4 is raised.
    grid.SetTopRowNo(-4);
    EXPECT_EQ(grid.TopRowNo(), 1);
    TList<void> list;
    for (intptr_t i = 1; i <= 3; ++i)
        list.Add(Ptr(i * 10));
    // The row count is set explicitly because SetData does not change it.
    grid.SetRowCount(3);
    grid.SetData(list);
    std::vector<QString> events;
    grid.OnChangeRow = [&](TInputGrid*, int32_t Row, void* Item) {
        events.push_back(QStringLiteral("row %1 %2").arg(Row).arg(reinterpret_cast<intptr_t>(Item)));
    };
    grid.OnSelectedCell = [&](TInputGrid*, int32_t C, int32_t R) { events.push_back(QStringLiteral("cell %1,%2").arg(C).arg(R)); };
    grid.OnRowEnter = [&](TInputGrid*, int32_t Row, void*) { events.push_back(QStringLiteral("enter %1").arg(Row)); };
    grid.SetRow(2);
    grid.SetRow(2);
    grid.SetCol(1);
    // A new row raises three events in this order: row, cell, enter. Selecting the same row again
    // raises none. A change of column repeats the row event and the cell event but not the enter
    // event, because the row was not left.
    EXPECT_EQ(events, (std::vector<QString>{"row 2 30", "cell 0,2", "enter 2", "row 2 30", "cell 1,2"}));
    grid.SetCurrentItem(Ptr(20));
    EXPECT_EQ(grid.Row(), 1);
    // An item that is not in the list leaves the current row where it was.
    grid.SetCurrentItem(Ptr(99));
    EXPECT_EQ(grid.Row(), 1);
    // Changing the options also sends the current cell back to column 0, row 0, so a caller that
    // wants to keep it has to set it again.
    grid.SetOptions(grid.Options() | igoRowHeader | igoRowNumbers);
    EXPECT_TRUE(grid.ShowsRowNumbers());
    EXPECT_FALSE(grid.ShowsRowIndicator());
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 0);
}

struct TRecord
{
    QString Name;
    int32_t Count = 0;
    double Price = 0;
};

TEST_F(GermanGrid, BoundPoolAnswersEveryKind)
{
    TObjPool<TRecord> pool(true, false);
    pool.Add(new TRecord{QStringLiteral("Apfel"), 1, 0.5});
    pool.Add(new TRecord{QStringLiteral("Birne"), 0, 1.25});
    TTestGrid grid;
    // Adds one column for each kind in the order of the enumeration, so a kind's value is also its
    // column index below.
    for (int k = 0; k < GridColumnTypeCount; ++k)
        grid.Columns().Add()->SetGridColType(static_cast<TGridColumnType>(k));
    // These lists are used by index, so the objects can stay null: a count of 0 shows "keins" and
    // 1 shows "eins".
    TStringList strings;
    strings.AddObject(QStringLiteral("keins"), nullptr);
    strings.AddObject(QStringLiteral("eins"), nullptr);
    grid.Columns().Items(gctUpDownList)->SetStrings(strings);
    grid.Columns().Items(gctDropDownList)->SetStrings(strings);
    grid.SetExternData(&pool);
    EXPECT_EQ(grid.RowCount(), 2);
    // The handlers get the pool's record as the item and read it without a null check, so they may
    // run only for rows that have a record.
    grid.OnGetText = [](TInputGrid*, int32_t, int32_t, void* Item, QString& Text, bool& OK) {
        Text = static_cast<TRecord*>(Item)->Name;
        OK = true;
    };
    grid.OnGetValue = [](TInputGrid*, int32_t, int32_t, void* Item, int32_t& Value, bool& OK) {
        Value = static_cast<TRecord*>(Item)->Count;
        OK = true;
    };
    grid.OnGetFloat = [](TInputGrid*, int32_t, int32_t, void* Item, double& Value, bool& OK) {
        Value = static_cast<TRecord*>(Item)->Price;
        OK = true;
    };
    // Row 1 is "Birne" with count 0 and price 1.25. The zero matters: an accepted 0 must show as
    // "0" and pick the first list entry instead of counting as no answer.
    std::vector<QString> row;
    for (int k = 0; k < GridColumnTypeCount; ++k)
        row.push_back(grid.CellText(k, 1));
    EXPECT_EQ(row[gctFixText], QStringLiteral("Birne"));
    EXPECT_EQ(row[gctEditFloat], QStringLiteral("1,25"));
    EXPECT_EQ(row[gctFloatInput], QStringLiteral("1,25"));
    EXPECT_EQ(row[gctIntInput], QStringLiteral("0"));
    EXPECT_EQ(row[gctDropDownList], QStringLiteral("keins"));
    EXPECT_EQ(row[gctUpDownList], QStringLiteral("keins"));
    // No date handler is set, so the date column falls back to the record's text.
    EXPECT_EQ(row[gctEditDate], QStringLiteral("Birne"));
    EXPECT_EQ(row[gctCheckBox], QString());
    EXPECT_EQ(grid.CellText(gctUpDownList, 0), QStringLiteral("eins"));
    // a grown row count grows the pool with nil entries; the own list is no longer read
    grid.SetRowCount(3);
    EXPECT_EQ(pool.Count(), 3);
    // The added row has no record, so no cell text may be read from it while the handlers above
    // are set.
    EXPECT_EQ(grid.Item(2), nullptr);
    // Shrinking takes the empty entry out of the pool again before the pool is unbound.
    grid.SetRowCount(2);
    grid.SetData(TList<void>());
    // Setting an own list releases the pool, which keeps its two records. The own list is empty,
    // so row 0 has no item any more.
    EXPECT_EQ(grid.ExternData(), nullptr);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(grid.Item(0), nullptr);
}

} // namespace

} // namespace InputGridTest
