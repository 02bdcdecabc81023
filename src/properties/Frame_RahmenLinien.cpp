/*
 * Edits the form kind, roundings, bulges and lines of one TRahmenInfos through parts stacked in a
 * scrolling box. SetInfos loads the model into the controls under FUpdating, which keeps the
 * handlers from writing back. After that a handler writes its value into the model, adjusts the
 * parts where needed and calls Changed. UpdateTeile picks the visible parts from the form kind,
 * and ReAlign stacks them in the order of FTeile.
 */
#include "properties/Frame_RahmenLinien.h"

#include "fields/RahmenLinie.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_Linien.h"
#include "properties/Frame_Rundungen.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

constexpr int32_t RLBreite = 420;
constexpr int32_t RLHoehe = 330;

TMyCheckBox* MakeRLCheck(TPelPanel* Panel, const QString& Caption, int32_t W)
{
    auto* box = new TMyCheckBox(Panel);
    box->setText(Caption);
    box->setGeometry(Scaled(4, 4, W, 20));
    return box;
}

// Runs Action after each resize of the watched widget.
class TResizeWatch : public QObject
{
public:
    // The watched widget becomes the parent, so the filter is deleted along with it and needs no
    // other owner.
    TResizeWatch(QWidget* Watched, std::function<void()> Action) : QObject(Watched), FAction(std::move(Action))
    {
        Watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize)
            FAction();
        // The base returns false, so the event still reaches the watched widget.
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FAction;
};

} // namespace

TFraRahmenLinien::TFraRahmenLinien(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

TFraRahmenLinien::~TFraRahmenLinien()
{
    // The controls outlive this body and are deleted by the base class; a signal from one of them
    // now ends at the handlers' first check.
    FUpdating = true;
    FInfos = nullptr;
}

void TFraRahmenLinien::CreateControls()
{
    resize(ScaleDpi(RLBreite), ScaleDpi(RLHoehe));
    LbRahmenTyp = MakeLabel(this, QStringLiteral("Rahmentyp:"), 4, 8, 80);
    CBRahmenTyp = new TMyComboBox(this);
    CBRahmenTyp->SetStyle(csDropDownList);
    CBRahmenTyp->setGeometry(Scaled(88, 4, 220, 22));

    SBTeile = new QScrollArea(this);
    SBTeile->setFrameShape(QFrame::NoFrame);
    SBTeile->setGeometry(Scaled(0, 32, RLBreite, RLHoehe - 32));
    // With the bar permanently shown, the viewport's width does not depend on the content's
    // height, so ReAlign cannot change the width it has just read.
    SBTeile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SBTeile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    // The scroll area takes ownership of content, and with it the parts created below.
    SBTeile->setWidget(content);
    // ReAlign sets the content's size itself, so the scroll area must not.
    SBTeile->setWidgetResizable(false);

    FraRundungen = new TFraRundungen(content);
    FraBuchtung = new TFraBuchtung(content);
    FraLinien = new TFraLinien(content);
    PnLinienAnz = MakePanel(content, 0, 0, RLBreite, 28);
    CBLinienAnz = MakeRLCheck(PnLinienAnz, QStringLiteral("Linien anzeigen:"), 200);
    PnAlteForm = MakePanel(content, 0, 0, RLBreite, 28);
    CBAlteForm = MakeRLCheck(PnAlteForm, QStringLiteral("Alte Form (wie in Vorgängerversion) ausgeben"), 360);
    // Starting order from top to bottom; MoveToTop changes it later. A new part must be listed
    // here, or ReAlign will never place it.
    FTeile = {FraRundungen, FraBuchtung, FraLinien, PnLinienAnz, PnAlteForm};
    FraRundungen->hide();
    FraBuchtung->hide();
    PnLinienAnz->hide();
    PnAlteForm->hide();

    CBRahmenTyp->OnChange = [this](QObject*) { RahmenTypChange(); };
    // toggled also fires on setChecked, which is why both SetInfos overloads load under FUpdating.
    connect(CBAlteForm, &QCheckBox::toggled, this, [this] { AlteFormClick(); });
    connect(CBLinienAnz, &QCheckBox::toggled, this, [this] { LinienAnzClick(); });
    // the viewport takes its size only when the box is laid out, maybe after the frame's resize
    new TResizeWatch(SBTeile->viewport(), [this] { ReAlign(); });
    ReAlign();
}

void TFraRahmenLinien::AddFormTyp(const QString& Caption, TFormTyp Form)
{
    // The form value itself is stored in the object pointer, which points to nothing. Load
    // searches with the same cast and RahmenTypChange casts back, so the three must stay alike.
    CBRahmenTyp->Items().AddObject(Caption, reinterpret_cast<void*>(intptr_t(Form)));
}

void TFraRahmenLinien::SetOnChange(TNotify Value)
{
    FOnChange = Value;
    // The sub-frames get the handler itself, so their changes do not pass through Changed().
    FraRundungen->OnChange = Value;
    FraBuchtung->OnChange = Value;
    FraLinien->OnChange = Value;
}

void TFraRahmenLinien::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    FraRundungen->SetOnRangeError(Value);
    FraBuchtung->SetOnRangeError(Value);
    FraLinien->OnRangeError = Value;
}

void TFraRahmenLinien::Load(TRahmenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten)
{
    FInfos = Infos;
    TRahmenForm* form = FInfos->Form();
    CBRahmenTyp->SetItemIndex(
        CBRahmenTyp->Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(form->Form()))));
    FraRundungen->SetInfos(&form->Rundungen(), form->Form() == ftRoundRect);
    FraBuchtung->SetInfos(&form->Buchtungen(), NurAusbuchtung, NurObenUndUnten);
    FraLinien->SetInfos(FInfos);
}

void TFraRahmenLinien::SetInfos(TRahmenInfos* Infos)
{
    // Null is ignored rather than unloading: the previous infos stay in FInfos and on display.
    if (!Infos)
        return;
    TLadeFlag loading(FUpdating);
    Load(Infos, false, false);
    CBAlteForm->setChecked(Infos->Form()->Alt6EckForm());
    PnLinienAnz->hide();
    // Undoes a disabled state left by the other overload, whose switch is hidden here.
    FraLinien->SetEnabled(true);
    UpdateTeile();
}

void TFraRahmenLinien::SetInfos(TRahmenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten)
{
    if (!Infos)
        return;
    TLadeFlag loading(FUpdating);
    Load(Infos, NurAusbuchtung, NurObenUndUnten);
    PnLinienAnz->show();
    CBLinienAnz->setChecked(Infos->LinienAnz());
    FraLinien->SetEnabled(Infos->LinienAnz());
    UpdateTeile();
}

void TFraRahmenLinien::UpdateTeile()
{
    if (!FInfos)
        return;
    const TFormTyp form = FInfos->Form()->Form();
    FraRundungen->ChangeTyp(form == ftRoundRect);
    FraLinien->ChangeFormTyp();
    switch (form) {
    case ftRechteck:
    case ftOval:
    case ftEllipse:
        FraRundungen->hide();
        FraBuchtung->hide();
        PnAlteForm->hide();
        break;
    case ftRoundRect:
    case ftAchteck:
        // No move is needed: the only parts that can get ahead of the roundings are the bulge
        // frame and the old-form panel, both hidden for these kinds.
        FraRundungen->show();
        FraBuchtung->hide();
        PnAlteForm->hide();
        break;
    case ftSechseckH:
    case ftSechseckV:
        FraRundungen->hide();
        FraBuchtung->hide();
        PnAlteForm->show();
        MoveToTop(PnAlteForm);
        break;
    case ftKissen:
    case ftZylinder:
        FraRundungen->hide();
        FraBuchtung->show();
        PnAlteForm->hide();
        MoveToTop(FraBuchtung);
        break;
    // Other kinds keep the visibility left by the previous one.
    default:
        break;
    }
    ReAlign();
}

void TFraRahmenLinien::MoveToTop(QWidget* Part)
{
    auto it = std::find(FTeile.begin(), FTeile.end(), Part);
    // Rotating one element to the front keeps the others in order: A B C D E with D moved becomes
    // D A B C E.
    if (it != FTeile.end())
        std::rotate(FTeile.begin(), it, it + 1);
}

void TFraRahmenLinien::ReAlign()
{
    const int32_t w = SBTeile->viewport()->width();
    int32_t y = 0;
    for (QWidget* part : FTeile) {
        // isHidden asks whether the part itself was hidden. isVisible would be false for every
        // part while the frame is not yet on screen, and nothing would be laid out.
        if (part->isHidden())
            continue;
        part->setGeometry(0, y, w, part->height());
        // Visible parts of heights 28 and 100 land at 0 and 28, giving content 128 high.
        y += part->height();
    }
    SBTeile->widget()->resize(w, std::max(y, 1));
}

void TFraRahmenLinien::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // A frame lower than the 32-unit head row gives the box height 0, not a negative one.
    SBTeile->setGeometry(0, ScaleDpi(32), width(), std::max(0, height() - ScaleDpi(32)));
    ReAlign();
}

void TFraRahmenLinien::showEvent(QShowEvent* e)
{
    QFrame::showEvent(e);
    ReAlign();
}

void TFraRahmenLinien::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

void TFraRahmenLinien::RahmenTypChange()
{
    if (FUpdating || !FInfos)
        return;
    const int32_t index = CBRahmenTyp->ItemIndex();
    if (index < 0)
        return;
    // The model changes first, because UpdateTeile reads the form back from it and the listener
    // should see the finished state.
    FInfos->Form()->SetForm(TFormTyp(reinterpret_cast<intptr_t>(CBRahmenTyp->Items().Objects(index))));
    UpdateTeile();
    Changed();
}

void TFraRahmenLinien::AlteFormClick()
{
    if (FUpdating || !FInfos)
        return;
    FInfos->Form()->SetAlt6EckForm(CBAlteForm->isChecked());
    Changed();
}

void TFraRahmenLinien::LinienAnzClick()
{
    if (FUpdating || !FInfos)
        return;
    FInfos->SetLinienAnz(CBLinienAnz->isChecked());
    FraLinien->SetEnabled(FInfos->LinienAnz());
    Changed();
}
