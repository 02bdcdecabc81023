#include "fills/ui/Frame_Fuellung.h"

#include "controls/GPHatchStyleBox.h"
#include "graphics/BlendFill.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/FillFrameLayout.h"
#include "fills/ui/GPMusterBox.h"
#include "fills/GPTextureStuff.h"
#include "graphics/HatchFill.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/ProgGlobals.h"
#include "pictures/ImageInfos.h"

#include <QtGui/QFont>

TFraFuellung::TFraFuellung(QWidget* AOwner) : QWidget(AOwner)
{
    setFont(fillframe::FrameFont());
    resize(ScaleDpi(349), ScaleDpi(180));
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
    FPnSchraffur = new TPelPanel(gb);
    FPnSchraffur->SetBevelOuter(bvNone);
    fillframe::SetBox(FPnSchraffur, 100, 108, 241, 34);
    FCBSchraffur = new TGPHatchStyleBox(FPnSchraffur);
    fillframe::SetBox(FCBSchraffur, 4, 5, 121, 24);
    FCBVGFarbe = new TPelColorBox(FPnSchraffur);
    FCBVGFarbe->ReadState();
    fillframe::SetBox(FCBVGFarbe, 129, 4, 54, 25);
    FCBVGFarbe->setToolTip(QStringLiteral("Vordergrundfarbe"));
    FCBHGFarbe = new TPelColorBox(FPnSchraffur);
    FCBHGFarbe->ReadState();
    fillframe::SetBox(FCBHGFarbe, 185, 4, 54, 25);
    FCBHGFarbe->setToolTip(QStringLiteral("Hintergrundfarbe"));

    FRBBild = new TMyRadioButton(gb);
    FRBBild->setText(QStringLiteral("Bild:"));
    fillframe::SetBox(FRBBild, 8, 152, 88, 17);
    FBtnBild = new TImgButton(gb);
    FBtnBild->SetCaption(QStringLiteral("Bild-Infos"));
    fillframe::SetBox(FBtnBild, 104, 147, 121, 25);

    for (TMyRadioButton* radio : {FRBKeine, FRBFarbe, FRBMuster, FRBSchraffur})
        QObject::connect(radio, &QAbstractButton::toggled, this, [this, radio](bool on) {
            if (on)
                KindClicked(radio);
        });
    QObject::connect(FRBBild, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            BildClicked();
    });
    QObject::connect(FBtnBild, &QAbstractButton::clicked, this, [this] { BtnBildClick(); });
    FGBFuellung->OnChange = [this](QObject*) { EnableKinds(FGBFuellung->Enabled()); };
    FCBFarbe->OnChange = [this](QObject*) { BlendChanged(); };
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

TFraFuellung::~TFraFuellung()
{
    FChanging = true;
    OnChange = nullptr;
    FGBFuellung->OnChange = nullptr;
}

void TFraFuellung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FGBFuellung->setGeometry(rect());
}

void TFraFuellung::Notify()
{
    if (OnChange)
        OnChange(this);
}

void TFraFuellung::SetFillInfos(TFillType FillType, TFillImage* FillImage, TFillBlending* FillBlending,
                                TFillTexture* FillTexture, TFillHatch* FillHatch, bool BildErlaubt)
{
    TFlagGuard changing(FChanging);
    FFillType = FillType;
    FFillImage = FillImage;
    FFillBlending = FillBlending;
    FFillTexture = FillTexture;
    FFillHatch = FillHatch;
    FFeld = nullptr;
    FBereich = nullptr;
    FBild = FillImage ? FillImage->Bild() : nullptr;

    FRBBild->setVisible(BildErlaubt);
    FBtnBild->setVisible(BildErlaubt);

    if (FFillType == ftImage && !BildErlaubt)
        FFillType = ftNone;
    switch (FFillType) {
    case ftNone:
        FRBKeine->setChecked(true);
        break;
    case ftImage:
        FRBBild->setChecked(true);
        break;
    case ftBlending:
        FRBFarbe->setChecked(true);
        break;
    case ftTexture:
        FRBMuster->setChecked(true);
        break;
    case ftHatched:
        FRBSchraffur->setChecked(true);
        break;
    }
    EnableKinds(FGBFuellung->Enabled());

    if (FillBlending)
        FCBFarbe->SetBlendInfo(FillBlending->BlendInfo());

    FMBMuster->SetPath(PatternDir);
    FMBMuster->Reload();
    if (FillTexture) {
        TGPTexture* texture = FillTexture->Texture();
        const QString name = texture->Name();
        FMBMuster->SetText(name);
        const bool listed = !name.isEmpty() && FMBMuster->Text().compare(name, Qt::CaseInsensitive) == 0;
        if (listed || texture == NoTexture)
            FillTexture->SetTexture(FMBMuster->Texture());
        else
            // A texture the library lacks stays the fill's; the list shows no choice until the user makes one.
            FMBMuster->ClearSelection();
    }

    if (FillHatch) {
        const TGPHatchInfo* hatch = FillHatch->HatchInfo();
        FCBSchraffur->SetHatchInfo(hatch);
        FCBVGFarbe->SetGPColor(hatch->ForeColor());
        FCBHGFarbe->SetGPColor(hatch->BackColor());
    }
}

void TFraFuellung::SetEnabled(bool Value)
{
    FGBFuellung->SetEnabled(Value);
    EnableKinds(Value);
}

void TFraFuellung::EnableKinds(bool Value)
{
    fillframe::EnableControl(FBtnBild, Value && FRBBild->isChecked());
    fillframe::EnableControl(FCBFarbe, Value && FRBFarbe->isChecked());
    fillframe::EnableControl(FMBMuster, Value && FRBMuster->isChecked());
    fillframe::EnableControl(FPnSchraffur, Value && FRBSchraffur->isChecked());
}

void TFraFuellung::KindClicked(TMyRadioButton* Radio)
{
    if (FChanging)
        return;
    if (Radio == FRBKeine)
        FFillType = ftNone;
    else if (Radio == FRBFarbe)
        FFillType = ftBlending;
    else if (Radio == FRBMuster)
        FFillType = ftTexture;
    else if (Radio == FRBSchraffur)
        FFillType = ftHatched;
    EnableKinds(FGBFuellung->Enabled());
    Notify();
}

void TFraFuellung::BildClicked()
{
    if (FChanging)
        return;
    FFillType = ftImage;
    EnableKinds(FGBFuellung->Enabled());
    if (FRBBild->isChecked() && (!FBild || FBild->GetEmpty()))
        BtnBildClick();
    else
        Notify();
}

void TFraFuellung::BtnBildClick()
{
    if (FChanging)
        return;
    if (FBild)
        ExecutePictureSourceDialog(FBild, false);
    // A picture kind is never left without a picture.
    if (!FBild || FBild->GetEmpty()) {
        FFillType = ftNone;
        {
            TFlagGuard changing(FChanging);
            FRBKeine->setChecked(true);
        }
        EnableKinds(FGBFuellung->Enabled());
    }
    Notify();
}

void TFraFuellung::BlendChanged()
{
    if (FChanging)
        return;
    if (FFillBlending)
        FCBFarbe->GetBlendInfo(FFillBlending->BlendInfo());
    Notify();
}

void TFraFuellung::TextureChanged()
{
    if (FChanging)
        return;
    if (FFillTexture)
        FFillTexture->SetTexture(FMBMuster->Texture());
    Notify();
}

void TFraFuellung::HatchChanged()
{
    if (FChanging)
        return;
    if (FFillHatch)
        FFillHatch->HatchInfo()->SetHatchStyle(THatchStyle(FCBSchraffur->Value()));
    Notify();
}

void TFraFuellung::HatchColorChanged(TPelColorBox* Box)
{
    if (FChanging)
        return;
    const bool fore = Box == FCBVGFarbe;
    if (fore)
        FCBSchraffur->SetForeground(Box->GetGPColor());
    else
        FCBSchraffur->SetBackground(Box->GetGPColor());
    if (FFillHatch) {
        if (fore)
            FFillHatch->HatchInfo()->SetForeColor(Box->GetGPColor());
        else
            FFillHatch->HatchInfo()->SetBackColor(Box->GetGPColor());
    }
    Notify();
}

void TFraFuellung::ColorBoxRequest(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    Changed = RequestColor(Color, Alpha);
}
