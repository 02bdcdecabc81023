/*
 * Exercises the variables of a label document, from single values through formulas, prompts and
 * counters to the stored byte form. The fixture makes a fresh document current, its helpers put
 * variables into that document's list, and the checks read them back as text, as a number or as
 * written bytes. Formula results are cached per pass, so tests that change an input either start a
 * new pass with UpdateValues, Druckbeginn or NaechstesEtikett or mark the variable stale with
 * SetAktuell(false). Printing is a state of the list: with a run context set, prompts show their
 * answers, without one their design view. Damaged and circular data is fed in as well, to pin down
 * which errors reach the caller and what the list holds afterwards.
 */
#include "variables/Variablen.h"
#include "DokumentZaehler.h"
#include "document/QorDocument.h"

#include "TestSupport.h"
#include "document/DesignState.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "foundation/widgets/MyListView.h"
#include "graphics/PaintContext.h"
#include "variables/Ausdruck.h"
#include "variables/AutoText.h"
#include "variables/ProgFunktionen.h"
#include "variables/Seriendruck.h"
#include "variables/VarZaehler.h"
#include "variables/ui/VarEdits.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace VariablenTest {

namespace {

// Compared with whole results as well as searched for inside messages, so it has to match the text
// the evaluation produces character for character.
const QString Zirkulaer = QStringLiteral("Zirkulärer Bezug!");

// The helpers work on VarListe(), the list of whichever document is current. A test that opens a
// second document therefore has to add to that document's list explicitly while this one is
// current.
class Variablen : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    // Declared after Dokument because members are destroyed in reverse order: the scope ends while
    // the document it refers to still exists.
    TDocumentScope Scope{Dokument};

    // What a print run hands the list while it paints.
    TPaintContext Lauf = [] {
        TPaintContext Context;
        Context.IsPrinting = true;
        return Context;
    }();
    // Passes the address of the fixture's member, which outlives the test body. Null puts the list
    // back into the design view.
    void Druckt(bool Ja) { VarListe().SetLaufKontext(Ja ? &Lauf : nullptr); }

    // The list takes ownership through the unique_ptr and hands back a plain pointer. That pointer
    // is good until the variable leaves the list, through Delete, Clear or a new Lesen.
    static TVarBasis* Text(const char* Name, const char* Wert)
    {
        return VarListe().Add(
            std::make_unique<TVarKonstateText>(QString::fromUtf8(Name), QString::fromUtf8(Wert)));
    }
    static TVarBasis* Zahl(const char* Name, double Wert)
    {
        return VarListe().Add(std::make_unique<TVarKonstateNum>(QString::fromUtf8(Name), Wert));
    }
    static TVarBasis* Formel(const char* Name, const char* F)
    {
        return VarListe().Add(
            std::make_unique<TVarAusdruckText>(QString::fromUtf8(Name), QString::fromUtf8(F)));
    }
    // The cast needs no check because Add returns the very object passed in, whose type is T. T
    // must be constructible from a name alone; its other settings start at their defaults.
    template <class T> static T* Neu(const char* Name)
    {
        return static_cast<T*>(VarListe().Add(std::make_unique<T>(QString::fromUtf8(Name))));
    }
    // The document's data source with the names Anna, Bert and Carl, at the first record.
    TQorSeriendruckInfo& DreiNamen()
    {
        // Leaves the source at filtered record 0, Anna. Records count from 0, so a context with
        // Satz 2 selects Carl. The filtered records are built after the last Append, before a
        // position among them is chosen.
        TQorSeriendruckInfo& Sd = Dokument.SDInfo();
        Sd.CreateNewFields({QStringLiteral("Name")});
        for (const char* N : {"Anna", "Bert", "Carl"}) {
            Sd.Append();
            // The record just appended is the last one, hence RecordCount() - 1; field 0 is Name.
            Sd.SetFieldValue(Sd.RecordCount() - 1, 0, QString::fromUtf8(N));
        }
        Sd.GetFilteredRecords();
        Sd.SetFilteredNo(0);
        return Sd;
    }

    static QByteArray Schreiben(const TVariablen& Liste)
    {
        return WrittenBytes([&](TWriter& Writer) { Liste.Write(Writer); });
    }
    // Takes the bytes by value because QBuffer needs a non-const array to work on. Reading
    // replaces what the list held, so pointers to its earlier variables must not be used
    // afterwards.
    static void Lesen(TVariablen& Liste, QByteArray Daten)
    {
        QBuffer Puffer(&Daten);
        Puffer.open(QIODevice::ReadOnly);
        TReader Reader(&Puffer);
        Liste.Read(Reader, CurrentFileVersion);
    }
};

TEST_F(Variablen, FindIgnoresCaseAndKeepsNameOrder)
{
    Zahl("Preis", 2);
    Text("anzahl", "x");
    Text("Zeile", "y");
    Text("Betrag", "z");
    // Both sides come from Find and would also agree if both were null; the ASSERT_NE after the
    // loop rules that out.
    for (const char* Name : {"Preis", "PREIS", "preis", "pReIs"})
        EXPECT_EQ(VarListe().Find(QString::fromUtf8(Name)), VarListe().Find(QStringLiteral("Preis"))) << Name;
    ASSERT_NE(VarListe().Find(QStringLiteral("Preis")), nullptr);
    EXPECT_EQ(VarListe().Find(QStringLiteral("Preise")), nullptr);
    EXPECT_EQ(VarListe().Find(QString()), nullptr);

    TStringList Namen;
    // An entry from before the call: it is missing from the expected names, so FillStrings has to
    // replace the contents and not append to them.
    Namen.AddObject(QStringLiteral("alt"), nullptr);
    VarListe().FillStrings(&Namen);
    QStringList Liste;
    for (int32_t i = 0; i < Namen.Count(); ++i)
        Liste << Namen.Strings(i);
    // The order ignores case as well: by character code, Betrag, Preis and Zeile would all come
    // before anzahl.
    EXPECT_EQ(Liste, (QStringList{"anzahl", "Betrag", "Preis", "Zeile"}));

    // a rename moves the variable after Resort
    VarListe().Find(QStringLiteral("Zeile"))->SetName(QStringLiteral("Aa"));
    // Renaming alone is not relied on to reorder the list. After Resort, Aa stands before anzahl
    // because a sorts before n.
    VarListe().Resort();
    EXPECT_EQ(VarListe().Items(0)->Name(), QStringLiteral("Aa"));
    EXPECT_NE(VarListe().Find(QStringLiteral("AA")), nullptr);

    TStringList Numerisch;
    // With the second argument true just the numeric variables are listed, here Preis out of four.
    VarListe().FillStrings(&Numerisch, true, false, nullptr);
    ASSERT_EQ(Numerisch.Count(), 1);
    EXPECT_EQ(Numerisch.Strings(0), QStringLiteral("Preis"));
    TStringList Ohne;
    // The last argument names a variable to leave out: 4 variables without Preis give 3. With the
    // third argument true, the same call below gives 4 entries.
    VarListe().FillStrings(&Ohne, false, false, VarListe().Find(QStringLiteral("Preis")));
    EXPECT_EQ(Ohne.Count(), 3);
    TStringList Alle;
    VarListe().FillStrings(&Alle, false, true, VarListe().Find(QStringLiteral("Preis")));
    EXPECT_EQ(Alle.Count(), 4);
}

TEST_F(Variablen, ValuesByKind)
{
    auto* Null = Neu<TVarKonstateNum>("Null");
    auto* Preis = static_cast<TVarKonstateNum*>(Zahl("Preis", 12.5));
    auto* Gross = Zahl("Gross", 1e20);
    auto* Unendlich = Zahl("Unendlich", -std::numeric_limits<double>::infinity());
    auto* Frage = Neu<TVarAbfrageText>("Frage");
    auto* Menge = Neu<TVarAbfrageZahl>("Menge");
    // Answer and placeholder differ, so the rows show which of the two is in use: 3.25 while
    // printing, 7 outside it.
    Menge->SetAktWert(3.25);
    Menge->SetPlatzhalter(7);
    auto* Wahl = Neu<TVarAbfrageListe>("Wahl");
    Wahl->SetVorgaben(QStringList{"1,5", "2"});
    Wahl->SetVorgabe(QStringLiteral("1,5"));
    auto* Farbe = Neu<TVarAbfrageListe>("Farbe");
    // One entry that is not a number is enough to make the list prompt non-numeric, although 2 is
    // one. The entries 1,5 and 2 of Wahl are both numbers, with a decimal comma.
    Farbe->SetVorgaben(QStringList{"rot", "2"});
    Farbe->SetVorgabe(QStringLiteral("rot"));

    struct TFall
    {
        const char* Titel;
        TVarBasis* Var;
        bool Druckt;
        int32_t Nachkomma;
        const char* Text;
        // AsValue returns its argument when the variable has no number to offer, so -1 marks those
        // rows.
        double Wert; // with the neutral value -1
    };
    // Nachkomma -1 asks for the variable's own form and 2 for a fixed number of decimals: 12.5
    // becomes "12,5" and "12,50". Infinity ignores the decimals, and so does a list entry that is
    // not a number.
    const TFall Faelle[] = {
        {"new number", Null, false, -1, "0", 0},
        {"number", Preis, false, -1, "12,5", 12.5},
        {"number, 2 decimals", Preis, false, 2, "12,50", 12.5},
        {"large number", Gross, false, -1, "1E20", 1e20},
        {"infinite number", Unendlich, false, 3, "-INF", -std::numeric_limits<double>::infinity()},
        {"text prompt outside printing", Frage, false, -1, "{$Frage}", -1},
        {"number prompt outside printing", Menge, false, 2, "7,00", 7},
        {"number prompt while printing", Menge, true, 2, "3,25", 3.25},
        {"number prompt, own form", Menge, true, -1, "3,25", 3.25},
        {"list prompt", Wahl, false, -1, "1,5", 1.5},
        {"list prompt, 2 decimals", Wahl, false, 2, "1,50", 1.5},
        {"list prompt with a text", Farbe, false, 2, "rot", -1},
    };
    for (const TFall& f : Faelle) {
        // Has to come before both reads, since the same variable, Menge, appears in rows with and
        // without printing.
        Druckt(f.Druckt);
        EXPECT_EQ(f.Var->AsText(f.Nachkomma), QString::fromUtf8(f.Text)) << f.Titel;
        EXPECT_EQ(f.Var->AsValue(-1), f.Wert) << f.Titel;
    }
    Druckt(false);
    EXPECT_TRUE(Wahl->IstNum());
    EXPECT_FALSE(Farbe->IstNum());

    // the text prompt: answer while printing, else placeholder, else default
    struct TAntwort
    {
        const char* Akt;
        const char* Platzhalter;
        const char* Vorgabe;
        const char* Druck;
        const char* Entwurf;
    };
    // The columns are answer, placeholder, default, then the result while printing and in the
    // design view. With answer A alone, printing gives A but the design view shows {$Frage}; with
    // nothing set, printing gives an empty text so that no variable name ends up on a label.
    const TAntwort Antworten[] = {
        {"A", "P", "V", "A", "P"},      {"", "P", "V", "P", "P"},     {"", "", "V", "V", "V"},
        {"A", "", "", "A", "{$Frage}"}, {"", "", "", "", "{$Frage}"},
    };
    for (const TAntwort& a : Antworten) {
        Frage->SetAktText(QString::fromUtf8(a.Akt));
        Frage->SetPlatzhalter(QString::fromUtf8(a.Platzhalter));
        Frage->SetVorgabe(QString::fromUtf8(a.Vorgabe));
        Druckt(true);
        EXPECT_EQ(Frage->AktValue(), QString::fromUtf8(a.Druck)) << a.Akt << a.Platzhalter << a.Vorgabe;
        Druckt(false);
        EXPECT_EQ(Frage->AktValue(), QString::fromUtf8(a.Entwurf)) << a.Akt << a.Platzhalter << a.Vorgabe;
    }

    bool Num = true;
    EXPECT_EQ(Frage->GetText(Num), QStringLiteral("{$Frage}"));
    EXPECT_FALSE(Num);
    // Preset to true before each call: the false expected for the text prompt above can come from
    // GetText alone, and a numeric variable must leave or set it true.
    Num = true;
    Preis->GetText(Num, 0);
    EXPECT_TRUE(Num);
    EXPECT_EQ(Preis->Hinweis(), QStringLiteral("Aktueller Wert: ~12,5~"));
    EXPECT_EQ(Preis->VarTypeName(), QStringLiteral("Konstanter Wert"));
}

// Checks how a text formula is cut into names, formats and plain text, including the forms that
// are almost but not quite a reference.
TEST_F(Variablen, TextExpressionWalk)
{
    Text("Vorname", "Hans");
    Text("Nachname", "Muster");
    Zahl("Preis", 12.5);
    struct TFall
    {
        // The bytes are UTF-8. One row splits its literal after \x9E because a hex escape takes in
        // every hex digit that follows and would swallow a, b and c.
        const char* Formel;
        const char* Text;
    };
    // A space ends a name and stays in the text, while | and @ end it and are dropped. A bracket
    // counts as a format with a single digit, also after a |: [2] gives "12,50", but [12] loses
    // its opening bracket and leaves "12,5" followed by "12]". An unknown name stays as text
    // without its $, and a | behind it moves in front of the name.
    const TFall Faelle[] = {
        {"$Vorname $Nachname", "Hans Muster"},
        {"$Vorname|x", "Hansx"},
        {"$vorname@NACHNAME", "HansMuster"},
        {"$Preis[2] EUR", "12,50 EUR"},
        {"$Preis[x]", "12,5x]"},
        {"$Preis[12]", "12,512]"},
        {"$Preis|[2]", "12,50"},
        {"$Unbekannt rest", "Unbekannt rest"},
        {"$Unbekannt|x", "|Unbekanntx"},
        {"a$ b", "a b"},
        {"100$", "100"},
        {"$1@@", "1@"},
        {"/$Vorname {A} \xC3\x9E"
         "abc",
         "/Hans {A} \xC3\x9E"
         "abc"},
        {"", ""},
    };
    for (const TFall& f : Faelle) {
        // This variable is never added to a list, yet its references are found among the variables
        // of the current document.
        TVarAusdruckText v(QStringLiteral("T"), QString::fromUtf8(f.Formel));
        EXPECT_EQ(v.AktValue(), QString::fromUtf8(f.Text)) << f.Formel;
        // A text expression has no number, even where its text looks like one, as with "100$", so
        // the neutral value comes back.
        EXPECT_EQ(v.AsValue(-3), -3.0);
    }
    TVarAusdruckText v(QStringLiteral("T"), QStringLiteral("$Vorname"));
    EXPECT_EQ(v.Hinweis(), QStringLiteral("Ausdruck: ~$Vorname~"));
}

TEST_F(Variablen, TextExpressionComputedOncePerPass)
{
    auto* Name = static_cast<TVarKonstateText*>(Text("Name", "alt"));
    auto* Gruss = Formel("Gruss", "Hallo $Name");
    // Brief stands before Gruss in the name-ordered list although it needs the result of Gruss, so
    // the pass must not depend on references having been computed earlier.
    Formel("Brief", "$Gruss!");
    VarListe().UpdateValues();
    EXPECT_EQ(VarListe().Find(QStringLiteral("Brief"))->AsText(-1), QStringLiteral("Hallo alt!"));
    Name->SetText(QStringLiteral("neu"));
    EXPECT_EQ(Gruss->AktValue(), QStringLiteral("Hallo alt")); // still current in this pass
    VarListe().UpdateValues();
    EXPECT_EQ(VarListe().Find(QStringLiteral("Brief"))->AsText(-1), QStringLiteral("Hallo neu!"));
}

// A cycle must end with an error text in the variables, not with endless recursion, and must leave
// them fit for the next pass.
TEST_F(Variablen, CircularReferences)
{
    struct TFall
    {
        const char* Titel;
        std::vector<std::pair<const char*, const char*>> Formeln;
        std::vector<std::pair<const char*, QString>> Texte; // after UpdateValues
    };
    const QString A = QStringLiteral("?A: ") + Zirkulaer;
    const QString X = QStringLiteral("?X: ") + Zirkulaer;
    // The error sticks to the variable at which the cycle is noticed, the first one in the list.
    // For A = $B and B = b$A, the whole text of A becomes the message, while B is computed
    // normally from it and reads b followed by A's message. In the first case the words around $X
    // are lost for the same reason.
    const TFall Faelle[] = {
        {"itself", {{"X", "vor $X nach"}}, {{"X", X}}},
        {"two", {{"A", "$B"}, {"B", "b$A"}}, {{"A", A}, {"B", QStringLiteral("b") + A}}},
        {"three, one outside",
         {{"A", "$B"}, {"B", "$C"}, {"C", "$A"}, {"D", "d=$B"}},
         {{"A", A}, {"B", A}, {"C", A}, {"D", QStringLiteral("d=") + A}}},
    };
    for (const TFall& f : Faelle) {
        // The cases reuse the names A and B, so the formulas of the previous case have to go
        // first.
        VarListe().Clear();
        for (const auto& [Name, F] : f.Formeln)
            Formel(Name, F);
        EXPECT_NO_THROW(VarListe().UpdateValues()) << f.Titel;
        for (const auto& [Name, Erwartet] : f.Texte)
            EXPECT_EQ(VarListe().Find(QString::fromUtf8(Name))->AsText(-1), Erwartet)
                << f.Titel << ' ' << Name;

        // outside a pass the error reaches the caller, and the next pass still succeeds
        for (int32_t i = 0; i < VarListe().Count(); ++i)
            VarListe().Items(i)->SetAktuell(false);
        // UpdateValues keeps the error inside the variable, whereas a direct UpdateValue lets
        // ECalcError through. The variables were marked stale before this, as a current one would
        // not be computed again.
        EXPECT_EQ(ErrorMessageOf<ECalcError>([] { VarListe().Items(0)->UpdateValue(QString()); }),
                  u'?' + VarListe().Items(0)->Name() + QStringLiteral(": ") + Zirkulaer)
            << f.Titel;
        // The mark for a computation in progress has to be taken back when the error leaves the
        // function too, because the next pass computes the same formula again. The cast holds
        // since each case consists of formulas alone.
        EXPECT_FALSE(static_cast<TVarAusdruck*>(VarListe().Items(0))->Updating());
        EXPECT_NO_THROW(VarListe().UpdateValues()) << f.Titel;
    }
}

// Each reference nests one evaluation in another, so the depth is capped before a long chain can
// use up the stack.
TEST_F(Variablen, ChainsOfReferencesAreLimited)
{
    struct TFall
    {
        int32_t Laenge;
        bool Fehler; // the head of the chain fails
    };
    // Covers both sides of the limit: a chain of exactly MaxAusdruckTiefe variables still
    // resolves, one more fails, and 5000 fails in the same orderly way.
    for (const TFall f :
         {TFall{MaxAusdruckTiefe, false}, TFall{MaxAusdruckTiefe + 1, true}, TFall{5000, true}}) {
        VarListe().Clear();
        for (int32_t i = 0; i < f.Laenge; ++i) {
            // Five digits with leading zeros make name order equal number order, so Items(0) is
            // the head of the chain and Items(Laenge - 1) its end. Without padding V10 would sort
            // before V2.
            const QString Name = QStringLiteral("V%1").arg(i, 5, 10, QChar(u'0'));
            // V00000 refers to $V00001 and so on; the last variable holds the plain text Ende,
            // which the head shows when the chain resolves.
            const QString Weiter = i + 1 < f.Laenge ? QStringLiteral("$V%1").arg(i + 1, 5, 10, QChar(u'0'))
                                                    : QStringLiteral("Ende");
            VarListe().Add(std::make_unique<TVarAusdruckText>(Name, Weiter));
        }
        EXPECT_NO_THROW(VarListe().UpdateValues()) << f.Laenge;
        const QString Kopf = VarListe().Items(0)->AsText(-1);
        EXPECT_EQ(Kopf.contains(QStringLiteral("Ausdruck zu tief verschachtelt")), f.Fehler) << f.Laenge;
        EXPECT_EQ(Kopf == QStringLiteral("Ende"), !f.Fehler) << f.Laenge;
        // The end of the chain refers to nothing and keeps its value even when the head is too
        // deep.
        EXPECT_EQ(VarListe().Items(f.Laenge - 1)->AsText(-1), QStringLiteral("Ende"));
    }
}

TEST_F(Variablen, NumericExpressions)
{
    Zahl("Preis", 12.5);
    Text("Name", "Hans");
    auto Rechnung = [](const char* Name, const char* F) {
        return static_cast<TVarAusdruckNum*>(
            VarListe().Add(std::make_unique<TVarAusdruckNum>(QString::fromUtf8(Name), QString::fromUtf8(F))));
    };
    auto* Brutto = Rechnung("Brutto", "$Preis * 2");
    // Refers to itself on purpose; Davor and Danach use it on either side of a multiplication.
    auto* Selbst = Rechnung("Selbst", "$Selbst + 1");
    auto* Davor = Rechnung("Davor", "5 * $Selbst");
    auto* Danach = Rechnung("Danach", "$Selbst * 5");
    auto* Kaputt = Rechnung("Kaputt", "2 +");
    auto* Unendlich = Rechnung("Unendlich", "1 / 0");
    auto* Mit = Formel("Mit", "$Brutto[1] EUR");
    // T is a text expression and N a numeric one, so this cycle crosses the two kinds of
    // evaluation and both have to notice it.
    Formel("T", "$N");
    Rechnung("N", "$T + 1");
    EXPECT_NO_THROW(VarListe().UpdateValues());

    EXPECT_EQ(Brutto->AsText(-1), QStringLiteral("25"));
    EXPECT_EQ(Brutto->AsText(2), QStringLiteral("25,00"));
    EXPECT_EQ(Brutto->AsValue(-1), 25.0);
    EXPECT_EQ(Brutto->Hinweis(), QStringLiteral("Ausdruck: ~$Preis * 2~"));
    // The format in the formula acts on the computed number: 25 with one decimal is "25,0".
    EXPECT_EQ(Mit->AsText(-1), QStringLiteral("25,0 EUR"));
    // Division by zero is a value here and not an error, so AsText returns INF without throwing.
    EXPECT_EQ(Unendlich->AsText(-1), QStringLiteral("INF"));

    // a formula that refers to itself fails, and counts as neutral in other formulas
    EXPECT_TRUE(Selbst->Fehler().contains(Zirkulaer));
    // The failed formula answers in three ways: AsValue gives the caller's neutral value, AsText
    // throws, and Text returns "?" without throwing.
    EXPECT_EQ(Selbst->AsValue(-1), -1.0);
    const QString Meldung = ErrorMessageOf<ECalcError>([&] { Selbst->AsText(-1); });
    EXPECT_TRUE(Meldung.startsWith(QStringLiteral("?Selbst: "))) << Meldung.toStdString();
    EXPECT_TRUE(Meldung.contains(Zirkulaer));
    EXPECT_EQ(Selbst->Text(), QStringLiteral("?"));
    // A failed reference takes the value that does least at its place. In 5 * $Selbst it counts as
    // 1 and leaves 5; in $Selbst * 5 it opens the formula as 0, and 0 * 5 is 0.
    EXPECT_EQ(Davor->AsValue(-1), 5.0);
    EXPECT_EQ(Danach->AsValue(-1), 0.0);

    // Fehler holds the bare message; AsText puts a question mark and the variable's name in front
    // of it when it throws.
    EXPECT_EQ(Kaputt->Fehler(), QStringLiteral("Wert erwartet"));
    EXPECT_EQ(ErrorMessageOf<ECalcError>([&] { Kaputt->AsText(-1); }),
              QStringLiteral("?Kaputt: Wert erwartet"));

    // a text and a numeric expression that refer to each other
    EXPECT_TRUE(VarListe().Find(QStringLiteral("T"))->Text().contains(Zirkulaer));
    EXPECT_TRUE(
        static_cast<TVarAusdruckNum*>(VarListe().Find(QStringLiteral("N")))->Fehler().contains(Zirkulaer));
}

TEST_F(Variablen, BuiltInFunctionKind)
{
    // The test writes to this counter, so the value found here is kept and put back in the last
    // line.
    const int32_t Alt = DokumentZaehler()[0].AktWert;
    DokumentZaehler()[0].AktWert = 7;
    auto* F = Neu<TVarFunktion>("F");
    ASSERT_NE(F->ProgFunktion(), nullptr);
    // A new function variable starts out as counter A, which is why the value 7 shows up below
    // without any setup.
    EXPECT_EQ(F->ProgFunktion()->VarFunc(), pfZaehlerA);
    EXPECT_TRUE(F->IstNum());
    EXPECT_EQ(F->AktValue(), QStringLiteral("7"));
    EXPECT_EQ(F->AsValue(-1), 7.0);

    struct TFall
    {
        TProgFunc Func;
        const char* Params;
        const char* Aufruf; // parameter of the update, empty for the variable's own
        const char* Text;
        double Wert;
    };
    // The counter stands at 7. "+10" adds and gives 17, while a plain "3" is a width and gives
    // "007". A parameter passed to the update replaces the variable's own: with "+10" set and "3"
    // passed, nothing is added.
    const TFall Faelle[] = {
        {pfZaehlerA, "+10", "", "17", 17},
        {pfZaehlerA, "+10", "3", "007", 7},
        {pfZaehlerA, "3", "", "007", 7},
    };
    for (const TFall& f : Faelle) {
        F->SetProgFunc(f.Func);
        F->SetParams(QString::fromUtf8(f.Params));
        // Without this the result of the previous row would still count as current and UpdateValue
        // would have nothing to compute.
        F->SetAktuell(false);
        F->UpdateValue(QString::fromUtf8(f.Aufruf));
        EXPECT_EQ(F->AsText(-1), QString::fromUtf8(f.Text)) << f.Params << ' ' << f.Aufruf;
        EXPECT_EQ(F->AsValue(-1), f.Wert) << f.Params << ' ' << f.Aufruf;
    }
    F->SetParams(QStringLiteral("+1"));
    // 7 + 1 = 8 appears without SetAktuell(false), so changing the parameter must not leave the
    // old result on show.
    EXPECT_EQ(F->Hinweis(), QStringLiteral("~CounterA~: 8"));

    // computed once per pass
    VarListe().UpdateValues();
    // The counter moves after the pass has computed F, so F stays at 8 until the next
    // UpdateValues, which gives 9 + 1 = 10.
    DokumentZaehler()[0].AktWert = 9;
    EXPECT_EQ(F->AktValue(), QStringLiteral("8"));
    VarListe().UpdateValues();
    EXPECT_EQ(F->AktValue(), QStringLiteral("10"));

    F->SetProgFunc(pfUhrzeit);
    // Whether a function variable is numeric depends on the function chosen, so it changes
    // together with SetProgFunc.
    EXPECT_FALSE(F->IstNum());
    DokumentZaehler()[0].AktWert = Alt;
}

TEST_F(Variablen, DatePromptUsesTheDateFormat)
{
    auto* D = Neu<TVarAbfrageDatum>("D");
    // A new date prompt starts with the current day. DateOf removes a possible time of day before
    // the comparison.
    EXPECT_EQ(DateOf(D->AktDatum()), Today());
    D->SetAktDatum(DateToDateTime(QDate(2025, 3, 9)));
    struct TFall
    {
        const char* Format;
        const char* Text;
    };
    // T+1 moves the date for the whole format and not just from where it stands: 9 March 2025
    // prints as 10.03.2025, and the T itself as 10.
    const TFall Faelle[] = {
        {"TT.MM.JJJJ", "09.03.2025"}, {"T.M.JJ", "9.3.25"}, {"TT.MM.JJJJ T+1", "10.03.2025 10"}};
    for (const TFall& f : Faelle) {
        D->SetAusgabeFormat(QString::fromUtf8(f.Format));
        EXPECT_EQ(D->AktValue(), QString::fromUtf8(f.Text)) << f.Format;
        EXPECT_EQ(D->AsValue(-1), -1.0);
    }
}

// The order of asking is kept apart from the order by name: variables join it as they are added,
// and the user can rearrange it through the rows of a list view.
TEST_F(Variablen, PromptOrder)
{
    Text("Konstante", "k");
    auto* B = Neu<TVarAbfrageText>("B");
    auto* Z = Neu<TVarZaehler>("Z");
    auto* A = Neu<TVarAbfrageZahl>("A");
    auto* Q = Neu<TVarZaehler>("Q");
    // A counter takes part in the questions when it is reset by prompt. Z keeps its default and is
    // not asked.
    Q->SetZuruecksetzen(zrAbfrage);
    Q->SetAbfragetext(QStringLiteral("Start?"));
    B->SetAbfrageText(QStringLiteral("Wer?"));

    // Indices start at 1 and follow the order of adding, not the names. Z gets its place as well,
    // even though it is not asked, and a constant has -1.
    EXPECT_EQ(B->AbfrageIdx(), 1);
    EXPECT_EQ(Z->AbfrageIdx(), 2);
    EXPECT_EQ(A->AbfrageIdx(), 3);
    EXPECT_EQ(Q->AbfrageIdx(), 4);
    EXPECT_EQ(VarListe().Find(QStringLiteral("Konstante"))->AbfrageIdx(), -1);
    ASSERT_EQ(VarListe().AbfrageCount(), 4);

    // the counter that is not asked is skipped
    std::vector<TVarBasis*> Gefragt;
    TVarBasis* V = nullptr;
    // Start true begins the walk anew. GetAbfrage puts the next variable into V and returns false
    // when none is left.
    for (bool Start = true; VarListe().GetAbfrage(V, Start); Start = false)
        Gefragt.push_back(V);
    EXPECT_EQ(Gefragt, (std::vector<TVarBasis*>{B, A, Q}));

    TMyListView Ansicht;
    FillAbfrage(VarListe(), &Ansicht);
    TMyListItems* Zeilen = Ansicht.Items();
    // AbfrageCount is 4, but there are 3 rows: Z has a place in the order yet no question to show.
    ASSERT_EQ(Zeilen->Count(), 3);
    EXPECT_EQ(Zeilen->Item(0)->Caption(), QStringLiteral("B"));
    // The first sub-item is the question and the second the name of the kind, for prompts and
    // counters alike.
    EXPECT_EQ(Zeilen->Item(0)->SubItems()[0], QStringLiteral("Wer?"));
    EXPECT_EQ(Zeilen->Item(0)->SubItems()[1], QStringLiteral("Abfrage: Text"));
    EXPECT_EQ(Zeilen->Item(2)->SubItems()[0], QStringLiteral("Start?"));
    EXPECT_EQ(Zeilen->Item(2)->SubItems()[1], QStringLiteral("Zähler"));

    // rows in a new order give the prompt order
    TMyListView Umgestellt;
    for (TVarBasis* Var : std::vector<TVarBasis*>{Q, B, A}) {
        TMyListItem* Zeile = Umgestellt.Items()->Add();
        Zeile->SetCaption(Var->Name());
        Zeile->SetData(Var);
    }
    // Z has no row here, as it has none in the filled view, and must stay in the list regardless.
    UpdateAbfrage(VarListe(), &Umgestellt);
    Gefragt.clear();
    for (bool Start = true; VarListe().GetAbfrage(V, Start); Start = false)
        Gefragt.push_back(V);
    EXPECT_EQ(Gefragt, (std::vector<TVarBasis*>{Q, B, A}));

    VarListe().Delete(B);
    // Q, A and the unasked Z remain. The pointer B must not be used after Delete.
    EXPECT_EQ(VarListe().AbfrageCount(), 3);
    EXPECT_EQ(VarListe().Find(QStringLiteral("B")), nullptr);
    auto* Neuer = Neu<TVarAbfrageDatum>("Neu");
    // A was in the last row, so a newly added prompt comes directly after it.
    EXPECT_EQ(Neuer->AbfrageIdx(), A->AbfrageIdx() + 1);
}

// A prompt is due on a label when its AktIntervall is 1; the rows state on which of seven labels
// that happens.
TEST_F(Variablen, PromptsDueByInterval)
{
    struct TFall
    {
        int32_t Intervall;
        std::vector<int32_t> Faellig; // labels 1 to 7 with AktIntervall 1
    };
    // Interval 3 is due on labels 1, 4 and 7, and interval 5 on 1 and 6. Interval 0 is due on
    // none, not even the first.
    const TFall Faelle[] = {
        {1, {1, 2, 3, 4, 5, 6, 7}},
        {3, {1, 4, 7}},
        {5, {1, 6}},
        {0, {}},
    };
    for (const TFall& f : Faelle) {
        VarListe().Clear();
        auto* P = Neu<TVarAbfrageText>("P");
        P->SetIntervall(f.Intervall);
        std::vector<int32_t> Faellig;
        for (int32_t Etikett = 1; Etikett <= 7; ++Etikett) {
            // The first label comes from Druckbeginn and each later one from NaechstesEtikett; the
            // same pattern drives the print run test below.
            if (Etikett == 1)
                VarListe().Druckbeginn();
            else
                VarListe().NaechstesEtikett();
            if (P->AktIntervall() == 1)
                Faellig.push_back(Etikett);
        }
        EXPECT_EQ(Faellig, f.Faellig) << f.Intervall;
    }
}

// A run paints one document: the prompts of another open document stay in the design view.
TEST_F(Variablen, ARunPrintsTheAnswersOfItsOwnDocumentOnly)
{
    auto* Frage = Neu<TVarAbfrageText>("Frage");
    Frage->SetAktText(QStringLiteral("Eva"));
    TQorDocument Anderes;
    // Added through Anderes itself, since Neu would put it into the list of the current document.
    // Both prompts share the name Frage, so a mix-up would show in the answers.
    auto* Fremd = static_cast<TVarAbfrageText*>(
        Anderes.VarListe().Add(std::make_unique<TVarAbfrageText>(QStringLiteral("Frage"))));
    Fremd->SetAktText(QStringLiteral("Udo"));
    // The other list is running while this one is not, so Frage must still show its design view.
    Anderes.VarListe().SetLaufKontext(&Lauf);
    EXPECT_EQ(Frage->AktValue(), QStringLiteral("{$Frage}"));
    Druckt(true);
    EXPECT_EQ(Frage->AktValue(), QStringLiteral("Eva"));
    {
        // Hides the fixture's member of the same name and makes Anderes current until the block
        // ends.
        const TDocumentScope Scope(Anderes);
        EXPECT_EQ(Fremd->AktValue(), QStringLiteral("Udo"));
        Anderes.VarListe().SetLaufKontext(nullptr);
        EXPECT_EQ(Fremd->AktValue(), QStringLiteral("{$Frage}"));
    }
    // Ending the run of the other list must leave the run of this one in place.
    EXPECT_EQ(Frage->AktValue(), QStringLiteral("Eva"));
    Druckt(false);
}

// Follows a counter, a formula over it and a prompt across five labels, as a print run would.
TEST_F(Variablen, PrintRunThroughTheList)
{
    auto* Nr = Neu<TVarZaehler>("Nr");
    Nr->SetIntervall(2);
    Formel("Zeile", "Etikett $Nr");
    auto* Frage = Neu<TVarAbfrageText>("Frage");
    Frage->SetAktText(QStringLiteral("Eva"));
    Druckt(true);
    // Interval 2 gives two labels the same number: 1 and 2 print 0001, 3 and 4 print 0002, and 5
    // prints 0003. The formula has to be recomputed with each label to follow.
    const char* Erwartet[] = {"Etikett 0001", "Etikett 0001", "Etikett 0002", "Etikett 0002", "Etikett 0003"};
    for (int32_t Etikett = 0; Etikett < 5; ++Etikett) {
        if (Etikett == 0)
            VarListe().Druckbeginn();
        else
            VarListe().NaechstesEtikett();
        EXPECT_EQ(VarListe().Find(QStringLiteral("Zeile"))->AsText(-1), QString::fromUtf8(Erwartet[Etikett]))
            << Etikett + 1;
        // The name inside the braces ignores case too: {$zeile} finds Zeile.
        EXPECT_EQ(ExpandAutoText(QStringLiteral("{$Frage}: {$zeile}")),
                  QStringLiteral("Eva: ") + QString::fromUtf8(Erwartet[Etikett]));
    }
    Druckt(false);
    EXPECT_EQ(ExpandAutoText(QStringLiteral("{$Frage}")), QStringLiteral("{$Frage}"));
    // The counter keeps its last number after the run; it returns to 0001 at the next Druckbeginn.
    EXPECT_EQ(Nr->Hinweis(), QStringLiteral("Aktueller Wert: ~0003~"));
    // the next run starts again
    VarListe().Druckbeginn();
    EXPECT_EQ(Nr->AsText(-1), QStringLiteral("0001"));
}

TEST_F(Variablen, DataFieldNumbers)
{
    struct TFall
    {
        // Naming the decimal separator also settles the other character as the one that groups
        // thousands: with a comma, "1.234,5" is 1234.5.
        QChar DezSep;
        const char* Wert;
        bool Gelesen;
        double Zahl;
    };
    const TFall Faelle[] = {
        {u',', "1.234,5", true, 1234.5}, {u'.', "1,234.5", true, 1234.5}, {u',', "12", true, 12},
        {u'.', "0.25", true, 0.25},      {u',', "abc", false, 0},         {u'.', "", false, 0},
    };
    for (const TFall& f : Faelle) {
        TVarDatenfeld d(QStringLiteral("D"));
        d.SetDezSep(f.DezSep);
        double v = 0;
        EXPECT_EQ(d.WertLesen(QString::fromUtf8(f.Wert), v), f.Gelesen) << f.Wert;
        // The number is compared after a successful read alone; in the two failing rows the 0 is
        // just there to fill the field.
        if (f.Gelesen) {
            EXPECT_EQ(v, f.Zahl) << f.Wert;
        }
    }
}

// A paint context alone decides what prompts, data fields and the expressions over them show:
// the program stays outside a print run and its data source at the first record.
TEST_F(Variablen, EvaluateForTheirPaintContext)
{
    TQorSeriendruckInfo& Sd = DreiNamen();
    // Design view and print context are both expected to show record values, Anna and Carl, so the
    // data source leaves edit mode first.
    Sd.SetEditMode(false);
    auto* Frage = Neu<TVarAbfrageText>("Frage");
    Frage->SetAktText(QStringLiteral("Ja"));
    Frage->SetPlatzhalter(QStringLiteral("P"));
    auto* Menge = Neu<TVarAbfrageZahl>("Menge");
    Menge->SetAktWert(3);
    Menge->SetPlatzhalter(7);
    auto* D = Neu<TVarDatenfeld>("D");
    D->SetFeldname(QStringLiteral("Name"));
    // The | ends the name Frage and disappears, the space after it stays: "P Anna" in the design
    // view.
    TVarBasis* F = Formel("F", "$Frage| $D");
    auto* N = static_cast<TVarAusdruckNum*>(
        VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("N"), QStringLiteral("$Menge*2"))));

    TPaintContext Entwurf;
    TPaintContext Druck;
    Druck.IsPrinting = true;
    Druck.EditMode = false;
    // Record 2 counted from 0 is Carl, while the data source itself stays at record 0.
    Druck.Satz = 2;
    Druck.Document = &Dokument;
    struct TFall
    {
        const char* Titel;
        const TPaintContext& Kontext;
        const char* Text;
    };
    // N doubles Menge, so the placeholder 7 gives 14 and the answer 3 gives 6. The design view
    // comes again at the end to show that the print context left nothing behind.
    const TFall Faelle[] = {
        {"design view", Entwurf, "P|Anna|P Anna|14"},
        {"printing record 2", Druck, "Ja|Carl|Ja Carl|6"},
        {"design view again", Entwurf, "P|Anna|P Anna|14"},
    };
    for (const TFall& f : Faelle) {
        // Formulas keep their result until marked stale. Without these two lines the second row
        // would repeat the values of the first.
        F->SetAktuell(false);
        N->SetAktuell(false);
        EXPECT_EQ(ExpandAutoTextSafe(QStringLiteral("{$Frage}|{$D}|{$F}|{$N}"), f.Kontext),
                  QString::fromUtf8(f.Text))
            << f.Titel;
    }
    // The whole list computed for a context keeps that record's results until computed again.
    VarListe().UpdateValues(&Druck);
    EXPECT_EQ(F->Text(), QStringLiteral("Ja Carl"));
    EXPECT_EQ(ExpandAutoTextSafe(QStringLiteral("{$F}"), Druck), QStringLiteral("Ja Carl"));
    // Called without a context, so the next label is computed for the design view and Carl gives
    // way to Anna.
    VarListe().NaechstesEtikett();
    EXPECT_EQ(F->Text(), QStringLiteral("P Anna"));
    VarListe().Druckbeginn(&Druck);
    EXPECT_EQ(F->Text(), QStringLiteral("Ja Carl"));
    // A context passed to a single call must not remain as the run context of the list.
    EXPECT_EQ(VarListe().LaufKontext(), nullptr);
    EXPECT_EQ(Sd.GetFilteredNo(), 0);
}

// A variable reads through its own list: the references its formula names, the run its list is
// painted for and that list's data source, whichever document is current; the data source keeps
// its record.
TEST_F(Variablen, AVariableReadsTheRunAndDataOfItsOwnList)
{
    TQorSeriendruckInfo& Sd = DreiNamen();
    auto* D = Neu<TVarDatenfeld>("D");
    D->SetFeldname(QStringLiteral("Name"));
    auto* F = Formel("F", "Hallo $D");
    // A copy, so that the record can be set without changing the fixture's context, which other
    // steps may use.
    TPaintContext Satz2 = Lauf;
    Satz2.Satz = 2;
    VarListe().SetLaufKontext(&Satz2);
    TQorDocument Anderes;
    {
        // From here Anderes is current and has its own field Name with the value Udo. F belongs to
        // the first document's list and must still show Carl.
        const TDocumentScope Scope(Anderes);
        Anderes.SDInfo().CreateNewFields({QStringLiteral("Name")});
        Anderes.SDInfo().Append();
        Anderes.SDInfo().SetFieldValue(0, 0, QStringLiteral("Udo"));
        Anderes.SDInfo().GetFilteredRecords();
        EXPECT_EQ(F->AktValue(), QStringLiteral("Hallo Carl"));
    }
    // Satz2 is local and the list was given its address, so the list has to let go of it before
    // the test ends. With no run set, the variable reads the source's own record again, Anna.
    VarListe().SetLaufKontext(nullptr);
    F->SetAktuell(false);
    D->SetAktuell(false);
    Sd.SetEditMode(false);
    EXPECT_EQ(F->AktValue(), QStringLiteral("Hallo Anna"));
    EXPECT_EQ(Sd.GetFilteredNo(), 0);
}

TEST_F(Variablen, DataFieldValues)
{
    struct TFall
    {
        const char* Titel;
        const char* Wert;
        bool Blanks; // the field adds a blank before and after the value
        bool Trimmen;
        // Positions count from 1 and the last one is included: 3 to 4 of ABCDE is CD. A first
        // position below 1 counts as 1, and a last position of 0 means up to the end.
        int32_t Von;
        int32_t Bis;
        bool IstNum;
        QChar DezSep;
        int32_t Nachkomma;
        const char* Text;
        double Zahl; // with the neutral value -1
    };
    // The order of work is trim, replace an empty value by "-", cut, then read the number: "EUR
    // 12,5" from position 5 gives 12.5. A cut that leaves nothing stays empty and does not become
    // "-". Decimals are written with a comma whatever the separator of the data, so 1,234.56 with
    // one decimal is "1234,6", while -1 keeps the text as it stands.
    const TFall Faelle[] = {
        {"from 3 to the end", "ABCDE", false, false, 3, 0, false, u',', -1, "CDE", -1},
        {"from 3 to 4", "ABCDE", false, false, 3, 4, false, u',', -1, "CD", -1},
        {"first position below 1", "ABCDE", false, false, -5, 2, false, u',', -1, "AB", -1},
        {"last before first", "ABCDE", false, false, 4, 2, false, u',', -1, "", -1},
        {"beyond the value", "ABCDE", false, false, 9, 0, false, u',', -1, "", -1},
        {"last beyond the value", "ABCDE", false, false, 2, 99, false, u',', -1, "BCDE", -1},
        {"trimmed", "ABC", true, true, 1, 0, false, u',', -1, "ABC", -1},
        {"untrimmed", "ABC", true, false, 1, 0, false, u',', -1, " ABC ", -1},
        {"empty", "", false, false, 1, 0, false, u',', -1, "-", -1},
        {"blanks only, trimmed", "", true, true, 1, 0, false, u',', -1, "-", -1},
        {"decimal comma", "1.234,5", false, false, 1, 0, true, u',', 2, "1234,50", 1234.5},
        {"decimal point", "1,234.5", false, false, 1, 0, true, u'.', -1, "1,234.5", 1234.5},
        {"decimal point, 1 decimal", "1,234.56", false, false, 1, 0, true, u'.', 1, "1234,6", 1234.56},
        {"cut, then read", "EUR 12,5", false, false, 5, 0, true, u',', 2, "12,50", 12.5},
        {"not numeric", "12,5", false, false, 1, 0, false, u',', 2, "12,5", -1},
        {"numeric, but a text", "abc", false, false, 1, 0, true, u',', 2, "abc", -1},
    };
    for (const TFall& f : Faelle) {
        TQorSeriendruckInfo& SD = SDInfo();
        // Starts each case from an empty source, so that the record appended below is number 0,
        // the one that is filled and selected.
        SD.Trennen();
        SD.CreateNewFields(QStringList{QStringLiteral("Name"), QStringLiteral("Ort")});
        SD.Append();
        SD.SetFieldValue(0, 1, QString::fromUtf8(f.Wert));
        if (f.Blanks) {
            // Prefix and suffix belong to the data field, so trimming has to act on the value
            // after they are added. An empty value between two blanks then counts as empty.
            SD.GetField(1)->FPraefix = QStringLiteral(" ");
            SD.GetField(1)->FSuffix = QStringLiteral(" ");
        }
        SD.GetFilteredRecords();
        SD.SetFilteredNo(0);

        TVarDatenfeld d(QStringLiteral("D"));
        // Written in lower case while the field is called Ort, so field names are matched without
        // regard to case.
        d.SetFeldname(QStringLiteral("ort"));
        d.SetEmptyField(QStringLiteral("-"));
        d.SetTrimmen(f.Trimmen);
        d.SetVonStelle(f.Von);
        d.SetBisStelle(f.Bis);
        d.SetIstNum(f.IstNum);
        d.SetDezSep(f.DezSep);
        EXPECT_EQ(d.AsText(f.Nachkomma), QString::fromUtf8(f.Text)) << f.Titel;
        EXPECT_EQ(d.AsValue(-1), f.Zahl) << f.Titel;
    }

    TVarDatenfeld d(QStringLiteral("D"));
    d.SetNotFound(QStringLiteral("?Feld"));
    d.SetNoRecord(QStringLiteral("?Satz"));
    // There is a record but no field called Land, which gives the text for an unknown field.
    // Position -1 below means no record and gives the other text, as does a source that has been
    // disconnected.
    d.SetFeldname(QStringLiteral("Land"));
    EXPECT_EQ(d.AktValue(), QStringLiteral("?Feld"));
    d.SetFeldname(QStringLiteral("Name"));
    SDInfo().SetFilteredNo(-1);
    EXPECT_EQ(d.AktValue(), QStringLiteral("?Satz"));
    SDInfo().Trennen();
    EXPECT_EQ(d.AktValue(), QStringLiteral("?Satz"));
}

// One variable of every kind with values other than the defaults.
void AlleArten()
{
    auto Add = [](std::unique_ptr<TVarBasis> V) { return VarListe().Add(std::move(V)); };
    // Umlauts, ß and a tab show whether the stored string keeps characters beyond plain ASCII.
    Add(std::make_unique<TVarKonstateText>(QStringLiteral("Text"), QStringLiteral("Grüße\tauch")))
        ->SetNachkomma(3);
    Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Zahl"), -12.75));
    auto* F = static_cast<TVarFunktion*>(Add(std::make_unique<TVarFunktion>(QStringLiteral("Funktion"))));
    F->SetParams(QStringLiteral("+10"));
    Add(std::make_unique<TVarAusdruckText>(QStringLiteral("Formel"), QStringLiteral("$Text und $Zahl[1]")));
    Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("Rechnung"), QStringLiteral("$Zahl * 2")));

    auto* Z = static_cast<TVarZaehler*>(Add(std::make_unique<TVarZaehler>(QStringLiteral("Nummer"))));
    Z->SetBasis(zbFreiesFormat);
    Z->SetFormat(QStringLiteral("AB-00"));
    Z->SetStartWert(QStringLiteral("XY-98"));
    Z->SetMaxWert(QStringLiteral("ZZ-99"));
    Z->SetMinWert(QStringLiteral("AA-00"));
    Z->SetSchrittweite(-3);
    Z->SetAnzahlStellen(5);
    Z->SetKeineNullen(true);
    Z->SetFuelleBlanks(true);
    Z->SetIntervall(2);
    Z->SetZuruecksetzen(zrAbfrage);
    Z->SetAbfragetext(QStringLiteral("Erste Nummer?"));
    // With interval 2 the first two labels use XY-98. The third moves by the step of -3 to XY-95,
    // so the counter is stored in the middle of a run and not at its start.
    Z->Druckbeginn();
    Z->NaechstesEtikett();
    Z->NaechstesEtikett();

    auto* T = static_cast<TVarAbfrageText*>(Add(std::make_unique<TVarAbfrageText>(QStringLiteral("Frage"))));
    T->SetAbfrageText(QStringLiteral("Name?"));
    T->SetIntervall(3);
    T->SetPflichtFeld(true);
    T->SetNeueVorgabe(true);
    // Default, answer and placeholder all differ, so a mix-up between them while reading changes
    // what the variable shows or writes.
    T->SetVorgabe(QStringLiteral("Hans"));
    T->SetMinZeichen(2);
    T->SetMaxZeichen(20);
    T->SetTextType(mtGrossBst);
    T->SetMaske(QStringLiteral("GGG"));
    T->SetAktText(QStringLiteral("Eva"));
    T->SetPlatzhalter(QStringLiteral("(Name)"));
    T->SetLeerzeichen(true);

    auto* N = static_cast<TVarAbfrageZahl*>(Add(std::make_unique<TVarAbfrageZahl>(QStringLiteral("Menge"))));
    N->SetOptional(true);
    N->SetVorgabe(1.5);
    N->SetMinWert(-4);
    N->SetMaxWert(99.25);
    N->SetInkrement(0.5);
    N->SetEingabeNachkomma(2);
    N->SetAktWert(3.75);
    N->SetPlatzhalter(8);

    auto* D =
        static_cast<TVarAbfrageDatum*>(Add(std::make_unique<TVarAbfrageDatum>(QStringLiteral("Datum"))));
    D->SetVorgabe(abdWieAngegeben);
    D->SetVorgabeDatum(DateToDateTime(QDate(2024, 2, 29)));
    D->SetAktDatum(DateToDateTime(QDate(2025, 12, 31)));
    D->SetAusgabeFormat(QStringLiteral("TT.MM.JJJJ"));

    auto* L =
        static_cast<TVarAbfrageListe*>(Add(std::make_unique<TVarAbfrageListe>(QStringLiteral("Liste"))));
    L->SetVorgaben(QStringList{"klein", "mittel", "groß"});
    L->SetVorgabe(QStringLiteral("mittel"));
    L->SetAktAuswahl(QStringLiteral("groß"));

    auto* S = static_cast<TVarDatenfeld*>(Add(std::make_unique<TVarDatenfeld>(QStringLiteral("Feld"))));
    S->SetFeldname(QStringLiteral("Ort"));
    S->SetDezSep(u'.');
    S->SetTrimmen(true);
    S->SetNotFound(QStringLiteral("?kein Feld"));
    S->SetNoRecord(QStringLiteral("?kein Satz"));
    S->SetEmptyField(QStringLiteral("-"));
    S->SetVonStelle(2);
    S->SetBisStelle(4);
}

// What a variable shows and holds, for comparing two lists.
QStringList Zustand(const TVariablen& Liste)
{
    QStringList z;
    for (int32_t i = 0; i < Liste.Count(); ++i) {
        TVarBasis* V = Liste.Items(i);
        QString s = V->Name() + u'|' + QString::number(V->VarType()) + u'|' +
                    QString::number(V->Nachkomma()) + u'|' + QString::number(V->AbfrageIdx()) + u'|' +
                    V->Hinweis();
        try {
            // The right side is complete before s changes, so when either call throws, s gains the
            // error text and no half result. Catching it here lets a failing variable be compared
            // like the others.
            s += u'|' + V->AsText(-1) + u'|' + V->AsText(2);
        } catch (const ECalcError& e) {
            s += QStringLiteral("|error ") + e.Message();
        }
        z << s;
    }
    // The prompts follow in the order of asking, which the entries above, sorted by name, do not
    // show directly.
    for (int32_t i = 0; i < Liste.AbfrageCount(); ++i)
        z << QStringLiteral("prompt ") + Liste.Abfrage(i)->Name();
    return z;
}

TEST_F(Variablen, RecordRoundTripOfEveryKind)
{
    AlleArten();
    VarListe().UpdateValues();
    const QByteArray Erst = Schreiben(VarListe());
    const QStringList Vorher = Zustand(VarListe());
    // Every kind but vtUnbekannt, which cannot be read back, has to be present. A kind added to
    // the enumeration without an entry in AlleArten makes this fail.
    ASSERT_EQ(VarListe().Count(), VarTypeCount - 1);

    TVariablen Gelesen;
    Lesen(Gelesen, Erst);
    // the text expression walks the program-wide list; read it there too
    Lesen(VarListe(), Erst);
    EXPECT_EQ(Schreiben(Gelesen), Erst);
    EXPECT_EQ(Schreiben(VarListe()), Erst);
    EXPECT_EQ(Zustand(VarListe()), Vorher);

    // Looked up again, because reading has replaced the variables that AlleArten created.
    auto* Z = static_cast<TVarZaehler*>(VarListe().Find(QStringLiteral("nummer")));
    // The value is held without the fixed characters of the format; AsText sets it into AB-00 and
    // brings the dash back.
    EXPECT_EQ(Z->AktWert(), QStringLiteral("XY95"));
    EXPECT_EQ(Z->AsText(-1), QStringLiteral("XY-95"));
    EXPECT_EQ(Z->AktIntervall(), 2);
    // the numeric flag of a list prompt is not stored
    EXPECT_FALSE(VarListe().Find(QStringLiteral("Liste"))->IstNum());
}

TEST_F(Variablen, RecordLayout)
{
    TVariablen Liste;
    Liste.Add(std::make_unique<TVarKonstateText>(QStringLiteral("A"), QStringLiteral("b")));
    // Each variable is preceded by true, and a final false ends the list. Between them stand kind,
    // name and decimals, common to the kinds, and then the data of the kind, here the text b. An
    // empty list is the closing false alone.
    const QByteArray Erwartet = WrittenBytes([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(vtKonstText));
        w.WriteString(QStringLiteral("A"));
        w.WriteInteger(-1);
        w.WriteString(QStringLiteral("b"));
        w.WriteBoolean(false);
    });
    EXPECT_EQ(Schreiben(Liste), Erwartet);
    EXPECT_EQ(Schreiben(TVariablen()), Bytes({vaFalse}));
}

TEST_F(Variablen, CircularTextExpressionStillOpens)
{
    Formel("A", "$B");
    Formel("B", "$A");
    // Written without a pass before it, so the cycle meets its first evaluation after reading. It
    // must end up as a text in A and not as an error that keeps the document from opening.
    const QByteArray Daten = Schreiben(VarListe());
    VarListe().Clear();
    EXPECT_NO_THROW(Lesen(VarListe(), Daten));
    ASSERT_EQ(VarListe().Count(), 2);
    EXPECT_EQ(VarListe().Find(QStringLiteral("A"))->AsText(-1), QStringLiteral("?A: ") + Zirkulaer);
}

TEST_F(Variablen, DamagedRecordsAreReadErrors)
{
    // The part every kind starts with. It writes the leading true as well, so each record has to
    // add the closing false itself unless it is meant to break off.
    auto Kopf = [](TWriter& w, int32_t Typ) {
        w.WriteBoolean(true);
        w.WriteInteger(Typ);
        w.WriteString(QStringLiteral("X"));
        w.WriteInteger(-1);
    };
    // The fields the prompt kinds share, placed between the common head and the data of the
    // particular kind. The order must match what the reader expects, or a record would fail for a
    // different reason than its title says.
    auto Abfrage = [](TWriter& w) {
        w.WriteString(QStringLiteral("?"));
        w.WriteInteger(1);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
    };
    // Just basis and reset vary; the remaining values are ones the reader accepts, which the
    // well-formed record at the end of the test confirms.
    auto Zaehler = [&](TWriter& w, int32_t Basis, int32_t Reset) {
        Kopf(w, vtZaehler);
        w.WriteString(QStringLiteral("0001"));
        w.WriteString(QStringLiteral("0000"));
        w.WriteInteger(Basis);
        w.WriteInteger(1);
        w.WriteInteger(4);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(1);
        w.WriteString(QStringLiteral("0001"));
        w.WriteString(QStringLiteral("9999"));
        w.WriteInteger(Reset);
        w.WriteString(QString());
        w.WriteInteger(1);
        w.WriteString(QStringLiteral("0001"));
        w.WriteInteger(0);
        w.WriteBoolean(false);
    };
    // The separator is stored as a string but used as one character, so a length of 0 or 2 has to
    // be refused.
    auto Datenfeld = [&](TWriter& w, const QString& Sep) {
        Kopf(w, vtDatenfeld);
        w.WriteString(QStringLiteral("Ort"));
        w.WriteString(Sep);
        w.WriteBoolean(false);
        w.WriteString(QString());
        w.WriteString(QString());
        w.WriteString(QString());
        w.WriteInteger(1);
        w.WriteInteger(0);
        w.WriteBoolean(false);
    };
    struct TFall
    {
        const char* Titel;
        std::function<void(TWriter&)> Schreibe;
    };
    // Each record is wrong in one place: a number outside its enumeration, a separator of the
    // wrong length, a string where a number belongs, or an end too early. Values read from a
    // stream must be checked before they are turned into an enumeration.
    const TFall Faelle[] = {
        {"unknown kind",
         [&](TWriter& w) {
             Kopf(w, vtUnbekannt);
             w.WriteBoolean(false);
         }},
        {"kind above the last",
         [&](TWriter& w) {
             Kopf(w, VarTypeCount);
             w.WriteBoolean(false);
         }},
        {"negative kind",
         [&](TWriter& w) {
             Kopf(w, -1);
             w.WriteBoolean(false);
         }},
        {"counter basis", [&](TWriter& w) { Zaehler(w, ZaehlerBasisCount, zrDruckbeginn); }},
        {"counter reset", [&](TWriter& w) { Zaehler(w, zbDezimal, -1); }},
        {"mask type",
         [&](TWriter& w) {
             Kopf(w, vtAbfrageText);
             Abfrage(w);
             w.WriteString(QString());
             w.WriteInteger(0);
             w.WriteInteger(50);
             w.WriteInteger(int32_t(mtMaske) + 1);
         }},
        {"date default",
         [&](TWriter& w) {
             Kopf(w, vtAbfrageDatum);
             Abfrage(w);
             w.WriteInteger(3);
         }},
        {"function",
         [&](TWriter& w) {
             Kopf(w, vtFunktion);
             w.WriteInteger(10);
             w.WriteString(QString());
         }},
        {"empty separator", [&](TWriter& w) { Datenfeld(w, QString()); }},
        {"two-character separator", [&](TWriter& w) { Datenfeld(w, QStringLiteral(",.")); }},
        {"value of the wrong type",
         [&](TWriter& w) {
             Kopf(w, vtKonstNum);
             w.WriteString(QStringLiteral("1"));
         }},
        {"end of the stream", [&](TWriter& w) { Kopf(w, vtKonstText); }},
    };
    for (const TFall& f : Faelle) {
        // Puts something into the list first, so the counts of 0 below show that a failed read
        // leaves it empty and keeps neither the old variable nor a half-read one.
        Text("Alt", "x");
        const QByteArray Daten = WrittenBytes(f.Schreibe);
        // "(none)" stands for a call that threw nothing, so this asks for an EReadError whatever
        // its wording.
        EXPECT_NE(ErrorMessageOf<EReadError>([&] { Lesen(VarListe(), Daten); }), QStringLiteral("(none)"))
            << f.Titel;
        EXPECT_EQ(VarListe().Count(), 0) << f.Titel;
        EXPECT_EQ(VarListe().AbfrageCount(), 0) << f.Titel;
    }
    // the well-formed neighbours of those records read
    for (QString Sep : {QStringLiteral(","), QStringLiteral(".")}) {
        EXPECT_NO_THROW(Lesen(VarListe(), WrittenBytes([&](TWriter& w) { Datenfeld(w, Sep); })));
        EXPECT_EQ(static_cast<TVarDatenfeld*>(VarListe().Items(0))->DezSep(), Sep.at(0));
    }
    EXPECT_NO_THROW(
        Lesen(VarListe(), WrittenBytes([&](TWriter& w) { Zaehler(w, zbFreiesFormat, zrUeberlauf); })));
}

TEST_F(Variablen, AssignCopiesTheKind)
{
    AlleArten();
    for (int32_t i = 0; i < VarListe().Count(); ++i) {
        TVarBasis* Quelle = VarListe().Items(i);
        // Created with an empty name: Assign has to bring the name along with the rest, otherwise
        // the written bytes would differ.
        std::unique_ptr<TVarBasis> Kopie = CreateVariable(Quelle->VarType(), QString());
        Kopie->Assign(*Quelle);
        QByteArray a;
        QByteArray b;
        {
            // The block ends writer and buffer before the bytes are compared. Comparing what Write
            // produces covers each stored field without listing them here, so a new field that
            // Assign misses shows up once AlleArten gives it a value other than its default.
            QBuffer Puffer(&a);
            Puffer.open(QIODevice::WriteOnly);
            TWriter w(&Puffer);
            Quelle->Write(w);
        }
        {
            QBuffer Puffer(&b);
            Puffer.open(QIODevice::WriteOnly);
            TWriter w(&Puffer);
            Kopie->Write(w);
        }
        EXPECT_EQ(a, b) << Quelle->Name().toStdString();
    }
}

} // namespace

} // namespace VariablenTest
