/*
 * Drives a complete main window through its actions, messages and injected dialogs and checks what
 * the user would see: enabled and checked commands, tabs, titles, printer, undo steps and document
 * state. The fixture supplies the window, sheets, fields and selections, while message boxes end
 * up in a recorded list and the print, save and sheet dialogs are replaced by callbacks. Test
 * bodies therefore run without user input and in a fixed order: sheet first, then fields, then
 * selection, then the action. Much of the state lies outside the window, in the global printer,
 * the program options, the active layers and the current document, so tests set what they depend
 * on before they check it.
 */
#include "MainWindowSupport.h"

#include "app/FeldDialoge.h"
#include "app/ProgOptionen.h"
#include "document/DesignState.h"
#include "document/QorDocument.h"
#include "text/TextInfo.h"
#include "controls/MyTabCtrls.h"
#include "document/FeldGruppe.h"
#include "foundation/ProgGlobals.h"
#include "platform/print/SystemPrinters.h"
#include "platform/win/PrivateMessages.h"
#include "printing/LayoutWindow.h"
#include "printing/QorPainter.h"
#include "text/TextInfo.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

#include <functional>

namespace MainWindowTest {

namespace {

// Flattens a menu into one list so that order, separators and entries can be compared at once.
// Visibility is not looked at, so a hidden action would appear in the list too.
QStringList MenuTexts(QMenu* Menu)
{
    QStringList R;
    for (QAction* A : Menu->actions())
        R << (A->isSeparator() ? QStringLiteral("-") : A->text());
    return R;
}

} // namespace

// Adds nothing to the fixture, but gives the setup functions of the command table a named type to
// take: the class of each TEST_F body derives from it, so the body can pass *this.
class MainWindowTest : public MainWindowFixture
{
};

// ---------------------------------------------------------------- command state

TEST_F(MainWindowTest, CommandStateFollowsTheSelection)
{
    // One row of the command table. The rows are filled by position, so a new member has to be
    // added at the same place in every row.
    struct Case
    {
        const char* Name;
        // Builds the selection on a sheet with one (false) or two label kinds (true).
        bool ZweiArten;
        // Runs after the new layout and the sheet are in place, because it adds its fields to the
        // labels of that sheet.
        std::function<void(MainWindowTest&)> Setup;
        bool Feld;       // cut, copy, delete, duplicate, positions, arrange
        // True only when at least two selected items can be aligned with each other. A single
        // group counts as one item, so its row has false here although it contains two fields.
        bool Multi;      // the twelve alignment actions
        // Enabled and checked are separate: two loose fields can be grouped (true, false), a lone
        // group can be ungrouped (true, true), and a group selected together with another field
        // can be grouped again (true, false).
        bool Gruppiert;  // enabled
        bool Checked;    // checked
        // The move actions offer only the other label. With one label kind both stay off; with
        // two, a field on label 1 enables only the action for label 2, and the reverse.
        bool Etikett1;
        bool Etikett2;
        bool NeueFelder; // new-field actions
    };
    const Case Cases[] = {
        {"nothing", false, [](MainWindowTest&) {}, false, false, false, false, false, false, true},
        {"one field", false,
         [](MainWindowTest& T) { T.Select({T.AddFeld(T.Etikett1(), 100, 50, 300, 100)}); },
         true, false, false, false, false, false, true},
        {"two fields", false,
         [](MainWindowTest& T) {
             T.Select({T.AddFeld(T.Etikett1(), 100, 50, 300, 100), T.AddFeld(T.Etikett1(), 100, 200, 100, 100)});
         },
         true, true, true, false, false, false, true},
        {"a group", false,
         [](MainWindowTest& T) {
             T.Select({T.AddFeld(T.Etikett1(), 100, 50, 300, 100), T.AddFeld(T.Etikett1(), 100, 200, 100, 100)});
             T.Main->AcGruppeGruppiert->trigger();
         },
         true, false, true, true, false, false, true},
        {"a group in a multiple selection", false,
         [](MainWindowTest& T) {
             T.Select({T.AddFeld(T.Etikett1(), 100, 50, 300, 100), T.AddFeld(T.Etikett1(), 100, 200, 100, 100)});
             T.Main->AcGruppeGruppiert->trigger();
             // Grouping makes the new group the current field. It has to be picked up here, since
             // the next Select replaces the selection.
             TFeldBasis* Gruppe = T.Main->AktFeld();
             T.Select({Gruppe, T.AddFeld(T.Etikett1(), 500, 50, 100, 100)});
         },
         true, true, true, false, false, false, true},
        {"whole sheet with a current field", false,
         [](MainWindowTest& T) {
             T.Select({T.AddFeld(T.Etikett1(), 100, 50, 300, 100), T.AddFeld(T.Etikett1(), 100, 200, 100, 100)});
             // A null region stands for the whole sheet. The fields are still in the document, but
             // neither editing nor creating is possible in this view, which is why even the
             // new-field column is false in this row.
             T.Main->SetAktBereich(nullptr);
             T.Main->UpdateLayoutActions();
             T.Main->CheckItems();
         },
         false, false, false, false, false, false, false},
        {"two kinds, field on label 1", true,
         [](MainWindowTest& T) { T.Select({T.AddFeld(T.Etikett1(), 100, 50, 300, 100)}); },
         true, false, false, false, false, true, true},
        {"two kinds, field on label 2", true,
         [](MainWindowTest& T) {
             T.Main->SelectBereichTab(T.Etikett2());
             T.Select({T.AddFeld(T.Etikett2(), 100, 50, 300, 100)});
         },
         true, false, false, false, true, false, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts from an empty layout, otherwise the fields and selection of the
        // previous row would still be there and decide the command state.
        Main->LayoutDatei()->NewLayout();
        UseSheet(C.ZweiArten ? Sheet(700, 370, 500, 300) : Sheet(700, 370));
        C.Setup(*this);
        // A sample from each family of commands stands for the rest: editing, position, stacking
        // order and the field's own display. The object name in the failure text tells which
        // action was off.
        for (QAction* A : {Main->AcEditCut, Main->AcEditCopy, Main->AcEditDelete, Main->AcEditDuplicate,
                           Main->AcPosBereichLeft, Main->AcPosBereichVAuto, Main->AcAnordnenVorne, Main->AcAnzeigeFeld})
            EXPECT_EQ(A->isEnabled(), C.Feld) << A->objectName().toStdString();
        for (QAction* A : {Main->AcGruppeHLeft, Main->AcGruppeVSame, Main->ACGruppeBreite, Main->AcGruppeHoehe})
            EXPECT_EQ(A->isEnabled(), C.Multi) << A->objectName().toStdString();
        EXPECT_EQ(Main->AcGruppeGruppiert->isEnabled(), C.Gruppiert);
        EXPECT_EQ(Main->AcGruppeGruppiert->isChecked(), C.Checked);
        EXPECT_EQ(Main->AcPosEtikett1->isEnabled(), C.Etikett1);
        EXPECT_EQ(Main->AcPosEtikett2->isEnabled(), C.Etikett2);
        EXPECT_EQ(Main->AcFelderText->isEnabled(), C.NeueFelder);
        EXPECT_EQ(Main->AcFelderFlaeche->isEnabled(), C.NeueFelder);
        // Applies only to the row that shows the whole sheet, where the guide lines cannot be
        // switched.
        if (Main->FKomplett) {
            EXPECT_FALSE(Main->AcFLinienAnzeigen->isEnabled());
        }
    }
}

// Ties paste to the copy buffer alone. The selection is emptied halfway through to show that copy
// goes off while paste stays on.
TEST_F(MainWindowTest, PasteFollowsTheCopyBuffer)
{
    UseSheet(Sheet(700, 370));
    EXPECT_FALSE(Main->AcEditPaste->isEnabled());
    Select({AddFeld(Etikett1(), 100, 50, 300, 100)});
    Main->AcEditCopy->trigger();
    EXPECT_TRUE(Main->AcEditPaste->isEnabled());
    // Nothing selected: paste stays as long as the buffer holds fields.
    Main->EditHelper()->ClearSelBuffer();
    Main->SetAktFeld(nullptr);
    // The buffer and the current field are changed directly here, not through a command, so the
    // actions have to be refreshed before their state is read.
    Main->CheckItems();
    EXPECT_FALSE(Main->AcEditCopy->isEnabled());
    EXPECT_TRUE(Main->AcEditPaste->isEnabled());
    Main->AcEditPaste->trigger();
    // The original field plus the pasted copy; pasting needs no selected target.
    EXPECT_EQ(GetFelder()->GetCount(), 2);
    Main->EditHelper()->ClearCopyBuffer();
    Main->CheckItems();
    EXPECT_FALSE(Main->AcEditPaste->isEnabled());
}

TEST_F(MainWindowTest, WithoutADocumentNothingCanBeSavedOrDrawn)
{
    // A window without a sheet comes first, so the same four controls can be seen going from
    // disabled to enabled as soon as UseSheet has run.
    EXPECT_FALSE(Main->AcDateiSpeichern->isEnabled());
    EXPECT_FALSE(Main->AcDateiDrucken->isEnabled());
    EXPECT_FALSE(Main->AcFelderText->isEnabled());
    EXPECT_FALSE(Main->PnFeldInspektor->isEnabled());
    EXPECT_EQ(Main->windowTitle(), TFrmMain::CaptionBase());
    UseSheet(Sheet(700, 370));
    EXPECT_TRUE(Main->AcDateiSpeichern->isEnabled());
    EXPECT_TRUE(Main->AcDateiDrucken->isEnabled());
    EXPECT_TRUE(Main->AcFelderText->isEnabled());
    EXPECT_TRUE(Main->PnFeldInspektor->isEnabled());
    // A layout that was never saved gets a placeholder in the title. Only the end is compared,
    // because the part before the colon is the window's own caption.
    EXPECT_TRUE(Main->windowTitle().endsWith(QStringLiteral(": <Ohne Namen>"))) << Main->windowTitle().toStdString();
    // A modal editor on the canvas holds the inspector off, and a refresh meanwhile keeps it so.
    Main->EnableMainUI(true);
    EXPECT_FALSE(Main->PnFeldInspektor->isEnabled());
    Main->UpdateLayoutActions();
    EXPECT_FALSE(Main->PnFeldInspektor->isEnabled());
    // The argument says whether the canvas editor is active, so false is what gives the inspector
    // back.
    Main->EnableMainUI(false);
    EXPECT_TRUE(Main->PnFeldInspektor->isEnabled());
}

// ---------------------------------------------------------------- toggles

TEST_F(MainWindowTest, CutMarkAndStepTogglesExcludeEachOther)
{
    // Both tables run on one window, and every row starts from the state the row before it left.
    // Reordering rows changes the expected values.
    UseSheet(Sheet(700, 370));
    struct Step
    {
        // A pointer to a member of the window, so that one loop can trigger different actions
        // without a branch.
        QAction* TFrmMain::*Action;
        bool Marken;
        bool Linien;
    };
    // Starts with both options off. Triggering the action that is already on turns it off and
    // leaves neither; triggering the other one moves the check mark over.
    const Step Schnitt[] = {
        {&TFrmMain::AcAnzeigeSchnittL, false, true},
        {&TFrmMain::AcAnzeigeSchnittM, true, false},  // marks on after lines: marks only
        {&TFrmMain::AcAnzeigeSchnittM, false, false}, // marks off: neither
        {&TFrmMain::AcAnzeigeSchnittL, false, true},
        {&TFrmMain::AcAnzeigeSchnittL, false, false},
    };
    for (const Step& S : Schnitt) {
        (Main.get()->*S.Action)->trigger();
        // The stored option and the check mark are compared separately, since either could change
        // without the other.
        EXPECT_EQ(AnsichtOptionen().SchnittMarken, S.Marken);
        EXPECT_EQ(AnsichtOptionen().SchnittLinien, S.Linien);
        EXPECT_EQ(Main->AcAnzeigeSchnittM->isChecked(), S.Marken);
        EXPECT_EQ(Main->AcAnzeigeSchnittL->isChecked(), S.Linien);
    }
    struct WZ
    {
        QAction* TFrmMain::*Action;
        float Schritt;
        bool Zehntel;
        bool Hundertstel;
    };
    // The step is 10 when neither action is checked, 1 for the first action and 0.1 for the
    // second. Row three triggers the second action again, so the step goes from 0.1 back to 10 and
    // not to 1.
    const WZ Schritte[] = {
        {&TFrmMain::AcWZZehntel, 1, true, false},
        {&TFrmMain::AcWZHundertstel, 0.1f, false, true},
        {&TFrmMain::AcWZHundertstel, 10, false, false},
        {&TFrmMain::AcWZZehntel, 1, true, false},
        {&TFrmMain::AcWZZehntel, 10, false, false},
    };
    for (const WZ& S : Schritte) {
        (Main.get()->*S.Action)->trigger();
        EXPECT_FLOAT_EQ(Main->MoveSizeStep(), S.Schritt);
        EXPECT_EQ(Main->AcWZZehntel->isChecked(), S.Zehntel);
        EXPECT_EQ(Main->AcWZHundertstel->isChecked(), S.Hundertstel);
    }
}

TEST_F(MainWindowTest, NewFieldModeChecksExactlyItsAction)
{
    UseSheet(Sheet(700, 370));
    Main->AcFelderFlaeche->trigger();
    EXPECT_EQ(Main->FNeuesFeld, ftFlaeche);
    EXPECT_TRUE(Main->AcFelderFlaeche->isChecked());
    EXPECT_FALSE(Main->AcFelderText->isChecked());
    EXPECT_FALSE(Main->AcFelderPfeil->isChecked());
    EXPECT_EQ(HintLineText, QStringLiteral("Neues Objekt ~Fläche~: Klicken positioniert und Ziehen legt die Größe fest."));
    // Leaving the mode from code has to clear the check marks as well, not only a click on the
    // action.
    Main->SetNeuesFeld(ftKeins, 0);
    for (QAction* A : {Main->AcFelderText, Main->AcFelderFlaeche, Main->AcFelderGrafik})
        EXPECT_FALSE(A->isChecked());
    // A text field is chosen first so that the arrow action has a mode to end: afterwards no new
    // field type is set and the arrow alone is checked.
    Main->AcFelderText->trigger();
    Main->AcFelderPfeil->trigger();
    EXPECT_EQ(Main->FNeuesFeld, ftKeins);
    EXPECT_TRUE(Main->AcFelderPfeil->isChecked());
    EXPECT_FALSE(Main->AcFelderText->isChecked());
}

// ---------------------------------------------------------------- printer menu

class MainWindowDrucker : public MainWindowFixture
{
protected:
    // Installs three printers and makes the second one current. The menu leaves out the current
    // printer, so it has to be rebuilt after the index is set.
    MainWindowDrucker()
        : MainWindowFixture({QStringLiteral("Erster"), QStringLiteral("Zweiter"), QStringLiteral("Dritter")}, 1)
    {
        GlobalPrinter()->SetPrinterIndex(1);
        Main->MakeDruckerPopup();
    }
};

TEST_F(MainWindowDrucker, ThePrinterMenuOffersTheOtherPrintersInListOrder)
{
    const QStringList Items = MenuTexts(Main->PMDrucken);
    // "Zweiter" is missing because it is current. The setup entry is read from its action, so the
    // test does not depend on that wording.
    EXPECT_EQ(Items, (QStringList{QStringLiteral("Drucken auf Erster"), QStringLiteral("Drucken auf Dritter"),
                                  QStringLiteral("-"), Main->AcDruckerEinrichten->text()}));
    // Rebuilding keeps the fixed items and does not repeat the printers.
    GlobalPrinter()->SetPrinterIndex(0);
    // Now "Erster" is current, so it drops out and "Zweiter" comes back in its list position.
    Main->MakeDruckerPopup();
    EXPECT_EQ(MenuTexts(Main->PMDrucken),
              (QStringList{QStringLiteral("Drucken auf Zweiter"), QStringLiteral("Drucken auf Dritter"),
                           QStringLiteral("-"), Main->AcDruckerEinrichten->text()}));
}

TEST_F(MainWindowDrucker, PrintingOnAnotherPrinterSelectsTheCurrentOneAgain)
{
    UseSheet(Sheet(700, 370));
    AddFeld(Etikett1(), 100, 50, 300, 100);
    // Starts at -1, which is no printer index, so a print that never reaches the dialog fails the
    // comparison with 0.
    int32_t Gewaehlt = -1;
    // The dialog is the one moment at which the temporary printer can be observed. Returning true
    // confirms it and lets the print go on.
    Main->SetDruckDialog([&] {
        Gewaehlt = GlobalPrinter()->PrinterIndex();
        return true;
    });
    // With index 1 current, the first entry is "Drucken auf Erster", that is index 0.
    Main->PMDrucken->actions().front()->trigger();
    EXPECT_EQ(Gewaehlt, 0);
    // The other printer was selected for this one print only; later prints go to "Zweiter" again.
    EXPECT_EQ(GlobalPrinter()->PrinterIndex(), 1);
    // Has to be an ASSERT, because the next lines call front(), which needs at least one document.
    ASSERT_EQ(Drucker->Documents().size(), 1u);
    EXPECT_TRUE(Drucker->Documents().front().Ended);
    EXPECT_GE(Drucker->Documents().front().Pages.size(), 1u);
}

TEST_F(MainWindowDrucker, ReadingALayoutTakesItsPrinterWarnsWhenItCannotBeUsedAndTurnsThePage)
{
    // "Kaputt" is installed but cannot be opened.
    std::vector<TRecordingPrinter::Entry> Eintraege{{QStringLiteral("Erster")}, {QStringLiteral("Zweiter")},
                                                    {QStringLiteral("Kaputt")}};
    Eintraege[2].HasDeviceMode = false;
    // Replaces the printers the fixture installed, so index 0 now means "Erster" in the new list.
    GlobalPrinter()->SetBackend(std::make_unique<TRecordingPrinter>(std::move(Eintraege), 0));
    // Three outcomes of loading: the printer is taken silently, it is missing and the default
    // steps in with a notice, or it exists but does not work and stays selected with a
    // recommendation to choose another.
    const struct
    {
        const char* Name;
        QString Drucker;
        QString Gewaehlt;
        QString Satz; // of the warning; empty: none
    } Cases[] = {
        {"installed", QStringLiteral("Zweiter"), QStringLiteral("Zweiter"), {}},
        {"not installed: the default", QStringLiteral("Fehlt"), QStringLiteral("Erster"),
         QStringLiteral("Es wurde automatisch der Drucker \"Erster\" ausgewählt.")},
        {"cannot be used", QStringLiteral("Kaputt"), QStringLiteral("Kaputt"),
         QStringLiteral(
             "Es wird empfohlen einen anderen, verfügbaren Drucker auszuwählen!\r(Einige Funktionen des "
             "Programms könnten sonst fehlerhaft\roder überhaupt nicht funktionieren!)")},
    };
    TEtikettenBlatt* Blatt = Sheet(700, 370);
    // The landscape sheet is what should turn the printer's page when the layout is loaded.
    Blatt->FAusrichtung = ba_Quer;
    UseSheet(Blatt);
    const QString Datei = Dir.path() + QStringLiteral("/Drucker.kvl");
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Printer and orientation are put back to values that loading has to change. Without this,
        // the second row would begin with the printer and the landscape page left by the first one
        // and could pass without loading having done anything.
        GlobalPrinter()->SetPrinterIndex(0);
        GlobalPrinter()->SetOrientation(poPortrait);
        // The name goes into the written bytes, so loading meets it the way it would in a file
        // from another computer.
        Layout()->FDrucker = C.Drucker;
        QFile F(Datei);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Main->LayoutDatei()->WriteLayoutBytes());
        F.close();
        // Only messages from the loading itself should count.
        Dialoge.clear();
        ASSERT_TRUE(Main->LayoutDatei()->LoadLayout(Datei));
        EXPECT_EQ(GlobalPrinter()->PrinterName(), C.Gewaehlt);
        if (C.Satz.isEmpty()) {
            EXPECT_TRUE(Dialoge.empty());
        } else {
            // The warning names the layout's printer.
            ASSERT_EQ(DialogNamen(), std::vector<QString>{QStringLiteral("MsgPrinterError")});
            // The first argument is the name from the layout, even when another printer was
            // selected. For "Fehlt" the list is "Fehlt" followed by the sentence that names
            // "Erster".
            EXPECT_EQ(Dialoge[0].second, (QStringList{C.Drucker, C.Satz}));
        }
        // The printer without a device mode is left out of the orientation check.
        if (C.Gewaehlt != QStringLiteral("Kaputt")) {
            EXPECT_EQ(GlobalPrinter()->Orientation(), poLandscape);
        }
    }
}

// Runs the whole way from a foreign layout to a finished file with the system printer backend,
// where the built-in PDF printer takes over from the missing one.
TEST_F(MainWindowTest, ALayoutsPrinterThatIsNotInstalledIsNamedAndThePdfPrinterPrints)
{
    GlobalPrinter()->SetBackend(std::make_unique<TSystemPrinters>(nullptr, Dir.path()));
    UseSheet(Sheet(700, 370));
    AddFeld(Etikett1(), 100, 50, 300, 100);
    Layout()->FDrucker = QStringLiteral("Etikettendrucker 9");
    const QString Datei = Dir.path() + QStringLiteral("/Fremd.kvl");
    QFile F(Datei);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Main->LayoutDatei()->WriteLayoutBytes());
    F.close();
    // Empties the window between writing and loading, so that the printer name can come only from
    // the file.
    Main->LayoutDatei()->NewLayout();
    Dialoge.clear();
    ASSERT_TRUE(Main->LayoutDatei()->LoadLayout(Datei));
    ASSERT_EQ(DialogNamen(), std::vector<QString>{QStringLiteral("MsgPrinterError")});
    EXPECT_EQ(Dialoge[0].second.value(0), QStringLiteral("Etikettendrucker 9"));
    EXPECT_EQ(Dialoge[0].second.value(1),
              QStringLiteral("Es wurde automatisch der Drucker \"%1\" ausgewählt.")
                  .arg(TSystemPrinters::PdfPrinterName));

    // The print goes to the PDF printer.
    EXPECT_EQ(GlobalPrinter()->PrinterName(), TSystemPrinters::PdfPrinterName);
    const QString Pdf = Dir.path() + QStringLiteral("/Fremd.pdf");
    Main->SetDruckDialog([] { return true; });
    // The chosen path goes back through the reference parameter, and the return value says whether
    // the user confirmed.
    Main->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Pdf;
        return true;
    });
    Dialoge.clear();
    Main->AcDateiDrucken->trigger();
    EXPECT_TRUE(Dialoge.empty());
    QFile Ergebnis(Pdf);
    ASSERT_TRUE(Ergebnis.open(QIODevice::ReadOnly));
    // Every PDF file begins with these five characters, so this shows that a real document was
    // written and not just an empty file.
    EXPECT_TRUE(Ergebnis.read(5) == "%PDF-");
}

TEST_F(MainWindowTest, CancellingThePdfFileEndsThePrintWithoutAMessage)
{
    GlobalPrinter()->SetBackend(std::make_unique<TSystemPrinters>(nullptr, Dir.path()));
    UseSheet(Sheet(700, 370));
    AddFeld(Etikett1(), 100, 50, 300, 100);
    Main->SetDruckDialog([] { return true; });
    // Counts the questions: exactly one means that cancelling is accepted and the file dialog does
    // not come up again.
    int32_t Gefragt = 0;
    Main->SetSaveChooser([&](const QString&, const QString&, QString&) {
        ++Gefragt;
        return false;
    });
    Main->AcDateiDrucken->trigger();
    EXPECT_EQ(Gefragt, 1);
    // The text after the check is evaluated only when it fails, and then the list has a first
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(Dialoge.empty()) << Dialoge.front().first.toStdString();
    // Cancelling must also reset both printing states, the printer's own and the one in SDInfo,
    // and leave no PDF file behind.
    EXPECT_FALSE(GlobalPrinter()->Printing());
    EXPECT_TRUE(QDir(Dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    EXPECT_FALSE(SDInfo().IsPrinting());
}

// ---------------------------------------------------------------- views and messages

TEST_F(MainWindowTest, TheLabelViewIsAtLeast210By140Millimetres)
{
    struct Case
    {
        int32_t Breite, Hoehe; // label, tenths of a millimetre
        float W, H;            // single-label canvas, millimetres
    };
    // Width and height have their minimum separately. 1000 by 500 tenths is 100 × 50 mm and grows
    // to 210 × 140, 250 × 160 stays as it is, and 220 × 80 is raised only in height, to 220 × 140.
    const Case Cases[] = {{1000, 500, 210, 140}, {2500, 1600, 250, 160}, {2200, 800, 220, 140}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Breite);
        UseSheet(Sheet(C.Breite, C.Hoehe));
        EXPECT_FLOAT_EQ(Main->LayoutValue(false).Breite, C.W);
        EXPECT_FLOAT_EQ(Main->LayoutValue(false).Hoehe, C.H);
        EXPECT_EQ(Main->LayoutValue(false).Zoom, 100);
        // The preview works in whole millimetres and has to agree with the stored canvas size.
        EXPECT_EQ(Main->LWPreview->UserWidth(), int32_t(C.W));
        EXPECT_EQ(Main->LWPreview->UserHeight(), int32_t(C.H));
        // The argument true asks for the whole-sheet view, which stays at 210 × 297 mm whatever
        // the label size.
        EXPECT_FLOAT_EQ(Main->LayoutValue(true).Breite, 210);
        EXPECT_FLOAT_EQ(Main->LayoutValue(true).Hoehe, 297);
    }
}

// The draft view is the window's: its page services keep it, the design painter and the fields
// read it there, and the option that is saved follows it.
TEST_F(MainWindowTest, TheDraftViewIsTheWindowsAndTheSavedOptionFollowsIt)
{
    EXPECT_FALSE(DesignDraftView());
    // One trigger has to reach four places: the global query, the painter's context, the saved
    // option and the check mark of the opposite action.
    Main->AcAnzeigeEntwurf->trigger();
    EXPECT_TRUE(DesignDraftView());
    EXPECT_TRUE(Main->Painter()->DesignContext().DraftView);
    EXPECT_TRUE(ProgOptionen().Entwurf);
    EXPECT_FALSE(Main->AcAnzeigeVorschau->isChecked());
    // Code that finds no design window sees no draft view.
    TPageService* Seiten = DesignServices().Pages;
    DesignServices().Pages = nullptr;
    EXPECT_FALSE(DesignDraftView());
    DesignServices().Pages = Seiten;
    Main->AcAnzeigeVorschau->trigger();
    EXPECT_FALSE(DesignDraftView());
    EXPECT_FALSE(Main->Painter()->DesignContext().DraftView);
    EXPECT_FALSE(ProgOptionen().Entwurf);
    EXPECT_FALSE(Main->AcAnzeigeEntwurf->isChecked());
}

TEST_F(MainWindowTest, ThePageMessageShowsAnotherPageOnly)
{
    UseSheet(Sheet(700, 370, 500, 300));
    auto* Seite1 = dynamic_cast<TLayoutSeite*>(Etikett1()->Seite());
    auto* Seite2 = dynamic_cast<TLayoutSeite*>(Etikett2()->Seite());
    // Changes only the zoom on display. The stored view of the label still holds 100, and this
    // difference shows whether a page change has taken place.
    Main->LWPreview->SetZoom(150);
    // Asking for the page already shown must do nothing. A needless change would save 150 as the
    // stored zoom.
    PrivateMsg::Send(PrivateMsg::ShowSeite, Seite1);
    EXPECT_EQ(Main->AktBereich(), Etikett1());
    EXPECT_EQ(Main->LWPreview->GetZoom(), 150); // no view was saved or restored
    EXPECT_EQ(Main->LayoutValue(false).Zoom, 100);
    PrivateMsg::Send(PrivateMsg::ShowSeite, Seite2);
    EXPECT_EQ(Main->AktBereich(), Etikett2());
    EXPECT_EQ(Main->AktSeite(), Seite2);
    // The active layers are shared state outside the window and have to follow the shown page, or
    // new fields would land on the wrong label.
    EXPECT_EQ(TLayers::GetAktLayers(), Seite2->Layers());
    // Only leaving label 1 stores the displayed zoom, so the value goes from 100 to 150 here.
    EXPECT_EQ(Main->LayoutValue(false).Zoom, 150);
}

TEST_F(MainWindowTest, TheOpenButtonDropsDownOnlyWithRecentFiles)
{
    // Counts down because each deletion shortens the list; the indices still to come stay valid.
    for (int32_t I = ProgOptionen().History().Count() - 1; I >= 0; --I)
        ProgOptionen().HistoryDelete(ProgOptionen().HistoryFileName(I));
    Main->UpdateHistoryMenu();
    ASSERT_NE(Main->TBDateiOeffnen, nullptr);
    // Without a menu the tool button is a plain button with no drop-down arrow.
    EXPECT_EQ(Main->TBDateiOeffnen->menu(), nullptr);
    // Adding an entry attaches the menu by itself, with no separate call to UpdateHistoryMenu.
    Main->AddHistory(Dir.path() + QStringLiteral("/Muster.kvl"));
    EXPECT_EQ(Main->TBDateiOeffnen->menu(), Main->PMHistory);
    EXPECT_EQ(Main->PMHistory->actions().size(), 1);
}

TEST_F(MainWindowTest, TheFieldPanelShowsPositionAndSizeInMillimetres)
{
    UseSheet(Sheet(700, 370));
    TFeldBasis* A = AddFeld(Etikett1(), 100, 50, 300, 100);
    Select({A});
    EXPECT_EQ(Main->NBAuswahl->currentWidget(), Main->GBAktFeld);
    EXPECT_EQ(Main->TxtFeldArt->text(), A->FeldName());
    // Fields are created in tenths of a millimetre as left, top, width and height, so 100, 50,
    // 300, 100 reads as 10,00 / 5,00 and 30,00 × 10,00. The decimal comma is part of the expected
    // text.
    EXPECT_EQ(Main->TxtFeldPosition->text(), QStringLiteral("10,00 / 5,00"));
    EXPECT_EQ(Main->TxtFeldGroesse->text(), QStringLiteral("30,00 × 10,00"));
    EXPECT_TRUE(Main->LbFeldArt->isEnabled());
    Select({A, AddFeld(Etikett1(), 100, 200, 100, 100)});
    // With more than one field the panel switches to another page, which shows the count instead
    // of a position.
    EXPECT_EQ(Main->NBAuswahl->currentWidget(), Main->GBAktAuswahl);
    EXPECT_EQ(Main->GBAktAuswahl->title(), QStringLiteral("2 Felder ausgewählt:"));
}

// ---------------------------------------------------------------- documents

TEST_F(MainWindowTest, ANewLayoutClearsTheOldDocumentOnlyWhenConfirmed)
{
    UseSheet(Sheet(700, 370, 500, 300));
    Main->SelectBereichTab(Etikett2());
    Select({AddFeld(Etikett2(), 100, 50, 300, 100)});
    AddFeld(Etikett1(), 100, 50, 300, 100);
    // Gives the undo list one step, so that both keeping it after cancelling and clearing it after
    // confirming can be seen.
    GetUndoRedo()->AddUndoNew(QStringLiteral("Neu"), Main->AktFeld(), true);
    TQorDocument::Current().SetGeaendert(false);
    TEtikettenBlatt* Neu = Sheet(500, 200);
    // The value -1 marks that the confirmed branch of the dialog has not run yet.
    int32_t FelderBeimSchreiben = -1;
    bool Bestaetigen = false;
    // Stands in for the sheet dialog and runs twice, the first time cancelled and the second time
    // confirmed. Both lambda and test share Bestaetigen by reference, which is what switches
    // between the two.
    Main->SetBlattDialog([&](TQorLayout* L, bool IstNeu, bool& Anders, const std::function<void()>& VorUebernahme) {
        EXPECT_TRUE(IstNeu);
        if (!Bestaetigen)
            return false;
        // Has to run before the sheet is written: it removes the old fields while their pages
        // still exist. The count taken right after it drops from 2 to 0.
        VorUebernahme();
        FelderBeimSchreiben = GetFelder()->GetCount();
        // The confirmation writes the new sheet: label 2's page goes.
        L->FEtikettenBlatt = Neu;
        L->SetEtikett(true);
        Anders = true;
        return true;
    });
    Main->AcDateiNeu->trigger();
    EXPECT_EQ(GetFelder()->GetCount(), 2); // cancelled: the old document stays
    EXPECT_EQ(GetUndoRedo()->UndoCount(), 1);
    Bestaetigen = true;
    Main->AcDateiNeu->trigger();
    EXPECT_EQ(FelderBeimSchreiben, 0);
    EXPECT_EQ(GetFelder()->GetCount(), 0);
    EXPECT_EQ(GetUndoRedo()->UndoCount(), 0);
    EXPECT_EQ(Main->AktFeld(), nullptr);
    EXPECT_EQ(Main->AktBereich(), Etikett1());
    // The new sheet has one label kind. The window was showing label 2, so it has to move to label
    // 1 and must not hold on to the vanished region.
    EXPECT_EQ(Etikett2(), nullptr);
    EXPECT_FALSE(TQorDocument::Current().Geaendert());
    // One tab for the label and one for the whole sheet.
    EXPECT_EQ(Main->TCPreview->TabCount(), 2);
}

TEST_F(MainWindowTest, AskingToSaveChanges)
{
    UseSheet(Sheet(700, 370));
    struct Case
    {
        const char* Name;
        // Index of the answer that the recorded message box gives back.
        int32_t Antwort; // 0 Yes, 1 No, 2 Cancel
        bool Speichern;  // the save dialog chooses a file
        bool Ergebnis;
    };
    const Case Cases[] = {{"yes, save cancelled", 0, false, false},
                          {"yes, saved", 0, true, true},
                          {"no", 1, false, true},
                          {"cancel", 2, false, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Without a file name, saving has to go through the save chooser, whose result the row
        // controls.
        Main->LayoutDatei()->SetFileName(QString());
        TQorDocument::Current().SetGeaendert(true);
        Dialoge.clear();
        Antworten = {C.Antwort};
        Main->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
            FileName = Dir.path() + QStringLiteral("/Gespeichert.kvl");
            return C.Speichern;
        });
        EXPECT_EQ(Main->AskSaveChanges(), C.Ergebnis);
        ASSERT_FALSE(Dialoge.empty());
        EXPECT_EQ(Dialoge.front().first, QStringLiteral("DlgAenderungen"));
        EXPECT_EQ(Dialoge.front().second, QStringList{QStringLiteral("<ohne Namen>")});
        // Whenever the caller may go on, the document no longer counts as changed, and this
        // includes the answer "no". Both ways of cancelling keep the changes marked.
        EXPECT_EQ(TQorDocument::Current().Geaendert(), !C.Ergebnis);
    }
}

// The group action is a toggle: the same trigger groups two loose fields and dissolves a selected
// group, and undo then takes back the second step only.
TEST_F(MainWindowTest, GroupingAndUngroupingWithUndo)
{
    UseSheet(Sheet(700, 370));
    TFeldBasis* A = AddFeld(Etikett1(), 100, 50, 300, 100);
    TFeldBasis* B = AddFeld(Etikett1(), 100, 200, 100, 100);
    Select({A, B});
    Main->AcGruppeGruppiert->trigger();
    ASSERT_NE(Main->AktFeld(), nullptr);
    EXPECT_EQ(Main->AktFeld()->FeldType(), ftGruppe);
    // The group replaces its two members in the selection.
    EXPECT_EQ(Main->EditHelper()->SelCount(), 1);
    EXPECT_TRUE(Main->AcGruppeGruppiert->isChecked());
    Main->AcGruppeGruppiert->trigger();
    ASSERT_NE(Main->AktFeld(), nullptr);
    EXPECT_NE(Main->AktFeld()->FeldType(), ftGruppe);
    // The layer counts top-level items: two after ungrouping, one again once undo has restored the
    // group.
    EXPECT_EQ(TLayers::GetAktLayer()->Count(), 2);
    EXPECT_FALSE(Main->AcGruppeGruppiert->isChecked());
    EXPECT_TRUE(Main->AcEditUndo->isEnabled());
    Main->AcEditUndo->trigger();
    ASSERT_NE(Main->AktFeld(), nullptr);
    EXPECT_EQ(Main->AktFeld()->FeldType(), ftGruppe);
    EXPECT_EQ(TLayers::GetAktLayer()->Count(), 1);
}

TEST_F(MainWindowTest, MovingAFieldToLabelTwoShowsItsTab)
{
    UseSheet(Sheet(700, 370, 500, 300));
    Select({AddFeld(Etikett1(), 100, 50, 200, 100)});
    ASSERT_TRUE(Main->AcPosEtikett2->isEnabled());
    Main->AcPosEtikett2->trigger();
    EXPECT_EQ(Main->AktFeld()->Bereich(), Etikett2());
    // The view follows the field, so it stays in sight and the enabled move action changes sides.
    EXPECT_EQ(Main->AktBereich(), Etikett2());
    EXPECT_FALSE(Main->AcPosEtikett2->isEnabled());
    EXPECT_TRUE(Main->AcPosEtikett1->isEnabled());
    EXPECT_GE(GetUndoRedo()->UndoCount(), 1);
}

// Two windows in one process: what is selected or shown in one leaves the other's current field,
// region and selection alone.
TEST_F(MainWindowTest, EachWindowKeepsItsOwnCurrentFieldRegionAndSelection)
{
    UseSheet(Sheet(700, 370, 500, 300));
    TFeldBasis* Hier = AddFeld(Etikett1(), 100, 50, 200, 100);
    Select({Hier});
    TLayoutBereich* Bereich = Main->AktBereich();
    ASSERT_NE(Bereich, nullptr);
    {
        // Lives only in this block and is destroyed before the first window, which has to go on
        // without it.
        TFrmMain Zweites;
        Zweites.CreateDocument();
        Zweites.LayoutDatei()->NewLayout();
        ASSERT_NE(Zweites.EditHelper(), Main->EditHelper());
        EXPECT_EQ(Zweites.AktFeld(), nullptr);
        EXPECT_EQ(Zweites.EditHelper()->SelCount(), 0);
        TLayoutBereich* Dortiger = Zweites.Document()->Layout()->GetLayoutEtikett1();
        ASSERT_NE(Dortiger, nullptr);
        EXPECT_NE(Dortiger, Bereich);
        // Each change in the second window is followed by a look at the first, since a value
        // shared between them would show up exactly there.
        Zweites.SetAktBereich(Dortiger);
        EXPECT_EQ(Zweites.AktBereich(), Dortiger);
        EXPECT_EQ(Main->AktBereich(), Bereich);
        TFeldBasis* Dort = AddFeld(Dortiger, 100, 50, 200, 100);
        Zweites.ChangeFeld(Dort, true, true, false);
        EXPECT_EQ(Zweites.AktFeld(), Dort);
        EXPECT_EQ(Main->AktFeld(), Hier);
        ASSERT_EQ(Main->EditHelper()->SelCount(), 1);
        EXPECT_EQ(Main->EditHelper()->GetSelItem(0), Hier);
        // Now the other direction: emptying the first window's selection also clears its current
        // field, while the second window keeps both.
        Main->EditHelper()->ClearSelBuffer();
        EXPECT_EQ(Main->AktFeld(), nullptr);
        EXPECT_EQ(Zweites.AktFeld(), Dort);
        ASSERT_EQ(Zweites.EditHelper()->SelCount(), 1);
        EXPECT_EQ(Zweites.EditHelper()->GetSelItem(0), Dort);
        Zweites.SetAktBereich(nullptr);
        EXPECT_EQ(Zweites.AktBereich(), nullptr);
        EXPECT_EQ(Main->AktBereich(), Bereich);
    }
}

// ---------------------------------------------------------------- field dialogs

TEST_F(MainWindowTest, FieldDialogsByKind)
{
    UseSheet(Sheet(700, 370));
    struct Case
    {
        const char* Name;
        bool Registriert;
        bool Bestaetigt;
        bool Neu;
        TFeldType Opener;
        bool Bleibt;
        // Expected number of dialog calls, which tells a dialog that was cancelled from one that
        // never opened.
        int32_t Aufrufe;
    };
    const Case Cases[] = {
        {"no dialog for the kind: a new field stays", false, false, true, ftFlaeche, true, 0},
        {"cancelled for a new field: it goes", true, false, true, ftFlaeche, false, 1},
        {"cancelled for an existing field: it stays", true, false, false, ftFlaeche, true, 1},
        {"confirmed for a new field", true, true, true, ftFlaeche, true, 1},
        {"an opener of another kind does nothing", true, false, true, ftText, true, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        int32_t Aufrufe = 0;
        // The registered function captures the counter and the row by reference, so it must not
        // outlive this pass of the loop.
        if (C.Registriert)
            RegisterFeldDialog(ftFlaeche, {[&](TQorDocument&, TFeldBasis*, TPreview*, int32_t) {
                                               ++Aufrufe;
                                               return C.Bestaetigt;
                                           },
                                           {}});
        // AddFeld without a type creates an area field, which is why the ftFlaeche opener fits it
        // and the ftText opener does not.
        TFeldBasis* F = AddFeld(Etikett1(), 100, 50, 200, 100);
        F->SetIstNeu(C.Neu);
        Select({F});
        // Fields from earlier rows stay in the document, so only the difference counts. In the
        // second row there are two before the call and one after it.
        const int32_t Vorher = GetFelder()->GetCount();
        Main->EditFeldKind(C.Opener, -1);
        EXPECT_EQ(Aufrufe, C.Aufrufe);
        EXPECT_EQ(GetFelder()->GetCount(), C.Bleibt ? Vorher : Vorher - 1);
        EXPECT_EQ(Main->AktFeld() != nullptr, C.Bleibt);
        // Registers an empty entry, which removes the dialog before its captured variables go out
        // of scope.
        RegisterFeldDialog(ftFlaeche, {});
    }
}

// ---------------------------------------------------------------- what is shown

TEST_F(MainWindowTest, AbsentCommandsAreNotShown)
{
    // Collects only visible menus and compares them as a complete, ordered list, so an extra menu
    // fails as well as a missing one. Action texts keep their mnemonic ampersand.
    QStringList Menues;
    for (QAction* A : Main->menuBar()->actions())
        if (A->isVisible())
            Menues << A->text();
    EXPECT_EQ(Menues, (QStringList{"&Datei", "&Bearbeiten", "&Etiketten", "&Objekte", "&Position", "&Gruppe",
                                   "&Werkzeuge", "&Anzeige", "&Seriendruck", "Verwaltung", "&Extras", "&?"}));
    // These are checked for visibility only; whether they are enabled depends on the selection and
    // does not matter here.
    for (QAction* A : {Main->AcFelderText, Main->AcFelderFlaeche, Main->AcFelderGrafik, Main->AcFelderBild,
                       Main->AcFelderStrichcode, Main->AcFelder2DBarcode, Main->AcFelderShape, Main->AcFelderTabelle,
                       Main->AcFelderNWKTabelle, Main->AcGruppeGruppiert, Main->AcVerwAbfrReihenfolge, Main->AcVerwVariablen, Main->AcFelderCLPGHS,
                       Main->AcFelderRahmen, Main->AcFelderLinie, Main->AcFelderMengenText,
                       Main->AcFelderPassepartout, Main->AcFelderGrafikText, Main->AcFelderNWKTonnen, Main->MIVerwNWKInfos,
                       Main->AcVerwGraphicFonts, Main->AcEditTextPath, Main->AcEditTextRect,
                       Main->MIVerwDwnlTexturen, Main->MIUpdSearch, Main->MIUpdEinstellungen,
                       Main->AcGitterBearbeiten, Main->AcFLinienBearbeiten, Main->AcLayoutBereich,
                       Main->MIHilfeDruckerInfo, Main->AcEditClone, Main->AcEditPasteBild})
        EXPECT_TRUE(A->isVisible()) << A->objectName().toStdString();
}

// ---------------------------------------------------------------- context menu, undo, messages

TEST_F(MainWindowTest, TextAlignmentItemsOfTheFieldMenu)
{
    UseSheet(Sheet(700, 370));
    auto* Text = AddFeld<TFeldText>(Etikett1(), 100, 50, 300, 100);
    Text->SetText(QStringLiteral("Muster"));
    // Full justification exists only in the newer alignment mode, so the mode is set before the
    // value.
    Text->TextInfo()->SetNeueAusricht(true);
    Text->TextInfo()->SetJustification(btjustFull);
    Select({Text});
    // Sets visibility and check marks from the selected field. It has to be called again after
    // every change, because the items do not follow the field by themselves.
    Main->PMFeldPopup();
    EXPECT_TRUE(Main->MITextBlock->isVisible());
    EXPECT_TRUE(Main->MITextBlock->isChecked());
    EXPECT_FALSE(Main->MITextLinks->isChecked());
    // Undo steps are compared with this count, so steps recorded during the preparation do not
    // matter.
    const int32_t Schritte = GetUndoRedo()->UndoCount();
    Main->MITextLinks->trigger();
    EXPECT_EQ(Text->TextInfo()->Justification(), btjustLeft);
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Schritte + 1);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    // The same alignment again records nothing.
    Main->MITextLinks->trigger();
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Schritte + 1);
    // The older alignment has no full justification.
    Text->TextInfo()->SetNeueAusricht(false);
    Main->PMFeldPopup();
    EXPECT_FALSE(Main->MITextBlock->isVisible());
    // An area field has no text items.
    Select({AddFeld(Etikett1(), 100, 200, 100, 100)});
    Main->PMFeldPopup();
    EXPECT_FALSE(Main->MITextLinks->isVisible());
}

// The field menu shows the two move-to-label items only on a sheet of two label kinds; hiding
// them there leaves the "Position:" group's third row and the main menu's items in place.
TEST_F(MainWindowTest, TheFieldMenuHidesItsOwnMoveToLabelItemsOnly)
{
    // A widget reports itself visible only when its window is shown too, and a toolbar hides
    // buttons that do not fit. The check on the buttons below therefore needs an open and
    // sufficiently large window.
    Main->resize(1200, 900);
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    // Looks the item up by text and not by pointer. A QAction has a single visible flag, so an
    // item hidden in one menu and visible in another must be two different actions. An item that
    // is missing gives false, the same as a hidden one.
    const auto InMenu = [](QWidget* Menu, QAction* Action) {
        for (QAction* A : Menu->actions())
            if (A->text() == Action->text())
                return A->isVisible();
        return false;
    };
    // Goes back to one label kind at the end, so hiding is also tested after the items have been
    // shown.
    for (const bool ZweiArten : {false, true, false}) {
        SCOPED_TRACE(ZweiArten ? "two label kinds" : "one label kind");
        Main->LayoutDatei()->NewLayout();
        UseSheet(ZweiArten ? Sheet(700, 370, 500, 300) : Sheet(700, 370));
        Select({AddFeld(Etikett1(), 100, 50, 300, 100)});
        Main->PMFeldPopup();
        // Lets pending layout and visibility events take effect before the buttons are checked.
        QApplication::processEvents();
        for (QAction* A : {Main->AcPosEtikett1, Main->AcPosEtikett2}) {
            SCOPED_TRACE(A->objectName().toStdString());
            EXPECT_EQ(InMenu(Main->PMFeld, A), ZweiArten);
            EXPECT_TRUE(InMenu(Main->MIPosition, A));
            QWidget* Button = Main->TBPosSeite->widgetForAction(A);
            ASSERT_NE(Button, nullptr);
            EXPECT_TRUE(Button->isVisible());
        }
    }
}

TEST_F(MainWindowTest, UndoingSeveralChangedFieldsRestoresThemAndDropsTheStep)
{
    UseSheet(Sheet(700, 370));
    TFeldBasis* A = AddFeld(Etikett1(), 100, 50, 300, 100);
    TFeldBasis* B = AddFeld(Etikett1(), 100, 200, 100, 100);
    const float XA = A->PosX(), XB = B->PosX();
    // Has to come before the move, since it records the fields as they are now. Undo brings back
    // these positions.
    GetUndoRedo()->AddUndoFields(QStringLiteral("Verschieben"), {A, B}, true);
    A->SetPosX(XA + 50);
    B->SetPosX(XB + 50);
    // Makes sure the step covers several changed fields, so that the test goes through that branch
    // of undo and not the one for a single field.
    ASSERT_EQ(GetUndoRedo()->GetUndoAction(), uaFieldsChanged);
    const int32_t Schritte = GetUndoRedo()->UndoCount();
    Main->AcEditUndo->trigger();
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Schritte - 1);
    TFeldBasis* A2 = GetFelder()->Find(A->ID());
    TFeldBasis* B2 = GetFelder()->Find(B->ID());
    ASSERT_NE(A2, nullptr);
    ASSERT_NE(B2, nullptr);
    // Both fields were moved by 50 and have to be back at their own starting value, which differs
    // from field to field if they are mixed up in number.
    EXPECT_FLOAT_EQ(A2->PosX(), XA);
    EXPECT_FLOAT_EQ(B2->PosX(), XB);
    EXPECT_TRUE(Main->AcEditRedo->isEnabled());
}

TEST_F(MainWindowTest, PrivateMessagesReachTheirCommands)
{
    UseSheet(Sheet(700, 370, 500, 300));
    auto* Seite2 = dynamic_cast<TLayoutSeite*>(Etikett2()->Seite());
    // The layer message makes the page's layers active and keeps the shown page.
    PrivateMsg::Send(PrivateMsg::AktLayers, Seite2);
    // Active layers and shown region can differ here: label 2's layers are active while label 1 is
    // still on display.
    EXPECT_EQ(TLayers::GetAktLayers(), Seite2->Layers());
    EXPECT_EQ(Main->AktBereich(), Etikett1());
    Main->SetAktBereich(Etikett1());
    // Delete and check-items messages.
    Select({AddFeld(Etikett1(), 100, 50, 300, 100)});
    // Calls the handler directly, so the effect is there as soon as it returns.
    Main->WMMainMessage(WM_MAIN_LOESCHEN, nullptr);
    EXPECT_EQ(GetFelder()->GetCount(), 0);
    EXPECT_EQ(Main->AktFeld(), nullptr);
    // Sets a state that does not fit the empty selection, so that the refresh has something to
    // correct.
    Main->AcEditCut->setEnabled(true);
    Main->WMMainMessage(WM_MAIN_CHECKITEMS, nullptr);
    EXPECT_FALSE(Main->AcEditCut->isEnabled());
}

TEST_F(MainWindowTest, HintLineTexts)
{
    // A hint that is a file path comes from a recent layout and gets the loading text, other hints
    // are announced as an action, and an empty hint clears the line without leaving a prefix.
    const struct
    {
        QString Hint;
        QString Zeile;
    } Cases[] = {
        {QStringLiteral("Speichern"), QStringLiteral("Aktion: Speichern")},
        {QStringLiteral("C:\\Daten\\Muster.kvl"), QStringLiteral("Layout laden: C:\\Daten\\Muster.kvl")},
        {QString(), QString()},
    };
    for (const auto& C : Cases) {
        Main->ApplicationEvents1Hint(C.Hint);
        EXPECT_EQ(CurrentHint, C.Zeile);
    }
}

TEST_F(MainWindowTest, SheetSettingsWithAnotherSheetKeepAValidTab)
{
    UseSheet(Sheet(700, 370, 500, 300));
    Main->SelectBereichTab(Etikett2());
    // Index 1 is label 2 for now; the tabs are label 1, label 2 and whole sheet.
    ASSERT_EQ(Main->TCPreview->TabIndex(), 1);
    TEtikettenBlatt* Neu = Sheet(1000, 500);
    bool Bestaetigen = false;
    // Unlike for a new layout, the dialog is told that the sheet is not new, and the callback for
    // clearing the old fields is not used here.
    Main->SetBlattDialog([&](TQorLayout* L, bool IstNeu, bool& Anders, const std::function<void()>&) {
        EXPECT_FALSE(IstNeu);
        if (!Bestaetigen)
            return false;
        L->FEtikettenBlatt = Neu;
        L->SetEtikett(false);
        Anders = true;
        return true;
    });
    Main->AcLayoutBlatt->trigger();
    EXPECT_EQ(Main->AktBereich(), Etikett2()); // cancelled: nothing changes
    Bestaetigen = true;
    Main->AcLayoutBlatt->trigger();
    // Two tabs remain (label, whole sheet): index 1 is now the whole sheet.
    ASSERT_EQ(Main->TCPreview->TabCount(), 2);
    // The index is still valid but its meaning has changed, so region and whole-sheet flag have to
    // be derived again from the new tabs and not kept from label 2.
    EXPECT_EQ(Main->TCPreview->TabIndex(), 1);
    EXPECT_EQ(Main->AktBereich(), nullptr);
    EXPECT_TRUE(Main->FKomplett);
    // The single-label view is recalculated for the new sheet although it is not on display: the
    // label is 100 mm wide, so the minimum of 210 applies.
    EXPECT_FLOAT_EQ(Main->LayoutValue(false).Breite, 210);
    EXPECT_FALSE(Main->AcFelderText->isEnabled());
}

} // namespace MainWindowTest
