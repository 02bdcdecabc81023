/*
 * Builds the properties dialog of a plain text field from eight frames, one to a page, and ties
 * their events to the dialog's change step. An edit goes either straight to Changed() or through
 * TextLayoutChanged(), which resets the field's text first. LoadFrames hands the current field to
 * the frames, done and closeEvent flush typing the text frame still holds, and ExecuteDone finally
 * detaches that frame from the field. The clock for new forms and the record handler are static
 * and so shared by all instances.
 */
#include "properties/Qor_FeldTextDlg.h"

#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/FeldText.h"
#include "document/LayoutBereich.h"
#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_ObjText.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_SchriftEffekte.h"
#include "properties/Frame_TextInfos.h"
#include "properties/RESDText.h"
#include "properties/TextDlgWiring.h"
#include "text/TextInfo.h"
#include "variables/Seriendruck.h"

#include <QtWidgets/QMenu>

namespace {

TTimerClock* FormClock = nullptr;

} // namespace

// The order of the AddPage calls fixes the page indexes. The text frame has to stay first, because
// the help context code below and in LoadFrames reaches its page as Pages(0). FormCreate comes
// last, when the pages and handlers are in place.
TDlgFeldText::TDlgFeldText(QWidget* AParent, TTimerClock* Clock)
    : TFeldDlgBasis(std::make_unique<TFeldText>(nullptr, nullptr, 0, 0), AParent)
{
    setWindowTitle(QStringLiteral("Eigenschaften des Textes:"));
    FormHelpContext = HelpCtx::TextInfos;

    FraObjText = new TFraObjText(nullptr, Clock);
    FraTextInfos = new TFraTextInfos();
    FraSchriftEffekte = new TFraSchriftEffekte();
    FraSchrift = new TFraSchrift();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Angezeigte Informationen"), 20, HelpCtx::TextInfos, FraObjText);
    AddPage(QStringLiteral("Textformatierung"), 273, HelpCtx::Textformatierung, FraTextInfos);
    AddPage(QStringLiteral("Schrifteffekte"), 271, HelpCtx::Schrifteffekte, FraSchriftEffekte);
    AddPage(QStringLiteral("Schrift"), 270, HelpCtx::Schrift, FraSchrift);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Objektschatten"), 274, FraSchatten->HelpContext(), FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    // For events that must make the button strip usable without running the change step. While
    // FChanging is set the strip stays as it is.
    auto enableStrip = [this](QObject*) {
        if (!FChanging)
            FraDlgButtons->SetEnabled(true);
    };

    FraObjText->OnTextChanged = [this](QObject*) { Changed(); };
    // The text frame can switch its help topic while it is shown, so the page and the form both
    // take the new one.
    FraObjText->OnHelpContext = [this](QObject*, int32_t HelpContext) {
        if (TMyTabSheet* page = PageControl1->Pages(0))
            page->HelpContext = HelpContext;
        FormHelpContext = HelpContext;
    };
    // Typed text can be taken over before the delayed change arrives.
    FraObjText->OnTextInput = enableStrip;
    // The handler is looked up when the event arrives and not copied here, so it may be set or
    // replaced while the dialog exists.
    FraObjText->OnSDChanged = [](QObject*) {
        if (OnSDChanged())
            OnSDChanged()();
    };

    WireTextFrames(this, {FraSchrift, FraSchriftEffekte, FraTextInfos, FraLageGroesse},
                   [this](TAlignment Alignment) { FraObjText->MmFixText()->SetAlignment(Alignment); },
                   [this] { Changed(); });
    FraSchatten->OnChange = [this](QObject*) { Changed(); };
    FraRahmenFuellung->OnChangeFuellung = [this](QObject*) { Changed(); };
    // Fill and rotation need just the change step; an outline change has to reset the field's text
    // before it.
    FraRahmenFuellung->OnChangeRahmen = [this](QObject*) { TextLayoutChanged(); };
    FraRahmenFuellung->OnChangeDrehen = [this](QObject*) { Changed(); };
    FraEinrastpunkt->OnChanged = enableStrip;
    FormCreate();
}

TDlgFeldText::~TDlgFeldText() = default;

// The cast is unchecked: FOrgFeld must be a TFeldText or null. Null stays null, which is what the
// callers test for.
TFeldText* TDlgFeldText::Feld() const
{
    return static_cast<TFeldText*>(FOrgFeld);
}

// The reset comes before Changed(), so that whatever the change step reads finds the text already
// reset. Nothing happens while FChanging is set or without a field.
void TDlgFeldText::TextLayoutChanged()
{
    if (FChanging || !Feld())
        return;
    Feld()->ResetTextChars();
    Changed();
}

void TDlgFeldText::SetFramesDocument(TQorDocument* Document)
{
    FraObjText->SetDocument(Document);
}

// The text frame is loaded first and gets the font and orientation frames along with the field.
// Its help context is asked for only after that, so that it is the one of the field just loaded.
void TDlgFeldText::LoadFrames()
{
    TFeldText* feld = Feld();
    if (!feld)
        return;
    FraObjText->SetInfos(feld, FraSchrift, FraTextInfos);
    if (TMyTabSheet* page = PageControl1->Pages(0))
        page->HelpContext = FraObjText->TextHelpContext();
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    LoadTextFrames({FraSchrift, FraSchriftEffekte, FraTextInfos, FraLageGroesse}, feld, feld->Text(),
                   QStringLiteral("Objektschrift auswählen:"), TextRichtungBit(trKreisfoermig) | TextRichtungBit(trGeschwungen), feld->GetText(0, false));
    FraLageGroesse->SetFeld(feld, QString());
    FraEinrastpunkt->SetFeld(feld);
}

void TDlgFeldText::done(int r)
{
    // Typing not yet reported is part of what the dialog closes with.
    FraObjText->FlushPendingChange();
    TFeldDlgBasis::done(r);
}

void TDlgFeldText::closeEvent(QCloseEvent* e)
{
    // The close box asks about typing the timer has not reported yet too.
    FraObjText->FlushPendingChange();
    TFeldDlgBasis::closeEvent(e);
}

std::function<void()>& TDlgFeldText::OnSDChanged()
{
    static std::function<void()> handler;
    return handler;
}

// Has to be called before MakeForm, which passes the pointer on; a dialog that already exists
// keeps the clock it was created with. Ownership stays with the caller.
void TDlgFeldText::SetTimerClock(TTimerClock* Clock)
{
    FormClock = Clock;
}

std::unique_ptr<TDlgFeldText> TDlgFeldText::MakeForm()
{
    return std::make_unique<TDlgFeldText>(nullptr, FormClock);
}

// The parameter hides the method Feld() in this body. The reset on cancelling drops text state
// that was built from the edited values.
void TDlgFeldText::ExecuteDone(TFeldBasis* Feld, bool Confirmed)
{
    if (!Confirmed)
        Feld->ResetTextChars();
    // The caller may delete the field now; the frame keeps no pointer to it.
    FraObjText->SetInfos(nullptr, nullptr, nullptr);
}

// The header declares this instantiation extern; without the definition here, units that use it
// would not link.
template class TFieldDlgKind<TDlgFeldText, TFeldText>;
