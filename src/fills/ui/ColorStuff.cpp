/*
 * Lets the user pick one colour with alpha, or two colours and a blend style between them. A
 * TPelColorBox paints its colour as a swatch and, on a click of its button, hands copies to
 * OnBtnClick, which decides whether they change. TColorBlend combines two such boxes with an
 * owner-drawn style list; it keeps its own copies of the colours and alphas, and its setters push
 * them into the boxes and repaint the list. Changes of colour, alpha or style end in Notify, which
 * FDoNotify mutes while several values are set together.
 */
#include "fills/ui/ColorStuff.h"

#include "graphics/GdiPBlendFill.h"
#include "foundation/Basics.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace {

// Heights of the two looks before ScaleDpi. The button is a square of this side, and the box takes
// its height from the button.
constexpr int32_t NewHeight = 30;
constexpr int32_t OldHeight = 25;

// The blend styles in the order the list shows them.
constexpr TBlendFillType StyleOrder[BlendFillTypeCount] = {
    bfColor1,   bfColor2,  bfVert,      bfVertR,     bfVertM,   bfHorz,     bfHorzR,    bfHorzM,
    bfToOuter,  bfToInner, bfDiagForew, bfDiagBackw, bfSquareM, bfSquareTL, bfSquareTR, bfSquareBL,
    bfSquareBR, bfRectM,   bfRectTL,    bfRectTR,    bfRectBL,  bfRectBR,   bfCircular, bfElliptic,
    bfRounded,  bfOval,    bfConic,     bfDiagTL,    bfDiagTR,  bfDiagBL,   bfDiagBR};

QImage MakeTransparentTile()
{
    // Light grey and white squares of 4 pixels.
    QImage tile(8, 8, QImage::Format_RGB32);
    // The sum of the two square numbers picks the colour: pixel (0,0) gives 0, grey; (4,0) gives
    // 1, white; (4,4) gives 2, grey again. Eight pixels hold one full period each way, so the tile
    // repeats without a seam.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, ((x / 4) + (y / 4)) % 2 ? 0xFFFFFFFF : 0xFFD3D3D3);
    return tile;
}

} // namespace

const QImage& TransparentTile()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QImage tile = MakeTransparentTile();
    return tile;
}

// ==================================================================== TPelColorBox

TPelColorBox::TPelColorBox(QWidget* AOwner) : TCustomPelPanel(AOwner)
{
    SetBevelOuter(bvRaised);
    SetBevelInner(bvLowered);
    SetBorderWidth(1);
    FButton = new TImgSpeedBtn(this);
    FButton->DefaultImages = true;
    FButton->SetEnabledIndex(18);
    FButton->OnClick = [this](QObject*) { BtnClick(); };
    // Differs from the value set on the next line on purpose: with equal values SetNewStyle
    // returns early, and neither the button nor the box would get its size.
    FNewStyle = false;
    SetNewStyle(true);
    resize(ScaleDpi(75), height());
}

QRect TPelColorBox::SwatchRect() const
{
    // The lower bound of 0 covers a box narrower than its button.
    return QRect(0, 0, std::max(0, width() - FButton->width()), height());
}

QRect TPelColorBox::GetPaintRect() const
{
    return SwatchRect();
}

QRect TPelColorBox::ColorRect() const
{
    return InnerRect().adjusted(1, 1, -1, -1);
}

ARGB TPelColorBox::GetGPColor() const
{
    if (FInnerColor == clNone)
        return 0;
    return ColorRefToARGB(FInnerAlpha, FInnerColor);
}

// Zero stands for no colour, so fully transparent black cannot be stored through here. 0x00FF0000
// is not zero and is kept as a colour with alpha 0.
void TPelColorBox::SetGPColor(ARGB Value)
{
    if (Value == 0) {
        FInnerAlpha = 255;
        FInnerColor = clNone;
    } else {
        FInnerAlpha = GetAlpha(Value);
        FInnerColor = ARGBToColor(Value);
    }
    update();
}

// The handler works on copies, so whatever it writes is dropped unless it also sets its changed
// flag. With the flag set, OnChanged is raised even when colour and alpha are the same as before;
// only the repaint depends on a difference.
void TPelColorBox::BtnClick()
{
    if (!OnBtnClick)
        return;
    TColor color = FInnerColor;
    uint8_t alpha = FInnerAlpha;
    bool changed = false;
    OnBtnClick(this, color, alpha, changed);
    if (!changed)
        return;
    if (color != FInnerColor || alpha != FInnerAlpha) {
        FInnerColor = color;
        FInnerAlpha = alpha;
        update();
    }
    if (OnChanged)
        OnChanged(this);
}

// Raises no event, unlike a click, so an owner can push a colour into the box without hearing it
// back.
void TPelColorBox::SetInnerColor(TColor Value)
{
    if (Value == FInnerColor)
        return;
    FInnerColor = Value;
    update();
}

void TPelColorBox::SetInnerAlpha(uint8_t Value)
{
    if (Value == FInnerAlpha)
        return;
    FInnerAlpha = Value;
    update();
}

void TPelColorBox::SetNewStyle(bool Value)
{
    if (Value == FNewStyle)
        return;
    FNewStyle = Value;
    FButton->DefaultSize = Value ? dsImages22 : dsImages18;
    const int32_t s = ScaleDpi(Value ? NewHeight : OldHeight);
    // The button is sized before the box, because resizeEvent forces the box to the button's
    // height and would otherwise pull it back to the old one.
    FButton->resize(s, s);
    resize(width(), s);
    LayoutButton();
    FButton->update();
    update();
}

void TPelColorBox::ReadState()
{
    SetNewStyle(false);
}

void TPelColorBox::SetEnabled(bool Value)
{
    TCustomPelPanel::SetEnabled(Value);
    FButton->setEnabled(Value);
    update();
}

void TPelColorBox::LayoutButton()
{
    const int32_t s = FButton->height();
    FButton->setGeometry(std::max(0, width() - s), 0, s, s);
}

// Undoes any height other than the button's. The nested resize does not go on for ever, since the
// two heights then agree.
void TPelColorBox::resizeEvent(QResizeEvent* e)
{
    TCustomPelPanel::resizeEvent(e);
    // the box's own resize may come as no event of its own while it is hidden
    if (height() != FButton->height())
        resize(width(), FButton->height());
    LayoutButton();
}

void TPelColorBox::PaintInner(QPainter& Painter)
{
    Painter.fillRect(InnerRect(), ToQColor(Color()));
    const QRect r = ColorRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    Painter.save();
    Painter.setClipRect(r);
    // This case leaves early and therefore needs its own restore to balance the save above.
    if (FInnerColor == clNoColor) {
        Painter.fillRect(r, QBrush(TransparentTile()));
        QFont font(QStringLiteral("Arial Narrow"));
        font.setPointSize(ScaleDpi(8));
        Painter.setFont(font);
        Painter.setPen(FEnabled ? Qt::black : Qt::gray);
        Painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Transparent"));
        Painter.restore();
        return;
    }
    Painter.fillRect(r, ToQColor(FInnerColor == clNone ? clWhite : FInnerColor));
    // No colour shows as a cross on white, which tells it apart from plain white.
    if (FInnerColor == clNone) {
        const QRect x = r.adjusted(2, 2, -2, -2);
        QPen pen(ToQColor(clBtnFace), 2);
        pen.setCapStyle(Qt::FlatCap);
        Painter.setPen(pen);
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.drawLine(x.topLeft(), x.bottomRight());
        Painter.drawLine(x.topRight(), x.bottomLeft());
    } else if (FInnerAlpha < 255) {
        // The ink contrasts with the swatch: black on brightness 128 and above, white below; a
        // disabled box uses a grey tone instead.
        const bool light = ColorBrightness(ColorToRGB(FInnerColor)) >= 128;
        QColor ink = light ? Qt::black : Qt::white;
        if (!FEnabled)
            ink = light ? QColor(Qt::gray) : ToQColor(clSilver);
        Painter.setFont(font());
        Painter.setPen(ink);
        // Integer division rounds down: alpha 128 shows 50%, and 254 shows 99%, so 100% does not
        // appear for a colour that is not quite opaque.
        Painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine,
                         QStringLiteral("%1%").arg(FInnerAlpha * 100 / 255));
    }
    Painter.restore();
}

// ==================================================================== TColorBlend

TColorBlend::TColorBlend(QWidget* AOwner) : TCustomPelPanel(AOwner)
{
    resize(ScaleDpi(241), ScaleDpi(34));
    FColorBox1 = new TPelColorBox(this);
    FColorBox2 = new TPelColorBox(this);
    // The boxes start out white, so they are given the panel's initial colours; the alphas already
    // agree at 255.
    FColorBox1->SetInnerColor(FColor1);
    FColorBox2->SetInnerColor(FColor2);
    FColorBox1->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        ColorBoxClick(1, Color, Alpha, Changed);
    };
    FColorBox2->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        ColorBoxClick(2, Color, Alpha, Changed);
    };
    FComboBox = new TDataComboBox(this);
    FComboBox->SetStyle(csOwnerDrawFixed);
    FComboBox->SetItemHeight(24);
    FComboBox->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        DrawItem(Index, Rect, State);
    };
    FComboBox->OnChange = [this](QObject*) { StyleSelected(); };
    FillStyles();
    LayoutControls();
}

// Each item carries its style as an integer in the object pointer, so the order shown is
// independent of the enum's values. A list that already has items is left as it is.
void TColorBlend::FillStyles()
{
    if (FComboBox->Items().Count() > 0)
        return;
    for (TBlendFillType style : StyleOrder)
        FComboBox->Items().AddObject(BlendFillName(style), reinterpret_cast<void*>(intptr_t(style)));
    // Item 0 is bfColor1, the initial FBlendFill, so list and field start in step.
    FComboBox->SetItemIndex(0);
}

void TColorBlend::LayoutControls()
{
    // Traced unscaled at width 241 and button width 75: box 1 covers 4 to 79, the list 83 to 158
    // and box 2 162 to 237, leaving 4 pixels between neighbours.
    const int32_t bw = ScaleDpi(FBtnWidths);
    const int32_t top = ScaleDpi(FNewStyle ? 2 : 4);
    const int32_t h = FColorBox1->height();
    FColorBox1->setGeometry(ScaleDpi(4), top, bw, h);
    FColorBox2->setGeometry(width() - ScaleDpi(4) - bw, top, bw, h);
    const int32_t gap = ScaleDpi(8);
    // the style list as high as the colour boxes beside it, so that it stays inside the panel
    FComboBox->setGeometry(bw + gap, top, std::max(0, width() - 2 * bw - 2 * gap), h);
}

void TColorBlend::resizeEvent(QResizeEvent* e)
{
    TCustomPelPanel::resizeEvent(e);
    const int32_t h = FColorBox1->height() + ScaleDpi(4);
    // A hidden panel gets no second resize event for its own height: its controls follow the
    // new width now.
    if (height() != h)
        resize(width(), h);
    LayoutControls();
}

void TColorBlend::Notify()
{
    if (FDoNotify && OnChange)
        OnChange(this);
}

// The four colour and alpha setters share one pattern: an equal value does nothing; otherwise the
// field and its box are updated, the list is repainted because its items are drawn in these
// colours, and Notify comes last, when all of them agree.
void TColorBlend::SetColor1(TColor Value)
{
    if (Value == FColor1)
        return;
    FColor1 = Value;
    FColorBox1->SetInnerColor(Value);
    FComboBox->update();
    Notify();
}

void TColorBlend::SetColor2(TColor Value)
{
    if (Value == FColor2)
        return;
    FColor2 = Value;
    FColorBox2->SetInnerColor(Value);
    FComboBox->update();
    Notify();
}

void TColorBlend::SetAlpha1(uint8_t Value)
{
    if (Value == FAlpha1)
        return;
    FAlpha1 = Value;
    FColorBox1->SetInnerAlpha(Value);
    FComboBox->update();
    Notify();
}

void TColorBlend::SetAlpha2(uint8_t Value)
{
    if (Value == FAlpha2)
        return;
    FAlpha2 = Value;
    FColorBox2->SetInnerAlpha(Value);
    FComboBox->update();
    Notify();
}

// FBlendFill is set before the list, so a StyleSelected call for the same style finds nothing to
// do.
void TColorBlend::SetBlendFill(TBlendFillType Value)
{
    if (Value == FBlendFill)
        return;
    FBlendFill = Value;
    FComboBox->SetValue(Value);
    FComboBox->update();
    Notify();
}

// Value is in unscaled pixels; LayoutControls applies ScaleDpi.
void TColorBlend::SetBtnWidths(int32_t Value)
{
    if (Value == FBtnWidths)
        return;
    FBtnWidths = Value;
    LayoutControls();
}

void TColorBlend::SetNewStyle(bool Value)
{
    if (Value == FNewStyle)
        return;
    FNewStyle = Value;
    // The boxes keep themselves as high as their buttons.
    FColorBox1->SetNewStyle(Value);
    FColorBox2->SetNewStyle(Value);
    // Comes after both boxes have switched, because the panel height is derived from theirs: 30 +
    // 4 = 34 unscaled in the large look.
    resize(width(), FColorBox1->height() + ScaleDpi(4));
    LayoutControls();
}

void TColorBlend::ReadState()
{
    SetNewStyle(false);
}

void TColorBlend::SetEnabled(bool Value)
{
    TCustomPelPanel::SetEnabled(Value);
    FColorBox1->SetEnabled(Value);
    FColorBox2->SetEnabled(Value);
    FComboBox->setEnabled(Value);
}

void TColorBlend::StyleSelected()
{
    const auto style = static_cast<TBlendFillType>(FComboBox->Value());
    if (FComboBox->ItemIndex() < 0 || style == FBlendFill)
        return;
    FBlendFill = style;
    Notify();
}

// Runs inside the box's BtnClick, with references to its copies. The fields are written directly,
// not through the setters, as the box stores the same values itself once this returns. Without a
// handler Changed stays false and the box keeps its colour.
void TColorBlend::ColorBoxClick(int32_t Box, TColor& Color, uint8_t& Alpha, bool& Changed)
{
    const THCBBtnClick& handler = Box == 1 ? OnColorBox1Click : OnColorBox2Click;
    if (!handler)
        return;
    handler(this, Color, Alpha, Changed);
    if (!Changed)
        return;
    if (Box == 1) {
        FColor1 = Color;
        FAlpha1 = Alpha;
    } else {
        FColor2 = Color;
        FAlpha2 = Alpha;
    }
    FComboBox->update();
    Notify();
}

void TColorBlend::GetBlendInfo(TBlendInfo* Info) const
{
    if (!Info)
        return;
    Info->SetColor1(ColorRefToARGB(FAlpha1, FColor1));
    Info->SetColor2(ColorRefToARGB(FAlpha2, FColor2));
    Info->SetFill(FBlendFill);
}

void TColorBlend::SetBlendInfo(const TBlendInfo* Info)
{
    if (!Info)
        return;
    // Muted so that the five setters do not each raise OnChange with a half-applied set of values.
    FDoNotify = false;
    try {
        SetColor1(ARGBToColor(Info->Color1()));
        SetAlpha1(GetAlpha(Info->Color1()));
        SetColor2(ARGBToColor(Info->Color2()));
        SetAlpha2(GetAlpha(Info->Color2()));
        SetBlendFill(Info->Fill());
    } catch (...) {
        // Without this reset an exception would leave the panel mute for good.
        FDoNotify = true;
        throw;
    }
    FDoNotify = true;
    // Raised once even if no value differed from the old one.
    Notify();
}

void TColorBlend::GetColorInfo(TColorInfo& Info) const
{
    Info.ciColor1 = FColor1;
    Info.ciAlpha1 = FAlpha1;
    Info.ciColor2 = FColor2;
    Info.ciAlpha2 = FAlpha2;
    Info.ciFill = FBlendFill;
    Info.ciUsed = Enabled();
}

void TColorBlend::SetColorInfo(const TColorInfo& Info)
{
    FDoNotify = false;
    try {
        SetColor1(Info.ciColor1);
        SetAlpha1(Info.ciAlpha1);
        SetColor2(Info.ciColor2);
        SetAlpha2(Info.ciAlpha2);
        SetBlendFill(Info.ciFill);
        SetEnabled(Info.ciUsed);
    } catch (...) {
        FDoNotify = true;
        throw;
    }
    FDoNotify = true;
    Notify();
}

QFont TColorBlend::ItemFont(const QFont& Base, const QString& Name, int Width)
{
    QFont Font = Base;
    Font.setBold(true);
    // the outline drawn around the letters takes a pixel on each side
    if (Font.pointSizeF() <= 0 && Font.pixelSize() > 0)
        Font.setPointSizeF(Font.pixelSize() * 72.0 / 96.0);
    // Two pixels are added for the outline. The size drops in steps of half a point and is held at
    // 6 at the lowest, which ends the loop even if the name still does not fit. A font given in
    // pixels was converted above at 96 dpi: 16 pixels become 12 points.
    while (QFontMetrics(Font).horizontalAdvance(Name) + 2 > Width && Font.pointSizeF() > 6.0)
        Font.setPointSizeF(std::max(6.0, Font.pointSizeF() - 0.5));
    return Font;
}

void TColorBlend::DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* canvas = FComboBox->Canvas();
    if (!canvas || Index < 0 || Index >= FComboBox->Items().Count())
        return;
    const auto style = static_cast<TBlendFillType>(FComboBox->Values(Index));
    {
        // The inner block ends the graphics object before the text is painted on the same canvas.
        TMyGraphics g(canvas, false, true);
        const TGPRectF r = MakeRect(Rect);
        // The checker pattern is needed only where a colour lets it show through.
        if ((FAlpha1 < 255 || FAlpha2 != 255) && CheckerBrush)
            g.FillRectangle(CheckerBrush, r);
        FillRectBlend(&g, r, ColorRefToARGB(FAlpha1, FColor1), ColorRefToARGB(FAlpha2, FColor2), style);
    }
    QPainter* painter = canvas->Handle();
    const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    const QString name = FComboBox->Items().Strings(Index);
    painter->setFont(ItemFont(FComboBox->font(), name, r.width()));
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // Four white copies, each shifted by one pixel, form an outline that keeps the name readable
    // on any blend.
    painter->setPen(Qt::white);
    for (const QPoint shift : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter->drawText(r.translated(shift), flags, name);
    painter->setPen((State & odFocused) ? Qt::red : Qt::black);
    painter->drawText(r, flags, name);
}
