/*
 * Keeps font style sets and CSS lengths as records, compares and streams them, and turns lengths
 * into text and back. A length is a unit plus a float; the units below hvtPixel carry no
 * meaningful number, and comparing, stepping and printing branch on that border. Text is parsed
 * into a record, stepped there and printed again with two decimals. Loading and saving mirror each
 * other value for value, so both must change together.
 */
#include "viewer/htmledit/HtmlStyles.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"

#include <QtCore/QVariant>

#include <algorithm>

// Indexed by THtmlValueType, so the order must follow that enumeration.
const char* const HtmlValueUnits[HtmlValueTypeCount] = {"", "", "px", "pt", "%", "em", "ex", "mm", "cm", "pc", "in"};

const QString DefaultFontFamily = QStringLiteral("(Standardschriftart)");
const QString UnspecifiedFontFamily = QStringLiteral("(ohne Angabe)");
// Also recognised as input: the parsing functions compare with it exactly, case included.
const QString DefaultValueText = QStringLiteral("(Standard)");

namespace {

THtmlFontStyles GlobalFontStylesStore;

// An ordinal read from a stream, checked against its enumeration.
int ReadOrdinal(TReader& Reader, int Count)
{
    const int32_t v = Reader.ReadInteger();
    // The range is checked before the callers cast to an enumeration; a unit ordinal later indexes
    // HtmlValueUnits, where 10 is the last entry and 11 would read past the end.
    if (v < 0 || v >= Count)
        throw EReadError(QStringLiteral("Ungültiger Eigenschaftswert"));
    return v;
}

THtmlTriState ReadTriState(TReader& Reader)
{
    return THtmlTriState(ReadOrdinal(Reader, tsGrayed + 1));
}

bool IsNumberEnd(QChar c)
{
    return c.isDigit() || c == u'.' || c == u',';
}

} // namespace

THtmlFontStyles* const GlobalFontStyles = &GlobalFontStylesStore;

void SetDefaultFontStyles(THtmlFontStyles& Styles)
{
    // The fresh record leaves the tri-states at tsGrayed and both colours empty.
    Styles = THtmlFontStyles();
    Styles.fsFamily = DefaultFontFamily;
    Styles.fsSize = MakeHtmlValue(hvtDefault, 0);
    Styles.fsLtrSpacing = MakeHtmlValue(hvtDefault, 0);
}

void SetUnspecifiedFontStyles(THtmlFontStyles& Styles)
{
    Styles = THtmlFontStyles();
    Styles.fsFamily = UnspecifiedFontFamily;
    // "*" keeps an unspecified colour distinct from the empty one of the default set, so
    // SameFontStyles can tell them apart.
    Styles.fsFgColor = QStringLiteral("*");
    Styles.fsBgColor = QStringLiteral("*");
}

bool SameFontStyles(const THtmlFontStyles& A, const THtmlFontStyles& B)
{
    // Only the family ignores case; colours must match in spelling, so "#FF0000" and "#ff0000"
    // count as different.
    return A.fsFamily.compare(B.fsFamily, Qt::CaseInsensitive) == 0 && SameHtmlValue(A.fsSize, B.fsSize)
           && A.fsBold == B.fsBold && A.fsItalic == B.fsItalic && A.fsSmallCaps == B.fsSmallCaps
           && A.fsFgColor == B.fsFgColor && A.fsBgColor == B.fsBgColor && A.fsUnderline == B.fsUnderline
           && A.fsOverline == B.fsOverline && A.fsThrough == B.fsThrough && A.fsCapitalize == B.fsCapitalize
           && A.fsUppercase == B.fsUppercase && A.fsLowercase == B.fsLowercase
           && A.fsVertAlign == B.fsVertAlign && SameHtmlValue(A.fsLtrSpacing, B.fsLtrSpacing);
}

void LoadFontStyles(THtmlFontStyles& Styles, TReader& Reader)
{
    // Everything is read into a local set first, so an exception halfway leaves Styles as it was.
    THtmlFontStyles s;
    s.fsFamily = Reader.ReadString();
    LoadHtmlValue(Reader, s.fsSize);
    s.fsBold = ReadTriState(Reader);
    s.fsItalic = ReadTriState(Reader);
    s.fsSmallCaps = ReadTriState(Reader);
    s.fsFgColor = Reader.ReadString();
    s.fsBgColor = Reader.ReadString();
    s.fsUnderline = ReadTriState(Reader);
    s.fsOverline = ReadTriState(Reader);
    s.fsThrough = ReadTriState(Reader);
    s.fsCapitalize = ReadTriState(Reader);
    s.fsUppercase = ReadTriState(Reader);
    s.fsLowercase = ReadTriState(Reader);
    s.fsVertAlign = TFontVertAlign(ReadOrdinal(Reader, fvaSuperScript + 1));
    LoadHtmlValue(Reader, s.fsLtrSpacing);
    Styles = s;
}

void SaveFontStyles(const THtmlFontStyles& Styles, TWriter& Writer)
{
    Writer.WriteString(Styles.fsFamily);
    SaveHtmlValue(Writer, Styles.fsSize);
    for (THtmlTriState t : {Styles.fsBold, Styles.fsItalic, Styles.fsSmallCaps})
        Writer.WriteInteger(int32_t(t));
    Writer.WriteString(Styles.fsFgColor);
    Writer.WriteString(Styles.fsBgColor);
    for (THtmlTriState t : {Styles.fsUnderline, Styles.fsOverline, Styles.fsThrough, Styles.fsCapitalize,
                            Styles.fsUppercase, Styles.fsLowercase})
        Writer.WriteInteger(int32_t(t));
    Writer.WriteInteger(int32_t(Styles.fsVertAlign));
    SaveHtmlValue(Writer, Styles.fsLtrSpacing);
}

THtmlValue MakeHtmlValue(THtmlValueType Typ, float Value)
{
    return THtmlValue{Typ, Value};
}

bool SameHtmlValue(const THtmlValue& A, const THtmlValue& B)
{
    // Below hvtPixel the number is ignored. From there on unit and number must match exactly,
    // without conversion: 10 mm and 1 cm are different.
    return A.Typ == B.Typ && (A.Typ < hvtPixel || A.Value == B.Value);
}

THtmlValueType HtmlUnitFromText(const QString& Text)
{
    const QString lower = Text.toLower();
    // The search starts at hvtPixel because the two entries before it have empty suffixes.
    if (!lower.isEmpty())
        for (int i = hvtPixel; i < HtmlValueTypeCount; ++i)
            if (lower == QLatin1String(HtmlValueUnits[i]))
                return THtmlValueType(i);
    return hvtPixel;
}

QString HtmlValueToText(const THtmlValue& Value, bool WithUnit)
{
    if (Value.Typ < hvtPixel)
        return {};
    return WithUnit ? HtmlValueToCss(Value) : QString::number(double(Value.Value), 'f', 2);
}

QString HtmlValueToCss(const THtmlValue& Value)
{
    // Does not check the unit: hvtDefault would print a bare number, which HtmlValueToText
    // prevents by returning early.
    return QString::number(double(Value.Value), 'f', 2) + QLatin1String(HtmlValueUnits[Value.Typ]);
}

THtmlValue HtmlValueFromNumber(const QString& Text, THtmlValueType Typ)
{
    if (Text.isEmpty())
        return {};
    if (Text == DefaultValueText)
        return MakeHtmlValue(hvtDefault, 0);
    QString number = Text.trimmed();
    number.replace(u',', u'.');
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (!ok)
        return {};
    return MakeHtmlValue(Typ, float(v));
}

THtmlValue HtmlValueFromText(const QString& Text, bool UnitRequired)
{
    if (Text.isEmpty())
        return {};
    if (Text == DefaultValueText)
        return MakeHtmlValue(hvtDefault, 0);
    // Splits behind the last digit, point or comma: "1,5em" gives the number "1,5" and the suffix
    // "em". A text without any of these, such as "auto", leaves an empty number and so hvtUnused.
    qsizetype end = Text.size();
    while (end > 0 && !IsNumberEnd(Text[end - 1]))
        --end;
    const QString suffix = Text.mid(end);
    const QString number = Text.left(end);
    if (!UnitRequired || !suffix.isEmpty())
        return HtmlValueFromNumber(number, HtmlUnitFromText(suffix));
    // A required unit is missing, so the result is hvtUnused even when the number itself is valid.
    return HtmlValueFromNumber(number, hvtUnused);
}

THtmlValue HtmlValueFromVariant(const QVariant& Value)
{
    return HtmlValueFromText(Value.toString(), false);
}

bool SameHtmlValueText(const QString& Text, const THtmlValue& Value)
{
    // The text is parsed without requiring a unit, so "12" equals 12 px and "12,0pt" equals 12 pt.
    return SameHtmlValue(HtmlValueFromText(Text, false), Value);
}

void LoadHtmlValue(TReader& Reader, THtmlValue& Value)
{
    // A bad unit throws before Value is touched.
    const auto typ = THtmlValueType(ReadOrdinal(Reader, HtmlValueTypeCount));
    const double v = Reader.ReadFloat();
    Value = MakeHtmlValue(typ, float(v));
}

void SaveHtmlValue(TWriter& Writer, const THtmlValue& Value)
{
    Writer.WriteInteger(int32_t(Value.Typ));
    Writer.WriteFloat(double(Value.Value));
}

QString TriStateText(THtmlTriState State, const QString& OnText, const QString& OffText)
{
    switch (State) {
    case tsChecked:
        return OnText;
    case tsUnchecked:
        return OffText;
    default:
        return {};
    }
}

THtmlValue DecreaseHtmlValue(const THtmlValue& Value, float Step, float Minimum)
{
    // Stepping down from exactly Minimum gives hvtUnused, which removes the value. With step 4 and
    // minimum 5, 10 px becomes 6, then 5, then unused. A value already below Minimum is raised to
    // it.
    if (Value.Typ >= hvtPixel && Value.Value != Minimum)
        return MakeHtmlValue(Value.Typ, std::max(Value.Value - Step, Minimum));
    return {};
}

THtmlValue IncreaseHtmlValue(const THtmlValue& Value, float Step, float Maximum, THtmlValueType DefaultUnit)
{
    if (Value.Typ >= hvtPixel)
        return MakeHtmlValue(Value.Typ, std::min(Value.Value + Step, Maximum));
    // Without a number, counting starts at zero in DefaultUnit, so the first step yields Step
    // itself, capped at Maximum.
    return MakeHtmlValue(DefaultUnit, std::min(Step, Maximum));
}

QString DecreaseCssValue(const QVariant& Value, float Step, float Minimum)
{
    // "10px" with step 4 and minimum 5 gives "6.00px"; an unused result becomes an empty text.
    return HtmlValueToText(DecreaseHtmlValue(HtmlValueFromVariant(Value), Step, Minimum), true);
}

QString IncreaseCssValue(const QVariant& Value, float Step, float Maximum, THtmlValueType DefaultUnit)
{
    return HtmlValueToText(IncreaseHtmlValue(HtmlValueFromVariant(Value), Step, Maximum, DefaultUnit), true);
}
