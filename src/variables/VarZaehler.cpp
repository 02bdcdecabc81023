#include "variables/VarZaehler.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "variables/Ausdruck.h"
#include "variables/VarFelder.h"
#include "variables/VarLesen.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Longest input mask built from the number of positions.
constexpr int32_t MaxMaskStellen = 255;

bool IstPlatzhalter(QChar Ch)
{
    return Ch == u'0' || Ch == u'A' || Ch == u'a' || Ch == u'B' || Ch == u'b';
}

// How one position counts.
struct TStelle
{
    int32_t Basis; // 10, 16, 26 or 36
    bool Klein;    // letters in lower case
};

TStelle StelleVonBasis(TZaehlerBasis Basis)
{
    switch (Basis) {
    case zbHexadezimal:
        return {16, false};
    case zbGrossbuchstaben:
        return {26, false};
    case zbKleinbuchstaben:
        return {26, true};
    case zbAlphaNumGross:
        return {36, false};
    case zbAlphaNumKlein:
        return {36, true};
    default:
        return {10, false};
    }
}

TStelle StelleVonPlatzhalter(QChar Ch)
{
    switch (Ch.unicode()) {
    case u'A':
        return {36, false};
    case u'a':
        return {36, true};
    case u'B':
        return {26, false};
    case u'b':
        return {26, true};
    default:
        return {10, false};
    }
}

// Letters count from "A" in the letter bases and from 10 otherwise; anything else is 0.
int32_t ZiffernWert(QChar Ch, int32_t Basis)
{
    const char16_t c = Ch.unicode();
    const int32_t Versatz = Basis == 26 ? 0 : 10;
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return Versatz + (c - u'A');
    if (c >= u'a' && c <= u'z')
        return Versatz + (c - u'a');
    return 0;
}

QChar Ziffer(int32_t Wert, const TStelle& Stelle)
{
    const char16_t A = Stelle.Klein ? u'a' : u'A';
    if (Stelle.Basis == 26)
        return QChar(char16_t(A + Wert));
    if (Wert < 10)
        return QChar(char16_t(u'0' + Wert));
    return QChar(char16_t(A + Wert - 10));
}

QChar MaskZeichen(TZaehlerBasis Basis)
{
    switch (Basis) {
    case zbHexadezimal:
        return u'X';
    case zbGrossbuchstaben:
        return u'G';
    case zbKleinbuchstaben:
        return u'K';
    case zbAlphaNumGross:
        return u'A';
    case zbAlphaNumKlein:
        return u'a';
    default:
        return u'0';
    }
}

} // namespace

TVarZaehler::TVarZaehler(const QString& Name) : TVarFelder(vtZaehler, Name)
{
    FIstNum = true;
    FText = FAktText;
}

QString TVarZaehler::StartWert() const
{
    return Formatieren(FStartWert);
}

void TVarZaehler::SetStartWert(const QString& Value)
{
    FStartWert = Strippen(Value);
    FAktText = Value;
    FAktWert = FStartWert;
}

QString TVarZaehler::MinWert() const
{
    return Formatieren(FMinWert);
}

void TVarZaehler::SetMinWert(const QString& Value)
{
    FMinWert = Strippen(Value);
}

QString TVarZaehler::MaxWert() const
{
    return Formatieren(FMaxWert);
}

void TVarZaehler::SetMaxWert(const QString& Value)
{
    FMaxWert = Strippen(Value);
}

void TVarZaehler::SetAktWert(const QString& Value)
{
    FAktWert = Value;
}

void TVarZaehler::SetBasis(TZaehlerBasis Value)
{
    FBasis = Value;
    FIstNum = Value == zbDezimal;
}

int32_t TVarZaehler::AbfrageIdx() const
{
    return FAbfrageIdx;
}

void TVarZaehler::SetAbfrageIdx(int32_t Value)
{
    FAbfrageIdx = Value;
}

QString TVarZaehler::AsText(int32_t /*Nachkomma*/)
{
    FText = FAktText;
    return FAktText;
}

double TVarZaehler::AsValue(int32_t Neutral)
{
    double v = 0.0;
    if (FBasis == zbDezimal && TextToFloat(FAktText, v))
        return v;
    return Neutral;
}

void TVarZaehler::Druckbeginn()
{
    if (FZuruecksetzen == zrDruckbeginn) {
        FAktWert = FStartWert;
        UpdateAktText();
    } else if (FAktIntervall > 0) {
        Schritt();
    }
    FAktIntervall = std::max(FIntervall, 1);
}

void TVarZaehler::NaechstesEtikett()
{
    if (FAktIntervall <= 1) {
        Schritt();
        FAktIntervall = std::max(FIntervall, 1);
    } else {
        --FAktIntervall;
    }
}

QString TVarZaehler::EditMask() const
{
    if (FBasis == zbFreiesFormat) {
        QString Mask;
        for (QChar c : FFormat) {
            if (!IstPlatzhalter(c))
                Mask += u'\\';
            Mask += c;
        }
        return Mask;
    }
    return QString(std::clamp(FAnzahlStellen, 0, MaxMaskStellen), MaskZeichen(FBasis));
}

void TVarZaehler::UpdateAktText()
{
    if (FBasis == zbFreiesFormat) {
        QString s;
        qsizetype r = 0;
        for (QChar p : FFormat) {
            if (!IstPlatzhalter(p)) {
                s += p;
                continue;
            }
            if (r >= FAktWert.size())
                break;
            QChar c = FAktWert.at(r++);
            if (p == u'a' && c >= u'A' && c <= u'Z')
                c = c.toLower();
            s += c;
        }
        FAktText = s;
    } else if (FKeineNullen) {
        qsizetype n = 0;
        while (n < FAktWert.size() && FAktWert.at(n) == u'0')
            ++n;
        FAktText = (FFuelleBlanks ? QString(n, u' ') : QString()) + FAktWert.mid(n);
    } else {
        FAktText = FAktWert;
    }
    FText = FAktText;
}

// Rising: each position adds its share of the step and the carry. Falling: each position takes
// its share and a borrow. Whatever is left after the first position has passed an end.
void TVarZaehler::Schritt()
{
    const bool Fallend = FSchrittweite < 0;
    int64_t s = std::llabs(int64_t(FSchrittweite));
    int64_t Uebertrag = 0;
    QString Wert = FAktWert;
    qsizetype p = FFormat.size();
    for (qsizetype i = Wert.size() - 1; i >= 0; --i) {
        TStelle Stelle;
        if (FBasis == zbFreiesFormat) {
            do
                --p;
            while (p >= 0 && !IstPlatzhalter(FFormat.at(p)));
            if (p < 0)
                break;
            Stelle = StelleVonPlatzhalter(FFormat.at(p));
        } else {
            Stelle = StelleVonBasis(FBasis);
        }
        const int64_t b = Stelle.Basis;
        if (s != 0) {
            Uebertrag += s % b;
            s /= b;
        }
        int64_t Summe = ZiffernWert(Wert.at(i), Stelle.Basis);
        if (Fallend) {
            Summe -= Uebertrag;
            Uebertrag = 0;
            while (Summe < 0) {
                Summe += b;
                ++Uebertrag;
            }
        } else {
            Summe += Uebertrag;
            Uebertrag = Summe / b;
            Summe %= b;
        }
        Wert[i] = Ziffer(int32_t(Summe), Stelle);
    }
    FAktWert = Wert;
    if (Uebertrag > 0 || s != 0)
        Ueberlauf(Fallend);
    else if (!Fallend && FAktWert > FMaxWert)
        Ueberlauf(false);
    else if (Fallend && FAktWert < FMinWert)
        Ueberlauf(true);
    UpdateAktText();
}

// Rising past the maximum starts at the minimum, falling past the minimum or zero at the maximum;
// restarting at the start value in either direction.
void TVarZaehler::Ueberlauf(bool Fallend)
{
    if (FZuruecksetzen == zrUeberlaufStart)
        FAktWert = FStartWert;
    else
        FAktWert = Fallend ? FMaxWert : FMinWert;
}

QString TVarZaehler::Formatieren(const QString& Roh) const
{
    if (FBasis != zbFreiesFormat)
        return Roh;
    QString s;
    qsizetype r = 0;
    for (QChar p : FFormat) {
        if (!IstPlatzhalter(p)) {
            s += p;
        } else {
            if (r >= Roh.size())
                break;
            s += Roh.at(r++);
        }
    }
    return s;
}

QString TVarZaehler::Strippen(const QString& Text) const
{
    if (FBasis != zbFreiesFormat)
        return Text;
    QString s;
    const qsizetype n = std::min(Text.size(), FFormat.size());
    for (qsizetype i = 0; i < n; ++i)
        if (IstPlatzhalter(FFormat.at(i)))
            s += Text.at(i);
    return s;
}

void TVarZaehler::FieldsLoaded()
{
    SetBasis(FBasis);
    UpdateAktText();
}

void TVarZaehler::FieldsCopied(const TVarZaehler& Source)
{
    FAktText = Source.FAktText;
}

template class TVarFelder<TVarZaehler, TVarBasis>;
