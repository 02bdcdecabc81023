#include "properties/Frame_PolygonInfos.h"

#include "fields/PassepartoutFormen.h"
#include "fields/RahmenLinie.h"
#include "foundation/Basics.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Typen.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>

#include <cmath>

namespace {

TFloatInput* PolyFloatInput(QWidget* Parent, int32_t X, int32_t Y, double Min, double Max)
{
    auto* input = new TFloatInput(Parent);
    input->setGeometry(Scaled(X, Y, 70, 22));
    input->SetAutoRange(false);
    input->SetWrap(false);
    input->SetShowScrollbar(false);
    input->SetPrecision(1);
    input->SetIncrement(1);
    input->SetMin(Min);
    input->SetMax(Max);
    return input;
}

// The value an input shows for a stored value times Factor, at one decimal.
double PolyShown(double Stored, double Factor)
{
    return std::nearbyint(Stored * Factor * 10.0) / 10.0;
}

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
    FInfos = nullptr;
    FUpdating = true;
}

void TFraPolygonInfos::CreateControls()
{
    resize(ScaleDpi(260), ScaleDpi(112));
    LbEckenAnz = MakeLabel(this, QStringLiteral("Anzahl der Ecken:"), 4, 6, 150);
    IIEcken = new TIntInput(this);
    IIEcken->setGeometry(Scaled(160, 2, 70, 22));
    IIEcken->SetAutoRange(false);
    IIEcken->SetWrap(false);
    IIEcken->SetShowScrollbar(false);
    IIEcken->SetMin(3);
    IIEcken->SetMax(50);

    MakeLabel(this, QStringLiteral("Drehung (in °):"), 4, 34, 150);
    FIDrehung = PolyFloatInput(this, 160, 30, -180, 360);

    PnSchaerfe = MakePanel(this, 0, 56, 260, 28);
    LbSchaerfe = MakeLabel(PnSchaerfe, QStringLiteral("Schärfe:"), 4, 6, 150);
    FISchaerfe = PolyFloatInput(PnSchaerfe, 160, 2, 0, 99);

    PnAbrundung = MakePanel(this, 0, 84, 260, 28);
    MakeLabel(PnAbrundung, QStringLiteral("Abrundung:"), 4, 6, 150);
    FIAbrundung = PolyFloatInput(PnAbrundung, 160, 2, 0, 99);

    IIEcken->OnChangeValue = [this](QObject*) { IIEckenChangeValue(); };
    for (TFloatInput* input : {FIDrehung, FISchaerfe, FIAbrundung})
        input->OnChangeValue = [this, input](QObject*) { FloatChangeValue(input); };
}

void TFraPolygonInfos::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = std::move(Value);
    IIEcken->OnRangeError = FOnRangeError;
    FIDrehung->OnRangeError = FOnRangeError;
    FISchaerfe->OnRangeError = FOnRangeError;
    FIAbrundung->OnRangeError = FOnRangeError;
}

void TFraPolygonInfos::LoadInfos(TPolygonInfos* Infos)
{
    FUpdating = true;
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FUpdating};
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
    LoadInfos(Infos);
    ChangeTyp(Form);
}

void TFraPolygonInfos::SetInfos(TPolygonInfos* Infos, TPassepartoutTyp Form)
{
    LoadInfos(Infos);
    ChangeTyp(Form);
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
        FInfos->SetAbrundung(float(value / PolyAbrundungFactor));
    }
    Changed();
}
