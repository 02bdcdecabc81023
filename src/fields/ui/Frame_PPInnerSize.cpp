/*
 * Edits a TPPFormSize through three tab pages, one for each way of giving the size of an inner
 * area. SetInfos fills the inputs of all pages, whichever rule is active, and converts the stored
 * units to percent and millimetres. InputChange converts a single edited value back, while a page
 * switch stores only the page index. Both paths end in OnChanged, and both stop early while
 * FUpdating is set or no object is bound.
 */
#include "fields/ui/Frame_PPInnerSize.h"

#include "controls/MyTabCtrls.h"
#include "fields/FeldPassepartout.h"
#include "foundation/FlagGuard.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <algorithm>

namespace {

constexpr int32_t SizeWidth = 380;
constexpr int32_t SizeHeight = 150;

} // namespace

TFraPPInnerSize::TFraPPInnerSize(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(SizeWidth), ScaleDpi(SizeHeight));
    PCGroessenArt = new TMyPageControl(this);
    PCGroessenArt->setObjectName(QStringLiteral("PCGroessenArt"));
    PCGroessenArt->setGeometry(Scaled(0, 0, SizeWidth, SizeHeight));
    const auto page = [this](const QString& Caption) {
        auto* sheet = new TMyTabSheet(PCGroessenArt);
        sheet->SetCaption(Caption);
        return sheet;
    };
    // The page index is stored as the size type, so the pages must be created in the order of
    // fstRelativ to fstAbsAbstand.
    TSRelativ = page(QStringLiteral("Relative Größe"));
    TSRelAbstand = page(QStringLiteral("Relative Abstände"));
    TSAbsAbstand = page(QStringLiteral("Absolute Abstände"));

    MakeLabel(TSRelativ, QStringLiteral("... ergibt sich aus der relativen Größe"), 8, 12, 360);
    LbRelativ = MakeLabel(TSRelativ, QStringLiteral("der innern zur äußeren Form:"), 8, 32, 250);
    FIRelativ = MakeMmInput(TSRelativ, 260, 28, 64, 30, 100, 1);
    MakeLabel(TSRelativ, QStringLiteral("%"), 328, 32, 20);
    CreateMarginPage(TSRelAbstand, QStringLiteral("Abstände (%):"), 40, PnRelInnereForm, FIRelAbstand);
    CreateMarginPage(TSAbsAbstand, QStringLiteral("Abstände (in mm):"), 30, PnAbsInnereForm, FIAbsAbstand);
    PCGroessenArt->SetActivePage(TSRelativ);

    FIRelativ->OnChangeValue = [this](QObject*) { InputChange(FIRelativ); };
    for (TFloatInput* input : FIRelAbstand)
        input->OnChangeValue = [this, input](QObject*) { InputChange(input); };
    for (TFloatInput* input : FIAbsAbstand)
        input->OnChangeValue = [this, input](QObject*) { InputChange(input); };
    PCGroessenArt->OnChange = [this](QObject*) {
        if (FUpdating || !FInfos)
            return;
        FInfos->SetSizeType(PCGroessenArt->ActivePageIndex());
        Changed();
    };
}

TFraPPInnerSize::~TFraPPInnerSize()
{
    FUpdating = true;
    FInfos = nullptr;
}

// Arranges four inputs around a middle panel that stands for the inner area and returns both
// through the reference parameters. The panel spans 110 to 250 across, so the left input ends at
// 104, the right one starts at 256, and the upper and lower ones share its centre at 180. The
// position in Inputs is also the side number given to RelMargin and AbsMargin.
void TFraPPInnerSize::CreateMarginPage(TMyTabSheet* Page, const QString& Title, double Max, TPelPanel*& Middle,
                                       std::array<TFloatInput*, 4>& Inputs)
{
    auto* group = new TPelGroupBox(Page);
    group->setTitle(Title);
    group->setGeometry(Scaled(8, 4, SizeWidth - 20, SizeHeight - 36));
    Middle = new TPelPanel(group);
    Middle->SetColor(0xF0E0C0);
    Middle->SetCaption(QStringLiteral("Innere Form"));
    Middle->setGeometry(Scaled(110, 40, 140, 34));
    Inputs[0] = MakeMmInput(group, 40, 46, 64, 0, Max, 1);
    Inputs[1] = MakeMmInput(group, 148, 14, 64, 0, Max, 1);
    Inputs[2] = MakeMmInput(group, 256, 46, 64, 0, Max, 1);
    Inputs[3] = MakeMmInput(group, 148, 80, 64, 0, Max, 1);
}

void TFraPPInnerSize::Init(const QString& InnereForm, const QString& RelativText)
{
    // An owner that does not call this keeps the texts set in the constructor, which speak of the
    // inner and outer form.
    LbRelativ->setText(RelativText);
    PnRelInnereForm->SetCaption(InnereForm);
    PnAbsInnereForm->SetCaption(InnereForm);
}

void TFraPPInnerSize::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    FIRelativ->OnRangeError = Value;
    for (TFloatInput* input : FIRelAbstand)
        input->OnRangeError = Value;
    for (TFloatInput* input : FIAbsAbstand)
        input->OnRangeError = Value;
}

void TFraPPInnerSize::SetInfos(TPPFormSize* Infos)
{
    TFlagGuard guard(FUpdating);
    FInfos = Infos;
    if (!Infos)
        return;
    // A stored type outside the known rules shows the nearest page; the object itself is not
    // corrected.
    PCGroessenArt->SetActivePageIndex(std::clamp(Infos->SizeType(), int32_t(fstRelativ), int32_t(fstAbsAbstand)));
    // Relative values are stored as fractions and absolute margins in tenths of a millimetre: 0.6
    // shows as 60 percent, 125 as 12.5 mm.
    FIRelativ->SetValue(Infos->Relative() * 100.0);
    for (int32_t side = 0; side < 4; ++side) {
        FIRelAbstand[size_t(side)]->SetValue(Infos->RelMargin(side) * 100.0);
        FIAbsAbstand[size_t(side)]->SetValue(Infos->AbsMargin(side) / 10.0);
    }
}

void TFraPPInnerSize::InputChange(TFloatInput* Input)
{
    if (FUpdating || !FInfos)
        return;
    if (Input == FIRelativ)
        FInfos->SetRelative(float(Input->Value() / 100.0));
    // The sender is found by comparing pointers, and its index is the side. Only the matching
    // value is written, so the rounding of a displayed number cannot alter the other stored ones.
    // For FIRelativ no side matches and the loop does nothing.
    for (int32_t side = 0; side < 4; ++side) {
        if (Input == FIRelAbstand[size_t(side)])
            FInfos->SetRelMargin(side, float(Input->Value() / 100.0));
        else if (Input == FIAbsAbstand[size_t(side)])
            FInfos->SetAbsMargin(side, MmToZehntel(Input->Value()));
    }
    Changed();
}

void TFraPPInnerSize::Changed()
{
    // FUpdating is not tested here because both callers have already done so.
    if (OnChanged)
        OnChanged(this);
}
