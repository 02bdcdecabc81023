// Driving the barcode frames and dialogs as a user does: keys into an editor, an item chosen
// from a list, a data field from the field menu; and a field's record for comparisons.
#pragma once

#include "TestSupport.h"

#include "document/FeldBasis.h"
#include "foundation/widgets/DataComboBox.h"
#include "properties/SDContentEdit.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace BarcodeEditSupport {

inline QByteArray Record(TFeldBasis& Feld)
{
    return WrittenBytes([&](TWriter& W) { Feld._Write(&W); });
}

// Each character as a key press and release carrying its text.
inline void TypeKeys(QWidget* Widget, const QString& Text)
{
    for (const QChar ch : Text) {
        const int key = ch == QLatin1Char(' ') ? int(Qt::Key_Space) : int(ch.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(Widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(Widget, &release);
    }
}

inline void Key(QWidget* Widget, Qt::Key K)
{
    QKeyEvent press(QEvent::KeyPress, K, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget, &press);
}

// The item with Text selected as a user would.
inline void Choose(TDataComboBox* Box, const QString& Text)
{
    const int32_t index = Box->Items().IndexOf(Text);
    ASSERT_GE(index, 0) << Text.toStdString();
    Box->setCurrentIndex(index);
    Box->activated(index);
}

// The data field Field from the editor's field menu.
inline void Pick(TSDContentEdit* Edit, const QString& Field)
{
    for (QAction* action : Edit->PMFields->actions())
        if (action->text().remove(QLatin1Char('&')) == Field) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no menu item " << Field.toStdString();
}

} // namespace BarcodeEditSupport
