/*
 * Builds the ten-page properties dialog for the nutrition icon field and connects its frames to
 * the field being edited. The constructor creates the frames, adds them as pages, installs the
 * change and range handlers and calls FormCreate last. LoadFrames later hands the current field to
 * each frame, and edits come back through the handlers to Changed(). Feld() is the common access
 * to that field and can return null, so its users test it first. The four general frames for
 * border, shadow, position and snap point are loaded and connected as a group through Rahmen().
 */
#include "nutrition/ui/Qor_FeldNWKTonneDlg.h"

#include "foundation/HelpContexts.h"
#include "foundation/widgets/ExtDlg.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/NWKDlgRahmen.h"
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "nutrition/ui/Qor_Frame_NWKTonAussen.h"
#include "nutrition/ui/Qor_Frame_NWKTonInhalte.h"
#include "nutrition/ui/Qor_Frame_NWKTonnen.h"
#include "nutrition/ui/Qor_Frame_NWKUmrahmung.h"
#include "nutrition/ui/Qor_Frame_NWKZusTexte.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

#include <QtWidgets/QMenu>

TDlgFeldNWKTonne::TDlgFeldNWKTonne(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldNWKTonne>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeldNWKTonne"));
    setWindowTitle(QStringLiteral("Eigenschaften der \"Tönnchen\""));
    FormHelpContext = HelpCtx::NWKTonnen;
    // The dialog has to exist before the range handler is made from MsgRangeError further down.
    FMsgRangeError = NewRangeInfoDialog();
    MsgRangeError = FMsgRangeError.get();

    FraNWKTonnen = new TFraNWKTonnen();
    FraNWKTonInhalte = new TFraNWKTonInhalte();
    FraNWKZusTexte = new TFraNWKZusTexte();
    FraNWKTonAussen = new TFraNWKTonAussen();
    FraNWKUmrahmung = new TFraNWKUmrahmung();
    FraNWKSchrift = new TFraNWKSchrift();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    // The row order must equal TSeite: "Lage + Größe des Objektes" is the ninth row, index 8,
    // which is TSLageGroesse and what PageNeedsBereich compares with. The frames must already
    // exist, since the table stores their pointers and asks FraSchatten for its help context.
    const TNWKDlgSeite pages[] = {
        {u"Tönnchen", HelpCtx::NWKTon, 401, FraNWKTonnen},
        {u"Inhalte", HelpCtx::NWKTonInhalte, 402, FraNWKTonInhalte},
        {u"Zus. Texte", HelpCtx::NWKZusTexte, 403, FraNWKZusTexte},
        {u"Äußerer Rahmen", HelpCtx::NWKTonAussen, 404, FraNWKTonAussen},
        {u"Umrahmung", HelpCtx::NWKTonUmrahmung, 405, FraNWKUmrahmung},
        {u"Schrift", HelpCtx::Schrift, 270, FraNWKSchrift},
        {u"Rahmen + Füllung", HelpCtx::RahmenFuellung, 269, FraRahmenFuellung},
        {u"Objektschatten", FraSchatten->HelpContext(), 274, FraSchatten},
        {u"Lage + Größe des Objektes", HelpCtx::LageGroesse, 267, FraLageGroesse},
        {u"Einrastpunkt", HelpCtx::Einrastpunkt, 266, FraEinrastpunkt},
    };
    for (const auto& page : pages)
        AddPage(QString::fromUtf16(page.Caption), page.Image, page.Help, page.Content);

    auto changed = [this](QObject*) { Changed(); };
    const TInputRangeError range = NWKBereichsMeldung(MsgRangeError);
    FraNWKTonnen->OnChanged = changed;
    FraNWKTonInhalte->OnChanged = changed;
    FraNWKZusTexte->OnChanged = changed;
    FraNWKTonAussen->OnChanged = changed;
    FraNWKUmrahmung->OnChanged = changed;
    // The font frame works on the field's FontInfo(), not on the field, so the field is told here
    // to reset its paths before the change is announced.
    FraNWKSchrift->OnChanged = [this](QObject*) {
        if (Feld())
            Feld()->ResetPaths();
        Changed();
    };
    FraNWKTonnen->SetOnRangeError(range);
    FraNWKTonInhalte->SetOnRangeError(range);
    FraNWKZusTexte->SetOnRangeError(range);
    FraNWKTonAussen->SetOnRangeError(range);
    FraNWKUmrahmung->SetOnRangeError(range);

    // FChanging blocks the write-back while the dialog itself is changing values; without a field
    // there is nothing to write to.
    FraLageGroesse->OnAbstandChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetAbstand(Value);
        Changed();
    };
    Rahmen().Verbinden(this, [this] { Changed(); });
    FormCreate();
}

// Defaulted here, where ExtDlg.h makes TExtDialog complete for the unique_ptr.
TDlgFeldNWKTonne::~TDlgFeldNWKTonne() = default;

// A null pointer or a field of another class fails the cast and is left untouched.
void TDlgFeldNWKTonne::ConfirmingNew(TFeldBasis* Feld)
{
    if (auto* tonne = dynamic_cast<TFeldNWKTonne*>(Feld))
        tonne->FitToContent();
}

// Returns a small bundle of frame pointers by value, so it is only useful once the constructor has
// created the four frames.
TNWKDlgRahmen TDlgFeldNWKTonne::Rahmen() const
{
    return {FraRahmenFuellung, FraSchatten, FraLageGroesse, FraEinrastpunkt};
}

// Null when no field is set or FOrgFeld is of another class.
TFeldNWKTonne* TDlgFeldNWKTonne::Feld() const
{
    return dynamic_cast<TFeldNWKTonne*>(FOrgFeld);
}

// Without a matching field the frames keep their previous contents. The font frame gets the
// FontInfo() instead of the field itself.
void TDlgFeldNWKTonne::LoadFrames()
{
    TFeldNWKTonne* feld = Feld();
    if (!feld)
        return;
    FraNWKTonnen->SetInfos(feld);
    FraNWKTonInhalte->SetInfos(feld);
    FraNWKZusTexte->SetInfos(feld);
    FraNWKTonAussen->SetInfos(feld);
    FraNWKUmrahmung->SetInfos(feld);
    FraNWKSchrift->SetInfos(feld->FontInfo());
    Rahmen().Laden(feld);
}

// The single instantiation that the header's extern template refers to; it needs the definitions
// from FieldDlgKindImpl.h.
template class TFieldDlgKind<TDlgFeldNWKTonne, TFeldNWKTonne>;
