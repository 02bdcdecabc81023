/*
 * Sends made-up key events straight to a widget, each handled before the call returns.
 */
#pragma once

// Key strokes as the keyboard sends them.
#include <QtCore/QString>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// A key press and release.
inline void Key(QWidget* W, int K, Qt::KeyboardModifiers Mods = Qt::NoModifier,
                const QString& Text = QString())
{
    QKeyEvent press(QEvent::KeyPress, K, Mods, Text);
    QApplication::sendEvent(W, &press);
    QKeyEvent release(QEvent::KeyRelease, K, Mods, Text);
    QApplication::sendEvent(W, &release);
}

// Letters are sent with their upper-case key code but unchanged text, so "a" arrives as Qt::Key_A
// with text "a"; Shift isn't set even for capitals.
inline void Keys(QWidget* W, const QString& Text)
{
    for (QChar c : Text)
        Key(W, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(c.unicode()), Qt::NoModifier,
            QString(c));
}

