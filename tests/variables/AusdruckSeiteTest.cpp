#include "variables/ui/AusdruckSeite.h"

#include "TestSupport.h"
#include "controls/PromptEdit.h"
#include "variables/Variablen.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace AusdruckSeiteTest {

namespace {

class AusdruckSeiteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VarListe().Clear();
        VarListe().Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Preis"), 2.5));
        VarListe().Add(std::make_unique<TVarAusdruckText>(QStringLiteral("Kreis"), QStringLiteral("x$Kreis")));
        VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("KreisZahl"), QStringLiteral("$KreisZahl+1")));
    }
    void TearDown() override { VarListe().Clear(); }
    static bool Rot(const QLabel* L) { return L->styleSheet().contains(QStringLiteral("red")); }
};

} // namespace

TEST_F(AusdruckSeiteFixture, TheValueOrTheErrorWhileTyping)
{
    TAusdruckSeite Zahl(true, nullptr);
    Zahl.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Zahl));
    int32_t Meldungen = 0;
    Zahl.OnUpdateUebernehmen = [&] { ++Meldungen; };
    Zahl.EdtAusdruck->setFocus();
    QTest::keyClicks(Zahl.EdtAusdruck, QStringLiteral("2^3"));
    EXPECT_EQ(Zahl.EdtAusdruck->text(), "2^3");
    EXPECT_EQ(Zahl.TxtAktWert->text(), "8");
    EXPECT_FALSE(Zahl.Fehlerhaft());
    EXPECT_GT(Meldungen, 0);

    // Characters outside the formula's are dropped; the locale's decimal separator is not.
    Zahl.EdtAusdruck->clear();
    QTest::keyClicks(Zahl.EdtAusdruck, QStringLiteral("1,5{} * $Preis"));
    EXPECT_EQ(Zahl.EdtAusdruck->text(), "1,5 * $Preis");
    EXPECT_EQ(Zahl.TxtAktWert->text(), "3,75");

    Zahl.EdtAusdruck->clear();
    QTest::keyClicks(Zahl.EdtAusdruck, QStringLiteral("2 3"));
    Zahl.EdtAusdruck->CheckErrors();
    EXPECT_TRUE(Zahl.Fehlerhaft());
    EXPECT_TRUE(Rot(Zahl.TxtAktWert));
    EXPECT_FALSE(Zahl.EdtAusdruck->ErrorRects().empty());
}

TEST_F(AusdruckSeiteFixture, AFailingVariableIsShownAsAnErrorAndNothingRaises)
{
    for (const bool Numerisch : {false, true}) {
        TAusdruckSeite Seite(Numerisch, nullptr);
        auto* Var = static_cast<TVarAusdruck*>(VarListe().Find(Numerisch ? QStringLiteral("KreisZahl")
                                                                          : QStringLiteral("Kreis")));
        VarListe().UpdateValues();
        for (int32_t I = 0; I < VarListe().Count(); ++I)
            VarListe().Items(I)->SetAktuell(false);
        EXPECT_NO_THROW(Seite.ShowVar(Var));
        EXPECT_NO_THROW(Seite.EdtAusdruck->SetText(Numerisch ? QStringLiteral("$KreisZahl * 2")
                                                             : QStringLiteral("a $Kreis")));
        EXPECT_NO_THROW(Seite.Auswerten());
        // The text names the failing variable; numbers take the failing variable's neutral value.
        if (!Numerisch) {
            EXPECT_TRUE(Seite.TxtAktWert->text().contains(QStringLiteral("Zirkul")))
                << Seite.TxtAktWert->text().toStdString();
        }
        TVarAusdruckText Neu(QStringLiteral("n"));
        Seite.StoreVar(&Neu);
        EXPECT_EQ(Neu.Formel(), Seite.EdtAusdruck->text());
    }
}

} // namespace AusdruckSeiteTest
