/*
 * Edits one side segment of a segmented frame in place and can put it back. SetInfos takes the
 * segment and its opposite, keeps a copy of each, and fills the combo from FSections, whose order
 * the combo shares. Later choices go straight into the live segment, the output mode into both
 * segments. An edit ends with Apply, which drops the copies, or Cancel, which writes them back.
 */
#include "fields/ui/Frame_SR_Seite.h"

#include "foundation/FlagGuard.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

TFraSR_Seite::TFraSR_Seite(QWidget* AOwner) : TFraSR_Segment(AOwner)
{
    setObjectName(QStringLiteral("FraSR_Seite"));
    LblHinweis = new QLabel(
        QStringLiteral("Die folgende Angabe wirkt sich auch auf das\r\njeweils gegenüberliegende Segment aus:"), this);
    SetScaledGeometry(LblHinweis, 8, 210, 314, 32);
    PnAusgabe = MakePanel(this, 8, 244, 314, 26);
    PnAusgabe->setObjectName(QStringLiteral("PnAusgabe"));
    MakeLabel(PnAusgabe, QStringLiteral("Ausgabe:"), 0, 4, 60);
    RBStretch = new QRadioButton(QStringLiteral("Gestreckt"), PnAusgabe);
    RBStretch->setObjectName(QStringLiteral("RBStretch"));
    SetScaledGeometry(RBStretch, 70, 3, 100, 20);
    RBRepeat = new QRadioButton(QStringLiteral("Wiederholen"), PnAusgabe);
    RBRepeat->setObjectName(QStringLiteral("RBRepeat"));
    SetScaledGeometry(RBRepeat, 176, 3, 120, 20);
    QObject::connect(RBStretch, &QRadioButton::clicked, this, [this] { SetStretch(true); });
    QObject::connect(RBRepeat, &QRadioButton::clicked, this, [this] { SetStretch(false); });
    SetScaledGeometry(BtnUebernehmen, 126, 280, 94, 25);
    SetScaledGeometry(BtnVerwerfen, 228, 280, 94, 25);
    resize(ScaleDpi(330), ScaleDpi(313));
}

TFraSR_Seite::~TFraSR_Seite() = default;

TSRSegmentInfo* TFraSR_Seite::Infos() const
{
    return FInfos;
}

void TFraSR_Seite::SetInfos(TSegmentRahmen* Rahmen, TSRSegmentSide* Infos, TSRSegmentSide* Opposite)
{
    FRahmen = Rahmen;
    FInfos = Infos;
    FOpposite = Opposite;
    FOldInfos = Infos ? std::make_unique<TSRSegmentSide>(*Infos) : nullptr;
    FOldOpposite = Opposite ? std::make_unique<TSRSegmentSide>(*Opposite) : nullptr;
    // FUpdate stays set while the combo and radios are filled, so SetStretch does not take loading
    // for an edit.
    TFlagGuard guard(FUpdate);
    CBBmpSource->clear();
    FSections.clear();
    if (!Infos || !Rahmen)
        return;
    // Top and bottom segments lie along the columns, left and right ones along the rows, so the
    // matching count decides what is offered.
    const bool horizontal = Infos->SideType() == srstTop || Infos->SideType() == srstBottom;
    const int32_t count = horizontal ? Rahmen->SegmentCols() : Rahmen->SegmentRows();
    // A count of 3 offers None, Near3, Far3; 4 offers None and the pairs 2 and 4; 5 offers None
    // and the pairs 2, 3 and 4.
    FSections.push_back(srssNone);
    if (count > 3)
        FSections.insert(FSections.end(), {srssNear2, srssFar2});
    if (count == 3 || count == 5)
        FSections.insert(FSections.end(), {srssNear3, srssFar3});
    if (count > 3)
        FSections.insert(FSections.end(), {srssNear4, srssFar4});
    for (TSRSideSection s : FSections)
        CBBmpSource->addItem(s == srssNone ? QStringLiteral("Nichts") : Rahmen->GetSideSection(Infos->SideType(), s));
    for (size_t i = 0; i < FSections.size(); ++i)
        if (FSections[i] == Infos->Section())
            CBBmpSource->setCurrentIndex(int(i));
    ShowInfos();
    (Infos->Stretch() ? RBStretch : RBRepeat)->setChecked(true);
}

void TFraSR_Seite::SourceChanged(int32_t Index)
{
    // FSections is empty unless SetInfos got both a frame and a segment, so this bounds test also
    // keeps a null FInfos from being used.
    if (Index >= 0 && size_t(Index) < FSections.size())
        FInfos->SetSection(FSections[size_t(Index)]);
}

void TFraSR_Seite::SetStretch(bool Value)
{
    if (FUpdate || !FInfos)
        return;
    FInfos->SetStretch(Value);
    if (FOpposite)
        FOpposite->SetStretch(Value);
    Changed();
}

void TFraSR_Seite::Apply()
{
    FOldInfos.reset();
    FOldOpposite.reset();
}

void TFraSR_Seite::Cancel()
{
    // After Apply the copies are gone, so a later Cancel changes nothing.
    if (FInfos && FOldInfos)
        FInfos->Assign(*FOldInfos);
    if (FOpposite && FOldOpposite)
        FOpposite->Assign(*FOldOpposite);
    FOldInfos.reset();
    FOldOpposite.reset();
}
