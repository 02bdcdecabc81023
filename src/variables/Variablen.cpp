/*
 * Named variables hold a text, often a number too, and a sorted list owns them and brings them up
 * to date for each label. `UpdateValues` first marks every variable as out of date and then
 * evaluates them one by one. Expressions look up the variables they name through the list and
 * update those first, so list order does not matter for the result. The paint context is set on a
 * variable only for the length of a call and decides between printing and design values. The
 * prompt list holds plain pointers into the owning list, so both have to change together, and
 * names must stay sorted because lookups are binary searches.
 */
#include "variables/Variablen.h"

#include "document/DesignState.h"
#include "document/QorDocument.h"
#include "document/ZoomThread.h"
#include "foundation/Basics.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "graphics/PaintContext.h"
#include "variables/Ausdruck.h"
#include "variables/AutoText.h"
#include "variables/ProgFunktionen.h"
#include "variables/Seriendruck.h"
#include "variables/VarFelder.h"
#include "variables/VarLesen.h"
#include "variables/VarZaehler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString ZirkulaererBezug = QStringLiteral("Zirkulärer Bezug!");
const QString ZuTief = QStringLiteral("Ausdruck zu tief verschachtelt");

// Gives, for a variable "Preis" and the circular message, "?Preis: Zirkulärer Bezug!".
QString VariablenFehlertext(const QString& Name, const QString& Text)
{
    return u'?' + Name + QStringLiteral(": ") + Text;
}

// Blanks and control characters off both ends.
QString TrimmeBlanks(const QString& S)
{
    // A text of nothing but blanks runs `a` up to `e`, so the second loop stops at once and the
    // result is empty.
    qsizetype a = 0;
    qsizetype e = S.size();
    while (a < e && S.at(a).unicode() <= u' ')
        ++a;
    while (e > a && S.at(e - 1).unicode() <= u' ')
        --e;
    return S.mid(a, e - a);
}

// The one ordering for inserting, finding and sorting; they must agree or the binary search misses
// names. "Preis" and "PREIS" count as equal.
int VergleicheNamen(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive);
}

// Any letter counts, umlauts included. Digits are accepted only after the first character, so "$5"
// in a formula is not a name.
bool IstNameAnfang(QChar Ch)
{
    return Ch.isLetter() || Ch == u'_';
}

bool IstNameZeichen(QChar Ch)
{
    return Ch.isLetter() || Ch.isDigit() || Ch == u'_';
}

// Expression variables evaluated inside one another, over the whole program.
int32_t VarTiefe = 0;

// Counts up on construction and down on destruction, so the depth is right again even when an
// evaluation ends in an exception. The object must exist before `ZuTief` is asked, as the current
// level is part of the count.
class TVarTiefe
{
public:
    TVarTiefe() { ++VarTiefe; }
    ~TVarTiefe() { --VarTiefe; }
    TVarTiefe(const TVarTiefe&) = delete;
    TVarTiefe& operator=(const TVarTiefe&) = delete;
    bool ZuTief() const { return VarTiefe > MaxAusdruckTiefe; }
};

// Clears a flag however the scope ends.
class TSetzen
{
public:
    // The destructor sets false instead of the earlier value, so this may only be used once the
    // flag has been found clear.
    explicit TSetzen(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TSetzen() { FFlag = false; }
    TSetzen(const TSetzen&) = delete;
    TSetzen& operator=(const TSetzen&) = delete;

private:
    bool& FFlag;
};

} // namespace

// ---------------------------------------------------------------- helpers

QString VarTypeName(TVarType VarType)
{
    switch (VarType) {
    case vtKonstText:
        return QStringLiteral("Konstanter Text");
    case vtKonstNum:
        return QStringLiteral("Konstanter Wert");
    case vtFunktion:
        return QStringLiteral("Eingebaute Funktion");
    case vtAusdruckText:
        return QStringLiteral("Ausdruck (Text)");
    case vtAusdruckNum:
        return QStringLiteral("Ausdruck (Wert)");
    case vtZaehler:
        return QStringLiteral("Zähler");
    case vtAbfrageText:
        return QStringLiteral("Abfrage: Text");
    case vtAbfrageZahl:
        return QStringLiteral("Abfrage: Wert");
    case vtAbfrageDatum:
        return QStringLiteral("Abfrage: Datum");
    case vtAbfrageListe:
        return QStringLiteral("Abfrage: Liste");
    case vtDatenfeld:
        return QStringLiteral("Datenfeld");
    default:
        return QStringLiteral("(?unbekannt?)");
    }
}

bool IstAbfrageTyp(TVarType VarType)
{
    // Relies on the enum order: every kind from `vtZaehler` to `vtAbfrageListe` belongs here.
    // Counters are included although they may not ask anything; `Gefragt` makes that distinction.
    return VarType >= vtZaehler && VarType <= vtAbfrageListe;
}

// ---------------------------------------------------------------- TVarBasis

TVarBasis::TVarBasis(const QString& Name) : TVarBasis(vtUnbekannt, Name) {}

TVarBasis::TVarBasis(TVarType VarType, const QString& Name) : FVarType(VarType), FName(Name) {}

TVarBasis::~TVarBasis() = default;

int32_t TVarBasis::AbfrageIdx() const
{
    return -1;
}

// Only ever clears `IstNum`. A caller that starts with true and passes the same flag through
// several variables keeps true only if all of them are numeric. The text is the stored one;
// nothing is evaluated here.
QString TVarBasis::GetText(bool& IstNum)
{
    if (!FIstNum)
        IstNum = false;
    return FText;
}

QString TVarBasis::GetText(bool& IstNum, int32_t /*Unused*/)
{
    return GetText(IstNum);
}

void TVarBasis::SetAbfrageIdx(int32_t /*Value*/) {}

// The leading true announces a record and is consumed by `TVariablen::Read`, so `ReadVar` starts
// at the type. The order of the fields must match there.
void TVarBasis::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int32_t(FVarType));
    Writer.WriteString(FName);
    Writer.WriteInteger(FNachkomma);
    WriteData(Writer);
}

QString TVarBasis::AsText(int32_t /*Nachkomma*/)
{
    return FText;
}

// Kinds without a number hand back the caller's neutral value, so a calculation can go on with it.
double TVarBasis::AsValue(int32_t Neutral)
{
    return Neutral;
}

void TVarBasis::Druckbeginn() {}

QString TVarBasis::Hinweis()
{
    return QStringLiteral("Aktueller Wert: ~") + AsText(-1) + u'~';
}

void TVarBasis::NaechstesEtikett() {}

void TVarBasis::UpdateValue(const QString& /*Params*/) {}

// The update has to come before the text is read. Kinds that keep an up-to-date flag return from
// it at once if they were already evaluated.
QString TVarBasis::AktValue()
{
    UpdateValue(QString());
    return AsText(-1);
}

namespace {

// The variable's evaluation context for one call; the one before afterwards.
class TKontextScope
{
public:
    // `FAlt` takes the old pointer before the body overwrites it. Scopes can therefore nest on the
    // same variable, and each puts back what it found, also after an exception.
    TKontextScope(const TPaintContext*& Ziel, const TPaintContext* Neu) : FZiel(Ziel), FAlt(Ziel)
    {
        Ziel = Neu;
    }
    ~TKontextScope() { FZiel = FAlt; }
    TKontextScope(const TKontextScope&) = delete;
    TKontextScope& operator=(const TKontextScope&) = delete;

private:
    const TPaintContext*& FZiel;
    const TPaintContext* FAlt;
};

} // namespace

// A null context is allowed: `Kontext` then falls back to the context of the run.
QString TVarBasis::AktValue(const TPaintContext* Context)
{
    const TKontextScope Scope(FKontext, Context);
    return AktValue();
}

QString TVarBasis::TextIn(int32_t Nachkomma, const TPaintContext* Context)
{
    const TKontextScope Scope(FKontext, Context);
    return AsText(Nachkomma);
}

double TVarBasis::WertIn(int32_t Neutral, const TPaintContext* Context)
{
    const TKontextScope Scope(FKontext, Context);
    return AsValue(Neutral);
}

void TVarBasis::UpdateIn(const QString& Params, const TPaintContext* Context)
{
    const TKontextScope Scope(FKontext, Context);
    UpdateValue(Params);
}

// The context of the current call wins, then the run context of the owning list, then that of the
// program-wide list. The result can still be null.
const TPaintContext* TVarBasis::Kontext() const
{
    if (FKontext)
        return FKontext;
    return FListe ? FListe->LaufKontext() : VarListe().LaufKontext();
}

// The owning list wins over the document in the context; only a variable outside any list is
// resolved through the context.
TVariablen& TVarBasis::Liste() const
{
    return FListe ? *FListe : VarListeOf(FKontext);
}

// Without any context the variable counts as not printing.
bool TVarBasis::Druckend() const
{
    const TPaintContext* K = Kontext();
    return K && K->IsPrinting;
}

QString TVarBasis::VarTypeName() const
{
    return ::VarTypeName(FVarType);
}

// The type and the owning list stay as they are. Since the name is copied, a variable inside a
// list may end up out of order, and `Find` needs a `Resort` afterwards.
void TVarBasis::Assign(const TVarBasis& Source)
{
    if (&Source == this)
        return;
    FName = Source.FName;
    FText = Source.FText;
    FWert = Source.FWert;
    FIstNum = Source.FIstNum;
    FNachkomma = Source.FNachkomma;
    AssignData(Source);
}

void TVarBasis::WriteData(TWriter& /*Writer*/) const {}

void TVarBasis::ReadData(TReader& /*Reader*/) {}

void TVarBasis::AssignData(const TVarBasis& /*Source*/) {}

std::unique_ptr<TVarBasis> TVarBasis::ReadVar(TReader& Reader)
{
    const int32_t Typ = Reader.ReadInteger();
    // The range is checked before the number is cast to the enum; `vtUnbekannt` itself is not
    // accepted in a record.
    if (Typ <= vtUnbekannt || Typ >= VarTypeCount)
        UngueltigerVarWert();
    const QString Name = Reader.ReadString();
    std::unique_ptr<TVarBasis> Var = CreateVariable(TVarType(Typ), Name);
    Var->FNachkomma = Reader.ReadInteger();
    Var->ReadData(Reader);
    return Var;
}

// An unlisted type gives a plain `TVarBasis`, whose type is `vtUnbekannt` whatever was passed in.
std::unique_ptr<TVarBasis> CreateVariable(TVarType VarType, const QString& Name)
{
    switch (VarType) {
    case vtKonstText:
        return std::make_unique<TVarKonstateText>(Name);
    case vtKonstNum:
        return std::make_unique<TVarKonstateNum>(Name);
    case vtFunktion:
        return std::make_unique<TVarFunktion>(Name);
    case vtAusdruckText:
        return std::make_unique<TVarAusdruckText>(Name);
    case vtAusdruckNum:
        return std::make_unique<TVarAusdruckNum>(Name);
    case vtZaehler:
        return std::make_unique<TVarZaehler>(Name);
    case vtAbfrageText:
        return std::make_unique<TVarAbfrageText>(Name);
    case vtAbfrageZahl:
        return std::make_unique<TVarAbfrageZahl>(Name);
    case vtAbfrageDatum:
        return std::make_unique<TVarAbfrageDatum>(Name);
    case vtAbfrageListe:
        return std::make_unique<TVarAbfrageListe>(Name);
    case vtDatenfeld:
        return std::make_unique<TVarDatenfeld>(Name);
    default:
        return std::make_unique<TVarBasis>(Name);
    }
}

// ---------------------------------------------------------------- constants

TVarKonstateText::TVarKonstateText(const QString& Name) : TVarBasis(vtKonstText, Name) {}

TVarKonstateText::TVarKonstateText(const QString& Name, const QString& Text) : TVarKonstateText(Name)
{
    FText = Text;
}

QString TVarKonstateText::AsText(int32_t /*Nachkomma*/)
{
    return FText;
}

double TVarKonstateText::AsValue(int32_t Neutral)
{
    return Neutral;
}

void TVarKonstateText::WriteData(TWriter& Writer) const
{
    Writer.WriteString(FText);
}

void TVarKonstateText::ReadData(TReader& Reader)
{
    FText = Reader.ReadString();
}

TVarKonstateNum::TVarKonstateNum(const QString& Name) : TVarBasis(vtKonstNum, Name)
{
    FIstNum = true;
    SetWert(0.0);
}

TVarKonstateNum::TVarKonstateNum(const QString& Name, double Wert) : TVarKonstateNum(Name)
{
    SetWert(Wert);
}

// Number and text change together, so `AsText` can return the stored text when no decimals are
// asked for.
void TVarKonstateNum::SetWert(double Value)
{
    FWert = Value;
    FText = FloatToStrG(Value);
}

// A negative `Nachkomma` means no fixed number of decimals; zero and above format the value anew.
QString TVarKonstateNum::AsText(int32_t Nachkomma)
{
    return Nachkomma < 0 ? FText : FloatToStrF(FWert, Nachkomma);
}

double TVarKonstateNum::AsValue(int32_t /*Neutral*/)
{
    return FWert;
}

void TVarKonstateNum::WriteData(TWriter& Writer) const
{
    Writer.WriteFloat(FWert);
}

void TVarKonstateNum::ReadData(TReader& Reader)
{
    // Only the number is in the record; the setter rebuilds the text from it.
    SetWert(Reader.ReadFloat());
}

// ---------------------------------------------------------------- built-in function

TVarFunktion::TVarFunktion(const QString& Name) : TVarFelder(vtFunktion, Name)
{
    SetProgFunc(pfZaehlerA);
}

// The numeric flag follows the function, and without a function the variable is not numeric.
void TVarFunktion::SetProgFunktion(TProgFunktion* Value)
{
    FProgFunc = Value;
    FIstNum = Value && Value->IstNum();
}

void TVarFunktion::SetProgFunc(TProgFunc Value)
{
    SetProgFunktion(ProgFunktionen()->Func(Value));
}

QString TVarFunktion::AsText(int32_t /*Nachkomma*/)
{
    return FText;
}

// Parses the text of the last update, so it reflects a new state only after `UpdateValue`. Text
// that is no number gives the neutral value.
double TVarFunktion::AsValue(int32_t Neutral)
{
    double v = 0.0;
    if (FIstNum && TextToFloat(FText, v))
        return v;
    return Neutral;
}

// Asks the function directly with the variable's own parameters. `FText` and the up-to-date flag
// are not touched, so showing the hint does not change what the variable displays.
QString TVarFunktion::Hinweis()
{
    if (!FProgFunc)
        return QString();
    FProgFunc->UpdateValue(FParams);
    return u'~' + FProgFunc->Name() + QStringLiteral("~: ") + FProgFunc->AsText();
}

// Runs once until the flag is cleared; until then other parameters are ignored too. Parameters
// passed in take precedence over the stored ones, which serve when the text is empty.
void TVarFunktion::UpdateValue(const QString& Params)
{
    if (FAktuell || !FProgFunc)
        return;
    FProgFunc->UpdateValue(Params.isEmpty() ? FParams : Params, FKontext);
    FText = FProgFunc->AsText();
    FAktuell = true;
}

// Loading fills the pointer without the setter, so it is set once more to derive the numeric flag.
void TVarFunktion::FieldsLoaded()
{
    SetProgFunktion(FProgFunc);
}

// ---------------------------------------------------------------- expressions

TVarAusdruck::TVarAusdruck(TVarType VarType, const QString& Name, const QString& Formel)
    : TVarFelder(VarType, Name), FFormel(Formel)
{
}

// Shows the formula without evaluating it, so a faulty expression still has a hint.
QString TVarAusdruck::Hinweis()
{
    return QStringLiteral("Ausdruck: ~") + FFormel + u'~';
}

TVarAusdruckText::TVarAusdruckText(const QString& Name, const QString& Formel)
    : TVarAusdruck(vtAusdruckText, Name, Formel)
{
}

QString TVarAusdruckText::AsText(int32_t /*Nachkomma*/)
{
    return FText;
}

double TVarAusdruckText::AsValue(int32_t Neutral)
{
    return Neutral;
}

// "$" or "@" and a name put in the variable's text ("|" ends a name, "[d]" asks for d decimals);
// every other character stands for itself.
void TVarAusdruckText::UpdateValue(const QString& /*Params*/)
{
    // The flag is still set only if the call comes from within this variable's own evaluation.
    // With A = "$B" and B = "$A", updating A updates B, which calls A again and ends here. The
    // exception unwinds both and clears their flags.
    if (FUpdating) {
        FText = FName;
        throw ECalcError(VariablenFehlertext(FName, ZirkulaererBezug));
    }
    if (FAktuell)
        return;
    // Lives until the method returns, so the variables evaluated further down count on top of this
    // one.
    TVarTiefe Tiefe;
    if (Tiefe.ZuTief())
        throw ECalcError(VariablenFehlertext(FName, ZuTief));
    TSetzen Updating(FUpdating);
    FText.clear();
    const QString& F = FFormel;
    const qsizetype n = F.size();
    QString Ergebnis;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = F.at(i);
        if (c != u'$' && c != u'@') {
            Ergebnis += c;
            ++i;
            continue;
        }
        // A sign at the very end has nothing to introduce and is dropped.
        if (i + 1 >= n) {
            ++i;
            continue;
        }
        // A sign before a character that cannot start a name is dropped and that character is
        // taken over: "$$" gives "$" and "$5" gives "5".
        if (!IstNameAnfang(F.at(i + 1))) {
            Ergebnis += F.at(i + 1);
            i += 2;
            continue;
        }
        // Takes the longest run of name characters, so "$Preis5" looks for "Preis5", while
        // "$Preis|5" looks for "Preis" and goes on with "5".
        qsizetype j = i + 1;
        while (j < n && IstNameZeichen(F.at(j)))
            ++j;
        const QString Name = F.mid(i + 1, j - i - 1);
        const bool Strich = j < n && F.at(j) == u'|';
        if (Strich)
            ++j;
        TVarBasis* Var = Liste().Find(Name);
        if (!Var) {
            if (Strich)
                Ergebnis += u'|';
            Ergebnis += Name;
            i = j;
            continue;
        }
        // -1 leaves the formatting to the variable. Exactly one digit in brackets is accepted:
        // "$Preis[2]" sets 2 and moves `j` past the closing bracket. The test on `j + 2` keeps the
        // look-ahead inside the formula.
        int32_t Nachkomma = -1;
        if (j < n && F.at(j) == u'[') {
            if (j + 2 < n && F.at(j + 1) >= u'0' && F.at(j + 1) <= u'9' && F.at(j + 2) == u']') {
                Nachkomma = F.at(j + 1).unicode() - u'0';
                j += 3;
            } else {
                ++j;
            }
        }
        // Updating before reading makes the result independent of the list order. A variable
        // further down is evaluated here, and its own turn in `UpdateValues` then finds it done if
        // it keeps the flag.
        Var->UpdateIn(QString(), FKontext);
        Ergebnis += Var->TextIn(Nachkomma, FKontext);
        FText = Ergebnis;
        i = j;
    }
    FText = Ergebnis;
    // Reached only on success. After an exception the flag stays clear, so a direct call tries
    // again.
    FAktuell = true;
}

TVarAusdruckNum::TVarAusdruckNum(const QString& Name, const QString& Formel)
    : TVarAusdruck(vtAusdruckNum, Name, Formel)
{
    FExprEval = std::make_unique<TExpressionEvaluator>();
    FIstNum = true;
}

TVarAusdruckNum::~TVarAusdruckNum() = default;

// An error from the last update is thrown here, not returned as text. An expression that uses this
// variable therefore fails with this variable's name in the message. `AsValue` gives the neutral
// value instead.
QString TVarAusdruckNum::AsText(int32_t Nachkomma)
{
    if (!FFehler.isEmpty()) {
        FText = QStringLiteral("?");
        throw ECalcError(VariablenFehlertext(FName, FFehler));
    }
    FText = Nachkomma < 0 ? FloatToStrG(FWert) : FloatToStrF(FWert, Nachkomma);
    return FText;
}

double TVarAusdruckNum::AsValue(int32_t Neutral)
{
    return FFehler.isEmpty() ? FWert : Neutral;
}

void TVarAusdruckNum::UpdateValue(const QString& /*Params*/)
{
    if (FUpdating) {
        // Stored as well as thrown, because `AsText` and `AsValue` look only at `FFehler`.
        FFehler = ZirkulaererBezug;
        throw ECalcError(VariablenFehlertext(FName, ZirkulaererBezug));
    }
    if (FAktuell)
        return;
    TVarTiefe Tiefe;
    if (Tiefe.ZuTief()) {
        FFehler = ZuTief;
        throw ECalcError(VariablenFehlertext(FName, ZuTief));
    }
    TSetzen Updating(FUpdating);
    QString Fehler;
    // Set before each calculation, since the list can depend on the owner and the context of the
    // call.
    FExprEval->SetVariablen(&Liste());
    FWert = FExprEval->Calculate(FFormel, Fehler, FKontext);
    // `FWert` counts only while `FFehler` is empty. The variable is marked up to date even with an
    // error, so the formula is not calculated again before the next clearing.
    FFehler = Fehler;
    FAktuell = true;
}

// The number copied by `Assign` means something only together with its error text. A source of
// another kind has none, and the current one stays.
void TVarAusdruckNum::AssignData(const TVarBasis& Source)
{
    TVarAusdruck::AssignData(Source);
    if (const auto* A = dynamic_cast<const TVarAusdruckNum*>(&Source))
        FFehler = A->FFehler;
}

// ---------------------------------------------------------------- prompts

TVarAbfrage::TVarAbfrage(TVarType VarType, const QString& Name) : TVarFelder(VarType, Name) {}

int32_t TVarAbfrage::AbfrageIdx() const
{
    return FAbfrageIdx;
}

void TVarAbfrage::SetAbfrageIdx(int32_t Value)
{
    FAbfrageIdx = Value;
}

// The first label is position 1 of the interval. With an interval of zero or less the position is
// left alone.
void TVarAbfrage::Druckbeginn()
{
    if (FIntervall > 0)
        FAktIntervall = 1;
}

// With an interval of 3 the positions run 1, 2, 3, 1; with 1 it stays at 1. A position below 1, as
// before the first print start, also goes to 1.
void TVarAbfrage::NaechstesEtikett()
{
    if (FIntervall <= 0)
        return;
    if (FAktIntervall >= FIntervall || FAktIntervall < 1)
        FAktIntervall = 1;
    else
        ++FAktIntervall;
}

void TVarAbfrage::FieldsCopied(const TVarAbfrage& Source)
{
    FAktIntervall = Source.FAktIntervall;
}

TVarAbfrageText::TVarAbfrageText(const QString& Name) : TVarFelder(vtAbfrageText, Name) {}

QString TVarAbfrageText::AsText(int32_t /*Nachkomma*/)
{
    // When printing, the entered text comes first, then the placeholder, then the default. In the
    // design the entered text is not used, and with neither placeholder nor default a variable
    // "Name" shows "{$Name}", so it remains visible.
    if (Druckend())
        FText = !FAktText.isEmpty() ? FAktText : !FPlatzhalter.isEmpty() ? FPlatzhalter : FVorgabe;
    else
        FText = !FPlatzhalter.isEmpty() ? FPlatzhalter
              : !FVorgabe.isEmpty()     ? FVorgabe
                                        : QStringLiteral("{$") + FName + u'}';
    return FText;
}

double TVarAbfrageText::AsValue(int32_t Neutral)
{
    return Neutral;
}

TVarAbfrageZahl::TVarAbfrageZahl(const QString& Name) : TVarFelder(vtAbfrageZahl, Name)
{
    FIstNum = true;
}

// The entered number appears only when printing; otherwise the placeholder stands in, for the text
// and the value alike.
double TVarAbfrageZahl::Zahl() const
{
    return Druckend() ? FAktWert : FPlatzhalter;
}

QString TVarAbfrageZahl::AsText(int32_t Nachkomma)
{
    FText = Nachkomma < 0 ? FloatToStrG(Zahl()) : FloatToStrF(Zahl(), Nachkomma);
    return FText;
}

double TVarAbfrageZahl::AsValue(int32_t /*Neutral*/)
{
    return Zahl();
}

TVarAbfrageDatum::TVarAbfrageDatum(const QString& Name) : TVarFelder(vtAbfrageDatum, Name)
{
    // Default and current date both start at today, so the text is a real date before anyone
    // answers the prompt.
    FVorgabeDatum = DateToDateTime(Today());
    FAktDatum = FVorgabeDatum;
}

QString TVarAbfrageDatum::AsText(int32_t /*Nachkomma*/)
{
    FText = FormatDatum(FAktDatum, FAusgabeFormat);
    return FText;
}

double TVarAbfrageDatum::AsValue(int32_t Neutral)
{
    return Neutral;
}

TVarAbfrageListe::TVarAbfrageListe(const QString& Name) : TVarFelder(vtAbfrageListe, Name) {}

// A new default also becomes the current selection and replaces an earlier answer.
void TVarAbfrageListe::SetVorgabe(const QString& Value)
{
    FVorgabe = Value;
    FAktAuswahl = Value;
}

// Appends without clearing the target, unlike the one-argument `FillStrings` of the list.
void TVarAbfrageListe::FillStrings(TStrings* Strings) const
{
    if (!Strings)
        return;
    for (const QString& s : FVorgaben)
        Strings->AddObject(s, nullptr);
}

// Numeric only if every entry reads as a number; one "n/a" among "1" and "2" makes it text. With
// no entries `all_of` is true. `v` merely receives the parsed numbers.
void TVarAbfrageListe::SetVorgaben(const QStringList& Values)
{
    FVorgaben = Values;
    double v = 0.0;
    FIstNum = std::all_of(FVorgaben.cbegin(), FVorgaben.cend(),
                          [&](const QString& s) { return TextToFloat(s, v); });
}

QString TVarAbfrageListe::AsText(int32_t Nachkomma)
{
    double v = 0.0;
    // An entry that is no number is shown as selected, even if decimals were asked for.
    if (Nachkomma >= 0 && TextToFloat(FAktAuswahl, v))
        FText = FloatToStrF(v, Nachkomma);
    else
        FText = FAktAuswahl;
    return FText;
}

double TVarAbfrageListe::AsValue(int32_t Neutral)
{
    double v = 0.0;
    return TextToFloat(FAktAuswahl, v) ? v : Neutral;
}

// ---------------------------------------------------------------- data field

TVarDatenfeld::TVarDatenfeld(const QString& Name)
    : TVarFelder(vtDatenfeld, Name), FDezSep(FormatSettings.DecimalSeparator)
{
}

QString TVarDatenfeld::FeldWert() const
{
    QString Wert;
    const TPaintContext* K = Kontext();
    const TPaintContext& Lauf = K ? *K : DefaultPaintContext();
    // The list's own data source is used only if the context has no document and the list has a
    // source; in all other cases the context decides.
    const TQorSeriendruckInfo& Quelle =
        Lauf.Document || !FListe || !FListe->Datenquelle() ? SDInfoOf(Lauf) : *FListe->Datenquelle();
    const SD_ValueError Fehler = Quelle.GetFieldValue(FFeldname, Wert, Lauf);
    // The two replacement texts are returned as they stand, neither trimmed nor cut to the
    // positions.
    switch (Fehler) {
    case sdveNoRecord:
        return FNoRecord;
    case sdveFieldError:
        return FNotFound;
    default:
        break;
    }
    // Trimming comes before the test for empty, so a field of blanks gets the empty-field text.
    // The positions below also count in the trimmed text.
    if (FTrimmen)
        Wert = TrimmeBlanks(Wert);
    if (Wert.isEmpty())
        return FEmptyField;
    // Positions count from 1 and include the last one: 2 to 4 of "ABCDEF" gives `Von` 1 and `Bis`
    // 4, so three characters, "BCD". An end of zero or less means up to the end of the text. A
    // start behind the text gives an empty string, not the empty-field text.
    const qsizetype Von = std::max<qsizetype>(FVonStelle, 1) - 1;
    if (FBisStelle <= 0)
        return Wert.mid(Von);
    const qsizetype Bis = std::min<qsizetype>(FBisStelle, Wert.size());
    return Bis > Von ? Wert.mid(Von, Bis - Von) : QString();
}

bool TVarDatenfeld::WertLesen(const QString& Value, double& Wert) const
{
    QString s = Value;
    // The grouping sign must go before the decimal sign is replaced, or a new point would be
    // removed with it. With a comma as the field's sign and a point in the settings, "1.234,5"
    // becomes "1234,5" and then "1234.5".
    if (FDezSep == u',') {
        s.remove(u'.');
        s.replace(u',', FormatSettings.DecimalSeparator);
    } else {
        s.remove(u',');
        s.replace(u'.', FormatSettings.DecimalSeparator);
    }
    return TextToFloat(s, Wert);
}

QString TVarDatenfeld::AsText(int32_t Nachkomma)
{
    FText = FeldWert();
    double v = 0.0;
    if (FIstNum && Nachkomma >= 0 && WertLesen(FText, v))
        FText = FloatToStrF(v, Nachkomma);
    return FText;
}

// Reads the field again and not `FText`, which `AsText` may already have rounded to the decimals
// asked for.
double TVarDatenfeld::AsValue(int32_t Neutral)
{
    double v = 0.0;
    if (FIstNum && WertLesen(FeldWert(), v))
        return v;
    return Neutral;
}

void TVarDatenfeld::UpdateValue(const QString& /*Params*/)
{
    FText = FeldWert();
}

// ---------------------------------------------------------------- TVariablen

TVariablen::TVariablen() = default;

TVariablen::~TVariablen() = default;

bool TVariablen::Gefragt(const TVarBasis* Var)
{
    // Has to come before the type test, which would accept every counter. A counter is asked for
    // only if its reset mode is `zrAbfrage`.
    if (Var->VarType() == vtZaehler)
        return static_cast<const TVarZaehler*>(Var)->Zuruecksetzen() == zrAbfrage;
    return IstAbfrageTyp(Var->VarType());
}

void TVariablen::Insert(std::unique_ptr<TVarBasis> Item)
{
    // Equal names go behind the existing ones, and `Find` returns the first of them, so the one
    // added earlier keeps being found.
    const auto Pos = std::upper_bound(FVars.begin(), FVars.end(), Item->Name(),
                                      [](const QString& Name, const std::unique_ptr<TVarBasis>& V) {
                                          return VergleicheNamen(Name, V->Name()) < 0;
                                      });
    // Must precede the move, after which `Item` is empty.
    Item->FListe = this;
    FVars.insert(Pos, std::move(Item));
}

TVarBasis* TVariablen::Add(std::unique_ptr<TVarBasis> Item)
{
    if (!Item)
        return nullptr;
    TVarBasis* Var = Item.get();
    if (IstAbfrageTyp(Var->VarType())) {
        // The last entry has the highest index because the prompt list is kept sorted: after 5
        // comes 6, and the first one gets 1.
        Var->SetAbfrageIdx(FAbfrage.empty() ? 1 : FAbfrage.back()->AbfrageIdx() + 1);
        FAbfrage.push_back(Var);
    }
    Insert(std::move(Item));
    return Var;
}

// The pointer leaves the prompt list before the variable is destroyed, and `Item` is invalid
// afterwards. The other prompts keep their indexes, so gaps can remain. An item that is not in the
// list changes nothing.
void TVariablen::Delete(TVarBasis* Item)
{
    std::erase(FAbfrage, Item);
    const auto it = std::find_if(FVars.begin(), FVars.end(), [&](const auto& V) { return V.get() == Item; });
    if (it != FVars.end())
        FVars.erase(it);
}

void TVariablen::Clear()
{
    FAbfrage.clear();
    FVars.clear();
    FVarIdx = 0;
}

// Needs `FVars` sorted by `VergleicheNamen`; after a rename call `Resort` first. Gives null for an
// unknown name.
TVarBasis* TVariablen::Find(const QString& Name) const
{
    const auto it = std::lower_bound(FVars.begin(), FVars.end(), Name,
                                     [](const std::unique_ptr<TVarBasis>& V, const QString& N) {
                                         return VergleicheNamen(V->Name(), N) < 0;
                                     });
    if (it != FVars.end() && VergleicheNamen((*it)->Name(), Name) == 0)
        return it->get();
    return nullptr;
}

TVarBasis* TVariablen::Items(int32_t Index) const
{
    return Index >= 0 && Index < Count() ? FVars[size_t(Index)].get() : nullptr;
}

TVarBasis* TVariablen::Abfrage(int32_t Index) const
{
    return Index >= 0 && Index < AbfrageCount() ? FAbfrage[size_t(Index)] : nullptr;
}

// The objects handed over are plain pointers; the variables still belong to this list and the
// entries must not outlive them.
void TVariablen::FillStrings(TStrings* Strings) const
{
    if (!Strings)
        return;
    Strings->Clear();
    for (const auto& V : FVars)
        Strings->AddObject(V->Name(), V.get());
}

// Adds to what the target already holds. `Exclude` is left out only if `Alle` is false.
void TVariablen::FillStrings(TStrings* Strings, bool NurNum, bool Alle, const TVarBasis* Exclude) const
{
    if (!Strings)
        return;
    for (const auto& V : FVars) {
        if (!Alle && V.get() == Exclude)
            continue;
        if (NurNum && !V->IstNum())
            continue;
        Strings->AddObject(V->Name(), V.get());
    }
}

void TVariablen::UpdateAbfrage(const std::vector<TVarBasis*>& Rows)
{
    for (size_t i = 0; i < Rows.size(); ++i) {
        TVarBasis* V = Rows[i];
        // The pointer is looked up before it is followed, so a row that is not a prompt of this
        // list is passed over. Skipped rows still use up their number: B, null, A gives B index 1
        // and A index 3.
        if (V && std::find(FAbfrage.begin(), FAbfrage.end(), V) != FAbfrage.end())
            V->SetAbfrageIdx(int32_t(i) + 1);
    }
    SortAbfrage();
}

// Steps through the prompts over several calls: the first with `Start` true, the others with
// false, until it returns false. The position is kept in the list, so two such walks cannot
// overlap. `Abfrage` is left unchanged at the end.
bool TVariablen::GetAbfrage(TVarBasis*& Abfrage, bool Start)
{
    if (Start)
        FVarIdx = 0;
    while (FVarIdx >= 0 && FVarIdx < AbfrageCount()) {
        TVarBasis* V = FAbfrage[size_t(FVarIdx++)];
        if (Gefragt(V)) {
            Abfrage = V;
            return true;
        }
    }
    return false;
}

// Prompts and counters are set first, so that expressions evaluated afterwards see their new
// state. `NaechstesEtikett` keeps the same order.
void TVariablen::Druckbeginn(const TPaintContext* Context)
{
    for (TVarBasis* V : FAbfrage)
        V->Druckbeginn();
    UpdateValues(Context);
}

void TVariablen::NaechstesEtikett(const TPaintContext* Context)
{
    for (TVarBasis* V : FAbfrage)
        V->NaechstesEtikett();
    UpdateValues(Context);
}

TVariablen& VarListeOf(const TPaintContext* Context)
{
    return Context && Context->Document ? Context->Document->VarListe() : VarListe();
}

void TVariablen::SetLaufKontext(const TPaintContext* Context)
{
    // Only the pointer is kept, so the context must stay alive until another one or null is set.
    const std::lock_guard Lock(RenderLock());
    FLaufKontext = Context;
}

void TVariablen::UpdateValues(const TPaintContext* Context)
{
    // A loop of its own: an expression can reach a variable further down, and a flag still set
    // there would give it the value of the previous label.
    for (const auto& V : FVars)
        V->SetAktuell(false);
    for (const auto& V : FVars) {
        try {
            if (Context)
                V->UpdateIn(QString(), Context);
            else
                V->UpdateValue(QString());
        } catch (const Exception& e) {
            // One failing variable does not stop the others. Its message becomes its text and it
            // counts as evaluated. With A = "$B" and B = "$A", A takes the circular message, and
            // B, evaluated next, finds A done and shows the same message.
            V->FText = e.Message();
            V->SetAktuell(true);
        }
    }
}

void TVariablen::SortAbfrage()
{
    // Stable, so prompts with the same index keep their order.
    std::stable_sort(FAbfrage.begin(), FAbfrage.end(),
                     [](const TVarBasis* A, const TVarBasis* B) { return A->AbfrageIdx() < B->AbfrageIdx(); });
}

void TVariablen::Resort()
{
    std::stable_sort(FVars.begin(), FVars.end(), [](const auto& A, const auto& B) {
        return VergleicheNamen(A->Name(), B->Name()) < 0;
    });
    SortAbfrage();
}

// A damaged record leaves the list empty.
void TVariablen::Read(TReader& Reader, int32_t /*FileVersion*/)
{
    Clear();
    // Records collect in a local vector; if one fails, the vector is discarded and the cleared
    // list stays as it is.
    std::vector<std::unique_ptr<TVarBasis>> Vars;
    while (Reader.ReadBoolean())
        Vars.push_back(TVarBasis::ReadVar(Reader));
    FVars = std::move(Vars);
    for (const auto& V : FVars) {
        // The owner has to be set before `UpdateValues`, as expressions look up their variables
        // through it.
        V->FListe = this;
        if (IstAbfrageTyp(V->VarType()))
            FAbfrage.push_back(V.get());
    }
    // The order in the stream is not relied on. Sorting comes before the update because the
    // expressions evaluated there use `Find`.
    Resort();
    UpdateValues();
}

void TVariablen::Write(TWriter& Writer) const
{
    for (const auto& V : FVars)
        V->Write(Writer);
    // The false in place of a further record ends the loop in `Read`.
    Writer.WriteBoolean(false);
}

template class TVarFelder<TVarFunktion, TVarBasis>;
template class TVarFelder<TVarAusdruck, TVarBasis>;
template class TVarFelder<TVarAbfrage, TVarBasis>;
template class TVarFelder<TVarAbfrageText, TVarAbfrage>;
template class TVarFelder<TVarAbfrageZahl, TVarAbfrage>;
template class TVarFelder<TVarAbfrageDatum, TVarAbfrage>;
template class TVarFelder<TVarAbfrageListe, TVarAbfrage>;
template class TVarFelder<TVarDatenfeld, TVarBasis>;
