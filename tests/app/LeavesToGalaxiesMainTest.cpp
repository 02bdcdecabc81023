// Catalogue forms from the leafy twig to the galaxies in the main window: a free shape takes the
// twig and then the wavy sun from "Äußere Form", another the candle, which takes no text; save,
// reopen and print.
#include "DrawnFieldSupport.h"

#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "fields/FeldShape.h"
#include "fields/ui/FeldShapeDlg.h"
#include "fields/ui/Frame_ObjShape.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_Text.h"
#include "shapes/GdiPExtDraw.h"
#include "controls/PromptEdit.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace LeavesToGalaxiesMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

constexpr auto ShapeViolet = DrawnFieldSupport::ShapeFillViolet;

// Fill or outline: anything coloured, not the white ground nor the grey grid.
bool Coloured(QRgb C)
{
    return std::max({qRed(C), qGreen(C), qBlue(C)}) - std::min({qRed(C), qGreen(C), qBlue(C)}) > 40;
}

bool Dark(QRgb C)
{
    return qGray(C) < 90;
}

using DrawnFieldSupport::PickOuterForm;

class LeavesToGalaxiesRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldShape>
{
protected:
    // The view's pixel at a point of the field's unit square.
    QPoint At(const TFeldShape* Feld, double X, double Y)
    {
        const QPoint P0 = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
        const QPoint P1 = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
        return {P0.x() + int(std::lround(X * (P1.x() - P0.x()))), P0.y() + int(std::lround(Y * (P1.y() - P0.y())))};
    }
};

} // namespace

TEST_F(LeavesToGalaxiesRoad, TwigThenSunAndACandleWithoutTextSavedAndPrinted)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfBlaetter01);
        Grab(F, "shape-dialog-blaetter01");
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfSonne4);
        Grab(F, "shape-dialog-sonne4");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(30, 30, 230, 230);
    auto* Sonne = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Sonne, nullptr);
    EXPECT_EQ(Sonne->OuterForm(), esfSonne4);

    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfKerze01);
        F->PageControl1->SetActivePageIndex(1);
        F->FraText->MmText()->setFocus();
        QTest::keyClicks(F->FraText->MmText(), QStringLiteral("WWWWWWWW"));
        F->FraText->FlushPendingChange();
        Grab(F, "shape-dialog-kerze01");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(280, 30, 420, 230);
    auto* Kerze = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Kerze, nullptr);
    EXPECT_EQ(Kerze->OuterForm(), esfKerze01);
    EXPECT_FALSE(Kerze->OFPolygons()->TextAllowed());
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-sonne4-kerze01");

    // the sun: ink at the four axis rays' tips on the field's edges, none between two rays
    const QImage View = Canvas()->grab().toImage();
    for (const auto& [x, y] : {std::pair{0.5, 0.02}, {0.98, 0.502}, {0.5, 0.98}, {0.02, 0.498}, {0.5, 0.5}})
        EXPECT_TRUE(Coloured(View.pixel(At(Sonne, x, y)))) << x << ", " << y;
    for (int32_t k = 0; k < 4; ++k) {
        const double a = (12 + 90 * k) * M_PI / 180;
        const double x = 0.5 + 0.42 * std::sin(a), y = 0.5 - 0.42 * std::cos(a);
        EXPECT_FALSE(Coloured(View.pixel(At(Sonne, x, y)))) << x << ", " << y;
    }
    const std::vector<QPoint> SunInk = InkOf(Sonne, ShapeViolet);
    ASSERT_GT(SunInk.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Sonne, SunInk));
    // the candle: its body filled, beside it blank, and no letter on it
    EXPECT_TRUE(ShapeViolet(View.pixel(At(Kerze, 0.5, 0.6))));
    EXPECT_FALSE(ShapeViolet(View.pixel(At(Kerze, 0.15, 0.5))));
    int32_t Letters = 0;
    for (double y = 0.3; y <= 0.9; y += 0.01)
        for (double x = 0.35; x <= 0.65; x += 0.01)
            Letters += Dark(View.pixel(At(Kerze, x, y)));
    EXPECT_EQ(Letters, 0) << "the candle takes no text";
    const std::vector<QPoint> CandleInk = InkOf(Kerze, ShapeViolet);
    ASSERT_GT(CandleInk.size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Kerze, CandleInk));

    ExpectSavedAndReopenedAlike(QStringLiteral("Sonne"));
    if (HasFatalFailure())
        return;
    const QString Pdf = Root + "sonne.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "sonne", false);
    ASSERT_FALSE(Seite.isNull());
    // both in the label: two runs of inked columns, the sun's and the candle's
    const TGPRectF L = LabelRect(0);
    std::vector<std::pair<int, int>> Runs;
    for (int X = int(L.X) + 2; X < int(L.X + L.Width) - 2; ++X) {
        bool Ink = false;
        for (int Y = int(L.Y) + 2; Y < int(L.Y + L.Height) - 2 && !Ink; ++Y)
            Ink = Coloured(Seite.pixel(X, Y));
        if (Ink && (Runs.empty() || Runs.back().second != X - 1))
            Runs.emplace_back(X, X);
        else if (Ink)
            Runs.back().second = X;
    }
    ASSERT_EQ(Runs.size(), 2u) << Runs.size() << " runs from " << (Runs.empty() ? 0 : Runs[0].first);
    const double Sun = Runs[0].second - Runs[0].first, Candle = Runs[1].second - Runs[1].first;
    EXPECT_NEAR(Candle / Sun, 140.0 / 200.0, 0.08) << "each as wide as drawn";
}

} // namespace LeavesToGalaxiesMainTest
