/*
 * Replaces codes of the form "{" + letter + format + "}" in a text by dates, times, week numbers,
 * counters, random numbers and variable values. The public overloads all lead to Expand, which
 * scans the text once and hands each "{" to CodeAlsText, where the letter picks a handler.
 * Handlers share one protocol: Pos stands on "{" at entry and is moved to the closing "}" on
 * success, while false leaves the brace in the output as ordinary text. Print date, print time and
 * counters come from one context, either the caller's or one filled by ProgrammLaufwerte from the
 * running print or the document settings. "&" and "/" read the replaceable clock instead.
 */
#include "variables/AutoText.h"
#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"

#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "graphics/Colors.h"
#include "graphics/PaintContext.h"
#include "variables/Ausdruck.h"
#include "variables/TextAusdruck.h"
#include "variables/Variablen.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>
#include <limits>


namespace {

constexpr char16_t kGeviertstrich = 0x2014;
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Read by Jetzt, so a clock set here moves the "&" and "/" codes. "%", "\" and "!" show the print
// date and print time of the context and do not follow it.
TUhr gUhr;

// The character at 0-based I, 0 outside the text.
QChar At(const QString& S, qsizetype I)
{
    // The bounds check lets the parsers look one or two characters ahead without testing the
    // length first: the 0 returned past the end matches no digit, sign or brace, so a truncated
    // code simply fails to parse.
    return I >= 0 && I < S.size() ? S.at(I) : QChar(0);
}

bool IsAsciiDigit(QChar C)
{
    return C >= u'0' && C <= u'9';
}

// The digits from I on, saturated to 32 bits; I ends after them.
int32_t Ziffern(const QString& S, qsizetype& I)
{
    int64_t N = 0;
    while (IsAsciiDigit(At(S, I))) {
        // The sum is formed in 64 bits before it is capped, so it cannot overflow: once N has
        // reached 2147483647, further digits are consumed but leave it there.
        N = std::min<int64_t>(N * 10 + (S.at(I).unicode() - u'0'), kMaxInt);
        ++I;
    }
    return int32_t(N);
}

// The sign is not counted in Width: -5 with width 2 gives "-05". Width 0 means no padding.
QString ZeroPad(int64_t Value, int32_t Width)
{
    QString Digits = QString::number(Value < 0 ? -Value : Value);
    if (Digits.size() < Width)
        Digits.prepend(QString(Width - Digits.size(), u'0'));
    return Value < 0 ? u'-' + Digits : Digits;
}

// Months added with the day clamped to the new month's end; out of range stays invalid.
QDate PlusMonate(const QDate& D, int64_t Monate)
{
    // The limit is checked before the cast to int. A saturated year offset times 12 is about 25.8
    // billion months, which fits the 64-bit parameter but not an int.
    if (!D.isValid() || std::llabs(Monate) > 12LL * 1000000)
        return QDate();
    return D.addMonths(int(Monate));
}

QDate PlusTage(const QDate& D, int64_t Tage)
{
    if (!D.isValid() || std::llabs(Tage) > 366LL * 1000000)
        return QDate();
    return D.addDays(Tage);
}

// ---------------------------------------------------------------- date code

enum TEinheit { eKeine, eTag, eMonat, eJahr };

// One piece of the output: either a run of Anzahl equal unit letters, or, with eKeine, the literal
// Text. An eKeine piece with empty Text prints nothing and merely ends a run.
struct TDatumTeil
{
    TEinheit Einheit = eKeine;
    int32_t Anzahl = 0;
    QString Text;
};

TEinheit DatumEinheit(QChar C)
{
    switch (C.toUpper().unicode()) {
    case u'T':
        return eTag;
    case u'M':
        return eMonat;
    case u'J':
        return eJahr;
    default:
        return eKeine;
    }
}

// Writes Date with Format (the text between the code letter and "}"); false when not recognised.
bool DatumFormat(TDateTime Date, const QString& Format, QString& Result)
{
    // Result is appended to only after the format and the shifted date have both proved valid, so
    // a false return leaves it unchanged.
    QDate D = DateOf(Date);
    if (!D.isValid())
        return false;
    const QLocale Loc;
    if (Format.isEmpty()) {
        Result += Loc.toString(D, FormatSettings.ShortDateFormat);
        return true;
    }
    // The format is first split into pieces and offsets and written afterwards, because an offset
    // at the end, as in "TT.MM.JJJJ+1", also changes the parts before it.
    std::vector<TDatumTeil> Teile;
    int64_t Offset[4] = {};
    TEinheit Aktuell = eKeine;
    for (qsizetype I = 0; I < Format.size();) {
        const QChar C = Format.at(I);
        const TEinheit E = DatumEinheit(C);
        if (E != eKeine) {
            if (Teile.empty() || Teile.back().Einheit != E || Aktuell != E)
                Teile.push_back({E, 0, {}});
            ++Teile.back().Anzahl;
            Aktuell = E;
            ++I;
            continue;
        }
        // A sign is an offset only when a digit follows; otherwise "-" is a literal, as in
        // "TT-MM". The offset belongs to the unit directly before it, and since a literal clears
        // Aktuell, "T.+1" is rejected. A second offset for the same unit replaces the first.
        if ((C == u'+' || C == u'-') && IsAsciiDigit(At(Format, I + 1))) {
            if (Aktuell == eKeine)
                return false;
            ++I;
            const int32_t N = Ziffern(Format, I);
            Offset[Aktuell] = C == u'-' ? -int64_t(N) : N;
            // A later unit letter of the same kind starts a new run.
            Teile.push_back({eKeine, 0, {}});
            continue;
        }
        QString Lit;
        if (C == u' ' || C == u'.' || C == u'|' || C == u'/')
            Lit = C;
        else if (C == u'\\')
            Lit = FormatSettings.DateSeparator;
        else if (C == QChar(kGeviertstrich) || C == u'-')
            Lit = QStringLiteral("-");
        else
            return false;
        Teile.push_back({eKeine, 0, Lit});
        Aktuell = eKeine;
        ++I;
    }
    // The order matters because adding months clamps the day. 30 January with one day and one
    // month added becomes 31 January, then 28 February in a common year; months first would end on
    // 1 March. An invalid intermediate date passes through the remaining steps and is caught
    // below.
    D = PlusTage(D, Offset[eTag]);
    D = PlusMonate(D, Offset[eMonat]);
    D = PlusMonate(D, Offset[eJahr] * 12);
    if (!D.isValid())
        return false;
    // The length of a run picks the form: T gives "5", TT "05", TTT the short weekday name and
    // four or more the long one; months work alike. Up to two J give a two-digit year, more give
    // four digits.
    for (const TDatumTeil& T : Teile) {
        switch (T.Einheit) {
        case eTag:
            Result += T.Anzahl == 1   ? QString::number(D.day())
                      : T.Anzahl == 2 ? ZeroPad(D.day(), 2)
                                      : Loc.dayName(D.dayOfWeek(), T.Anzahl == 3 ? QLocale::ShortFormat
                                                                                 : QLocale::LongFormat);
            break;
        case eMonat:
            Result += T.Anzahl == 1   ? QString::number(D.month())
                      : T.Anzahl == 2 ? ZeroPad(D.month(), 2)
                                      : Loc.monthName(D.month(), T.Anzahl == 3 ? QLocale::ShortFormat
                                                                               : QLocale::LongFormat);
            break;
        case eJahr:
            Result += T.Anzahl <= 2 ? ZeroPad(std::abs(D.year()) % 100, 2) : ZeroPad(D.year(), 4);
            break;
        default:
            Result += T.Text;
            break;
        }
    }
    return true;
}

// The format between the code letter at Pos + 1 and the next "}"; Ende is that "}".
bool CodeFormat(const QString& S, qsizetype Pos, QString& Format, qsizetype& Ende)
{
    // The search starts behind the code letter, so "{%}" yields an empty format, which the date,
    // time and week codes take as their default form.
    Ende = S.indexOf(u'}', Pos + 2);
    if (Ende < 0)
        return false;
    Format = S.mid(Pos + 2, Ende - Pos - 2);
    return true;
}

bool DatumAlsText(const QString& S, qsizetype& Pos, QString& Result, TDateTime Date)
{
    QString Format;
    qsizetype Ende;
    if (!CodeFormat(S, Pos, Format, Ende) || !DatumFormat(Date, Format, Result))
        return false;
    // Pos moves only now, when the whole code has been accepted; a caller seeing false can go on
    // from the "{".
    Pos = Ende;
    return true;
}

// ---------------------------------------------------------------- time code

bool ZeitAlsText(const QString& S, qsizetype& Pos, QString& Result, TDateTime Zeit)
{
    QString Format;
    qsizetype Ende;
    if (!CodeFormat(S, Pos, Format, Ende))
        return false;
    const QTime Basis = TimeOf(Zeit);
    if (!Basis.isValid())
        return false;
    if (Format.isEmpty()) {
        Result += QLocale().toString(Basis, FormatSettings.ShortTimeFormat);
        Pos = Ende;
        return true;
    }
    // Units: 0 hour, 1 minute, 2 second.
    struct TTeil
    {
        int32_t Einheit;
        int32_t Anzahl;
        QString Text;
    };
    std::vector<TTeil> Teile;
    int64_t Offset[3] = {};
    int32_t Aktuell = -1;
    for (qsizetype I = 0; I < Format.size();) {
        const QChar C = Format.at(I);
        const char16_t U = C.toUpper().unicode();
        const int32_t E = U == u'H' ? 0 : U == u'M' ? 1 : U == u'S' ? 2 : -1;
        if (E >= 0) {
            if (Teile.empty() || Teile.back().Einheit != E || Aktuell != E)
                Teile.push_back({E, 0, {}});
            ++Teile.back().Anzahl;
            Aktuell = E;
            ++I;
            continue;
        }
        // Unlike in the date code, a literal does not clear Aktuell here, so "HH:+1" still shifts
        // the hour.
        if ((C == u'+' || C == u'-') && IsAsciiDigit(At(Format, I + 1))) {
            if (Aktuell < 0)
                return false;
            ++I;
            const int32_t N = Ziffern(Format, I);
            Offset[Aktuell] = C == u'-' ? -int64_t(N) : N;
            Teile.push_back({-1, 0, {}});
            continue;
        }
        QString Lit;
        if (C == u' ' || C == u'\\' || C == u'|' || C == u'/' || C == u':' || C == u'-')
            Lit = C;
        else if (C == u';')
            Lit = FormatSettings.TimeSeparator;
        else
            return false;
        Teile.push_back({-1, 0, Lit});
        ++I;
    }
    // The sum is in seconds, so a minute offset carries into the hour, and it wraps within one day
    // without touching any date. 23:30 with "HH+1" is 84600 + 3600 = 88200, modulo 86400 leaves
    // 1800, and the code shows "00".
    int64_t Sekunden = Basis.msecsSinceStartOfDay() / 1000 + Offset[0] * 3600 + Offset[1] * 60 + Offset[2];
    Sekunden %= 86400;
    // The remainder of a negative number is negative in C++: 00:15 less one hour is -2700, and
    // adding a day gives 83700, which is 23:15.
    if (Sekunden < 0)
        Sekunden += 86400;
    const int64_t Werte[3] = {Sekunden / 3600, Sekunden / 60 % 60, Sekunden % 60};
    for (const TTeil& T : Teile)
        Result += T.Einheit < 0 ? T.Text : T.Anzahl == 1 ? QString::number(Werte[T.Einheit]) : ZeroPad(Werte[T.Einheit], 2);
    Pos = Ende;
    return true;
}

// ---------------------------------------------------------------- week code

bool WocheAlsText(const QString& S, qsizetype& Pos, QString& Result, TDateTime Date)
{
    QString Format;
    qsizetype Ende;
    if (!CodeFormat(S, Pos, Format, Ende))
        return false;
    QDate D = DateOf(Date);
    if (!D.isValid())
        return false;
    int32_t Wochen = 0, Jahre = 0;
    int64_t WochenOffset = 0, JahresOffset = 0;
    QString Trenner;
    qsizetype ErstesJ = -1, ErstesW = -1;
    if (Format.isEmpty()) {
        Wochen = 2;
        Jahre = 4;
        Trenner = QStringLiteral("/");
    }
    // 1 week, 2 year.
    int32_t Aktuell = 0;
    // Letters are only counted here, not turned into pieces: the result is put together below from
    // one week, one separator and one year. A blank, "/" or "|" replaces the separator collected
    // so far, while "-" is appended to it.
    for (qsizetype I = 0; I < Format.size();) {
        const QChar C = Format.at(I);
        if (C == u'W' || C == u'w') {
            if (C == u'W' && ErstesW < 0)
                ErstesW = I;
            ++Wochen;
            Aktuell = 1;
            ++I;
        } else if (C == u'J' || C == u'j') {
            if (C == u'J' && ErstesJ < 0)
                ErstesJ = I;
            ++Jahre;
            Aktuell = 2;
            ++I;
        } else if ((C == u'+' || C == u'-') && IsAsciiDigit(At(Format, I + 1))) {
            if (Aktuell == 0)
                return false;
            ++I;
            const int32_t N = Ziffern(Format, I);
            (Aktuell == 1 ? WochenOffset : JahresOffset) = C == u'-' ? -int64_t(N) : N;
        } else if (C == u' ' || C == u'/' || C == u'|') {
            Trenner = C;
            ++I;
        } else if (C == u'-') {
            Trenner += C;
            ++I;
        } else {
            return false;
        }
    }
    // A week letter is required; a format with the year alone is not a week code.
    if (Wochen == 0)
        return false;
    D = PlusTage(D, WochenOffset * 7);
    D = PlusMonate(D, JahresOffset * 12);
    if (!D.isValid())
        return false;
    int Jahr = 0;
    // The year must be the one weekNumber reports, not D.year(), because ISO weeks cross the turn
    // of the year. 30 December 2024 lies in week 1 of 2025, so the default form gives "01/2025".
    const int Woche = D.weekNumber(&Jahr);
    const QString WText = Wochen == 1 ? QString::number(Woche) : Wochen == 2 ? ZeroPad(Woche, 2) : QString();
    const QString JText = Format.isEmpty() ? ZeroPad(Jahr, 2)
                                           : QString::number(Jahre < 3 ? std::abs(Jahr) % 100 : Jahr);
    if (Jahre > 0 && ErstesJ >= 0 && (ErstesW < 0 || ErstesJ < ErstesW))
        Result += JText + Trenner + WText;
    else
        Result += WText + Trenner + (Jahre > 0 ? JText : QString());
    Pos = Ende;
    return true;
}

// ---------------------------------------------------------------- counter and random codes

bool ZaehlerWertAlsText(const QString& S, qsizetype& Pos, QString& Result, const TPaintContext& Werte)
{
    // Syntax after "{#": an optional counter letter A to D, itself optionally followed by S
    // (start) or E (end), then an optional width 2 to 9, an optional signed offset and "}".
    // Without a letter, counter A is shown. With counter A at 7, "{#A3+10}" gives "017".
    qsizetype I = Pos + 2;
    int32_t Nr = 0;
    QChar Art;
    if (At(S, I) >= u'A' && At(S, I) <= u'D') {
        Nr = At(S, I).unicode() - u'A';
        ++I;
        if (At(S, I) == u'S' || At(S, I) == u'E')
            Art = S.at(I++);
    }
    const auto Folge = [&](qsizetype J) { return At(S, J) == u'+' || At(S, J) == u'-' || At(S, J) == u'}'; };
    int32_t Breite = 0;
    // The digit counts as a width only if a sign or "}" comes next, so "{#A25}" is not taken for
    // width 2 and stays as text.
    if (At(S, I) >= u'2' && At(S, I) <= u'9' && Folge(I + 1))
        Breite = S.at(I++).unicode() - u'0';
    if (!Folge(I))
        return false;
    int64_t Offset = 0;
    qsizetype Ende = I;
    if (At(S, I) != u'}') {
        Ende = S.indexOf(u'}', I);
        if (Ende < 0)
            return false;
        bool Ok = false;
        const int32_t N = S.mid(I + 1, Ende - I - 1).toInt(&Ok);
        // Offset keeps its 0 when the text behind the sign is not a 32-bit number.
        if (Ok)
            Offset = At(S, I) == u'-' ? -int64_t(N) : N;
    }
    int64_t Wert = Werte.Zaehlerstand[size_t(Nr)];
    if (Art == u'S') {
        Wert = Werte.Zaehlerstart[size_t(Nr)];
    } else if (Art == u'E') {
        // A counter without an end has no number to show, so a dash stands in for it and width and
        // offset are ignored.
        if (Werte.Zaehlerende[size_t(Nr)] == ZaehlerOhneEnde) {
            Result += QChar(kGeviertstrich);
            Pos = Ende;
            return true;
        }
        Wert = Werte.Zaehlerende[size_t(Nr)];
    }
    Result += ZeroPad(Wert + Offset, Breite);
    Pos = Ende;
    return true;
}

// Syntax after "{?": an optional 0 for padding, an optional digit count 1 to 9 and "}". For a
// drawn 42, "{?04}" gives "0042" and "{?4}" gives "42".
bool ZufallAlsText(const QString& S, qsizetype& Pos, QString& Result)
{
    qsizetype I = Pos + 2;
    const bool Auffuellen = At(S, I) == u'0';
    if (Auffuellen)
        ++I;
    int32_t Stellen = 0;
    if (At(S, I) >= u'1' && At(S, I) <= u'9')
        Stellen = S.at(I++).unicode() - u'0';
    if (At(S, I) != u'}')
        return false;
    const bool MitStellen = Stellen > 0;
    // Without a digit count the length itself is drawn first, 1 to 9, which takes an additional
    // number from the shared generator. Such a value is not padded, even for "{?0}".
    if (!MitStellen)
        Stellen = ZufallZahl(9) + 1;
    int32_t Bereich = 1;
    // At most nine digits keep Bereich at 1000000000, which still fits 32 bits; a tenth would
    // overflow.
    for (int32_t K = 0; K < Stellen; ++K)
        Bereich *= 10;
    const int32_t Zahl = ZufallZahl(Bereich);
    Result += MitStellen && Auffuellen ? ZeroPad(Zahl, Stellen) : QString::number(Zahl);
    Pos = I;
    return true;
}

// ---------------------------------------------------------------- variable code

QString Fehlertext(const QString& Name, const Exception& E)
{
    if (E.Message().startsWith(u'?'))
        return E.Message();
    return u'?' + Name + QStringLiteral(": ") + E.Message();
}

// Kontext: the paint context the variable is evaluated for, none for the program's state.
bool VariableAlsText(const QString& S, qsizetype& Pos, QString& Result, bool Sicher,
                     const TPaintContext* Kontext)
{
    // Syntax after "{$": the name, an optional excerpt in "[...]", an optional comma with one
    // digit for the decimals, and "}". The syntax is checked to the end before the variable is
    // looked up, so a malformed code evaluates nothing.
    qsizetype I = Pos + 2;
    const qsizetype NameStart = I;
    while (I < S.size() && S.at(I) != u',' && S.at(I) != u'[' && S.at(I) != u'}')
        ++I;
    if (I >= S.size() || I == NameStart)
        return false;
    const QString Name = S.mid(NameStart, I - NameStart);
    QString Form;
    bool MitForm = false;
    if (S.at(I) == u'[') {
        const qsizetype Zu = S.indexOf(u']', I + 1);
        if (Zu < 0)
            return false;
        Form = S.mid(I + 1, Zu - I - 1);
        MitForm = true;
        I = Zu + 1;
    }
    int32_t Nachkomma = -1;
    if (At(S, I) == u',') {
        if (!IsAsciiDigit(At(S, I + 1)))
            return false;
        Nachkomma = At(S, I + 1).unicode() - u'0';
        I += 2;
    }
    if (At(S, I) != u'}')
        return false;
    // An unknown name is not a fault: the code stays in the text as written, in both the raising
    // and the safe form.
    TVarBasis* Var = VarListeOf(Kontext).Find(Name);
    if (!Var)
        return false;
    QString T;
    try {
        T = Var->AktValue(Kontext);
    } catch (const Exception& E) {
        if (!Sicher)
            throw;
        // The message replaces the value directly, without excerpt or decimals. The code counts as
        // recognised, so Pos moves to its end.
        Result += Fehlertext(Name, E);
        Pos = I;
        return true;
    }
    // The excerpt is cut before the decimals are applied, so rounding acts on the part cut out.
    // Text that is not a number in the locale's format stays as it is.
    if (MitForm)
        T = TextAusschnitt(T, Form);
    double Wert = 0;
    if (Nachkomma >= 0 && TextToFloat(T, Wert))
        T = FloatToStrF(Wert, Nachkomma);
    Result += T;
    Pos = I;
    return true;
}

// Werte supplies print date, print time and counters and must exist; Kontext only reaches the
// variables and may be null. S must hold a character at Pos + 1, which Expand guarantees. A letter
// added here also belongs in IstCodeBuchstabe, or FindAutoTextCode will not find its codes.
bool CodeAlsText(const QString& S, qsizetype& Pos, QString& Result, bool Sicher, const TPaintContext& Werte,
                 const TPaintContext* Kontext)
{
    switch (S.at(Pos + 1).unicode()) {
    case u'!':
        return ZeitAlsText(S, Pos, Result, Werte.Druckzeit);
    case u'#':
        return ZaehlerWertAlsText(S, Pos, Result, Werte);
    case u'$':
        return VariableAlsText(S, Pos, Result, Sicher, Kontext);
    case u'%':
        return DatumAlsText(S, Pos, Result, Werte.Druckdatum);
    case u'&':
        return DatumAlsText(S, Pos, Result, Jetzt());
    case u'/':
        return WocheAlsText(S, Pos, Result, Jetzt());
    case u'?':
        return ZufallAlsText(S, Pos, Result);
    case u'\\':
        return WocheAlsText(S, Pos, Result, Werte.Druckdatum);
    default:
        return false;
    }
}

// Werte: the context of a run, or none for the program's values; Kontext: the paint context, if any.
QString Expand(const QString& Text, bool Sicher, const TPaintContext* Werte, const TPaintContext* Kontext)
{
    const qsizetype Erste = Text.indexOf(u'{');
    // The shortest code has three characters, so a first "{" among the last two cannot begin one.
    // Leaving here also spares plain text the lookup of the program's values.
    if (Erste < 0 || Erste >= Text.size() - 2)
        return Text;
    // Fetched once per call, so all codes in a text show the same counter state. Programm must
    // outlive the loop, as Werte points to it.
    const TPaintContext Programm = Werte ? TPaintContext{} : ProgrammLaufwerte();
    if (!Werte)
        Werte = &Programm;
    QString Result = Text.left(Erste);
    Result.reserve(Text.size());
    for (qsizetype I = Erste; I < Text.size(); ++I) {
        if (Text.at(I) == u'{' && I + 2 < Text.size()) {
            qsizetype Pos = I;
            QString Wert;
            // Values go to Result and are not scanned again, so a variable whose value contains
            // "{%}" shows those characters. After a failure only the "{" is copied and the scan
            // resumes behind it, which lets the inner code of "{x{%}" still expand.
            if (CodeAlsText(Text, Pos, Wert, Sicher, *Werte, Kontext)) {
                Result += Wert;
                I = Pos;
                continue;
            }
        }
        Result += Text.at(I);
    }
    return Result;
}

bool IstCodeBuchstabe(QChar C)
{
    return QStringLiteral("!#$%&/?\\").contains(C);
}

} // namespace

QString ExpandAutoText(const QString& Text)
{
    return Expand(Text, false, nullptr, nullptr);
}

QString ExpandAutoTextSafe(const QString& Text)
{
    return Expand(Text, true, nullptr, nullptr);
}

// A context without Laufwerte set still decides how variables are evaluated, but counters, print
// date and print time then come from ProgrammLaufwerte.
QString ExpandAutoText(const QString& Text, const TPaintContext& Context)
{
    return Expand(Text, false, Context.Laufwerte ? &Context : nullptr, &Context);
}

QString ExpandAutoTextSafe(const QString& Text, const TPaintContext& Context)
{
    return Expand(Text, true, Context.Laufwerte ? &Context : nullptr, &Context);
}

TPaintContext ProgrammLaufwerte()
{
    return ProgrammLaufwerte(TQorDocument::Current());
}

TPaintContext ProgrammLaufwerte(const TQorDocument& Doc)
{
    TPaintContext C;
    // Marks the result as carrying run values, so that passing it to ExpandAutoText uses these
    // counters instead of fetching the program's again.
    C.Laufwerte = true;
    // An active run steps its counters in its own context, so its values take precedence; the
    // document's settings would show a different state while it runs.
    if (const TPaintContext* Lauf = Doc.VarListe().LaufKontext(); Lauf && Lauf->Laufwerte) {
        C.Zaehlerstand = Lauf->Zaehlerstand;
        C.Zaehlerstart = Lauf->Zaehlerstart;
        C.Zaehlerende = Lauf->Zaehlerende;
        C.Zaehlerschritt = Lauf->Zaehlerschritt;
        C.ZaehlerAktiv = Lauf->ZaehlerAktiv;
        C.Druckzeit = Lauf->Druckzeit;
        C.Druckdatum = Lauf->Druckdatum;
        C.KopienJeEtikett = Lauf->KopienJeEtikett;
        return C;
    }
    const TDruckEinstellungen& E = Doc.DruckEinstellungen();
    const std::array<TDruckZaehler, 4>& Z = E.Zaehler;
    for (size_t I = 0; I < 4; ++I) {
        C.Zaehlerstand[I] = Z[I].AktWert;
        C.Zaehlerstart[I] = Z[I].StartWert;
        C.Zaehlerende[I] = Z[I].EndWert;
        C.Zaehlerschritt[I] = Z[I].Delta;
        C.ZaehlerAktiv[I] = Z[I].Speichern;
    }
    C.Druckzeit = E.Druckzeit;
    C.Druckdatum = E.Druckdatum;
    C.KopienJeEtikett = E.KopienJeEtikett;
    return C;
}

bool FindAutoTextCode(const QString& Text, int32_t SelStart, int32_t SelLength, int32_t& Start,
                      int32_t& Length)
{
    SelStart = std::clamp<int32_t>(SelStart, 0, int32_t(std::min<qsizetype>(Text.size(), kMaxInt)));
    SelLength = std::clamp<int32_t>(SelLength, 0, int32_t(Text.size() - SelStart));
    // A caret lies between characters, so the search for "{" begins with the one to its left. In
    // "ab{$X}c" the caret at 4 finds the code with Start 3 and Length 4, while at 2, before the
    // brace, it finds none. A selection starts the search at its own first character, so a
    // selected "{" counts.
    qsizetype Von = SelStart - 1;
    if (SelLength > 0) {
        const QString Sel = Text.mid(SelStart, SelLength);
        const bool EinCode = Sel.startsWith(u'{') && Sel.endsWith(u'}') && Sel.count(u'{') == 1 &&
                             Sel.count(u'}') == 1;
        // A selection may be one whole code or a fragment of one; anything else holding both kinds
        // of brace is ambiguous and rejected.
        if (!EinCode && Sel.contains(u'{') && Sel.contains(u'}'))
            return false;
        Von = SelStart;
    }
    const qsizetype Zu = Text.indexOf(u'}', SelStart);
    // The test on Von is needed for a caret at 0: lastIndexOf takes -1 as the last character and
    // would search the text from its end.
    if (Zu < 0 || Von < 0)
        return false;
    const qsizetype Auf = Text.lastIndexOf(u'{', Von);
    if (Auf < 0 || !IstCodeBuchstabe(At(Text, Auf + 1)))
        return false;
    // A caret behind one code and before the next finds neither.
    const QString Innen = Text.mid(Auf + 1, Zu - Auf - 1);
    if (Innen.contains(u'{') || Innen.contains(u'}'))
        return false;
    Start = int32_t(Auf + 1);
    Length = int32_t(Zu - Auf + 1);
    return true;
}

// An invalid date or a format that is not recognised gives an empty string, since the result of
// DatumFormat is not passed on.
QString FormatDatum(TDateTime Date, const QString& Format)
{
    QString Result;
    DatumFormat(Date, Format, Result);
    return Result;
}

void SetUhr(TUhr Uhr)
{
    gUhr = std::move(Uhr);
}

TDateTime Jetzt()
{
    if (gUhr)
        return gUhr();
    // A TDateTime counts days, so the time of day is added as a fraction: milliseconds since
    // midnight divided by the 86400000 of a day, 0.5 at noon.
    return DateToDateTime(Today()) + QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
}

int32_t ZufallZahl(int32_t N)
{
    return Random(N);
}
