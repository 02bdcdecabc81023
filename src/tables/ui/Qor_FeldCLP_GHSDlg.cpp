/*
 * Builds the tabbed property dialog of the hazard-label field. The constructor makes the pages and
 * wires their callbacks, LoadFrames points the pages at the edited field, and ReleaseFeld detaches
 * them again. The pages write into the field themselves and report back, which leads to Refresh,
 * EnableStrip or, for a new layout type, UpdateTyp. The layout type also decides which pages are
 * offered.
 */
#include "tables/ui/Qor_FeldCLP_GHSDlg.h"

#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Schatten.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/ui/Qor_Frame_CLP_GHS.h"

#include <QtWidgets/QMenu>

namespace {

TTimerClock* DlgCLPClock = nullptr;

} // namespace

TDlgFeldCLP_GHS::TDlgFeldCLP_GHS(QWidget* AParent, TTimerClock* Clock)
    : TTabDlgBasis(std::make_unique<TFeldCLP_GHS>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeldCLP_GHS"));
    setWindowTitle(QStringLiteral("Eigenschaften des GHS-CLP-Feldes:"));
    FormHelpContext = HelpCtx::GHSFeldPDF417;
    FraObjCLP_GHS = new TFraObjCLP_GHS(nullptr, Clock);
    FraGHSPiktogramme = new TFraGHSPiktogramme();
    FraGHSPikGroesse = new TFraGHSPikGroesse();
    FraGHSTexte = new TFraGHSTexte(nullptr, Clock);
    FraGHSSaetze = new TFraGHSSaetze(nullptr, Clock);
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    // The order of the AddPage calls has to match the Page enum in the header, since PageOffered
    // and PageNeedsBereich compare a page index with those values.
    AddPage(QStringLiteral("Grundeinstellungen"), 3, HelpCtx::GHSGrund, FraObjCLP_GHS);
    AddPage(QStringLiteral("Piktogramme"), 277, HelpCtx::GHSPiktogramme, FraGHSPiktogramme);
    AddPage(QStringLiteral("Piktogrammgröße"), 276, HelpCtx::GHSPikGroesse, FraGHSPikGroesse);
    AddPage(QStringLiteral("Texte"), 279, HelpCtx::GHSTexte, FraGHSTexte);
    AddPage(QStringLiteral("H- + P-Sätze"), 278, HelpCtx::GHSSaetze, FraGHSSaetze);
    AddPage(QStringLiteral("Objektschatten"), 274, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Feldes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    auto refresh = [this](QObject*) { Refresh(); };
    auto enableStrip = [this](QObject*) { EnableStrip(); };
    for (TFeldFrameBasis* frame : std::initializer_list<TFeldFrameBasis*>{
             FraObjCLP_GHS, FraGHSPiktogramme, FraGHSPikGroesse, FraGHSTexte, FraGHSSaetze}) {
        frame->OnChanged = refresh;
        frame->OnInputChanged = enableStrip;
    }
    // The frame calls this before its DoChanged, so the other pages already follow the new layout
    // when the change is reported.
    FraObjCLP_GHS->OnTypeChanged = [this](QObject*) { UpdateTyp(); };
    FraSchatten->OnChange = refresh;
    FraEinrastpunkt->OnChanged = enableStrip;
    FinishCreate(FraLageGroesse, {});
}

TDlgFeldCLP_GHS::~TDlgFeldCLP_GHS() = default;

// FOrgFeld must be a TFeldCLP_GHS or null, as the cast does not check; LoadFrames tests for null.
TFeldCLP_GHS* TDlgFeldCLP_GHS::Feld() const
{
    return static_cast<TFeldCLP_GHS*>(FOrgFeld);
}

// A field of another class gives a null cast and keeps the page. For cgtEinfach, index 3 or 4
// returns false, while index 5 still returns true.
bool TDlgFeldCLP_GHS::PageOffered(int32_t Index, const TFeldBasis* Feld) const
{
    const auto* feld = dynamic_cast<const TFeldCLP_GHS*>(Feld);
    return !feld || (Index != PageTexte && Index != PageSaetze) || feld->FTyp != cgtEinfach;
}

void TDlgFeldCLP_GHS::UpdateTyp()
{
    FraGHSPiktogramme->UpdateTyp();
    FraGHSPikGroesse->UpdateTyp();
    ApplyPageRules();
}

void TDlgFeldCLP_GHS::LoadFrames()
{
    TFeldCLP_GHS* feld = Feld();
    if (!feld)
        return;
    FraObjCLP_GHS->SetInfos(feld);
    FraGHSPiktogramme->SetInfos(feld);
    FraGHSPikGroesse->SetInfos(feld);
    FraGHSTexte->SetInfos(feld);
    FraGHSSaetze->SetInfos(feld);
    FraSchatten->SetInfos(feld->Schatten());
    FraLageGroesse->SetFeld(feld, false);
    FraEinrastpunkt->SetFeld(feld);
    // The pictogram pages adjusted themselves in SetInfos; the call is needed here for
    // ApplyPageRules.
    UpdateTyp();
}

// These are the frames with memos, whose typed text can still be waiting to reach the field.
void TDlgFeldCLP_GHS::FlushPendingChanges()
{
    for (TFeldFrameBasis* frame :
         std::initializer_list<TFeldFrameBasis*>{FraObjCLP_GHS, FraGHSTexte, FraGHSSaetze})
        frame->FlushPendingChange();
}

// Pending text is written while the frames still point at the field; after the null calls it would
// have no target.
void TDlgFeldCLP_GHS::ReleaseFeld()
{
    FlushPendingChanges();
    FraObjCLP_GHS->SetInfos(nullptr);
    FraGHSPiktogramme->SetInfos(nullptr);
    FraGHSPikGroesse->SetInfos(nullptr);
    FraGHSTexte->SetInfos(nullptr);
    FraGHSSaetze->SetInfos(nullptr);
    FraSchatten->SetInfos(nullptr);
}

// Only a form made later gets this clock, because MakeForm reads the pointer when it runs.
void TDlgFeldCLP_GHS::SetTimerClock(TTimerClock* Clock)
{
    DlgCLPClock = Clock;
}

std::unique_ptr<TDlgFeldCLP_GHS> TDlgFeldCLP_GHS::MakeForm()
{
    return std::make_unique<TDlgFeldCLP_GHS>(nullptr, DlgCLPClock);
}

template class TFieldDlgKind<TDlgFeldCLP_GHS, TFeldCLP_GHS>;
