// The cloud with rain and the ringed frame in the main window: a free shape takes the rain cloud
// from "Äußere Form" and holds its text in the cloud while its drops carry ink; one given the
// ringed frame takes text over the whole square, save and reopen give the same bytes, and the
// printed PDF shows both forms in their labels.
#include "DrawnFieldSupport.h"

#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/EditHelper.h"
#include "fields/FeldShape.h"
#include "fields/ui/FeldShapeDlg.h"
#include "fields/ui/Frame_ObjShape.h"
#include "graphics/FontInfo.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_Text.h"
#include "shapes/GdiPExtDraw.h"
#include "text/TextInfo.h"

#include <QtCore/QFileInfo>

namespace CloudsAndFramesMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

// Red and blue must be bright and green more than 20 below red. White fails, as 255 + 20 is not
// below 255, while (230, 200, 240) passes with 220 below 230.
bool Violet(QRgb C)
{
    return qRed(C) > 190 && qBlue(C) > 190 && qGreen(C) + 20 < qRed(C);
}

// No pixel is both dark and violet: the darkest violet, (191, 0, 191), has a qGray of 95. Letters
// can thus be told from the form's ink.
bool Dark(QRgb C)
{
    return qGray(C) < 90;
}

// Finds the cell by its data value instead of a fixed position, so the order of the forms in the
// grid may change. A missing form is a non-fatal failure, and the caller's script carries on.
void PickOuterForm(TBitmapGrid* Grid, intptr_t Form)
{
    for (int32_t row = 0; row < Grid->RowCount(); ++row)
        for (int32_t col = 0; col < Grid->ColCount(); ++col)
            if (Grid->GetData(col, row) == Form) {
                // The row is scrolled into view before its rectangle is read, because the click
                // goes to a point of the viewport.
                Grid->SetTopRow(row);
                const TRect r = Grid->CellRect(col, row);
                QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {},
                                  QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                return;
            }
    ADD_FAILURE() << "form " << Form << " not in the grid";
}

// Drives the shape dialog and checks the result on the canvas and in print. Points are given as
// fractions of the field, so the expectations hold at whatever size it is drawn.
class CloudsAndFramesRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldShape>
{
protected:
    // The canvas pixel of the point (U, V) of the field's unit square.
    QPoint At(const TFeldBasis* Feld, double U, double V)
    {
        // A field at 50 and 400 wide puts U = 0.42 at 50 + 168 = 218, which Pixel then turns into
        // a canvas point.
        return Pixel(int32_t(Feld->PosX() + U * Feld->Width()), int32_t(Feld->PosY() + V * Feld->Height()));
    }

    // Letters (dark pixels) of the field, counted inside and outside the unit rectangle (X0, Y0, X1, Y1).
    struct TLetters
    {
        // The bounds start reversed, so the first dark pixel sets all four. With no letters they
        // stay that way, and callers should look at the counts before trusting them.
        int32_t Inside = 0, Outside = 0, Left = INT32_MAX, Right = -1, Top = INT32_MAX, Bottom = -1;
    };
    TLetters LettersOf(const QImage& View, const TFeldBasis* Feld, double X0, double Y0, double X1, double Y1)
    {
        TLetters l;
        const QPoint T0 = At(Feld, X0, Y0), T1 = At(Feld, X1, Y1), F0 = At(Feld, 0, 0), F1 = At(Feld, 1, 1);
        // Two pixels along the field's edge are left out of the count.
        for (int32_t y = F0.y() + 2; y < F1.y() - 2; ++y)
            for (int32_t x = F0.x() + 2; x < F1.x() - 2; ++x)
                if (Dark(View.pixel(x, y))) {
                    // The text rectangle is widened by two pixels on each side, so a letter's soft
                    // edge or a rounded corner point does not count as outside.
                    const bool In = x >= T0.x() - 2 && x <= T1.x() + 2 && y >= T0.y() - 2 && y <= T1.y() + 2;
                    (In ? l.Inside : l.Outside) += 1;
                    // The bounds cover every dark pixel, whether inside the rectangle or not.
                    l.Left = std::min(l.Left, x);
                    l.Right = std::max(l.Right, x);
                    l.Top = std::min(l.Top, y);
                    l.Bottom = std::max(l.Bottom, y);
                }
        return l;
    }

    // Returns null when the drag leaves no shape field selected, so callers assert on the result
    // first. The font size is set on the field afterwards, not in the dialog.
    TFeldShape* DrawShapeWithText(intptr_t Form, const QString& Text, int32_t Size, const char* Picture)
    {
        // The script must be in place before the tool and the drag bring up the dialog. Form and
        // text are captured by value; Picture is only a pointer, so it should be a string literal.
        Script = [Form, Text, Picture](TDlgFeldShape* F) {
            F->PageControl1->SetActivePageIndex(0);
            PickOuterForm(F->FraObjShape->BGOuterForm(), Form);
            Grab(F, QStringLiteral("%1-form").arg(QLatin1String(Picture)));
            F->PageControl1->SetActivePageIndex(1);
            F->FraText->MmText()->setFocus();
            QTest::keyClicks(F->FraText->MmText(), Text);
            // Typed text may still be pending in the frame, so it is flushed before the dialog
            // closes with its result.
            F->FraText->FlushPendingChange();
            Grab(F, Picture);
            F->SetModalResult(mrDlgYes);
        };
        Main()->AcFelderShape->trigger();
        Drag(50, 40, 450, 330);
        auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
        if (!Feld)
            return nullptr;
        TFontInfo Gross;
        Gross.SetSize(Size);
        Feld->SetTextFont(Gross);
        // The field has to stop using its parent's font for the size set above to show.
        Feld->SetUseParentFont(false);
        Feld->Invalidate();
        Canvas()->update();
        // The repaint has to run now, because callers grab the canvas straight after this returns.
        QApplication::processEvents();
        return Feld;
    }

    // Blank points must not be violet in print and inked points must be; both are fractions of the
    // field, the same ones the callers test on the canvas.
    void SaveReopenAndPrint(const QString& Name, const std::vector<std::pair<double, double>>& Blank,
                            const std::vector<std::pair<double, double>>& Inked)
    {
        ExpectSavedAndReopenedAlike(Name);
        // A fatal assertion in the helper ends only the helper, so without this check the steps
        // below would go on with a document that was not properly reopened.
        if (HasFatalFailure())
            return;
        // The field is fetched from the reopened document; a pointer from before the save must not
        // be used here.
        auto* Wiederum = dynamic_cast<TFeldShape*>(GetFelder()->GetItems(0));
        ASSERT_NE(Wiederum, nullptr);
        const QString Pdf = Root + Name + ".pdf";
        ASSERT_TRUE(PrintToPdf(Pdf));
        const QImage Seite = Rasterise(Pdf, Root + Name, false);
        ASSERT_FALSE(Seite.isNull());
        const TGPRectF L = LabelRect(0);
        const auto OnPage = [&](double u, double v) {
            // A page coordinate serves directly as a pixel, which relies on the raster having one
            // pixel per page unit. With the label at 100, the field at 50 and 400 wide, u = 0.5
            // falls on pixel 350.
            return QPoint(int(L.X + Wiederum->PosX() + u * Wiederum->Width()), int(L.Y + Wiederum->PosY() + v * Wiederum->Height()));
        };
        for (const auto& [u, v] : Blank)
            EXPECT_FALSE(Violet(Seite.pixel(OnPage(u, v)))) << "printed " << u << ", " << v;
        for (const auto& [u, v] : Inked)
            EXPECT_TRUE(Violet(Seite.pixel(OnPage(u, v)))) << "printed " << u << ", " << v;
    }
};

} // namespace

TEST_F(CloudsAndFramesRoad, RainCloudHoldsItsTextAndItsDropsCarryInk)
{
    StartOnSheet();
    TFeldShape* Feld = DrawShapeWithText(esfWolkeRegen, QStringLiteral("HHH HHH"), 12, "shape-dialog-wolke-regen");
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfWolkeRegen);
    EXPECT_EQ(Feld->OFPolygons()->Count(), 5);
    EXPECT_TRUE(Feld->OFPolygons()->TextAllowed());
    EXPECT_EQ(Feld->OFPolygons()->TextRect(), (TGPRectF{0.17f, 0.18f, 0.64f, 0.334f}));
    Grab(Canvas(), "shape-wolke-regen");
    const QImage View = Canvas()->grab().toImage();
    // The corners follow from the text rectangle above, which holds a width and a height: 0.17 +
    // 0.64 = 0.81 and 0.18 + 0.334 = 0.514.
    const TLetters l = LettersOf(View, Feld, 0.17, 0.18, 0.81, 0.514);
    EXPECT_GT(l.Inside, 300);
    EXPECT_EQ(l.Outside, 0) << "no letter outside the cloud's text rectangle";
    // The letters' middle must lie at 0.18 + 0.167 = 0.347 of the field's height, give or take a
    // twentieth of it.
    EXPECT_NEAR((l.Top + l.Bottom) / 2, At(Feld, 0, 0.18 + 0.334 / 2).y(), (At(Feld, 0, 1).y() - At(Feld, 0, 0).y()) / 20);
    // the four drops carry ink, the rain's gaps do not
    const std::vector<std::pair<double, double>> Drops = {{0.2, 0.76}, {0.42, 0.93}, {0.64, 0.76}, {0.85, 0.91}};
    // The first three gaps lie about midway between neighbouring drops, such as 0.31 between 0.2
    // and 0.42; the last is left of them all.
    const std::vector<std::pair<double, double>> Gaps = {{0.31, 0.76}, {0.53, 0.9}, {0.75, 0.62}, {0.05, 0.9}};
    for (const auto& [u, v] : Drops)
        EXPECT_TRUE(Violet(View.pixel(At(Feld, u, v)))) << u << ", " << v;
    for (const auto& [u, v] : Gaps)
        EXPECT_FALSE(Violet(View.pixel(At(Feld, u, v)))) << u << ", " << v;
    EXPECT_TRUE(ClickSelects(Feld, At(Feld, 0.42, 0.93))) << "a click on a drop selects the field";
    // This comes last, since it reopens the document and Feld belongs to the earlier one.
    SaveReopenAndPrint(QStringLiteral("Regen"), Gaps, Drops);
}

TEST_F(CloudsAndFramesRoad, RingedFrameTakesTextOverTheWholeSquare)
{
    StartOnSheet();
    TFeldShape* Feld = DrawShapeWithText(esfForm21, QStringLiteral("HHHH HHHH"), 20, "shape-dialog-form21");
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfForm21);
    EXPECT_EQ(Feld->OFPolygons()->Count(), 17);
    EXPECT_TRUE(Feld->OFPolygons()->TextAllowed());
    EXPECT_EQ(Feld->OFPolygons()->TextRect(), (TGPRectF{0, 0, 1, 1}));
    Grab(Canvas(), "shape-form21");
    const QImage View = Canvas()->grab().toImage();
    // The rectangle is the whole field, so Outside cannot count anything here; the call serves for
    // the letter count and the bounds.
    const TLetters l = LettersOf(View, Feld, 0, 0, 1, 1);
    EXPECT_GT(l.Inside, 300);
    // the text stands in the middle of the whole square, clipped by the frame
    const int32_t Width = At(Feld, 1, 0).x() - At(Feld, 0, 0).x(), Height = At(Feld, 0, 1).y() - At(Feld, 0, 0).y();
    EXPECT_NEAR((l.Left + l.Right) / 2, At(Feld, 0.5, 0).x(), Width / 20);
    EXPECT_NEAR((l.Top + l.Bottom) / 2, At(Feld, 0, 0.5).y(), Height / 20);
    // The cloud's text area is 0.334 of the height, so letters spanning more than a third would
    // fill or exceed it.
    EXPECT_GT(l.Bottom - l.Top, Height / 3) << "two lines, more than the cloud's text area would hold";
    // the frame and an ornament carry ink, the gap between them does not
    const std::vector<std::pair<double, double>> Inked = {{0.427, 0.94}, {0.5, 0.8}};
    // The first blank point shares its column, 0.427, with the inked point at 0.94, so the pair
    // shows that the gap is really open there.
    const std::vector<std::pair<double, double>> Blank = {{0.427, 0.875}, {0.03, 0.03}};
    for (const auto& [u, v] : Inked)
        EXPECT_TRUE(Violet(View.pixel(At(Feld, u, v)))) << u << ", " << v;
    for (const auto& [u, v] : Blank)
        EXPECT_FALSE(Violet(View.pixel(At(Feld, u, v)))) << u << ", " << v;
    SaveReopenAndPrint(QStringLiteral("Rahmen"), Blank, Inked);
}

} // namespace CloudsAndFramesMainTest
