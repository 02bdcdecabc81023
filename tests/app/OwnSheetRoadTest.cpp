/*
 * Drives the running designer through its chain of modal dialogs to define a label sheet, and
 * checks that the layout ends up using that very sheet. Each test queues one step per dialog
 * before it clicks the empty canvas, because the dialogs that follow can only be answered from
 * those steps. The steps pass the settings dialog on through a shared slot and hand the finished
 * sheet out through a captured pointer. The first test goes on to draw a text field, save, reopen,
 * print and view the whole sheet; the second goes through the sheet wizard and stops at the
 * sheet's values.
 */
#include "DrawnFieldSupport.h"

#include "controls/MyTabCtrls.h"
#include "document/FeldTextBasis.h"
#include "document/QorLayout.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "platform/print/SystemPrinters.h"
#include "printing/EtikettenLayoutDlg.h"
#include "printing/EtikettenPool.h"
#include "printing/Qor_EtiAssistentDlg.h"
#include "printing/Qor_LayoutBlattDlg.h"

#include <gtest/gtest.h>

namespace OwnSheetRoadTest {

namespace {

using DrawnFieldSupport::ClickLater;
using RoadSupport::TModalSteps;

class OwnSheetRoad : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // Start takes ownership of the backend, so a test that starts the program twice needs a new
    // one each time.
    std::unique_ptr<TPrinterBackend> Printers() const
    {
        return std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente");
    }
    // A file that cannot be opened gives an empty array, the same as an empty file; the test
    // therefore asserts that the saved layout exists before it compares.
    static QByteArray Bytes(const QString& Path)
    {
        QFile F(Path);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
};

// A new sheet defined in the sheet settings carries a text field through saving, reopening and
// printing.
TEST_F(OwnSheetRoad, ANewSheetFromTheSheetSettingsCarriesATextFieldToPaper)
{
    WriteOptions(false, false);
    Start({}, 0, Printers());
    ASSERT_TRUE(Main()->isVisible());

    // A click on the empty canvas opens the sheet settings; "&Neues Layout" defines 2 x 5 labels.
    TEtikettenBlatt* Neu = nullptr;
    // The favourite query at the end of the new-sheet road: declined.
    TEtikettenBlatt* Unused = nullptr;
    // Only the last of the shared steps is wanted, the one that answers the favourite query.
    // NewSheetSteps needs a sheet pointer to refer to; giving it Unused keeps Neu to this test's
    // own step.
    const TModalSteps::TStep FavouriteDeclined = RoadSupport::NewSheetSteps(Unused).back();
    // The first step fills this slot and the later ones read it. The steps capture the shared_ptr
    // by value, so all of them look at the same pointer.
    auto Settings = std::make_shared<TDlgLayoutBlatt*>(nullptr);
    TModalSteps Steps({
        [Settings](QWidget* M) {
            *Settings = dynamic_cast<TDlgLayoutBlatt*>(M);
            // Returning false leaves the step waiting, so a dialog of another type or one not yet
            // exposed does not use it up.
            if (!*Settings || !QTest::qWaitForWindowExposed(M))
                return false;
            (*Settings)->PCEtikettenBlatt->setCurrentWidget((*Settings)->TSAuswahl);
            // The button leads to a further modal dialog, so the click is deferred to let this
            // step return first.
            ClickLater((*Settings)->BtnNeu);
            return true;
        },
        [Settings](QWidget* M) {
            // Asked whether to start from the sheet shown: no.
            if (TExtDialog* Frage = (*Settings)->DlgEtikettNeu; Frage && M == Frage->DlgForm()) {
                // One step serves two dialogs: the question is answered here, and false keeps the
                // step alive to be called again for the layout dialog that follows.
                Frage->DlgForm()->done(KindModalResult(bkNo));
                return false;
            }
            auto* L = dynamic_cast<TDlgEtikettenLayout*>(M);
            if (!L || !QTest::qWaitForWindowExposed(M))
                return false;
            L->RBFormDinA4->click();
            for (auto [Input, Wert] : {std::pair{L->IISpalten1, 2}, std::pair{L->IIReihen1, 5}}) {
                Input->SetValue(Wert);
                // The change handler is called by hand after each SetValue, so that the dialog
                // works through the value as it would for an edited one.
                Input->OnChangeValue(Input);
            }
            // These are millimetres, while the sheet stores tenths: 80.0 is found as 800 further
            // down. On A4 the grid needs 20 + 2 * 80 = 180 mm across and 25 + 5 * 45 = 250 mm
            // down, so it fits the page.
            for (auto [Input, Wert] : {std::pair{L->FIBreite1, 80.0}, std::pair{L->FIHoehe1, 45.0},
                                       std::pair{L->FIRandLinks1, 20.0}, std::pair{L->FIRandOben1, 25.0}}) {
                Input->SetValue(Wert);
                Input->OnChangeValue(Input);
            }
            ClickLater(L->BtnUebernehmen);
            return true;
        },
        [Settings, &Neu](QWidget* M) {
            TDlgLayoutBlatt* D = *Settings;
            // The same settings dialog was already open before the layout dialog. The step waits
            // until it is the current one again and shows a sheet without FStdEtikett, so a
            // standard sheet is never taken for the new one.
            if (M != D || !D->EtiBlatt() || D->EtiBlatt()->FStdEtikett)
                return false;
            Neu = D->EtiBlatt();
            ClickLater(D->BtnUebernehmen);
            return true;
        },
        FavouriteDeclined,
    });
    // Steps has to exist before this click, since the click sets off the dialogs it answers.
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, Canvas()->rect().center());
    ASSERT_TRUE(RoadSupport::WaitFor([&] { return Steps.Done(); })) << Steps.Left() << " steps left";
    ASSERT_NE(Neu, nullptr);
    // Compares addresses: the layout must refer to the object seen in the dialog, not to an equal
    // one.
    ASSERT_EQ(GetLayout()->FEtikettenBlatt, Neu);
    const TEtikettenInfo& E = *Neu->FEtikett1;
    EXPECT_EQ(E.FSpalten * E.FReihen, 10);
    EXPECT_FLOAT_EQ(E.FBreite, 800);
    EXPECT_FLOAT_EQ(E.FHoehe, 450);
    // The user catalogue on disk holds the sheet.
    {
        // A second pool reads the same files again, so the sheet has to come from disk and not
        // from the memory of the running program.
        TEtikettenPool Wieder(EtikettenPool()->Dateien());
        ASSERT_TRUE(Wieder.Load());
        EXPECT_NE(Wieder.FindBlatt(Neu), nullptr);
    }

    // A text field on label 1, its ink in the design view, a click on it selects it.
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(200);
    QApplication::processEvents();
    // With grid snapping on, the drag could end at other coordinates than those given, and the
    // page checks below count on the field lying at 50 to 600 across and 50 to 300 down.
    if (Main()->AcGitterEinfangen->isChecked())
        Main()->AcGitterEinfangen->trigger();
    Main()->AcFelderText->trigger();
    Drag(50, 50, 600, 300);
    auto* Text = dynamic_cast<TFeldTextBasis*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Text, nullptr);
    Text->SetText(QStringLiteral("WWWW"));
    Text->Invalidate();
    const std::vector<QPoint> Ink = InkOf(Text);
    ASSERT_GT(Ink.size(), 50u);
    EXPECT_TRUE(ClickOnInkSelects(Text, Ink));

    // Saved, reopened and saved again: the same bytes.
    const QString Datei = LayoutFolder + "Eigen.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    // From here on the test asks GetLayout() for the sheet again and no longer uses pointers from
    // the first run.
    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_NE(GetLayout()->FEtikettenBlatt, nullptr);
    EXPECT_EQ(GetLayout()->FEtikettenBlatt->FEtikett1->FSpalten, 2);
    const QString Kopie = LayoutFolder + "Kopie.kvl";
    SaveAs(Kopie);
    EXPECT_EQ(Bytes(Kopie), Bytes(Datei));

    // Printed: label 1 (row 1, column 1 of the grid) holds the text where the field lies, and no ink
    // runs between the labels of the grid.
    const QString Pdf = Root + "eigen.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "eigen");
    ASSERT_FALSE(Seite.isNull());
    const TEtikettenInfo& G = *GetLayout()->FEtikettenBlatt->FEtikett1;
    // The page image is measured in the layout's units, tenths of a millimetre, so L is 200 and O
    // is 250 for margins of 20 and 25 mm.
    const float L = G.FRandLinks, O = G.FRandOben;
    EXPECT_GT(RoadSupport::InkColumns(Seite, {L + 50, O + 50, 550, 250}), 100);
    // The strips right of and below the field begin 20 units beyond its edges, at 600 + 20 and 300
    // + 20, so that soft letter edges do not count. They end with the label, 180 wide here and 130
    // high in the next check.
    EXPECT_EQ(RoadSupport::InkColumns(Seite, {L + 620, O, G.FBreite - 620, G.FHoehe}), 0);
    EXPECT_EQ(RoadSupport::InkColumns(Seite, {L, O + 320, G.FBreite, G.FHoehe - 320}), 0);
    EXPECT_EQ(RoadSupport::InkColumns(Seite, {0, 0, L, float(Seite.height())}), 0);
    EXPECT_EQ(RoadSupport::InkColumns(Seite, {0, 0, float(Seite.width()), O}), 0);

    // The whole sheet.
    TPelTabControl* Tabs = Main()->TCPreview;
    ASSERT_EQ(Tabs->Tabs().Count(), 2);
    QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->TabRect(1).center());
    QApplication::processEvents();
    ASSERT_TRUE(Main()->FKomplett);
    Canvas()->update();
    QApplication::processEvents();
    const QImage Blatt = Canvas()->grab().toImage();
    Grab(Blatt, "ganzes-blatt");
    // Ten labels with their text: five bands of ink down the sheet, two across (a band ends at a
    // gap of 20 pixels, wider than those between letters).
    const auto Bands = [&Blatt](bool Across) {
        // N counts the lines scanned and M the pixels along each: columns when Across is set, rows
        // otherwise.
        const int N = Across ? Blatt.width() : Blatt.height(), M = Across ? Blatt.height() : Blatt.width();
        // Starting with a full gap lets ink on the very first line open a band.
        int Count = 0, Gap = 20;
        for (int I = 0; I < N; ++I) {
            bool Ink = false;
            for (int J = 0; J < M && !Ink; ++J)
                Ink = qGray(Across ? Blatt.pixel(I, J) : Blatt.pixel(J, I)) < 100;
            // A band is counted only at its first inked line. After ink, 5 blank lines bring Gap
            // to 5 and the next ink still belongs to the same band; after 20 blank lines it opens
            // a new one.
            Count += Ink && Gap >= 20;
            Gap = Ink ? 0 : Gap + 1;
        }
        return Count;
    };
    // The field was drawn once, on label 1, yet its text must show on all 2 x 5 labels.
    EXPECT_EQ(Bands(false), 5);
    EXPECT_EQ(Bands(true), 2);
}

// "&Neues Layout" in the sheet wizard: the sheet-layout dialog starts from the wizard's choices
// and the new sheet becomes the layout's.
TEST_F(OwnSheetRoad, TheWizardsNewLayoutDefinesASheetFromItsChoices)
{
    WriteOptions(false, false);
    Start({}, 0, Printers());
    ASSERT_TRUE(Main()->isVisible());
    TEtikettenBlatt* Unused = nullptr;
    const TModalSteps::TStep FavouriteDeclined = RoadSupport::NewSheetSteps(Unused).back();
    auto Settings = std::make_shared<TDlgLayoutBlatt*>(nullptr);
    TEtikettenBlatt* Neu = nullptr;
    // Set inside a dialog step and checked after the dialogs have closed.
    bool WarA5 = false;
    TModalSteps Steps({
        [Settings](QWidget* M) {
            *Settings = dynamic_cast<TDlgLayoutBlatt*>(M);
            if (!*Settings || !QTest::qWaitForWindowExposed(M))
                return false;
            // The other way in: this button opens the wizard, where the first test used BtnNeu of
            // the settings dialog itself.
            ClickLater((*Settings)->BtnEtiBlattAuswahl);
            return true;
        },
        [](QWidget* M) {
            auto* W = dynamic_cast<TDlgEtiAssistent*>(M);
            if (!W || !QTest::qWaitForWindowExposed(M))
                return false;
            QTest::mouseClick(W->RBDINA5, Qt::LeftButton);
            EXPECT_TRUE(W->BtnNeu->isVisible());
            ClickLater(W->BtnNeu);
            return true;
        },
        [&WarA5](QWidget* M) {
            auto* L = dynamic_cast<TDlgEtikettenLayout*>(M);
            if (!L || !QTest::qWaitForWindowExposed(M))
                return false;
            // Read before anything is entered, so a checked A5 can only come from the choice made
            // in the wizard.
            WarA5 = L->RBFormDinA5->isChecked();
            for (auto [Input, Wert] : {std::pair{L->IISpalten1, 2}, std::pair{L->IIReihen1, 3}}) {
                Input->SetValue(Wert);
                Input->OnChangeValue(Input);
            }
            for (auto [Input, Wert] : {std::pair{L->FIBreite1, 90.0}, std::pair{L->FIHoehe1, 60.0},
                                       std::pair{L->FIRandLinks1, 10.0}, std::pair{L->FIRandOben1, 10.0}}) {
                Input->SetValue(Wert);
                Input->OnChangeValue(Input);
            }
            ClickLater(L->BtnUebernehmen);
            return true;
        },
        [Settings, &Neu](QWidget* M) {
            TDlgLayoutBlatt* D = *Settings;
            // As in the first test, the settings dialog must be back and must show a sheet that is
            // not a standard one.
            if (M != D || !D->EtiBlatt() || D->EtiBlatt()->FStdEtikett)
                return false;
            Neu = D->EtiBlatt();
            ClickLater(D->BtnUebernehmen);
            return true;
        },
        FavouriteDeclined,
    });
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, Canvas()->rect().center());
    ASSERT_TRUE(RoadSupport::WaitFor([&] { return Steps.Done(); })) << Steps.Left() << " steps left";
    EXPECT_TRUE(WarA5);
    ASSERT_NE(Neu, nullptr);
    ASSERT_EQ(GetLayout()->FEtikettenBlatt, Neu);
    EXPECT_EQ(Neu->FBlattFormat, 2);
    EXPECT_EQ(Neu->FEtikett1->FSpalten * Neu->FEtikett1->FReihen, 6);
    // 90.0 mm entered, 900 tenths stored.
    EXPECT_FLOAT_EQ(Neu->FEtikett1->FBreite, 900);
}

} // namespace

} // namespace OwnSheetRoadTest
