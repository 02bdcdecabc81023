// The table dialog against a recording undo list: the steps it records, take-over, reset and
// discard, typing pending when it closes, the pages it offers and the field's page menu.
#include "ManualClock.h"
#include "TabelleEditSupport.h"
#include "TabelleTestSupport.h"

#include "controls/MyTabCtrls.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "properties/DlgResults.h"
#include "properties/Frame_DlgButtons.h"
#include "tables/ui/Qor_FeldTabelleDlg.h"
#include "tables/ui/Qor_Frame_TabInhalte.h"
#include "tables/ui/Qor_Frame_TabSpalten.h"
#include "tables/ui/Qor_Frame_Tabelle.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

namespace TabelleDialogTest {

using namespace TabelleTest;

namespace {

using TabelleEditSupport::TypeInCell;

QStringList VisiblePages(TFeldDlgBasis* F)
{
    QStringList pages;
    for (int32_t i = 0; i < F->PageControl1->PageCount(); ++i)
        if (F->PageControl1->Pages(i)->TabVisible())
            pages << F->PageControl1->Pages(i)->Caption();
    return pages;
}

// The order is part of the check: a caption's position is its page index, so "Spalten" is page 1,
// and the menu must list the pages in the same order.
const QStringList AllPages = {"Allgemeine Angaben",
                              "Spalten",
                              "Spaltenköpfe",
                              "Inhalte",
                              "Zellen",
                              "Zwischenräume",
                              "Gitterlinien",
                              "Schrift",
                              "Rahmen + Füllung",
                              "Tabellenschatten",
                              "Lage + Größe des Objektes",
                              "Einrastpunkt"};

// Each test puts its actions into Script, which runs on the dialog while Execute is showing it, so
// Script has to be set before Execute is called.
class TabelleDialog : public ::testing::Test, protected TabelleEditSupport::TShownDialogs<TDlgFeldTabelle>
{
protected:
    TManualClock Clock;
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TQor_FeldTabelle* Feld = nullptr;

    TabelleDialog()
    {
        // The field list and undo list are reached through globals, so they are installed before
        // the table is created and the dialog runs.
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        Feld = new TQor_FeldTabelle(&Region, nullptr, 100, 50);
        Feld->SetWidth(600);
        Feld->SetHeight(300);
        Feld->SetAnzZeilen(3);
        Felder.Add(Feld);
        // With the manual clock, the dialog's delays run out when a test calls Advance, not with
        // real time.
        TDlgFeldTabelle::SetTimerClock(&Clock);
    }
    ~TabelleDialog() override
    {
        // The dialog state, the clock and the two globals are released here because they refer to
        // members that die with the fixture. ClearList also runs while Region, which the table was
        // created with, still exists.
        TDlgFeldTabelle::FreeState();
        TDlgFeldTabelle::SetTimerClock(nullptr);
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    QStringList Steps() const { return TabelleEditSupport::StepTexts(Undo); }
};

TEST_F(TabelleDialog, StepsTakeOverResetAndDiscard)
{
    // A new table confirmed at once: "neu".
    Feld->SetIstNeu(true);
    // Confirming is possible without any change because the table is new, and doing so clears its
    // new mark.
    Script = [](TDlgFeldTabelle* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Eigenschaften der Tabelle"));
        EXPECT_EQ(VisiblePages(F), AllPages);
        EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    EXPECT_TRUE(TDlgFeldTabelle::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(Steps(), QStringList{"neu"});
    EXPECT_FALSE(Feld->IstNeu());

    // A change: "geändert" holding the state the dialog opened with.
    Undo.Clear();
    // Taken before the dialog opens, to be compared with the copy of the field kept in the undo
    // step.
    const QByteArray opened = Written(*Feld);
    Script = [](TDlgFeldTabelle* F) {
        EXPECT_FALSE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        F->FraTabZellen->RBRahmenTief->click();
        EXPECT_TRUE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    EXPECT_TRUE(TDlgFeldTabelle::Execute(TQorDocument::Current(), Feld, nullptr, TDlgFeldTabelle::PageZellen));
    ASSERT_EQ(Steps(), QStringList{"geändert"});
    // The step holds the table as it was before the change, while the live field already has the
    // new effect.
    const auto* step = dynamic_cast<const TUndoField*>(Undo.UndoItem(0));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(Written(*static_cast<TQor_FeldTabelle*>(step->FFeld.get())), opened);
    EXPECT_EQ(Feld->InhEffekt(), ieRahmenTief);

    // Take over, change again, reset to the taken state, then discard: the take-over's step, the
    // taken state.
    Undo.Clear();
    QByteArray applied;
    Script = [&](TDlgFeldTabelle* F) {
        F->FraObjTabelle->CBDynBreite->click();
        F->FraDlgButtons->BtnZuweisen->click();
        // Captured right after the take-over: from here on this is the state that reset and
        // discard return to, not the one the dialog opened with.
        applied = Written(*Feld);
        F->FraTabGitterlinien->HorzTrenn.CB->click();
        F->FraDlgButtons->BtnReset->click();
        EXPECT_EQ(Written(*Feld), applied);
        EXPECT_FALSE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        // Reset has to refresh the controls as well as the table; the click above had switched
        // this box off.
        EXPECT_TRUE(F->FraTabGitterlinien->HorzTrenn.CB->isChecked());
        F->FraTabSpaltenKoepfe->CBSpKAnzeigen->click();
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    // Discard returns false even though something was taken over earlier, and the step for that
    // stays in the undo list.
    EXPECT_FALSE(TDlgFeldTabelle::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(Steps(), QStringList{"geändert"});
    EXPECT_TRUE(Feld->DynBreite());
    EXPECT_EQ(Written(*Feld), applied);
}

TEST_F(TabelleDialog, PendingTypingIsPartOfWhatTheDialogClosesWith)
{
    // Clears the new mark, so that confirming records "geändert" and not "neu".
    Feld->SetIstNeu(false);
    const QByteArray before = Written(*Feld);
    // Cancel within 100 ms of typing restores the table; the late tick writes nothing.
    TFraTabInhalte* inhalte = nullptr;
    Script = [&](TDlgFeldTabelle* F) {
        inhalte = F->FraTabInhalte;
        F->PageControl1->SetActivePageIndex(TDlgFeldTabelle::PageInhalte);
        TypeInCell(F->FraTabInhalte, 0, 0, QStringLiteral("Birnen"));
        EXPECT_TRUE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        // Time moves on, but not far enough for the typed text to be written by the timer before
        // the cancel.
        Clock.Advance(100);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldTabelle::Execute(TQorDocument::Current(), Feld, nullptr, -1));
    // Not null means the script really ran; the pointer is compared but not followed, as the
    // dialog has closed.
    ASSERT_NE(inhalte, nullptr);
    // A timer that outlived the dialog would fire now and write the typed text into the table.
    Clock.Advance(1000);
    EXPECT_EQ(Written(*Feld), before);
    EXPECT_TRUE(Steps().isEmpty());

    // Confirmed within the delay, the typing is in the step's new state.
    Script = [&](TDlgFeldTabelle* F) {
        // Passing -1 opens the page that was active when the dialog last closed, here the contents
        // page chosen in the first run.
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), TDlgFeldTabelle::PageInhalte);
        TypeInCell(F->FraTabInhalte, 1, 0, QStringLiteral("Äpfel"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    EXPECT_TRUE(TDlgFeldTabelle::Execute(TQorDocument::Current(), Feld, nullptr, -1));
    // Inhalt is indexed by column and then by row, so row 1 of column 0 is found at
    // Inhalt(0)->at(1).
    EXPECT_EQ(Feld->Inhalt(0)->at(1), QStringLiteral("Äpfel"));
    EXPECT_EQ(Steps(), QStringList{"geändert"});
}

TEST_F(TabelleDialog, ColumnsAddedShowInTheContentsAndPagesFollowTheRegion)
{
    Script = [](TDlgFeldTabelle* F) {
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), TDlgFeldTabelle::PageSpalten);
        F->FraTabSpalten->BtnSpHinzufuegen->click();
        EXPECT_FALSE(F->FraTabSpalten->FSpChanged);
        F->PageControl1->SetActivePageIndex(TDlgFeldTabelle::PageInhalte);
        // The grid has one column and one row more than the table: two columns give 3 and three
        // rows give 4. Cell (2, 3) is therefore the last cell of the added column, which starts
        // empty.
        EXPECT_EQ(F->FraTabInhalte->ColCount(), 3);
        EXPECT_EQ(F->FraTabInhalte->RowCount(), 4);
        EXPECT_EQ(F->FraTabInhalte->Cell(2, 3), QString());
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    EXPECT_TRUE(TDlgFeldTabelle::Execute(TQorDocument::Current(), Feld, nullptr, TDlgFeldTabelle::PageSpalten));
    EXPECT_EQ(Feld->SpAnzahl(), 2);
    // The new column must have an entry for each of the three rows.
    EXPECT_EQ(Feld->Inhalt(1)->size(), 3);

    // Without a region the position page is hidden and a request for it opens page 0.
    TQor_FeldTabelle ohne(nullptr, nullptr, 0, 0);
    // The page is asked for by its number although it is hidden, so the dialog has to fall back to
    // the first page.
    Script = [](TDlgFeldTabelle* F) {
        QStringList expected = AllPages;
        expected.removeAll(QStringLiteral("Lage + Größe des Objektes"));
        EXPECT_EQ(VisiblePages(F), expected);
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 0);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldTabelle::Execute(TQorDocument::Current(), &ohne, nullptr, TDlgFeldTabelle::PageLageGroesse));

    // The context submenu lists the twelve pages with their pictures' order.
    QMenu menu;
    // An entry that is already in the menu must stay in front; the pages are appended behind it.
    menu.addAction(QStringLiteral("Eigenschaften"));
    TDlgFeldTabelle::FillPagesMenu(&menu, Feld);
    QStringList items;
    for (QAction* a : menu.actions())
        items << a->text();
    EXPECT_EQ(items, QStringList{"Eigenschaften"} + AllPages);
    // Each menu position is one higher than the page because of the entry in front, so the action
    // at 2 carries page index 1.
    EXPECT_EQ(menu.actions().at(2)->data().toInt(), 1);
    EXPECT_EQ(TDlgFeldTabelle::State().PageList->at(1).ImageIndex, 283);
}

} // namespace

} // namespace TabelleDialogTest
