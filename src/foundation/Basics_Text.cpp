// Text, number, format and list routines of Basics.
#include "foundation/Basics.h"

#include "foundation/StringList.h"
#include "foundation/TextBetween.h"

#include <QtCore/QCollator>
#include <QtCore/QIODevice>
#include <QtCore/QLocale>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>
#include <utility>

namespace {

[[noreturn]] void FormatError(const QString& fmt)
{
    throw EConvertError(
        QStringLiteral("Das Format \"%1\" ist ungültig oder passt nicht zu den Argumenten.").arg(fmt));
}

// Inserts sep after every third digit from the right.
QString GroupDigits(const QString& digits, QChar sep)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(sep);
        out.append(digits.at(i));
    }
    return out;
}

uint64_t Magnitude(int64_t v)
{
    return v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

QString PadZeros(QString digits, int32_t precision)
{
    if (precision > digits.size())
        digits.prepend(QString(precision - digits.size(), u'0'));
    return digits;
}

// The number with the given decimals in FormatSettings, with or without thousands separators.
QString FormatNumber(double value, int32_t decimals, bool grouped = true)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString text = QString::number(std::fabs(value), 'f', decimals);
    QString fraction;
    if (const qsizetype dot = text.indexOf(u'.'); dot >= 0) {
        fraction = text.mid(dot + 1);
        text.truncate(dot);
    }
    QString out = grouped ? GroupDigits(text, FormatSettings.ThousandSeparator) : text;
    if (!fraction.isEmpty())
        out += FormatSettings.DecimalSeparator + fraction;
    const bool zero = std::all_of(out.begin(), out.end(), [](QChar c) { return !c.isDigit() || c == u'0'; });
    return value < 0 && !zero ? u'-' + out : out;
}

// Removes the characters up to code 32 at both ends.
QString TrimBlanks(const QString& s)
{
    qsizetype first = 0, last = s.size();
    while (first < last && s.at(first).unicode() <= 32)
        ++first;
    while (last > first && s.at(last - 1).unicode() <= 32)
        --last;
    return s.mid(first, last - first);
}

QChar TruncatedChar(float v)
{
    const double t = std::trunc(static_cast<double>(v));
    const int64_t n = std::isfinite(t) ? static_cast<int64_t>(std::clamp(t, -1e18, 1e18)) : 0;
    return QChar(static_cast<char16_t>(static_cast<uint64_t>(n) & 0xFFFF));
}

} // namespace

// ---------------------------------------------------------------- formatting

QString Format(TFormatText Fmt, std::initializer_list<TFormatArg> Args)
{
    return FormatStored(QString::fromUtf8(Fmt.Text()),
                        std::span<const TFormatArg>(Args.begin(), Args.size()));
}

QString FormatStored(const QString& fmt, std::span<const TFormatArg> Args)
{
    auto arg = Args.begin();
    auto nextArg = [&]() -> const TFormatArg& {
        if (arg == Args.end())
            FormatError(fmt);
        return *arg++;
    };
    auto isInt = [](const TFormatArg& a) {
        return a.Kind() == TFormatArg::fkInt32 || a.Kind() == TFormatArg::fkInt64;
    };

    QString out;
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt.at(i);
        if (c != u'%') {
            out.append(c);
            continue;
        }
        if (++i >= fmt.size())
            FormatError(fmt);
        if (fmt.at(i) == u'%') {
            out.append(u'%');
            continue;
        }
        int32_t precision = -1;
        if (fmt.at(i) == u'.') {
            if (++i >= fmt.size())
                FormatError(fmt);
            if (fmt.at(i) == u'*') {
                const TFormatArg& p = nextArg();
                if (!isInt(p))
                    FormatError(fmt);
                precision = static_cast<int32_t>(std::clamp<int64_t>(p.Int(), -1, 1024));
                ++i;
            } else {
                precision = 0;
                while (i < fmt.size() && fmt.at(i).isDigit() && precision < 1024)
                    precision = precision * 10 + fmt.at(i++).digitValue();
            }
            if (i >= fmt.size())
                FormatError(fmt);
        }
        const TFormatArg& a = nextArg();
        switch (fmt.at(i).toLower().unicode()) {
        case u'd': {
            if (!isInt(a))
                FormatError(fmt);
            const QString digits = PadZeros(QString::number(Magnitude(a.Int())), precision);
            out += a.Int() < 0 ? u'-' + digits : digits;
            break;
        }
        case u'x': {
            if (!isInt(a))
                FormatError(fmt);
            const uint64_t bits = a.Kind() == TFormatArg::fkInt32
                                      ? static_cast<uint32_t>(static_cast<int32_t>(a.Int()))
                                      : static_cast<uint64_t>(a.Int());
            out += PadZeros(QString::number(bits, 16).toUpper(), precision);
            break;
        }
        case u's':
            if (a.Kind() != TFormatArg::fkString)
                FormatError(fmt);
            out += precision >= 0 ? a.String().left(precision) : a.String();
            break;
        case u'f':
        case u'n': {
            if (a.Kind() == TFormatArg::fkString)
                FormatError(fmt);
            const double v = a.Kind() == TFormatArg::fkFloat ? a.Float() : static_cast<double>(a.Int());
            out += FormatNumber(v, precision >= 0 ? std::min(precision, 18) : 2, fmt.at(i).toLower() == u'n');
            break;
        }
        default:
            FormatError(fmt);
        }
    }
    return out;
}

// ---------------------------------------------------------------- text and numbers

QChar CharAt(const QString& S, int32_t Index)
{
    if (Index < 1 || Index > S.size())
        return QChar(u'\0');
    return S.at(Index - 1);
}

QString AddTrailingChar(const QString& S, QChar Ch)
{
    return S.endsWith(Ch) ? S : S + Ch;
}

QString RemoveTrailingChar(const QString& S, QChar Ch)
{
    return S.endsWith(Ch) ? S.left(S.size() - 1) : S;
}

bool IsDigit(QChar Ch)
{
    return Ch >= u'0' && Ch <= u'9';
}

bool IsNumeric(const QString& S)
{
    return std::all_of(S.begin(), S.end(), IsDigit);
}

QString RemoveChars(const QString& S, const QString& Chars)
{
    std::bitset<256> set;
    for (QChar c : Chars)
        if (c.unicode() <= 255)
            set.set(c.unicode());
    QString out;
    out.reserve(S.size());
    for (QChar c : S)
        if (c.unicode() > 255 || !set.test(c.unicode()))
            out.append(c);
    return out;
}

QString ExtractBetween(const QString& S, QChar StartChar, QChar EndChar)
{
    const qsizetype start = S.indexOf(StartChar);
    if (start < 0)
        return QString();
    const qsizetype end = S.indexOf(EndChar, start + 1);
    return end < 0 ? S.mid(start + 1) : S.mid(start + 1, end - start - 1);
}

QString GetDelimitedField(const QString& S, int32_t Index, QChar Sep)
{
    const QStringList fields = S.split(Sep);
    if (Index < 0 || Index >= fields.size())
        return QString();
    return TrimBlanks(fields.at(Index));
}

QString ExtractNumber(const QString& P, int32_t Start)
{
    QString out;
    for (qsizetype i = std::max<qsizetype>(Start, 1) - 1; i < P.size(); ++i) {
        const QChar c = P.at(i);
        if (IsDigit(c) || c == u'-')
            out.append(c);
        else if (c != FormatSettings.ThousandSeparator)
            break;
    }
    return out;
}

int32_t StrToIntDefEx(const QString& S, int32_t Default)
{
    bool ok = false;
    const int32_t value = ExtractNumber(S, 1).toInt(&ok, 10);
    return ok ? value : Default;
}

int32_t StrToIntFirst(const QString& S, int32_t Default)
{
    qsizetype i = 0;
    while (i < S.size() && !(IsDigit(S.at(i)) || S.at(i) == u'-'))
        ++i;
    const qsizetype from = i;
    while (i < S.size() && (IsDigit(S.at(i)) || S.at(i) == u'-'))
        ++i;
    bool ok = false;
    const int32_t value = S.mid(from, i - from).toInt(&ok, 10);
    return ok ? value : Default;
}

double StrToFloatDefEx(const QString& S, double Default)
{
    const QString s = TrimBlanks(S);
    QString c;
    qsizetype i = 0;
    auto digits = [&]() {
        const qsizetype from = i;
        while (i < s.size() && IsDigit(s.at(i)))
            c.append(s.at(i++));
        return i - from;
    };
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        c.append(s.at(i++));
    qsizetype mantissa = digits();
    if (i < s.size() && s.at(i) == FormatSettings.DecimalSeparator) {
        c.append(u'.');
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return Default;
    if (i < s.size() && (s.at(i) == u'e' || s.at(i) == u'E')) {
        c.append(u'e');
        ++i;
        if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
            c.append(s.at(i++));
        if (digits() == 0)
            return Default;
    }
    if (i != s.size())
        return Default;
    bool ok = false;
    const double value = QLocale::c().toDouble(c, &ok);
    return ok ? value : Default;
}

QString IntToStrThousands(int32_t N)
{
    const QString digits = GroupDigits(QString::number(Magnitude(N)), FormatSettings.ThousandSeparator);
    return N < 0 ? u'-' + digits : digits;
}

QString IntToStrZeroPad(int32_t Value, int32_t Width)
{
    return Format("%.*d", {Width, Value});
}

QString FormatFileSize(int64_t Bytes)
{
    if (Bytes <= 10239)
        return Format("%.0n Bytes", {static_cast<double>(Bytes)});
    if (Bytes / 1024 >= 1024)
        return Format("%.1n MB", {static_cast<double>(Bytes / 1024) / 1024.0});
    return Format("%.1n KB", {static_cast<double>(Bytes) / 1024.0});
}

QString IfThenStr(bool Cond, const QString& A, const QString& B)
{
    return Cond ? A : B;
}

int32_t IfThenInt(bool Cond, int32_t A, int32_t B)
{
    return Cond ? A : B;
}

bool IsInRangeOrZero(int32_t Value, int32_t Min, int32_t Max, bool ZeroAllowed)
{
    return (ZeroAllowed && Value == 0) || (Min <= Value && Value <= Max);
}

int32_t IMax(int32_t A, int32_t B)
{
    return A > B ? A : B;
}

int32_t IMin(int32_t A, int32_t B)
{
    return A < B ? A : B;
}

float IncSingle(float& X, float D)
{
    X = X + D;
    return X;
}

float DecSingle(float& X, float D)
{
    X = X - D;
    return X;
}

QString FirstLineEllipsis(const QString& S)
{
    const qsizetype cr = S.indexOf(u'\r');
    return cr < 0 ? S : S.left(cr) + QStringLiteral(" \u2026");
}

bool SameTextStart(const QString& S1, const QString& S2, int32_t Count)
{
    if (Count <= 0)
        return true;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator.compare(S1.left(Count), S2.left(Count)) == 0;
}

bool SameLeadingText(const QString& A, const QString& B, int32_t N)
{
    if (N < 0 || A.size() < N || B.size() < N)
        return false;
    return SameTextStart(A, B, N);
}

bool ReplaceBetweenTexts(const QString& Text, const QString& StartMarker, const QString& EndMarker, QString& Result,
                         bool WithMarkers, int32_t From, const QString& NewText)
{
    Result = Text;
    if (From == 0 || StartMarker.isEmpty() || EndMarker.isEmpty())
        return false;
    qsizetype start = -1;
    if (From > 0)
        start = Text.indexOf(StartMarker, qsizetype(From) - 1, Qt::CaseInsensitive);
    else
        start = Text.lastIndexOf(StartMarker, std::min<qsizetype>(qsizetype(-From) - 1, Text.size() - 1),
                                 Qt::CaseInsensitive);
    if (start < 0)
        return false;
    const qsizetype inner = start + StartMarker.size();
    const qsizetype end = Text.indexOf(EndMarker, inner, Qt::CaseInsensitive);
    if (end < 0)
        return false;
    if (WithMarkers)
        Result = Text.left(start) + NewText + Text.mid(end + EndMarker.size());
    else
        Result = Text.left(inner) + NewText + Text.mid(end);
    return true;
}

QString FloatArrayToStr(std::span<const float> Values, int32_t High)
{
    QString out;
    for (int64_t i = 0; i <= High && i < static_cast<int64_t>(Values.size()); ++i)
        out.append(TruncatedChar(Values[static_cast<size_t>(i)]));
    return out;
}

QByteArray FloatArrayToAnsiStr(std::span<const float> Values, int32_t High)
{
    QByteArray out;
    for (int64_t i = 0; i <= High && i < static_cast<int64_t>(Values.size()); ++i)
        out.append(static_cast<char>(TruncatedChar(Values[static_cast<size_t>(i)]).unicode() & 0xFF));
    return out;
}

// ---------------------------------------------------------------- lists

void SortStrings(TStrings& Strings)
{
    std::vector<std::pair<QString, void*>> entries;
    entries.reserve(static_cast<size_t>(Strings.Count()));
    for (int32_t i = 0; i < Strings.Count(); ++i)
        entries.emplace_back(Strings.Strings(i), Strings.Objects(i));
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    Strings.Clear();
    for (const auto& [text, object] : entries)
        Strings.AddObject(text, object);
}

uint32_t StreamChecksum(QIODevice* Stream)
{
    if (!Stream)
        return 0;
    if (!Stream->isSequential())
        Stream->seek(0);
    uint32_t sum = 0;
    QByteArray pending;
    while (true) {
        const QByteArray chunk = Stream->read(64 * 1024);
        if (chunk.isEmpty())
            break;
        pending += chunk;
        const qsizetype whole = pending.size() / 4 * 4;
        for (qsizetype i = 0; i < whole; i += 4) {
            const auto* b = reinterpret_cast<const uint8_t*>(pending.constData() + i);
            sum += uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        }
        pending.remove(0, whole);
    }
    return sum;
}
