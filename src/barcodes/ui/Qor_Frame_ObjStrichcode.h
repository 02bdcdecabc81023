// Content, kind, human-readable line, EAN options, colours and distances of a one-dimensional
// barcode field. Every change goes straight into the field; the host learns of it through the
// events.
#pragma once

#include "barcodes/ui/BarcodeContentFrame.h"

class QStackedWidget;
class TDataComboBox;
class TFeldStrichcode;
class TMyRadioButton;
class TPelCheckPanel;

class TFraObjStrichcode : public TBarcodeContentFrame<TFeldStrichcode>
{
public:
    explicit TFraObjStrichcode(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraObjStrichcode() override;

    // Shows a field without events; a typing notice still pending is delivered first.
    void SetInfos(TFeldStrichcode* Feld);

    QLabel* LbBarcodeType = nullptr;
    TDataComboBox* CBBarcodeType = nullptr;
    TMyCheckBox* CBCheckDigit = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget* TSNormal = nullptr;
    TPelCheckPanel* CPKlartext = nullptr;
    TMyRadioButton* RBTextUnten = nullptr;
    TMyRadioButton* RBTextOben = nullptr;
    QLabel* LbVertTextAbst = nullptr;
    TFloatInput* FIVertTextAbst = nullptr;
    QLabel* LbVertTextMm = nullptr;
    QLabel* LbTextHorzAusr = nullptr;
    TDataComboBox* CBTextHorzAusr = nullptr;
    TMyCheckBox* CBShowStartStop = nullptr;
    QWidget* TSEAN = nullptr;
    TMyCheckBox* CBEANNormHoehe = nullptr;
    QLabel* LbEANVertLage = nullptr;
    TDataComboBox* CBEANVertLage = nullptr;
    TMyCheckBox* CBHZIndikator = nullptr;
    // Beside the content's caption: the form the chosen kind's code takes.
    QLabel* LbCodeForm = nullptr;

protected:
    void ArrangeKind(int32_t DY) override;

private:
    void ShowKindControls();
    // A check box whose state goes into the field through Apply.
    void BindCheck(TMyCheckBox* Box, const std::function<void(bool Checked)>& Apply);
};
