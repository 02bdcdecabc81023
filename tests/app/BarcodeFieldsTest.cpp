// Barcode fields in the main window: drawn with the canvas, opened from a saved layout with a data
// source, found and selected in the design view, saved again byte for byte and printed to PDF,
// where every symbol of every label decodes to that label's record.
#include "DrawnFieldSupport.h"

// Read by the zxing-cpp header below, so it cannot move behind that include: the std::string
// members filled from Result::text() depend on it.
#define ZX_USE_UTF8 1

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "document/EditHelper.h"
#include "document/EtikettenBlatt.h"
#include "document/Felder.h"
#include "document/QorLayout.h"
#include "foundation/Filer.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/DlgDruckStart.h"
#include "printing/DlgDrucken.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include <ZXing/ReadBarcode.h>

#include <QtCore/QBuffer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <deque>
#include <functional>

namespace BarcodeFieldsTest {

using DrawnFieldSupport::ClickLater;
using DrawnFieldSupport::Sheet3x8;
using DrawnFieldSupport::TModalSteps;

namespace {

// Filled by position in ReadAll, so the order of the members matters there.
struct TRead
{
    bool Valid = false;
    std::string Text;
    std::string Format;
};

// The symbol zxing-cpp finds in an image, none or one.
std::vector<TRead> ReadAll(const QImage& Image)
{
    // Has to outlive the decoding, since the view made from it holds a pointer to its pixels and
    // no copy.
    const QImage gray = Image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    std::vector<TRead> found;
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    // An unreadable picture gives an empty list. Callers therefore check for a size of 1 before
    // they look at the first entry.
    if (r.isValid())
        found.push_back({true, r.text(), ZXing::ToString(r.format())});
    return found;
}

// The EAN-13 of record N (1-based): twelve digits and the check.
QString EanOf(int32_t N)
{
    // The number is padded to six digits, which keeps the code at twelve digits for N up to
    // 999999.
    const QString twelve = QStringLiteral("400000%1").arg(N, 6, 10, QLatin1Char('0'));
    int32_t sum = 0;
    for (int32_t i = 0; i < 12; ++i)
        sum += (twelve[i].unicode() - u'0') * (i % 2 ? 3 : 1);
    // The outer remainder turns 10 into 0. For N = 1 the sum is 4 + 3 = 7 and the check digit 3,
    // giving 4000000000013; for N = 2 the sum is 10 and the digit 0, giving 4000000000020.
    return twelve + QChar(u'0' + (10 - sum % 10) % 10);
}

class BarcodeFieldsFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    QImage Shown()
    {
        Canvas()->update();
        QApplication::processEvents();
        return Canvas()->grab().toImage();
    }

    // The canvas inside the field's rectangle, a few pixels in from its edges.
    QImage ViewOf(const TFeldBasis* Feld)
    {
        const QPoint A = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
        const QPoint B = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
        // The inset of four pixels is the origin of the coordinates Ink returns. ClickOnInkSelects
        // adds the same four pixels back, so both have to change together.
        return Shown().copy(QRect(A + QPoint(4, 4), B - QPoint(4, 4)));
    }

    // Collects the dark pixels row by row, so the entry in the middle of the list lies at about
    // half of the ink and is itself a dark pixel, which makes it a good point to click.
    static std::vector<QPoint> Ink(const QImage& View)
    {
        std::vector<QPoint> ink;
        for (int Y = 0; Y < View.height(); ++Y)
            for (int X = 0; X < View.width(); ++X)
                if (qGray(View.pixel(X, Y)) < 100)
                    ink.push_back({X, Y});
        return ink;
    }

    // A click beside the field, then one on its ink (in the field's view); true when that one
    // selected it.
    bool ClickOnInkSelects(TFeldBasis* Feld, const std::vector<QPoint>& Ink)
    {
        // Ink must not be empty, because its middle entry is read without a check. The sum turns a
        // point of the view back into a point of the canvas.
        return ClickSelects(Feld, Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY())) + QPoint(4, 4) +
                                      Ink[Ink.size() / 2]);
    }

    // Gives null both when there is no field of the type and when there are several, so a result
    // also proves that the field is the single one of its kind.
    template <class T> T* Only() const
    {
        T* Found = nullptr;
        int Count = 0;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            if (auto* F = dynamic_cast<T*>(GetFelder()->GetItems(I))) {
                Found = F;
                ++Count;
            }
        return Count == 1 ? Found : nullptr;
    }

    // Records 1..N with the fields "ean" and "name".
    QString WriteData(int32_t N)
    {
        // Written without a heading line or quotes, with a tab between the fields: the first line
        // is 4000000000013, a tab and "Artikel 1". The settings given to the data source in the
        // test have to describe this same format.
        const QString Daten = LayoutFolder + "artikel.txt";
        QFile F(Daten);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        for (int32_t I = 1; I <= N; ++I)
            F.write(QStringLiteral("%1\tArtikel %2\r\n").arg(EanOf(I)).arg(I).toUtf8());
        return Daten;
    }

    // Through the print dialog and the start dialog into the PDF file.
    void PrintToPdf(const QString& Pdf)
    {
        // The steps are set up before the action is triggered, since the dialogs open from within
        // it. They are listed in the order of appearance, first the print dialog and then the
        // start dialog.
        TModalSteps Druck({
            [&](QWidget* M) {
                auto* D = dynamic_cast<TDlgDrucken*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                ClickLater(D->BtnOK);
                return true;
            },
            [&](QWidget* M) {
                auto* D = dynamic_cast<TDlgDruckStart*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                ClickLater(D->BitOK);
                return true;
            },
        });
        Main()->AcDateiDrucken->trigger();
        // Waits for the print to be done before anyone reads the file. A failed assertion below
        // leaves this helper only, not the test that called it.
        RoadSupport::WaitFor([&] { return RoadSupport::PrintDone(Druck, Pdf); });
        ASSERT_TRUE(Druck.Done());
    }
};

} // namespace

TEST_F(BarcodeFieldsFixture, BothKindsAreDrawnWithTheCanvasAndSelectedOnTheirInk)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    for (QAction* Aktion : {Main()->AcFelderStrichcode, Main()->AcFelder2DBarcode}) {
        SCOPED_TRACE(Aktion->objectName().toStdString());
        ASSERT_TRUE(Aktion->isVisible());
        // Counted anew for each kind, so the checks below hold whatever the pass before has left.
        const int32_t Vorher = GetFelder()->GetCount();
        Aktion->trigger();
        Drag(50, 50, 450, 300);
        TFeldBasis* Feld = Main()->EditHelper()->GetAktFeld();
        ASSERT_NE(Feld, nullptr);
        EXPECT_EQ(Feld->FeldType(), Aktion == Main()->AcFelderStrichcode ? ftStrichCode : ft2DBarcode);
        // The drag spans 50 to 450, so 400 is expected; the tolerance takes up the rounding
        // between canvas pixels and tenths of a millimetre.
        EXPECT_NEAR(Feld->Width(), 400, 15);
        // an empty code draws its message box
        const QImage View = ViewOf(Feld);
        const std::vector<QPoint> Tinte = Ink(View);
        ASSERT_GT(Tinte.size(), 50u);
        int Rot = 0;
        // The red box passes the ink test too: pure red has a qGray of 87, below the limit of 100.
        // This counts the strongly red pixels among the ink, which a symbol of black modules would
        // not have.
        for (const QPoint& P : Tinte)
            Rot += qRed(View.pixel(P)) > 180 && qGreen(View.pixel(P)) < 80 ? 1 : 0;
        EXPECT_GT(Rot, 20);
        EXPECT_TRUE(ClickOnInkSelects(Feld, Tinte));

        // copy and paste make a second field of the kind; undo takes it back
        Feld->Select(true);
        Main()->AcEditCopy->trigger();
        Main()->AcEditPaste->trigger();
        EXPECT_EQ(GetFelder()->GetCount(), Vorher + 2);
        TFeldBasis* Kopie = Main()->EditHelper()->GetAktFeld();
        ASSERT_NE(Kopie, nullptr);
        EXPECT_NE(Kopie, Feld);
        EXPECT_EQ(Kopie->FeldType(), Feld->FeldType());
        // Starting from no field, the counts run 1 after drawing, 2 after pasting, then 1 and 0
        // with the two undos and 1 again with the redo.
        Main()->AcEditUndo->trigger();
        EXPECT_EQ(GetFelder()->GetCount(), Vorher + 1);
        Main()->AcEditUndo->trigger();
        EXPECT_EQ(GetFelder()->GetCount(), Vorher);
        Main()->AcEditRedo->trigger();
        EXPECT_EQ(GetFelder()->GetCount(), Vorher + 1);
        // out of the way of the next one
        TFeldBasis* Wieder = Main()->EditHelper()->GetAktFeld();
        if (Wieder)
            Main()->AcEditDelete->trigger();
    }
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

TEST_F(BarcodeFieldsFixture, ASavedLayoutWithDataShowsSavesAndPrintsDecodableSymbols)
{
    // More than the 24 labels of a sheet, so that the print runs on to a second page with six
    // labels.
    constexpr int32_t Saetze = 30;
    WriteOptions(false, false);
    const QString Daten = WriteData(Saetze);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    TQorSeriendruckInfo& SD = SDInfo();
    SD.CreateNewFields({QStringLiteral("ean"), QStringLiteral("name")});
    SD.SetFileType(sdft_Text);
    SD.SetNamesFirst(false);
    SD.SetSeparator(QChar(9));
    SD.SetDelimiter(QChar(0));
    SD.SetFileName(Daten);
    GetLayout()->FDruckArt = daSeriendruck;

    // drawn with the canvas, then given their contents as the dialogs would
    Main()->AcFelderStrichcode->trigger();
    Drag(30, 20, 430, 230);
    auto* Ean = dynamic_cast<TFeldStrichcode*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Ean, nullptr);
    Ean->SetText(QStringLiteral("»ean«"));
    Main()->AcFelder2DBarcode->trigger();
    Drag(450, 20, 680, 180);
    auto* Qr = dynamic_cast<TFeld2DBarcode*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Qr, nullptr);
    // Mixes a data field with an AutoText code, so the symbol shows that both are replaced before
    // encoding. The expected text further down is built from the same {&} code.
    Qr->SetText(QStringLiteral("»name« {&}"));
    Main()->AcFelder2DBarcode->trigger();
    Drag(450, 190, 680, 360);
    auto* Dm = dynamic_cast<TFeld2DBarcode*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Dm, nullptr);
    Dm->SetBarcodeType(btGS1DataMatrix);
    Dm->SetGS1Klartext(TFeld2DBarcode::ktOhne);
    Dm->SetDMNurQuadrat(true);
    // The 0 in front fills the 13 digits of the EAN up to the 14 that identifier 01 requires.
    // Record 1 is therefore read as 0104000000000013.
    Dm->SetText(QStringLiteral("(01)0»ean«"));

    const QString Datei = LayoutFolder + "Codes.kvl";
    // Answers the question for a file name in place of a file dialog, which would wait for a user.
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Datei;
        return true;
    });
    Main()->AcDateiSpeichern->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    for (const int32_t Dpi : {203, 300, 600}) {
        SCOPED_TRACE(std::to_string(Dpi) + " dpi");
        const QString Pdf = Root + QStringLiteral("codes%1.pdf").arg(Dpi);
        // A new printer for each pass, because it is moved into Start and the resolution is fixed
        // before that.
        auto Backend = std::make_unique<TPdfFilePrinter>(Pdf);
        Backend->SetResolution(Dpi);
        Start({"-file=" + Datei}, 0, std::move(Backend));
        ASSERT_TRUE(Main()->FStartOpened);
        // The layout names the first session's printer, which this one lacks: the printer warning.
        EXPECT_EQ(MainDialogs, QStringList{QStringLiteral("MsgPrinterError")});
        // Emptied once the expected warning has been checked, so that the check after printing
        // reports just what came later.
        MainDialogs.clear();
        ASSERT_EQ(SDInfo().RecordCount(), Saetze);
        TFeldStrichcode* EanFeld = nullptr;
        std::vector<TFeld2DBarcode*> Codes2D;
        // the fields of the layout now open: the EAN, then the QR code and the Data Matrix
        const auto Collect = [&] {
            EanFeld = Only<TFeldStrichcode>();
            Codes2D.clear();
            for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
                if (auto* F = dynamic_cast<TFeld2DBarcode*>(GetFelder()->GetItems(I)))
                    Codes2D.push_back(F);
            if (Codes2D.size() == 2 && Codes2D[0]->BarcodeType() != btQRCode)
                std::swap(Codes2D[0], Codes2D[1]);
            return EanFeld && Codes2D.size() == 2;
        };
        ASSERT_TRUE(Collect());

        // The design view and the saved copy are checked in the first pass alone. That pass then
        // prints from the reopened copy, so the copy has to yield readable symbols as well.
        if (Dpi == 203) {
            Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
            Main()->resize(1400, 1000);
            Main()->MIZoomClick(200);
            QApplication::processEvents();
            // the design view shows the first record's symbols where the fields lie
            const QImage EanView = ViewOf(EanFeld);
            const std::vector<TRead> EanRead = ReadAll(EanView);
            ASSERT_EQ(EanRead.size(), 1u);
            EXPECT_EQ(EanRead[0].Text, EanOf(1).toStdString());
            EXPECT_TRUE(ClickOnInkSelects(EanFeld, Ink(EanView)));
            for (TFeld2DBarcode* F : Codes2D) {
                const QImage View = ViewOf(F);
                EXPECT_EQ(ReadAll(View).size(), 1u);
                EXPECT_TRUE(ClickOnInkSelects(F, Ink(View)));
            }

            const QByteArray Vorher = FieldSection();
            const QString Kopie = LayoutFolder + "Kopie.kvl";
            Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
                FileName = Kopie;
                return true;
            });
            Main()->AcDateiSpeichernUnter->trigger();
            QApplication::processEvents();
            ASSERT_TRUE(QFileInfo(Kopie).isFile());
            // Saving must leave the fields as they were. The same bytes are expected once more
            // after the copy has been opened in a new session.
            EXPECT_EQ(FieldSection(), Vorher);
            Stop();
            auto Again = std::make_unique<TPdfFilePrinter>(Pdf);
            Again->SetResolution(Dpi);
            Start({"-file=" + Kopie}, 0, std::move(Again));
            ASSERT_TRUE(Main()->FStartOpened);
            EXPECT_EQ(MainDialogs, QStringList{QStringLiteral("MsgPrinterError")});
            MainDialogs.clear();
            EXPECT_EQ(FieldSection(), Vorher);
            ASSERT_TRUE(Collect());
        }

        PrintToPdf(Pdf);
        EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
        const QString Datum = ExpandAutoText(QStringLiteral("{&}"));
        QProcess P;
        // Writes one picture per page at the printer's own resolution. Two pages mean one-digit
        // page numbers, so the names end in -1.png and -2.png as they are read below.
        P.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"),
                                             QStringLiteral("-png"), Pdf, Root + QStringLiteral("s%1").arg(Dpi)});
        ASSERT_TRUE(P.waitForFinished(120000));
        Grab(QImage(Root + QStringLiteral("s%1-1.png").arg(Dpi)), QStringLiteral("strichcodes-%1dpi").arg(Dpi));
        const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
        // Pixels per tenth of a millimetre, an inch being 254 of them: about 0.8 at 203 dpi and
        // 2.36 at 600.
        const double Px = Dpi / 254.0;
        int32_t Gelesen = 0;
        for (int32_t Satz = 1; Satz <= Saetze; ++Satz) {
            SCOPED_TRACE("record " + std::to_string(Satz));
            // Labels count from 0 and pages from 1. Record 24 is label 23 of page 1, record 25 is
            // label 0 of page 2, and record 30 is label 5 there, in column 2 of row 1.
            const int32_t Nr = (Satz - 1) % 24, Seite = (Satz - 1) / 24 + 1;
            const QImage Bild(Root + QStringLiteral("s%1-%2.png").arg(Dpi).arg(Seite));
            ASSERT_FALSE(Bild.isNull());
            const int32_t Spalte = Nr % 3, Reihe = Nr / 3;
            // The step from label to label is its size plus the gap, starting from the sheet's
            // margin. The sum is formed in tenths of a millimetre and scaled once at the end, so
            // rounding does not build up across the sheet.
            const QRect Etikett(int((E.FRandLinks + Spalte * (E.FBreite + E.FHorzAbst)) * Px),
                                int((E.FRandOben + Reihe * (E.FHoehe + E.FVertAbst)) * Px), int(E.FBreite * Px),
                                int(E.FHoehe * Px));
            // each field's rectangle inside the label, with a little room around it
            const std::string Ean13 = EanOf(Satz).toStdString();
            const std::pair<TFeldBasis*, std::string> Erwartet[] = {
                {EanFeld, Ean13},
                {Codes2D[0], ("Artikel " + QString::number(Satz) + " " + Datum).toStdString()},
                {Codes2D[1], "010" + Ean13}};
            for (const auto& [F, Text] : Erwartet) {
                // Two millimetres more on each side allow for rounding and leave blank paper
                // around the symbol, which the reader needs to find its edges.
                const QRect Feld(Etikett.x() + int((F->PosX() - 20) * Px), Etikett.y() + int((F->PosY() - 20) * Px),
                                 int((F->Width() + 40) * Px), int((F->Height() + 40) * Px));
                const std::vector<TRead> Lesung = ReadAll(Bild.copy(Feld));
                ASSERT_EQ(Lesung.size(), 1u) << Text;
                EXPECT_EQ(Lesung[0].Text, Text);
                ++Gelesen;
            }
        }
        // Three symbols on each of 30 labels make 90, which confirms that no record was passed
        // over.
        EXPECT_EQ(Gelesen, 3 * Saetze);
        Stop();
    }
}

} // namespace BarcodeFieldsTest
