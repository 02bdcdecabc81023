/*
 * Edits colour, width and relative position of one stripe in a tartan band, writing each input
 * straight into the stripe. The owning band frame calls SetStripe to load it, and calls it with
 * null first when it wants the values read again.
 */
#include "fills/ui/FuellungTartanStripeFra.h"

#include "fills/PatternVichy.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"

TFraFuellungTartanStripe::TFraFuellungTartanStripe(QWidget* AOwner) : TFraStreifenBasis(AOwner, 430, 58)
{
    FCBFarbe = MakeColorBox(QStringLiteral("Streifenfarbe:"), 4, 2, [this](ARGB c) {
        if (FStripe)
            FStripe->SetColor(c);
    });
    FFIBreite = MakeInput(QStringLiteral("-breite (mm):"), 196, 2, 0.1, 50.0, 0.1, 1, [this](double v) {
        if (FStripe)
            FStripe->SetSize(float(v * 10));
    });
    FFIRelPos = MakeInput(QStringLiteral("Rel. Pos.:"), 196, 30, 0, 100, 1, 0, [this](double v) {
        // Percent in the input, a fraction in the stripe: 50 becomes 0.5.
        if (FStripe)
            FStripe->SetRelPos(float(v / 100));
    });
    MakeButtons(350, 4, false, QStringLiteral("Verschiebt den Streifen"), QStringLiteral("eine Position höher"),
                QStringLiteral("eine Position tiefer"));
}

void TFraFuellungTartanStripe::SetStripe(TPatternTartanStripe* Stripe, int32_t Index, int32_t Count)
{
    // An unchanged pointer skips the reload, so changes made to the stripe elsewhere do not appear
    // until the pointer has been reset.
    if (Stripe != FStripe) {
        FStripe = Stripe;
        FShowing = true;
        if (FStripe) {
            FCBFarbe->SetGPColor(FStripe->Color());
            FFIBreite->SetValue(FStripe->Size() / 10.0);
            FFIRelPos->SetValue(FStripe->RelPos() * 100.0);
        }
        FShowing = false;
    }
    FIndex = Index;
    BtnMoveUp()->setEnabled(Index > 0);
    BtnMoveDown()->setEnabled(Index < Count - 1);
    // Even the only stripe can be deleted, since the band frame copes with an empty band.
    BtnDelete()->setEnabled(true);
}

void TFraFuellungTartanStripe::ColorBtnClick()
{
    FCBFarbe->BtnClick();
}
