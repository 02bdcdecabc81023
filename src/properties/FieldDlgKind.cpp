/*
 * Connects the frames that field dialogs share to the edited field and to the dialog's buttons. An
 * edit takes one path: the frame raises an event, the lambda stores the value if the frame has not
 * done so, and Refresh, supplied by the dialog, follows. Input still being typed and the snap
 * point just enable the buttons.
 */
#include "properties/FieldDlgKind.h"

#include "document/FeldBasis.h"
#include "document/FeldFlaeche.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

void EnableStrip(TFeldDlgBasis* Form)
{
    if (!Form->FChanging)
        Form->FraDlgButtons->SetEnabled(true);
}

// Form and Frame are captured as plain pointers, so both must live as long as the frame can raise
// events.
void WirePositionFrame(TFeldDlgBasis* Form, TFraLageGroesse* Frame, std::function<void()> Refresh)
{
    // The field is looked up at each event and not at wiring time, because one form serves one
    // field after another.
    auto edited = [Form] { return Form->FChanging ? nullptr : Form->FOrgFeld; };
    Frame->OnBereichChanged = [edited, Refresh](TLayoutBereich* Bereich) {
        TFeldBasis* feld = edited();
        if (!feld)
            return;
        // A null region or the one the field already has is not set, but Refresh still runs.
        if (Bereich && feld->Bereich() != Bereich)
            feld->SetBereich(Bereich);
        Refresh();
    };
    Frame->OnDrehungChanged = [edited, Refresh](QObject*, float Value) {
        if (TFeldBasis* feld = edited()) {
            feld->SetFldAngle(Value);
            Refresh();
        }
    };
    Frame->OnGroesseChanged = [edited, Frame, Refresh](QObject*) {
        if (TFeldBasis* feld = edited()) {
            Frame->GetInfos(feld);
            Refresh();
        }
    };
    Frame->OnLageChanged = [edited, Frame, Refresh](QObject*) {
        if (TFeldBasis* feld = edited()) {
            Frame->GetLage(feld);
            Refresh();
        }
    };
    Frame->OnChangeInput = [Form](QObject*) { EnableStrip(Form); };
}

void WireFlaecheFrames(TFeldDlgBasis* Form, TFraRahmenFuellung* RahmenFuellung, TFraSchatten* Schatten,
                       TFraLageGroesse* LageGroesse, TFraEinrastpunkt* Einrastpunkt,
                       std::function<void()> Refresh)
{
    RahmenFuellung->OnChangeFuellung = [Refresh](QObject*) { Refresh(); };
    RahmenFuellung->OnChangeRahmen = [Refresh](QObject*) { Refresh(); };
    RahmenFuellung->OnChangeDrehen = [Refresh](QObject*) { Refresh(); };
    Schatten->OnChange = [Refresh](QObject*) { Refresh(); };
    WirePositionFrame(Form, LageGroesse, Refresh);
    Einrastpunkt->OnChanged = [Form](QObject*) { EnableStrip(Form); };
}

// The position frame is not among the parameters, so the calling dialog loads that one itself.
void LoadFlaecheFrames(TFeldFlaeche* Feld, TFraRahmenFuellung* RahmenFuellung, TFraSchatten* Schatten,
                       TFraEinrastpunkt* Einrastpunkt)
{
    RahmenFuellung->SetFeld(Feld);
    Schatten->SetInfos(Feld->Schatten());
    Einrastpunkt->SetFeld(Feld);
}
