// The statement chooser: references read into a choice, choices written back as references, the
// category lists, the preview and parameters that cannot break a reference.
#include "TestSupport.h"

#include "controls/InfoLabel.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/DlgResults.h"
#include "tables/Qor_CLP_GHS_Saetze.h"
#include "tables/ui/Qor_CLP_GHS_SaetzeDlg.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <functional>

namespace CLPGHSSaetzeDlgTest {

namespace {

QStringList Items(const TDataComboBox* Box)
{
    QStringList items;
    for (int32_t i = 0; i < Box->Items().Count(); ++i)
        items << Box->Items().Strings(i);
    return items;
}

// Chooses an entry as a user would: the index alone does not raise activated, so the signal
// follows by hand. When the text is not listed, the assertion leaves only this helper and the
// calling script goes on.
void Choose(TDataComboBox* Box, const QString& Text)
{
    const int32_t index = Box->Items().IndexOf(Text);
    ASSERT_GE(index, 0) << Text.toStdString();
    Box->setCurrentIndex(index);
    Box->activated(index);
}

class CLPGHSSaetzeDlg : public ::testing::Test
{
protected:
    std::function<void(TDlgCLP_GHS_Saetze*)> Script;
    // Read when the member is initialised, before the constructor body puts the replacement in
    // place, so it holds the function to restore.
    std::function<int32_t(TDlgCLP_GHS_Saetze*)> OldRun = TDlgCLP_GHS_Saetze::RunModal;
    int32_t Answer = mrDlgYes;

    CLPGHSSaetzeDlg()
    {
        TDlgCLP_GHS_Saetze::RunModal = [this](TDlgCLP_GHS_Saetze* F) {
            // The form is really shown while the script runs, because isVisible() is false for
            // every child of a hidden form. The result is then whatever Answer holds.
            F->show();
            if (Script)
                Script(F);
            F->hide();
            return Answer;
        };
    }
    ~CLPGHSSaetzeDlg() override
    {
        TDlgCLP_GHS_Saetze::RunModal = OldRun;
        TDlgCLP_GHS_Saetze::FreeForm();
    }
    // Execute on Text; the script chooses Code (when given) and types the parameters.
    QString Run(QString Text, bool H, const QString& Code, const QStringList& Params = {})
    {
        // The script refers to the parameters of Run and is good only until Run returns. A later
        // Execute needs a Script of its own.
        Script = [&](TDlgCLP_GHS_Saetze* F) {
            if (!Code.isEmpty())
                Choose(F->CBSaetze, Code);
            for (qsizetype i = 0; i < Params.size(); ++i) {
                // Existing text is selected first so that typing replaces it: "Wasser" gives way
                // to " Schaum " and is not extended by it.
                F->EdtZusatz[size_t(i)]->selectAll();
                QTest::keyClicks(F->EdtZusatz[size_t(i)], Params[i]);
            }
        };
        EXPECT_TRUE(TDlgCLP_GHS_Saetze::Execute(Text, H));
        return Text;
    }
};

TEST_F(CLPGHSSaetzeDlg, AReferenceOpensAsItsChoice)
{
    QString text = QStringLiteral("[P220|Papier]");
    Script = [](TDlgCLP_GHS_Saetze* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("P-Satz ändern ..."));
        EXPECT_FALSE(F->PnHSaetze->isVisible());
        ASSERT_NE(F->AktSatz(), nullptr);
        EXPECT_EQ(F->AktSatz()->gsCode, QStringLiteral("P220"));
        EXPECT_EQ(F->CBSaetze->Text(), QStringLiteral("P220"));
        EXPECT_EQ(F->CBKategorien->Text(), QStringLiteral("Kategorie 2"));
        EXPECT_EQ(Items(F->CBKategorien),
                  (QStringList{"Kategorie 1", "Kategorie 2", "Kategorie 3", "Kategorie 4", "Kategorie 5"}));
        EXPECT_EQ(F->EdtZusatz[0]->text(), QStringLiteral("Papier"));
        // P220 takes one parameter, so only the first of the parameter panels is shown.
        EXPECT_TRUE(F->PnZusatz[0]->isVisible());
        EXPECT_FALSE(F->PnZusatz[1]->isVisible());
        // The preview puts the parameter in place of "%s" and shows the sentence without the break
        // marks that the catalogue text carries.
        EXPECT_EQ(F->TxtSatz->Caption(),
                  QStringLiteral("Von Kleidung/Papier/brennbaren Materialien fernhalten/entfernt lagern."));
        // Only one category lists, the choice stays.
        F->RBNurKategorie->click();
        Choose(F->CBKategorien, QStringLiteral("Kategorie 4"));
        EXPECT_EQ(F->AktSatz()->gsCode, QStringLiteral("P220"));
        // P220 belongs to category 2 and drops out of the list of category 4, yet AktSatz still
        // returns it. Narrowing the list is not a new choice, which is why the text comes back
        // unchanged below.
        EXPECT_EQ(F->CBSaetze->Items().IndexOf(QStringLiteral("P220")), -1);
        EXPECT_GE(F->CBSaetze->Items().IndexOf(QStringLiteral("P413")), 0);
    };
    EXPECT_TRUE(TDlgCLP_GHS_Saetze::Execute(text, false));
    EXPECT_EQ(text, QStringLiteral("[P220|Papier]"));

    text = QStringLiteral("[EUH208|Nickel]");
    Script = [](TDlgCLP_GHS_Saetze* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("H- bzw. EUH-Satz ändern ..."));
        EXPECT_TRUE(F->PnHSaetze->isVisible());
        EXPECT_TRUE(F->RBEUHSaetze->isChecked());
        EXPECT_EQ(Items(F->CBKategorien), (QStringList{"Kategorie 0", "Kategorie 2", "Kategorie 4"}));
        EXPECT_EQ(F->CBSaetze->Text(), QStringLiteral("EUH208"));
        // Switching to the H statements only changes the lists. EUH208 stays the current choice
        // and is written back with its parameter.
        F->RBHSaetze->click();
        EXPECT_EQ(Items(F->CBKategorien), (QStringList{"Kategorie 2", "Kategorie 3", "Kategorie 4"}));
    };
    EXPECT_TRUE(TDlgCLP_GHS_Saetze::Execute(text, true));
    EXPECT_EQ(text, QStringLiteral("[EUH208|Nickel]"));
}

TEST_F(CLPGHSSaetzeDlg, ChoicesBecomeReferences)
{
    struct TFall
    {
        const char* Text;
        bool H;
        const char* Code;
        QStringList Params;
        const char* Result;
    } cases[] = {
        {"", false, "P220", {}, "[P220|]"},
        {"", true, "H300", {}, "[H300]"},
        {"", false, "P413", {"p1", "p2"}, "[P413|p1|p2]"},
        {"[P378|Wasser]", false, "", {" Schaum "}, "[P378|Schaum]"},
        {"[X999|a]", false, "", {}, ""},
        {"", false, "P220", {"Pa]p|ier"}, "[P220|Papier]"},
    };
    for (const TFall& c : cases) {
        SCOPED_TRACE(c.Result);
        EXPECT_EQ(Run(QString::fromUtf8(c.Text), c.H, QString::fromUtf8(c.Code), c.Params),
                  QString::fromUtf8(c.Result));
    }

    // The preview leaves an unfilled "/%s" out and marks other missing parameters.
    Script = [](TDlgCLP_GHS_Saetze* F) {
        Choose(F->CBSaetze, QStringLiteral("P220"));
        // With no parameter, "/%s" goes together with its slash, which leaves
        // "Kleidung/brennbaren" and no double slash.
        EXPECT_EQ(F->TxtSatz->Caption(),
                  QStringLiteral("Von Kleidung/brennbaren Materialien fernhalten/entfernt lagern."));
        Choose(F->CBSaetze, QStringLiteral("P413"));
        EXPECT_TRUE(F->TxtSatz->Caption().contains(QStringLiteral("mehr als ??? kg")));
        // A bracket pasted into a parameter goes as well.
        QApplication::clipboard()->setText(QStringLiteral("[5]0"));
        // Pasting does not pass through single key presses, so the filter has to work on the whole
        // text: "[5]0" becomes "50".
        F->EdtZusatz[0]->paste();
        EXPECT_EQ(F->EdtZusatz[0]->text(), QStringLiteral("50"));
        EXPECT_TRUE(F->TxtSatz->Caption().contains(QStringLiteral("mehr als 50 kg")));
    };
    QString text;
    EXPECT_TRUE(TDlgCLP_GHS_Saetze::Execute(text, false));
    // P413 has two parameters. The second was left empty but keeps its bar, so the position of
    // each stays clear.
    EXPECT_EQ(text, QStringLiteral("[P413|50|]"));

    // Cancelled, the caller keeps its text.
    Answer = mrDlgNo;
    text = QStringLiteral("[H225]");
    Script = [](TDlgCLP_GHS_Saetze* F) { Choose(F->CBSaetze, QStringLiteral("H300")); };
    EXPECT_FALSE(TDlgCLP_GHS_Saetze::Execute(text, true));
    EXPECT_EQ(text, QStringLiteral("[H225]"));
}

} // namespace

} // namespace CLPGHSSaetzeDlgTest
