// Content, code kind, colours, distances and placement of a two-dimensional code field. Every
// change goes straight into the field; the host learns of it through the events.
#pragma once

#include "barcodes/ui/BarcodeFrameParts.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class TDataComboBox;
class TExtDialog;
class TFeld2DBarcode;
class TFloatInput;
class TMyCheckBox;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;
class TSDContentEdit;
class TTimerClock;

class TFraObj2DBarcode : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;
    using TColorQuery = std::function<bool(uint32_t& Color, uint8_t& Alpha)>;

    explicit TFraObj2DBarcode(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraObj2DBarcode() override;

    // Shows a field without events; a typing notice still pending is delivered first.
    void SetInfos(TFeld2DBarcode* Feld);
    void UpdateSeriendruck();
    void FlushPendingChange();
    TFeld2DBarcode* Feld() const { return FFeld; }

    QLabel* LbBarcodeType = nullptr;
    TDataComboBox* CBBarcodeType = nullptr;
    TPelGroupBox* GBText = nullptr;
    TSDContentEdit* Content = nullptr;
    TPelGroupBox* GBStrichcode = nullptr;
    QLabel* LbAbstand = nullptr;
    TFloatInput* FIHorzAbstand = nullptr;
    TFloatInput* FIVertAbstand = nullptr;
    TMyCheckBox* CBOhneBlanks = nullptr;
    QLabel* LbOhneTrenner = nullptr;
    QLineEdit* EdtOhneTrenner = nullptr;
    TPelPanel* PnLage = nullptr;
    TDataComboBox* CBLageHorz = nullptr;
    TDataComboBox* CBLageVert = nullptr;
    QLabel* LbBarColor = nullptr;
    TPelColorBox* CBBarColor = nullptr;
    QLabel* LbBackColor = nullptr;
    TPelColorBox* CBBackColor = nullptr;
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
    void TypeChange();

    TFeld2DBarcode* FFeld = nullptr;
    bool FUpdating = false;
};
