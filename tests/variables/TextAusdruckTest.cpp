/*
 * Checks the small text language that mixes plain characters with $ variables, @ functions, Þ
 * literals and transformations in braces. The fixture gives each test a document with known
 * variables and a counter standing at 7, so the results can be written down as fixed tables. The
 * rows run through both ParseTextExpression, which also reports an unknown name and its place, and
 * EvalTextExpression, which returns just the text. Variables that fail to evaluate and direct
 * calls of TextAusschnitt are tested separately.
 */
#include "TestSupport.h"
#include "DokumentZaehler.h"
#include "document/QorDocument.h"
#include "variables/AutoText.h"
#include "variables/TextAusdruck.h"
#include "variables/Variablen.h"

#include <gtest/gtest.h>

namespace TextAusdruckTest {

namespace {

class TextAusdruckTest : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    // Declared after Dokument, so it is built on a finished document and destroyed before it.
    TDocumentScope Scope{Dokument};

    void SetUp() override
    {
        VarListe().Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Preis"), 12.5));
        VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Vorname"), QStringLiteral("Max")));
        VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Nachname"), QStringLiteral("Muster")));
        // The expression lacks its right operand. Adding it must still succeed here; the error
        // belongs to the moment a text reads $Kaputt.
        VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("Kaputt"), QStringLiteral("1 +")));
        // @CounterA reads the first of these values, hence the 7 and, with [+10], the 17 in the
        // table.
        SetzeZaehler(&TDruckZaehler::AktWert, {7, 0, 0, 0});
    }
    void TearDown() override
    {
        DokumentZaehler().fill(TDruckZaehler{});
    }
};

// A slash escapes $, @, braces and itself, but stays in "a/b". A bar ends a name and vanishes:
// "$vorname|x" gives "Maxx". Steps within braces run from left to right, so {A|3-5|~} turns Hallo
// into HALLO, LLO and then OLL.
TEST_F(TextAusdruckTest, Results)
{
    // Positions count from 1. "<" counts from the end and an open range then runs left: "<3-" on
    // Muster goes from the t back to the start, "Must". A negative length also runs left and is
    // cut at the start, so {4,-9} gives "Hall". Position 0 keeps the whole text, one past the end
    // gives nothing.
    const struct
    {
        const char* Quelle;
        const char* Ergebnis;
    } Faelle[] = {
        {"", ""},
        {"Text {mit} Klammern", "Text {mit} Klammern"},
        {"a/b", "a/b"},
        {"/$x /@ /{ /} //", "$x @ { } /"},
        {"ende/", "ende/"},
        {"$ x", "$ x"},
        {"@ x", "@ x"},
        {"$Vorname $Nachname", "Max Muster"},
        {"$vorname|x", "Maxx"},
        {"$Preis[2] EUR", "12,50 EUR"},
        {"$Preis|EUR", "12,5EUR"},
        {"$Preis[x]", "12,5x]"},
        {"$Preis[2", "12,5"},
        {"$Vorname{A}!", "MAX!"},
        {"$Nachname{<3-}", "Must"},
        {"@CounterA", "7"},
        {"@countera|x", "7x"},
        {"@CounterA[+10]", "17"},
        {"@CounterA[3", "7"},
        {"@CounterA[3]{<1}", "7"},
        {"Þabc{A}", "ABC"},
        {"Þäöü{A}", "ÄÖÜ"},
        {"ÞHALLO{a}", "hallo"},
        {"ÞHallo Welt{3-5}", "llo"},
        {"ÞHallo{<1}", "o"},
        {"ÞHallo{<2-}", "Hall"},
        {"ÞHallo{2,2}", "al"},
        {"ÞHallo{2,0}", "allo"},
        {"ÞHallo{,2}", "Ha"},
        {"ÞHallo{4,-2}", "ll"},
        {"ÞHallo{4,-9}", "Hall"},
        {"ÞHallo{<4-2}", "all"},
        {"ÞHallo{<2,-2}", "ll"},
        {"ÞHallo{<2,1}", "l"},
        {"ÞHallo{2-4}", "all"},
        {"ÞHallo{4-2}", "all"},
        {"ÞHallo{2-}", "allo"},
        {"ÞHallo{9}", ""},
        {"ÞHallo{<9}", ""},
        {"ÞHallo{0}", "Hallo"},
        {"ÞHallo{<0}", "Hallo"},
        {"Þ12ab34{#}", "1234"},
        {"Þ12ab34{#x}", "12xx34"},
        {"Þab12{*|A}", "AB"},
        {"ÞHaLLo{B}", "HLL"},
        {"ÞHaLLo{b_}", "_a__o"},
        {"ÞHallo{~}", "ollaH"},
        {"Þa\U0001F600b{~}", "b\U0001F600a"},
        {"ÞHallo{-l} Welt", "Hao Welt"},
        {"ÞHallo{-l", "Hallo"},
        {"ÞHallo{A|3-5|~}", "OLL"},
        {"ÞHallo{q}", "Hallo"},
        {"ÞHallo{", "Hallo"},
        {"Þ$Preis /x", "$Preis /x"},
        // Numbers beyond any text saturate.
        {"ÞHallo{99999999999999999999}", ""},
        {"ÞHallo{<99999999999999999999-1}", ""},
        {"ÞHallo{1,99999999999999999999}", "Hallo"},
        {"ÞHallo{5,-99999999999999999999}", "Hallo"},
        {"ÞHallo{<1-99999999999999999999}", "Hallo"},
        {"ÞHallo{2-99999999999999999999}", "allo"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Quelle);
        QString Ergebnis, Fehler;
        int32_t Pos = -1, Len = -1;
        ParseTextExpression(QString::fromUtf8(F.Quelle), Ergebnis, Fehler, Pos, Len);
        EXPECT_EQ(Ergebnis, QString::fromUtf8(F.Ergebnis));
        // Malformed brackets and unknown steps such as {q} are no errors: the scan carries on and
        // Fehler stays empty.
        EXPECT_EQ(Fehler, QString());
        EXPECT_EQ(EvalTextExpression(QString::fromUtf8(F.Quelle)), QString::fromUtf8(F.Ergebnis));
    }
}

TEST_F(TextAusdruckTest, UnknownNamesStopTheScan)
{
    // Pos counts from 1 and points behind the sign: in "Summe: $X" the X is the ninth character.
    // The result keeps sign and name but drops everything after them.
    const struct
    {
        const char* Quelle;
        const char* Ergebnis;
        const char* Fehler;
        int32_t Pos;
        int32_t Len;
    } Faelle[] = {
        {"Summe: $X rest", "Summe: $X", "Unbekannter Bezeichner \"X\"", 9, 1},
        {"$Vorname @Heute $Nachname", "Max @Heute", "Unbekannte Funktion \"Heute\"", 11, 5},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Quelle);
        QString Ergebnis, Fehler;
        int32_t Pos = 0, Len = 0;
        ParseTextExpression(QString::fromUtf8(F.Quelle), Ergebnis, Fehler, Pos, Len);
        EXPECT_EQ(Ergebnis, QString::fromUtf8(F.Ergebnis));
        EXPECT_EQ(Fehler, QString::fromUtf8(F.Fehler));
        EXPECT_EQ(Pos, F.Pos);
        EXPECT_EQ(Len, F.Len);
        EXPECT_EQ(EvalTextExpression(QString::fromUtf8(F.Quelle)), QString::fromUtf8(F.Ergebnis));
    }
}

TEST_F(TextAusdruckTest, FailingVariablesRaiseOrShowTheirMessage)
{
    // The {A} belongs to the failing variable and is swallowed with it, so the message is not
    // turned into capitals, and the text behind it still appears.
    const QString Quelle = QStringLiteral("a $Kaputt{A} b");
    EXPECT_EQ(ErrorMessageOf<ECalcError>([&] { EvalTextExpression(Quelle); }),
              QStringLiteral("?Kaputt: Wert erwartet"));
    EXPECT_EQ(EvalTextExpressionSafe(Quelle), QStringLiteral("a ?Kaputt: Wert erwartet b"));
}

TEST(TextAusschnitt, PositionForms)
{
    const struct
    {
        const char* Form;
        const char* Ergebnis;
    } Faelle[] = {
        {"1-3", "Hal"}, {"<2-", "Hall"}, {"3", "l"}, {"", "Hallo"}, {"x", "Hallo"}, {"<1,2", "o"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Form);
        EXPECT_EQ(TextAusschnitt(QStringLiteral("Hallo"), QString::fromUtf8(F.Form)), QString::fromUtf8(F.Ergebnis));
    }
}

} // namespace

} // namespace TextAusdruckTest
