// The column frames of the nutrition table and of its separate vitamin and mineral block: one
// tab per offered column with its width, distance, title, fill and separator line.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class TFeldNWKTabelle;
class TMyCheckBox;
class TMyRadioButton;
class TNWKFuellBox;
class TNWKTabSpalte;
class TNWKTabSpalten;
class TPelCheckPanel;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;
class TPelTabControl;
class TPromptMemo;
// The fixed underlying type is what allows this enum to be declared without its enumerators; it
// must match the type in the full definition.
enum TNWKTabSpArt : uint8_t;

class TFraNWKSpalten : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    // Delegates to the protected constructor with VM false, so both forms of the frame are built
    // by the same code.
    explicit TFraNWKSpalten(QWidget* AOwner = nullptr);
    ~TFraNWKSpalten() override;

    void SetInfos(TFeldNWKTabelle* Feld);
    // The column that the controls currently edit. It is null until SetInfos binds a field and
    // again after SetInfos gets null.
    TNWKTabSpalte* Spalte() const { return FSpalte; }

    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    void SetOnRangeError(TInputRangeError Value);

    TPelTabControl* TCSpalten = nullptr;
    TMyCheckBox* CBAnzeigen = nullptr;
    TPelPanel* PnSpaBreite = nullptr;
    TFloatInput* FIBreite = nullptr;
    TFloatInput* FIAbstand = nullptr;
    TPelGroupBox* GBTitel = nullptr;
    TPromptMemo* PMSpaTitel = nullptr;
    TPelCheckPanel* CPFuellung = nullptr;
    TNWKFuellBox* FuellBox = nullptr;
    TMyRadioButton* RBFueKomplett = nullptr;
    TMyRadioButton* RBFueEinzeln = nullptr;
    TMyCheckBox* CBFueAuchSpK = nullptr;
    TPelCheckPanel* CPTrennline = nullptr;
    TFloatInput* FITrennLDicke = nullptr;
    TPelColorBox* CBTrennLFarbe = nullptr;
    TMyCheckBox* CBInkludeRM = nullptr;
    TMyCheckBox* CBRMNeueZeile = nullptr;

protected:
    // The vitamin twin: its block's columns, "NRV" labels, no table-wide switches.
    TFraNWKSpalten(QWidget* AOwner, bool VM);

private:
    void CreateControls();
    TNWKTabSpalten* Spalten() const;
    void BuildTabs();
    QString TextTabLabel(bool Aufbau) const;
    // Loads a column into the controls and makes it the target of later edits; null is ignored and
    // leaves the current column in place.
    void ShowSpalte(TNWKTabSpalte* Spalte);
    void ChangeStep();
    void Edit(const std::function<void(TNWKTabSpalte&)>& Write);
    void AnzeigenClick();

    // Chooses between the field's two column sets and has no default, so a constructor has to set
    // it before the controls are created.
    bool FVM;
    TFeldNWKTabelle* FFeld = nullptr;
    // Points into the column set of FFeld and is not owned, so it must change together with FFeld.
    TNWKTabSpalte* FSpalte = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};

class TFraNWK_VMSpalten : public TFraNWKSpalten
{
public:
    explicit TFraNWK_VMSpalten(QWidget* AOwner = nullptr) : TFraNWKSpalten(AOwner, true) {}
};
