/*
 * Builds the property dialog of a graphic field with five pages and keeps it in step with the
 * field. LoadFrames pushes the field into the frames, and their callbacks lead back to
 * RefreshFeld. FirstActions may start the choice of a file right away when there is nothing to
 * show yet.
 */
#include "fields/ui/FeldGrafikDlg.h"

#include "properties/FieldDlgKindImpl.h"

#include "document/FeldGrafik.h"
#include "fields/ui/Frame_ObjGrafik.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/HelpContexts.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

#include <QtWidgets/QPushButton>

TDlgFeldGrafik::TDlgFeldGrafik(QWidget* AParent) : TFeldDlgBasis(std::make_unique<TFeldGrafik>(), AParent)
{
    setObjectName(QStringLiteral("DlgFeldGrafik"));
    setWindowTitle(QStringLiteral("Eigenschaften des Grafik-Objektes:"));
    FormHelpContext = HelpCtx::Grafik;

    FraObjGrafik = new TFraObjGrafik();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    // The order of these calls gives the indexes 0 to 4; PageNeedsBereich relies on shadow being 2
    // and position being 3.
    AddPage(QStringLiteral("Eigenschaften der Grafik"), -1, HelpCtx::Grafik, FraObjGrafik);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Objektschatten"), 274, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe der Grafik"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    FraObjGrafik->OnGrafikChanged = [this](QObject*) { RefreshFeld(); };
    WireFlaecheFrames(this, FraRahmenFuellung, FraSchatten, FraLageGroesse, FraEinrastpunkt,
                      [this] { RefreshFeld(); });
    FormCreate();
}

TDlgFeldGrafik::~TDlgFeldGrafik() = default;

TFeldGrafik* TDlgFeldGrafik::Feld() const
{
    return static_cast<TFeldGrafik*>(FOrgFeld);
}

void TDlgFeldGrafik::LoadFrames()
{
    TFeldGrafik* feld = Feld();
    if (!feld)
        return;
    // A field without a region is not passed to the position frame, while the other frames are
    // loaded regardless.
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, false);
    FraObjGrafik->SetInfos(feld);
    LoadFlaecheFrames(feld, FraRahmenFuellung, FraSchatten, FraEinrastpunkt);
}

void TDlgFeldGrafik::FirstActions()
{
    // The button state is brought up to date first. The click then needs three things at once: a
    // field, no graphic in it and no metafile on the clipboard. An empty field with a metafile
    // waiting therefore opens no chooser.
    FraObjGrafik->UpdateClipboardButton();
    if (Feld() && !Feld()->HasGraphic() && !ExtClipboard()->HasMetafile())
        FraObjGrafik->BtnDatei->click();
}

template class TFieldDlgKind<TDlgFeldGrafik, TFeldGrafik>;
