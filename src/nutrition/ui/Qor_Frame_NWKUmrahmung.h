// The outline frame of both nutrition fields: the outline around the whole field, the fill
// between it and the content, and the four distances.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class QLabel;
class TFeldNWKTabelle;
class TFeldNWKTonne;
class TFraRahmenLinien;
class TMyCheckBox;
class TMyRadioButton;
class TNWKFuellBox;
class TPelCheckPanel;
class TPelGroupBox;
class TPelPanel;

class TFraNWKUmrahmung : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKUmrahmung(QWidget* AOwner = nullptr);
    ~TFraNWKUmrahmung() override;

    // Binds to a table field (forgetting any icon field) and loads it without writing or notifying.
    void SetInfos(TFeldNWKTabelle* Feld);
    // Binds to an icon field (forgetting any table field).
    void SetInfos(TFeldNWKTonne* Feld);

    // Stored only; the outline frame's changes stay with this frame's own handler.
    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Also the handler of the four distances and of the outline frame.
    void SetOnRangeError(TInputRangeError Value);

    TPelCheckPanel* CPUmrahmung = nullptr;
    TFraRahmenLinien* FraRahmenLinien = nullptr;
    TPelCheckPanel* CPFuellung = nullptr;
    TNWKFuellBox* FuellBox = nullptr;
    TMyCheckBox* CBFuelTabelle = nullptr;
    TPelPanel* PnFuelVon = nullptr;
    TMyRadioButton* RBFuelAussen = nullptr;
    TMyRadioButton* RBFuelInnen = nullptr;
    TPelGroupBox* GBAbstaende = nullptr;
    TPelPanel* PnTabelle = nullptr;
    // The content box's caption where it takes two lines.
    QLabel* LbTabelle = nullptr;
    TFloatInput* FIAbstandO = nullptr;
    TFloatInput* FIAbstandR = nullptr;
    TFloatInput* FIAbstandU = nullptr;
    TFloatInput* FIAbstandL = nullptr;

private:
    void CreateControls();
    void LoadCommon(bool Zeigen, bool DoFill, int32_t Linien, bool Innen, float O, float R, float U, float L);
    void ChangeStep();
    void ShowContentCaption(const QString& Caption);
    void RahmenChanged();
    void UmrahmungChecked();
    void FuellungChecked();
    void FuelTabelleClick();
    void FuelVonClick(bool Innen);
    void AbstandChange(TFloatInput* Input);

    TFeldNWKTabelle* FTabelle = nullptr;
    TFeldNWKTonne* FTonnen = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};

// The outline of a nutrition icon field: a class of its own so that it has its own panel group.
class TFraNWKTonUmrahmung : public TFraNWKUmrahmung
{
public:
    using TFraNWKUmrahmung::TFraNWKUmrahmung;
};
