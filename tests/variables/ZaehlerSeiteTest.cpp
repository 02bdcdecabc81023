/*
 * Drives the settings page of a counter variable through its real widgets and compares what it
 * shows, checks and stores. A new page is built, put into edit mode and exposed for each test,
 * because typed input depends on a visible window with focus. Tests change fields by key presses
 * or setters and read the fields back or call CheckValues. Settings travel through StoreVar into a
 * TVarZaehler and return through ShowVar; ShowVar with a null variable is used to start over
 * between cases.
 */
#include "variables/ui/ZaehlerVarSeite.h"

#include "TestSupport.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "foundation/widgets/NumEdit.h"
#include "variables/VarZaehler.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace ZaehlerSeiteTest {

namespace {

class ZaehlerSeiteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Seite = std::make_unique<TZaehlerVarSeite>(nullptr);
        Seite->SetEditMode(true);
        Seite->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Seite.get()));
    }
    // Types the digit count as a user would. Everything is selected first, so the new digit
    // replaces the old number instead of being added to it.
    void Stellen(int32_t N)
    {
        TIntInput* I = Seite->IIVZAnzahlStellen;
        I->SetFocus();
        I->SelectAll();
        QTest::keyClicks(I->Edit(), QString::number(N));
    }
    QStringList Werte() const
    {
        return {Seite->MEVZStartwert->Text(), Seite->MEVZMinWert->Text(), Seite->MEVZMaxWert->Text()};
    }
    std::unique_ptr<TZaehlerVarSeite> Seite;
};

} // namespace

TEST_F(ZaehlerSeiteFixture, DigitCountChangesPadOrKeepTheRightmostCharacters)
{
    // The start and minimum values are padded with 0 and the maximum with 9. Going from 6 digits
    // back to 4 keeps the right end, so "000001" becomes "0001".
    EXPECT_EQ(Werte(), (QStringList{"0001", "0001", "9999"}));
    Stellen(6);
    EXPECT_EQ(Werte(), (QStringList{"000001", "000001", "999999"}));
    Stellen(4);
    EXPECT_EQ(Werte(), (QStringList{"0001", "0001", "9999"}));
}

TEST_F(ZaehlerSeiteFixture, IncompleteValuesAreFilledFromTheBasis)
{
    Seite->CBVZBasis->setCurrentIndex(zbHexadezimal);
    Stellen(2);
    QString Start = QStringLiteral("3") + QChar(DefaultMaskBlank);
    // The handler changes the string it is given, which is why the results are read from Start and
    // Max. A blank becomes the lowest digit in the start value and the highest digit of the basis
    // in the maximum, here F.
    Seite->MEVZStartwert->OnComplete(Seite->MEVZStartwert, 1, Start);
    QString Max = QStringLiteral("F") + QChar(DefaultMaskBlank);
    Seite->MEVZMaxWert->OnComplete(Seite->MEVZMaxWert, 1, Max);
    EXPECT_EQ(Start, "30");
    EXPECT_EQ(Max, "FF");
}

TEST_F(ZaehlerSeiteFixture, AValueWithAForeignCharacterFailsAtIt)
{
    QStringList Gemeldet;
    QTimer Antwort;
    Antwort.setInterval(5);
    // CheckValues does not return until its message is answered, so the timer closes the message
    // from inside that wait. The list of titles also proves that exactly one message came up.
    QObject::connect(&Antwort, &QTimer::timeout, [&] {
        if (TExtDlgWindow* W = Seite->MsgFormatError->DlgForm(); W && W->isVisible()) {
            Gemeldet << W->windowTitle();
            W->done(1);
        }
    });
    Antwort.start();
    // The mask type is widened so that the G can get into the field at all. It stands at index 2
    // of "12G4", and the check leaves just that character selected.
    Seite->MEVZStartwert->SetMaskType(mtAlleZeichen);
    Seite->MEVZStartwert->SetText(QStringLiteral("12G4"));
    EXPECT_FALSE(Seite->CheckValues());
    EXPECT_EQ(Gemeldet, QStringList{"Falsches Format!"});
    EXPECT_EQ(Seite->MEVZStartwert->selectionStart(), 2);
    EXPECT_EQ(Seite->MEVZStartwert->selectedText(), "G");
    // Only characters are checked: a minimum above the maximum passes.
    Seite->ShowVar(nullptr);
    Seite->MEVZMinWert->SetText(QStringLiteral("5000"));
    Seite->MEVZMaxWert->SetText(QStringLiteral("0002"));
    EXPECT_TRUE(Seite->CheckValues());
}

TEST_F(ZaehlerSeiteFixture, OwnFormatGivesTheMaskAndFiltersPlaceholders)
{
    Seite->CBVZBasis->setCurrentIndex(zbFreiesFormat);
    Seite->EDTVZFormat->setFocus();
    Seite->EDTVZFormat->clear();
    // The x is no placeholder and is dropped while typing. In the mask the dash gets a backslash,
    // which marks it as a literal character.
    QTest::keyClicks(Seite->EDTVZFormat, QStringLiteral("AAx-00"));
    EXPECT_EQ(Seite->EDTVZFormat->text(), "AA-00");
    Seite->MEVZStartwert->setFocus();
    EXPECT_EQ(Seite->MEVZStartwert->EditMask(), "AA\\-00");
    EXPECT_FALSE(Seite->PnAnzahl->isVisibleTo(Seite.get()));
}

TEST_F(ZaehlerSeiteFixture, ChoicesAreStoredAndShownAgain)
{
    const struct
    {
        int32_t Nullen, Intervall, IntervallWert, Reset;
        bool KeineNullen, FuelleBlanks;
        int32_t Gespeichert;
        TZaehlerReset Ruecksetzen;
    } Faelle[] = {
        {1, 1, 5, 2, true, true, 5, zrUeberlaufStart},
        {2, 0, 5, 3, true, false, 1, zrUeberlauf},
        {0, 1, 7, 0, false, false, 7, zrDruckbeginn},
    };
    // The second case enters 5 but expects 1: with interval choice 0 the number in the field is
    // not used. Choice 1 stores the number as entered.
    for (const auto& F : Faelle) {
        Seite->ShowVar(nullptr);
        Seite->CBVZNullen->setCurrentIndex(F.Nullen);
        Seite->CBVZIntervall->setCurrentIndex(F.Intervall);
        Seite->IIVZIntervall->SetValue(F.IntervallWert);
        Seite->CBVZZuruecksetzen->setCurrentIndex(F.Reset);
        TVarZaehler Z(QStringLiteral("Nr"));
        Seite->StoreVar(&Z);
        EXPECT_EQ(Z.KeineNullen(), F.KeineNullen);
        EXPECT_EQ(Z.FuelleBlanks(), F.FuelleBlanks);
        EXPECT_EQ(Z.Intervall(), F.Gespeichert);
        EXPECT_EQ(Z.Zuruecksetzen(), F.Ruecksetzen);
        Seite->ShowVar(&Z);
        EXPECT_EQ(Seite->CBVZNullen->currentIndex(), F.Nullen);
        EXPECT_EQ(Seite->CBVZZuruecksetzen->currentIndex(), F.Reset);
    }
}

TEST_F(ZaehlerSeiteFixture, TheMinimumCaptionReturnsToTheMinimum)
{
    Seite->CBVZZuruecksetzen->setCurrentIndex(
        Seite->CBVZZuruecksetzen->findText(QStringLiteral("Nein, bei Überlauf auf Mindestwert setzen")));
    Seite->MEVZStartwert->SetText(QStringLiteral("0005"));
    Seite->MEVZMinWert->SetText(QStringLiteral("0002"));
    Seite->MEVZMaxWert->SetText(QStringLiteral("0006"));
    TVarZaehler Z(QStringLiteral("Nr"));
    Seite->StoreVar(&Z);
    // The text is read before each step: 5 is the start, 6 the maximum, and the step beyond it
    // lands on the minimum 2, not on the start value.
    QStringList Folge;
    for (int I = 0; I < 3; ++I) {
        Folge << Z.AsText(-1);
        Z.Schritt();
    }
    EXPECT_EQ(Folge, (QStringList{"0005", "0006", "0002"}));
}

} // namespace ZaehlerSeiteTest
