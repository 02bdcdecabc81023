// Glyph outlines, metrics and kerning pairs of a logical font, in the font's
// height units: outlines unhinted, origin on the baseline, as contours of line
// and spline records with their raw on- and off-curve points.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/FontEnum.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

constexpr uint16_t TT_PRIM_LINE = 1;
constexpr uint16_t TT_PRIM_QSPLINE = 2;
constexpr uint16_t TT_PRIM_CSPLINE = 3;

// Points of one record: lines to each point; a quadratic spline's control points with its
// end point last (the ends between two control points are implied at their midpoints);
// a cubic spline's points in threes (control, control, end).
struct TGlyphCurve
{
    uint16_t Type = TT_PRIM_LINE;
    std::vector<TGPPointF> Points;
};

// One closed contour: its start point and the records that follow it.
struct TGlyphContour
{
    TGPPointF Start;
    std::vector<TGlyphCurve> Curves;
};

struct TGlyphMetrics
{
    int32_t BlackBoxX = 0;
    int32_t BlackBoxY = 0;
    // Upper left corner of the black box relative to the origin, y upwards.
    int32_t GlyphOriginX = 0;
    int32_t GlyphOriginY = 0;
    int32_t CellIncX = 0;
    int32_t CellIncY = 0;
};

struct TKerningPair
{
    uint16_t wFirst = 0;
    uint16_t wSecond = 0;
    int32_t iKernAmount = 0;
};

// One font. Not for use from two threads at once: each layouter owns its own.
class TGlyphSource
{
public:
    virtual ~TGlyphSource() = default;
    virtual TTextMetric TextMetrics() const = 0;
    virtual bool HasGlyph(char16_t ch) const = 0;
    // False for a character the font has no glyph for (no outline, no advance). With flipY
    // y grows downwards, else upwards.
    virtual bool GlyphOutline(char16_t ch, bool flipY, TGlyphMetrics& metrics,
                              std::vector<TGlyphContour>& contours) = 0;
    // The pairs of the legacy kerning table, amounts scaled and rounded.
    virtual std::vector<TKerningPair> KerningPairs() = 0;
    // The font file and face the glyphs come from and the em size in the font's height
    // units; false for a font of no file.
    virtual bool FaceOf(QByteArray& file, int& index, double& emSize) const
    {
        (void)file, (void)index, (void)emSize;
        return false;
    }
    // The glyph's index in that face; 0 when it has none.
    virtual uint32_t GlyphIndex(char16_t ch) const
    {
        (void)ch;
        return 0;
    }
};

// The font of the logical-font record (negative height: em size; positive: cell height);
// null when no font can be made from it.
std::unique_ptr<TGlyphSource> CreateGlyphSource(const tagLOGFONTA& logFont);

using TGlyphSourceFactory = std::function<std::unique_ptr<TGlyphSource>(const tagLOGFONTA& logFont)>;
// Replaces the maker of fonts (tests); an empty factory restores the installed fonts.
// Returns the previous one.
TGlyphSourceFactory SetGlyphSourceFactory(TGlyphSourceFactory factory);

// A made-up font for tests: every glyph but the blank is a box from the baseline up to the
// box height, inset by Inset on both sides, with the same advance; the characters of Missing
// have no glyph; one kerning pair.
struct TSyntheticFontParams
{
    int32_t Ascent = 80;
    int32_t Descent = 20;
    int32_t InternalLeading = 10;
    int32_t ExternalLeading = 0;
    int32_t Advance = 50;
    int32_t Inset = 5;
    int32_t BoxHeight = 70;
    // Characters with a glyph of this advance instead.
    std::vector<std::pair<char16_t, int32_t>> Advances;
    QString Missing;
    TKerningPair Kerning{u'A', u'V', -10};
};

std::unique_ptr<TGlyphSource> CreateSyntheticGlyphSource(const TSyntheticFontParams& params);
