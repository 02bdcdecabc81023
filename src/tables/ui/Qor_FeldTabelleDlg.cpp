#include "tables/ui/Qor_FeldTabelleDlg.h"

#include "document/LayoutBereich.h"
#include "graphics/FontInfo.h"
#include "properties/Frame_DlgButtons.h"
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
    : TFeldDlgBasis(std::make_unique<TQor_FeldTabelle>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeldTabelle"));
    setWindowTitle(QStringLiteral("Eigenschaften der Tabelle"));
    FormHelpContext = 177;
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
    AddPage(QStringLiteral("Allgemeine Angaben"), 9, 177, FraObjTabelle);
    AddPage(QStringLiteral("Spalten"), 283, 181, FraTabSpalten);
    AddPage(QStringLiteral("Spaltenköpfe"), 282, 187, FraTabSpaltenKoepfe);
    AddPage(QStringLiteral("Inhalte"), 281, 173, FraTabInhalte);
    AddPage(QStringLiteral("Zellen"), 284, 188, FraTabZellen);
    AddPage(QStringLiteral("Zwischenräume"), 285, 186, FraTabZwischenraeume);
    AddPage(QStringLiteral("Gitterlinien"), 280, 189, FraTabGitterlinien);
    AddPage(QStringLiteral("Schrift"), 270, 8, FraSchrift);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    AddPage(QStringLiteral("Tabellenschatten"), 274, 0, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, 2, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);

    auto refresh = [this](QObject*) { Refresh(); };
    auto enableStrip = [this](QObject*) { EnableStrip(); };
    for (TTabFrameBasis* frame :
         std::initializer_list<TTabFrameBasis*>{FraObjTabelle, FraTabSpaltenKoepfe, FraTabInhalte,
                                                FraTabZellen, FraTabZwischenraeume, FraTabGitterlinien}) {
        frame->OnChanged = refresh;
        frame->OnInputChanged = enableStrip;
    }
    FraTabSpalten->OnChanged = [this](QObject*) {
        if (FraTabSpalten->FSpChanged) {
            FraTabInhalte->UpdateDGInhalte();
            FraTabSpalten->FSpChanged = false;
        }
        Refresh();
    };
    FraTabSpalten->OnInputChanged = enableStrip;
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
    FraLageGroesse->OnChangeInput = enableStrip;
    FraLageGroesse->OnBereichChanged = [this](TLayoutBereich* Bereich) {
        if (FChanging || !Feld())
            return;
        if (Bereich && Feld()->Bereich() != Bereich)
            Feld()->SetBereich(Bereich);
        FraSchrift->UpdateParentFont(&Feld()->ParentFont());
        Refresh();
    };
    FraLageGroesse->OnDrehungChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetFldAngle(Value);
        Refresh();
    };
    FraLageGroesse->OnGroesseChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        FraLageGroesse->GetInfos(Feld());
        Refresh();
    };
    FraLageGroesse->OnLageChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        FraLageGroesse->GetLage(Feld());
        Refresh();
    };
    FormCreate();
    // Typing still waiting on the timer belongs to the state a reset or take-over starts from.
    FraDlgButtons->OnBtnClick = [this](QObject* Sender, TFraDlgBtnType BtnType) {
        FraTabInhalte->FlushPendingChange();
        DlgButtonClick(Sender, BtnType);
    };
}

TDlgFeldTabelle::~TDlgFeldTabelle() = default;

TQor_FeldTabelle* TDlgFeldTabelle::Feld() const
{
    return static_cast<TQor_FeldTabelle*>(FOrgFeld);
}

void TDlgFeldTabelle::Refresh()
{
    if (FChanging || !Feld())
        return;
    Feld()->Invalidate();
    FieldEdited(true);
}

void TDlgFeldTabelle::EnableStrip()
{
    if (!FChanging)
        FraDlgButtons->SetEnabled(true);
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
    FraTabSpalten->FSpChanged = false;
    FraTabInhalte->SetInfos(feld);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    FraSchrift->SetInfos(feld->DefinedFontInfo(), &feld->ParentFont(), feld->UseParentFont(), QString(),
                         QString());
    FraLageGroesse->SetFeld(feld, false);
    FraEinrastpunkt->SetFeld(feld);
}

void TDlgFeldTabelle::ReleaseFeld()
{
    FraTabInhalte->FlushPendingChange();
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

void TDlgFeldTabelle::done(int r)
{
    // Typing not yet taken is part of what the dialog closes with.
    FraTabInhalte->FlushPendingChange();
    TFeldDlgBasis::done(r);
}

void TDlgFeldTabelle::closeEvent(QCloseEvent* e)
{
    FraTabInhalte->FlushPendingChange();
    TFeldDlgBasis::closeEvent(e);
}

TFeldDlgState& TDlgFeldTabelle::State()
{
    static TFeldDlgState state;
    return state;
}

void TDlgFeldTabelle::FreeState()
{
    State().Reset();
}

void TDlgFeldTabelle::SetTimerClock(TTimerClock* Clock)
{
    DlgTabelleClock = Clock;
}

bool TDlgFeldTabelle::Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex)
{
    auto* feld = dynamic_cast<TQor_FeldTabelle*>(Feld);
    if (!feld)
        return false;
    TFeldDlgState& state = State();
    if (!state.Form)
        state.Form = std::make_unique<TDlgFeldTabelle>(nullptr, DlgTabelleClock);
    auto* form = static_cast<TDlgFeldTabelle*>(state.Form.get());
    const bool yes = form->ExecuteDlg(state, feld, Preview, PageIndex);
    // The caller may delete the field now.
    form->ReleaseFeld();
    return yes;
}

void TDlgFeldTabelle::FillPagesMenu(QMenu* MenuItem, const TFeldBasis* Feld)
{
    TFeldDlgState& state = State();
    if (!state.Form)
        state.Form = std::make_unique<TDlgFeldTabelle>(nullptr, DlgTabelleClock);
    BuildPageList(state, state.Form.get());
    FillMenuFromPages(state, MenuItem, Feld);
}
