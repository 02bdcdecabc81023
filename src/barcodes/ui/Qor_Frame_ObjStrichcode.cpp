/*
 * Edits a one-dimensional barcode field: its kind, check digit, text line and the settings of the
 * EAN family, on top of the shared content frame. SetInfos fills the controls under FUpdating, and
 * the handlers use that flag to tell loading from user input. A user's change is written to FFeld,
 * and DoChanged reports it last. ShowKindControls picks the page and the optional check boxes from
 * the field's kind, so it has to run after each load and each change of kind.
 */
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"

#include "barcodes/BarCodeStuff.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "controls/DlgColors.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "properties/FrameLayout.h"
#include "properties/SDContentEdit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

#include <algorithm>

namespace {

// Kinds that get the TSEAN page; the others get TSNormal with the plain-text panel.
bool EANPageKind(TBarcode1DType Kind)
{
    return Kind == btEAN13 || Kind == btEAN8 || Kind == btUPC_A || Kind == btUPC_E || Kind == btISBN;
}

// None of these kinds is an EAN page kind, so CBShowStartStop, which sits on the TSNormal page,
// can be seen whenever it is made visible.
bool Code39OptionKind(TBarcode1DType Kind)
{
    return Kind == btC39N || Kind == btC39E;
}

} // namespace

TFraObjStrichcode::TFraObjStrichcode(QWidget* AOwner, TTimerClock* Clock)
    : TBarcodeContentFrame(AOwner, Clock, QStringLiteral("Strichcode:"), QStringLiteral("Strichcode:"), 440, 380, 228,
                           106)
{
    setProperty("HelpContext", HelpCtx::Strichcode);

    LbBarcodeType = MakeLabel(this, QStringLiteral("Strichcodeart:"), 8, 10, 84);
    CBBarcodeType = MakeChoice(this, 96, 6, 250);
    FillBarcode1DTypes(CBBarcodeType->Items());

    CBCheckDigit = new TMyCheckBox(GBStrichcode);
    CBCheckDigit->setText(QStringLiteral("Prüfzeichen berechnen"));
    CBCheckDigit->setGeometry(Scaled(10, 80, 200, 20));

    PageControl1 = new QStackedWidget(GBStrichcode);
    PageControl1->setGeometry(Scaled(4, 140, 424, 84));
    TSNormal = new QWidget(PageControl1);
    PageControl1->addWidget(TSNormal);
    CPKlartext = new TPelCheckPanel(TSNormal);
    CPKlartext->SetCaption(QStringLiteral("Klartextzeile:"));
    CPKlartext->setGeometry(Scaled(0, 0, 424, 84));
    CPKlartext->SetChecked(true);
    RBTextUnten = MakeRadio(CPKlartext, QStringLiteral("unterhalb"), 10, 24, 90);
    RBTextOben = MakeRadio(CPKlartext, QStringLiteral("oberhalb"), 104, 24, 90);
    LbVertTextAbst = MakeLabel(CPKlartext, QStringLiteral("Vert. Abstand:"), 214, 26, 90);
    FIVertTextAbst = MakeMmInput(CPKlartext, 306, 22, &RangeMessage);
    LbVertTextMm = MakeLabel(CPKlartext, QStringLiteral("mm"), 370, 26, 24);
    LbTextHorzAusr = MakeLabel(CPKlartext, QStringLiteral("Horiz. Ausrichtung:"), 10, 56, 116);
    CBTextHorzAusr = MakeChoice(CPKlartext, 128, 52, 190,
                                {{QStringLiteral("Am Beginn des Strichcodes"), 0},
                                 {QStringLiteral("Am Ende des Strichcodes"), 1},
                                 {QStringLiteral("In der Mitte des Strichcodes"), 2}});
    CBShowStartStop = new TMyCheckBox(CPKlartext);
    CBShowStartStop->setText(QStringLiteral("Start-/Stopp-Zeichen (*) anzeigen"));
    CBShowStartStop->setGeometry(Scaled(214, 4, 206, 18));

    TSEAN = new QWidget(PageControl1);
    PageControl1->addWidget(TSEAN);
    CBEANNormHoehe = new TMyCheckBox(TSEAN);
    CBEANNormHoehe->setText(QStringLiteral("Normhöhe"));
    CBEANNormHoehe->setGeometry(Scaled(10, 4, 200, 20));
    LbEANVertLage = MakeLabel(TSEAN, QStringLiteral("Vertikale Ausrichtung:"), 10, 32, 136);
    CBEANVertLage = MakeChoice(TSEAN, 150, 28, 120,
                               {{QStringLiteral("Oben"), 0}, {QStringLiteral("Mittig"), 1}, {QStringLiteral("Unten"), 2}});
    CBHZIndikator = new TMyCheckBox(TSEAN);
    CBHZIndikator->setText(QStringLiteral("Hellzonen-Indikatoren in Klartextzeile ausgeben"));
    CBHZIndikator->setGeometry(Scaled(10, 58, 400, 20));
    // Child of the text group, not of a page, so it stays in view when the page changes.
    LbCodeForm = new QLabel(GBText);
    LbCodeForm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbCodeForm->setForegroundRole(QPalette::PlaceholderText);

    // ---- handlers: none acts while a field is being shown
    CBBarcodeType->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        const int32_t kind = ChoiceValue(CBBarcodeType);
        // Rejects a missing or out-of-range choice before the cast to the enum.
        if (kind < 0 || kind >= Barcode1DCount)
            return;
        FFeld->SetBarcodeType(TBarcode1DType(kind));
        // Runs after the field has its new kind, which it reads from there, and before the events,
        // so the host finds the matching page already shown.
        ShowKindControls();
        if (OnTypeChanged)
            OnTypeChanged(this);
        DoChanged();
    };
    // While a number is being typed the host merely gets a notice; the field keeps its old
    // distance until OnChangeValue stores the new one.
    FIVertTextAbst->OnChangeText = [this](QObject*) {
        if (!FUpdating && OnInputChanged)
            OnInputChanged(this);
    };
    FIVertTextAbst->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        // The field holds tenths of a millimetre: 2.5 mm is stored as 25, and SetInfos turns 25
        // back into 2.5.
        FFeld->SetTextAbstand(MmToTenths(FIVertTextAbst->Value()));
        FFeld->ResetTextChars();
        DoChanged();
    };
    BindCheck(CBCheckDigit, [this](bool On) { FFeld->SetCheckDigit(On); });
    BindCheck(CBShowStartStop, [this](bool On) { FFeld->SetStartStop(On); });
    BindCheck(CBHZIndikator, [this](bool On) { FFeld->SetHZIndikator(On); });
    // The vertical position can be chosen only while the standard height is on, so both of its
    // controls follow the box at once.
    BindCheck(CBEANNormHoehe, [this](bool On) {
        FFeld->SetEANNormHoehe(On);
        LbEANVertLage->setEnabled(On);
        CBEANVertLage->setEnabled(On);
    });
    CBEANVertLage->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBEANVertLage->ItemIndex() < 0)
            return;
        // The list index is cast straight to the enum, so the order of the entries is part of the
        // stored value and must not be changed on its own. The same holds for CBTextHorzAusr.
        FFeld->SetEANVertLage(TTextLayout(CBEANVertLage->ItemIndex()));
        FFeld->ResetTextChars();
        DoChanged();
    };
    CBTextHorzAusr->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBTextHorzAusr->ItemIndex() < 0)
            return;
        FFeld->SetTextHorzAusr(TAlignment(CBTextHorzAusr->ItemIndex()));
        FFeld->ResetTextChars();
        DoChanged();
    };
    CPKlartext->OnChecked = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetTextZeigen(CPKlartext->Checked());
        FFeld->ResetTextChars();
        DoChanged();
    };
    // One handler serves both buttons: the captured radio tells which was clicked, so a click on
    // RBTextUnten stores false.
    for (TMyRadioButton* radio : {RBTextOben, RBTextUnten})
        QObject::connect(radio, &QRadioButton::clicked, this, [this, radio] {
            if (FUpdating || !FFeld)
                return;
            FFeld->SetTextOben(radio == RBTextOben);
            FFeld->ResetTextChars();
            DoChanged();
        });
    // ArrangeKind uses the controls built above, so the layout has to wait until they all exist.
    Arrange();
}

TFraObjStrichcode::~TFraObjStrichcode() = default;

// DY is added to the positions in the barcode group, the check digit and the pages; what lies
// inside a page is placed relative to that page and needs no shift.
void TFraObjStrichcode::ArrangeKind(int32_t DY)
{
    FitRow({{LbBarcodeType, 8, 10, 84}, {CBBarcodeType, 96, 6, 250, 150}}, width() - ScaleDpi(8));
    const int32_t right = GBStrichcode->width() - ScaleDpi(10);
    FitRow({{CBCheckDigit, 10, 80, 200}}, right, DY);
    PageControl1->setGeometry(ScaleDpi(4), ScaleDpi(140) + DY, GBStrichcode->width() - ScaleDpi(8), ScaleDpi(84));
    CPKlartext->setGeometry(0, 0, PageControl1->width(), ScaleDpi(84));
    const int32_t pageRight = PageControl1->width() - ScaleDpi(4);
    FitRow({{RBTextUnten, 10, 24, 90},
            {RBTextOben, 104, 24, 90},
            {LbVertTextAbst, 214, 26, 90},
            {FIVertTextAbst, 306, 22, 60},
            {LbVertTextMm, 370, 26, 24}},
           pageRight);
    FitRow({{LbTextHorzAusr, 10, 56, 116}, {CBTextHorzAusr, 128, 52, 190, 150}}, pageRight);
    // beside the panel's caption, moved left as far as its text needs
    const int32_t startStopW = std::max(ScaleDpi(206), TextWidth(CBShowStartStop));
    const int32_t captionEnd = CPKlartext->CheckBox()->geometry().right() + ScaleDpi(8);
    // Before scaling, with pageRight 420 and a width of 206, the box sits at 214. A text 240 wide
    // moves it to 180. The caption has priority: if it ends at 190, the box starts there, even
    // though it then runs past the right edge.
    CBShowStartStop->setGeometry(std::max(captionEnd, std::min(ScaleDpi(214), pageRight - startStopW)), ScaleDpi(4),
                                 startStopW, ScaleDpi(18));
    FitRow({{CBEANNormHoehe, 10, 4, 200}}, pageRight);
    FitRow({{LbEANVertLage, 10, 32, 136}, {CBEANVertLage, 150, 28, 120, 80}}, pageRight);
    FitRow({{CBHZIndikator, 10, 58, 400, 1}}, pageRight);
    // on the caption's line, right of "Text:"
    const int32_t formX = ScaleDpi(60);
    // The lower bound keeps the width from going negative in a narrow frame: a group 60 wide would
    // give 60 - 60 - 8 = -8 before scaling.
    LbCodeForm->setGeometry(formX, 0, std::max(0, GBText->width() - formX - ScaleDpi(8)), ScaleDpi(18));
}

// Apply is called only with a field present, so the functions passed in may use FFeld unchecked.
// The connection keeps its own copy of Apply, which lets callers pass temporaries. It listens to
// clicked, which Qt does not emit for setChecked, so loading a field does not come through here.
void TFraObjStrichcode::BindCheck(TMyCheckBox* Box, const std::function<void(bool Checked)>& Apply)
{
    QObject::connect(Box, &QCheckBox::clicked, this, [this, Box, Apply] {
        if (FUpdating || !FFeld)
            return;
        Apply(Box->isChecked());
        FFeld->ResetTextChars();
        DoChanged();
    });
}

// Needs a field: FFeld is used without a test, and both callers make sure of it first. Hiding a
// control leaves its setting in the field untouched.
void TFraObjStrichcode::ShowKindControls()
{
    const TBarcode1DType kind = FFeld->BarcodeType();
    LbCodeForm->setText(CodeFormText(kind));
    // Gives the full text on hover, since the label may be too narrow for it.
    Content->setToolTip(LbCodeForm->text());
    PageControl1->setCurrentWidget(EANPageKind(kind) ? TSEAN : TSNormal);
    CBCheckDigit->setVisible(Code39OptionKind(kind));
    CBShowStartStop->setVisible(Code39OptionKind(kind));
}

void TFraObjStrichcode::SetInfos(TFeldStrichcode* Feld)
{
    // Typing not yet reported belongs to the field shown so far.
    FlushPendingChange();
    // Comes after the flush, whose notice the guard would otherwise suppress; it covers the
    // setters below that may call the change handlers.
    TFlagGuard guard(FUpdating);
    if (!LoadShared(Feld))
        return;
    SetChoiceValue(CBBarcodeType, FFeld->BarcodeType());
    CBEANNormHoehe->setChecked(FFeld->EANNormHoehe());
    CBEANVertLage->SetItemIndex(FFeld->EANVertLage());
    CBHZIndikator->setChecked(FFeld->HZIndikator());
    CPKlartext->SetChecked(FFeld->TextZeigen());
    // Both calls are needed: Qt refuses to uncheck the checked button of an auto-exclusive group,
    // so when the text moves from above to below, it is the second call, with true, that clears
    // RBTextOben.
    RBTextOben->setChecked(FFeld->TextOben());
    RBTextUnten->setChecked(!FFeld->TextOben());
    // Dividing by 10.0 rather than 10 keeps the fraction.
    FIVertTextAbst->SetValue(FFeld->TextAbstand() / 10.0);
    CBTextHorzAusr->SetItemIndex(FFeld->TextHorzAusr());
    CBCheckDigit->setChecked(FFeld->CheckDigit());
    CBShowStartStop->setChecked(FFeld->StartStop());
    ShowKindControls();
    // Set by hand because setChecked above does not run the click handler that normally does this.
    LbEANVertLage->setEnabled(FFeld->EANNormHoehe());
    CBEANVertLage->setEnabled(FFeld->EANNormHoehe());
    UpdateSeriendruck();
}
