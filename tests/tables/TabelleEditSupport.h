// What the table and hazard-label editor tests share: typing into an input, a list or a cell of
// the contents editor as a user does, field dialogs run shown under a script, the undo steps.
#pragma once

#include "document/UndoRedo.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "tables/ui/Qor_Frame_TabInhalte.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>

#include <functional>

namespace TabelleEditSupport {

inline void Enter(TCustomInput* Input, const QString& Text)
{
    Input->SetFocus();
    Input->SelectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

inline void Choose(TDataComboBox* Box, int32_t Index)
{
    Box->setCurrentIndex(Index);
    Box->activated(Index);
}

// The undo list's step texts, oldest first.
inline QStringList StepTexts(const TUndoRedo& Undo)
{
    QStringList texts;
    for (int32_t i = 0; i < Undo.UndoCount(); ++i)
        texts << Undo.UndoItem(i)->FText;
    return texts;
}

// While alive, field dialogs run shown: Script acts on the form, a form still open then is
// cancelled.
template <class TDlg> class TShownDialogs
{
public:
    TShownDialogs() : OldRun(TFeldDlgBasis::RunModal)
    {
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlg*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    ~TShownDialogs() { TFeldDlgBasis::RunModal = OldRun; }
    TShownDialogs(const TShownDialogs&) = delete;
    TShownDialogs& operator=(const TShownDialogs&) = delete;

    std::function<void(TDlg*)> Script;

private:
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
};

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
