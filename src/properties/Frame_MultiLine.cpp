/*
 * Builds one row of controls for a stroke and carries edits both ways between those controls and a
 * stroke object it only points to. SetLineInfo pushes the stroke's values into the inputs with
 * FChanging set. A user's edit takes the opposite path through PosChanged, DickeChanged or
 * ColorChanged, which write to the stroke and then raise OnChange. Moving and deleting are not
 * done here: the row passes its index to the click callbacks, and the owner is expected to call
 * SetLineInfo again with the new position.
 */
#include "properties/Frame_MultiLine.h"

#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "fills/MultiLineStuff.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FrameLayout.h"

#include <QtCore/QEvent>
#include <QtGui/QFont>
#include <QtWidgets/QLabel>

#include <cmath>

namespace {

constexpr int32_t RowWidth = 306;
constexpr int32_t RowHeightUnscaled = 33;

TIntInput* NewPercentInput(QWidget* Parent, int32_t Min, int32_t Max)
{
    auto* input = new TIntInput(Parent);
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetIncrement(5);
    input->OnRangeError = [](QObject*, const QString& MinValue, const QString& MaxValue, const QString&) {
        ShowRangeError(nullptr, MinValue, MaxValue);
    };
    return input;
}

int32_t Percent(float Value)
{
    // Rounds because a float seldom holds a percentage exactly: 0.29f times 100 is 28.9999992,
    // which a plain cast would turn into 28.
    return int32_t(std::nearbyint(Value * 100.0));
}

} // namespace

TFraMultiLine::TFraMultiLine(QWidget* AOwner) : QWidget(AOwner)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(RowWidth), RowHeight());

    FPnInner = new TPelPanel(this);
    FPnInner->SetBevelOuter(bvNone);
    SetScaledGeometry(FPnInner, 0, 0, RowWidth, RowHeightUnscaled);
    QWidget* pn = FPnInner;

    FCBFarbe = new TPelColorBox(pn);
    FCBFarbe->ReadState();
    SetScaledGeometry(FCBFarbe, 4, 4, 50, 25);

    auto* lbPos = new QLabel(QStringLiteral("Pos.:"), pn);
    SetScaledGeometry(lbPos, 60, 8, 28, 17);
    FEdPos = NewPercentInput(pn, 0, 100);
    SetScaledGeometry(FEdPos, 88, 6, 48, 21);

    auto* lbDicke = new QLabel(QStringLiteral("Dicke:"), pn);
    SetScaledGeometry(lbDicke, 142, 8, 34, 17);
    FEdDicke = NewPercentInput(pn, 10, 90);
    SetScaledGeometry(FEdDicke, 176, 6, 48, 21);

    FBtnUp = new TImgSpeedBtn(pn);
    SetScaledGeometry(FBtnUp, 230, 5, 23, 23);
    FBtnDown = new TImgSpeedBtn(pn);
    SetScaledGeometry(FBtnDown, 254, 5, 23, 23);
    FBtnDelete = new TImgSpeedBtn(pn);
    SetScaledGeometry(FBtnDelete, 280, 5, 23, 23);

    FCBFarbe->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        ColorRequest(Color, Alpha, Changed);
    };
    FCBFarbe->OnChanged = [this](QObject*) { ColorChanged(); };
    FEdPos->OnChangeValue = [this](QObject*) { PosChanged(); };
    FEdDicke->OnChangeValue = [this](QObject*) { DickeChanged(); };
    // The handlers read FIndex when the button is pressed, so a row that was given another stroke
    // reports its current position.
    FBtnUp->OnClick = [this](QObject*) {
        if (OnUpClick)
            OnUpClick(this, FIndex);
    };
    FBtnDown->OnClick = [this](QObject*) {
        if (OnDownClick)
            OnDownClick(this, FIndex);
    };
    FBtnDelete->OnClick = [this](QObject*) {
        if (OnDeleteClick)
            OnDeleteClick(this, FIndex);
    };
    // Attached only once the three buttons exist, since UpdateButtons dereferences them.
    FPnInner->OnChange = [this](QObject*) { UpdateButtons(); };
    UpdateButtons();
}

TFraMultiLine::~TFraMultiLine()
{
    // The child controls are deleted by the base destructor, after this class's own members; with
    // the handlers silenced first, teardown raises no change.
    FChanging = true;
    OnChange = nullptr;
    FPnInner->OnChange = nullptr;
}

int32_t TFraMultiLine::RowHeight()
{
    return ScaleDpi(RowHeightUnscaled);
}

void TFraMultiLine::SetLineInfo(TMultiLineInfo* LineInfo, int32_t Index, int32_t Lines)
{
    // The old flag is restored rather than cleared, so a call made during another update does not
    // end that update's silence. With a null LineInfo the inputs keep their former values, but
    // edits are ignored.
    const bool old = FChanging;
    FChanging = true;
    FLine = LineInfo;
    FIndex = Index;
    FLines = Lines;
    if (FLine) {
        FCBFarbe->SetGPColor(FLine->Color());
        FEdPos->SetValue(Percent(FLine->RelPos()));
        FEdDicke->SetValue(Percent(FLine->RelWidth()));
    }
    UpdateButtons();
    FChanging = old;
}

void TFraMultiLine::SetEnabled(bool Value)
{
    FPnInner->SetEnabled(Value);
    UpdateButtons();
}

void TFraMultiLine::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        UpdateButtons();
}

void TFraMultiLine::UpdateButtons()
{
    // With three strokes, index 0 can move down (0 < 2) but not up, and index 2 only up. A single
    // stroke leaves all three buttons off, so the last one cannot be deleted.
    const bool on = FPnInner->Enabled();
    FBtnUp->setEnabled(on && FIndex > 0);
    FBtnDown->setEnabled(on && FIndex < FLines - 1);
    FBtnDelete->setEnabled(on && FLines > 1);
}

void TFraMultiLine::Notify()
{
    if (OnChange)
        OnChange(this);
}

void TFraMultiLine::PosChanged()
{
    if (FChanging || !FLine)
        return;
    // The stroke keeps a fraction of 1: an input of 35 is stored as 0.35.
    FLine->SetRelPos(float(FEdPos->Value() / 100.0));
    Notify();
}

void TFraMultiLine::DickeChanged()
{
    if (FChanging || !FLine)
        return;
    FLine->SetRelWidth(float(FEdDicke->Value() / 100.0));
    Notify();
}

void TFraMultiLine::ColorRequest(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    Changed = RequestColor(Color, Alpha);
}

void TFraMultiLine::ColorChanged()
{
    if (FChanging || !FLine)
        return;
    FLine->SetColor(FCBFarbe->GetGPColor());
    Notify();
}
