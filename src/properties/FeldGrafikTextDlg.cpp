/*
 * Edits a graphic text field on seven pages, with handlers that differ in how much they redo.
 * Typing only enables the button strip, simple changes go to Changed, and changes that affect the
 * arrangement of characters first discard it with ResetTextChars. LoadFrames binds the frames to
 * the field at each opening and reset; done unbinds the text frame once the dialog has really
 * closed.
 */
#include "properties/FeldGrafikTextDlg.h"

#include "controls/PromptEdit.h"
#include "fields/FeldGrafikText.h"
#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_ObjGrafikText.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_TanzendeZeichen.h"
#include "properties/Frame_TextFormatierung.h"

#include <QtWidgets/QMenu>

#include <algorithm>

TDlgFeldGrafikText::TDlgFeldGrafikText(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldGrafikText>(), AParent)
{
    setWindowTitle(QStringLiteral("Eigenschaften des Grafiktextes:"));
    setProperty("HelpContext", HelpCtx::RahmenFuellung);

    FraObjGrafikText = new TFraObjGrafikText();
    FraTextFormatierung = new TFraTextFormatierung();
    FraTanzendeZeichen = new TFraTanzendeZeichen();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Eigenschaften des Grafiktextes"), 268, HelpCtx::Grafiktext, FraObjGrafikText);
    AddPage(QStringLiteral("Textformatierung"), 273, HelpCtx::Textformatierung, FraTextFormatierung);
    AddPage(QStringLiteral("Tanzende Zeichen"), 271, HelpCtx::TanzendeZeichen, FraTanzendeZeichen);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Objektschatten"), 274, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    // For text still being typed: the buttons become usable, but no repaint is asked for.
    const auto Typed = [this](QObject*) { EnableStrip(this); };
    // a change that alters the layout of the characters lays them out anew
    const auto Relaid = [this](QObject*) {
        // While frames load or no field is open, there is no edit to lay out; Feld() would also be
        // null outside a run.
        if (FChanging || !Feld())
            return;
        Feld()->ResetTextChars();
        Changed();
    };
    FraObjGrafikText->OnGrafikTextChanged = [this](QObject*) { Changed(); };
    FraObjGrafikText->OnInputChanged = Typed;
    FraTextFormatierung->OnChangeFormat = Relaid;
    FraTextFormatierung->OnChangeInput = Typed;
    // The text memo sits on another page and follows the alignment chosen here.
    FraTextFormatierung->OnTextAusrChanged = [this](QObject*) { FraObjGrafikText->AlignMemo(); };
    FraTanzendeZeichen->OnChangeZeichen = [this](QObject*) { Changed(); };
    FraTanzendeZeichen->OnChangeInput = Typed;
    FraTanzendeZeichen->OnGetCharCount = [this](QObject*) { return CharCount(); };
    FraRahmenFuellung->OnChangeFuellung = [this](QObject*) { Changed(); };
    // A border change goes through Relaid, unlike filling and rotation, so the characters are
    // arranged again.
    FraRahmenFuellung->OnChangeRahmen = Relaid;
    FraRahmenFuellung->OnChangeDrehen = [this](QObject*) { Changed(); };
    FraSchatten->OnChange = [this](QObject*) { Changed(); };
    FraLageGroesse->OnAbstandChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        // The new distance must be in the field before the characters are reset and the repaint is
        // requested.
        Feld()->SetAbstand(Value);
        Feld()->ResetTextChars();
        Changed();
    };
    WirePositionFrame(this, FraLageGroesse, [this] { Changed(); });
    // the size alone: the position inputs keep what the field has
    FraLageGroesse->OnGroesseChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        FraLageGroesse->GetGroesse(Feld());
        Changed();
    };
    FraEinrastpunkt->OnChanged = Typed;
    FormCreate();
}

TDlgFeldGrafikText::~TDlgFeldGrafikText() = default;

TFeldGrafikText* TDlgFeldGrafikText::Feld() const
{
    return static_cast<TFeldGrafikText*>(FOrgFeld);
}

// Counts from the memo, so text not yet taken into the field is included. Spaces, line breaks and
// other codes up to 32 are left out, and the result is at least 4: "Hallo Welt" gives 9, "Ab c"
// gives 4 instead of 3, an empty text 4.
int32_t TDlgFeldGrafikText::CharCount() const
{
    const QString Text = FraObjGrafikText->MText->Text().trimmed();
    const auto Visible = std::count_if(Text.begin(), Text.end(), [](QChar C) { return C.unicode() > 32; });
    return std::max<int32_t>(4, int32_t(Visible));
}

void TDlgFeldGrafikText::LoadFrames()
{
    TFeldGrafikText* feld = Feld();
    if (!feld)
        return;
    // The text frame also gets the format frame, so that one must exist before loading.
    FraObjGrafikText->SetInfos(feld, FraTextFormatierung);
    FraTextFormatierung->SetInfos(feld->TextInfo());
    // Needs the text as well as its format, hence a call of its own after SetInfos.
    FraTextFormatierung->UpdateTextRichtungen(feld->Text());
    FraTanzendeZeichen->SetInfos(static_cast<TTanzendeZeichenFeld*>(feld));
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    FraLageGroesse->SetFeld(feld, true);
    FraEinrastpunkt->SetFeld(feld);
}

// The base class may refuse to close. Only a form that is no longer visible lets go of the field;
// a refused close keeps the text frame bound and editing goes on.
void TDlgFeldGrafikText::done(int r)
{
    TFeldDlgBasis::done(r);
    // a pending redraw of the text ends with the dialog
    if (!isVisible())
        FraObjGrafikText->SetInfos(nullptr, nullptr);
}

// Supplies the template code for this kind, once, in this unit.
template class TFieldDlgKind<TDlgFeldGrafikText, TFeldGrafikText>;
