/*
 * Keeps the chosen kind in FFillType and writes the details straight into the caller's fills
 * through the overrides at the end. SetFillInfos comes first and loads the controls with FChanging
 * set; after that a radio button sets the kind, adjusts the enabled controls and notifies. The
 * picture kind takes a path of its own: it opens the picture dialog when there is no picture yet
 * and falls back to none if there is still none afterwards.
 */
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

TFraFuellung::TFraFuellung(QWidget* AOwner) : TFillKindsFrame(AOwner, 180)
{
    // toggled also fires for the button that goes off; acting on the one going on gives one
    // notification per choice.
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
}

TFraFuellung::~TFraFuellung()
{
    // Set before the base destructor runs, because the overrides that the edit handlers call end
    // with this class.
    FChanging = true;
}

// Also clears FBereich, so SetBereich has to follow this call. The fills are kept as plain
// pointers and must stay alive while the frame shows them.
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

    // FillType() then reports ftNone, while the caller's picture fill stays untouched.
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
        // The text is read back to see whether the box took the name. Case is ignored, so "Holz"
        // matches an entry "holz".
        const bool listed = !name.isEmpty() && FMBMuster->Text().compare(name, Qt::CaseInsensitive) == 0;
        if (listed || texture == NoTexture)
            FillTexture->SetTexture(FMBMuster->Texture());
        else
            // A texture the library lacks stays the fill's; the list shows no choice until the user makes one.
            FMBMuster->ClearSelection();
    }

    if (FillHatch)
        ShowHatch(FillHatch->HatchInfo());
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
    // One notification goes out either way, as BtnBildClick raises its own.
    if (FRBBild->isChecked() && (!FBild || FBild->GetEmpty()))
        BtnBildClick();
    else
        Notify();
}

void TFraFuellung::BtnBildClick()
{
    if (FChanging)
        return;
    // The answer is ignored; what counts is whether a picture is there. A cancel keeps an existing
    // picture and its kind, but with an empty one leads to ftNone.
    if (FBild)
        ExecutePictureSourceDialog(FBild, false);
    // A picture kind is never left without a picture.
    if (!FBild || FBild->GetEmpty()) {
        FFillType = ftNone;
        {
            // Without the flag the toggle would run KindClicked and notify a second time;
            // EnableKinds is therefore called by hand below.
            TFlagGuard changing(FChanging);
            FRBKeine->setChecked(true);
        }
        EnableKinds(FGBFuellung->Enabled());
    }
    Notify();
}

TBlendInfo* TFraFuellung::EditedBlend() const
{
    return FFillBlending ? FFillBlending->BlendInfo() : nullptr;
}

TGPHatchInfo* TFraFuellung::EditedHatch() const
{
    return FFillHatch ? FFillHatch->HatchInfo() : nullptr;
}

// Without a texture fill the choice is dropped, though TextureChanged still notifies.
void TFraFuellung::TakeTexture(TGPTexture* Texture)
{
    if (FFillTexture)
        FFillTexture->SetTexture(Texture);
}
