/*
 * Exercises application-wide event handling with real widgets: key previews, a message hook, a
 * wheel preview, mouse capture and the question whether a widget accepts typing. Handlers are
 * registered through the static functions of TAppEvents, and QTest then sends synthetic keys
 * straight to a chosen widget, so the receiver can differ from the focused one. Key handlers
 * append to a log, and comparing the whole log checks order, count and consumption together.
 * Registrations belong to no fixture object, so the fixture clears them after each test.
 */
#include "platform/win/AppEvents.h"

#include "TestSupport.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace AppEventsTest {

namespace {

// Records the mouse positions it receives.
class TMouseProbe : public QWidget
{
public:
    std::vector<QPoint> Points;

protected:
    void mouseMoveEvent(QMouseEvent* e) override { Points.push_back(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override { Points.push_back(e->position().toPoint()); }
};

struct TKeyLog
{
    std::vector<QString> Entries;
    void Add(const char* Who, QKeyEvent* e)
    {
        // Writes the key code in hexadecimal, so a press of Qt::Key_A (0x41) seen by the window
        // gives "form down 41"; the expected lists in the tests depend on this exact format.
        Entries.push_back(QString::fromLatin1(Who) + (e->type() == QEvent::KeyPress ? " down " : " up ")
                          + QString::number(e->key(), 16));
    }
};

class AppEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Main = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(Main.get());
        Edit = new QLineEdit(Main.get());
        Button = new QPushButton(QStringLiteral("Knopf"), Main.get());
        layout->addWidget(Edit);
        layout->addWidget(Button);
        Main->show();
        Main->activateWindow();
        // The hook test depends on Main being the active window, and activation is asynchronous,
        // so set-up waits for it and fails at once if it does not come.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    }
    // The registered lambdas capture the fixture, and Main is destroyed only after this runs, so
    // clearing here keeps later events from reaching handlers whose captures are gone.
    void TearDown() override { TAppEvents::Clear(); }

    // Key preview that logs every key and consumes those in Consumed.
    void Preview(std::vector<int> Consumed = {})
    {
        // The first callback gets presses and the second releases. Only a press can be consumed
        // here, so the release of a consumed key is still logged.
        TAppEvents::SetKeyPreview(
            Main.get(),
            [this, Consumed](QKeyEvent* e) {
                Log.Add("form", e);
                return std::find(Consumed.begin(), Consumed.end(), e->key()) != Consumed.end();
            },
            [this](QKeyEvent* e) {
                Log.Add("form", e);
                return false;
            });
    }

    std::unique_ptr<QWidget> Main;
    QLineEdit* Edit = nullptr;
    QPushButton* Button = nullptr;
    TKeyLog Log;
};

// The window sees each key once before its control; a consumed key never reaches the control.
TEST_F(AppEvents, KeyPreviewSeesKeysFirstAndOnce)
{
    Preview({Qt::Key_B});
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_A);
    QTest::keyClick(Edit, Qt::Key_B);
    // F5 is ignored by the line edit and travels up to the window: still one delivery.
    QTest::keyClick(Edit, Qt::Key_F5);
    QTest::keyClick(Main.get(), Qt::Key_Delete);
    EXPECT_EQ(Edit->text(), QStringLiteral("a"));
    const std::vector<QString> expected = {"form down 41",       "form up 41",       "form down 42",
                                           "form up 42",         "form down 1000034", "form up 1000034",
                                           "form down 1000007", "form up 1000007"};
    EXPECT_EQ(Log.Entries, expected);
}

// Keys of another window pass by the main window's preview.
TEST_F(AppEvents, KeyPreviewOnlyForTheMainWindow)
{
    Preview();
    QWidget other;
    QLineEdit otherEdit(&other);
    other.show();
    QTest::keyClick(&otherEdit, Qt::Key_X);
    EXPECT_TRUE(Log.Entries.empty());
    EXPECT_EQ(otherEdit.text(), QStringLiteral("x"));
    TAppEvents::SetKeyPreview(nullptr, nullptr, nullptr);
    QTest::keyClick(Edit, Qt::Key_Y);
    EXPECT_TRUE(Log.Entries.empty());
}

// The hook runs before the preview, only while the main window is active; what it consumes
// goes no further.
TEST_F(AppEvents, MessageHookOnlyWhileTheMainWindowIsActive)
{
    Preview();
    // Consumes only the press of Shift+Right. The Shift key itself and both releases return false
    // and go on to the preview.
    TAppEvents::SetMessageHook([this](QKeyEvent* e) {
        Log.Add("hook", e);
        return e->type() == QEvent::KeyPress && e->key() == Qt::Key_Right
               && (e->modifiers() & Qt::ShiftModifier);
    });
    EXPECT_TRUE(TAppEvents::MainWindowActive());
    Edit->setText(QStringLiteral("ab"));
    Edit->setCursorPosition(0);
    QTest::keyClick(Edit, Qt::Key_Right, Qt::ShiftModifier);
    // keyClick with a modifier sends Shift down (1000020), Right down (1000014), Right up, Shift
    // up. Each reaches the hook first, and the consumed Right press has no "form" entry, which
    // also leaves the text unselected.
    const std::vector<QString> active = {"hook down 1000020", "form down 1000020", "hook down 1000014",
                                         "hook up 1000014",   "form up 1000014",   "hook up 1000020",
                                         "form up 1000020"};
    EXPECT_EQ(Log.Entries, active);
    EXPECT_FALSE(Edit->hasSelectedText());

    Log.Entries.clear();
    QDialog dialog(Main.get());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    EXPECT_FALSE(TAppEvents::MainWindowActive());
    // The cursor is still at 0 because the first Right press was consumed. With the dialog active
    // the hook is bypassed while the preview still runs, so the same keys now reach Edit and
    // select "a".
    QTest::keyClick(Edit, Qt::Key_Right, Qt::ShiftModifier);
    const std::vector<QString> inactive = {"form down 1000020", "form down 1000014", "form up 1000014",
                                           "form up 1000020"};
    EXPECT_EQ(Log.Entries, inactive);
    EXPECT_EQ(Edit->selectedText(), QStringLiteral("a"));
}

TEST_F(AppEvents, EditableInputs)
{
    QWidget box;
    auto* readOnlyEdit = new QLineEdit(&box);
    readOnlyEdit->setReadOnly(true);
    auto* spin = new QSpinBox(&box);
    auto* readOnlySpin = new QSpinBox(&box);
    readOnlySpin->setReadOnly(true);
    auto* text = new QTextEdit(&box);
    auto* readOnlyText = new QTextEdit(&box);
    readOnlyText->setReadOnly(true);
    auto* plain = new QPlainTextEdit(&box);
    auto* editableCombo = new QComboBox(&box);
    editableCombo->setEditable(true);
    auto* combo = new QComboBox(&box);
    // An inner widget, such as a spin box's line edit or a text edit's viewport, has to give the
    // same answer as the control around it. A combo box that is not editable has no line edit and
    // counts as false, as does a null widget.
    const struct
    {
        const char* Name;
        const QWidget* Widget;
        bool Editable;
    } cases[] = {
        {"line edit", Edit, true},
        {"read-only line edit", readOnlyEdit, false},
        {"spin box", spin, true},
        {"spin box's line edit", spin->findChild<QLineEdit*>(), true},
        {"read-only spin box's line edit", readOnlySpin->findChild<QLineEdit*>(), false},
        {"text edit's viewport", text->viewport(), true},
        {"read-only text edit", readOnlyText, false},
        {"plain text edit's viewport", plain->viewport(), true},
        {"editable combo box's line edit", editableCombo->lineEdit(), true},
        {"combo box", combo, false},
        {"button", Button, false},
        {"window", Main.get(), false},
        {"none", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAppEvents::IsEditableInput(c.Widget), c.Editable) << c.Name;
}

// While a key is delivered the answer follows its receiver, otherwise the focus.
TEST_F(AppEvents, FocusInEditableInputFollowsTheKeysReceiver)
{
    std::vector<bool> seen;
    TAppEvents::SetKeyPreview(
        Main.get(),
        [&](QKeyEvent*) {
            seen.push_back(TAppEvents::FocusInEditableInput());
            return false;
        },
        nullptr);
    Edit->setFocus();
    EXPECT_TRUE(TAppEvents::FocusInEditableInput());
    QTest::keyClick(Edit, Qt::Key_Delete);
    // Focus is still on Edit, but the key goes to Button, so the callback must see false. Had the
    // answer come from the focus, seen would be {true, true}.
    QTest::keyClick(Button, Qt::Key_Delete);
    Button->setFocus();
    EXPECT_FALSE(TAppEvents::FocusInEditableInput());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Records the wheel turns it receives, ignoring them so that they travel to the parents.
class TWheelProbe : public QWidget
{
public:
    using QWidget::QWidget;
    int Turns = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++Turns;
        e->ignore();
    }
};

// The window sees a wheel turn over any of its controls once, before the control.
TEST_F(AppEvents, WheelPreview)
{
    auto* probe = new TWheelProbe(Main.get());
    std::vector<QWidget*> receivers;
    bool consume = false;
    TAppEvents::SetWheelPreview(Main.get(), [&](QWidget* Receiver, QWheelEvent*) {
        receivers.push_back(Receiver);
        return consume;
    });
    const auto turn = [&] {
        QWheelEvent e(QPointF(5, 5), probe->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::sendEvent(probe, &e);
    };
    turn();
    // The preview still records the second turn but now stops it: receivers ends with two entries
    // while the probe counts only the first turn.
    consume = true;
    turn();
    EXPECT_EQ(receivers, (std::vector<QWidget*>{probe, probe}));
    EXPECT_EQ(probe->Turns, 1);
}

// A held button keeps the positions inside the capture rectangle until the capture ends.
TEST_F(AppEvents, CaptureClampsPositions)
{
    TMouseProbe probe;
    probe.resize(200, 100);
    probe.show();
    QTest::mousePress(&probe, Qt::LeftButton, {}, QPoint(20, 20));
    // A QRect built from two points includes both, so x is held to 10..59 and y to 10..49: (150,
    // 5) arrives as (59, 10) and (0, 90) as (10, 49), while (30, 40) is inside and stays.
    TAppEvents::CaptureMouse(&probe, QRect(QPoint(10, 10), QPoint(59, 49)));
    EXPECT_EQ(TAppEvents::CaptureWidget(), &probe);
    QTest::mouseMove(&probe, QPoint(150, 5));
    QTest::mouseMove(&probe, QPoint(30, 40));
    QTest::mouseRelease(&probe, Qt::LeftButton, {}, QPoint(0, 90));
    TAppEvents::ReleaseCapture();
    EXPECT_EQ(TAppEvents::CaptureWidget(), nullptr);
    // Repeats the drag without a capture, so (150, 5) must arrive unchanged for both the move and
    // the release. The probe does not record presses, which is why five points are expected.
    QTest::mousePress(&probe, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(&probe, QPoint(150, 5));
    QTest::mouseRelease(&probe, Qt::LeftButton, {}, QPoint(150, 5));
    const std::vector<QPoint> expected = {{59, 10}, {30, 40}, {10, 49}, {150, 5}, {150, 5}};
    EXPECT_EQ(probe.Points, expected);
}

} // namespace

} // namespace AppEventsTest
