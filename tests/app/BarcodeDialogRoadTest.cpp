// Barcode fields edited through their dialogs in the main window: drawn on the canvas, given a
// kind, content with a data-field reference and options, read back from the design view and
// from the printed labels, undone and redone, saved and reopened.
#include "DrawnFieldSupport.h"
#include "../barcodes/BarcodeEditSupport.h"

// Has to stand before the zxing-cpp header: with it Result::text() returns UTF-8 in a std::string,
// which is what TRead::Text takes.
#define ZX_USE_UTF8 1

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "barcodes/ui/Qor_Feld2DBarcodeDlg.h"
#include "barcodes/ui/Qor_FeldStrichcodeDlg.h"
#include "barcodes/ui/Qor_Frame_Barcode2DOptionen.h"
#include "barcodes/ui/Qor_Frame_BarcodeZusatz.h"
#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"
#include "controls/MyTabCtrls.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "platform/print/SystemPrinters.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/RESDText.h"
#include "properties/SDContentEdit.h"
#include "variables/Seriendruck.h"

#include <ZXing/ReadBarcode.h>
#include <zint.h>

#include <QtWidgets/QMenu>

#include <functional>

namespace BarcodeDialogRoadTest {

using namespace BarcodeEditSupport;

using DrawnFieldSupport::Sheet3x8;

namespace {

// One decoding result. When nothing was decoded, Valid is false and the strings stay empty, so a
// comparison with an expected text fails without a separate check of Valid.
struct TRead
{
    bool Valid = false;
    std::string Text;
    std::string Id;
    std::string EcLevel;
};

// Decodes the one symbol expected in the picture. AddOn makes the reader append the digits of an
// EAN add-on after a space, as in "4006381333931 12"; without it the add-on does not show up in
// the text.
TRead Read(const QImage& Image, bool AddOn = false)
{
    const QImage gray = Image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    if (AddOn)
        hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    // The view only points into gray, which therefore has to live until ReadBarcode returns. The
    // line length is passed because QImage pads its rows to four bytes: 401 grey pixels take 404
    // bytes.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    TRead read;
    read.Valid = r.isValid();
    if (read.Valid) {
        read.Text = r.text();
        read.Id = r.symbologyIdentifier();
        read.EcLevel = r.ecLevel();
    }
    return read;
}

// Empties a content editor as a user does: each reference selected whole and deleted, then the rest.
void ClearContent(RESDText* Edit)
{
    // References are enclosed in » and «, and each pass removes the first one left. In
    // "ABC-»Name«" open is 4 and close is 9, so six characters from position 4 are selected, both
    // marks included.
    for (;;) {
        const QString text = Edit->PlainText();
        const qsizetype open = text.indexOf(QChar(0x00BB));
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QChar(0x00AB), open);
        ASSERT_GT(close, open);
        Edit->SetSel(int32_t(open), int32_t(close - open + 1));
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(Edit, &del);
        // The text has to get shorter in each pass. If the editor ignored the key, the same
        // reference would be found again and the loop would not end; the failed assertion leaves
        // the helper instead.
        ASSERT_LT(Edit->PlainText().size(), text.size());
    }
    Edit->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(Edit, &del);
    EXPECT_TRUE(Edit->PlainText().isEmpty());
}

// Rows of a grey image that hold dark pixels, with their counts.
std::vector<int> InkPerRow(const QImage& View)
{
    std::vector<int> rows(size_t(View.height()), 0);
    for (int y = 0; y < View.height(); ++y)
        for (int x = 0; x < View.width(); ++x)
            rows[size_t(y)] += qGray(View.pixel(x, y)) < 100 ? 1 : 0;
    return rows;
}

// The bounding box of the dark pixels.
QRect InkBox(const QImage& View)
{
    // Starts as a null rectangle, which takes on the first dark pixel when united with it. A
    // picture without ink gives the null rectangle back.
    QRect box;
    for (int y = 0; y < View.height(); ++y)
        for (int x = 0; x < View.width(); ++x)
            if (qGray(View.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Starts the main window with a 3 by 8 label sheet and two records, and replaces the modal run of
// the field dialogs by the test's Script. A test sets Script, does what opens the dialog, and then
// looks at Opened, the undo list and the drawn result.
class BarcodeDialogRoad : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    void SetUp() override
    {
        TDrawnFieldFixture::SetUp();
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->isVisible());
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        TQorSeriendruckInfo& sd = SDInfo();
        sd.Trennen();
        sd.CreateNewFields({QStringLiteral("Name")});
        sd.SetFileType(sdft_Text);
        for (const char* name : {"Schmidt", "Meier"}) {
            sd.Append();
            // The value goes to the record just appended, the last one: "Schmidt" lands in record
            // 0 and "Meier" in record 1. The printed labels are expected in this order.
            sd.SetFieldValue(sd.RecordCount() - 1, 0, QString::fromUtf8(name));
        }
        sd.GetFilteredRecords();
        // Selects the first record, which is why the design view is expected to show "Schmidt" in
        // place of the reference.
        sd.SetFilteredNo(0);
        sd.SetEditMode(false);
        GetLayout()->FDruckArt = daSeriendruck;
        Main()->UpdateSeriendruck();
        Main()->resize(1800, 1100);
        Main()->MIZoomClick(400);
        QApplication::processEvents();
        // The action toggles, so it is triggered only when the grid is on. With snapping off the
        // drawn rectangles follow the dragged points.
        if (Main()->AcGitterEinfangen->isChecked())
            Main()->AcGitterEinfangen->trigger();
        // RunModal is shared by the whole dialog class, so the old function is kept for TearDown
        // to put back.
        OldRun = TFeldDlgBasis::RunModal;
        // Shows the dialog without a modal loop and runs Script on it directly. The caller gets
        // the dialog's modal result just as after a real run, so the code behind accepting or
        // refusing is exercised too.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Opened << Form->objectName();
            Form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
            if (Script)
                Script(Form);
            // A script that ends early at a failed ASSERT, or an empty Script, leaves the dialog
            // open. It is then answered with mrDlgNo, so the caller still gets a result and the
            // test goes on.
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    void TearDown() override
    {
        // The replacement captures this fixture, so it has to go before the fixture does.
        TFeldDlgBasis::RunModal = OldRun;
        TDrawnFieldFixture::TearDown();
    }

    // The design view inside the field's rectangle, a few pixels in from its edges.
    QImage ViewOf(const TFeldBasis* Feld)
    {
        // The repaint is requested and the events are processed before grabbing, so that the
        // picture shows the field's latest state.
        Canvas()->update();
        QApplication::processEvents();
        const QImage shown = Canvas()->grab().toImage();
        const QPoint a = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
        const QPoint b = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
        // The inset keeps whatever is drawn along the field's edge out of the picture. InkBox and
        // InkPerRow count every dark pixel and would take such lines for part of the symbol.
        return shown.copy(QRect(a + QPoint(6, 6), b - QPoint(6, 6)));
    }

    // The field's own part of a page rasterised at one pixel per tenth of a millimetre.
    QImage PrintedOf(const QImage& Page, int32_t Label, const TFeldBasis* Feld) const
    {
        // Label and field positions are tenths of a millimetre, and so are the page's pixels, so
        // they add up without scaling. Two millimetres are left on each side: a field at 50 with
        // width 430 is cut from 30 to 500 within the label.
        const TGPRectF l = LabelRect(Label);
        return Page.copy(QRect(int(l.X + Feld->PosX()) - 20, int(l.Y + Feld->PosY()) - 20, int(Feld->Width()) + 40,
                               int(Feld->Height()) + 40));
    }

    // Opens the field's dialog on the page named Page through "&Eigenschaften".
    void OpenPage(const QString& Page)
    {
        Main()->PMFeldPopup();
        for (QAction* item : Main()->PMFeldEigenschaften->actions())
            if (item->text() == Page) {
                item->trigger();
                return;
            }
        ADD_FAILURE() << "no page item " << Page.toStdString();
    }

    // Object names of the dialogs run so far, in order. Tests clear it before the next action, so
    // that a comparison covers that action alone.
    QStringList Opened;
    // Called for each dialog that opens and kept until it is replaced, so a test has to set it
    // before the action that opens the dialog.
    std::function<void(TFeldDlgBasis*)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
};

TEST_F(BarcodeDialogRoad, OneDimensionalFieldThroughItsDialog)
{
    TUndoRedo* undo = GetUndoRedo();
    // Undo entries are checked relative to this count, since setting up the sheet may already have
    // left some.
    const int32_t steps = undo->UndoCount();
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldStrichcode*>(Form);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        TFraObjStrichcode* frame = F->FraObjStrichcode;
        Choose(frame->CBBarcodeType, QStringLiteral("Code 128 Charset B"));
        // Selecting everything first lets the typed text replace the content the new field came
        // with. The reference is then picked behind it, which gives "ABC-»Name«".
        frame->Content->REText->selectAll();
        TypeKeys(frame->Content->REText, QStringLiteral("ABC-"));
        Pick(frame->Content, QStringLiteral("Name"));
        frame->RBTextOben->click();
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    Main()->AcFelderStrichcode->trigger();
    Drag(50, 50, 480, 250);
    auto* feld = dynamic_cast<TFeldStrichcode*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeldStrichcode"});
    EXPECT_EQ(feld->Text(), QStringLiteral("ABC-»Name«"));
    // Drawing the field and filling in its dialog make one undo step together. This is an ASSERT
    // because the next line reads the entry at index steps, which exists only if the count has
    // grown.
    ASSERT_EQ(undo->UndoCount(), steps + 1);
    EXPECT_EQ(undo->UndoItem(steps)->FText, QStringLiteral("neu"));

    QImage view = ViewOf(feld);
    Grab(view, QStringLiteral("strichcode-dialog-code128"));
    const TRead code128 = Read(view);
    EXPECT_EQ(code128.Text, "ABC-Schmidt");
    EXPECT_EQ(code128.Id, "]C0");
    // The text line lies above the bars: the top ink rows are thin, the bottom ones are bars.
    const std::vector<int> rows = InkPerRow(view);
    // The row with the most ink sets the scale. If a row of bars holds 300 dark pixels, the first
    // inked row has to stay below 150, as a line of text does, and the last one has to be above
    // 150. Turned round, the text would lie below the bars.
    const auto first = std::find_if(rows.begin(), rows.end(), [](int n) { return n > 0; });
    const auto last = std::find_if(rows.rbegin(), rows.rend(), [](int n) { return n > 0; });
    ASSERT_NE(first, rows.end());
    const int bars = *std::max_element(rows.begin(), rows.end());
    EXPECT_LT(*first, bars / 2);
    EXPECT_GT(*last, bars / 2);
    // The click aims at three quarters of the height, among the bars, because the text takes up
    // the top.
    EXPECT_TRUE(ClickSelects(feld, Pixel(int32_t(feld->PosX() + feld->Width() / 2),
                                         int32_t(feld->PosY() + feld->Height() * 3 / 4))));
    // The reference state for the rest of the test: undoing the EAN change and reopening the saved
    // file both have to give these bytes again.
    const QByteArray code128Record = FieldSection();

    // "&Eigenschaften": EAN-13 with the add-on 12.
    Opened.clear();
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldStrichcode*>(Form);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 0);
        // Nothing has been changed yet at this point, so there is nothing to assign.
        EXPECT_FALSE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        TFraObjStrichcode* frame = F->FraObjStrichcode;
        Choose(frame->CBBarcodeType, QStringLiteral("EAN-Code 13"));
        // The add-on page becomes available through the choice of EAN-13, so the type has to be
        // chosen before the page is activated further down.
        EXPECT_TRUE(F->PageControl1->Pages(TDlgFeldStrichcode::PageZusatz)->TabVisible());
        ClearContent(frame->Content->REText);
        // The question mark leaves the check digit to the program. With the weights 1 and 3 in
        // turn the twelve digits sum to 89, so the digit is 1 and the symbol reads 4006381333931.
        TypeKeys(frame->Content->REText, QStringLiteral("400638133393?"));
        Grab(F, QStringLiteral("strichcode-dialog-ean-seite"));
        F->PageControl1->SetActivePageIndex(TDlgFeldStrichcode::PageZusatz);
        TypeKeys(F->FraBarcodeZusatz->Content->REText, QStringLiteral("12"));
        Grab(F, QStringLiteral("strichcode-dialog-zusatz"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    OpenPage(QStringLiteral("Eigenschaften des Strichcodes"));
    EXPECT_EQ(Opened, QStringList{"DlgFeldStrichcode"});
    ASSERT_EQ(undo->UndoCount(), steps + 2);
    EXPECT_EQ(undo->UndoItem(steps + 1)->FText, QStringLiteral("geändert"));
    view = ViewOf(feld);
    Grab(view, QStringLiteral("strichcode-dialog-ean13"));
    const TRead ean = Read(view, true);
    EXPECT_EQ(ean.Text, "4006381333931 12");

    Main()->AcEditUndo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(FieldSection(), code128Record);

    const QString datei = LayoutFolder + "Strichcode.kvl";
    SaveAs(datei);
    ASSERT_TRUE(QFileInfo(datei).isFile());

    const QString pdf = Root + "strichcode.pdf";
    ASSERT_TRUE(PrintToPdf(pdf));
    const QImage page = Rasterise(pdf, Root + "strichcode");
    ASSERT_FALSE(page.isNull());
    // Fetched again from the layout, so that the printed part does not depend on the pointer taken
    // before the undo.
    feld = FieldsOf<TFeldStrichcode>().front();
    // Labels are filled in record order: label 0 holds the first record and label 1 the second.
    EXPECT_EQ(Read(PrintedOf(page, 0, feld)).Text, "ABC-Schmidt");
    EXPECT_EQ(Read(PrintedOf(page, 1, feld)).Text, "ABC-Meier");

    Stop();
    Start({"-file=" + datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), code128Record);
}

TEST_F(BarcodeDialogRoad, TwoDimensionalFieldThroughItsDialog)
{
    TUndoRedo* undo = GetUndoRedo();
    const int32_t steps = undo->UndoCount();
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeld2DBarcode*>(Form);
        ASSERT_NE(F, nullptr);
        TFraObj2DBarcode* frame = F->FraObj2DBarcode;
        TypeKeys(frame->Content->REText, QStringLiteral("Kunde: "));
        Pick(frame->Content, QStringLiteral("Name"));
        TMyTabSheet* options = F->PageControl1->Pages(TDlgFeld2DBarcode::PageOptionen);
        // The script has not chosen a type, so this caption also shows that a new field starts as
        // a QR code.
        EXPECT_EQ(options->Caption(), QStringLiteral("QR-Code - Optionen"));
        EXPECT_TRUE(options->TabVisible());
        F->PageControl1->SetActivePage(options);
        Choose(F->FraBarcode2DOptionen->CBQRKorrektur, QStringLiteral("ECC-Level H (30%)"));
        // 29 modules a side is version 3, by 17 + 4 * 3. The zint symbol below has to be given the
        // same version and level, or the matrices could not match.
        Choose(F->FraBarcode2DOptionen->CBQRGroesse, QStringLiteral("29 × 29 Elemente"));
        Grab(F, QStringLiteral("2d-dialog-qr-optionen"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    Main()->AcFelder2DBarcode->trigger();
    Drag(50, 30, 450, 340);
    auto* feld = dynamic_cast<TFeld2DBarcode*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeld2DBarcode"});
    ASSERT_EQ(undo->UndoCount(), steps + 1);
    EXPECT_EQ(undo->UndoItem(steps)->FText, QStringLiteral("neu"));
    EXPECT_EQ(feld->Text(), QStringLiteral("Kunde: »Name«"));

    QImage view = ViewOf(feld);
    Grab(view, QStringLiteral("2d-dialog-qr"));
    const TRead qr = Read(view);
    EXPECT_EQ(qr.Text, "Kunde: Schmidt");
    EXPECT_EQ(qr.EcLevel, "H");
    // Sampled at the module centres, the symbol is zint's version 3 matrix.
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_QRCODE;
    symbol->input_mode = UNICODE_MODE;
    // For a QR code zint takes the error correction level here, 4 being H, and the version in
    // option_2. Both repeat what was chosen in the dialog.
    symbol->option_1 = 4;
    symbol->option_2 = 3;
    const std::string data = "Kunde: Schmidt";
    // Results below ZINT_ERROR include zint's warnings, with which a symbol is still produced.
    ASSERT_LT(ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()), int(data.size())),
              ZINT_ERROR);
    ASSERT_EQ(symbol->width, 29);
    // The finder patterns reach all four sides of a QR code, so the box of its ink is the symbol's
    // exact outline, provided that nothing else in the view is dark.
    const QRect box = InkBox(view);
    int differ = 0;
    for (int r = 0; r < 29; ++r)
        for (int c = 0; c < 29; ++c) {
            // The half step aims at the middle of a module, away from blurred edges. With a box
            // 290 pixels wide a module has 10, so column 0 is read at 5 and column 28 at 285.
            const QPoint at(box.x() + int((c + 0.5) * box.width() / 29.0), box.y() + int((r + 0.5) * box.height() / 29.0));
            const bool dark = qGray(view.pixel(at)) < 128;
            // zint packs eight modules into a byte, lowest bit first: column 10 is bit 2 of byte
            // 1.
            const bool module = (symbol->encoded_data[r][c / 8] >> (c % 8)) & 1;
            differ += dark != module ? 1 : 0;
        }
    ZBarcode_Delete(symbol);
    EXPECT_EQ(differ, 0);
    EXPECT_TRUE(ClickSelects(feld, Pixel(int32_t(feld->PosX() + feld->Width() / 2),
                                         int32_t(feld->PosY() + feld->Height() / 2))));
    const QByteArray qrRecord = FieldSection();

    // A double click opens the dialog again: GS1-QR-Code with the plain text below.
    Opened.clear();
    // Set from inside the script and checked after the dialog has closed. Script holds a reference
    // to it, so it must not run after this test body has ended.
    bool fontShown = false;
    Script = [&](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeld2DBarcode*>(Form);
        ASSERT_NE(F, nullptr);
        TFraObj2DBarcode* frame = F->FraObj2DBarcode;
        F->PageControl1->SetActivePageIndex(0);
        Choose(frame->CBBarcodeType, QStringLiteral("GS1-QR-Code"));
        ClearContent(frame->Content->REText);
        TypeKeys(frame->Content->REText, QStringLiteral("(01)04012345678901(10)ABC"));
        F->PageControl1->SetActivePageIndex(TDlgFeld2DBarcode::PageOptionen);
        Choose(F->FraBarcode2DOptionen->CBKlartext, QStringLiteral("Unterhalb (einzeilig)"));
        Grab(F, QStringLiteral("2d-dialog-gs1-seite"));
        // Read after the plain text has been switched on, because the font page belongs to that
        // text.
        fontShown = F->PageControl1->Pages(TBarcodeDlgBasis::PageSchrift)->TabVisible();
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    const QPoint middle = Pixel(int32_t(feld->PosX() + feld->Width() / 2), int32_t(feld->PosY() + feld->Height() / 2));
    Mouse(QEvent::MouseButtonDblClick, middle, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, middle, Qt::NoButton);
    ASSERT_EQ(Opened, QStringList{"DlgFeld2DBarcode"});
    EXPECT_TRUE(fontShown);
    ASSERT_EQ(undo->UndoCount(), steps + 2);
    EXPECT_EQ(undo->UndoItem(steps + 1)->FText, QStringLiteral("geändert"));
    view = ViewOf(feld);
    Grab(view, QStringLiteral("2d-dialog-gs1"));
    // The plain text lies below the square symbol: ink goes on below the symbol's width.
    const QRect all = InkBox(view);
    // Two pixels below the top edge the row crosses both upper finder patterns, so its first and
    // last dark pixels give the symbol's width without the text underneath.
    int left = view.width(), right = -1;
    for (int x = 0; x < view.width(); ++x)
        if (qGray(view.pixel(x, all.top() + 2)) < 100) {
            left = std::min(left, x);
            right = x;
        }
    ASSERT_GT(right, left);
    // The symbol is square, so without text the height would equal the width. The five percent
    // allow for rounding: at a width of 300 the ink has to be more than 315 high.
    EXPECT_GT(all.height(), (right - left + 1) * 21 / 20);
    const QByteArray gs1Record = FieldSection();

    // Undo and redo are compared by the saved field section, which covers type, content and
    // options together and not just the text.
    Main()->AcEditUndo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(FieldSection(), qrRecord);
    Main()->AcEditRedo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(FieldSection(), gs1Record);

    const QString pdf = Root + "gs1.pdf";
    ASSERT_TRUE(PrintToPdf(pdf));
    const QImage page = Rasterise(pdf, Root + "gs1");
    ASSERT_FALSE(page.isNull());
    feld = FieldsOf<TFeld2DBarcode>().front();
    const TRead printed = Read(PrintedOf(page, 0, feld));
    // The parentheses mark the application identifiers in the input and are not encoded, so the
    // reader returns the bare digits. The identifier "]Q3" tells a GS1 QR code from an ordinary
    // one, which gives "]Q1".
    EXPECT_EQ(printed.Text, "010401234567890110ABC");
    EXPECT_EQ(printed.Id, "]Q3");

    const QString datei = LayoutFolder + "Gs1.kvl";
    SaveAs(datei);
    ASSERT_TRUE(QFileInfo(datei).isFile());
    Stop();
    Start({"-file=" + datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    // The redo came before saving, so the file has to hold the GS1 state and not the first QR
    // code.
    EXPECT_EQ(FieldSection(), gs1Record);
}

} // namespace

} // namespace BarcodeDialogRoadTest
