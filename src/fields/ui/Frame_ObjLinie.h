// The frame for the kind, thickness, colours and motif row of a line field.
#pragma once

#include "foundation/HelpContexts.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QLabel;
class QObject;
class TCanvas;
class TColorBlend;
class TExtDialog;
class TFeldLinie;
class TFloatInput;
class TIntInput;
class TMyCheckBox;
class TMyComboBox;
class TMyRadioButton;
class TPelGroupBox;
class TPelPanel;
struct TRect;

class TFraObjLinie : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraObjLinie(QWidget* AOwner = nullptr);
    ~TFraObjLinie() override;

    // Shows a field without writing to it or raising an event; the frame does not own it.
    void SetInfos(TFeldLinie* Feld);
    TFeldLinie* Feld() const { return FFeld; }
    int32_t HelpContext() const { return HelpCtx::Linie; }
    // One entry of the motif list: a frame (black when Selected) and the field's line with the
    // motif Index inside it.
    void DrawMusterItem(TCanvas* Canvas, int32_t Index, const TRect& Rect, bool Selected) const;

    TPelGroupBox* GBLinie = nullptr;
    TMyRadioButton* RBRahmen = nullptr;
    TMyRadioButton* RBHLinie = nullptr;
    TMyRadioButton* RBVLinie = nullptr;
    TFloatInput* FIDicke = nullptr;
    TColorBlend* CBFarbe = nullptr;
    TMyCheckBox* CBMuster = nullptr;
    TPelPanel* PnMuster = nullptr;
    TMyComboBox* CBMusterType = nullptr;
    TColorBlend* CBMusterFarbe = nullptr;
    TMyCheckBox* CBOhneHintergrund = nullptr;
    TIntInput* IIMusterDicke = nullptr;
    TPelPanel* PnMuster2 = nullptr;
    TIntInput* IIMusterLaenge = nullptr;
    TIntInput* IIMusterAbstand = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    TNotify OnLinieChanged;
    TNotify OnMusterChanged;
    // An input's text is being edited.
    TNotify OnChangeInput;

private:
    void CreateControls();
    void EnableMuster();
    void LinienTypeClick(int32_t Typ);
    void FIDickeChangeValue();
    void CBFarbeChange();
    void CBMusterClick();
    void CBMusterTypeChange();
    void CBMusterFarbeChange();
    void CBOhneHintergrundClick();
    void MusterValueChange(TIntInput* Input);
    void RangeError(const QString& MinValue, const QString& MaxValue);
    void LinieChanged();
    void MusterChanged();

    TFeldLinie* FFeld = nullptr;
    bool FUpdating = false;
};
