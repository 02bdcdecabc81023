/*
 * Edits the outer outline of the icons in a nutrition icon field: a check box panel switches it
 * on, and the outline frame inside edits the outline object it gets from SetInfos. Handlers stay
 * silent while FUpdating is set or no field is bound; otherwise the change ends in ChangeStep,
 * which resets the field's paths and then notifies the owner.
 */
#include "nutrition/ui/Qor_Frame_NWKTonAussen.h"

#include "fields/RahmenLinie.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_RahmenLinien.h"

TFraNWKTonAussen::TFraNWKTonAussen(QWidget* AOwner) : QFrame(AOwner)
{
    resize(ScaleDpi(404), ScaleDpi(334));
    CPTonRahmenZeigen = new TPelCheckPanel(this);
    CPTonRahmenZeigen->SetCaption(QStringLiteral("Äußerer Rahmen der Tönnchen:"));
    FraRahmenLinien = new TFraRahmenLinien(CPTonRahmenZeigen);
    for (const auto& [caption, form] : {std::pair{u"Rechteck", ftRechteck},
                                        {u"Abgerundetes Rechteck", ftRoundRect},
                                        {u"Abgeflachtes Rechteck (Achteck)", ftAchteck},
                                        {u"Kissen (Seiten mit. Aus-/Einbuchtungen)", ftKissen},
                                        {u"Zylinder (2D)", ftZylinder}})
        FraRahmenLinien->AddFormTyp(QString::fromUtf16(caption), form);
    FraRahmenLinien->SetOnChange([this](QObject*) {
        if (!FUpdating && FFeld)
            ChangeStep();
    });
    CPTonRahmenZeigen->OnChecked = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetTönRahmenZeigen(CPTonRahmenZeigen->Checked());
        ChangeStep();
    };
}

TFraNWKTonAussen::~TFraNWKTonAussen()
{
    FUpdating = true;
    FFeld = nullptr;
}

void TFraNWKTonAussen::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // the outline frame fills the panel below its check box
    CPTonRahmenZeigen->setGeometry(ScaleDpi(2), ScaleDpi(2), width() - ScaleDpi(4), height() - ScaleDpi(4));
    // The inner size is read from the panel, so the panel is placed first. Unscaled, 404 by 334
    // gives a panel of 400 by 330 and an outline frame of 388 by 302 (330 - 22 - 6).
    const int32_t top = ScaleDpi(22);
    FraRahmenLinien->setGeometry(ScaleDpi(6), top, CPTonRahmenZeigen->width() - ScaleDpi(12),
                                 CPTonRahmenZeigen->height() - top - ScaleDpi(6));
}

void TFraNWKTonAussen::SetInfos(TFeldNWKTonne* Feld)
{
    FFeld = Feld;
    if (!Feld)
        return;
    // Setting the check box and the outline would otherwise reach the handlers and write the
    // loaded values back.
    TLadeFlag loading(FUpdating);
    CPTonRahmenZeigen->SetChecked(Feld->TönRahmenZeigen());
    FraRahmenLinien->SetInfos(Feld->TönRahmen(), false, false);
}

void TFraNWKTonAussen::ChangeStep()
{
    FFeld->ResetPaths();
    if (OnChanged)
        OnChanged(this);
}
