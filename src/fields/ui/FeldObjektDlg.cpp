/*
 * Builds the property dialog of an embedded OLE object field with five pages. LoadFrames passes
 * the field to the frames, whose callbacks lead back to RefreshFeld. Unlike a dialog that is kept
 * between calls, this one is destroyed after each run: Execute drops the form as soon as the
 * result is known.
 */
#include "fields/ui/FeldObjektDlg.h"

#include "properties/FieldDlgKindImpl.h"

#include "fields/FeldObjekt.h"
#include "fields/ui/Frame_ObjObjekt.h"
#include "foundation/HelpContexts.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

TDlgFeldObjekt::TDlgFeldObjekt(QWidget* AParent) : TFeldDlgBasis(std::make_unique<TFeldObjekt>(), AParent)
{
    setObjectName(QStringLiteral("DlgFeldObjekt"));
    setWindowTitle(QStringLiteral("Eigenschaften des Objektes (OLE):"));
    FormHelpContext = HelpCtx::Objekt;

    FraObjObjekt = new TFraObjObjekt();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    // Shadow has to stay the third page and position the fourth, because PageNeedsBereich tests
    // for the indexes 2 and 3.
    AddPage(QStringLiteral("Eigenschaften des Objektes"), -1, HelpCtx::Objekt, FraObjObjekt);
    AddPage(QStringLiteral("Rahmen + Füllung"), -1, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Objektschatten"), -1, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Objektes"), -1, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), -1, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    FraObjObjekt->OnObjektChanged = [this](QObject*) { RefreshFeld(); };
    // The object frame can replace the window title set above, for instance with a text that fits
    // the object.
    FraObjObjekt->OnChangeCaption = [this](QObject*, const QString& Text) { setWindowTitle(Text); };
    WireFlaecheFrames(this, FraRahmenFuellung, FraSchatten, FraLageGroesse, FraEinrastpunkt,
                      [this] { RefreshFeld(); });
    FormCreate();
}

TDlgFeldObjekt::~TDlgFeldObjekt() = default;

// Only Form is reset, the rest of State() stays for the next run. Pointers to the dialog or its
// frames are invalid once this returns. Calling the base Execute directly would keep the old form
// alive.
bool TDlgFeldObjekt::Execute(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex)
{
    const bool confirmed = TFieldDlgKind::Execute(Document, Feld, Preview, PageIndex);
    // The next call makes a new form with a new container.
    State().Form.reset();
    return confirmed;
}

TFeldObjekt* TDlgFeldObjekt::Feld() const
{
    return static_cast<TFeldObjekt*>(FOrgFeld);
}

void TDlgFeldObjekt::LoadFrames()
{
    TFeldObjekt* feld = Feld();
    if (!feld)
        return;
    // The region is tested because the field may not have one yet; the other frames are loaded
    // either way.
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, false);
    FraObjObjekt->SetInfos(feld);
    LoadFlaecheFrames(feld, FraRahmenFuellung, FraSchatten, FraEinrastpunkt);
}

template class TFieldDlgKind<TDlgFeldObjekt, TFeldObjekt>;
