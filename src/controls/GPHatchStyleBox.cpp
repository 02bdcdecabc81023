/*
 * Fills a combo box with one entry per hatch style and paints each entry as a sample of its
 * pattern. The style number travels as the entry's object pointer: FillItems stores it, Value and
 * DrawItem read it back, and SetValue searches for it. Both colours are kept as ARGB values, whose
 * colour and alpha parts are replaced separately, and changes trigger a repaint.
 */
#include "controls/GPHatchStyleBox.h"

#include "graphics/HatchFill.h"
#include "graphics/GdiPStuff.h"
#include "platform/win/Canvas.h"
#include "platform/win/SysColors.h"

#include <QtGui/QPainter>

namespace {

constexpr int32_t EntryCount = HatchStyleSolid + 1;
constexpr int32_t DefaultItemHeight = 20;

void FillCanvasRect(TCanvas* Canvas, const TRect& R, TColor Color)
{
    if (R.Width() <= 0 || R.Height() <= 0)
        return;
    // System colours are resolved to plain RGB first. Red is the low byte, so 0xFF8000 gives red
    // 0, green 128 and blue 255.
    const TColor rgb = ColorToRGB(Color);
    Canvas->Handle()->fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()),
                               QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
}

// The result may be empty or inverted for a small rectangle, so users must check its size.
TRect Shrunk(const TRect& R, int32_t By)
{
    return Rect(R.Left + By, R.Top + By, R.Right - By, R.Bottom - By);
}

} // namespace

TGPHatchStyleBox::TGPHatchStyleBox(QWidget* AOwner) : TMyComboBox(AOwner)
{
    SetStyle(csOwnerDrawFixed);
    SetItemHeight(DefaultItemHeight);
    FillItems();
}

void TGPHatchStyleBox::FillItems()
{
    // Value() also reports the solid style when nothing is selected, so this flag is needed to
    // keep an empty selection empty after the refill.
    const bool selected = ItemIndex() >= 0;
    const int32_t old = Value();
    Items().Clear();
    // The text is the same for each entry and is not used for drawing; only the object tells the
    // styles apart.
    for (int32_t style = 0; style < EntryCount; ++style)
        Items().AddObject(QStringLiteral("X"), reinterpret_cast<void*>(intptr_t(style)));
    if (selected)
        SetValue(old);
}

int32_t TGPHatchStyleBox::Value() const
{
    const int32_t index = ItemIndex();
    if (index < 0)
        return HatchStyleSolid;
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(Items().Objects(index)));
}

void TGPHatchStyleBox::SetValue(int32_t Value)
{
    SetItemIndex(Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(Value))));
    update();
}

TColor TGPHatchStyleBox::BackColor() const
{
    return ARGBToColor(FBackColor);
}

void TGPHatchStyleBox::SetBackColor(TColor Value)
{
    if (Value == BackColor())
        return;
    // Only the colour part is exchanged: a half-transparent back colour with alpha 128 keeps that
    // alpha under its new colour.
    FBackColor = ColorRefToARGB(GetAlpha(FBackColor), Value);
    update();
}

uint8_t TGPHatchStyleBox::BackAlpha() const
{
    return GetAlpha(FBackColor);
}

void TGPHatchStyleBox::SetBackAlpha(uint8_t Value)
{
    if (Value == BackAlpha())
        return;
    FBackColor = ColorRefToARGB(Value, BackColor());
    update();
}

TColor TGPHatchStyleBox::ForeColor() const
{
    return ARGBToColor(FForeColor);
}

void TGPHatchStyleBox::SetForeColor(TColor Value)
{
    if (Value == ForeColor())
        return;
    FForeColor = ColorRefToARGB(GetAlpha(FForeColor), Value);
    update();
}

uint8_t TGPHatchStyleBox::ForeAlpha() const
{
    return GetAlpha(FForeColor);
}

void TGPHatchStyleBox::SetForeAlpha(uint8_t Value)
{
    if (Value == ForeAlpha())
        return;
    FForeColor = ColorRefToARGB(Value, ForeColor());
    update();
}

void TGPHatchStyleBox::SetShowEnabled(bool Value)
{
    if (Value == FShowEnabled)
        return;
    FShowEnabled = Value;
    update();
}

void TGPHatchStyleBox::SetBackground(ARGB Value)
{
    FBackColor = Value;
    update();
}

void TGPHatchStyleBox::SetBackground(uint8_t Alpha, TColor Color)
{
    SetBackground(ColorRefToARGB(Alpha, Color));
}

void TGPHatchStyleBox::SetForeground(ARGB Value)
{
    FForeColor = Value;
    update();
}

void TGPHatchStyleBox::SetForeground(uint8_t Alpha, TColor Color)
{
    SetForeground(ColorRefToARGB(Alpha, Color));
}

// A null Info changes nothing. The colours are stored directly because SetValue at the end
// repaints for all three values.
void TGPHatchStyleBox::SetHatchInfo(const TGPHatchInfo* Info)
{
    if (!Info)
        return;
    FBackColor = Info->BackColor();
    FForeColor = Info->ForeColor();
    SetValue(Info->HatchStyle());
}

// Paints from the outside in: the brush colour over the whole item, a white field 2 pixels inside
// it, and the sample another pixel further in. An item 20 pixels high thus shows a sample 14 high,
// and the outer 2 pixels show the brush colour around it.
void TGPHatchStyleBox::DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* canvas = Canvas();
    if (!canvas || Index < 0 || Index >= Items().Count())
        return;
    FillCanvasRect(canvas, Rect, canvas->BrushColor);
    TRect r = Shrunk(Rect, 2);
    FillCanvasRect(canvas, r, clWhite);
    r = Shrunk(r, 1);
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    ARGB fore = FForeColor;
    ARGB back = FBackColor;
    // The box's own colours are replaced for this item only; the stored ones stay as they are.
    if (FShowEnabled && (State & (odGrayed | odDisabled))) {
        fore = ColorRefToARGB(255, ColorToRGB(clGrayText));
        back = 0xFFFFFFFF;
    }
    const auto style = static_cast<THatchStyle>(reinterpret_cast<intptr_t>(Items().Objects(Index)));
    FillHatchCanvas(canvas, r, style, fore, back);
}
