#include "foundation/widgets/MyStdCtrls.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

#include <vector>

namespace MyStdCtrlsTest {

namespace {

void Click(QWidget* target)
{
    const QPointF pos(5, target->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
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
    const std::vector<Case> cases = {
        {100, 10, 0, Case::Pos, 95, 91},     {100, 10, 0, Case::Pos, -5, 0},
        {100, 10, 45, Case::NewMax, 50, 41}, {100, 10, 30, Case::NewMax, 50, 30},
        {100, 10, 91, Case::Pos, 91, 91},    {20, 5, 0, Case::Pos, 30, 16},
    };
    for (const Case& c : cases) {
        TScrollBar95 bar;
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
    bar.SetPageSize(150);
    EXPECT_EQ(bar.Position(), 0);

    TScrollBar95 hooked;
    hooked.SetPageSize(10);
    std::vector<TScrollCode> codes;
    hooked.OnScroll = [&](QObject*, TScrollCode code, int32_t& pos) {
        codes.push_back(code);
        EXPECT_LE(pos, 91);
        pos = 7;
    };
    hooked.SetPosition(200);
    EXPECT_EQ(hooked.Position(), 7);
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
    box.SetChecked(false);
    EXPECT_FALSE(box.isChecked());
    Click(&box);
    EXPECT_FALSE(box.isChecked());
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
    void showEvent(QShowEvent*) override { Radio->SetChecked(true); }
};

} // namespace

TEST(MyRadioButtonTest, CheckedWritesIgnoredWhileFormShows)
{
    TShowingForm form;
    form.show();
    EXPECT_FALSE(form.Radio->isChecked());
    QCoreApplication::processEvents();
    form.Radio->SetChecked(true);
    EXPECT_TRUE(form.Radio->isChecked());
}

} // namespace MyStdCtrlsTest
