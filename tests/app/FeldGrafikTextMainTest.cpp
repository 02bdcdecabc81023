// Picture-text fields in the main window: refused without fonts, drawn with the canvas, seen and
// selected in the design view, saved, reopened, printed, and a missing font replaced.
#include "DrawnFieldSupport.h"
#include "text/GraphicFontSupport.h"

#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fields/FeldGrafikText.h"
#include "pictures/BildSchritte.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/FeldGrafikTextDlg.h"
#include "properties/Frame_ObjGrafikText.h"
#include "text/GraphicFonts.h"
#include "text/TextInfo.h"
#include "text/ui/DlgGraphicFonts.h"
#include "text/ui/GraphicFontDlg.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace FeldGrafikTextMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// The thresholds sit well inside the pure colours, so edge pixels blended with white paper drop
// out: full red (230, 0, 0) counts, while half red over white, about (242, 127, 127), fails on
// green and blue. White itself fails too, since its green is 255.
bool Red(QRgb C)
{
    return qRed(C) > 180 && qGreen(C) < 90 && qBlue(C) < 90;
}
// Mirrors Red with the channels swapped. The green (0, 160, 0) that InstallFonts gives its other
// fonts passes neither test, so a text set in one of those yields no ink here.
bool Blue(QRgb C)
{
    return qBlue(C) > 180 && qGreen(C) < 90 && qRed(C) < 90;
}

// Swaps the modal dialogs and file choosers for functions the tests supply. GoogleTest builds a
// new fixture object for each test, so the FOld members pick up the hooks before a test body can
// assign its own, and TearDown puts them back.
class GrafikTextFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // The hooks are static and outlive the test, while several replacements capture locals of the
    // test body by reference. Those locals are gone by now, so the old hooks go back before the
    // base class tears the rest down.
    void TearDown() override
    {
        TDlgGraphicFont::RunModal = FOldRunModal;
        TDlgGraphicFonts::RunModal = FOldEditor;
        TDlgGraphicFonts::ChoosePictures = FOldPictures;
        TDlgGraphicFonts::ChooseSaveName = FOldSaveName;
        TDlgGraphicsFontVerw::RunModal = FOldVerw;
        DrawnFieldSupport::TDrawnFieldFixture::TearDown();
    }

    std::vector<TFeldGrafikText*> Texte() const { return FieldsOf<TFeldGrafikText>(); }

    // Fonts in the program's picture-font folder, scanned afresh at their next use.
    void InstallFonts(const QStringList& Names)
    {
        // Only "Probe" gets the font with a red A and a blue B. Any other name gets two green
        // glyphs, so finding red and blue ink shows that the text is set in "Probe" and not merely
        // in some installed font.
        for (const QString& Name : Names) {
            auto Font = GraphicFontSupport::MakeFont(Name == "Probe" ? GraphicFontSupport::RedABlueB()
                                                                     : std::map<int32_t, QRgb>{{0, qRgb(0, 160, 0)},
                                                                                               {1, qRgb(0, 160, 0)}});
            GraphicFontSupport::WriteFontFile(GraphicFontsFolder(), Name, *Font);
        }
        ResetGraphicFonts();
    }

    // This hook is a plain function pointer, unlike the std::function hooks below, so a lambda
    // assigned to it can't capture anything. What such a lambda records has to be kept in a
    // static.
    int (*FOldRunModal)(TDlgGraphicFont*) = TDlgGraphicFont::RunModal;
    std::function<int32_t(TDlgGraphicFonts*)> FOldEditor = TDlgGraphicFonts::RunModal;
    std::function<QStringList(QWidget*, const QString&, const QString&, const QString&)> FOldPictures =
        TDlgGraphicFonts::ChoosePictures;
    std::function<bool(QWidget*, const QString&, QString&)> FOldSaveName = TDlgGraphicFonts::ChooseSaveName;
    std::function<int32_t(TDlgGraphicsFontVerw*)> FOldVerw = TDlgGraphicsFontVerw::RunModal;
};

// Sends the keys straight to W, one click per character. The key code comes from the upper-case
// letter, as Qt::Key numbers Latin letters that way, and the string carries the real case: 'a'
// becomes Key_A with the text "a".
void Type(QWidget* W, const QString& Text)
{
    for (const QChar C : Text)
        QTest::sendKeyEvent(QTest::Click, W, Qt::Key(C.toUpper().unicode()), QString(C), Qt::NoModifier);
}

// Runs two program sessions over one file. The first shows the refusal without a font, then draws,
// selects and saves a field; the second opens the file from the command line, compares the field
// data and prints it.
TEST_F(GrafikTextFixture, APictureTextIsDrawnSeenSelectedSavedReopenedAndPrinted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderGrafikText->isVisible());
    EXPECT_EQ(Main()->AcFelderGrafikText->text(), QStringLiteral("Neuer Grafiktext"));

    // without any font the command explains itself and offers a new one; not saved, nothing is drawn
    QStringList Editors;
    // Stands in for the font editor: it notes the title and answers mrDlgNo, so no font comes into
    // being and the command must leave its action unchecked.
    TDlgGraphicFonts::RunModal = [&Editors](TDlgGraphicFonts* E) {
        Editors << E->windowTitle();
        return mrDlgNo;
    };
    Main()->AcFelderGrafikText->trigger();
    EXPECT_EQ(MainDialogs, QStringList{"DlgNoGraphicFont"});
    EXPECT_EQ(Editors, QStringList{"Neue Grafikschrift festlegen ..."});
    EXPECT_FALSE(Main()->AcFelderGrafikText->isChecked());
    // Emptied so that the check after the drag sees only dialogs raised from here on.
    MainDialogs.clear();

    InstallFonts({"Probe", "Zweite"});
    Main()->AcFelderGrafikText->trigger();
    EXPECT_TRUE(Main()->AcFelderGrafikText->isChecked());
    Drag(50, 50, 650, 330);
    auto* Feld = dynamic_cast<TFeldGrafikText*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    ASSERT_NE(Feld->GraphicFont(), nullptr);
    // Two fonts are installed, and a new field is expected to take "Probe" without being asked.
    EXPECT_EQ(Feld->GraphicFont()->Filename(), "Probe");
    EXPECT_FLOAT_EQ(Feld->FontSize(), 200);
    // The text is set on the field directly, not through its dialog, so the field is invalidated
    // before its ink is read. A supplies the red ink and B the blue.
    Feld->SetText(QStringLiteral("AB"));
    Feld->Invalidate();
    const std::vector<QPoint> Ink = InkOf(Feld, Red);
    ASSERT_GT(Ink.size(), 300u);
    EXPECT_GT(InkOf(Feld, Blue).size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QString Datei = LayoutFolder + "Grafiktext.kvl";
    // Taken before saving and compared after reopening, so whatever the file loses or rewrites in
    // the field data shows up as a difference. The field pointers of this session aren't used
    // after Stop; the second session looks its field up again.
    const QByteArray Abschnitt = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    ASSERT_EQ(Texte().size(), 1u);
    TFeldGrafikText* Wieder = Texte().front();
    EXPECT_EQ(Wieder->Text(), "AB");
    EXPECT_EQ(FieldSection(), Abschnitt);
    // This session came up through the file and not through ShowSheet, so the label area is made
    // current before ink is looked for.
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    // Blue this time: the first session clicked on the red A, so this click shows that the second
    // letter can be hit as well.
    const std::vector<QPoint> Wiederink = InkOf(Wieder, Blue);
    ASSERT_GT(Wiederink.size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Wieder, Wiederink));
    const QString Pdf = Root + "grafiktext.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "grafiktext", false);
    ASSERT_FALSE(Seite.isNull());
    EXPECT_GT(InkColumns(Seite, LabelRect(0), Red), 100);
    EXPECT_GT(InkColumns(Seite, LabelRect(0), Blue), 100);
    // The second label must stay empty, so the text is printed in its own label only.
    EXPECT_EQ(InkColumns(Seite, LabelRect(1), Red), 0);
}

TEST_F(GrafikTextFixture, ALayoutNamingAMissingFontAsksOncePerFieldAndTakesTheChoice)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    InstallFonts({"Probe", "Dritte", "Zweite"});
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    // Two fields, each 150 high, at 20 and 200 below the top of the area. They cover 20 to 170 and
    // 200 to 350 and so don't overlap. The texts "AB" and "BA" tell them apart when the dialog's
    // questions are checked.
    for (const float Y : {20.f, 200.f}) {
        auto* F = new TFeldGrafikText(Bereich, nullptr, Bereich->PaintRect().X + 20, Bereich->PaintRect().Y + Y);
        F->SetWidth(500);
        F->SetHeight(150);
        F->SetFontSize(100);
        F->SetText(Y < 100 ? "AB" : "BA");
        // "Dritte" is the expected default although "Probe" was written first, so the default
        // doesn't follow the order of writing. The field is then moved to "Probe" on purpose, the
        // font that will be missing later.
        ASSERT_EQ(F->GraphicFont()->Filename(), "Dritte");
        F->SetGraphicFont(GraphicsFontsPool().FindFont("Probe"));
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
    }
    const QString Datei = LayoutFolder + "Fehlt.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    // The font file goes only after the layout naming it has been saved and the session stopped,
    // so the next start meets a name it can't resolve.
    ASSERT_TRUE(QFile::remove(GraphicFontsFolder() + "Probe.wux"));
    // Static because the hook below can't capture, and cleared because a static keeps its entries
    // when the test is repeated in one process.
    static QStringList Gefragt;
    Gefragt.clear();
    TDlgGraphicFont::RunModal = [](TDlgGraphicFont* D) {
        Gefragt << D->FLSchrift->text() + "|" + D->TBText->text() + "|" + QString::number(D->CBSchrift->count());
        // With "Probe" gone the list holds "Dritte" and "Zweite", so index 1 is "Zweite". Choosing
        // the entry that isn't the default shows that the selection is taken over, even though the
        // dialog returns 0.
        D->CBSchrift->setCurrentIndex(1);
        // closed by the window's box, not by "OK"
        return 0;
    };
    Start({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    const QString Frage = "Die Grafikschrift \"Probe\" konnte auf diesem Rechner nicht gefunden werden!|";
    // One entry per field, in the order they were added, each with the field's own text and the
    // two fonts left to choose from. A dialog asked once for the whole layout, or twice for one
    // field, would fail here.
    EXPECT_EQ(Gefragt, QStringList({Frage + "AB|2", Frage + "BA|2"}));
    ASSERT_EQ(Texte().size(), 2u);
    for (TFeldGrafikText* F : Texte()) {
        ASSERT_NE(F->GraphicFont(), nullptr);
        EXPECT_EQ(F->GraphicFont()->Filename(), "Zweite");
    }
}

// The real font dialog at start, closed with "OK" while the program's own event loop runs: the
// program goes on to the main window with the layout open, and the field keeps the missing
// font's name, so that saving writes it back.
TEST_F(GrafikTextFixture, ConfirmingTheMissingFontAtStartGoesOnToTheMainWindowAndKeepsItsName)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    InstallFonts({"Probe", "Zweite"});
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    auto* F = new TFeldGrafikText(Bereich, nullptr, Bereich->PaintRect().X + 20, Bereich->PaintRect().Y + 20);
    F->SetWidth(500);
    F->SetHeight(150);
    F->SetText("AB");
    F->SetGraphicFont(GraphicsFontsPool().FindFont("Probe"));
    dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
    const QString Datei = LayoutFolder + "Fehlt.kvl";
    SaveAs(Datei);
    Stop();
    // The file is removed and the pool reset, so the next scan finds only "Zweite" of the two
    // fonts written above.
    ASSERT_TRUE(QFile::remove(GraphicFontsFolder() + "Probe.wux"));
    ResetGraphicFonts();

    TDlgGraphicFont::RunModal = FOldRunModal;
    QStringList Shown;
    QTimer Closer;
    Closer.setInterval(20);
    // A modal dialog blocks its caller but runs an event loop of its own, in which this timer
    // keeps firing. Each tick that finds a dialog notes its title, so a second dialog, or one that
    // "OK" doesn't close, adds entries and fails the comparison below.
    QObject::connect(&Closer, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal)
            return;
        Shown << Modal->windowTitle();
        for (QPushButton* B : Modal->findChildren<QPushButton*>())
            if (B->isVisible() && B->text() == "OK") {
                // Leaves the loop at once, because the click closes the dialog and the remaining
                // buttons in the list shouldn't be touched after that.
                B->click();
                return;
            }
    });
    Closer.start();
    // Context object for the single-shot timers. When the test ends it is destroyed and pending
    // shots go with it, so the 20-second one can't end an event loop of a later test.
    QObject Scope;
    // Start is deferred to run inside exec(), as in the real program. Qt by default quits when the
    // last window closes, which the font dialog may be while the main window isn't up yet. Such a
    // quit would make exec() return 0; only getting through Start and 200 ms beyond it gives 7.
    QTimer::singleShot(0, &Scope, [&] {
        Start({"-file=" + Datei});
        QTimer::singleShot(200, &Scope, [] { QCoreApplication::exit(7); });
    });
    // Bounds the wait: if the start hangs, exec() returns 9 after 20 seconds and the test fails
    // instead of blocking.
    QTimer::singleShot(20000, &Scope, [] { QCoreApplication::exit(9); });
    EXPECT_EQ(QApplication::exec(), 7) << "the program ended before its own exit";
    // Stopped before the save below, so that a dialog raised there isn't confirmed unnoticed.
    Closer.stop();
    EXPECT_EQ(Shown, QStringList{"Grafikschrift nicht gefunden!"});
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(Texte().size(), 1u);
    ASSERT_NE(Texte()[0]->GraphicFont(), nullptr);
    EXPECT_EQ(Texte()[0]->GraphicFont()->Filename(), "Zweite");
    // The field draws with the substitute but still reports the missing name. GraphicFont() and
    // FontName() therefore differ here, and it is the name that has to reach the file.
    EXPECT_EQ(Texte()[0]->FontName(), "Probe");
    // Saved under a second name, so the bytes searched are newly written and not those of the
    // first file. The field's text is "AB", so it can't be the source of "Probe".
    const QString Wieder = LayoutFolder + "Wieder.kvl";
    SaveAs(Wieder);
    QFile Saved(Wieder);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Saved.readAll().contains("Probe"));
}

// A font made from two pictures in the manager; a text drawn with it, typed in its dialog.
TEST_F(GrafikTextFixture, AFontMadeInTheManagerSetsADrawnTextTypedInItsDialog)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_EQ(GraphicsFontsPool().Count(), 0);
    ASSERT_TRUE(Main()->AcVerwGraphicFonts->isVisible());
    const QString Bilder = Root + "home/Bilder/";
    QDir().mkpath(Bilder);
    for (const auto& [Name, Color] : {std::pair{"rot.png", qRgb(230, 0, 0)}, std::pair{"blau.png", qRgb(0, 0, 230)}}) {
        QFile F(Bilder + Name);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(GraphicFontSupport::SolidPng(40, 50, Color));
    }
    // The file the next picture dialog will return. The editor hook sets it before each load, and
    // ChoosePictures reads it by reference.
    QString Chosen;
    QStringList Offered; // the folder each file dialog started in
    // The remembered folder is static, so it is emptied here; otherwise the first dialog could
    // start where something earlier in the process left it.
    TDlgGraphicFonts::PictureFolder().clear();
    TDlgGraphicFonts::ChoosePictures = [&](QWidget*, const QString&, const QString& Filter, const QString& Folder) {
        EXPECT_TRUE(Filter.startsWith("Alle (*.tif;*.png;*.jpg;*.jpeg;*.bmp;*.emf;*.wmf)|"));
        Offered << QDir(Folder).canonicalPath();
        return QStringList{Chosen};
    };
    TDlgGraphicFonts::ChooseSaveName = [](QWidget*, const QString& Folder, QString& FileName) {
        // The name is joined without a separator, so Folder has to end in one. The font is later
        // found as "Test", the file name without its ending.
        FileName = Folder + "Test.wux";
        return true;
    };
    // Fills slot 0 with the red picture and slot 1 with the blue one by calling the load buttons'
    // handlers, then accepts. No modal loop runs; the click on BtnUebernehmen leaves the result
    // that is returned.
    TDlgGraphicFonts::RunModal = [&](TDlgGraphicFonts* E) {
        for (int32_t Slot : {0, 1}) {
            Chosen = Bilder + (Slot == 0 ? "rot.png" : "blau.png");
            E->Frames(Slot)->BtnLoad()->OnClick(E->Frames(Slot)->BtnLoad());
        }
        E->Frames(0)->SetPercents(10, 5, 5);
        E->show();
        QApplication::processEvents();
        RoadSupport::TRoadFixture::Grab(E, "grafikschrift-editor");
        E->BtnUebernehmen->click();
        return E->result();
    };
    // The manager's add button opens the editor, so one trigger runs through three levels of
    // hooks: manager, editor, then the picture and save choosers.
    TDlgGraphicsFontVerw::RunModal = [](TDlgGraphicsFontVerw* V) {
        V->BtnHinzufuegen->click();
        return 0;
    };
    Main()->AcVerwGraphicFonts->trigger();
    // the first in the program's last picture folder, the next where the first file was
    ASSERT_EQ(Offered.size(), 2);
    EXPECT_EQ(Offered[0], QDir(OldPicturePathOption()).canonicalPath());
    // QDir takes an empty path for the working directory, so a dialog given no folder at all would
    // show up as that directory here.
    EXPECT_NE(Offered[0], QDir::current().canonicalPath());
    EXPECT_EQ(Offered[1], QDir(Bilder).canonicalPath());
    ASSERT_EQ(GraphicsFontsPool().Count(), 1);
    TGraphicFont* Test = GraphicsFontsPool().FindFont("Test");
    ASSERT_NE(Test, nullptr);
    EXPECT_TRUE(QFileInfo(GraphicFontsFolder() + "Test.wux").isFile());

    // the drawn field opens its dialog; "AB" typed there is one step "neu"
    const int32_t Schritte = GetUndoRedo()->UndoCount();
    QStringList Pages;
    TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
        auto* D = dynamic_cast<TDlgFeldGrafikText*>(Form);
        // EXPECT with a return by hand, because the ASSERT macros return void and can't be used in
        // a lambda that returns a value.
        EXPECT_NE(D, nullptr);
        if (!D)
            return mrDlgNo;
        Form->show();
        QApplication::processEvents();
        for (int32_t I = 0; I < D->PageControl1->PageCount(); ++I)
            Pages << D->PageControl1->Pages(I)->Caption();
        EXPECT_EQ(D->windowTitle(), "Eigenschaften des Grafiktextes:");
        TFraObjGrafikText* F = D->FraObjGrafikText;
        EXPECT_EQ(F->CBGraphicFont->currentText(), "Test");
        EXPECT_TRUE(F->BtnEditFont->isEnabled());
        F->MText->setFocus();
        Type(F->MText, "AB");
        // Checked while the dialog is still open: typing reaches the field at once and not only on
        // closing.
        EXPECT_EQ(F->Feld()->Text(), "AB");
        RoadSupport::TRoadFixture::Grab(D, "grafiktext-dialog");
        D->SetModalResult(mrDlgYes);
        return D->ModalResult();
    };
    Main()->AcFelderGrafikText->trigger();
    Drag(50, 50, 650, 330);
    auto* Feld = dynamic_cast<TFeldGrafikText*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    // Also proves that the hook ran, as Pages stays empty if the drag opens no dialog.
    EXPECT_EQ(Pages.size(), 7);
    EXPECT_EQ(Feld->Text(), "AB");
    // Compares pointers: the field uses the pool's own font object.
    EXPECT_EQ(Feld->GraphicFont(), Test);
    // Drawing the field and typing two letters in its dialog together add a single undo step.
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Schritte + 1);
    EXPECT_TRUE(GetUndoRedo()->GetUndoText().endsWith(QStringLiteral("neu")));
    // The previous hook refers to the local Pages. This one captures nothing, so it may stay in
    // place after the test body ends.
    TFeldDlgBasis::RunModal = [](TFeldDlgBasis*) { return mrDlgNo; };

    const std::vector<QPoint> Ink = InkOf(Feld, Red);
    ASSERT_GT(Ink.size(), 300u);
    EXPECT_GT(InkOf(Feld, Blue).size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QString Datei = LayoutFolder + "Verwaltet.kvl";
    const QByteArray Abschnitt = FieldSection();
    SaveAs(Datei);
    const QString Pdf = Root + "verwaltet.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "verwaltet", false);
    ASSERT_FALSE(Seite.isNull());
    RoadSupport::TRoadFixture::Grab(Seite, "grafiktext-druck");
    EXPECT_GT(InkColumns(Seite, LabelRect(0), Red), 100);
    EXPECT_GT(InkColumns(Seite, LabelRect(0), Blue), 100);
    EXPECT_EQ(InkColumns(Seite, LabelRect(1), Blue), 0);
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_EQ(FieldSection(), Abschnitt);
}

// With QOR_GRAFIKTEXT_PAGE naming a folder: a text along a curve, turned and dancing, with the
// design view and the printed page saved there as pictures.
TEST_F(GrafikTextFixture, APictureTextAlongACurveForLookingAt)
{
    // Runs only on request. The checks cover that the pictures and files get written; how the text
    // looks is left to the eye.
    const QString Ziel = QString::fromLocal8Bit(qgetenv("QOR_GRAFIKTEXT_PAGE"));
    if (Ziel.isEmpty())
        GTEST_SKIP() << "set QOR_GRAFIKTEXT_PAGE to a folder";
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    auto Font = GraphicFontSupport::LetterFont();
    GraphicFontSupport::WriteFontFile(GraphicFontsFolder(), "Buchstaben", *Font);
    // The font is written beside the layout as well, so the saved file and the font it names lie
    // in one folder.
    GraphicFontSupport::WriteFontFile(Ziel, "Buchstaben", *Font);
    ResetGraphicFonts();
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    Main()->SetAktBereich(Bereich);
    auto* F = new TFeldGrafikText(Bereich, nullptr, Bereich->PaintRect().X + 40, Bereich->PaintRect().Y + 40);
    F->SetWidth(620);
    F->SetHeight(290);
    F->SetFontSize(70);
    F->SetText("Frische Kräuter");
    F->TextInfo()->SetTextRichtung(trGeschwungen);
    F->SetCharOffset(true);
    F->SetCharOffsets({{0, 6}, {0, -6}});
    F->SetCharRotate(true);
    F->SetFldAngle(12);
    dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    // The view is updated and pending events handled before the grab, so the picture shows the new
    // size, zoom and field.
    Main()->LWPreview->LayoutUpdate();
    QApplication::processEvents();
    ASSERT_TRUE(Canvas()->grab().toImage().save(Ziel + "/grafiktext-ansicht.png"));
    SaveAs(Ziel + "/grafiktext.kvl");
    ASSERT_TRUE(PrintToPdf(Ziel + "/grafiktext.pdf"));
    ASSERT_FALSE(Rasterise(Ziel + "/grafiktext.pdf", Ziel + "/grafiktext-druck", false).isNull());
}

} // namespace

} // namespace FeldGrafikTextMainTest
