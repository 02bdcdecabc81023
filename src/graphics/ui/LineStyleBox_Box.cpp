/*
 * Edits one line style as a used flag, a colour, a width and a dash style, and keeps three child
 * controls in step with those fields. The setters write the fields and call SyncControls, which
 * pushes the used flag and style into the controls. Input goes the other way: the up-down, the
 * list and the button call UpDownChanged, ComboClick and ColorBtnClick, which update the fields
 * and report through Changed. DrawItem paints the closed list from the fields and the open rows
 * from the list values. The width is held in tenths of a millimetre, while the up-down works in
 * millimetres.
 */
#include "graphics/ui/LineStyleBox_Box.h"

#include "foundation/Basics.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/UpDownNum.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "platform/win/Canvas.h"

#include <cmath>

namespace {

constexpr int32_t BoxHeight = 25;
constexpr int32_t UpDownWidth = 13;
// Counts on the dash-style ordinals running from 0 to edsDashLong25 without a gap, since the
// constructor loops over them to fill the list.
constexpr int32_t StyleCount = edsDashLong25 + 1;

} // namespace

TLineStyleBox::TLineStyleBox(QWidget* AOwner) : TCustomPelPanel(AOwner), FStyle(edsSolid)
{
    SetBevelOuter(bvNone);
    resize(width(), ScaleDpi(BoxHeight));

    FUpDownFloat = new TUpDownFloat(this);
    FUpDownFloat->setGeometry(0, 0, ScaleDpi(UpDownWidth), ScaleDpi(BoxHeight));
    FUpDownFloat->SetPrecision(1);
    FUpDownFloat->SetMin(0.1);
    FUpDownFloat->SetMax(5.0);
    FUpDownFloat->SetIncrement(0.1);
    FUpDownFloat->SetPosition(1.0);
    // Hooked up after the range and start value are set, so the setup calls can't reach
    // UpDownChanged.
    FUpDownFloat->OnChangeValue = [this](QObject*) { UpDownChanged(); };

    FComboBox = new TDataComboBox(this);
    FComboBox->SetStyle(csOwnerDrawFixed);
    FComboBox->SetItemHeight(18);
    FComboBox->move(ScaleDpi(UpDownWidth), ScaleDpi(1));
    // one pixel down, so one lower than the box
    FComboBox->resize(FComboBox->width(), ScaleDpi(BoxHeight - 1));
    FComboBox->OnClick = [this](QObject*) { ComboClick(); };
    FComboBox->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        DrawItem(Index, Rect, State);
    };
    // The texts are never shown: "(Keine)" carries -1, the others the dash-style ordinals.
    FComboBox->Items().AddObject(QStringLiteral("X"), reinterpret_cast<void*>(intptr_t(-1)));
    for (int32_t style = 0; style < StyleCount; ++style)
        FComboBox->Items().AddObject(QStringLiteral("X"), reinterpret_cast<void*>(intptr_t(style)));
    // Row 0 stands for an unused line and matches FUsed starting as false; a style's row is its
    // ordinal plus one.
    FComboBox->SetItemIndex(0);

    FColorBtn = new TImgSpeedBtn(this);
    FColorBtn->DefaultImages = true;
    FColorBtn->SetEnabledIndex(18);
    FColorBtn->setGeometry(0, 0, ScaleDpi(BoxHeight), ScaleDpi(BoxHeight));
    FColorBtn->OnClick = [this](QObject*) { ColorBtnClick(); };

    SyncControls();
}

TLineStyleBox::~TLineStyleBox() = default;

void TLineStyleBox::GetInfos(TLineStyle* LineStyle) const
{
    LineStyle->SetColor(FColor);
    LineStyle->SetStyle(FStyle);
    LineStyle->SetUsed(FUsed);
    LineStyle->SetWidth(FWidth);
}

void TLineStyleBox::SetInfos(const TLineStyle* LineStyle)
{
    FUsed = LineStyle->Used();
    SetInfos(LineStyle->Color(), LineStyle->Width(), LineStyle->Style());
}

void TLineStyleBox::SetInfos(uint32_t Color, float Width, TExtDashStyle Style)
{
    FColor = Color;
    FStyle = Style;
    // Set before the up-down moves, so a callback for the same width ends in UpDownChanged without
    // reporting a change.
    FWidth = Width;
    FUpDownFloat->SetPosition(Width / 10.0);
    SyncControls();
    update();
    FComboBox->update();
}

void TLineStyleBox::SetLineColor(uint32_t Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    SyncControls();
    FComboBox->update();
}

void TLineStyleBox::SetLineStyle(TExtDashStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    SyncControls();
}

void TLineStyleBox::SetLineUsed(bool Value)
{
    if (Value == FUsed)
        return;
    FUsed = Value;
    SyncControls();
}

void TLineStyleBox::SetLineWidth(float Value)
{
    if (Value == FWidth)
        return;
    FUpDownFloat->SetPosition(Value / 10.0);
    FWidth = Value;
    SyncControls();
    FComboBox->update();
}

void TLineStyleBox::resizeEvent(QResizeEvent* e)
{
    TCustomPelPanel::resizeEvent(e);
    const int32_t s = ScaleDpi(BoxHeight);
    // The height is fixed: a wrong one is corrected with resize, and the resize event that follows
    // lays out the children.
    if (height() != s) {
        resize(width(), s);
        return;
    }
    // Unscaled, a panel width of 200 leaves 200 - 25 - 13 = 162 for the list; max keeps a narrow
    // panel from giving a negative width.
    FComboBox->resize(std::max(0, width() - s - FComboBox->x()), FComboBox->height());
    FColorBtn->move(width() - s, 0);
}

void TLineStyleBox::SyncControls()
{
    // FStyle survives while the line is unused, so SetLineUsed(true) selects the former style
    // again.
    if (FUsed)
        FComboBox->SetValue(FStyle);
    else
        FComboBox->SetItemIndex(0);
    FUpDownFloat->SetEnabled(FUsed);
    FColorBtn->setEnabled(FUsed);
}

void TLineStyleBox::Changed()
{
    FComboBox->update();
    if (OnChanged)
        OnChanged(this);
}

void TLineStyleBox::UpDownChanged()
{
    const auto w = static_cast<float>(FUpDownFloat->Position() * 10.0);
    if (w == FWidth)
        return;
    FWidth = w;
    Changed();
}

void TLineStyleBox::ComboClick()
{
    // Row 0 carries -1, which is no dash style, so FStyle is taken only from the rows after it.
    FUsed = FComboBox->ItemIndex() > 0;
    FUpDownFloat->SetEnabled(FUsed);
    FColorBtn->setEnabled(FUsed);
    if (FUsed)
        FStyle = ExtDashStyleFromOrdinal(FComboBox->Value());
    Changed();
}

void TLineStyleBox::ColorBtnClick()
{
    if (!OnBtnClick)
        return;
    uint8_t alpha = 0;
    TColor color = 0;
    ARGBToColorAlpha(FColor, alpha, color);
    // The handler edits local copies; FColor takes them only if it sets changed.
    bool changed = false;
    OnBtnClick(this, color, alpha, changed);
    if (!changed)
        return;
    FColor = ColorRefToARGB(alpha, color);
    Changed();
}

void TLineStyleBox::DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* canvas = FComboBox->Canvas();
    if (!canvas || Index < 0)
        return;
    TMyGraphics g(canvas, false, true);
    const TGPRectF r = MakeRect(Rect);
    const int32_t fontSize = ScaleDpi(10);
    if (Index == 0) {
        g.FillRectangle(WhiteBrush, r);
        g.DrawText(QStringLiteral("(Keine)"), Rect, 0xFF000000, fontSize);
        return;
    }
    const bool closed = (State & odComboBoxEdit) != 0;
    ARGB lineColor = 0xFF000000;
    float lineWidth = 3;
    if (closed) {
        // The weights 77, 151 and 28 add up to 256, so the shift gives 0 to 255. Yellow,
        // 0xFFFFFF00, gives 58140 >> 8 = 227, which is above 192, and is drawn on black; pure red
        // gives 76 and stays on white.
        const uint32_t luminance =
            (77 * ((FColor >> 16) & 0xFF) + 151 * ((FColor >> 8) & 0xFF) + 28 * (FColor & 0xFF)) >> 8;
        g.FillRectangle(luminance > 192 ? BlackBrush : WhiteBrush, r);
        lineColor = FColor;
    } else if (State & odSelected) {
        TGPSolidBrush highlight(ColorToARGB(clHighlight));
        g.FillRectangle(&highlight, r);
        lineColor = ColorToARGB(clHighlightText);
        lineWidth = 2;
    } else {
        TGPSolidBrush white(0xFFFFFFFF);
        g.FillRectangle(&white, r);
    }
    SetSharedExtPen(lineColor, lineWidth, ExtDashStyleFromOrdinal(FComboBox->Values(Index)));
    const int32_t y = (Rect.Top + Rect.Bottom) / 2;
    g.DrawLine(SharedExtPen, Rect.Left + 2, y, Rect.Right - 2, y);
    // The sample line has a fixed thickness, so the real width is printed over it: an FWidth of 15
    // stands for 1.5 mm.
    if (closed)
        g.DrawText(Format("%.1f mm", {FWidth / 10.0}), Rect, 0xFF808080, fontSize);
}
