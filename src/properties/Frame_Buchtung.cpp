/*
 * Shows and edits the bulges of a form outline's four sides, which the record holds in tenths of a
 * millimetre and the inputs show in millimetres. SetInfos fills the inputs from the record, and a
 * user's change comes back through BuchtungChange, which writes the matching side and then raises
 * OnChange. FUpdating separates the two directions, so loading neither writes nor notifies. On a
 * resize, the controls are placed again from ratios taken once in the constructor.
 */
#include "properties/Frame_Buchtung.h"

#include "foundation/widgets/PelPanel.h"
#include "graphics/Typen.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>

#include <cmath>

namespace {

constexpr int32_t BuchtBreite = 300;
constexpr int32_t BuchtHoehe = 104;

TPfeil* MakePfeil(QWidget* Parent, TPfeilRichtung Richtung, int32_t X, int32_t Y)
{
    auto* pfeil = new TPfeil(Parent, Richtung);
    pfeil->move(ScaleDpi(X), ScaleDpi(Y));
    return pfeil;
}

} // namespace

TFraBuchtung::TFraBuchtung(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
    // Taken once at design width, so repeated resizing always rounds from the same ratios and
    // never drifts. An arrow at 102 of 300 gives 0.34 and lands at 153 in a frame 450 wide.
    const float w = float(width());
    FRelPfeilO = LbPfeilO->x() / w;
    FRelPfeilU = LbPfeilU->x() / w;
    FRelFloatO = FIBuchtungO->x() / w;
    FRelFloatU = FIBuchtungU->x() / w;
}

TFraBuchtung::~TFraBuchtung()
{
    // BuchtungChange returns at once if an input still reports a value during teardown.
    FUpdating = true;
    FInfos = nullptr;
}

void TFraBuchtung::CreateControls()
{
    resize(ScaleDpi(BuchtBreite), ScaleDpi(BuchtHoehe));
    LbTitel = new QLabel(this);
    LbTitel->setAutoFillBackground(true);
    Bevel1 = new TTitelBevel(this, LbTitel);
    Bevel1->setGeometry(Scaled(0, 8, BuchtBreite, BuchtHoehe - 8));
    // The title label was made first and would otherwise lie under the bevel, which covers nearly
    // the whole frame.
    Bevel1->lower();

    LbPfeilO = MakePfeil(this, prOben, 102, 25);
    FIBuchtungO = MakeMmInput(this, 120, 22, 60, -30, 30);
    PnBuchtungL = MakePanel(this, 6, 48, 90, 24);
    MakePfeil(PnBuchtungL, prLinks, 0, 4);
    FIBuchtungL = MakeMmInput(PnBuchtungL, 20, 1, 60, -30, 30);
    PnBuchtungR = MakePanel(this, BuchtBreite - 96, 48, 90, 24);
    FIBuchtungR = MakeMmInput(PnBuchtungR, 8, 1, 60, -30, 30);
    MakePfeil(PnBuchtungR, prRechts, 72, 4);
    LbPfeilU = MakePfeil(this, prUnten, 102, 77);
    FIBuchtungU = MakeMmInput(this, 120, 74, 60, -30, 30);
    Bevel1->CentreTitle(QStringLiteral(" Aus- und Einbuchtungen: "));

    for (TFloatInput* input : {FIBuchtungO, FIBuchtungR, FIBuchtungU, FIBuchtungL})
        input->OnChangeValue = [this, input](QObject*) { BuchtungChange(input); };
}

void TFraBuchtung::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    for (TFloatInput* input : {FIBuchtungO, FIBuchtungR, FIBuchtungU, FIBuchtungL})
        input->OnRangeError = Value;
}

void TFraBuchtung::SetInfos(TBuchtungenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten)
{
    // Must come before SetMin and SetValue, since BuchtungChange ignores what the inputs report
    // while FUpdating is set.
    TLadeFlag loading(FUpdating);
    FInfos = Infos;
    PnBuchtungL->setVisible(!NurObenUndUnten);
    PnBuchtungR->setVisible(!NurObenUndUnten);
    for (TFloatInput* input : {FIBuchtungO, FIBuchtungR, FIBuchtungU, FIBuchtungL})
        input->SetMin(NurAusbuchtung ? 0 : -30);
    Bevel1->CentreTitle(NurAusbuchtung ? QStringLiteral(" Ausbuchtungen: ")
                                       : QStringLiteral(" Aus- und Einbuchtungen: "));
    // Without a record, the limits, title and visible sides are still updated, but the inputs keep
    // their last numbers and edits go nowhere.
    if (!FInfos)
        return;
    // A stored 25 is shown as 2.5.
    FIBuchtungO->SetValue(FInfos->BuchtungO() / 10.0);
    FIBuchtungR->SetValue(FInfos->BuchtungR() / 10.0);
    FIBuchtungU->SetValue(FInfos->BuchtungU() / 10.0);
    FIBuchtungL->SetValue(FInfos->BuchtungL() / 10.0);
}

void TFraBuchtung::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FrameResize();
}

void TFraBuchtung::FrameResize()
{
    Bevel1->setGeometry(0, Bevel1->y(), width(), height() - Bevel1->y());
    // Keeps the 6 pixels to the right edge that the design has: 300 - 96 + 90 = 294.
    PnBuchtungR->move(width() - PnBuchtungR->width() - ScaleDpi(6), PnBuchtungR->y());
    const float w = float(width());
    LbPfeilO->move(int32_t(std::nearbyint(FRelPfeilO * w)), LbPfeilO->y());
    LbPfeilU->move(int32_t(std::nearbyint(FRelPfeilU * w)), LbPfeilU->y());
    FIBuchtungO->move(int32_t(std::nearbyint(FRelFloatO * w)), FIBuchtungO->y());
    FIBuchtungU->move(int32_t(std::nearbyint(FRelFloatU * w)), FIBuchtungU->y());
    Bevel1->CentreTitle();
}

void TFraBuchtung::BuchtungChange(TFloatInput* Input)
{
    if (FUpdating || !FInfos)
        return;
    // The stored value takes the same way through millimetres before the comparison below, so
    // rounding in the conversion cannot pass for an edit.
    const float value = MmToZehntel(Input->Value());
    const float stored = Input == FIBuchtungO   ? FInfos->BuchtungO()
                         : Input == FIBuchtungR ? FInfos->BuchtungR()
                         : Input == FIBuchtungU ? FInfos->BuchtungU()
                                                : FInfos->BuchtungL();
    // The value shown for the stored one, reported again when the focus leaves, raises nothing.
    if (value == MmToZehntel(stored / 10.0))
        return;
    if (Input == FIBuchtungO)
        FInfos->SetBuchtungO(value);
    else if (Input == FIBuchtungR)
        FInfos->SetBuchtungR(value);
    else if (Input == FIBuchtungU)
        FInfos->SetBuchtungU(value);
    else
        FInfos->SetBuchtungL(value);
    // Raised after the write, so a handler already reads the new value from the record.
    if (OnChange)
        OnChange(this);
}
