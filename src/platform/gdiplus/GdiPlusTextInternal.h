// Shared inside the text part of the drawing layer: resolved families, faces
// with their design-unit metrics and cached glyphs.
#pragma once

#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QString>

class QRawFont;
class TPdfFaceSource;

#include <array>
#include <memory>
#include <vector>

namespace gdip {

// One glyph in design units, y up: advance and outline (quadratics already cubic).
struct GlyphData
{
    float Advance = 0;
    uint32_t Index = 0; // in the face
    std::vector<TGPPointF> Points;
    std::vector<uint8_t> Types;
    // the box around Points; empty when there are none
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

struct FaceMetrics
{
    int32_t EmHeight = 0;
    int32_t CellAscent = 0;
    int32_t CellDescent = 0;
    int32_t LineSpacing = 0;
    int32_t UnderlinePosition = 0; // below the baseline when negative
    int32_t UnderlineThickness = 0;
    int32_t StrikeoutPosition = 0;
    int32_t StrikeoutThickness = 0;
    // the box around every glyph of the face, y up from the baseline
    int32_t BoxLeft = 0, BoxBottom = 0, BoxRight = 0, BoxTop = 0;
};

class FontFace;

struct FontFamilyData
{
    QString Name;                     // as the caller asked, or the face's own spelling
    std::array<FontFace*, 4> Faces{}; // regular, bold, italic, bold italic; null when missing
    // The face for style (bold and italic bits): its own, else the nearest the family has.
    FontFace* FaceFor(int32_t style) const;
};

// Resolves name through fontconfig; null when no installed family carries it.
std::shared_ptr<const FontFamilyData> ResolveFamily(const QString& name);
std::shared_ptr<const FontFamilyData> ResolveGeneric(TGenericFontFamily generic);

const FaceMetrics& MetricsOf(const FontFace& face);
// Glyphs of the code points, fetched under one lock; never null.
std::vector<std::shared_ptr<const GlyphData>> GlyphsFor(FontFace& face,
                                                        const std::vector<char32_t>& codePoints);

struct TextAccess
{
    static const FontFamilyData* Data(const TGPFontFamily& family) { return family.FData.get(); }
    static const TGPFontFamily& Family(const TGPFont& font) { return font.FFamily; }
    static bool Typographic(const TGPStringFormat& f) { return f.FTypographic; }
    static float FirstTabOffset(const TGPStringFormat& f) { return f.FFirstTabOffset; }
    static const std::vector<float>& TabStops(const TGPStringFormat& f) { return f.FTabStops; }
    static const std::vector<TCharacterRange>& Ranges(const TGPStringFormat& f) { return f.FRanges; }
};

// Glyphs of a laid-out string with their baseline origins in world units; underline and
// strikeout as outlines.
struct GlyphPlacement
{
    FontFace* Face = nullptr;
    float EmSize = 0;
    std::vector<uint32_t> Indexes;
    std::vector<TGPPointF> Origins;
    PathGeometry Decorations;
};
// The same layout as StringOutlines, as glyphs.
TStatus StringGlyphs(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                     const TGPRectF& layoutRect, const TGPStringFormat* format, GlyphPlacement& out,
                     TGPRectF* clipRect);
// The face of a font file, opened once; null when the file has no scalable face index.
FontFace* FaceOfFile(const QByteArray& file, int index);
// The face for glyph runs of pixelSize, cached; invalid when no Qt font is the same face.
QRawFont RawFontOf(FontFace& face, double pixelSize);
// The face's own tables and outlines for the PDF writer of our own; null for a face it cannot embed.
std::shared_ptr<const TPdfFaceSource> PdfSourceOf(FontFace& face);

// Em size in pixels of font at dpi; 0 for a unit fonts cannot have (world units give 0 too).
float FontEmSizeInPixels(const TGPFont& font, float dpi);
// Line spacing of font in world units of a target of dpi and pixelsPerWorldUnit.
float FontHeightInWorld(const TGPFont& font, float dpi, float pixelsPerWorldUnit);

} // namespace gdip
