// Content, kind, human-readable line, EAN options, colours and distances of a one-dimensional
// barcode field. Every change goes straight into the field; the host learns of it through the
// events.
#pragma once

#include "barcodes/ui/BarcodeFrameParts.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class TDataComboBox;
class TExtDialog;
class TFeldStrichcode;
class TFloatInput;
class TMyCheckBox;
class TMyRadioButton;
class TPelCheckPanel;
class TPelColorBox;
class TPelGroupBox;
class TSDContentEdit;
class TTimerClock;

class TFraObjStrichcode : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;
    using TColorQuery = std::function<bool(uint32_t& Color, uint8_t& Alpha)>;

    explicit TFraObjStrichcode(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraObjStrichcode() override;

    // Shows a field without events; a typing notice still pending is delivered first.
    void SetInfos(TFeldStrichcode* Feld);
    void UpdateSeriendruck();
    void FlushPendingChange();
    TFeldStrichcode* Feld() const { return FFeld; }

    QLabel* LbBarcodeType = nullptr;
    TDataComboBox* CBBarcodeType = nullptr;
    TPelGroupBox* GBText = nullptr;
    TSDContentEdit* Content = nullptr;
    TPelGroupBox* GBStrichcode = nullptr;
    TFloatInput* FIHorzAbstand = nullptr;
    TFloatInput* FIVertAbstand = nullptr;
    TMyCheckBox* CBOhneBlanks = nullptr;
    QLineEdit* EdtOhneTrenner = nullptr;
    TMyCheckBox* CBCheckDigit = nullptr;
    TPelColorBox* CBBarColor = nullptr;
    TPelColorBox* CBBackColor = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget* TSNormal = nullptr;
    TPelCheckPanel* CPKlartext = nullptr;
    TMyRadioButton* RBTextUnten = nullptr;
    TMyRadioButton* RBTextOben = nullptr;
    TFloatInput* FIVertTextAbst = nullptr;
    TDataComboBox* CBTextHorzAusr = nullptr;
    TMyCheckBox* CBShowStartStop = nullptr;
    QWidget* TSEAN = nullptr;
    TMyCheckBox* CBEANNormHoehe = nullptr;
    QLabel* LbEANVertLage = nullptr;
    TDataComboBox* CBEANVertLage = nullptr;
    TMyCheckBox* CBHZIndikator = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    TNotify OnChanged;
    TNotify OnInputChanged;
    TNotify OnSDChanged;
    TNotify OnTypeChanged;
    // Out-of-range numbers; MsgRangeError unless replaced.
    TRangeMessage RangeMessage;
    // The colour boxes' question; the colour dialog unless replaced.
    TColorQuery ColorQuery;

private:
    void DoChanged();
    void ShowKindControls();
    // A check box whose state goes into the field through Apply.
    void BindCheck(TMyCheckBox* Box, const std::function<void(bool Checked)>& Apply);

    TFeldStrichcode* FFeld = nullptr;
    bool FUpdating = false;
};
