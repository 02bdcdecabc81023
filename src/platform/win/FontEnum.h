// The system's font enumeration, logical fonts and text metrics over the
// installed outline fonts. The table of faces is listed once from fontconfig and
// shared by every thread; a family's faces are opened when it is first asked for.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <vector>

constexpr uint8_t ANSI_CHARSET = 0;
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t SYMBOL_CHARSET = 2;

constexpr uint8_t DEFAULT_PITCH = 0;
constexpr uint8_t FIXED_PITCH = 1;
constexpr uint8_t VARIABLE_PITCH = 2;

constexpr uint8_t FF_DONTCARE = 0x00;
constexpr uint8_t FF_ROMAN = 0x10;
constexpr uint8_t FF_SWISS = 0x20;
constexpr uint8_t FF_MODERN = 0x30;
constexpr uint8_t FF_SCRIPT = 0x40;
constexpr uint8_t FF_DECORATIVE = 0x50;

// Low bits of a text metric's pitch and family; the fixed-pitch bit is set for variable pitch.
constexpr uint8_t TMPF_FIXED_PITCH = 0x01;
constexpr uint8_t TMPF_VECTOR = 0x02;
constexpr uint8_t TMPF_TRUETYPE = 0x04;

constexpr uint32_t TRUETYPE_FONTTYPE = 4;

constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;

constexpr uint8_t OUT_TT_PRECIS = 4;

constexpr int LF_FACESIZE = 32;

struct tagLOGFONTA
{
    int32_t lfHeight = 0; // negative: em height; positive: cell height
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {}; // Windows-1252, zero-terminated
};
using TLogFontA = tagLOGFONTA;

struct TTextMetric
{
    int32_t tmHeight = 0;
    int32_t tmAscent = 0;
    int32_t tmDescent = 0;
    int32_t tmInternalLeading = 0;
    int32_t tmExternalLeading = 0;
    int32_t tmWeight = 0;
    uint8_t tmItalic = 0;
    uint8_t tmPitchAndFamily = 0;
    uint8_t tmCharSet = 0;
};

// One report of the enumeration.
struct TEnumFontEntry
{
    QString FaceName;
    QString StyleName; // of the face reported; the family's regular face for a family report
    int32_t Weight = FW_NORMAL;
    bool Italic = false;
    uint8_t CharSet = ANSI_CHARSET;
    uint8_t PitchAndFamily = 0; // pitch in the low bits, family in the high four
    uint32_t FontType = TRUETYPE_FONTTYPE;
};

// With an empty face name: every installed outline family once per character set it
// supports (ANSI for a Unicode map, symbol for a symbol map); with a face name: each face
// of that family. A character set other than DEFAULT_CHARSET reports that one only.
std::vector<TEnumFontEntry> EnumFontFamiliesEx(const QString& faceName, uint8_t charSet);

// The pitch and family of the named family's regular face; 0 when none is installed.
uint8_t FontPitchAndFamily(const QString& family);

// The family the font layer takes for name: name's own spelling when installed, else its
// substitute; empty only when no font is installed at all.
QString SubstituteFontFamily(const QString& name);

// The font file and face index that the logical font selects; false when none is installed.
bool GetLogFontFile(const tagLOGFONTA& logFont, QByteArray& file, int& index);

// Metrics of the logical font in its own units, from the face that the logical font selects.
TTextMetric GetTextMetrics(const tagLOGFONTA& logFont);
