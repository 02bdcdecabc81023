// The vitamin and mineral block frame of the nutrition table: how vitamins and minerals are
// shown and, as a separate table, its distance, frame and background.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class TFeldNWKTabelle;
class TMyCheckBox;
class TNWKRahmenTeil;
class TPelCheckPanel;

class TFraNWKVitUndMin : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKVitUndMin(QWidget* AOwner = nullptr);
    ~TFraNWKVitUndMin() override;

    void SetInfos(TFeldNWKTabelle* Feld);

    // Before OnChanged after every change that can alter the layout's size.
    TNotify OnResize;
    TNotify OnChanged;
    // After OnChanged when the separate table is switched on or off.
    TNotify OnShowTab;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    void SetOnRangeError(TInputRangeError Value);

    TMyCheckBox* CBGruppeAnz = nullptr;
    TMyCheckBox* CBNeueZeile = nullptr;
    TMyCheckBox* CBSternchen = nullptr;
    TMyCheckBox* CBNRVmitRM = nullptr;
    TPelCheckPanel* CPVMTabExtra = nullptr;
    TFloatInput* FIAbstand = nullptr;
    TNWKRahmenTeil* Rahmen = nullptr;

private:
    void EnableOptions();
    void TabExtraSwitched();
    void Raise(const TNotify& Event);
    void Step(bool Resize);

    TFeldNWKTabelle* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
