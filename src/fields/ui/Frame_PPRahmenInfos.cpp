/*
 * Lays out the rim settings of a passe-partout and passes edits on to the bound object. SetInfos
 * gives the size and fill frames their parts of the object and loads the two line boxes. The line
 * boxes are read back into the object by their handlers, whereas the two frames only report that
 * something changed. All four end in Changed, which stays silent during loading and without an
 * object.
 */
#include "fields/ui/Frame_PPRahmenInfos.h"

#include "fields/FeldPassepartout.h"
#include "fields/ui/FrameParts.h"
#include "fields/ui/Frame_PPInnerSize.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/ExtDlg.h"
#include "graphics/LineStyleBox.h"
#include "graphics/ui/LineStyleBox_Box.h"
#include "properties/FrameLayout.h"

namespace {

constexpr int32_t RahmenWidth = 400;

TLineStyleBox* LineRow(QWidget* Parent, const QString& Caption, int32_t Y)
{
    MakeLabel(Parent, Caption, 8, Y + 4, 100);
    auto* box = new TLineStyleBox(Parent);
    SetScaledGeometry(box, 110, Y, 180, 26);
    // The box passes colour and alpha by reference, so RequestColor edits them in place and its
    // answer tells the box whether anything changed.
    box->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    return box;
}

} // namespace

TFraPPRahmenInfos::TFraPPRahmenInfos(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(RahmenWidth), ScaleDpi(322));
    QLabel* caption = MakeLabel(this, QStringLiteral("Breite des Randes (Bereich zwischen äußerer und innnerer Form):"),
                                8, 4, RahmenWidth - 8);
    // a caption longer than its row takes two, the controls below move down by one
    int32_t dy = 0;
    // With a scale of 1 and a wrapped caption 36 high, dy is 36 - 18 = 18: the frame grows from
    // 322 to 340 and the size frame starts at 42 instead of 24.
    if (caption->sizeHint().width() > caption->width()) {
        caption->setWordWrap(true);
        caption->resize(caption->width(), caption->heightForWidth(caption->width()));
        dy = caption->height() - ScaleDpi(18);
        resize(width(), height() + dy);
    }
    FraInnerSize = new TFraPPInnerSize(this);
    FraInnerSize->move(ScaleDpi(8), ScaleDpi(24) + dy);
    FraFuellung = new TFraFuellung3(this);
    SetScaledGeometry(FraFuellung, 8, 182, RahmenWidth - 16, 65);
    LSBOuterLine = LineRow(this, QStringLiteral("Äußere Linie:"), 256);
    LSBInnerLine = LineRow(this, QStringLiteral("Innere Line:"), 290);
    // The labels made by LineRow are not kept in members, so the controls to shift are found as
    // direct children. The caption stays at the top, and FraInnerSize already has dy in its
    // position; moving it again would leave a gap. With dy at 0 nothing moves.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != caption && w != FraInnerSize && !w->isWindow())
            w->move(w->x(), w->y() + dy);
    MsgRangeError = MakeRangeErrorMsg(this, QStringLiteral("Der eingegebene Wert muss"));

    FraFuellung->OnChange = [this](QObject*) { Changed(); };
    FraInnerSize->OnChanged = [this](QObject*) { Changed(); };
    FraInnerSize->SetOnRangeError([this](QObject*, const QString& Min, const QString& Max, const QString&) {
        MsgRangeError->ExecuteParams(QStringList{Min, Max});
    });
    LSBOuterLine->OnChanged = [this](QObject*) {
        if (FUpdating || !FInfos)
            return;
        // The line must be in the object before Changed, because a listener may read it from
        // there.
        LSBOuterLine->GetInfos(&FInfos->OuterLine());
        Changed();
    };
    LSBInnerLine->OnChanged = [this](QObject*) {
        if (FUpdating || !FInfos)
            return;
        LSBInnerLine->GetInfos(&FInfos->InnerLine());
        Changed();
    };
}

TFraPPRahmenInfos::~TFraPPRahmenInfos()
{
    FUpdating = true;
    FInfos = nullptr;
    // FraFuellung is deleted only in ~QWidget, when OnChanged no longer exists, so its callback is
    // detached here.
    FraFuellung->OnChange = nullptr;
}

void TFraPPRahmenInfos::SetInfos(TFeldPassepartout* Infos)
{
    TFlagGuard guard(FUpdating);
    FInfos = Infos;
    // The line boxes keep their last display; their handlers return because FInfos is null.
    if (!Infos) {
        FraInnerSize->SetInfos(nullptr);
        FraFuellung->SetFillInfo(nullptr, true, nullptr);
        return;
    }
    FraInnerSize->SetInfos(&Infos->InnerSize());
    FraFuellung->SetFillInfo(&Infos->FrameFill(), true, Infos->Bereich());
    LSBOuterLine->SetInfos(&Infos->OuterLine());
    LSBInnerLine->SetInfos(&Infos->InnerLine());
}

void TFraPPRahmenInfos::Changed()
{
    if (!FUpdating && FInfos && OnChanged)
        OnChanged(this);
}
