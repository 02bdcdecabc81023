// The outer frame drawn around each icon of the nutrition icon field.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class TFeldNWKTonne;
class TFraRahmenLinien;
class TPelCheckPanel;

class TFraNWKTonAussen : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKTonAussen(QWidget* AOwner = nullptr);
    ~TFraNWKTonAussen() override;

    // Binds to the field and shows it without writing or notifying.
    void SetInfos(TFeldNWKTonne* Feld);

    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Stored only.
    void SetOnRangeError(TInputRangeError Value) { FOnRangeError = std::move(Value); }

    TPelCheckPanel* CPTonRahmenZeigen = nullptr;
    TFraRahmenLinien* FraRahmenLinien = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ChangeStep();

    TFeldNWKTonne* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
