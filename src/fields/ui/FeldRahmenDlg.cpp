#include "fields/ui/FeldRahmenDlg.h"

#include "controls/MyTabCtrls.h"
#include "fields/FeldRahmen.h"
#include "fields/ui/Frame_InnereFuellung.h"
#include "fields/ui/Frame_ObjRahmen.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"

#include <QtWidgets/QMenu>

TDlgFeldRahmen::TDlgFeldRahmen(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldRahmen>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeldRahmen"));
    setWindowTitle(QStringLiteral("Eigenschaften des Rahmen-Objektes:"));
    setProperty("HelpContext", 86);

    FraObjRahmen = new TFraObjRahmen();
    FraInnereFuellung = new TFraInnereFuellung();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Eigenschaften des Rahmens"), 14, 86, FraObjRahmen);
    AddPage(QStringLiteral("Füllung des inneren Bereiches"), 269, 96, FraInnereFuellung);
    AddPage(QStringLiteral("Lage + Größe des Rahmens"), 267, 2, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);

    FraObjRahmen->OnRahmenChanged = [this](QObject*) {
        if (!FChanging)
            Changed();
    };
    FraObjRahmen->OnHelpContext = [this](QObject*, int32_t Context) {
        if (TMyTabSheet* sheet = PageControl1->Pages(0))
            sheet->HelpContext = Context;
        FormHelpContext = Context;
        setProperty("HelpContext", Context);
    };
    FraInnereFuellung->OnChanged = [this](QObject*) {
        if (!FChanging)
            Changed();
    };
    FraLageGroesse->OnAbstandChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetAbstand(Value);
        Changed();
    };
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

TDlgFeldRahmen::~TDlgFeldRahmen() = default;

TFeldRahmen* TDlgFeldRahmen::Feld() const
{
    return static_cast<TFeldRahmen*>(FOrgFeld);
}

void TDlgFeldRahmen::LoadFrames()
{
    TFeldRahmen* feld = Feld();
    if (!feld)
        return;
    FraObjRahmen->SetInfos(feld, FraInnereFuellung);
    FraInnereFuellung->SetInfos(feld);
    FraLageGroesse->SetFeld(feld, QStringLiteral("Abstand des Rahmens zum Rand:"));
    FraEinrastpunkt->SetFeld(feld);
}

TFeldDlgState& TDlgFeldRahmen::State()
{
    static TFeldDlgState state;
    return state;
}

void TDlgFeldRahmen::FreeState()
{
    State().Reset();
}

bool TDlgFeldRahmen::Execute(TFeldRahmen* Feld, TPreview* Preview, int32_t PageIndex)
{
    if (!Feld)
        return false;
    TFeldDlgState& state = State();
    if (!state.Form)
        state.Form = std::make_unique<TDlgFeldRahmen>();
    return state.Form->ExecuteDlg(state, Feld, Preview, PageIndex);
}

bool TDlgFeldRahmen::Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex)
{
    return Execute(dynamic_cast<TFeldRahmen*>(Feld), Preview, PageIndex);
}

void TDlgFeldRahmen::FillPagesMenu(QMenu* MenuItem, const TFeldBasis*)
{
    TFeldDlgState& state = State();
    if (!state.PageList) {
        if (!state.Form)
            state.Form = std::make_unique<TDlgFeldRahmen>();
        BuildPageList(state, state.Form.get());
    }
    FillMenuFromPages(state, MenuItem);
}
