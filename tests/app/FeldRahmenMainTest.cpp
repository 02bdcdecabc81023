// Frame fields in the main window: drawn with the canvas, seen and selected in the design view,
// moved and undone, copied, saved, reopened and printed; a layout holding every painted kind.
#include "DrawnFieldSupport.h"
#include "MetafileBytes.h"

#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fields/FeldRahmen.h"
#include "fields/RahmenLinie.h"
#include "fields/ShapeStuff.h"
#include "platform/print/SystemPrinters.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QThread>

namespace FeldRahmenMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// Draws, edits and prints frame fields in the main window, and builds a layout with the painted
// kinds side by side. The drawing tests work with mouse gestures and read the result from the
// current field, the canvas ink and the hint line. The other two fill the first label directly
// through AddEveryKind, which needs that label to be the current area first. Saving is checked by
// comparing the field section before Stop with the one after a new Start. Field and area pointers
// end with Stop, so they are looked up again afterwards.
class RahmenFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TFeldRahmen*> Rahmen() const
    {
        return FieldsOf<TFeldRahmen>();
    }

    // One frame of each painted kind in the first label, as a user would set them up.
    void AddEveryKind(TLayoutBereich* Bereich, float Breite, float Hoehe, int32_t Spalten)
    {
        // Running cell number, filling the grid row by row. With a width of 120, a height of 110
        // and 5 columns, cell 6 lands in column 1, row 1: X = 20 + 1 * 140 = 160 and Y = 20 + 1 *
        // 130 = 150.
        int32_t Zelle = 0;
        auto Add = [&](TRahmenType Kind) {
            const float X = float(20 + Zelle % Spalten * (Breite + 20));
            const float Y = float(20 + Zelle / Spalten * (Hoehe + 20));
            ++Zelle;
            // X and Y count from the label's corner, so the origin of its paint rectangle is
            // added.
            auto* F = new TFeldRahmen(Bereich, nullptr, Bereich->PaintRect().X + X, Bereich->PaintRect().Y + Y);
            F->SetWidth(Breite);
            F->SetHeight(Hoehe);
            F->SetRahmenType(Kind);
            // The field joins the active layer here; the caller sets the details of its kind
            // afterwards through the returned pointer.
            dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
            return F;
        };
        Add(rtLinien);
        Add(rtBild)->SetBilderRahmenType(brtErhoben);
        Add(rtBild)->SetBilderRahmenType(brtVertieft);
        TFeldRahmen* Font = Add(rtSymbol);
        Font->SFontCharH()->SetFontName(QStringLiteral("DejaVu Sans"));
        Font->SFontCharH()->SetChar(QChar(0x2605));
        Font->SFontCharH()->SetFontColor(0xFFC00000u);
        // Sizes follow the frame height so that symbols suit both callers: 110 gives 2.75, 300
        // gives 7.5.
        Font->SFontCharH()->SetFontSize(Hoehe / 40);
        Font->SetSVarGroesse(rsvIKleiner);
        // a metafile of a filled square in its top left corner and a ring: turned sides mirror it
        TMetaWriter Body;
        Body.Record(39, {1, 0, 0x00008000, 0});
        Body.Record(37, {1});
        // Both boxes lie off centre in the 100 by 80 picture, one from 0 to 40, the other from 30
        // to 95 across and 30 to 75 down, so a mirrored copy looks different from the original.
        Body.Record(43, {0, 0, 40, 40});
        Body.Record(42, {30, 30, 95, 75});
        Body.Record(14, {0, 16, 20});
        TFeldRahmen* Meta = Add(rtSymbol);
        Meta->SetSymbolArt(rsaEMFImage);
        // The casts cut off the fraction: a height of 110 gives 13 and 11, a height of 300 gives
        // 37 and 30.
        Meta->CreateMetaInfoH(EmfOf(Body, 100, 80, 6), int32_t(Hoehe / 8), int32_t(Hoehe / 10));
        Meta->SetSVarGroesse(rsvWKleiner);
        TFeldRahmen* Shape = Add(rtSymbol);
        Shape->SetSymbolArt(rsaShape);
        Shape->SShapeInfoH()->SetWidth(30);
        Shape->SShapeInfoH()->SetHeight(30);
        Shape->SetSVarGroesse(rsvKleiner);
        TFeldRahmen* Fix = Add(rtSymbol);
        Fix->SetSymbolArt(rsaShape);
        Fix->SShapeInfoH()->SetWidth(24);
        Fix->SShapeInfoH()->SetHeight(16);
        Fix->SetSFixAbstand(true);
        Fix->SetSVarGroesse(rsvWGroesser);
        Add(rtMuster);
        TFeldRahmen* Bunt = Add(rtMuster);
        // A new pattern frame already has a first motif, which is changed in place.
        TRMusterInfo* M = Bunt->MusterInfos()->GetInfo(0);
        M->SetColored(true);
        M->SetColorWidth(40);
        M->SetDicke(6);
        // Copied after the first motif is complete, so the second shares its colouring, colour
        // width 40 and thickness 6 and differs only in distance and type.
        auto Zweites = std::make_unique<TRMusterInfo>(*M);
        Zweites->SetAbstand(10);
        Zweites->SetTyp(rmType3);
        // Hands the second motif over to the list; Zweites is empty from here on.
        Bunt->MusterInfos()->Add(std::move(Zweites));
    }
};

// A new frame dragged over the label's margins ends at the label's inner size; the hint line
// says so while the drag passes that size, and not before.
TEST_F(RahmenFixture, ANewFrameDraggedPastTheMarginsIsToldItsLargestSize)
{
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    const TGPRectF I = GetLayout()->GetLayoutEtikett1()->InnerRect();
    // The last drag spans 10 to 690 and 10 to 360, that is 680 by 350. Only a label whose inner
    // size is smaller both ways makes the limit take effect.
    ASSERT_LT(I.Width, 680);
    ASSERT_LT(I.Height, 350);
    const QLocale L;
    // Lengths are in tenths of a millimetre, hence the division: 640 becomes 64.00, with the
    // decimal sign of the default locale as in the hint line.
    const QString Limit = L.toString(I.Width / 10.0, 'f', 2) + QStringLiteral(" × ") +
                          L.toString(I.Height / 10.0, 'f', 2) + QStringLiteral(" mm");
    Main()->AcFelderRahmen->trigger();
    // The drag is sent in single events because the hint has to be read while the button is still
    // held, first at 290 by 140, then past the limit.
    Mouse(QEvent::MouseMove, Pixel(10, 10), Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, Pixel(10, 10), Qt::LeftButton);
    Mouse(QEvent::MouseMove, Pixel(300, 150), Qt::LeftButton);
    EXPECT_TRUE(HintLineText.contains(QStringLiteral("Ziehen legt die Größe fest"))) << HintLineText.toStdString();
    EXPECT_FALSE(HintLineText.contains(Limit)) << HintLineText.toStdString();
    Mouse(QEvent::MouseMove, Pixel(690, 360), Qt::LeftButton);
    EXPECT_TRUE(HintLineText.contains(QStringLiteral("höchstens ~") + Limit)) << HintLineText.toStdString();
    Mouse(QEvent::MouseButtonRelease, Pixel(690, 360), Qt::NoButton);
    TFeldBasis* Feld = Main()->EditHelper()->GetAktFeld();
    ASSERT_NE(Feld, nullptr);
    // The size must be the inner size itself, not merely close to it, although the mouse went
    // further.
    EXPECT_FLOAT_EQ(Feld->Width(), I.Width);
    EXPECT_FLOAT_EQ(Feld->Height(), I.Height);
}

TEST_F(RahmenFixture, ADrawnFrameIsSeenSelectedMovedSavedReopenedAndPrinted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderRahmen->isVisible());
    EXPECT_EQ(Main()->AcFelderRahmen->text(), QStringLiteral("Neuer &Rahmen"));
    Main()->AcFelderRahmen->trigger();
    Drag(50, 50, 650, 300);
    auto* Feld = dynamic_cast<TFeldRahmen*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    // no dialog: the new frame of three lines
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_EQ(Feld->RahmenType(), rtLinien);
    EXPECT_EQ(Feld->LinienInfos()->Count(), 3);
    // The drag runs from 50 to 650, which makes 600, with 15 units of tolerance.
    EXPECT_NEAR(Feld->Width(), 600, 15);
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    // a move, undone and redone
    const int32_t ID = Feld->ID();
    const float X = Feld->PosX();
    // Back to the arrow tool, so that the next drag moves the selected field and does not draw
    // another.
    Main()->AcFelderPfeil->trigger();
    Drag(300, 150, 330, 170);
    ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
    EXPECT_GT(Feld->PosX(), X + 10);
    Main()->AcEditUndo->trigger();
    // Looked up by its ID after undo and redo, so the checks do not depend on the object staying
    // the same.
    EXPECT_FLOAT_EQ(GetFelder()->Find(ID)->PosX(), X);
    Main()->AcEditRedo->trigger();
    Feld = dynamic_cast<TFeldRahmen*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);

    // copied and pasted with its kind's values; the paste undone
    Feld->SetRahmenType(rtMuster);
    Feld->MusterInfos()->GetInfo(0)->SetLaenge(60);
    Main()->AcEditCopy->trigger();
    Main()->AcEditPaste->trigger();
    ASSERT_EQ(Rahmen().size(), 2u);
    for (TFeldRahmen* F : Rahmen()) {
        EXPECT_EQ(F->RahmenType(), rtMuster);
        EXPECT_FLOAT_EQ(F->MusterInfos()->GetInfo(0)->Laenge(), 60);
    }
    // Kind and length were set directly on the field, so the paste is the latest step and one undo
    // removes just the copy.
    Main()->AcEditUndo->trigger();
    ASSERT_EQ(Rahmen().size(), 1u);

    const QString Datei = LayoutFolder + "Rahmen.kvl";
    // Taken after the paste is undone and before saving: the state the reopened file has to match.
    const QByteArray Vorher = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(Rahmen().size(), 1u);
    EXPECT_EQ(FieldSection(), Vorher);
    const QString Pdf = Root + "rahmen.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const QImage Seite = Rasterise(Pdf, Root + "rahmen");
    ASSERT_FALSE(Seite.isNull());
    // The print must be about as wide as the drawn field, and the neighbouring label must stay
    // without ink.
    EXPECT_NEAR(InkColumns(Seite, LabelRect(0)), 600, 30);
    EXPECT_EQ(InkColumns(Seite, LabelRect(1)), 0);
}

TEST_F(RahmenFixture, ALayoutWithEveryKindOpensAndRenders)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    Main()->SetAktBereich(Bereich);
    // Five columns end at 20 + 4 * 140 + 120 = 700 and two rows at 20 + 130 + 110 = 260.
    AddEveryKind(Bereich, 120, 110, 5);
    const QString Datei = LayoutFolder + "AlleRahmen.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    const QByteArray Vorher = FieldSection();
    Stop();

    Start({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    // One field for each Add call in AddEveryKind; a kind added there changes this number.
    ASSERT_EQ(Rahmen().size(), 9u);
    EXPECT_EQ(FieldSection(), Vorher);
    // Asked for again, because Bereich belonged to the layout before Stop.
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(200);
    QApplication::processEvents();
    // the picture frames' grey band is light: anything off the white label counts
    for (TFeldRahmen* F : Rahmen()) {
        // Names the kind on a failure; the position in the message tells apart frames of the same
        // kind.
        SCOPED_TRACE(F->GetTypName().toStdString());
        EXPECT_GT(InkOf(F, [](QRgb C) { return qGray(C) < 235; }).size(), 100u) << F->PosX() << " " << F->PosY();
    }
}

// With QOR_RAHMEN_PAGE naming a folder: every kind on one page, saved there with the design view
// and its printed page as pictures.
TEST_F(RahmenFixture, EveryKindOnOnePageForLookingAt)
{
    // An unset variable reads as empty, so an ordinary run skips this test.
    const QString Ziel = QString::fromLocal8Bit(qgetenv("QOR_RAHMEN_PAGE"));
    if (Ziel.isEmpty())
        GTEST_SKIP() << "set QOR_RAHMEN_PAGE to a folder";
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    // Picks a sheet with one column, two rows and labels 2100 units, or 210 mm, wide. Three
    // columns of 400 end at 20 + 2 * 420 + 400 = 1260 and fit.
    ASSERT_NE(ShowSheet([](const TEtikettenBlatt& B) {
        return B.FEtikett1->FSpalten == 1 && B.FEtikett1->FReihen == 2 && B.FEtikett1->FBreite == 2100;
    }, 100), nullptr);
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    Main()->SetAktBereich(Bereich);
    AddEveryKind(Bereich, 400, 300, 3);
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(100);
    // the show pictures are made in the background
    for (int I = 0; I < 40; ++I) {
        // Each round asks for a repaint and lets events run, so pictures finished meanwhile can
        // appear. Forty rounds of 50 ms wait at least two seconds.
        Canvas()->update();
        QApplication::processEvents();
        QThread::msleep(50);
    }
    ASSERT_TRUE(Canvas()->grab().toImage().save(Ziel + "/rahmen-ansicht.png"));
    SaveAs(Ziel + "/rahmen.kvl");
    ASSERT_TRUE(PrintToPdf(Ziel + "/rahmen.pdf"));
    ASSERT_FALSE(Rasterise(Ziel + "/rahmen.pdf", Ziel + "/rahmen-druck", false).isNull());
}

} // namespace

} // namespace FeldRahmenMainTest
