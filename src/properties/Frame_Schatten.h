// The frame for a field's shadow, glow or gradient to transparent.
#pragma once

#include "foundation/HelpContexts.h"
#include "platform/win/WinTypes.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QLabel;
class QObject;
class TFeldSchatten;
class TFloatInput;
class TImgSpeedBtn;
class TMyCheckBox;
class TMyComboBox;
class TPelColorBox;
class TPelGroupBox;

class TFraSchatten : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;
    // Asks for a colour with its opacity; true when the user confirmed.
    using TColorQuery = std::function<bool(TColor& Color, uint8_t& Alpha)>;

    explicit TFraSchatten(QWidget* AOwner = nullptr);
    ~TFraSchatten() override;

    // Shows a shadow without raising OnChange; the frame does not own it.
    void SetInfos(TFeldSchatten* Info);
    TFeldSchatten* Info() const { return FInfo; }
    int32_t HelpContext() const { return HelpCtx::Objektschatten; }

    TMyComboBox* CBSchattenArt = nullptr;
    TPelGroupBox* GBSchattenArt = nullptr;
    QLabel* LbArt = nullptr;
    QLabel* Label1 = nullptr;
    TFloatInput* FIBreite = nullptr;
    TPelGroupBox* GBSchatten = nullptr;
    TImgSpeedBtn* BtnSchattenUR = nullptr;
    TImgSpeedBtn* BtnSchattenUL = nullptr;
    TImgSpeedBtn* BtnSchattenOL = nullptr;
    TImgSpeedBtn* BtnSchattenOR = nullptr;
    TPelColorBox* CBSchattenFarbe = nullptr;
    TMyCheckBox* CBHarterSchatten = nullptr;
    TPelGroupBox* GBGluehen = nullptr;
    TPelColorBox* CBGluehFarbe = nullptr;
    TPelGroupBox* GBVerlauf = nullptr;
    TPelColorBox* CBVerlaufFarbe = nullptr;

    // After every change the frame wrote into the shadow.
    TNotify OnChange;
    // The colour boxes' question; the colour dialog unless replaced.
    TColorQuery ColorQuery;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateControls();
    void EnableGroups();
    void CBSchattenArtChange();
    void FIBreiteChangeValue();
    void RichtungClick(int32_t Richtung);
    void FarbeChanged(TPelColorBox* Box);
    void CBHarterSchattenClick();
    void Changed();

    TFeldSchatten* FInfo = nullptr;
    bool FChanging = false;
};
