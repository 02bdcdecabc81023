/*
 * Gives the gradient styles their display names and reads the stored gradient record in three
 * layouts into one TColorInfo. The caller picks the reader by file version; each takes its fields
 * from the stream strictly in stored order, so the statements must not be rearranged.
 */
#include "graphics/BlendFill.h"

#include "foundation/Filer.h"

// Indexed by the ordinal of TBlendFillType, so both orders must match. An entry left out still
// compiles: the later names move up and the last slot becomes null.
const char* const BlendFillNames[BlendFillTypeCount] = {
    "einfarbig 1",
    "einfarbig 2",
    "vertikal",
    "vert. zur Mitte",
    "horizontal",
    "horz. zur Mitte",
    "Quadrat mittig",
    "Q obenlinks",
    "Q obenrechts",
    "Q untenlinks",
    "Q untenrechts",
    "Rechteck mittig",
    "R obenlinks",
    "R obenrechts",
    "R untenlinks",
    "R untenrechts",
    "Kreis",
    "Ellipse",
    "Abgr. Rechteck",
    "Oval",
    "konisch",
    "diag. von obenlinks",
    "diag. von obenrechts",
    "diag. von untenlinks",
    "diag. von untenrechts",
    "vertikal (umgekehrt)",
    "horizontal (umgekehrt)",
    "nach außen",
    "nach innen",
    "diag. / nach innen",
    " diag. \\ nach innen",
};

QString BlendFillName(TBlendFillType Style)
{
    // The enum is backed by int32_t and can hold any number, so both ends are tested before
    // indexing.
    if (Style < 0 || Style >= BlendFillTypeCount)
        return {};
    return QString::fromUtf8(BlendFillNames[Style]);
}

namespace {

// The styles of version-2 files.
const TBlendFillType OldStyles[8] = {bfColor1,  bfColor2, bfVert,     bfHorz,
                                     bfSquareM, bfRectM,  bfCircular, bfElliptic};

constexpr TColor TransparentColor = 0x10FFFFFF;

TColor ReadBlendColor(TReader& Reader)
{
    return static_cast<TColor>(Reader.ReadInteger());
}

// Splits the transparent mark into white with alpha 0; any other colour is kept and becomes
// opaque.
void SetColor(TColor Stored, TColor& Color, uint8_t& Alpha)
{
    if (Stored == TransparentColor) {
        Color = 0xFFFFFF;
        Alpha = 0;
    } else {
        Color = Stored;
        Alpha = 255;
    }
}

} // namespace

void ReadColorInfoV2(TReader& Reader, TColorInfo& Info)
{
    Info.ciColor1 = ReadBlendColor(Reader);
    Info.ciColor2 = ReadBlendColor(Reader);
    const int32_t old = Reader.ReadInteger();
    // The old number is an index, not an ordinal: 3 gives bfHorz, whose ordinal is 4.
    Info.ciFill = old >= 0 && old < 8 ? OldStyles[old] : bfVert;
    Info.ciAlpha1 = 255;
    Info.ciAlpha2 = 255;
    Info.ciUsed = true;
}

void ReadColorInfoV3(TReader& Reader, TColorInfo& Info)
{
    SetColor(ReadBlendColor(Reader), Info.ciColor1, Info.ciAlpha1);
    SetColor(ReadBlendColor(Reader), Info.ciColor2, Info.ciAlpha2);
    Info.ciFill = static_cast<TBlendFillType>(Reader.ReadInteger());
    Info.ciUsed = true;
}

void ReadColorInfoV10(TReader& Reader, TColorInfo& Info)
{
    Info.ciColor1 = ReadBlendColor(Reader);
    Info.ciColor2 = ReadBlendColor(Reader);
    Info.ciAlpha1 = static_cast<uint8_t>(Reader.ReadInteger());
    Info.ciAlpha2 = static_cast<uint8_t>(Reader.ReadInteger());
    Info.ciFill = static_cast<TBlendFillType>(Reader.ReadInteger());
    Info.ciUsed = true;
}
