/*
 * Drives the AutoText dialog with mouse, keys and control calls and checks the code it builds, the
 * preview, the page shown and the help topics asked for. Prepare loads a code into the controls;
 * Code, Vorschau and Uebernehmen read the state back. Clock, counters, print times, variables and
 * random seed live outside the dialog, so the fixture sets them before the dialog is created,
 * which makes the previews fixed texts. Tests that install a layout, a runner or a help handler
 * remove it again before they end.
 */
#include "variables/ui/DlgAutoTextForm.h"
#include "DokumentZaehler.h"
#include "document/QorDocument.h"

#include "TestSupport.h"
#include "controls/MyTabCtrls.h"
#include "document/DesignState.h"
#include "document/QorLayout.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/RykCtrl.h"
#include "variables/AutoText.h"
#include "variables/Variablen.h"
#include "variables/ui/AutoTextSeiten.h"
#include "variables/ui/DlgAutoText.h"

#include "HelpAsked.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace DlgAutoTextTest {

namespace {

class DlgAutoTextFixture : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    TDocumentScope Scope{Dokument};

    void SetUp() override
    {
        SetUhr([] { return EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9)); });
        DokumentDruck().Druckzeit = EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9));
        // The print date differs from the clock in day, month and year, so a preview that took one
        // for the other would not match.
        DokumentDruck().Druckdatum = EncodeDateTime(QDate(2024, 2, 29), QTime());
        DokumentZaehler().fill(TDruckZaehler{});
        // One value per counter from A on, no two alike: the 7 is what {#A} shows below.
        SetzeZaehler(&TDruckZaehler::AktWert, {7, 3, 12, 2});
        SetzeZaehler(&TDruckZaehler::Delta, {1, 0, 0, 1});
        ZufallSeed = 5;
        // Kreis names itself in its own expression, which makes it the circular variable tested
        // further down.
        VarListe().Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Preis"), 12.5));
        VarListe().Add(std::make_unique<TVarAusdruckText>(QStringLiteral("Kreis"), QStringLiteral("x$Kreis")));
        Dlg = std::make_unique<TDlgAutoText>();
        Dlg->SetDocument(&TQorDocument::Current());
        Dlg->show();
        // A failed ASSERT in SetUp skips the test body, so no click or key is sent to a window
        // that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Dlg.get()));
    }
    void TearDown() override
    {
        // The dialog goes first, while the document it was given, a member of the fixture, still
        // exists.
        Dlg.reset();
        SetUhr({});
        DokumentZaehler().fill(TDruckZaehler{});
        DokumentDruck().Druckzeit = DokumentDruck().Druckdatum = 0;
    }
    // The preview of a code, drawn the same way the dialog draws it.
    static QString Expanded(const QString& Code)
    {
        // Expanding a random code can move the seed on; putting it back keeps this call from
        // changing later draws.
        const uint32_t Seed = ZufallSeed;
        const QString R = ExpandAutoTextSafe(Code);
        ZufallSeed = Seed;
        return R;
    }

    // A click on the page's tab.
    void ShowPage(TMyTabSheet* Page)
    {
        TMyPageControl* P = Dlg->PageControl1;
        QTest::mouseClick(P, Qt::LeftButton, {}, P->TabRect(P->TabIndexOf(Page)).center());
        ASSERT_EQ(P->ActivePage(), Page);
    }
    static void Type(TIntInput* I, const char* Text)
    {
        // The old number is selected so that the typed digits replace it instead of joining it.
        I->SetFocus();
        I->SelectAll();
        QTest::keyClicks(I->Edit(), QString::fromUtf8(Text));
    }

    std::unique_ptr<TDlgAutoText> Dlg;
};

} // namespace

TEST_F(DlgAutoTextFixture, AnEmptyCodeShowsCounterA)
{
    Dlg->Prepare(QString(), false);
    EXPECT_EQ(Dlg->windowTitle(), "AutoText-Feld einfügen ...");
    EXPECT_EQ(Dlg->PageControl1->ActivePage(), Dlg->TSZaehler);
    EXPECT_EQ(Dlg->Code(), "{#A}");
    EXPECT_EQ(Dlg->Vorschau(), "7");
    EXPECT_EQ(Dlg->PageControl1->TabCount(), 6);
}

TEST_F(DlgAutoTextFixture, AnUnchangedDialogReturnsTheCodeItWasGiven)
{
    // Seite is a pointer to member that is applied to the dialog in the loop. One dialog serves
    // the rows in turn, so a setting left over from one code would show up in the next result.
    const struct
    {
        const char* Code;
        TMyTabSheet* TDlgAutoText::*Seite;
    } Faelle[] = {
        {"{#BS3-5}", &TDlgAutoText::TSZaehler},   {"{#C}", &TDlgAutoText::TSZaehler},
        {"{&TT.MM.JJJJ}", &TDlgAutoText::TSDatum}, {"{&TTMM}", &TDlgAutoText::TSDatum},
        {"{%MM.MM}", &TDlgAutoText::TSDatum},      {"{!h-12:m}", &TDlgAutoText::TSUhrzeit},
        {"{\\W/JJJJ}", &TDlgAutoText::TSWoche},    {"{$Preis[<2-5],2}", &TDlgAutoText::TSVariable},
        {"{$Preis,1}", &TDlgAutoText::TSVariable}, {"{?05}", &TDlgAutoText::TSZufall},
        {"{&TTx}", &TDlgAutoText::TSDatum},
    };
    for (const auto& F : Faelle) {
        const QString Code = QString::fromUtf8(F.Code);
        // For {?05} the preview draws a random number. The seed is put back once the preview is
        // read, so Expanded starts from the same seed and must arrive at the same number.
        const uint32_t Seed = ZufallSeed;
        Dlg->Prepare(Code, false);
        const QString Vorschau = Dlg->Vorschau();
        ZufallSeed = Seed;
        EXPECT_EQ(Dlg->windowTitle(), "AutoText-Feld ändern ...");
        EXPECT_EQ(Dlg->PageControl1->ActivePage(), (*Dlg).*F.Seite) << F.Code;
        QString Ergebnis;
        Dlg->Uebernehmen(Ergebnis);
        EXPECT_EQ(Ergebnis, Code);
        EXPECT_EQ(Vorschau, Expanded(Code)) << F.Code;
    }
    // {#BS3-5} splits into B for index 1, S for the start value, 3 for the number box and -5 for
    // the offset.
    Dlg->Prepare(QStringLiteral("{#BS3-5}"), false);
    EXPECT_TRUE(Dlg->Zaehler->RBZaehler[1]->isChecked());
    EXPECT_TRUE(Dlg->Zaehler->RBStartwert->isChecked());
    EXPECT_TRUE(Dlg->Zaehler->CBZaehler->isChecked());
    EXPECT_EQ(Dlg->Zaehler->IIZaehler->Value(), 3);
    EXPECT_TRUE(Dlg->Zaehler->CBOffset->isChecked());
    EXPECT_EQ(Dlg->Zaehler->IIOffset->Value(), -5);
    // The offset box was ticked by the code before, so this shows that Prepare also clears what a
    // code does not have.
    Dlg->Prepare(QStringLiteral("{#C}"), false);
    EXPECT_FALSE(Dlg->Zaehler->CBOffset->isChecked());
    Dlg->Prepare(QStringLiteral("{&TT.MM.JJJJ}"), false);
    EXPECT_EQ(Dlg->Datum->CBDatumWert[1]->currentText(), "Monat");
    EXPECT_EQ(Dlg->Datum->CBDatumTrenner[1]->currentText(), ".");
    EXPECT_TRUE(Dlg->Datum->CBTag2stellig->isChecked() && Dlg->Datum->CBMonat2stellig->isChecked() &&
                Dlg->Datum->CBJahr4stellig->isChecked());
}

TEST_F(DlgAutoTextFixture, ControlsBuildTheCodeAndItsPreview)
{
    Dlg->Prepare(QString(), false);
    ShowPage(Dlg->TSDatum);
    EXPECT_EQ(Dlg->Code(), "{&}");
    Dlg->Datum->RBDatumFormat->setChecked(true);
    Dlg->Datum->CBDatumTrenner[0]->setCurrentIndex(dsPunkt);
    Dlg->Datum->CBDatumTrenner[1]->setCurrentIndex(dsPunkt);
    Dlg->Datum->CBTag2stellig->setChecked(true);
    Dlg->Datum->CBMonat2stellig->setChecked(true);
    Dlg->Datum->CBMonatLang->setChecked(true);
    EXPECT_FALSE(Dlg->Datum->CBMonat2stellig->isChecked());
    Dlg->Datum->CBJahr4stellig->setChecked(true);
    EXPECT_EQ(Dlg->Code(), "{&TT.MMMM.JJJJ}");
    EXPECT_EQ(Dlg->Vorschau(), "31.Januar.2026");

    ShowPage(Dlg->TSVariable);
    Dlg->Variable->CBVarName->setCurrentText(QStringLiteral("Preis"));
    Dlg->Variable->CPVarTextTeil->setChecked(true);
    Dlg->Variable->RBVonXZeichen->setChecked(true);
    Dlg->Variable->RBVXZeichenRechts->setChecked(true);
    // The typed 2 comes out as -2 because it counts from the right; the 1 before it was not
    // entered here.
    Type(Dlg->Variable->IIVXZeichen, "2");
    EXPECT_EQ(Dlg->Code(), "{$Preis[1,-2]}");
    EXPECT_FALSE(Dlg->Variable->PnVonBis->isEnabled());
}

TEST_F(DlgAutoTextFixture, GetFilterOffersDateAndWeek)
{
    Dlg->Prepare(QString(), true);
    EXPECT_EQ(Dlg->PageControl1->TabCount(), 2);
    EXPECT_EQ(Dlg->PageControl1->ActivePage(), Dlg->TSDatum);
    EXPECT_EQ(Dlg->Code(), "{&}");
    ShowPage(Dlg->TSWoche);
    EXPECT_EQ(Dlg->Code(), "{/}");
}

TEST_F(DlgAutoTextFixture, TheCounterStepGoesIntoTheOpenLayout)
{
    TQorLayout Layout(nullptr, nullptr);
    Layout.SetDefault();
    // The program keeps a pointer to this local layout, so it has to be taken back with
    // SetLayout(nullptr) before the test ends.
    SetLayout(&Layout);
    TQorDocument::Current().SetGeaendert(false);
    Dlg->Prepare(QString(), false);
    Dlg->Zaehler->RBZaehler[1]->setChecked(true);
    EXPECT_EQ(Dlg->IISchrittweite->Value(), Layout.GetSchrittweite(1));
    Type(Dlg->IISchrittweite, "5");
    EXPECT_FALSE(Dlg->LbHinweis->isVisibleTo(Dlg.get()));
    QString Code;
    Dlg->Uebernehmen(Code);
    EXPECT_EQ(Code, "{#B}");
    Layout.SetAktZaehler(DokumentZaehler());
    EXPECT_EQ(DokumentZaehler()[1].Delta, 5);
    EXPECT_EQ(Layout.GetSchrittweite(1), 5);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());

    // Other pages leave the steps alone.
    Dlg->Prepare(QStringLiteral("{#B}"), false);
    // The 9 is typed while the counter page is open but then dropped, since the date page is
    // showing at Uebernehmen; the step stays 5.
    Type(Dlg->IISchrittweite, "9");
    ShowPage(Dlg->TSDatum);
    Dlg->Uebernehmen(Code);
    EXPECT_EQ(Layout.GetSchrittweite(1), 5);
    SetLayout(nullptr);
    TQorDocument::Current().SetGeaendert(false);
}

TEST_F(DlgAutoTextFixture, ACircularVariableShowsItsMessage)
{
    // The failed evaluation has to end up as text after "?Kreis: ", both on loading and on typing,
    // not as an exception that leaves the dialog.
    EXPECT_NO_THROW(Dlg->Prepare(QStringLiteral("{$Kreis}"), false));
    EXPECT_TRUE(Dlg->Vorschau().startsWith(QStringLiteral("?Kreis: "))) << Dlg->Vorschau().toStdString();
    EXPECT_NO_THROW(Type(Dlg->Variable->IIVarKommaStellen, "2"));
    EXPECT_EQ(Dlg->Code(), "{$Kreis,2}");
    EXPECT_TRUE(Dlg->Vorschau().startsWith(QStringLiteral("?Kreis: ")));
}

TEST_F(DlgAutoTextFixture, TheEntryPointRunsTheReplacement)
{
    // The runner stands in for the modal dialog, which would wait for a user. It stays installed
    // after the call, so it is removed at the end.
    SetAutoTextRunner([](QWidget*, QString& Code) {
        Code = QStringLiteral("{?4}");
        return true;
    });
    QString Code;
    EXPECT_TRUE(ExecuteAutoTextDlg(nullptr, Code, Dokument));
    EXPECT_EQ(Code, "{?4}");
    SetAutoTextRunner({});
}

// "Hilfe" asks once, for the topic of the page shown, as F1 on the page does; also for the page a
// read code chose.
TEST_F(DlgAutoTextFixture, HilfeAndF1AskOnceForThePageShown)
{
    std::vector<int32_t> asked;
    RecordHelpTopics(asked);
    HelpSystem().InstallHelpKey();
    const auto check = [&](TMyTabSheet* Page, int32_t Topic) {
        // Comparing the whole list also catches a topic asked for twice. F1 is sent straight to
        // the page, so the focus does not matter.
        asked.clear();
        Dlg->BtnHilfe->click();
        EXPECT_EQ(asked, std::vector<int32_t>{Topic}) << qPrintable(Page->Caption());
        asked.clear();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(Page, &f1);
        EXPECT_EQ(asked, std::vector<int32_t>{Topic}) << qPrintable(Page->Caption());
    };
    Dlg->Prepare(QString(), false);
    const std::pair<TMyTabSheet*, int32_t> pages[] = {
        {Dlg->TSZaehler, HelpCtx::AutoZaehler}, {Dlg->TSDatum, HelpCtx::CodeOptionen},
        {Dlg->TSUhrzeit, HelpCtx::AutoUhrzeit}, {Dlg->TSWoche, HelpCtx::AutoWoche},
        {Dlg->TSVariable, HelpCtx::GHSSatzVariable}, {Dlg->TSZufall, HelpCtx::AutoZufall},
    };
    for (const auto& [page, topic] : pages) {
        ShowPage(page);
        check(page, topic);
    }
    ShowPage(Dlg->TSZaehler);
    Dlg->Prepare(QStringLiteral("{$Preis}"), false);
    ASSERT_EQ(Dlg->PageControl1->ActivePage(), Dlg->TSVariable);
    check(Dlg->TSVariable, HelpCtx::GHSSatzVariable);
    // The handler records into a local vector and must not outlive it.
    HelpSystem().OnHelp = nullptr;
}

} // namespace DlgAutoTextTest
