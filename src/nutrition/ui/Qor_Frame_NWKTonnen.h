// The icon frame of the nutrition icon field: display kind, spacing, icon size and form with
// its roundings or bulges, the icon's line and fill, and its shadow or effect.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class QScrollArea;
class QStackedWidget;
class TDataComboBox;
class TFeldNWKTonne;
class TFraSchatten;
class TMyCheckBox;
class TNWKRahmenTeil;
class TPelPanel;
class TSeparator;

class TFraNWKTonnen : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKTonnen(QWidget* AOwner = nullptr);
    ~TFraNWKTonnen() override;

    // Binds to the field and shows it without writing or notifying.
    void SetInfos(TFeldNWKTonne* Feld);

    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Also the handler of the icon size, the line thickness, the roundings and the bulges.
    void SetOnRangeError(TInputRangeError Value);

    TDataComboBox* CBDarstArt = nullptr;
    QScrollArea* SBTonnen = nullptr;
    TPelPanel* PnAbstand = nullptr;
    TFloatInput* FITonAbstand = nullptr;
    QStackedWidget* PCGruppen = nullptr;
    QWidget* TSGruppe5 = nullptr;
    QWidget* TSGruppe6 = nullptr;
    TMyCheckBox* CBPortAngaben = nullptr;
    TFloatInput* FIZusAbstand = nullptr;
    TSeparator* Separator1 = nullptr;
    TFloatInput* FITonBreite = nullptr;
    TFloatInput* FITonHoehe = nullptr;
    // The form list with its pages, the line and the fill.
    TNWKRahmenTeil* Form = nullptr;
    // The icon shadow.
    TFraSchatten* Schatten = nullptr;

private:
    void CreateControls();
    void UpdateAbstand();
    void UpdateFormPages();
    void UpdateSchatten();
    void ChangeStep();
    // Runs Write on the field unless loading, then the change step.
    void Edit(const std::function<void(TFeldNWKTonne&)>& Write);

    TFeldNWKTonne* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
