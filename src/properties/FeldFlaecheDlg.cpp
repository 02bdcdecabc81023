#include "properties/FeldFlaecheDlg.h"

#include "document/FeldFlaeche.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/FieldDlgKindImpl.h"

#include <QtWidgets/QMenu>

TDlgFeldFlaeche::TDlgFeldFlaeche(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldFlaeche>(nullptr, nullptr, 0, 0), AParent)
{
    setWindowTitle(QStringLiteral("Eigenschaften der Fläche"));
    setProperty("HelpContext", 88);

    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    AddPage(QStringLiteral("Objektschatten"), 274, 255, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe der Fläche"), 267, 2, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);

    WireFlaecheFrames(this, FraRahmenFuellung, FraSchatten, FraLageGroesse, FraEinrastpunkt,
                      [this] { Changed(); });
    FormCreate();
}

TDlgFeldFlaeche::~TDlgFeldFlaeche() = default;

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

template class TFieldDlgKind<TDlgFeldFlaeche, TFeldFlaeche>;
