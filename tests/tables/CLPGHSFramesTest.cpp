// The hazard label's property frames and its dialog: loading writes nothing, values and layouts
// follow their rules, statements are inserted and changed at the caret, and the dialog's steps
// and pages follow the layout.
#include "ManualClock.h"
#include "TabelleEditSupport.h"
#include "TestSupport.h"

#include "controls/MyTabCtrls.h"
#include "controls/PictureView.h"
#include "controls/PromptEdit.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "properties/DlgResults.h"
#include "properties/Frame_DlgButtons.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/ui/Qor_CLP_GHS_SaetzeDlg.h"
#include "tables/ui/Qor_FeldCLP_GHSDlg.h"
#include "tables/ui/Qor_Frame_CLP_GHS.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>

namespace CLPGHSFramesTest {

namespace {

using TabelleEditSupport::Choose;
using TabelleEditSupport::Enter;

// Returns the field as the bytes it writes itself. Comparing two such records covers all that is
// stored in one check, without naming single members.
QByteArray Record(TFeldCLP_GHS& Feld)
{
    return WrittenBytes([&](TWriter& W) { Feld._Write(&W); });
}

// Without Anchor this only places the caret. With one it selects from Anchor to Pos and leaves the
// caret at Pos, so Caret(pm, 12, 2) selects characters 2 to 11.
void Caret(QPlainTextEdit* Memo, int Pos, int Anchor = -1)
{
    QTextCursor c = Memo->textCursor();
    c.setPosition(Anchor < 0 ? Pos : Anchor);
    if (Anchor >= 0)
        c.setPosition(Pos, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so the memo moves only when the cursor is set back.
    Memo->setTextCursor(c);
}

// Captions of the pages whose tab is shown, in page order, so a comparison checks both the choice
// of pages and their sequence.
QStringList VisiblePages(TFeldDlgBasis* F)
{
    QStringList pages;
    for (int32_t i = 0; i < F->PageControl1->PageCount(); ++i)
        if (F->PageControl1->Pages(i)->TabVisible())
            pages << F->PageControl1->Pages(i)->Caption();
    return pages;
}

// Shared ground for the frame and dialog tests: a clock moved by hand, a shown window as parent,
// and two logs that the frames' callbacks fill. Because time stands still until Clock.Advance, a
// test can look at the state before and after a delayed notice.
class CLPGHSFrames : public ::testing::Test
{
protected:
    TManualClock Clock;
    QWidget Window;
    QStringList Events;
    QStringList Ranges;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};

    CLPGHSFrames()
    {
        CreateGHSSymbole();
        Region.ChangeSize(1000, 600);
        Window.resize(900, 700);
        Window.show();
        // Keyboard focus is given only inside the active window, and the typing tests rely on
        // setFocus.
        QApplication::setActiveWindow(&Window);
    }
    void Listen(TFeldFrameBasis& Frame)
    {
        // The window becomes the parent of a frame that lives on the test's stack. That works
        // because the test's locals are destroyed before the fixture: each frame leaves its parent
        // before Window would delete its children.
        Frame.setParent(&Window);
        Frame.show();
        // The two callbacks log different words, so a test can drop the "input" entries and count
        // the "changed" ones alone.
        Frame.OnChanged = [this](QObject*) { Events << "changed"; };
        Frame.OnInputChanged = [this](QObject*) { Events << "input"; };
        // A range message adds two entries, the minimum and then the maximum.
        Frame.RangeMessage = [this](const QString& Min, const QString& Max) { Ranges << Min << Max; };
    }
    // A label away from the defaults wherever the frames look.
    static void Fill(TFeldCLP_GHS& F)
    {
        F.FTyp = cgtAufteilungD;
        // Thickness is stored in tenths of the unit shown: 2 appears in the edit as "0,2".
        F.FRaDicke = 2;
        F.FILDicke = 4;
        F.FRaRundung = true;
        F.FSignalwort = cgs_Achtung;
        F.FSWortAlign = 2;
        F.FAnordnung = cgs_Kompakt;
        F.FSymbGroesse = cgsg_Relativ;
        F.FSymbAreaSize = 0.35f;
        F.FProduktname = QStringLiteral("Spiritus");
        F.FFirma = QStringLiteral("Muster GmbH");
        F.FHSaetze = QStringLiteral("[H225]");
        F.FPSaetze = QStringLiteral("[P210] [P280]");
        F.FPUeberschr = true;
        // Exactly one symbol is selected, which the pictogram view must later show as a SelCount
        // of 1.
        F.SelectSymbol(GHSSymbole->FindSymbol(2));
    }
};

TEST_F(CLPGHSFrames, LoadingRaisesNothingAndLeavesTheRecord)
{
    TFraObjCLP_GHS obj(nullptr, &Clock);
    TFraGHSPiktogramme pik;
    TFraGHSPikGroesse groesse;
    TFraGHSTexte texte(nullptr, &Clock);
    TFraGHSSaetze saetze(nullptr, &Clock);
    // The element type is spelled out because the frames are of different classes, and a bare
    // brace list of their addresses would have no common type to deduce.
    for (TFeldFrameBasis* f : std::initializer_list<TFeldFrameBasis*>{&obj, &pik, &groesse, &texte, &saetze})
        Listen(*f);
    TFeldCLP_GHS feld(&Region, nullptr, 100, 50);
    Fill(feld);
    // Taken after Fill and before the first SetInfos, so a value that is rounded or normalised
    // while loading shows up as a difference.
    const QByteArray before = Record(feld);
    obj.SetInfos(&feld);
    pik.SetInfos(&feld);
    groesse.SetInfos(&feld);
    texte.SetInfos(&feld);
    saetze.SetInfos(&feld);
    // Twice the half second that the memo notice waits, so a notice wrongly started by loading
    // would have fired before Events is checked.
    Clock.Advance(1000);
    EXPECT_TRUE(Events.isEmpty()) << Events.join(' ').toStdString();
    EXPECT_EQ(Record(feld), before);

    EXPECT_EQ(obj.FIRaDicke->Edit()->text(), QStringLiteral("0,2"));
    EXPECT_EQ(obj.CBTyp->ItemIndex(), int32_t(cgtAufteilungD));
    EXPECT_TRUE(obj.RBSignalwort[1]->isChecked());
    EXPECT_EQ(obj.CBSGHorzAusr->ItemIndex(), 2);
    EXPECT_EQ(groesse.CBAnordnung->ItemIndex(), 2);
    EXPECT_TRUE(groesse.PnRelativeGroesse->isEnabled());
    EXPECT_FALSE(groesse.PnFesteGroesse->isEnabled());
    EXPECT_EQ(groesse.FISymbAreaSize->Value(), 35);
    // The same label serves several layouts: layout D asks for a height here, while layout A asks
    // for a width in the next test.
    EXPECT_TRUE(groesse.FLSymbAreaSize->text().startsWith(QStringLiteral("Höhe")));
    EXPECT_EQ(pik.PVSymbole->SelCount(), 1);
    // Each tile shows its own red-framed pictogram.
    pik.resize(pik.sizeHint().expandedTo(QSize(450, 400)));
    // The view gets a definite size before it is grabbed, so that the tiles are laid out and their
    // rectangles lie in the picture.
    pik.PVSymbole->resize(450, 400);
    const QImage tiles = pik.PVSymbole->grab().toImage();
    for (int32_t i = 0; i < 3 && i < pik.PVSymbole->Count(); ++i) {
        // Cut to the picture so that pixel() is not asked for a point outside. A tile wholly
        // outside gives an empty rectangle with a count and width of 0, and the check below then
        // fails, since 0 is not greater than 0.
        const QRect r = pik.PVSymbole->TileRect(i).intersected(tiles.rect());
        int32_t red = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = tiles.pixel(x, y);
                // Adds 1 for a clearly red pixel and 0 otherwise; the bounds leave room for
                // smoothed edges.
                red += qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
            }
        // Asks for more red than two full rows of the tile: at a width of 100, at least 201
        // pixels. A blank tile or one with a few stray pixels does not pass.
        EXPECT_GT(red, r.width() * 2) << "tile " << i;
    }
    EXPECT_EQ(texte.Memos[0]->toPlainText(), QStringLiteral("Spiritus"));
    EXPECT_EQ(texte.Memos[4]->toPlainText(), QStringLiteral("Muster GmbH"));
    EXPECT_TRUE(saetze.PSaetze.CBUeberschrift->isChecked());
    EXPECT_FALSE(saetze.HSaetze.CBUeberschrift->isChecked());
}

TEST_F(CLPGHSFrames, ValuesAndLayoutsFollowTheirRules)
{
    TFraObjCLP_GHS obj(nullptr, &Clock);
    TFraGHSPiktogramme pik;
    TFraGHSPikGroesse groesse;
    for (TFeldFrameBasis* f : std::initializer_list<TFeldFrameBasis*>{&obj, &pik, &groesse})
        Listen(*f);
    // The frames do not know each other. The test passes a new layout on from the first frame to
    // the other two, which adapt their controls in UpdateTyp.
    obj.OnTypeChanged = [&](QObject*) {
        pik.UpdateTyp();
        groesse.UpdateTyp();
    };
    TFeldCLP_GHS feld(&Region, nullptr, 100, 50);
    obj.SetInfos(&feld);
    pik.SetInfos(&feld);
    groesse.SetInfos(&feld);

    // The reverse of loading: "0,5" is stored as 5 tenths.
    Enter(obj.FIRaDicke, QStringLiteral("0,5"));
    EXPECT_EQ(feld.FRaDicke, 5);
    // isVisibleTo asks about the panel relative to its frame, so the answer does not depend on
    // whether the window itself is on screen.
    EXPECT_TRUE(obj.PnText->isVisibleTo(&obj));
    EXPECT_FALSE(groesse.PnSymbAreaSize->isVisibleTo(&groesse));
    EXPECT_TRUE(pik.RBSymbTransport->isEnabled());

    // Transport pictograms chosen in the simple layout, then layout A.
    pik.RBSymbTransport->click();
    ASSERT_TRUE(feld.FTransport);
    ASSERT_GT(pik.PVSymbole->Count(), 0);
    // Kept beyond the layout change, because the symbol's ID is needed again once the view has
    // gone back to the hazard pictograms.
    auto* transport = static_cast<TGHSSymbol*>(pik.PVSymbole->Item(0));
    pik.PVSymbole->SetSelected(0, true);
    ASSERT_TRUE(feld.IsSymbolSelected(transport->ID()));
    Choose(obj.CBTyp, cgtAufteilungA);
    EXPECT_EQ(feld.FTyp, cgtAufteilungA);
    EXPECT_FALSE(obj.PnText->isVisibleTo(&obj));
    EXPECT_TRUE(obj.CPILinien->isEnabled());
    EXPECT_TRUE(groesse.PnSymbAreaSize->isVisibleTo(&groesse));
    EXPECT_TRUE(groesse.FLSymbAreaSize->text().startsWith(QStringLiteral("Breite des Piktogrammbereiches")));
    EXPECT_FALSE(pik.RBSymbTransport->isEnabled());
    EXPECT_TRUE(pik.RBSymbGefahr->isChecked());
    // A divided layout switches the transport flag off but leaves the selected symbols alone: the
    // transport pictogram chosen before stays selected in the field.
    EXPECT_FALSE(feld.FTransport);
    EXPECT_TRUE(feld.IsSymbolSelected(transport->ID()));
    Choose(obj.CBTyp, cgtAufteilungB);
    EXPECT_FALSE(feld.FTransport);

    // Pictogram size: the area share is kept within 20 and 60 %.
    Enter(groesse.FISymbAreaSize, QStringLiteral("70"));
    EXPECT_EQ(Ranges, (QStringList{"20", "60"}));
    // 70 is over the upper bound. The field ends at 0.4, so neither the typed 0.7 nor the bound
    // 0.6 is taken.
    EXPECT_FLOAT_EQ(feld.FSymbAreaSize, 0.4f);
    groesse.RBFesteGr->click();
    EXPECT_EQ(feld.FSymbGroesse, cgsg_Fest);
    EXPECT_TRUE(groesse.PnFesteGroesse->isEnabled());
    Enter(groesse.FIFesteGroesse, QStringLiteral("15"));
    // The fixed size is stored in tenths as well, so 15 becomes 150.
    EXPECT_EQ(feld.FSymbFest, 150);

    // Memo typing is reported once, half a second after the last key.
    Choose(obj.CBTyp, cgtEinfach);
    obj.MmText->setFocus();
    QApplication::processEvents();
    // Cleared only after the layout choice and the focus change have been worked off, so that
    // their notices do not mix with those from typing.
    Events.clear();
    QTest::keyClicks(obj.MmText, QStringLiteral("Vorsicht"));
    // The text reaches the field with the keys, before the clock has moved. Only the "changed"
    // notice is held back.
    EXPECT_EQ(feld.FText, QStringLiteral("Vorsicht"));
    EXPECT_FALSE(Events.contains("changed"));
    Events.removeAll("input");
    Clock.Advance(500);
    EXPECT_EQ(Events, QStringList{"changed"});
    // A notice still pending goes with the field shown so far.
    QTest::keyClicks(obj.MmText, QStringLiteral("!"));
    Events.removeAll("input");
    // Detaching the field sends the waiting notice at once. The second "changed" therefore belongs
    // to the "!", and the later second on the clock must not bring a third.
    obj.SetInfos(nullptr);
    EXPECT_EQ(Events, (QStringList{"changed", "changed"}));
    Clock.Advance(1000);
    EXPECT_EQ(Events.size(), 2);
}

TEST_F(CLPGHSFrames, StatementsAtTheCaret)
{
    TFraGHSSaetze saetze(nullptr, &Clock);
    Listen(saetze);
    TFeldCLP_GHS feld(&Region, nullptr, 100, 50);
    feld.FPSaetze = QStringLiteral("[P210] [P280] Text [P378|Wasser]");
    saetze.SetInfos(&feld);
    QPlainTextEdit* pm = saetze.PSaetze.PM;
    TImgButton* btn = saetze.PSaetze.BtnSatz;
    EXPECT_EQ(btn->text(), QStringLiteral("P-Satz einfügen ..."));
    // The references occupy the characters 0 to 5, 7 to 12 and 19 to 31. Position 9 is inside
    // [P280], and 15 is in the plain word between references.
    Caret(pm, 9);
    EXPECT_EQ(btn->text(), QStringLiteral("P-Satz ändern ..."));
    Caret(pm, 15);
    EXPECT_EQ(btn->text(), QStringLiteral("P-Satz einfügen ..."));
    // A selection over two references keeps the insert caption.
    Caret(pm, 12, 2);
    EXPECT_EQ(btn->text(), QStringLiteral("P-Satz einfügen ..."));

    // Ctrl+minus: the break mark and no minus.
    QPlainTextEdit* hm = saetze.HSaetze.PM;
    hm->setFocus();
    QTest::keyClicks(hm, QStringLiteral("ab"));
    QTest::keyClick(hm, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClicks(hm, QStringLiteral("c"));
    // The mark goes into the stored text at the caret, between "ab" and the "c" typed after it.
    EXPECT_EQ(feld.FHSaetze, QStringLiteral("ab\u00A6c"));

    // The chooser changes the reference under the caret, which stays selected.
    const auto oldRun = TDlgCLP_GHS_Saetze::RunModal;
    QString offered;
    TDlgCLP_GHS_Saetze::RunModal = [&](TDlgCLP_GHS_Saetze* D) {
        offered = D->EdtZusatz[0]->text();
        D->EdtZusatz[0]->setText(QStringLiteral("Schaum"));
        return mrDlgYes;
    };
    // Position 25 is in front of "Wasser", still inside the brackets. The chooser must therefore
    // open with that parameter, and the whole reference is replaced, not just the word.
    Caret(pm, 25);
    btn->click();
    EXPECT_EQ(offered, QStringLiteral("Wasser"));
    EXPECT_EQ(feld.FPSaetze, QStringLiteral("[P210] [P280] Text [P378|Schaum]"));
    EXPECT_EQ(pm->textCursor().selectedText(), QStringLiteral("[P378|Schaum]"));
    EXPECT_EQ(btn->text(), QStringLiteral("P-Satz ändern ..."));

    // A selection of two references is replaced by the chosen one.
    TDlgCLP_GHS_Saetze::RunModal = [](TDlgCLP_GHS_Saetze* D) {
        D->CBSaetze->setCurrentIndex(D->CBSaetze->Items().IndexOf(QStringLiteral("P220")));
        // setCurrentIndex does not raise activated, which Qt keeps for choices made by the user.
        // The signal is raised by hand so that the dialog takes the new statement over.
        D->CBSaetze->activated(D->CBSaetze->currentIndex());
        return mrDlgYes;
    };
    // Selects 0 to 12, which is "[P210] [P280]" without the blank behind it. That blank is still
    // there in the result.
    Caret(pm, 13, 0);
    btn->click();
    EXPECT_EQ(feld.FPSaetze, QStringLiteral("[P220|] Text [P378|Schaum]"));
    TDlgCLP_GHS_Saetze::RunModal = oldRun;
    TDlgCLP_GHS_Saetze::FreeForm();
    // feld is declared after the frame and is destroyed first, so the frame lets go of it while it
    // still exists.
    saetze.SetInfos(nullptr);
}

// ---------------------------------------------------------------- dialog

class CLPGHSDialog : public CLPGHSFrames, protected TabelleEditSupport::TShownDialogs<TDlgFeldCLP_GHS>
{
protected:
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TFeldCLP_GHS* Feld = nullptr;

    CLPGHSDialog()
    {
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Feld = new TFeldCLP_GHS(&Region, nullptr, 100, 50);
        // The field is on the list from here on. The fixture never deletes it itself and only
        // clears the list at the end.
        Felder.Add(Feld);
        TDlgFeldCLP_GHS::SetTimerClock(&Clock);
    }
    ~CLPGHSDialog() override
    {
        // The dialog state goes first, while the clock, the undo record and the fields are still
        // there. The global pointers are then reset before the members they point to are
        // destroyed.
        TDlgFeldCLP_GHS::FreeState();
        TDlgFeldCLP_GHS::SetTimerClock(nullptr);
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    QStringList Steps() const { return TabelleEditSupport::StepTexts(Undo); }
};

TEST_F(CLPGHSDialog, StepsAndPagesFollowTheLayout)
{
    const QStringList simple = {"Grundeinstellungen",      "Piktogramme", "Piktogrammgröße", "Objektschatten",
                                "Lage + Größe des Feldes", "Einrastpunkt"};
    QStringList divided = simple;
    // Inserted in ascending order, so the two pages stand together behind "Piktogrammgröße", at
    // indexes 3 and 4.
    divided.insert(3, QStringLiteral("Texte"));
    divided.insert(4, QStringLiteral("H- + P-Sätze"));

    // Marks the field as new, which makes the confirmed dialog record "neu" where later runs
    // record "geändert".
    Feld->SetIstNeu(true);
    Script = [&](TDlgFeldCLP_GHS* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Eigenschaften des GHS-CLP-Feldes:"));
        EXPECT_EQ(VisiblePages(F), simple);
        Choose(F->FraObjCLP_GHS->CBTyp, cgtAufteilungA);
        EXPECT_EQ(VisiblePages(F), divided);
        // Leaves "Texte" as the active page. The next run passes -1 as page and must open there
        // again.
        F->PageControl1->SetActivePageIndex(TDlgFeldCLP_GHS::PageTexte);
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    EXPECT_TRUE(TDlgFeldCLP_GHS::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(Steps(), QStringList{"neu"});

    // Typing, then a take-over, more typing and a reset: back to the taken state; cancelled at
    // once, nothing more changes: the take-over is the one step.
    Undo.Clear();
    QByteArray applied;
    Script = [&](TDlgFeldCLP_GHS* F) {
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), TDlgFeldCLP_GHS::PageTexte);
        F->FraGHSTexte->Memos[0]->setFocus();
        QTest::keyClicks(F->FraGHSTexte->Memos[0], QStringLiteral("Spiritus"));
        F->FraDlgButtons->BtnZuweisen->click();
        // Taken right after the take-over and before more is typed. It is the state that the reset
        // has to restore, in the field as well as in the memo.
        applied = Record(*Feld);
        QTest::keyClicks(F->FraGHSTexte->Memos[0], QStringLiteral(" extra"));
        F->FraDlgButtons->BtnReset->click();
        EXPECT_EQ(Record(*Feld), applied);
        EXPECT_EQ(F->FraGHSTexte->Memos[0]->toPlainText(), QStringLiteral("Spiritus"));
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    // Execute reports false because the dialog was discarded, although the earlier take-over stays
    // in the field and in the undo record.
    EXPECT_FALSE(TDlgFeldCLP_GHS::Execute(TQorDocument::Current(), Feld, nullptr, -1));
    EXPECT_EQ(Steps(), QStringList{"geändert"});
    EXPECT_EQ(Feld->FProduktname, QStringLiteral("Spiritus"));

    // A change confirmed: "geändert"; the simple layout with "Texte" remembered opens on page 0.
    Undo.Clear();
    Script = [](TDlgFeldCLP_GHS* F) {
        Choose(F->FraObjCLP_GHS->CBTyp, cgtEinfach);
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    EXPECT_TRUE(TDlgFeldCLP_GHS::Execute(TQorDocument::Current(), Feld, nullptr, TDlgFeldCLP_GHS::PageTexte));
    EXPECT_EQ(Steps(), QStringList{"geändert"});
    Script = [&](TDlgFeldCLP_GHS* F) {
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(VisiblePages(F), simple);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    // Asks for "Texte" although the field now has the simple layout, which does not show that
    // page. The request must fall back to the first page.
    EXPECT_FALSE(TDlgFeldCLP_GHS::Execute(TQorDocument::Current(), Feld, nullptr, TDlgFeldCLP_GHS::PageTexte));

    // The submenu lists the pages of the field's layout.
    QMenu menu;
    menu.addAction(QStringLiteral("Eigenschaften"));
    const auto items = [&menu] {
        QStringList texts;
        for (QAction* a : menu.actions())
            texts << a->text();
        return texts;
    };
    TDlgFeldCLP_GHS::FillPagesMenu(&menu, Feld);
    EXPECT_EQ(items(), QStringList{"Eigenschaften"} + simple);
    Feld->FTyp = cgtAufteilungC;
    // The same menu is filled a second time. The entries of the first filling must be gone, while
    // the action added by the caller stays in front.
    TDlgFeldCLP_GHS::FillPagesMenu(&menu, Feld);
    EXPECT_EQ(items(), QStringList{"Eigenschaften"} + divided);
}

} // namespace

} // namespace CLPGHSFramesTest
