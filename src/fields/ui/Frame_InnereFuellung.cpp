/*
 * Edits the inside of a frame field: its fill, whether the fill keeps to the inner area, and an
 * additional picture with its alignment. SetInfos binds the field and loads the controls under
 * FUpdating; afterwards each control writes straight into the field and calls OnChanged through
 * Changed. What can be used follows from the field's RahmenType and from the check boxes, worked
 * out from the picture panel down to the two lists.
 */
#include "fields/ui/Frame_InnereFuellung.h"

#include "fields/FeldRahmen.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/ImageButtons.h"
#include "pictures/ImageInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "properties/FrameLayout.h"

#include <QtGui/QFont>
#include <QtWidgets/QComboBox>

namespace {

// Unscaled width on which the layout rests: the panel takes 349 - 16 = 333, and the check box
// inside it 349 - 32 = 317, a margin of 8 on both sides each time.
constexpr int32_t InnereFuellungWidth = 349;

QComboBox* InnereFuellungList(QWidget* Parent, const QStringList& Items, int32_t X, int32_t Y)
{
    auto* box = new QComboBox(Parent);
    box->addItems(Items);
    SetScaledGeometry(box, X, Y, 170, 22);
    return box;
}

} // namespace

TFraInnereFuellung::TFraInnereFuellung(QWidget* AOwner) : QWidget(AOwner)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(InnereFuellungWidth), ScaleDpi(300));

    FFraFuellung = new TFraFuellung3(this);
    SetScaledGeometry(FFraFuellung, 0, 0, InnereFuellungWidth, 65);
    FCBFuellInnen = new TMyCheckBox(this);
    FCBFuellInnen->setText(QStringLiteral("Nur den inneren Bereich des Rahmens füllen"));
    SetScaledGeometry(FCBFuellInnen, 8, 72, InnereFuellungWidth - 16, 20);

    FCBZeigeBild = new TMyCheckBox(this);
    FCBZeigeBild->setText(QStringLiteral("Zusätzlich ein Bild im Rahmen anzeigen:"));
    SetScaledGeometry(FCBZeigeBild, 8, 104, InnereFuellungWidth - 16, 20);
    FPnBild = MakePanel(this, 8, 128, InnereFuellungWidth - 16, 160);
    FBtnBildInfos = new TImgButton(FPnBild);
    FBtnBildInfos->SetCaption(QStringLiteral("Bild-Infos"));
    SetScaledGeometry(FBtnBildInfos, 8, 4, 110, 25);
    FCBRahmenAnBild = new TMyCheckBox(FPnBild);
    FCBRahmenAnBild->setText(QStringLiteral("Rahmen an Bildgröße anpassen\nund Bild dabei ..."));
    SetScaledGeometry(FCBRahmenAnBild, 8, 36, InnereFuellungWidth - 32, 34);
    MakeLabel(FPnBild, QStringLiteral("... im Feld horizontal"), 8, 76, 140);
    // The entries stand in the order of THAlignment, as the list index is cast to it and back; the
    // vertical list does the same with TVAlignment.
    FCBHAusr = InnereFuellungList(FPnBild,
                        {QStringLiteral("nach links verschieben"), QStringLiteral("zentrieren"),
                         QStringLiteral("nach rechts verschieben")},
                        150, 74);
    MakeLabel(FPnBild, QStringLiteral("... im Feld vertikal"), 8, 104, 140);
    FCBVAusr = InnereFuellungList(FPnBild,
                        {QStringLiteral("nach oben verschieben"), QStringLiteral("zentrieren"),
                         QStringLiteral("nach unten verschieben")},
                        150, 102);

    // The fill frame was given the field's own InnerFill, so there is nothing to copy here and the
    // change is just passed on.
    FFraFuellung->OnChange = [this](QObject*) {
        if (!FUpdating)
            Changed();
    };
    QObject::connect(FCBFuellInnen, &QAbstractButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetFuellungInnen(FCBFuellInnen->isChecked());
        Changed();
    });
    QObject::connect(FCBZeigeBild, &QAbstractButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        // The picture dialog opens just when the box is switched on and the field has no picture
        // yet; an existing one reappears without a question. Cancelling leaves the box checked.
        const bool on = FCBZeigeBild->isChecked();
        FFeld->SetZeigeBild(on);
        EnablePnBild(on);
        // the flag is a change whatever the picture dialog answers
        if (on && FFeld->InnerBild()->GetEmpty())
            TDlgBildQuelle::Execute(FFeld->InnerBild());
        Changed();
    });
    QObject::connect(FBtnBildInfos, &QAbstractButton::clicked, this, [this] { BildInfosClick(); });
    QObject::connect(FCBRahmenAnBild, &QAbstractButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetRahmenAnBild(FCBRahmenAnBild->isChecked());
        // The alignment lists depend on this check box and must follow it.
        PnBildChange();
        Changed();
    });
    QObject::connect(FCBHAusr, &QComboBox::activated, this, [this](int Index) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetHBildAusr(THAlignment(Index));
        Changed();
    });
    QObject::connect(FCBVAusr, &QComboBox::activated, this, [this](int Index) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetVBildAusr(TVAlignment(Index));
        Changed();
    });
}

TFraInnereFuellung::~TFraInnereFuellung()
{
    FUpdating = true;
    // The fill frame is a child and is destroyed after this body, while its callback holds a
    // pointer to this frame.
    FFraFuellung->OnChange = nullptr;
}

void TFraInnereFuellung::Changed()
{
    if (OnChanged)
        OnChanged(this);
}

// The field is stored first, because the enabling below reads it. Null also takes the fill away
// from the fill frame; the other controls keep their last state, and their handlers return on the
// missing field.
void TFraInnereFuellung::SetInfos(TFeldRahmen* Feld)
{
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    if (!Feld) {
        FFraFuellung->SetFillInfo(nullptr, true, nullptr);
        return;
    }
    FFraFuellung->SetFillInfo(Feld->InnerFill(), true, nullptr);
    FCBZeigeBild->setChecked(Feld->ZeigeBild());
    // Set before EnablePnBild, which ends in PnBildChange and reads this check mark for the lists.
    FCBRahmenAnBild->setChecked(Feld->RahmenAnBild());
    FCBHAusr->setCurrentIndex(int(Feld->HBildAusr()));
    FCBVAusr->setCurrentIndex(int(Feld->VBildAusr()));
    EnablePnBild(Feld->ZeigeBild());
    SetCBFuellInnen();
}

// With rtBild the box is shown checked and locked, though the field's own FuellungInnen is not
// touched and shows again for another type. A change of RahmenType therefore needs a new call.
void TFraInnereFuellung::SetCBFuellInnen()
{
    if (!FFeld)
        return;
    const bool bild = FFeld->RahmenType() == rtBild;
    FCBFuellInnen->setChecked(bild || FFeld->FuellungInnen());
    FCBFuellInnen->setEnabled(!bild);
}

void TFraInnereFuellung::EnablePnBild(bool Value)
{
    // First the panel, since PnBildChange asks it for its state.
    FPnBild->SetEnabled(Value);
    PnBildChange();
}

// Each level needs the one above: panel on and type not rtSymbol for the check box, and its check
// mark for the lists. With rtSymbol all three are off, but the mark itself stays.
void TFraInnereFuellung::PnBildChange()
{
    const bool fit = FPnBild->Enabled() && FFeld && FFeld->RahmenType() != rtSymbol;
    FCBRahmenAnBild->setEnabled(fit);
    const bool lists = fit && FCBRahmenAnBild->isChecked();
    FCBHAusr->setEnabled(lists);
    FCBVAusr->setEnabled(lists);
}

void TFraInnereFuellung::BildInfosClick()
{
    if (!FFeld)
        return;
    // Reports just a confirmed dialog, unlike the check box above, where the flag has changed in
    // any case.
    if (TDlgBildQuelle::Execute(FFeld->InnerBild()))
        Changed();
}
