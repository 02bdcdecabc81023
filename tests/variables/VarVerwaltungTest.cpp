#include "variables/ui/DlgVariablenVerw.h"
#include "document/QorDocument.h"

#include "TestSupport.h"
#include "controls/MyTabCtrls.h"
#include "document/DesignState.h"
#include "foundation/Filer.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/DlgResults.h"
#include "variables/Seriendruck.h"
#include "variables/VarNamen.h"
#include "variables/Variablen.h"
#include "variables/ui/AbfrageSeite.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace VarVerwaltungTest {

namespace {

QByteArray Record(const TVariablen& Liste)
{
    return WrittenBytes([&](TWriter& W) { Liste.Write(W); });
}

// Answers the message box of Dlg with Answer whenever it shows; counts the showings.
class TAnswer
{
public:
    TAnswer(TExtDialog* Dlg, int32_t Answer)
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this, Dlg, Answer] {
            if (TExtDlgWindow* W = Dlg->DlgForm(); W && W->isVisible()) {
                ++Shown;
                W->done(Answer);
            }
        });
        FTimer.start();
    }
    int Shown = 0;

private:
    QTimer FTimer;
};

class VarVerwaltungFixture : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    TDocumentScope Scope{Dokument};

    void SetUp() override
    {
        VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Alpha"), QStringLiteral("a")));
        VarListe().Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Preis"), 2.5));
        VarListe().Add(std::make_unique<TVarAusdruckText>(QStringLiteral("Zeta"), QStringLiteral("x")));
        TQorDocument::Current().SetGeaendert(false);
        Dlg = std::make_unique<TDlgVariablenVerw>();
        Dlg->Prepare(Dokument);
        Dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Dlg.get()));
    }
    void TearDown() override
    {
        Dlg.reset();
    }

    void Click(QAbstractButton* B)
    {
        ASSERT_TRUE(B->isEnabled()) << B->objectName().toStdString();
        QTest::mouseClick(B, Qt::LeftButton);
        QApplication::processEvents();
    }
    void Select(const QString& Name)
    {
        for (int I = 0; I < Dlg->LBVariablen->count(); ++I)
            if (Dlg->LBVariablen->item(I)->text() == Name) {
                const QRect R = Dlg->LBVariablen->visualItemRect(Dlg->LBVariablen->item(I));
                QTest::mouseClick(Dlg->LBVariablen->viewport(), Qt::LeftButton, {}, R.center());
                return;
            }
        FAIL() << Name.toStdString();
    }
    void ChooseKind(TVarType Kind) { Dlg->CBVarType->setCurrentIndex(Dlg->CBVarType->findData(int32_t(Kind))); }
    void TypeName(const QString& Text)
    {
        Dlg->EdtName->setFocus();
        Dlg->EdtName->selectAll();
        QTest::keyClick(Dlg->EdtName, Qt::Key_Backspace);
        for (const QChar C : Text)
            QTest::sendKeyEvent(QTest::Click, Dlg->EdtName, Qt::Key_unknown, QString(C), Qt::NoModifier);
    }
    QStringList Shown() const
    {
        QStringList L;
        for (int I = 0; I < Dlg->LBVariablen->count(); ++I)
            L << Dlg->LBVariablen->item(I)->text();
        return L;
    }
    bool Editing() const { return Dlg->PnVariable->Enabled() && !Dlg->BtnSchliessen->isEnabled(); }

    std::unique_ptr<TDlgVariablenVerw> Dlg;
};

} // namespace

TEST(VarNamen, TypingAndLeavingKeepLettersUnderscoreAndLateDigits)
{
    const struct
    {
        const char* Current;
        QChar Key;
        bool Erlaubt;
    } Keys[] = {{"", u'a', true}, {"", u'_', true}, {"", u'ß', true}, {"a", u'1', false}, {" a ", u'1', false},
                {"ab", u'1', true}, {"ab", u' ', false}, {"ab", u'-', false}, {"ab", u'{', false}};
    for (const auto& K : Keys)
        EXPECT_EQ(VarNameZeichenErlaubt(K.Key, QString::fromUtf8(K.Current)), K.Erlaubt) << K.Current;
    const struct
    {
        const char* Text;
        const char* Bereinigt;
    } Texts[] = {{"a1", "a"}, {"ab1", "ab1"}, {"  Größe ", "Größe"}, {"1a2b3", "ab3"}, {"a-1b", "ab"},
                 {"x_9 y", "x_9y"}, {"   ", ""}};
    for (const auto& T : Texts)
        EXPECT_EQ(VarNameBereinigt(QString::fromUtf8(T.Text)), QString::fromUtf8(T.Bereinigt)) << T.Text;
}

TEST_F(VarVerwaltungFixture, TheNameFieldRefusesEarlyDigitsAndBlanksKeepAcceptOff)
{
    Click(Dlg->BtnVarNew);
    ChooseKind(vtKonstNum);
    const struct
    {
        const char* Typed;
        const char* Shown;
        bool Uebernehmen;
    } Cases[] = {{"a1", "a", true}, {"ab1", "ab1", true}, {"Größe", "Größe", true}, {"   ", "", false}};
    for (const auto& C : Cases) {
        TypeName(QString::fromUtf8(C.Typed));
        EXPECT_EQ(Dlg->EdtName->text(), QString::fromUtf8(C.Shown)) << C.Typed;
        EXPECT_EQ(Dlg->BtnUebernehmen->isEnabled(), C.Uebernehmen) << C.Typed;
    }
    // Pasted blanks keep "Übernehmen" off; a pasted text is cleaned when the field is left.
    Dlg->EdtName->setText(QStringLiteral("   "));
    EXPECT_FALSE(Dlg->BtnUebernehmen->isEnabled());
    Dlg->EdtName->setText(QStringLiteral(" 9a1-b "));
    Dlg->FEKWWert->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Dlg->EdtName->text(), QStringLiteral("ab"));
}

TEST_F(VarVerwaltungFixture, AcceptingNewConstantsWritesTheRecordAndReportsAChange)
{
    EXPECT_EQ(Shown(), (QStringList{"Alpha", "Preis", "Zeta"}));
    Click(Dlg->BtnVarNew);
    EXPECT_TRUE(Editing());
    EXPECT_TRUE(Dlg->CBVarType->isEnabled());
    EXPECT_FALSE(Dlg->BtnUebernehmen->isEnabled());
    ChooseKind(vtKonstText);
    EXPECT_EQ(Dlg->PCTypInfos->ActivePage(), Dlg->TSKonstText);
    TypeName(QStringLiteral("Firma"));
    EXPECT_FALSE(Dlg->BtnUebernehmen->isEnabled()); // no text yet
    QTest::keyClicks(Dlg->EdtKTText, QStringLiteral("  Muster GmbH "));
    Click(Dlg->BtnUebernehmen);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Shown(), (QStringList{"Alpha", "Firma", "Preis", "Zeta"}));
    EXPECT_EQ(Dlg->LBVariablen->currentItem()->text(), QStringLiteral("Firma"));
    EXPECT_TRUE(Dlg->Changed());
    EXPECT_TRUE(TQorDocument::Current().Geaendert());

    Click(Dlg->BtnVarNew);
    ChooseKind(vtKonstNum);
    TypeName(QStringLiteral("Menge"));
    Dlg->FEKWWert->setText(QStringLiteral("12,5"));
    Click(Dlg->BtnUebernehmen);

    TVariablen Erwartet;
    Erwartet.Add(std::make_unique<TVarKonstateText>(QStringLiteral("Alpha"), QStringLiteral("a")));
    Erwartet.Add(std::make_unique<TVarKonstateText>(QStringLiteral("Firma"), QStringLiteral("Muster GmbH")));
    Erwartet.Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Menge"), 12.5));
    Erwartet.Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Preis"), 2.5));
    Erwartet.Add(std::make_unique<TVarAusdruckText>(QStringLiteral("Zeta"), QStringLiteral("x")));
    Erwartet.UpdateValues();
    EXPECT_EQ(Record(VarListe()), Record(Erwartet));
}

TEST_F(VarVerwaltungFixture, RenamingChecksDuplicatesResortsAndKeepsTheSelection)
{
    Select(QStringLiteral("Preis"));
    Click(Dlg->BtnVarEdit);
    EXPECT_TRUE(Editing());
    EXPECT_FALSE(Dlg->CBVarType->isEnabled());
    // Closing is refused while editing.
    Dlg->close();
    EXPECT_TRUE(Dlg->isVisible());

    {
        TAnswer Ok(Dlg->DlgDoppelterName.get(), mrDlgOk);
        TypeName(QStringLiteral("ALPHA"));
        Click(Dlg->BtnUebernehmen);
        EXPECT_EQ(Ok.Shown, 1);
        EXPECT_TRUE(Editing());
        EXPECT_EQ(VarListe().Find(QStringLiteral("Preis"))->Name(), QStringLiteral("Preis"));

        TypeName(QStringLiteral("preis"));
        Click(Dlg->BtnUebernehmen);
        EXPECT_EQ(Ok.Shown, 1);
        EXPECT_FALSE(Editing());
        EXPECT_EQ(Shown(), (QStringList{"Alpha", "preis", "Zeta"}));
    }

    Select(QStringLiteral("Zeta"));
    EXPECT_EQ(Dlg->PCTypInfos->ActivePage(), Dlg->TSAusdruckText);
    Click(Dlg->BtnVarEdit);
    EXPECT_TRUE(Dlg->BtnUebernehmen->isEnabled());
    Click(Dlg->BtnVerwerfen);
    Select(QStringLiteral("Alpha"));
    Click(Dlg->BtnVarEdit);
    TypeName(QStringLiteral("Zulu"));
    Click(Dlg->BtnUebernehmen);
    EXPECT_EQ(Shown(), (QStringList{"preis", "Zeta", "Zulu"}));
    EXPECT_EQ(Dlg->LBVariablen->currentItem()->text(), QStringLiteral("Zulu"));
    EXPECT_EQ(VarListe().Items(2)->Name(), QStringLiteral("Zulu"));
}

TEST_F(VarVerwaltungFixture, LookingChangesNothingAndDeletingAsksFirst)
{
    Select(QStringLiteral("Preis"));
    Click(Dlg->BtnVarEdit);
    TypeName(QStringLiteral("Anders"));
    Click(Dlg->BtnVerwerfen);
    EXPECT_FALSE(Dlg->Changed());
    EXPECT_FALSE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(Dlg->EdtName->text(), QStringLiteral("Preis"));
    const QByteArray Vorher = Record(VarListe());
    {
        TAnswer No(Dlg->DlgDeleteVar.get(), mrDlgNo);
        Click(Dlg->BtnVarDelete);
        EXPECT_EQ(No.Shown, 1);
    }
    EXPECT_EQ(Record(VarListe()), Vorher);
    EXPECT_FALSE(Dlg->Changed());
    EXPECT_EQ(Dlg->DlgDeleteVar->BtnDefault(), 2);
    {
        TAnswer Yes(Dlg->DlgDeleteVar.get(), mrDlgYes);
        Click(Dlg->BtnVarDelete);
    }
    EXPECT_EQ(Shown(), (QStringList{"Alpha", "Zeta"}));
    EXPECT_EQ(VarListe().Find(QStringLiteral("Preis")), nullptr);
    EXPECT_FALSE(Dlg->BtnVarDelete->isEnabled());
    EXPECT_TRUE(Dlg->Changed());
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
}

TEST_F(VarVerwaltungFixture, ADocumentHandedInIsTheOneShownAndChanged)
{
    TQorDocument Anderer;
    Anderer.VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Beta"), QStringLiteral("b")));
    const QByteArray Eigene = Record(Dokument.VarListe());
    Dlg->Prepare(Anderer);
    EXPECT_EQ(Shown(), (QStringList{"Beta"}));
    Select(QStringLiteral("Beta"));
    {
        TAnswer Yes(Dlg->DlgDeleteVar.get(), mrDlgYes);
        Click(Dlg->BtnVarDelete);
    }
    EXPECT_EQ(Anderer.VarListe().Count(), 0);
    EXPECT_TRUE(Anderer.Geaendert());
    // the current document is left as it was
    EXPECT_EQ(Record(Dokument.VarListe()), Eigene);
    EXPECT_FALSE(Dokument.Geaendert());
    Dlg->Prepare(Dokument);
}

TEST_F(VarVerwaltungFixture, ADataFieldNeedsAnOpenSource)
{
    Click(Dlg->BtnVarNew);
    ChooseKind(vtDatenfeld);
    TypeName(QStringLiteral("Kunde"));
    EXPECT_EQ(Dlg->PCTypInfos->ActivePage(), Dlg->TSDatenfeld);
    EXPECT_EQ(Dlg->CBDFFeldName->count(), 1);
    EXPECT_EQ(Dlg->CBDFFeldName->currentText(), QStringLiteral("Keine Seriendruck-Datenquelle ausgewählt!"));
    EXPECT_FALSE(Dlg->CBDFFeldName->isEnabled());
    EXPECT_FALSE(Dlg->BtnUebernehmen->isEnabled());
    Click(Dlg->BtnVerwerfen);

    // With fields "Name" and "Ort" the settings are stored.
    SDInfo().CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
    ASSERT_TRUE(SDInfo().IsOpen());
    Dlg->Prepare(Dokument);
    Click(Dlg->BtnVarNew);
    ChooseKind(vtDatenfeld);
    TypeName(QStringLiteral("Kunde"));
    EXPECT_FALSE(Dlg->BtnUebernehmen->isEnabled());
    Dlg->CBDFFeldName->setCurrentIndex(1);
    Dlg->CBDFTrimmen->setChecked(true);
    Dlg->EdtDFEmptyField->setText(QStringLiteral("leer"));
    EXPECT_FALSE(Dlg->PnDFDezimalzeichen->Enabled());
    Dlg->CBDFNumerisch->setChecked(true);
    EXPECT_TRUE(Dlg->PnDFDezimalzeichen->Enabled());
    Dlg->RBDFDezPunkt->setChecked(true);
    if (const QByteArray Folder = qgetenv("QOR_ROAD_GRABS"); !Folder.isEmpty())
        Dlg->grab().save(QString::fromLocal8Bit(Folder) + QStringLiteral("/variablen-datenfeld.png"));
    Click(Dlg->BtnUebernehmen);
    auto* D = dynamic_cast<TVarDatenfeld*>(VarListe().Find(QStringLiteral("Kunde")));
    ASSERT_NE(D, nullptr);
    TVarDatenfeld Erwartet(QStringLiteral("Kunde"));
    Erwartet.SetFeldname(QStringLiteral("Ort"));
    Erwartet.SetTrimmen(true);
    Erwartet.SetEmptyField(QStringLiteral("leer"));
    Erwartet.SetIstNum(true);
    Erwartet.SetDezSep(u'.');
    EXPECT_EQ(WrittenBytes([&](TWriter& W) { D->Write(W); }), WrittenBytes([&](TWriter& W) { Erwartet.Write(W); }));
    SDInfo().Trennen();
}

TEST_F(VarVerwaltungFixture, PromptsAreMadeOnThePromptPageAndNeedTheirText)
{
    const struct
    {
        TVarType Kind;
        const char* Name;
    } Kinds[] = {{vtAbfrageText, "Frage"}, {vtAbfrageZahl, "Menge"}, {vtAbfrageDatum, "Datum"}};
    for (const auto& K : Kinds) {
        Click(Dlg->BtnVarNew);
        ChooseKind(K.Kind);
        EXPECT_EQ(Dlg->PCTypInfos->ActivePage(), Dlg->TSAbfrage) << K.Name;
        TypeName(QString::fromUtf8(K.Name));
        EXPECT_FALSE(Dlg->BtnUebernehmen->isEnabled()) << K.Name;
        QTest::keyClicks(Dlg->FraAbfrage->EdtAbfragetext, QStringLiteral(" Wert? "));
        Click(Dlg->BtnUebernehmen);
        const auto* V = dynamic_cast<const TVarAbfrage*>(VarListe().Find(QString::fromUtf8(K.Name)));
        ASSERT_TRUE(V) << K.Name;
        EXPECT_EQ(V->VarType(), K.Kind);
        EXPECT_EQ(V->AbfrageText(), "Wert?");
    }
    // Opened again, the prompt shows its text and stays unchanged on accept.
    const QByteArray Vorher = Record(VarListe());
    Select(QStringLiteral("Menge"));
    Click(Dlg->BtnVarEdit);
    EXPECT_EQ(Dlg->FraAbfrage->EdtAbfragetext->text(), "Wert?");
    Click(Dlg->BtnUebernehmen);
    EXPECT_EQ(Record(VarListe()), Vorher);
}

TEST_F(VarVerwaltungFixture, HelpFollowsThePageShownAndAnEmptyNumericFormulaIsNotAccepted)
{
    EXPECT_EQ(Dlg->HelpContextShown(), HelpCtx::VariablenVerwaltung);
    const std::pair<TVarType, int32_t> Faelle[] = {
        {vtKonstText, HelpCtx::VarKonstText},       {vtKonstNum, HelpCtx::VarKonstWert},
        {vtFunktion, HelpCtx::VarFunktion},         {vtAusdruckText, HelpCtx::VarAusdruckText},
        {vtAusdruckNum, HelpCtx::VarAusdruckWert},  {vtZaehler, HelpCtx::VarZaehler},
        {vtAbfrageText, HelpCtx::VarAbfrageText},   {vtAbfrageZahl, HelpCtx::VarAbfrageWert},
        {vtAbfrageDatum, HelpCtx::VarAbfrageDatum}, {vtAbfrageListe, HelpCtx::VarAbfrageListe},
        {vtDatenfeld, HelpCtx::VarDatenfeld},
    };
    Click(Dlg->BtnVarNew);
    TypeName(QStringLiteral("Neu"));
    for (const auto& [Kind, Topic] : Faelle) {
        ChooseKind(Kind);
        EXPECT_EQ(Dlg->HelpContextShown(), Topic) << Kind;
    }
    ChooseKind(vtAusdruckNum);
    EXPECT_FALSE(Dlg->BtnUebernehmen->isEnabled());
}

} // namespace VarVerwaltungTest
