/*
 * Builds the controls for the shared fill kinds and turns their change events into edits of the
 * fill that a derived frame supplies. An event reaches a handler here, which gets its target
 * through EditedBlend, EditedHatch or TakeTexture, writes the value and raises OnChange through
 * Notify. The radio buttons are created but not connected; the derived frames do that. FChanging
 * marks the time in which the code itself fills the controls, and the edit handlers return at once
 * while it is set.
 */
#include "fills/ui/FillKindsFrame.h"

#include "controls/GPHatchStyleBox.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/FillFrameLayout.h"
#include "fills/ui/GPMusterBox.h"
#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/BlendFill.h"
#include "graphics/HatchFill.h"

#include <QtGui/QFont>

// The three controls are children of the panel, so their positions count from its corner and
// switching the panel covers them together. The struct only carries plain pointers; the Qt parents
// own the widgets.
THatchPanel MakeHatchPanel(QWidget* Parent, int32_t Left, int32_t Top)
{
    THatchPanel p{};
    p.Panel = new TPelPanel(Parent);
    p.Panel->SetBevelOuter(bvNone);
    fillframe::SetBox(p.Panel, Left, Top, 241, 34);
    p.Style = new TGPHatchStyleBox(p.Panel);
    fillframe::SetBox(p.Style, 4, 5, 121, 24);
    p.Fore = new TPelColorBox(p.Panel);
    p.Fore->ReadState();
    fillframe::SetBox(p.Fore, 129, 4, 54, 25);
    p.Fore->setToolTip(QStringLiteral("Vordergrundfarbe"));
    p.Back = new TPelColorBox(p.Panel);
    p.Back->ReadState();
    fillframe::SetBox(p.Back, 185, 4, 54, 25);
    p.Back->setToolTip(QStringLiteral("Hintergrundfarbe"));
    return p;
}

TFillKindsFrame::TFillKindsFrame(QWidget* AOwner, int32_t Height) : QWidget(AOwner)
{
    setFont(fillframe::FrameFont());
    resize(ScaleDpi(349), ScaleDpi(Height));
    FGBFuellung = new TPelGroupBox(this);
    FGBFuellung->setTitle(QStringLiteral(" Füllung: "));
    QWidget* gb = FGBFuellung;

    FRBKeine = new TMyRadioButton(gb);
    FRBKeine->setText(QStringLiteral("Keine"));
    fillframe::SetBox(FRBKeine, 8, 16, 88, 17);

    FRBFarbe = new TMyRadioButton(gb);
    FRBFarbe->setText(QStringLiteral("Farbe:"));
    fillframe::SetBox(FRBFarbe, 8, 44, 88, 17);
    FCBFarbe = new TColorBlend(gb);
    FCBFarbe->ReadState();
    // narrower colour boxes leave the style list room for its names
    FCBFarbe->SetBtnWidths(48);
    fillframe::SetBox(FCBFarbe, 100, 35, 241, 34);

    FRBMuster = new TMyRadioButton(gb);
    FRBMuster->setText(QStringLiteral("Muster:"));
    fillframe::SetBox(FRBMuster, 8, 80, 88, 17);
    FMBMuster = new TGPMusterBox(gb);
    FMBMuster->SetAutoLoad(true);
    fillframe::SetBox(FMBMuster, 100, 71, 241, 34);

    FRBSchraffur = new TMyRadioButton(gb);
    FRBSchraffur->setText(QStringLiteral("Schraffur:"));
    fillframe::SetBox(FRBSchraffur, 8, 116, 88, 17);
    const THatchPanel hatch = MakeHatchPanel(gb, 100, 108);
    FPnSchraffur = hatch.Panel;
    FCBSchraffur = hatch.Style;
    FCBVGFarbe = hatch.Fore;
    FCBHGFarbe = hatch.Back;

    FRBBild = new TMyRadioButton(gb);
    FRBBild->setText(QStringLiteral("Bild:"));
    fillframe::SetBox(FRBBild, 8, 152, 88, 17);
    FBtnBild = new TImgButton(gb);
    FBtnBild->SetCaption(QStringLiteral("Bild-Infos"));
    fillframe::SetBox(FBtnBild, 104, 147, 121, 25);

    FGBFuellung->OnChange = [this](QObject*) { EnableKinds(FGBFuellung->Enabled()); };
    FCBFarbe->OnChange = [this](QObject*) { BlendChanged(); };
    // One handler serves all four colour boxes: it only fetches a colour, and the OnChange and
    // OnChanged handlers store it in the fill.
    const THCBBtnClick colorRequest = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        ColorBoxRequest(Color, Alpha, Changed);
    };
    FCBFarbe->OnColorBox1Click = colorRequest;
    FCBFarbe->OnColorBox2Click = colorRequest;
    FCBVGFarbe->OnBtnClick = colorRequest;
    FCBHGFarbe->OnBtnClick = colorRequest;
    FMBMuster->OnChange = [this](QObject*) { TextureChanged(); };
    FCBSchraffur->OnChange = [this](QObject*) { HatchChanged(); };
    FCBVGFarbe->OnChanged = [this](QObject*) { HatchColorChanged(FCBVGFarbe); };
    FCBHGFarbe->OnChanged = [this](QObject*) { HatchColorChanged(FCBHGFarbe); };
}

TFillKindsFrame::~TFillKindsFrame()
{
    // The children's handlers reach into the frame; none may run while it is taken down.
    FChanging = true;
    OnChange = nullptr;
    // This handler calls EnableKinds without looking at FChanging, so the flag alone would not
    // stop it.
    FGBFuellung->OnChange = nullptr;
}

void TFillKindsFrame::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FGBFuellung->setGeometry(rect());
}

// Does not test FChanging itself; the callers return early while it is set.
void TFillKindsFrame::Notify()
{
    if (OnChange)
        OnChange(this);
}

// Leaves the frame's own Qt enabled state alone. EnableKinds only sets states, so running it again
// after the group box's OnChange does no harm.
void TFillKindsFrame::SetEnabled(bool Value)
{
    FGBFuellung->SetEnabled(Value);
    EnableKinds(Value);
}

// Reads the radio buttons, so it has to run after they are set. With Value true and FRBMuster
// checked, only FMBMuster is on of these four; with Value false all four are off.
void TFillKindsFrame::EnableKinds(bool Value)
{
    fillframe::EnableControl(FBtnBild, Value && FRBBild->isChecked());
    fillframe::EnableControl(FCBFarbe, Value && FRBFarbe->isChecked());
    fillframe::EnableControl(FMBMuster, Value && FRBMuster->isChecked());
    fillframe::EnableControl(FPnSchraffur, Value && FRBSchraffur->isChecked());
}

// Hatch must not be null. Call it with FChanging set, or a control that reports the new value
// would write it back and notify.
void TFillKindsFrame::ShowHatch(const TGPHatchInfo* Hatch)
{
    FCBSchraffur->SetHatchInfo(Hatch);
    FCBVGFarbe->SetGPColor(Hatch->ForeColor());
    FCBHGFarbe->SetGPColor(Hatch->BackColor());
}

void TFillKindsFrame::ColorBoxRequest(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    Changed = RequestColor(Color, Alpha);
}

void TFillKindsFrame::BlendChanged()
{
    if (FChanging)
        return;
    // Without a target nothing is stored, yet OnChange is still raised.
    if (TBlendInfo* blend = EditedBlend())
        FCBFarbe->GetBlendInfo(blend);
    Notify();
}

void TFillKindsFrame::TextureChanged()
{
    if (FChanging)
        return;
    TakeTexture(FMBMuster->Texture());
    Notify();
}

void TFillKindsFrame::HatchChanged()
{
    if (FChanging)
        return;
    if (TGPHatchInfo* hatch = EditedHatch())
        hatch->SetHatchStyle(THatchStyle(FCBSchraffur->Value()));
    Notify();
}

void TFillKindsFrame::HatchColorChanged(TPelColorBox* Box)
{
    if (FChanging)
        return;
    // A box other than FCBVGFarbe counts as the background. The style list gets the colour even
    // when there is no hatch to edit.
    const bool fore = Box == FCBVGFarbe;
    if (fore)
        FCBSchraffur->SetForeground(Box->GetGPColor());
    else
        FCBSchraffur->SetBackground(Box->GetGPColor());
    if (TGPHatchInfo* hatch = EditedHatch()) {
        if (fore)
            hatch->SetForeColor(Box->GetGPColor());
        else
            hatch->SetBackColor(Box->GetGPColor());
    }
    Notify();
}
