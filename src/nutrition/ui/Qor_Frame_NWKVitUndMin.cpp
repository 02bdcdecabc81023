/*
 * Edits how a table field shows its vitamins and minerals, either within the nutrition table or as
 * a table of their own. The controls' handlers return while loading or unbound, write through a
 * setter of the field and end in Step, which raises OnResize where the size can change and then
 * OnChanged. CPVMTabExtra shows the inverse of the field's VMInTab. Which options can be used is
 * derived from the field and not from the controls, so EnableOptions has to follow the write.
 */
#include "nutrition/ui/Qor_Frame_NWKVitUndMin.h"

#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_Rundungen.h"

namespace {

TMyCheckBox* MakeVMCheck(QWidget* Parent, const QString& Caption, int32_t Y)
{
    auto* box = new TMyCheckBox(Parent);
    box->setText(Caption);
    box->setGeometry(Scaled(8, Y, 390, 20));
    return box;
}

} // namespace

TFraNWKVitUndMin::TFraNWKVitUndMin(QWidget* AOwner) : QFrame(AOwner)
{
    resize(ScaleDpi(404), ScaleDpi(390));
    CBGruppeAnz = MakeVMCheck(this, QStringLiteral("Gruppentrenner \"Vitamine\" / \"Mineralstoffe\""), 4);
    CBNeueZeile = MakeVMCheck(this, QStringLiteral("Werte in eigener Zeile"), 26);
    CBSternchen = MakeVMCheck(this, QStringLiteral("NRV-Angabe(n) mit Strernchen"), 48);
    CBNRVmitRM =
        MakeVMCheck(this, QStringLiteral("NRV-Hinweis in gleicher Zeile wie Referenzwert-Hinweis"), 70);
    CPVMTabExtra = new TPelCheckPanel(this);
    CPVMTabExtra->SetCaption(QStringLiteral("Vitamine- / Mineralstoff-Angaben in separater Tabelle:"));
    CPVMTabExtra->setGeometry(Scaled(2, 96, 400, 292));
    MakeLabel(CPVMTabExtra, QStringLiteral("Abstand zur Nährwertabelle:"), 8, 26, 190);
    FIAbstand = MakeMmInput(CPVMTabExtra, 200, 22, 66, 0, 300);
    MakeLabel(CPVMTabExtra, QStringLiteral("mm"), 270, 26, 28);
    Rahmen = new TNWKRahmenTeil(CPVMTabExtra, 2, 50);

    // Wires a check box to one bool setter of the field through a member pointer; Resize states
    // whether the option can alter the layout's size.
    auto option = [this](TMyCheckBox* Box, void (TFeldNWKTabelle::*Set)(bool), bool Resize) {
        connect(Box, &QCheckBox::toggled, this, [this, Set, Resize](bool On) {
            if (FUpdating || !FFeld)
                return;
            (FFeld->*Set)(On);
            // Runs after the write because it reads the field: within the table, ticking
            // CBGruppeAnz makes CBSternchen available.
            EnableOptions();
            Step(Resize);
        });
    };
    option(CBGruppeAnz, &TFeldNWKTabelle::SetVMGruppeAnz, true);
    option(CBNeueZeile, &TFeldNWKTabelle::SetVMNRVNeueZeile, true);
    option(CBNRVmitRM, &TFeldNWKTabelle::SetVMNRVMitRM, true);
    option(CBSternchen, &TFeldNWKTabelle::SetVMNRVStern, false);
    CPVMTabExtra->OnChecked = [this](QObject*) { TabExtraSwitched(); };
    FIAbstand->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetVMAbstand(MmToZehntel(FIAbstand->Value()));
        Step(true);
    };
    Rahmen->OnChange = [this](TNWKRahmenAenderung Art) {
        if (FUpdating || !FFeld)
            return;
        // The line switch is the one value written here; for the other kinds of change this
        // handler just raises the events.
        if (Art == nraRahmenlinie) {
            FFeld->SetVMRahmenZeigen(Rahmen->CBRahmenlinie->isChecked());
            SetControlEnabled(Rahmen->PnRahmenlinie, CPVMTabExtra->Checked() && FFeld->VMRahmenZeigen());
        }
        // a new rounding or bulge changes the paths as a new form does
        Step(Art != nraFarbe && Art != nraHintergrund);
    };
    FitOnResize(this);
}

TFraNWKVitUndMin::~TFraNWKVitUndMin()
{
    // Handlers that write to the field or raise events return early once this is set.
    FUpdating = true;
    FFeld = nullptr;
}

void TFraNWKVitUndMin::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    FIAbstand->OnRangeError = Value;
    // The frame part has no common handler for range errors here, so its inputs are reached one by
    // one.
    Rahmen->FIRahmenLDicke->OnRangeError = Value;
    Rahmen->FraRundungen->SetOnRangeError(Value);
    Rahmen->FraBuchtung->SetOnRangeError(Value);
}

void TFraNWKVitUndMin::SetInfos(TFeldNWKTabelle* Feld)
{
    FFeld = Feld;
    if (!Feld)
        return;
    TLadeFlag loading(FUpdating);
    CBGruppeAnz->setChecked(Feld->VMGruppeAnz());
    CBNeueZeile->setChecked(Feld->VMNRVNeueZeile());
    CBSternchen->setChecked(Feld->VMNRVStern());
    CBNRVmitRM->setChecked(Feld->VMNRVMitRM());
    // Inverted: a field with VMInTab false has the separate table, and the panel is ticked.
    CPVMTabExtra->SetChecked(!Feld->VMInTab());
    FIAbstand->SetValue(Feld->VMAbstand() / 10.0);
    EnableOptions();
    Rahmen->SetInfos(Feld->VMRahmen(), Feld->VMRahmenZeigen(), Feld->VMFüllung());
    SetControlEnabled(Rahmen->PnRahmenlinie, !Feld->VMInTab() && Feld->VMRahmenZeigen());
}

// Needs a bound field, which both SetInfos and the handlers check before calling.
void TFraNWKVitUndMin::EnableOptions()
{
    const bool inTab = FFeld->VMInTab();
    CBNeueZeile->setEnabled(inTab);
    CBNRVmitRM->setEnabled(inTab);
    // With a separate table the asterisk option is open in any case; within the table it depends
    // on the group separator being shown.
    CBSternchen->setEnabled(!inTab || FFeld->VMGruppeAnz());
}

void TFraNWKVitUndMin::TabExtraSwitched()
{
    // the panel switched its contents; the line inputs follow the panel and the line switch
    SetControlEnabled(Rahmen->PnRahmenlinie, CPVMTabExtra->Checked() && Rahmen->CBRahmenlinie->isChecked());
    if (FUpdating || !FFeld)
        return;
    // Written before EnableOptions, which reads VMInTab back from the field.
    FFeld->SetVMInTab(!CPVMTabExtra->Checked());
    EnableOptions();
    Step(true);
    Raise(OnShowTab);
}

void TFraNWKVitUndMin::Raise(const TNotify& Event)
{
    if (Event)
        Event(this);
}

void TFraNWKVitUndMin::Step(bool Resize)
{
    if (Resize)
        Raise(OnResize);
    Raise(OnChanged);
}
