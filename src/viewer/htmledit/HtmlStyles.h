// Font style sets of HTML text and CSS lengths: fillings, comparison, the filer stream form and
// the conversion of lengths between CSS text and the record.
#pragma once

#include <QtCore/QString>

#include <cstdint>

class QVariant;
class TReader;
class TWriter;

enum THtmlValueType : uint8_t {
    hvtUnused,
    hvtDefault,
    hvtPixel,
    hvtPoint,
    hvtProz,
    hvtEm,
    hvtEx,
    hvtMm,
    hvtCm,
    hvtPica,
    hvtInch,
};
constexpr int HtmlValueTypeCount = hvtInch + 1;

// The CSS suffix of each unit; the first two are empty.
extern const char* const HtmlValueUnits[HtmlValueTypeCount];

struct THtmlValue
{
    THtmlValueType Typ = hvtUnused;
    float Value = 0; // meaningful from hvtPixel on
};

enum TFontVertAlign : uint8_t { fvaVarious, fvaNormal, fvaSubScript, fvaSuperScript };

// Off, on, and undetermined (or: leave unchanged).
enum THtmlTriState : uint8_t { tsUnchecked, tsChecked, tsGrayed };

struct THtmlFontStyles
{
    QString fsFamily;
    THtmlValue fsSize;
    THtmlTriState fsBold = tsGrayed;
    THtmlTriState fsItalic = tsGrayed;
    THtmlTriState fsSmallCaps = tsGrayed;
    QString fsFgColor;
    QString fsBgColor;
    THtmlTriState fsUnderline = tsGrayed;
    THtmlTriState fsOverline = tsGrayed;
    THtmlTriState fsThrough = tsGrayed;
    THtmlTriState fsCapitalize = tsGrayed;
    THtmlTriState fsUppercase = tsGrayed;
    THtmlTriState fsLowercase = tsGrayed;
    TFontVertAlign fsVertAlign = fvaNormal;
    THtmlValue fsLtrSpacing;
};
using PHtmlFontStyles = THtmlFontStyles*;

// Scratch set of the single-property setters; lives as long as the program.
extern THtmlFontStyles* const GlobalFontStyles;

extern const QString DefaultFontFamily;     // "(Standardschriftart)"
extern const QString UnspecifiedFontFamily; // "(ohne Angabe)"
extern const QString DefaultValueText;      // "(Standard)"

void SetDefaultFontStyles(THtmlFontStyles& Styles);
// Means "change nothing"; the vertical alignment is fvaNormal all the same.
void SetUnspecifiedFontStyles(THtmlFontStyles& Styles);
bool SameFontStyles(const THtmlFontStyles& A, const THtmlFontStyles& B);
// 17 filer values; a damaged stream fails with the reader's error.
void LoadFontStyles(THtmlFontStyles& Styles, TReader& Reader);
void SaveFontStyles(const THtmlFontStyles& Styles, TWriter& Writer);

THtmlValue MakeHtmlValue(THtmlValueType Typ, float Value);
bool SameHtmlValue(const THtmlValue& A, const THtmlValue& B);
// An empty or unknown suffix gives hvtPixel.
THtmlValueType HtmlUnitFromText(const QString& Text);
// Two decimals, "." as separator; empty for hvtUnused and hvtDefault.
QString HtmlValueToText(const THtmlValue& Value, bool WithUnit);
QString HtmlValueToCss(const THtmlValue& Value);
// Empty → hvtUnused, "(Standard)" → hvtDefault; "." and "," both separate decimals; a text that
// is no number gives hvtUnused.
THtmlValue HtmlValueFromNumber(const QString& Text, THtmlValueType Typ);
THtmlValue HtmlValueFromText(const QString& Text, bool UnitRequired);
THtmlValue HtmlValueFromVariant(const QVariant& Value);
bool SameHtmlValueText(const QString& Text, const THtmlValue& Value);
void LoadHtmlValue(TReader& Reader, THtmlValue& Value);
void SaveHtmlValue(TWriter& Writer, const THtmlValue& Value);
QString TriStateText(THtmlTriState State, const QString& OnText, const QString& OffText);

THtmlValue DecreaseHtmlValue(const THtmlValue& Value, float Step, float Minimum);
THtmlValue IncreaseHtmlValue(const THtmlValue& Value, float Step, float Maximum, THtmlValueType DefaultUnit);
QString DecreaseCssValue(const QVariant& Value, float Step, float Minimum);
QString IncreaseCssValue(const QVariant& Value, float Step, float Maximum, THtmlValueType DefaultUnit);
