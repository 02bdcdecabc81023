/*
 * Edits a plain area field on four pages: frame and filling, shadow, position and size, and snap
 * point. The constructor builds the frames, hands them to pages and connects their changes to
 * Changed; the base class then drives each run and calls LoadFrames for the field being edited.
 */
#include "properties/FeldFlaecheDlg.h"

#include "document/FeldFlaeche.h"
#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

#include <QtWidgets/QMenu>

// The field built here without region serves as the value copy for restoring. FormCreate comes
// last, because it measures the finished pages.
TDlgFeldFlaeche::TDlgFeldFlaeche(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldFlaeche>(nullptr, nullptr, 0, 0), AParent)
{
    setWindowTitle(QStringLiteral("Eigenschaften der Fläche"));
    setProperty("HelpContext", HelpCtx::RahmenFuellung);

    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Objektschatten"), 274, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe der Fläche"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    WireFlaecheFrames(this, FraRahmenFuellung, FraSchatten, FraLageGroesse, FraEinrastpunkt,
                      [this] { Changed(); });
    FormCreate();
}

TDlgFeldFlaeche::~TDlgFeldFlaeche() = default;

// An unchecked cast, valid because this kind is opened for TFeldFlaeche only; null while no field
// is being edited.
TFeldFlaeche* TDlgFeldFlaeche::Feld() const
{
    return static_cast<TFeldFlaeche*>(FOrgFeld);
}

void TDlgFeldFlaeche::LoadFrames()
{
    TFeldFlaeche* feld = Feld();
    if (!feld)
        return;
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    FraLageGroesse->SetFeld(feld, false);
    FraEinrastpunkt->SetFeld(feld);
}

// The single instantiation, matching the extern declaration in the header.
template class TFieldDlgKind<TDlgFeldFlaeche, TFeldFlaeche>;
