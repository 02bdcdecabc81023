#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"

#include "barcodes/BarCodeStuff.h"
#include "barcodes/Qor_Feld2DBarcode.h"
#include "controls/DlgColors.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "properties/FrameLayout.h"
#include "properties/SDContentEdit.h"

#include <QtWidgets/QLineEdit>

namespace {

bool PlacedByPlainText(TBarcode2DType Kind)
{
    return Kind == btGS1DataMatrix || Kind == btGS1QRCode;
}

} // namespace

TFraObj2DBarcode::TFraObj2DBarcode(QWidget* AOwner, TTimerClock* Clock) : QWidget(AOwner)
{
    MsgRangeError = MakeRangeMessage(this);
    RangeMessage = [this](const QString& Min, const QString& Max) { MsgRangeError->ExecuteParams(QStringList{Min, Max}); };
    ColorQuery = [this](uint32_t& Color, uint8_t& Alpha) { return TDlgColors::Execute(Color, Alpha, this); };
    resize(ScaleDpi(440), ScaleDpi(330));
    setProperty("HelpContext", 115);

    LbBarcodeType = MakeLabel(this, QStringLiteral("2D-Codeart:"), 8, 10, 84);
    CBBarcodeType = MakeChoice(this, 96, 6, 250);
    FillBarcode2DTypes(CBBarcodeType->Items());

    GBText = new TPelGroupBox(this);
    GBText->setTitle(QStringLiteral("Text:"));
    GBText->setGeometry(Scaled(4, 34, 432, 110));
    Content = new TSDContentEdit(GBText, QStringLiteral("Seriendruckfeld      "), true, Clock);
    Content->setGeometry(Scaled(8, 22, 416, 80));

    GBStrichcode = new TPelGroupBox(this);
    GBStrichcode->setTitle(QStringLiteral("2D-Code-Symbol:"));
    GBStrichcode->setGeometry(Scaled(4, 148, 432, 176));
    LbAbstand = MakeLabel(GBStrichcode, QStringLiteral("Abstand zum Feldrand, horiz.:"), 10, 26, 176);
    FIHorzAbstand = MakeMmInput(GBStrichcode, 188, 22, &RangeMessage);
    MakeLabel(GBStrichcode, QStringLiteral("mm    vert.:"), 252, 26, 76);
    FIVertAbstand = MakeMmInput(GBStrichcode, 330, 22, &RangeMessage);
    MakeLabel(GBStrichcode, QStringLiteral("mm"), 394, 26, 24);
    CBOhneBlanks = new TMyCheckBox(GBStrichcode);
    CBOhneBlanks->setText(QStringLiteral("Ohne Leerzeichen"));
    CBOhneBlanks->setGeometry(Scaled(10, 54, 140, 20));
    LbOhneTrenner = MakeLabel(GBStrichcode, QStringLiteral("Ohne die folgenden Zeichen:"), 156, 56, 166);
    EdtOhneTrenner = new QLineEdit(GBStrichcode);
    EdtOhneTrenner->setGeometry(Scaled(324, 52, 96, 22));

    PnLage = MakePanel(GBStrichcode, 4, 82, 424, 28);
    MakeLabel(PnLage, QStringLiteral("Lage im Feld, horz:"), 6, 6, 112);
    CBLageHorz = MakeChoice(PnLage, 120, 2, 100,
                            {{QStringLiteral("links"), 0}, {QStringLiteral("zentriert"), 1}, {QStringLiteral("rechts"), 2}});
    MakeLabel(PnLage, QStringLiteral("vert.:"), 236, 6, 40);
    CBLageVert = MakeChoice(PnLage, 278, 2, 100,
                            {{QStringLiteral("oben"), 0}, {QStringLiteral("zentriert"), 1}, {QStringLiteral("unten"), 2}});

    LbBarColor = MakeLabel(GBStrichcode, QStringLiteral("Symbol:"), 10, 126, 66);
    CBBarColor = MakeBarcodeColorBox(GBStrichcode, 78, 120);
    LbBackColor = MakeLabel(GBStrichcode, QStringLiteral("Hintergrund:"), 212, 126, 84);
    CBBackColor = MakeBarcodeColorBox(GBStrichcode, 298, 120);

    // ---- handlers: none acts while a field is being shown
    CBBarcodeType->OnChange = [this](QObject*) { TypeChange(); };
    Content->OnTextEdited = [this](const QString& Text) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetText(Text);
        FFeld->ResetTextChars();
        // The strip takes the typing before the delayed notice.
        if (OnInputChanged)
            OnInputChanged(this);
    };
    Content->OnChanged = [this] {
        if (!FUpdating && FFeld)
            DoChanged();
    };
    Content->OnSDChanged = [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->ResetTextChars();
        if (OnSDChanged)
            OnSDChanged(this);
    };
    for (TFloatInput* input : {FIHorzAbstand, FIVertAbstand}) {
        input->OnChangeText = [this](QObject*) {
            if (!FUpdating && OnInputChanged)
                OnInputChanged(this);
        };
        input->OnChangeValue = [this, input](QObject*) {
            if (FUpdating || !FFeld)
                return;
            if (input == FIHorzAbstand)
                FFeld->SetHorzAbstand(MmToTenths(input->Value()));
            else
                FFeld->SetVertAbstand(MmToTenths(input->Value()));
            DoChanged();
        };
    }
    QObject::connect(CBOhneBlanks, &QCheckBox::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetOhneBlanks(CBOhneBlanks->isChecked());
        DoChanged();
    });
    QObject::connect(EdtOhneTrenner, &QLineEdit::textChanged, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetOhneTrenner(EdtOhneTrenner->text().trimmed());
        DoChanged();
    });
    CBLageHorz->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBLageHorz->ItemIndex() < 0)
            return;
        FFeld->SetHAlign(uint8_t(CBLageHorz->ItemIndex()));
        DoChanged();
    };
    CBLageVert->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBLageVert->ItemIndex() < 0)
            return;
        FFeld->SetVAlign(uint8_t(CBLageVert->ItemIndex()));
        DoChanged();
    };
    for (TPelColorBox* box : {CBBarColor, CBBackColor}) {
        box->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
            Changed = ColorQuery && ColorQuery(Color, Alpha);
        };
        box->OnChanged = [this, box](QObject*) {
            if (FUpdating || !FFeld)
                return;
            if (box == CBBarColor)
                FFeld->SetBarColor(box->GetGPColor());
            else
                FFeld->SetBackColor(box->GetGPColor());
            DoChanged();
        };
    }
}

TFraObj2DBarcode::~TFraObj2DBarcode()
{
    FUpdating = true;
    FFeld = nullptr;
}

void TFraObj2DBarcode::SetInfos(TFeld2DBarcode* Feld)
{
    // Typing not yet reported belongs to the field shown so far.
    FlushPendingChange();
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    if (!FFeld) {
        Content->SetContent(QString());
        return;
    }
    Content->SetContent(FFeld->Text());
    SetChoiceValue(CBBarcodeType, FFeld->BarcodeType());
    PnLage->setEnabled(!PlacedByPlainText(FFeld->BarcodeType()));
    CBOhneBlanks->setChecked(FFeld->OhneBlanks());
    EdtOhneTrenner->setText(FFeld->OhneTrenner());
    FIHorzAbstand->SetValue(FFeld->HorzAbstand() / 10.0);
    FIVertAbstand->SetValue(FFeld->VertAbstand() / 10.0);
    CBLageHorz->SetItemIndex(FFeld->HAlign());
    CBLageVert->SetItemIndex(FFeld->VAlign());
    CBBarColor->SetGPColor(FFeld->BarColor());
    CBBackColor->SetGPColor(FFeld->BackColor());
    Content->UpdateSeriendruck();
}

void TFraObj2DBarcode::UpdateSeriendruck()
{
    TFlagGuard guard(FUpdating);
    Content->UpdateSeriendruck();
}

void TFraObj2DBarcode::FlushPendingChange()
{
    Content->FlushPendingChange();
}

void TFraObj2DBarcode::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}

void TFraObj2DBarcode::TypeChange()
{
    if (FUpdating || !FFeld)
        return;
    const int32_t kind = ChoiceValue(CBBarcodeType);
    if (kind < 0 || kind >= Barcode2DCount)
        return;
    FFeld->SetBarcodeType(TBarcode2DType(kind));
    if (OnTypeChanged)
        OnTypeChanged(this);
    PnLage->setEnabled(!PlacedByPlainText(FFeld->BarcodeType()));
    DoChanged();
}
