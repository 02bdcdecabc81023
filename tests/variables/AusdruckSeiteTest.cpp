/*
 * Drives the expression page with key strokes, mouse clicks and cursor positions and checks what
 * its edit, labels and buttons show afterwards. The fixture fills the global variable list before
 * a test and empties it again after it. The dialogs behind the two parameter buttons are replaced
 * by lambdas that record what they are given and write their answer back through a reference.
 * These dialogs are static state of the page class, so a lambda must be in place before the click
 * that calls it and must not outlive the locals it captures.
 */
#include "variables/ui/AusdruckSeite.h"

#include "TestSupport.h"
#include "controls/PromptEdit.h"
#include "variables/Variablen.h"

#include "variables/ProgFunktionen.h"
#include "variables/ui/ProgFuncParamsDlg.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace AusdruckSeiteTest {

namespace {

class AusdruckSeiteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list is global, so entries left by another test are dropped before the four known
        // ones are added.
        VarListe().Clear();
        VarListe().Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Preis"), 2.5));
        VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Name"), QStringLiteral("Hans")));
        // Kreis and KreisZahl refer to themselves, so they can never get a value and have to end
        // in an error instead of endless recursion.
        VarListe().Add(std::make_unique<TVarAusdruckText>(QStringLiteral("Kreis"), QStringLiteral("x$Kreis")));
        VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("KreisZahl"), QStringLiteral("$KreisZahl+1")));
    }
    void TearDown() override
    {
        // The lambdas capture locals of the test by reference, so they are taken out here before a
        // later page could call them.
        TAusdruckSeite::SetDialogs({}, {});
        VarListe().Clear();
    }
    // A shown page in edit mode with Formel and the cursor at Pos.
    static std::unique_ptr<TAusdruckSeite> Seite(bool Numerisch, const QString& Formel = {}, int Pos = -1)
    {
        auto S = std::make_unique<TAusdruckSeite>(Numerisch, nullptr);
        S->ShowVar(nullptr);
        S->SetEditMode(true);
        S->show();
        // EXPECT is needed here: the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(S.get()));
        S->EdtAusdruck->setText(Formel);
        // setText leaves the cursor at the end, so the position has to be set after it. A negative
        // Pos means behind the last character.
        S->EdtAusdruck->setCursorPosition(Pos < 0 ? int(Formel.size()) : Pos);
        return S;
    }
    // Returns the first entry that starts with Beginn, so a short prefix can match a longer name.
    // The nullptr for no match is what the tests use to prove that an entry is absent.
    static QListWidgetItem* Eintrag(QListWidget* L, const QString& Beginn)
    {
        for (int I = 0; I < L->count(); ++I)
            if (L->item(I)->text().startsWith(Beginn))
                return L->item(I);
        return nullptr;
    }
    static void Klick(QListWidget* L, QListWidgetItem* Item)
    {
        // visualItemRect is in viewport coordinates, so the item must be scrolled into view first,
        // or the click would land outside the visible part of the list.
        L->scrollToItem(Item);
        QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, L->visualItemRect(Item).center());
    }
    // Looks only for the word in the style sheet; an error colour written as a number would not be
    // noticed.
    static bool Rot(const QLabel* L) { return L->styleSheet().contains(QStringLiteral("red")); }
};

} // namespace

TEST_F(AusdruckSeiteFixture, TheValueOrTheErrorWhileTyping)
{
    TAusdruckSeite Zahl(true, nullptr);
    Zahl.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Zahl));
    int32_t Meldungen = 0;
    // Only counts the calls. The test asks for more than none, so the number of calls per key
    // stroke stays open.
    Zahl.OnUpdateUebernehmen = [&] { ++Meldungen; };
    Zahl.EdtAusdruck->setFocus();
    // The keys arrive one by one, so the page also passes through the incomplete "2^" before the
    // result 8 is checked.
    QTest::keyClicks(Zahl.EdtAusdruck, QStringLiteral("2^3"));
    EXPECT_EQ(Zahl.EdtAusdruck->text(), "2^3");
    EXPECT_EQ(Zahl.TxtAktWert->text(), "8");
    EXPECT_FALSE(Zahl.Fehlerhaft());
    EXPECT_GT(Meldungen, 0);

    // Characters outside the formula's are dropped; the locale's decimal separator is not.
    Zahl.EdtAusdruck->clear();
    // Preis is 2,5 from SetUp, so 1,5 * 2,5 gives 3,75.
    QTest::keyClicks(Zahl.EdtAusdruck, QStringLiteral("1,5{} * $Preis"));
    EXPECT_EQ(Zahl.EdtAusdruck->text(), "1,5 * $Preis");
    EXPECT_EQ(Zahl.TxtAktWert->text(), "3,75");

    Zahl.EdtAusdruck->clear();
    QTest::keyClicks(Zahl.EdtAusdruck, QStringLiteral("2 3"));
    // Two numbers without an operator are an error. The edit's own check is called directly, so
    // the error rectangles are there to be tested on the next lines.
    Zahl.EdtAusdruck->CheckErrors();
    EXPECT_TRUE(Zahl.Fehlerhaft());
    EXPECT_TRUE(Rot(Zahl.TxtAktWert));
    EXPECT_FALSE(Zahl.EdtAusdruck->ErrorRects().empty());
}

TEST_F(AusdruckSeiteFixture, AFailingVariableIsShownAsAnErrorAndNothingRaises)
{
    // Runs once for the text page with Kreis and once for the numeric page with KreisZahl.
    for (const bool Numerisch : {false, true}) {
        TAusdruckSeite Seite(Numerisch, nullptr);
        // The cast to TVarAusdruck holds because SetUp adds both names as expression variables;
        // Find alone does not promise that.
        auto* Var = static_cast<TVarAusdruck*>(VarListe().Find(Numerisch ? QStringLiteral("KreisZahl")
                                                                          : QStringLiteral("Kreis")));
        // After the update every variable is marked as not current again, so the page meets the
        // self-reference while it evaluates and not just a finished result.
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
        // Storing has to work although the formula fails, and the numeric page also stores into a
        // text variable. Only the formula text is compared.
        TVarAusdruckText Neu(QStringLiteral("n"));
        Seite.StoreVar(&Neu);
        EXPECT_EQ(Neu.Formel(), Seite.EdtAusdruck->text());
    }
}

TEST_F(AusdruckSeiteFixture, TheParameterButtonFollowsTheReferenceUnderTheCursor)
{
    // Pos is the cursor position counted from 0, with -1 for the end; An tells whether the button
    // must be enabled.
    struct TFall
    {
        bool Numerisch;
        const char* Formel;
        int Pos;
        const char* Caption;
        bool An;
    };
    // In "$Preis[2] x" position 8 lies between the 2 and the closing bracket, still inside the
    // reference. In "$Preis] x" the same position is already behind the blank, so nothing is
    // found. On the text page a number variable offers decimals and a text variable nothing; on
    // the numeric page even the number variable leaves the button off. The unknown "@Todai"
    // disables it too.
    const TFall Faelle[] = {
        {false, "x $Preis", -1, "Dez.-stellen ...", true},
        {false, "$Preis[2] x", 8, "Dez.-stellen ...", true},
        {false, "$Name", -1, "Parameter ...", false},
        {false, "$Preis] x", 8, "Parameter ...", false},
        {false, "a @Today[TT] b", 4, "Parameter ...", true},
        {false, "a @Todai", -1, "Parameter ...", false},
        {true, "1 + @CounterA", -1, "Parameter ...", true},
        {true, "1 + $Preis", -1, "Parameter ...", false},
    };
    for (const TFall& F : Faelle) {
        auto S = Seite(F.Numerisch, QString::fromUtf8(F.Formel), F.Pos);
        EXPECT_EQ(S->BtnParameter->text(), QString::fromUtf8(F.Caption)) << F.Formel;
        EXPECT_EQ(S->BtnParameter->isEnabled(), F.An) << F.Formel;
    }

    // The dialog gets the bracket part and its answer replaces it; no decimals drop the brackets.
    struct TKlick
    {
        // Alt is the bracket text the dialog must receive, Neu the answer it gives and Ergebnis
        // the whole formula after that.
        const char* Formel;
        int Pos;
        const char* Alt;
        const char* Neu;
        const char* Ergebnis;
    };
    // An empty answer differs by kind: "$Preis[2]" loses its brackets, while "@Today" gets an
    // empty pair.
    const TKlick Klicks[] = {
        {"$Preis", -1, "", "3", "$Preis[3]"},
        {"$Preis[2] + 1", 3, "2", "", "$Preis + 1"},
        {"x @Today[TT] y", 5, "TT", "MM", "x @Today[MM] y"},
        {"@Today", -1, "", "", "@Today[]"},
    };
    for (const TKlick& K : Klicks) {
        QString Bekommen;
        TVarBasis* Var = nullptr;
        TProgFunktion* Func = nullptr;
        // The lambda refers to locals of this loop pass. The next pass installs its own before it
        // clicks, and TearDown removes the last one.
        TAusdruckSeite::SetDialogs({}, [&](TProgFunktion* F, TVarBasis* V, QString& P) {
            Bekommen = P;
            Func = F;
            Var = V;
            P = QString::fromUtf8(K.Neu);
            return true;
        });
        auto S = Seite(false, QString::fromUtf8(K.Formel), K.Pos);
        QTest::mouseClick(S->BtnParameter, Qt::LeftButton);
        EXPECT_EQ(Bekommen, QString::fromUtf8(K.Alt)) << K.Formel;
        EXPECT_EQ(S->EdtAusdruck->text(), QString::fromUtf8(K.Ergebnis)) << K.Formel;
        // Each formula holds either a $ or an @, so exactly one of variable and function must be
        // handed over.
        EXPECT_EQ(Var != nullptr, QString::fromUtf8(K.Formel).contains(u'$')) << K.Formel;
        EXPECT_EQ(Func != nullptr, QString::fromUtf8(K.Formel).contains(u'@')) << K.Formel;
    }
}

TEST_F(AusdruckSeiteFixture, EntriesAndOperatorsAreInsertedByTheirRules)
{
    // A blank before a reference only after two or more characters that do not end in one.
    struct TFall
    {
        const char* Vorher;
        const char* Nachher;
    };
    for (const TFall& F : {TFall{"abc", "abc $Preis"}, TFall{"a", "a$Preis"}, TFall{"ab ", "ab $Preis"}}) {
        auto S = Seite(false, QString::fromUtf8(F.Vorher));
        S->CBKategorie->setCurrentIndex(1);
        Klick(S->LBAuswahl, Eintrag(S->LBAuswahl, QStringLiteral("Preis")));
        // The button is enabled only once an entry is selected; without this check a missed click
        // would show up just as an unchanged text.
        ASSERT_TRUE(S->BtnAuswEinfuegen->isEnabled());
        QTest::mouseClick(S->BtnAuswEinfuegen, Qt::LeftButton);
        EXPECT_EQ(S->EdtAusdruck->text(), QString::fromUtf8(F.Nachher));
    }

    // The numeric lists: numeric variables only, the edited one left out, math entries with
    // their hint, the argument left as one selected blank, operators with blanks.
    auto S = Seite(true);
    QString Hinweis;
    S->OnHinweis = [&](const QString& H) { Hinweis = H; };
    S->ShowVar(static_cast<TVarAusdruck*>(VarListe().Find(QStringLiteral("KreisZahl"))));
    // ShowVar has loaded a variable with a formula of its own, so the edit is emptied before the
    // inserted text is compared as a whole.
    S->EdtAusdruck->clear();
    EXPECT_EQ(Eintrag(S->LBAuswahl, QStringLiteral("Name")), nullptr);
    EXPECT_EQ(Eintrag(S->LBAuswahl, QStringLiteral("KreisZahl")), nullptr);
    EXPECT_NE(Eintrag(S->LBAuswahl, QStringLiteral("Preis")), nullptr);
    // Today yields text and CounterA a number, so the numeric page filters functions as it does
    // variables.
    EXPECT_EQ(Eintrag(S->LBAuswahl, QStringLiteral("Today")), nullptr);
    EXPECT_NE(Eintrag(S->LBAuswahl, QStringLiteral("CounterA")), nullptr);
    S->CBKategorie->setCurrentIndex(3);
    EXPECT_EQ(Eintrag(S->LBAuswahl, QStringLiteral("Preis")), nullptr);
    // Changing the category leaves no entry selected, so there is nothing to insert yet.
    EXPECT_FALSE(S->BtnAuswEinfuegen->isEnabled());
    Klick(S->LBAuswahl, Eintrag(S->LBAuswahl, QStringLiteral("Max(")));
    EXPECT_EQ(Hinweis, QStringLiteral("Gibt den ~größeren Wert~ von a und b zurück."));
    // Needs the single click before it, which made "Max(" the current item. The double click
    // inserts without the button.
    QTest::mouseDClick(S->LBAuswahl->viewport(), Qt::LeftButton, {},
                       S->LBAuswahl->visualItemRect(S->LBAuswahl->currentItem()).center());
    EXPECT_EQ(S->EdtAusdruck->text(), "Max( )");
    // "Max(" is four characters long, so the blank sits at index 4. Being selected, it is replaced
    // by whatever is typed next.
    EXPECT_EQ(S->EdtAusdruck->selectedText(), " ");
    EXPECT_EQ(S->EdtAusdruck->selectionStart(), 4);
    S->EdtAusdruck->setText(QStringLiteral("2"));
    ASSERT_EQ(S->LBOperatoren->count(), 7);
    Klick(S->LBOperatoren, S->LBOperatoren->item(6));
    EXPECT_TRUE(Hinweis.startsWith(QStringLiteral("Berechent die ~Potenz~")));
    QTest::mouseClick(S->BtnOpEinfuegen, Qt::LeftButton);
    // The operator goes in behind the 2 with its blanks and leaves the cursor after them, so the 3
    // completes "2 ^ 3".
    S->EdtAusdruck->insert(QStringLiteral("3"));
    EXPECT_EQ(S->EdtAusdruck->text(), "2 ^ 3");
    EXPECT_EQ(S->TxtAktWert->text(), "8");
}

TEST_F(AusdruckSeiteFixture, TheTextFunctionButtonPlacesTheDialogsAnswer)
{
    using B = TAusdruckSeite::TTextParamsBild;
    // Ident is the reference text handed to the dialog and Alt the parameter to be changed, empty
    // when a new one is inserted. Bild is the expected state of the button.
    struct TFall
    {
        const char* Formel;
        int Pos;
        const char* Ident;
        const char* Alt;
        B Bild;
        const char* Ergebnis;
        // The default keeps the table short; only the cases that remove a parameter give an empty
        // answer.
        const char* Antwort = "A";
    };
    // In "$Name{b}" the braces sit at index 5 and 7. With the cursor at 5 the new code goes in
    // front of b, at 7 behind it, and Ident then already includes {b}. In "$Name{b|c}" position 8
    // is just behind the bar, so c is changed. An empty answer to an insertion leaves "$Name"
    // without braces.
    const TFall Faelle[] = {
        {"x $Name y", 4, "$Name", "", B::tbEinfuegen, "x $Name{A} y"},
        {"@Today[TT]", 2, "@Today[TT]", "", B::tbEinfuegen, "@Today[TT]{A}"},
        {"$Name{b}", 5, "$Name", "", B::tbEinfuegen, "$Name{A|b}"},
        {"$Name{b}", 7, "$Name{b}", "", B::tbEinfuegen, "$Name{b|A}"},
        {"$Name{bc}", 3, "$Name", "bc", B::tbAendern, "$Name{A}"},
        {"$Name{b|c}", 8, "$Name{b}", "c", B::tbAendern, "$Name{b|A}"},
        {"$Name{b|c}", 9, "$Name{b}", "", B::tbEinfuegen, "$Name{b|A|c}"},
        {"/$Name", -1, "", "", B::tbAus, "/$Name"},
        {"$Nobody", -1, "", "", B::tbAus, "$Nobody"},
        {"$Name{b} x", 10, "", "", B::tbAus, "$Name{b} x"},
        // No code left: a removed parameter takes its separator or its braces along.
        {"$Name{b|c}", 8, "$Name{b}", "c", B::tbAendern, "$Name{b}", ""},
        {"$Name{b|c}", 6, "$Name", "b", B::tbAendern, "$Name{c}", ""},
        {"$Name{b} x", 6, "$Name", "b", B::tbAendern, "$Name x", ""},
        {"$Name", -1, "$Name", "", B::tbEinfuegen, "$Name", ""},
    };
    for (const TFall& F : Faelle) {
        // No case expects "-", so a dialog that was never called cannot pass for one that was
        // given an empty text.
        QString Ident = QStringLiteral("-"), Alt = QStringLiteral("-");
        TAusdruckSeite::SetDialogs(
            [&](const QString& I, QString& P) {
                // P carries the old parameter in and the answer out, so it must be saved before it
                // is overwritten.
                Ident = I;
                Alt = P;
                P = QString::fromUtf8(F.Antwort);
                return true;
            },
            {});
        auto S = Seite(false, QString::fromUtf8(F.Formel), F.Pos);
        EXPECT_EQ(S->TextParamsBild(), F.Bild) << F.Formel << " " << F.Pos;
        EXPECT_EQ(S->BtnTextParams->isEnabled(), F.Bild != B::tbAus);
        QTest::mouseClick(S->BtnTextParams, Qt::LeftButton);
        EXPECT_EQ(S->EdtAusdruck->text(), QString::fromUtf8(F.Ergebnis)) << F.Formel << " " << F.Pos;
        // A disabled button ignores the click, so for tbAus only the unchanged formula can be
        // checked.
        if (F.Bild != B::tbAus) {
            EXPECT_EQ(Ident, QString::fromUtf8(F.Ident)) << F.Formel << " " << F.Pos;
            EXPECT_EQ(Alt, QString::fromUtf8(F.Alt)) << F.Formel << " " << F.Pos;
        }
    }
}

} // namespace AusdruckSeiteTest
