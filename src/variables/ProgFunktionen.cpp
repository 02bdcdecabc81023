/*
 * Offers the date, time, week, random and counter codes as named functions, each backed by one row
 * of a fixed table. Callers look an object up in the program-wide list, let UpdateValue expand its
 * code with their parameters, and then read the result with AsText or AsValue. The result stays in
 * the shared object, so it has to be read before the same function is updated again.
 */
#include "variables/ProgFunktionen.h"

#include "foundation/StringList.h"
#include "variables/Ausdruck.h"
#include "variables/AutoText.h"

#include <algorithm>

namespace {

struct TProgFuncInfo
{
    const char* Name;
    bool IstNum;
    const char* Code;
    const char* Hinweis;
};

// Indexed by TProgFunc, so the rows must keep the order of the enum.
const TProgFuncInfo kFuncs[ProgFuncCount] = {
    {"Today", false, "&", "Gibt das ~Tagesdatum~ zurück."},
    {"Printdate", false, "%", "Gibt das ~Druckdatum~ zurück."},
    {"Time", false, "!", "Gibt die ~Uhrzeit~ (bei Druckbeginn) zurück."},
    {"Week", true, "/", "Gibt die aktuelle ~Kalenderwoche~ zurück"},
    {"Printweek", true, "\\", "Gibt die ~Kalenderwoche~ des Druckdatums zurück."},
    {"Random", true, "?", "Gibt eine ~Zufallszahl~ zurück"},
    {"CounterA", true, "#A", "Gibt den aktuellen Stand von ~Zähler A~ zurück."},
    {"CounterB", true, "#B", "Gibt den aktuellen Stand von ~Zähler B~ zurück."},
    {"CounterC", true, "#C", "Gibt den aktuellen Stand von ~Zähler C~ zurück."},
    {"CounterD", true, "#D", "Gibt den aktuellen Stand von ~Zähler D~ zurück."},
};

bool IstWoche(TProgFunc F)
{
    return F == pfKWTagesdatum || F == pfKWDruckdatum;
}

} // namespace

// ---------------------------------------------------------------- TProgFunktion

TProgFunktion::TProgFunktion(TProgFunc ProgFunc, const QString& Name, bool IstNum,
                             const QString& Hinweis)
    : FProgFunc(ProgFunc), FName(Name), FIstNum(IstNum), FHinweis(Hinweis)
{
}

// Without a context ExpandAutoText is called in its one-argument form. For Week the parameter "+1"
// makes the code "{/W+1}".
void TProgFunktion::UpdateValue(const QString& Params, const TPaintContext* Context)
{
    QString Code = QString::fromLatin1(kFuncs[FProgFunc].Code);
    // A signed parameter of a week is an offset for the week alone.
    if (IstWoche(FProgFunc) && (Params.startsWith(u'+') || Params.startsWith(u'-')))
        Code += u'W';
    FText = Context ? ExpandAutoText(u'{' + Code + Params + u'}', *Context) : ExpandAutoText(u'{' + Code + Params + u'}');
    if (IstWoche(FProgFunc)) {
        // Keeps only what stands before the first slash, so "12/24" becomes "12" and AsValue can
        // read the week as a number.
        const qsizetype Slash = FText.indexOf(u'/');
        if (Slash >= 0)
            FText.truncate(Slash);
    }
}

// Works on the text of the last UpdateValue. Neutral is returned for a text function and for text
// that is no number.
double TProgFunktion::AsValue(int32_t Neutral)
{
    double Value = 0;
    if (FIstNum && TextToFloat(FText, Value)) {
        FWert = Value;
        return Value;
    }
    return Neutral;
}

// ---------------------------------------------------------------- TProgFunktionen

TProgFunktionen::TProgFunktionen()
{
    for (int32_t I = 0; I < ProgFuncCount; ++I)
        FFuncs.push_back(std::make_unique<TProgFunktion>(
            TProgFunc(I), QString::fromLatin1(kFuncs[I].Name), kFuncs[I].IstNum,
            QString::fromUtf8(kFuncs[I].Hinweis)));
    // Find searches by halves, so sorting and searching must compare names in the same way.
    // Afterwards a list position no longer equals the TProgFunc value, which is why Func compares
    // the entries one by one.
    std::sort(FFuncs.begin(), FFuncs.end(), [](const auto& A, const auto& B) {
        return A->Name().compare(B->Name(), Qt::CaseInsensitive) < 0;
    });
}

TProgFunktionen::~TProgFunktionen() = default;

TProgFunktion* TProgFunktionen::Find(const QString& Name) const
{
    const auto It = std::lower_bound(FFuncs.begin(), FFuncs.end(), Name, [](const auto& F, const QString& N) {
        return F->Name().compare(N, Qt::CaseInsensitive) < 0;
    });
    // lower_bound gives the first name not below the wanted one, which may be a different name or
    // the end.
    if (It != FFuncs.end() && (*It)->Name().compare(Name, Qt::CaseInsensitive) == 0)
        return It->get();
    return nullptr;
}

TProgFunktion* TProgFunktionen::Func(TProgFunc ProgFunc) const
{
    for (const auto& F : FFuncs)
        if (F->VarFunc() == ProgFunc)
            return F.get();
    return nullptr;
}

void TProgFunktionen::FillStrings(TStrings* Strings, bool NurNum) const
{
    // Strings gets plain pointers; the objects remain owned by FFuncs.
    for (const auto& F : FFuncs)
        if (!NurNum || F->IstNum())
            Strings->AddObject(F->Name(), F.get());
}

TProgFunktionen* ProgFunktionen()
{
    static TProgFunktionen Funktionen;
    return &Funktionen;
}
