/*
 * Edits one stripe object in place: a user's change passes through the base class's handlers to
 * the lambdas given here, which write it to the current stripe before the change event goes out.
 * Without a stripe they write nothing.
 */
#include "fills/ui/FuellungStoffStreifenFra.h"

#include "fills/PatternVichy.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"

TFraFuellungStoffStreifen::TFraFuellungStoffStreifen(QWidget* AOwner) : TFraStreifenBasis(AOwner, 430, 58)
{
    FCBFarbe = MakeColorBox(QStringLiteral("Streifenfarbe:"), 4, 2, [this](ARGB c) {
        if (FStripe)
            FStripe->SetColor(c);
    });
    // Stored width and gap are ten times the shown ones: 2.5 is written as 25, and SetStripe
    // divides by 10 again, so both places must change together.
    FFIBreite = MakeInput(QStringLiteral("-breite:"), 196, 2, 1.0, 100.0, 1, 1, [this](double v) {
        if (FStripe)
            FStripe->SetSize(float(v * 10));
    });
    FFIAbstand = MakeInput(QStringLiteral("Abstand:"), 196, 30, 0, 100.0, 1, 1, [this](double v) {
        if (FStripe)
            FStripe->SetGap(float(v * 10));
    });
    MakeButtons(350, 4, false, QStringLiteral("Verschiebt den Streifen"), QStringLiteral("eine Position höher"),
                QStringLiteral("eine Position tiefer"));
}

void TFraFuellungStoffStreifen::SetStripe(TPatternWebStripe* Stripe, int32_t Index, int32_t Count)
{
    if (Stripe != FStripe) {
        FStripe = Stripe;
        // Keeps change handlers that run during loading from writing back or raising OnChange.
        FShowing = true;
        if (FStripe) {
            FCBFarbe->SetGPColor(FStripe->Color());
            FFIBreite->SetValue(FStripe->Size() / 10.0);
            FFIAbstand->SetValue(FStripe->Gap() / 10.0);
        }
        FShowing = false;
    }
    // Runs for an unchanged stripe too, as its position may differ: with Count 3, index 0 moves
    // only down and index 2 only up.
    FIndex = Index;
    BtnMoveUp()->setEnabled(Index > 0);
    SetCanMoveDown(Index < Count - 1);
    BtnDelete()->setEnabled(Count > 1);
}

bool TFraFuellungStoffStreifen::CanMoveDown() const
{
    return BtnMoveDown()->isEnabled();
}

void TFraFuellungStoffStreifen::SetCanMoveDown(bool Value)
{
    BtnMoveDown()->setEnabled(Value);
}

void TFraFuellungStoffStreifen::ColorBtnClick()
{
    FCBFarbe->BtnClick();
}
