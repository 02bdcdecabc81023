/*
 * Checks how codes in braces are expanded inside a text, from dates, times and weeks to counters,
 * random numbers and variables, and how the same values appear as functions in formulas. The
 * fixture puts its own document in scope and fixes the clock, print date, counters and random
 * seed, so results can be compared as plain text. A code that cannot be read stays in the text as
 * it is. Tests of a print run step the counters in a TPaintContext, which is filled from the
 * document but leaves it unchanged.
 */
#include "TestSupport.h"
#include "DokumentZaehler.h"
#include "document/QorDocument.h"
#include "foundation/StringList.h"
#include "graphics/PaintContext.h"
#include "variables/Ausdruck.h"
#include "variables/AutoText.h"
#include "variables/ProgFunktionen.h"
#include "variables/TextAusdruck.h"
#include "variables/Variablen.h"

#include <gtest/gtest.h>

#include <random>

namespace AutoTextTest {

namespace {

TDateTime Zeitpunkt(int Jahr, int Monat, int Tag, int Std = 0, int Min = 0, int Sek = 0)
{
    return EncodeDateTime(QDate(Jahr, Monat, Tag), QTime(Std, Min, Sek));
}

// Today is Saturday, 31 January 2026, 14:05:09; the print date is Thursday, 29 February 2024.
class AutoTextTest : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    // Declared after Dokument on purpose: members are built in this order and destroyed in
    // reverse, so the document exists for as long as it is in scope.
    TDocumentScope Scope{Dokument};

    void SetUp() override
    {
        // The clock is not part of the document and has to be reset in TearDown.
        SetUhr([] { return Zeitpunkt(2026, 1, 31, 14, 5, 9); });
        DokumentDruck().Druckzeit = Zeitpunkt(2026, 1, 31, 14, 5, 9);
        DokumentDruck().Druckdatum = Zeitpunkt(2024, 2, 29);
        // The four columns are the counters A to D. A runs from 1 without an end, B stands at 3
        // with step 0, C is all zero and D runs from 1 to 3.
        SetzeZaehler(&TDruckZaehler::AktWert, {7, 3, 0, 2});
        SetzeZaehler(&TDruckZaehler::StartWert, {1, 1, 0, 1});
        SetzeZaehler(&TDruckZaehler::EndWert, {ZaehlerOhneEnde, ZaehlerOhneEnde, 0, 3});
        SetzeZaehler(&TDruckZaehler::Delta, {1, 0, 0, 1});
        ZufallSeed = 0;
        VarListe().Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Preis"), 12.5));
        VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Name"), QStringLiteral("Hallo Welt")));
        // The value looks like a code itself. "{$Code}" must give "{#A}" and not 7, so inserted
        // values are not expanded again.
        VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Code"), QStringLiteral("{#A}")));
        // Adding the incomplete formula raises nothing; it fails only when its value is needed.
        VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("Kaputt"), QStringLiteral("1 +")));
    }
    void TearDown() override
    {
        SetUhr({});
        DokumentZaehler().fill(TDruckZaehler{});
        DokumentDruck().Druckzeit = DokumentDruck().Druckdatum = 0;
    }
};

// A format that is not understood leaves the code as it was typed, as does a day offset too large
// to hold. A counter is more lenient: "{#A+99999999999}" drops the offset and shows 7.
TEST_F(AutoTextTest, Codes)
{
    // From 31 January "{&T+1}" gives 1 and "{&T+1+2}" gives 2, so only the last offset of a part
    // counts. A month more is cut to 28 February. "{/WW-5 JJJJ}" goes back from week 5 of 2026
    // into week 52 of 2025 and takes the year along.
    const struct
    {
        const char* Text;
        const char* Ergebnis;
    } Faelle[] = {
        {"ohne Code", "ohne Code"},
        {"ab{&", "ab{&"},
        {"{x}", "{x}"},
        {"{}}", "{}}"},
        {"{{&}", "{31.01.2026"},
        // today and the print date
        {"{&}", "31.01.2026"},
        {"{&TT.MM.JJJJ}", "31.01.2026"},
        {"{&T.M.JJ}", "31.1.26"},
        {"{&T+1}", "1"},
        {"{&TT.MM+1.JJJJ}", "28.02.2026"},
        {"{%TT.MM.JJJJ+1}", "28.02.2025"},
        {"{%TT.MM-1.JJJJ}", "29.01.2024"},
        {"{&TTTT T. MMMM JJ}", "Samstag 31. Januar 26"},
        {"{%MMMM JJJJ}", "Februar 2024"},
        {"{&TT\\MM|JJ/}", "31.01|26/"},
        {"{&TT-MM\u2014JJ}", "31-01-26"},
        {"{&JJ-1}", "25"},
        {"{&T+1+2}", "2"},
        {"{&TT.+1}", "{&TT.+1}"},
        {"{&+1}", "{&+1}"},
        {"{&TT,MM}", "{&TT,MM}"},
        {"{&TT", "{&TT"},
        {"{&T+99999999999999}", "{&T+99999999999999}"},
        // print time
        {"{!}", "14:05"},
        {"{!hh;mm}", "14:05"},
        {"{!hh:mm+30}", "14:35"},
        {"{!h:m:s}", "14:5:9"},
        {"{!hh:mm:ss-10}", "14:04:59"},
        {"{!hh+12}", "02"},
        {"{!hh\\mm|ss}", "14\\05|09"},
        {"{!+1}", "{!+1}"},
        {"{!hh.mm}", "{!hh.mm}"},
        // calendar weeks
        {"{/}", "05/2026"},
        {"{\\}", "09/2024"},
        {"{/JJ-WW}", "26-05"},
        {"{/W}", "5"},
        {"{/W+1}", "6"},
        {"{/WW-5 JJJJ}", "52 2025"},
        {"{/ww/jj}", "05/26"},
        {"{/WWW/JJ}", "/26"},
        {"{/J WW}", "26 05"},
        {"{/JJ}", "{/JJ}"},
        {"{/+1W}", "{/+1W}"},
        {"{/WW.JJ}", "{/WW.JJ}"},
        // counters
        {"{#A}", "7"},
        {"{#}", "7"},
        {"{#A3}", "007"},
        {"{#3}", "007"},
        {"{#A+10}", "17"},
        {"{#A3-10}", "-003"},
        {"{#AS}", "1"},
        {"{#AE}", "\u2014"},
        {"{#DE}", "3"},
        {"{#B}/{#BS2}", "3/01"},
        {"{#A-3} a+b", "4 a+b"},
        {"{#A+x}", "7"},
        {"{#A+99999999999}", "7"},
        {"{#A1}", "{#A1}"},
        {"{#AX}", "{#AX}"},
        {"{#E}", "{#E}"},
        {"{#a}", "{#a}"},
        {"{#A+5", "{#A+5"},
        // random numbers from seed 0
        {"{?3} {?03} {?3} {?}x", "0 031 861 27x"},
        {"{?a}", "{?a}"},
        {"{?00}", "{?00}"},
        // variables
        {"{$Preis}", "12,5"},
        {"{$preis,2} EUR", "12,50 EUR"},
        {"{$Name,2}", "Hallo Welt"},
        {"{$Name[1-3]}", "Hal"},
        {"{$Name[<4-]},", "Hallo W,"},
        {"{$Code}", "{#A}"},
        {"{$Nix}", "{$Nix}"},
        {"{$}", "{$}"},
        {"{$Name[1-3}", "{$Name[1-3}"},
        {"{$Name,x}", "{$Name,x}"},
        {"{$Name,22}", "{$Name,22}"},
    };
    // "{#A3-10}" is 7 - 10 = -3 with three digits, the minus not being counted: "-003". A counter
    // without an end shows a dash. In "{$Name[<4-]}" the fourth character from the right is the W,
    // so "Hallo W" remains.
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Text);
        // Random codes move the seed on, so it is set back before each of the two calls to give
        // both the same numbers.
        ZufallSeed = 0;
        EXPECT_EQ(ExpandAutoText(QString::fromUtf8(F.Text)), QString::fromUtf8(F.Ergebnis));
        ZufallSeed = 0;
        // As long as no variable fails, both functions must give the same text.
        EXPECT_EQ(ExpandAutoTextSafe(QString::fromUtf8(F.Text)), QString::fromUtf8(F.Ergebnis));
    }
}

TEST_F(AutoTextTest, FailingVariablesRaiseOrShowTheirMessage)
{
    // The code after the failing one shows that the safe form goes on: it puts the message in
    // place of the code and still expands "{#A}" to 7.
    const QString Text = QStringLiteral("a {$Kaputt} b {#A}");
    EXPECT_EQ(ErrorMessageOf<ECalcError>([&] { ExpandAutoText(Text); }), QStringLiteral("?Kaputt: Wert erwartet"));
    EXPECT_EQ(ExpandAutoTextSafe(Text), QStringLiteral("a ?Kaputt: Wert erwartet b 7"));
}

TEST_F(AutoTextTest, RandomNumbersStayInRange)
{
    ZufallSeed = 4711;
    for (int32_t I = 0; I < 2000; ++I) {
        // The leading zero pads the number to three characters.
        const QString Drei = ExpandAutoText(QStringLiteral("{?03}"));
        ASSERT_EQ(Drei.size(), 3);
        const QString Frei = ExpandAutoText(QStringLiteral("{?}"));
        ASSERT_TRUE(Frei.size() >= 1 && Frei.size() <= 9) << Frei.toStdString();
        bool Ok = false;
        const int32_t Wert = ExpandAutoText(QStringLiteral("{?1}")).toInt(&Ok);
        // Ok makes sure that the result is a number at all, since toInt returns 0 for other text
        // as well.
        ASSERT_TRUE(Ok && Wert >= 0 && Wert <= 9);
    }
}

TEST_F(AutoTextTest, IsoWeeksOfEveryDay)
{
    // Qt's ISO week is the reference, including its year, which can differ from the calendar year:
    // 1 January 2000 belongs to week 52 of 1999.
    for (QDate D(2000, 1, 1); D <= QDate(2040, 12, 31); D = D.addDays(1)) {
        // D is captured by value, so the clock keeps the day of this pass.
        SetUhr([D] { return DateToDateTime(D); });
        int Jahr = 0;
        const int Woche = D.weekNumber(&Jahr);
        ASSERT_EQ(ExpandAutoText(QStringLiteral("{/W/JJJJ}")), QStringLiteral("%1/%2").arg(Woche).arg(Jahr))
            << D.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(AutoTextTest, MonthOffsetsClampToTheMonthsEnd)
{
    // 13 months after 31 October 2024 is November 2025, which has 30 days, hence 30.11.2025. An
    // empty format falls back to the standard form, while an unreadable one gives an empty text
    // here.
    const struct
    {
        QDate Datum;
        const char* Format;
        const char* Ergebnis;
    } Faelle[] = {
        {QDate(2026, 1, 31), "TT.MM+1.JJJJ", "28.02.2026"},
        {QDate(2024, 1, 31), "TT.MM+1.JJJJ", "29.02.2024"},
        {QDate(2024, 3, 31), "TT.MM-1.JJJJ", "29.02.2024"},
        {QDate(2024, 2, 29), "TT.MM.JJJJ+1", "28.02.2025"},
        {QDate(2024, 1, 31), "TT+1.MM+1.JJJJ", "01.03.2024"},
        {QDate(2024, 10, 31), "TT.MM+13.JJJJ", "30.11.2025"},
        {QDate(2024, 1, 31), "", "31.01.2024"},
        {QDate(2024, 1, 31), "x", ""},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Format);
        EXPECT_EQ(FormatDatum(DateToDateTime(F.Datum), QString::fromUtf8(F.Format)), QString::fromUtf8(F.Ergebnis));
    }
}

TEST_F(AutoTextTest, CountersStepLabelByLabel)
{
    const struct
    {
        // Ende is the last value still used; after it the counter returns to Start.
        int32_t Stand, Start, Ende, Schritt;
        std::vector<int32_t> Folge;
    } Faelle[] = {
        {1, 1, 3, 1, {2, 3, 1, 2}},
        {1, 1, ZaehlerOhneEnde, 1, {2, 3, 4, 5}},
        {5, 5, -3, -2, {3, 1, -1, -3, 5}},
        {4, 4, 0, 0, {4, 4}},
        {2147483646, 10, ZaehlerOhneEnde, 1, {2147483647, 10}},
        {-2147483647, 10, ZaehlerOhneEnde, -5, {10}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Stand);
        TPaintContext Lauf;
        Lauf.Zaehlerstand = {F.Stand, 0, 0, 0};
        Lauf.Zaehlerstart = {F.Start, 0, 0, 0};
        Lauf.Zaehlerende = {F.Ende, 0, 0, 0};
        Lauf.Zaehlerschritt = {F.Schritt, 0, 0, 0};
        for (int32_t Soll : F.Folge) {
            Lauf.ZaehlerNaechstesEtikett();
            EXPECT_EQ(Lauf.Zaehlerstand[0], Soll);
            // The second counter has step 0 and must not move with the first.
            EXPECT_EQ(Lauf.Zaehlerstand[1], 0);
        }
    }
}

TEST_F(AutoTextTest, CodesShowTheDocumentsCountersAndARunStepsItsOwn)
{
    // Counter C stands at 42 in the range 40 to 50 with step 5, and its active flag is off.
    DokumentZaehler()[2] = TDruckZaehler{42, 40, 50, 5, false};
    EXPECT_EQ(ExpandAutoText(QStringLiteral("{#C} {#CS} {#CE}")), QStringLiteral("42 40 50"));
    TPaintContext Lauf = ProgrammLaufwerte();
    Lauf.ZaehlerNaechstesEtikett();
    // 42 + 5 = 47. One step further would be 52, past the end of 50, so the next label starts over
    // at 40.
    EXPECT_EQ(Lauf.Zaehlerstand[2], 47);
    // With the run passed in, the code shows the run's value and not the document's 42.
    EXPECT_EQ(ExpandAutoText(QStringLiteral("{#C}"), Lauf), QStringLiteral("47"));
    Lauf.ZaehlerNaechstesEtikett();
    EXPECT_EQ(Lauf.Zaehlerstand[2], 40);
    EXPECT_FALSE(Lauf.ZaehlerAktiv[2]);
    // The document's counter stays; another document shows its own.
    EXPECT_EQ(DokumentZaehler()[2].AktWert, 42);
    TQorDocument Anderes;
    Anderes.DruckEinstellungen().Zaehler[2].AktWert = 3;
    {
        // Hides the fixture's Scope inside this block only. At its end the fixture's document is
        // current again, as the last check shows.
        const TDocumentScope Scope(Anderes);
        EXPECT_EQ(ExpandAutoText(QStringLiteral("{#C}")), QStringLiteral("3"));
    }
    EXPECT_EQ(ExpandAutoText(QStringLiteral("{#C}")), QStringLiteral("42"));
}

TEST_F(AutoTextTest, HostileTextsNeverCrash)
{
    // Besides the characters codes are made of, the set has control characters, a null character
    // and half of a surrogate pair.
    const QString Zeichen =
        QString::fromUtf8("{}{}$$@@\u00DE//#<,-|[]()09+-*^%\\ .,!&?AaBbTtMmJjWwHhSsDE~x_\t\n") + QChar(0) + QChar(0xD83D);
    const QStringList Namen = {QStringLiteral("Preis"), QStringLiteral("Name"), QStringLiteral("Kaputt"),
                               QStringLiteral("Code")};
    std::mt19937 Gen(7);
    for (int32_t I = 0; I < 20000; ++I) {
        QString Text;
        const int32_t Laenge = int32_t(Gen() % 40);
        // About one piece in eight is a whole variable name, which single random characters would
        // hardly ever spell.
        for (int32_t K = 0; K < Laenge; ++K)
            Text += Gen() % 8 == 0 ? Namen[Gen() % Namen.size()] : QString(Zeichen[Gen() % Zeichen.size()]);
        SCOPED_TRACE(Text.toStdString());
        // The results are not compared; the calls only have to return without raising.
        ExpandAutoTextSafe(Text);
        EvalTextExpressionSafe(Text);
        int32_t Start = 0, Length = 0;
        // Cursor and selection can lie beyond the end of a short text.
        FindAutoTextCode(Text, int32_t(Gen() % 45), int32_t(Gen() % 5), Start, Length);
        QString Fehler;
        TExpressionEvaluator Eval;
        Eval.Calculate(Text, Fehler);
        EXPECT_LE(Eval.ErrorPos(), Text.size());
    }
}

TEST(AutoTextCode, FoundAtTheCaretOrSelection)
{
    // The caret counts from 0 and the found Start from 1: the brace at index 2 is reported as 3.
    // Caret 3 is just behind the brace and finds the code, 2 and 7 are outside it. A selection may
    // cover the whole code but not reach past it. Caret 11 is inside "{x}", which is no known
    // code.
    const QString Text = QStringLiteral("ab{&TT}cd{x}e");
    const struct
    {
        int32_t SelStart, SelLength;
        bool Gefunden;
        int32_t Start, Length;
    } Faelle[] = {
        {4, 0, true, 3, 5},  {3, 0, true, 3, 5}, {7, 0, false, 0, 0},  {2, 0, false, 0, 0},
        {2, 5, true, 3, 5},  {3, 2, true, 3, 5}, {1, 7, false, 0, 0}, {11, 0, false, 0, 0},
        {13, 0, false, 0, 0}, {0, 0, false, 0, 0},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(testing::Message() << F.SelStart << "/" << F.SelLength);
        int32_t Start = 0, Length = 0;
        EXPECT_EQ(FindAutoTextCode(Text, F.SelStart, F.SelLength, Start, Length), F.Gefunden);
        if (F.Gefunden) {
            EXPECT_EQ(Start, F.Start);
            EXPECT_EQ(Length, F.Length);
        }
    }
}

TEST_F(AutoTextTest, BuiltInFunctions)
{
    const struct
    {
        const char* Name;
        const char* Params;
        const char* Text;
        // -1 is the default passed to AsValue, so it marks the functions that have no number to
        // offer.
        double Wert;
    } Faelle[] = {
        {"today", "", "31.01.2026", -1},
        {"Today", "TT.MM.JJJJ", "31.01.2026", -1},
        {"Printdate", "MMMM", "Februar", -1},
        {"Time", "hh:mm", "14:05", -1},
        {"Week", "", "05", 5},
        {"Week", "+1", "6", 6},
        {"Printweek", "", "09", 9},
        {"Printweek", "-1", "8", 8},
        {"CounterB", "", "3", 3},
        {"CounterB", "+10", "13", 13},
        {"CounterD", "3", "002", 2},
        {"Random", "03", "000", 0},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        ZufallSeed = 0;
        TProgFunktion* Func = ProgFunktionen()->Find(QString::fromUtf8(F.Name));
        ASSERT_NE(Func, nullptr);
        // Has to come before the value is read, as it takes the parameters. With "+1" the week is
        // "6", without parameters "05" with its leading zero.
        Func->UpdateValue(QString::fromUtf8(F.Params));
        EXPECT_EQ(Func->AsText(), QString::fromUtf8(F.Text));
        EXPECT_EQ(Func->AsValue(-1), F.Wert);
    }
    EXPECT_EQ(ProgFunktionen()->Find(QStringLiteral("Heute")), nullptr);

    // The second list holds only functions with a number, so Printdate, Time and Today are missing
    // from it. Both are expected in alphabetical order.
    TStringList Alle, Num;
    ProgFunktionen()->FillStrings(&Alle, false);
    ProgFunktionen()->FillStrings(&Num, true);
    QStringList Namen;
    for (int32_t I = 0; I < Alle.Count(); ++I)
        Namen << Alle.Strings(I);
    EXPECT_EQ(Namen.join(u' '), QStringLiteral("CounterA CounterB CounterC CounterD Printdate Printweek Random Time Today Week"));
    Namen.clear();
    for (int32_t I = 0; I < Num.Count(); ++I)
        Namen << Num.Strings(I);
    EXPECT_EQ(Namen.join(u' '), QStringLiteral("CounterA CounterB CounterC CounterD Printweek Random Week"));
    EXPECT_EQ(ProgFunktionen()->Func(pfZufall)->Name(), QStringLiteral("Random"));
}

} // namespace

} // namespace AutoTextTest
