// Catalogue forms from the aeroplanes to the lenses in the main window: a free shape takes the
// notched star, a star and then a flower, and the lens from "Äußere Form"; the lens bends its
// text between its arcs; save, reopen and print.
#include "DrawnFieldSupport.h"

#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "fields/FeldShape.h"
#include "fields/ui/FeldShapeDlg.h"
#include "fields/ui/Frame_ObjShape.h"
#include "graphics/FontInfo.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_Text.h"
#include "properties/Frame_TextInfos.h"
#include "shapes/GdiPExtDraw.h"
#include "text/TextInfo.h"
#include "controls/PromptEdit.h"

#include <QtCore/QFileInfo>

namespace PlanesToLensesMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

constexpr auto LensViolet = DrawnFieldSupport::ShapeFillViolet;

bool LensDark(QRgb C)
{
    // qGray weighs green most and blue least: black gives 0, white 255 and pure red 87. The fill
    // has to be lighter than 90, or its pixels would count as letters.
    return qGray(C) < 90;
}

using DrawnFieldSupport::PickOuterForm;

// Over the columns with letters in the middle of the field, how far the letters' tops lie apart.
int32_t LetterTopSpread(const QImage& View, const QRect& Field)
{
    // Half the width and three quarters of the height, centred: a field of 400 x 160 pixels at (0,
    // 0) is searched from x 100 to 299 and y 20 to 139. The tapering ends and the outer rim stay
    // out of the measurement.
    const QRect Inner(Field.left() + Field.width() / 4, Field.top() + Field.height() / 8, Field.width() / 2,
                      Field.height() * 3 / 4);
    // The start values lie beyond any row, so the first letter pixel sets both.
    int32_t Least = INT32_MAX, Most = -1;
    for (int32_t x = Inner.left(); x <= Inner.right(); ++x)
        for (int32_t y = Inner.top(); y <= Inner.bottom(); ++y)
            if (View.rect().contains(x, y) && LensDark(View.pixel(x, y))) {
                // Each column is read from the top and left at its first dark pixel, so only the
                // upper edge of a letter enters. Columns that fall between two letters add
                // nothing.
                Least = std::min(Least, y);
                Most = std::max(Most, y);
                break;
            }
    // Tops at rows 40, 43 and 52 give 12. Level letters give 0, so -1 is kept for a field in which
    // no letter was found.
    return Most < 0 ? -1 : Most - Least;
}

// The template argument names the dialog the fixture hands to Script, so each test below works on
// a TDlgFeldShape.
class PlanesToLensesRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldShape>
{
};

} // namespace

TEST_F(PlanesToLensesRoad, NotchedStarFromTheOuterFormsLeavesItsCornersBlank)
{
    StartOnSheet();
    // Script has to be set before the drag, because the form chosen in it is already expected in
    // the field right after the drag.
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfStern115);
        Grab(F, "shape-dialog-stern115");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 40, 450, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfStern115);
    // The canvas is repainted and its events are handled before the grab, so that the picture
    // shows the new field.
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-stern115");
    const std::vector<QPoint> Ink = InkOf(Feld, LensViolet);
    // An empty or nearly empty drawing stops the test here; the pixel probes and the click below
    // would say nothing about it.
    ASSERT_GT(Ink.size(), 500u);
    const QPoint P0 = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
    // The field's two corners in view pixels; the probes are fractions of the distance between
    // them and so do not depend on the zoom.
    const QPoint P1 = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
    const QImage View = Canvas()->grab().toImage();
    const QPoint Mitte((P0.x() + P1.x()) / 2, (P0.y() + P1.y()) / 2);
    EXPECT_TRUE(LensViolet(View.pixel(Mitte)));
    // the corners and the notch of the top tip stay blank
    const int32_t W = P1.x() - P0.x(), H = P1.y() - P0.y();
    // With W = 400 and H = 300 these two probes lie 20 pixels in from the side and 15 from the top
    // or bottom.
    EXPECT_FALSE(LensViolet(View.pixel(P0.x() + W / 20, P0.y() + H / 20)));
    EXPECT_FALSE(LensViolet(View.pixel(P1.x() - W / 20, P1.y() - H / 20)));
    // H = 300 puts this probe 4 pixels below the upper edge on the centre line. A star with a
    // pointed tip would be violet there.
    EXPECT_FALSE(LensViolet(View.pixel(Mitte.x(), P0.y() + H / 100 + 1)));
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
}

TEST_F(PlanesToLensesRoad, StarThenFlowerFromTheOuterForms)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfStern103);
        Grab(F, "shape-dialog-stern103");
        // The second pick happens in the same run of the dialog and must replace the star; the
        // field is then expected to hold only the flower.
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfBlume13);
        Grab(F, "shape-dialog-blume13");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 40, 450, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfBlume13);
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-blume13");
    const std::vector<QPoint> Ink = InkOf(Feld, LensViolet);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
}

// The bent text is measured first, then the same text written straight as a yardstick. The bent
// state is restored before the file and the print are checked.
TEST_F(PlanesToLensesRoad, LensFromTheOuterFormsBendsItsTextSavedAndPrinted)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfForm11);
        F->PageControl1->SetActivePageIndex(1);
        F->FraText->MmText()->setFocus();
        // Twelve equal capitals have equal height, so differing tops can only come from the
        // bending and not from the letters themselves.
        QTest::keyClicks(F->FraText->MmText(), QStringLiteral("IIIIIIIIIIII"));
        F->FraText->FlushPendingChange();
        F->PageControl1->SetActivePageIndex(2);
        F->FraTextInfos->RBRichtDeformieren()->click();
        Grab(F, "shape-dialog-linse");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 40, 650, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfForm11);
    EXPECT_EQ(Feld->Text(), QStringLiteral("IIIIIIIIIIII"));
    // The radio button clicked in the dialog must have reached the field as its text direction.
    EXPECT_EQ(Feld->TextInfo()->TextRichtung(), trDeformiert);
    EXPECT_TRUE(Feld->OFPolygons()->CanDeform());
    TFontInfo Gross;
    // Large letters make the shift of their tops big enough to measure in whole pixels.
    Gross.SetSize(28);
    Feld->SetTextFont(Gross);
    Feld->SetUseParentFont(false);
    // The font was set on the field directly and not through the dialog, so the test itself asks
    // for the redraw.
    Feld->Invalidate();
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-linse");

    const std::vector<QPoint> Ink = InkOf(Feld, LensViolet);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    // the lens leaves the field's corners blank
    const QPoint P0 = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
    const QPoint P1 = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
    const QImage View = Canvas()->grab().toImage();
    EXPECT_FALSE(LensViolet(View.pixel(P0.x() + 3, P0.y() + 3)));
    // The centre may hit a letter or the gap between two, so either colour is right; only a blank
    // centre fails.
    EXPECT_TRUE(LensViolet(View.pixel((P0.x() + P1.x()) / 2, (P0.y() + P1.y()) / 2)) ||
                LensDark(View.pixel((P0.x() + P1.x()) / 2, (P0.y() + P1.y()) / 2)));

    // the tops of the letters follow the upper arc; written straight they lie level
    const QRect Bereich(P0, P1);
    const int32_t Gebogen = LetterTopSpread(Canvas()->grab().toImage(), Bereich);
    Feld->TextInfo()->SetTextRichtung(trNormal);
    Feld->Invalidate();
    Canvas()->update();
    QApplication::processEvents();
    const int32_t Gerade = LetterTopSpread(Canvas()->grab().toImage(), Bereich);
    Grab(Canvas(), "shape-linse-gerade");
    // The lower limit rejects the -1 of a field without letters, which would otherwise pass as
    // level. Up to three pixels are left for smoothed edges.
    EXPECT_GE(Gerade, 0);
    EXPECT_LE(Gerade, 3);
    // A straight spread of 1 asks for at least 8 from the bent text.
    EXPECT_GT(Gebogen, Gerade + 6);
    // Saving and printing below must work on the deformed text again.
    Feld->TextInfo()->SetTextRichtung(trDeformiert);
    Feld->Invalidate();

    ExpectSavedAndReopenedAlike(QStringLiteral("Linse"));
    // A fatal failure inside a called helper leaves only the helper, so the test has to look for
    // it and stop by itself.
    if (HasFatalFailure())
        return;
    const QString Pdf = Root + "linse.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "linse", false);
    ASSERT_FALSE(Seite.isNull());
    // Counts the columns of the first label that hold violet. The lower limit catches a lens
    // printed too narrow, the upper one a lens wider than the field that was drawn.
    const int32_t Spalten = InkColumns(Seite, LabelRect(0), LensViolet);
    EXPECT_GT(Spalten, 500) << "the lens spans its label";
    EXPECT_LT(Spalten, 615);
}

} // namespace PlanesToLensesMainTest
