/*
 * Checks that function parameters survive the way through the controls, first in the parameter
 * dialog and then in the function page used without it. Prepare or ShowVar reads parameters into
 * the controls, and Ergebnis or StoreVar builds them again from what the controls hold. The clock
 * and the print time live outside both: the fixture resets them, and the page test, which has no
 * fixture, does so itself.
 */
#include "variables/ui/ProgFuncParamsDlg.h"
#include "DokumentZaehler.h"
#include "document/QorDocument.h"

#include "TestSupport.h"
#include "controls/MyTabCtrls.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/NumEdit.h"
#include "variables/AutoText.h"
#include "variables/ProgFunktionen.h"
#include "variables/Variablen.h"
#include "variables/ui/AutoTextSeiten.h"
#include "variables/ui/FunktionSeite.h"

#include <QtTest/QTest>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace ProgFuncParamsTest {

namespace {

class ParamsFixture : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    TDocumentScope Scope{Dokument};

    void SetUp() override
    {
        SetUhr([] { return EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9)); });
        DokumentDruck().Druckzeit = EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9));
        DokumentDruck().Druckdatum = EncodeDateTime(QDate(2024, 2, 29), QTime());
        DokumentZaehler().fill(TDruckZaehler{});
        Dlg = std::make_unique<TDlgProgFuncParams>();
    }
    void TearDown() override
    {
        Dlg.reset();
        SetUhr({});
        DokumentDruck().Druckzeit = DokumentDruck().Druckdatum = 0;
    }
    static TProgFunktion* Func(TProgFunc F) { return ProgFunktionen()->Func(F); }

    std::unique_ptr<TDlgProgFuncParams> Dlg;
};

} // namespace

TEST_F(ParamsFixture, UnchangedParametersComeBackAsGiven)
{
    // Wieder holds the expected result; null means the same text as Params. Empty parameters of
    // pfZufall come back as "3".
    const struct
    {
        TProgFunc Func;
        const char* Params;
        const char* Wieder;
    } Faelle[] = {
        {pfTagesdatum, "", ""},          {pfDruckdatum, "TT.MM.JJJJ+1", nullptr}, {pfTagesdatum, "TTMM", nullptr},
        {pfUhrzeit, "hh:mm", nullptr},   {pfUhrzeit, "h-12:m", nullptr},         {pfZaehlerA, "3", nullptr},
        {pfZaehlerC, "S+12", nullptr},   {pfKWDruckdatum, "WW|JJ", nullptr},     {pfZufall, "", "3"},
    };
    for (const auto& F : Faelle) {
        const QString P = QString::fromUtf8(F.Params);
        // Prepare draws the preview of pfZufall from seed 11; setting the seed again lets
        // ExpandAutoText draw the same number.
        ZufallSeed = 11;
        Dlg->Prepare(Func(F.Func), P);
        ZufallSeed = 11;
        EXPECT_EQ(Dlg->Ergebnis(), F.Wieder ? QString::fromUtf8(F.Wieder) : P) << F.Params;
        // The preview must equal the expansion of the full code, for example {!hh:mm} for
        // pfUhrzeit with hh:mm.
        const QString Code = (F.Func == pfUhrzeit ? QStringLiteral("{!") : CodePraefix(F.Func)) + Dlg->Ergebnis() + u'}';
        EXPECT_EQ(Dlg->TxtVorschau->text(), ExpandAutoText(Code)) << F.Params;
    }
    // The dialog still holds the last row, so the title names pfZufall.
    EXPECT_EQ(Dlg->windowTitle(), QStringLiteral("Parameter für \"@") + Func(pfZufall)->Name() + u':');

    Dlg->Prepare(Func(pfUhrzeit), QStringLiteral("h-12:m"));
    EXPECT_EQ(Dlg->Uhrzeit->IIStunden->Value(), -12);
    EXPECT_EQ(Dlg->Uhrzeit->CBZeitTrenner->currentText(), ":");
    Dlg->Prepare(Func(pfZaehlerA), QStringLiteral("S+12"));
    // In S+12 the S picks the start value and 12 is the offset; no number stands between them, so
    // that box stays disabled.
    EXPECT_TRUE(Dlg->Zaehler->RBStartwert->isChecked());
    EXPECT_EQ(Dlg->Zaehler->IIOffset->Value(), 12);
    EXPECT_FALSE(Dlg->Zaehler->IIZaehler->isEnabled());
}

TEST_F(ParamsFixture, DecimalsOfANumericVariable)
{
    // A numeric variable takes its number of decimals as the parameter. A -1 comes back empty, as
    // if no decimals had been given.
    TVarKonstateNum Preis(QStringLiteral("Preis"), 2.5);
    for (const auto& [Ein, Aus] : {std::pair{"", ""}, std::pair{"2", "2"}, std::pair{"-1", ""}}) {
        Dlg->Prepare(&Preis, QString::fromUtf8(Ein));
        EXPECT_EQ(Dlg->Ergebnis(), QString::fromUtf8(Aus)) << Ein;
    }
    Dlg->Prepare(&Preis, QStringLiteral("2"));
    EXPECT_EQ(Dlg->TxtFormat->text(), "[2]");
    EXPECT_EQ(Dlg->TxtVorschau->text(), Preis.AsText(2));
    EXPECT_EQ(Dlg->windowTitle(), "Parameter für \"$Preis:");

    // A failing value shows its message in the preview.
    VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("Kreis"), QStringLiteral("$Kreis + 1")));
    // Kreis refers to itself, so it cannot be evaluated. The error must arrive as preview text and
    // not leave Prepare as an exception.
    VarListe().UpdateValues();
    EXPECT_NO_THROW(Dlg->Prepare(VarListe().Find(QStringLiteral("Kreis")), QStringLiteral("1")));
    EXPECT_TRUE(Dlg->TxtVorschau->text().startsWith(QStringLiteral("?Kreis: "))) << Dlg->TxtVorschau->text().toStdString();
}

TEST_F(ParamsFixture, MonthBoxesExcludeEachOther)
{
    Dlg->Prepare(Func(pfTagesdatum), QStringLiteral("TT.MM.JJ"));
    EXPECT_TRUE(Dlg->Datum->CBMonat2stellig->isChecked());
    // The clicks go from MM over the short month to the long one; both earlier boxes have to be
    // clear for MMMM to be the one month part.
    Dlg->Datum->CBMonatKurz->setChecked(true);
    Dlg->Datum->CBMonatLang->setChecked(true);
    EXPECT_FALSE(Dlg->Datum->CBMonat2stellig->isChecked());
    EXPECT_FALSE(Dlg->Datum->CBMonatKurz->isChecked());
    EXPECT_EQ(Dlg->Ergebnis(), "TT.MMMM.JJ");
}

TEST_F(ParamsFixture, VerwerfenLeavesTheParameterAndARangeErrorIsShown)
{
    Dlg->show();
    QString Params = QStringLiteral("TT");
    // Execute waits for the user, so the rejection is queued beforehand and runs inside its event
    // loop. Placed after the call, it would not be reached.
    QTimer::singleShot(0, Dlg.get(), [this] { Dlg->reject(); });
    EXPECT_FALSE(Dlg->Execute(Func(pfTagesdatum), Params));
    EXPECT_EQ(Params, "TT");

    Dlg->Prepare(Func(pfZaehlerA), QStringLiteral("+1"));
    Dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dlg.get()));
    QStringList Gemeldet;
    QTimer Antwort;
    Antwort.setInterval(5);
    // Return on a value out of range opens a message that needs an answer. The timer looks for its
    // window every 5 ms, notes the title and closes it, so it has to be running before the keys
    // are sent.
    QObject::connect(&Antwort, &QTimer::timeout, [&] {
        if (TExtDlgWindow* W = Dlg->MsgRangeError->DlgForm(); W && W->isVisible()) {
            Gemeldet << W->windowTitle();
            W->done(1);
        }
    });
    Antwort.start();
    TIntInput* Offset = Dlg->Zaehler->IIOffset;
    Dlg->Zaehler->CBOffset->setChecked(true);
    Offset->SetFocus();
    Offset->SelectAll();
    QTest::keyClicks(Offset->Edit(), QStringLiteral("1001"));
    QTest::keyClick(Offset->Edit(), Qt::Key_Return);
    QTest::qWait(50);
    // A list of exactly one title also shows that the message came up once and not again after it
    // was closed.
    EXPECT_EQ(Gemeldet, QStringList{"Fehlerhafter Wert!"});
}

TEST(FunktionSeite, ShowAndStoreThroughTheControls)
{
    SetUhr([] { return EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9)); });
    DokumentDruck().Druckzeit = EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9));
    TFunktionSeite Seite(nullptr);
    const struct
    {
        TProgFunc Func;
        const char* Params;
        const char* Wieder;
    } Faelle[] = {
        {pfTagesdatum, "TT+1.MMMM\\JJJJ", nullptr}, {pfDruckdatum, "TT.MM.JJJJ+10", nullptr},
        {pfTagesdatum, "TTMM", nullptr},            {pfUhrzeit, "hh:mm:ss", nullptr},
        {pfUhrzeit, "h;m", nullptr},                {pfUhrzeit, "h-12:m", nullptr},
        {pfZaehlerB, "S3+10", nullptr},             {pfZaehlerD, "E-5", nullptr},
        {pfZufall, "05", nullptr},                  {pfZufall, "", "3"},
        {pfKWDruckdatum, "W/JJJJ", nullptr},        {pfKWTagesdatum, "", nullptr},
    };
    for (const auto& F : Faelle) {
        TVarFunktion Var(QStringLiteral("f"));
        Var.SetProgFunc(F.Func);
        Var.SetParams(QString::fromUtf8(F.Params));
        ZufallSeed = 11;
        Seite.ShowVar(&Var);
        ZufallSeed = 11;
        // The result goes into a fresh variable, so the function and parameters found there can
        // come from the page alone.
        TVarFunktion Neu(QStringLiteral("g"));
        Seite.StoreVar(&Neu);
        EXPECT_EQ(Neu.ProgFunktion()->VarFunc(), F.Func) << F.Params;
        EXPECT_EQ(Neu.Params(), QString::fromUtf8(F.Wieder ? F.Wieder : F.Params));
        EXPECT_EQ(Seite.Vorschau(), ExpandAutoText(CodePraefix(F.Func) + Neu.Params() + u'}')) << F.Params;
    }
    // The week source decides whatever the date tab shows.
    TVarFunktion Woche(QStringLiteral("w"));
    Woche.SetProgFunc(pfKWTagesdatum);
    Seite.ShowVar(&Woche);
    // The date page and the week page have a print date button each. A week function is shown, so
    // the week page's button is the one that turns pfKWTagesdatum into pfKWDruckdatum.
    Seite.Datum->RBDruckdatum->setChecked(true);
    Seite.Woche->RBDruckdatum->setChecked(true);
    Seite.StoreVar(&Woche);
    EXPECT_EQ(Woche.ProgFunktion()->VarFunc(), pfKWDruckdatum);
    EXPECT_EQ(Woche.Params(), "");

    // Null is allowed here: the page then falls back to the counter tab and counter A.
    Seite.ShowVar(nullptr);
    EXPECT_EQ(Seite.PCFuncTypes->ActivePage(), Seite.TSZaehler);
    EXPECT_EQ(Seite.ProgFunc(), pfZaehlerA);
    SetUhr({});
    DokumentDruck().Druckzeit = 0;
}

} // namespace ProgFuncParamsTest
