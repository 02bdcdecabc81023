// Typing into a cell of the table's contents editor as a user does.
#pragma once

#include "tables/ui/Qor_Frame_TabInhalte.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>

namespace TabelleEditSupport {

// Makes the cell current, which opens its editor, and types Text there; the editor stays open.
inline QLineEdit* TypeInCell(TFraTabInhalte* F, int32_t Row, int32_t Col, const QString& Text)
{
    F->SGInhalte->setFocus();
    F->SGInhalte->setCurrentCell(Row, Col);
    QApplication::processEvents();
    QLineEdit* edit = nullptr;
    for (QLineEdit* e : F->SGInhalte->findChildren<QLineEdit*>())
        if (e->isVisible())
            edit = e;
    EXPECT_NE(edit, nullptr);
    if (edit) {
        edit->selectAll();
        QTest::keyClicks(edit, Text);
    }
    return edit;
}

} // namespace TabelleEditSupport
