// The drawing-side font description: family, size in points, style and ARGB
// colour, with the family object and the metrics derived from them. Metrics
// are in tenths of a millimetre, xHeight in millimetres.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TFont;
class TGPFont;
class TGPFontFamily;
class TGPGraphicsPath;
class TMyGraphics;
struct tagLOGFONTA;

enum TFontClass
{
    fcDontCare,
    fcRoman,
    fcSwiss,
    fcModern,
    fcScript,
    fcDecorative,
    fcSymbol
};

class TGPFontInfo
{
public:
    TGPFontInfo();
    TGPFontInfo(const TGPFontInfo& Source);
    TGPFontInfo(const QString& FontName, float FontSize, ARGB FontColor);
    TGPFontInfo(float FontSize, TFontStyles FontStyle, ARGB FontColor);
    explicit TGPFontInfo(const TFont& Font);
    virtual ~TGPFontInfo();
    TGPFontInfo& operator=(const TGPFontInfo&) = delete;

    virtual void Assign(const TGPFontInfo& FontInfo);
    virtual void SetDefault();

    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    float Size() const { return FSize; }
    void SetSize(float Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value);
    bool Bold() const { return FStyle & fsBold; }
    void SetBold(bool Value);
    bool Italic() const { return FStyle & fsItalic; }
    void SetItalic(bool Value);
    bool Underline() const { return FStyle & fsUnderline; }
    void SetUnderline(bool Value);
    bool StrikeOut() const { return FStyle & fsStrikeOut; }
    void SetStrikeOut(bool Value);

    TFontClass FontClass() const { return FFontClass; }
    // The family of Name, or the family the font layer takes in its place.
    const TGPFontFamily* FontFamily() const { return FFontFamily.get(); }
    float Ascent() const { return FAscent; }
    float Descent() const { return FDescent; }
    float LineSpacing() const { return FLineSpacing; }
    float EmHeight() const { return FEmHeight; }
    float IntLeading() const { return FIntLeading; }
    float ExtLeading() const { return FExtLeading; }
    float xHeight() const { return FxHeight; }
    bool HasRegular() const { return FHasRegular; }
    bool HasBold() const { return FHasBold; }
    bool HasItalic() const { return FHasItalic; }
    bool HasBoldItalic() const { return FHasBldIt; }

    std::function<void(TGPFontInfo* Sender)> OnColorChanged;

    std::unique_ptr<TGPFontFamily> CreateFamily() const;
    std::unique_ptr<TGPFont> CreateFont(TMyGraphics* Graphics) const;
    std::unique_ptr<TGPFont> CreateFont(TMyGraphics* Graphics, const QString& FontName) const;
    int32_t GPStyle() const;
    // Size in tenths of a millimetre.
    float SizeMM() const;
    float RealHeight(const TGPRectF& PathRect) const;
    float RealHeight(const TGPGraphicsPath* Path) const;
    TGPSizeF TextSize(TMyGraphics* Graphics, const QString& Text) const;
    // The graphics' multicolour row with this description's font and colour.
    void DrawMultiColorText(TMyGraphics* Graphics, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, TStringAlignment HorzJustify, TStringAlignment VertJustify,
                            bool Square, TGPGraphicsPath* Path) const;
    void DrawMultiColorText(TMyGraphics* Graphics, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, const std::vector<THatchStyle>& Muster,
                            TStringAlignment HorzJustify, TStringAlignment VertJustify, int32_t NewLineBefore,
                            bool Square, TGPGraphicsPath* Path) const;
    // For drawing in tenths of a millimetre.
    tagLOGFONTA GetLogFont() const;

    void UpdateFamily();
    void UpdateMetrics();

protected:
    QString FName;
    float FSize = 10;
    TFontStyles FStyle = 0;
    ARGB FColor = 0xFF000000;
    TFontClass FFontClass = fcDontCare;
    std::unique_ptr<TGPFontFamily> FFontFamily;
    float FAscent = 0;
    float FDescent = 0;
    float FLineSpacing = 0;
    float FEmHeight = 0;
    float FIntLeading = 0;
    float FExtLeading = 0;
    float FxHeight = 0;
    bool FHasRegular = false;
    bool FHasBold = false;
    bool FHasItalic = false;
    bool FHasBldIt = false;
};

// A red crossed frame around Rect with Text centred in it, for a field that cannot draw.
void DrawErrorBox(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& Rect,
                  const QString& Text);
// The notice of a field too small for its content, inside Rect and nothing outside it: a red
// crossed frame with what is lost and the size it needs (in tenths of a millimetre), in the
// font shrunk to fit, shortened to "Feld zu klein" and the size or less where even the
// smallest font does not fit. True when the whole text is shown.
bool DrawTooSmallBox(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& Rect,
                     const QString& Missing, float MinWidth, float MinHeight);
QString TooSmallBoxText(const QString& Missing, float MinWidth, float MinHeight);
// The whole notice on one line, for a tooltip or the status line.
QString TooSmallHint(const QString& Missing, float MinWidth, float MinHeight);
// Up to a millimetre short of its content a field still reads well: no notice.
constexpr float TooSmallSlack = 10;
// How many error boxes this thread has drawn so far.
int64_t ErrorBoxesDrawn();
