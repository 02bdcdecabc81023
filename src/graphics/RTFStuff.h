// A reader for the subset of RTF that running texts use: the text is parsed
// into paragraphs of formatted runs, laid out in twips (1/1440 inch) and drawn.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TMyGraphics;
class TGPFont;
class TGPFontFamily;
struct TGPRectF;

namespace RTFStuff {

enum TSuperSubType : uint8_t
{
    ssNone,
    ssSuper,
    ssSub
};

// Bits of TRTFRun::Flags.
enum : uint8_t
{
    rfBold = 0x01,
    rfItalic = 0x02,
    rfUnderline = 0x04,
    rfDotted = 0x08,
    rfStrikeOut = 0x10,
    rfSuper = 0x20,
    rfSub = 0x40,
    rfProtected = 0x80 // carried, not drawn
};

struct TRTFTabStop
{
    int32_t Position = 0;
    uint8_t Alignment = 0; // 0 left, 1 centred, 2 right, 3 decimal
    uint8_t Leader = 0;    // 0 none, 1 dots, 2 hyphens, 3 underscores, 4 tildes, 5 equal signs
};

// A run whose text is one tab is a tab, one line feed a line break.
struct TRTFRun
{
    int32_t Font = 0;
    float Size = 12;
    int32_t Color = 0;
    int32_t Highlight = 0; // 0: none
    uint8_t Flags = 0;
    QString Text;
};

struct TRTFParagraph
{
    uint8_t Alignment = 0; // 0 left, 1 right, 2 centred, 3 justified
    int32_t FirstIndent = 0;
    int32_t LeftIndent = 0;
    int32_t RightIndent = 0;
    float RightEdge = 0; // set by the layout
    std::vector<TRTFTabStop> Tabs;
    std::vector<TRTFTabStop> BarTabs; // \tb: carried, not used by the layout
    int32_t BulletFont = 0;
    QString BulletText;
    std::vector<TRTFRun> Runs;
};

struct TRTFFontEntry
{
    QString Name;
    std::shared_ptr<const TGPFontFamily> Family;
};

struct TRTFDocument
{
    std::vector<TRTFFontEntry> Fonts;
    std::vector<uint32_t> Colors; // opaque ARGB
    std::vector<TRTFParagraph> Paragraphs;
};

struct TRTFLineItem
{
    float X = 0;
    int32_t Font = 0;
    float Size = 12;
    int32_t Color = 0;
    int32_t Highlight = 0;
    uint8_t Flags = 0;
    QString Text;
    float Width = 0;
    bool Leader = false;   // Text is drawn right-aligned into Width
    uint8_t Underline = 0; // 0 none, 1 single, 2 dotted
    float UnderlineThickness = 0;
    TSuperSubType SuperSub = ssNone;
};

// A finished line; X of the items include the justification, Offset the alignment.
struct TRTFLine
{
    float ContentEnd = 0;
    float Height = 0;
    float Baseline = 0;
    bool HasTab = false;
    bool HasHighlight = false;
    std::vector<TRTFLineItem> Items;
    float Top = 0;
    float Offset = 0;
    int32_t Paragraph = 0;
    bool FirstOfParagraph = false;
};

struct TRTFLayout
{
    std::vector<TRTFLine> Lines;
    float Height = 0; // sum of the rounded line heights
};

// The reader's font: the font and metrics of one run format, in twips.
class TFont
{
public:
    // Fonts come from the document's font table; FontScale multiplies the point sizes.
    TFont(TMyGraphics* Graphics, const TRTFDocument* Document, float FontScale);
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    void ChangeFont(int32_t FontID, float FontSize, int32_t Style, TSuperSubType SuperSub);

    const TGPFont* GPFont() const { return FGPFont.get(); }
    const TGPFontFamily* GPFamily() const { return FGPFamily; }
    float LineHeight() const { return FLineHeight; }
    int32_t EMHeight() const { return FEMHeight; }
    float Ascent() const { return FAscent; }
    float Descent() const { return FDescent; }
    float SpaceWidth() const { return FSpaceWidth; }
    float Underline() const { return FUnderline; }

private:
    const TGPFontFamily* FGPFamily = nullptr;
    std::unique_ptr<TGPFont> FGPFont;
    int32_t FFontID = -1;
    float FFontSize = 0;
    int32_t FFontStyle = 0;
    TSuperSubType FSuperSub = ssNone;
    float FLineHeight = 0;
    int32_t FEMHeight = 0;
    float FAscent = 0;
    float FDescent = 0;
    float FUnderline = 0;
    float FSpaceWidth = 0;

    TMyGraphics* FGraphics;
    const TRTFDocument* FDocument;
    float FFontScale;
};

// Parses from the first "{" on; without one the document has one empty paragraph.
TRTFDocument ParseRTF(const QByteArray& Data);

// Lays the paragraphs out into a rectangle Width twips wide; measures with Graphics,
// whose world unit must be FontScale twips.
TRTFLayout LayoutRTF(TMyGraphics* Graphics, TRTFDocument& Document, float Width, float FontScale);

} // namespace RTFStuff

// Draws Data into Rect turned by Angle degrees about its centre; VAlign 0 top, 1 centre, 2 bottom.
void DrawRTF(TMyGraphics* Graphics, const QByteArray& Data, const TGPRectF& Rect, float Angle,
             int32_t VAlign);
