/*
 * Checks the integer and float up-downs together with their number edits: stepping, scaling by
 * modifier keys, ranges, binding and the order of change events. Steps come from clicks on the
 * spin buttons, from arrow keys sent to the edit or from typed text. The value event follows each
 * accepted step, while the after event closes a whole action, such as a held key, once. Most tests
 * record these events as short names and compare the sequence.
 */
#include "foundation/widgets/UpDownNum.h"

#include "NumInputTestSupport.h"
#include "TestSupport.h"

#include <QtWidgets/QLineEdit>

#include <memory>
#include <vector>

namespace UpDownNumTest {

using namespace numtest;

namespace {

class UpDownNumTest : public GermanNumbers
{
};

void Press(TSpinBtn* B)
{
    // Both halves are needed: the press makes the step, and the release ends the action, which
    // raises the after event. The timer does not move in between, so there is no repetition.
    Mouse(B, QEvent::MouseButtonPress, QPoint(2, 2));
    Mouse(B, QEvent::MouseButtonRelease, QPoint(2, 2));
}

// Records the change events of an up-down as short names.
template <class UD> std::vector<QString>* Record(UD* U)
{
    // The caller owns the vector. The handlers keep its bare address, so it must live as long as
    // the control raises events.
    auto* log = new std::vector<QString>;
    U->OnChangeText = [log](QObject*) { log->push_back("text"); };
    U->OnChangeValue = [log](QObject*) { log->push_back("value"); };
    U->OnAfterChanging = [log](QObject*) { log->push_back("after"); };
    return log;
}

} // namespace

TEST_F(UpDownNumTest, StepsClampOrWrapAtTheEnds)
{
    struct Case
    {
        int32_t start;
        bool up, wrap;
        int32_t expected;
    };
    // The step is 3 in the range 0 to 10. From 9 the target 12 becomes 10, or 0 with wrapping: a
    // wrap lands on the opposite end and does not carry the excess over. From 4 the target 7 fits,
    // so wrapping plays no part.
    const std::vector<Case> cases = {
        {9, true, false, 10}, {9, true, true, 0}, {1, false, false, 0},
        {1, false, true, 10}, {4, true, true, 7},
    };
    for (const Case& c : cases) {
        TUpDownInt ud;
        ud.SetMax(10);
        ud.SetIncrement(3);
        ud.SetWrap(c.wrap);
        ud.SetPosition(c.start);
        std::vector<int32_t> wraps;
        ud.OnWrap = [&](QObject*, int32_t v) { wraps.push_back(v); };
        Press(c.up ? ud.BtnUp() : ud.BtnDown());
        EXPECT_EQ(ud.Position(), c.expected) << c.start << " " << c.up << " " << c.wrap;
        // OnWrap is expected once, with the new value, and just when wrapping is on and the raw
        // target leaves the range.
        const bool wrapped = c.wrap && (c.start + (c.up ? 3 : -3) > 10 || c.start + (c.up ? 3 : -3) < 0);
        EXPECT_EQ(wraps, wrapped ? std::vector<int32_t>{c.expected} : std::vector<int32_t>{});
    }
}

TEST_F(UpDownNumTest, ModifierKeysScaleTheStep)
{
    struct IntCase
    {
        int32_t increment;
        TShiftState shift;
        int32_t expected;
    };
    // The position starts at 0, so it equals the step afterwards. Ctrl takes a tenth if that is
    // whole: 50 becomes 5, but 5 stays 5. Shift multiplies by ten and wins over Ctrl when both are
    // held.
    const std::vector<IntCase> ints = {
        {5, ssCtrl, 5}, {50, ssCtrl, 5}, {5, ssShift, 50}, {50, ssShift | ssCtrl, 500}, {10, 0, 10},
    };
    for (const IntCase& c : ints) {
        TUpDownInt ud;
        ud.SetMax(100000);
        ud.SetIncrement(c.increment);
        InjectedShift() = c.shift;
        Press(ud.BtnUp());
        EXPECT_EQ(ud.Position(), c.expected) << c.increment << " " << c.shift;
    }
    struct FloatCase
    {
        double increment;
        TPrecision precision;
        TShiftState shift;
        double expected;
    };
    // For floats the tenth must fit the precision: 0.1 becomes 0.01 with two decimals, but 0.05
    // stays because 0.005 would need three. With precision 5 the step 1 stays as it is, so a tenth
    // that would fit is not enough.
    const std::vector<FloatCase> floats = {
        {0.1, 2, ssCtrl, 0.01}, {0.05, 2, ssCtrl, 0.05},  {1, 5, ssCtrl, 1},    {10, 0, ssCtrl, 1},
        {1, 1, ssCtrl, 0.1},    {0.01, 3, ssCtrl, 0.001}, {0.5, 1, ssShift, 5},
    };
    for (const FloatCase& c : floats) {
        TUpDownFloat ud;
        ud.SetPrecision(c.precision);
        ud.SetIncrement(c.increment);
        InjectedShift() = c.shift;
        Press(ud.BtnUp());
        EXPECT_DOUBLE_EQ(ud.Position(), c.expected) << c.increment << " " << c.precision;
    }
}

TEST_F(UpDownNumTest, BeforeChangingMayReplaceTheValue)
{
    QWidget form;
    auto* edit = new TNumEdit(&form);
    auto* ud = new TUpDownInt(&form);
    ud->SetAssociate(edit);
    ud->SetPosition(6);
    // The new value comes by reference, so the handler can replace the 7 reached from 6, and the
    // edit then shows the replacement.
    ud->OnBeforeChanging = [](QObject*, bool&, int32_t& v) {
        if (v == 7)
            v = 8;
    };
    Press(ud->BtnUp());
    EXPECT_EQ(ud->Position(), 8);
    EXPECT_EQ(edit->text(), "8");

    auto* fedit = new TFloatEdit(&form);
    auto* fud = new TUpDownFloat(&form);
    fud->SetAssociate(fedit);
    fud->SetPosition(6);
    fud->OnBeforeChanging = [](QObject*, bool&, double& v) {
        if (v == 7)
            v = 8;
    };
    Press(fud->BtnUp());
    EXPECT_DOUBLE_EQ(fud->Position(), 8);
    EXPECT_EQ(fedit->text(), "8,00");

    // a veto leaves position and text
    fud->OnChanging = [](QObject*, bool& Allow) { Allow = false; };
    Press(fud->BtnUp());
    EXPECT_EQ(fedit->text(), "8,00");
}

TEST_F(UpDownNumTest, HeldArrowKeyReportsOnceAtRelease)
{
    QWidget form;
    auto* edit = new TNumEdit(&form);
    auto* ud = new TUpDownInt(&form);
    ud->SetAssociate(edit);
    ud->SetPosition(5);
    std::unique_ptr<std::vector<QString>> log(Record(ud));
    KeyDown(edit, Qt::Key_Up);
    for (int i = 0; i < 3; ++i) {
        // the platform's repetition: a release and a press, both marked as repeated
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
        // A release marked as repeated must not end the action; otherwise the after event would
        // come once per repetition.
        QCoreApplication::sendEvent(edit, &up);
        KeyDown(edit, Qt::Key_Up, QString(), true);
    }
    EXPECT_EQ(ud->BtnUp()->State(), sbsPressed);
    KeyUp(edit, Qt::Key_Up);
    // One first press and three repetitions make four steps, from 5 to 9.
    EXPECT_EQ(ud->Position(), 9);
    EXPECT_EQ(ud->BtnUp()->State(), sbsNormal);
    EXPECT_EQ(*log, (std::vector<QString>{"value", "value", "value", "value", "after"}));
}

TEST_F(UpDownNumTest, HeldSpinButtonReportsOnceAtRelease)
{
    QWidget form;
    auto* edit = new TNumEdit(&form);
    auto* ud = new TUpDownInt(&form);
    ud->SetAssociate(edit);
    ud->SetPosition(5);
    std::unique_ptr<std::vector<QString>> log(Record(ud));
    Mouse(ud->BtnUp(), QEvent::MouseButtonPress, QPoint(2, 2));
    // Steps fall at 0, 400, 500 and 600 ms, so 650 ms give four of them, and the after event waits
    // for the release.
    Timer.Advance(650);
    EXPECT_EQ(*log, (std::vector<QString>{"value", "value", "value", "value"}));
    Mouse(ud->BtnUp(), QEvent::MouseButtonRelease, QPoint(2, 2));
    EXPECT_EQ(ud->Position(), 9);
    EXPECT_EQ(*log, (std::vector<QString>{"value", "value", "value", "value", "after"}));

    // a single click reports at once, against the value before this press
    log->clear();
    Press(ud->BtnDown());
    EXPECT_EQ(*log, (std::vector<QString>{"value", "after"}));
    // a press that changes nothing reports nothing
    ud->SetPosition(0);
    log->clear();
    // The position already is at the lower end, so the step is clamped to the same value and
    // neither event is raised.
    Press(ud->BtnDown());
    EXPECT_TRUE(log->empty());
}

TEST_F(UpDownNumTest, TypingAndLeavingCommitsOnce)
{
    QWidget form;
    auto* edit = new TNumEdit(&form);
    auto* ud = new TUpDownInt(&form);
    auto* other = new QLineEdit(&form);
    other->move(0, 40);
    ud->SetAssociate(edit);
    // Focus changes reach the widgets just in an active window, without which this test could not
    // tell anything.
    if (!Activate(form))
        GTEST_SKIP() << "no active window on this platform";
    ud->SetPosition(5);
    std::unique_ptr<std::vector<QString>> log(Record(ud));
    edit->setFocus();
    other->setFocus();
    // Entering and leaving without typing must not count as a change.
    EXPECT_TRUE(log->empty());

    edit->setFocus();
    edit->selectAll();
    Type(edit, "12");
    other->setFocus();
    // Each typed character raises a text event, for "1" and "12", while the value is taken over
    // once, on leaving.
    EXPECT_EQ(*log, (std::vector<QString>{"text", "text", "value", "after"}));
    EXPECT_EQ(ud->Position(), 12);

    // a refused commit takes the focus back
    ud->OnChanging = [](QObject*, bool& Allow) { Allow = false; };
    edit->setFocus();
    Type(edit, "3");
    other->setFocus();
    // The focus is checked after the pending events have run, so that a return posted to the event
    // queue counts too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(UpDownNumTest, RangeWritersAndBinding)
{
    TUpDownInt ud;
    ud.SetMin(80);
    ud.SetMax(50);
    EXPECT_EQ(ud.Min(), 80);
    // SetMax accepts a value below Min and leaves Min alone, so the range may be inverted for a
    // while.
    EXPECT_EQ(ud.Max(), 50);
    TUpDownInt other;
    other.SetMin(120);
    // SetMin is held to a limit, here 99 while Max still has its initial value; the float version
    // below gives the same limit.
    EXPECT_EQ(other.Min(), 99);
    TUpDownFloat f;
    f.SetMin(150.5);
    EXPECT_DOUBLE_EQ(f.Min(), 99.0);
    // a form stores Max before Min
    TUpDownInt stored;
    stored.SetMax(-100);
    stored.SetMin(-1000);
    // Max dropped to -100 while Min was still higher. Had SetMax refused or adjusted that, a
    // stored negative range could not be read back.
    EXPECT_EQ(stored.Min(), -1000);
    EXPECT_EQ(stored.Max(), -100);

    QWidget form;
    auto* edit = new TNumEdit(&form);
    edit->setObjectName("EdBreite");
    auto* first = new TUpDownInt(&form);
    first->setObjectName("UdBreite");
    auto* second = new TUpDownInt(&form);
    auto* third = new TUpDownFloat(&form);
    first->SetAssociate(edit);
    EXPECT_EQ(ErrorMessageOf<Exception>([&] { second->SetAssociate(edit); }),
              "EdBreite ist bereits mit UdBreite verknüpft");
    // a control of the other kind may share it
    third->SetAssociate(edit);
    EXPECT_EQ(third->Associate(), edit);
    // Binding also moves the up-down to the right edge of its edit.
    EXPECT_EQ(first->x(), edit->x() + edit->width());
}

TEST_F(UpDownNumTest, FloatWorksWithoutAnAssociate)
{
    TUpDownFloat ud;
    ud.SetMin(0.1);
    ud.SetMax(5.0);
    ud.SetIncrement(0.1);
    ud.SetPrecision(1);
    ud.SetPosition(4.8);
    std::unique_ptr<std::vector<QString>> log(Record(&ud));
    std::vector<TUDBtnType> clicks;
    ud.OnClick = [&](QObject*, TUDBtnType b) { clicks.push_back(b); };
    Press(ud.BtnUp());
    Press(ud.BtnUp());
    Press(ud.BtnUp());
    EXPECT_DOUBLE_EQ(ud.Position(), 5.0);
    EXPECT_EQ(*log, (std::vector<QString>{"value", "after", "value", "after"}));
    // The steps go 4.9, 5.0 and then nowhere: the third press still counts as a click but changes
    // no value, so it leaves no events in the log.
    EXPECT_EQ(clicks, (std::vector<TUDBtnType>{btNext, btNext, btNext}));
    ud.SetPosition(9);
    EXPECT_DOUBLE_EQ(ud.Position(), 5.0);
    // a sum a hair beyond the bound still is the bound, also when wrapping
    ud.SetWrap(true);
    ud.SetMax(0.3);
    ud.SetPosition(0.2);
    Press(ud.BtnUp());
    // In binary 0.2 + 0.1 gives 0.30000000000000004, slightly above 0.3. Without a tolerance the
    // step would count as beyond Max and wrap to 0.1.
    EXPECT_DOUBLE_EQ(ud.Position(), 0.3);
}

} // namespace UpDownNumTest
