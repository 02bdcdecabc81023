// The frames of the picture field: display settings with the vignette, and the alignment of a
// picture that does not fill the field.
#pragma once

#include "foundation/HelpContexts.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QObject;
class QPushButton;
class TBildInfos;
class TCanvas;
class TDataComboBox;
class TExtDialog;
class TFeldBild;
class TIntInput;
class TMainTimer;
class TMyCheckBox;
class TMyRadioButton;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;
class TQorDocument;
class TTimerClock;
struct TRect;

class TFraBild : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    // Clock: the timer's clock, the event loop's when none.
    explicit TFraBild(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraBild() override;

    // Shows the settings without writing to them or raising an event; the frame does not own them.
    void SetInfos(TBildInfos* BildInfos);
    TBildInfos* BildInfos() const { return FBildInfos; }
    // The document of the picture, whose serial-print data the picture source offers; none: no
    // serial-print source.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }
    int32_t HelpContext() const { return HelpCtx::Bild; }
    // One entry of the vignette form list: its sample and its name over it.
    void DrawVerlaufItem(TCanvas* Canvas, int32_t Index, const TRect& Rect, bool Focused) const;
    // The rebuild and the owner's notice wait this long after the last step of an input.
    static constexpr int32_t RebuildDelay = 500;

    QPushButton* BtnBild = nullptr;
    TMyCheckBox* CBVignette = nullptr;
    TPelPanel* PnVignette = nullptr;
    TIntInput* IITransparenz = nullptr;
    TIntInput* IIDeckung = nullptr;
    TMyRadioButton* RBWeiss = nullptr;
    TMyRadioButton* RBSchwarz = nullptr;
    TMyRadioButton* RBFarbe = nullptr;
    TPelColorBox* CBFarbe = nullptr;
    TMyRadioButton* RBHintergrund = nullptr;
    TDataComboBox* CBVerlauf = nullptr;
    TPelGroupBox* GBVerlauf = nullptr;
    TMyRadioButton* RBVerlGleich = nullptr;
    TPelPanel* PnVerlGleich = nullptr;
    TIntInput* IIVerlGleich = nullptr;
    TMyRadioButton* RBVerlAnders = nullptr;
    TPelPanel* PnVerlAnders = nullptr;
    TIntInput* IIVerlHorz = nullptr;
    TIntInput* IIVerlVert = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    TNotify OnChanged;
    // An input's text changed.
    TNotify OnTextChanged;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TQorDocument* FDocument = nullptr;

    void CreateControls();
    void EnableControls();
    void PictureChanged(bool Rebuild);
    void BtnBildClick();
    void CBVignetteClick();
    void ModusClick(int32_t Modus);
    void CBVerlaufChange();
    void VerlArtClick(bool Anders);
    void WriteValue(TIntInput* Input);
    void ValueChanging(TIntInput* Input);
    void ValueChanged(TIntInput* Input);
    void TimerElapsed();

    TBildInfos* FBildInfos = nullptr;
    bool FUpdating = false;
    std::unique_ptr<TMainTimer> Timer1;
};

class TFraBildAusrichtung : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraBildAusrichtung(QWidget* AOwner = nullptr);
    ~TFraBildAusrichtung() override;

    void SetInfos(TFeldBild* Feld);
    TFeldBild* Feld() const { return FFeld; }
    int32_t HelpContext() const { return HelpCtx::BildAusrichtung; }

    QLabel* Label1 = nullptr;
    TPelGroupBox* GBHAlign = nullptr;
    TMyRadioButton* RBHAlignNear = nullptr;
    TMyRadioButton* RBHAlignCenter = nullptr;
    TMyRadioButton* RBHAlignFar = nullptr;
    TPelGroupBox* GBVAlign = nullptr;
    TMyRadioButton* RBVAlignNear = nullptr;
    TMyRadioButton* RBVAlignCenter = nullptr;
    TMyRadioButton* RBVAlignFar = nullptr;
    TMyCheckBox* CBAlignPic = nullptr;

    TNotify OnChanged;

private:
    // The caption and the check box's text take the lines the width needs; the groups and the
    // check box below move down with them.
    void FitTexts();
    bool FFitting = false;
    void AlignClick(bool Horizontal, int32_t Align);
    void CBAlignPicClick();

    TFeldBild* FFeld = nullptr;
    bool FChanging = false;
};
