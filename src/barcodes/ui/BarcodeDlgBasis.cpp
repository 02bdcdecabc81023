/*
 * Connects the frames of both barcode dialogs to the field being edited. The callbacks of the font
 * and position frames write the user's choice into the field, call ResetTextChars where font, area
 * or size changed, and end in Changed. They return early while FChanging is set or when the form
 * holds no barcode field. A derived constructor adds its own pages first and then calls
 * AddCommonPages, which finishes with FormCreate. Pending typing is flushed before a strip button,
 * done or closeEvent goes on.
 */
#include "barcodes/ui/BarcodeDlgBasis.h"

#include "barcodes/FeldBarcodeBasis.h"
#include "document/LayoutBereich.h"
#include "foundation/HelpContexts.h"
#include "graphics/FontInfo.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Schrift.h"

TBarcodeDlgBasis::TBarcodeDlgBasis(std::unique_ptr<TFeldBasis> OldFeld, QWidget* AParent)
    : TFeldDlgBasis(std::move(OldFeld), AParent)
{
}

TBarcodeDlgBasis::~TBarcodeDlgBasis() = default;

// One handler serves both dialog kinds, because the static lives in this function. The caller
// assigns through the returned reference; until then the function is empty, so test it before
// calling it.
std::function<void()>& TBarcodeDlgBasis::OnSDChanged()
{
    static std::function<void()> handler;
    return handler;
}

// Null when there is no field as well as when it is of another type, so one test in the callbacks
// covers both cases.
TFeldBarcodeBasis* TBarcodeDlgBasis::BarcodeFeld() const
{
    return dynamic_cast<TFeldBarcodeBasis*>(FOrgFeld);
}

// Notices that arrive while FChanging is set leave the buttons as they are.
void TBarcodeDlgBasis::EnableStrip()
{
    if (!FChanging)
        FraDlgButtons->SetEnabled(true);
}

void TBarcodeDlgBasis::AddCommonPages(int32_t FontHelp, const std::function<void()>& FontChanged)
{
    FraSchrift = new TFraSchrift();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    // The order of these calls gives the indexes: the derived constructors have already added
    // pages 0 and 1, so these three become 2, 3 and 4, as the Page constants expect.
    AddPage(QStringLiteral("Schrift"), 270, FontHelp, FraSchrift);
    AddPage(QStringLiteral("Lage + Größe des Feldes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    auto enableStrip = [this](QObject*) { EnableStrip(); };
    FraSchrift->OnChange = [this, FontChanged](QObject*) {
        if (FChanging || !BarcodeFeld())
            return;
        BarcodeFeld()->SetUseParentFont(FraSchrift->AktUseParentFont());
        BarcodeFeld()->ResetTextChars();
        if (FontChanged)
            FontChanged();
        Changed();
    };
    FraSchrift->OnChangeInput = enableStrip;
    FraEinrastpunkt->OnChanged = enableStrip;
    FraLageGroesse->OnChangeInput = enableStrip;
    FraLageGroesse->OnBereichChanged = [this](TLayoutBereich* Bereich) {
        if (FChanging || !BarcodeFeld())
            return;
        // A null area or the one the field already has skips the move, but the font and text
        // refresh below still runs. ParentFont is read after SetBereich so that the font frame
        // gets the one that applies in the new area.
        if (Bereich && BarcodeFeld()->Bereich() != Bereich)
            BarcodeFeld()->SetBereich(Bereich);
        FraSchrift->UpdateParentFont(&BarcodeFeld()->ParentFont());
        BarcodeFeld()->ResetTextChars();
        Changed();
    };
    FraLageGroesse->OnDrehungChanged = [this](QObject*, float Value) {
        if (FChanging || !BarcodeFeld())
            return;
        BarcodeFeld()->SetFldAngle(Value);
        Changed();
    };
    FraLageGroesse->OnGroesseChanged = [this](QObject*) {
        if (FChanging || !BarcodeFeld())
            return;
        FraLageGroesse->GetInfos(BarcodeFeld());
        BarcodeFeld()->ResetTextChars();
        Changed();
    };
    FraLageGroesse->OnLageChanged = [this](QObject*) {
        if (FChanging || !BarcodeFeld())
            return;
        FraLageGroesse->GetLage(BarcodeFeld());
        Changed();
    };
    // Runs once all pages are added. The 2D dialog relies on this point: the caption it sets
    // before AddCommonPages is the one in place here.
    FormCreate();
    // Typing still waiting on a timer belongs to the state a reset returns from.
    FraDlgButtons->OnBtnClick = [this](QObject* Sender, TFraDlgBtnType BtnType) {
        FlushPendingChanges();
        DlgButtonClick(Sender, BtnType);
    };
}

// Feld must not be null; both LoadFrames test it before they call.
void TBarcodeDlgBasis::LoadCommonFrames(TFeldBarcodeBasis* Feld)
{
    FraSchrift->SetInfos(Feld->DefinedFont(), &Feld->ParentFont(), Feld->UseParentFont(), QString(), QString());
    FraLageGroesse->SetFeld(Feld, false);
    FraEinrastpunkt->SetFeld(Feld);
}

void TBarcodeDlgBasis::done(int r)
{
    // Typing not yet reported is part of what the dialog closes with.
    FlushPendingChanges();
    TFeldDlgBasis::done(r);
}

void TBarcodeDlgBasis::closeEvent(QCloseEvent* e)
{
    // Flushes here as well as in done, so the field is up to date before the base handles the
    // event.
    FlushPendingChanges();
    TFeldDlgBasis::closeEvent(e);
}

// ReleaseFeld runs for a confirmed and an unconfirmed field alike, and last, because Feld may be
// deleted once this returns.
void TBarcodeDlgBasis::ExecuteDone(TFeldBasis* Feld, bool Confirmed)
{
    if (!Confirmed)
        Feld->ResetTextChars();
    ReleaseFeld();
}

