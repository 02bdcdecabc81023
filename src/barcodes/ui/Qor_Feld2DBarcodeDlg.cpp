/*
 * Runs the property dialog for 2D code fields on top of the shared barcode dialog. The content
 * frame and the options frame report through callbacks, which mark the dialog changed, enable the
 * strip or, after a change of kind, rebuild the pages in UpdatePages. LoadFrames hands the field
 * to the frames and ReleaseFeld takes it away again. The code kind decides whether the options
 * page and the font page are offered.
 */
#include "barcodes/ui/Qor_Feld2DBarcodeDlg.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/ui/Qor_Frame_Barcode2DOptionen.h"
#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"
#include "controls/MyTabCtrls.h"
#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/SDContentEdit.h"

namespace {

// Read by MakeForm when it creates a form; setting it afterwards does not affect a form that
// already exists.
TTimerClock* Dlg2DClock = nullptr;

// The kinds with a plain text; for the others the font page is not offered.
bool GS1Kind2D(TBarcode2DType Kind)
{
    return Kind == btGS1DataMatrix || Kind == btGS1QRCode;
}

} // namespace

TDlgFeld2DBarcode::TDlgFeld2DBarcode(QWidget* AParent, TTimerClock* Clock)
    : TBarcodeDlgBasis(std::make_unique<TFeld2DBarcode>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeld2DBarcode"));
    setWindowTitle(QStringLiteral("Eigenschaften des 2D-Codefeldes:"));
    FormHelpContext = HelpCtx::Abfragereihenfolge;
    FraObj2DBarcode = new TFraObj2DBarcode(nullptr, Clock);
    FraBarcode2DOptionen = new TFraBarcode2DOptionen();
    // These two calls must come first and in this order: the options page has to get index 1,
    // which is PageOptionen, and the common pages follow from 2.
    AddPage(QStringLiteral("Eigenschaften des 2D-Codes"), 20, HelpCtx::ZweiDCode, FraObj2DBarcode);
    TSOptionen = AddPage(QStringLiteral("Code-Optionen"), 273, HelpCtx::CodeOptionen, FraBarcode2DOptionen);

    FraObj2DBarcode->OnChanged = [this](QObject*) { Changed(); };
    FraObj2DBarcode->OnInputChanged = [this](QObject*) { EnableStrip(); };
    // The shared handler is looked up at each notice, so it may be set or replaced after the
    // dialog was built.
    FraObj2DBarcode->OnSDChanged = [](QObject*) {
        if (OnSDChanged())
            OnSDChanged()();
    };
    FraObj2DBarcode->OnTypeChanged = [this](QObject*) { UpdatePages(); };
    FraBarcode2DOptionen->OnChanged = [this](QObject*) { Changed(); };
    FraBarcode2DOptionen->OnInputChanged = [this](QObject*) { EnableStrip(); };
    // The form is sized for the longest caption the options page takes.
    TSOptionen->SetCaption(QString::fromUtf8(Barcode2DNames[btGS1DataMatrix]) + QStringLiteral(" - Optionen"));
    AddCommonPages(HelpCtx::Schrift, nullptr);
    // The caption may go back only now, since AddCommonPages ends with FormCreate.
    TSOptionen->SetCaption(QStringLiteral("Code-Optionen"));
}

TDlgFeld2DBarcode::~TDlgFeld2DBarcode() = default;

// The cast is unchecked: FOrgFeld has to be a 2D code field or null.
TFeld2DBarcode* TDlgFeld2DBarcode::Feld() const
{
    return static_cast<TFeld2DBarcode*>(FOrgFeld);
}

// Without a 2D code field every page is offered. A plain QR code gets the options page but no font
// page, a GS1 QR code gets both.
bool TDlgFeld2DBarcode::PageOffered(int32_t Index, const TFeldBasis* Feld) const
{
    const auto* feld = dynamic_cast<const TFeld2DBarcode*>(Feld);
    if (!feld)
        return true;
    if (Index == PageOptionen)
        return TFraBarcode2DOptionen::HasOptions(feld->BarcodeType());
    if (Index == PageSchrift)
        return GS1Kind2D(feld->BarcodeType());
    return true;
}

QString TDlgFeld2DBarcode::PageCaption(int32_t Index, const TFeldBasis* Feld) const
{
    const auto* feld = dynamic_cast<const TFeld2DBarcode*>(Feld);
    if (Index == PageOptionen && feld)
        return QString::fromUtf8(Barcode2DNames[feld->BarcodeType()]) + QStringLiteral(" - Optionen");
    return TFeldDlgBasis::PageCaption(Index, Feld);
}

void TDlgFeld2DBarcode::UpdatePages()
{
    TFeld2DBarcode* feld = Feld();
    if (!feld)
        return;
    // A kind without options leaves the old caption, as its options page is not offered.
    if (TFraBarcode2DOptionen::HasOptions(feld->BarcodeType()))
        TSOptionen->SetCaption(PageCaption(PageOptionen, feld));
    // The stack has to switch first, because PageHelpContext reads the number from the page now
    // showing. ApplyPageRules follows when caption, page and help already fit the kind.
    FraBarcode2DOptionen->ChangeBarcodeType(feld->BarcodeType());
    TSOptionen->HelpContext = FraBarcode2DOptionen->PageHelpContext();
    ApplyPageRules();
}

void TDlgFeld2DBarcode::SetFramesDocument(TQorDocument* Document)
{
    FraObj2DBarcode->Content->SetDocument(Document);
}

void TDlgFeld2DBarcode::LoadFrames()
{
    TFeld2DBarcode* feld = Feld();
    if (!feld)
        return;
    FraObj2DBarcode->SetInfos(feld);
    FraBarcode2DOptionen->SetInfos(feld);
    LoadCommonFrames(feld);
    UpdatePages();
}

void TDlgFeld2DBarcode::FlushPendingChanges()
{
    FraObj2DBarcode->FlushPendingChange();
}

// With null the frames drop their pointer to the field, and the handlers of the options frame do
// nothing until the next LoadFrames.
void TDlgFeld2DBarcode::ReleaseFeld()
{
    FraObj2DBarcode->SetInfos(nullptr);
    FraBarcode2DOptionen->SetInfos(nullptr);
}

void TDlgFeld2DBarcode::SetTimerClock(TTimerClock* Clock)
{
    Dlg2DClock = Clock;
}

std::unique_ptr<TDlgFeld2DBarcode> TDlgFeld2DBarcode::MakeForm()
{
    return std::make_unique<TDlgFeld2DBarcode>(nullptr, Dlg2DClock);
}

// Matches the extern template in the header: the members are instantiated here, from
// FieldDlgKindImpl.h, and other units link to them.
template class TFieldDlgKind<TDlgFeld2DBarcode, TFeld2DBarcode>;
