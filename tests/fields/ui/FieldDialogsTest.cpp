// The picture, graphic, line and form dialogs against a recording undo list: a new field confirmed is one
// "neu" step, a change one "geändert" step, discarding after changes on every page gives the record
// back, pages that need a region are hidden without one, and the page menus.
#include "TestSupport.h"
#include "app/ProgOptionen.h"
#include "controls/MyTabCtrls.h"
#include "document/FeldGrafik.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldLinie.h"
#include "fields/ui/FeldBildDlg.h"
#include "fields/ui/FeldFormDlg.h"
#include "fields/ui/FeldGrafikDlg.h"
#include "fields/ui/FeldLinieDlg.h"
#include "fields/ui/Frame_Bild.h"
#include "fields/ui/Frame_ObjForm.h"
#include "fields/ui/Frame_ObjGrafik.h"
#include "fields/ui/Frame_ObjLinie.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_TextInfos.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

namespace FieldDialogsTest {

namespace {

// Runs the picture, graphic, line and form dialogs through the same tests, with one row of the
// Kinds table for each. The FieldDialogs fixture registers its own field list and undo list as the
// global ones and replaces the modal loop, so that Execute shows the form, runs the test's Script
// on it and returns without a user. Record turns a field into the bytes it would be saved as, and
// the tests compare those bytes before, during and after a dialog. A test must set Script before
// it calls Execute, since the script runs inside that call.
QByteArray Record(TFeldBasis* Feld)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer's scope ends before the bytes are taken, so whatever its destructor still
        // puts out is in the buffer.
        TWriter writer(&buffer);
        Feld->_Write(&writer);
    }
    return buffer.data();
}

// Sets a value and reports it as if the user had finished typing. SetValue differs between the two
// input classes, so the dynamic type picks the call. Input must be a TFloatInput or a TIntInput,
// because anything that is not the first is cast to the second without a check; there the value
// loses its fraction.
void Confirm(TCustomInput* Input, double Value)
{
    if (auto* f = dynamic_cast<TFloatInput*>(Input))
        f->SetValue(Value);
    else
        static_cast<TIntInput*>(Input)->SetValue(int32_t(Value));
    // The handler is called directly, so the input must already belong to a dialog that has set
    // it.
    Input->OnChangeValue(Input);
}

// Changes the two pages that end each dialog. It relies on the snap point page coming right after
// the position page: for the picture LagePage is 3, so the pages are 3 and 4 of 5; for the line it
// is 1, so they are 1 and 2 of 3.
void ChangePositionPages(TFeldDlgBasis* F, TFraLageGroesse* Lage, TFraEinrastpunkt* Einrast, int32_t LagePage)
{
    F->PageControl1->SetActivePageIndex(LagePage);
    Confirm(Lage->FIPosX, 30);
    Confirm(Lage->FIWidth, 40);
    F->PageControl1->SetActivePageIndex(LagePage + 1);
    Einrast->RBRechts->click();
}

// What the tests need to know of one dialog, so that a single loop can serve them all. Execute
// returns true when the dialog was confirmed and false when it was discarded.
struct TKind
{
    const char* Name;
    std::function<TFeldBasis*(TLayoutBereich*)> Make;
    std::function<bool(TFeldBasis*, int32_t)> Execute;
    std::function<void(QMenu*, const TFeldBasis*)> FillPagesMenu;
    std::function<void()> FreeState;
    // The number of pages in the control, counting one that is hidden for want of a region.
    // RegionPage is an index into them, or -1 when the dialog has no such page.
    int32_t Pages;
    // A page that needs the region.
    int32_t RegionPage;
    // Must be given the form of its own row, since it casts the pointer down without a check.
    std::function<void(TFeldDlgBasis*)> ChangeEveryPage;
};

// The order matters: the 3D star test takes Kinds[3] and casts the field to TFeldForm, so the form
// row must stay at index 3.
const TKind Kinds[] = {
    {"picture", [](TLayoutBereich* B) { return new TFeldBild(B, nullptr, 100, 50); },
     [](TFeldBasis* F, int32_t P) { return TDlgFeldBild::Execute(TQorDocument::Current(), F, nullptr, P); }, &TDlgFeldBild::FillPagesMenu,
     &TDlgFeldBild::FreeState, 5, 3,
     [](TFeldDlgBasis* Form) {
         auto* F = static_cast<TDlgFeldBild*>(Form);
         F->FraBild->CBVignette->click();
         F->FraBild->RBSchwarz->click();
         Confirm(F->FraBild->IIDeckung, 60);
         // Confirm raises just OnChangeValue. The handler for the end of a change is raised here
         // as well, since no key is released in this script.
         F->FraBild->IIDeckung->OnAfterChanging(F->FraBild->IIDeckung);
         F->PageControl1->SetActivePageIndex(1);
         F->FraBildAusrichtung->RBHAlignFar->click();
         F->FraBildAusrichtung->CBAlignPic->click();
         F->PageControl1->SetActivePageIndex(2);
         F->FraSchatten->CBHarterSchatten->click();
         ChangePositionPages(F, F->FraLageGroesse, F->FraEinrastpunkt, 3);
     }},
    {"graphic", [](TLayoutBereich* B) { return new TFeldGrafik(B, nullptr, 100, 50); },
     [](TFeldBasis* F, int32_t P) { return TDlgFeldGrafik::Execute(TQorDocument::Current(), F, nullptr, P); },
     &TDlgFeldGrafik::FillPagesMenu, &TDlgFeldGrafik::FreeState, 5, 2,
     [](TFeldDlgBasis* Form) {
         // The next click goes to whichever of the two radio buttons is off, because clicking the
         // one already on would leave the record as it was.
         auto* F = static_cast<TDlgFeldGrafik*>(Form);
         (F->FraObjGrafik->RBStretch->isChecked() ? F->FraObjGrafik->RBScale : F->FraObjGrafik->RBStretch)->click();
         F->PageControl1->SetActivePageIndex(1);
         F->FraRahmenFuellung->CBDrehen()->click();
         F->PageControl1->SetActivePageIndex(2);
         F->FraSchatten->CBHarterSchatten->click();
         ChangePositionPages(F, F->FraLageGroesse, F->FraEinrastpunkt, 3);
     }},
    {"line", [](TLayoutBereich* B) { return new TFeldLinie(B, nullptr, 100, 50); },
     [](TFeldBasis* F, int32_t P) { return TDlgFeldLinie::Execute(TQorDocument::Current(), F, nullptr, P); }, &TDlgFeldLinie::FillPagesMenu,
     &TDlgFeldLinie::FreeState, 3, -1,
     [](TFeldDlgBasis* Form) {
         auto* F = static_cast<TDlgFeldLinie*>(Form);
         F->FraObjLinie->RBVLinie->click();
         Confirm(F->FraObjLinie->FIDicke, 2.5);
         F->FraObjLinie->CBMuster->click();
         ChangePositionPages(F, F->FraLageGroesse, F->FraEinrastpunkt, 1);
     }},
    {"form", [](TLayoutBereich* B) { return new TFeldForm(B, nullptr, 100, 50); },
     [](TFeldBasis* F, int32_t P) { return TDlgFeldForm::Execute(TQorDocument::Current(), F, nullptr, P); }, &TDlgFeldForm::FillPagesMenu,
     &TDlgFeldForm::FreeState, 8, TDlgFeldForm::PageLageGroesse,
     [](TFeldDlgBasis* Form) {
         auto* F = static_cast<TDlgFeldForm*>(Form);
         TDataComboBox* kind = F->FraObjForm->CBFormType;
         // Picks a kind the field does not have yet: a star becomes a rhombus, anything else a
         // star. Setting the present kind again would change nothing.
         kind->SetValue(kind->Value() == ftStern ? ftRaute : ftStern);
         Q_EMIT kind->activated(kind->ItemIndex());
         F->PageControl1->SetActivePageIndex(1);
         F->FraTextInfos->RBRichtNachOben()->click();
         // The form row goes to pages 0, 1, 4 and 5 and then, through ChangePositionPages, to 6
         // and 7.
         F->PageControl1->SetActivePageIndex(4);
         F->FraRahmenFuellung->CBDrehen()->click();
         F->PageControl1->SetActivePageIndex(5);
         F->FraSchatten->CBHarterSchatten->click();
         ChangePositionPages(F, F->FraLageGroesse, F->FraEinrastpunkt, 6);
     }},
};

// Holds the world a field dialog expects around it: the global field list, the global undo list
// and a region for the fields to lie in. The globals point at members of the fixture, so the
// destructor has to detach them before these members go.
class FieldDialogs : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    // The test's part of the dialog, run while the form is shown. It usually captures locals of
    // the test by reference, so a test replaces it before starting another dialog once those
    // locals are gone.
    std::function<void(TFeldDlgBasis* Form)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
    int PictureSources = 0;

    FieldDialogs()
    {
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        OldRun = TFeldDlgBasis::RunModal;
        // Replaces the modal loop. The form is really shown, because its visibility afterwards
        // tells whether the script has closed it; if it has not, the form is ended as discarded,
        // so a script that only looks needs no closing click.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(Form);
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
        // A new picture field asks for its picture source. The request is counted and declined, so
        // no second dialog waits for a user.
        TDlgBildQuelle::RunModal = [this](TDlgBildQuelle*) {
            ++PictureSources;
            return TDlgBildQuelle::mrNo;
        };
    }
    ~FieldDialogs() override
    {
        TFeldDlgBasis::RunModal = OldRun;
        TDlgBildQuelle::RunModal = nullptr;
        TDlgBildQuelle::FreeInstance();
        // The dialog classes keep state between calls, and it is released for each kind so that
        // the next test starts without it.
        for (const TKind& k : Kinds)
            k.FreeState();
        SetUndoRedo(nullptr);
        // Cleared while the list is still the registered one and Region still exists; the fields
        // were made with a pointer to Region, which is destroyed before Felder.
        Felder.ClearList();
        SetFelder(nullptr);
    }

    // Makes a field in Region and hands it to the global list. The returned pointer is for use
    // only and stays good until the list is cleared at the end of the test, so fields of earlier
    // rows remain in the list.
    TFeldBasis* Add(const TKind& Kind)
    {
        TFeldBasis* feld = Kind.Make(&Region);
        Felder.Add(feld);
        feld->SetWidth(200);
        feld->SetHeight(100);
        return feld;
    }
    // The texts from the oldest step to the newest, so a field created and then changed reads
    // "neu", "geändert".
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
};

TEST_F(FieldDialogs, NewAndChangedFieldsAreOneStepEach)
{
    for (const TKind& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        // The rows share one undo list; without this the steps of the row before would be counted
        // too.
        Undo.Clear();
        TFeldBasis* feld = Add(kind);
        ASSERT_TRUE(feld->IstNeu());
        bool stripOn = false;
        Script = [&](TFeldDlgBasis* F) {
            stripOn = F->FraDlgButtons->BtnUebernehmen->isEnabled();
            F->FraDlgButtons->BtnUebernehmen->click();
        };
        ASSERT_TRUE(kind.Execute(feld, 0));
        // A new field can be confirmed as it stands, so the button is on before any change. The
        // second run below expects it off, since an existing field has nothing to apply yet.
        EXPECT_TRUE(stripOn);
        EXPECT_FALSE(feld->IstNeu());
        EXPECT_EQ(Steps(), QStringList{"neu"});

        const QByteArray before = Record(feld);
        Script = [&](TFeldDlgBasis* F) {
            // showing the field records nothing and leaves the strip off
            stripOn = F->FraDlgButtons->BtnUebernehmen->isEnabled();
            // Compared inside the running dialog, before the first change: filling the pages must
            // not write rounded or default values back.
            EXPECT_EQ(Record(feld), before);
            kind.ChangeEveryPage(F);
            F->FraDlgButtons->BtnUebernehmen->click();
        };
        ASSERT_TRUE(kind.Execute(feld, 0));
        EXPECT_FALSE(stripOn);
        EXPECT_NE(Record(feld), before);
        EXPECT_EQ(Steps(), (QStringList{"neu", "geändert"}));
        // Index 1 is the "geändert" step. The field it holds must give the bytes from before the
        // change, which is what an undo has to bring back.
        const auto* step = dynamic_cast<const TUndoField*>(Undo.UndoItem(1));
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(Record(step->FFeld.get()), before);
    }
    // only the new picture field asked for its picture
    EXPECT_EQ(PictureSources, 1);
}

TEST_F(FieldDialogs, DiscardingAfterChangesOnEveryPageGivesTheRecordBack)
{
    for (const TKind& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        Undo.Clear();
        TFeldBasis* feld = Add(kind);
        // Makes the field pass for one that already exists, since the test is about giving back an
        // earlier state.
        feld->SetIstNeu(false);
        const QByteArray before = Record(feld);
        QByteArray during;
        Script = [&](TFeldDlgBasis* F) {
            kind.ChangeEveryPage(F);
            // Taken while the dialog is open. The check that it differs from before proves that
            // changes go into the field at once; without it, a dialog that wrote nothing would
            // pass as well.
            during = Record(feld);
            F->FraDlgButtons->BtnVerwerfen->click();
        };
        EXPECT_FALSE(kind.Execute(feld, 0));
        EXPECT_NE(during, before);
        EXPECT_EQ(Record(feld), before);
        EXPECT_TRUE(Steps().isEmpty());
    }
}

TEST_F(FieldDialogs, PagesFollowTheRegionAndFillTheMenu)
{
    for (const TKind& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        TFeldBasis* feld = Add(kind);
        feld->SetIstNeu(false);
        // Starts at an index no page has, so a script that never ran shows up in the comparison
        // below.
        int32_t opened = -1;
        bool regionTab = true;
        Script = [&](TFeldDlgBasis* F) {
            opened = F->PageControl1->ActivePageIndex();
            EXPECT_EQ(F->PageControl1->PageCount(), kind.Pages);
            if (kind.RegionPage >= 0)
                regionTab = F->PageControl1->Pages(kind.RegionPage)->TabVisible();
        };
        // The page to open: the region page where there is one, which is 3 for the picture and 2
        // for the graphic, otherwise the last page, which is 2 of 3 for the line.
        const int32_t asked = kind.RegionPage >= 0 ? kind.RegionPage : kind.Pages - 1;
        kind.Execute(feld, asked);
        EXPECT_EQ(opened, asked);
        EXPECT_TRUE(regionTab);
        // Without a region the requested page is hidden and the dialog must fall back to page 0.
        // The line dialog has no such page and still opens where it was asked to.
        feld->SetBereich(nullptr);
        kind.Execute(feld, asked);
        if (kind.RegionPage >= 0) {
            EXPECT_EQ(opened, 0);
            EXPECT_FALSE(regionTab);
        } else {
            EXPECT_EQ(opened, asked);
        }
        QMenu menu;
        menu.addAction(QStringLiteral("Zuletzt ausgewählte &Eigenschaft"))->setData(-1);
        // The region is put back before the menu is filled. With it each page gets an entry, and
        // the entry added above makes one more: 6 for the picture, 4 for the line.
        feld->SetBereich(&Region);
        kind.FillPagesMenu(&menu, feld);
        EXPECT_EQ(menu.actions().size(), kind.Pages + 1);
    }
}

TEST_F(FieldDialogs, AThreeDStarShownAndClosedStaysByteForByte)
{
    auto* feld = static_cast<TFeldForm*>(Add(Kinds[3]));
    feld->SetIstNeu(false);
    feld->RahmenForm()->SetForm(ftStern3D);
    const QByteArray before = Record(feld);
    // Both passes use the same field and the same recorded bytes, so the second also depends on
    // the first having changed nothing.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        Script = [confirm](TFeldDlgBasis* F) {
            (confirm ? F->FraDlgButtons->BtnUebernehmen : F->FraDlgButtons->BtnVerwerfen)->click();
        };
        TDlgFeldForm::Execute(TQorDocument::Current(), feld, nullptr, 0);
        EXPECT_EQ(feld->FormTyp(), ftStern3D);
        EXPECT_EQ(Record(feld), before);
    }
}

} // namespace

} // namespace FieldDialogsTest
