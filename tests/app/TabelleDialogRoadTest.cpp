// A table edited through its dialog in the main window: drawn on the canvas, given a column,
// rows and a red separator line, read back from the design view and the printed label, changed
// through the field's page menu, undone, saved and reopened.
#include "../tables/TabelleEditSupport.h"
#include "DrawnFieldSupport.h"

#include "controls/MyTabCtrls.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_DlgButtons.h"
#include "tables/Qor_FeldTabelle.h"
#include "tables/ui/Qor_FeldTabelleDlg.h"
#include "tables/ui/Qor_Frame_TabInhalte.h"
#include "tables/ui/Qor_Frame_TabSpalten.h"
#include "tables/ui/Qor_Frame_Tabelle.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

namespace TabelleDialogRoadTest {

using DrawnFieldSupport::Sheet3x8;

namespace {

using TabelleEditSupport::TypeInCell;

// Both limits matter: pure red (255, 0, 0) passes, while a half-blended pink (255, 128, 128) fails
// on green and blue, so the soft edges of a red line are not counted.
bool Red(QRgb C)
{
    return qRed(C) > 180 && qGreen(C) < 90 && qBlue(C) < 90;
}

class TabelleDialogRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldTabelle>
{
protected:
    void SetUp() override
    {
        TDialogRoadFixture::SetUp();
        StartAt(400);
    }
};

TEST_F(TabelleDialogRoad, TableBuiltInItsDialogIsDrawnPrintedUndoneAndReopened)
{
    TUndoRedo* undo = GetUndoRedo();
    // Later checks are relative to this count. Undo items are numbered from 0, so UndoItem(steps)
    // is the first step this test adds and UndoItem(steps + 1) the second.
    const int32_t steps = undo->UndoCount();
    // Set before the drag, because the dialog is opened and finished by the time Drag returns. The
    // script has to end with a button that closes the dialog.
    Script = [this](TDlgFeldTabelle* F) {
        EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        F->PageControl1->SetActivePageIndex(TDlgFeldTabelle::PageSpalten);
        F->FraTabSpalten->EdtTitel->setFocus();
        QTest::keyClicks(F->FraTabSpalten->EdtTitel, QStringLiteral("Artikel"));
        F->FraTabSpalten->BtnSpHinzufuegen->click();
        // The edit is not cleared first, so adding the column must leave it ready for a fresh
        // title. Otherwise the check that column 1 is titled exactly "Preis" fails.
        QTest::keyClicks(F->FraTabSpalten->EdtTitel, QStringLiteral("Preis"));
        Grab(F, QStringLiteral("tabelle-dialog-spalten"));
        F->PageControl1->SetActivePageIndex(TDlgFeldTabelle::PageInhalte);
        // Both rows have to exist before text is typed into rows 0 and 1. The later count of
        // exactly 2 also shows that a new table starts without content rows.
        F->FraTabInhalte->BtnZeileAnfuegen->click();
        F->FraTabInhalte->BtnZeileAnfuegen->click();
        TypeInCell(F->FraTabInhalte, 0, 0, QStringLiteral("Äpfel"));
        TypeInCell(F->FraTabInhalte, 0, 1, QStringLiteral("1,99"));
        TypeInCell(F->FraTabInhalte, 1, 0, QStringLiteral("Birnen"));
        TypeInCell(F->FraTabInhalte, 1, 1, QStringLiteral("2,49"));
        Grab(F, QStringLiteral("tabelle-dialog-inhalte"));
        F->PageControl1->SetActivePageIndex(TDlgFeldTabelle::PageGitterlinien);
        TFraTabGitterlinien::TLinie& trenn = F->FraTabGitterlinien->VertTrenn;
        trenn.FIDicke->SetFocus();
        // Selecting everything makes the typed value replace the present one instead of being
        // added to it.
        trenn.FIDicke->SelectAll();
        // The decimal comma is part of the check: "0,5" has to arrive as tliDicke 5, so the table
        // holds tenths of the unit typed here.
        QTest::keyClicks(trenn.FIDicke->Edit(), QStringLiteral("0,5"));
        QTest::keyClick(trenn.FIDicke->Edit(), Qt::Key_Return);
        // Answers the colour question without a second dialog, so it must be in place before
        // BtnClick. Color carries red in its lowest byte: 0x000000FF with Alpha 255 is read back
        // from the table as the ARGB value 0xFFFF0000.
        F->FraTabGitterlinien->ColorQuery = [](uint32_t& Color, uint8_t& Alpha) {
            Color = 0x000000FF;
            Alpha = 255;
            return true;
        };
        trenn.CBFarbe->BtnClick();
        Grab(F, QStringLiteral("tabelle-dialog-gitterlinien"));
        // These pages are only shown and grabbed. Nothing is entered on them, so the values
        // checked afterwards also show that visiting a page changes nothing.
        for (int32_t page :
             {TDlgFeldTabelle::PageTabelle, TDlgFeldTabelle::PageSpKoepfe, TDlgFeldTabelle::PageZellen,
              TDlgFeldTabelle::PageZwischenraeume, TDlgFeldTabelle::PageSchrift,
              TDlgFeldTabelle::PageRahmenFuellung, TDlgFeldTabelle::PageSchatten,
              TDlgFeldTabelle::PageLageGroesse, TDlgFeldTabelle::PageEinrastpunkt}) {
            F->PageControl1->SetActivePageIndex(page);
            Grab(F, QStringLiteral("tabelle-dialog-seite-%1").arg(page));
        }
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    Main()->AcFelderTabelle->trigger();
    Drag(50, 50, 550, 300);
    auto* feld = dynamic_cast<TQor_FeldTabelle*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeldTabelle"});
    // Drawing the table and all the entries in its dialog make up a single undo step.
    ASSERT_EQ(undo->UndoCount(), steps + 1);
    EXPECT_EQ(undo->UndoItem(steps)->FText, QStringLiteral("neu"));
    ASSERT_EQ(feld->SpAnzahl(), 2);
    EXPECT_EQ(feld->GetSpalte(1)->Titel(), QStringLiteral("Preis"));
    ASSERT_EQ(feld->AnzZeilen(), 2);
    // Inhalt is asked by column and lists that column's rows, whereas TypeInCell takes the row
    // first: cell (1, 0) is the second entry of Inhalt(0).
    EXPECT_EQ(*feld->Inhalt(0), (QStringList{"Äpfel", "Birnen"}));
    EXPECT_EQ(*feld->Inhalt(1), (QStringList{"1,99", "2,49"}));
    EXPECT_EQ(feld->VertTrenn()->tliDicke, 5);
    EXPECT_EQ(feld->VertTrenn()->tliFarbe, 0xFFFF0000u);

    // In the design view every cell holds text where the layout puts it, and the red line
    // stands between the columns.
    TGPBitmap bmp(10, 10, PixelFormat32bppARGB);
    TMyGraphics g(&bmp);
    // Uses the field's rectangle in the view, so that the resulting positions can be passed to At
    // and CountIn.
    const TTabLayout l = feld->Layout(&g, feld->TabellenRect(feld->WinRect()));
    ASSERT_EQ(l.W.size(), 2u);
    ASSERT_EQ(l.H.size(), 2u);
    QImage view = Shown();
    Grab(view, QStringLiteral("tabelle-dialog-ansicht"));
    // Top of the first content row: below the column heads and one vertical gap.
    const float y0 = l.T.Y + feld->SpKHoeheAkt() + feld->VertAbstand();
    const auto dark = [](QRgb C) { return qGray(C) < 100; };
    QPoint ink;
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 2; ++c) {
            // Stepping by W[0] and H[0] holds for two columns and two rows, where only the first
            // one lies before the second. A third would need the sum of the sizes before it.
            const TGPRectF cell{l.T.X + c * (l.W[0] + feld->HorzAbstand()),
                                y0 + r * (l.H[0] + feld->VertAbstand()), l.W[size_t(c)], l.H[size_t(r)]};
            EXPECT_GT(CountIn(view, cell, dark), 20) << r << "," << c;
            // A dark pixel of the cell's text.
            const QPoint a = At(cell.X, cell.Y), b = At(cell.X + cell.Width, cell.Y + cell.Height);
            // The inset of 2 pixels keeps cell borders out of the search. Both loops stop once ink
            // is set, so the first dark pixel found is kept through the remaining cells.
            for (int y = a.y() + 2; y < b.y() - 2 && ink.isNull(); ++y)
                for (int x = a.x() + 2; x < b.x() - 2 && ink.isNull(); ++x)
                    if (dark(view.pixel(x, y)))
                        ink = QPoint(x, y);
        }
    // The separator stands in the middle of the gap between the two columns.
    const float grenze = l.T.X + l.W[0] + feld->HorzAbstand() / 2;
    // A strip 8 units to either side of the separator must hold red. The next check is the
    // counterpart: the inside of the first cell, 10 units in from its sides, must hold none.
    EXPECT_GT(CountIn(view, TGPRectF{grenze - 8, y0, 16, l.H[0] + l.H[1]}, Red), 40);
    EXPECT_EQ(CountIn(view, TGPRectF{l.T.X + 10, y0, l.W[0] - 20, l.H[0]}, Red), 0);
    EXPECT_TRUE(ClickSelects(feld, ink));
    // The record of the new table, which undoing the next change has to restore byte for byte.
    const QByteArray neuRecord = FieldSection();

    // "&Eigenschaften" → "Zellen": sunken cell frames add their dark edges.
    const int32_t darkBefore = int32_t(InkOf(feld).size());
    // Emptied so that the list shows only the dialog opened through the page menu.
    Opened.clear();
    Script = [](TDlgFeldTabelle* F) {
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), TDlgFeldTabelle::PageZellen);
        F->FraTabZellen->RBRahmenTief->click();
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    OpenPage(QStringLiteral("Zellen"));
    EXPECT_EQ(Opened, QStringList{"DlgFeldTabelle"});
    ASSERT_EQ(undo->UndoCount(), steps + 2);
    EXPECT_EQ(undo->UndoItem(steps + 1)->FText, QStringLiteral("geändert"));
    Grab(Shown(), QStringLiteral("tabelle-dialog-vertieft"));
    EXPECT_GT(int32_t(InkOf(feld).size()), darkBefore + 200);
    const QByteArray tiefRecord = FieldSection();
    Main()->AcEditUndo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(FieldSection(), neuRecord);
    Main()->AcEditRedo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(FieldSection(), tiefRecord);

    // Printed, the first label shows the table as it paints itself.
    const QString pdf = Root + "tabelle-dialog.pdf";
    ASSERT_TRUE(PrintToPdf(pdf));
    const QImage page = Rasterise(pdf, Root + "tabelle-dialog");
    ASSERT_FALSE(page.isNull());
    // Undo and redo may have put another object in the field's place, so the pointer is fetched
    // again instead of being reused.
    feld = FieldsOf<TQor_FeldTabelle>().front();
    int32_t dunkel = 0, anders = 0;
    Grab(ComparePainted(page, feld, dunkel, anders), QStringLiteral("tabelle-dialog-gemalt"));
    Grab(page, QStringLiteral("tabelle-dialog-druck"));
    EXPECT_GT(dunkel, 1000);
    // The limit grows with the ink: of 2000 dark pixels, fewer than 50 may differ.
    EXPECT_LT(anders, dunkel / 40);
    EXPECT_EQ(DrawnFieldSupport::InkColumns(page, LabelRect(1)), 0);

    const QString datei = LayoutFolder + "TabelleDialog.kvl";
    SaveAs(datei);
    ASSERT_TRUE(QFileInfo(datei).isFile());
    // Ends the first run, so the record compared below can come only from the saved file. Pointers
    // such as feld and undo must not be used from here on.
    Stop();
    Start({"-file=" + datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), tiefRecord);
}

TEST_F(TabelleDialogRoad, ACancelledNewTableIsDeleted)
{
    // Discarding the dialog of a table just drawn has to remove the field itself, not merely its
    // settings.
    Script = [](TDlgFeldTabelle* F) { F->FraDlgButtons->BtnVerwerfen->click(); };
    Main()->AcFelderTabelle->trigger();
    Drag(50, 50, 550, 300);
    EXPECT_EQ(Opened, QStringList{"DlgFeldTabelle"});
    EXPECT_TRUE(FieldsOf<TQor_FeldTabelle>().empty());
}

} // namespace

} // namespace TabelleDialogRoadTest
