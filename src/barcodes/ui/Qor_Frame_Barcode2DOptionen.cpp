/*
 * Edits the options of the 2D code kinds on a stack with one page per kind or group of kinds.
 * CreatePages builds the controls once and connects them so that a user's change goes straight
 * into the field and then out through OnChanged. SetInfos loads all controls from the field while
 * FUpdating keeps those handlers quiet, and ChangeBarcodeType picks the page. The Data Matrix and
 * QR panels exist once and move to the GS1 page when a GS1 kind needs them.
 */
#include "barcodes/ui/Qor_Frame_Barcode2DOptionen.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "controls/PromptEdit.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

#include <array>

namespace {

// The first arg fills %1 and the second %2, so 21 gives "21 × 21 Elemente".
QString SquareText(const QString& Format, int32_t N)
{
    return Format.arg(N).arg(N);
}

// Message is read through the pointer at each error, so it must outlive the input and may be given
// another function at any time; null or empty stays silent.
TIntInput* MakeOptionCountInput(QWidget* Parent, int32_t X, int32_t Y, int32_t Min, int32_t Max, const TRangeMessage* Message)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Scaled(X, Y, 56, 22));
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetAutoRange(true);
    input->SetSoundOnError(sndNone);
    input->SetShowScrollbar(false);
    input->OnRangeError = [Message](QObject*, const QString& MinText, const QString& MaxText, const QString&) {
        if (Message && *Message)
            (*Message)(MinText, MaxText);
    };
    return input;
}

} // namespace

// Has to agree with the switch in ChangeBarcodeType: a kind that returns true here without a page
// there would show the page of the kind before it.
bool TFraBarcode2DOptionen::HasOptions(TBarcode2DType Kind)
{
    switch (Kind) {
    case btQRCode:
    case btMicroQR:
    case btDatamatrix:
    case btPDF417:
    case btPDF417Trunc:
    case btPDF417Micro:
    case btAztec:
    case btCodeOne:
    case btMaxicode:
    case btGridMatrix:
    case btGS1DataMatrix:
    case btGS1QRCode:
        return true;
    default:
        return false;
    }
}

TFraBarcode2DOptionen::TFraBarcode2DOptionen(QWidget* AOwner) : QWidget(AOwner)
{
    MsgRangeError = MakeRangeMessage(this);
    // The count inputs get the address of this member in CreatePages, so replacing the function
    // later also changes what they call.
    RangeMessage = [this](const QString& Min, const QString& Max) { MsgRangeError->ExecuteParams(QStringList{Min, Max}); };
    resize(ScaleDpi(440), ScaleDpi(300));
    setProperty("HelpContext", HelpCtx::CodeOptionen);
    PCOptionen = new QStackedWidget(this);
    PCOptionen->setGeometry(Scaled(0, 0, 440, 300));
    CreatePages();
    // Has to follow CreatePages, as it fits the controls that exist by then; resizeEvent repeats
    // it for later widths.
    FitToWidth(this);
}

void TFraBarcode2DOptionen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FitToWidth(this);
}

TFraBarcode2DOptionen::~TFraBarcode2DOptionen()
{
    // Handlers that still run while the controls are torn down find the flag set and no field, and
    // return before writing anything.
    FUpdating = true;
    FFeld = nullptr;
}

// The help number is stored on the page itself, where PageHelpContext reads it back. The stack
// takes ownership of the page.
QWidget* TFraBarcode2DOptionen::AddOptionsPage(int32_t HelpContext)
{
    auto* page = new QWidget(PCOptionen);
    page->setProperty("HelpContext", HelpContext);
    PCOptionen->addWidget(page);
    return page;
}

// Called once from the constructor, while FFeld is still null, so no handler can write to a field
// during the building.
void TFraBarcode2DOptionen::CreatePages()
{
    // ---- QR code
    TSQRCode = AddOptionsPage(HelpCtx::OptQR);
    // The controls sit on a panel of their own, not on the page, because ChangeBarcodeType moves
    // them as a block to the GS1 page. Its height of 64 ends above the plain text row there, which
    // starts at 72.
    PnQROptionen = MakePanel(TSQRCode, 0, 0, 440, 64);
    MakeLabel(PnQROptionen, QStringLiteral("Fehlerkorrektur:"), 10, 12, 112);
    CBQRKorrektur = MakeChoice(PnQROptionen, 130, 8, 200,
                               {{QStringLiteral("Automatisch"), 0}, {QStringLiteral("ECC-Level L (7%)"), 1},
                                {QStringLiteral("ECC-Level M (15%)"), 2}, {QStringLiteral("ECC-Level Q (25%)"), 3},
                                {QStringLiteral("ECC-Level H (30%)"), 4}});
    MakeLabel(PnQROptionen, QStringLiteral("Symbolgröße:"), 10, 40, 112);
    CBQRGroesse = MakeChoice(PnQROptionen, 130, 36, 200, {{QStringLiteral("Automatisch"), 0}});
    // The item value is the version and the side length is 17 + 4n: version 1 reads 21 × 21,
    // version 40 reads 177 × 177.
    for (int32_t n = 1; n <= 40; ++n)
        AddChoice(CBQRGroesse, SquareText(QStringLiteral("%1 × %2 Elemente"), 17 + 4 * n), n);
    // The functions given to Bind use FFeld without a test, since Bind has checked it before it
    // calls them.
    Bind(CBQRKorrektur, [this](uint8_t V) { FFeld->SetQRKorrektur(V); });
    Bind(CBQRGroesse, [this](uint8_t V) { FFeld->SetQRGroesse(V); });

    // ---- Micro QR
    TSMicroQR = AddOptionsPage(HelpCtx::OptMicroQR);
    MakeLabel(TSMicroQR, QStringLiteral("Version:"), 10, 12, 112);
    CBMQRVersion = MakeChoice(TSMicroQR, 130, 8, 200,
                              {{QStringLiteral("Automatisch"), 0}, {QStringLiteral("M1 (11 × 11 Elemente)"), 1},
                               {QStringLiteral("M2 (13 × 13 Elemente)"), 2}, {QStringLiteral("M3 (15 × 15 Elemente)"), 3},
                               {QStringLiteral("M4 (17 × 17 Elemente)"), 4}});
    MakeLabel(TSMicroQR, QStringLiteral("Fehlerkorrektur:"), 10, 40, 112);
    CBMQRKorrektur = MakeChoice(TSMicroQR, 130, 36, 200,
                                {{QStringLiteral("Automatisch"), 0}, {QStringLiteral("ECC-Level L (7%)"), 1},
                                 {QStringLiteral("ECC-Level M (15%)"), 2}, {QStringLiteral("ECC-Level Q (25%)"), 3}});
    Bind(CBMQRVersion, [this](uint8_t V) { FFeld->SetMQRVersion(V); });
    Bind(CBMQRKorrektur, [this](uint8_t V) { FFeld->SetMQRKorrektur(V); });

    // ---- Aztec
    TSAztec = AddOptionsPage(HelpCtx::OptAztec);
    MakeLabel(TSAztec, QStringLiteral("Symbolgröße:"), 10, 12, 112);
    CBAztGroesse = MakeChoice(TSAztec, 130, 8, 200, {{QStringLiteral("Automatisch"), 0}});
    const std::array<int32_t, 4> compact{15, 19, 23, 27};
    // Compact sizes take the values 1 to 4, so 15 × 15 is 1 and 27 × 27 is 4.
    for (size_t i = 0; i < compact.size(); ++i)
        AddChoice(CBAztGroesse, SquareText(QStringLiteral("%1 × %2 Compact"), compact[i]), int32_t(i) + 1);
    const std::array<int32_t, 32> full{19,  23,  27,  31,  37,  41,  45,  49,  53,  57,  61,
                                       67,  71,  75,  79,  83,  87,  91,  95,  101, 105, 109,
                                       113, 117, 121, 125, 131, 135, 139, 143, 147, 151};
    // Full sizes continue at 5: 19 × 19 is 5 and 151 × 151 is 36. Sides 19, 23 and 27 occur in
    // both tables, so the value and not the side identifies the symbol. Another compact entry
    // would require shifting this offset.
    for (size_t i = 0; i < full.size(); ++i)
        AddChoice(CBAztGroesse, SquareText(QStringLiteral("%1 × %2"), full[i]), int32_t(i) + 5);
    MakeLabel(TSAztec, QStringLiteral("Fehlerkorrektur:"), 10, 40, 112);
    CBAztKorrektur = MakeChoice(TSAztec, 130, 36, 200,
                                {{QStringLiteral("Automatisch"), 0}, {QStringLiteral("10 %"), 1},
                                 {QStringLiteral("23 %"), 2}, {QStringLiteral("36 %"), 3}, {QStringLiteral("50 %"), 4}});
    Bind(CBAztGroesse, [this](uint8_t V) { FFeld->SetAztGroesse(V); });
    Bind(CBAztKorrektur, [this](uint8_t V) { FFeld->SetAztKorrektur(V); });

    // ---- PDF417
    TSPDF417 = AddOptionsPage(HelpCtx::GHSFeldPDF417);
    MakeLabel(TSPDF417, QStringLiteral("Datenspalten:"), 10, 12, 112);
    // Each pair of radio buttons has its own panel because Qt makes radio buttons exclusive among
    // siblings; on one common parent, choosing the check digits would clear the choice of columns.
    PnPDFSpalten = MakePanel(TSPDF417, 126, 4, 300, 28);
    RBPDFSpaltenAuto = MakeRadio(PnPDFSpalten, QStringLiteral("Automatisch"), 4, 4, 110);
    RBPDFSpaltenAnz = MakeRadio(PnPDFSpalten, QStringLiteral("Anzahl:"), 120, 4, 76);
    // The range starts at 1 because the field uses 0 columns for automatic.
    IIPDFSpalten = MakeOptionCountInput(PnPDFSpalten, 200, 3, 1, 30, &RangeMessage);
    IIPDFSpalten->SetValue(1);
    MakeLabel(TSPDF417, QStringLiteral("Prüfziffern:"), 10, 44, 112);
    PnPDFPZiffern = MakePanel(TSPDF417, 126, 36, 300, 28);
    RBPDFPZiffernAuto = MakeRadio(PnPDFPZiffern, QStringLiteral("Automatisch"), 4, 4, 110);
    RBPDFPZiffernAnz = MakeRadio(PnPDFPZiffern, QStringLiteral("Anzahl:"), 120, 4, 76);
    // Here 0 is a level of its own, so the field marks automatic with -1 and takes a signed value.
    IIPDFPZiffern = MakeOptionCountInput(PnPDFPZiffern, 200, 3, 0, 8, &RangeMessage);
    // These handlers hang on clicked, which setChecked does not emit, so loading a field does not
    // trigger them.
    QObject::connect(RBPDFSpaltenAuto, &QRadioButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetPDFSpalten(0);
        IIPDFSpalten->SetEnabled(false);
        Changed();
    });
    QObject::connect(RBPDFSpaltenAnz, &QRadioButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        // Takes over the number already in the input, so the field leaves automatic at once and
        // not only with the next edit.
        FFeld->SetPDFSpalten(uint8_t(IIPDFSpalten->Value()));
        IIPDFSpalten->SetEnabled(true);
        Changed();
    });
    QObject::connect(RBPDFPZiffernAuto, &QRadioButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetPDFPziffern(-1);
        IIPDFPZiffern->SetEnabled(false);
        Changed();
    });
    QObject::connect(RBPDFPZiffernAnz, &QRadioButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        // As with the columns, the number on show becomes the level immediately; with 0 in the
        // input the field goes from -1 to 0.
        FFeld->SetPDFPziffern(int8_t(IIPDFPZiffern->Value()));
        IIPDFPZiffern->SetEnabled(true);
        Changed();
    });
    for (TIntInput* input : {IIPDFSpalten, IIPDFPZiffern}) {
        // Text being typed is only announced, so that the dialog can enable its buttons; the field
        // is written in OnChangeValue.
        input->OnChangeText = [this](QObject*) {
            if (!FUpdating && OnInputChanged)
                OnInputChanged(this);
        };
        input->OnChangeValue = [this, input](QObject*) {
            if (FUpdating || !FFeld)
                return;
            // Both inputs share this handler, and the captured pointer tells which one reported.
            // The ranges 1 to 30 and 0 to 8 fit the 8-bit casts.
            if (input == IIPDFSpalten)
                FFeld->SetPDFSpalten(uint8_t(input->Value()));
            else
                FFeld->SetPDFPziffern(int8_t(input->Value()));
            Changed();
        };
    }

    // ---- Grid Matrix
    TSGridMatrix = AddOptionsPage(HelpCtx::OptGridMatrix);
    MakeLabel(TSGridMatrix, QStringLiteral("Symbolgröße:"), 10, 12, 112);
    CBGMGroesse = MakeChoice(TSGridMatrix, 130, 8, 200, {{QStringLiteral("Automatisch"), 0}});
    // The side length is 2n + 1: value 1 reads 3 × 3, value 13 reads 27 × 27.
    for (int32_t n = 1; n <= 13; ++n)
        AddChoice(CBGMGroesse, SquareText(QStringLiteral("%1 × %2 Modulen"), 2 * n + 1), n);
    PnGMKorrektur = MakePanel(TSGridMatrix, 0, 32, 440, 28);
    MakeLabel(PnGMKorrektur, QStringLiteral("Fehlerkorrektur:"), 10, 8, 112);
    CBGMKorrektur = MakeChoice(PnGMKorrektur, 130, 4, 200,
                               {{QStringLiteral("Automatisch"), 0}, {QStringLiteral("10 %"), 1},
                                {QStringLiteral("20 %"), 2}, {QStringLiteral("30 %"), 3},
                                {QStringLiteral("40 %"), 4}, {QStringLiteral("50 %"), 5}});
    Bind(CBGMGroesse, [this](uint8_t V) {
        FFeld->SetGMGroesse(V);
        // The error correction can be chosen only while the size is automatic. EnableDependents
        // applies the same rule when a field is loaded.
        PnGMKorrektur->setEnabled(V == 0);
    });
    Bind(CBGMKorrektur, [this](uint8_t V) { FFeld->SetGMKorrektur(V); });

    // ---- MaxiCode: the modes 2 and 3 need a carrier message, which is not offered.
    TSMaxiCode = AddOptionsPage(HelpCtx::OptMaxiCode);
    MakeLabel(TSMaxiCode, QStringLiteral("Mode:"), 10, 12, 112);
    // The values are the mode less one, so mode 4 is stored as 3, and 1 and 2 stand for the modes
    // left out. A field that holds 1 or 2 shows an empty selection.
    CBMCMode = MakeChoice(TSMaxiCode, 130, 8, 200,
                          {{QStringLiteral("Automatisch"), 0}, {QStringLiteral("4"), 3}, {QStringLiteral("5"), 4},
                           {QStringLiteral("6"), 5}});
    PnMCPrimary = MakePanel(TSMaxiCode, 0, 36, 440, 28);
    MakeLabel(PnMCPrimary, QStringLiteral("Structured Carrier Message:"), 10, 6, 170);
    EdtMCPrimary = new QLineEdit(PnMCPrimary);
    EdtMCPrimary->setMaxLength(15);
    EdtMCPrimary->setGeometry(Scaled(184, 2, 146, 22));
    PnMCPrimary->setVisible(false);
    Bind(CBMCMode, [this](uint8_t V) {
        FFeld->SetMCMode(V);
        // The values 1 and 2 are the modes 2 and 3, which take the carrier message;
        // EnableDependents tests the same two.
        PnMCPrimary->setEnabled(V == 1 || V == 2);
    });
    // textChanged also fires for setText, so the FUpdating test is what keeps SetInfos from
    // writing the text back and reporting a change.
    QObject::connect(EdtMCPrimary, &QLineEdit::textChanged, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetMCPrimary(EdtMCPrimary->text());
        Changed();
    });

    // ---- Data Matrix
    TSDataMatrix = AddOptionsPage(HelpCtx::OptDataMatrix);
    // A panel of its own for the same reason as the QR one: it moves to the GS1 page as a block.
    PnDMOptionen = MakePanel(TSDataMatrix, 0, 0, 440, 64);
    MakeLabel(PnDMOptionen, QStringLiteral("Symbolgröße:"), 10, 12, 112);
    CBDMGroesse = MakeChoice(PnDMOptionen, 130, 8, 200, {{QStringLiteral("Automatisch"), 0}});
    const std::array<int32_t, 24> squares{10, 12, 14, 16, 18, 20, 22, 24, 26, 32, 36, 40,
                                          44, 48, 52, 64, 72, 80, 88, 96, 104, 120, 132, 144};
    // The squares take the values 1 to 24 in table order: 10 × 10 is 1, 144 × 144 is 24.
    for (size_t i = 0; i < squares.size(); ++i)
        AddChoice(CBDMGroesse, SquareText(QStringLiteral("%1 × %2 Elemente"), squares[i]), int32_t(i) + 1);
    const std::array<std::pair<int32_t, int32_t>, 6> rectangles{{{8, 18}, {8, 32}, {12, 26}, {12, 36}, {16, 36}, {16, 48}}};
    // The rectangles go on from the 24 squares: 8 × 18 is 25, 16 × 48 is 30. The offset has to
    // stay one above the number of squares, or two items would share a value and SetChoiceValue
    // would select the first.
    for (size_t i = 0; i < rectangles.size(); ++i)
        AddChoice(CBDMGroesse,
                  QStringLiteral("%1 × %2 Elemente").arg(rectangles[i].first).arg(rectangles[i].second),
                  int32_t(i) + 25);
    CBDMNurQuadrat = new TMyCheckBox(PnDMOptionen);
    CBDMNurQuadrat->setText(QStringLiteral("Immer quadratische Symbolform"));
    CBDMNurQuadrat->setGeometry(Scaled(130, 38, 260, 20));
    Bind(CBDMGroesse, [this](uint8_t V) {
        FFeld->SetDMGroesse(V);
        // A fixed size already settles the shape, so the square-only box is open only for
        // automatic.
        CBDMNurQuadrat->setEnabled(V == 0);
    });
    QObject::connect(CBDMNurQuadrat, &QCheckBox::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetDMNurQuadrat(CBDMNurQuadrat->isChecked());
        Changed();
    });

    // ---- Code One
    TSCodeOne = AddOptionsPage(HelpCtx::OptCodeOne);
    MakeLabel(TSCodeOne, QStringLiteral("Version:"), 10, 12, 112);
    CBC1Version = MakeChoice(TSCodeOne, 130, 8, 200, {{QStringLiteral("Automatisch"), 0}});
    // The letters follow the value: 1 is A and 8 is H. S is outside that run and is added as 9.
    for (int32_t v = 1; v <= 8; ++v)
        AddChoice(CBC1Version, QString(QChar(u'A' + v - 1)), v);
    AddChoice(CBC1Version, QStringLiteral("S"), 9);
    Bind(CBC1Version, [this](uint8_t V) { FFeld->SetC1Version(V); });

    // ---- GS1 kinds: the plain text; the Data Matrix or QR panel joins them here.
    TSGS1Optionen = AddOptionsPage(HelpCtx::OptGS1);
    MakeLabel(TSGS1Optionen, QStringLiteral("Klartext-Ausgabe (HRI):"), 10, 76, 150);
    CBKlartext = MakeChoice(TSGS1Optionen, 164, 72, 220);
    int32_t layout = 0;
    // The order has to match TGS1Klartext, because the change handler casts the item index to that
    // type and SetInfos selects by it. An item put in between would shift the meaning of those
    // after it.
    for (const char16_t* item :
         {u"Keine Ausgabe", u"Unterhalb (einzeilig)", u"Unterhalb (mehrzeilig)", u"Oberhalb (einzeilig)",
          u"Oberhalb (mehrzeilig)", u"Geteilt: Oberhalb und unterhalb", u"Links", u"Links als Tabelle", u"Rechts",
          u"Rechts als Tabelle"})
        AddChoice(CBKlartext, QString::fromUtf16(item), layout++);
    CPAIPraefix = new TPelCheckPanel(TSGS1Optionen);
    CPAIPraefix->SetCaption(QStringLiteral("AI - Präfixtexte:"));
    CPAIPraefix->setGeometry(Scaled(4, 104, 432, 190));
    Label16 = MakeLabel(CPAIPraefix, QStringLiteral("Syntax: (AI)=Text [jedes AI in eigener Zeile] "), 10, 24, 400);
    PMAIPraefixe = new TPromptMemo(CPAIPraefix);
    PMAIPraefixe->setGeometry(Scaled(10, 46, 412, 136));
    PMAIPraefixe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PMAIPraefixe->SetPrompt(QStringLiteral("Beispiel:\n(01)=GTIN      wird als \"GTIN (01) nnnn... ausgegeben\n"
                                           "(21)=SERIAL wird als \"SERIAL (21) nnnn... ausgegeben"));
    // Not connected through Bind, since the prefix panel depends on this choice. The field is set
    // first because EnableDependents reads the layout from it.
    CBKlartext->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBKlartext->ItemIndex() < 0)
            return;
        FFeld->SetGS1Klartext(TFeld2DBarcode::TGS1Klartext(CBKlartext->ItemIndex()));
        EnableDependents();
        Changed();
    };
    CPAIPraefix->OnChecked = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetGS1AIPraefix(CPAIPraefix->Checked());
        Changed();
    };
    QObject::connect(PMAIPraefixe, &QPlainTextEdit::textChanged, this, [this] {
        if (FUpdating || !FFeld)
            return;
        QString text = PMAIPraefixe->Text();
        // Line ends become a single \n first, so that no \r stays at the end of an entry after the
        // split.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Splitting an empty text would give one empty line, so it is turned into an empty list.
        // "(01)=GTIN" and "(21)=SERIAL" on two lines give two entries.
        FFeld->GS1AIPraefixe()->SetLines(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
        Changed();
    });
}

// Connects a list to one setter of the field. Box and Apply are copied into the handler, which
// stays with the box; Apply runs only with a field present and outside loading, and Changed
// follows it.
void TFraBarcode2DOptionen::Bind(TDataComboBox* Box, const std::function<void(uint8_t Value)>& Apply)
{
    Box->OnChange = [this, Box, Apply](QObject*) {
        if (FUpdating || !FFeld)
            return;
        const int32_t value = ChoiceValue(Box);
        // Without a selection the value is -1, which the cast below would turn into 255.
        if (value < 0)
            return;
        Apply(uint8_t(value));
        Changed();
    };
}

void TFraBarcode2DOptionen::Changed()
{
    if (OnChanged)
        OnChanged(this);
}

// Works from the field's values, not from the controls, so the field has to be up to date before
// the call. It sets no option, only what can be operated.
void TFraBarcode2DOptionen::EnableDependents()
{
    if (!FFeld)
        return;
    CBDMNurQuadrat->setEnabled(FFeld->DMGroesse() == 0);
    PnGMKorrektur->setEnabled(FFeld->GMGroesse() == 0);
    PnMCPrimary->setEnabled(FFeld->MCMode() == 1 || FFeld->MCMode() == 2);
    const auto layout = FFeld->GS1Klartext();
    // Prefix texts are open for the plain left and right layouts; the table forms and those above
    // or below the symbol leave the panel disabled.
    CPAIPraefix->SetEnabled(layout == TFeld2DBarcode::ktLinks || layout == TFeld2DBarcode::ktRechts);
}

void TFraBarcode2DOptionen::ChangeBarcodeType(TBarcode2DType Kind)
{
    auto moveTo = [](QWidget* Panel, QWidget* Page) {
        // A panel already in place is left alone. After setParent a widget is hidden, so show is
        // needed, and move puts it at the top of the new page.
        if (Panel->parentWidget() != Page) {
            Panel->setParent(Page);
            Panel->move(0, 0);
            Panel->show();
        }
    };
    // Both lines run for each kind, so a panel also returns to its own page. Going from GS1 Data
    // Matrix to GS1 QR code sends the Data Matrix panel back and fetches the QR panel, so the two
    // do not lie on top of each other.
    moveTo(PnDMOptionen, Kind == btGS1DataMatrix ? TSGS1Optionen : TSDataMatrix);
    moveTo(PnQROptionen, Kind == btGS1QRCode ? TSGS1Optionen : TSQRCode);
    // the moved panels narrow to their new page
    FitToWidth(this);
    QWidget* page = nullptr;
    switch (Kind) {
    case btQRCode:
        page = TSQRCode;
        break;
    case btMicroQR:
        page = TSMicroQR;
        break;
    case btAztec:
        page = TSAztec;
        break;
    case btPDF417:
    case btPDF417Trunc:
    case btPDF417Micro:
        page = TSPDF417;
        break;
    case btGridMatrix:
        page = TSGridMatrix;
        break;
    case btMaxicode:
        page = TSMaxiCode;
        break;
    case btDatamatrix:
        page = TSDataMatrix;
        break;
    case btCodeOne:
        page = TSCodeOne;
        break;
    case btGS1DataMatrix:
    case btGS1QRCode:
        page = TSGS1Optionen;
        break;
    // Kinds without options keep the page shown before; HasOptions is false for them, and the
    // dialog does not offer the options page.
    default:
        break;
    }
    if (page)
        PCOptionen->setCurrentWidget(page);
}

// Follows the page now showing, so it has to be asked after ChangeBarcodeType. Returns 0 while the
// stack has no page.
int32_t TFraBarcode2DOptionen::PageHelpContext() const
{
    const QWidget* page = PCOptionen->currentWidget();
    return page ? page->property("HelpContext").toInt() : 0;
}

void TFraBarcode2DOptionen::SetInfos(TFeld2DBarcode* Feld)
{
    // Holds FUpdating until the method returns: filling the controls raises change notices, and
    // without the flag their handlers would write half-loaded values back and report a change.
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    // Null only detaches: the controls keep their old values, and the handlers do nothing without
    // a field.
    if (!FFeld)
        return;
    ChangeBarcodeType(FFeld->BarcodeType());
    SetChoiceValue(CBQRKorrektur, FFeld->QRKorrektur());
    SetChoiceValue(CBQRGroesse, FFeld->QRGroesse());
    SetChoiceValue(CBMQRVersion, FFeld->MQRVersion());
    SetChoiceValue(CBMQRKorrektur, FFeld->MQRKorrektur());
    SetChoiceValue(CBAztGroesse, FFeld->AztGroesse());
    SetChoiceValue(CBAztKorrektur, FFeld->AztKorrektur());
    SetChoiceValue(CBGMGroesse, FFeld->GMGroesse());
    SetChoiceValue(CBGMKorrektur, FFeld->GMKorrektur());
    SetChoiceValue(CBMCMode, FFeld->MCMode());
    SetChoiceValue(CBDMGroesse, FFeld->DMGroesse());
    SetChoiceValue(CBC1Version, FFeld->C1Version());
    CBDMNurQuadrat->setChecked(FFeld->DMNurQuadrat());
    // 0 columns means automatic: the input is disabled and shows 1, its lowest value. With 5
    // columns the count button is on and the input shows 5.
    const bool columns = FFeld->PDFSpalten() != 0;
    RBPDFSpaltenAnz->setChecked(columns);
    RBPDFSpaltenAuto->setChecked(!columns);
    IIPDFSpalten->SetValue(columns ? FFeld->PDFSpalten() : 1);
    IIPDFSpalten->SetEnabled(columns);
    // Any level from 0 up counts as chosen, and a negative one is automatic. The input then shows
    // 0, which is not written to the field.
    const bool level = FFeld->PDFPziffern() >= 0;
    RBPDFPZiffernAnz->setChecked(level);
    RBPDFPZiffernAuto->setChecked(!level);
    IIPDFPZiffern->SetValue(level ? FFeld->PDFPziffern() : 0);
    IIPDFPZiffern->SetEnabled(level);
    EdtMCPrimary->setText(FFeld->MCPrimary());
    // Selects by index, not by value, which relies on the item order set up in CreatePages.
    CBKlartext->SetItemIndex(FFeld->GS1Klartext());
    CPAIPraefix->SetChecked(FFeld->GS1AIPraefix());
    // The reverse of the split in the text handler, one entry per line.
    PMAIPraefixe->setPlainText(FFeld->GS1AIPraefixe()->Lines().join(QLatin1Char('\n')));
    EnableDependents();
}
