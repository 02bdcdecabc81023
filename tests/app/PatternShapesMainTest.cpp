// Area fields filled by the shape, lozenge and Christmas-star patterns in the main window: a
// saved layout opens, the patterns show where they lie and select their fields, the layout
// saves back byte for byte and prints.
#include "DrawnFieldSupport.h"

#include "document/FeldFlaeche.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/PatternRauten.h"
#include "fills/PatternShapes.h"
#include "platform/print/SystemPrinters.h"
#include "shapes/GdiPExtShapeForms.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace PatternShapesMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

// Local rectangles of the three fields in the label (tenths of a millimetre).
const TGPRectF ShapesAt{20, 20, 320, 150};
const TGPRectF RautenAt{360, 20, 320, 150};
const TGPRectF SterneAt{20, 190, 660, 160};

bool NotWhite(QRgb C)
{
    return qGray(C) < 240;
}

class PatternShapesMain : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TFeldFlaeche*> Areas() const { return FieldsOf<TFeldFlaeche>(); }

    void AddArea(TLayoutBereich* Bereich, const TGPRectF& At, const TPatternBasic& Pattern)
    {
        auto* F = new TFeldFlaeche(Bereich, nullptr, Bereich->PaintRect().X + At.X, Bereich->PaintRect().Y + At.Y);
        F->SetWidth(At.Width);
        F->SetHeight(At.Height);
        F->InnerFill()->SetFillBG(TFillBasicPtr(NoFill()));
        F->InnerFill()->SetPattern(&Pattern);
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
    }

    // Whether the canvas shows ink at the field-local point (tenths of a millimetre).
    bool InkAt(const TFeldFlaeche* Feld, float X, float Y)
    {
        Canvas()->update();
        QApplication::processEvents();
        const QImage Shown = Canvas()->grab().toImage();
        return NotWhite(Shown.pixel(Pixel(int32_t(Feld->PosX() + X), int32_t(Feld->PosY() + Y))));
    }
};

TEST_F(PatternShapesMain, ShapeLozengeAndStarFillsOpenShowSelectSaveAndPrint)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    Main()->SetAktBereich(Bereich);
    // A form picked after the default one, whose text rectangle differs from the default's.
    TPatternShapes Shapes;
    Shapes.SetShapeForm(esfDreieckO);
    TPatternRauten Rauten;
    TPatternXmasStar Sterne;
    Sterne.SetDoRepeat(false);
    Sterne.SetAnzahlSterne(12);
    AddArea(Bereich, ShapesAt, Shapes);
    AddArea(Bereich, RautenAt, Rauten);
    AddArea(Bereich, SterneAt, Sterne);
    const QString Datei = LayoutFolder + "Muster.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    // A copy beside the grabs, for opening by hand.
    if (const QByteArray Folder = qgetenv("QOR_ROAD_GRABS"); !Folder.isEmpty())
        QFile::copy(Datei, QString::fromLocal8Bit(Folder) + QStringLiteral("/Muster.kvl"));
    const QByteArray Vorher = FieldSection();
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const std::vector<TFeldFlaeche*> Felder = Areas();
    ASSERT_EQ(Felder.size(), 3u);
    EXPECT_EQ(FieldSection(), Vorher);
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    QApplication::processEvents();
    Grab(Canvas(), QStringLiteral("muster-ansicht"));
    for (TFeldFlaeche* F : Felder) {
        ASSERT_NE(F->InnerFill()->Pattern()->PatternType(), ptNone);
        const std::vector<QPoint> Ink = InkOf(F, NotWhite);
        EXPECT_GT(Ink.size(), 500u) << F->InnerFill()->Pattern()->PatternType();
        EXPECT_TRUE(ClickOnInkSelects(F, Ink)) << F->InnerFill()->Pattern()->PatternType();
    }
    // The first shape of the staggered grid covers 10 .. 80; the next one in its row starts at 160.
    TFeldFlaeche* Feld = Felder[0];
    EXPECT_TRUE(InkAt(Feld, 45, 45));
    EXPECT_FALSE(InkAt(Feld, 120, 45));
    // Tumbling blocks cover their field.
    EXPECT_GT(InkOf(Felder[1], NotWhite).size(), InkOf(Felder[1], [](QRgb) { return true; }).size() * 9 / 10);

    const QString Pdf = Root + "muster.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "muster", false);
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, QStringLiteral("muster-druck"));
    const TGPRectF Label = LabelRect(0);
    for (const TGPRectF& At : {ShapesAt, RautenAt, SterneAt}) {
        const TGPRectF OnPage{Label.X + At.X, Label.Y + At.Y, At.Width, At.Height};
        EXPECT_GT(DrawnFieldSupport::InkColumns(Seite, OnPage, NotWhite), int32_t(At.Width / 3)) << At.X << " " << At.Y;
    }
    // Nothing between the fields: each pattern keeps to its own.
    EXPECT_EQ(DrawnFieldSupport::InkColumns(Seite, TGPRectF{Label.X + 342, Label.Y + 24, 16, 142}, NotWhite), 0);
    EXPECT_EQ(DrawnFieldSupport::InkColumns(Seite, TGPRectF{Label.X + 24, Label.Y + 172, 652, 16}, NotWhite), 0);
}

} // namespace

} // namespace PatternShapesMainTest
