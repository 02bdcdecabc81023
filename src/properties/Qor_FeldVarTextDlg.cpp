/*
 * Builds the properties dialog of a formatted-text field from six frames, one to a page, and wires
 * each frame to the field by itself. Handlers write the new value into the field and end in
 * Notice(), which invalidates the field and runs the change step; those that affect the text go
 * through TextLayoutChanged() or call ResetTextChars first. The editor reports typing late, so the
 * strip's buttons, done and closeEvent all flush it before they go on. ExecuteDone then detaches
 * the editor frame from the field.
 */
#include "properties/Qor_FeldVarTextDlg.h"

#include "controls/MyFormTextEdit.h"
#include "controls/MyTabCtrls.h"
#include "document/FeldVarText.h"
#include "document/LayoutBereich.h"
#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Qor_Frame_ObjVarText.h"

#include <QtWidgets/QMenu>

namespace {

// Read by MakeForm when it creates a form; not owned.
TTimerClock* VarTextFormClock = nullptr;

} // namespace

// The editor's page has to be added first, because FirstActions takes page index 0 to be the
// editor's.
TDlgFeldVarText::TDlgFeldVarText(QWidget* AParent, TTimerClock* Clock)
    : TFeldDlgBasis(std::make_unique<TFeldVarText>(nullptr, nullptr, 0, 0), AParent)
{
    setWindowTitle(QStringLiteral("Eigenschaften des Variablen Textes:"));
    FormHelpContext = HelpCtx::TextInfos;

    FraObjVarText = new TFraObjVarText(nullptr, Clock);
    FraSchrift = new TFraSchrift();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Angezeigte Informationen"), 20, HelpCtx::FormVarText, FraObjVarText);
    AddPage(QStringLiteral("Schrift"), 270, HelpCtx::Schrift, FraSchrift);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Feldschatten"), 274, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Feldes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    auto enableStrip = [this](QObject*) {
        if (!FChanging)
            FraDlgButtons->SetEnabled(true);
    };

    FraObjVarText->OnTextChanged = [this](QObject*) { Notice(); };
    FraObjVarText->OnInputChanged = enableStrip;
    FraObjVarText->OnSDChanged = [](QObject*) {
        if (OnSDChanged())
            OnSDChanged()();
    };
    // The font frame's choice between own and inherited font is copied into the field here, before
    // Notice() has it drawn again.
    FraSchrift->OnChange = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        Feld()->ResetTextChars();
        Feld()->SetUseParentFont(FraSchrift->AktUseParentFont());
        Notice();
    };
    // Input still being typed enables the strip only; the field is changed by the handlers for
    // finished values.
    FraSchrift->OnChangeInput = enableStrip;
    FraRahmenFuellung->OnChangeFuellung = [this](QObject*) { Notice(); };
    FraRahmenFuellung->OnChangeRahmen = [this](QObject*) { TextLayoutChanged(); };
    FraRahmenFuellung->OnChangeDrehen = [this](QObject*) { Notice(); };
    FraSchatten->OnChange = [this](QObject*) { Notice(); };
    FraEinrastpunkt->OnChanged = enableStrip;
    FraLageGroesse->OnChangeInput = enableStrip;
    // Like the handlers below, this one ignores events while FChanging is set, so that loading the
    // frames does not write back into the field or count as an edit.
    FraLageGroesse->OnAbstandChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->ResetTextChars();
        Feld()->SetAbstand(Value);
        Notice();
    };
    // A null area, or the one the field is already in, skips SetBereich but still refreshes the
    // rest. The parent font is read after the move, because the new area may supply a different
    // one.
    FraLageGroesse->OnBereichChanged = [this](TLayoutBereich* Bereich) {
        if (FChanging || !Feld())
            return;
        if (Bereich && Feld()->Bereich() != Bereich)
            Feld()->SetBereich(Bereich);
        FraSchrift->UpdateParentFont(Feld()->GetParentFontInfo());
        TextLayoutChanged();
    };
    FraLageGroesse->OnDrehungChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetFldAngle(Value);
        TextLayoutChanged();
    };
    // GetGroesse writes the frame's size into the field. The text is reset before that and again
    // by TextLayoutChanged, so nothing computed for the old size is left.
    FraLageGroesse->OnGroesseChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        Feld()->ResetTextChars();
        FraLageGroesse->GetGroesse(Feld());
        TextLayoutChanged();
    };
    // Moving the field leaves its text layout alone, so no reset is needed, unlike for size and
    // angle.
    FraLageGroesse->OnLageChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        FraLageGroesse->GetLage(Feld());
        Notice();
    };
    FormCreate();
    // Typing the editor still holds back is part of what the strip takes or drops.
    FraDlgButtons->OnBtnClick = [this](QObject* Sender, TFraDlgBtnType BtnType) {
        FraObjVarText->FlushChange();
        DlgButtonClick(Sender, BtnType);
    };
}

TDlgFeldVarText::~TDlgFeldVarText() = default;

// Null while no field is loaded. Otherwise FOrgFeld must be a TFeldVarText, as the cast does not
// check.
TFeldVarText* TDlgFeldVarText::Feld() const
{
    return static_cast<TFeldVarText*>(FOrgFeld);
}

// Common end of the field's changes. The field is invalidated before Changed(), so the change step
// meets a field already marked for redrawing.
void TDlgFeldVarText::Notice()
{
    if (FChanging || !Feld())
        return;
    Feld()->Invalidate();
    Changed();
}

void TDlgFeldVarText::TextLayoutChanged()
{
    if (FChanging || !Feld())
        return;
    Feld()->ResetTextChars();
    Notice();
}

void TDlgFeldVarText::SetFramesDocument(TQorDocument* Document)
{
    FraObjVarText->SetDocument(Document);
}

// The editor frame also gets the font frame. The font page is loaded with both the field's own
// font and the inherited one, plus the switch that says which of them applies.
void TDlgFeldVarText::LoadFrames()
{
    TFeldVarText* feld = Feld();
    if (!feld)
        return;
    FraObjVarText->SetInfos(feld, FraSchrift);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    FraSchrift->SetInfos(feld->DefinedFontInfo(), feld->GetParentFontInfo(), feld->UseParentFont(), QString(),
                         QStringLiteral("Objektschrift auswählen:"));
    FraLageGroesse->SetFeld(feld, QString());
    FraEinrastpunkt->SetFeld(feld);
}

// Puts the caret in the editor so that typing can start at once. With another page in front the
// focus is left alone, since the editor is not visible then.
void TDlgFeldVarText::FirstActions()
{
    if (PageControl1->ActivePageIndex() == 0)
        FraObjVarText->TextEdit->setFocus();
}

void TDlgFeldVarText::done(int r)
{
    // Typing not yet handed over is part of what the dialog closes with.
    FraObjVarText->FlushChange();
    TFeldDlgBasis::done(r);
}

void TDlgFeldVarText::closeEvent(QCloseEvent* e)
{
    FraObjVarText->FlushChange();
    TFeldDlgBasis::closeEvent(e);
}

// One handler for all instances, created on the first call. It is set by assigning to the returned
// reference, and an empty one is skipped when the event comes.
std::function<void()>& TDlgFeldVarText::OnSDChanged()
{
    static std::function<void()> handler;
    return handler;
}

void TDlgFeldVarText::SetTimerClock(TTimerClock* Clock)
{
    VarTextFormClock = Clock;
}

// The form gets no parent widget, so the returned pointer is its sole owner.
std::unique_ptr<TDlgFeldVarText> TDlgFeldVarText::MakeForm()
{
    return std::make_unique<TDlgFeldVarText>(nullptr, VarTextFormClock);
}

// Feld must still be alive here: SetInfos flushes pending typing into the field before it lets go
// of it. The parameter hides the method of the same name.
void TDlgFeldVarText::ExecuteDone(TFeldBasis* Feld, bool Confirmed)
{
    if (!Confirmed)
        Feld->ResetTextChars();
    // The caller may delete the field now; the frame keeps no pointer to it.
    FraObjVarText->SetInfos(nullptr, nullptr);
}

template class TFieldDlgKind<TDlgFeldVarText, TFeldVarText>;
