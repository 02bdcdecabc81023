// The frame for the corner roundings (or flattenings) of a form outline. It is at least as wide as its
// captions need.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class QLabel;
class TMyCheckBox;
class TMyRadioButton;
class TPelPanel;
class TRundungenInfos;
class TTitelBevel;

class TFraRundungen : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraRundungen(QWidget* AOwner = nullptr);
    ~TFraRundungen() override;

    // Shows a record without writing or notifying; Rundungen false means flattened corners.
    void SetInfos(TRundungenInfos* Infos, bool Rundungen);
    // The title " Rundungen: " or " Abflachungen: ", centred.
    void ChangeTyp(bool Rundungen);
    TRundungenInfos* Infos() const { return FInfos; }

    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Also the handler of the three radius inputs.
    void SetOnRangeError(TInputRangeError Value);

    TTitelBevel* Bevel1 = nullptr;
    QLabel* LbTitel = nullptr;
    TMyCheckBox* CBEckeOL = nullptr;
    TMyCheckBox* CBEckeOR = nullptr;
    TMyCheckBox* CBEckeUL = nullptr;
    TMyCheckBox* CBEckeUR = nullptr;
    TMyRadioButton* RBRundungG = nullptr;
    TPelPanel* PnRundungG = nullptr;
    TFloatInput* FIRundungA = nullptr;
    TMyRadioButton* RBRundungU = nullptr;
    TPelPanel* PnRundungU = nullptr;
    TFloatInput* FIRundungH = nullptr;
    TFloatInput* FIRundungV = nullptr;
    QLabel* LbMmA = nullptr;
    QLabel* LbHoriz = nullptr;
    QLabel* LbVert = nullptr;
    QLabel* LbMmHV = nullptr;

    // After every handler call, with the frame as sender.
    TNotify OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Captions take the width of their text; the frame widens to what its rows need.
    void changeEvent(QEvent* e) override;

private:
    void CreateControls();
    void FrameResize();
    // The width the rows need in the frame's font; at least the designed width.
    int32_t NeededWidth() const;
    void Changed();
    void EckeClick(TMyCheckBox* Box);
    void ModusClick(bool Gleich);
    void RadiusChange(TFloatInput* Input);
    void EnablePanels(bool Gleich);

    TRundungenInfos* FInfos = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
