/*
 * Checks the nutrition data without a form: terms and entries, the texts built from amounts, the
 * package and portion texts, and the section stored in layout files. Most tests run a table of
 * inputs through the setters of the one global NWKInfos and compare the resulting texts. The
 * stream tests write a section to memory, read it back and compare bytes, with intact, older,
 * extreme and damaged input. Since all tests share NWKInfos, SetUp returns it to the defaults each
 * time.
 */
#include "TestSupport.h"
#include "foundation/Basics.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "nutrition/NWKInfos.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace NWKInfosTest {

namespace {

const QString N = QString(QChar(0x202F)); // narrow no-break space
// The micro sign U+00B5. The Greek letter mu, U+03BC, looks alike but would make the comparisons
// fail.
const QString Micro = QString(QChar(0x00B5));
// NaN and infinity stand for amounts that cannot be shown; the texts expected for them are empty.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

class NutritionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeNWKInfos(); }
    static void TearDownTestSuite() { FinalizeNWKInfos(); }
    void SetUp() override
    {
        // Clears the flags one by one, so that a true left by an earlier test cannot reach the
        // next one, whatever SetDefault does with them.
        for (int i = 0; i < NWKInfos->Count(); ++i)
            NWKInfos->Angaben(i)->SetImmerAnzeigen(false);
        NWKInfos->SetDefault();
    }

    // Looks an entry up by kind, not by position: from the second entry on the two numbers differ
    // by one, as EntryList shows.
    static TNWKAngabeBasis* Entry(TNWKAngabenArt Art) { return NWKInfos->AngabenListe().FindArt(Art); }

    static QByteArray Section()
    {
        return WrittenBytes([&](TWriter& Writer) { NWKInfos->Write(Writer); });
    }

    // Reads a section; the error message, or "" when the read succeeded.
    static QString ReadSection(const QByteArray& Bytes, int32_t LayoutVersion = 25)
    {
        try {
            // The layout version is passed apart from the file version because it decides whether
            // a Boolean follows each amount, as Version23HasNoBooleans shows. Read works directly
            // on the global NWKInfos, so even a failed read may change its state.
            ReadBytesAt(
                Bytes, CurrentFileVersion, [](TReader& Reader) { NWKInfos->Read(Reader); }, LayoutVersion);
        } catch (const Exception& E) {
            return E.Message();
        }
        return QString();
    }

    // The thirteen head values of a section.
    static void WriteHead(TWriter& W, double Packung, double Portion, double Faktor, int32_t PortDez,
                          int32_t Id, int32_t RMDez)
    {
        // The order and the types must match what Read expects, because a value of another type is
        // a read error. The Booleans are all false, so a test varies only the numbers.
        W.WriteBoolean(false);
        W.WriteFloat(Packung);
        W.WriteFloat(Portion);
        W.WriteFloat(Faktor);
        W.WriteInteger(PortDez);
        W.WriteInteger(Id);
        W.WriteBoolean(false);
        W.WriteInteger(RMDez);
        for (int i = 0; i < 5; ++i)
            W.WriteBoolean(false);
    }

    // Fills the head and three entries with values that differ from the defaults, so that a value
    // lost in writing, reading or restoring becomes visible.
    static void SetSample()
    {
        NWKInfos->SetIstMl(true);
        NWKInfos->SetPackung(500);
        NWKInfos->SetPortion(30);
        NWKInfos->SetPortDezStellen(1);
        NWKInfos->SetPortBez(NWKPortBezListe->FindPortBez(3));
        NWKInfos->SetPortCirca(true);
        NWKInfos->SetRMDezStellen(2);
        NWKInfos->SetKleinFlaeche(true);
        NWKInfos->SetGetraenk(true);
        NWKInfos->SetBrennwert(true);
        NWKInfos->SetDavonSpiegel(true);
        NWKInfos->AngEnergie()->SetMenge100(1234.5);
        NWKInfos->AngSalz()->SetMenge100(0.75);
        Entry(nwkVitaminC)->SetMenge100(3);
        // 3 mg of the 80 mg reference is 3.75 %, below the 15 % threshold, so vitamin C is shown
        // only because of this flag.
        Entry(nwkVitaminC)->SetImmerAnzeigen(true);
    }
};

// ---------------------------------------------------------------- terms and entries

TEST_F(NutritionTest, TermSets)
{
    const struct
    {
        TNWKAngabenArt Art;
        QString Term;
    } Cases[] = {
        {nwkEnergie, "Energie"},
        {nwkBrennwert, "Brennwert"},
        {nwkEiweiss, u"Eiweiß"_qs},
        {nwkCalcium, "Kalcium"},
        {nwkDavon, "davon "},
        {nwkUnd, " und "},
        {nwkGerMenge, u"Enthält geringfügige Mengen von …"_qs},
        {nwkRM, u"Referenzmenge für einen durchschnittlichen Erwachsenen (8400\u202FkJ / 2000\u202Fkcal)"_qs},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(NWKStdSprache->GetBegriff(C.Art), C.Term) << int(C.Art);
    EXPECT_EQ(NWKStdSprache->Sprache(), nwkDeutsch);
    // The empty language answers every kind with an empty text.
    for (int Art = 0; Art < NWKAngabenArtCount; ++Art)
        EXPECT_TRUE(NWKKeineSprache->GetBegriff(TNWKAngabenArt(Art)).isEmpty()) << Art;
    EXPECT_EQ(NWKSprachen->FindSprache(nwkKeine), NWKKeineSprache);
    // An unknown language gives the empty language and not the standard one.
    EXPECT_EQ(NWKSprachen->FindSprache(TNWKSprache(200)), NWKKeineSprache);
    EXPECT_EQ(NWKSprachen->FindSprache(nwkUngarisch)->Sprache(), nwkUngarisch);

    TStringList List;
    NWKSprachen->FillStrings(List, false);
    EXPECT_EQ(List.Count(), 23);
    NWKSprachen->FillStrings(List, true);
    // FillStrings replaces what the list held: the count is 24, not 23 + 24. The additional item
    // is the empty language in front, which moves the standard language to index 1.
    ASSERT_EQ(List.Count(), 24);
    EXPECT_EQ(List.Objects(0), NWKKeineSprache);
    EXPECT_EQ(List.Objects(1), NWKStdSprache);
}

// The stream order is frozen by the files written with it.
TEST_F(NutritionTest, EntryList)
{
    ASSERT_EQ(NWKInfos->Count(), 41);
    int Werte = 0;
    for (int i = 0; i < NWKInfos->Count(); ++i) {
        const TNWKAngabeBasis* A = NWKInfos->Angaben(i);
        // Kind 1 has no entry of its own: entry 0 has kind 0, entry 1 has kind 2 and the last one,
        // entry 40, has kind 41.
        EXPECT_EQ(int(A->AngabenArt()), i == 0 ? 0 : i + 1) << i;
        // The two headings are the only entries without a unit.
        const bool Gruppe = A->AngabenArt() == nwkVitaminGr || A->AngabenArt() == nwkMineralstoffGr;
        EXPECT_EQ(A->IstGruppe(), Gruppe) << i;
        EXPECT_EQ(A->Einheit() == nwkOhne, Gruppe) << i;
        // Percentages and the display threshold of vitamins and minerals are relative to this
        // amount, so it must be above zero.
        if (A->IstVitamin() || A->IstMineral()) {
            EXPECT_GT(A->Referenzmenge(), 0) << i;
        }
        Werte += A->Einheit() != nwkOhne;
    }
    // 41 entries less the two headings. The stream tests write this number of amounts, as headings
    // have none in the section.
    EXPECT_EQ(Werte, 39);

    const TNWKAngabenArt Pflicht[] = {nwkEnergie, nwkFett,    nwkFettGesFS, nwkKohlenhydrate,
                                      nwkZucker,  nwkEiweiss, nwkSalz};
    int PflichtZahl = 0;
    for (int i = 0; i < NWKInfos->Count(); ++i)
        PflichtZahl += NWKInfos->Angaben(i)->PflichtAngabe();
    // The count of 7 together with the check of each kind below proves that exactly these entries
    // are mandatory and no others.
    EXPECT_EQ(PflichtZahl, 7);
    for (TNWKAngabenArt Art : Pflicht)
        EXPECT_TRUE(Entry(Art)->PflichtAngabe()) << int(Art);
    for (TNWKAngabenArt Art : {nwkFettGesFS, nwkFettEUGFS, nwkFettMUGFS, nwkZucker, nwkAlkohole, nwkStärke})
        EXPECT_NE(dynamic_cast<TNWKAngabeDavon*>(Entry(Art)), nullptr) << int(Art);
    EXPECT_EQ(NWKInfos->AngEnergie()->Einheit(), nwkKJoule);
    EXPECT_EQ(NWKInfos->AngEnergie()->Rundung(), nwkRundungA);
    EXPECT_EQ(Entry(nwkVitaminC)->Klasse(), nwkkVitamin);
    EXPECT_EQ(Entry(nwkJod)->Klasse(), nwkkMineral);
}

TEST_F(NutritionTest, Labels)
{
    // Name gives the bare term, while GetBezeichnung builds the label from the settings: first
    // "davon " is put in front, then with DavonSpiegel a figure dash (U+2012) as well. Fat and
    // energy are no sub-entries and keep their plain term.
    TNWKAngabeBasis* Zucker = NWKInfos->AngZucker();
    EXPECT_EQ(Zucker->Name(), "Zucker");
    EXPECT_EQ(Zucker->GetBezeichnung(NWKStdSprache), "davon Zucker");
    NWKInfos->SetDavonSpiegel(true);
    EXPECT_EQ(Zucker->GetBezeichnung(NWKStdSprache), u"\u2012davon Zucker"_qs);
    EXPECT_EQ(NWKInfos->AngFett()->GetBezeichnung(NWKStdSprache), "Fett");
    EXPECT_EQ(NWKInfos->AngEnergie()->GetBezeichnung(NWKStdSprache), "Energie");
    NWKInfos->SetBrennwert(true);
    EXPECT_EQ(NWKInfos->AngEnergie()->GetBezeichnung(NWKStdSprache), "Brennwert");
    // The Brennwert setting changes the label only; the name stays the same.
    EXPECT_EQ(NWKInfos->AngEnergie()->Name(), "Energie");
}

// ---------------------------------------------------------------- value texts

TEST_F(NutritionTest, ValueTexts)
{
    // Energy: 8400 kJ goes with 2000 kcal, a ratio of 4.2, so 10.5 kJ is 2.5 kcal, and both halves
    // end at the lower even number, 10 and 2. Fat: an exact 0 reads "0,0", anything else up to 0.5
    // reads "< 0,5", then one decimal follows and from 10 on none. The decimals depend on the
    // unrounded amount, so 9.96 becomes "10,0" and not "10".
    const struct
    {
        TNWKAngabenArt Art;
        double Menge;
        // In the samples, class E keeps three significant digits (0.5 as "0,500", 12.34 as "12,3")
        // and class F keeps two (0.05 as "0,050", 23.4 as "23"). Salt goes from two decimals to
        // one for larger amounts: 0.013 gives "0,01", 1.26 gives "1,3".
        QString Text;
        // Expected GeringeMenge. A "<" text alone does not make it true: fat with 0.5 counts, but
        // the optional fibre with 0.3 does not, although both read "< 0,5".
        bool Gering;
    } Cases[] = {
        {nwkEnergie, 10.5, "10" + N + "kJ / 2" + N + "kcal", false},
        {nwkEnergie, 8400, "8400" + N + "kJ / 2000" + N + "kcal", false},
        {nwkEnergie, 0, "0" + N + "kJ / 0" + N + "kcal", true},
        {nwkEnergie, -0.2, "0" + N + "kJ / 0" + N + "kcal", false},
        {nwkFett, 0, "0,0" + N + "g", true}, // class B
        {nwkFett, 0.5, "< 0,5" + N + "g", true},
        {nwkFett, 0.51, "0,5" + N + "g", false},
        {nwkFett, 9.96, "10,0" + N + "g", false},
        {nwkFett, 10, "10" + N + "g", false},
        {nwkFett, -1, "< 0,5" + N + "g", true},
        {nwkBallaststoffe, 0.3, "< 0,5" + N + "g", false},
        {nwkFettGesFS, 0.05, "< 0,1" + N + "g", true}, // class C
        {nwkFettEUGFS, 0.05, "< 0,1" + N + "g", false},
        {nwkFettGesFS, 0.2, "0,2" + N + "g", false},
        {nwkSalz, 0, "0,00" + N + "g", true}, // class D
        {nwkSalz, 0.0125, "< 0,01" + N + "g", true},
        {nwkSalz, 0.013, "0,01" + N + "g", false},
        {nwkSalz, 1.26, "1,3" + N + "g", false},
        {nwkVitaminA, 0.5, "0,500" + N + Micro + "g", false}, // class E
        {nwkVitaminA, 150, "150" + N + Micro + "g", false},
        {nwkKalium, 12.34, "12,3" + N + "mg", false},
        {nwkEisen, 0.05, "0,050" + N + "mg", false}, // class F
        {nwkEisen, 2.34, "2,3" + N + "mg", false},
        {nwkEisen, 23.4, "23" + N + "mg", false},
        {nwkEnergie, NaN, "", false},
        {nwkFett, Inf, "", false},
    };
    // The user's decimal separator throughout, also in the texts of zero and small amounts.
    const QChar Komma = FormatSettings.DecimalSeparator;
    for (const QChar Sep : {QChar(u','), QChar(u'.')}) {
        // Set before the amount, so the text has the right separator whether the setter builds it
        // or the later call does.
        FormatSettings.DecimalSeparator = Sep;
        for (const auto& C : Cases) {
            TNWKAngabeBasis* A = Entry(C.Art);
            A->SetMenge100(C.Menge);
            EXPECT_EQ(A->Angabe100(), QString(C.Text).replace(u',', Sep)) << int(C.Art) << " " << C.Menge;
            EXPECT_EQ(A->GeringeMenge(), C.Gering) << int(C.Art) << " " << C.Menge;
        }
    }
    // The separator is global and other tests expect the comma, so the old one must come back.
    FormatSettings.DecimalSeparator = Komma;
}

TEST_F(NutritionTest, PercentTexts)
{
    // The percentage is the amount over the reference: 35 g of 70 g is 50 %. A result too small
    // for the chosen decimals is shown as "<" and the smallest value they can express: 1, 0.1 or
    // 0.01. So 0.028 g, which is 0.04 %, reads "< 0,1" with one decimal and "< 1" with none. Salt
    // at 1 g gives 16.67 %, from a reference of 6 g. Fibre has no percentage and stays empty.
    const struct
    {
        int32_t Dez;
        TNWKAngabenArt Art;
        double Menge;
        QString Text;
    } Cases[] = {
        {1, nwkFett, 0.028, "< 0,1" + N + "%"}, // 0.04 % of 70 g
        {1, nwkFett, 0, "0,0" + N + "%"},
        {1, nwkFett, 35, "50,0" + N + "%"},
        {0, nwkFett, 0.028, "< 1" + N + "%"},
        {2, nwkFett, 0.0035, "< 0,01" + N + "%"},
        {2, nwkSalz, 1, "16,67" + N + "%"},
        {1, nwkBallaststoffe, 5, ""},
        {1, nwkFett, NaN, ""},
    };
    const QChar Komma = FormatSettings.DecimalSeparator;
    for (const QChar Sep : {QChar(u','), QChar(u'.')}) {
        FormatSettings.DecimalSeparator = Sep;
        for (const auto& C : Cases) {
            const QString Text = QString(C.Text).replace(u',', Sep);
            NWKInfos->SetRMDezStellen(C.Dez);
            Entry(C.Art)->SetMenge100(C.Menge);
            EXPECT_EQ(Entry(C.Art)->AngRM100Proz(), Text) << C.Dez << " " << int(C.Art) << " " << C.Menge;
            // The default portion is 100, so the portion's percentage equals the one per 100.
            EXPECT_EQ(Entry(C.Art)->AngRMPortProz(), Text) << C.Dez << " " << int(C.Art) << " " << C.Menge;
        }
    }
    FormatSettings.DecimalSeparator = Komma;
    // The number of decimals rebuilds the texts of the stored amounts.
    NWKInfos->AngFett()->SetMenge100(35);
    // Only the decimals change here and the amount is not set again, yet the text must go from
    // "50,0" to "50".
    NWKInfos->SetRMDezStellen(0);
    EXPECT_EQ(NWKInfos->AngFett()->AngRM100Proz(), "50" + N + "%");
}

TEST_F(NutritionTest, PortionChangesEntries)
{
    TNWKAngabeBasis* Fett = NWKInfos->AngFett();
    Fett->SetMenge100(20);
    NWKInfos->SetPortion(30);
    // The factor is the portion over 100. It turns 20 g into 6 g, and 6 of 70 g gives 8.57 %,
    // shown as 8.6.
    EXPECT_DOUBLE_EQ(NWKInfos->PortFaktor(), 0.3);
    EXPECT_DOUBLE_EQ(Fett->MengePortion(), 6);
    EXPECT_EQ(Fett->AngabePortion(), "6,0" + N + "g");
    EXPECT_EQ(Fett->AngRMPortProz(), "8,6" + N + "%");
    EXPECT_EQ(NWKInfos->PortionText(), "30 g");
    // The default package of 100 holds 3.33 portions. The count is rounded to 3, so the size of
    // the portion is marked with "ca.".
    EXPECT_EQ(NWKInfos->PackungText(), u"Packung enthält 3 Portionen à ca. 30 g"_qs);
}

TEST_F(NutritionTest, Shown)
{
    // 15 % of 80 mg is 12 mg, and exactly 12 is not enough. For a drink the threshold is half of
    // that: 6 mg is hidden and 6.01 mg is shown. ImmerAnzeigen lifts the threshold but does not
    // show an amount of 0, and NaN stays hidden.
    const struct
    {
        bool Getraenk;
        bool Immer;
        double Menge;
        bool Shown;
    } Cases[] = {
        {false, false, 12, false}, // vitamin C, 80 mg: shown above 15 %
        {false, false, 12.01, true}, {false, true, 12, true},   {false, true, 0, false},
        {true, false, 6, false},     {true, false, 6.01, true}, {false, false, NaN, false},
    };
    TNWKAngabeBasis* C = Entry(nwkVitaminC);
    for (const auto& K : Cases) {
        NWKInfos->SetGetraenk(K.Getraenk);
        C->SetImmerAnzeigen(K.Immer);
        C->SetMenge100(K.Menge);
        EXPECT_EQ(C->Anzeigen(), K.Shown) << K.Getraenk << K.Immer << " " << K.Menge;
    }
    // A mandatory entry is shown even with its default amount of 0.
    EXPECT_TRUE(NWKInfos->AngSalz()->Anzeigen());
    EXPECT_FALSE(Entry(nwkBallaststoffe)->Anzeigen());
    // Fibre is optional and has no reference amount, so any amount above zero is enough, here 0.1
    // g.
    Entry(nwkBallaststoffe)->SetMenge100(0.1);
    EXPECT_TRUE(Entry(nwkBallaststoffe)->Anzeigen());
}

// ---------------------------------------------------------------- package and portion texts

TEST_F(NutritionTest, PackageTexts)
{
    const struct
    {
        double Packung;
        double Portion;
        // Decides where the inexactness goes when 500 / 30 = 16.67. A counted unit gets a whole
        // number, 17, and "ca." moves to the portion size; an uncounted one keeps a decimal and
        // "ca." stands before the count, "ca. 16,7". A division that works out, such as 500 / 50
        // or 250 / 100, has no "ca.".
        int32_t Einheit; // 1 Portion (counted), 7 Tasse (not counted)
        bool Ml;
        // A package equal to the portion counts as one portion and its text names no unit. This
        // holds for 0 and 0 too, although the quotient is undefined there.
        QString Packungtext;
        // Empty whenever no finite count exists: portion 0 with a filled package, NaN, two
        // infinite values, or 1e300 / 1e-300, which overflows.
        QString Portionen;
    } Cases[] = {
        {100, 100, 1, false, u"Packung enthält 1 Portion à 100"_qs, "1"},
        {500, 30, 7, false, u"Packung enthält ca. 16,7 Tassen à 30 g"_qs, "ca. 16,7"},
        {500, 30, 1, false, u"Packung enthält 17 Portionen à ca. 30 g"_qs, "17"},
        {500, 50, 1, false, u"Packung enthält 10 Portionen à 50 g"_qs, "10"},
        {500, 50, 1, true, u"Packung enthält 10 Portionen à 50 ml"_qs, "10"},
        {500, 20, 7, false, u"Packung enthält 25 Tassen à 20 g"_qs, "25"},
        {250, 100, 7, false, u"Packung enthält 2,5 Tassen à 100 g"_qs, "2,5"},
        {500, 0, 1, false, "", ""},
        {500, 0, 7, false, "", ""},
        {0, 0, 1, false, u"Packung enthält 1 Portion à 0"_qs, "1"},
        {500, NaN, 1, false, "", ""},
        {NaN, 50, 7, false, "", ""},
        {Inf, Inf, 1, false, "", ""},
        {1e300, 1e-300, 1, false, "", ""},
    };
    for (const auto& C : Cases) {
        // Each case sets all four inputs, so nothing carries over from the row before.
        NWKInfos->SetIstMl(C.Ml);
        NWKInfos->SetPackung(C.Packung);
        NWKInfos->SetPortion(C.Portion);
        NWKInfos->SetPortBez(NWKPortBezListe->FindPortBez(C.Einheit));
        EXPECT_EQ(NWKInfos->PackungText(), C.Packungtext) << C.Packung << "/" << C.Portion;
        EXPECT_EQ(NWKInfos->GetPortionenText(), C.Portionen) << C.Packung << "/" << C.Portion;
    }
}

TEST_F(NutritionTest, PortionTexts)
{
    EXPECT_EQ(NWKInfos->PortionText(), "100 g");
    EXPECT_EQ(NWKInfos->Get100Text(), "100 g");
    NWKInfos->SetPortion(32.24);
    NWKInfos->SetPortDezStellen(1);
    NWKInfos->SetPortCirca(true);
    EXPECT_EQ(NWKInfos->PortionText(), "ca. 32,2 g");
    // GetPortionText leaves out the "ca." that PortionText puts in front.
    EXPECT_EQ(NWKInfos->GetPortionText(), "32,2 g");
    NWKInfos->SetIstMl(true);
    EXPECT_EQ(NWKInfos->PortionText(), "ca. 32,2 ml");
    EXPECT_EQ(NWKInfos->Get100Text(), "100 ml");
    // A request for seven decimals ends at two, so 32.24 appears in full and without trailing
    // zeros.
    NWKInfos->SetPortDezStellen(7);
    EXPECT_EQ(NWKInfos->PortionText(), "ca. 32,24 ml");
}

TEST_F(NutritionTest, Units)
{
    EXPECT_EQ(NWKStdPortBez->Id(), 1);
    EXPECT_EQ(NWKStdPortBez->Name(), "Portion");
    EXPECT_EQ(NWKStdPortBez->Mehrzahl(), "Portionen");
    EXPECT_TRUE(NWKStdPortBez->Zaehlbar());
    // An unknown number falls back to the standard unit, so callers always get a unit.
    EXPECT_EQ(NWKPortBezListe->FindPortBez(999), NWKStdPortBez);
    EXPECT_EQ(NWKPortBezListe->FindPortBez(7)->Name(), "Tasse");
    TStringList List;
    NWKPortBezListe->FillStrings(List);
    EXPECT_EQ(List.Count(), NWKPortBezListe->Count());
    // The standard unit comes first in the list.
    EXPECT_EQ(List.Objects(0), NWKStdPortBez);
}

TEST_F(NutritionTest, RestoreUndoesEdit)
{
    SetSample();
    const QByteArray Before = Section();
    const QString Packung = NWKInfos->PackungText();
    // Restore goes back to the state at this call, so the sample has to be complete before it.
    NWKInfos->Backup();
    NWKInfos->SetIstMl(false);
    NWKInfos->SetPortion(45);
    NWKInfos->SetPortBez(NWKPortBezListe->FindPortBez(7));
    NWKInfos->SetRMDezStellen(0);
    NWKInfos->SetKleinFlaeche(false);
    NWKInfos->SetDavonSpiegel(false);
    NWKInfos->AngSalz()->SetMenge100(3);
    Entry(nwkVitaminC)->SetImmerAnzeigen(false);
    NWKInfos->Restore();
    EXPECT_EQ(Hex(Section()), Hex(Before));
    EXPECT_EQ(NWKInfos->PackungText(), Packung);
    // 0.75 g of 6 g is 12.5 %. The two decimals show that the setting came back along with the
    // amount, and that the text was rebuilt from both.
    EXPECT_EQ(NWKInfos->AngSalz()->AngRM100Proz(), "12,50" + N + "%");
    EXPECT_FLOAT_EQ(NWKInfos->MinXHoehe(), 0.9f);
}

// ---------------------------------------------------------------- the layout-file section

QByteArray DefaultSection()
{
    // Written out as literal bytes, so that the writer is compared with a fixed form and not with
    // its own output.
    const QByteArray Hundred = QByteArray::fromHex("05 00000000000000C8 0540");
    const QByteArray One = QByteArray::fromHex("05 0000000000000080 FF3F");
    QByteArray Bytes = QByteArray::fromHex("08") + Hundred + Hundred + One +
                       QByteArray::fromHex("0200 0201 08 0201 08 08 08 08 08");
    // One amount and one flag for each entry with a unit; the two headings leave nothing in the
    // section.
    for (int i = 0; i < 39; ++i)
        Bytes += QByteArray::fromHex("05 00000000000000000000 08");
    return Bytes;
}

TEST_F(NutritionTest, DefaultSectionBytes)
{
    EXPECT_EQ(Hex(Section()), Hex(DefaultSection()));
    EXPECT_EQ(ReadSection(DefaultSection()), "");
    EXPECT_EQ(NWKInfos->PackungText(), u"Packung enthält 1 Portion à 100"_qs);
    // A layout without the section starts from the same state.
    SetSample();
    // Reset has to undo every change of the sample, not only the values a test happens to look at.
    NWKInfos->Reset();
    EXPECT_EQ(Hex(Section()), Hex(DefaultSection()));
}

TEST_F(NutritionTest, RoundTrip)
{
    SetSample();
    const QByteArray First = Section();
    const QString Packung = NWKInfos->PackungText();
    // Clears the sample first, so that everything checked below can only come from the bytes.
    NWKInfos->SetDefault();
    ASSERT_EQ(ReadSection(First), "");
    // Writing again must give the same bytes, which also covers the values without a check of
    // their own.
    EXPECT_EQ(Hex(Section()), Hex(First));
    EXPECT_TRUE(NWKInfos->IstMl());
    EXPECT_DOUBLE_EQ(NWKInfos->PortFaktor(), 0.3);
    EXPECT_EQ(NWKInfos->PortBez()->Id(), 3);
    EXPECT_TRUE(NWKInfos->Brennwert());
    EXPECT_TRUE(NWKInfos->DavonSpiegel());
    EXPECT_FLOAT_EQ(NWKInfos->MinXHoehe(), 0.9f);
    EXPECT_EQ(NWKInfos->PackungText(), Packung);
    // 1234.5 kJ times 0.3 is 370.35, shown as 370; divided by 4.2 it is 88.2 kcal, shown as 88.
    // Portion amounts are not stored and must be computed again after reading.
    EXPECT_EQ(NWKInfos->AngEnergie()->AngabePortion(), "370" + N + "kJ / 88" + N + "kcal");
    EXPECT_TRUE(Entry(nwkVitaminC)->ImmerAnzeigen());
    EXPECT_TRUE(Entry(nwkVitaminC)->Anzeigen());
}

// The stored portion factor is taken as it stands, also when it disagrees with the portion.
TEST_F(NutritionTest, StoredFactorKept)
{
    const QByteArray Bytes = WrittenBytes([](TWriter& W) {
        // A portion of 30 would give the factor 0.3, but 0.5 is stored.
        WriteHead(W, 500, 30, 0.5, 0, 1, 1);
        for (int i = 0; i < 39; ++i) {
            // The first amount belongs to energy: 100 times the stored 0.5 must give 50, where the
            // portion would give 30.
            W.WriteFloat(i == 0 ? 100.0 : 0.0);
            W.WriteBoolean(false);
        }
    });
    ASSERT_EQ(ReadSection(Bytes), "");
    EXPECT_DOUBLE_EQ(NWKInfos->PortFaktor(), 0.5);
    EXPECT_DOUBLE_EQ(NWKInfos->AngEnergie()->MengePortion(), 50);
    // The differing factor is written back unchanged, so loading and saving does not alter the
    // file.
    EXPECT_EQ(Hex(Section()), Hex(Bytes));
}

TEST_F(NutritionTest, Version23HasNoBooleans)
{
    Entry(nwkVitaminC)->SetImmerAnzeigen(true); // left from the previous layout
    const QByteArray Bytes = WrittenBytes([](TWriter& W) {
        WriteHead(W, 100, 100, 1, 0, 1, 1);
        // Each amount is its position plus 1, so a shifted assignment shows at once: energy, the
        // first, gets 1 and iodine, the last, gets 39.
        for (int i = 0; i < 39; ++i)
            W.WriteFloat(i + 1.0);
    });
    ASSERT_EQ(ReadSection(Bytes, 23), "");
    EXPECT_DOUBLE_EQ(NWKInfos->AngEnergie()->Menge100(), 1);
    EXPECT_DOUBLE_EQ(Entry(nwkJod)->Menge100(), 39);
    // Without flags in the bytes, Read must set them to false itself; otherwise the true from
    // above would remain.
    EXPECT_FALSE(Entry(nwkVitaminC)->ImmerAnzeigen());
    // The same bytes as version 24 run out of values.
    EXPECT_NE(ReadSection(Bytes, 24), "");
}

TEST_F(NutritionTest, HostileSections)
{
    const struct
    {
        // Names the case in the failure message.
        const char* What;
        double Packung, Portion, Faktor, Menge;
        int32_t PortDez, Id, RMDez;
        // Numbers of decimals outside the range 0 to 2 are moved to its nearer end: 2147483647
        // becomes 2, and the negative ones become 0.
        int32_t WantPortDez, WantRMDez;
        // Empty where package and portion give no finite count, as with a portion of 0, NaN,
        // infinity, or 1e308 / 1e-308, which overflows.
        QString Packungtext;
    } Cases[] = {
        {"unknown unit", 100, 100, 1, 1, 0, 999, 1, 0, 1, u"Packung enthält 1 Portion à 100"_qs},
        {"negative unit", 100, 100, 1, 1, 0, -1, 1, 0, 1, u"Packung enthält 1 Portion à 100"_qs},
        {"decimals 2^31-1", 100, 100, 1, 1, 2147483647, 1, 2147483647, 2, 2,
         u"Packung enthält 1 Portion à 100"_qs},
        {"negative decimals", 100, 100, 1, 1, -2147483647 - 1, 1, -5, 0, 0,
         u"Packung enthält 1 Portion à 100"_qs},
        {"portion 0", 500, 0, 0, 1, 0, 1, 1, 0, 1, ""},
        {"NaN everywhere", NaN, NaN, NaN, NaN, 0, 1, 1, 0, 1, ""},
        {"infinite", Inf, 100, Inf, -Inf, 0, 7, 1, 0, 1, ""},
        {"huge", 1e308, 1e-308, 1e308, 1e308, 2, 1, 2, 2, 2, ""},
    };
    for (const auto& C : Cases) {
        const QByteArray Bytes = WrittenBytes([&](TWriter& W) {
            WriteHead(W, C.Packung, C.Portion, C.Faktor, C.PortDez, C.Id, C.RMDez);
            for (int i = 0; i < 39; ++i) {
                W.WriteFloat(C.Menge);
                W.WriteBoolean(true);
            }
        });
        // Odd values are no read error: only a missing or mistyped value makes Read fail.
        ASSERT_EQ(ReadSection(Bytes), "") << C.What;
        EXPECT_EQ(NWKInfos->PortDezStellen(), C.WantPortDez) << C.What;
        EXPECT_EQ(NWKInfos->RMDezStellen(), C.WantRMDez) << C.What;
        EXPECT_EQ(NWKInfos->PackungText(), C.Packungtext) << C.What;
        if (C.Packungtext.isEmpty()) {
            EXPECT_EQ(NWKInfos->GetPortionenText(), "") << C.What;
        }
        // Number 7 exists and is found; 1 is the standard unit, and 999 and -1 fall back to it.
        EXPECT_EQ(NWKInfos->PortBez(), C.Id == 7 ? NWKPortBezListe->FindPortBez(7) : NWKStdPortBez) << C.What;
        // The result is not looked at; the call checks that even NaN and infinite amounts can be
        // written without an exception.
        Section(); // writes whatever was read
    }
}

// A cut or mistyped section raises the read error and leaves the defaults, never the
// values of the layout read before.
TEST_F(NutritionTest, DamagedSectionLeavesDefaults)
{
    SetSample();
    const QByteArray Sample = Section();
    // A full-length copy whose first value has the wrong type, so the error comes from the type
    // and not from missing bytes.
    QByteArray Mistyped = Sample;
    Mistyped[0] = char(vaInt8); // an Integer where a Boolean belongs
    // Tries every length from empty to one byte short. The additional round, with Cut equal to the
    // size, uses the mistyped copy.
    for (int Cut = 0; Cut <= Sample.size(); ++Cut) {
        const QByteArray Bytes = Cut < Sample.size() ? Sample.left(Cut) : Mistyped;
        // Loads the sample before each damaged section, so that any value surviving the failed
        // read would differ from the defaults.
        ASSERT_EQ(ReadSection(Sample), "");
        EXPECT_NE(ReadSection(Bytes), "") << Cut;
        // Also covers cuts late in the section, where many values had already been read before the
        // error. ASSERT ends the test at the first wrong length and spares the output for all
        // later ones.
        ASSERT_EQ(Hex(Section()), Hex(DefaultSection())) << Cut;
        EXPECT_EQ(NWKInfos->PackungText(), u"Packung enthält 1 Portion à 100"_qs) << Cut;
    }
}

} // namespace

} // namespace NWKInfosTest
