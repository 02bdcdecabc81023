// The drawing engine: one graphics for canvases, the printer and images, with
// a millimetre mode, fonts and measuring, text drawing, and the shared drawing
// objects of the program.
#pragma once

#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// The header uses these types only through pointers, references and smart pointers, so a
// declaration is enough. A caller that destroys a returned unique_ptr, as from CreateBitmap, needs
// the full class for the delete.
class TCanvas;
class TFont;
class TStrings;
struct TPaintContext;
class TGPBitmap;
class TGPExtPen;
class TGPFont;
class TGPFontFamily;
class TGPFontInfo;
class TGPGraphicsPath;
class TGPHatchBrush;
class TGPImage;
class TGPImageAttributes;
class TGPPen;
class TGPRegion;
class TGPSolidBrush;
class TGPStringFormat;
struct TGUID;
struct TEncoderParameters;
// An enum can be declared ahead only with a fixed underlying type, and its definition has to name
// int32_t as well.
enum TExtDashStyle : int32_t;
template <class T> class TList;

using TGPBrushes = std::vector<TGPBrush*>;
using TSingleDynArray = std::vector<float>;
// Top-left positions of the entries of a row layout.
using TTxtPos = std::vector<TGPPointF>;

// One line of the line breaker.
struct TTextLine
{
    // tlLength repeats what tlWidths adds up to: widths 4, 6 and 5 mean 15. Code that changes one
    // has to change the other.
    QString tlText;
    float tlLength = 0; // sum of tlWidths
    TSingleDynArray tlWidths;
};

// Extends TGPGraphics with unit handling, images, rounded rectangles and text. The constructor
// fixes the unit, either pixels or millimetres with FFaktor as page scale, and CreateBitmap later
// asks for the page unit to know how to read its sizes. The object owns no pens, brushes or fonts;
// grey drawing borrows the unit's shared attributes, so InitializeGdiPStuff has to run first.
class TMyGraphics : public TGPGraphics
{
public:
    // Millimetres per world unit in the millimetre mode; whoever changes the
    // page scale stores the same value here.
    float FFaktor = 0;

    // A null Canvas is passed on as a null painter. InPixel selects pixels; otherwise the page
    // unit is the millimetre, scaled so that one world unit is one screen pixel. DoClear paints
    // the target white as the last step.
    TMyGraphics(TCanvas* Canvas, bool DoClear, bool InPixel);
    // On a printer's device context at Dpi dots per inch (the screen's when 0 or less), in millimetres
    // with one world unit per dot; the print side offers it for its printer (CreatePrinterGraphics).
    TMyGraphics(QPainter* Device, int32_t Dpi, bool DoClear);
    // Works in pixels and leaves the smoothing settings alone. Being explicit, it keeps an image
    // pointer from turning into a graphics unnoticed.
    explicit TMyGraphics(TGPImage* image);

    // What the paint run on this graphics paints for; the design view's when none was set. The
    // context is not owned and must outlive its use here.
    const TPaintContext& PaintContext() const;
    // Stores the pointer only. Null brings back the state in which no context was set.
    void SetPaintContext(const TPaintContext* Context) { FContext = Context; }

    using TGPGraphics::DrawImage;
    using TGPGraphics::DrawPath;
    using TGPGraphics::DrawString;
    using TGPGraphics::FillPath;

    // Sizes in pixels (pixel mode) or tenths of a millimetre.
    std::unique_ptr<TGPBitmap> CreateBitmap(float Width, float Height);
    // Both rotations are prepended to the current transform, so they act on points before what was
    // there and add up from call to call. The opposite angle about the same Center undoes one,
    // apart from rounding.
    void RotateRad(const TGPPointF& Center, double Angle);
    void RotateDeg(const TGPPointF& Center, float Angle);
    // Order says whether Matrix acts on a point before the present transform (prepend) or after it
    // (append).
    void MultiplyMatrix(const TGPMatrix* Matrix, TMatrixOrder Order);
    // Takes out the rotation of the whole current transform, not just the latest one: after turns
    // of 20 and 10 degrees it turns back by 30.
    void NoRotation();

    // Overloads declared here would hide those of the same name in the base class; the using
    // declarations above keep the base versions callable on this class.
    TStatus DrawImage(TGPBitmap* Bitmap, const TGPRect& DestRect, bool GrayScale);
    // Transparent clears near-white pixels in Bitmap itself, which is why Bitmap is not const. A
    // caller that needs the old pixels again has to pass a copy.
    TStatus DrawImage(TGPBitmap* Bitmap, const TGPRectF& DestRect, bool Transparent, bool GrayScale,
                      bool WMS);
    // SrcRect, measured in SrcUnit, limits what is drawn, but Transparent still works on the whole
    // bitmap.
    TStatus DrawImage(TGPBitmap* Bitmap, const TGPRectF& DestRect, const TGPRectF& SrcRect, TUnit SrcUnit,
                      bool Transparent, bool GrayScale, bool WMS);
    TStatus DrawScaledImage(TGPImage* Image, const TGPRect& OutRect);
    TStatus DrawScaledImage(TGPImage* Image, const TGPRectF& OutRect);
    // Draws as the float DrawScaledImage does, but returns the fitted rectangle in place of the
    // status. A null Image sets the status and gives OutRect back unchanged.
    TGPRectF PaintImage(TGPImage* Image, const TGPRectF& OutRect);

    // Float arguments are stroked as one closed path, integer ones as eight separate pieces. The
    // number type therefore decides how dashes and wide pens look at the corners.
    TStatus DrawRoundedRect(const TGPPen* Pen, const TGPRectF& Rect, float RX, float RY);
    TStatus DrawRoundedRect(const TGPPen* Pen, float X, float Y, float Width, float Height, float RX,
                            float RY);
    TStatus DrawRoundedRect(const TGPPen* Pen, const TGPRect& Rect, int32_t RX, int32_t RY);
    TStatus DrawRoundedRect(const TGPPen* Pen, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                            int32_t RX, int32_t RY);
    TStatus FillRoundedRect(const TGPBrush* Brush, const TGPRectF& Rect, float RX, float RY);
    TStatus FillRoundedRect(const TGPBrush* Brush, float X, float Y, float Width, float Height, float RX,
                            float RY);
    // Shares AddRoundedRectPath with the float DrawRoundedRect, so the same rectangle and radii
    // give the same outline for fill and stroke. FillRoundedRect builds its outline by another
    // routine.
    TStatus FillRoundRect(const TGPBrush* brush, const TGPRectF& Rect, float RoundW, float RoundH);
    TStatus FillRoundRect(const TGPBrush* brush, const TGPRect& Rect, int32_t RoundW, int32_t RoundH);
    TStatus FillRoundRect(const TGPBrush* brush, const TRect& Rect, int32_t RoundW, int32_t RoundH);

    // A copy of path moved by Pos; path itself stays as it is.
    TStatus DrawPath(const TGPPen* pen, const TGPGraphicsPath* path, const TGPPointF& Pos);
    // Clones the path on each call, so a loop over many positions pays for a copy each time. A
    // null path gives InvalidParameter.
    TStatus FillPath(const TGPBrush* brush, const TGPGraphicsPath* path, const TGPPointF& Pos);
    // FillPath of a text's outline moved by Pos: smooth on a raster image, through the cached
    // coverage mask of the outline (see FillTextPath).
    TStatus FillTextPath(const TGPBrush* brush, const TGPGraphicsPath* path, const TGPPointF& Pos);
    using TGPGraphics::FillTextPath;
    // Right and Bottom are X + Width and Y + Height: X 5 and Width 10 give Right 15. The status of
    // the query is kept in the graphics, as the return value has no place for it.
    TRect GetRegionRect(const TGPRegion* Region);

    // ------------------------------------------------------------ fonts (owned by the caller)

    std::unique_ptr<TGPFont> CreateFont(const QString& FontName, float SizeInPt, bool Bold, bool Italic);
    // The type of the third argument picks the overload. A single bool is promoted to an integer,
    // so (name, 10, true) asks for style 1; the Bold and Italic version needs both flags.
    std::unique_ptr<TGPFont> CreateFont(const QString& FontName, float SizeInPt, TFontStyles Styles);
    std::unique_ptr<TGPFont> CreateFont(const QString& FontName, float SizeInPt, int32_t Style);
    // With a font family, the number type of the size chooses the unit: float means millimetres,
    // int32_t points. 3.0f and 3 are different requests, and a double such as 3.5 matches neither
    // better and does not compile.
    std::unique_ptr<TGPFont> CreateFont(const TGPFontFamily* FontFamily, float SizeInMM, int32_t Style);
    std::unique_ptr<TGPFont> CreateFont(const TGPFontFamily* FontFamily, int32_t SizeInPt, int32_t Style);
    std::unique_ptr<TGPFont> CreateFontAscent(const TGPFontFamily* FontFamily, float Ascent, int32_t Style);
    std::unique_ptr<TGPFont> CreateFontAscent(const TGPFontFamily* FontFamily, float Ascent, int32_t Style,
                                              TUnit Unit_);
    // Has the same parameter types as the first CreateFont, so it needs a name of its own to tell
    // pixels from points.
    std::unique_ptr<TGPFont> CreateFontPx(const QString& FontName, float SizeInPx, bool Bold, bool Italic);

    // Leave GPFont holding a suitable font; a replaced font is freed.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TFont* Font);
    // GPFont is the owning pointer itself, because the call may replace the object. A raw pointer
    // taken from GPFont.get() before the call may dangle afterwards and has to be fetched again.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TFont* Font, const QString& Fontname);
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TFont* Font, int32_t NewStyle);
    // NewSize is a whole number here and in the next overload; a float argument loses its fraction
    // on the way, so 10.5f arrives as 10.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontFamily* FontFamily,
                            int32_t NewSize, int32_t NewStyle);
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QString& Fontname, int32_t NewSize,
                            int32_t NewStyle);
    // font descriptions
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo* FontInfo);
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo* FontInfo,
                            const QString& Fontname);
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo* FontInfo, int32_t NewStyle);

    // ------------------------------------------------------------ measuring (world units)

    TGPSizeF TextSize(const QString& Text, const TGPFont* Font);
    TGPSizeF TextSize(const QString& Text, const TFont* Font);
    TGPSizeF TextSize(const QString& Text, const TGPFontFamily* FontFamily, float FontSize,
                      int32_t FontStyle);
    // An integer size selects this overload and with it a result in whole numbers; a float size
    // selects the one above, which returns a TGPSizeF.
    TGPSize TextSize(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                     int32_t FontStyle);
    // One box per character, the text centred on Center; returns the sum of the widths.
    float TextSize(const QString& Text, const TGPFont* Font, TRectFDynArray& CharRects,
                   const TGPPointF& Center);
    TGPSizeF TextSize(const QString& Text, const TGPFont* Font, float MaxWidth,
                      const TGPStringFormat* StringFormat);
    float TextWidth(const TGPFont* Font, const QString& Text);
    float TextWidth(const TGPFont* Font, const QString& Text, TSingleDynArray& Widths);
    // Pointers convert to bool without a warning from the language: passing CenterFormat as the
    // third argument compiles and simply means true.
    TGPRectF TextRect(const QString& Text, const TGPFont* Font, bool Typographic);
    TGPRectF TextRect(const QString& Text, const TGPFont* Font, const TGPRectF& TxtRect, bool Typographic);
    TGPRectF TextRect(const QString& Text, const TFont* Font, bool Typographic);
    TGPRectF TextRect(const QString& Text, const TGPFontFamily* FontFamily, float FontSize,
                      int32_t FontStyle);
    // The rectangle stands before the font here, while the TGPFont overload takes it after the
    // font.
    TGPRectF TextRect(const QString& Text, const TGPRectF& TxtRect, const TGPFontFamily* FontFamily,
                      float FontSize, int32_t FontStyle);

    // text drawing
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                        int32_t FontStyle, ARGB Color, const TGPRectF& TxtRect, TStringAlignment HAlignment,
                        TStringAlignment VAlignment);
    // FontColor and BkGrColor have the same type, so exchanging them still compiles. In the
    // single-colour overloads the rectangle follows the colour directly.
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                        int32_t FontStyle, ARGB FontColor, ARGB BkGrColor, const TGPRectF& TxtRect,
                        TStringAlignment HAlignment, TStringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                        int32_t FontStyle, ARGB Color, const TGPRectF& TxtRect,
                        const TGPStringFormat* Format);
    // From here the font family overloads take int32_t points in place of float millimetres.
    // Changing an argument from float to int moves the call to this group and changes the unit of
    // the size.
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                        int32_t FontStyle, ARGB Color, const TGPRectF& TxtRect, TStringAlignment HAlignment,
                        TStringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                        int32_t FontStyle, ARGB FontColor, ARGB BkGrColor, const TGPRectF& TxtRect,
                        TStringAlignment HAlignment, TStringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                        int32_t FontStyle, ARGB Color, float X, float Y, TStringAlignment HAlignment,
                        TStringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                        int32_t FontStyle, ARGB Color, const TGPRectF& TxtRect,
                        const TGPStringFormat* Format);
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB Color, const TGPRectF& TxtRect,
                        TStringAlignment HAlignment, TStringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                        TStringAlignment HAlignment, TStringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor, float X,
                        float Y, TStringAlignment HAlignment, TStringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                        const TGPRectF& TxtRect, TStringAlignment HAlignment, TStringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                        const TGPRectF& TxtRect, const TGPStringFormat* StringFormat);

    // Background comes last here, after the position, while DrawString has BkGrColor right behind
    // the font colour.
    TGPRectF DrawStringCentered(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                                ARGB Background);
    TGPRectF DrawStringCentered(const QString& Text, const TGPFont* Font, ARGB Color, const TGPRectF& TxtRect,
                                ARGB Background);
    TGPRectF DrawStringCentered(const QString& Text, const TGPFontInfo* FontInfo, const TGPRectF& TxtRect,
                                ARGB Background);
    // These three return one float and not the rectangle that DrawString gives, and take a
    // horizontal alignment only.
    float DrawStringOnBaseline(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                               TStringAlignment HAlignment);
    float DrawStringOnBaseline(const QString& Text, const TGPFontFamily* FontFamily, float FontHeight,
                               int32_t FontStyle, ARGB Color, float X, float Y, TStringAlignment HAlignment);
    float DrawStringOnBaseline(const QString& Text, const TGPFontFamily* FontFamily, const TGPFont* Font,
                               ARGB Color, float X, float Y, TStringAlignment HAlignment);

    TGPRectF DrawText(const QString& Text, const TGPRectF& OutRect, const TGPFont* Font, ARGB TextColor);
    TGPRectF DrawText(const QString& Text, const TGPRectF& OutRect, ARGB TextColor);
    // This overload and the next take the same two numbers in opposite order, told apart only by
    // int32_t against ARGB. With two plain int arguments neither fits better and the call does not
    // compile; a value typed as ARGB settles it.
    TGPRectF DrawText(const QString& Text, const TGPRectF& OutRect, int32_t FontSizePt, ARGB TextColor);
    TGPRectF DrawText(const QString& Text, const TGPRectF& OutRect, ARGB TextColor, int32_t FontSize);
    TGPRectF DrawText(const QString& Text, const TRect& OutRect, ARGB TextColor, int32_t FontSize);

    TGPRectF DrawRotateText(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                            const TGPStringFormat* StringFormat, float Angle);
    TGPRectF DrawRotateText(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                            TStringAlignment AlignmentH, TStringAlignment AlignmentV, float Angle);
    // In the TFont overloads with a font pointer, TColor goes with a TRect and ARGB with a
    // TGPRectF. The two colour types are not interchangeable: SetSharedPenColor converts a TColor
    // with ColorToARGB first.
    TGPRectF DrawRotateText(const TFont* Font, TColor Color, const QString& Text, const TRect& OutRect,
                            const TGPStringFormat* StringFormat, float Angle);
    TGPRectF DrawRotateText(const TFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                            const TGPStringFormat* StringFormat, float Angle);
    TGPRectF DrawRotateText(const TFont* Font, TColor Color, const QString& Text, const TRect& OutRect,
                            TStringAlignment AlignmentH, TStringAlignment AlignmentV, float Angle);
    TGPRectF DrawRotateText(const TFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                            TStringAlignment AlignmentH, TStringAlignment AlignmentV, float Angle);
    TGPRectF DrawRotateText(const QString& FontName, float FontSize, TFontStyles FontStyle, ARGB Color,
                            const QString& Text, const TGPRectF& OutRect, TStringAlignment AlignmentH,
                            TStringAlignment AlignmentV, float Angle);
    TGPRectF DrawRotateTextRect(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                const TGPStringFormat* StringFormat, float Angle);
    TGPRectF DrawRotateTextRect(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                TStringAlignment AlignmentH, TStringAlignment AlignmentV, float Angle);

    // Umgekehrt and Umbruch are neighbouring bools, so exchanging them compiles without complaint.
    void DrawCircularText(const TGPFont* Font, const TGPBrush* Brush, const TGPRectF& OutRect,
                          const QString& Text, float SWinkel, float EWinkel, TStringAlignment Alignment,
                          bool Umgekehrt, bool Umbruch, TGPGraphicsPath* Path);
    void DrawCircularText(const TGPFont* Font, const TGPBrush* Brush, const TRect& OutRect,
                          const QString& Text, float SWinkel, float EWinkel, TStringAlignment Alignment,
                          bool Umgekehrt, bool Umbruch, TGPGraphicsPath* Path);

    void DrawMultiColorText(const TGPFont* Font, ARGB FontColor, const TGPRectF& OutRect,
                            const QStringList& Texte, const TGPColors& Colors, TStringAlignment HorzJustify,
                            TStringAlignment VertJustify, bool Square, TGPGraphicsPath* Path);
    void DrawMultiColorText(const TGPFont* Font, ARGB FontColor, const TGPRectF& OutRect,
                            const QStringList& Texte, const TGPColors& Colors,
                            const std::vector<THatchStyle>& Muster, TStringAlignment HorzJustify,
                            TStringAlignment VertJustify, int32_t NewLineBefore, bool Square,
                            TGPGraphicsPath* Path);
    // The four TFont overloads have neither FontColor nor Path, which both TGPFont ones ask for.
    // Muster and NewLineBefore appear only together.
    void DrawMultiColorText(const TFont* Font, const TRect& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, TStringAlignment HorzJustify,
                            TStringAlignment VertJustify, bool Square);
    void DrawMultiColorText(const TFont* Font, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, TStringAlignment HorzJustify,
                            TStringAlignment VertJustify, bool Square);
    void DrawMultiColorText(const TFont* Font, const TRect& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, const std::vector<THatchStyle>& Muster,
                            TStringAlignment HorzJustify, TStringAlignment VertJustify, int32_t NewLineBefore,
                            bool Square);
    void DrawMultiColorText(const TFont* Font, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, const std::vector<THatchStyle>& Muster,
                            TStringAlignment HorzJustify, TStringAlignment VertJustify, int32_t NewLineBefore,
                            bool Square);
    // Fonts holds plain pointers that own nothing, so the caller keeps the fonts alive until the
    // call returns.
    void DrawMultiFontText(const TGPRectF& OutRect, const QStringList& Texte,
                           const std::vector<const TGPFont*>& Fonts, const TGPColors& Colors,
                           TStringAlignment HorzJustify, TStringAlignment VertJustify);
    void GetMultiTextPos(const TGPFont* GPFont, const TGPRectF& OutRect, const TStrings* Texte,
                         TStringAlignment HorzJustify, TStringAlignment VertJustify, float BlockLen,
                         float TxtHeight, TTxtPos& TxtPos);
    // end of text drawing

private:
    // Borrowed and not deleted here; null means that no context was set, as in a newly built
    // object.
    const TPaintContext* FContext = nullptr;

    void SetQuality();
};

// ---------------------------------------------------------------- routines of the unit

void AddRoundedRectPath(TGPGraphicsPath* Path, const TGPRect& Rect, int32_t RX, int32_t RY);
// Appends one closed figure without resetting Path, so a path can gather several rectangles. Path
// must not be null, and the radii should be at most half the sides.
void AddRoundedRectPath(TGPGraphicsPath* Path, const TGPRectF& Rect, float RX, float RY);
// Alpha 0 for every pixel whose red, green and blue lie between those of Low and High.
bool MakeRangeTransparent(TGPBitmap* Bitmap, ARGB Low, ARGB High);
// The index of the encoder for MimeType (any case) with its class identifier; -1 when there is none.
int32_t FindEncoderByMime(const QString& MimeType, TGUID& Clsid);

// The default makes a plain call set a solid line explicitly, so the dash style of the previous
// user does not carry over.
TStatus SetSharedPen(ARGB Color, float Width, TDashStyle DashStyle = DashStyleSolid);
TStatus SetSharedPenColor(TColor Color, float Width, TDashStyle DashStyle = DashStyleSolid);
// Has no default style, so each caller names one.
TStatus SetSharedExtPen(ARGB Color, float Width, TExtDashStyle DashStyle);
// One contour of the band a stroke of Width along Source covers: the first, or else the second.
void WidenPathEx(const TGPGraphicsPath* Source, TGPGraphicsPath* Dest, float Width, bool First);

float PtToMM10(float x);
float PtToScreenPx(float x);
float EmSizeForAscent(const TGPFontFamily* Family, float Ascent, int32_t Style);
float FontAscentHeight(const TMyGraphics* Graphics, const TGPFont* Font, const TGPFontFamily* Family);
int32_t AvailableFontStyle(const TGPFontFamily* Family, int32_t Style);
QString FontStyleName(int32_t Style);
TGPRectF StringBounds(TMyGraphics* Graphics, const QString& Text, const TGPFont* Font);
// The bounds as if the text were drawn upright.
TGPRectF StringBoundsIn(TMyGraphics* Graphics, const QString& Text, const TGPFont* Font,
                        const TGPRectF& LayoutRect);
// 1-based position after which a line that did not fit ends; 0 for none.
int32_t WrapBreakPos(const QString& Line);
// Adds one line (owned by whoever owns Lines) and moves Pos (1-based) to the start of the next.
void WrapLine(TMyGraphics* Graphics, const TGPFont* Font, const TGPStringFormat* Format, const QString& Text,
              int32_t& Pos, float MaxWidth, bool WordWrap, TList<TTextLine>& Lines);
void CircularTextLines(TMyGraphics* Graphics, const TGPFont* Font, const TGPStringFormat* Format,
                       const QString& Text, float Radius, float StartAngle, float EndAngle, bool Reversed,
                       bool WordWrap, TList<TTextLine>& Lines);

// text drawing
void GetMultiColorTextPos(TMyGraphics* Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                          const QStringList& Texte, TStringAlignment HorzJustify,
                          TStringAlignment VertJustify, float Gap, float LineHeight, int32_t NewLineBefore,
                          TTxtPos& TxtPos, const TGPColors& Colors);
// end of text drawing

// ---------------------------------------------------------------- shared drawing objects

// Made by InitializeGdiPStuff in this order and owned by the unit; callers set
// colour, width or alignment right before each use.
extern int32_t GdiPlusVersion;
// Null before the first InitializeGdiPStuff and after the last FinalizeGdiPStuff. As the whole
// program uses one pen, a helper that calls SetSharedPen replaces the settings of a caller that
// has not drawn yet.
extern TGPPen* SharedPen;
extern TGPExtPen* SharedExtPen;
extern TGPSolidBrush* SharedBrush;
// This brush and the next three get their colours once, at start-up, and the engine does not set
// them again. Recolouring one would show wherever it is used; SharedBrush is the one meant to
// change.
extern TGPSolidBrush* BlackBrush;
extern TGPSolidBrush* WhiteBrush;
extern TGPSolidBrush* GrayBrush;
extern TGPSolidBrush* ShadowBrush;
extern TGPHatchBrush* CheckerBrush;
extern TGPStringFormat* WordTrimFormat;
extern TGPStringFormat* CenterFormat;
extern TGPStringFormat* TypographicFormat;
extern TGPStringFormat* TrailingSpacesFormat;
extern TGPFontFamily* ScratchFontFamily;
extern TGPFontFamily* ArialFamily;
// An identifier stays zero when no encoder reports its MIME type, since FindEncoderByMime writes
// only on a match and start-up does not look at its result.
extern TGUID BmpEncoder;
extern TGUID JpegEncoder;
extern TGUID GifEncoder;
extern TGUID TiffEncoder;
extern TGUID PngEncoder;
extern TGUID IconEncoder;
// One quality parameter; JPEG writers point its value at their quality before saving.
extern TEncoderParameters QualityParams;
// Keys out the same near-white range as the Transparent flag of DrawImage, but during the draw, so
// the bitmap keeps its pixels.
extern TGPImageAttributes* TransparentAttributes;
extern TGPImageAttributes* GrayAttributes;
extern const TColorMatrix GrayMatrix;

// Start-up after the drawing layer and the application exist; repeated calls
// only count. FinalizeGdiPStuff frees everything when the count returns to 0.
void InitializeGdiPStuff();
// Each call answers one InitializeGdiPStuff. The one that brings the count to 0 deletes the
// objects and nulls the globals, but copies of those pointers held elsewhere then dangle.
void FinalizeGdiPStuff();
