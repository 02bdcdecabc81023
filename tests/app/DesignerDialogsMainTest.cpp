// The designer's grid, guide-line, region and other dialogs opened from the main window's menus:
// a value changed there shows on the canvas and in the saved file, which reopens alike.
#include "DrawnFieldSupport.h"

#include "document/Gitter.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "app/DlgKlonen.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGrafik.h"
#include "document/Fuehrungslinien.h"
#include "fields/FeldBild.h"
#include "document/LayoutBereich.h"
#include "document/ui/DlgBereichLayout.h"
#include "document/ui/DlgFuehrungslinien.h"
#include "document/ui/DlgGitterlinien.h"
#include "foundation/widgets/CustomInput.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "printing/PrinterInfo.h"
#include "printing/QorPainter.h"
#include "properties/Frame_Schrift.h"
#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "document/FeldText.h"
#include "document/FeldVarText.h"
#include "fields/FeldForm.h"
#include "foundation/widgets/ImageButtons.h"
#include "properties/DlgSchriften.h"
#include "properties/FeldDlgBasis.h"
#include "tables/Qor_FeldTabelle.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace DesignerDialogsMainTest {

namespace {

using DrawnFieldSupport::ClickLater;
using DrawnFieldSupport::Sheet3x8;
using DrawnFieldSupport::TModalSteps;
using DrawnFieldSupport::WaitFor;

// Writes the guide lines of the page that is current at the time of the call, so the same function
// serves before and after an undo and in the reopened document. The explicit flush puts what the
// writer still holds into the buffer before the bytes are returned.
QByteArray LinesBytes()
{
    QByteArray B;
    QBuffer Buffer(&B);
    Buffer.open(QIODevice::WriteOnly);
    TWriter W(&Buffer);
    FrmMain()->AktSeite()->FLinien()->Write(W);
    W.FlushBuffer();
    return B;
}

// The region's saved form as bytes. Comparing two of these covers whatever the region writes to a
// file, not just the margins and the font that a test looks at by name.
QByteArray RegionBytes(const TLayoutBereich* B)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    TWriter W(&Buffer);
    B->_Write(W);
    W.FlushBuffer();
    return Bytes;
}

// A file that can't be opened gives an empty array, so a missing second file shows up as a
// difference in SaveReopenSave, which has asserted by then that the first one exists.
QByteArray FileBytes(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// The file without its preview picture (one binary value holding a PNG), which shows the label
// as painted at saving.
QByteArray WithoutPreview(const QByteArray& File)
{
    // Finds the first PNG signature. The position is -1 when there is none, and the test for less
    // than 5 covers that too; the file is then returned whole, as it is when the byte five places
    // before the signature isn't the expected marker.
    const qsizetype Png = File.indexOf("\x89PNG");
    if (Png < 5 || File[Png - 5] != char(0x0A))
        return File;
    // The four bytes before the picture hold its length, low byte first. With the signature at 105
    // and a length of 2000, the result is the first 100 bytes joined to everything from 2105 on:
    // marker and length go with the picture, so previews of different sizes don't matter.
    const uint32_t Length = qFromLittleEndian<uint32_t>(File.constData() + Png - 4);
    return File.left(Png - 5) + File.mid(Png + qsizetype(Length));
}

// Replaces an input's value by real key events: selecting everything first makes the typing
// overwrite the old text, and the closing Tab moves the focus on, so that whatever the input does
// on being left has happened before the next step.
void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Tab);
}

// Helpers shared by the tests below. SaveReopenSave stops the window and starts another, so
// pointers to the page, a region or a field taken before it must be fetched again afterwards; byte
// arrays and numbers taken before it stay usable.
class DesignerDialogsMain : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    void StartSheet()
    {
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        // Lengths on the sheet are in tenths of a millimetre: the label of 70 x 37 mm measures 700
        // x 370.
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    }

    // Selects the fields, the first one current.
    void Select(std::initializer_list<TFeldBasis*> Felder)
    {
        // True for the first call alone, which makes that field current; the later fields join it.
        // An empty list makes no call and leaves the selection as it was.
        bool Erstes = true;
        for (TFeldBasis* F : Felder) {
            Main()->ChangeFeld(F, Erstes, true, false);
            Erstes = false;
        }
    }

    // The action as its menu item: listed in Menu, shown and enabled, then chosen; the modal
    // Steps answered meanwhile.
    void FromMenu(QMenu* Menu, QAction* A, std::deque<TModalSteps::TStep> Steps)
    {
        // Being in the menu, visible and enabled are checked one by one, because trigger() would
        // also work on an action that no menu lists.
        ASSERT_TRUE(Menu->actions().contains(A)) << A->text().toStdString();
        ASSERT_TRUE(A->isVisible());
        ASSERT_TRUE(A->isEnabled());
        // Must exist before the trigger: a modal dialog runs its own event loop inside trigger(),
        // so nothing after that line could answer it. A step returns false while the dialog it
        // waits for isn't there yet and true once it has dealt with it.
        TModalSteps Modal(std::move(Steps));
        A->trigger();
        // Both conditions are needed: all steps were used up, and no dialog is still open. With an
        // empty list of steps, this just checks that the action left no modal dialog behind.
        EXPECT_TRUE(WaitFor([&] { return Modal.Done() && !QApplication::activeModalWidget(); }, 20000));
    }

    // Saved, reopened and saved again: both files alike but for the preview picture. Check runs
    // on the reopened document.
    void SaveReopenSave(const QString& Name, const std::function<void()>& Check)
    {
        const QString Erste = LayoutFolder + Name + "-1.kvl", Zweite = LayoutFolder + Name + "-2.kvl";
        SaveAs(Erste);
        ASSERT_TRUE(QFileInfo(Erste).isFile());
        // The first run ends before the file is opened, so nothing held by the old window can
        // stand in for a value that the file lacks.
        Stop();
        Start({"-file=" + Erste}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->FStartOpened);
        // Runs before the second save. Check catches a value that was lost or changed in loading,
        // the comparison of the two files one that loading and saving don't carry through alike.
        Check();
        SaveAs(Zweite);
        // Hex text keeps a failure message readable, as the files hold binary data.
        EXPECT_EQ(WithoutPreview(FileBytes(Zweite)).toHex(), WithoutPreview(FileBytes(Erste)).toHex());
    }

    // The canvas columns that hold a grey line over most of the label's height.
    std::vector<int> GreyColumns(const QImage& Shown)
    {
        // Rows from 2 mm to 35 mm of the 37 mm high label, which keeps its top and bottom edges
        // out of the count.
        const int Y1 = Pixel(0, 20).y(), Y2 = Pixel(0, 350).y();
        // Holds the first column of each line found. After a hit at 40, columns 41 and 42 are
        // passed over and 43 counts as a new line.
        std::vector<int> Columns;
        for (int X = 0; X < Shown.width(); ++X) {
            int32_t N = 0;
            for (int Y = Y1; Y < Y2; ++Y) {
                const QRgb C = Shown.pixel(X, Y);
                // Adds 1 for a neutral grey darker than 235, so white paper and coloured pixels
                // don't count. More than a quarter of the rows is enough below, which lets a line
                // with gaps through.
                N += qRed(C) == qGreen(C) && qGreen(C) == qBlue(C) && qGray(C) < 235;
            }
            // A line two pixels wide counts once.
            if (N > (Y2 - Y1) / 4 && (Columns.empty() || Columns.back() < X - 2))
                Columns.push_back(X);
        }
        return Columns;
    }
};

TEST_F(DesignerDialogsMain, GridDialogSetsSpacingShownOnCanvasAndSaved)
{
    StartSheet();
    TGitter* G = Main()->AktSeite()->Gitter();
    // The number of undo steps before the dialog; confirming it must add exactly one, although
    // three settings change.
    const int32_t Steps = GetUndoRedo()->UndoCount();
    // Cleared so that the check after the dialog shows that confirming it marks the document as
    // changed, and not that starting the sheet did.
    TQorDocument::Current().SetGeaendert(false);
    FromMenu(Main()->MIWerkzeuge, Main()->AcGitterBearbeiten, {[this](QWidget* M) {
                 auto* D = dynamic_cast<TDlgGitterlinien*>(M);
                 if (!D || !QTest::qWaitForWindowExposed(M))
                     return false;
                 EXPECT_EQ(D->windowTitle(), QStringLiteral("Gitterlinien bearbeiten:"));
                 Enter(D->FIGitterX, QStringLiteral("10"));
                 Enter(D->FIGitterY, QStringLiteral("10"));
                 D->CBSichtbar->setChecked(true);
                 Grab(D, "grid-dialog");
                 // The click is put off until this step has returned, since it closes the dialog
                 // that the step is still working with.
                 ClickLater(D->BtnUebernehmen);
                 return true;
             }});
    // The dialog takes millimetres and the grid stores tenths: 10 typed becomes 100.
    EXPECT_FLOAT_EQ(G->GitterX(), 100);
    EXPECT_FLOAT_EQ(G->GitterY(), 100);
    EXPECT_TRUE(G->Sichtbar());
    EXPECT_TRUE(Main()->AcGitterAnzeigen->isChecked());
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Steps + 1);
    EXPECT_EQ(GetUndoRedo()->GetUndoAction(), uaGridChanged);

    Canvas()->update();
    QApplication::processEvents();
    const QImage Shown = Canvas()->grab().toImage();
    Grab(Shown, "grid-canvas");
    // Vertical lines 10 mm apart.
    const std::vector<int> Lines = GreyColumns(Shown);
    // The width in pixels of 100 units, or 10 mm, taken from the canvas's own mapping, so the test
    // doesn't depend on the zoom. Neighbouring lines may differ from it by 2 pixels through
    // rounding.
    const int Step = Pixel(300, 0).x() - Pixel(200, 0).x();
    ASSERT_GE(Lines.size(), 3u);
    for (size_t I = 1; I < Lines.size(); ++I)
        EXPECT_NEAR(Lines[I] - Lines[I - 1], Step, 2);

    SaveReopenSave("Gitter", [] {
        EXPECT_FLOAT_EQ(FrmMain()->AktSeite()->Gitter()->GitterX(), 100);
        EXPECT_TRUE(FrmMain()->AktSeite()->Gitter()->Sichtbar());
    });
}

TEST_F(DesignerDialogsMain, GuideLineDialogAddsALineShownUndoneAndSaved)
{
    StartSheet();
    TFuehrungslinien* L = Main()->AktSeite()->FLinien();
    // The list has to start empty, because the line is later read at index 0 and the undo is
    // compared with the bytes taken here.
    ASSERT_EQ(L->Count(), 0);
    const QByteArray Before = LinesBytes();
    FromMenu(Main()->MIWerkzeuge, Main()->AcFLinienBearbeiten, {[this](QWidget* M) {
                 auto* D = dynamic_cast<TDlgFuehrungslinien*>(M);
                 if (!D || !QTest::qWaitForWindowExposed(M))
                     return false;
                 // The new line is taken as the dialog proposes it, without typing a position, so
                 // the checks below fix the default: horizontal and through the middle.
                 QTest::mouseClick(D->BtnNeu, Qt::LeftButton);
                 EXPECT_TRUE(D->LineEditing());
                 QTest::mouseClick(D->BtnLineYes, Qt::LeftButton);
                 EXPECT_TRUE(D->CBSichtbar->isChecked());
                 Grab(D, "guide-dialog");
                 ClickLater(D->BtnUebernehmen);
                 return true;
             }});
    ASSERT_EQ(L->Count(), 1);
    const TFuehrungslinie* Linie = L->Linie(0);
    // Through the middle of the label, 70 x 37 mm.
    EXPECT_TRUE(Linie->IstHorizontal());
    // Half of the label's height of 370.
    EXPECT_FLOAT_EQ(Linie->DrehPosY(), 185);
    EXPECT_TRUE(L->Sichtbar());
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(GetUndoRedo()->GetUndoAction(), uaGuidelinesChanged);

    // The active line's red across the canvas row of its position, not 2 mm above (where only
    // the label's dashed edge crosses).
    Canvas()->update();
    QApplication::processEvents();
    const QImage Shown = Canvas()->grab().toImage();
    Grab(Shown, "guide-canvas");
    // Counts red pixels over the whole canvas width in five rows, two on either side of the given
    // height, so a line that lands a pixel off through rounding is still found.
    const auto RedIn = [&](int32_t Y) {
        int32_t N = 0;
        for (int Dy = -2; Dy <= 2; ++Dy)
            for (int X = 0; X < Shown.width(); ++X) {
                const QRgb C = Shown.pixel(X, Pixel(50, Y).y() + Dy);
                N += qRed(C) > 180 && qBlue(C) < 120 && qGreen(C) < 120;
            }
        return N;
    };
    // A line across the canvas gives about one full width for each row it covers, so three
    // quarters of a width is passed by a line one pixel thick, even with some pixels hidden.
    EXPECT_GT(RedIn(185), Shown.width() * 3 / 4);
    EXPECT_LT(RedIn(165), 20);

    // Taken before the undo, so that the redo has to bring back this very state, which is then
    // also what the reopened file must hold.
    const QByteArray After = LinesBytes();
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(LinesBytes().toHex(), Before.toHex());
    Main()->AcEditRedo->trigger();
    EXPECT_EQ(LinesBytes().toHex(), After.toHex());
    SaveReopenSave("Linien", [&] { EXPECT_EQ(LinesBytes().toHex(), After.toHex()); });
}

TEST_F(DesignerDialogsMain, RegionDialogShowsMarginsAndTakesEditsOnlyOnConfirm)
{
    StartSheet();
    TLayoutBereich* B = Main()->AktBereich();
    ASSERT_NE(B, nullptr);
    // Set directly on the region, past the dialog and the undo list. The four values differ from
    // each other, so two mixed-up inputs would show, and they include a zero and a whole number of
    // centimetres.
    B->FRndLinks = 25;
    B->FRndRechts = 30;
    B->FRndOben = 0;
    B->FRndUnten = 300;
    TUndoRedo* U = GetUndoRedo();
    // Opens the region dialog from its menu and hands it to Act, which does the edits and chooses
    // the closing button. Act is copied into the step, so the step doesn't depend on the
    // parameter's lifetime.
    const auto Open = [&](std::function<void(TDlgBereichLayout*)> Act) {
        FromMenu(Main()->MIEtiketten, Main()->AcLayoutBereich, {[Act](QWidget* M) {
                     auto* D = dynamic_cast<TDlgBereichLayout*>(M);
                     if (!D || !QTest::qWaitForWindowExposed(M))
                         return false;
                     Act(D);
                     return true;
                 }});
    };

    // Shown in millimetres, stored again as they were.
    int32_t Steps = U->UndoCount();
    Open([&](TDlgBereichLayout* D) {
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Layout: ") + B->FName);
        QStringList Shown;
        for (TFloatInput* I : {D->FILinks, D->FIRechts, D->FIOben, D->FIUnten})
            Shown << I->Edit()->text();
        // Tenths of a millimetre shown as millimetres with a decimal comma and one decimal place:
        // 25 becomes 2,5 and 0 becomes 0,0.
        EXPECT_EQ(Shown, (QStringList{"2,5", "3,0", "0,0", "30,0"}));
        Grab(D, "region-dialog");
        ClickLater(D->BtnUebernehmen);
    });
    // Compared exactly, without a tolerance: going to text and back must not shift a margin.
    EXPECT_EQ((std::vector<float>{B->FRndLinks, B->FRndRechts, B->FRndOben, B->FRndUnten}),
              (std::vector<float>{25, 30, 0, 300}));
    // Confirming adds a step even though no value was edited.
    EXPECT_EQ(U->UndoCount(), Steps + 1);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());

    // Margins, fill and font edited, then "Verwerfen": the region as before, no step.
    const QByteArray Before = RegionBytes(B);
    const float AltGroesse = B->DefinedFontInfo()->Size();
    Steps = U->UndoCount();
    Open([&](TDlgBereichLayout* D) {
        // One edit in each part of the dialog, since margins, fill and font could each reach the
        // region by a way of their own.
        Enter(D->FILinks, QStringLiteral("5"));
        D->FraFuellung->CPFuellung()->SetChecked(!D->FraFuellung->CPFuellung()->Checked());
        D->FraSchrift->RBFontDefined()->click();
        Enter(D->FraSchrift->FIFontSize(), QStringLiteral("31"));
        ClickLater(D->BtnVerwerfen);
    });
    // A comparison of the whole saved form, so an edit written to the region while the dialog was
    // open and not taken back would show.
    EXPECT_EQ(RegionBytes(B).toHex(), Before.toHex());
    EXPECT_EQ(U->UndoCount(), Steps);

    // A new font confirmed shows in the region; Undo brings the old one back.
    Open([&](TDlgBereichLayout* D) {
        D->FraSchrift->RBFontDefined()->click();
        Enter(D->FraSchrift->FIFontSize(), QStringLiteral("31"));
        Enter(D->FIOben, QStringLiteral("4"));
        ClickLater(D->BtnUebernehmen);
    });
    EXPECT_FLOAT_EQ(B->DefinedFontInfo()->Size(), 31);
    EXPECT_FALSE(B->FUseParentFont);
    EXPECT_FLOAT_EQ(B->FRndOben, 40);
    const QByteArray After = RegionBytes(B);
    Grab(Canvas(), "region-canvas");
    Main()->AcEditUndo->trigger();
    // The region is asked from the window again instead of using B, so the check holds for
    // whichever object is current after the undo.
    EXPECT_EQ(RegionBytes(Main()->AktBereich()).toHex(), Before.toHex());
    EXPECT_FLOAT_EQ(Main()->AktBereich()->DefinedFontInfo()->Size(), AltGroesse);
    // Redone so that the file gets the new font and margin; After was taken in that state.
    Main()->AcEditRedo->trigger();
    SaveReopenSave("Bereich", [&] { EXPECT_EQ(RegionBytes(Main()->AktBereich()).toHex(), After.toHex()); });
}

TEST_F(DesignerDialogsMain, ViewFlagsSurviveARestart)
{
    // The view options are one object shared by the whole process. The copy taken here is put back
    // at the end, so the tests that follow see the options as they were.
    const TAnsichtOptionen Alt = AnsichtOptionen();
    StartSheet();
    // Without a stored value: the unprintable area marked, cut marks, cut lines and varying
    // serial-print labels off.
    EXPECT_TRUE(Main()->AcAnzeigeMarkB->isChecked());
    EXPECT_FALSE(Main()->AcAnzeigeSchnittM->isChecked());
    EXPECT_FALSE(Main()->AcAnzeigeSchnittL->isChecked());
    EXPECT_FALSE(Main()->AcAnzeigeSerVariabel->isChecked());
    ASSERT_TRUE(Main()->MIAnzeige->actions().contains(Main()->AcAnzeigeSchnittL));
    // One flag goes from off to on and the other from on to off, while the cut marks stay as they
    // are. Neither falling back to the defaults nor mixing up two flags could pass the checks
    // after the restart.
    Main()->AcAnzeigeSchnittL->trigger();
    Main()->AcAnzeigeMarkB->trigger();
    Stop();
    // Sets the options in memory back to their defaults between the two runs. Without this the
    // second window could show the right flags simply because the object still held them, with
    // nothing read from storage.
    AnsichtOptionen() = TAnsichtOptionen();
    StartSheet();
    EXPECT_FALSE(Main()->AcAnzeigeMarkB->isChecked());
    EXPECT_FALSE(Main()->AcAnzeigeSchnittM->isChecked());
    EXPECT_TRUE(Main()->AcAnzeigeSchnittL->isChecked());
    EXPECT_TRUE(AnsichtOptionen().SchnittLinien);
    EXPECT_FALSE(AnsichtOptionen().MarkDruBereich);
    Stop();
    AnsichtOptionen() = Alt;
}

TEST_F(DesignerDialogsMain, PrinterInfoShowsTheDriversValuesAndSwitchesThePrinter)
{
    WriteOptions(false, false);
    Start({}, 2);
    // The dialog has to begin at the printer with index 0 and end at index 1, so the start needs
    // at least two printers.
    ASSERT_EQ(GlobalPrinter()->PrinterIndex(), 0);
    FromMenu(Main()->MIHilfe, Main()->MIHilfeDruckerInfo, {[](QWidget* M) {
                 auto* D = dynamic_cast<TDlgPrinterInfo*>(M);
                 if (!D || !QTest::qWaitForWindowExposed(M))
                     return false;
                 EXPECT_EQ(D->CBDrucker->currentText(), QStringLiteral("Drucker 1"));
                 // Both figures state one resolution: 600 dots per inch divided by 25.4 mm is
                 // 23.62 pixels per millimetre.
                 EXPECT_EQ(D->GBHochformat.HAufloesung->text(), QStringLiteral("600 DPI / 23,62 Px/mm"));
                 EXPECT_EQ(D->GBHochformat.Breite->text(), QStringLiteral("210 mm"));
                 D->CBDrucker->setCurrentIndex(1);
                 Grab(D, "printer-info");
                 ClickLater(D->BntOK);
                 return true;
             }});
    // Read after the dialog has closed: the choice applies to the program's printer and not just
    // to the dialog's display.
    EXPECT_EQ(GlobalPrinter()->PrinterIndex(), 1);
}

TEST_F(DesignerDialogsMain, CloneMakesRowsOfCopiesAndReportsCutShortOnes)
{
    StartSheet();
    Main()->AcFelderFlaeche->trigger();
    Drag(50, 50, 150, 150);
    auto* Feld = dynamic_cast<TFeldFlaeche*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    // Taken from the field as drawn, not from the coordinates of the drag, since those pass
    // through whole pixels and the size may not be exactly 100.
    const float X0 = Feld->PosX(), W = Feld->Width();
    EXPECT_EQ(Main()->AcEditClone->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    QStringList Meldungen;
    // Takes the place of the window's message boxes and notes each as name and arguments, so the
    // tests can check which message came with which count, and that none came.
    Main()->SetDialogHook([&](const QString& Name, const QStringList& Args) {
        Meldungen << Name + QLatin1Char(':') + Args.join(QLatin1Char(','));
        return 0;
    });
    // Shown is what the dialog must hold on opening: number of copies, distance and direction. It
    // is checked before the new entries are typed.
    const auto Clone = [&](QStringList Shown, const QString& Kopien, const QString& Abstand) {
        FromMenu(Main()->MIBearbeiten, Main()->AcEditClone, {[=](QWidget* M) {
                     auto* D = dynamic_cast<TDlgKlonen*>(M);
                     if (!D || !QTest::qWaitForWindowExposed(M))
                         return false;
                     EXPECT_EQ((QStringList{D->IIKopien->Edit()->text(), D->FIAbstand->Edit()->text(),
                                            D->RBHorizontal->isChecked() ? "horizontal" : "vertikal"}),
                               Shown);
                     Enter(D->IIKopien, Kopien);
                     Enter(D->FIAbstand, Abstand);
                     Grab(D, "clone-dialog");
                     ClickLater(D->BtnOK);
                     return true;
                 }});
    };
    // Positions relative to the first field, sorted, so the order in which the fields are listed
    // doesn't matter.
    const auto Xs = [&] {
        std::vector<float> R;
        for (TFeldFlaeche* F : FieldsOf<TFeldFlaeche>())
            R.push_back(F->PosX() - X0);
        std::sort(R.begin(), R.end());
        return R;
    };

    // First use: 1, horizontal, 3 mm; three copies 2 mm apart, all on the label.
    Clone({"1", "3,0", "horizontal"}, "3", "2");
    // Each copy lies one field width plus the distance further on; with a width of 100 that is 0,
    // 120, 240 and 360.
    EXPECT_EQ(Xs(), (std::vector<float>{0, W + 20, 2 * (W + 20), 3 * (W + 20)}));
    EXPECT_TRUE(Meldungen.isEmpty());
    for (TFeldFlaeche* F : FieldsOf<TFeldFlaeche>())
        EXPECT_FLOAT_EQ(F->PosY(), Feld->PosY());
    Grab(Canvas(), "clone-canvas");

    // A second use shows the last entries; the first field alone, 9 copies 2.5 mm apart, room
    // for four.
    Select({Feld});
    // With a field 100 wide at 50, copies come every 125. The fourth ends at 50 + 500 + 100 = 650,
    // within the label's 700; a fifth would end at 775, so four are made and reported.
    Clone({"3", "2,0", "horizontal"}, "9", "2,5");
    EXPECT_EQ(Meldungen, QStringList{"MsgKloneFeld:4"});
    EXPECT_EQ(Xs(), (std::vector<float>{0, W + 20, W + 25, 2 * (W + 20), 2 * (W + 25), 3 * (W + 20),
                                        3 * (W + 25), 4 * (W + 25)}));
    // A single undo takes back all four copies, leaving the field and its first three.
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(FieldsOf<TFeldFlaeche>().size(), 4u);

    // Two fields, the second one shorter of room: the smaller count.
    std::vector<TFeldFlaeche*> Felder = FieldsOf<TFeldFlaeche>();
    // Sorted by position so that the pair chosen is the leftmost field and its neighbour.
    std::sort(Felder.begin(), Felder.end(), [](auto* A, auto* B) { return A->PosX() < B->PosX(); });
    Select({Felder[0], Felder[1]});
    Meldungen.clear();
    // The dialog offers the 9 that was typed last time, not the four copies that were made. Of the
    // two fields, the second starts at about 170: its third copy ends at 170 + 375 + 100 = 645 and
    // a fourth would end at 770, so both get three.
    Clone({"9", "2,5", "horizontal"}, "9", "2,5");
    EXPECT_EQ(Meldungen, QStringList{"MsgKloneGruppe:3"});
    Main()->AcEditUndo->trigger();
    SaveReopenSave("Klonen", [&] { EXPECT_EQ(FieldsOf<TFeldFlaeche>().size(), 4u); });
}

// Pictures dropped on the canvas and pasted: what comes of each drop, asked through the window's
// dialogs with the answers given.
TEST_F(DesignerDialogsMain, DroppedAndPastedPicturesMakeOrFillFields)
{
    StartSheet();
    const QString Ordner = Root + "bilder/";
    QDir().mkpath(Ordner);
    QImage Rot(100, 100, QImage::Format_RGB32);
    Rot.fill(Qt::red);
    for (const char* Name : {"A.PNG", "b.png", "c.jpg", "d.png"})
        ASSERT_TRUE(Rot.save(Ordner + Name, QByteArray(Name).endsWith("jpg") ? "JPG" : "PNG"));
    // Creates an empty file, closed again at once as the temporary object goes. The drawing below
    // is made the same way, so these two have nothing but their extensions to be known by.
    QFile(Ordner + "notiz.txt").open(QIODevice::WriteOnly);
    QFile(Ordner + "zeichnung.emf").open(QIODevice::WriteOnly);
    QStringList Fragen;
    // Answers for the coming questions, used up from the front. Once it is empty, every question
    // is answered with 0.
    std::deque<int32_t> Antworten;
    Main()->SetDialogHook([&](const QString& Name, const QStringList& Args) {
        Fragen << Name + QLatin1Char(':') + Args.join(QLatin1Char(','));
        if (Antworten.empty())
            return 0;
        const int32_t A = Antworten.front();
        Antworten.pop_front();
        return A;
    });
    // Sends the enter event and then the drop, as a real drag would. Both are delivered before
    // sendEvent returns, so the mime data can live on the stack.
    const auto Drop = [&](QStringList Namen, int32_t X, int32_t Y) {
        QMimeData Daten;
        QList<QUrl> Urls;
        for (const QString& N : Namen)
            Urls << QUrl::fromLocalFile(Ordner + N);
        Daten.setUrls(Urls);
        QDragEnterEvent Enter(Pixel(X, Y), Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Canvas(), &Enter);
        QDropEvent E(QPointF(Pixel(X, Y)), Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Canvas(), &E);
        QApplication::processEvents();
    };
    // Collected anew at each call, because drops, undo and the restart all change which picture
    // fields exist.
    const auto Bilder = [&] { return FieldsOf<TFeldBild>(); };
    TLayoutBereich* B = Main()->AktBereich();

    // One picture, its extension in capitals, on an empty place: 50 x 50 mm at the drop point.
    Drop({"A.PNG"}, 100, 60);
    ASSERT_EQ(Bilder().size(), 1u);
    TFeldBild* Erstes = Bilder()[0];
    EXPECT_FLOAT_EQ(Erstes->Width(), 500);
    EXPECT_FLOAT_EQ(Erstes->Height(), 500);
    EXPECT_EQ(QPointF(Erstes->PosX(), Erstes->PosY()), QPointF(100, 60));
    EXPECT_TRUE(Fragen.isEmpty());
    EXPECT_EQ(Main()->EditHelper()->GetAktFeld(), Erstes);
    // Its red lies right of and below the drop point, not before it.
    Canvas()->update();
    QApplication::processEvents();
    const QImage Shown = Canvas()->grab().toImage();
    Grab(Shown, "drop-canvas");
    const auto IsRed = [&](int32_t X, int32_t Y) {
        const QRgb C = Shown.pixel(Pixel(X, Y));
        return qRed(C) > 200 && qGreen(C) < 80 && qBlue(C) < 80;
    };
    // The field starts at (100, 60): the first point lies 10 mm inside it both ways, the second 2
    // mm to its left and the third 2 mm above it.
    EXPECT_TRUE(IsRed(200, 160));
    EXPECT_FALSE(IsRed(80, 160));
    EXPECT_FALSE(IsRed(200, 40));
    const QByteArray Abschnitt = FieldSection();
    SaveReopenSave("Bild", [&] { EXPECT_EQ(FieldSection().toHex(), Abschnitt.toHex()); });
    // Set again because SaveReopenSave has started a new window, which doesn't know the hook given
    // to the old one. The region is fetched again for the same reason.
    Main()->SetDialogHook([&](const QString& Name, const QStringList& Args) {
        Fragen << Name + QLatin1Char(':') + Args.join(QLatin1Char(','));
        if (Antworten.empty())
            return 0;
        const int32_t A = Antworten.front();
        Antworten.pop_front();
        return A;
    });
    B = Main()->AktBereich();
    ASSERT_EQ(Bilder().size(), 1u);
    Select({Bilder()[0]});
    // Clears the canvas, so the next drops fall on an empty place and the counts start from zero.
    Main()->AcEditDelete->trigger();
    ASSERT_TRUE(Bilder().empty());

    // A text file: nothing.
    Drop({"notiz.txt"}, 100, 60);
    EXPECT_TRUE(Bilder().empty());

    // Three pictures: one question, then a cascade from the drop point, 1 mm apart, wrapping to
    // the margins (the fields are taller than the label, so each wrap goes back to the top).
    const int32_t VorDrei = GetUndoRedo()->UndoCount();
    // No answer is queued, so the question gets 0, which places all three pictures. Each one is an
    // undo step of its own.
    Drop({"b.png", "c.jpg", "d.png"}, 40, 30);
    EXPECT_EQ(GetUndoRedo()->UndoCount(), VorDrei + 3);
    EXPECT_EQ(Fragen, QStringList{"DlgDropBilder:3"});
    std::vector<QPointF> Orte;
    for (TFeldBild* F : Bilder())
        Orte.push_back(QPointF(F->PosX(), F->PosY()));
    // Where a wrapped picture goes. At 500 high it would end below the label's 370 wherever the
    // cascade puts it, so the second and the third both land here, one on top of the other.
    const QPointF Rand(std::nearbyint(B->FRndLinks), std::nearbyint(B->FRndOben));
    ASSERT_EQ(Orte.size(), 3u);
    // The first where the canvas pixel of the drop maps back to.
    EXPECT_NEAR(Orte[0].x(), 40, 3);
    EXPECT_NEAR(Orte[0].y(), 30, 3);
    EXPECT_EQ(Orte[1], Rand);
    EXPECT_EQ(Orte[2], Rand);
    for (int I = 0; I < 3; ++I) {
        EXPECT_TRUE(Main()->AcEditUndo->isEnabled());
        Main()->AcEditUndo->trigger();
    }
    ASSERT_TRUE(Bilder().empty());

    // A picture on an area field with a fill, answered No: the field as it was, no step.
    Main()->AcFelderFlaeche->trigger();
    Drag(50, 50, 300, 300);
    auto* Flaeche = dynamic_cast<TFeldFlaeche*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Flaeche, nullptr);
    ASSERT_TRUE(Flaeche->HasFilling());
    const QByteArray Vorher = FieldSection();
    const int32_t Schritte = GetUndoRedo()->UndoCount();
    Fragen.clear();
    // The answer 1 is No to the question about the new fill. The drop point (150, 150) lies inside
    // the field drawn from 50 to 300.
    Antworten = {1};
    Drop({"b.png"}, 150, 150);
    EXPECT_EQ(Fragen, QStringList{"DlgNeueFuellung:"});
    EXPECT_EQ(FieldSection().toHex(), Vorher.toHex());
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Schritte);

    // A metafile with a picture on an empty place: the picture field only.
    Fragen.clear();
    // Dropped at 400, right of the area field, so that no field is hit and no question about its
    // fill arises.
    Drop({"zeichnung.emf", "d.png"}, 400, 60);
    EXPECT_EQ(Bilder().size(), 1u);
    EXPECT_TRUE(FieldsOf<TFeldGrafik>().empty());
    EXPECT_TRUE(Fragen.isEmpty());

    // A bitmap and files on the clipboard: exactly one new field, from the bitmap.
    auto* Daten = new QMimeData;
    Daten->setImageData(Rot);
    Daten->setUrls({QUrl::fromLocalFile(Ordner + "b.png"), QUrl::fromLocalFile(Ordner + "c.jpg")});
    QGuiApplication::clipboard()->setMimeData(Daten);
    QApplication::processEvents();
    FromMenu(Main()->MIBearbeiten, Main()->AcEditPasteBild, {});
    // The picture from the drop before and one new one. Had the two file addresses been used as
    // well, there would be more.
    EXPECT_EQ(Bilder().size(), 2u);
    EXPECT_TRUE(Fragen.isEmpty());
    // The clipboard outlives this test, so it is emptied for whatever runs next.
    QGuiApplication::clipboard()->clear();
}

// The font dialog opened from a field dialog's font frame carries a title of its own: the
// field's font, the table's, or the plain one where the kind names none.
TEST_F(DesignerDialogsMain, TheFontDialogOfAFieldDialogIsTitled)
{
    StartSheet();
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    const float X = Bereich->PaintRect().X + 50, Y = Bereich->PaintRect().Y + 50;
    // One field of each kind with the title its font dialog must carry. They are created up front
    // and put on the page one at a time in the loop.
    const struct
    {
        TFeldBasis* Feld;
        const char* Title;
    } Cases[] = {
        {new TFeldText(Bereich, nullptr, X, Y), "Objektschrift auswählen:"},
        {new TFeldVarText(Bereich, nullptr, X, Y), "Objektschrift auswählen:"},
        {new TFeldForm(Bereich, nullptr, X, Y), "Feldschrift auswählen:"},
        {new TQor_FeldTabelle(Bereich, nullptr, X, Y), "Tabellenschrift auswählen:"},
        {new TFeldStrichcode(Bereich, nullptr, X, Y), "Schrift auswählen:"},
        {new TFeld2DBarcode(Bereich, nullptr, X, Y), "Schrift auswählen:"},
    };
    // The function that shows a field dialog is exchanged for each case and put back after the
    // loop. The replacement refers to local variables of this test, so it must not stay in place
    // beyond it.
    const auto OldRun = TFeldDlgBasis::RunModal;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Title + (" " + C.Feld->FeldName().toStdString()));
        C.Feld->SetWidth(300);
        C.Feld->SetHeight(150);
        // Marks the field as an existing one, so the dialog opens for editing and not for a field
        // just being created.
        C.Feld->SetIstNeu(false);
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(C.Feld);
        Select({C.Feld});
        QString Title;
        int32_t Frames = 0;
        // Runs instead of showing the field dialog: it works on the finished form and answers No,
        // so the field dialog is left without being confirmed.
        TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
            QList<TFraSchrift*> Found;
            // Goes through all child widgets and tests the C++ type of each, which works whether
            // or not the frame class has Qt meta information of its own.
            for (QWidget* W : Form->findChildren<QWidget*>())
                if (auto* F = dynamic_cast<TFraSchrift*>(W))
                    Found << F;
            Frames = int32_t(Found.size());
            // Without a font frame there is no button to press; Frames stays 0 and the check after
            // the call reports it.
            if (Found.isEmpty())
                return int32_t(mrDlgNo);
            // Set up before the click, because the font dialog is modal and the click comes back
            // after it has closed. Rejecting it leaves the font unchanged.
            TModalSteps Steps({[&](QWidget* M) {
                auto* D = dynamic_cast<TDlgSchriften*>(M);
                if (!D)
                    return false;
                Title = D->windowTitle();
                D->reject();
                return true;
            }});
            Found.front()->BtnSchrift()->Click();
            QApplication::processEvents();
            EXPECT_TRUE(Steps.Done());
            return int32_t(mrDlgNo);
        };
        Main()->EditFeldKind(C.Feld->FeldType(), -1);
        // Exactly one frame, so the button pressed above is the dialog's single one and the title
        // can't come from another frame.
        EXPECT_EQ(Frames, 1);
        EXPECT_EQ(Title, QString::fromUtf8(C.Title));
    }
    TFeldDlgBasis::RunModal = OldRun;
}

} // namespace

} // namespace DesignerDialogsMainTest
