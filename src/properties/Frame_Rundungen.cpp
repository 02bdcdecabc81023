/*
 * Lets the user edit which corners of a form outline are rounded or flattened, with one common
 * radius or separate horizontal and vertical ones. CreateControls builds and connects the widgets
 * once; SetInfos then loads a TRundungenInfos record, which the frame points to but does not own.
 * A user's edit runs through EckeClick, ModusClick or RadiusChange, which write straight into that
 * record and then raise OnChange. FUpdating keeps loading from being taken for editing, and
 * without a record the same handlers return at once. FrameResize and NeededWidth fit the layout to
 * the frame's size and captions.
 */
#include "properties/Frame_Rundungen.h"

#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Typen.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

constexpr int32_t RundBreite = 300;
constexpr int32_t RundHoehe = 96;

TMyCheckBox* MakeCorner(QWidget* Parent, int32_t X, int32_t Y)
{
    auto* box = new TMyCheckBox(Parent);
    box->setGeometry(Scaled(X, Y, 18, 18));
    return box;
}

} // namespace

TFraRundungen::TFraRundungen(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

TFraRundungen::~TFraRundungen()
{
    // Either of these two settings makes the change handlers return at once; the record itself is
    // not deleted.
    FUpdating = true;
    FInfos = nullptr;
}

void TFraRundungen::CreateControls()
{
    resize(ScaleDpi(RundBreite), ScaleDpi(RundHoehe));
    LbTitel = new QLabel(this);
    LbTitel->setAutoFillBackground(true);
    Bevel1 = new TTitelBevel(this, LbTitel);
    Bevel1->setGeometry(Scaled(0, 8, RundBreite, RundHoehe - 8));
    Bevel1->lower();

    // A box measures 18 units, so an offset of 22 from the right or lower edge leaves a margin of
    // 4, as on the left. FrameResize repeats this 22 and has to change with it.
    CBEckeOL = MakeCorner(this, 4, 12);
    CBEckeOR = MakeCorner(this, RundBreite - 22, 12);
    CBEckeUL = MakeCorner(this, 4, RundHoehe - 22);
    CBEckeUR = MakeCorner(this, RundBreite - 22, RundHoehe - 22);

    RBRundungG = MakeRadio(this, QStringLiteral("Gleichmäßig:"), 30, 24, 110);
    PnRundungG = MakePanel(this, 140, 22, 90, 24);
    FIRundungA = MakeMmInput(PnRundungG, 0, 1, 60, 0, 30);
    LbMmA = MakeLabel(PnRundungG, QStringLiteral("mm"), 64, 4, 24);

    RBRundungU = MakeRadio(this, QStringLiteral("Unterschiedlich:"), 30, 54, 110);
    PnRundungU = MakePanel(this, 140, 50, 150, 44);
    LbHoriz = MakeLabel(PnRundungU, QStringLiteral("horiz.:"), 0, 4, 44);
    FIRundungH = MakeMmInput(PnRundungU, 44, 0, 60, 0, 30);
    LbVert = MakeLabel(PnRundungU, QStringLiteral("vert.:"), 0, 26, 44);
    FIRundungV = MakeMmInput(PnRundungU, 44, 22, 60, 0, 30);
    LbMmHV = MakeLabel(PnRundungU, QStringLiteral("mm"), 108, 14, 24);
    ChangeTyp(true);
    // the lower right corner above the spare right end of the two-radius panel
    CBEckeUR->raise();
    if (width() < NeededWidth())
        resize(NeededWidth(), height());
    // A hidden widget gets its resize event only when it is shown, so the first layout is done
    // directly.
    FrameResize();

    for (TMyCheckBox* box : {CBEckeOL, CBEckeOR, CBEckeUL, CBEckeUR})
        connect(box, &QCheckBox::toggled, this, [this, box] { EckeClick(box); });
    // Switching modes toggles both radio buttons, one off and one on. Acting only on the one that
    // goes on handles each switch once.
    connect(RBRundungG, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ModusClick(true);
    });
    connect(RBRundungU, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ModusClick(false);
    });
    for (TFloatInput* input : {FIRundungA, FIRundungH, FIRundungV})
        input->OnChangeValue = [this, input](QObject*) { RadiusChange(input); };
}

void TFraRundungen::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    for (TFloatInput* input : {FIRundungA, FIRundungH, FIRundungV})
        input->OnRangeError = Value;
}

void TFraRundungen::SetInfos(TRundungenInfos* Infos, bool Rundungen)
{
    // setChecked emits toggled for program changes too, so without this flag loading would write
    // half-shown values back and raise OnChange.
    TLadeFlag loading(FUpdating);
    FInfos = Infos;
    if (FInfos) {
        (FInfos->RundungG() ? RBRundungG : RBRundungU)->setChecked(true);
        // The record holds tenths of a millimetre and the inputs show millimetres: a stored 25
        // appears as 2.5.
        FIRundungA->SetValue(FInfos->RundungA() / 10.0);
        FIRundungH->SetValue(FInfos->RundungH() / 10.0);
        FIRundungV->SetValue(FInfos->RundungV() / 10.0);
        CBEckeOL->setChecked(FInfos->EckeOL());
        CBEckeOR->setChecked(FInfos->EckeOR());
        CBEckeUL->setChecked(FInfos->EckeUL());
        CBEckeUR->setChecked(FInfos->EckeUR());
        // ModusClick returns while loading, so the panels have to be switched here. With a null
        // record this block is skipped and the controls keep what they last showed.
        EnablePanels(FInfos->RundungG());
    }
    ChangeTyp(Rundungen);
}

void TFraRundungen::ChangeTyp(bool Rundungen)
{
    Bevel1->CentreTitle(Rundungen ? QStringLiteral(" Rundungen: ") : QStringLiteral(" Abflachungen: "));
}

void TFraRundungen::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FrameResize();
}

void TFraRundungen::changeEvent(QEvent* e)
{
    QFrame::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // Growing leads to FrameResize through resizeEvent; if the width suffices there is no such
        // event, so the captions are laid out directly.
        if (width() < NeededWidth())
            resize(NeededWidth(), height());
        else
            FrameResize();
    }
}

// In unscaled units with captions that fit their designed widths, this gives 30 + 110 + 150 + 10 =
// 300, exactly RundBreite. A radio caption of 130 raises it to 320.
int32_t TFraRundungen::NeededWidth() const
{
    const int32_t radios = std::max({ScaleDpi(110), TextWidth(RBRundungG), TextWidth(RBRundungU)});
    const int32_t labels = std::max({ScaleDpi(44), TextWidth(LbHoriz), TextWidth(LbVert)});
    const int32_t mm = std::max({ScaleDpi(24), TextWidth(LbMmHV), TextWidth(LbMmA)});
    // the two-radius panel beside the radios, then the designed right margin
    return std::max(ScaleDpi(RundBreite),
                    ScaleDpi(30) + radios + std::max(ScaleDpi(150), labels + ScaleDpi(64) + mm) + ScaleDpi(10));
}

void TFraRundungen::FrameResize()
{
    // the bevel stretches; the right-hand corners and the two-radius panel keep to the right edge
    Bevel1->setGeometry(0, Bevel1->y(), width(), height() - Bevel1->y());
    const int32_t right = width() - ScaleDpi(22);
    CBEckeOR->move(right, CBEckeOR->y());
    CBEckeUR->move(right, height() - ScaleDpi(22));
    CBEckeUL->move(CBEckeUL->x(), height() - ScaleDpi(22));
    // captions as wide as their text, the panels beside the radios
    const int32_t radios = std::max({ScaleDpi(110), TextWidth(RBRundungG), TextWidth(RBRundungU)});
    RBRundungG->resize(radios, RBRundungG->height());
    RBRundungU->resize(radios, RBRundungU->height());
    const int32_t column = ScaleDpi(30) + radios;
    const int32_t mmA = std::max(ScaleDpi(24), TextWidth(LbMmA));
    LbMmA->resize(mmA, LbMmA->height());
    PnRundungG->setGeometry(column, PnRundungG->y(), ScaleDpi(64) + mmA, PnRundungG->height());
    const int32_t labels = std::max({ScaleDpi(44), TextWidth(LbHoriz), TextWidth(LbVert)});
    const int32_t mm = std::max(ScaleDpi(24), TextWidth(LbMmHV));
    LbHoriz->resize(labels, LbHoriz->height());
    LbVert->resize(labels, LbVert->height());
    FIRundungH->move(labels, FIRundungH->y());
    FIRundungV->move(labels, FIRundungV->y());
    LbMmHV->setGeometry(labels + ScaleDpi(64), LbMmHV->y(), mm, LbMmHV->height());
    const int32_t panelW = std::max(ScaleDpi(150), labels + ScaleDpi(64) + mm);
    // The panel keeps 10 units from the right edge but never slides over the radio captions. At
    // the designed width 300 - 10 - 150 = 140, which is also the column.
    PnRundungU->setGeometry(std::max(column, width() - ScaleDpi(10) - panelW), PnRundungU->y(), panelW,
                            PnRundungU->height());
    // The title is centred last because it depends on the bevel's new width.
    Bevel1->CentreTitle();
}

void TFraRundungen::EnablePanels(bool Gleich)
{
    PnRundungG->setEnabled(Gleich);
    PnRundungU->setEnabled(!Gleich);
}

void TFraRundungen::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TFraRundungen::EckeClick(TMyCheckBox* Box)
{
    if (FUpdating || !FInfos)
        return;
    const bool on = Box->isChecked();
    if (Box == CBEckeOL)
        FInfos->SetEckeOL(on);
    else if (Box == CBEckeOR)
        FInfos->SetEckeOR(on);
    else if (Box == CBEckeUL)
        FInfos->SetEckeUL(on);
    else
        FInfos->SetEckeUR(on);
    Changed();
}

void TFraRundungen::ModusClick(bool Gleich)
{
    if (FUpdating || !FInfos)
        return;
    FInfos->SetRundungG(Gleich);
    Changed();
    EnablePanels(Gleich);
}

void TFraRundungen::RadiusChange(TFloatInput* Input)
{
    // Shared by the three change handlers: nothing is written or reported while SetInfos loads or
    // when no record is set.
    if (FUpdating || !FInfos)
        return;
    // The input and the stored radius both pass through MmToZehntel before they are compared, so a
    // rounding difference from the display does not count as an edit.
    const float value = MmToZehntel(Input->Value());
    const float stored = Input == FIRundungA   ? FInfos->RundungA()
                         : Input == FIRundungH ? FInfos->RundungH()
                                               : FInfos->RundungV();
    // The value shown for the stored one, reported again when the focus leaves, raises nothing.
    if (value == MmToZehntel(stored / 10.0))
        return;
    if (Input == FIRundungA)
        FInfos->SetRundungA(value);
    else if (Input == FIRundungH)
        FInfos->SetRundungH(value);
    else
        FInfos->SetRundungV(value);
    Changed();
}
