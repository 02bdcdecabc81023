// Form fields in the main window: drawn with the canvas, seen and selected in the design view,
// moved and undone, saved, reopened and printed; a layout with a star, a board and a stripe.
#include "DrawnFieldSupport.h"

#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fields/FeldForm.h"
#include "fields/RahmenLinie.h"
#include "fills/LineStuff.h"
#include "platform/print/SystemPrinters.h"

#include <QtCore/QFileInfo>

namespace FeldFormMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// Forms() gathers the form fields anew on each call, so the tests call it again after an undo or a
// restart instead of relying on a pointer taken earlier.
class FormFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TFeldForm*> Forms() const { return FieldsOf<TFeldForm>(); }
};

TEST_F(FormFixture, ADrawnFormIsSeenSelectedMovedSavedReopenedAndPrinted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderForm->isVisible());
    EXPECT_EQ(Main()->AcFelderForm->text(), QStringLiteral("Neue For&m"));
    Main()->AcFelderForm->trigger();
    // The drag spans 650 - 50 = 600 units across and 300 - 50 = 250 down. The width check below
    // and the printed column count both go back to these 600 units.
    Drag(50, 50, 650, 300);
    auto* Feld = dynamic_cast<TFeldForm*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    // no dialog: the field stays as drawn, a rectangle with a red outline and a green fill
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_EQ(Feld->FormTyp(), ftRechteck);
    EXPECT_TRUE(Feld->DoOuterFill());
    EXPECT_FLOAT_EQ(Feld->OuterFill()->LineWidth(), 3.0f);
    EXPECT_NEAR(Feld->Width(), 600, 15);
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    const QImage Shown = Canvas()->grab().toImage();
    // The sample lies halfway across and 200 units below the top edge of a field about 250 high,
    // so it reads the fill and not the outline.
    const QRgb Mitte = Shown.pixel(Pixel(int32_t(Feld->PosX() + Feld->Width() / 2), int32_t(Feld->PosY() + 200)));
    EXPECT_GT(qGreen(Mitte), 100);
    EXPECT_LT(qRed(Mitte), 60);

    // a move, undone and redone
    const int32_t ID = Feld->ID();
    const float X = Feld->PosX();
    Main()->AcFelderPfeil->trigger();
    // The drag starts at (300, 150), inside the field drawn from (50, 50) to (650, 300), and goes
    // 30 right and 20 down. The current field must still be Feld, which shows that the drag moved
    // it and drew no second one. Asking for more than 10 units leaves room for rounding.
    Drag(300, 150, 330, 170);
    ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
    EXPECT_GT(Feld->PosX(), X + 10);
    Main()->AcEditUndo->trigger();
    // After undo and redo the field is looked up by its ID, so the test does not depend on the
    // same object surviving either step.
    EXPECT_FLOAT_EQ(GetFelder()->Find(ID)->PosX(), X);
    Main()->AcEditRedo->trigger();
    Feld = dynamic_cast<TFeldForm*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    EXPECT_GT(Feld->PosX(), X + 10);

    // copied and pasted with its board line; the paste undone
    Feld->SetTafelLinien(true);
    Feld->SetTLDicke(7.5f);
    Feld->SetTLFarbe(0xFF123456u);
    Main()->AcEditCopy->trigger();
    Main()->AcEditPaste->trigger();
    ASSERT_EQ(Forms().size(), 2u);
    // Original and copy must both carry the three values, so the loop needs no assumption about
    // which of them comes first.
    for (TFeldForm* F : Forms()) {
        EXPECT_TRUE(F->TafelLinien());
        EXPECT_FLOAT_EQ(F->TLDicke(), 7.5f);
        EXPECT_EQ(F->TLFarbe(), 0xFF123456u);
    }
    Main()->AcEditUndo->trigger();
    ASSERT_EQ(Forms().size(), 1u);
    Feld = Forms().front();

    const QString Datei = LayoutFolder + "Form.kvl";
    // Taken while the first session still runs, because Stop() ends it. The reopened layout must
    // give the same bytes.
    const QByteArray Vorher = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    // Feld still points into the session just stopped and must not be used from here on; the
    // checks go through Forms() instead.
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(FieldSection(), Vorher);
    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    const QString Pdf = Root + "form.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const QImage Seite = Rasterise(Pdf, Root + "form");
    ASSERT_FALSE(Seite.isNull());
    // in the first label, about as wide as the field; nothing in the second
    EXPECT_NEAR(InkColumns(Seite, LabelRect(0)), 600, 20);
    EXPECT_EQ(InkColumns(Seite, LabelRect(1)), 0);
}

TEST_F(FormFixture, ALayoutWithAStarABoardAndAStripeOpensAndRenders)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    Main()->SetAktBereich(Bereich);
    // Offsets count from the corner of the area's paint rectangle. The active layer receives the
    // new field, and the returned pointer is used only to set it up further.
    auto Add = [&](TFormTyp Kind, float X, float Y, float W, float H) {
        auto* F = new TFeldForm(Bereich, nullptr, Bereich->PaintRect().X + X, Bereich->PaintRect().Y + Y);
        F->SetWidth(W);
        F->SetHeight(H);
        F->RahmenForm()->SetForm(Kind);
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
        return F;
    };
    // The three fields do not overlap: the star ends at x = 320, the board starts at 360 and ends
    // at y = 170, and the stripe starts at y = 200. Ink found in one field's place is therefore
    // not a neighbour's.
    Add(ftStern, 20, 20, 300, 300)->SetText(QStringLiteral("Neu"));
    Add(ftErhTafel, 360, 20, 300, 150);
    TFeldForm* Streifen = Add(ftDiagStreifen, 360, 200, 300, 150);
    Streifen->SetText(QStringLiteral("Aktion"));
    const QString Datei = LayoutFolder + "Formen.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    const QByteArray Vorher = FieldSection();
    Stop();

    Start({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    ASSERT_EQ(Forms().size(), 3u);
    EXPECT_EQ(FieldSection(), Vorher);
    // The area is fetched again because Bereich came from the layout of the stopped session.
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    // Lets the resize and the zoom take effect before InkOf looks at the canvas.
    QApplication::processEvents();
    for (TFeldForm* F : Forms()) {
        // Names the kind in a failure message; the check does not abort, so the remaining forms
        // are still examined.
        SCOPED_TRACE(F->FormTyp());
        EXPECT_GT(InkOf(F).size(), 100u);
    }
}


// With QOR_FORM_PAGE naming a folder: a layout with every kind with a text, both boards and the
// stripe in its four corners, saved there with the design view and its printed page as pictures.
TEST_F(FormFixture, EveryKindOnOnePageForLookingAt)
{
    const QString Ziel = QString::fromLocal8Bit(qgetenv("QOR_FORM_PAGE"));
    // An unset variable and an empty one both end here, before the application is started.
    if (Ziel.isEmpty())
        GTEST_SKIP() << "set QOR_FORM_PAGE to a folder";
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet([](const TEtikettenBlatt& B) {
        return B.FEtikett1->FSpalten == 1 && B.FEtikett1->FReihen == 2 && B.FEtikett1->FBreite == 2100;
    }, 100), nullptr);
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    Main()->SetAktBereich(Bereich);
    int32_t Zelle = 0;
    auto Add = [&](TFormTyp Kind, const QString& Text) {
        // Six cells to a row, with 30 units between fields of 300 by 200. Cell 7 gives X = 60 + 1
        // * 330 = 390 and Y = 60 + 1 * 230 = 290. The division must stay in integers, or the rows
        // would slant. The last column ends at 60 + 5 * 330 + 300 = 2010, inside the label width
        // of 2100.
        const float X = float(60 + Zelle % 6 * 330), Y = float(60 + Zelle / 6 * 230);
        ++Zelle;
        auto* F = new TFeldForm(Bereich, nullptr, Bereich->PaintRect().X + X, Bereich->PaintRect().Y + Y);
        F->SetWidth(300);
        F->SetHeight(200);
        F->RahmenForm()->SetForm(Kind);
        F->SetText(Text);
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
        return F;
    };
    for (TFormTyp Kind : FormTypListOrder)
        if (Kind != ftDiagStreifen)
            Add(Kind, FormTypName(Kind));
    Add(ftStern3D, FormTypName(ftStern3D));
    for (TFormDStrPos Pos : {fdspObenLinks, fdspObenRechts, fdspUntenLinks, fdspUntenRechts})
        Add(ftDiagStreifen, QStringLiteral("Streifen"))->SetDStrPosition(Pos);
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(100);
    QApplication::processEvents();
    // update() only schedules a repaint; the processEvents() after it carries that out before the
    // grab.
    Canvas()->update();
    QApplication::processEvents();
    // save() returns false when the folder cannot be written to, so a wrong path stops the test
    // here.
    ASSERT_TRUE(Canvas()->grab().toImage().save(Ziel + "/formen-ansicht.png"));
    SaveAs(Ziel + "/formen.kvl");
    ASSERT_TRUE(PrintToPdf(Ziel + "/formen.pdf"));
    // The page only has to rasterise; its pixels are not compared with anything.
    ASSERT_FALSE(Rasterise(Ziel + "/formen.pdf", Ziel + "/formen-druck").isNull());
}

} // namespace

} // namespace FeldFormMainTest
