/*
 * Adds the code kind and the placement of the symbol to the shared content frame for
 * two-dimensional codes. SetInfos loads the controls from the field under FUpdating; after that, a
 * choice made by the user is written to FFeld first and reported afterwards. Both paths set the
 * enabled state of PnLage from the field's kind, because the GS1 kinds take their placement from
 * elsewhere.
 */
#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"

#include "barcodes/BarCodeStuff.h"
#include "barcodes/Qor_Feld2DBarcode.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/DataComboBox.h"
#include "properties/FrameLayout.h"
#include "properties/SDContentEdit.h"

#include <QtWidgets/QLabel>

namespace {

// Their symbol is placed by the plain-text layout.
bool PlacedByPlainText(TBarcode2DType Kind)
{
    return Kind == btGS1DataMatrix || Kind == btGS1QRCode;
}

} // namespace

TFraObj2DBarcode::TFraObj2DBarcode(QWidget* AOwner, TTimerClock* Clock)
    : TBarcodeContentFrame(AOwner, Clock, QStringLiteral("2D-Code-Symbol:"), QStringLiteral("Symbol:"), 440, 330,
                           176, 120)
{
    setProperty("HelpContext", HelpCtx::ZweiDCode);
    LbBarcodeType = MakeLabel(this, QStringLiteral("2D-Codeart:"), 8, 10, 84);
    CBBarcodeType = MakeChoice(this, 96, 6, 250);
    FillBarcode2DTypes(CBBarcodeType->Items());

    PnLage = MakePanel(GBStrichcode, 4, 82, 424, 28);
    LbLageHorz = MakeLabel(PnLage, QStringLiteral("Lage im Feld, horz:"), 6, 6, 112);
    CBLageHorz = MakeChoice(PnLage, 120, 2, 100,
                            {{QStringLiteral("links"), 0}, {QStringLiteral("zentriert"), 1}, {QStringLiteral("rechts"), 2}});
    LbLageVert = MakeLabel(PnLage, QStringLiteral("vert.:"), 236, 6, 40);
    CBLageVert = MakeChoice(PnLage, 278, 2, 100,
                            {{QStringLiteral("oben"), 0}, {QStringLiteral("zentriert"), 1}, {QStringLiteral("unten"), 2}});

    CBBarcodeType->OnChange = [this](QObject*) { TypeChange(); };
    for (TDataComboBox* box : {CBLageHorz, CBLageVert})
        box->OnChange = [this, box](QObject*) {
            // An index of -1 means no selection; without this test the cast to uint8_t would store
            // it as 255.
            if (FUpdating || !FFeld || box->ItemIndex() < 0)
                return;
            if (box == CBLageHorz)
                FFeld->SetHAlign(uint8_t(box->ItemIndex()));
            else
                FFeld->SetVAlign(uint8_t(box->ItemIndex()));
            DoChanged();
        };
    Arrange();
}

TFraObj2DBarcode::~TFraObj2DBarcode() = default;

// DY lowers the placement panel within the group, while the row with the code kind stays at its
// fixed height.
void TFraObj2DBarcode::ArrangeKind(int32_t DY)
{
    FitRow({{LbBarcodeType, 8, 10, 84}, {CBBarcodeType, 96, 6, 250, 150}}, width() - ScaleDpi(8));
    PnLage->setGeometry(ScaleDpi(4), ScaleDpi(82) + DY, GBStrichcode->width() - ScaleDpi(8), ScaleDpi(28));
    FitRow({{LbLageHorz, 6, 6, 112}, {CBLageHorz, 120, 2, 100, 80}, {LbLageVert, 236, 6, 40}, {CBLageVert, 278, 2, 100, 80}},
           PnLage->width() - ScaleDpi(4));
}

void TFraObj2DBarcode::SetInfos(TFeld2DBarcode* Feld)
{
    // Typing not yet reported belongs to the field shown so far.
    FlushPendingChange();
    // Set after the flush, since a notice delivered under the guard would be lost.
    TFlagGuard guard(FUpdating);
    // FFeld is used below without a test of its own, so a false result must end the method; the
    // kind and placement controls then keep their last state.
    if (!LoadShared(Feld))
        return;
    SetChoiceValue(CBBarcodeType, FFeld->BarcodeType());
    PnLage->setEnabled(!PlacedByPlainText(FFeld->BarcodeType()));
    CBLageHorz->SetItemIndex(FFeld->HAlign());
    CBLageVert->SetItemIndex(FFeld->VAlign());
    UpdateSeriendruck();
}

void TFraObj2DBarcode::TypeChange()
{
    if (FUpdating || !FFeld)
        return;
    // The value is checked against the range 0 to Barcode2DCount - 1 before it is cast, so that no
    // invalid kind reaches the field.
    const int32_t kind = ChoiceValue(CBBarcodeType);
    if (kind < 0 || kind >= Barcode2DCount)
        return;
    FFeld->SetBarcodeType(TBarcode2DType(kind));
    // The host hears of the new kind before the general change notice.
    if (OnTypeChanged)
        OnTypeChanged(this);
    // Reads the kind back from the field, so the panel follows what is stored once the event has
    // run.
    PnLage->setEnabled(!PlacedByPlainText(FFeld->BarcodeType()));
    DoChanged();
}
