/*
 * Edits one stripe of a pattern through an expand box for its fill and two number inputs for width
 * and gap. SetStripe loads the values and sets up the buttons; after that the input handlers write
 * straight into the stripe. The fill is edited in the pop-up shared by the whole program, which
 * calls back here to repaint the box and report the change.
 */
#include "fills/ui/FuellungStreifenFra.h"

#include "fills/PatternFills.h"
#include "fills/PatternTiles.h"
#include "fills/ui/ExpandBox.h"
#include "fills/ui/FillFrameLayout.h"
#include "fills/ui/PatternFillFrm.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"

TFraFuellungStreifen::TFraFuellungStreifen(QWidget* AOwner) : TFraStreifenBasis(AOwner, 430, 58)
{
    MakeLabel(QStringLiteral("Füllung:"), 4, 6, 60);
    FEBLineFill = new TExpandBox(this);
    fillframe::SetBox(FEBLineFill, 66, 2, 120, 24);
    FEBLineFill->OnDraw = [this](QWidget*, TCanvas* Canvas, const TRect& Rect) {
        if (FStripe)
            FStripe->Fill()->DrawInfoBox(Canvas, Rect);
    };
    FEBLineFill->OnOpen = [this](QWidget*) { OpenFill(); };
    FFILineSize = MakeInput(QStringLiteral("Breite:"), 196, 2, 1.0, 100.0, 1, 1, [this](double v) {
        // The stripe stores ten times the number shown: an input of 2.5 becomes 25.
        if (FStripe)
            FStripe->SetSize(float(v * 10));
    });
    FFILineGap = MakeInput(QStringLiteral("Abstand:"), 196, 30, 0, 100.0, 1, 1, [this](double v) {
        if (FStripe)
            FStripe->SetGap(float(v * 10));
    });
    MakeButtons(350, 4, false, QStringLiteral("Verschiebt den Streifen"), QStringLiteral("eine Position höher"),
                QStringLiteral("eine Position tiefer"));
}

void TFraFuellungStreifen::SetStripe(TPatternStripe* Stripe, int32_t Index, int32_t Count)
{
    // The inputs are reloaded only for a different pointer; the same stripe at a new place just
    // gets its index and buttons refreshed below.
    if (Stripe != FStripe) {
        FStripe = Stripe;
        FIndex = Index;
        FShowing = true;
        if (FStripe) {
            FFILineSize->SetValue(FStripe->Size() / 10.0);
            FFILineGap->SetValue(FStripe->Gap() / 10.0);
        }
        FShowing = false;
        FEBLineFill->update();
    }
    FIndex = Index;
    BtnMoveUp()->setVisible(Index > 0);
    SetCanMoveDown(Index < Count - 1);
    BtnDelete()->setEnabled(Count > 1);
}

bool TFraFuellungStreifen::CanMoveDown() const
{
    // isHidden() asks for the button's own state; isVisible() would also be false while a parent
    // is not shown.
    return !BtnMoveDown()->isHidden();
}

void TFraFuellungStreifen::SetCanMoveDown(bool Value)
{
    BtnMoveDown()->setVisible(Value);
}

void TFraFuellungStreifen::OpenFill()
{
    // There is one pop-up for all boxes, so it is left alone while another edit has it open.
    if (!FStripe || FrmPatternFill()->isVisible())
        return;
    FrmPatternFill()->ShowAt(
        FEBLineFill, FStripe->Fill(),
        [this](QObject*) {
            FEBLineFill->update();
            Notify();
        },
        true, true, QString());
}
