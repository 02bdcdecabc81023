// The accompanying texts of the nutrition icon field: the portion heading, the reference-intake
// sentence and the energy-per-100 text, with their asterisks, one-line flags, place and fonts.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class QScrollArea;
class TDataComboBox;
class TFeldNWKTonne;
class TMyCheckBox;
class TNWKTeilSchrift;
class TPelCheckPanel;
class TPelGroupBox;
class TPelPanel;
class TPromptEdit;

class TFraNWKZusTexte : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKZusTexte(QWidget* AOwner = nullptr);
    ~TFraNWKZusTexte() override;

    // Binds to the field and shows it without writing or notifying.
    void SetInfos(TFeldNWKTonne* Feld);

    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Also the handler of the three font sizes and the two asterisk inputs.
    void SetOnRangeError(TInputRangeError Value);

    QScrollArea* SBTexte = nullptr;
    TPelGroupBox* GBPortText = nullptr;
    TPromptEdit* PEPortText = nullptr;
    TPelPanel* PnPortText = nullptr;
    TIntInput* IIPortSterne = nullptr;
    TMyCheckBox* CBPortEinzeilig = nullptr;
    TMyCheckBox* CBPortGebogen = nullptr;
    TNWKTeilSchrift* PortSchrift = nullptr;
    TPelCheckPanel* CPRMText = nullptr;
    TPromptEdit* PERMText = nullptr;
    TNWKTeilSchrift* RMSchrift = nullptr;
    TPelGroupBox* GBP100Text = nullptr;
    TDataComboBox* CBP100Lage = nullptr;
    TPromptEdit* PEP100Text = nullptr;
    TPelPanel* PnP100Text = nullptr;
    TIntInput* IIP100Sterne = nullptr;
    TMyCheckBox* CBP100Einzeilig = nullptr;
    TMyCheckBox* CBP100Gebogen = nullptr;
    TNWKTeilSchrift* P100Schrift = nullptr;

private:
    void CreateControls();
    void EnableRM();
    void ChangeStep();
    void Edit(const std::function<void(TFeldNWKTonne&)>& Write);

    TFeldNWKTonne* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
