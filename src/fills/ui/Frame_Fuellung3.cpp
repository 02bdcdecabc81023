/*
 * Shows one whole fill and tracks who has to free it. SetFillInfo puts a fill in, the tick and the
 * editor change it in place, and GetFillInfo or FreeFillInfo ends the frame's part in it.
 * FFillInfo points to the fill shown, FOwnFill owns it only if the frame made it, and FHandedOn
 * records that a region has taken it over. FUpdating keeps OnChange quiet and stops a new fill
 * being made while SetFillInfo sets the tick.
 */
#include "fills/ui/Frame_Fuellung3.h"

#include "document/LayoutBereich.h"
#include "fills/ui/FillDialogs.h"
#include "fills/Fuellungen.h"
#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/win/Canvas.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

// The small preview: the fill paints itself; a double click acts as the editor button.
class TFraFuellung3::TPreview : public QWidget
{
public:
    explicit TPreview(TFraFuellung3* Frame, QWidget* Parent) : QWidget(Parent), FFrame(Frame) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        TCanvas canvas(&painter);
        TFillInfo::FillPaintBox(FFrame->FFillInfo, &canvas, Rect(0, 0, width(), height()));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            FFrame->BtnFuellungClick();
    }

private:
    TFraFuellung3* FFrame;
};

TFraFuellung3::TFraFuellung3(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(185), ScaleDpi(65));
    FCPFuellung = new TPelCheckPanel(this);
    FCPFuellung->SetCaption(QStringLiteral("Füllung:"));
    FPBPreview = new TPreview(this, FCPFuellung);
    FBtnFuellung = new TImgSpeedBtn(FCPFuellung);
    FBtnFuellung->Kind = bkColor;
    FBtnFuellung->DefaultSize = dsImages18;
    FBtnFuellung->setToolTip(QStringLiteral("Füllung bearbeiten"));
    FCPFuellung->OnChecked = [this](QObject*) { FuellungChecked(); };
    FBtnFuellung->OnClick = [this](QObject*) { BtnFuellungClick(); };
    // Unchecked until a fill is shown.
    FCPFuellung->SetChecked(false);
    UpdateButton();
}

// Frees just a fill held in FOwnFill; a caller's fill that was not handed on stays with the
// caller.
TFraFuellung3::~TFraFuellung3()
{
    FUpdating = true;
    OnChange = nullptr;
    FCPFuellung->OnChecked = nullptr;
}

// Unscaled, a 185 x 65 frame gives height 65 - 20 - 8 = 37 and right = 177. The button then sits
// at 151, 25 and the preview is 147 - 8 = 139 wide, or 169 without an editor.
void TFraFuellung3::UpdateButton()
{
    FCPFuellung->setGeometry(rect());
    const QRect inner = FCPFuellung->rect();
    const int32_t margin = ScaleDpi(8);
    const int32_t top = ScaleDpi(20);
    const int32_t height = std::max(inner.height() - top - margin, ScaleDpi(12));
    // Asked anew at each layout, since an editor may be registered after the frame was built;
    // showEvent picks that up.
    const bool editor = HasFillEditor();
    FBtnFuellung->setVisible(editor);
    int32_t right = inner.width() - margin;
    if (editor) {
        const int32_t size = ScaleDpi(26);
        FBtnFuellung->setGeometry(right - size, top + (height - size) / 2, size, size);
        right -= size + ScaleDpi(4);
    }
    FPBPreview->setGeometry(margin, top, std::max(right - margin, 1), height);
}

void TFraFuellung3::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    UpdateButton();
}

void TFraFuellung3::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    UpdateButton();
}

void TFraFuellung3::SetFillInfo(TFillInfo* FillInfo, bool BildErlaubt, TLayoutBereich* Bereich)
{
    FUpdating = true;
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FUpdating};
    // Passing the frame's own fill back in keeps it; another pointer, or null, frees it.
    if (FOwnFill && FOwnFill.get() != FillInfo)
        FOwnFill.reset();
    // Set before SetChecked, whose handler writes the tick into FFillInfo and would otherwise hit
    // the previous fill.
    FFillInfo = FillInfo;
    FHandedOn = false;
    FUseImage = BildErlaubt;
    FBereich = Bereich;
    UpdateButton();
    FCPFuellung->SetChecked(FillInfo && FillInfo->DoFill());
    FPBPreview->update();
}

void TFraFuellung3::GetFillInfo(TLayoutBereich* Bereich)
{
    if (!Bereich || !FFillInfo)
        return;
    // Ownership of an own fill moves on, while FFillInfo goes on pointing to it. The tests in the
    // other branch keep a caller's fill from getting a second owner when the call is repeated or
    // the region already has it.
    if (FOwnFill)
        Bereich->SetFuellung(std::move(FOwnFill));
    else if (!FHandedOn && Bereich->Fuellung() != FFillInfo)
        Bereich->SetFuellung(std::unique_ptr<TFillInfo>(FFillInfo));
    FHandedOn = true;
}

// A caller's fill that was not handed on is deleted here, so it must come from new and have no
// other owner at this point.
void TFraFuellung3::FreeFillInfo()
{
    if (FOwnFill)
        FOwnFill.reset();
    else if (!FHandedOn)
        delete FFillInfo;
    FFillInfo = nullptr;
    FHandedOn = false;
    FPBPreview->update();
}

void TFraFuellung3::SetEnabled(bool Value)
{
    setEnabled(Value);
    FCPFuellung->SetEnabled(Value);
}

void TFraFuellung3::FuellungChecked()
{
    const bool checked = FCPFuellung->Checked();
    if (!FUpdating && checked && !FFillInfo) {
        // The editor needs a fill to work on: a new empty one, switched on, held like a caller's.
        FOwnFill = std::make_unique<TFillInfo>(true, frtReadFirst);
        FFillInfo = FOwnFill.get();
        FHandedOn = false;
        // The answer is ignored: the new fill stays, switched on, even after a cancel.
        ExecuteFillEditor(FFillInfo, FBereich);
    } else if (FFillInfo) {
        // Switching off keeps the fill, so a later tick brings back the same one.
        FFillInfo->SetDoFill(checked);
    }
    ChangeStep();
}

void TFraFuellung3::BtnFuellungClick()
{
    // A double click on the preview arrives here too, even with the button hidden, so the
    // conditions are tested again.
    if (!FFillInfo || !HasFillEditor() || !FCPFuellung->Checked())
        return;
    if (ExecuteFillEditor(FFillInfo, FBereich))
        ChangeStep();
}

void TFraFuellung3::ChangeStep()
{
    FPBPreview->update();
    if (!FUpdating && OnChange)
        OnChange(this);
}
