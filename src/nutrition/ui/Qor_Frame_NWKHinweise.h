// The notes frame of the nutrition table: the portion notice, the reference-intake marks and
// the notes area's spacing, fill and separator line.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class TFeldNWKTabelle;
class TMyCheckBox;
class TMyRadioButton;
class TNWKFuellBox;
class TPelCheckPanel;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;
class TPromptMemo;

// The memo lines as the field stores them: each ended by CR LF, the last one too; an empty memo
// stores nothing.
QString NWKMemoToText(const QString& MemoText);
// The stored text as the memo shows it: without the final line break, so that storing it again
// gives the same text.
QString NWKTextToMemo(const QString& Text);

class TFraNWKHinweise : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKHinweise(QWidget* AOwner = nullptr);
    ~TFraNWKHinweise() override;

    void SetInfos(TFeldNWKTabelle* Feld);

    // Before OnChanged after every change that can alter the notes area's height.
    TNotify OnResize;
    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    void SetOnRangeError(TInputRangeError Value);

    TPelGroupBox* GBPortion = nullptr;
    TMyCheckBox* CBPortStern = nullptr;
    TPelCheckPanel* CPPortAnzeigen = nullptr;
    TMyRadioButton* RBPortInTab = nullptr;
    TMyRadioButton* RBPortUnterTab = nullptr;
    TPromptMemo* PMPortHinweis = nullptr;
    TPelPanel* PnPortAbstand = nullptr;
    TFloatInput* FIPortAbstand = nullptr;
    TPelGroupBox* GBRefMenge = nullptr;
    TMyCheckBox* CBRMStern = nullptr;
    TMyCheckBox* CBRIstattRM = nullptr;
    TPelGroupBox* GBHinwBereich = nullptr;
    TFloatInput* FIHinwAbstand = nullptr;
    TMyCheckBox* CBHinwFuellen = nullptr;
    TNWKFuellBox* FuellBox = nullptr;
    TMyCheckBox* CBTrennlinie = nullptr;
    TPelPanel* PnTrennlinie = nullptr;
    TFloatInput* FITrennLDicke = nullptr;
    TPelColorBox* CBTrennLFarbe = nullptr;

private:
    void CreateControls();
    void PortHinweisZeigen();
    // Unless loading: Write, then OnResize when Resize, then OnChanged.
    void Edit(bool Resize, const std::function<void(TFeldNWKTabelle&)>& Write);

    TFeldNWKTabelle* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
