/*
 * Edits the corner count, rotation, sharpness and rounding of a polygon or star record. Loading
 * fills the inputs from the record while FUpdating is set; then the outline kind picks the
 * caption, the count limits and the panels on show. Input by the user runs the other way: a
 * handler compares the value with the record, writes a real change straight into it and raises
 * OnChange. Without a record the handlers do nothing.
 */
#include "properties/Frame_PolygonInfos.h"

#include "fields/PassepartoutFormen.h"
#include "fields/RahmenLinie.h"
#include "foundation/Basics.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Typen.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>

#include <cmath>

namespace {

// The value an input shows for a stored value times Factor, at one decimal.
double PolyShown(double Stored, double Factor)
{
    // Scaling by ten around the rounding keeps one decimal: a stored 33.333 with factor 1 becomes
    // 333.33, then 333, then 33.3.
    return std::nearbyint(Stored * Factor * 10.0) / 10.0;
}

// The record holds the rounding as a fraction and the input a hundredfold of it, so the input
// range 0 to 99 stands for 0 to 0.99.
constexpr double PolyAbrundungFactor = 100.0;

} // namespace

TFraPolygonInfos::TFraPolygonInfos(QWidget* AOwner) : QFrame(AOwner)
{
    if (AOwner)
        setFont(AOwner->font());
    CreateControls();
}

TFraPolygonInfos::~TFraPolygonInfos()
{
    // Both value handlers test these two members, so an input that reports while the frame is
    // being destroyed leaves the record alone.
    FInfos = nullptr;
    FUpdating = true;
}

void TFraPolygonInfos::CreateControls()
{
    resize(ScaleDpi(260), ScaleDpi(112));
    LbEckenAnz = MakeLabel(this, QStringLiteral("Anzahl der Ecken:"), 4, 6, 150);
    IIEcken = MakeIntInput(this, 160, 2, 70, 3, 50);

    MakeLabel(this, QStringLiteral("Drehung (in °):"), 4, 34, 150);
    FIDrehung = MakeMmInput(this, 160, 30, 70, -180, 360);

    PnSchaerfe = MakePanel(this, 0, 56, 260, 28);
    LbSchaerfe = MakeLabel(PnSchaerfe, QStringLiteral("Schärfe:"), 4, 6, 150);
    FISchaerfe = MakeMmInput(PnSchaerfe, 160, 2, 70, 0, 99);

    PnAbrundung = MakePanel(this, 0, 84, 260, 28);
    MakeLabel(PnAbrundung, QStringLiteral("Abrundung:"), 4, 6, 150);
    FIAbrundung = MakeMmInput(PnAbrundung, 160, 2, 70, 0, 99);

    IIEcken->OnChangeValue = [this](QObject*) { IIEckenChangeValue(); };
    for (TFloatInput* input : {FIDrehung, FISchaerfe, FIAbrundung})
        input->OnChangeValue = [this, input](QObject*) { FloatChangeValue(input); };
}

void TFraPolygonInfos::SetOnRangeError(TInputRangeError Value)
{
    // The argument is moved from here, so the inputs below must copy the member and not Value.
    FOnRangeError = std::move(Value);
    IIEcken->OnRangeError = FOnRangeError;
    FIDrehung->OnRangeError = FOnRangeError;
    FISchaerfe->OnRangeError = FOnRangeError;
    FIAbrundung->OnRangeError = FOnRangeError;
}

void TFraPolygonInfos::LoadInfos(TPolygonInfos* Infos)
{
    // While the flag is held, the SetValue calls below cannot write back through the handlers.
    const TLadeFlag loading(FUpdating);
    FInfos = Infos;
    if (!FInfos)
        return;
    IIEcken->SetValue(FInfos->Ecken());
    FIDrehung->SetValue(FInfos->Drehung());
    FISchaerfe->SetValue(FInfos->Schaerfe());
    FIAbrundung->SetValue(FInfos->Abrundung() * PolyAbrundungFactor);
}

void TFraPolygonInfos::SetInfos(TPolygonInfos* Infos, TFormTyp Form)
{
    // The order matters: ShowStoredEcken compares the stored count with the limits that ChangeTyp
    // has just set.
    LoadInfos(Infos);
    ChangeTyp(Form);
    ShowStoredEcken();
}

void TFraPolygonInfos::SetInfos(TPolygonInfos* Infos, TPassepartoutTyp Form)
{
    LoadInfos(Infos);
    ChangeTyp(Form);
    ShowStoredEcken();
}

void TFraPolygonInfos::ShowStoredEcken()
{
    // the up-down keeps to the kind's limits; a stored count outside them stays shown, so that
    // confirming it raises the range error instead of writing a clamped count
    if (!FInfos || (FInfos->Ecken() >= IIEcken->Min() && FInfos->Ecken() <= IIEcken->Max()))
        return;
    // With a stored count of 12 and the limits 3 to 8 of ftStern3D, the edit field shows 12 while
    // the record stays untouched.
    const TLadeFlag loading(FUpdating);
    IIEcken->NumEdit()->setText(QString::number(FInfos->Ecken()));
}

void TFraPolygonInfos::Apply(const QString& Label, int32_t Min, int32_t Max, bool Schaerfe, bool Abrundung)
{
    LbEckenAnz->setText(Label);
    IIEcken->SetMin(Min);
    IIEcken->SetMax(Max);
    PnSchaerfe->setVisible(Schaerfe);
    PnAbrundung->setVisible(Abrundung);
}

void TFraPolygonInfos::ChangeTyp(TFormTyp Form)
{
    const QString ecken = QStringLiteral("Anzahl der Ecken:");
    const QString spitzen = QStringLiteral("Anzahl der Spitzen:");
    switch (Form) {
    case ftPolygon: Apply(ecken, 3, 99, false, false); break;
    case ftStern: Apply(spitzen, 5, 99, false, false); break;
    case ftSternPoly:
    case ftSternKonkav:
    case ftSternWeihn: Apply(spitzen, 3, 99, true, false); break;
    // The one kind here that offers the rounding as well as the sharpness.
    case ftSternAbger: Apply(spitzen, 3, 99, true, true); break;
    case ftStern3D: Apply(spitzen, 3, 8, true, false); break;
    default: break;
    }
}

void TFraPolygonInfos::ChangeTyp(TPassepartoutTyp Form)
{
    switch (Form) {
    case pptPolygon: Apply(QStringLiteral("Anzahl der Ecken:"), 3, 99, false, false); break;
    case pptSternPoly:
    case pptSternKonkav:
    case pptSternWeihn: Apply(QStringLiteral("Anzahl der Spitzen:"), 3, 99, true, false); break;
    default: break;
    }
}

void TFraPolygonInfos::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TFraPolygonInfos::IIEckenChangeValue()
{
    if (FUpdating || !FInfos || IIEcken->Value() == FInfos->Ecken())
        return;
    FInfos->SetEcken(IIEcken->Value());
    Changed();
}

void TFraPolygonInfos::FloatChangeValue(TFloatInput* Input)
{
    if (FUpdating || !FInfos)
        return;
    const double value = Input->Value();
    if (Input == FIDrehung) {
        // The comparison uses the rounded value. With 33.333 stored the input reports 33.3, which
        // counts as unchanged, so the finer stored value is not lost by merely confirming the
        // field.
        if (value == PolyShown(FInfos->Drehung(), 1))
            return;
        FInfos->SetDrehung(float(value));
    } else if (Input == FISchaerfe) {
        if (value == PolyShown(FInfos->Schaerfe(), 1))
            return;
        FInfos->SetSchaerfe(float(value));
    } else {
        if (value == PolyShown(FInfos->Abrundung(), PolyAbrundungFactor))
            return;
        // Undoes the factor used for showing: an input of 25 is stored as 0.25.
        FInfos->SetAbrundung(float(value / PolyAbrundungFactor));
    }
    Changed();
}
