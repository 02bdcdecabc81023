/*
 * Runs the property dialog for one-dimensional barcode fields on top of the shared barcode dialog.
 * Content frame and add-on frame both hold a content editor and typing that may still be pending,
 * so document, field, flush and release go to both. A change of the barcode kind only re-applies
 * the page rules, which decide whether the add-on page is offered.
 */
#include "barcodes/ui/Qor_FeldStrichcodeDlg.h"

#include "barcodes/Qor_FeldStrichcode.h"
#include "barcodes/ui/Qor_Frame_BarcodeZusatz.h"
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"
#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/SDContentEdit.h"

namespace {

// Used by MakeForm at creation; a form already made keeps the clock it was given.
TTimerClock* Dlg1DClock = nullptr;

// The kinds for which the add-on page is offered.
bool AddOnKind1D(TBarcode1DType Kind)
{
    return Kind == btEAN13 || Kind == btUPC_A || Kind == btUPC_E;
}

} // namespace

TDlgFeldStrichcode::TDlgFeldStrichcode(QWidget* AParent, TTimerClock* Clock)
    : TBarcodeDlgBasis(std::make_unique<TFeldStrichcode>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeldStrichcode"));
    setWindowTitle(QStringLiteral("Eigenschaften des Strichcodefeldes:"));
    FormHelpContext = HelpCtx::Strichcode;
    FraObjStrichcode = new TFraObjStrichcode(nullptr, Clock);
    FraBarcodeZusatz = new TFraBarcodeZusatz(nullptr, Clock);
    // The add-on page has to be the second one added, since PageZusatz is 1 and the common pages
    // start at 2.
    AddPage(QStringLiteral("Eigenschaften des Strichcodes"), 20, HelpCtx::Strichcode, FraObjStrichcode);
    AddPage(QStringLiteral("Code-Zusatz"), 273, HelpCtx::CodeZusatz, FraBarcodeZusatz);

    FraObjStrichcode->OnChanged = [this](QObject*) { Changed(); };
    FraObjStrichcode->OnInputChanged = [this](QObject*) { EnableStrip(); };
    FraObjStrichcode->OnSDChanged = [](QObject*) {
        if (OnSDChanged())
            OnSDChanged()();
    };
    // Re-applying the rules is enough here, as the add-on page has the same caption and help
    // context for every kind.
    FraObjStrichcode->OnTypeChanged = [this](QObject*) { ApplyPageRules(); };
    FraBarcodeZusatz->OnChanged = [this](QObject*) { Changed(); };
    FraBarcodeZusatz->OnInputChanged = [this](QObject*) { EnableStrip(); };
    AddCommonPages(HelpCtx::Schrift, nullptr);
}

TDlgFeldStrichcode::~TDlgFeldStrichcode() = default;

// The cast is unchecked: FOrgFeld has to be a barcode field of this kind or null.
TFeldStrichcode* TDlgFeldStrichcode::Feld() const
{
    return static_cast<TFeldStrichcode*>(FOrgFeld);
}

bool TDlgFeldStrichcode::PageOffered(int32_t Index, const TFeldBasis* Feld) const
{
    const auto* feld = dynamic_cast<const TFeldStrichcode*>(Feld);
    // Only the add-on page depends on the kind: for page 1, EAN-13 gives true and a kind outside
    // AddOnKind1D false. Other pages, or a missing field, give true.
    return !feld || Index != PageZusatz || AddOnKind1D(feld->BarcodeType());
}

void TDlgFeldStrichcode::SetFramesDocument(TQorDocument* Document)
{
    FraObjStrichcode->Content->SetDocument(Document);
    FraBarcodeZusatz->Content->SetDocument(Document);
}

void TDlgFeldStrichcode::LoadFrames()
{
    TFeldStrichcode* feld = Feld();
    if (!feld)
        return;
    // Both frames get the field before the page rules are applied, so a page that becomes visible
    // is already loaded.
    FraObjStrichcode->SetInfos(feld);
    FraBarcodeZusatz->SetInfos(feld);
    LoadCommonFrames(feld);
    ApplyPageRules();
}

void TDlgFeldStrichcode::FlushPendingChanges()
{
    // Both frames were given the clock and may hold back typing, so leaving one out would lose its
    // last input on closing.
    FraObjStrichcode->FlushPendingChange();
    FraBarcodeZusatz->FlushPendingChange();
}

void TDlgFeldStrichcode::ReleaseFeld()
{
    // Both frames must let go, because the caller may delete the field after ExecuteDone.
    FraObjStrichcode->SetInfos(nullptr);
    FraBarcodeZusatz->SetInfos(nullptr);
}

void TDlgFeldStrichcode::SetTimerClock(TTimerClock* Clock)
{
    Dlg1DClock = Clock;
}

std::unique_ptr<TDlgFeldStrichcode> TDlgFeldStrichcode::MakeForm()
{
    return std::make_unique<TDlgFeldStrichcode>(nullptr, Dlg1DClock);
}

// The header declares this instantiation extern; this is the one place that provides it.
template class TFieldDlgKind<TDlgFeldStrichcode, TFeldStrichcode>;
