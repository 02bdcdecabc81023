/*
 * Builds the three-page property dialog of a line field. LoadFrames gives the field to the frames;
 * edits to the line or its position return through RefreshFeld, while raw input and the snap point
 * only switch on the button strip.
 */
#include "fields/ui/FeldLinieDlg.h"

#include "properties/FieldDlgKindImpl.h"

#include "fields/FeldLinie.h"
#include "fields/ui/Frame_ObjLinie.h"
#include "foundation/HelpContexts.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"

TDlgFeldLinie::TDlgFeldLinie(QWidget* AParent) : TFeldDlgBasis(std::make_unique<TFeldLinie>(), AParent)
{
    setObjectName(QStringLiteral("DlgFeldLinie"));
    setWindowTitle(QStringLiteral("Eigenschaften der Linie"));
    FormHelpContext = HelpCtx::Linie;

    FraObjLinie = new TFraObjLinie();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Eigenschaften der Linie"), 10, HelpCtx::Linie, FraObjLinie);
    AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    FraObjLinie->OnLinieChanged = [this](QObject*) { RefreshFeld(); };
    FraObjLinie->OnMusterChanged = [this](QObject*) { RefreshFeld(); };
    // Input that is still being entered enables the strip without a refresh; the redraw follows
    // with OnLinieChanged or OnMusterChanged.
    FraObjLinie->OnChangeInput = [this](QObject*) { EnableStrip(this); };
    WirePositionFrame(this, FraLageGroesse, [this] { RefreshFeld(); });
    FraEinrastpunkt->OnChanged = [this](QObject*) { EnableStrip(this); };
    FormCreate();
}

TDlgFeldLinie::~TDlgFeldLinie() = default;

TFeldLinie* TDlgFeldLinie::Feld() const
{
    // Unchecked cast: FOrgFeld has to be null or a TFeldLinie.
    return static_cast<TFeldLinie*>(FOrgFeld);
}

void TDlgFeldLinie::LoadFrames()
{
    TFeldLinie* feld = Feld();
    if (!feld)
        return;
    // The position frame gets the field without a test for a region, and the class does not
    // override PageNeedsBereich either.
    FraLageGroesse->SetFeld(feld, false);
    FraObjLinie->SetInfos(feld);
    FraEinrastpunkt->SetFeld(feld);
}

template class TFieldDlgKind<TDlgFeldLinie, TFeldLinie>;
