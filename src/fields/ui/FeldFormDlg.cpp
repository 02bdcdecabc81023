/*
 * Builds the tabbed property dialog of a form field and ties its frames to the field being edited.
 * The constructor fills eight pages and sets the callbacks; LoadFrames then hands the current
 * field to the frames. An edit in a frame comes back through a callback that ends in RefreshFeld,
 * in Relayout where the text layout has to be dropped too, or in EnableStrip for the snap point.
 * Execute is the static entry and resets outline and text after a run that was not confirmed.
 */
#include "fields/ui/FeldFormDlg.h"

#include "properties/FieldDlgKindImpl.h"

#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "fields/FeldForm.h"
#include "fields/ui/Frame_ObjForm.h"
#include "foundation/HelpContexts.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_SchriftEffekte.h"
#include "properties/Frame_Text.h"
#include "properties/Frame_TextInfos.h"
#include "properties/TextDlgWiring.h"
#include "text/TextInfo.h"

#include <QtWidgets/QVBoxLayout>

TDlgFeldForm::TDlgFeldForm(QWidget* AParent) : TFeldDlgBasis(std::make_unique<TFeldForm>(), AParent)
{
    setObjectName(QStringLiteral("DlgFeldForm"));
    setWindowTitle(QStringLiteral("Eigenschaften der Form"));
    FormHelpContext = HelpCtx::FormVarText;

    // Two frames share the first page, so they are stacked in a plain widget. The order of the
    // AddPage calls fixes the page indexes: the seventh call makes index 6, which PageLageGroesse
    // has to match.
    auto* first = new QWidget();
    auto* layout = new QVBoxLayout(first);
    layout->setContentsMargins(0, 0, 0, 0);
    FraObjForm = new TFraObjForm();
    FraText = new TFraText();
    layout->addWidget(FraObjForm);
    layout->addWidget(FraText);
    FraTextInfos = new TFraTextInfos();
    FraSchriftEffekte = new TFraSchriftEffekte();
    FraSchrift = new TFraSchrift();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Eigenschaften der Form"), 5, HelpCtx::Form, first);
    AddPage(QStringLiteral("Textformatierung"), 273, HelpCtx::Textformatierung, FraTextInfos);
    AddPage(QStringLiteral("Schrifteffekte"), 271, HelpCtx::Schrifteffekte, FraSchriftEffekte);
    AddPage(QStringLiteral("Schrift"), 270, HelpCtx::Schrift, FraSchrift);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Formschatten"), 274, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe der Form"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    FraObjForm->OnFormChanged = [this](QObject*) { RefreshFeld(); };
    // The form kind's topic is the first page's, for F1 as for "Hilfe".
    FraObjForm->OnHelpContext = [this, first](QObject*, int32_t HelpContext) {
        // Sheet, content widget and dialog each carry the topic, so it is written to all of them.
        // A missing first sheet is skipped and the others are still updated.
        TMyTabSheet* page = PageControl1->Pages(0);
        if (page)
            page->HelpContext = HelpContext;
        first->setProperty("HelpContext", HelpContext);
        FormHelpContext = HelpContext;
        setProperty("HelpContext", HelpContext);
    };
    FraText->OnChange = [this](QObject*) { RefreshFeld(); };
    WireTextFrames(
        this, {FraSchrift, FraSchriftEffekte, FraTextInfos, FraLageGroesse},
        [this](TAlignment Alignment) { FraText->MmText()->SetAlignment(Alignment); },
        [this] { RefreshFeld(); });
    // HintText is written for ftDiagStreifen only; for another kind, or without a field, it keeps
    // what the caller put in.
    FraTextInfos->OnGetDisabledText = [this](QObject*, QWidget*, QString& HintText) {
        if (Feld() && Feld()->FormTyp() == ftDiagStreifen)
            HintText = QStringLiteral("Option ist bei der Form\r\"Digonaler Streifen\" nicht verfügbar!");
    };
    // Fill and frame go through Relayout, which drops the laid-out text first; OnChangeDrehen
    // keeps that text and only refreshes.
    FraRahmenFuellung->OnChangeFuellung = [this](QObject*) { Relayout(); };
    FraRahmenFuellung->OnChangeRahmen = [this](QObject*) { Relayout(); };
    FraRahmenFuellung->OnChangeDrehen = [this](QObject*) { RefreshFeld(); };
    FraSchatten->OnChange = [this](QObject*) { RefreshFeld(); };
    FraEinrastpunkt->OnChanged = [this](QObject*) { EnableStrip(this); };
    FormCreate();
}

TDlgFeldForm::~TDlgFeldForm() = default;

// The cast is unchecked, so FOrgFeld must be null or point to a TFeldForm. Null stays null, which
// is why callers test the result.
TFeldForm* TDlgFeldForm::Feld() const
{
    return static_cast<TFeldForm*>(FOrgFeld);
}

// The characters are reset before the refresh, which would otherwise still find the old layout.
// The call does nothing while FChanging is set or when there is no field.
void TDlgFeldForm::Relayout()
{
    if (FChanging || !Feld())
        return;
    Feld()->ResetTextChars();
    RefreshFeld();
}

void TDlgFeldForm::LoadFrames()
{
    TFeldForm* feld = Feld();
    if (!feld)
        return;
    FraObjForm->SetInfos(feld, FraTextInfos, FraLageGroesse);
    FraText->SetInfos(feld, FraSchrift, FraTextInfos,
                      QStringLiteral("Geben Sie hier den Text ein,\nder innerhalb der Form erscheinen soll."));
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    LoadTextFrames({FraSchrift, FraSchriftEffekte, FraTextInfos, FraLageGroesse}, feld, feld->Text(),
                   QStringLiteral("Feldschrift auswählen:"),
                   TextRichtungBit(trKreisfoermig) | TextRichtungBit(trGeschwungen) | TextRichtungBit(trFormFuellung),
                   feld->Text());
    // The kind's disabled orientations again, after the orientations were loaded.
    FraObjForm->SetInfos(feld, FraTextInfos, FraLageGroesse);
    // The position frame gets the field here only if it has a region, the same condition that
    // PageNeedsBereich sets for that page.
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, QString());
    FraEinrastpunkt->SetFeld(feld);
}

// Flushing comes first so that text still held back by the frame reaches the field through
// OnChange before the base class closes the dialog, whatever the result code.
void TDlgFeldForm::done(int r)
{
    FraText->FlushPendingChange();
    TFeldDlgBasis::done(r);
}

// The pointer is cast before the run and used after it, so the field must outlive the dialog. A
// field of another type casts to null and skips the resets. Calling the base Execute directly
// would leave them out as well.
bool TDlgFeldForm::Execute(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex)
{
    auto* feld = dynamic_cast<TFeldForm*>(Feld);
    const bool yes = TFieldDlgKind::Execute(Document, Feld, Preview, PageIndex);
    if (!yes && feld) {
        feld->ResetPaths();
        feld->ResetTextChars();
    }
    return yes;
}

template class TFieldDlgKind<TDlgFeldForm, TFeldForm>;
