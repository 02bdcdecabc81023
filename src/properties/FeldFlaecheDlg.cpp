#include "properties/FeldFlaecheDlg.h"

#include "document/FeldFlaeche.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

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

    FraRahmenFuellung->OnChangeFuellung = [this](QObject*) { Changed(); };
    FraRahmenFuellung->OnChangeRahmen = [this](QObject*) { Changed(); };
    FraRahmenFuellung->OnChangeDrehen = [this](QObject*) { Changed(); };
    FraSchatten->OnChange = [this](QObject*) { Changed(); };
    FraLageGroesse->OnBereichChanged = [this](TLayoutBereich* Bereich) {
        if (FChanging || !Feld())
            return;
        if (Bereich && Feld()->Bereich() != Bereich)
            Feld()->SetBereich(Bereich);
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
        FraLageGroesse->GetInfos(Feld());
        Changed();
    };
    FraLageGroesse->OnLageChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        FraLageGroesse->GetLage(Feld());
        Changed();
    };
    FraLageGroesse->OnChangeInput = [this](QObject*) {
        if (!FChanging)
            FraDlgButtons->SetEnabled(true);
    };
    FraEinrastpunkt->OnChanged = [this](QObject*) {
        if (!FChanging)
            FraDlgButtons->SetEnabled(true);
    };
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

TFeldDlgState& TDlgFeldFlaeche::State()
{
    static TFeldDlgState state;
    return state;
}

void TDlgFeldFlaeche::FreeState()
{
    State().Reset();
}

bool TDlgFeldFlaeche::Execute(TFeldFlaeche* FeldFlaeche, TPreview* Preview, int32_t PageIndex)
{
    if (!FeldFlaeche)
        return false;
    TFeldDlgState& state = State();
    if (!state.Form)
        state.Form = std::make_unique<TDlgFeldFlaeche>();
    return state.Form->ExecuteDlg(state, FeldFlaeche, Preview, PageIndex);
}

bool TDlgFeldFlaeche::Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex)
{
    return Execute(dynamic_cast<TFeldFlaeche*>(Feld), Preview, PageIndex);
}

void TDlgFeldFlaeche::FillPagesMenu(QMenu* MenuItem)
{
    TFeldDlgState& state = State();
    if (!state.PageList) {
        if (!state.Form)
            state.Form = std::make_unique<TDlgFeldFlaeche>();
        BuildPageList(state, state.Form.get());
    }
    FillMenuFromPages(state, MenuItem);
}
