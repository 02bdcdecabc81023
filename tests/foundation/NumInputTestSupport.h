#pragma once

// Helpers of the numeric edit, up-down and input tests: keys sent as the platform would, a form
// that holds the focus, an exact repeat timer and the German number format.
#include "foundation/Basics.h"
#include "foundation/ControlTestSupport.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/win/Beep.h"
#include "platform/win/SystemInfo.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <vector>

#include "KeyInput.h"

namespace numtest {

inline int KeyOf(QChar c)
{
    if (c == u'\r')
        return Qt::Key_Return;
    if (c == u'\b')
        return Qt::Key_Backspace;
    return c.toUpper().unicode();
}

inline void KeyDown(QWidget* W, int Key, const QString& Text = {}, bool AutoRepeat = false)
{
    QKeyEvent e(QEvent::KeyPress, Key, Qt::NoModifier, Text, AutoRepeat);
    QCoreApplication::sendEvent(W, &e);
}

inline void KeyUp(QWidget* W, int Key, const QString& Text = {})
{
    QKeyEvent e(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
    QCoreApplication::sendEvent(W, &e);
}

// Types each character as a key stroke with its text.
inline void Type(QWidget* W, const QString& Text)
{
    for (QChar c : Text)
        Key(W, KeyOf(c), Qt::NoModifier, QString(c));
}

inline void Mouse(QWidget* W, QEvent::Type Type, QPoint P, Qt::MouseButton Button = Qt::LeftButton)
{
    const Qt::MouseButtons held =
        Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    QMouseEvent e(Type, P, W->mapToGlobal(P), Type == QEvent::MouseMove ? Qt::NoButton : Button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(W, &e);
}

inline std::vector<uint32_t>& Beeps()
{
    static std::vector<uint32_t> beeps;
    return beeps;
}

inline TShiftState& InjectedShift()
{
    static TShiftState shift = 0;
    return shift;
}

// German separators, recorded beeps and injected modifier keys for one test.
class GermanNumbers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSaved = FormatSettings;
        FormatSettings = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
        Beeps().clear();
        SetBeepSink([](uint32_t kind) { Beeps().push_back(kind); });
        InjectedShift() = 0;
        SetShiftStateSource([] { return InjectedShift(); });
        SetRepeatTimer(&Timer);
    }
    void TearDown() override
    {
        SetRepeatTimer(nullptr);
        SetShiftStateSource(nullptr);
        SetBeepSink(nullptr);
        FormatSettings = FSaved;
    }

    // Shows the form and makes it the active window, so that focus moves send focus events.
    bool Activate(QWidget& Form)
    {
        Form.resize(300, 120);
        Form.show();
        QApplication::setActiveWindow(&Form);
        return QApplication::activeWindow() == &Form;
    }

    TExactRepeatTimer Timer;

private:
    TFormatSettings FSaved;
};

} // namespace numtest
