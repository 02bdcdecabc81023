/*
 * Builds the controls for a passe-partout's inner fill and optional picture and writes edits
 * straight into the bound object, with no buffer in between. SetInfos hands parts of the object to
 * the child frames and fills the other controls; a user's choice then goes through a handler into
 * the object and on through Changed to OnChanged. The handlers of the lists and the check box
 * return while FUpdating is set or FInfos is null, so loading does not echo back. A confirmed
 * picture dialog is reported separately, through OnImageChanged.
 */
#include "fields/ui/Frame_PPFuellung.h"

#include "fields/FeldPassepartout.h"
#include "fields/ui/FrameParts.h"
#include "fields/ui/Frame_PPInnerSize.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "pictures/ImageInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QComboBox>

namespace {

constexpr int32_t FuellungWidth = 400;

QComboBox* MakeList(QWidget* Parent, const QStringList& Items, int32_t X, int32_t Y)
{
    auto* box = new QComboBox(Parent);
    box->addItems(Items);
    SetScaledGeometry(box, X, Y, 360, 22);
    return box;
}

} // namespace

TFraPPFuellung::TFraPPFuellung(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(FuellungWidth), ScaleDpi(384));
    FraFuellung = new TFraFuellung3(this);
    SetScaledGeometry(FraFuellung, 0, 0, FuellungWidth, 65);
    CPBildAnzeigen = new TPelCheckPanel(this);
    CPBildAnzeigen->SetCaption(QStringLiteral("Zusätzlich ein Bild anzeigen:"));
    SetScaledGeometry(CPBildAnzeigen, 0, 72, FuellungWidth, 310);
    BtnBild = new TImgButton(CPBildAnzeigen);
    BtnBild->SetCaption(QStringLiteral("Bild-Infos"));
    SetScaledGeometry(BtnBild, 12, 24, 110, 25);
    FraImageSize = new TFraPPInnerSize(CPBildAnzeigen);
    FraImageSize->move(ScaleDpi(10), ScaleDpi(56));
    FraImageSize->Init(QStringLiteral("Bild"), QStringLiteral("des Bildes zur inneren Form:"));
    CBImageAspect = MakeList(CPBildAnzeigen,
                             {QStringLiteral("Keine Anpassung des Seitenverhältnis"),
                              QStringLiteral("Seitenverhältnis der äußeren Form an Bild anpassen"),
                              QStringLiteral("Seitenverhältnis der inneren Form an Bild anpassen"),
                              QStringLiteral("Seitenverhältnis des Bildes beibehalten")},
                             12, 214);
    // The data equals the row, 0 to 3, and is what SetBildAspect receives. SetInfos looks the row
    // up by it: a stored aspect outside that range makes findData return -1, and the list shows no
    // selection.
    for (int32_t i = 0; i < CBImageAspect->count(); ++i)
        CBImageAspect->setItemData(i, i);
    PnAusrichtung = MakePanel(CPBildAnzeigen, 12, 242, 370, 60);
    CBBildHAusr = MakeList(PnAusrichtung,
                           {QStringLiteral("Objekt an linken Feldrand"), QStringLiteral("Objekt horizontal zentrieren"),
                            QStringLiteral("Objekt an rechten Feldrand")},
                           0, 2);
    CBBildVAusr = MakeList(PnAusrichtung,
                           {QStringLiteral("Objekt an oberen Feldrand"), QStringLiteral("Objekt vertikal zentrieren"),
                            QStringLiteral("Objekt an unteren Feldrand")},
                           0, 32);
    MsgRangeError = MakeRangeErrorMsg(this, QStringLiteral("Der eingegebene Wert muss"));

    FraFuellung->OnChange = [this](QObject*) { Changed(); };
    FraImageSize->OnChanged = [this](QObject*) { Changed(); };
    FraImageSize->SetOnRangeError([this](QObject*, const QString& Min, const QString& Max, const QString&) {
        MsgRangeError->ExecuteParams(QStringList{Min, Max});
    });
    QObject::connect(BtnBild, &QAbstractButton::clicked, this, [this] { BtnBildClick(); });
    // OnChecked stores the tick; OnChange only re-evaluates the alignment panel, which also
    // depends on this panel being enabled.
    CPBildAnzeigen->OnChecked = [this](QObject*) { BildAnzeigenClick(); };
    CPBildAnzeigen->OnChange = [this](QObject*) { EnableAusrichtung(); };
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so filling the lists
    // in SetInfos does not run these handlers.
    QObject::connect(CBImageAspect, &QComboBox::activated, this, [this](int Index) {
        if (FUpdating || !FInfos)
            return;
        FInfos->SetBildAspect(CBImageAspect->itemData(Index).toInt());
        EnableAusrichtung();
        Changed();
    });
    QObject::connect(CBBildHAusr, &QComboBox::activated, this, [this](int Index) {
        if (FUpdating || !FInfos)
            return;
        FInfos->SetBildHAusr(Index);
        Changed();
    });
    QObject::connect(CBBildVAusr, &QComboBox::activated, this, [this](int Index) {
        if (FUpdating || !FInfos)
            return;
        FInfos->SetBildVAusr(Index);
        Changed();
    });
}

TFraPPFuellung::~TFraPPFuellung()
{
    // The child widgets are deleted by ~QWidget, after this body and after this class's own
    // members are gone. The two callbacks cleared here must not be able to call back into the
    // frame by then.
    FUpdating = true;
    FInfos = nullptr;
    FraFuellung->OnChange = nullptr;
    CPBildAnzeigen->OnChange = nullptr;
}

void TFraPPFuellung::SetInfos(TFeldPassepartout* Infos)
{
    TFlagGuard guard(FUpdating);
    FInfos = Infos;
    // Without an object the child frames are given null too; the other controls keep their last
    // display, and their handlers do nothing.
    if (!Infos) {
        FraFuellung->SetFillInfo(nullptr, true, nullptr);
        FraImageSize->SetInfos(nullptr);
        return;
    }
    FraFuellung->SetFillInfo(&Infos->InnerFill(), true, Infos->Bereich());
    FraImageSize->SetInfos(&Infos->BildSize());
    CPBildAnzeigen->SetChecked(Infos->ZeigeBild());
    CBImageAspect->setCurrentIndex(CBImageAspect->findData(Infos->BildAspect()));
    // Here the row itself is the stored value: 0 left, 1 centred, 2 right, and in the next list 0
    // top, 1 centred, 2 bottom.
    CBBildHAusr->setCurrentIndex(Infos->BildHAusr());
    CBBildVAusr->setCurrentIndex(Infos->BildVAusr());
    EnableAusrichtung();
}

void TFraPPFuellung::EnableAusrichtung()
{
    // The null test has to stand before BildAspect, since the panel can report a change while
    // nothing is bound.
    PnAusrichtung->SetEnabled(CPBildAnzeigen->Enabled() && FInfos && FInfos->BildAspect() == iarAeussere);
}

void TFraPPFuellung::BtnBildClick()
{
    if (!FInfos)
        return;
    // The dialog works on the object's own InnerBild. This path raises OnImageChanged only and
    // does not call Changed.
    if (TDlgBildQuelle::Execute(&FInfos->InnerBild()) && OnImageChanged)
        OnImageChanged(this);
}

void TFraPPFuellung::BildAnzeigenClick()
{
    if (FUpdating || !FInfos)
        return;
    // The tick is stored before the dialog can open. Ticking with an empty picture and confirming
    // raises OnImageChanged and then OnChanged; cancelling leaves the box ticked and raises
    // OnChanged alone.
    const bool on = CPBildAnzeigen->Checked();
    FInfos->SetZeigeBild(on);
    // The box is a change whatever the picture dialog it opens answers.
    if (on && FInfos->InnerBild().GetEmpty())
        BtnBildClick();
    Changed();
}

void TFraPPFuellung::Changed()
{
    if (!FUpdating && FInfos && OnChanged)
        OnChanged(this);
}
