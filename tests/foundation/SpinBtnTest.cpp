/*
 * Drives a spin button with synthetic mouse events and a timer that the tests move by hand, then
 * an up-down control bound to a line edit. Clicks are recorded with the timer's own time, so the
 * repeat rhythm can be compared exactly and without waiting. The up-down tests cover both
 * directions: text in the edit is read back as the position, and a new position is written as
 * text. Handlers append to local vectors, which pins down the order of events as well as their
 * number.
 */
#include "foundation/widgets/SpinBtn.h"

#include "NumInputTestSupport.h"
#include "TestSupport.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

#include <vector>

namespace SpinBtnTest {

using namespace numtest;

namespace {

class SpinBtnTest : public GermanNumbers
{
};

const QPoint Inside(3, 3);
// The y of 40 lies below the buttons, which are 11 or 22 pixels high.
const QPoint Outside(3, 40);

} // namespace

TEST_F(SpinBtnTest, HeldButtonRepeatsAfter400AndEvery100Ms)
{
    TSpinBtn b(nullptr, sbkVertUp);
    std::vector<int32_t> clicks;
    b.OnClick = [&](QObject*) { clicks.push_back(Timer.Now); };
    Mouse(&b, QEvent::MouseButtonPress, Inside);
    Timer.Advance(1000);
    Mouse(&b, QEvent::MouseButtonRelease, Inside);
    Timer.Advance(500);
    // The press itself clicks at 0. The 500 ms after the release add nothing, so the release stops
    // the repetition.
    EXPECT_EQ(clicks, (std::vector<int32_t>{0, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(b.State(), sbsHot);
}

TEST_F(SpinBtnTest, LeavingPausesAndReturningResumes)
{
    TSpinBtn b(nullptr, sbkVertDown);
    std::vector<int32_t> clicks;
    b.OnClick = [&](QObject*) { clicks.push_back(Timer.Now); };
    Mouse(&b, QEvent::MouseButtonPress, Inside);
    Timer.Advance(450);
    Mouse(&b, QEvent::MouseMove, Outside);
    EXPECT_EQ(b.State(), sbsNormal);
    Timer.Advance(300);
    Mouse(&b, QEvent::MouseMove, Inside);
    EXPECT_EQ(b.State(), sbsPressed);
    Timer.Advance(100);
    Mouse(&b, QEvent::MouseMove, Outside);
    Mouse(&b, QEvent::MouseButtonRelease, Outside);
    // Leaving at 450 silences the clicks but not the rhythm: ticks run on at 500, 600 and 700, and
    // the one at 800 counts because the pointer came back at 750. A timer restarted on return
    // would click at 850 instead.
    EXPECT_EQ(clicks, (std::vector<int32_t>{0, 400, 800}));
    EXPECT_EQ(b.State(), sbsNormal);
}

TEST_F(SpinBtnTest, RightPressClicksNothing)
{
    TSpinBtn b(nullptr, sbkHorzUp);
    int clicks = 0, downs = 0;
    b.OnClick = [&](QObject*) { ++clicks; };
    b.OnBtnDown = [&](TSpinBtn*, bool) { ++downs; };
    Mouse(&b, QEvent::MouseButtonPress, Inside, Qt::RightButton);
    Timer.Advance(1000);
    Mouse(&b, QEvent::MouseButtonRelease, Inside, Qt::RightButton);
    EXPECT_EQ(clicks, 0);
    // OnBtnDown stays silent too, so a right press is ignored altogether and not merely kept from
    // clicking.
    EXPECT_EQ(downs, 0);
}

TEST_F(SpinBtnTest, StatesFollowPointerPressAndEnabled)
{
    TSpinBtn b(nullptr, sbkVertUp);
    EXPECT_EQ(b.size(), QSize(14, 11));
    EXPECT_EQ(TSpinBtn(nullptr, sbkHorzDown).size(), QSize(11, 22));
    std::vector<QString> log;
    b.OnClick = [&](QObject*) { log.push_back("click"); };
    b.OnBtnDown = [&](TSpinBtn*, bool) { log.push_back("down"); };
    b.OnBtnUp = [&](TSpinBtn*, bool) { log.push_back("up"); };
    Mouse(&b, QEvent::MouseMove, Inside);
    EXPECT_EQ(b.State(), sbsHot);
    Mouse(&b, QEvent::MouseButtonPress, Inside);
    EXPECT_EQ(b.State(), sbsPressed);
    b.SetEnabled(false);
    EXPECT_EQ(b.State(), sbsDisabled);
    b.SetEnabled(true);
    // Disabling hides the pressed state without ending the press: the button is still held when it
    // is enabled again.
    EXPECT_EQ(b.State(), sbsPressed);
    Mouse(&b, QEvent::MouseButtonRelease, Inside);
    EXPECT_EQ(b.State(), sbsHot);
    // The click comes before the down event, and both belong to the press; the release adds just
    // the up event.
    EXPECT_EQ(log, (std::vector<QString>{"click", "down", "up"}));
}

TEST_F(SpinBtnTest, UpDownReadsItsBuddy)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* ud = new TMyUpDown(&form);
    ud->SetMax(100000);
    ud->SetAssociate(edit);
    edit->setText("12.345");
    EXPECT_EQ(ud->Position(), 12345);
    ud->SetThousands(false);
    edit->setText("23.456");
    // Without thousands separators "23.456" does not read as a number, so the last valid position
    // stays.
    EXPECT_EQ(ud->Position(), 12345);
    ud->SetThousands(true);
    ud->SetPosition(23456);
    EXPECT_EQ(edit->text(), "23.456");
}

TEST_F(SpinBtnTest, UpDownStepsWrapAndDirections)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* ud = new TMyUpDown(&form);
    ud->SetAssociate(edit);
    ud->SetMax(10);
    ud->SetPosition(10);
    std::vector<std::pair<int32_t, TUpDownDirection>> asked;
    // The handler sees the raw target before it is clamped or wrapped. A target outside 0 to 10,
    // such as 11 or -1, is reported with updNone, whether wrapping is on or not.
    ud->OnChangingEx = [&](QObject*, bool&, int32_t NewValue, TUpDownDirection Direction) {
        asked.emplace_back(NewValue, Direction);
    };
    ud->ClickUp();
    EXPECT_EQ(ud->Position(), 10);
    ud->SetWrap(true);
    ud->ClickUp();
    EXPECT_EQ(ud->Position(), 0);
    ud->ClickDown();
    EXPECT_EQ(ud->Position(), 10);
    ud->ClickDown();
    EXPECT_EQ(ud->Position(), 9);
    EXPECT_EQ(edit->text(), "9");
    const std::vector<std::pair<int32_t, TUpDownDirection>> expected = {
        {11, updNone}, {11, updNone}, {-1, updNone}, {9, updDown}};
    EXPECT_EQ(asked, expected);

    // a veto keeps the position
    ud->OnChanging = [](QObject*, bool& Allow) { Allow = false; };
    ud->ClickUp();
    EXPECT_EQ(ud->Position(), 9);
}

TEST_F(SpinBtnTest, UpDownButtonsAndArrowKeysReport)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* ud = new TMyUpDown(&form);
    ud->SetAssociate(edit);
    ud->SetPosition(5);
    std::vector<QString> log;
    ud->OnClick = [&](QObject*, TUDBtnType b) { log.push_back(b == btNext ? "next" : "prev"); };
    ud->OnChange = [&](QObject*) { log.push_back("change"); };
    Key(edit, Qt::Key_Up);
    Key(edit, Qt::Key_Down);
    Key(edit, Qt::Key_Down);
    EXPECT_EQ(ud->Position(), 4);
    // The keys go to the edit and yet step the up-down from 5 over 6 and 5 to 4. OnClick is raised
    // before OnChange at each step.
    EXPECT_EQ(log, (std::vector<QString>{"next", "change", "prev", "change", "prev", "change"}));
}

TEST_F(SpinBtnTest, UpDownBindingRules)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    edit->setObjectName("EdZoom");
    auto* first = new TMyUpDown(&form);
    first->setObjectName("UdZoom");
    auto* second = new TMyUpDown(&form);
    first->SetAssociate(edit);
    // The message is built from the object names, so both controls need one. The failed call
    // leaves second unbound.
    EXPECT_EQ(ErrorMessageOf<Exception>([&] { second->SetAssociate(edit); }),
              "EdZoom ist bereits mit UdZoom verknüpft");
    EXPECT_EQ(second->Associate(), nullptr);

    auto* tree = new QTreeView(&form);
    // A tree view, or an edit with another parent, is turned down without an error, unlike an edit
    // that is already taken.
    second->SetAssociate(tree);
    EXPECT_EQ(second->Associate(), nullptr);
    QWidget elsewhere;
    auto* foreign = new QLineEdit(&elsewhere);
    second->SetAssociate(foreign);
    EXPECT_EQ(second->Associate(), nullptr);

    delete edit;
    // Deleting the edit must reset the binding; otherwise the SetPosition below would write to a
    // destroyed widget.
    EXPECT_EQ(first->Associate(), nullptr);
    first->SetPosition(7);
    EXPECT_EQ(first->Position(), 7);
}

} // namespace SpinBtnTest
