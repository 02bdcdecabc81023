// The free-shape dialog in the main window: a drawn shape opens it, its outer form and corner
// rounding and its text are set there; a double click opens it again for another form; undo,
// save, reopen and print.
#include "DrawnFieldSupport.h"

#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/UndoRedo.h"
#include "fields/FeldShape.h"
#include "fields/ui/FeldShapeDlg.h"
#include "fields/ui/Frame_ObjShape.h"
#include "fields/ui/Frame_Shape.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_Text.h"
#include "properties/Frame_TextInfos.h"
#include "graphics/FontInfo.h"
#include "text/TextInfo.h"
#include "controls/PromptEdit.h"
#include "shapes/GdiPExtDraw.h"

#include <QtCore/QFileInfo>

#include <map>

namespace ShapeDialogMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// A test on a single pixel colour. It is called directly in CornerGap and handed to InkOf and
// InkColumns, so canvas and print are judged by the same colour rule.
constexpr auto Violet = DrawnFieldSupport::ShapeFillViolet;

// Finds the form by the value stored in its cell, not by a fixed position, and chooses it with a
// mouse click on the grid's viewport. The first cell with that value wins.
void PickForm(TBitmapGrid* Grid, intptr_t Form)
{
    for (int32_t row = 0; row < Grid->RowCount(); ++row)
        for (int32_t col = 0; col < Grid->ColCount(); ++col)
            if (Grid->GetData(col, row) == Form) {
                // The row is scrolled to the top before the cell's rectangle is read. Scrolling
                // moves the cells, so a rectangle taken earlier would send the click to another
                // form.
                Grid->SetTopRow(row);
                const TRect r = Grid->CellRect(col, row);
                QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {},
                                  QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                return;
            }
    // This failure does not throw or end the test, so the calling script runs on and still sets
    // the dialog's modal result.
    ADD_FAILURE() << "form " << Form << " not in the grid";
}

class ShapeDialogRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldShape>
{
protected:
    // Page units from a corner of the field along its diagonal to the first violet of the fill.
    int32_t CornerGap(const TFeldBasis* F, int32_t SX, int32_t SY)
    {
        Canvas()->update();
        QApplication::processEvents();
        const QImage View = Canvas()->grab().toImage();
        // A positive sign starts at the left or top edge, a negative one at the right or bottom,
        // so the walk leads into the field. With PosX 50, width 600 and SX -1 it starts at 650,
        // and step 10 lies at 640.
        const float X0 = SX > 0 ? F->PosX() : F->PosX() + F->Width();
        const float Y0 = SY > 0 ? F->PosY() : F->PosY() + F->Height();
        // D counts units along each axis, not the length of the diagonal. A circular rounding of
        // radius 100 would put the first fill near step 29, since 100 - 100/√2 is about 29.
        for (int32_t D = 0; D < 150; ++D)
            if (Violet(View.pixel(Pixel(int32_t(X0) + SX * D, int32_t(Y0) + SY * D))))
                return D;
        // 150 stands for no violet within reach, so it is not a measured distance.
        return 150;
    }
};

TEST_F(ShapeDialogRoad, DrawnShapeGetsItsFormInTheDialogChangedByDoubleClickUndoneSavedAndPrinted)
{
    StartOnSheet();
    // The script must be set before the drag, because the dialog opens while the gesture is
    // handled and is operated from here.
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickForm(F->FraObjShape->BGOuterForm(), esfRoundRect);
        Grab(F, "shape-dialog");
        TFraShape* adjust = F->FraObjShape->FraOFShape();
        adjust->RBVerschieden()->click();
        adjust->FIValue(1)->SetValue(50);
        // The change handler is called by hand after SetValue, so the test does not depend on
        // SetValue raising it.
        adjust->FIValue(1)->OnChangeValue(adjust->FIValue(1));
        F->PageControl1->SetActivePageIndex(1);
        F->FraText->MmText()->setFocus();
        QTest::keyClicks(F->FraText->MmText(), QStringLiteral("Hallo"));
        // The typed text is flushed before the modal result is set; Feld->Text() is compared with
        // it after the drag.
        F->FraText->FlushPendingChange();
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    // The count before the drag is also the index of the next undo entry: with 0 steps before, the
    // new one is item 0 and the count becomes 1. Form, rounding and text together must add just
    // one step.
    const int32_t Schritte = GetUndoRedo()->UndoCount();
    Drag(50, 40, 650, 330);
    EXPECT_EQ(Opened, QStringList{"DlgFeldShape"});
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfRoundRect);
    EXPECT_EQ(Feld->Text(), QStringLiteral("Hallo"));
    // Fatal on purpose, as the next line reads the entry at this index.
    ASSERT_EQ(GetUndoRedo()->UndoCount(), Schritte + 1);
    EXPECT_EQ(GetUndoRedo()->UndoItem(Schritte)->FText, QStringLiteral("neu"));

    const std::vector<QPoint> Ink = InkOf(Feld, Violet);
    // The lower limit keeps an empty or nearly empty drawing from passing the later comparisons of
    // ink.
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    // The top left corner is rounded at 50, the bottom left one at 20 (the right ones lie beyond
    // the view).
    const int32_t ObenLinks = CornerGap(Feld, 1, 1);
    const int32_t UntenLinks = CornerGap(Feld, 1, -1);
    // The two gaps are compared with each other. Had the walk missed the fill at both corners,
    // both would be 150 and this check would fail.
    EXPECT_GT(ObenLinks, UntenLinks + 10);
    EXPECT_GT(UntenLinks, 2) << "rounded too";
    Grab(Canvas(), "shape-ecke");

    // A double click on it and the concave form.
    const QByteArray Vorher = FieldSection();
    Script = [](TDlgFeldShape* F) {
        PickForm(F->FraObjShape->BGOuterForm(), esfRectHKoncav);
        F->SetModalResult(mrDlgYes);
    };
    // The list collects names across dialogs; without clearing it the next comparison would see
    // two entries.
    Opened.clear();
    const QPoint Mitte = Pixel(int32_t(Feld->PosX() + Feld->Width() / 2), int32_t(Feld->PosY() + Feld->Height() / 2));
    Mouse(QEvent::MouseMove, Mitte, Qt::NoButton);
    // Qt reports a double click as press, release, double click, release: the second press arrives
    // as the double click event itself.
    Mouse(QEvent::MouseButtonPress, Mitte, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Mitte, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, Mitte, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Mitte, Qt::NoButton);
    EXPECT_EQ(Opened, QStringList{"DlgFeldShape"});
    Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfRectHKoncav);
    ASSERT_EQ(GetUndoRedo()->UndoCount(), Schritte + 2);
    EXPECT_EQ(GetUndoRedo()->UndoItem(Schritte + 1)->FText, QStringLiteral("geändert"));
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(FieldSection(), Vorher);
    // The field is fetched anew after the undo instead of relying on the earlier pointer. The
    // sheet holds just this one field, so the front element is the right one.
    Feld = FieldsOf<TFeldShape>().front();
    EXPECT_EQ(InkOf(Feld, Violet), Ink);

    const QString Datei = LayoutFolder + "ShapeDialog.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    // The program starts again with the saved layout as its argument, so what follows is read from
    // the file. Feld belongs to the stopped run and must not be used from here on.
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), Vorher);
    const QString Pdf = Root + "shapedialog.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "shapedialog", false);
    ASSERT_FALSE(Seite.isNull());
    // The drag ran from 50 to 650, so about 600 columns of the label should hold violet.
    EXPECT_NEAR(InkColumns(Seite, LabelRect(0), Violet), 600, 20);
}

TEST_F(ShapeDialogRoad, MapleLeafFromTheOuterFormsLeavesTheCornersBlank)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickForm(F->FraObjShape->BGOuterForm(), esfAhornblatt);
        Grab(F, "shape-dialog-ahornblatt");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 40, 650, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfAhornblatt);
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-ahornblatt");
    const std::vector<QPoint> Ink = InkOf(Feld, Violet);
    ASSERT_GT(Ink.size(), 500u);
    // the corners the rectangle covered stay blank: nothing within a tenth of the field's size
    const float W = Feld->Width(), H = Feld->Height();
    // Each pair is the upper left of a box one tenth of the field wide and high. {0.9, 0.0} covers
    // 90 to 100 % of the width and the top 10 % of the height.
    for (const auto& [FX, FY] : {std::pair{0.0f, 0.0f}, {0.9f, 0.0f}, {0.0f, 0.9f}, {0.9f, 0.9f}}) {
        const QPoint A = Pixel(int32_t(Feld->PosX() + FX * W), int32_t(Feld->PosY() + FY * H));
        const QPoint B = Pixel(int32_t(Feld->PosX() + (FX + 0.1f) * W), int32_t(Feld->PosY() + (FY + 0.1f) * H));
        const QRect Corner = QRect(A, B).normalized();
        for (const QPoint& P : Ink)
            ASSERT_FALSE(Corner.contains(P)) << "ink in the corner at " << FX << ", " << FY;
    }
    // ink lies inside the leaf mapped onto the field's pixels, or on its drawn outline
    const QPoint P0 = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
    const QPoint P1 = Pixel(int32_t(Feld->PosX() + W), int32_t(Feld->PosY() + H));
    // The leaf is built separately from the field, so the ink is measured against the form's
    // geometry and not against another drawing of the same field.
    const TGPExtPolygon Blatt(nullptr, esfAhornblatt, 0.2f, 0.2f, 0.2f, 0.2f);
    TGPGraphicsPath Umriss(FillModeAlternate);
    // The path is laid out in canvas pixels because the ink points are canvas pixels; page units
    // would not match them.
    Blatt.AddPath(&Umriss, TGPRectF{float(P0.x()), float(P0.y()), float(P1.x() - P0.x()), float(P1.y() - P0.y())});
    // A pen 8 wide accepts points up to 4 pixels on either side of the path, which leaves room for
    // the drawn outline.
    const TGPPen Rand(0xFF000000, 8);
    // Every fifth point is tested, which spares most of the hit tests; 501 points still give 101
    // checks.
    for (size_t K = 0; K < Ink.size(); K += 5) {
        const QPoint& P = Ink[K];
        ASSERT_TRUE(Umriss.IsVisible(float(P.x()), float(P.y())) || Umriss.IsOutlineVisible(float(P.x()), float(P.y()), &Rand))
            << P.x() << ", " << P.y();
    }
    const QPoint Mid = Pixel(int32_t(Feld->PosX() + W / 2), int32_t(Feld->PosY() + H / 2));
    // The centre must be filled, so a leaf drawn merely as an outline would fail here.
    EXPECT_NE(std::find(Ink.begin(), Ink.end(), Mid), Ink.end());
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QByteArray Vorher = FieldSection();
    const QString Datei = LayoutFolder + "Ahornblatt.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), Vorher);
    const QString Pdf = Root + "ahornblatt.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "ahornblatt", false);
    ASSERT_FALSE(Seite.isNull());
    EXPECT_NEAR(InkColumns(Seite, LabelRect(0), Violet), 600, 30) << "the leaf spans its label";
}

bool Dark(QRgb C)
{
    // Judges brightness and not hue. qGray weighs red, green and blue 11:16:5, so pure red gives
    // 87 and counts as dark, while pure green gives 127 and does not.
    return qGray(C) < 90;
}

// Over the columns with letters in the middle of the field, how far the letters' tops lie apart.
int32_t TopSpread(const QImage& View, const QRect& Field)
{
    // Any dark pixel counts as a letter, so the field's edges are left out. For a field of 600 x
    // 290 pixels the search starts 120 from the left and 36 from the top and covers 360 x 217.
    const QRect Inner(Field.left() + Field.width() / 5, Field.top() + Field.height() / 8, Field.width() * 3 / 5,
                      Field.height() * 3 / 4);
    int32_t Least = INT32_MAX, Most = -1;
    for (int32_t x = Inner.left(); x <= Inner.right(); ++x)
        for (int32_t y = Inner.top(); y <= Inner.bottom(); ++y)
            if (View.rect().contains(x, y) && Dark(View.pixel(x, y))) {
                Least = std::min(Least, y);
                Most = std::max(Most, y);
                // Only the topmost dark pixel of a column matters; columns between letters add
                // nothing. Tops at 40, 43 and 50 give a spread of 10.
                break;
            }
    // -1 means no letter was found, as distinct from 0 for letters that are exactly level.
    return Most < 0 ? -1 : Most - Least;
}

TEST_F(ShapeDialogRoad, WaveShieldFromTheOuterFormsBendsItsText)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickForm(F->FraObjShape->BGOuterForm(), esfSchild28);
        Grab(F, "shape-dialog-schild28");
        F->PageControl1->SetActivePageIndex(1);
        F->FraText->MmText()->setFocus();
        // Twelve equal letters share one height when written straight, so a difference between
        // their tops can be put down to the bend.
        QTest::keyClicks(F->FraText->MmText(), QStringLiteral("IIIIIIIIIIII"));
        F->FraText->FlushPendingChange();
        F->PageControl1->SetActivePageIndex(2);
        F->FraTextInfos->RBRichtDeformieren()->click();
        Grab(F, "shape-dialog-welle");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 40, 650, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfSchild28);
    EXPECT_EQ(Feld->Text(), QStringLiteral("IIIIIIIIIIII"));
    EXPECT_EQ(Feld->TextInfo()->TextRichtung(), trDeformiert);
    EXPECT_TRUE(Feld->OFPolygons()->CanDeform());
    // tall letters with level tops, so that the tops show the bend
    TFontInfo Gross;
    // The font is set on the field itself, not through the dialog, so its own font has to be
    // switched on and the repaint requested here.
    Gross.SetSize(28);
    Feld->SetTextFont(Gross);
    Feld->SetUseParentFont(false);
    Feld->Invalidate();
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-welle");

    // the fill's top follows the top wave mapped onto the field's pixels
    const std::vector<QPoint> Ink = InkOf(Feld, Violet);
    ASSERT_GT(Ink.size(), 500u);
    const QPoint P0 = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
    const QPoint P1 = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
    const TGPExtPolygon Welle(nullptr, esfSchild28, 0.2f, 0.2f, 0.2f, 0.2f);
    TGPGraphicsPath Umriss(FillModeAlternate);
    const TGPRectF Feldpixel{float(P0.x()), float(P0.y()), float(P1.x() - P0.x()), float(P1.y() - P0.y())};
    Welle.AddPath(&Umriss, Feldpixel);
    // Two tolerances around the same path: Rand reaches 5 pixels to either side, Nah 12.
    const TGPPen Rand(0xFF000000, 10), Nah(0xFF000000, 24);
    std::map<int32_t, int32_t> Oben;
    for (const QPoint& P : Ink) {
        // Keeps the smallest y for each column, which is the highest point of the ink. Points at
        // 90, 70 and 80 in one column leave 70.
        auto [It, Neu] = Oben.emplace(P.x(), P.y());
        if (!Neu)
            It->second = std::min(It->second, P.y());
    }
    int32_t Geprueft = 0;
    for (const auto& [X, Y] : Oben) {
        // The outer 15 % on each side are skipped. With a field 600 pixels wide starting at 0,
        // columns 90 to 510 are checked.
        if (X < P0.x() + 0.15 * Feldpixel.Width || X > P0.x() + 0.85 * Feldpixel.Width)
            continue;
        // inside the wave and close to its edge, which the drawn outline covers
        EXPECT_TRUE(Umriss.IsVisible(float(X), float(Y)) || Umriss.IsOutlineVisible(float(X), float(Y), &Rand)) << "column " << X;
        // The check above would also accept a fill that begins deep inside the shield; this one
        // limits the distance to the edge.
        EXPECT_TRUE(Umriss.IsOutlineVisible(float(X), float(Y), &Nah)) << "column " << X;
        ++Geprueft;
    }
    // Without this count the loop could pass having checked no column.
    EXPECT_GT(Geprueft, 50);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    // the tops of the letters follow the top wave; written straight they lie level
    const QRect Bereich(P0, P1);
    // The bent text is measured first, then the same field with straight text, so that the
    // direction of the text is all that differs between the two pictures.
    const int32_t Gebogen = TopSpread(Canvas()->grab().toImage(), Bereich);
    Feld->TextInfo()->SetTextRichtung(trNormal);
    Feld->Invalidate();
    Canvas()->update();
    QApplication::processEvents();
    const int32_t Gerade = TopSpread(Canvas()->grab().toImage(), Bereich);
    Grab(Canvas(), "shape-welle-gerade");
    // Rules out the -1 for missing letters, which would otherwise satisfy the upper limit of 3
    // below.
    EXPECT_GE(Gerade, 0);
    EXPECT_LE(Gerade, 3);
    EXPECT_GT(Gebogen, Gerade + 6);
    // The bend is restored before the field section is recorded, so the saved and printed layout
    // carries the bent text.
    Feld->TextInfo()->SetTextRichtung(trDeformiert);
    Feld->Invalidate();

    const QByteArray Vorher = FieldSection();
    const QString Datei = LayoutFolder + "Welle.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), Vorher);
    const QString Pdf = Root + "welle.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "welle", false);
    ASSERT_FALSE(Seite.isNull());
    // the spur tips are thin, so the fill spans a little less than the label
    const int32_t Spalten = InkColumns(Seite, LabelRect(0), Violet);
    EXPECT_GT(Spalten, 520) << "the shield spans its label";
    EXPECT_LT(Spalten, 615);
}

} // namespace

} // namespace ShapeDialogMainTest
