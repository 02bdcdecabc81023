// A hazard label edited through its dialog in the main window: drawn on the canvas, given a
// layout, pictograms, a product name and statements picked in the chooser, read back from the
// design view and the printed label, changed through the page menu, undone, saved and reopened.
#include "DrawnFieldSupport.h"

#include "controls/MyTabCtrls.h"
#include "controls/PictureView.h"
#include "controls/PromptEdit.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/ui/Qor_CLP_GHS_SaetzeDlg.h"
#include "tables/ui/Qor_FeldCLP_GHSDlg.h"
#include "tables/ui/Qor_Frame_CLP_GHS.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>

namespace CLPGHSDialogRoadTest {

using DrawnFieldSupport::Sheet3x8;

namespace {

// The bounds are tight so that only saturated red counts: (255, 0, 0) passes, while a half-blended
// edge pixel such as (255, 128, 128), grey and black text do not.
bool Red(QRgb C)
{
    return qRed(C) > 180 && qGreen(C) < 90 && qBlue(C) < 90;
}

// Finds the tile by symbol ID because its index in the view need not match the ID. Every item in
// the view has to be a TGHSSymbol, as the cast is unchecked. A missing ID records a failure
// without throwing, so the calling script runs on and still reaches the button that ends the
// dialog.
void ClickTile(TPictureView* View, int32_t ID)
{
    for (int32_t i = 0; i < View->Count(); ++i)
        if (static_cast<TGHSSymbol*>(View->Item(i))->ID() == ID) {
            // Scroll first: TileRect is read afterwards, so the click goes to where the tile then
            // stands.
            View->MakeVisible(View->Item(i));
            QTest::mouseClick(View, Qt::LeftButton, {}, View->TileRect(i).center());
            return;
        }
    ADD_FAILURE() << "no tile " << ID;
}

// Replaces the static RunModal hook of the statement chooser for the length of a test, so that a
// click on a statement button is answered at once with the entry named in Pick.
class CLPGHSDialogRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldCLP_GHS>
{
protected:
    void SetUp() override
    {
        TDialogRoadFixture::SetUp();
        OldChooser = TDlgCLP_GHS_Saetze::RunModal;
        StartAt(200);
        // The lambda holds this, so it must not outlive the fixture; TearDown puts the saved hook
        // back. Pick is read at each call, which lets one hook serve several choices.
        TDlgCLP_GHS_Saetze::RunModal = [this](TDlgCLP_GHS_Saetze* D) {
            D->show();
            const int32_t index = D->CBSaetze->Items().IndexOf(Pick);
            EXPECT_GE(index, 0) << Pick.toStdString();
            D->CBSaetze->setCurrentIndex(index);
            // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so
            // the signal is raised by hand.
            D->CBSaetze->activated(index);
            Grab(D, QStringLiteral("ghs-dialog-auswahl-") + Pick);
            D->hide();
            return mrDlgYes;
        };
    }
    void TearDown() override
    {
        TDlgCLP_GHS_Saetze::RunModal = OldChooser;
        TDialogRoadFixture::TearDown();
    }

    // Pixels passing Test inside the sheet rectangle from X0 to X1 across the field's height.
    int32_t Count(const QImage& Image, const TFeldBasis* Feld, float X0, float X1,
                  const std::function<bool(QRgb)>& Test)
    {
        return CountIn(Image, TGPRectF{X0, Feld->PosY(), X1 - X0, Feld->Height()}, Test, 4);
    }

    // Entry the chooser hook selects; set it before the click that opens the chooser.
    QString Pick;
    std::function<int32_t(TDlgCLP_GHS_Saetze*)> OldChooser;
};

TEST_F(CLPGHSDialogRoad, LabelBuiltInItsDialogIsDrawnPrintedUndoneAndReopened)
{
    TUndoRedo* undo = GetUndoRedo();
    // Undo entries are counted from here, so the first new one has index steps, whatever was on
    // the stack before.
    const int32_t steps = undo->UndoCount();
    // Only stored here; it runs when the drag below opens the dialog.
    Script = [this](TDlgFeldCLP_GHS* F) {
        TFraObjCLP_GHS* grund = F->FraObjCLP_GHS;
        grund->CBTyp->setCurrentIndex(cgtAufteilungA);
        grund->CBTyp->activated(cgtAufteilungA);
        grund->RBSignalwort[2]->click();
        Grab(F, QStringLiteral("ghs-dialog-grund"));
        F->PageControl1->SetActivePageIndex(TDlgFeldCLP_GHS::PageSymbole);
        ClickTile(F->FraGHSPiktogramme->PVSymbole, 2);
        ClickTile(F->FraGHSPiktogramme->PVSymbole, 7);
        Grab(F, QStringLiteral("ghs-dialog-piktogramme"));
        F->PageControl1->SetActivePageIndex(TDlgFeldCLP_GHS::PageSymbGroesse);
        Grab(F, QStringLiteral("ghs-dialog-groesse"));
        F->PageControl1->SetActivePageIndex(TDlgFeldCLP_GHS::PageTexte);
        F->FraGHSTexte->Memos[0]->setFocus();
        QTest::keyClicks(F->FraGHSTexte->Memos[0], QStringLiteral("Spiritus"));
        Grab(F, QStringLiteral("ghs-dialog-texte"));
        F->PageControl1->SetActivePageIndex(TDlgFeldCLP_GHS::PageSaetze);
        Pick = QStringLiteral("H225");
        F->FraGHSSaetze->HSaetze.BtnSatz->click();
        Pick = QStringLiteral("P210");
        F->FraGHSSaetze->PSaetze.BtnSatz->click();
        Grab(F, QStringLiteral("ghs-dialog-saetze"));
        // These pages are only opened and captured; nothing on them is changed.
        for (int32_t page : {TDlgFeldCLP_GHS::PageSchatten, TDlgFeldCLP_GHS::PageLageGroesse,
                             TDlgFeldCLP_GHS::PageEinrastpunkt}) {
            F->PageControl1->SetActivePageIndex(page);
            Grab(F, QStringLiteral("ghs-dialog-seite-%1").arg(page));
        }
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    Main()->AcFelderCLPGHS->trigger();
    Drag(50, 40, 650, 340);
    auto* feld = dynamic_cast<TFeldCLP_GHS*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeldCLP_GHS"});
    // Has to hold before the entry at index steps is read.
    ASSERT_EQ(undo->UndoCount(), steps + 1);
    EXPECT_EQ(undo->UndoItem(steps)->FText, QStringLiteral("neu"));
    EXPECT_EQ(feld->FTyp, cgtAufteilungA);
    EXPECT_EQ(feld->FSignalwort, cgs_Gefahr);
    EXPECT_TRUE(feld->IsSymbolSelected(2));
    EXPECT_TRUE(feld->IsSymbolSelected(7));
    EXPECT_EQ(feld->FProduktname, QStringLiteral("Spiritus"));
    EXPECT_EQ(feld->FHSaetze, QStringLiteral("[H225]"));
    EXPECT_EQ(feld->FPSaetze, QStringLiteral("[P210]"));

    // Red diamonds in the left column, statement text in the band beside them.
    const QImage view = Shown();
    Grab(view, QStringLiteral("ghs-dialog-ansicht"));
    // FSymbAreaSize is a share of the width: at 0.25, a field 600 wide starting at 50 would be
    // split at 50 + 150 = 200.
    const float links = feld->PosX(), teil = feld->PosX() + feld->Width() * feld->FSymbAreaSize;
    const auto dark = [](QRgb C) { return qGray(C) < 100; };
    EXPECT_GT(Count(view, feld, links, teil, Red), 400);
    // The 5 units of clearance keep the edge of the pictogram column out of the count, so not one
    // red pixel is allowed here.
    EXPECT_EQ(Count(view, feld, teil + 5, feld->PosX() + feld->Width(), Red), 0);
    EXPECT_GT(Count(view, feld, teil + 5, feld->PosX() + feld->Width(), dark), 300);
    EXPECT_TRUE(ClickOnInkSelects(feld, InkOf(feld)));
    // Reference record of the new field, compared again after the undo and after reopening.
    const QByteArray neuRecord = FieldSection();

    // "Piktogrammgröße": a fixed size of 15 mm.
    Opened.clear();
    Script = [](TDlgFeldCLP_GHS* F) {
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), TDlgFeldCLP_GHS::PageSymbGroesse);
        TFraGHSPikGroesse* g = F->FraGHSPikGroesse;
        g->RBFesteGr->click();
        g->FIFesteGroesse->SetFocus();
        // With the old value selected, the typed digits replace it instead of being added to it.
        g->FIFesteGroesse->SelectAll();
        QTest::keyClicks(g->FIFesteGroesse->Edit(), QStringLiteral("15"));
        QTest::keyClick(g->FIFesteGroesse->Edit(), Qt::Key_Return);
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    OpenPage(QStringLiteral("Piktogrammgröße"));
    EXPECT_EQ(Opened, QStringList{"DlgFeldCLP_GHS"});
    ASSERT_EQ(undo->UndoCount(), steps + 2);
    EXPECT_EQ(undo->UndoItem(steps + 1)->FText, QStringLiteral("geändert"));
    EXPECT_EQ(feld->FSymbGroesse, cgsg_Fest);
    // Sizes are stored in tenths of a millimetre, so 15 typed becomes 150.
    EXPECT_EQ(feld->FSymbFest, 150);
    Grab(Shown(), QStringLiteral("ghs-dialog-fest"));
    Main()->AcEditUndo->trigger();
    QApplication::processEvents();
    // Comparing the whole section shows that undo restores every stored property, not just the
    // size.
    EXPECT_EQ(FieldSection(), neuRecord);

    // Printed: the diamonds stand in the first label, drawn as the field paints itself.
    const QString pdf = Root + "ghs-dialog.pdf";
    ASSERT_TRUE(PrintToPdf(pdf));
    const QImage grau = Rasterise(pdf, Root + "ghs-dialog");
    // A second rendering in colour is needed because Red can't match grey pixels, whose three
    // channels are equal.
    const QImage farbe = Rasterise(pdf, Root + "ghs-dialog-farbe", false);
    ASSERT_FALSE(grau.isNull());
    ASSERT_FALSE(farbe.isNull());
    EXPECT_GT(DrawnFieldSupport::InkColumns(farbe, LabelRect(0), Red), 50);
    EXPECT_EQ(DrawnFieldSupport::InkColumns(farbe, LabelRect(1), Red), 0);
    // Fetched again from the document, since the pointer taken before the undo may no longer be
    // the current field.
    feld = FieldsOf<TFeldCLP_GHS>().front();
    int32_t dunkel = 0, anders = 0;
    Grab(ComparePainted(grau, feld, dunkel, anders), QStringLiteral("ghs-dialog-gemalt"));
    Grab(farbe, QStringLiteral("ghs-dialog-druck"));
    EXPECT_GT(dunkel, 1000);
    // About 3 % may differ: with 3000 dark pixels the limit is 100, so at most 99.
    EXPECT_LT(anders, dunkel / 30);

    const QString datei = LayoutFolder + "GhsDialog.kvl";
    SaveAs(datei);
    ASSERT_TRUE(QFileInfo(datei).isFile());
    Stop();
    Start({"-file=" + datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    // The size change was undone before saving, so the reopened file must give the record of the
    // new field.
    EXPECT_EQ(FieldSection(), neuRecord);
}

} // namespace

} // namespace CLPGHSDialogRoadTest
