// What a first-time user meets in the main window: a change taken over in a field dialog is one
// step of the history, and a line drawn with the mouse lies where it was dragged.
#include "DrawnFieldSupport.h"

#include "document/FeldFlaeche.h"
#include "document/UndoRedo.h"
#include "fields/FeldForm.h"
#include "fields/FeldLinie.h"
#include "fields/RahmenLinie.h"
#include "fields/ui/FeldFormDlg.h"
#include "fields/ui/Frame_ObjForm.h"
#include "foundation/widgets/DataComboBox.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_PolygonInfos.h"

#include <cmath>

namespace NewcomerRoadTest {

using namespace DrawnFieldSupport;

namespace {

void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

class NewcomerRoad : public TDialogRoadFixture<TFeldDlgBasis>
{
protected:
    void SetUp() override
    {
        TDialogRoadFixture::SetUp();
        StartAt(400);
    }

    int32_t Ecken(TFeldForm* Feld) const { return Feld->RahmenForm()->FormInfos().Ecken(); }
    // Area fields proper (the form field is one too).
    size_t Flaechen() const
    {
        size_t n = 0;
        for (TFeldFlaeche* F : FieldsOf<TFeldFlaeche>())
            n += F->FeldType() == ftFlaeche ? 1 : 0;
        return n;
    }
};

TEST_F(NewcomerRoad, TakingOverInADialogIsOneStepAndClearsTheRedoList)
{
    // A star of seven points, confirmed at once.
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldForm*>(Form);
        ASSERT_NE(F, nullptr);
        TDataComboBox* kind = F->FraObjForm->CBFormType;
        kind->SetItemIndex(kind->Items().IndexOf(QStringLiteral("Stern")));
        Q_EMIT kind->activated(kind->ItemIndex());
        Enter(F->FraObjForm->FraPolygonInfos->IIEcken, QStringLiteral("7"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    Main()->AcFelderForm->trigger();
    Drag(50, 50, 300, 300);
    ASSERT_EQ(FieldsOf<TFeldForm>().size(), 1u);
    auto* Stern = FieldsOf<TFeldForm>().front();
    const int32_t ID = Stern->ID();
    ASSERT_EQ(Ecken(Stern), 7);

    // An area drawn and undone: it waits on the redo list.
    Script = [](TFeldDlgBasis* Form) { Form->FraDlgButtons->BtnUebernehmen->click(); };
    Main()->AcFelderFlaeche->trigger();
    Drag(400, 50, 650, 300);
    ASSERT_EQ(Flaechen(), 1u);
    Main()->AcEditUndo->trigger();
    ASSERT_EQ(Flaechen(), 0u);
    ASSERT_TRUE(Main()->AcEditRedo->isEnabled());
    TUndoRedo* Undo = GetUndoRedo();
    const int32_t Steps = Undo->UndoCount();

    // Nine points taken over with "Zuweisen", then the window closed with "Verwerfen".
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldForm*>(Form);
        ASSERT_NE(F, nullptr);
        Enter(F->FraObjForm->FraPolygonInfos->IIEcken, QStringLiteral("9"));
        ASSERT_TRUE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        F->FraDlgButtons->BtnZuweisen->click();
        // Taken over: nothing is left to confirm or reset, only to close.
        EXPECT_FALSE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        EXPECT_FALSE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        EXPECT_FALSE(F->FraDlgButtons->BtnReset->isEnabled());
        EXPECT_TRUE(F->FraDlgButtons->BtnVerwerfen->isEnabled());
        F->FraDlgButtons->BtnVerwerfen->click();
        EXPECT_FALSE(F->isVisible());
    };
    Opened.clear();
    Main()->ChangeFeld(Stern, true, true, false);
    Main()->DoEigenschaften(-1);
    ASSERT_EQ(Opened, QStringList{"DlgFeldForm"});
    Stern = dynamic_cast<TFeldForm*>(GetFelder()->Find(ID));
    ASSERT_NE(Stern, nullptr);
    EXPECT_EQ(Ecken(Stern), 9);
    ASSERT_EQ(Undo->UndoCount(), Steps + 1);
    EXPECT_EQ(Undo->GetUndoText(), QStringLiteral("Stern geändert"));
    EXPECT_FALSE(Main()->AcEditRedo->isEnabled());

    // Undo and redo walk between the two counts; the area never returns.
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(Ecken(dynamic_cast<TFeldForm*>(GetFelder()->Find(ID))), 7);
    EXPECT_EQ(Flaechen(), 0u);
    Main()->AcEditRedo->trigger();
    EXPECT_EQ(Ecken(dynamic_cast<TFeldForm*>(GetFelder()->Find(ID))), 9);
    EXPECT_EQ(Flaechen(), 0u);
    EXPECT_FALSE(Main()->AcEditRedo->isEnabled());
    Main()->AcEditRedo->trigger();
    EXPECT_EQ(Flaechen(), 0u);
    EXPECT_EQ(Ecken(dynamic_cast<TFeldForm*>(GetFelder()->Find(ID))), 9);
    Main()->AcEditUndo->trigger();
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(GetFelder()->Find(ID), nullptr);
    EXPECT_EQ(Flaechen(), 0u);
}

} // namespace

} // namespace NewcomerRoadTest
