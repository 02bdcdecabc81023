/*
 * Replaces references such as [H300|value] in a text by the full sentence stored under that code,
 * with the values put in for its placeholders. Each TGHSSaetze is given a static table through
 * SetTable and turns it into a list sorted by code on first access, once even with several
 * threads. ExpandGHSSaetze scans the text and hands references to ExpandSatzRef, which splits
 * them, finds the sentence by the first letter of the code and fills it in. FindSatzToken uses no
 * sentence list: it locates the bracketed reference around a cursor or selection.
 */
#include "tables/Qor_CLP_GHS_Saetze.h"

#include "foundation/StringList.h"

namespace {

// The replacing and skipping below count on this being two characters long.
const QString Platzhalter = QStringLiteral("%s");

} // namespace

// The list orders and finds records by gsCode, with case significant, and owns them: its free
// function deletes a record.
TGHSSaetze::TGHSSaetze()
    : FSaetze([](const TGHSSatz* Item, const TGHSSatz* Key,
                 uint32_t) { return Item->gsCode.compare(Key->gsCode, Qt::CaseSensitive); },
              [](const TGHSSatz* Item) { return Item->gsCode; },
              TSortListFreeItem<TGHSSatz>([](TGHSSatz*& Item) {
                  delete Item;
                  Item = nullptr;
              }))
{
}

TGHSSaetze::~TGHSSaetze() = default;

void TGHSSaetze::AddSatz(int32_t Kategorie, const QString& Code, const QString& Satz, const QString& Zusatz1,
                         const QString& Zusatz2)
{
    // Loads the table first, so that an added sentence does not get into the list ahead of the
    // bulk load.
    Saetze();
    Add(Kategorie, Code, Satz, Zusatz1, Zusatz2);
}

// Must not call Saetze: it runs inside the call_once there, and entering the same flag again would
// deadlock.
void TGHSSaetze::Add(int32_t Kategorie, const QString& Code, const QString& Satz, const QString& Zusatz1,
                     const QString& Zusatz2) const
{
    auto* Rec = new TGHSSatz{Code, Kategorie, Satz, Zusatz1, Zusatz2, CountParams(Satz)};
    FSaetze.Add(Rec);
}

int32_t TGHSSaetze::CountParams(const QString& Text)
{
    int32_t N = 0;
    for (qsizetype P = Text.indexOf(Platzhalter); P >= 0; P = Text.indexOf(Platzhalter, P + 2))
        ++N;
    return N;
}

void TGHSSaetze::FillStrings(TStrings& Strings, int32_t Kategorie) const
{
    Strings.Clear();
    // A negative category takes all sentences. The attached objects are the list's own records, so
    // Strings must neither free them nor be used after the list is gone.
    for (TGHSSatz* Rec : Saetze())
        if (Kategorie < 0 || Rec->gsKategorie == Kategorie)
            Strings.AddObject(Rec->gsCode, Rec);
}

const TGHSSatz* TGHSSaetze::GetSatz(const QString& Code) const
{
    // A key of its own per call: lookups may run on several threads at once.
    TGHSSatz Key;
    Key.gsCode = Code;
    return Saetze().FindItem(&Key);
}

// Keeps only the pointer, so the array must stay alive until the first access. It must be called
// before that access: the load runs once, even if no table is set, and a later table is ignored.
void TGHSSaetze::SetTable(const TEintrag* Eintraege, int32_t Anzahl)
{
    FTable = Eintraege;
    FTableCount = Anzahl;
}

// The entries are appended unsorted, then sorted once.
const TSortList<TGHSSatz>& TGHSSaetze::Saetze() const
{
    std::call_once(FFilled, [this] {
        if (!FTable)
            return;
        FSaetze.SetSorted(false);
        for (int32_t I = 0; I < FTableCount; ++I) {
            const TEintrag& E = FTable[I];
            Add(E.Kategorie, QString::fromUtf16(E.Code), QString::fromUtf16(E.Satz), QString::fromUtf16(E.Zusatz1),
                QString::fromUtf16(E.Zusatz2));
        }
        FSaetze.SetSorted(true);
    });
    return FSaetze;
}

const TGHSSatz* FindGHSSatz(const QString& Code)
{
    if (Code.isEmpty())
        return nullptr;
    switch (Code.at(0).unicode()) {
    case u'E':
        return EUHSaetze.GetSatz(Code);
    case u'H':
        return HSaetze.GetSatz(Code);
    case u'P':
        return PSaetze.GetSatz(Code);
    default:
        return nullptr;
    }
}

// The first element is the code, the values follow. Empty values are dropped, so later ones move
// up: "H1|a||b" gives H1, a, b.
bool SplitSatzParams(const QString& Inner, QStringList& Params)
{
    Params.clear();
    const qsizetype Bar = Inner.indexOf(u'|');
    if (Bar < 0) {
        Params.append(Inner);
        return true;
    }
    Params.append(Inner.left(Bar));
    for (const QString& Part : Inner.mid(Bar + 1).split(u'|', Qt::SkipEmptyParts))
        Params.append(Part);
    return !Params.isEmpty();
}

QString FillSatzParams(const QString& Satz, const QStringList& Params)
{
    QString Result = Satz;
    qsizetype From = 0;
    // Counts from 1 because Params[0] is the code.
    for (qsizetype I = 1;; ++I) {
        const qsizetype P = Result.indexOf(Platzhalter, From);
        if (P < 0)
            break;
        if (I < Params.size()) {
            Result.replace(P, 2, Params.at(I));
            // Continues behind the inserted value, so a "%s" inside a value is not filled in turn.
            From = P + Params.at(I).size();
        } else if (P > 0 && Result.at(P - 1) == u'/') {
            Result.remove(P - 1, 3);
            From = P - 1;
        } else {
            Result.replace(P, 2, QStringLiteral("???"));
            From = P + 3;
        }
    }
    return Result;
}

// Pos and Result change only on success, so the caller can copy the text unchanged after a
// failure.
bool ExpandSatzRef(const QString& S, int32_t& Pos, QString& Result)
{
    const qsizetype Close = S.indexOf(u']', Pos);
    if (Close < 0)
        return false;
    QStringList Params;
    if (!SplitSatzParams(S.mid(Pos + 1, Close - Pos - 1), Params))
        return false;
    const TGHSSatz* Satz = FindGHSSatz(Params.at(0));
    if (!Satz)
        return false;
    Result += FillSatzParams(Satz->gsSatz, Params);
    // Left on the closing bracket; the caller's loop steps past it.
    Pos = int32_t(Close);
    return true;
}

QString ExpandGHSSaetze(const QString& S)
{
    const qsizetype First = S.indexOf(u'[');
    const int32_t Len = int32_t(S.size());
    if (First < 0 || First >= Len - 2)
        return S;
    QString Result = S.left(First);
    Result.reserve(S.size() * 4);
    for (int32_t Pos = int32_t(First); Pos < Len; ++Pos) {
        const QChar C = S.at(Pos);
        if (C == u'[' && Pos + 2 < Len) {
            const QChar Next = S.at(Pos + 1);
            if ((Next == u'E' || Next == u'H' || Next == u'P') && ExpandSatzRef(S, Pos, Result))
                continue;
        }
        // A bracket that could not be resolved ends up here too, and the rest of its reference
        // follows character by character.
        Result += C;
    }
    return Result;
}

bool FindSatzToken(const QString& Text, int32_t SelStart, int32_t SelLength, const QString& Letters,
                   int32_t& Start, int32_t& Len)
{
    const int32_t Size = int32_t(Text.size());
    if (SelStart < 0 || SelStart > Size)
        return false;
    const bool HasSel = SelLength > 0;
    if (HasSel) {
        const QString Sel = Text.mid(SelStart, SelLength);
        // A selection holding both kinds of bracket must be exactly one reference, from its
        // opening to its closing bracket.
        if (Sel.contains(u'[') && Sel.contains(u']')) {
            if (!Sel.startsWith(u'[') || Sel.indexOf(u']') != Sel.size() - 1 || Sel.indexOf(u'[', 1) >= 0)
                return false;
        }
    }
    const qsizetype Close = Text.indexOf(u']', SelStart);
    if (Close < 0)
        return false;
    qsizetype Open = -1;
    // Without a selection the search starts left of the cursor, so a cursor directly before "[" is
    // outside. Meeting "]" first means that reference is already closed.
    for (qsizetype I = HasSel ? SelStart : SelStart - 1; I >= 0 && I < Size; --I) {
        if (Text.at(I) == u']')
            return false;
        if (Text.at(I) == u'[') {
            Open = I;
            break;
        }
    }
    if (Open < 0 || Open + 1 >= Size || !Letters.contains(Text.at(Open + 1)))
        return false;
    // Start counts from 1 and Len includes both brackets: for "ab[H1]" they are 3 and 4.
    Start = int32_t(Open) + 1;
    Len = int32_t(Close - Open) + 1;
    return true;
}
