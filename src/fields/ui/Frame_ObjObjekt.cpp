/*
 * Shows a field's embedded object by way of a container that belongs to the frame. SetInfos copies
 * the field's object into that container, and ContainerChanged copies it back whenever the
 * container reports a change. FUpdating closes the way back while loading, so that showing an
 * object does not count as editing it.
 */
#include "fields/ui/Frame_ObjObjekt.h"

#include "fields/FeldObjekt.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/ole/OleContainer.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QPushButton>

TFraObjObjekt::TFraObjObjekt(QWidget* AOwner) : QFrame(AOwner), FOLEContainer(std::make_unique<TOleContainer>())
{
    resize(ScaleDpi(440), ScaleDpi(270));
    BtnBearbeiten = new QPushButton(QStringLiteral("Objekt bearbeiten ..."), this);
    BtnBearbeiten->setGeometry(Scaled(12, 12, 300, 28));
    BtnDatei = new QPushButton(QStringLiteral("Neues Objekt erzeugen und einfügen ..."), this);
    BtnDatei->setGeometry(Scaled(12, 46, 300, 28));
    BtnZwischenablage = new QPushButton(QStringLiteral("Objekt aus Zwischenablage einfügen"), this);
    BtnZwischenablage->setGeometry(Scaled(12, 80, 300, 28));
    BtnLoeschen = new QPushButton(QStringLiteral("Objekt entfernen"), this);
    BtnLoeschen->setGeometry(Scaled(12, 114, 300, 28));
    // No object server, insert dialog or clipboard format for objects exists here: a stored
    // object is never run.
    BtnBearbeiten->setEnabled(false);
    BtnDatei->setEnabled(false);
    BtnZwischenablage->setEnabled(false);
    BtnLoeschen->setEnabled(false);
    GBAnzeige = new TPelGroupBox(this);
    GBAnzeige->setTitle(QStringLiteral("Anzeige des Objektes:"));
    GBAnzeige->setGeometry(Scaled(12, 156, 412, 80));
    RBScale = MakeRadio(GBAnzeige, QStringLiteral("Seitenverhältnis beibehalten"), 12, 22, 380);
    RBStretch = MakeRadio(GBAnzeige, QStringLiteral("Komplett ausfüllend (sofern möglich)"), 12, 48, 380);

    FOLEContainer->OnChanged = [this] { ContainerChanged(); };
    QObject::connect(BtnLoeschen, &QPushButton::clicked, this, [this] { BtnLoeschenClick(); });
    QObject::connect(RBScale, &QRadioButton::clicked, this, [this] { StretchClick(); });
    QObject::connect(RBStretch, &QRadioButton::clicked, this, [this] { StretchClick(); });
}

// The container is a member and outlives this body, so its callback is removed first; otherwise a
// notification during its destruction would reach a frame that is already being taken apart.
TFraObjObjekt::~TFraObjObjekt()
{
    FOLEContainer->OnChanged = nullptr;
    FFeld = nullptr;
}

// The caption and the buttons are derived from the container and therefore follow the copy.
// ReportCaption does not look at FUpdating, so the owner gets the new caption on loading too. With
// a null Feld the display stays as it was.
void TFraObjObjekt::SetInfos(TFeldObjekt* Feld)
{
    const TLadeFlag loading(FUpdating);
    FFeld = Feld;
    if (!FFeld)
        return;
    (FFeld->Stretch() ? RBStretch : RBScale)->setChecked(true);
    CopyOleObject(*FFeld->OLEObject(), *FOLEContainer);
    ReportCaption();
    EnableButtons();
}

void TFraObjObjekt::ReportCaption()
{
    if (!OnChangeCaption)
        return;
    QString text = QStringLiteral("Informationen zum Objekt (OLE): ");
    // Without an object the text ends after the colon.
    if (FOLEContainer->Holding())
        text += FOLEContainer->OleClassName();
    OnChangeCaption(this, text);
}

void TFraObjObjekt::EnableButtons()
{
    BtnZwischenablage->setEnabled(FOLEContainer->CanPaste());
    BtnLoeschen->setEnabled(FOLEContainer->Holding());
}

// Every change of the frame's object reaches the field at once.
void TFraObjObjekt::ContainerChanged()
{
    if (FUpdating || !FFeld)
        return;
    // The field needs the new object before ObjektChanged tells it to react, and the owner is told
    // last.
    CopyOleObject(*FOLEContainer, *FFeld->OLEObject());
    FFeld->ObjektChanged();
    if (OnObjektChanged)
        OnObjektChanged(this);
}

// The field is not written here; that is left to the container's OnChanged and thus to
// ContainerChanged.
void TFraObjObjekt::BtnLoeschenClick()
{
    FOLEContainer->DestroyObject();
    BtnBearbeiten->setEnabled(false);
    BtnLoeschen->setEnabled(false);
    ReportCaption();
}

// Both radio buttons end here, so the state is read from RBStretch instead of from the sender.
void TFraObjObjekt::StretchClick()
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetStretch(RBStretch->isChecked());
    if (OnObjektChanged)
        OnObjektChanged(this);
}
