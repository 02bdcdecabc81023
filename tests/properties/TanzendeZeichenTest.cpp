// The dancing characters frame: random values, the list buttons, the grids and the inputs, on a
// text style and on a field that keeps the values itself.
#include "TestSupport.h"
#include "fills/ui/Frame_PatternFill.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Colors.h"
#include "properties/Frame_TanzendeZeichen.h"
#include "text/SchriftInfo.h"
#include "text/StyleZeichen.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace TanzendeZeichenTest {

namespace {

// Random(n) answers a fixed value (clamped below n): 0 gives the lowest value, -Max.
int32_t GLowValue = 0;
// The clamp keeps each answer inside the range a caller asks for: with GLowValue 3 a Range of 200
// gives 3, a Range of 2 gives 1, and an empty or negative Range gives 0.
int32_t LowSource(int32_t Range)
{
    return Range < 1 ? 0 : std::min(GLowValue, Range - 1);
}

// Installs the fixed source for the lifetime of the object. Keep one alive at a time: the value
// sits in the shared GLowValue, and the destructor clears the source instead of putting an earlier
// one back.
class TFixedRandom
{
public:
    explicit TFixedRandom(int32_t Value)
    {
        // The value has to be in place before the source is installed, because LowSource reads it
        // on each call.
        GLowValue = Value;
        SetRandomSource(&LowSource);
    }
    ~TFixedRandom() { SetRandomSource(nullptr); }
};

// Tenths as integers, so that values compare exactly.
int32_t Tenths(float Value)
{
    // Rounding to the nearest integer matters here: 9.9f times ten is slightly below 99, so a
    // plain cast would give 98.
    return int32_t(std::lround(double(Value) * 10));
}

std::vector<int32_t> Tenths(const std::vector<float>& Values)
{
    std::vector<int32_t> result;
    for (float v : Values)
        result.push_back(Tenths(v));
    return result;
}

std::vector<std::pair<int32_t, int32_t>> Tenths(const TPointFDynArray& Values)
{
    std::vector<std::pair<int32_t, int32_t>> result;
    for (const TGPPointF& p : Values)
        result.emplace_back(Tenths(p.X), Tenths(p.Y));
    return result;
}

// A picture-font text field stand-in: the values and counters of the calls the frame makes.
struct TFakeFeldWerte
{
    TSchriftInfo FWerte;
};

// The values come from a base class and not from a member, since bases are built before members
// and in the order listed. That way FWerte exists by the time it is passed to the TStyleZeichen
// constructor.
class TFakeFeld : private TFakeFeldWerte, public TStyleZeichen
{
public:
    TFakeFeld() : TStyleZeichen(FWerte) {}
    void ResetTextChars() override { ++FResets; }
    void Invalidate() override { ++FInvalidates; }

    // Both counters start at zero with each new fake, so a test that makes one per case reads the
    // calls of that case directly.
    int32_t FResets = 0;
    int32_t FInvalidates = 0;
};

// Gives widget coordinates, as the simulated mouse events expect them. Row can be left out for the
// rotation grid, while the offset grid has X in row 0 and Y in row 1.
QPoint CellCenter(TValueGrid* Grid, int32_t Col, int32_t Row = 0)
{
    return Grid->CellRect(Col, Row).center();
}

// A button is triggered through click(), which needs no position and does nothing while the button
// is disabled. Other widgets get a real mouse click in their middle.
void Click(QWidget* Widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Widget))
        button->click();
    else
        QTest::mouseClick(Widget, Qt::LeftButton, {}, Widget->rect().center());
}

// Types Text into the input and confirms it with Return.
void Enter(TFloatInput* Input, const QString& Text)
{
    Input->Edit()->setFocus();
    // Selecting the old text makes the typed keys replace it. Without this a typed 7 would be
    // added to the value already shown.
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// Presses in the first row of column From and releases at To without any move event in between, so
// the grid has to work out the drop target from the release position. To may lie outside the
// cells.
void Drag(TValueGrid* Grid, int32_t From, QPoint To)
{
    QTest::mousePress(Grid, Qt::LeftButton, {}, CellCenter(Grid, From));
    QTest::mouseRelease(Grid, Qt::LeftButton, {}, To);
}

class TanzendeZeichenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new style has both switches off, and the delete button stays disabled then however
        // many values there are, so the switches go on before the style is loaded.
        FInfo.SetCharRotate(true);
        FInfo.SetCharOffset(true);
        // Connected before SetInfos, so that an event raised by the loading itself would be
        // counted and noticed.
        FFrame.OnChangeZeichen = [this](QObject*) { ++FChanges; };
        FFrame.SetInfos(&FInfo);
        FFrame.show();
        // Handles the pending show and layout events, so that the tests click and drag on widgets
        // that already have their geometry.
        QApplication::processEvents();
    }

    // The tests build on the values of a new style: rotations -5 and 5 with a maximum of 10,
    // offsets (0, 2) and (0, -2) with maxima of 9.9. Declared before the frame, it is destroyed
    // after the frame that was given its address.
    TSchriftInfo FInfo;
    TFraTanzendeZeichen FFrame;
    int32_t FChanges = 0;
};

TEST(RandomZeichenWertTest, SeededValuesAreTenthsFromMinusMaxBelowMax)
{
    struct Case
    {
        float Max;
        int32_t Low;  // tenths
        int32_t High; // tenths
    };
    // The upper end is exclusive: a maximum of 10 allows -10.0 to 9.9, which is 200 different
    // tenths, and 0.5 allows -0.5 to 0.4, which is ten. A maximum of 0 leaves 0 as the one
    // possible value.
    const Case cases[] = {{10, -100, 99}, {9.9f, -99, 98}, {0.5f, -5, 4}, {0, 0, 0}};
    for (const Case& c : cases) {
        // Seeding again for each maximum makes every row repeatable and independent of the rows
        // before it.
        RandSeed(20261217);
        std::set<int32_t> seen;
        for (int32_t i = 0; i < 20000; ++i) {
            const float v = RandomZeichenWert(c.Max);
            const double tenths = double(v) * 10;
            // Checked before rounding, because Tenths would hide a stray fraction such as 0.04.
            ASSERT_NEAR(tenths, std::round(tenths), 1e-3) << c.Max;
            seen.insert(Tenths(v));
        }
        EXPECT_EQ(*seen.begin(), c.Low) << c.Max;
        EXPECT_EQ(*seen.rbegin(), c.High) << c.Max;
        // Together with the two end values this proves that no tenth is left out. With 20000 draws
        // over at most 200 values each one is expected about a hundred times or more.
        EXPECT_EQ(int32_t(seen.size()), c.High - c.Low + 1) << c.Max;
    }
}

TEST_F(TanzendeZeichenTest, LoadingShowsTheStyleAndRaisesNothing)
{
    EXPECT_EQ(FChanges, 0);
    EXPECT_EQ(FFrame.DGRotates()->ColCount(), 2);
    EXPECT_EQ(FFrame.DGRotates()->Col(), 0);
    EXPECT_DOUBLE_EQ(FFrame.FIAktRotate()->Value(), -5);
    EXPECT_DOUBLE_EQ(FFrame.FIMaxRotate()->Value(), 10);
    EXPECT_EQ(FFrame.DGOffsets()->ColCount(), 2);
    EXPECT_EQ(FFrame.DGOffsets()->RowCount(), 2);
    EXPECT_NEAR(FFrame.FIAktOffsetY()->Value(), 2, 1e-6);
    EXPECT_NEAR(FFrame.FIMaxOffsetX()->Value(), 9.9, 1e-6);
    // The expected heights leave room for a horizontal scroll bar. With a bar of 14 pixels the
    // rotation row is 40 - 14 = 26 high and each of the two offset rows (64 - 14) / 2 = 25.
    const int32_t sb = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(FFrame.DGRotates()->DefaultRowHeight(), 40 - sb);
    EXPECT_EQ(FFrame.DGOffsets()->DefaultRowHeight(), (64 - sb) / 2);

    // Another style with the switches off, a third value, the second column selected before.
    FFrame.DGRotates()->SetCol(1);
    TSchriftInfo other;
    // Adds to the two values the new style already holds, hence the three columns expected below.
    other.CharRotatesAdd(3);
    FFrame.SetInfos(&other);
    EXPECT_EQ(FChanges, 0);
    EXPECT_FALSE(FFrame.CPRotate()->Checked());
    EXPECT_EQ(FFrame.DGRotates()->ColCount(), 3);
    // Column 1 was selected before the load, so a 0 here shows that loading goes back to the first
    // column.
    EXPECT_EQ(FFrame.DGRotates()->Col(), 0);
    // Three values would be enough for deleting; the button is off because the rotation switch of
    // this style is off.
    EXPECT_FALSE(FFrame.BtnRotDelete()->isEnabled());
}

// Each control changes the style as it should and raises exactly one change event.
TEST_F(TanzendeZeichenTest, EachControlChangesTheStyleOnce)
{
    // One row per control. Both lists are given in full for every row, so a rotation button that
    // also touched the offsets would fail, and Check adds what the lists can't show, such as the
    // selected column or a switch.
    struct Case
    {
        const char* Name;
        std::function<void(TFraTanzendeZeichen&)> Act;
        std::vector<int32_t> Rotates;                     // tenths
        std::vector<std::pair<int32_t, int32_t>> Offsets; // tenths
        std::function<void(const TSchriftInfo&, TFraTanzendeZeichen&)> Check;
    };
    // The lists of a new style, used by rows whose control must leave that list alone.
    const std::vector<int32_t> rot0 = {-50, 50};
    const std::vector<std::pair<int32_t, int32_t>> off0 = {{0, 20}, {0, -20}};
    const std::vector<Case> cases = {
        {"rotation off", [](auto& f) { Click(f.CPRotate()->CheckBox()); }, rot0, off0,
         [](const TSchriftInfo& i, auto&) { EXPECT_FALSE(i.CharRotate()); }},
        {"append rotation",
         [](auto& f) { Click(f.BtnRotAdd()); },
         {-50, 50, -100},
         off0,
         [](const TSchriftInfo&, auto& f) {
             // The appended value becomes the current column, and the input follows it: random 0
             // with a maximum of 10 gives -10.
             EXPECT_EQ(f.DGRotates()->Col(), 2);
             EXPECT_DOUBLE_EQ(f.FIAktRotate()->Value(), -10);
         }},
        {"insert rotation at the second",
         [](auto& f) {
             f.DGRotates()->SetCol(1);
             Click(f.BtnRotInsert());
         },
         {-50, -100, 50},
         off0,
         [](const TSchriftInfo&, auto& f) {
             // The new value takes the place of the selected one, which moves right, so the index
             // stays 1 and now names the new value: {-5, 5} becomes {-5, -10, 5}.
             EXPECT_EQ(f.DGRotates()->Col(), 1);
             EXPECT_DOUBLE_EQ(f.FIAktRotate()->Value(), -10);
         }},
        {"delete the second rotation",
         [](auto& f) {
             f.DGRotates()->SetCol(1);
             Click(f.BtnRotDelete());
         },
         {-50},
         off0,
         [](const TSchriftInfo&, auto& f) {
             EXPECT_EQ(f.DGRotates()->ColCount(), 1);
             // A single value is left, and the last one can't be deleted.
             EXPECT_FALSE(f.BtnRotDelete()->isEnabled());
         }},
        {"rotations to the count of 6",
         [](auto& f) {
             // With a count of 6 the two existing values stay in front and four random ones of -10
             // are added behind them.
             f.OnGetCharCount = [](QObject*) { return 6; };
             Click(f.BtnRotAnzahl());
         },
         {-50, 50, -100, -100, -100, -100},
         off0,
         [](const TSchriftInfo&, auto& f) { EXPECT_EQ(f.DGRotates()->ColCount(), 6); }},
        {"random rotations", [](auto& f) { Click(f.BtnRotZufall()); }, {-100, -100}, off0, {}},
        {"current rotation",
         [](auto& f) { Enter(f.FIAktRotate(), QStringLiteral("7")); },
         {70, 50},
         off0,
         {}},
        {"maximum rotation keeps the values", [](auto& f) { Enter(f.FIMaxRotate(), QStringLiteral("20")); },
         rot0, off0, [](const TSchriftInfo& i, auto&) { EXPECT_FLOAT_EQ(i.CharMaxRotate(), 20); }},
        {"drag a rotation",
         [](auto& f) { Drag(f.DGRotates(), 0, CellCenter(f.DGRotates(), 1)); },
         {50, -50},
         off0,
         [](const TSchriftInfo&, auto& f) { EXPECT_EQ(f.DGRotates()->Col(), 1); }},
        {"offsets off", [](auto& f) { Click(f.CPOffset()->CheckBox()); }, rot0, off0,
         [](const TSchriftInfo& i, auto&) { EXPECT_FALSE(i.CharOffset()); }},
        {"append offset",
         [](auto& f) { Click(f.BtnOffAdd()); },
         rot0,
         {{0, 20}, {0, -20}, {-99, -99}},
         [](const TSchriftInfo&, auto& f) {
             // Both coordinates are drawn, each against its own maximum of 9.9, so random 0 gives
             // (-9.9, -9.9).
             EXPECT_EQ(f.DGOffsets()->Col(), 2);
             EXPECT_NEAR(f.FIAktOffsetX()->Value(), -9.9, 1e-6);
             EXPECT_NEAR(f.FIAktOffsetY()->Value(), -9.9, 1e-6);
         }},
        {"insert offset at the first",
         [](auto& f) { Click(f.BtnOffInsert()); },
         rot0,
         {{-99, -99}, {0, 20}, {0, -20}},
         [](const TSchriftInfo&, auto& f) { EXPECT_EQ(f.DGOffsets()->Col(), 0); }},
        {"delete the first offset",
         [](auto& f) { Click(f.BtnOffDelete()); },
         rot0,
         {{0, -20}},
         [](const TSchriftInfo&, auto& f) { EXPECT_NEAR(f.FIAktOffsetY()->Value(), -2, 1e-6); }},
        {"offsets to the count of 3",
         [](auto& f) {
             f.OnGetCharCount = [](QObject*) { return 3; };
             Click(f.BtnOffAnzahl());
         },
         rot0,
         {{0, 20}, {0, -20}, {-99, -99}},
         {}},
        {"random offsets", [](auto& f) { Click(f.BtnOffZufall()); }, rot0, {{-99, -99}, {-99, -99}}, {}},
        {"current offset X",
         [](auto& f) {
             // Selects the second offset first, so the row also proves that the input writes to
             // the current column: (0, -2) becomes (3, -2), with Y and the first offset as they
             // were.
             f.DGOffsets()->SetCol(1);
             Enter(f.FIAktOffsetX(), QStringLiteral("3"));
         },
         rot0,
         {{0, 20}, {30, -20}},
         {}},
        {"current offset Y",
         [](auto& f) { Enter(f.FIAktOffsetY(), QStringLiteral("-4")); },
         rot0,
         {{0, -40}, {0, -20}},
         {}},
        {"maximum offset X", [](auto& f) { Enter(f.FIMaxOffsetX(), QStringLiteral("5")); }, rot0, off0,
         [](const TSchriftInfo& i, auto&) {
             // The two maxima are separate: setting X to 5 must leave Y at 9.9.
             EXPECT_FLOAT_EQ(i.CharMaxOffsetX(), 5);
             EXPECT_NEAR(i.CharMaxOffsetY(), 9.9, 1e-6);
         }},
        {"maximum offset Y", [](auto& f) { Enter(f.FIMaxOffsetY(), QStringLiteral("1")); }, rot0, off0,
         [](const TSchriftInfo& i, auto&) { EXPECT_FLOAT_EQ(i.CharMaxOffsetY(), 1); }},
        {"drag an offset",
         [](auto& f) { Drag(f.DGOffsets(), 1, CellCenter(f.DGOffsets(), 0, 1)); },
         rot0,
         {{0, -20}, {0, 20}},
         [](const TSchriftInfo&, auto& f) { EXPECT_EQ(f.DGOffsets()->Col(), 0); }},
    };
    // Must stay alive for the whole loop. It turns every drawn rotation into -10 and every drawn
    // offset into (-9.9, -9.9), which the expected lists rely on.
    const TFixedRandom random(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchriftInfo info;
        info.SetCharRotate(true);
        info.SetCharOffset(true);
        // The frame is shared by all rows, so a count handler set by an earlier row has to be
        // removed.
        FFrame.OnGetCharCount = nullptr;
        FFrame.SetInfos(&info);
        // Reset after the loading, so that the count belongs to the action alone.
        FChanges = 0;
        c.Act(FFrame);
        EXPECT_EQ(FChanges, 1);
        EXPECT_EQ(Tenths(info.CharRotates()), c.Rotates);
        EXPECT_EQ(Tenths(info.CharOffsets()), c.Offsets);
        if (c.Check)
            c.Check(info, FFrame);
    }
}

TEST_F(TanzendeZeichenTest, CountButtonKeepsTheFirstValuesAndAsksTheHost)
{
    struct Case
    {
        int32_t Before;
        std::function<int32_t(QObject*)> Count;
        int32_t After;
        int32_t Events;
    };
    // Growing keeps the old values and fills up, shrinking from 7 to 4 drops the last three.
    // Without a handler the count is 4, and a list that already has 4 values raises no event.
    const Case cases[] = {{2, [](QObject*) { return 6; }, 6, 1},
                          {7, [](QObject*) { return 4; }, 4, 1},
                          {2, nullptr, 4, 1},
                          {4, nullptr, 4, 0}};
    // With a maximum of 10 the draw covers 200 tenths from -100 on, so the answer 3 gives -97
    // tenths, the -9.7 expected for each added value.
    const TFixedRandom random(3);
    for (const Case& c : cases) {
        TSchriftInfo info;
        info.SetCharRotate(true);
        std::vector<float> values;
        // Numbers the values 1, 2, 3 and so on, so that a kept value can be told from a moved one
        // and from a drawn one.
        for (int32_t i = 0; i < c.Before; ++i)
            values.push_back(float(i + 1));
        info.SetCharRotates(values);
        FFrame.SetInfos(&info);
        FFrame.OnGetCharCount = c.Count;
        FChanges = 0;
        Click(FFrame.BtnRotAnzahl());
        // Stops the test on a wrong size, since the loop below indexes the list up to After.
        ASSERT_EQ(int32_t(info.CharRotates().size()), c.After) << c.Before;
        for (int32_t i = 0; i < c.After; ++i)
            EXPECT_FLOAT_EQ(info.CharRotates()[i], i < c.Before ? float(i + 1) : -9.7f)
                << c.Before << " " << i;
        EXPECT_EQ(FFrame.DGRotates()->ColCount(), c.After);
        EXPECT_EQ(FChanges, c.Events);
    }
}

TEST_F(TanzendeZeichenTest, DeleteButtonFollowsCountAndSwitch)
{
    EXPECT_TRUE(FFrame.BtnRotDelete()->isEnabled());
    // Goes from two values to one, the point at which the button has to turn itself off.
    Click(FFrame.BtnRotDelete());
    EXPECT_FALSE(FFrame.BtnRotDelete()->isEnabled());
    Click(FFrame.BtnRotAdd());
    EXPECT_TRUE(FFrame.BtnRotDelete()->isEnabled());
    // There are two values again, so here the switch alone disables the button.
    Click(FFrame.CPRotate()->CheckBox());
    EXPECT_FALSE(FFrame.BtnRotDelete()->isEnabled());
    // Switching on again brings the same values and the button back.
    const std::vector<float> kept = FInfo.CharRotates();
    Click(FFrame.CPRotate()->CheckBox());
    EXPECT_TRUE(FFrame.BtnRotDelete()->isEnabled());
    EXPECT_EQ(FInfo.CharRotates(), kept);
}

TEST_F(TanzendeZeichenTest, DropOutsideTheCellsOrOnItselfIsRefused)
{
    TValueGrid* grid = FFrame.DGRotates();
    // The first point is inside the grid but right of the last cell, the second is below the
    // widget, and the third is the cell the drag starts from.
    const QPoint outside[] = {QPoint(grid->width() - 3, CellCenter(grid, 0).y()),
                              QPoint(5, grid->height() + 20), CellCenter(grid, 0)};
    for (const QPoint& p : outside) {
        Drag(grid, 0, p);
        // The same style is used for all three drops, so one that was wrongly accepted would show
        // at once as {5, -5}.
        EXPECT_EQ(Tenths(FInfo.CharRotates()), (std::vector<int32_t>{-50, 50}));
    }
    EXPECT_EQ(FChanges, 0);
}

// Leaving an input confirms its value again; only a new value is a change, also after another
// style was loaded while the input had the focus.
TEST_F(TanzendeZeichenTest, LeavingAnInputUnchangedRaisesNothing)
{
    Enter(FFrame.FIMaxRotate(), QStringLiteral("12"));
    EXPECT_EQ(FChanges, 1);
    // Moving the focus makes the maximum input confirm its 12 a second time, which must not count
    // as a change.
    FFrame.FIAktRotate()->Edit()->setFocus();
    FFrame.FIAktOffsetX()->Edit()->setFocus();
    TSchriftInfo other;
    other.SetCharOffset(true);
    // The offset X input has the focus during this load. When it loses the focus below, it must
    // not carry a value over from the first style or report a change.
    FFrame.SetInfos(&other);
    FFrame.FIMaxOffsetY()->Edit()->setFocus();
    EXPECT_EQ(FChanges, 1);
    EXPECT_FLOAT_EQ(FInfo.CharMaxRotate(), 12);
    EXPECT_EQ(Tenths(other.CharOffsets()), (std::vector<std::pair<int32_t, int32_t>>{{0, 20}, {0, -20}}));
}

TEST_F(TanzendeZeichenTest, SelectingACellShowsItsValue)
{
    // The click goes to the lower row, yet it selects the whole column: the offset (0, -2) becomes
    // current.
    QTest::mouseClick(FFrame.DGOffsets(), Qt::LeftButton, {}, CellCenter(FFrame.DGOffsets(), 1, 1));
    EXPECT_EQ(FFrame.DGOffsets()->Col(), 1);
    EXPECT_NEAR(FFrame.FIAktOffsetY()->Value(), -2, 1e-6);
    QTest::mouseClick(FFrame.DGRotates(), Qt::LeftButton, {}, CellCenter(FFrame.DGRotates(), 1));
    EXPECT_DOUBLE_EQ(FFrame.FIAktRotate()->Value(), 5);
    EXPECT_EQ(FChanges, 0);
}

// In field mode every change of a list or a switch drops the laid-out characters; editing the
// current offset also redraws the field at once.
TEST(TanzendeZeichenFeldTest, FieldModeResetsTheCharacters)
{
    struct Case
    {
        const char* Name;
        std::function<void(TFraTanzendeZeichen&)> Act;
        // Expected calls on the field. A new maximum leaves the values as they are and so needs no
        // reset, although it still raises the change event.
        int32_t Resets;
        int32_t Invalidates;
    };
    const Case cases[] = {
        {"rotation off", [](auto& f) { Click(f.CPRotate()->CheckBox()); }, 1, 0},
        {"append", [](auto& f) { Click(f.BtnRotAdd()); }, 1, 0},
        {"delete", [](auto& f) { Click(f.BtnOffDelete()); }, 1, 0},
        {"count", [](auto& f) { Click(f.BtnOffAnzahl()); }, 1, 0},
        {"random", [](auto& f) { Click(f.BtnRotZufall()); }, 1, 0},
        {"current rotation", [](auto& f) { Enter(f.FIAktRotate(), QStringLiteral("3")); }, 1, 0},
        {"current offset", [](auto& f) { Enter(f.FIAktOffsetX(), QStringLiteral("2")); }, 1, 1},
        {"maximum", [](auto& f) { Enter(f.FIMaxRotate(), QStringLiteral("4")); }, 0, 0},
        {"drag", [](auto& f) { Drag(f.DGRotates(), 0, CellCenter(f.DGRotates(), 1)); }, 1, 0},
    };
    const TFixedRandom random(0);
    TFraTanzendeZeichen frame;
    int32_t changes = 0;
    frame.OnChangeZeichen = [&](QObject*) { ++changes; };
    frame.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFakeFeld feld;
        feld.SetCharRotate(true);
        feld.SetCharOffset(true);
        TSchriftInfo style;
        frame.SetInfos(&style);
        // Loading the field after a style has to switch the frame over completely: Info() turns
        // null and Feld() names the field.
        frame.SetInfos(&feld);
        EXPECT_EQ(frame.Info(), nullptr);
        EXPECT_EQ(frame.Feld(), &feld);
        changes = 0;
        c.Act(frame);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(feld.FResets, c.Resets);
        EXPECT_EQ(feld.FInvalidates, c.Invalidates);
        // The style shown before is not touched.
        EXPECT_EQ(Tenths(style.CharRotates()), (std::vector<int32_t>{-50, 50}));
        // The style was loaded with its rotation switch off, so a control still writing to it
        // would be caught by this line or by the values.
        EXPECT_FALSE(style.CharRotate());
    }
}

TEST(TanzendeZeichenFeldTest, EditingTheCurrentOffsetUpdatesTheField)
{
    TFakeFeld feld;
    feld.SetCharOffset(true);
    TFraTanzendeZeichen frame;
    frame.show();
    frame.SetInfos(&feld);
    frame.DGOffsets()->SetCol(1);
    // The input must change Y of the selected second offset and nothing else: (0, -2) becomes (0,
    // 5).
    Enter(frame.FIAktOffsetY(), QStringLiteral("5"));
    EXPECT_EQ(Tenths(feld.CharOffsets()), (std::vector<std::pair<int32_t, int32_t>>{{0, 20}, {0, 50}}));
    EXPECT_EQ(feld.FInvalidates, 1);
}

} // namespace

// Both column grids: the keys move the current column and scroll it into view; past the ends the
// colour grid stays on its end and raises the selection again, the value grid ignores the key.
TEST(ColumnGrids, KeysMoveTheCurrentColumnIntoView)
{
    TFillColorGrid colours;
    TValueGrid values;
    struct TCase
    {
        const char* Name;
        TColumnGrid* Grid;
        // Wraps the assignment of OnSelectCell, whose handler takes a different grid type in each
        // class, so that the loop can count selections the same way for both.
        std::function<void(std::function<void()>)> OnSelect;
        bool RaisedPastStart;
    };
    const std::vector<TCase> cases = {
        {"colours", &colours,
         [&](std::function<void()> F) { colours.OnSelectCell = [F](TFillColorGrid*, int32_t) { F(); }; },
         true},
        {"values", &values,
         [&](std::function<void()> F) { values.OnSelectCell = [F](TValueGrid*, int32_t) { F(); }; }, false},
    };
    for (const TCase& c : cases) {
        TColumnGrid* grid = c.Grid;
        // Room for about three of the twelve columns, so that reaching the last one forces the
        // grid to scroll.
        grid->resize(3 * grid->DefaultColWidth() + 4, 60);
        grid->SetColCount(12);
        int selects = 0;
        // Attached after the set-up, so that the keys alone are counted.
        c.OnSelect([&] { ++selects; });
        QTest::keyClick(grid, Qt::Key_End);
        EXPECT_EQ(grid->Col(), 11) << c.Name;
        EXPECT_GT(grid->LeftCol(), 0) << c.Name;
        QTest::keyClick(grid, Qt::Key_Left);
        EXPECT_EQ(grid->Col(), 10) << c.Name;
        QTest::keyClick(grid, Qt::Key_Home);
        EXPECT_EQ(grid->Col(), 0) << c.Name;
        EXPECT_EQ(grid->LeftCol(), 0) << c.Name;
        QTest::keyClick(grid, Qt::Key_Right);
        EXPECT_EQ(grid->Col(), 1) << c.Name;
        // One selection each for End, Left, Home and Right.
        EXPECT_EQ(selects, 4) << c.Name;
        // Home moves from column 1 to 0 and is the fifth selection. The Left after it has nowhere
        // to go, so it makes a sixth in the colour grid and none in the value grid.
        QTest::keyClick(grid, Qt::Key_Home);
        QTest::keyClick(grid, Qt::Key_Left);
        EXPECT_EQ(grid->Col(), 0) << c.Name;
        EXPECT_EQ(selects, c.RaisedPastStart ? 6 : 5) << c.Name;
    }
}

} // namespace TanzendeZeichenTest
