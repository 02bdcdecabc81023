// Free-shape fields in the main window: drawn with the canvas, seen and selected in the design
// view, moved and undone, their text rectangle dragged on the canvas, saved, reopened and printed.
#include "DrawnFieldSupport.h"
#include "fields/WaveShape.h"
#include "ImageDifference.h"

#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/Painter.h"
#include "document/QorLayout.h"
#include "graphics/FontInfo.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"
#include "fields/FeldShape.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "platform/print/SystemPrinters.h"
#include "shapes/GdiPExtDraw.h"

#include <QtCore/QFileInfo>

namespace FeldShapeMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// The violet to thistle of a new field's fill.
constexpr auto Violet = DrawnFieldSupport::ShapeFillViolet;

class ShapeFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TFeldShape*> Shapes() const { return FieldsOf<TFeldShape>(); }

    // Four fields in the first label: text in a narrowed text rectangle, text bent into a wave, and a
    // mask fill with and without text.
    std::vector<TFeldShape*> AddFour()
    {
        TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
        Main()->SetAktBereich(Bereich);
        TFontInfo Font;
        Font.SetSize(20);
        auto Add = [&](float X, float Y, const QString& Text) {
            auto* F = new TFeldShape(Bereich, nullptr, Bereich->PaintRect().X + X, Bereich->PaintRect().Y + Y);
            F->SetWidth(320);
            F->SetHeight(160);
            F->SetTextFont(Font);
            F->SetUseParentFont(false);
            F->SetText(Text);
            dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
            return F;
        };
        TFeldShape* Rechteck = Add(20, 20, QStringLiteral("Neu"));
        Rechteck->OFPolygons()->SetTextRect({0.5f, 0, 0.5f, 0.5f});
        Rechteck->OFPolygons()->SetStandardTR(false);
        TFeldShape* Welle = Add(360, 20, QStringLiteral("Welle"));
        TFontInfo Gross;
        Gross.SetSize(26);
        Welle->SetTextFont(Gross);
        WaveShape::BuildWave(*Welle->OFPolygons(), {0.1f, -0.15f, 0.35f}, {0.9f, 0.65f, 1.15f});
        Welle->TextInfo()->SetTextRichtung(trDeformiert);
        Welle->SetDoOuterFill(false);
        TFeldShape* Maske = Add(20, 195, QStringLiteral("Frisch"));
        Maske->SchriftInfo()->SetTextFuellung(tfMaske);
        TFeldShape* Leer = Add(360, 195, {});
        Leer->SchriftInfo()->SetTextFuellung(tfMaske);
        return {Rechteck, Welle, Maske, Leer};
    }
};

TEST_F(ShapeFixture, ADrawnShapeIsSeenSelectedMovedItsTextRectangleDraggedSavedReopenedAndPrinted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderShape->isVisible());
    EXPECT_EQ(Main()->AcFelderShape->text(), QStringLiteral("Neues Shape"));
    Main()->AcFelderShape->trigger();
    Drag(50, 50, 650, 300);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_EQ(Feld->OuterForm(), esfFahne1);
    EXPECT_NEAR(Feld->Width(), 600, 15);
    const std::vector<QPoint> Ink = InkOf(Feld, Violet);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    // a move, undone and redone
    const int32_t ID = Feld->ID();
    const float X = Feld->PosX();
    Main()->AcFelderPfeil->trigger();
    Drag(300, 150, 330, 170);
    ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
    EXPECT_GT(Feld->PosX(), X + 10);
    Main()->AcEditUndo->trigger();
    EXPECT_FLOAT_EQ(GetFelder()->Find(ID)->PosX(), X);
    Main()->AcEditRedo->trigger();
    Feld = dynamic_cast<TFeldShape*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    EXPECT_GT(Feld->PosX(), X + 10);
    EXPECT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);

    // the text rectangle's left edge, grabbed on the drawn frame and dragged to the right
    Feld->SetText(QStringLiteral("Neu"));
    Main()->SetTextRectEditing(true);
    Main()->LWPreview->LayoutUpdate();
    QApplication::processEvents();
    const TGPRectF Frame = Feld->OFPolygons()->FrameRect();
    const TGPRectF Vorher = Feld->OFPolygons()->TextRect();
    ASSERT_GT(Frame.Width, 300);
    // the box the text rectangle is a part of
    const float Box = Frame.Width / Vorher.Width;
    const float Mitte = Feld->PosY() + Feld->Height() / 2;
    const float Links = Feld->PosX() + Feld->Width() / 2 + Frame.X;
    Drag(int32_t(std::lround(Links)), int32_t(Mitte), int32_t(Links) + 150, int32_t(Mitte));
    Main()->SetTextRectEditing(false);
    const TGPRectF Nachher = Feld->OFPolygons()->TextRect();
    EXPECT_NEAR(Nachher.X, Vorher.X + 150 / Box, 0.02);
    EXPECT_NEAR(Nachher.X + Nachher.Width, Vorher.X + Vorher.Width, 1e-5);
    EXPECT_FALSE(Feld->OFPolygons()->StandardTR());

    const QString Datei = LayoutFolder + "Shape.kvl";
    const QByteArray Abschnitt = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(FieldSection(), Abschnitt);
    EXPECT_FALSE(Shapes().front()->OFPolygons()->StandardTR());
    const QString Pdf = Root + "shape.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const QImage Seite = Rasterise(Pdf, Root + "shape", false);
    ASSERT_FALSE(Seite.isNull());
    // in the first label, about as wide as the field; nothing in the second
    EXPECT_NEAR(InkColumns(Seite, LabelRect(0), Violet), 600, 20);
    EXPECT_EQ(InkColumns(Seite, LabelRect(1), Violet), 0);
}

TEST_F(ShapeFixture, ALayoutWithTextRectanglesWavesAndMasksOpensAndRenders)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    AddFour();
    const QString Datei = LayoutFolder + "Shapes.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    const QByteArray Vorher = FieldSection();
    Stop();

    Start({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const std::vector<TFeldShape*> Felder = Shapes();
    ASSERT_EQ(Felder.size(), 4u);
    EXPECT_EQ(FieldSection(), Vorher);
    EXPECT_TRUE(Felder[1]->OFPolygons()->CanDeform());
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    QApplication::processEvents();
    // the fill of each; the letters of the first three
    for (TFeldShape* F : Felder) {
        SCOPED_TRACE(F->Text().toStdString());
        EXPECT_GT(InkOf(F, Violet).size(), 100u);
    }
    for (size_t I = 0; I < 3; ++I)
        EXPECT_GT(InkOf(Felder[I], [](QRgb C) { return qGray(C) < 60 || qGray(C) > 250; }).size(), 30u);
}

// With QOR_SHAPE_PAGE naming a folder: the four fields, with the design view and the printed page
// saved there as pictures.
TEST_F(ShapeFixture, FourShapesForLookingAt)
{
    const QString Ziel = QString::fromLocal8Bit(qgetenv("QOR_SHAPE_PAGE"));
    if (Ziel.isEmpty())
        GTEST_SKIP() << "set QOR_SHAPE_PAGE to a folder";
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    AddFour();
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    Main()->LWPreview->LayoutUpdate();
    QApplication::processEvents();
    ASSERT_TRUE(Canvas()->grab().toImage().save(Ziel + "/shapes-ansicht.png"));
    SaveAs(Ziel + "/shapes.kvl");
    ASSERT_TRUE(PrintToPdf(Ziel + "/shapes.pdf"));
    ASSERT_FALSE(Rasterise(Ziel + "/shapes.pdf", Ziel + "/shapes-druck", false).isNull());
}

// The bent wave repainted after its text, form, fill and place changed shows on the canvas as
// the same layout saved and opened anew does: nothing of the earlier paints stays.
TEST_F(ShapeFixture, AChangedBentShapeRepaintsAsTheReopenedLayout)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    TFeldShape* Welle = AddFour()[1];
    const auto View = [this] {
        Main()->resize(1400, 1000);
        Main()->MIZoomClick(400);
        Main()->LWPreview->LayoutUpdate();
        QApplication::processEvents();
        return Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    View();
    const QImage Vorher = View();
    Welle->SetText(QStringLiteral("Brandung"));
    Welle->InnerFill()->ChangeBGTo(bfVert, 0xFF20A040u, 0xFFE0E040u);
    Welle->SetPosX(Welle->PosX() + 25);
    View();
    // the form alone: the same letters bent between other borders
    Welle->OFPolygons()->SpiegelnVert();
    Welle->ResetTextChars();
    const QImage Nachher = View();
    const QString Datei = LayoutFolder + "Welle.kvl";
    SaveAs(Datei);
    Stop();

    Start({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    const QImage Neu = View();
    ASSERT_EQ(Neu.size(), Nachher.size());
    EXPECT_GT(MaxChannelDifference(Vorher, Nachher), 64) << "the change shows";
    EXPECT_LE(MaxChannelDifference(Nachher, Neu), 1);
}

} // namespace

} // namespace FeldShapeMainTest
