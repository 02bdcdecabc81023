/*
 * Translates between the format text inside AutoText codes and the plain settings records that
 * describe it. Compose writes the text, Parse reads it over a record that already holds defaults,
 * and the two share the separator tables, whose order must match the separator enums. Date and
 * week formats, whose parts may come in different orders, go through TTeileScan; the other
 * families are read by small steps along an index. CodeFunktion and CodeVariable work one level
 * above: they take a complete code apart and hand out the inner text in the form that Parse
 * expects.
 */
#include "variables/AutoTextFormat.h"

#include "variables/ProgFunktionen.h"

#include <algorithm>
#include <vector>

namespace {

// Gives a null character outside the text, so the parsers can look one or two places ahead without
// testing the length first. No digit, letter or separator test here accepts that null character.
QChar ZeichenAn(const QString& S, qsizetype I)
{
    return I >= 0 && I < S.size() ? S.at(I) : QChar(0);
}

// ASCII digits only, unlike QChar::isDigit, because the callers get the value by subtracting u'0'.
bool IstZiffer(QChar C)
{
    return C >= u'0' && C <= u'9';
}

// The digits from I on (saturated); I ends after them.
int32_t Ziffernwert(const QString& S, qsizetype& I)
{
    int64_t N = 0;
    while (IstZiffer(ZeichenAn(S, I))) {
        // The 64-bit sum cannot overflow, since N is cut back to 2147483647 after each digit. The
        // cut also lets Vorzeichenzahl and the counter parser negate the result within int32_t.
        N = std::min<int64_t>(N * 10 + (S.at(I).unicode() - u'0'), 2147483647);
        ++I;
    }
    return int32_t(N);
}

// A sign followed by a digit at I gives the signed number; I ends after it.
bool Vorzeichenzahl(const QString& S, qsizetype& I, int32_t& Wert)
{
    const QChar C = ZeichenAn(S, I);
    if ((C != u'+' && C != u'-') || !IstZiffer(ZeichenAn(S, I + 1)))
        return false;
    ++I;
    const int32_t N = Ziffernwert(S, I);
    Wert = C == u'-' ? -N : N;
    return true;
}

// The index in these tables is the enum value: entry 4 is dsStd, written as a backslash, and entry
// 5 is dsLz, the blank. The closing 0 sits at the position of the "ohne" value, so that value
// gives no text. A new separator has to go into table and enum at the same place.
constexpr char16_t DatumTrennerZeichen[] = {u'.', u'-', u'/', u'|', u'\\', u' ', 0};
constexpr char16_t ZeitTrennerZeichen[] = {u':', u'/', u'\\', u'|', u'-', u';', u' ', 0};
constexpr char16_t WocheTrennerZeichen[] = {u'/', u'|', u'-', u' ', 0};

template <size_t N> QString TrennerText(const char16_t (&Tabelle)[N], size_t Index)
{
    return Index < N && Tabelle[Index] ? QString(QChar(Tabelle[Index])) : QString();
}

// The walk over a date or calendar-week format. Parts of Slots kinds fill the slots from the
// left; a separator closes the running part and stands behind its slot. Unit(C) gives a part's
// kind (0 for none), Sep(C) the separator entry, -1 for a separator that sets nothing, -2 for
// no separator.
struct TTeileScan
{
    std::vector<int32_t> Teile;
    std::vector<int32_t> Trenner;
    // Letter counts and offsets are indexed by the part's kind, not by its slot. The kinds in use
    // run from 1 to 3; a larger kind needs larger arrays.
    int32_t Buchstaben[4] = {};
    int32_t Offsets[4] = {};

    template <class TUnit, class TSep> bool Run(const QString& F, size_t Slots, TUnit Unit, TSep Sep)
    {
        Teile.assign(Slots, 0);
        // -3 stands for a separator that was never set. The callers take over entries from 0 up
        // and otherwise keep their "ohne" value.
        Trenner.assign(Slots - 1, -3);
        size_t Slot = 0;
        int32_t Laufend = 0, Anzahl = 0;
        bool NachOffset = false, TeilSeitTrenner = false;
        // Ends the running part: stores its kind if a slot is left and moves on to the next slot.
        // Parts beyond the last slot are dropped, but their letters still count. When a kind
        // occurs twice, the longer run of letters wins.
        const auto Schliessen = [&] {
            if (Slot < Slots)
                Teile[Slot] = Laufend;
            Buchstaben[Laufend] = std::max(Buchstaben[Laufend], Anzahl);
            ++Slot;
            Laufend = 0;
        };
        for (qsizetype I = 0; I < F.size();) {
            const QChar C = F.at(I);
            if (const int32_t U = Unit(C)) {
                // A part also ends without a separator, when another letter follows or when
                // letters follow an offset. "TTMM" fills two slots, and so does "T+1T".
                if (Laufend && (U != Laufend || NachOffset))
                    Schliessen();
                if (!Laufend) {
                    Laufend = U;
                    Anzahl = 0;
                    NachOffset = false;
                }
                ++Anzahl;
                TeilSeitTrenner = true;
                ++I;
                continue;
            }
            int32_t Wert = 0;
            // Has to come before the separator test, because "-" is in the separator tables as
            // well. An offset belongs to the running part, so one at the start or right behind a
            // separator ends the scan with false.
            if (Vorzeichenzahl(F, I, Wert)) {
                if (!Laufend)
                    return false;
                Offsets[Laufend] = Wert;
                NachOffset = true;
                continue;
            }
            if (C == u'}')
                break;
            const int32_t S = Sep(C);
            if (S == -2)
                return false;
            // A separator with no part before it skips a slot, which is how an empty slot is
            // written. In ".MM" the point moves Slot to 1 and lands in Trenner[0], then the month
            // fills Teile[1].
            if (Laufend)
                Schliessen();
            else if (!TeilSeitTrenner)
                ++Slot;
            TeilSeitTrenner = false;
            // Slot already points behind the closed part here, so its separator has the index Slot
            // - 1. A separator behind the last slot has no entry and is passed over.
            if (Slot >= 1 && Slot - 1 < Trenner.size() && S >= 0)
                Trenner[Slot - 1] = S;
            ++I;
        }
        // The last part has no separator behind it and is closed here. The returns with false
        // above skip this step, so a part still running at an unexpected character does not reach
        // Teile.
        if (Laufend)
            Schliessen();
        return true;
    }
};

int32_t DatumTeilArt(QChar C)
{
    // Small letters count too, so "tt.mm" reads like "TT.MM".
    switch (C.toUpper().unicode()) {
    case u'T':
        return dtTag;
    case u'M':
        return dtMonat;
    case u'J':
        return dtJahr;
    default:
        return 0;
    }
}

int32_t WocheTeilArt(QChar C)
{
    switch (C.toUpper().unicode()) {
    case u'W':
        return wtWoche;
    case u'J':
        return wtJahr;
    default:
        return 0;
    }
}

template <size_t N> int32_t TrennerIndex(const char16_t (&Tabelle)[N], QChar C)
{
    // Stops at the closing 0, so a null character from ZeichenAn gives -2 instead of the index of
    // the end mark.
    for (size_t K = 0; K < N && Tabelle[K]; ++K)
        if (Tabelle[K] == C.unicode())
            return int32_t(K);
    return -2;
}

} // namespace

QString OffsetText(int32_t Offset)
{
    // Only the plus has to be added, as QString::number already writes the minus.
    return Offset > 0 ? u'+' + QString::number(Offset) : Offset < 0 ? QString::number(Offset) : QString();
}

// ---------------------------------------------------------------- counter

QString Compose(const TZaehlerFormat& F)
{
    QString R = F.Wert == zwStartwert ? QStringLiteral("S") : F.Wert == zwEndwert ? QStringLiteral("E") : QString();
    if (F.MitStellen)
        R += QString::number(F.Stellen);
    // An offset of 0 writes nothing, so Parse does not bring MitOffset back for it.
    if (F.MitOffset)
        R += OffsetText(F.Offset);
    return R;
}

// Reads for example "S3+5" as start value, 3 places and offset 5. S and E count only as capitals,
// and fields the text does not mention keep what F held before. The result is true for any text.
bool Parse(const QString& Format, TZaehlerFormat& F)
{
    qsizetype I = 0;
    if (ZeichenAn(Format, 0) == u'S' || ZeichenAn(Format, 0) == u'E') {
        F.Wert = ZeichenAn(Format, 0) == u'S' ? zwStartwert : zwEndwert;
        I = 1;
    }
    // Reads one digit from 2 to 9; any other character leaves MitStellen and Stellen as they were.
    if (ZeichenAn(Format, I) >= u'2' && ZeichenAn(Format, I) <= u'9') {
        F.MitStellen = true;
        F.Stellen = ZeichenAn(Format, I).unicode() - u'0';
    }
    // The sign is searched in the whole text, and a plus wins over a minus wherever they stand. A
    // sign without digits sets MitOffset with offset 0.
    qsizetype Zeichen = Format.indexOf(u'+');
    if (Zeichen < 0)
        Zeichen = Format.indexOf(u'-');
    if (Zeichen >= 0) {
        qsizetype J = Zeichen + 1;
        const int32_t N = Ziffernwert(Format, J);
        F.MitOffset = true;
        F.Offset = Format.at(Zeichen) == u'-' ? -N : N;
    }
    return true;
}

// ---------------------------------------------------------------- date

QString Compose(const TDatumFormat& F)
{
    // Standard is expressed by an empty format, and Parse leaves the record untouched for one.
    if (F.Standard)
        return QString();
    QString R;
    for (size_t K = 0; K < 3; ++K) {
        switch (F.Werte[K]) {
        case dtTag:
            R += (F.Tag2 ? QStringLiteral("TT") : QStringLiteral("T")) + OffsetText(F.Tage);
            break;
        case dtMonat:
            // The flags are tested in this order, so Monat2 wins over MonatKurz, and that over
            // MonatLang. With none set a single M is written.
            R += (F.Monat2      ? QStringLiteral("MM")
                  : F.MonatKurz ? QStringLiteral("MMM")
                  : F.MonatLang ? QStringLiteral("MMMM")
                                : QStringLiteral("M")) +
                 OffsetText(F.Monate);
            break;
        case dtJahr:
            R += (F.Jahr4 ? QStringLiteral("JJJJ") : QStringLiteral("JJ")) + OffsetText(F.Jahre);
            break;
        default:
            break;
        }
        // The separator is written even behind an empty slot, because Parse finds the slot again
        // by counting separators. Day, month and year with points, Tag2, Monat2, Jahr4 and Tage 3
        // give "TT+3.MM.JJJJ".
        if (K < 2)
            R += TrennerText(DatumTrennerZeichen, F.Trenner[K]);
    }
    return R;
}

bool Parse(const QString& Format, TDatumFormat& F)
{
    if (Format.isEmpty())
        return true;
    F.Standard = false;
    // The defaults hold day, month and year, so the slots are emptied first; otherwise "MM" alone
    // would keep the default parts behind it.
    F.Werte = {dtLeer, dtLeer, dtLeer};
    F.Trenner = {dsOhne, dsOhne};
    TTeileScan S;
    const bool Ganz = S.Run(Format, 3, DatumTeilArt, [](QChar C) { return TrennerIndex(DatumTrennerZeichen, C); });
    // Slots and separators are taken over before Ganz is tested, so a format that stops early
    // still delivers the parts closed by then. Letter flags and offsets are set after a full scan
    // only.
    for (size_t K = 0; K < 3; ++K)
        F.Werte[K] = TDatumWert(S.Teile[K]);
    for (size_t K = 0; K < 2; ++K)
        if (S.Trenner[K] >= 0)
            F.Trenner[K] = TDatumTrenner(S.Trenner[K]);
    if (!Ganz)
        return false;
    F.Tag2 = S.Buchstaben[dtTag] > 1;
    // Two, three and four letters set one flag each. One letter, or more than four, sets none and
    // is written back as "M".
    const int32_t M = S.Buchstaben[dtMonat];
    F.Monat2 = M == 2;
    F.MonatKurz = M == 3;
    F.MonatLang = M == 4;
    // Three or more letters give the long year, one or two the short one.
    F.Jahr4 = S.Buchstaben[dtJahr] > 2;
    F.Tage = S.Offsets[dtTag];
    F.Monate = S.Offsets[dtMonat];
    F.Jahre = S.Offsets[dtJahr];
    return true;
}

// ---------------------------------------------------------------- time

QString Compose(const TZeitFormat& F)
{
    if (F.Standard)
        return QString();
    const QString Sep = TrennerText(ZeitTrennerZeichen, F.Trenner);
    QString R = (F.Stunden2 ? QStringLiteral("hh") : QStringLiteral("h")) + OffsetText(F.Stunden) + Sep +
                (F.Minuten2 ? QStringLiteral("mm") : QStringLiteral("m")) + OffsetText(F.Minuten);
    // Hidden seconds take their offset with them: Sekunden is not written then. With the defaults
    // and Standard off the text is "hh;mm;ss", since tsStd is the semicolon.
    if (F.SekundenAnzeigen)
        R += Sep + (F.Sekunden2 ? QStringLiteral("ss") : QStringLiteral("s")) + OffsetText(F.Sekunden);
    return R;
}

bool Parse(const QString& Format, TZeitFormat& F)
{
    if (Format.isEmpty())
        return true;
    F.Standard = false;
    // These flags are true by default, so they must be cleared before the text can set them again.
    F.Stunden2 = F.Minuten2 = F.SekundenAnzeigen = F.Sekunden2 = false;
    F.Trenner = tsOhne;
    const QString L = Format.toLower();
    qsizetype I = 0;
    if (ZeichenAn(L, I) == u'h') {
        ++I;
        if (ZeichenAn(L, I) == u'h') {
            F.Stunden2 = true;
            ++I;
        }
    }
    Vorzeichenzahl(L, I, F.Stunden);
    if (const int32_t S = TrennerIndex(ZeitTrennerZeichen, ZeichenAn(L, I)); S >= 0) {
        F.Trenner = TZeitTrenner(S);
        ++I;
    }
    if (ZeichenAn(L, I) == u'm') {
        ++I;
        if (ZeichenAn(L, I) == u'm') {
            F.Minuten2 = true;
            ++I;
        }
        Vorzeichenzahl(L, I, F.Minuten);
    }
    if (qsizetype S = L.indexOf(u's', I); S >= 0) {
        F.SekundenAnzeigen = true;
        ++S;
        if (ZeichenAn(L, S) == u's') {
            F.Sekunden2 = true;
            ++S;
        }
        Vorzeichenzahl(L, S, F.Sekunden);
    }
    return true;
}

// ---------------------------------------------------------------- calendar week

QString Compose(const TWocheFormat& F)
{
    if (F.Standard)
        return QString();
    QString R;
    for (size_t K = 0; K < 2; ++K) {
        if (F.Werte[K] == wtWoche)
            R += (F.Woche2 ? QStringLiteral("WW") : QStringLiteral("W")) + OffsetText(F.Wochen);
        else if (F.Werte[K] == wtJahr)
            R += (F.Jahr4 ? QStringLiteral("JJJJ") : QStringLiteral("JJ")) + OffsetText(F.Jahre);
        // Written behind the first slot even if that is empty, as in the date format.
        if (K == 0)
            R += TrennerText(WocheTrennerZeichen, F.Trenner);
    }
    return R;
}

bool Parse(const QString& Format, TWocheFormat& F)
{
    if (Format.isEmpty())
        return true;
    F.Standard = false;
    F.Werte = {wtLeer, wtLeer};
    F.Trenner = wsOhne;
    TTeileScan S;
    const bool Ganz = S.Run(Format, 2, WocheTeilArt, [](QChar C) {
        // A point or backslash is accepted and ends a part, but the week enum has no value for it.
        // "WW.JJJJ" is therefore read with wsOhne and written back as "WWJJJJ".
        return C == u'.' || C == u'\\' ? -1 : TrennerIndex(WocheTrennerZeichen, C);
    });
    F.Werte = {TWocheWert(S.Teile[0]), TWocheWert(S.Teile[1])};
    if (S.Trenner[0] >= 0)
        F.Trenner = TWocheTrenner(S.Trenner[0]);
    // As with dates, only the closed slots and the separator are kept when the scan stops early.
    if (!Ganz)
        return false;
    F.Woche2 = S.Buchstaben[wtWoche] > 1;
    F.Jahr4 = S.Buchstaben[wtJahr] > 2;
    F.Wochen = S.Offsets[wtWoche];
    F.Jahre = S.Offsets[wtJahr];
    return true;
}

// ---------------------------------------------------------------- random

QString Compose(const TZufallFormat& F)
{
    return (F.Nullen ? QStringLiteral("0") : QString()) + QString::number(F.Stellen);
}

bool Parse(const QString& Format, TZufallFormat& F)
{
    if (Format.isEmpty())
        return true;
    // The leading zero is a flag and does not disturb the number: "05" gives Nullen and 5 places.
    // Values outside 1 to 9, a lone "0" or text that is no number give 3 places.
    F.Nullen = Format.startsWith(u'0');
    bool Ok = false;
    const int32_t N = Format.toInt(&Ok);
    F.Stellen = Ok && N >= 1 && N <= 9 ? N : 3;
    return true;
}

// ---------------------------------------------------------------- variable

QString Compose(const TVarFormat& F)
{
    QString R;
    // The hyphen separates the two numbers of a range, the comma a start and a count. In the
    // second form a minus before the count marks VXZeichenVonRechts, as in "[<3,-4]".
    if (F.TextTeil) {
        if (F.VonBis)
            R = (F.VBVonRechts ? QStringLiteral("[<") : QStringLiteral("[")) + QString::number(F.VBVon) + u'-' +
                QString::number(F.VBBis) + u']';
        else
            R = (F.VXVonRechts ? QStringLiteral("[<") : QStringLiteral("[")) + QString::number(F.VXVon) + u',' +
                (F.VXZeichenVonRechts ? QStringLiteral("-") : QString()) + QString::number(F.VXZeichen) + u']';
    }
    // -1 means no decimals. Parse reads one digit, so 0 to 9 come back unchanged.
    if (F.Nachkomma >= 0)
        R += u',' + QString::number(F.Nachkomma);
    return R;
}

bool Parse(const QString& Format, TVarFormat& F)
{
    QString Rest = Format;
    if (Rest.startsWith(u'[')) {
        const qsizetype Zu = Rest.indexOf(u']');
        // Without a closing bracket the whole remainder belongs to the text part, and no decimals
        // are read.
        QString Teil = Rest.mid(1, Zu < 0 ? -1 : Zu - 1);
        Rest = Zu < 0 ? QString() : Rest.mid(Zu + 1);
        if (Teil.startsWith(u'<') || IstZiffer(ZeichenAn(Teil, 0))) {
            F.TextTeil = true;
            const bool Rechts = Teil.startsWith(u'<');
            if (Rechts)
                Teil.remove(0, 1);
            qsizetype I = 0;
            // The comma has to be ruled out, because a minus also occurs in the other form.
            // "[<3,-4],2" goes to the second branch: start 3 from the right, 4 characters with
            // VXZeichenVonRechts, then 2 decimals. A single number as in "[5]" sets TextTeil and
            // keeps the default positions.
            if (Teil.contains(u'-') && !Teil.contains(u',')) {
                F.VonBis = true;
                F.VBVonRechts = Rechts;
                F.VBVon = Ziffernwert(Teil, I);
                I = Teil.indexOf(u'-') + 1;
                F.VBBis = Ziffernwert(Teil, I);
            } else if (Teil.contains(u',')) {
                F.VonBis = false;
                F.VXVonRechts = Rechts;
                F.VXVon = Ziffernwert(Teil, I);
                I = Teil.indexOf(u',') + 1;
                F.VXZeichenVonRechts = ZeichenAn(Teil, I) == u'-';
                if (F.VXZeichenVonRechts)
                    ++I;
                F.VXZeichen = Ziffernwert(Teil, I);
            }
        }
    }
    if (Rest.startsWith(u',') && IstZiffer(ZeichenAn(Rest, 1)))
        F.Nachkomma = ZeichenAn(Rest, 1).unicode() - u'0';
    return true;
}

// ---------------------------------------------------------------- codes

QString CodePraefix(TProgFunc Func)
{
    switch (Func) {
    case pfTagesdatum:
        return QStringLiteral("{&");
    case pfDruckdatum:
        return QStringLiteral("{%");
    case pfUhrzeit:
        return QStringLiteral("{!");
    case pfKWTagesdatum:
        return QStringLiteral("{/");
    case pfKWDruckdatum:
        return QStringLiteral("{\\");
    case pfZufall:
        return QStringLiteral("{?");
    case pfZaehlerA:
    case pfZaehlerB:
    case pfZaehlerC:
    case pfZaehlerD:
        // Relies on the four counters following each other in the enum, as CodeFunktion does for
        // the way back.
        return QStringLiteral("{#") + QChar(u'A' + (Func - pfZaehlerA));
    }
    return QString();
}

// On false Func and Format stay as they were. "{#B3+1}" gives pfZaehlerB and the format "3+1".
bool CodeFunktion(const QString& Code, TProgFunc& Func, QString& Format)
{
    if (ZeichenAn(Code, 0) != u'{')
        return false;
    qsizetype Start = 2;
    switch (ZeichenAn(Code, 1).unicode()) {
    case u'&':
        Func = pfTagesdatum;
        break;
    case u'%':
        Func = pfDruckdatum;
        break;
    case u'!':
        Func = pfUhrzeit;
        break;
    case u'/':
        Func = pfKWTagesdatum;
        break;
    case u'\\':
        Func = pfKWDruckdatum;
        break;
    case u'?':
        Func = pfZufall;
        break;
    case u'#':
        // A "#" without a letter from A to D means counter A, and the format then begins right
        // behind the "#": "{#3}" gives "3".
        Func = pfZaehlerA;
        if (ZeichenAn(Code, 2) >= u'A' && ZeichenAn(Code, 2) <= u'D') {
            Func = TProgFunc(pfZaehlerA + (ZeichenAn(Code, 2).unicode() - u'A'));
            Start = 3;
        }
        break;
    default:
        return false;
    }
    const qsizetype Zu = Code.indexOf(u'}', Start);
    Format = Code.mid(Start, Zu < 0 ? -1 : Zu - Start);
    return true;
}

// "{$Preis[1-3],2}" gives the name "Preis" and the rest "[1-3],2", which is what Parse reads for a
// TVarFormat. The name may be empty, and without "}" the rest runs to the end of the code.
bool CodeVariable(const QString& Code, QString& Name, QString& Anweisung)
{
    if (!Code.startsWith(QStringLiteral("{$")))
        return false;
    qsizetype I = 2;
    while (I < Code.size() && Code.at(I) != u',' && Code.at(I) != u'[' && Code.at(I) != u'}')
        ++I;
    Name = Code.mid(2, I - 2);
    const qsizetype Zu = Code.indexOf(u'}', I);
    Anweisung = Code.mid(I, Zu < 0 ? -1 : Zu - I);
    return true;
}
