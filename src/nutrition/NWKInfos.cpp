/*
 * Keeps one set of nutrition values per document: package and portion data plus a list of nutrient
 * entries built from a fixed table. InitializeNWKInfos must run first, as it sets up the languages
 * and portion names that a new TNWKInfos draws on. NWKInfosOf then makes a document's values on
 * first request, and the global NWKInfos points at those of the current document. The setters of
 * TNWKInfos work under RenderLock and refresh the texts and entries that depend on the changed
 * value. Read fills the fields directly and derives the rest afterwards, while Backup and Restore
 * undo an edit.
 */
#include "nutrition/NWKInfos.h"

#include "document/QorDocument.h"
#include "document/ZoomThread.h"
#include "foundation/Filer.h"
#include "foundation/ObjPool.h"
#include "foundation/RecordFields.h"
#include "foundation/StringList.h"

#include <algorithm>
#include <cmath>
#include <map>

TNWKPortBezListe* NWKPortBezListe = nullptr;
TNWKPortBez* NWKStdPortBez = nullptr;
// Borrowed from DocumentInfos; ForgetNWKInfos and FinalizeNWKInfos clear it before the object
// goes.
TNWKInfos* NWKInfos = nullptr;

namespace {

int InfosInitCount = 0;

// Each document's nutrition values; kept to the end, as the program's own document is.
std::map<const TQorDocument*, std::unique_ptr<TNWKInfos>>& DocumentInfos()
{
    // Allocated and not deleted, so no destructor runs at program exit; FinalizeNWKInfos empties
    // it while the portion names still exist.
    static auto* Infos = new std::map<const TQorDocument*, std::unique_ptr<TNWKInfos>>();
    return *Infos;
}

// Identifiers are stored in layout files and never change; display order as listed.
struct TPortBezEintrag
{
    int32_t Id;
    const char16_t* Name;
    const char16_t* Mehrzahl;
    bool Zaehlbar;
};

// FAnzeige takes this order over, and identifier 1 is the default that InitializeNWKInfos looks
// up.
const TPortBezEintrag PortBezTabelle[] = {
    {1, u"Portion", u"Portionen", true},    {2, u"Stück", u"Stück", true},
    {3, u"Scheibe", u"Scheiben", true},     {4, u"Riegel", u"Riegel", true},
    {5, u"Keks", u"Kekse", true},           {6, u"Glas", u"Gläser", false},
    {7, u"Tasse", u"Tassen", false},        {8, u"Esslöffel", u"Esslöffel", false},
    {9, u"Teelöffel", u"Teelöffel", false}, {10, u"Schale", u"Schalen", false},
};

// The entries in the order of the nutrition section. Reference amounts are the daily
// reference intakes and nutrient reference values for adults; vitamin A, folic acid,
// potassium, chloride, calcium, phosphorus, magnesium and iodine print three significant
// digits (class E), the other vitamins and minerals two (class F).
struct TAngabeEintrag
{
    TNWKAngabenArt Art;
    bool Pflicht;
    // Selects TNWKAngabeDavon, which puts the nwkDavon term before the name.
    bool Davon;
    TNWKEinheit Einheit;
    double RMenge;
    TNWKRundung Rundung;
};

// The entries are saved in this order without a key of their own, so moving or adding a row that
// has a unit shifts what existing files read. A reference amount of 0 leaves the percentages
// empty.
const TAngabeEintrag AngabenTabelle[] = {
    {nwkEnergie, true, false, nwkKJoule, 8400, nwkRundungA},
    {nwkFett, true, false, nwkGramm, 70, nwkRundungB},
    {nwkFettGesFS, true, true, nwkGramm, 20, nwkRundungC},
    {nwkFettEUGFS, false, true, nwkGramm, 0, nwkRundungC},
    {nwkFettMUGFS, false, true, nwkGramm, 0, nwkRundungC},
    {nwkKohlenhydrate, true, false, nwkGramm, 260, nwkRundungB},
    {nwkZucker, true, true, nwkGramm, 90, nwkRundungB},
    {nwkAlkohole, false, true, nwkGramm, 0, nwkRundungB},
    {nwkStärke, false, true, nwkGramm, 0, nwkRundungB},
    {nwkBallaststoffe, false, false, nwkGramm, 0, nwkRundungB},
    {nwkEiweiss, true, false, nwkGramm, 50, nwkRundungB},
    {nwkSalz, true, false, nwkGramm, 6, nwkRundungD},
    {nwkVitaminGr, false, false, nwkOhne, 0, nwkRundungE},
    {nwkVitaminA, false, false, nwkMikroGramm, 800, nwkRundungE},
    {nwkVitaminD, false, false, nwkMikroGramm, 5, nwkRundungF},
    {nwkVitaminE, false, false, nwkMilliGramm, 12, nwkRundungF},
    {nwkVitaminK, false, false, nwkMikroGramm, 75, nwkRundungF},
    {nwkVitaminC, false, false, nwkMilliGramm, 80, nwkRundungF},
    {nwkThiamin, false, false, nwkMilliGramm, 1.1, nwkRundungF},
    {nwkRiboflavin, false, false, nwkMilliGramm, 1.4, nwkRundungF},
    {nwkNiacin, false, false, nwkMilliGramm, 16, nwkRundungF},
    {nwkVitaminB6, false, false, nwkMilliGramm, 1.4, nwkRundungF},
    {nwkFolsäure, false, false, nwkMikroGramm, 200, nwkRundungE},
    {nwkVitaminB12, false, false, nwkMikroGramm, 2.5, nwkRundungF},
    {nwkBiotin, false, false, nwkMikroGramm, 50, nwkRundungF},
    {nwkPantothensäure, false, false, nwkMilliGramm, 6, nwkRundungF},
    {nwkMineralstoffGr, false, false, nwkOhne, 0, nwkRundungE},
    {nwkKalium, false, false, nwkMilliGramm, 2000, nwkRundungE},
    {nwkChlor, false, false, nwkMilliGramm, 800, nwkRundungE},
    {nwkCalcium, false, false, nwkMilliGramm, 800, nwkRundungE},
    {nwkPhosphor, false, false, nwkMilliGramm, 700, nwkRundungE},
    {nwkMagnesium, false, false, nwkMilliGramm, 375, nwkRundungE},
    {nwkEisen, false, false, nwkMilliGramm, 14, nwkRundungF},
    {nwkZink, false, false, nwkMilliGramm, 10, nwkRundungF},
    {nwkKupfer, false, false, nwkMilliGramm, 1, nwkRundungF},
    {nwkMangan, false, false, nwkMilliGramm, 2, nwkRundungF},
    {nwkFluor, false, false, nwkMilliGramm, 3.5, nwkRundungF},
    {nwkSelen, false, false, nwkMikroGramm, 55, nwkRundungF},
    {nwkChrom, false, false, nwkMikroGramm, 40, nwkRundungF},
    {nwkMolybdän, false, false, nwkMikroGramm, 50, nwkRundungF},
    {nwkJod, false, false, nwkMikroGramm, 150, nwkRundungE},
};

int32_t ClampDezStellen(int32_t Value)
{
    return std::clamp<int32_t>(Value, 0, 2);
}

// The number of portions as the package text prints it; empty when it is not a number.
QString PortionenZahl(double P, double S, bool Zaehlbar)
{
    // A portion of 0 gives infinity or NaN here, which ends as an empty text.
    const double N = P / S;
    if (!std::isfinite(N))
        return QString();
    // 250 g in pieces of 30 g makes 8.33 and prints as 8.
    if (Zaehlbar)
        return NWKFormatZahl(std::nearbyint(N), 0);
    // Exact counts print plainly: 500 / 250 gives 2 here, and 250 / 100 gives 2.5 through the next
    // test. 1000 / 300 passes neither, as 3.3 * 300 is 990, and prints as 3.3 with "ca." before
    // it.
    if (std::nearbyint(N) * S == P)
        return NWKFormatZahl(N, 0);
    if (std::nearbyint(N * 10) / 10 * S == P)
        return NWKFormatZahl(N, 1);
    return QStringLiteral("ca. ") + NWKFormatZahl(N, 1);
}

} // namespace

// ---------------------------------------------------------------- units of consumption

TNWKPortBezListe::TNWKPortBezListe()
    : FListe(std::make_unique<TObjPool<TNWKPortBez>>(
          TListSortCompare<TNWKPortBez>([](const TNWKPortBez* A, const TNWKPortBez* B) {
              return A->Id() < B->Id() ? -1 : A->Id() > B->Id() ? 1 : 0;
          }),
          TObjPoolGetString<TNWKPortBez>([](const TNWKPortBez* P) { return P->Name(); }), true, false)),
      FAnzeige(std::make_unique<TObjPool<TNWKPortBez>>(
          TObjPoolGetString<TNWKPortBez>([](const TNWKPortBez* P) { return P->Name(); }), false, false)),
      FSuchKey(std::make_unique<TNWKPortBez>(0, QString(), QString(), false))
{
    // Both lists hold the same objects: FListe sorts them by identifier for FindPortBez, FAnzeige
    // keeps the table order for FillStrings.
    for (const TPortBezEintrag& E : PortBezTabelle) {
        auto* P =
            new TNWKPortBez(E.Id, QString::fromUtf16(E.Name), QString::fromUtf16(E.Mehrzahl), E.Zaehlbar);
        FListe->Add(P);
        FAnzeige->Add(P);
    }
}

TNWKPortBezListe::~TNWKPortBezListe() = default;

void TNWKPortBezListe::FillStrings(TStrings& Strings) const
{
    FAnzeige->FillStrings(Strings, nullptr, true);
}

// Writes the identifier into the shared FSuchKey although the method is const, so two searches
// must not overlap. An unknown identifier gives NWKStdPortBez, which is still null during the
// first lookup in InitializeNWKInfos.
TNWKPortBez* TNWKPortBezListe::FindPortBez(int32_t Id) const
{
    FSuchKey->FId = Id;
    TNWKPortBez* Found = FListe->FindItem(FSuchKey.get());
    return Found ? Found : NWKStdPortBez;
}

int32_t TNWKPortBezListe::Count() const
{
    return FAnzeige->Count();
}

// ---------------------------------------------------------------- entry list

TNWKAngaben::TNWKAngaben()
    : FStream(std::make_unique<TObjPool<TNWKAngabeBasis>>(true, false)),
      FAnzeige(std::make_unique<TObjPool<TNWKAngabeBasis>>(false, false))
{}

TNWKAngaben::~TNWKAngaben() = default;

// FStream gives the order of saving and of Items, FAnzeige that of Anzeige; both are filled alike
// and share the objects.
void TNWKAngaben::Add(TNWKAngabeBasis* Angabe)
{
    FStream->Add(Angabe);
    FAnzeige->Add(Angabe);
}

int32_t TNWKAngaben::Count() const
{
    return FStream->Count();
}

TNWKAngabeBasis* TNWKAngaben::Items(int32_t Index) const
{
    return FStream->Items(Index);
}

TNWKAngabeBasis* TNWKAngaben::Anzeige(int32_t Index) const
{
    return FAnzeige->Items(Index);
}

TNWKAngabeBasis* TNWKAngaben::FindArt(TNWKAngabenArt Art) const
{
    for (int32_t i = 0; i < FStream->Count(); ++i)
        if (FStream->Items(i)->AngabenArt() == Art)
            return FStream->Items(i);
    return nullptr;
}

// ---------------------------------------------------------------- master data

TNWKInfos::TNWKInfos() : FAngaben(std::make_unique<TNWKAngaben>())
{
    for (const TAngabeEintrag& E : AngabenTabelle) {
        TNWKAngabeBasis* A = E.Davon ? new TNWKAngabeDavon(E.Art, E.Pflicht, E.Einheit, E.RMenge, E.Rundung)
                                     : new TNWKAngabeBasis(E.Art, E.Pflicht, E.Einheit, E.RMenge, E.Rundung);
        // The entry needs its owner before SetDefault runs, because it takes the portion factor,
        // drink flag and decimals from it.
        A->SetInfos(this);
        A->SetIstGruppe(E.Art == nwkVitaminGr || E.Art == nwkMineralstoffGr);
        FAngaben->Add(A);
    }
    FAngEnergie = FAngaben->FindArt(nwkEnergie);
    FAngFett = FAngaben->FindArt(nwkFett);
    FAngFettGesFS = FAngaben->FindArt(nwkFettGesFS);
    FAngZucker = FAngaben->FindArt(nwkZucker);
    FAngSalz = FAngaben->FindArt(nwkSalz);
    FAngVitaminGr = FAngaben->FindArt(nwkVitaminGr);
    FAngMineralGr = FAngaben->FindArt(nwkMineralstoffGr);
    SetDefault();
}

TNWKInfos::~TNWKInfos() = default;

void TNWKInfos::SetDefault()
{
    const std::lock_guard lock(RenderLock());
    FIstMl = false;
    FPackung = 100;
    FPortion = 100;
    FPortFaktor = 1;
    FPortDezStellen = 0;
    FPortBez = NWKStdPortBez;
    FPortCirca = false;
    FRMDezStellen = 1;
    FKleinFlaeche = false;
    FGetraenk = false;
    FBrennwert = false;
    FDavonEinr = false;
    FDavonSpiegel = false;
    FMinXHoehe = 1.2f;
    // Runs after the settings above, since SetMenge100 formats each entry with the new portion
    // factor and decimals.
    for (int32_t i = 0; i < Count(); ++i)
        Angaben(i)->SetMenge100(0);
    UpdatePortionText();
    UpdatePackungText();
}

namespace {

// Decimal places, 0 to 2; a stored value outside reads as the nearest.
struct TDezStellen
{
    void Read(TReader& Reader, int32_t& Field) const { Field = ClampDezStellen(Reader.ReadInteger()); }
    void Write(TWriter& Writer, int32_t Field) const { Writer.WriteInteger(Field); }
};

// A portion name by its identifier.
struct TPortBezId
{
    void Read(TReader& Reader, TNWKPortBez*& Field) const
    {
        const int32_t Id = Reader.ReadInteger();
        // Identifier 0, written for a null name, isn't in the table and so comes back as the
        // standard one.
        Field = NWKPortBezListe ? NWKPortBezListe->FindPortBez(Id) : NWKStdPortBez;
    }
    void Write(TWriter& Writer, const TNWKPortBez* Field) const
    {
        Writer.WriteInteger(Field ? Field->Id() : 0);
    }
};

// The entries' own sections, in stream order.
struct TAngabenWerte
{
    void Read(TReader& Reader, std::unique_ptr<TNWKAngaben>& Field) const
    {
        // No count is stored: the table fixes how many entries there are, and those without a unit
        // read nothing.
        for (int32_t i = 0; i < Field->Count(); ++i)
            Field->Items(i)->Read(Reader);
    }
    void Write(TWriter& Writer, const std::unique_ptr<TNWKAngaben>& Field) const
    {
        for (int32_t i = 0; i < Field->Count(); ++i)
            Field->Items(i)->Write(Writer);
    }
};

} // namespace

// The order is the file order. FAngaben comes last because each entry derives its portion amount,
// percentages and visibility while reading, from the settings read before it.
template <class V> void TNWKInfos::Fields(V& v)
{
    using T = TNWKInfos;
    v(&T::FIstMl);
    for (double T::*F : {&T::FPackung, &T::FPortion, &T::FPortFaktor})
        v(F);
    v(&T::FPortDezStellen, TDezStellen{});
    v(&T::FPortBez, TPortBezId{});
    v(&T::FPortCirca);
    v(&T::FRMDezStellen, TDezStellen{});
    for (bool T::*F : {&T::FKleinFlaeche, &T::FGetraenk, &T::FBrennwert, &T::FDavonEinr, &T::FDavonSpiegel})
        v(F);
    v(&T::FAngaben, TAngabenWerte{});
}

// Neither the previous layout nor a damaged section leaves anything behind, the flags that
// SetDefault keeps included.
void TNWKInfos::Read(TReader& Reader)
{
    const std::lock_guard lock(RenderLock());
    Reset();
    try {
        ReadSection(Reader);
    } catch (...) {
        Reset();
        throw;
    }
}

void TNWKInfos::Reset()
{
    const std::lock_guard lock(RenderLock());
    for (int32_t i = 0; i < Count(); ++i)
        Angaben(i)->SetImmerAnzeigen(false);
    SetDefault();
}

void TNWKInfos::ReadSection(TReader& Reader)
{
    // Goes past the setters, so the texts and the minimum height, which aren't in the file, must
    // be rebuilt below. FPortFaktor is in the file and is taken as stored.
    ReadFields(*this, Reader, Reader.FileVersion());
    for (int32_t i = 0; i < Count(); ++i) {
        Angaben(i)->UpdatePortion();
        Angaben(i)->UpdateAnzeigen();
    }
    UpdatePortionText();
    UpdatePackungText();
    UpdateMinXHoehe();
}

void TNWKInfos::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// FPortFaktor and FMinXHoehe are left out because SetPortion and UpdateMinXHoehe work them out
// again. The list must keep the member order of FGesichert.
void TNWKInfos::Backup()
{
    for (int32_t i = 0; i < Count(); ++i)
        Angaben(i)->DoEdit();
    FGesichert = {FIstMl,        FPackung,      FPortion,  FPortDezStellen, FPortBez,   FPortCirca,
                  FRMDezStellen, FKleinFlaeche, FGetraenk, FBrennwert,      FDavonEinr, FDavonSpiegel};
}

void TNWKInfos::Restore()
{
    // Held over the whole method, so that a paint taking the same lock can't see a mix of edited
    // and restored values.
    const std::lock_guard lock(RenderLock());
    SetIstMl(FGesichert.IstMl);
    SetPackung(FGesichert.Packung);
    SetPortion(FGesichert.Portion);
    SetPortDezStellen(FGesichert.PortDezStellen);
    SetPortBez(FGesichert.PortBez);
    SetPortCirca(FGesichert.PortCirca);
    SetRMDezStellen(FGesichert.RMDezStellen);
    SetKleinFlaeche(FGesichert.KleinFlaeche);
    SetGetraenk(FGesichert.Getraenk);
    // No cached text depends on these three, so they are assigned directly.
    FBrennwert = FGesichert.Brennwert;
    FDavonEinr = FGesichert.DavonEinr;
    FDavonSpiegel = FGesichert.DavonSpiegel;
    // The entries follow last: their setters format with the portion, drink flag and decimals just
    // restored.
    for (int32_t i = 0; i < Count(); ++i)
        Angaben(i)->DoCancel();
    UpdateMinXHoehe();
}

void TNWKInfos::SetIstMl(bool Value)
{
    const std::lock_guard lock(RenderLock());
    if (Value == FIstMl)
        return;
    FIstMl = Value;
    UpdatePortionText();
    UpdatePackungText();
}

void TNWKInfos::SetPackung(double Value)
{
    const std::lock_guard lock(RenderLock());
    if (Value == FPackung)
        return;
    FPackung = Value;
    UpdatePackungText();
}

void TNWKInfos::SetPortion(double Value)
{
    const std::lock_guard lock(RenderLock());
    if (Value == FPortion)
        return;
    FPortion = Value;
    // Amounts are per 100, so a portion of 30 gives 0.3; the factor must be set before the entries
    // recompute.
    FPortFaktor = Value / 100;
    for (int32_t i = 0; i < Count(); ++i)
        Angaben(i)->UpdatePortion();
    UpdatePortionText();
    UpdatePackungText();
}

void TNWKInfos::SetPortDezStellen(int32_t Value)
{
    const std::lock_guard lock(RenderLock());
    Value = ClampDezStellen(Value);
    if (Value == FPortDezStellen)
        return;
    FPortDezStellen = Value;
    // The package text prints the portion without decimals, so only the portion text changes.
    UpdatePortionText();
}

void TNWKInfos::SetPortBez(TNWKPortBez* Value)
{
    const std::lock_guard lock(RenderLock());
    // Null stands for the default name, so FPortBez is null only if no default existed.
    if (!Value)
        Value = NWKStdPortBez;
    if (Value == FPortBez)
        return;
    FPortBez = Value;
    UpdatePackungText();
}

void TNWKInfos::SetPortCirca(bool Value)
{
    const std::lock_guard lock(RenderLock());
    if (Value == FPortCirca)
        return;
    FPortCirca = Value;
    UpdatePortionText();
}

void TNWKInfos::SetRMDezStellen(int32_t Value)
{
    const std::lock_guard lock(RenderLock());
    Value = ClampDezStellen(Value);
    if (Value == FRMDezStellen)
        return;
    FRMDezStellen = Value;
    // Only the percentages use these decimals; the amounts keep the digits of their rounding
    // class.
    UpdateAngaben();
}

void TNWKInfos::SetKleinFlaeche(bool Value)
{
    const std::lock_guard lock(RenderLock());
    if (Value == FKleinFlaeche)
        return;
    FKleinFlaeche = Value;
    UpdateMinXHoehe();
}

void TNWKInfos::SetBrennwert(bool Value)
{
    const std::lock_guard lock(RenderLock());
    // The energy entry asks for this flag each time it builds its name, so there is nothing to
    // refresh.
    FBrennwert = Value;
}

void TNWKInfos::SetDavonEinr(bool Value)
{
    const std::lock_guard lock(RenderLock());
    FDavonEinr = Value;
}

void TNWKInfos::SetDavonSpiegel(bool Value)
{
    const std::lock_guard lock(RenderLock());
    FDavonSpiegel = Value;
}

void TNWKInfos::SetGetraenk(bool Value)
{
    const std::lock_guard lock(RenderLock());
    if (Value == FGetraenk)
        return;
    FGetraenk = Value;
    // A drink halves the share a vitamin or mineral must exceed, from 0.15 to 0.075, so entries
    // may appear or vanish.
    UpdateAnzeigen();
}

int32_t TNWKInfos::Count() const
{
    return FAngaben->Count();
}

TNWKAngabeBasis* TNWKInfos::Angaben(int32_t Index) const
{
    return FAngaben->Items(Index);
}

void TNWKInfos::UpdateAngaben()
{
    const std::lock_guard lock(RenderLock());
    for (int32_t i = 0; i < Count(); ++i)
        Angaben(i)->UpdateAngaben();
}

void TNWKInfos::UpdateAnzeigen()
{
    const std::lock_guard lock(RenderLock());
    for (int32_t i = 0; i < Count(); ++i)
        Angaben(i)->UpdateAnzeigen();
}

QString TNWKInfos::GetMengenEinheit() const
{
    return FIstMl ? QStringLiteral("ml") : QStringLiteral("g");
}

QString TNWKInfos::Get100Text() const
{
    return QStringLiteral("100 ") + GetMengenEinheit();
}

QString TNWKInfos::GetPortionText() const
{
    return NWKFormatZahl(FPortion, FPortDezStellen) + u' ' + GetMengenEinheit();
}

QString TNWKInfos::GetPortionenText() const
{
    // Two equal infinities also compare equal, hence the extra test for a finite number; a NaN
    // falls through and PortionenZahl returns nothing.
    if (FPortion == FPackung)
        return std::isfinite(FPortion) ? QStringLiteral("1") : QString();
    return PortionenZahl(FPackung, FPortion, FPortBez && FPortBez->Zaehlbar());
}

void TNWKInfos::UpdatePortionText()
{
    FPortionText = (FPortCirca ? QStringLiteral("ca. ") : QString()) + GetPortionText();
}

void TNWKInfos::UpdatePackungText()
{
    const double P = FPackung;
    const double S = FPortion;
    const QString E = GetMengenEinheit();
    const QString Name = FPortBez ? FPortBez->Name() : QString();
    const QString Mehrzahl = FPortBez ? FPortBez->Mehrzahl() : QString();
    // Must come before the comparison below, where two infinities would count as one portion.
    if (!std::isfinite(P) || !std::isfinite(S)) {
        FPackungText.clear();
        return;
    }
    if (S == P) {
        FPackungText =
            QStringLiteral("Packung enthält 1 ") + Name + QStringLiteral(" à ") + NWKFormatZahl(S, 0);
        return;
    }
    const QString Anzahl = PortionenZahl(P, S, FPortBez && FPortBez->Zaehlbar());
    if (Anzahl.isEmpty()) {
        FPackungText.clear();
        return;
    }
    QString Portion = NWKFormatZahl(S, 0) + u' ' + E;
    // A rounded count makes the portion size inexact: 250 g at 30 g gives 8 portions, and 250 / 8
    // = 31.25 isn't 30, so the text ends in "8 Portionen à ca. 30 g". With 200 g at 50 g, 200 / 4
    // is 50 and no "ca." is added. Uncountable names carry the "ca." at the count instead.
    if (FPortBez && FPortBez->Zaehlbar() && P / std::nearbyint(P / S) != S)
        Portion.prepend(QStringLiteral("ca. "));
    FPackungText =
        QStringLiteral("Packung enthält ") + Anzahl + u' ' + Mehrzahl + QStringLiteral(" à ") + Portion;
}

void TNWKInfos::UpdateMinXHoehe()
{
    FMinXHoehe = FKleinFlaeche ? 0.9f : 1.2f;
}

TNWKInfos* NWKInfosOf(const TQorDocument& Document)
{
    // A paint on the zoom worker may ask while a window makes a document's.
    const std::lock_guard lock(RenderLock());
    if (InfosInitCount == 0)
        return nullptr;
    // The key is the document's address, so ForgetNWKInfos has to run before a document goes;
    // another one at the same address would otherwise get its values. The pointer handed out stays
    // valid until then or until FinalizeNWKInfos, as the map keeps each object on the heap.
    std::unique_ptr<TNWKInfos>& Infos = DocumentInfos()[&Document];
    if (!Infos)
        Infos = std::make_unique<TNWKInfos>();
    return Infos.get();
}

TNWKInfos* NWKInfosFor(const TFeldBasis* Feld)
{
    return NWKInfosOf(TQorDocument::Of(Feld));
}

void ForgetNWKInfos(const TQorDocument& Document)
{
    const std::lock_guard lock(RenderLock());
    const auto It = DocumentInfos().find(&Document);
    if (It == DocumentInfos().end())
        return;
    // The global must not outlive the object that erase destroys.
    if (NWKInfos == It->second.get())
        NWKInfos = nullptr;
    DocumentInfos().erase(It);
}

// Has to be called again whenever the current document changes, as NWKInfos doesn't follow by
// itself. It becomes null while nothing is initialised.
void FollowCurrentNWKInfos()
{
    NWKInfos = NWKInfosOf(TQorDocument::Current());
}

void InitializeNWKInfos()
{
    // The calls are counted, so just the first one builds. The count is already above 0 when
    // FollowCurrentNWKInfos runs, which NWKInfosOf requires.
    if (InfosInitCount++ > 0)
        return;
    // The order matters: entries take their names from the standard language, and SetDefault takes
    // NWKStdPortBez as the portion name.
    InitializeNWKSprachen();
    NWKPortBezListe = new TNWKPortBezListe();
    NWKStdPortBez = NWKPortBezListe->FindPortBez(1);
    FollowCurrentNWKInfos();
}

void FinalizeNWKInfos()
{
    // An extra call at 0 does nothing; just the last matching call tears down.
    if (InfosInitCount == 0 || --InfosInitCount > 0)
        return;
    NWKInfos = nullptr;
    // The values go before the portion names, since each FPortBez points into that list.
    DocumentInfos().clear();
    NWKStdPortBez = nullptr;
    delete NWKPortBezListe;
    NWKPortBezListe = nullptr;
    FinalizeNWKSprachen();
}
