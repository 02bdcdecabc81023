/*
 * Checks that the text function dialog turns a code into control settings and back without
 * altering it. Prepare receives the expression and the code and fills the controls, Anweisung
 * builds the code from them, and the preview is compared with what EvalTextExpression returns for
 * the same expression. The fixture supplies a document with one variable and a fresh dialog for
 * each test. Within a test the dialog is reused, so what one Prepare call leaves in the controls
 * matters to the next.
 */
#include "properties/DlgTextFuncParams.h"
#include "document/QorDocument.h"

#include "TestSupport.h"
#include "foundation/widgets/ImageButtons.h"
#include "variables/TextAusdruck.h"
#include "variables/Variablen.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace TextFuncParamsTest {

namespace {

class TextFuncFixture : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    // Built from Dokument, so it must stay declared after it; it then also ends before the
    // document is destroyed.
    TDocumentScope Scope{Dokument};

    void SetUp() override
    {
        VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Name"), QStringLiteral("Hallo Welt 42")));
        Dlg = std::make_unique<TDlgTextFuncParams>();
    }
    void TearDown() override
    {
        // The dialog goes first, while the document and its scope still exist.
        Dlg.reset();
    }
    std::unique_ptr<TDlgTextFuncParams> Dlg;
};

} // namespace

TEST_F(TextFuncFixture, AnUnchangedCodeComesBackAndPreviewsAsTheEvaluatorDoes)
{
    const struct
    {
        const char* Code;
        int Funktion;
        const char* Gezeigt; // what the "all except" edit shows, when set
    } Faelle[] = {
        {"<2,-3", 1, nullptr}, {"-ab c", 4, "ab\u02FDc"}, {"~", 5, nullptr}, {"#x", 4, nullptr},
        {"#", 4, nullptr},     {"3-5", 1, nullptr},       {"<4", 1, nullptr}, {"A", 2, nullptr},
    };
    const QString Ident = QStringLiteral("$Name");
    for (const auto& F : Faelle) {
        const QString Code = QString::fromUtf8(F.Code);
        Dlg->Prepare(Ident, Code);
        EXPECT_EQ(Dlg->windowTitle(), "Teiltext oder andere Textfunktionen ändern:");
        EXPECT_EQ(Dlg->BtnUebernehmen->Caption(), "Ändern");
        EXPECT_EQ(Dlg->CBFunktion->currentIndex(), F.Funktion) << F.Code;
        EXPECT_EQ(Dlg->Anweisung(), Code);
        if (F.Gezeigt) {
            EXPECT_EQ(Dlg->EdtAlleAusser->text(), QString::fromUtf8(F.Gezeigt));
        }
        EXPECT_EQ(Dlg->TxtVorschau->text(), EvalTextExpression(Ident + u'{' + Code + u'}')) << F.Code;
    }
    EXPECT_EQ(Dlg->TxtAktWert->text(), "Hallo Welt 42");
    // An empty code leaves the controls as they were, so function 0 is chosen by hand to get an
    // empty result.
    Dlg->Prepare(Ident, QString());
    Dlg->CBFunktion->setCurrentIndex(0);
    EXPECT_EQ(Dlg->Anweisung(), "");
}

TEST_F(TextFuncFixture, ThePreviewJoinsAnExistingBraceGroup)
{
    Dlg->Prepare(QStringLiteral("$Name{A}"), QStringLiteral("~"));
    // The new code joins the existing group behind a bar. The functions apply from left to right:
    // upper case gives "HALLO WELT 42", then the text is reversed.
    EXPECT_EQ(Dlg->TxtVorschau->text(), EvalTextExpression(QStringLiteral("$Name{A|~}")));
    EXPECT_EQ(Dlg->TxtVorschau->text(), "24 TLEW OLLAH");
}

TEST_F(TextFuncFixture, InsertingAfterEditingKeepsTheControls)
{
    Dlg->Prepare(QStringLiteral("$Name"), QStringLiteral("<2,-3"));
    // An empty code means inserting, shown by the other title and caption; the settings of the
    // call before remain as a starting point.
    Dlg->Prepare(QStringLiteral("$Name"), QString());
    EXPECT_EQ(Dlg->windowTitle(), "Teiltext oder andere Textfunktionen einfügen:");
    EXPECT_EQ(Dlg->BtnUebernehmen->Caption(), "Einfügen");
    EXPECT_EQ(Dlg->Anweisung(), "<2,-3");
    // The "all except" characters are emptied on every call.
    Dlg->Prepare(QStringLiteral("$Name"), QStringLiteral("-xy"));
    Dlg->Prepare(QStringLiteral("$Name"), QString());
    EXPECT_EQ(Dlg->Anweisung(), "-");
}

TEST_F(TextFuncFixture, BracesAndBarsNeverReachTheCode)
{
    Dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dlg.get()));
    Dlg->Prepare(QStringLiteral("$Name"), QStringLiteral("-a"));
    QLineEdit* E = Dlg->EdtAlleAusser;
    E->setFocus();
    // Puts the cursor behind the "a" without a selection, so typing appends instead of replacing.
    E->end(false);
    QTest::keyClicks(E, QStringLiteral("}|b "));
    QGuiApplication::clipboard()->setText(QStringLiteral("c}d{e f"));
    // Pasting skips the key events, so the filter must work there too: "c}d{e f" loses its braces
    // and its blank turns into the sign.
    E->paste();
    EXPECT_EQ(E->text(), "ab\u02FDcde\u02FDf");
    EXPECT_EQ(Dlg->Anweisung(), "-ab cde f");
}

} // namespace TextFuncParamsTest
