/*
 * Builds the property dialog of a picture field from five pages and connects them to the field
 * being edited. LoadFrames fills the pages from that field, and their callbacks report changes
 * through RefreshFeld or EnableStrip. For a new field, FirstActions asks for the picture source
 * first.
 */
#include "fields/ui/FeldBildDlg.h"

#include "properties/FieldDlgKindImpl.h"

#include "fields/FeldBild.h"
#include "fields/ui/Frame_Bild.h"
#include "foundation/HelpContexts.h"
#include "pictures/BildInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "properties/DlgOptions.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Schatten.h"

#include <QtWidgets/QPushButton>

TDlgFeldBild::TDlgFeldBild(QWidget* AParent) : TFeldDlgBasis(std::make_unique<TFeldBild>(), AParent)
{
    setObjectName(QStringLiteral("DlgFeldBild"));
    setWindowTitle(QStringLiteral("Eigenschaften des Bildes:"));
    FormHelpContext = HelpCtx::Bild;

    FraBild = new TFraBild();
    FraBildAusrichtung = new TFraBildAusrichtung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Eigenschaften des Bildes"), -1, HelpCtx::Bild, FraBild);
    AddPage(QStringLiteral("Ausrichtung"), -1, HelpCtx::BildAusrichtung, FraBildAusrichtung);
    AddPage(QStringLiteral("Bildschatten"), 274, HelpCtx::Bildschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    FraBild->OnChanged = [this](QObject*) { RefreshFeld(); };
    FraBild->OnTextChanged = [this](QObject*) { EnableStrip(this); };
    FraBildAusrichtung->OnChanged = [this](QObject*) { RefreshFeld(); };
    FraSchatten->OnChange = [this](QObject*) { RefreshFeld(); };
    WirePositionFrame(this, FraLageGroesse, [this] { RefreshFeld(); });
    FraEinrastpunkt->OnChanged = [this](QObject*) { EnableStrip(this); };
    // Comes last, when all pages and their callbacks are in place.
    FormCreate();
}

TDlgFeldBild::~TDlgFeldBild() = default;

TFeldBild* TDlgFeldBild::Feld() const
{
    // The cast is unchecked and relies on this dialog being given picture fields only. A null
    // pointer stays null, so callers test for it.
    return static_cast<TFeldBild*>(FOrgFeld);
}

void TDlgFeldBild::SetFramesDocument(TQorDocument* Document)
{
    FraBild->SetDocument(Document);
}

void TDlgFeldBild::LoadFrames()
{
    TFeldBild* feld = Feld();
    if (!feld)
        return;
    FraBild->BtnBild->setFocus();
    FraBild->SetInfos(feld->BildInfos());
    FraBildAusrichtung->SetInfos(feld);
    FraSchatten->SetInfos(feld->Schatten());
    // Without a Bereich these two pages are not loaded and keep what they showed before.
    if (feld->Bereich()) {
        FraLageGroesse->SetFeld(feld, false);
        FraEinrastpunkt->SetFeld(feld);
    }
}

void TDlgFeldBild::FirstActions()
{
    TFeldBild* feld = Feld();
    if (!feld || !feld->IstNeu())
        return;
    // Its result is not evaluated: both invalidations and FieldEdited follow however the dialog
    // ends.
    TDlgBildQuelle::Execute(feld->BildInfos(), Document());
    feld->BildInfos()->Invalidate();
    feld->Invalidate();
    FieldEdited(DlgAutoUpdate());
}

// Generates the template's members for this dialog and field pair here, where both types are
// complete and the implementation header is included.
template class TFieldDlgKind<TDlgFeldBild, TFeldBild>;
