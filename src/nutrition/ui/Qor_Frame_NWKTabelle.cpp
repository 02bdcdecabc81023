/*
 * Connects the Rahmen part to a table field: a change stores the line flag where that is what
 * changed, then drops the field's paths, then raises OnChanged. FFeld doubles as the loading
 * guard, since the callback returns while it is null.
 */
#include "nutrition/ui/Qor_Frame_NWKTabelle.h"

#include "foundation/widgets/MyStdCtrls.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_Rundungen.h"

TFraNWKTabelle::TFraNWKTabelle(QWidget* AOwner) : QFrame(AOwner)
{
    resize(ScaleDpi(404), ScaleDpi(250));
    Rahmen = new TNWKRahmenTeil(this, 4, 8);
    Rahmen->OnChange = [this](TNWKRahmenAenderung Art) {
        if (!FFeld)
            return;
        if (Art == nraRahmenlinie)
            FFeld->SetTabRahmenZeigen(Rahmen->CBRahmenlinie->isChecked());
        // every change, the roundings and bulges included, voids the field's paths first
        FFeld->ResetPaths();
        if (OnChanged)
            OnChanged(this);
    };
}

TFraNWKTabelle::~TFraNWKTabelle()
{
    FFeld = nullptr;
}

void TFraNWKTabelle::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    Rahmen->FIRahmenLDicke->OnRangeError = Value;
    Rahmen->FraRundungen->SetOnRangeError(Value);
    Rahmen->FraBuchtung->SetOnRangeError(Value);
}

void TFraNWKTabelle::SetInfos(TFeldNWKTabelle* Feld)
{
    // Filling the part may raise its OnChange, so the field stays unbound until the values are in;
    // a null Feld leaves the frame unbound.
    FFeld = nullptr;
    if (!Feld)
        return;
    Rahmen->SetInfos(Feld->TabRahmen(), Feld->TabRahmenZeigen(), Feld->TabFüllung());
    FFeld = Feld;
}
