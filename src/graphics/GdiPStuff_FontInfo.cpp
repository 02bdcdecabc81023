/*
 * Holds a font description and keeps what follows from it current, and draws the notices for
 * fields that cannot show their content. A changed name goes through UpdateFamily, which finds a
 * family, adjusts the style to it and ends in UpdateMetrics; a changed size, bold or italic needs
 * UpdateMetrics alone. Drawing fonts are not kept: they are made from name, size and style for the
 * call that needs them and handed out as owned pointers. The notice functions share one text
 * builder, whose line separator the others split on, and a per-thread counter that both box
 * functions raise.
 */
#include "graphics/GdiPStuff_FontInfo.h"

#include "foundation/Basics.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/AnsiCodePage.h"
#include "platform/win/Canvas.h"
#include "platform/win/FontEnum.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QString DefaultFontName = QStringLiteral("Arial");

} // namespace

TGPFontInfo::TGPFontInfo() : FName(DefaultFontName)
{
    UpdateFamily();
}

// The members start from their in-class defaults and Assign fills them. Inside a constructor the
// virtual call resolves to this class's Assign, not to an override.
TGPFontInfo::TGPFontInfo(const TGPFontInfo& Source)
{
    Assign(Source);
}

TGPFontInfo::TGPFontInfo(const QString& FontName, float FontSize, ARGB FontColor)
    : FName(FontName), FSize(FontSize), FColor(FontColor)
{
    UpdateFamily();
}

TGPFontInfo::TGPFontInfo(float FontSize, TFontStyles FontStyle, ARGB FontColor)
    : FName(DefaultFontName), FSize(FontSize), FStyle(FontStyle), FColor(FontColor)
{
    UpdateFamily();
}

TGPFontInfo::TGPFontInfo(const TFont& Font)
    : FName(Font.Name), FSize(float(Font.Size())), FStyle(Font.Style), FColor(ColorToARGB(Font.Color))
{
    UpdateFamily();
}

TGPFontInfo::~TGPFontInfo() = default;

// OnColorChanged is not copied and not called, so a handler stays with the object it was set on.
// The family object has a single owner and is therefore built anew by UpdateFamily rather than
// shared.
void TGPFontInfo::Assign(const TGPFontInfo& FontInfo)
{
    if (&FontInfo == this)
        return;
    FName = FontInfo.FName;
    FSize = FontInfo.FSize;
    FStyle = FontInfo.FStyle;
    FColor = FontInfo.FColor;
    FFontClass = FontInfo.FFontClass;
    FAscent = FontInfo.FAscent;
    FDescent = FontInfo.FDescent;
    FLineSpacing = FontInfo.FLineSpacing;
    FEmHeight = FontInfo.FEmHeight;
    FIntLeading = FontInfo.FIntLeading;
    FExtLeading = FontInfo.FExtLeading;
    FxHeight = FontInfo.FxHeight;
    UpdateFamily();
}

void TGPFontInfo::SetDefault()
{
    FName = DefaultFontName;
    FSize = 10;
    FColor = 0xFF000000;
    // The style is cleared before UpdateFamily, which may set a bit again for a family without a
    // regular face.
    FStyle = 0;
    UpdateFamily();
}

void TGPFontInfo::SetName(const QString& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    UpdateFamily();
}

void TGPFontInfo::SetSize(float Value)
{
    if (Value == FSize)
        return;
    FSize = Value;
    // The family does not depend on the size, so it is kept and the metrics alone are scaled
    // again.
    UpdateMetrics();
}

void TGPFontInfo::SetStyle(TFontStyles Value)
{
    if (Value == FStyle)
        return;
    // The style is taken as given here; fitting it to the faces the family has is done in
    // UpdateFamily.
    FStyle = Value;
    UpdateMetrics();
}

void TGPFontInfo::SetColor(ARGB Value)
{
    if (Value == FColor)
        return;
    // Stored before the callback, so a handler that reads Color() sees the new value.
    FColor = Value;
    if (OnColorChanged)
        OnColorChanged(this);
}

namespace {

TFontStyles WithBit(TFontStyles Style, TFontStyle Bit, bool Value)
{
    // The bit operators promote to int, hence the cast back. The other bits pass through
    // unchanged.
    return Value ? TFontStyles(Style | Bit) : TFontStyles(Style & ~Bit);
}

} // namespace

void TGPFontInfo::SetBold(bool Value)
{
    FStyle = WithBit(FStyle, fsBold, Value);
    UpdateMetrics();
}

void TGPFontInfo::SetItalic(bool Value)
{
    FStyle = WithBit(FStyle, fsItalic, Value);
    UpdateMetrics();
}

void TGPFontInfo::SetUnderline(bool Value)
{
    // No metrics update: GPStyle masks underline and strikeout out, so neither can alter a metric.
    FStyle = WithBit(FStyle, fsUnderline, Value);
}

void TGPFontInfo::SetStrikeOut(bool Value)
{
    FStyle = WithBit(FStyle, fsStrikeOut, Value);
}

std::unique_ptr<TGPFontFamily> TGPFontInfo::CreateFamily() const
{
    // Built from FName as it stands, without the substitution UpdateFamily applies to FFontFamily.
    // The caller owns the result.
    return std::make_unique<TGPFontFamily>(FName);
}

std::unique_ptr<TGPFont> TGPFontInfo::CreateFont(TMyGraphics* Graphics) const
{
    return Graphics->CreateFont(FName, FSize, GPStyle());
}

std::unique_ptr<TGPFont> TGPFontInfo::CreateFont(TMyGraphics* Graphics, const QString& FontName) const
{
    return Graphics->CreateFont(FontName, FSize, GPStyle());
}

TGPSizeF TGPFontInfo::TextSize(TMyGraphics* Graphics, const QString& Text) const
{
    const std::unique_ptr<TGPFont> font = CreateFont(Graphics);
    return Graphics->TextSize(Text, font.get());
}

int32_t TGPFontInfo::GPStyle() const
{
    // Keeps bold and italic alone, the two bits that choose a face. The metrics and the fonts made
    // here both use this value, so they describe the same face.
    return FStyle & (fsBold | fsItalic);
}

float TGPFontInfo::SizeMM() const
{
    // 72 points are one inch or 254 tenths of a millimetre, so 10 points give about 35.28.
    return FSize * 254.0f / 72.0f;
}

// Height of the text lines a path spans, without the external leading below the last one. With a
// line spacing of 40 and an external leading of 2, a path 95 high holds two whole spacings and
// gives 3 * 40 - 2 = 118; an empty path still gives one line, 38.
float TGPFontInfo::RealHeight(const TGPRectF& PathRect) const
{
    // Guards the division below, for instance at size 0.
    if (FLineSpacing <= 0)
        return 0;
    const float n = std::trunc(PathRect.Height / FLineSpacing);
    return (n + 1) * FLineSpacing - FExtLeading;
}

float TGPFontInfo::RealHeight(const TGPGraphicsPath* Path) const
{
    TGPRectF bounds;
    Path->GetBounds(&bounds);
    return RealHeight(bounds);
}

tagLOGFONTA TGPFontInfo::GetLogFont() const
{
    tagLOGFONTA lf;
    // A size from a damaged file may reach beyond int; it is bounded, not converted blindly.
    const double height = std::nearbyint(double(SizeMM()));
    // A negative lfHeight asks GDI for an em height instead of a cell height: 10 points become
    // -35. NaN is tested separately because clamp would let it through to the integer cast.
    lf.lfHeight = std::isnan(height) ? 0 : -int32_t(std::clamp(height, -1e9, 1e9));
    lf.lfWeight = Bold() ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = Italic() ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    // The cut counts ANSI bytes, not characters, and leaves one byte of the face name for the
    // terminating null.
    const QByteArray name = UnicodeToAnsi(FName).left(LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, name.constData(), size_t(name.size()));
    return lf;
}

// The order matters: family first, then the faces it has, then the style fitted to them, then the
// metrics, which read both family and style.
void TGPFontInfo::UpdateFamily()
{
    FFontFamily = std::make_unique<TGPFontFamily>(FName);
    if (!FFontFamily->IsAvailable())
        FFontFamily = std::make_unique<TGPFontFamily>(SubstituteFontFamily(FName));

    // These flags describe the family now held, which may be the substitute and not the one called
    // FName.
    FHasRegular = FFontFamily->IsStyleAvailable(FontStyleRegular);
    FHasBold = FFontFamily->IsStyleAvailable(FontStyleBold);
    FHasItalic = FFontFamily->IsStyleAvailable(FontStyleItalic);
    FHasBldIt = FFontFamily->IsStyleAvailable(FontStyleBoldItalic);
    // A plain style needs a regular face. Without one, italic is taken if the family has it, else
    // bold.
    if (!FHasRegular && (FStyle & (fsBold | fsItalic)) == 0)
        FStyle |= FHasItalic ? fsItalic : fsBold;
    // Runs after the step above and drops bits no face backs: a family with a regular face alone
    // turns bold italic into regular. A family with separate bold and italic faces keeps both
    // bits, even without a combined face.
    if (!FHasBldIt) {
        if (!FHasBold)
            FStyle &= ~fsBold;
        if (!FHasItalic)
            FStyle &= ~fsItalic;
    }

    // the class from the logical font of a 10-point font of this family
    tagLOGFONTA lf;
    lf.lfHeight = -int32_t(std::nearbyint(10.0 * ScreenPPI / 72.0));
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    QString family;
    // The name is asked from the family object, so that the class belongs to the substitute where
    // one is in use.
    FFontFamily->GetFamilyName(family);
    const QByteArray name = UnicodeToAnsi(family).left(LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, name.constData(), size_t(name.size()));
    const TTextMetric tm = GetTextMetrics(lf);
    // The high four bits of tmPitchAndFamily hold the GDI family number, and TFontClass lists its
    // first six values in that order: 0x22 gives 2, fcSwiss. Reordering the enum would break this
    // cast.
    const int kind = tm.tmPitchAndFamily >> 4;
    // The character set is tested first, so a symbol font is fcSymbol whatever its family number
    // says.
    if (tm.tmCharSet == SYMBOL_CHARSET)
        FFontClass = fcSymbol;
    else
        FFontClass = kind <= fcDecorative ? TFontClass(kind) : fcDontCare;

    UpdateMetrics();
}

// The family reports its values in design units per em, so each is scaled by size over em height.
// With a size of 100 and E = 2000, A = 1800, D = 400, L = 2300 the ascent is 90, the descent 20
// and the spacing 115.
void TGPFontInfo::UpdateMetrics()
{
    const float s = SizeMM();
    const int32_t style = GPStyle();
    const float E = FFontFamily ? FFontFamily->GetEmHeight(style) : 0;
    const float A = FFontFamily ? FFontFamily->GetCellAscent(style) : 0;
    const float D = FFontFamily ? FFontFamily->GetCellDescent(style) : 0;
    const float L = FFontFamily ? FFontFamily->GetLineSpacing(style) : 0;
    FEmHeight = s;
    if (E > 0) {
        FAscent = s * A / E;
        FDescent = s * D / E;
        FLineSpacing = s * L / E;
    } else {
        // no font installed at all: one em, all of it above the base line
        FAscent = s;
        FDescent = 0;
        FLineSpacing = s;
    }
    // Internal leading is what the cell has beyond the em, external leading what the spacing has
    // beyond the cell: 90 + 20 - 100 = 10 and 115 - 110 = 5 in the example above.
    FIntLeading = FAscent + FDescent - FEmHeight;
    FExtLeading = FLineSpacing - (FAscent + FDescent);

    FxHeight = 0;
    if (FFontFamily && FFontFamily->IsAvailable()) {
        TGPGraphicsPath path;
        const TGPStringFormat format(TGPStringFormat::GenericDefault());
        // The outline of an "x" is built at the em size in tenths of a millimetre, so its bounds
        // come out in the same unit.
        path.AddString(QStringLiteral("x"), 1, FFontFamily.get(), style, s, TGPPointF{0, 0}, &format);
        TGPRectF bounds;
        if (path.GetBounds(&bounds) == Ok)
            FxHeight = std::trunc(bounds.Height) / 10.0f;
    }
}

void TGPFontInfo::DrawMultiColorText(TMyGraphics* Graphics, const TGPRectF& OutRect, const QStringList& Texte,
                                     const TGPColors& Colors, TStringAlignment HorzJustify,
                                     TStringAlignment VertJustify, bool Square, TGPGraphicsPath* Path) const
{
    if (!Graphics)
        return;
    const std::unique_ptr<TGPFont> font = CreateFont(Graphics);
    Graphics->DrawMultiColorText(font.get(), FColor, OutRect, Texte, Colors, HorzJustify, VertJustify, Square,
                                 Path);
}

void TGPFontInfo::DrawMultiColorText(TMyGraphics* Graphics, const TGPRectF& OutRect, const QStringList& Texte,
                                     const TGPColors& Colors, const std::vector<THatchStyle>& Muster,
                                     TStringAlignment HorzJustify, TStringAlignment VertJustify,
                                     int32_t NewLineBefore, bool Square, TGPGraphicsPath* Path) const
{
    if (!Graphics)
        return;
    const std::unique_ptr<TGPFont> font = CreateFont(Graphics);
    Graphics->DrawMultiColorText(font.get(), FColor, OutRect, Texte, Colors, Muster, HorzJustify, VertJustify,
                                 NewLineBefore, Square, Path);
}

namespace {
// One count per thread, so no locking is needed. A caller can read it before and after drawing on
// the same thread to learn whether a box was drawn.
thread_local int64_t DrawnErrorBoxes = 0;
} // namespace

int64_t ErrorBoxesDrawn()
{
    return DrawnErrorBoxes;
}

void DrawErrorBox(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& Rect,
                  const QString& Text)
{
    ++DrawnErrorBoxes;
    // Grown by 10 on each side, so this box reaches outside Rect: 100 by 50 becomes 120 by 70.
    const TGPRectF r(Rect.X - 10, Rect.Y - 10, Rect.Width + 20, Rect.Height + 20);
    TGPPen pen(0xFFFF0000, 10);
    Graphics.DrawRectangle(&pen, r);
    Graphics.DrawLine(&pen, r.X, r.Y, r.X + r.Width, r.Y + r.Height);
    Graphics.DrawLine(&pen, r.X + r.Width, r.Y, r.X, r.Y + r.Height);
    const std::unique_ptr<TGPFont> font = FontInfo.CreateFont(&Graphics);
    Graphics.DrawStringCentered(Text, font.get(), 0xFFFF0000, r, 0xFFFFFFFF);
}

QString TooSmallBoxText(const QString& Missing, float MinWidth, float MinHeight)
{
    const auto mm = [](float V) {
        // Rounded up to a whole tenth, so the size shown is not below the size needed: 123.2
        // becomes 124 and reads 12.4.
        return QString::number(std::ceil(double(V)) / 10, 'f', 1).replace(u'.', FormatSettings.DecimalSeparator);
    };
    // The three-argument form of arg fills the places in one pass, so a "%2" inside Missing stays
    // as text.
    return QStringLiteral("Feld zu klein\n\r%1\n\rMind. Größe: %2 × %3 mm").arg(Missing, mm(MinWidth), mm(MinHeight));
}

QString TooSmallHint(const QString& Missing, float MinWidth, float MinHeight)
{
    const QString Text = TooSmallBoxText(Missing, MinWidth, MinHeight);
    const QStringList Lines = Text.split(QStringLiteral("\n\r"));
    // A Missing that itself contains the separator gives more than three parts; the text is then
    // returned with its breaks.
    return Lines.size() == 3 ? QStringLiteral("%1: %2. %3").arg(Lines[0], Lines[1], Lines[2]) : Text;
}

namespace {

// The smallest notice font that still reads, in points.
constexpr float NoticeMinPoints = 4;

// Lines, each a list of words that stay together, broken into rows no wider than Room at
// Font's size; empty where a word alone or the rows together do not fit.
QStringList NoticeRows(TMyGraphics& Graphics, const TGPFont* Font, const std::vector<QStringList>& Lines,
                       const TGPRectF& Room)
{
    // a little room for the difference between measuring and drawing
    const auto Width = [&](const QString& T) { return Graphics.TextSize(T, Font).Width * 1.05f; };
    // Greedy filling: a word joins the row while the joined row still fits, else it starts the
    // next one. In a room 100 wide a row measured at 95 counts as 99.75 and stays.
    QStringList Rows;
    for (const QStringList& Words : Lines) {
        QString Row;
        for (const QString& Word : Words) {
            if (Width(Word) > Room.Width)
                return {};
            const QString Longer = Row.isEmpty() ? Word : Row + u' ' + Word;
            if (Row.isEmpty() || Width(Longer) <= Room.Width) {
                Row = Longer;
            } else {
                Rows << Row;
                Row = Word;
            }
        }
        if (!Row.isEmpty())
            Rows << Row;
    }
    if (Rows.isEmpty() || Graphics.TextSize(Rows.join(u'\n'), Font).Height * 1.1f > Room.Height)
        return {};
    return Rows;
}

} // namespace

bool DrawTooSmallBox(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& Rect,
                     const QString& Missing, float MinWidth, float MinHeight)
{
    // Counted before any return, so a field too small even for the frame is counted too.
    ++DrawnErrorBoxes;
    // Written as a negated test so that NaN sizes are turned away as well.
    if (!(Rect.Width > 0 && Rect.Height > 0))
        return false;
    // nothing of the notice leaves the field
    TGPStateGuard State(Graphics);
    Graphics.SetClip(Rect, CombineModeIntersect);
    // A twelfth of the shorter side, between 1 and 10: a field of 60 by 36 gets a pen of 3.
    const float PenWidth = std::clamp(std::min(Rect.Width, Rect.Height) / 12, 1.0f, 10.0f);
    // A pen draws half its width to either side of the line, so the frame moves in by that half to
    // stay inside Rect.
    const TGPRectF Frame(Rect.X + PenWidth / 2, Rect.Y + PenWidth / 2, Rect.Width - PenWidth,
                         Rect.Height - PenWidth);
    TGPPen Pen(0xFFFF0000, PenWidth);
    Graphics.DrawRectangle(&Pen, Frame);
    Graphics.DrawLine(&Pen, Frame.X, Frame.Y, Frame.X + Frame.Width, Frame.Y + Frame.Height);
    Graphics.DrawLine(&Pen, Frame.X + Frame.Width, Frame.Y, Frame.X, Frame.Y + Frame.Height);
    const float Inset = PenWidth + 1;
    const TGPRectF Room(Rect.X + Inset, Rect.Y + Inset, Rect.Width - 2 * Inset, Rect.Height - 2 * Inset);
    if (Room.Width <= 0 || Room.Height <= 0)
        return false;

    // the whole text, then "Feld zu klein" with the size, then "Feld zu klein" alone: the first
    // that fits, else the frame alone
    const QStringList Lines = TooSmallBoxText(Missing, MinWidth, MinHeight).split(QStringLiteral("\n\r"));
    const auto Words = [](const QString& Line) { return Line.split(u' ', Qt::SkipEmptyParts); };
    std::vector<std::vector<QStringList>> Choices;
    if (Lines.size() == 3) {
        // the size stays on one row
        const qsizetype Colon = Lines[2].indexOf(u':');
        // The part after the colon, such as "12.4 × 5.0 mm", is kept as one entry with its blanks.
        // NoticeRows breaks between entries only, so the size is not torn apart.
        const QStringList Size = Colon > 0 ? QStringList{Lines[2].left(Colon + 1), Lines[2].mid(Colon + 2)}
                                           : QStringList{Lines[2]};
        QStringList Head = Size.size() == 2 ? Words(Size[0]) : QStringList{};
        Head << Size.back();
        Choices.push_back({Words(Lines[0]), Words(Lines[1]), Head});
        Choices.push_back({Words(Lines[0]), {QStringLiteral("Mind."), Size.back()}});
        Choices.push_back({Words(Lines[0])});
    } else {
        Choices.push_back({Words(Lines.join(u' '))});
    }
    // A copy, because the search below changes the size while FontInfo must stay as it is.
    TGPFontInfo Font(FontInfo);
    const float Base = FontInfo.Size() > 0 ? FontInfo.Size() : 8;
    // Where the field's own font is below the minimum, its size is the only one tried.
    const float Smallest = std::min(NoticeMinPoints, Base);
    const auto RowsAt = [&](float Points, const std::vector<QStringList>& Choice) {
        Font.SetSize(Points);
        const std::unique_ptr<TGPFont> F = Font.CreateFont(&Graphics);
        return NoticeRows(Graphics, F.get(), Choice, Room);
    };
    for (size_t C = 0; C < Choices.size(); ++C) {
        // what does not fit at the smallest size fits at none
        QStringList Rows = RowsAt(Smallest, Choices[C]);
        if (Rows.isEmpty())
            continue;
        float Points = Smallest;
        // Sizes fall by 15 percent a step, from 10 to 8.5, 7.2, 6.1, 5.2 and 4.4, and the first
        // that fits wins. Its rows are kept with it, as the breaks depend on the size.
        for (float P = Base; P > Smallest; P *= 0.85f)
            if (QStringList R = RowsAt(P, Choices[C]); !R.isEmpty()) {
                Rows = R;
                Points = P;
                break;
            }
        // RowsAt leaves Font at the last size it tried, so the chosen one is set again before
        // drawing.
        Font.SetSize(Points);
        const std::unique_ptr<TGPFont> F = Font.CreateFont(&Graphics);
        Graphics.DrawString(Rows.join(u'\n'), F.get(), 0xFFFF0000, 0xFFFFFFFF, Room.X + Room.Width / 2,
                            Room.Y + Room.Height / 2, StringAlignmentCenter, StringAlignmentCenter);
        // The first choice carries the whole text; the later ones are shortened.
        return C == 0;
    }
    return false;
}
