#include "foundation/widgets/CustomInput.h"

#include "NumInputTestSupport.h"
#include "graphics/Colors.h"
#include "platform/win/SysColors.h"

#include <QtGui/QImage>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>
#include <vector>

namespace CustomInputTest {

using namespace numtest;

namespace {

class CustomInputTest : public GermanNumbers
{
};

QColor ToQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Records the input's events as short names.
template <class I> std::unique_ptr<std::vector<QString>> Record(I* Input)
{
    auto log = std::make_unique<std::vector<QString>>();
    auto* l = log.get();
    Input->OnChangeValue = [l](QObject*) { l->push_back("value"); };
    Input->OnAfterChanging = [l](QObject*) { l->push_back("after"); };
    Input->OnChanging = [l](QObject*, bool&) { l->push_back("changing"); };
    Input->OnExit = [l](QObject*) { l->push_back("exit"); };
    Input->OnRangeError = [l](QObject*, const QString& Min, const QString& Max, const QString& Value) {
        l->push_back("range " + Min + " " + Max + " " + Value);
    };
    return log;
}

// A dialog with an integer and a float input, a plain edit and a cancel button.
struct Dialog
{
    Dialog()
    {
        Int = new TIntInput(&Form);
        Float = new TFloatInput(&Form);
        Float->move(0, 30);
        Other = new QLineEdit(&Form);
        Other->move(0, 60);
        Cancel = new QPushButton(QStringLiteral("Abbrechen"), &Form);
        Cancel->move(100, 60);
        Int->SetCancelButton(Cancel);
        Float->SetCancelButton(Cancel);
    }
    QDialog Form;
    TIntInput* Int;
    TFloatInput* Float;
    QLineEdit* Other;
    QPushButton* Cancel;
};

// Resizes and shows, so that the layout runs.
void Show(QWidget& W, int Width, int Height)
{
    W.resize(Width, Height);
    W.show();
}

} // namespace

TEST_F(CustomInputTest, NewInputsAndTheirLayout)
{
    TIntInput i;
    EXPECT_EQ(i.Text(), "0");
    EXPECT_EQ(i.Min(), 0);
    EXPECT_EQ(i.Max(), 100);
    EXPECT_EQ(i.Increment(), 1);
    EXPECT_EQ(i.size(), QSize(62, 24));
    EXPECT_EQ(i.Edit()->geometry(), QRect(2, 2, 43, 16));
    EXPECT_EQ(i.UpDown()->geometry(), QRect(48, 1, 13, 22));
    EXPECT_EQ(i.ScrollRect(), Rect(2, 18, 47, 22));
    EXPECT_EQ(i.Edit()->BtnDigit(), 1);

    TFloatInput f;
    EXPECT_EQ(f.Text(), "0,00");
    EXPECT_EQ(f.Precision(), 2);
    f.SetShowButtons(false);
    EXPECT_EQ(f.Edit()->geometry(), QRect(2, 2, 58, 16));
    EXPECT_EQ(f.Edit()->BtnDigit(), 0);
    f.SetShowScrollbar(false);
    EXPECT_EQ(f.ScrollRect(), TRect());
    // a tall input keeps its buttons at 33 pixels, centred
    TIntInput tall;
    Show(tall, 62, 60);
    EXPECT_EQ(tall.UpDown()->geometry(), QRect(48, 13, 13, 33));
}

TEST_F(CustomInputTest, ValueBarShowsThePercentage)
{
    struct Case
    {
        int32_t min, max, value;
        int32_t filled; // of 100 pixels
    };
    const std::vector<Case> cases = {
        {0, 100, 0, 0},
        {0, 100, 50, 50},
        {0, 100, 100, 100},
        {5, 5, 5, 0},
        {-2000000000, 2000000000, 1000000000, 75},
        {0, 3, 1, 33},
    };
    for (const Case& c : cases) {
        TIntInput i;
        Show(i, 117, 24);
        i.SetMax(c.max);
        i.SetMin(c.min);
        i.SetValue(c.value);
        ASSERT_EQ(i.ScrollRect().Width(), 100);
        const QImage image = i.grab().toImage();
        const int y = i.ScrollRect().Top + 1;
        int filled = 0;
        for (int x = i.ScrollRect().Left; x < i.ScrollRect().Right; ++x)
            if (image.pixelColor(x, y) != ToQColor(clBtnFace))
                ++filled;
        EXPECT_EQ(filled, c.filled) << c.min << ".." << c.max << " " << c.value;
        if (c.filled > 0) {
            EXPECT_EQ(image.pixelColor(i.ScrollRect().Left, y), ToQColor(MixColors(clTeal, clRed, c.filled)));
        }
    }
}

TEST_F(CustomInputTest, PressAndDragOnTheValueBar)
{
    struct Case
    {
        int32_t min, max, dx, expected;
    };
    const std::vector<Case> cases = {
        {0, 9, 0, 0}, {0, 9, 99, 9}, {0, 9, 50, 4}, {0, 100, 25, 25}, {-50, 50, 75, 25},
    };
    for (const Case& c : cases) {
        TIntInput i;
        Show(i, 117, 24);
        i.SetMax(c.max);
        i.SetMin(c.min);
        i.SetValue(c.min == 0 ? 1 : 0);
        const QPoint p(i.ScrollRect().Left + c.dx, i.ScrollRect().Top + 1);
        Mouse(&i, QEvent::MouseButtonPress, p);
        Mouse(&i, QEvent::MouseButtonRelease, p);
        EXPECT_EQ(i.Value(), c.expected) << c.min << ".." << c.max << " at " << c.dx;
    }

    TFloatInput f;
    Show(f, 117, 24);
    std::unique_ptr<std::vector<QString>> log = Record(&f);
    const int y = f.ScrollRect().Top + 1;
    Mouse(&f, QEvent::MouseButtonPress, QPoint(f.ScrollRect().Left + 10, y));
    Mouse(&f, QEvent::MouseMove, QPoint(f.ScrollRect().Left + 30, y));
    // beyond the bar the value stays at the bound
    Mouse(&f, QEvent::MouseMove, QPoint(f.ScrollRect().Right + 40, y));
    Mouse(&f, QEvent::MouseButtonRelease, QPoint(f.ScrollRect().Right + 40, y));
    EXPECT_EQ(f.Text(), "100,00");
    EXPECT_EQ(*log, (std::vector<QString>{"value", "value", "value", "after"}));
}

TEST_F(CustomInputTest, PageKeysJumpToTheBoundsOnce)
{
    TIntInput i;
    i.SetValue(40);
    std::unique_ptr<std::vector<QString>> log = Record(&i);
    Key(i.Edit(), Qt::Key_PageUp);
    EXPECT_EQ(i.Value(), 100);
    Key(i.Edit(), Qt::Key_PageUp);
    EXPECT_EQ(*log, (std::vector<QString>{"value", "after"}));
    Key(i.Edit(), Qt::Key_PageDown);
    EXPECT_EQ(i.Value(), 0);
    // a handler may veto
    i.OnBeforeChanging = [](QObject*, bool& Allow, int32_t&) { Allow = false; };
    Key(i.Edit(), Qt::Key_PageUp);
    EXPECT_EQ(i.Value(), 0);
}

TEST_F(CustomInputTest, EscapeRestoresTheCommittedValue)
{
    QWidget form;
    auto* input = new TIntInput(&form);
    auto* other = new QLineEdit(&form);
    other->move(0, 40);
    if (!Activate(form))
        GTEST_SKIP() << "no active window on this platform";
    input->SetValue(5);
    std::unique_ptr<std::vector<QString>> log = Record(input);
    input->SetFocus();
    input->SelectAll();
    Type(input->Edit(), "12");
    Key(input->Edit(), Qt::Key_Escape);
    EXPECT_EQ(input->Text(), "5");
    EXPECT_TRUE(log->empty());
    // a valid exit reports the value; the up-down's commit finds the committed value unchanged
    other->setFocus();
    EXPECT_EQ(*log, (std::vector<QString>{"value", "exit", "changing"}));
    EXPECT_FALSE(input->Changed());

    // in a dialog the key goes on and closes it
    Dialog d;
    if (!Activate(d.Form))
        GTEST_SKIP() << "no active window on this platform";
    d.Int->SetFocus();
    Key(d.Int->Edit(), Qt::Key_Escape);
    EXPECT_FALSE(d.Form.isVisible());
}

TEST_F(CustomInputTest, OutOfRangeOnLeavingAndOnEnter)
{
    Dialog d;
    if (!Activate(d.Form))
        GTEST_SKIP() << "no active window on this platform";
    d.Int->SetSoundOnError(sndError);
    d.Int->SetFocus();
    d.Int->SelectAll();
    Type(d.Int->Edit(), "250");
    // Enter: the validation fails, beeps and keeps the value
    Type(d.Int->Edit(), "\r");
    EXPECT_EQ(d.Int->Text(), "250");
    EXPECT_EQ(Beeps(), (std::vector<uint32_t>{MB_ICONHAND}));
    // leaving: the edit's own check clamps first, so the field is valid
    d.Other->setFocus();
    EXPECT_EQ(d.Int->Text(), "100");
    EXPECT_EQ(Beeps().size(), 1u);

    // with a handler, Enter reports once and the field keeps the focus
    std::unique_ptr<std::vector<QString>> log = Record(d.Int);
    d.Int->SetFocus();
    d.Int->SelectAll();
    Type(d.Int->Edit(), "250\r");
    EXPECT_EQ(*log, (std::vector<QString>{"range 0 100 250"}));
    EXPECT_TRUE(d.Int->Edit()->hasFocus());

    // AutoRange pulls the value in
    d.Int->SetAutoRange(true);
    d.Int->SelectAll();
    Type(d.Int->Edit(), "250");
    d.Int->OnRangeError = nullptr;
    Type(d.Int->Edit(), "\r");
    EXPECT_EQ(d.Int->Text(), "100");

    // the float input reports its display forms
    std::unique_ptr<std::vector<QString>> floatLog = Record(d.Float);
    d.Float->SetFocus();
    d.Float->SelectAll();
    Type(d.Float->Edit(), "250,5\r");
    EXPECT_EQ(*floatLog, (std::vector<QString>{"range 0,00 100,00 250,50"}));
}

TEST_F(CustomInputTest, CancelButtonSkipsTheExit)
{
    Dialog d;
    if (!Activate(d.Form))
        GTEST_SKIP() << "no active window on this platform";
    d.Float->SetValue(2.5);
    std::unique_ptr<std::vector<QString>> log = Record(d.Float);
    int before = 0;
    d.Float->OnBeforeChanging = [&](QObject*, bool&, double&) { ++before; };
    d.Float->SetFocus();
    d.Float->SelectAll();
    Type(d.Float->Edit(), "250");
    d.Cancel->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(d.Cancel->property("Tag").value<QObject*>(), d.Float);
    EXPECT_EQ(std::count(log->begin(), log->end(), "changing"), 0);
    EXPECT_EQ(std::count(log->begin(), log->end(), "exit"), 0);
    EXPECT_EQ(std::count_if(log->begin(), log->end(), [](const QString& s) { return s.startsWith("range"); }),
              0);

    // the dialog discards through the field the button names
    auto* input = dynamic_cast<TCustomInput*>(d.Cancel->property("Tag").value<QObject*>());
    ASSERT_NE(input, nullptr);
    CancelActiveInput(input->Edit());
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Float->Text(), "2,50");
    EXPECT_FALSE(d.Float->Changed());
}

TEST_F(CustomInputTest, DialogCommitsCancelsAndReenters)
{
    Dialog d;
    if (!Activate(d.Form))
        GTEST_SKIP() << "no active window on this platform";
    d.Int->SetValue(5);
    d.Float->SetMax(10);
    d.Float->SetValue(1.5);
    std::unique_ptr<std::vector<QString>> log = Record(d.Int);

    // a valid value is taken at once
    d.Int->SetFocus();
    d.Int->SelectAll();
    Type(d.Int->Edit(), "7");
    EXPECT_TRUE(CommitActiveInput(QApplication::focusWidget()));
    // asked, validated on the exit, then committed by the up-down
    EXPECT_EQ(*log, (std::vector<QString>{"changing", "value", "changing", "value", "after"}));
    EXPECT_TRUE(d.Int->Changed());
    ReenterActiveInput(QApplication::focusWidget());
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.Int->ValueChanged());
    EXPECT_TRUE(d.Int->Edit()->hasFocus());

    // an out-of-range value is not: its exit runs after the current event
    d.Float->SetFocus();
    log->clear();
    d.Float->SelectAll();
    Type(d.Float->Edit(), "12,5");
    EXPECT_FALSE(CommitActiveInput(QApplication::focusWidget()));
    EXPECT_EQ(d.Float->Text(), "12,5");
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Float->Text(), "10,00");

    // Discard brings the committed value back
    CancelActiveInput(QApplication::focusWidget());
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Float->Text(), "1,50");
    EXPECT_TRUE(log->empty());
    // other controls need no commit
    d.Other->setFocus();
    EXPECT_TRUE(CommitActiveInput(d.Other));
}

TEST_F(CustomInputTest, TextIsReadWithoutTheLocale)
{
    struct Case
    {
        QString text, intShown, floatShown;
    };
    const std::vector<Case> cases = {
        {"100", "100", "100,00"}, {"100.000", "", "100,00"}, {"5,0", "", ""},
        {" 42 ", "42", "42,00"},  {"2.5", "", "2,50"},       {"", "", ""},
        {"250", "100", "100,00"}, {"1e1", "", "10,00"},
    };
    for (const Case& c : cases) {
        TIntInput i;
        i.SetText(c.text);
        EXPECT_EQ(i.Text(), c.intShown) << c.text.toStdString();
        TFloatInput f;
        f.SetText(c.text);
        EXPECT_EQ(f.Text(), c.floatShown) << c.text.toStdString();
    }
}

TEST_F(CustomInputTest, ReadOnlyBlocksTypingAndButtons)
{
    TIntInput i;
    i.SetValue(5);
    i.SetReadOnly(true);
    Type(i.Edit(), "9");
    Key(i.Edit(), Qt::Key_Up);
    Key(i.Edit(), Qt::Key_PageUp);
    Show(i, 117, 24);
    Mouse(&i, QEvent::MouseButtonPress, QPoint(i.ScrollRect().Left + 90, i.ScrollRect().Top + 1));
    Mouse(&i, QEvent::MouseButtonRelease, QPoint(i.ScrollRect().Left + 90, i.ScrollRect().Top + 1));
    EXPECT_EQ(i.Text(), "5");
    EXPECT_FALSE(i.UpDown()->isEnabled());
    i.SetEnabled(false);
    i.SetEnabled(true);
    EXPECT_FALSE(i.UpDown()->isEnabled());
    EXPECT_TRUE(i.Edit()->isEnabled());
    i.SetReadOnly(false);
    EXPECT_TRUE(i.UpDown()->isEnabled());

    // NoEditing keeps the buttons
    i.SetNoEditing(true);
    Mouse(i.UpDownInt()->BtnUp(), QEvent::MouseButtonPress, QPoint(2, 2));
    Mouse(i.UpDownInt()->BtnUp(), QEvent::MouseButtonRelease, QPoint(2, 2));
    EXPECT_EQ(i.Text(), "6");
}

TEST_F(CustomInputTest, BlankFieldIsValid)
{
    TIntInput i;
    i.SetBlankAllowed(true);
    i.SetSoundOnError(sndWarning);
    i.SetText("");
    Type(i.Edit(), "\r");
    EXPECT_TRUE(Beeps().empty());
    EXPECT_EQ(i.Text(), "");
    i.SetBlankIsMaxInt(true);
    i.SetValue(MaxInt);
    EXPECT_EQ(i.Text(), "");
    EXPECT_EQ(i.Value(), MaxInt);
    EXPECT_FALSE(i.Changed());
}

TEST_F(CustomInputTest, AcceptReturnRunsTheExitInPlace)
{
    struct Case
    {
        bool acceptReturn;
        std::vector<QString> expected;
    };
    const std::vector<Case> cases = {
        {false, {"value"}},
        {true, {"value", "value"}},
    };
    for (const Case& c : cases) {
        TIntInput i;
        i.SetValue(5);
        i.SetAcceptReturn(c.acceptReturn);
        std::unique_ptr<std::vector<QString>> log = Record(&i);
        i.SelectAll();
        Type(i.Edit(), "7\r");
        EXPECT_EQ(*log, c.expected) << c.acceptReturn;
        // Enter makes the value the committed one
        EXPECT_FALSE(i.Changed());
    }
}

TEST_F(CustomInputTest, WheelChangesNothing)
{
    TIntInput i;
    i.SetValue(5);
    for (QWidget* w :
         {static_cast<QWidget*>(&i), static_cast<QWidget*>(i.Edit()), static_cast<QWidget*>(i.UpDown())}) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &wheel);
    }
    EXPECT_EQ(i.Text(), "5");
}

TEST_F(CustomInputTest, DeletingAFocusedInputIsQuiet)
{
    QWidget form;
    auto* input = new TIntInput(&form);
    new QLineEdit(&form);
    if (!Activate(form))
        GTEST_SKIP() << "no active window on this platform";
    int events = 0;
    input->OnChangeValue = [&](QObject*) { ++events; };
    input->OnExit = [&](QObject*) { ++events; };
    input->SetFocus();
    input->SelectAll();
    Type(input->Edit(), "42");
    delete input;
    QCoreApplication::processEvents();
    EXPECT_EQ(events, 0);
}

} // namespace CustomInputTest
