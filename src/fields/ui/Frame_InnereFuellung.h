// The inner-area page of the frame field: the inner fill, whether it covers only the area the
// frame leaves free, and a picture shown inside the frame. It edits the field in place.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QComboBox;
class TFeldRahmen;
class TFraFuellung3;
class TImgButton;
class TMyCheckBox;
class TPelPanel;

class TFraInnereFuellung : public QWidget
{
public:
    explicit TFraInnereFuellung(QWidget* AOwner = nullptr);
    ~TFraInnereFuellung() override;

    // Shows the field's inner settings, raising nothing.
    void SetInfos(TFeldRahmen* Feld);
    // The fill-inner-only box from the field's frame kind: forced on for picture frames.
    void SetCBFuellInnen();
    // The fit-to-picture box and the alignment lists from the panel and the frame kind.
    void PnBildChange();

    TFeldRahmen* Feld() const { return FFeld; }
    TFraFuellung3* FraFuellung() const { return FFraFuellung; }
    TMyCheckBox* CBFuellInnen() const { return FCBFuellInnen; }
    TMyCheckBox* CBZeigeBild() const { return FCBZeigeBild; }
    TPelPanel* PnBild() const { return FPnBild; }
    TImgButton* BtnBildInfos() const { return FBtnBildInfos; }
    TMyCheckBox* CBRahmenAnBild() const { return FCBRahmenAnBild; }
    QComboBox* CBHAusr() const { return FCBHAusr; }
    QComboBox* CBVAusr() const { return FCBVAusr; }

    std::function<void(QObject* Sender)> OnChanged;

private:
    void Changed();
    void EnablePnBild(bool Value);
    void BildInfosClick();

    TFeldRahmen* FFeld = nullptr;
    bool FUpdating = false;

    TFraFuellung3* FFraFuellung;
    TMyCheckBox* FCBFuellInnen;
    TMyCheckBox* FCBZeigeBild;
    TPelPanel* FPnBild;
    TImgButton* FBtnBildInfos;
    TMyCheckBox* FCBRahmenAnBild;
    QComboBox* FCBHAusr;
    QComboBox* FCBVAusr;
};
