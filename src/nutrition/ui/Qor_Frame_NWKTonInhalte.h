// The contents frame of the nutrition icon field: the percentage area (shape, size, position,
// web, line, fill, asterisks, font), the amounts' font and place, and the names' font, in three
// collapsible panels.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class QLabel;
class TCollapsePanel;
class TCollapsePanelGroup;
class TDataComboBox;
class TFeldNWKTonne;
class TMyCheckBox;
class TNWKFuellBox;
class TNWKTeilSchrift;
class TPelColorBox;
class TPelPanel;

class TFraNWKTonInhalte : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKTonInhalte(QWidget* AOwner = nullptr);
    ~TFraNWKTonInhalte() override;

    // Binds to the field and shows it without writing or notifying.
    void SetInfos(TFeldNWKTonne* Feld);

    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Stored only: the inputs keep entries to their bounds themselves.
    void SetOnRangeError(TInputRangeError Value) { FOnRangeError = std::move(Value); }

    TCollapsePanelGroup* Gruppe = nullptr;
    TCollapsePanel* CPPrezBereich = nullptr;
    TCollapsePanel* CPWertangabe = nullptr;
    TCollapsePanel* CPBezeichnung = nullptr;
    TNWKTeilSchrift* ProzSchrift = nullptr;
    TIntInput* IIProzSterne = nullptr;
    TDataComboBox* CBProzForm = nullptr;
    TPelPanel* PnProzGroesse = nullptr;
    QLabel* LbProzFormBreite = nullptr;
    TFloatInput* FIProzFormBreite = nullptr;
    QLabel* LbProzFormHoehe = nullptr;
    TFloatInput* FIProzFormHoehe = nullptr;
    TPelPanel* PnProzLage = nullptr;
    TFloatInput* FIProzFormLage = nullptr;
    TPelPanel* PnProzSteg = nullptr;
    TFloatInput* FIProzFormSteg = nullptr;
    TPelPanel* PnLinieFuell = nullptr;
    TMyCheckBox* CBLinie = nullptr;
    TPelPanel* PnLinie = nullptr;
    TFloatInput* FILiDicke = nullptr;
    TPelColorBox* CBLiFarbe = nullptr;
    TMyCheckBox* CBFuellung = nullptr;
    TNWKFuellBox* FuellBox = nullptr;
    TNWKTeilSchrift* WertSchrift = nullptr;
    TMyCheckBox* CBWertInProzBer = nullptr;
    TNWKTeilSchrift* BezSchrift = nullptr;

private:
    void CreateControls();
    QWidget* CreateProzBereich();
    // Enabling and captions that follow the percentage shape.
    void UpdateForm();
    void EnableFuellung(bool On);
    void ChangeStep();
    void Edit(const std::function<void(TFeldNWKTonne&)>& Write);

    TFeldNWKTonne* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
