/*
 * Edits the adjust values of a shape, either one common value or up to four single ones. The four
 * inputs exist once and are moved onto whichever page belongs to the coupling kind, while the
 * labels are built once per page from the PageLayouts table. SetInfos loads the values and calls
 * UpdateProperties for the radios, page and inputs; afterwards each input writes its value into
 * FInfos and then reports through OnChange. FUpdating blocks that path while the controls are
 * being loaded.
 */
#include "fields/ui/Frame_Shape.h"

#include "controls/MyTabCtrls.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>

namespace {

// Where the inputs lie on a page: value number, label, label position; the input follows the label.
struct TPlace
{
    int32_t Value;
    const char* Label;
    int32_t X, Y;
};

struct TPageLayout
{
    TGPExtAlterValues Kind;
    std::vector<TPlace> Places;
};

const std::vector<TPageLayout>& PageLayouts()
{
    // One entry per coupling kind that has single values. The constructor builds pages and labels
    // from it and UpdateProperties places the inputs from it, so label and input cannot drift
    // apart.
    static const std::vector<TPageLayout> layouts = {
        {eavLeftRight, {{4, "Links:", 8, 24}, {2, "Rechts:", 200, 24}}},
        {eavTopBottom, {{1, "Oben:", 104, 4}, {3, "Unten:", 104, 44}}},
        {eavTL_BR, {{1, "Oben/links:", 8, 4}, {3, "Unten/rechts:", 200, 44}}},
        {eavTR_BL, {{2, "Oben/rechts:", 200, 4}, {4, "Unten/links:", 8, 44}}},
        {eavCorners,
         {{1, "Oben/links:", 8, 4}, {2, "Oben/rechts:", 200, 4}, {3, "Unten/rechts:", 200, 44},
          {4, "Unten/links:", 8, 44}}},
        {eavSides, {{1, "Oben:", 104, 4}, {2, "Rechts:", 200, 24}, {3, "Unten:", 104, 44}, {4, "Links:", 8, 24}}},
    };
    return layouts;
}

constexpr int32_t LabelWidth = 90;

TFloatInput* AddValueInput(QWidget* Parent)
{
    auto* input = new TFloatInput(Parent);
    input->SetMin(0);
    input->SetMax(100);
    input->SetPrecision(TPrecision(1));
    input->SetIncrement(5);
    input->resize(ScaleDpi(70), ScaleDpi(24));
    return input;
}

} // namespace

TFraShape::TFraShape(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(400), ScaleDpi(150));
    FRBGleicheWerte = new TMyRadioButton(this);
    FRBGleicheWerte->setText(QStringLiteral("Gleiche Werte:"));
    FRBGleicheWerte->setGeometry(Scaled(8, 6, 180, 20));
    FFIGleich = AddValueInput(this);
    FFIGleich->move(ScaleDpi(200), ScaleDpi(4));
    FRBVerschieden = new TMyRadioButton(this);
    FRBVerschieden->setText(QStringLiteral("Unterschiedliche Werte:"));
    FRBVerschieden->setGeometry(Scaled(8, 32, 180, 20));
    FGBVerschieden = new TPelGroupBox(this);
    FGBVerschieden->setGeometry(Scaled(0, 54, 400, 96));
    FPCVerschieden = new TMyPageControl(FGBVerschieden);
    FPCVerschieden->SetShowBorder(false);
    // The group box is just their first parent; UpdateProperties moves the needed ones onto a
    // page.
    for (int32_t i = 0; i < 4; ++i)
        FFIValues[size_t(i)] = AddValueInput(FGBVerschieden);
    for (const TPageLayout& layout : PageLayouts()) {
        auto* sheet = new TMyTabSheet(FPCVerschieden);
        sheet->SetTabVisible(false);
        sheet->setObjectName(QStringLiteral("TS%1").arg(int(layout.Kind)));
        for (const TPlace& place : layout.Places) {
            QLabel* label = MakeLabel(sheet, QString::fromUtf8(place.Label), place.X, place.Y + 3, LabelWidth);
            // Ties the label to its input by value number, 1 to 4; LabelOf searches for it.
            label->setProperty("Value", place.Value);
        }
        FPages[layout.Kind] = sheet;
    }
    FPCVerschieden->SetActivePage(FPages[eavCorners]);
    // Moves the control up by what lies above its page area. With 20 pixels there and no scaling,
    // the top is 16 - 20 = -4 and the height 76 + 20 = 96, so the pages start at 16 and are 76
    // high.
    const int32_t tabRow = FPCVerschieden->DisplayRect().top();
    FPCVerschieden->setGeometry(ScaleDpi(4), ScaleDpi(16) - tabRow, ScaleDpi(392), ScaleDpi(76) + tabRow);

    QObject::connect(FRBGleicheWerte, &QRadioButton::clicked, this, [this] { SetSymetrisch(true); });
    QObject::connect(FRBVerschieden, &QRadioButton::clicked, this, [this] { SetSymetrisch(false); });
    FFIGleich->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FInfos)
            return;
        FInfos->SetAltValue(float(FFIGleich->Value()));
        Changed();
    };
    using TSetter = void (TGPExtPolygonInfos::*)(float);
    // In the order of FFIValues: index 0 writes AltValue1, index 3 writes AltValue4.
    static const TSetter setters[] = {&TGPExtPolygonInfos::SetAltValue1, &TGPExtPolygonInfos::SetAltValue2,
                                      &TGPExtPolygonInfos::SetAltValue3, &TGPExtPolygonInfos::SetAltValue4};
    for (size_t i = 0; i < 4; ++i) {
        TFloatInput* input = FFIValues[i];
        const TSetter setter = setters[i];
        input->OnChangeValue = [this, input, setter](QObject*) {
            if (FUpdating || !FInfos)
                return;
            (FInfos->*setter)(float(input->Value()));
            Changed();
        };
    }
}

TMyTabSheet* TFraShape::Page(TGPExtAlterValues AlterValues) const
{
    // The range test protects the array index; a kind without a layout has a null entry.
    return AlterValues >= eavNone && AlterValues <= eavCorners ? FPages[AlterValues] : nullptr;
}

void TFraShape::SetInfos(TGPExtPolygonInfos* Infos, TGPExtAlterValues AlterValues)
{
    TFlagGuard guard(FUpdating);
    FInfos = Infos;
    if (!Infos)
        return;
    FFIGleich->SetValue(Infos->AltValue());
    FFIValues[0]->SetValue(Infos->AltValue1());
    FFIValues[1]->SetValue(Infos->AltValue2());
    FFIValues[2]->SetValue(Infos->AltValue3());
    FFIValues[3]->SetValue(Infos->AltValue4());
    UpdateProperties(AlterValues);
}

void TFraShape::UpdateProperties(TGPExtAlterValues AlterValues)
{
    // For eavNone the controls stay as they were, including the page shown last.
    if (AlterValues == eavNone || !FInfos)
        return;
    TFlagGuard guard(FUpdating);
    const bool sym = FInfos->Symetrisch();
    (sym ? FRBGleicheWerte : FRBVerschieden)->QAbstractButton::setChecked(true);
    FFIGleich->setEnabled(sym);
    FGBVerschieden->SetEnabled(!sym);
    FRBGleicheWerte->show();
    FRBVerschieden->show();
    FGBVerschieden->show();
    TMyTabSheet* sheet = Page(AlterValues);
    // The inputs are shared by the pages, so all are hidden first; a kind with two values would
    // otherwise keep showing two left from a kind with four.
    for (TFloatInput* input : FFIValues)
        input->hide();
    if (!sheet)
        return;
    FPCVerschieden->SetActivePage(sheet);
    for (const TPageLayout& layout : PageLayouts()) {
        if (layout.Kind != AlterValues)
            continue;
        for (const TPlace& place : layout.Places) {
            TFloatInput* input = FFIValues[size_t(place.Value - 1)];
            // Changing the parent hides a Qt widget and moves it to 0,0, so move and show must
            // follow. Value 2 at X 200 takes FFIValues[1] and puts it at 200 + 90 = 290, just
            // right of its label.
            input->setParent(sheet);
            input->move(ScaleDpi(place.X + LabelWidth), ScaleDpi(place.Y));
            input->show();
        }
    }
}

QString TFraShape::LabelOf(const TFloatInput* Input) const
{
    TMyTabSheet* sheet = FPCVerschieden->ActivePage();
    // isHidden tells whether the input itself was hidden, so this also works before the window is
    // shown.
    if (!sheet || Input->parentWidget() != sheet || Input->isHidden())
        return {};
    for (int32_t i = 0; i < 4; ++i)
        if (FFIValues[size_t(i)] == Input)
            for (QLabel* label : sheet->findChildren<QLabel*>())
                if (label->property("Value").toInt() == i + 1)
                    return label->text();
    return {};
}

void TFraShape::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TFraShape::SetSymetrisch(bool Value)
{
    if (FUpdating || !FInfos)
        return;
    {
        TFlagGuard guard(FUpdating);
        (Value ? FRBVerschieden : FRBGleicheWerte)->QAbstractButton::setChecked(false);
    }
    FFIGleich->setEnabled(Value);
    FGBVerschieden->SetEnabled(!Value);
    // The shape is updated before Changed, so a listener already reads the new mode. The values of
    // the mode switched off are kept.
    FInfos->SetSymetrisch(Value);
    Changed();
}
