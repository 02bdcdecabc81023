// The frame for the outward or inward bulges of the four sides of a form outline.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class QLabel;
class TBuchtungenInfos;
class TPelPanel;
class TPfeil;
class TTitelBevel;

class TFraBuchtung : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraBuchtung(QWidget* AOwner = nullptr);
    ~TFraBuchtung() override;

    // Shows a record without writing or notifying. NurAusbuchtung allows outward bulges only,
    // NurObenUndUnten offers the top and bottom sides only.
    void SetInfos(TBuchtungenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten);
    TBuchtungenInfos* Infos() const { return FInfos; }

    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Also the handler of the four inputs.
    void SetOnRangeError(TInputRangeError Value);

    TTitelBevel* Bevel1 = nullptr;
    QLabel* LbTitel = nullptr;
    TPfeil* LbPfeilO = nullptr;
    TFloatInput* FIBuchtungO = nullptr;
    TPfeil* LbPfeilU = nullptr;
    TFloatInput* FIBuchtungU = nullptr;
    TPelPanel* PnBuchtungL = nullptr;
    TFloatInput* FIBuchtungL = nullptr;
    TPelPanel* PnBuchtungR = nullptr;
    TFloatInput* FIBuchtungR = nullptr;

    // After every handler call, with the frame as sender.
    TNotify OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateControls();
    void FrameResize();
    void BuchtungChange(TFloatInput* Input);

    TBuchtungenInfos* FInfos = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
    // Left edges of the top and bottom arrows and inputs over the frame width at design size.
    float FRelPfeilO = 0;
    float FRelPfeilU = 0;
    float FRelFloatO = 0;
    float FRelFloatU = 0;
};
