/*
 * Turns one nutrient's amount per 100 into what the nutrition table prints for it: the portion
 * amount, the percentages of the reference amount, their texts and whether the entry shows.
 * SetMenge100 recomputes all of these in turn, taking the portion factor, drink flag and decimals
 * from the owning TNWKInfos. When one of those settings changes, the owner calls UpdatePortion,
 * UpdateAnzeigen or UpdateAngaben for the part that depends on it. RenderLock guards the setters
 * and must allow nested locking, as DoCancel holds it while calling them.
 */
#include "nutrition/NWKAngaben.h"

#include "document/ZoomThread.h"
#include "foundation/Filer.h"
#include "nutrition/NWKInfos.h"

#include "foundation/LocaleNumbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr QChar NNBSP(0x202F);

bool IstVitaminOderMineral(TNWKAngabenArt Art)
{
    return Art >= nwkVitaminGr && Art <= nwkJod;
}

} // namespace

QString NWKFormatZahl(double Value, int Decimals)
{
    if (!std::isfinite(Value))
        return QString();
    // The user's decimal separator, as every number the program shows; + 0.0 turns a negative
    // zero into zero.
    return FormatFloatLocale(Value + 0.0, std::clamp(Decimals, 0, 7), false);
}

TNWKAngabeBasis::TNWKAngabeBasis(TNWKAngabenArt Art, bool Pflicht, TNWKEinheit Einheit, double RMenge,
                                 TNWKRundung Rundung)
    : FAngabenArt(Art), FPflichtAngabe(Pflicht), FEinheit(Einheit), FReferenzmenge(RMenge), FRundung(Rundung)
{
    // The name is taken once, here, so NWKStdSprache must be set before the entry is made;
    // otherwise it stays empty.
    FName = NWKStdSprache ? NWKStdSprache->GetBegriff(Art) : QString();
    FAnzeigen = Pflicht;
    FIstVitamin = Art >= nwkVitaminA && Art <= nwkPantothensäure;
    FIstMineral = Art >= nwkKalium && Art <= nwkJod;
    FKlasse = FIstVitamin ? nwkkVitamin : FIstMineral ? nwkkMineral : nwkkNährwert;
}

QString TNWKAngabeBasis::Name() const
{
    return FName;
}

double TNWKAngabeBasis::PortFaktor() const
{
    return FInfos ? FInfos->PortFaktor() : 1.0;
}

// The share of the reference amount that a vitamin or mineral must exceed to show: for calcium
// with 800 mg that is 120 mg, or 60 mg in a drink.
double TNWKAngabeBasis::AnzeigeFaktor() const
{
    return FInfos && FInfos->Getraenk() ? 0.075 : 0.15;
}

double TNWKAngabeBasis::AnzeigenAb() const
{
    return IstVitaminOderMineral(FAngabenArt) ? FReferenzmenge * AnzeigeFaktor() : 0.0;
}

void TNWKAngabeBasis::SetMenge100(double Value)
{
    const std::lock_guard lock(RenderLock());
    FMenge100 = Value;
    // -1 marks a missing reference amount, which FormatProzent prints as nothing; 35 g of fat
    // against 70 g gives 50.
    FRM100Proz = FReferenzmenge > 0 ? Value / FReferenzmenge * 100 : -1;
    // Only the amount per 100 may change FGeringeMenge, so the portion text passes false.
    FAngabe100 = FormatWert(FMenge100, true);
    FAngRM100Proz = FormatProzent(FRM100Proz);
    UpdatePortion();
    UpdateAnzeigen();
}

void TNWKAngabeBasis::SetImmerAnzeigen(bool Value)
{
    const std::lock_guard lock(RenderLock());
    if (Value == FImmerAnzeigen)
        return;
    FImmerAnzeigen = Value;
    UpdateAnzeigen();
}

void TNWKAngabeBasis::DoCancel()
{
    const std::lock_guard lock(RenderLock());
    SetMenge100(FEditMenge);
    SetImmerAnzeigen(FEditAnzeigen);
}

void TNWKAngabeBasis::DoEdit()
{
    FEditMenge = FMenge100;
    FEditAnzeigen = FImmerAnzeigen;
}

QString TNWKAngabeBasis::GetAngabe(const TNWKSprachenInfo* Sprache) const
{
    if (!Sprache)
        return QString();
    // One energy entry serves both wordings; the master data choose which one prints.
    if (FAngabenArt == nwkEnergie && FInfos && FInfos->Brennwert())
        return Sprache->GetBegriff(nwkBrennwert);
    return Sprache->GetBegriff(FAngabenArt);
}

QString TNWKAngabeBasis::GetBezeichnung(const TNWKSprachenInfo* Sprache) const
{
    return GetAngabe(Sprache);
}

QString TNWKAngabeDavon::GetBezeichnung(const TNWKSprachenInfo* Sprache) const
{
    QString S = (Sprache ? Sprache->GetBegriff(nwkDavon) : QString()) + GetAngabe(Sprache);
    if (Infos() && Infos()->DavonSpiegel())
        S.prepend(QChar(0x2012));
    return S;
}

QString TNWKAngabeBasis::GetEditAngabe100() const
{
    return FAngabe100;
}

QString TNWKAngabeBasis::GetEditAngabePortion() const
{
    return FAngabePortion;
}

QString TNWKAngabeBasis::GetEinheit() const
{
    switch (FEinheit) {
    case nwkKJoule:
        return QStringLiteral("kJ");
    case nwkGramm:
        return QStringLiteral("g");
    case nwkMilliGramm:
        return QStringLiteral("mg");
    case nwkMikroGramm:
        return QString(QChar(0x00B5)) + u'g';
    default:
        return QString();
    }
}

// The test !(x > 0) hides an optional entry for NaN just as for zero. Vitamin C, with 80 mg as
// reference, shows above 12 mg unless FImmerAnzeigen forces it; optional entries that are neither
// vitamin nor mineral show at any positive amount.
void TNWKAngabeBasis::UpdateAnzeigen()
{
    if (FPflichtAngabe)
        FAnzeigen = true;
    else if (!(FMenge100 > 0))
        FAnzeigen = false;
    else if (IstVitaminOderMineral(FAngabenArt))
        FAnzeigen = FImmerAnzeigen || (FReferenzmenge > 0 && FMenge100 / FReferenzmenge > AnzeigeFaktor());
    else
        FAnzeigen = true;
}

// Rewrites the texts from the stored numbers, as needed after a change of decimals; FGeringeMenge
// stays as it was.
void TNWKAngabeBasis::UpdateAngaben()
{
    FAngabe100 = FormatWert(FMenge100, false);
    FAngabePortion = FormatWert(FMengePortion, false);
    FAngRM100Proz = FormatProzent(FRM100Proz);
    FAngRMPortProz = FormatProzent(FRMPortProz);
}

void TNWKAngabeBasis::UpdatePortion()
{
    FMengePortion = FMenge100 * PortFaktor();
    FRMPortProz = FReferenzmenge > 0 ? FMengePortion / FReferenzmenge * 100 : -1;
    FAngabePortion = FormatWert(FMengePortion, false);
    FAngRMPortProz = FormatProzent(FRMPortProz);
}

QString TNWKAngabeBasis::FormatWert(double Menge, bool UpdateGering)
{
    // Clears a flag left from the previous amount; Klein sets it again when a mandatory entry
    // prints as less than its limit.
    if (UpdateGering)
        FGeringeMenge = FPflichtAngabe && Menge == 0;
    // An amount out of a damaged file prints nothing.
    if (!std::isfinite(Menge))
        return QString();
    // Energy prints both units itself: 1000 / 4.2 is 238.1, so 1000 kJ stands beside 238 kcal.
    if (FRundung == nwkRundungA)
        return NWKFormatZahl(std::nearbyint(Menge), 0) + NNBSP + QStringLiteral("kJ / ") +
               NWKFormatZahl(std::nearbyint(Menge / 4.2), 0) + NNBSP + QStringLiteral("kcal");

    auto Klein = [&](double Grenze, int Stellen) {
        if (UpdateGering)
            FGeringeMenge = FPflichtAngabe;
        return QStringLiteral("< ") + NWKFormatZahl(Grenze, Stellen);
    };
    QString S;
    switch (FRundung) {
    case nwkRundungB:
        S = Menge == 0    ? NWKFormatZahl(0, 1)
            : Menge >= 10 ? NWKFormatZahl(Menge, 0)
            : Menge > 0.5 ? NWKFormatZahl(Menge, 1)
                          : Klein(0.5, 1);
        break;
    case nwkRundungC:
        S = Menge == 0    ? NWKFormatZahl(0, 1)
            : Menge >= 10 ? NWKFormatZahl(Menge, 0)
            : Menge > 0.1 ? NWKFormatZahl(Menge, 1)
                          : Klein(0.1, 1);
        break;
    // The limit compared is 0.0125 but the one printed is 0.01: 0.012 g of salt prints as less
    // than 0.01 g, 0.013 g as 0.01 g.
    case nwkRundungD:
        S = Menge == 0       ? NWKFormatZahl(0, 2)
            : Menge >= 1     ? NWKFormatZahl(Menge, 1)
            : Menge > 0.0125 ? NWKFormatZahl(Menge, 2)
                             : Klein(0.01, 2);
        break;
    case nwkRundungE:
        S = NWKFormatZahl(Menge, Menge >= 100 ? 0 : Menge >= 10 ? 1 : Menge >= 1 ? 2 : 3);
        break;
    default:
        // Two significant digits down to 0.1, so 12.3 prints as 12 and 0.123 as 0.12.
        S = NWKFormatZahl(Menge, Menge >= 10 ? 0 : Menge >= 1 ? 1 : Menge >= 0.1 ? 2 : 3);
        break;
    }
    return S + NNBSP + GetEinheit();
}

QString TNWKAngabeBasis::FormatProzent(double Prozent) const
{
    const int D = FInfos ? FInfos->RMDezStellen() : 1;
    // The smallest step the decimals can show: with one decimal, 0.04 prints as less than 0.1 %,
    // not as zero.
    const double Kleinst = D == 1 ? 0.1 : D == 2 ? 0.01 : 1.0;
    const int Stellen = std::clamp(D, 0, 2);
    if (!std::isfinite(Prozent) || Prozent < 0)
        return QString();
    if (Prozent > 0 && Prozent < Kleinst)
        return QStringLiteral("< ") + NWKFormatZahl(Kleinst, Stellen) + NNBSP + u'%';
    return NWKFormatZahl(Prozent, Stellen) + NNBSP + u'%';
}

void TNWKAngabeBasis::Read(TReader& Reader)
{
    const std::lock_guard lock(RenderLock());
    // Write skips the same entries; both tests must agree, or the entries after this one would
    // read shifted data.
    if (FEinheit == nwkOhne)
        return;
    const double kept = FMenge100;
    ReadFields(*this, Reader, Reader.LayoutVersion());
    // ReadFields puts the raw amount into FMenge100; the old one is put back and the new one goes
    // through SetMenge100, which derives the rest.
    SetMenge100(std::exchange(FMenge100, kept));
}

void TNWKAngabeBasis::Write(TWriter& Writer) const
{
    if (FEinheit == nwkOhne)
        return;
    WriteFields(*this, Writer);
}
