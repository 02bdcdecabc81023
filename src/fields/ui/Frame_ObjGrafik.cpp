/*
 * Loads a graphic into the shown field from a file or the clipboard, and switches between keeping
 * its proportions and filling the field completely. The file dialog is a function the program
 * installs once through SetGrafikDateiWahl, shared by all frames of this type. User actions write
 * directly to the field and then raise OnGrafikChanged.
 */
#include "fields/ui/Frame_ObjGrafik.h"

#include "document/FeldGrafik.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QPushButton>

namespace {

// A function-local static is created on first use, so the dialog can be installed at any point
// during startup.
TGrafikDateiWahl& GrafikWahl()
{
    static TGrafikDateiWahl wahl;
    return wahl;
}

} // namespace

void SetGrafikDateiWahl(TGrafikDateiWahl Wahl)
{
    GrafikWahl() = std::move(Wahl);
}

TFraObjGrafik::TFraObjGrafik(QWidget* AOwner) : QFrame(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(200));
    BtnDatei = new QPushButton(QStringLiteral("Grafik aus Datei laden ..."), this);
    BtnDatei->setGeometry(Scaled(12, 12, 200, 30));
    BtnZwischenablage = new QPushButton(QStringLiteral("Grafik aus Zwischenablage"), this);
    BtnZwischenablage->setGeometry(Scaled(224, 12, 200, 30));
    BtnZwischenablage->setEnabled(false);
    GBAnzeige = new TPelGroupBox(this);
    GBAnzeige->setTitle(QStringLiteral("Anzeige der Grafik:"));
    GBAnzeige->setGeometry(Scaled(12, 56, 412, 80));
    RBScale = MakeRadio(GBAnzeige, QStringLiteral("Seitenverhältnis beibehalten"), 12, 22, 380);
    RBStretch = MakeRadio(GBAnzeige, QStringLiteral("Komplett ausfüllend"), 12, 48, 380);

    QObject::connect(BtnDatei, &QPushButton::clicked, this, [this] { BtnDateiClick(); });
    QObject::connect(BtnZwischenablage, &QPushButton::clicked, this, [this] { BtnZwischenablageClick(); });
    QObject::connect(RBScale, &QRadioButton::clicked, this, [this] { StretchClick(); });
    QObject::connect(RBStretch, &QRadioButton::clicked, this, [this] { StretchClick(); });
    // The connection ends with the frame.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        QObject::connect(clipboard, &QClipboard::dataChanged, this, [this] { UpdateClipboardButton(); });
    UpdateClipboardButton();
}

// Makes a late handler return before it reaches the field.
TFraObjGrafik::~TFraObjGrafik()
{
    FFeld = nullptr;
    FUpdating = true;
}

// Runs once at construction and again on each clipboard change.
void TFraObjGrafik::UpdateClipboardButton()
{
    BtnZwischenablage->setEnabled(ExtClipboard()->HasMetafile());
}

// With a null field the radio buttons keep their last state.
void TFraObjGrafik::SetInfos(TFeldGrafik* Feld)
{
    const TLadeFlag loading(FUpdating);
    FFeld = Feld;
    if (FFeld)
        (FFeld->Stretch() ? RBStretch : RBScale)->setChecked(true);
}

void TFraObjGrafik::GrafikChanged()
{
    if (OnGrafikChanged)
        OnGrafikChanged(this);
}

void TFraObjGrafik::BtnDateiClick()
{
    QString fileName;
    // The order matters: an empty std::function would throw when called, so it is tested first. A
    // cancelled dialog or an empty name leaves the field unchanged.
    if (!FFeld || !GrafikWahl() || !GrafikWahl()(QStringLiteral("Grafik auswählen ..."), fileName) ||
        fileName.isEmpty())
        return;
    FFeld->LoadFromFile(fileName);
    GrafikChanged();
}

void TFraObjGrafik::BtnZwischenablageClick()
{
    // Asks the clipboard again, because its contents may have changed since the button was
    // enabled.
    if (!FFeld || !ExtClipboard()->HasMetafile())
        return;
    FFeld->LoadFromClipboard();
    GrafikChanged();
}

// Serves both radio buttons; the state of RBStretch alone gives the new value.
void TFraObjGrafik::StretchClick()
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetStretch(RBStretch->isChecked());
    GrafikChanged();
}
