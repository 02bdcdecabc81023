/*
 * Stacks an outline frame, a fill frame and a rotate check box, and ties them to one field.
 * SetFeld carries the field's state into the controls, with FUpdating set so that nothing is
 * reported back. A user's change takes the other way: the handler checks FUpdating and FFeld,
 * stores the outline or rotate flag in the field, then calls the owner's callback.
 */
#include "properties/Frame_RahmenFuellung.h"

#include "document/FeldFlaeche.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/Basics.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "properties/Frame_Rahmen3.h"

#include <QtGui/QFont>

namespace {

constexpr int32_t RahmenWidth = 349;
constexpr int32_t RahmenHeight = 262;
constexpr int32_t FuellungHeight = 65;
constexpr int32_t DrehenHeight = 20;

} // namespace

TFraRahmenFuellung::TFraRahmenFuellung(QWidget* AOwner) : QWidget(AOwner)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    // Before scaling the height is 262 + 4 + 65 + 6 + 20 = 357, with the fill frame at 266 and the
    // check box at 337. The widget is still hidden, so Qt holds the resize event back until it is
    // shown, when the children that resizeEvent uses exist.
    resize(ScaleDpi(RahmenWidth), ScaleDpi(RahmenHeight + 4 + FuellungHeight + 6 + DrehenHeight));

    FFraRahmen = new TFraRahmen3(this);
    FFraFuellung = new TFraFuellung3(this);
    FCBDrehen = new TMyCheckBox(this);
    FCBDrehen->setText(QStringLiteral("Rahmen und Füllung mit dem Objekt drehen"));

    FFraRahmen->OnChange = [this](QObject*) { RahmenChanged(); };
    FFraFuellung->OnChange = [this](QObject*) { FuellungChanged(); };
    // clicked, unlike toggled, is not emitted by the setChecked call in SetFeld.
    QObject::connect(FCBDrehen, &QAbstractButton::clicked, this, [this] { DrehenClick(); });
}

TFraRahmenFuellung::~TFraRahmenFuellung()
{
    // The child widgets are destroyed later, by the QWidget base, so their callbacks into this
    // object are cut first.
    FUpdating = true;
    FFraRahmen->OnChange = nullptr;
    FFraFuellung->OnChange = nullptr;
}

void TFraRahmenFuellung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int32_t w = width();
    FFraRahmen->setGeometry(0, 0, w, ScaleDpi(RahmenHeight));
    FFraFuellung->setGeometry(0, ScaleDpi(RahmenHeight + 4), w, ScaleDpi(FuellungHeight));
    FCBDrehen->setGeometry(ScaleDpi(8), ScaleDpi(RahmenHeight + 4 + FuellungHeight + 6), w - ScaleDpi(16),
                           ScaleDpi(DrehenHeight));
}

void TFraRahmenFuellung::SetFeld(TFeldFlaeche* Feld)
{
    FUpdating = true;
    // Clears the flag on every way out, including the early return for a null field.
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FUpdating};
    FFeld = Feld;
    if (!Feld) {
        FFraRahmen->SetLineInfo(false, nullptr);
        FFraFuellung->SetFillInfo(nullptr, true, nullptr);
        FCBDrehen->setVisible(false);
        return;
    }
    FFraRahmen->SetLineInfo(Feld->DoOuterFill(), Feld->OuterFill());
    FFraFuellung->SetFillInfo(Feld->InnerFill(), true, nullptr);
    FCBDrehen->setVisible(Feld->CanRotate());
    FCBDrehen->setChecked(Feld->RotateFilling());
}

bool TFraRahmenFuellung::DoFill() const
{
    return FFraRahmen->DoFill();
}

void TFraRahmenFuellung::RahmenChanged()
{
    if (FUpdating || !FFeld)
        return;
    // Stored before the callback, so the listener finds the field up to date.
    FFeld->SetDoOuterFill(FFraRahmen->DoFill());
    if (OnChangeRahmen)
        OnChangeRahmen(this);
}

void TFraRahmenFuellung::FuellungChanged()
{
    if (FUpdating || !FFeld)
        return;
    if (OnChangeFuellung)
        OnChangeFuellung(this);
}

void TFraRahmenFuellung::DrehenClick()
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetRotateFilling(FCBDrehen->isChecked());
    if (OnChangeDrehen)
        OnChangeDrehen(this);
}
