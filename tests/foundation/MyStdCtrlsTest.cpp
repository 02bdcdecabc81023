/*
 * Feeds synthetic mouse, help and show events and setter calls to a scroll bar, two check boxes
 * and a radio button, then checks state, callbacks and painted pixels. Click sends a press and a
 * release straight to a widget, so the click tests need no visible window. The callbacks take some
 * arguments by reference, and the tests rewrite these to show that the widget uses what the
 * handler leaves behind. In the radio button table each case starts from the state the one before
 * it left, so its order matters.
 */
#include "foundation/widgets/MyStdCtrls.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QToolTip>

#include <vector>

namespace MyStdCtrlsTest {

namespace {

void Click(QWidget* target)
{
    // Five pixels from the left at half height: a 120 x 20 button is hit at (5, 10). The widget
    // needs its size before this is called.
    const QPointF pos(5, target->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // Qt reports the buttons still held after the event, so a release of the only button carries
    // NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, target->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace

TEST(ScrollBar95Test, PositionStaysWithinTheLastFullPage)
{
    struct Case
    {
        int max, page, start;
        enum
        {
            Pos,
            NewMax
        } op;
        int value, expected;
    };
    // The highest position is max - page + 1: 100 - 10 + 1 = 91, 50 - 10 + 1 = 41 and 20 - 5 + 1 =
    // 16. Lowering the maximum pulls 45 back to 41 but leaves 30 alone.
    const std::vector<Case> cases = {
        {100, 10, 0, Case::Pos, 95, 91},     {100, 10, 0, Case::Pos, -5, 0},
        {100, 10, 45, Case::NewMax, 50, 41}, {100, 10, 30, Case::NewMax, 50, 30},
        {100, 10, 91, Case::Pos, 91, 91},    {20, 5, 0, Case::Pos, 30, 16},
    };
    for (const Case& c : cases) {
        TScrollBar95 bar;
        // Maximum and page come before the start position, which is clamped against the limits in
        // force when it is written.
        bar.SetMax(c.max);
        bar.SetPageSize(c.page);
        bar.SetPosition(c.start);
        if (c.op == Case::Pos)
            bar.SetPosition(c.value);
        else
            bar.SetMax(c.value);
        EXPECT_EQ(bar.Position(), c.expected) << c.max << " " << c.value;
        EXPECT_EQ(bar.value(), c.expected);
    }
}

TEST(ScrollBar95Test, PageAboveMaxPinsToZeroAndOnScrollMayOverride)
{
    TScrollBar95 bar;
    bar.SetPosition(60);
    // With a page above the maximum, max - page + 1 is negative, so the position drops from 60 to
    // 0 instead of following it.
    bar.SetPageSize(150);
    EXPECT_EQ(bar.Position(), 0);

    TScrollBar95 hooked;
    hooked.SetPageSize(10);
    std::vector<TScrollCode> codes;
    // The handler gets the position already clamped, at most 91 for the requested 200, and the 7
    // it writes becomes the position.
    hooked.OnScroll = [&](QObject*, TScrollCode code, int32_t& pos) {
        codes.push_back(code);
        EXPECT_LE(pos, 91);
        pos = 7;
    };
    hooked.SetPosition(200);
    EXPECT_EQ(hooked.Position(), 7);
    // A slider action takes the same route through OnScroll, reported as scBottom, and is
    // overridden too.
    hooked.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(hooked.Position(), 7);
    EXPECT_EQ(codes, (std::vector<TScrollCode>{scPosition, scBottom}));
}

TEST(MultilineCheckBoxTest, DontUncheckBlocksUserButNotCode)
{
    TMultilineCheckBox box;
    box.setText("Zeile eins\nZeile zwei");
    box.resize(120, 40);
    int clicks = 0;
    box.OnClick = [&](QObject*) { ++clicks; };

    Click(&box);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicks, 1);

    box.SetDontUncheck(true);
    Click(&box);
    EXPECT_TRUE(box.isChecked());
    // SetChecked ignores the flag that has just stopped the user's click.
    box.SetChecked(false);
    EXPECT_FALSE(box.isChecked());
    Click(&box);
    EXPECT_FALSE(box.isChecked());
    // Still 1: neither the two blocked clicks nor the SetChecked call raised OnClick.
    EXPECT_EQ(clicks, 1);
}

TEST(MyCheckBoxTest, OwnColourFillsBehindBoxAndCaption)
{
    QWidget panel;
    panel.setAutoFillBackground(true);
    panel.setStyleSheet({});
    TMyCheckBox box(&panel);
    box.setText("Text");
    box.SetColor(clWindow);
    box.setGeometry(0, 0, 100, 24);
    const QImage image = box.grab().toImage();
    // Both points lie in corners of the 100 x 24 widget, right of the short caption and below the
    // box, so they show the fill and no drawing.
    EXPECT_EQ(image.pixelColor(98, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, 22), QColor(Qt::white));
}

TEST(MyCheckBoxTest, HintHandlerRewritesText)
{
    TMyCheckBox box;
    box.setToolTip("alt");
    QString seen;
    box.OnGetHintStr = [&](QWidget*, QString& hint) {
        seen = hint;
        hint = "neu";
    };
    // Sent directly to the widget, so the test needs no hovering pointer and no tooltip delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), QPoint(2, 2));
    EXPECT_TRUE(QApplication::sendEvent(&box, &help));
    EXPECT_EQ(seen, "alt");
    EXPECT_EQ(QToolTip::text(), "neu");
}

namespace {

class TShowingForm : public QWidget
{
public:
    TMyRadioButton* Radio = new TMyRadioButton(this);

protected:
    // Runs inside show(), which is the moment when a write to the checked state has to be ignored.
    void showEvent(QShowEvent*) override { Radio->SetChecked(true); }
};

} // namespace

TEST(MyRadioButtonTest, CheckedWritesIgnoredWhileFormShows)
{
    TShowingForm form;
    form.show();
    EXPECT_FALSE(form.Radio->isChecked());
    // Lets pending events finish the showing; the write after it takes effect.
    QCoreApplication::processEvents();
    form.Radio->SetChecked(true);
    EXPECT_TRUE(form.Radio->isChecked());
}

TEST(MyRadioButtonTest, AClickChecksItsButtonAndLeavesTheGroupOnAPanelInsideAlone)
{
    // Two buttons on a form and two on a panel inside it, the first of each checked.
    QWidget Form;
    auto* A = new TMyRadioButton(&Form);
    auto* B = new TMyRadioButton(&Form);
    auto* Panel = new QWidget(&Form);
    // C and D have Panel as parent, so they are exclusive between themselves and apart from A and
    // B.
    auto* C = new TMyRadioButton(Panel);
    auto* D = new TMyRadioButton(Panel);
    for (TMyRadioButton* R : {A, B, C, D})
        R->resize(120, 20);
    A->setChecked(true);
    C->setChecked(true);
    const auto Checked = [&] {
        return std::vector<bool>{A->isChecked(), B->isChecked(), C->isChecked(), D->isChecked()};
    };
    struct Case
    {
        const char* Name;
        TMyRadioButton* Target;
        std::vector<bool> After;
    };
    const Case Cases[] = {
        {"the checked one", A, {true, false, true, false}},
        {"the other", B, {false, true, true, false}},
        {"back", A, {true, false, true, false}},
        {"inside, the checked one", C, {true, false, true, false}},
        {"inside, the other", D, {true, false, false, true}},
    };
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Name);
        Click(K.Target);
        EXPECT_EQ(Checked(), K.After);
        // The second click, made by code, hits a button that is checked by now and must leave it
        // checked.
        K.Target->click();
        EXPECT_EQ(Checked(), K.After);
    }

    // In a button group the group unchecks the one checked before.
    QButtonGroup Group;
    // D is still checked from the last table case, so the click on C has a button to uncheck.
    Group.addButton(C);
    Group.addButton(D);
    Click(C);
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, true, false}));
    Click(C);
    EXPECT_TRUE(C->isChecked());
}

} // namespace MyStdCtrlsTest
