// The row frames of the nutrition table and of its vitamin and mineral block: row fills,
// spacing, separator lines and the text's vertical alignment.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class QLabel;
class TFeldNWKTabelle;
class TMyRadioButton;
class TNWKFuellBox;
class TPelCheckPanel;
class TPelColorBox;

// One class serves both blocks. Outside code reaches the public constructor, while the protected
// one, told apart by its VM argument, is left to the derived class.
class TFraNWKZeilen : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKZeilen(QWidget* AOwner = nullptr);
    ~TFraNWKZeilen() override;

    void SetInfos(TFeldNWKTabelle* Feld);

    TNotify OnChanged;
    // The handler can be read here but is replaced through SetOnRangeError, whereas OnChanged
    // above is a plain member that a caller assigns directly.
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    void SetOnRangeError(TInputRangeError Value);

    TPelCheckPanel* CPFuellung = nullptr;
    TMyRadioButton* RBFuelZeile = nullptr;
    TMyRadioButton* RBFuelWechselZ = nullptr;
    TMyRadioButton* RBFuelWechselG = nullptr;
    TNWKFuellBox* FuellBoxA = nullptr;
    QLabel* LbFuelWechsel = nullptr;
    TNWKFuellBox* FuellBoxB = nullptr;
    TPelCheckPanel* CPAbstand = nullptr;
    TMyRadioButton* RBAbstZeile = nullptr;
    TMyRadioButton* RBAbstGruppe = nullptr;
    TFloatInput* FIAbstand = nullptr;
    TPelCheckPanel* CPTrennlinie = nullptr;
    TMyRadioButton* RBTrLiZeile = nullptr;
    TMyRadioButton* RBTrLIGruppe = nullptr;
    QLabel* LbTrennLDicke = nullptr;
    TFloatInput* FITrennLDicke = nullptr;
    QLabel* LbTrennLFarbe = nullptr;
    TPelColorBox* CBTrennLFarbe = nullptr;
    QLabel* LbSpKVertAusr = nullptr;
    TMyRadioButton* RBZeTextOben = nullptr;
    TMyRadioButton* RBZeTextMittig = nullptr;
    TMyRadioButton* RBZeTextUnten = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The vitamin twin: its block's row settings, no vertical alignment.
    TFraNWKZeilen(QWidget* AOwner, bool VM);

private:
    void CreateControls();
    void UpdateWechsel();
    void FuellModus();
    void AbstandModus();
    void TrennModus();
    // Write takes no argument, so a lambda handed in has to reach the table through what it
    // captures.
    void Edit(const std::function<void()>& Write);

    bool FVM;
    // Starts out null, so the frame can exist before there is a table to edit.
    TFeldNWKTabelle* FFeld = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};

// Adds no members of its own and differs from its base in the true it passes on, so it can stand
// wherever a TFraNWKZeilen pointer is expected.
class TFraNWK_VMZeilen : public TFraNWKZeilen
{
public:
    explicit TFraNWK_VMZeilen(QWidget* AOwner = nullptr) : TFraNWKZeilen(AOwner, true) {}
};
