// The frame for where a field lies and how large it is: position and its reference, size (fixed
// or automatic), rotation, text distance, region and lock.
#pragma once

#include "document/FeldBasis.h"
#include "foundation/HelpContexts.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>
#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QLabel;
class QObject;
class TDataComboBox;
class TExtDialog;
class TFloatInput;
class TLayoutBereich;
class TMyCheckBox;
class TMyRadioButton;
class TPelGroupBox;
class TPelPanel;
class TCustomSpeedBtn;

class TFraLageGroesse : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;
    using TBereichChanged = std::function<void(TLayoutBereich* Bereich)>;
    using TValueChanged = std::function<void(QObject* Sender, float Value)>;

    explicit TFraLageGroesse(QWidget* AOwner = nullptr);
    ~TFraLageGroesse() override;

    // An empty AbstandText gives "Abstand des Textes zum Rand:"; the distance row keeps its visibility.
    void SetFeld(TFeldBasis* Feld, const QString& AbstandText);
    void SetFeld(TFeldBasis* Feld, bool ShowAbstand);
    // Reloads every control from the field.
    void Update();
    void GetInfos(TFeldBasis* Feld) const;
    void GetGroesse(TFeldBasis* Feld) const;
    void GetLage(TFeldBasis* Feld) const;
    void RangeError(QObject* Sender, const QString& MinValue, const QString& MaxValue, const QString& NewValue);
    void ChangeText(QObject* Sender);

    TFeldBasis* Feld() const { return FFeld; }
    int32_t HelpContext() const { return HelpCtx::LageGroesse; }
    // The width and height "Automatisch" gives, tenths of a millimetre.
    float AutoWidth() const { return FAutoWidth; }
    float AutoHeight() const { return FAutoHeight; }

    // Group " Lage des Objektes: "
    TPelGroupBox* GBLage = nullptr;
    TFloatInput* FIPosX = nullptr;
    TFloatInput* FIPosY = nullptr;
    TDataComboBox* CBRelHPos = nullptr;
    TDataComboBox* CBRelVPos = nullptr;
    TDataComboBox* CBBereich = nullptr;
    TPelPanel* PnDrehung = nullptr;
    TFloatInput* FIDrehung = nullptr;
    TCustomSpeedBtn* BtnGrad000 = nullptr;
    TCustomSpeedBtn* BtnGrad045 = nullptr;
    TCustomSpeedBtn* BtnGrad090 = nullptr;
    TCustomSpeedBtn* BtnGrad180 = nullptr;
    TCustomSpeedBtn* BtnGrad270 = nullptr;
    TCustomSpeedBtn* BtnGrad315 = nullptr;

    // Group " Größe des Objektes: "
    TPelGroupBox* GBGroesse = nullptr;
    TPelPanel* PnBreite = nullptr;
    TMyRadioButton* RBAutoBreite = nullptr;
    TMyRadioButton* RBFesteBreite = nullptr;
    TPelPanel* PnWidth = nullptr;
    TFloatInput* FIWidth = nullptr;
    // An owner disables it for a field whose sides are all equal; the height then follows the width.
    TPelPanel* PnHoehe = nullptr;
    TMyRadioButton* RBAutoHoehe = nullptr;
    TMyRadioButton* RBFesteHoehe = nullptr;
    TPelPanel* PnHeight = nullptr;
    TFloatInput* FIHeight = nullptr;
    TPelPanel* PnAbstand = nullptr;
    QLabel* LbAbstand = nullptr;
    TFloatInput* FIAbstand = nullptr;

    TMyCheckBox* CBFixiert = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    // Typing in any input; the lock box was clicked.
    TNotify OnChangeInput;
    // After the frame set the region in the field.
    TBereichChanged OnBereichChanged;
    // Value: the text distance x 10.
    TValueChanged OnAbstandChanged;
    // Value: degrees.
    TValueChanged OnDrehungChanged;
    TNotify OnGroesseChanged;
    TNotify OnLageChanged;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* LbBereich = nullptr;
    void CreateControls();
    void UpdatePosXRange();
    void UpdatePosYRange();
    void UpdateAutoSizes();
    void UpdatePnHeight();
    void RBAutoBreiteClick();
    void RBFesteBreiteClick();
    void RBAutoHoeheClick();
    void RBFesteHoeheClick();
    void CBRelHPosChange();
    void CBRelVPosChange();
    void FIPosXChangeValue();
    void FIPosYChangeValue();
    void SizeChangeValue();
    void FIDrehungChangeValue();
    void BtnGradClick(float Angle);
    void FIAbstandChangeValue();
    void CBBereichChange();
    void CBFixiertClick();

    TFeldBasis* FFeld = nullptr;
    TGPRectF FBRect;
    TGPRectF FIRect;
    TRelXPos FOldRelXPos = rxpAbsolut;
    TRelYpos FOldRelYPos = rypAbsolut;
    float FAutoWidth = 0;
    float FAutoHeight = 0;
    bool FUpdating = false;
};
