// The header row frames of the nutrition table and of its vitamin and mineral block.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class TDataComboBox;
class QLabel;
class TFeldNWKTabelle;
class TMyCheckBox;
class TNWKFuellBox;
class TPelColorBox;
class TPelPanel;

// Built in two forms: the public constructor takes just an owner, while the protected one also
// takes VM and is meant for the subclass below.
class TFraNWKKopfzeile : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKKopfzeile(QWidget* AOwner = nullptr);
    ~TFraNWKKopfzeile() override;

    void SetInfos(TFeldNWKTabelle* Feld);

    TNotify OnChanged;
    // Returns a reference to the stored handler, so a caller that keeps it will see whatever
    // SetOnRangeError stores later.
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    void SetOnRangeError(TInputRangeError Value);

    // The control pointers start as null and are public, so code outside the frame can reach
    // single controls.
    QLabel* LbAbstand = nullptr;
    TFloatInput* FIAbstand = nullptr;
    TMyCheckBox* CBTrennlinie = nullptr;
    TPelPanel* PnTrennlinie = nullptr;
    QLabel* LbTrLiDicke = nullptr;
    TFloatInput* FITrLiDicke = nullptr;
    QLabel* LbTrLiFarbe = nullptr;
    TPelColorBox* CBTrLiFarbe = nullptr;
    TMyCheckBox* CBFuellung = nullptr;
    TNWKFuellBox* FuellBox = nullptr;
    TMyCheckBox* CBSpKFarbe = nullptr;
    TPelColorBox* CoBSpKFarbe = nullptr;
    TMyCheckBox* CBSpKStyle = nullptr;
    TDataComboBox* CoBSpKStyle = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The vitamin twin: its block's header, the style list from the header font's own family.
    TFraNWKKopfzeile(QWidget* AOwner, bool VM);

private:
    void CreateControls();
    void Edit(const std::function<void(TFeldNWKTabelle&)>& Write);

    // Has no default value, unlike the members after it, so each constructor must set it, directly
    // or by delegating.
    bool FVM;
    TFeldNWKTabelle* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};

// Adds no state and overrides nothing; its whole difference is the true it passes for VM.
class TFraNWK_VMKopfzeile : public TFraNWKKopfzeile
{
public:
    explicit TFraNWK_VMKopfzeile(QWidget* AOwner = nullptr) : TFraNWKKopfzeile(AOwner, true) {}
};
