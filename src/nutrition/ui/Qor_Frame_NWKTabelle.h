// The table shape frame of the nutrition table: the form of the table's own frame with its
// roundings or bulges, its first line and the table's background.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class TFeldNWKTabelle;
class TNWKRahmenTeil;

class TFraNWKTabelle : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKTabelle(QWidget* AOwner = nullptr);
    ~TFraNWKTabelle() override;

    void SetInfos(TFeldNWKTabelle* Feld);

    // Raised after the field dropped its paths; also for the rounding and bulge frames' changes.
    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Also the handler of the thickness and of the rounding and bulge frames.
    void SetOnRangeError(TInputRangeError Value);

    TNWKRahmenTeil* Rahmen = nullptr;

private:
    TFeldNWKTabelle* FFeld = nullptr;
    TInputRangeError FOnRangeError;
};
