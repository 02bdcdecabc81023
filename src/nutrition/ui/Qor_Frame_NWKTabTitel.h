// The title frame of the nutrition table: title text, font, place, fill and separator line.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class TDataComboBox;
class TExtDialog;
class TFeldNWKTabelle;
class TFraFuellung3;
class TMyCheckBox;
class TParamsDialog;
class TPelCheckPanel;
class TPelColorBox;
class TPelGroupBox;

class TFraNWKTabTitel : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKTabTitel(QWidget* AOwner = nullptr);
    ~TFraNWKTabTitel() override;

    void SetInfos(TFeldNWKTabelle* Feld);
    // Shows the frame's own range message with the two bounds.
    void RangeError(const QString& Min, const QString& Max);

    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // The distance and line thickness inputs; the size input keeps the frame's own message.
    void SetOnRangeError(TInputRangeError Value);

    QLineEdit* EdtTitel = nullptr;
    QLabel* LbAbstand = nullptr;
    TFloatInput* FIAbstand = nullptr;
    TPelCheckPanel* CPTitelInTab = nullptr;
    TFraFuellung3* FraFuellung = nullptr;
    TPelCheckPanel* CPTrennline = nullptr;
    TFloatInput* FITLDicke = nullptr;
    TPelColorBox* CBTLFarbe = nullptr;
    TPelGroupBox* GBSchrift = nullptr;
    TMyCheckBox* CBSchriftArt = nullptr;
    TDataComboBox* CoBSchriftArt = nullptr;
    TMyCheckBox* CBSchriftStyle = nullptr;
    TDataComboBox* CoBSchriftStyle = nullptr;
    TMyCheckBox* CBSchriftGroesse = nullptr;
    TFloatInput* FISchriftGroesse = nullptr;
    TMyCheckBox* CBSchriftFarbe = nullptr;
    TPelColorBox* CoBSchriftFarbe = nullptr;
    // The frame's own message "Fehlerhafter Wert!"; replaceable.
    TParamsDialog* MsgRangeError = nullptr;

private:
    void CreateControls();
    void UpdateAbstandLabel();
    void EnableFontInputs();
    void ChangeStep();
    // Runs Write on the field unless loading, then the change step.
    void Edit(const std::function<void(TFeldNWKTabelle&)>& Write);

    TFeldNWKTabelle* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
    std::unique_ptr<TExtDialog> FMsgRangeError;
};
