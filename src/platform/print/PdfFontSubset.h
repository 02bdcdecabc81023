// The glyphs of a TrueType face that a PDF file shows: the font program cut down to them (glyph ids
// kept, the others empty), their widths and the characters they stand for, read from the face's own
// tables.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainterPath;
class QRawFont;

// A face as the writer reads it.
class TPdfFaceSource
{
public:
    virtual ~TPdfFaceSource() = default;
    // The table of the four-letter tag; empty when the face has none.
    virtual QByteArray Table(const char* tag) const = 0;
    virtual QString FamilyName() const = 0;
    virtual QString StyleName() const = 0;
    // The glyph's outline at pixelSize from its origin, y downwards.
    virtual QPainterPath GlyphPath(uint32_t glyph, double pixelSize) const = 0;
};

// Qt's raw font as a face the writer reads.
std::shared_ptr<const TPdfFaceSource> PdfFaceOf(const QRawFont& font);

class TPdfFontSubset
{
public:
    // Reads the face's tables. A face without TrueType glyphs (or any, when asked) gets glyphs made
    // from its outlines.
    explicit TPdfFontSubset(std::shared_ptr<const TPdfFaceSource> face, bool fromOutlines = false);
    explicit TPdfFontSubset(const QRawFont& font, bool fromOutlines = false);

    bool Valid() const { return FValid; }
    // The face's identity among others: its names and header.
    static QByteArray KeyOf(const TPdfFaceSource& face);

    void Use(uint32_t glyph);
    // The advance of a glyph in thousandths of the em, as /W gives it.
    double Width(uint32_t glyph) const;

    // The TrueType program of the used glyphs and the parts they are made of.
    QByteArray Program();
    // The /W array of the used glyphs.
    QByteArray Widths() const;
    // A CMap from glyph ids to the characters of the face's character map.
    QByteArray ToUnicode() const;
    // Six capitals from a hash of the face and the glyphs used: equal subsets, equal tags.
    QByteArray Tag() const;
    // The PostScript name, the font descriptor's entries after /FontName.
    QByteArray PostScriptName() const { return FName; }
    QByteArray Descriptor() const;

private:
    bool FValid = false, FOutlines = false;
    std::shared_ptr<const TPdfFaceSource> FFace; // for glyphs made from outlines
    QByteArray FHead, FHhea, FMaxp, FHmtx, FLoca, FGlyf, FCmap, FCvt, FFpgm, FPrep, FName, FOs2, FPost;
    int32_t FGlyphs = 0, FMetrics = 0, FUnitsPerEm = 1000;
    bool FLongLoca = false;
    std::vector<bool> FUsed;

    QByteArray OutlineGlyph(uint32_t glyph, uint32_t& points, uint32_t& contours) const;
    uint32_t GlyphStart(uint32_t glyph) const;
    uint32_t GlyphEnd(uint32_t glyph) const;
};
