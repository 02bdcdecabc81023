// Font helpers: the installed families and their kinds, the style lists of a
// family and canvas-font scaling. The lists are built once and kept until exit.
#pragma once

#include <QtCore/QString>

#include <cstdint>

class TCanvas;
class TFont;
class TStringList;
class TStrings;

enum TCanvasScaling
{
    cscDot,
    cscMil,
    cscMM10,
    cscMM100
};

enum TFontFamily
{
    ffDontCare,
    ffRoman,
    ffSwiss,
    ffModern,
    ffScript,
    ffDecorative,
    ffSymbol
};

// Bit n stands for the kind of ordinal n.
using TFontFamilies = uint8_t;

constexpr TFontFamilies FontFamilyBit(TFontFamily Kind)
{
    return TFontFamilies(1u << Kind);
}

// Face names of the installed outline fonts, without "@" names, sorted ignoring case.
const TStringList& GetFontFamilies();
// The same names with their kind (a TFontFamily cast to a pointer) as the object.
const TStringList& GetFontKinds();
// Names of the installed outline fonts with the symbol character set, sorted.
const TStringList& GetSymbolFonts();
// The family the drawing layer draws Name with when no installed font has that name; empty for
// an installed name.
QString FontSubstitute(const QString& Name);

// Every face whose kind is in Kinds, and the face named Keep whatever its kind, with its kind.
void FillFontNames(TStrings* Strings, TFontFamilies Kinds, const QString& Keep);
TFontFamily GetFontKind(const QString& Name);
// The faces' style names, each with bit 0 bold and bit 1 italic as the object.
void GetFontStyles(const QString& FamilyName, TStrings* Strings);

void ScaleFontHeight(TFont& Font, TCanvasScaling Scaling);
void SetCanvasFont(TCanvas* Canvas, const TFont& Font, TCanvasScaling Scaling);
void SetCanvasFontHiMetric(TCanvas* Canvas, const TFont& Font);
void CanvasUseFont(TCanvas* Canvas, const TFont& Font);
