// Content, code kind, colours, distances and placement of a two-dimensional code field. Every
// change goes straight into the field; the host learns of it through the events.
#pragma once

#include "barcodes/ui/BarcodeContentFrame.h"

class TDataComboBox;
class TFeld2DBarcode;
class TPelPanel;

class TFraObj2DBarcode : public TBarcodeContentFrame<TFeld2DBarcode>
{
public:
    explicit TFraObj2DBarcode(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraObj2DBarcode() override;

    // Shows a field without events; a typing notice still pending is delivered first.
    void SetInfos(TFeld2DBarcode* Feld);

    QLabel* LbBarcodeType = nullptr;
    TDataComboBox* CBBarcodeType = nullptr;
    TPelPanel* PnLage = nullptr;
    QLabel* LbLageHorz = nullptr;
    TDataComboBox* CBLageHorz = nullptr;
    QLabel* LbLageVert = nullptr;
    TDataComboBox* CBLageVert = nullptr;

protected:
    void ArrangeKind(int32_t DY) override;

private:
    void TypeChange();
};
