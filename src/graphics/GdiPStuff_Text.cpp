// Text drawing of the drawing engine: strings in rectangles and at points,
// centred, on a baseline, rotated, along a circle, and the row layouts of
// legend-like texts.
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"

#include "graphics/HatchFill.h"
#include "foundation/ObjPool.h"
#include "foundation/StringList.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"

#include <algorithm>

namespace {

// Turns a radius into the arc length of one degree when text is laid along a circle.
constexpr float TwoPi = 6.283185307179586f;
// Angles arrive in degrees, as RotateTransform wants them, while RotatedRectBounds is given
// radians: 90 becomes about 1.5708.
constexpr double DegToRad = 0.017453292519943295;

// The line records of the line breaker, disposed of with the list.
struct TOwnedLines
{
    // Holds raw pointers that this struct owns; a record put in here must come from new and must
    // not be deleted elsewhere.
    TList<TTextLine> List;
    TOwnedLines() = default;
    // A copied list would point at the same records, and both destructors would delete them.
    TOwnedLines(const TOwnedLines&) = delete;
    TOwnedLines& operator=(const TOwnedLines&) = delete;
    ~TOwnedLines()
    {
        for (TTextLine* line : List)
            delete line;
    }
};

// The caller owns the new format, so its alignment can be set without disturbing the shared
// TypographicFormat. Text that does not fit its rectangle is cut at a character and ends in an
// ellipsis.
std::unique_ptr<TGPStringFormat> AlignedFormat(TStringAlignment AlignmentH, TStringAlignment AlignmentV)
{
    auto format = std::make_unique<TGPStringFormat>();
    format->SetAlignment(AlignmentH);
    format->SetLineAlignment(AlignmentV);
    format->SetTrimming(StringTrimmingEllipsisCharacter);
    return format;
}

// A missing entry counts as no colour.
ARGB ColorAt(const TGPColors& Colors, int32_t i)
{
    // The cast also covers a negative index, which becomes a huge size_t and so yields 0 like an
    // index past the end.
    return size_t(i) < Colors.size() ? Colors[size_t(i)] : 0;
}

// Tells how far a line or block moves within its spare Room: for 30 it gives 0, 15 or 30. When the
// content is too large Room is negative, so centred content sticks out equally on both sides and
// far-aligned content sticks out at the start.
float JustifyOffset(TStringAlignment Justify, float Room)
{
    switch (Justify) {
    case StringAlignmentCenter:
        return Room / 2;
    case StringAlignmentFar:
        return Room;
    default:
        return 0;
    }
}

// Moves the entries From up to but not including To, so equal bounds move nothing. That lets a
// finished line be justified while the entry that starts the next line stays put.
void ShiftX(TTxtPos& TxtPos, size_t From, size_t To, float dx)
{
    for (size_t k = From; k < To; ++k)
        TxtPos[k].X += dx;
}

void ShiftY(TTxtPos& TxtPos, float dy)
{
    for (TGPPointF& p : TxtPos)
        p.Y += dy;
}

// The em size the graphics draws Font with, in world units.
float WorldEmSize(const TMyGraphics& Graphics, const TGPFont& Font)
{
    // An outline in a path takes a bare em size and not a font, so the font's own unit has to be
    // converted with the current resolution and page scale first.
    return gdip::FontEmSizeInWorld(Font, Graphics.GetDpiY(), Graphics.PixelsPerWorldUnit());
}

} // namespace

// ---------------------------------------------------------------- strings

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                                 int32_t FontStyle, ARGB Color, const TGPRectF& TxtRect,
                                 TStringAlignment HAlignment, TStringAlignment VAlignment)
{
    // The font lives until this method returns, which is long enough because the overload called
    // next draws and measures before it returns.
    const std::unique_ptr<TGPFont> font = CreateFont(FontFamily, FontSizeInMM, FontStyle);
    return DrawString(Text, font.get(), Color, TxtRect, HAlignment, VAlignment);
}

// FontColor comes before BkGrColor. Both have the same type, so exchanged arguments compile and
// simply swap text and box colours.
TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                                 int32_t FontStyle, ARGB FontColor, ARGB BkGrColor, const TGPRectF& TxtRect,
                                 TStringAlignment HAlignment, TStringAlignment VAlignment)
{
    const std::unique_ptr<TGPFont> font = CreateFont(FontFamily, FontSizeInMM, FontStyle);
    return DrawString(Text, font.get(), FontColor, BkGrColor, TxtRect, HAlignment, VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                                 int32_t FontStyle, ARGB Color, const TGPRectF& TxtRect,
                                 const TGPStringFormat* Format)
{
    const std::unique_ptr<TGPFont> font = CreateFont(FontFamily, FontSizeInMM, FontStyle);
    SharedBrush->SetColor(Color);
    // The qualified call goes straight to the base class, not to one of the overloads here. The
    // length -1 stands for the whole string.
    TGPGraphics::DrawString(Text, -1, font.get(), TxtRect, Format, SharedBrush);
    TGPRectF bounds;
    // Measures with the same font, rectangle and format as the drawing, so the result tells where
    // the text landed and not merely repeats TxtRect.
    MeasureString(Text, -1, font.get(), TxtRect, Format, &bounds);
    return bounds;
}

// The point sizes become millimetre fonts in either mode.
TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                                 int32_t FontStyle, ARGB Color, const TGPRectF& TxtRect,
                                 TStringAlignment HAlignment, TStringAlignment VAlignment)
{
    // The type of the size picks the overload: an int32_t is taken as points, a float as
    // millimetres. A caller who writes 10 instead of 10.0f therefore gets a different text size.
    return DrawString(Text, FontFamily, PtToMM10(float(FontSizeInPt)), FontStyle, Color, TxtRect, HAlignment,
                      VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                                 int32_t FontStyle, ARGB FontColor, ARGB BkGrColor, const TGPRectF& TxtRect,
                                 TStringAlignment HAlignment, TStringAlignment VAlignment)
{
    return DrawString(Text, FontFamily, PtToMM10(float(FontSizeInPt)), FontStyle, FontColor, BkGrColor,
                      TxtRect, HAlignment, VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                                 int32_t FontStyle, ARGB Color, float X, float Y, TStringAlignment HAlignment,
                                 TStringAlignment VAlignment)
{
    // Converts the size here and creates the font itself, since the point-based layout below takes
    // a finished font.
    const std::unique_ptr<TGPFont> font = CreateFont(FontFamily, PtToMM10(float(FontSizeInPt)), FontStyle);
    return DrawString(Text, font.get(), Color, X, Y, HAlignment, VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                                 int32_t FontStyle, ARGB Color, const TGPRectF& TxtRect,
                                 const TGPStringFormat* Format)
{
    return DrawString(Text, FontFamily, PtToMM10(float(FontSizeInPt)), FontStyle, Color, TxtRect, Format);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB Color,
                                 const TGPRectF& TxtRect, TStringAlignment HAlignment,
                                 TStringAlignment VAlignment)
{
    // TypographicFormat is shared by the calls on this object and keeps whatever alignment the
    // previous one left, so both alignments are set before each use. The same holds for the colour
    // of SharedBrush.
    TypographicFormat->SetAlignment(HAlignment);
    TypographicFormat->SetLineAlignment(VAlignment);
    SharedBrush->SetColor(Color);
    TGPGraphics::DrawString(Text, -1, Font, TxtRect, TypographicFormat, SharedBrush);
    TGPRectF bounds;
    MeasureString(Text, -1, Font, TxtRect, TypographicFormat, &bounds);
    return bounds;
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                                 TStringAlignment HAlignment, TStringAlignment VAlignment)
{
    // With a point instead of a rectangle the alignment is relative to that point: centred text
    // spreads to both sides of X, far-aligned text ends at X. There is no width at which lines
    // would wrap.
    const TGPPointF origin{X, Y};
    TypographicFormat->SetAlignment(HAlignment);
    TypographicFormat->SetLineAlignment(VAlignment);
    SharedBrush->SetColor(Color);
    TGPGraphics::DrawString(Text, -1, Font, origin, TypographicFormat, SharedBrush);
    TGPRectF bounds;
    MeasureString(Text, -1, Font, origin, TypographicFormat, &bounds);
    return bounds;
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                                 float X, float Y, TStringAlignment HAlignment, TStringAlignment VAlignment)
{
    const TGPPointF origin{X, Y};
    TypographicFormat->SetAlignment(HAlignment);
    TypographicFormat->SetLineAlignment(VAlignment);
    TGPRectF bounds;
    // Measuring comes first here because the background box needs the extent of the text before
    // anything is drawn.
    MeasureString(Text, -1, Font, origin, TypographicFormat, &bounds);
    SharedBrush->SetColor(BkGrColor);
    FillRectangle(SharedBrush, bounds);
    // The one brush serves box and text in turn. The box must be filled first or it would cover
    // the text, and the colour must be switched back before the text is drawn.
    SharedBrush->SetColor(FontColor);
    TGPGraphics::DrawString(Text, -1, Font, origin, TypographicFormat, SharedBrush);
    return bounds;
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                                 const TGPRectF& TxtRect, TStringAlignment HAlignment,
                                 TStringAlignment VAlignment)
{
    TypographicFormat->SetAlignment(HAlignment);
    TypographicFormat->SetLineAlignment(VAlignment);
    // Hands the shared format on after aligning it; the overload called does not touch alignments,
    // so they still hold when it measures and draws.
    return DrawString(Text, Font, FontColor, BkGrColor, TxtRect, TypographicFormat);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                                 const TGPRectF& TxtRect, const TGPStringFormat* StringFormat)
{
    TGPRectF bounds;
    // The box covers the measured text and not the whole of TxtRect, so a short text in a large
    // rectangle leaves the rest of the background as it was.
    MeasureString(Text, -1, Font, TxtRect, StringFormat, &bounds);
    SharedBrush->SetColor(BkGrColor);
    FillRectangle(SharedBrush, bounds);
    SharedBrush->SetColor(FontColor);
    TGPGraphics::DrawString(Text, -1, Font, TxtRect, StringFormat, SharedBrush);
    return bounds;
}

// ---------------------------------------------------------------- centred and on a baseline

TGPRectF TMyGraphics::DrawStringCentered(const QString& Text, const TGPFont* Font, ARGB Color, float X,
                                         float Y, ARGB Background)
{
    // Corrects for the difference between the font's line height and the height StringBounds
    // reports, by half of it. With a line height of 12 and bounds of 8 the text is centred 2 units
    // below Y. Without a font the line height counts as 0.
    const TGPRectF b = StringBounds(this, Text, Font);
    const float y = Y + ((Font ? Font->GetHeight(this) : 0) - b.Height) / 2;
    // A Background of 0 means no box at all; any other value takes the overload that fills one
    // behind the text.
    if (Background != 0)
        return DrawString(Text, Font, Color, Background, X, y, StringAlignmentCenter, StringAlignmentCenter);
    return DrawString(Text, Font, Color, X, y, StringAlignmentCenter, StringAlignmentCenter);
}

TGPRectF TMyGraphics::DrawStringCentered(const QString& Text, const TGPFont* Font, ARGB Color,
                                         const TGPRectF& TxtRect, ARGB Background)
{
    // The rectangle supplies just its centre. Its width neither wraps nor cuts the text, so a long
    // text runs beyond both sides.
    return DrawStringCentered(Text, Font, Color, TxtRect.X + TxtRect.Width / 2,
                              TxtRect.Y + TxtRect.Height / 2, Background);
}

TGPRectF TMyGraphics::DrawStringCentered(const QString& Text, const TGPFontInfo* FontInfo,
                                         const TGPRectF& TxtRect, ARGB Background)
{
    // Without font information nothing is drawn and the result is an empty rectangle.
    if (!FontInfo)
        return {};
    const std::unique_ptr<TGPFont> font = FontInfo->CreateFont(this);
    return DrawStringCentered(Text, font.get(), FontInfo->Color(), TxtRect, Background);
}

float TMyGraphics::DrawStringOnBaseline(const QString& Text, const TGPFont* Font, ARGB Color, float X,
                                        float Y, TStringAlignment HAlignment)
{
    // The family is needed for the ascent. It goes into a scratch object that the next call
    // overwrites, so nothing should hold on to it.
    if (Font)
        Font->GetFamily(ScratchFontFamily);
    return DrawStringOnBaseline(Text, ScratchFontFamily, Font, Color, X, Y, HAlignment);
}

float TMyGraphics::DrawStringOnBaseline(const QString& Text, const TGPFontFamily* FontFamily,
                                        float FontHeight, int32_t FontStyle, ARGB Color, float X, float Y,
                                        TStringAlignment HAlignment)
{
    const std::unique_ptr<TGPFont> font = CreateFont(FontFamily, FontHeight, FontStyle);
    // Passes the family along with the font, which saves asking the font for it again.
    return DrawStringOnBaseline(Text, FontFamily, font.get(), Color, X, Y, HAlignment);
}

float TMyGraphics::DrawStringOnBaseline(const QString& Text, const TGPFontFamily* FontFamily,
                                        const TGPFont* Font, ARGB Color, float X, float Y,
                                        TStringAlignment HAlignment)
{
    SharedBrush->SetColor(Color);
    // Drawing takes the top of the text, so the ascent is subtracted from the baseline: a baseline
    // at 50 with an ascent of 9 starts the text at 41. Texts of different sizes given the same Y
    // thus stand on one line.
    TGPPointF origin{X, Y - FontAscentHeight(this, Font, FontFamily)};
    // This format is the library's shared one and is left unchanged. The horizontal alignment is
    // therefore worked out by hand below: at X 100 and a width of 30, centred text starts at 85
    // and far-aligned text at 70.
    const TGPStringFormat* format = TGPStringFormat::GenericTypographic();
    TGPRectF bounds;
    MeasureString(Text, -1, Font, origin, format, &bounds);
    const float w = bounds.Width;
    if (HAlignment == StringAlignmentCenter)
        origin.X -= w / 2;
    else if (HAlignment == StringAlignmentFar)
        origin.X -= w;
    TGPGraphics::DrawString(Text, -1, Font, origin, format, SharedBrush);
    // Returns the measured width whatever the alignment, so a caller drawing left-aligned pieces
    // can add it to X for the next one.
    return w;
}

// ---------------------------------------------------------------- text on a white box

TGPRectF TMyGraphics::DrawText(const QString& Text, const TGPRectF& OutRect, const TGPFont* Font,
                               ARGB TextColor)
{
    // A local brush does both jobs, white for the box and then TextColor for the text, so
    // SharedBrush keeps its colour.
    TGPSolidBrush brush(GPColor::White);
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    TGPRectF bounds;
    // OutRect is where the text is centred and wrapped, but the white box gets the measured bounds
    // only.
    MeasureString(Text, -1, Font, OutRect, &format, &bounds);
    FillRectangle(&brush, bounds);
    brush.SetColor(TextColor);
    TGPGraphics::DrawString(Text, -1, Font, OutRect, &format, &brush);
    return bounds;
}

TGPRectF TMyGraphics::DrawText(const QString& Text, const TGPRectF& OutRect, ARGB TextColor)
{
    const TGPFont font(TGPFontFamily::GenericSansSerif(), 10 / FFaktor, FontStyleRegular, UnitPoint);
    return DrawText(Text, OutRect, &font, TextColor);
}

TGPRectF TMyGraphics::DrawText(const QString& Text, const TGPRectF& OutRect, int32_t FontSizePt,
                               ARGB TextColor)
{
    const std::unique_ptr<TGPFont> font =
        CreateFont(TGPFontFamily::GenericSansSerif(), FontSizePt, int32_t(FontStyleRegular));
    return DrawText(Text, OutRect, font.get(), TextColor);
}

// In the millimetre mode FontSize is not used.
TGPRectF TMyGraphics::DrawText(const QString& Text, const TGPRectF& OutRect, ARGB TextColor, int32_t FontSize)
{
    // This overload and the one taking the size first differ just in the order of size and colour.
    // Both are integers, so swapped arguments may still compile and reach the other overload.
    // Outside the millimetre mode the size here is in pixels.
    const bool millimetres = GetPageUnit() == UnitMillimeter;
    const TGPFont font(TGPFontFamily::GenericSansSerif(), millimetres ? 10 / FFaktor : float(FontSize),
                       FontStyleRegular, millimetres ? UnitPoint : UnitPixel);
    TGPRectF bounds;
    // CenterFormat and WhiteBrush are shared objects that are used as they are; the text colour
    // goes into a brush of its own so that WhiteBrush stays white.
    MeasureString(Text, -1, &font, OutRect, CenterFormat, &bounds);
    FillRectangle(WhiteBrush, bounds);
    const TGPSolidBrush brush(TextColor);
    TGPGraphics::DrawString(Text, -1, &font, OutRect, CenterFormat, &brush);
    return bounds;
}

TGPRectF TMyGraphics::DrawText(const QString& Text, const TRect& OutRect, ARGB TextColor, int32_t FontSize)
{
    return DrawText(Text, MakeRect(OutRect), TextColor, FontSize);
}

// ---------------------------------------------------------------- rotated text

TGPRectF TMyGraphics::DrawRotateText(const TGPFont* Font, ARGB Color, const QString& Text,
                                     const TGPRectF& OutRect, const TGPStringFormat* StringFormat,
                                     float Angle)
{
    const TGPSolidBrush brush(Color);
    // Restores the transform when the method returns, so the rotation does not leak into later
    // drawing.
    const TGPStateGuard state(*this);
    TGPRectF bounds;
    // Taken before the transform changes: the returned bounds describe the unrotated text inside
    // OutRect, whatever the Angle.
    MeasureString(Text, -1, Font, OutRect, StringFormat, &bounds);
    TGPRectF layout = OutRect;
    if (Angle != 0) {
        // The text turns about the centre of OutRect. To do so the layout is moved until its
        // centre is the origin: a rectangle at 10, 20 of size 100 by 40 has its centre at 60, 40
        // and becomes one at -50, -20 of the same size.
        const TGPPointF c{OutRect.X + OutRect.Width / 2, OutRect.Y + OutRect.Height / 2};
        layout.X -= c.X;
        layout.Y -= c.Y;
        // New transforms act before the existing ones, so the text is rotated about the origin
        // first and then carried to the centre. In the reverse order the centre itself would swing
        // around the page origin.
        TranslateTransform(c.X, c.Y);
        RotateTransform(Angle);
    }
    TGPGraphics::DrawString(Text, -1, Font, layout, StringFormat, &brush);
    return bounds;
}

TGPRectF TMyGraphics::DrawRotateText(const TGPFont* Font, ARGB Color, const QString& Text,
                                     const TGPRectF& OutRect, TStringAlignment AlignmentH,
                                     TStringAlignment AlignmentV, float Angle)
{
    const std::unique_ptr<TGPStringFormat> format = AlignedFormat(AlignmentH, AlignmentV);
    return DrawRotateText(Font, Color, Text, OutRect, format.get(), Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const TFont* Font, TColor Color, const QString& Text,
                                     const TRect& OutRect, const TGPStringFormat* StringFormat, float Angle)
{
    // ColorToARGB turns the no-colour constants into 0, which is fully transparent, so such a text
    // is measured but not visible.
    return DrawRotateText(Font, ColorToARGB(Color), Text, MakeRect(OutRect), StringFormat, Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const TFont* Font, ARGB Color, const QString& Text,
                                     const TGPRectF& OutRect, const TGPStringFormat* StringFormat,
                                     float Angle)
{
    if (!Font)
        return {};
    // The font is built for the page unit in force now, so a change of page unit has to come
    // before this call, not after it.
    const TGPFont font(*Font, FFaktor, GetPageUnit());
    return DrawRotateText(&font, Color, Text, OutRect, StringFormat, Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const TFont* Font, TColor Color, const QString& Text,
                                     const TRect& OutRect, TStringAlignment AlignmentH,
                                     TStringAlignment AlignmentV, float Angle)
{
    return DrawRotateText(Font, ColorToARGB(Color), Text, MakeRect(OutRect), AlignmentH, AlignmentV, Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const TFont* Font, ARGB Color, const QString& Text,
                                     const TGPRectF& OutRect, TStringAlignment AlignmentH,
                                     TStringAlignment AlignmentV, float Angle)
{
    const std::unique_ptr<TGPStringFormat> format = AlignedFormat(AlignmentH, AlignmentV);
    return DrawRotateText(Font, Color, Text, OutRect, format.get(), Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const QString& FontName, float FontSize, TFontStyles FontStyle,
                                     ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                     TStringAlignment AlignmentH, TStringAlignment AlignmentV, float Angle)
{
    const std::unique_ptr<TGPStringFormat> format = AlignedFormat(AlignmentH, AlignmentV);
    // One inch is 72 points or 254 tenths of a millimetre, so 12 points give about 42.33 tenths
    // before FFaktor scales them. FontSize is a float, which keeps the fraction in the division.
    const TGPFont font(FontName, FontSize * 254 / 72 * FFaktor, FontStylesToGPStyle(FontStyle),
                       UnitMillimeter);
    return DrawRotateText(&font, Color, Text, OutRect, format.get(), Angle);
}

TGPRectF TMyGraphics::DrawRotateTextRect(const TGPFont* Font, ARGB Color, const QString& Text,
                                         const TGPRectF& OutRect, const TGPStringFormat* StringFormat,
                                         float Angle)
{
    // DrawRotateText lays the text out in the rectangle it gets, so here wrapping and alignment
    // follow what RotatedRectBounds returns and not OutRect itself. An Angle of 0 keeps OutRect
    // exactly.
    const TGPRectF layout = Angle != 0 ? RotatedRectBounds(OutRect, Angle * DegToRad) : OutRect;
    return DrawRotateText(Font, Color, Text, layout, StringFormat, Angle);
}

TGPRectF TMyGraphics::DrawRotateTextRect(const TGPFont* Font, ARGB Color, const QString& Text,
                                         const TGPRectF& OutRect, TStringAlignment AlignmentH,
                                         TStringAlignment AlignmentV, float Angle)
{
    const TGPRectF layout = Angle != 0 ? RotatedRectBounds(OutRect, Angle * DegToRad) : OutRect;
    return DrawRotateText(Font, Color, Text, layout, AlignmentH, AlignmentV, Angle);
}

// ---------------------------------------------------------------- text along a circle

void TMyGraphics::DrawCircularText(const TGPFont* Font, const TGPBrush* Brush, const TGPRectF& OutRect,
                                   const QString& Text, float SWinkel, float EWinkel,
                                   TStringAlignment Alignment, bool Umgekehrt, bool Umbruch,
                                   TGPGraphicsPath* Path)
{
    // The circle is centred in OutRect and its diameter is the shorter side. Angles are in degrees
    // and grow clockwise from the right, so 270 is the top.
    const TGPPointF c{OutRect.X + OutRect.Width / 2, OutRect.Y + OutRect.Height / 2};
    float r = OutRect.Width > OutRect.Height ? OutRect.Height / 2 : OutRect.Width / 2;
    // A positive end angle is moved back one turn, so 360 and 0 both give 0 and 90 gives -270. The
    // centring below counts on this: the middle between 180 and 0 is 90, the bottom, and adding
    // 180 gives the top.
    const float e = EWinkel > 0 ? EWinkel - 360 : EWinkel;

    TGPStringFormat format;
    // Characters are centred on their angle. Upright text hangs from the circle by its top edge;
    // reversed text stands on it with its bottom edge. Either way the characters lie inside the
    // radius.
    format.SetAlignment(StringAlignmentCenter);
    if (Umgekehrt)
        format.SetLineAlignment(StringAlignmentFar);

    TOwnedLines lines;
    // Fills the list with the lines to draw, their lengths and character widths; the list owner
    // frees them when this method returns.
    CircularTextLines(this, Font, &format, Text, r, SWinkel, e, Umgekehrt, Umbruch, lines.List);
    // A fixed sample with a capital and a descender gives the distance between lines, so it does
    // not depend on the letters in Text.
    const float h = TextSize(QStringLiteral("Xy"), Font).Height;

    const TGPStateGuard state(*this);
    // From here on the centre of the circle is the origin, which the rotations below rely on.
    TranslateTransform(c.X, c.Y);

    TGPFontFamily family;
    int32_t style = FontStyleRegular;
    float em = 0;
    // With a Path the characters are collected as outlines and not drawn, and Brush goes unused.
    // Whatever the path held before is dropped.
    if (Path) {
        Path->Reset();
        if (Font) {
            Font->GetFamily(&family);
            style = Font->GetStyle();
            // the size the characters are drawn with, so that outlines and drawing match
            em = WorldEmSize(*this, *Font);
        }
    }

    for (const TTextLine* line : lines.List) {
        // The arc length of one degree on this line, so a length divided by d is an angle. It is
        // worked out anew per line because the radius shrinks and the same text then spans a wider
        // angle.
        const float d = r * TwoPi / 360;
        const float L = line->tlLength;
        float a;
        switch (Alignment) {
        case StringAlignmentCenter:
            a = Umgekehrt ? (SWinkel + e) / 2 + L / d / 2 : (SWinkel + e) / 2 - L / d / 2 + 180;
            break;
        case StringAlignmentFar:
            // Starts one full line angle away from the end angle, on the side from which the text
            // runs towards it.
            a = Umgekehrt ? e + L / d : e - L / d;
            break;
        default:
            a = SWinkel;
            break;
        }
        // Text and widths are read side by side, so the shorter one sets the limit.
        const qsizetype n = std::min(line->tlText.size(), qsizetype(line->tlWidths.size()));
        for (qsizetype k = 0; k < n; ++k) {
            // The angle advances by half the character's width before drawing and by the other
            // half after it, so the character sits in the middle of its own arc even when
            // neighbours differ in width.
            const float half = line->tlWidths[size_t(k)] / d / 2;
            a += Umgekehrt ? -half : half;
            {
                // Each character is turned from the plain centred state; without this guard the
                // rotations and shifts would add up.
                const TGPStateGuard charState(*this);
                // An unturned character would stand at the top, or at the bottom when reversed,
                // while angle 0 points right; the 90 degrees make up for that. The shift then acts
                // first, so the character is moved out to the radius and swung into place.
                RotateTransform(Umgekehrt ? a - 90 : a + 90);
                TranslateTransform(0, Umgekehrt ? r : -r);
                const QString ch(line->tlText.at(k));
                if (Path) {
                    TGPGraphicsPath outline;
                    outline.AddString(ch, -1, &family, style, em, TGPPointF{0, 0}, &format);
                    TGPMatrix m;
                    // A path knows nothing of the drawing transform, so the current one is applied
                    // to the outline itself, including any transform the caller had set.
                    GetTransform(&m);
                    outline.Transform(&m);
                    // The false keeps this character's outline a separate figure instead of
                    // joining it to the previous one by a line.
                    Path->AddPath(&outline, false);
                } else {
                    TGPGraphics::DrawString(ch, -1, Font, TGPPointF{0, 0}, &format, Brush);
                }
            }
            a += Umgekehrt ? -half : half;
        }
        // Further lines move inwards, towards the centre.
        r -= h;
    }

    if (Path) {
        // The character guards have ended, so the offset is where the circle's centre lies.
        // Subtracting it leaves the path relative to that centre, and whoever uses the path has to
        // move it into place.
        TGPMatrix m;
        GetTransform(&m);
        Path->Translate(-m.OffsetX(), -m.OffsetY());
    }
}

void TMyGraphics::DrawCircularText(const TGPFont* Font, const TGPBrush* Brush, const TRect& OutRect,
                                   const QString& Text, float SWinkel, float EWinkel,
                                   TStringAlignment Alignment, bool Umgekehrt, bool Umbruch,
                                   TGPGraphicsPath* Path)
{
    DrawCircularText(Font, Brush, MakeRect(OutRect), Text, SWinkel, EWinkel, Alignment, Umgekehrt, Umbruch,
                     Path);
}

// ---------------------------------------------------------------- rows of texts

// Every entry keeps its leading cell, coloured or not, so that its text (drawn one
// cell to the right) never runs into the next entry; only a coloured entry adds
// the gap after its text.
void GetMultiColorTextPos(TMyGraphics* Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                          const QStringList& Texte, TStringAlignment HorzJustify,
                          TStringAlignment VertJustify, float Gap, float LineHeight, int32_t NewLineBefore,
                          TTxtPos& TxtPos, const TGPColors& Colors)
{
    const size_t count = size_t(Texte.size());
    // Gives exactly one position per text, index for index, and discards what the vector held.
    TxtPos.assign(count, TGPPointF{});
    float x = 0, lineWidth = 0, y = 0;
    size_t lineStart = 0;
    for (size_t i = 0; i < count; ++i) {
        const bool coloured = ColorAt(Colors, int32_t(i)) != 0;
        // The width includes the leading cell, for which callers pass the same Gap they later
        // shift the text by; with differing values the texts would no longer match their places.
        const float w = Graphics->TextSize(Texte[qsizetype(i)], Font).Width + Gap;
        // An entry that ends exactly at the right edge still fits. In a width of 100 with Gap 10,
        // coloured texts 30 wide need 40 plus 10 behind: the first starts at 0, the second at 50,
        // the third opens a new line. A NewLineBefore of -1 matches no entry.
        if (OutRect.Width >= x + w && int32_t(i) != NewLineBefore) {
            TxtPos[i] = {OutRect.X + x, OutRect.Y + y};
            x += w;
            lineWidth += w;
        } else {
            // A line can be justified only once it is complete, because its width is not known
            // earlier.
            ShiftX(TxtPos, lineStart, i, JustifyOffset(HorzJustify, OutRect.Width - lineWidth));
            y += LineHeight;
            lineStart = i;
            TxtPos[i] = {OutRect.X, OutRect.Y + y};
            x = lineWidth = w;
        }
        if (coloured) {
            x += Gap;
            lineWidth += Gap;
        }
    }
    // The last line has no successor to trigger its justification, so it is done here.
    ShiftX(TxtPos, lineStart, count, JustifyOffset(HorzJustify, OutRect.Width - lineWidth));
    // y is the top of the last row, so y plus one LineHeight is the height of the block, which
    // moves as a whole. Two rows of 12 in a height of 50 leave 26, and centring moves them down by
    // 13.
    ShiftY(TxtPos, JustifyOffset(VertJustify, OutRect.Height - (y + LineHeight)));
}

void TMyGraphics::DrawMultiColorText(const TGPFont* Font, ARGB FontColor, const TGPRectF& OutRect,
                                     const QStringList& Texte, const TGPColors& Colors,
                                     TStringAlignment HorzJustify, TStringAlignment VertJustify, bool Square,
                                     TGPGraphicsPath* Path)
{
    // A fixed sample sets the size of the colour cell, so it depends on the font and not on the
    // texts.
    const TGPSizeF s = TextSize(QStringLiteral("Xmmy"), Font);
    const float cell = Square ? s.Height : s.Width;
    const float lineHeight = s.Height;
    TTxtPos pos;
    GetMultiColorTextPos(this, Font, OutRect, Texte, HorzJustify, VertJustify, cell, lineHeight, -1, pos,
                         Colors);

    TGPFontFamily family;
    float em = 0;
    if (Path && Font) {
        Font->GetFamily(&family);
        em = WorldEmSize(*this, *Font);
    }
    for (qsizetype i = 0; i < Texte.size(); ++i) {
        const TGPPointF p = pos[size_t(i)];
        const ARGB color = ColorAt(Colors, int32_t(i));
        if (color != 0) {
            // The box takes the middle half of the cell in both directions: a cell of 12 by 12
            // gets a box of 6 by 6, set in by 3.
            const TGPRectF box{p.X + cell / 4, p.Y + lineHeight / 4, cell / 2, lineHeight / 2};
            SharedBrush->SetColor(color);
            FillRectangle(SharedBrush, box);
            // Here the path comes in addition to the drawing, and its earlier content is kept.
            if (Path)
                Path->AddRectangle(box);
        }
        // One cell to the right, whether or not a box was drawn, matching the Gap used for the
        // positions.
        const TGPPointF origin{p.X + cell, p.Y};
        SharedBrush->SetColor(FontColor);
        TGPGraphics::DrawString(Texte[i], -1, Font, origin, SharedBrush);
        if (Path && Font)
            Path->AddString(Texte[i], -1, &family, Font->GetStyle(), em, origin, nullptr);
    }
}

void TMyGraphics::DrawMultiColorText(const TGPFont* Font, ARGB FontColor, const TGPRectF& OutRect,
                                     const QStringList& Texte, const TGPColors& Colors,
                                     const std::vector<THatchStyle>& Muster, TStringAlignment HorzJustify,
                                     TStringAlignment VertJustify, int32_t NewLineBefore, bool Square,
                                     TGPGraphicsPath* Path)
{
    const TGPSizeF s = TextSize(QStringLiteral("mm"), Font);
    const float cell = Square ? s.Height : s.Width;
    const float lineHeight = s.Height;
    // Room for box and margins: with a cell of 10 the text starts at 14 and the box reaches from 3
    // to 11.
    const float gap = cell * 1.4f;
    TTxtPos pos;
    GetMultiColorTextPos(this, Font, OutRect, Texte, HorzJustify, VertJustify, gap, lineHeight, NewLineBefore,
                         pos, Colors);

    TGPFontFamily family;
    float em = 0;
    if (Path && Font) {
        Font->GetFamily(&family);
        em = WorldEmSize(*this, *Font);
    }
    for (qsizetype i = 0; i < Texte.size(); ++i) {
        const TGPPointF p = pos[size_t(i)];
        // The pattern decides whether an entry gets a box, while the gap behind its text still
        // depends on its colour. An entry with a pattern but no colour passes 0 on as the colour.
        if (size_t(i) < Muster.size()) {
            const TGPRectF box{p.X + cell * 0.3f, p.Y + lineHeight * 0.1f, cell * 0.8f, lineHeight * 0.8f};
            FillHatchRect(this, box, Muster[size_t(i)], ColorAt(Colors, int32_t(i)), 0, false, false);
            if (Path)
                Path->AddRectangle(box);
        }
        const TGPPointF origin{p.X + gap, p.Y};
        SharedBrush->SetColor(FontColor);
        TGPGraphics::DrawString(Texte[i], -1, Font, origin, SharedBrush);
        if (Path && Font)
            Path->AddString(Texte[i], -1, &family, Font->GetStyle(), em, origin, nullptr);
    }
}

void TMyGraphics::DrawMultiColorText(const TFont* Font, const TRect& OutRect, const QStringList& Texte,
                                     const TGPColors& Colors, TStringAlignment HorzJustify,
                                     TStringAlignment VertJustify, bool Square)
{
    DrawMultiColorText(Font, MakeRect(OutRect), Texte, Colors, HorzJustify, VertJustify, Square);
}

void TMyGraphics::DrawMultiColorText(const TFont* Font, const TGPRectF& OutRect, const QStringList& Texte,
                                     const TGPColors& Colors, TStringAlignment HorzJustify,
                                     TStringAlignment VertJustify, bool Square)
{
    // Without a font nothing is drawn.
    if (!Font)
        return;
    const TGPFont font(*Font, FFaktor, GetPageUnit());
    // Text colour comes from the font itself; the null path means drawing only.
    DrawMultiColorText(&font, ColorToARGB(Font->Color), OutRect, Texte, Colors, HorzJustify, VertJustify,
                       Square, nullptr);
}

void TMyGraphics::DrawMultiColorText(const TFont* Font, const TRect& OutRect, const QStringList& Texte,
                                     const TGPColors& Colors, const std::vector<THatchStyle>& Muster,
                                     TStringAlignment HorzJustify, TStringAlignment VertJustify,
                                     int32_t NewLineBefore, bool Square)
{
    DrawMultiColorText(Font, MakeRect(OutRect), Texte, Colors, Muster, HorzJustify, VertJustify,
                       NewLineBefore, Square);
}

void TMyGraphics::DrawMultiColorText(const TFont* Font, const TGPRectF& OutRect, const QStringList& Texte,
                                     const TGPColors& Colors, const std::vector<THatchStyle>& Muster,
                                     TStringAlignment HorzJustify, TStringAlignment VertJustify,
                                     int32_t NewLineBefore, bool Square)
{
    if (!Font)
        return;
    const TGPFont font(*Font, FFaktor, GetPageUnit());
    DrawMultiColorText(&font, ColorToARGB(Font->Color), OutRect, Texte, Colors, Muster, HorzJustify,
                       VertJustify, NewLineBefore, Square, nullptr);
}

// All texts share the same top, not the same baseline.
void TMyGraphics::DrawMultiFontText(const TGPRectF& OutRect, const QStringList& Texte,
                                    const std::vector<const TGPFont*>& Fonts, const TGPColors& Colors,
                                    TStringAlignment HorzJustify, TStringAlignment VertJustify)
{
    const size_t count = size_t(Texte.size());
    // Unless there is one font and one colour per text, nothing is drawn.
    if (Fonts.size() != count || Colors.size() != count)
        return;
    // The widths are kept because the total must be known before the first text can be placed, and
    // the second loop then needs them again.
    std::vector<float> widths(count);
    float W = 0, H = 0;
    for (size_t i = 0; i < count; ++i) {
        const TGPSizeF s = TextSize(Texte[qsizetype(i)], Fonts[i]);
        widths[i] = s.Width;
        W += s.Width;
        H = std::max(H, s.Height);
    }
    // The tallest text sets the height of the row. There is no wrapping: texts wider than OutRect
    // together run out of it.
    const float y = OutRect.Y + JustifyOffset(VertJustify, OutRect.Height - H);
    float x = OutRect.X + JustifyOffset(HorzJustify, OutRect.Width - W);
    for (size_t i = 0; i < count; ++i) {
        SharedBrush->SetColor(Colors[i]);
        TGPGraphics::DrawString(Texte[qsizetype(i)], -1, Fonts[i], TGPPointF{x, y}, SharedBrush);
        // Texts follow one another without a gap. Widths of 20 and 30 centred in 100 start at 25
        // and 45.
        x += widths[i];
    }
}

// Each entry is followed by a gap of TxtHeight, which justifying leaves out.
void TMyGraphics::GetMultiTextPos(const TGPFont* GPFont, const TGPRectF& OutRect, const TStrings* Texte,
                                  TStringAlignment HorzJustify, TStringAlignment VertJustify, float BlockLen,
                                  float TxtHeight, TTxtPos& TxtPos)
{
    // A null list counts as empty and leaves TxtPos empty.
    const size_t count = Texte ? size_t(Texte->Count()) : 0;
    TxtPos.assign(count, TGPPointF{});
    float x = 0, lineWidth = 0, y = 0;
    size_t lineStart = 0;
    for (size_t i = 0; i < count; ++i) {
        const float w = BlockLen + TextRect(Texte->Strings(int32_t(i)), GPFont, false).Width;
        // The gap behind the entry is left out of the test. In a width of 100 with BlockLen and
        // TxtHeight 10, two texts 35 wide need 45 each: the second starts at 55 and ends exactly
        // at 100, so it stays on the line.
        if (OutRect.Width >= x + w) {
            TxtPos[i] = {OutRect.X + x, OutRect.Y + y};
            x += w + TxtHeight;
            lineWidth += w + TxtHeight;
        } else {
            // lineWidth includes the gap behind the last entry, which is taken off so that
            // far-aligned lines end flush with the edge.
            ShiftX(TxtPos, lineStart, i, JustifyOffset(HorzJustify, OutRect.Width - (lineWidth - TxtHeight)));
            y += TxtHeight;
            lineStart = i;
            TxtPos[i] = {OutRect.X, OutRect.Y + y};
            x = lineWidth = w + TxtHeight;
        }
    }
    ShiftX(TxtPos, lineStart, count, JustifyOffset(HorzJustify, OutRect.Width - (lineWidth - TxtHeight)));
    // TxtHeight is the row height as well as the gap between entries, so changing it moves the
    // texts in both directions.
    ShiftY(TxtPos, JustifyOffset(VertJustify, OutRect.Height - (y + TxtHeight)));
}
