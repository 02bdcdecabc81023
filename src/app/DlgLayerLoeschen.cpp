/*
 * Asks whether the objects of a layer about to be deleted move to another layer or go with it. The
 * static Execute builds a fresh dialog for each question, fills in the object count and the layers
 * to choose from, and turns the answer into a return value and a target layer. Nothing is moved or
 * deleted here; that is left to the caller.
 */
#include "app/DlgLayerLoeschen.h"

#include "controls/InfoLabel.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "foundation/StringList.h"
#include "foundation/widgets/DataComboBox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

TDlgLayerLoeschen::TDlgLayerLoeschen(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgLayerLoeschen"));
    setWindowTitle(QStringLiteral("Ebene löschen ..."));
    auto* Column = new QVBoxLayout(this);
    FLText = new TFormatLabel(this);
    FLText->setObjectName(QStringLiteral("FLText"));
    FLText->SetFormat(QStringLiteral("Auf der Ebene, die Sie löschen wollen, befinden sich noch %d Objekte.\r\n"
                                     "Was soll mit diesen Objekten beim Löschen passieren?"));
    FLText->setMinimumSize(420, 36);
    Column->addWidget(FLText);
    RBObjekteVerschieben = new QRadioButton(QStringLiteral("Alle Objekte dieser Ebene zu folgender Ebene verschieben:"), this);
    RBObjekteVerschieben->setObjectName(QStringLiteral("RBObjekteVerschieben"));
    RBObjekteVerschieben->setChecked(true);
    Column->addWidget(RBObjekteVerschieben);
    CBLayer = new TDataComboBox(this);
    CBLayer->setObjectName(QStringLiteral("CBLayer"));
    Column->addWidget(CBLayer);
    RBObjekteLoeschen = new QRadioButton(QStringLiteral("Alle Objekte dieser Ebene ebenfalls löschen."), this);
    RBObjekteLoeschen->setObjectName(QStringLiteral("RBObjekteLoeschen"));
    Column->addWidget(RBObjekteLoeschen);
    auto* Buttons = new QDialogButtonBox(this);
    QPushButton* Ok = Buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    Ok->setObjectName(QStringLiteral("BtnOK"));
    Ok->setDefault(true);
    Buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BtnAbbrechen"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the button was checked; the list starts enabled, so the two agree from the
    // beginning.
    connect(RBObjekteVerschieben, &QRadioButton::toggled, CBLayer, &QWidget::setEnabled);
    Column->addWidget(Buttons);
}

bool TDlgLayerLoeschen::Execute(TLayer* DelLayer, TLayer*& ToLayer)
{
    // Cleared up front, so it is null after a cancel as well as after the choice to delete. The
    // caller has to look at the return value to tell the two apart.
    ToLayer = nullptr;
    TDlgLayerLoeschen Dlg(QApplication::activeWindow());
    // Without a layer the text speaks of 0 objects.
    Dlg.FLText->Values({DelLayer ? DelLayer->Count() : 0});
    TStringList Names;
    if (TLayers* L = TLayers::GetAktLayers())
        L->FillStrings(Names, DelLayer);
    // The layer travels as the object behind its name, and Data() hands it back below. Equal names
    // therefore still lead to different layers.
    for (int32_t i = 0; i < Names.Count(); ++i)
        Dlg.CBLayer->Items().AddObject(Names.Strings(i), Names.Objects(i));
    if (Dlg.CBLayer->count() > 0)
        Dlg.CBLayer->setCurrentIndex(0);
    if (Dlg.exec() != QDialog::Accepted)
        return false;
    if (Dlg.RBObjekteVerschieben->isChecked())
        ToLayer = static_cast<TLayer*>(Dlg.CBLayer->Data());
    return true;
}
