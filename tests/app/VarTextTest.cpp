// Formatted-text fields in the main window: drawn with the canvas, opened from a saved layout,
// converted from a serial text, saved, reopened and printed with one record per label.
#include "DrawnFieldSupport.h"
#include "TestData.h"

#include "document/EditHelper.h"
#include "document/EtikettenBlatt.h"
#include "document/FeldText.h"
#include "document/FeldVarText.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/QorLayout.h"
#include "foundation/Filer.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/print/SystemPrinters.h"
#include "printing/DlgDruckStart.h"
#include "printing/DlgDrucken.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "text/MyFormText.h"
#include "variables/Seriendruck.h"

#include <QtCore/QBuffer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <deque>
#include <functional>

namespace VarTextTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// Adds one lookup to the drawing fixture. After a restart the tests find the field again through
// it, because a pointer taken before Stop() belongs to the previous window's layout.
class VarTextFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // Gives null both when there is no formatted-text field and when there are several, so one
    // check against null proves that exactly one exists. Fields of other classes are skipped by
    // the cast.
    TFeldVarText* OnlyVarText() const
    {
        TFeldVarText* Found = nullptr;
        int Count = 0;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            if (auto* F = dynamic_cast<TFeldVarText*>(GetFelder()->GetItems(I))) {
                Found = F;
                ++Count;
            }
        return Count == 1 ? Found : nullptr;
    }
};

} // namespace

TEST_F(VarTextFixture, ANewFieldShowsItsPlaceholderAndAClickOnItSelectsIt)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderVarText->isVisible());
    Main()->AcFelderVarText->trigger();
    Drag(50, 50, 650, 300);
    auto* Feld = dynamic_cast<TFeldVarText*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    // The placeholder is not content: the stored text is still empty while GetText already returns
    // the words shown to the user.
    EXPECT_TRUE(Feld->VarText()->IsEmpty());
    EXPECT_EQ(Feld->GetText(0, true), QStringLiteral("Variabler Text"));
    // More than 50 ink points are required first, so the extent computed below rests on real
    // drawing and not on its start values.
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 50u);
    // "<<?VarText?>>" is centred in the field
    int MinX = 1 << 30, MaxX = -1;
    for (const QPoint& P : Ink) {
        MinX = std::min(MinX, P.x());
        MaxX = std::max(MaxX, P.x());
    }
    // Only the horizontal centre is compared, so the y passed here does not matter.
    const QPoint Mitte = Pixel(int32_t(Feld->PosX() + Feld->Width() / 2), 0);
    // Dividing by 2.0 keeps half pixels: an extent from 101 to 200 has its middle at 150.5. The
    // middle may lie up to 6 pixels from that of the field.
    EXPECT_NEAR((MinX + MaxX) / 2.0, Mitte.x(), 6);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

// The field section is taken before saving and again after the copy is reopened, so a loss in
// writing or in reading shows as a difference.
TEST_F(VarTextFixture, ASavedLayoutOpensShowsItsTextAndSavesTheSameBytes)
{
    const QString Datei = LayoutFolder + "VarText.kvl";
    // The program works on a copy, which leaves the test data untouched. QFile::copy does not
    // overwrite, so the layout folder must not hold this name yet.
    ASSERT_TRUE(QFile::copy(TestDataPath("app/VarText.kvl"), Datei));
    WriteOptions(false, false);
    Start({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    TFeldVarText* Feld = OnlyVarText();
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Müller «Name»\r\n"));
    // Opening from a file does not go through ShowSheet, so the label, the window size and the
    // zoom are set here. Events are processed before the ink is collected, so that the resize has
    // taken effect.
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    QApplication::processEvents();
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 50u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QByteArray Vorher = FieldSection();
    const QString Kopie = LayoutFolder + "Kopie.kvl";
    // The chooser answers in place of the file dialog: it writes the name into the reference
    // parameter and returns true. It captures a local by reference, so it may run only while this
    // test function does.
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Kopie;
        return true;
    });
    Main()->AcDateiSpeichernUnter->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo(Kopie).isFile());
    Stop();
    Start({"-file=" + Kopie});
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_NE(OnlyVarText(), nullptr);
    EXPECT_EQ(FieldSection(), Vorher);
}


// Follows one field by its ID through conversion, undo, redo, saving and printing. The object
// behind the ID changes on the way, so pointers are fetched again after each swap.
TEST_F(VarTextFixture, AConvertedSerialTextUndoesSavesReopensAndPrintsItsRecords)
{
    const QString Docs = Root + "home/Dokumente";
    // Each start takes ownership of its printer list, so the second start needs a newly made one.
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    const QString Daten = LayoutFolder + "namen.txt";
    {
        // The block closes the file at its end, so the data is on disk before the program reads
        // it.
        QFile F(Daten);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        // The two records differ strongly in printed width, which is how the end of the test tells
        // them apart without reading text.
        F.write("I\r\nWWWWWWWW\r\n");
    }
    Start({}, 0, Printers());
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    TQorSeriendruckInfo& SD = SDInfo();
    SD.CreateNewFields({QStringLiteral("Name")});
    SD.SetFileType(sdft_Text);
    // The first line is data and not a heading, so the file yields two records. The separator is a
    // tab. The test counts the records only after reopening.
    SD.SetNamesFirst(false);
    SD.SetSeparator(QChar(9));
    SD.SetDelimiter(QChar(0));
    SD.SetFileName(Daten);
    GetLayout()->FDruckArt = daSeriendruck;

    Main()->AcFelderText->trigger();
    Drag(50, 50, 650, 300);
    auto* Text = dynamic_cast<TFeldText*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Text, nullptr);
    Text->SetSeriendruck(true);
    Text->SetSDText(QStringLiteral("»Name«"));
    // ID, layer and field count are noted before the conversion, to show afterwards that the new
    // field took the old one's place instead of being added beside it.
    const int32_t ID = Text->ID();
    TLayer* Layer = Text->Layer();
    ASSERT_NE(Layer, nullptr);
    const int32_t Felder = GetFelder()->GetCount();
    // An earlier step on the plain field: a move.
    Main()->AcFelderPfeil->trigger();
    // The drag starts inside the field, which spans 50 to 650 by 50 to 300, and so moves it. The
    // position is read back afterwards, not computed.
    Drag(300, 150, 320, 170);
    ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Text);
    const float MovedX = Text->PosX();

    Main()->PMFeldPopup();
    ASSERT_TRUE(Main()->AcFeldTextZuVarText->isVisible());
    Main()->AcFeldTextZuVarText->trigger();
    auto* Feld = dynamic_cast<TFeldVarText*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->ID(), ID);
    EXPECT_EQ(GetFelder()->Find(ID), Feld);
    EXPECT_EQ(GetFelder()->GetCount(), Felder);
    EXPECT_EQ(Feld->Layer(), Layer);
    EXPECT_EQ(Layer->IndexOf(Feld), 0);
    EXPECT_FLOAT_EQ(Feld->PosX(), MovedX);
    EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("«Name»\r\n"));

    // Undo brings the plain field back; the move before it still undoes; redo twice again.
    Main()->AcEditUndo->trigger();
    auto* Zurueck = dynamic_cast<TFeldText*>(GetFelder()->Find(ID));
    ASSERT_NE(Zurueck, nullptr);
    EXPECT_EQ(Zurueck->SDText(), QStringLiteral("»Name«"));
    EXPECT_EQ(Layer->IndexOf(Zurueck), 0);
    // The second undo must reach the move made before the conversion. That step was recorded for
    // the earlier field object but has to work on the restored one.
    Main()->AcEditUndo->trigger();
    EXPECT_LT(GetFelder()->Find(ID)->PosX(), MovedX);
    EXPECT_NE(dynamic_cast<TFeldText*>(GetFelder()->Find(ID)), nullptr);
    Main()->AcEditRedo->trigger();
    Main()->AcEditRedo->trigger();
    // Redo has put another object under the ID, so the pointer from the first conversion is not
    // used again. The position shows that the move was redone as well.
    Feld = dynamic_cast<TFeldVarText*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    EXPECT_FLOAT_EQ(Feld->PosX(), MovedX);

    const QString Datei = LayoutFolder + "Serie.kvl";
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Datei;
        return true;
    });
    const QByteArray Vorher = FieldSection();
    // The plain save command is enough: the chooser supplies the name, and the file check below
    // shows that it was used.
    Main()->AcDateiSpeichern->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_NE(OnlyVarText(), nullptr);
    EXPECT_EQ(FieldSection(), Vorher);
    ASSERT_EQ(SDInfo().RecordCount(), 2);
    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    const QString Pdf = Root + "serie.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const QImage Seite = Rasterise(Pdf, Root + "serie");
    ASSERT_FALSE(Seite.isNull());
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    // A column begins at the left margin plus its number times width and gap. With a width of 700
    // and no gap, column 2 starts 1400 right of the margin.
    auto Etikett = [&](int32_t Spalte) {
        return TGPRectF{E.FRandLinks + Spalte * (E.FBreite + E.FHorzAbst), E.FRandOben, E.FBreite, E.FHoehe};
    };
    // Record 1 ("I") in label 1, record 2 (eight "W") in label 2, nothing further.
    const int32_t Eins = InkColumns(Seite, Etikett(0));
    // Label 1 must hold some ink, otherwise the factor would prove nothing. With that given, the
    // factor 4 fails if both labels show the same record or the records are swapped. The empty
    // third label shows that printing stops after the last record.
    const int32_t Zwei = InkColumns(Seite, Etikett(1));
    EXPECT_GT(Eins, 0);
    EXPECT_GT(Zwei, 4 * Eins);
    EXPECT_EQ(InkColumns(Seite, Etikett(2)), 0);
}

} // namespace VarTextTest
