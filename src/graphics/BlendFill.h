// Gradient styles, their display names and the gradient record of old layout
// files with its readers.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <cstdint>

class TReader;

// Stored as the ordinal.
enum TBlendFillType : int32_t
{
    bfColor1,
    bfColor2,
    bfVert,
    bfVertM,
    bfHorz,
    bfHorzM,
    bfSquareM,
    bfSquareTL,
    bfSquareTR,
    bfSquareBL,
    bfSquareBR,
    bfRectM,
    bfRectTL,
    bfRectTR,
    bfRectBL,
    bfRectBR,
    bfCircular,
    bfElliptic,
    bfRounded,
    bfOval,
    bfConic,
    bfDiagTL,
    bfDiagTR,
    bfDiagBL,
    bfDiagBR,
    bfVertR,
    bfHorzR,
    bfToOuter,
    bfToInner,
    bfDiagForew,
    bfDiagBackw
};

constexpr int32_t BlendFillTypeCount = bfDiagBackw + 1;

// The names shown for the styles in pickers and previews (UTF-8).
extern const char* const BlendFillNames[BlendFillTypeCount];
// The display name of a style; empty outside the styles.
QString BlendFillName(TBlendFillType Style);

// The gradient of files before version 13: colours with red in the low byte
// and separate alphas.
struct TColorInfo
{
    TColor ciColor1 = 0;
    uint8_t ciAlpha1 = 255;
    TColor ciColor2 = 0;
    uint8_t ciAlpha2 = 255;
    TBlendFillType ciFill = bfColor1;
    bool ciUsed = false;
};

// Version 2: two colours and a style of the old eight-style numbering (one
// outside it gives bfVert); both opaque.
void ReadColorInfoV2(TReader& Reader, TColorInfo& Info);
// Versions 3 to 9: two colours and a style; 0x10FFFFFF is transparent white.
void ReadColorInfoV3(TReader& Reader, TColorInfo& Info);
// Versions 10 to 12: two colours, two alphas and a style.
void ReadColorInfoV10(TReader& Reader, TColorInfo& Info);
