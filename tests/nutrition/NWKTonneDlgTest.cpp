// The nutrition icon dialog: its ten pages, the position page only for a field in a region, one
// undo step on confirming, apply, reset and discard after changes on every page.
#include "TestSupport.h"

#include "app/ProgOptionen.h"
#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/Qor_FeldNWKTonneDlg.h"
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "nutrition/ui/Qor_Frame_NWKTonAussen.h"
#include "nutrition/ui/Qor_Frame_NWKTonInhalte.h"
#include "nutrition/ui/Qor_Frame_NWKTonnen.h"
#include "nutrition/ui/Qor_Frame_NWKUmrahmung.h"
#include "nutrition/ui/Qor_Frame_NWKZusTexte.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <functional>

namespace NWKTonneDlgTest {

namespace {

using D = TDlgFeldNWKTonne;

// The bytes that _Write produces serve as a snapshot of the field, so two states can be compared
// as a whole instead of property by property. A state that _Write leaves out does not show up in
// such a comparison.
QByteArray Record(TFeldBasis* Feld)
{
    return WrittenBytes([&](TWriter& W) { Feld->_Write(&W); });
}

// Sets the value and then calls the change handler directly with the input as its sender, so no
// key events are needed. An input that is not a TFloatInput must be a TIntInput, because the
// second cast is unchecked; there the value loses its fraction, 2.7 becoming 2.
void Confirm(TCustomInput* Input, double Value)
{
    if (auto* f = dynamic_cast<TFloatInput*>(Input))
        f->SetValue(Value);
    else
        static_cast<TIntInput*>(Input)->SetValue(int32_t(Value));
    Input->OnChangeValue(Input);
}

// Finds the entry by the enum value stored as its item object, so the test does not depend on the
// order of the list. Qt emits activated for user actions and not for setCurrentIndex, hence the
// signal is sent by hand. A missing entry fails the test but leaves just this function; the caller
// goes on.
template <typename T> void Choose(TMyComboBox* Box, T Value)
{
    const int index = Box->Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(Value)));
    ASSERT_GE(index, 0);
    Box->setCurrentIndex(index);
    Q_EMIT Box->activated(index);
}

// One change on each of the ten pages, each made through the page's own controls.
void ChangeEveryPage(D* F)
{
    // Each page is made the active one before its controls are used, as a user would reach them.
    F->PageControl1->SetActivePageIndex(D::TSTonne);
    Choose(F->FraNWKTonnen->CBDarstArt, tdaGruppe5);
    F->PageControl1->SetActivePageIndex(D::TSInhalte);
    Choose(F->FraNWKTonInhalte->CBProzForm, tpfKreis);
    F->PageControl1->SetActivePageIndex(D::TSZusTexte);
    QTest::keyClicks(F->FraNWKZusTexte->PEPortText, "Je Riegel");
    F->PageControl1->SetActivePageIndex(D::TSRahmen);
    F->FraNWKTonAussen->CPTonRahmenZeigen->CheckBox()->click();
    F->PageControl1->SetActivePageIndex(D::TSUmrahmung);
    F->FraNWKUmrahmung->CPUmrahmung->CheckBox()->click();
    F->PageControl1->SetActivePageIndex(D::TSSchrift);
    Confirm(F->FraNWKSchrift->FIFontSize, 12);
    F->PageControl1->SetActivePageIndex(D::TSRahmenFuellung);
    F->FraRahmenFuellung->CBDrehen()->click();
    F->PageControl1->SetActivePageIndex(D::TSSchatten);
    // This box is set by position, so entry 1 has to be a shadow kind other than the one the field
    // starts with.
    F->FraSchatten->CBSchattenArt->setCurrentIndex(1);
    Q_EMIT F->FraSchatten->CBSchattenArt->activated(1);
    F->PageControl1->SetActivePageIndex(D::TSLageGroesse);
    Confirm(F->FraLageGroesse->FIPosX, 25);
    F->PageControl1->SetActivePageIndex(D::TSEinrastpunkt);
    F->FraEinrastpunkt->RBHMitte->click();
}

// Runs the dialog without a user: the modal loop is replaced by a function that shows the form and
// hands it to Script. A test sets Script, calls Execute and then checks the field, the undo list
// and what the script noted.
class NWKTonneDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitializeGdiPStuff();
        InitializeNWKInfos();
    }
    static void TearDownTestSuite() { FinalizeNWKInfos(); }

    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldNWKTonne* Feld = nullptr;
    std::function<void(D* Form)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
    bool OldAutoUpdate = ProgOptionen().DlgAutoUpdate;
    int Runs = 0;

    // The nutrition data is global, so it is put back to its defaults for each test. The field
    // list and the undo list are registered before the field is created and added.
    NWKTonneDlg()
    {
        NWKInfos->SetDefault();
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 800);
        Feld = new TFeldNWKTonne(&Region, nullptr, 100, 50);
        Feld->ChangeWinRect(100, 50, 600, 400);
        Felder.Add(Feld);
        OldRun = TFeldDlgBasis::RunModal;
        // Stands in for the modal loop. A script that clicks a closing button leaves the form
        // hidden with its result set; a form still visible afterwards is ended with mrDlgNo, so a
        // script that merely looks makes Execute return false. The cast requires that the dialog
        // run here is a TDlgFeldNWKTonne.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            ++Runs;
            Form->show();
            if (Script)
                Script(static_cast<D*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    ~NWKTonneDlg() override
    {
        // The replacement function captured this fixture, so it must be removed before the fixture
        // is gone. The global undo and field pointers are cleared here too, since both point to
        // members.
        TFeldDlgBasis::RunModal = OldRun;
        ProgOptionen().DlgAutoUpdate = OldAutoUpdate;
        D::FreeState();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
};

} // namespace

TEST_F(NWKTonneDlg, TenPagesAndThePageMenuOfTheOneInstance)
{
    // Captions, help numbers and image numbers are all listed in page index order, so one index
    // reads the three arrays and the page itself.
    const QStringList captions = {"Tönnchen",         "Inhalte",        "Zus. Texte",
                                  "Äußerer Rahmen",   "Umrahmung",      "Schrift",
                                  "Rahmen + Füllung", "Objektschatten", "Lage + Größe des Objektes",
                                  "Einrastpunkt"};
    const int32_t help[] = {219, 223, 227, 231, 233, 8, 88, 255, 2, 113};
    const int32_t images[] = {401, 402, 403, 404, 405, 270, 269, 274, 267, 266};
    // the menu before the first run creates the form that the run then uses
    QMenu menu;
    // An entry already in the menu has to survive the filling. It stays at index 0, which gives 11
    // entries in all and puts page i at entry i + 1.
    menu.addAction("Zuletzt ausgewählte &Eigenschaft")->setData(-1);
    D::FillPagesMenu(&menu);
    const TFeldDlgBasis* created = D::State().Form.get();
    ASSERT_NE(created, nullptr);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 11);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(items[i + 1]->text(), captions[i]);

    QString title;
    int32_t formHelp = 0;
    const TFeldDlgBasis* used = nullptr;
    // An ASSERT inside a script leaves the script alone, not the test. The results noted outside
    // then keep their start values, and the checks after Execute fail as well.
    Script = [&](D* F) {
        used = F;
        title = F->windowTitle();
        ASSERT_EQ(F->PageControl1->PageCount(), 10);
        for (int32_t i = 0; i < 10; ++i) {
            const TMyTabSheet* sheet = F->PageControl1->Pages(i);
            EXPECT_EQ(sheet->Caption(), captions[i]);
            EXPECT_EQ(sheet->HelpContext, help[i]);
            EXPECT_EQ(sheet->ImageIndex(), images[i]);
            EXPECT_TRUE(sheet->TabVisible());
        }
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), D::TSSchrift);
        // Changing the page has to carry the help number of the page over to the form: page 1 has
        // 223, which is checked after the run.
        F->PageControl1->SetActivePageIndex(D::TSInhalte);
        F->PageControl1Change();
        formHelp = F->FormHelpContext;
    };
    EXPECT_FALSE(D::Execute(TQorDocument::Current(), Feld, nullptr, D::TSSchrift));
    EXPECT_EQ(used, created);
    EXPECT_EQ(title, "Eigenschaften der \"Tönnchen\"");
    EXPECT_EQ(formHelp, 223);

    // without a region: page 0, no position page
    TFeldNWKTonne ohne;
    // Both start values are the opposite of what is expected, so a script that never ran cannot
    // pass.
    int32_t page = -1;
    bool lage = true;
    Script = [&](D* F) {
        page = F->PageControl1->ActivePageIndex();
        lage = F->PageControl1->Pages(D::TSLageGroesse)->TabVisible();
    };
    // The page asked for is the one that is hidden without a region, so the dialog has to fall
    // back to page 0.
    EXPECT_FALSE(D::Execute(TQorDocument::Current(), &ohne, nullptr, D::TSLageGroesse));
    EXPECT_EQ(page, 0);
    EXPECT_FALSE(lage);
}

TEST_F(NWKTonneDlg, ConfirmingAddsOneStepAndApplyMakesTheNewBackup)
{
    struct TCase
    {
        const char* Name;
        bool IstNeu;
        const char* Step;
    };
    // A new field can be confirmed without a change, an existing one needs a change first; the
    // step text tells the two apart.
    for (const TCase& c : {TCase{"new", true, "neu"}, TCase{"existing", false, "geändert"}}) {
        SCOPED_TRACE(c.Name);
        Undo.Clear();
        Feld->SetIstNeu(c.IstNeu);
        Feld->SetTönBreite(160);
        const QByteArray opened = Record(Feld);
        Script = [&](D* F) {
            EXPECT_EQ(F->FraDlgButtons->BtnUebernehmen->isEnabled(), c.IstNeu);
            // The input takes millimetres and the field stores tenths: 20 becomes 200, away from
            // the 160 set before.
            Confirm(F->FraNWKTonnen->FITonBreite, 20);
            EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
            F->FraDlgButtons->BtnUebernehmen->click();
        };
        EXPECT_TRUE(D::Execute(TQorDocument::Current(), Feld, nullptr, 0));
        EXPECT_EQ(Feld->TönBreite(), 200.0f);
        EXPECT_EQ(Steps(), QStringList{c.Step});
        EXPECT_FALSE(Feld->IstNeu());
        // The step for an existing field has to hold the state from before the dialog, with the
        // width still at 160, or undoing would not bring it back.
        if (!c.IstNeu) {
            const auto* step = dynamic_cast<const TUndoField*>(Undo.UndoItem(0));
            ASSERT_NE(step, nullptr);
            EXPECT_EQ(Record(step->FFeld.get()), opened);
        }
    }

    // apply, then discard: the applied state stays, the new flag is cleared, the take-over
    // recorded the new field
    Undo.Clear();
    Feld->SetIstNeu(true);
    // The width goes to 300 and is applied, then to 400 and is discarded. Applying makes 300 the
    // state to return to, so discarding ends there and not at the 200 left by the loop.
    Script = [&](D* F) {
        Confirm(F->FraNWKTonnen->FITonBreite, 30);
        F->FraDlgButtons->BtnZuweisen->click();
        EXPECT_FALSE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        Confirm(F->FraNWKTonnen->FITonBreite, 40);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    // Execute reports false because the dialog ended with discard, yet the step added by applying
    // remains.
    EXPECT_FALSE(D::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(Feld->TönBreite(), 300.0f);
    EXPECT_FALSE(Feld->IstNeu());
    EXPECT_EQ(Steps(), QStringList{"neu"});
}

TEST_F(NWKTonneDlg, ResetAndDiscardAfterChangesOnEveryPage)
{
    Feld->SetIstNeu(false);
    const QByteArray before = Record(Feld);
    QByteArray changed, reset;
    QString shownKind, shownText;
    Script = [&](D* F) {
        // The changed state is recorded as well, because a reset that matches the start proves
        // nothing if the changes never reached the field.
        ChangeEveryPage(F);
        changed = Record(Feld);
        F->FraDlgButtons->BtnReset->click();
        reset = Record(Feld);
        // Resetting the field is not enough, the frames must show it again. The two check boxes
        // were each clicked once, so they have to be back at off and on.
        shownKind = F->FraNWKTonnen->CBDarstArt->Text();
        shownText = F->FraNWKZusTexte->PEPortText->text();
        EXPECT_FALSE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        EXPECT_FALSE(F->FraNWKTonAussen->CPTonRahmenZeigen->Checked());
        EXPECT_TRUE(F->FraNWKUmrahmung->CPUmrahmung->Checked());
    };
    EXPECT_FALSE(D::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_NE(changed, before);
    EXPECT_EQ(reset, before);
    EXPECT_EQ(shownKind, "Nur Energie in 2 Tönnchen: 100g + Portion");
    EXPECT_TRUE(shownText.isEmpty());

    // The second run starts from the restored field and discards without a reset first, which must
    // lead to the same bytes and leave no undo step.
    Script = [&](D* F) {
        ChangeEveryPage(F);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(D::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(Record(Feld), before);
    EXPECT_TRUE(Steps().isEmpty());
}

} // namespace NWKTonneDlgTest
