#pragma once

// The counter variable: a serial number that steps every so many labels in one of several
// bases or a free pattern and keeps its value from one print run to the next.

#include "variables/Variablen.h"

#include <QtCore/QString>

#include <cstdint>


enum TZaehlerBasis : int32_t
{
    zbDezimal,
    zbHexadezimal,
    zbGrossbuchstaben,
    zbKleinbuchstaben,
    zbAlphaNumGross,
    zbAlphaNumKlein,
    zbFreiesFormat
};
constexpr int32_t ZaehlerBasisCount = 7;

enum TZaehlerReset : int32_t
{
    zrDruckbeginn,
    zrAbfrage,
    zrUeberlaufStart,
    zrUeberlauf
};
constexpr int32_t ZaehlerResetCount = 4;

class TVarZaehler : public TVarFelder<TVarZaehler, TVarBasis>
{
public:
    explicit TVarZaehler(const QString& Name);

    // Start, minimum and maximum read formatted with the pattern and are written as formatted
    // texts; writing the start also makes it the current value and the shown text.
    QString StartWert() const;
    void SetStartWert(const QString& Value);
    QString MinWert() const;
    void SetMinWert(const QString& Value);
    QString MaxWert() const;
    void SetMaxWert(const QString& Value);
    // Raw: one character per counting position.
    const QString& AktWert() const { return FAktWert; }
    void SetAktWert(const QString& Value);
    const QString& Format() const { return FFormat; }
    void SetFormat(const QString& Value) { FFormat = Value; }
    TZaehlerBasis Basis() const { return FBasis; }
    // Numeric exactly for decimal counters.
    void SetBasis(TZaehlerBasis Value);
    int32_t Schrittweite() const { return FSchrittweite; }
    void SetSchrittweite(int32_t Value) { FSchrittweite = Value; }
    int32_t AnzahlStellen() const { return FAnzahlStellen; }
    void SetAnzahlStellen(int32_t Value) { FAnzahlStellen = Value; }
    bool KeineNullen() const { return FKeineNullen; }
    void SetKeineNullen(bool Value) { FKeineNullen = Value; }
    bool FuelleBlanks() const { return FFuelleBlanks; }
    void SetFuelleBlanks(bool Value) { FFuelleBlanks = Value; }
    int32_t Intervall() const { return FIntervall; }
    void SetIntervall(int32_t Value) { FIntervall = Value; }
    TZaehlerReset Zuruecksetzen() const { return FZuruecksetzen; }
    void SetZuruecksetzen(TZaehlerReset Value) { FZuruecksetzen = Value; }
    const QString& Abfragetext() const { return FAbfragetext; }
    void SetAbfragetext(const QString& Value) { FAbfragetext = Value; }
    // Labels left in the current interval.
    int32_t AktIntervall() const { return FAktIntervall; }
    const QString& AktText() const { return FAktText; }

    int32_t AbfrageIdx() const override;
    void SetAbfrageIdx(int32_t Value) override;
    // The shown text; decimals are ignored.
    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;
    void Druckbeginn() override;
    void NaechstesEtikett() override;

    // The edit mask for typing a value of this counter.
    QString EditMask() const;
    // The shown text from the raw value.
    void UpdateAktText();
    // One step of the current value; past an end it starts again.
    void Schritt();

    // The raw value written with the pattern (other bases: unchanged).
    QString Formatieren(const QString& Roh) const;
    // The characters at the pattern's placeholders (other bases: unchanged).
    QString Strippen(const QString& Text) const;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

private:
    friend class TVarFelder<TVarZaehler, TVarBasis>;
    // The base read sets the numeric flag; the shown text follows the values.
    void FieldsLoaded();
    // A copy also takes the shown text.
    void FieldsCopied(const TVarZaehler& Source);
    void Ueberlauf(bool Fallend);

    QString FStartWert = QStringLiteral("0001");
    QString FFormat = QStringLiteral("0000");
    TZaehlerBasis FBasis = zbDezimal;
    int32_t FSchrittweite = 1;
    int32_t FAnzahlStellen = 4;
    bool FKeineNullen = false;
    bool FFuelleBlanks = false;
    int32_t FIntervall = 1;
    QString FMinWert = QStringLiteral("0001");
    QString FMaxWert = QStringLiteral("9999");
    TZaehlerReset FZuruecksetzen = zrDruckbeginn;
    QString FAbfragetext;
    int32_t FAbfrageIdx = 0;
    QString FAktWert = QStringLiteral("0001");
    int32_t FAktIntervall = 0;
    QString FAktText = QStringLiteral("0001");
};
