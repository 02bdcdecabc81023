// The main road through the program with the mouse: a standard sheet through the wizard, text and
// area fields, moving, undo and redo, saving, reopening, the whole sheet and printing.
#include "RoadSupport.h"

#include "app/DruckSchleife.h"
#include "document/QorDocument.h"
#include "foundation/Filer.h"
#include "app/LayoutDatei.h"
#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/QorLayout.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "graphics/MyImgList.h"
#include "printing/DlgDrucken.h"
#include "document/EtikettenBlatt.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "printing/QorPainter.h"
#include "printing/Qor_EtiAssistentDlg.h"
#include "printing/Qor_LayoutBlattDlg.h"
#include "properties/DlgSchriften.h"
#include "properties/EigenschaftenFra.h"
#include "document/FeldTextBasis.h"
#include "platform/print/SystemPrinters.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolButton>

#include <deque>
#include <functional>

namespace MainRoadTest {

namespace {

using RoadSupport::Button;
using RoadSupport::ClickLater;
using RoadSupport::InkColumns;
using RoadSupport::TModalSteps;

// Adds nothing to the base; it only gives the tests below their suite name, while starting,
// drawing and printing come from the road fixture.
class MainRoadFixture : public RoadSupport::TRoadFixture
{
};

// The stages build on one another: the fields drawn first are later moved, saved, compared after
// the restart and printed. Results that later lines depend on are checked with ASSERT, which ends
// the test, the others with EXPECT.
TEST_F(MainRoadFixture, WizardSheetFieldsUndoSaveReopenWholeSheetAndPrint)
{
    WriteOptions(false, false);
    Start({}, 2);
    ASSERT_TRUE(Main()->isVisible());
    ASSERT_TRUE(GetLayout()->IsDefault());

    // A click on the empty canvas starts a new layout: sheet settings, wizard, favourite declined.
    TEtikettenBlatt* Gewaehlt = nullptr;
    // Set up before the click, so that the steps are ready when the click opens the first dialog.
    // They also fill in Gewaehlt, which the checks below compare with the layout's sheet.
    TModalSteps Steps(RoadSupport::NewSheetSteps(Gewaehlt));
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, Canvas()->rect().center());
    // Bounds the wait at 20 seconds: if an expected dialog never comes, the loop ends and the
    // ASSERT below reports how many steps are left.
    QDeadlineTimer Deadline(20000);
    while (!Steps.Done() && !Deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(Steps.Done()) << Steps.Left() << " steps left";
    QApplication::processEvents();
    ASSERT_NE(Gewaehlt, nullptr);
    ASSERT_EQ(GetLayout()->FEtikettenBlatt, Gewaehlt);
    // Columns times rows; the 24 copies and 24 drawn labels expected at the end of the test rest
    // on this number.
    EXPECT_EQ(Gewaehlt->FEtikett1->FSpalten * Gewaehlt->FEtikett1->FReihen, 24);
    // Tenths of a millimetre: a label of 70 mm by 37 mm.
    EXPECT_FLOAT_EQ(Gewaehlt->FEtikett1->FBreite, 700);
    EXPECT_FLOAT_EQ(Gewaehlt->FEtikett1->FHoehe, 370);
    EXPECT_FALSE(Main()->FKomplett);

    // A text field and an area field drawn with the grid capture off, at 400 % so that every
    // tenth of a millimetre has its pixel.
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    QApplication::processEvents();
    // Triggering a checkable action toggles it, so it is triggered only when checked; otherwise
    // the capture would be switched on. With it on, the exact positions checked below could snap
    // to the grid.
    if (Main()->AcGitterEinfangen->isChecked())
        Main()->AcGitterEinfangen->trigger();
    const struct
    {
        QAction* Tool;
        TFeldType Kind;
        // Top edge of the field; the bottom lies 100 below. The text field covers 50 to 150 and
        // the area field 200 to 300, so they do not overlap and the later press at (250, 250)
        // meets only the area field.
        int32_t Y;
    } tools[] = {{Main()->AcFelderText, ftText, 50}, {Main()->AcFelderFlaeche, ftFlaeche, 200}};
    std::vector<TFeldBasis*> Felder;
    for (const auto& t : tools) {
        t.Tool->trigger();
        Drag(100, t.Y, 400, t.Y + 100);
        // The field just drawn is the current one, which is how the test gets hold of it. For the
        // text field the drag from (100, 50) to (400, 150) must give exactly that position and a
        // size of 300 by 100.
        TFeldBasis* F = Main()->EditHelper()->GetAktFeld();
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->FeldType(), t.Kind);
        EXPECT_FLOAT_EQ(F->AbsPosX(), 100);
        EXPECT_FLOAT_EQ(F->AbsPosY(), t.Y);
        EXPECT_FLOAT_EQ(F->Width(), 300);
        EXPECT_FLOAT_EQ(F->Height(), 100);
        Felder.push_back(F);
    }
    ASSERT_EQ(GetFelder()->GetCount(), 2);
    // Each drawn field opened its dialog, which confirmed it.
    EXPECT_EQ(FieldDialogs.size(), 2);

    // The area field dragged by 6 mm, undone and redone.
    Main()->AcFelderPfeil->trigger();
    TFeldBasis* Flaeche = Felder[1];
    // Pressed well inside the field, which spans 100 to 400 across and 200 to 300 down, so that it
    // is moved and not resized. The 60 units to the right take its left edge from 100 to 160.
    Drag(250, 250, 310, 250);
    // Still two fields: with the arrow tool the drag has moved one and drawn no third.
    ASSERT_EQ(GetFelder()->GetCount(), 2);
    EXPECT_FLOAT_EQ(Flaeche->AbsPosX(), 160);
    Main()->AcEditUndo->trigger();
    QApplication::processEvents();
    // Fetched anew from the list by its index, so that the check holds even if undo puts another
    // object in the field's place.
    EXPECT_FLOAT_EQ(GetFelder()->GetItems(1)->AbsPosX(), 100);
    Main()->AcEditRedo->trigger();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(GetFelder()->GetItems(1)->AbsPosX(), 160);
    // Taken after the redo, so it holds the moved position and can be compared with the reopened
    // layout.
    const QByteArray Vorher = FieldSection();

    // Saved through the chooser, then the program starts anew with the file.
    const QString Datei = LayoutFolder + "Strasse.kvl";
    // Takes the place of the file dialog: the name goes into FileName, and true means that a file
    // was chosen.
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Datei;
        return true;
    });
    Main()->AcDateiSpeichern->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    EXPECT_FALSE(TQorDocument::Current().Geaendert());
    Stop();

    Start({"-file=" + Datei}, 2);
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(GetFelder()->GetCount(), 2);
    // Compares the whole field section byte for byte, so any field property that is written there
    // and lost or altered by saving and loading shows up.
    EXPECT_EQ(FieldSection(), Vorher);

    // The whole sheet.
    TPelTabControl* Tabs = Main()->TCPreview;
    ASSERT_EQ(Tabs->Tabs().Count(), 2);
    QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->TabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(Tabs->TabIndex(), 1);
    EXPECT_TRUE(Main()->FKomplett);

    // Printing after "a whole sheet more": one page of 24 labels on the second printer.
    int32_t Etiketten = 0;
    // Counts each label and passes it on to the painter, so the page is still drawn as usual. The
    // hook refers to a local variable, so it must be taken out before the test ends; no ASSERT may
    // stand between here and its removal, as an early return would leave it behind.
    DruckDienste().DrawEtikett = [&](TMyGraphics* G, TLayoutBereich* B, TEtikettenTyp T, const TEtikettenInfo& I,
                                     int32_t S, int32_t R, const TGPRectF& Max, const TGPRectF& Eti) {
        ++Etiketten;
        Main()->Painter()->DrawEtikett(G, B, T, I, S, R, Max, Eti);
    };
    // A step returns false as long as the window at hand is not the one it waits for, and true
    // once it has done its part.
    TModalSteps Druck({
        [&](QWidget* M) {
            auto* D = dynamic_cast<TDlgDrucken*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            QTest::mouseClick(D->BtnAddBlatt, Qt::LeftButton);
            EXPECT_EQ(D->IIKopien->Value(), 24);
            // Clicked with a delay, so that the step can return before the dialog closes.
            ClickLater(D->BtnOK);
            return true;
        },
        RoadSupport::StartLabelStep(),
    });
    Main()->AcDateiDrucken->trigger();
    QDeadlineTimer Ende(20000);
    // Waits for the recorded document and not just for the steps, since the last dialog is
    // answered before the printing is finished.
    while (Recorder->Documents().empty() && !Ende.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    DruckDienste().DrawEtikett = nullptr;
    EXPECT_TRUE(Druck.Done());
    ASSERT_EQ(Recorder->Documents().size(), 1u);
    EXPECT_EQ(Recorder->Documents()[0].Pages.size(), 1u);
    EXPECT_EQ(Etiketten, 24);
}

TEST_F(MainRoadFixture, SheetSettingsFontButtonOpensTheFontDialog)
{
    WriteOptions(false, false);
    Start({});
    // Remembered by the first step, so that the third can tell that the same dialog is in front
    // again.
    TDlgLayoutBlatt* Einstellungen = nullptr;
    QString Titel;
    double Groesse = 0;
    TModalSteps Steps({
        [&](QWidget* M) {
            Einstellungen = dynamic_cast<TDlgLayoutBlatt*>(M);
            if (!Einstellungen || !QTest::qWaitForWindowExposed(M))
                return false;
            QAbstractButton* B = Button(M, "BtnSchrift");
            // An EXPECT followed by an if, because ASSERT needs a function returning void and this
            // step returns bool.
            EXPECT_NE(B, nullptr);
            // The click opens the font dialog, and a direct call might not return until that is
            // closed. The zero timer lets this step finish first, so that the next one can serve
            // the font dialog; with B as context the click is dropped if the button is gone.
            if (B)
                QTimer::singleShot(0, B, [B] { B->click(); });
            return true;
        },
        [&](QWidget* M) {
            auto* D = dynamic_cast<TDlgSchriften*>(M);
            if (!D)
                return false;
            Titel = D->windowTitle();
            D->FIFontSize()->SetValue(24);
            QTimer::singleShot(0, D, [D] { D->BtnOK()->click(); });
            return true;
        },
        [&](QWidget* M) {
            // The sheet shows the chosen font once the font dialog has returned.
            if (M != Einstellungen || Einstellungen->FIFontSize->Value() != 24)
                return false;
            Groesse = Einstellungen->FIFontSize->Value();
            // The size has been read and no sheet is needed, so the settings are cancelled. The
            // pointer is copied into the lambda because it runs only after this step has returned.
            QTimer::singleShot(0, Einstellungen, [D = Einstellungen] { D->reject(); });
            return true;
        },
    });
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, Canvas()->rect().center());
    QDeadlineTimer Deadline(20000);
    while (!Steps.Done() && !Deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(Steps.Done()) << Steps.Left() << " steps left";
    EXPECT_EQ(Titel, QStringLiteral("Generelle Schrift"));
    EXPECT_DOUBLE_EQ(Groesse, 24);
}

TEST_F(MainRoadFixture, ASerialLayoutPrintsItsRecordsToThePdfPrinterAndKeepsItsKind)
{
    const QString Docs = Root + "home/Dokumente";
    // Makes a new object on each call, since Start takes ownership of the printers and the test
    // starts the program twice.
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    const QString Daten = LayoutFolder + "namen.txt";
    {
        QFile F(Daten);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        // Two records without a heading line, one very narrow and one very wide, so that the
        // printed labels can be told apart by their ink.
        F.write("I\r\nWWWWWWWW\r\n");
    }
    Start({}, 0, Printers());
    ASSERT_TRUE(Main()->isVisible());
    TEtikettenBlatt* Blatt = ShowSheet(
        [](const TEtikettenBlatt& B) {
            // Three columns of 700 fill the sheet's width of 2100 exactly.
            return B.FEtikett1->FSpalten == 3 && B.FEtikett1->FReihen == 8 && B.FEtikett1->FBreite == 700 &&
                   B.FEtikett1->FHoehe == 370 && B.FBlattBreite == 2100;
        },
        400);
    ASSERT_NE(Blatt, nullptr);
    Main()->AcFelderText->trigger();
    Drag(50, 50, 650, 300);
    auto* Text = dynamic_cast<TFeldTextBasis*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Text, nullptr);
    // The text reaches the data in three links: {$Name} names the variable, the variable reads
    // field F0, and F0 is the one column of the text file.
    Text->SetText(QStringLiteral("{$Name}"));
    auto Var = std::make_unique<TVarDatenfeld>(QStringLiteral("Name"));
    Var->SetFeldname(QStringLiteral("F0"));
    VarListe().Add(std::move(Var));
    TQorSeriendruckInfo& SD = SDInfo();
    SD.CreateNewFields({QStringLiteral("F0")});
    SD.SetFileType(sdft_Text);
    // The first line counts as data. Were it taken for field names, "I" would be lost as a record
    // and the count of two below would fail.
    SD.SetNamesFirst(false);
    SD.SetSeparator(QChar(9));
    SD.SetDelimiter(QChar(0));
    SD.SetFileName(Daten);
    // Set before saving, because the kind has to come back from the file; it is checked after
    // reopening and again after printing.
    GetLayout()->FDruckArt = daSeriendruck;
    const QString Datei = LayoutFolder + "Serie.kvl";
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Datei;
        return true;
    });
    Main()->AcDateiSpeichern->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    // Opened anew: the source has its two records; the print goes to the PDF printer.
    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(SDInfo().RecordCount(), 2);
    ASSERT_EQ(GetLayout()->FDruckArt, daSeriendruck);
    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    const QString Pdf = Root + "serie.pdf";
    QStringList Vorschlag;
    // The PDF printer asks for its output file through the same chooser. The suggestions are
    // collected in a list, so the comparison below also shows that it was asked exactly once; the
    // name comes from the layout, Serie.kvl giving Serie.pdf.
    Main()->SetSaveChooser([&](const QString& Folder, const QString& Name, QString& FileName) {
        Vorschlag << Folder + Name;
        FileName = Pdf;
        return true;
    });
    bool SerieMoeglich = false;
    TModalSteps Druck({
        [&](QWidget* M) {
            auto* D = dynamic_cast<TDlgDrucken*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            // Noted here and checked after printing: serial printing must be both possible and
            // already chosen when the dialog opens.
            SerieMoeglich = D->RBSeriendruck->isEnabled() && D->RBSeriendruck->isChecked();
            ClickLater(D->BtnOK);
            return true;
        },
        RoadSupport::StartLabelStep(),
    });
    Main()->AcDateiDrucken->trigger();
    RoadSupport::WaitFor([&] { return RoadSupport::PrintDone(Druck, Pdf); });
    ASSERT_TRUE(Druck.Done()) << Druck.Left() << " steps left";
    EXPECT_TRUE(SerieMoeglich);
    EXPECT_EQ(Vorschlag, QStringList{Docs + "/Serie.pdf"});
    EXPECT_EQ(GetLayout()->FDruckArt, daSeriendruck);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();

    // Record 1 ("I") in label 1, record 2 (eight "W") in label 2, nothing further.
    const QImage Seite = RoadSupport::RasterisePdf(Pdf, Root + "serie");
    ASSERT_FALSE(Seite.isNull());
    // At 2100 pixels for the sheet's 2100 tenths of a millimetre, one pixel is one unit, so label
    // rectangles serve directly as pixel coordinates. Two pixels are allowed for rounding.
    ASSERT_NEAR(Seite.width(), 2100, 2);
    ASSERT_NE(GetLayout()->FEtikettenBlatt, nullptr);
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    auto Etikett = [&](int32_t Spalte) {
        // A label in the top row: column 0 starts at the left margin, column 1 one label width and
        // one gap further on.
        return TGPRectF{E.FRandLinks + Spalte * (E.FBreite + E.FHorzAbst), E.FRandOben, E.FBreite, E.FHoehe};
    };
    const int32_t Eins = InkColumns(Seite, Etikett(0));
    const int32_t Zwei = InkColumns(Seite, Etikett(1));
    EXPECT_GT(Eins, 0);
    // Eight wide letters must ink far more columns than a single "I". Had the first record been
    // printed twice, both counts would be alike and this would fail.
    EXPECT_GT(Zwei, 4 * Eins);
    EXPECT_EQ(InkColumns(Seite, Etikett(2)), 0);
}

// The property panel's caption shows the kind picture of the field clicked on, and the group
// picture while two fields are selected: the paint box holds that picture of the 22-pixel list
// over its own colour.
TEST_F(MainRoadFixture, ThePropertyPanelShowsTheKindPictureOfTheSelection)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_TRUE(Main()->isVisible());
    ASSERT_NE(ShowSheet([](const TEtikettenBlatt& B) { return B.FEtikett1->FBreite >= 400 && B.FEtikett1->FHoehe >= 300; },
                        200),
              nullptr);
    std::vector<TFeldBasis*> Felder;
    for (QAction* Tool : {Main()->AcFelderText, Main()->AcFelderFlaeche}) {
        Tool->trigger();
        // The fields lie one below the other, the text field from 40 to 120 and the area field
        // from 160 to 240, within the 400 by 300 that the sheet's labels have at least.
        const int32_t Y = 40 + 120 * int32_t(Felder.size());
        Drag(50, Y, 350, Y + 80);
        ASSERT_NE(Main()->EditHelper()->GetAktFeld(), nullptr);
        Felder.push_back(Main()->EditHelper()->GetAktFeld());
    }
    Main()->AcFelderPfeil->trigger();
    ASSERT_TRUE(Main()->BtnOpenEigenschaften->isVisible());
    QTest::mouseClick(Main()->BtnOpenEigenschaften, Qt::LeftButton);
    QApplication::processEvents();
    TFraEigenschaften* Panel = TFraEigenschaften::Instance();
    ASSERT_NE(Panel, nullptr);
    ASSERT_FALSE(Panel->Collapsed());
    // The panel must use the very list the expected picture is drawn from, or equal indexes could
    // mean different pictures.
    ASSERT_EQ(TFraEigenschaften::Images22, DMZentral->ILMenue22);

    const struct
    {
        const char* Name;
        // Indexes into Felder: the first is clicked with the mouse, each further one is added to
        // the selection by ChangeFeld.
        std::vector<int32_t> Clicked;
        int32_t Picture;
        const char* Action;
    } Cases[] = {{"text", {0}, 20, "AcFelderText"},
                 {"area", {1}, 4, "AcFelderFlaeche"},
                 {"both", {0, 1}, 82, "AcGruppeGruppiert"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        for (size_t I = 0; I < C.Clicked.size(); ++I) {
            TFeldBasis* F = Felder[size_t(C.Clicked[I])];
            if (I == 0) {
                // Halfway across and 10 below the top edge: (200, 50) for the text field, (200,
                // 170) for the area field.
                const QPoint At = Pixel(int32_t(F->AbsPosX() + F->Width() / 2), int32_t(F->AbsPosY() + 10));
                Mouse(QEvent::MouseMove, At, Qt::NoButton);
                Mouse(QEvent::MouseButtonPress, At, Qt::LeftButton);
                Mouse(QEvent::MouseButtonRelease, At, Qt::NoButton);
            } else
                Main()->ChangeFeld(F, false, true, false);
        }
        QApplication::processEvents();
        // Also shows that the click in a later case has dropped the selection of the case before.
        EXPECT_EQ(Main()->EditHelper()->SelCount(), int32_t(C.Clicked.size()));
        EXPECT_EQ(Panel->PictureIndex(), C.Picture);
        const QImage Shown = Panel->PBFeldTyp->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The loops below run over a fixed 22 by 22 pixels, so another size has to end the test
        // here.
        ASSERT_EQ(Shown.size(), QSize(22, 22));
        QImage Want(Shown.size(), QImage::Format_RGB32);
        const QColor Back = Panel->PBFeldTyp->palette().color(QPalette::Window);
        Want.fill(Back);
        {
            // The block ends the painter before the image's pixels are read.
            QPainter P(&Want);
            // The picture of the kind's own action, as its tool button shows it.
            EXPECT_EQ(TDMZentral::MenuImage(QLatin1String(C.Action)), C.Picture);
            P.drawImage(0, 0, DMZentral->ILMenue22->Image(TDMZentral::MenuImage(QLatin1String(C.Action))));
        }
        int32_t Drawn = 0, Off = 0;
        for (int Y = 0; Y < 22; ++Y)
            for (int X = 0; X < 22; ++X) {
                const QRgb S = Shown.pixel(X, Y), W = Want.pixel(X, Y);
                // Counts pixels that stand out clearly from the background, since two empty boxes
                // would otherwise match and pass.
                Drawn += std::abs(qGray(S) - qGray(Back.rgb())) > 40;
                // A pixel is off when any one channel differs by more than 8, which leaves room
                // for small rounding differences.
                Off += std::abs(qRed(S) - qRed(W)) > 8 || std::abs(qGreen(S) - qGreen(W)) > 8 ||
                       std::abs(qBlue(S) - qBlue(W)) > 8;
            }
        EXPECT_GT(Drawn, 10);
        EXPECT_EQ(Off, 0);
    }
}

} // namespace

} // namespace MainRoadTest
