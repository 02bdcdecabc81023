// The character paths of a text by its direction: in a rectangle (turned or
// vertical), along a guide path, inside a form outline or on a circle. Each
// layout returns one path per character and rebuilds the joined text path.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TFontInfo;
class TGPGraphicsPath;
struct TGPGlyphRun;
class TGPTextCharPaths;
class TMyGraphics;
class TTextInfo;

// How a fill of the text turns: not at all, with the field, with field and text, with
// each character.
enum TTextRotFuellung : int32_t
{
    trfKeine,
    trfFeld,
    trfText,
    trfZeichen
};

// What the layouts take from the text style.
struct TTextCharsStyle
{
    bool CharRotate = false;
    std::vector<float> CharRotates{-5, 5};
    bool CharOffset = false;
    TPointFDynArray CharOffsets{{0, 2}, {0, -2}};
    TTextRotFuellung TextRotFuellung = trfText;
    // The text is filled with a fill record (whose turn TextRotFuellung gives).
    bool FillTurns = false;
    // False for the styles that walk the text path character by character (multi-colour
    // fill or outline): the glyphs then stay one subpath each.
    bool MergeOutline = true;
};

// By the direction of TextInfo; TextBounds receives the rectangle a turned fill is
// stretched over. Run, when given, receives the glyphs of an upright text laid out in lines
// where they are plain glyphs of one face, else it is left without glyphs.
std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics* Graphics, const QString& Text,
                                                  const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                  TTextInfo& TextInfo, const TTextCharsStyle& Style,
                                                  float FldAngle, TGPGraphicsPath* TextPath,
                                                  const TGPPointF& FldCenter, const TGPPointF& RotCenter,
                                                  TGPRectF& TextBounds, TGPGlyphRun* Run = nullptr);
// Always in the rectangle, turned by TxtRotate; no outline merge.
std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics* Graphics, const QString& Text,
                                                  const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                  TTextInfo& TextInfo, const TTextCharsStyle& Style,
                                                  float FldAngle, float TxtRotate, TGPGraphicsPath* TextPath,
                                                  const TGPPointF& FldCenter, const TGPPointF& RotCenter,
                                                  TGPRectF& TextBounds);
// Inside the form outline FormPath; no outline merge.
std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics* Graphics, const QString& Text,
                                                  const TGPRectF& OutRect, const TGPGraphicsPath* FormPath,
                                                  const TFontInfo& FontInfo, TTextInfo& TextInfo,
                                                  const TTextCharsStyle& Style, float FldAngle,
                                                  TGPGraphicsPath* TextPath, TGPRectF& TextBounds);
