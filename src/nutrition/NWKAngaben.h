/*
 * Models one row of a nutrition table: a fixed description with kind, unit, reference amount and
 * rounding class, an amount per 100, and the numbers and texts derived from it. Callers change the
 * amount or the always-show flag, and the getters return the cached results. The Update methods
 * are for the owning TNWKInfos, which calls them when a setting shared by its entries changes.
 * DoEdit saves the two editable values and DoCancel brings them back.
 */
#pragma once

// One nutrient entry of the nutrition master data and its printed value texts.

#include "foundation/RecordFields.h"
#include "nutrition/NWKSprachen.h"

#include <QtCore/QString>

#include <cstdint>

class TReader;
class TWriter;
class TNWKInfos;

enum TNWKKlasse : uint8_t
{
    nwkkNährwert,
    nwkkVitamin,
    nwkkMineral
};
// nwkOhne also marks an entry without an amount of its own, such as a group heading: Read and
// Write pass over it.
enum TNWKEinheit : uint8_t
{
    nwkOhne,
    nwkKJoule,
    nwkGramm,
    nwkMilliGramm,
    nwkMikroGramm
};
// The class picks the decimals in FormatWert: A prints kJ and kcal, B to D print a small amount as
// less than a limit, E and F aim at three and two significant digits.
enum TNWKRundung : uint8_t
{
    nwkRundungA,
    nwkRundungB,
    nwkRundungC,
    nwkRundungD,
    nwkRundungE,
    nwkRundungF
};

class TNWKAngabeBasis
{
public:
    TNWKAngabeBasis() = default;
    TNWKAngabeBasis(TNWKAngabenArt Art, bool Pflicht, TNWKEinheit Einheit, double RMenge,
                    TNWKRundung Rundung);
    virtual ~TNWKAngabeBasis() = default;
    // Entries are shared by pointer, and each points back to its master data, so copying is ruled
    // out.
    TNWKAngabeBasis(const TNWKAngabeBasis&) = delete;
    TNWKAngabeBasis& operator=(const TNWKAngabeBasis&) = delete;

    virtual QString Name() const;
    virtual void SetMenge100(double Value);
    virtual void DoCancel();
    virtual void DoEdit();
    virtual QString GetAngabe(const TNWKSprachenInfo* Sprache) const;
    virtual QString GetBezeichnung(const TNWKSprachenInfo* Sprache) const;
    virtual QString GetEditAngabe100() const;
    virtual QString GetEditAngabePortion() const;
    virtual void UpdateAnzeigen();
    virtual void UpdateAngaben();
    virtual void UpdatePortion();

    TNWKAngabenArt AngabenArt() const { return FAngabenArt; }
    TNWKKlasse Klasse() const { return FKlasse; }
    bool IstGruppe() const { return FIstGruppe; }
    bool PflichtAngabe() const { return FPflichtAngabe; }
    bool IstVitamin() const { return FIstVitamin; }
    bool IstMineral() const { return FIstMineral; }
    TNWKEinheit Einheit() const { return FEinheit; }
    double Referenzmenge() const { return FReferenzmenge; }
    TNWKRundung Rundung() const { return FRundung; }
    bool Anzeigen() const { return FAnzeigen; }
    bool ImmerAnzeigen() const { return FImmerAnzeigen; }
    void SetImmerAnzeigen(bool Value);
    double Menge100() const { return FMenge100; }
    double MengePortion() const { return FMengePortion; }
    double RM100Proz() const { return FRM100Proz; }
    double RMPortProz() const { return FRMPortProz; }
    // True when a mandatory entry's amount per 100 is zero or prints as less than its limit; set
    // together with Angabe100.
    bool GeringeMenge() const { return FGeringeMenge; }
    const QString& Angabe100() const { return FAngabe100; }
    const QString& AngabePortion() const { return FAngabePortion; }
    const QString& AngRM100Proz() const { return FAngRM100Proz; }
    const QString& AngRMPortProz() const { return FAngRMPortProz; }

    // 0.0 for an entry that is neither vitamin nor mineral, as it has no threshold.
    double AnzeigenAb() const;
    QString GetEinheit() const;

    // Nothing for an entry without unit. The amount's derived values follow it on reading; the
    // flag came with layout version 24.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // The order here is the order in the file, for reading and writing alike.
    template <class V> static void Fields(V& v)
    {
        v(&TNWKAngabeBasis::FMenge100);
        v.Since(24, &TNWKAngabeBasis::FImmerAnzeigen);
    }

    // The master data the entry belongs to; without one it uses their defaults.
    void SetInfos(const TNWKInfos* Infos) { FInfos = Infos; }
    const TNWKInfos* Infos() const { return FInfos; }
    void SetIstGruppe(bool Value) { FIstGruppe = Value; }

private:
    QString FormatWert(double Menge, bool UpdateGering);
    QString FormatProzent(double Prozent) const;
    double PortFaktor() const;
    double AnzeigeFaktor() const;

    QString FName;
    TNWKAngabenArt FAngabenArt = nwkEnergie;
    TNWKKlasse FKlasse = nwkkNährwert;
    bool FIstGruppe = false;
    bool FPflichtAngabe = false;
    bool FIstVitamin = false;
    bool FIstMineral = false;
    TNWKEinheit FEinheit = nwkOhne;
    double FReferenzmenge = 0;
    TNWKRundung FRundung = nwkRundungA;
    bool FAnzeigen = false;
    bool FImmerAnzeigen = false;
    double FMenge100 = 0;
    double FMengePortion = 0;
    // Both percentages become -1 when there is no reference amount.
    double FRM100Proz = 0;
    double FRMPortProz = 0;
    bool FGeringeMenge = false;
    QString FAngabe100;
    QString FAngabePortion;
    QString FAngRM100Proz;
    QString FAngRMPortProz;
    double FEditMenge = 0;
    bool FEditAnzeigen = false;
    // Not owned; the TNWKInfos it points to holds this entry.
    const TNWKInfos* FInfos = nullptr;
};

// A sub-entry ("of which …").
class TNWKAngabeDavon : public TNWKAngabeBasis
{
public:
    using TNWKAngabeBasis::TNWKAngabeBasis;
    QString GetBezeichnung(const TNWKSprachenInfo* Sprache) const override;
};

// A number with the user's decimal separator and no group separators; empty when not finite.
QString NWKFormatZahl(double Value, int Decimals);
