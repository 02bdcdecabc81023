/*
 * Builds the property dialog of the body-text field from five frames, one to a page, and carries
 * what the user edits into the field. LoadFrames fills the frames from the field; the callbacks
 * set in the constructor take the edits back and then call Changed. Callbacks that write to the
 * field do nothing while FChanging is set or no field is attached, so values put into the frames
 * during loading are not written back. The instantiation at the end supplies the static side that
 * opens the dialog.
 */
#include "properties/FeldMengenTextDlg.h"

#include "controls/MyRichEdit.h"
#include "controls/MyTabCtrls.h"
#include "fields/FeldMengenText.h"
#include "foundation/HelpContexts.h"
#include "properties/DlgResults.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_ObjMengentext.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

#include <QtWidgets/QMenu>

TDlgFeldMengenText::TDlgFeldMengenText(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldMengenText>(nullptr, nullptr, 0, 0), AParent)
{
    setWindowTitle(QStringLiteral("Eigenschaften des Mengentextes:"));
    setProperty("HelpContext", HelpCtx::Mengentext);

    FraObjMengentext = new TFraObjMengentext();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Text"), 268, HelpCtx::Mengentext, FraObjMengentext);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Objektschatten"), 274, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    // LoadFrames hands these frames the field or its shadow, so their callbacks write nothing
    // themselves and just report the change. The position frame below reports values that its
    // callbacks have to store.
    FraObjMengentext->OnTextChanged = [this](QObject*) { Changed(); };
    FraRahmenFuellung->OnChangeFuellung = [this](QObject*) { Changed(); };
    FraRahmenFuellung->OnChangeRahmen = [this](QObject*) { Changed(); };
    FraRahmenFuellung->OnChangeDrehen = [this](QObject*) { Changed(); };
    FraSchatten->OnChange = [this](QObject*) { Changed(); };
    FraLageGroesse->OnAbstandChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetAbstand(Value);
        // LoadFrames copies the text's distance to the base class for the position frame to show;
        // storing the edit through both classes keeps the two equal.
        static_cast<TFeldBasis*>(Feld())->SetAbstand(Value);
        FraObjMengentext->RefitWidth();
        Changed();
    };
    FraLageGroesse->OnBereichChanged = [this](TLayoutBereich*) {
        if (FChanging || !Feld())
            return;
        FraObjMengentext->RefitWidth();
        Changed();
    };
    FraLageGroesse->OnDrehungChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetFldAngle(Value);
        Changed();
    };
    FraLageGroesse->OnGroesseChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        // The frame puts its size into the field first, so that the refit and Changed work with
        // the new one.
        FraLageGroesse->GetGroesse(Feld());
        FraObjMengentext->RefitWidth();
        Changed();
    };
    FraLageGroesse->OnLageChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        FraLageGroesse->GetLage(Feld());
        Changed();
    };
    FraLageGroesse->OnChangeInput = [this](QObject*) { EnableStrip(this); };
    FraEinrastpunkt->OnChanged = [this](QObject*) { EnableStrip(this); };
    FormCreate();
}

TDlgFeldMengenText::~TDlgFeldMengenText() = default;

TFeldMengenText* TDlgFeldMengenText::Feld() const
{
    // The cast is unchecked. It relies on Execute, which lets a field through only if it really is
    // a TFeldMengenText.
    return static_cast<TFeldMengenText*>(FOrgFeld);
}

void TDlgFeldMengenText::LoadFrames()
{
    TFeldMengenText* feld = Feld();
    if (!feld)
        return;
    FraObjMengentext->SetInfos(feld);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    // the position frame shows the distance the field's text keeps
    static_cast<TFeldBasis*>(feld)->SetAbstand(feld->Abstand());
    FraLageGroesse->SetFeld(feld, QString());
    FraEinrastpunkt->SetFeld(feld);
}

void TDlgFeldMengenText::FirstActions()
{
    if (!Feld() || !Feld()->IstNeu())
        return;
    PageControl1->SetActivePageIndex(0);
    PageControl1Change();
    FraObjMengentext->REText->setFocus();
}

void TDlgFeldMengenText::done(int r)
{
    // a size typed and confirmed at once is applied first
    if (r == mrDlgYes)
        FraObjMengentext->CommitSize();
    // Comes last because it ends the dialog with the result r.
    TFeldDlgBasis::done(r);
}

// Hides the default of TFieldDlgKind, since Execute calls StartPage through TDlg. Asked for page
// 3, an existing field opens on 3 and a new one on 0.
int32_t TDlgFeldMengenText::StartPage(const TFeldMengenText* Feld, int32_t PageIndex)
{
    return Feld->IstNeu() ? 0 : PageIndex;
}

template class TFieldDlgKind<TDlgFeldMengenText, TFeldMengenText>;
