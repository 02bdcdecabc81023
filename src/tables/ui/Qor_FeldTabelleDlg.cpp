/*
 * Builds the tabbed property dialog of the table field. The constructor makes the pages and wires
 * their callbacks, LoadFrames fills the pages from the edited field, and ReleaseFeld detaches
 * them. Most pages simply lead to Refresh, but the column page can also make the contents page
 * rebuild its grid, and the font page passes its parent-font choice to the field first. Text still
 * pending on the contents page is flushed before the field is let go.
 */
#include "tables/ui/Qor_FeldTabelleDlg.h"

#include "foundation/HelpContexts.h"
#include "graphics/FontInfo.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "tables/Qor_FeldTabelle.h"
#include "tables/ui/Qor_Frame_TabInhalte.h"
#include "tables/ui/Qor_Frame_TabSpalten.h"
#include "tables/ui/Qor_Frame_Tabelle.h"

#include <QtWidgets/QMenu>

namespace {

TTimerClock* DlgTabelleClock = nullptr;

} // namespace

TDlgFeldTabelle::TDlgFeldTabelle(QWidget* AParent, TTimerClock* Clock)
    : TTabDlgBasis(std::make_unique<TQor_FeldTabelle>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeldTabelle"));
    setWindowTitle(QStringLiteral("Eigenschaften der Tabelle"));
    FormHelpContext = HelpCtx::Tabelle;
    FraObjTabelle = new TFraObjTabelle();
    FraTabSpalten = new TFraTabSpalten();
    FraTabSpaltenKoepfe = new TFraTabSpaltenKoepfe();
    FraTabInhalte = new TFraTabInhalte(nullptr, Clock);
    FraTabZellen = new TFraTabZellen();
    FraTabZwischenraeume = new TFraTabZwischenraeume();
    FraTabGitterlinien = new TFraTabGitterlinien();
    FraSchrift = new TFraSchrift();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    // The AddPage calls follow the Page enum in the header; PageNeedsBereich compares the index
    // with PageLageGroesse, so a page inserted here needs its enum value at the same place.
    AddPage(QStringLiteral("Allgemeine Angaben"), 9, HelpCtx::Tabelle, FraObjTabelle);
    AddPage(QStringLiteral("Spalten"), 283, HelpCtx::TabSpalten, FraTabSpalten);
    AddPage(QStringLiteral("Spaltenköpfe"), 282, HelpCtx::TabSpaltenkoepfe, FraTabSpaltenKoepfe);
    AddPage(QStringLiteral("Inhalte"), 281, HelpCtx::TabInhalte, FraTabInhalte);
    AddPage(QStringLiteral("Zellen"), 284, HelpCtx::TabZellen, FraTabZellen);
    AddPage(QStringLiteral("Zwischenräume"), 285, HelpCtx::TabZwischenraeume, FraTabZwischenraeume);
    AddPage(QStringLiteral("Gitterlinien"), 280, HelpCtx::TabGitterlinien, FraTabGitterlinien);
    AddPage(QStringLiteral("Schrift"), 270, HelpCtx::Schrift, FraSchrift);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Tabellenschatten"), 274, FraSchatten->HelpContext(), FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    auto refresh = [this](QObject*) { Refresh(); };
    auto enableStrip = [this](QObject*) { EnableStrip(); };
    // The column and font frames are left out of this loop because their change handlers do more
    // than refresh.
    for (TTabFrameBasis* frame :
         std::initializer_list<TTabFrameBasis*>{FraObjTabelle, FraTabSpaltenKoepfe, FraTabInhalte,
                                                FraTabZellen, FraTabZwischenraeume, FraTabGitterlinien}) {
        frame->OnChanged = refresh;
        frame->OnInputChanged = enableStrip;
    }
    // FSpChanged tells a change that affects the contents grid from other column settings. The
    // grid is updated before Refresh, and the flag is cleared so that the next plain change does
    // not rebuild it again.
    FraTabSpalten->OnChanged = [this](QObject*) {
        if (FraTabSpalten->FSpChanged) {
            FraTabInhalte->UpdateDGInhalte();
            FraTabSpalten->FSpChanged = false;
        }
        Refresh();
    };
    FraTabSpalten->OnInputChanged = enableStrip;
    // While FChanging is set or no field is loaded, the handler leaves the field alone. Otherwise
    // the parent-font choice is stored before Refresh, so the repaint already uses it.
    FraSchrift->OnChange = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        Feld()->SetUseParentFont(FraSchrift->AktUseParentFont());
        Refresh();
    };
    FraSchrift->OnChangeInput = enableStrip;
    FraRahmenFuellung->OnChangeFuellung = refresh;
    FraRahmenFuellung->OnChangeRahmen = refresh;
    FraRahmenFuellung->OnChangeDrehen = refresh;
    FraSchatten->OnChange = refresh;
    FraEinrastpunkt->OnChanged = enableStrip;
    // The table repaints whatever the automatic-update option says.
    AlwaysRepaint = true;
    // The callback reads Feld() when it is called, not now, and so needs a loaded field at that
    // time.
    FinishCreate(FraLageGroesse, [this] { FraSchrift->UpdateParentFont(&Feld()->ParentFont()); });
}

TDlgFeldTabelle::~TDlgFeldTabelle() = default;

// FOrgFeld must be a TQor_FeldTabelle or null, as the cast does not check it.
TQor_FeldTabelle* TDlgFeldTabelle::Feld() const
{
    return static_cast<TQor_FeldTabelle*>(FOrgFeld);
}

void TDlgFeldTabelle::LoadFrames()
{
    TQor_FeldTabelle* feld = Feld();
    if (!feld)
        return;
    FraObjTabelle->SetInfos(feld);
    FraTabSpaltenKoepfe->SetInfos(feld);
    FraTabZellen->SetInfos(feld);
    FraTabZwischenraeume->SetInfos(feld);
    FraTabGitterlinien->SetInfos(feld);
    FraTabSpalten->SetInfos(feld);
    // Loading is not an edit: the flag is cleared so that the first real change does not update
    // the grid needlessly. The contents page is loaded right after in any case.
    FraTabSpalten->FSpChanged = false;
    FraTabInhalte->SetInfos(feld);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    FraSchrift->SetInfos(feld->DefinedFontInfo(), &feld->ParentFont(), feld->UseParentFont(), QString(),
                         QStringLiteral("Tabellenschrift auswählen:"));
    FraLageGroesse->SetFeld(feld, false);
    FraEinrastpunkt->SetFeld(feld);
}

// The contents frame is the one page created with the timer clock, so it is the one asked for
// pending input.
void TDlgFeldTabelle::FlushPendingChanges()
{
    FraTabInhalte->FlushPendingChange();
}

// The flush comes first, while the contents frame still knows the field; after SetInfos(nullptr)
// the text could no longer be stored.
void TDlgFeldTabelle::ReleaseFeld()
{
    FlushPendingChanges();
    FraObjTabelle->SetInfos(nullptr);
    FraTabSpaltenKoepfe->SetInfos(nullptr);
    FraTabZellen->SetInfos(nullptr);
    FraTabZwischenraeume->SetInfos(nullptr);
    FraTabGitterlinien->SetInfos(nullptr);
    FraTabSpalten->SetInfos(nullptr);
    FraTabInhalte->SetInfos(nullptr);
    FraRahmenFuellung->SetFeld(nullptr);
    FraSchatten->SetInfos(nullptr);
}

// Has no effect on a form that already exists, since the clock is passed on only in MakeForm.
void TDlgFeldTabelle::SetTimerClock(TTimerClock* Clock)
{
    DlgTabelleClock = Clock;
}

std::unique_ptr<TDlgFeldTabelle> TDlgFeldTabelle::MakeForm()
{
    return std::make_unique<TDlgFeldTabelle>(nullptr, DlgTabelleClock);
}

// Instantiates the kind's members once here; the header's extern declaration keeps other units
// from doing it again.
template class TFieldDlgKind<TDlgFeldTabelle, TQor_FeldTabelle>;
