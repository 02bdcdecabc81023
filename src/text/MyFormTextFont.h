#pragma once

// The fonts of formatted texts: one font (name, size, bold, italic) with its metrics in tenths
// of a millimetre, kerning and a lazy cache of glyph outlines, and the one shared cache of
// these fonts. The cache is not thread-safe: users hold FormTextLock().

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QChar>
#include <QtCore/QString>

#include <memory>
#include <mutex>
#include <vector>

class TGPFontInfo;
class TGPGraphicsPath;
class TGlyphData;

class TMyFormTextFont;

// The glyphs a text part was laid out with: their font, character, index in the font's face and
// x position on the baseline.
struct TFormTextGlyphs
{
    std::vector<const TMyFormTextFont*> Fonts;
    std::vector<QChar> Chars;
    std::vector<uint32_t> Indexes;
    std::vector<float> X;
};

// Held round every formatted-text layout and drawing (main thread and zoom thread).
std::recursive_mutex& FormTextLock();

class TMyFormTextFont
{
public:
    // A bare font info, for look-up keys.
    TMyFormTextFont();
    explicit TMyFormTextFont(const TGPFontInfo& FontInfo);
    ~TMyFormTextFont();
    TMyFormTextFont(const TMyFormTextFont&) = delete;
    TMyFormTextFont& operator=(const TMyFormTextFont&) = delete;

    const TGPFontInfo& FontInfo() const { return *FFontInfo; }
    TGPFontInfo& KeyInfo() { return *FFontInfo; }
    QString Fontname() const;
    float FontSize() const;
    bool Bold() const;
    bool Italic() const;

    float Ascent() const { return FAscent; }
    float Descent() const { return FDescent; }
    float XHeight() const { return FXHeight; }
    float IntLeading() const { return FIntLeading; }
    float ExtLeading() const { return FExtLeading; }
    float Leading() const { return FLeading; }
    float LineHeight() const { return FLineHeight; }
    float SpaceWidth() const { return FSpaceWidth; }
    float HyphenWidth() const { return FHyphenWidth; }
    float UnderlinePos() const { return FUnderlinePos; }
    float UnderlineWidth() const { return FUnderlineWidth; }

    TGlyphData* GetGlyphData(QChar Ch);
    bool HasGlyph(QChar Ch) const;
    float Kerning(QChar LastCh, QChar Ch) const;
    float GlyphWidth(QChar LastCh, QChar Ch);
    // Adds Ch's outline at RelPosX (after the pair's kerning) to TextPath, notes the glyph in
    // Glyphs (either may be null) and answers its advance.
    float AddGlyph(QChar LastCh, QChar Ch, float& RelPosX, TGPGraphicsPath* TextPath,
                   TFormTextGlyphs* Glyphs = nullptr);
    // Adds Ch's outline at X to Path.
    void AddOutline(QChar Ch, float X, TGPGraphicsPath& Path) const;
    // The font file and face of the glyphs and their em size (tenths of a millimetre); false
    // for a font of no file.
    bool GlyphFace(QByteArray& File, int32_t& Index, float& EmSize) const;

    static float PointsToMM(float x) { return x * 254.0f / 72.0f; }

private:
    class TGlyphs;
    void UpdateMetrics();

    std::unique_ptr<TGPFontInfo> FFontInfo;
    std::unique_ptr<TGlyphs> FGlyphs;
    bool FFlipY = true;
    QByteArray FFaceFile;
    int32_t FFaceIndex = 0;
    float FEmSize = 0;
    float FAscent = 0, FDescent = 0, FXHeight = 0, FIntLeading = 0, FExtLeading = 0, FLeading = 0,
          FLineHeight = 0, FSpaceWidth = 0, FHyphenWidth = 0, FUnderlinePos = 0, FUnderlineWidth = 0;
};

// Name (ASCII case folded), size (equal within 1e-4 of the smaller, at least 1e-4), bold,
// italic; never the colour.
int CompareFormTextFonts(const TMyFormTextFont& A, const TMyFormTextFont& B);

class TMyFormTextFonts
{
public:
    TMyFormTextFonts();
    ~TMyFormTextFonts();

    TMyFormTextFont* GetFont(const TGPFontInfo& FontInfo);
    TMyFormTextFont* GetFont(const QString& FontName, float FontSize, bool Bold, bool Italic);
    // The font for small capitals: (XHeight + Leading) × 72 / 254 points.
    TMyFormTextFont* GetSmallFont(const TMyFormTextFont* TextFont);
    int32_t Count() const { return int32_t(FFonts.size()); }
    void Clear();

private:
    std::vector<std::unique_ptr<TMyFormTextFont>> FFonts; // sorted
    TMyFormTextFont FKey;
};

TMyFormTextFonts& FormTextFonts();
