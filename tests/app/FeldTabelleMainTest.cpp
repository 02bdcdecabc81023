// Table fields in the main window: drawn with the canvas, opened from a saved layout, seen and
// selected in the design view, copied, undone, saved, reopened and printed.
#include "DrawnFieldSupport.h"

#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fills/Fuellungen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/SystemPrinters.h"
#include "tables/Qor_FeldTabelle.h"

#include <QtCore/QFileInfo>

namespace FeldTabelleMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// Checks table fields in the main window along two ways: one drawn with the mouse and confirmed in
// its dialog, one built by AddTabelle, saved and opened again. AddTabelle gives every cell a text
// computed from its row and column, so the tests can tell that cells kept their place through
// saving, copying and pasting. The field section taken before the restart is the reference for the
// reopened table and again after the paste is undone. The print is compared with the same table
// painted into an image.
class TabelleFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TQor_FeldTabelle*> Tabellen() const
    {
        return FieldsOf<TQor_FeldTabelle>();
    }

    // A table of three columns (fixed, relative, automatic) and four rows in the first label.
    TQor_FeldTabelle* AddTabelle()
    {
        TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
        Main()->SetAktBereich(Bereich);
        auto* T = new TQor_FeldTabelle(Bereich, nullptr, Bereich->PaintRect().X + 40, Bereich->PaintRect().Y + 40);
        T->SetWidth(600);
        T->SetHeight(280);
        // A new table already has one column, so two more make three.
        T->AddSpalte();
        T->AddSpalte();
        // The rows exist before the cells are filled below.
        T->SetAnzZeilen(4);
        const TTabSpBreite Regeln[] = {tsbFest, tsbRelativ, tsbAuto};
        for (int32_t C = 0; C < 3; ++C) {
            TTabSpalte* S = T->GetSpalte(C);
            S->SetTitel(QStringLiteral("Spalte %1").arg(C + 1));
            S->SetBreite(Regeln[C]);
            S->SetBreiteRelativ(0);
            S->Fuellung()->Reset(0xFF202020u, true);
            // The column comes first in SetZelle, while the text counts along the rows: column 1,
            // row 2 holds 2 * 3 + 1 = 7, and the last cell, column 2, row 3, holds 11. No number
            // occurs twice.
            for (int32_t R = 0; R < 4; ++R)
                T->SetZelle(C, R, QStringLiteral("Wert %1").arg(R * 3 + C));
        }
        T->SetInhEffekt(ieRahmen);
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(T);
        return T;
    }
};

TEST_F(TabelleFixture, ADrawnTableHasOneColumnAndItsHeaderRow)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderTabelle->isVisible());
    EXPECT_EQ(Main()->AcFelderTabelle->text(), QStringLiteral("Neue T&abelle"));
    // The drawn table opens its dialog, confirmed at once.
    QStringList Opened;
    // Must stand before the drag that opens the dialog. It notes the names in Opened, which is
    // declared first and so outlives it.
    DrawnFieldSupport::TConfirmDialogs Confirm(Opened);
    Main()->AcFelderTabelle->trigger();
    Drag(50, 50, 650, 300);
    auto* Feld = dynamic_cast<TQor_FeldTabelle*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeldTabelle"});
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_EQ(Feld->SpAnzahl(), 1);
    // The header row is not counted: it is shown although the table has no rows yet.
    EXPECT_EQ(Feld->AnzZeilen(), 0);
    EXPECT_TRUE(Feld->SpKZeigen());
    EXPECT_NEAR(Feld->Width(), 600, 15);
    // the header cell's grey blend shows, and a click on it selects the table
    const std::vector<QPoint> Ink = InkOf(Feld, [](QRgb C) { return qGray(C) < 200; });
    ASSERT_GT(Ink.size(), 200u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    // One undo takes away the whole table, so drawing it and confirming the dialog are a single
    // step.
    Main()->AcEditUndo->trigger();
    EXPECT_TRUE(Tabellen().empty());
}

TEST_F(TabelleFixture, ASavedTableOpensIsSeenSelectedCopiedAndPrinted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    AddTabelle();
    const QString Datei = LayoutFolder + "Tabelle.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    const QByteArray Vorher = FieldSection();
    // Leaves a copy of the layout for viewing only when the variable is set; the checks are the
    // same either way.
    if (const QByteArray Grabs = qgetenv("QOR_ROAD_GRABS"); !Grabs.isEmpty())
        QFile::copy(Datei, QString::fromLocal8Bit(Grabs) + QStringLiteral("/tabelle.kvl"));
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    ASSERT_EQ(Tabellen().size(), 1u);
    EXPECT_EQ(FieldSection(), Vorher);
    TQor_FeldTabelle* Feld = Tabellen().front();
    ASSERT_EQ(Feld->SpAnzahl(), 3);
    // The last cell, read by column and then row: 3 * 3 + 2 = 11.
    EXPECT_EQ(Feld->Inhalt(2)->at(3), QStringLiteral("Wert 11"));
    // The area belongs to the newly opened layout, so it is set again after the restart.
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    QApplication::processEvents();
    const std::vector<QPoint> Ink = InkOf(Feld);
    Grab(Canvas(), QStringLiteral("tabelle-ansicht"));
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    // copied and pasted with its cells, the paste undone
    Main()->AcEditCopy->trigger();
    Main()->AcEditPaste->trigger();
    ASSERT_EQ(Tabellen().size(), 2u);
    // Original and copy have to agree in column count and in the cell at column 1, row 2.
    for (TQor_FeldTabelle* T : Tabellen()) {
        EXPECT_EQ(T->SpAnzahl(), 3);
        EXPECT_EQ(T->Inhalt(1)->at(2), QStringLiteral("Wert 7"));
    }
    Main()->AcEditUndo->trigger();
    ASSERT_EQ(Tabellen().size(), 1u);
    // With the paste undone, the section must again equal the one taken before the file was
    // closed.
    EXPECT_EQ(FieldSection(), Vorher);

    // printed into the first label only, as the label painted into an image shows it
    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    const QString Pdf = Root + "tabelle.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "tabelle");
    ASSERT_FALSE(Seite.isNull());
    const TGPRectF L0 = LabelRect(0);
    // The field is 600 units wide; the lower bound leaves room for columns without ink.
    EXPECT_GT(InkColumns(Seite, L0), 500);
    EXPECT_EQ(InkColumns(Seite, LabelRect(1)), 0);

    int32_t Dunkel = 0, Anders = 0;
    // Fills both counters and returns the painted image for the grab below.
    const QImage Gemalt = ComparePainted(Seite, Feld, Dunkel, Anders);
    Grab(Seite, QStringLiteral("tabelle-druck"));
    Grab(Gemalt, QStringLiteral("tabelle-gemalt"));
    EXPECT_GT(Dunkel, 10000);
    // At most about two percent may differ: 10001 dark pixels allow 199. The minimum checked
    // before keeps an almost empty page from passing on a tiny count.
    EXPECT_LT(Anders, Dunkel / 50);
}

} // namespace

} // namespace FeldTabelleMainTest
