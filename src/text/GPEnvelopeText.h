// Text as one outline path of glyphs, laid out line by line with its own line
// breaking, justification and hyphenation marks: in a rectangle (block) or in
// the horizontal strips of a closed form (envelope). Coordinates are in the
// font's height units, y downwards, a glyph's origin on its baseline.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/GlyphSource.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGPFont;
class TGPGraphicsPath;
class TMyGraphics;
struct TGPGlyphRun;

enum TBTJustification : int32_t
{
    btjustLeft,
    btjustCenter,
    btjustRight,
    btjustFull,
    btjustHard
};

enum TETLineType : int32_t
{
    lineNone = 0,
    lineTop = 1,
    lineBottom = 2,
    lineBoth = 3
};

struct TBTStrip
{
    float X = 0;
    float Y = 0; // pen start
    float Width = 0;
};
using TBTStrips = std::vector<TBTStrip>;

struct THorScan
{
    float x = 0;
    TETLineType LineType = lineNone;
};
using PHorScan = THorScan*;

class TETKernings
{
public:
    void Clear();
    // Replaces the table by copies of the pairs.
    void Fill(const TKerningPair* KerningPairs, int32_t Cnt);
    int32_t GetAmount(QChar Char1, QChar Char2) const;
    int32_t Count() const { return int32_t(FPairs.size()); }

private:
    std::vector<TKerningPair> FPairs; // by (second, first)
};

class TGlyphData
{
public:
    TGlyphData();
    TGlyphData(QChar Glyph, const TGPGraphicsPath* Path, const TGPPointF& BlackBox, const TGPPointF& CellInc);
    ~TGlyphData();
    TGlyphData(const TGlyphData&) = delete;
    TGlyphData& operator=(const TGlyphData&) = delete;

    QChar FGlyph;
    std::unique_ptr<TGPGraphicsPath> FPath;
    TGPPointF FBlackBox;
    TGPPointF FCellInc;
    // In the font's face; 0 when the font has no file.
    uint32_t FIndex = 0;
};

class TGPGlyphCache
{
public:
    TGlyphData* AddGlyph(QChar Glyph, const TGPGraphicsPath* Path, const TGPPointF& BlackBox,
                         const TGPPointF& CellInc);
    TGlyphData* Find(QChar Glyph) const;
    void Clear();
    int32_t Count() const { return int32_t(FGlyphs.size()); }

private:
    std::vector<std::unique_ptr<TGlyphData>> FGlyphs; // by glyph
};

class TPointsX
{
public:
    // Before the points of the same rounded x.
    void Add(float PosX, TETLineType LineType);
    int32_t Count() const { return int32_t(FScans.size()); }
    PHorScan GetItem(int32_t Idx) { return &FScans[size_t(Idx)]; }

private:
    std::vector<THorScan> FScans; // by x rounded to whole numbers
};

class TGPGraphicsText
{
public:
    TGPGraphicsText();
    virtual ~TGPGraphicsText();
    TGPGraphicsText(const TGPGraphicsText&) = delete;
    TGPGraphicsText& operator=(const TGPGraphicsText&) = delete;

    // False when no font can be made from the record; the layouts then draw nothing.
    bool SetFont(const tagLOGFONTA& logfont, bool bFlipY);
    // The font in world units of the graphics.
    bool SetFont(TMyGraphics* Graphics, const TGPFont* Font, bool bFlipY);

    TTextMetric TextMetrics() const;
    const TETKernings& KerningPairs() const { return FKerningPairs; }

protected:
    TGlyphData* LoadGlyph(QChar Char);
    float CharWidth(QChar LastChar, QChar Char);
    float AddChar(QChar Char, QChar NextChar, TGPPointF& Pos, TGPGraphicsPath* Path);

    TETKernings FKerningPairs;
    TGPGlyphCache FGlyphCache;
    std::unique_ptr<TGlyphSource> FFont;
    bool FFlipY = true;
};

class TGPBlockText : public TGPGraphicsText
{
public:
    TGPBlockText();
    ~TGPBlockText() override;

    TBTJustification Justification() const { return FJustification; }
    void SetJustification(TBTJustification Value) { FJustification = Value; }
    QChar Hyphen() const { return FHyphen; }

    void SetScaleMargins(float min, float max);
    void GetScaleMargins(float& min, float& max) const;

    // LineHeight comes in as a factor and goes out as the line step. The result is the index
    // in the prepared text at which the layout stopped.
    int32_t GetBlockText(TGPGraphicsPath* pathOutput, const QString& Text, const TGPRectF& OutRect,
                         TBTJustification Justification, TStringAlignment VertAlignment, bool AddDescent,
                         bool DoScale, bool TextFill, const QString& LFExChars, TGPRectF& TextBounds,
                         float& LineHeight);
    int32_t GetBlockText(TGPGraphicsPath* pathOutput, const QString& Text, const TGPRectF& OutRect,
                         TBTJustification Justification, TStringAlignment VertAlignment, float LineHeight);

    // The glyphs the last GetBlockText drew, as one run of the font's face at the places of their
    // outlines; false when there are none or they are not plain glyphs of a face (stretched
    // lines, glyphs the face lacks).
    bool LaidGlyphs(TGPGlyphRun& Run) const;

    // Break classes: 0 none, 3 after "-" or "/", 4 LF, 5 CR, 7 blank, 11 the hyphenation mark.
    virtual int32_t BreakClass(QChar LastChar, QChar Char) const;
    // Index is 1-based.
    virtual int32_t BreakClassAt(const QString& Text, int32_t Index, int32_t Length) const;

protected:
    // One place for a line: its left end, pen start and width.
    struct TSlot
    {
        float Left = 0;
        TGPPointF Pen;
        float Width = 0;
    };
    // Hands out the slots one by one; false when none is left. Told when the layout wraps.
    class TSlotSource
    {
    public:
        virtual ~TSlotSource() = default;
        virtual bool Next(TSlot& Slot) = 0;
        // After a drawn or empty line: false ends the layout.
        virtual bool LineDone() = 0;
    };
    // The line algorithm shared by both layouters; Descender receives the flag of the last
    // drawn line.
    int32_t LayoutLines(TGPGraphicsPath* pathOutput, const QString& Text, TSlotSource& Slots, bool DoScale,
                        bool TextFill, const QString& LFExChars, bool Envelope, bool& Descender);

    float FScaleMin = 0.99f;
    float FScaleMax = 1.02f;
    // the glyphs of the laid lines: indexes and baseline origins; false once a line is stretched
    std::vector<uint32_t> FLaidIndexes;
    std::vector<TGPPointF> FLaidOrigins;
    bool FLaidPlain = true;
    QChar FHyphen = u'-';
    TBTJustification FJustification = btjustFull;
};

class TGPEnvelopeText : public TGPBlockText
{
public:
    TGPEnvelopeText(const TGPGraphicsPath* pathEnvelope, float flatness);
    ~TGPEnvelopeText() override;

    int32_t GetEnvelopeText(TGPGraphicsPath* pathOutput, const QString& Text, bool HardBreaks, bool DoScale,
                            bool TextFill, const QString& LFExChars, float& LineHeight);

    // The strips of the rows for a line step; the layout fills them in this order.
    TBTStrips GetStrips(float Step, float Gap) const;

private:
    std::unique_ptr<TGPGraphicsPath> FEnvelope;
};
