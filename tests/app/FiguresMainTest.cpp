// Figurative composite forms in the main window: a free shape takes the padlock with a text, which
// stands in the lock's body; one takes the skull, the wagon wheel and then the ship's wheel from
// "Äußere Form", whose nine holes stay blank on the screen and in the printed PDF; save and reopen.
#include "DrawnFieldSupport.h"

#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/EditHelper.h"
#include "fields/FeldShape.h"
#include "fields/ui/FeldShapeDlg.h"
#include "fields/ui/Frame_ObjShape.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_Text.h"
#include "shapes/GdiPExtDraw.h"

#include <QtCore/QFileInfo>

#include <cmath>

namespace FiguresMainTest {

namespace {

constexpr auto ShapeViolet = DrawnFieldSupport::ShapeFillViolet;

bool TextDark(QRgb C)
{
    return qGray(C) < 90;
}

using DrawnFieldSupport::PickOuterForm;

// Points of the unit square inside the eight openings and the axle hole of the ship's wheel, and
// one on its upper spoke.
std::vector<QPointF> WheelHoles()
{
    std::vector<QPointF> holes{{0.5, 0.5}};
    for (int32_t k = 0; k < 8; ++k) {
        const double a = (22.5 + 45 * k) * M_PI / 180;
        holes.emplace_back(0.5 + 0.22 * std::cos(a), 0.5 - 0.22 * std::sin(a));
    }
    return holes;
}
const QPointF WheelSpoke{0.5, 0.3};

int32_t PixelsIn(const QImage& View, const QRectF& R, bool (*Test)(QRgb))
{
    int32_t n = 0;
    for (int32_t y = int32_t(R.top()); y <= int32_t(R.bottom()); ++y)
        for (int32_t x = int32_t(R.left()); x <= int32_t(R.right()); ++x)
            n += View.rect().contains(x, y) && Test(View.pixel(x, y));
    return n;
}

class FiguresRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldShape>
{
protected:
    // The canvas pixel of the point (X, Y) of the field's unit square.
    QPoint At(const TFeldBasis* Feld, const QPointF& Q) const
    {
        return Pixel(int32_t(std::lround(Feld->PosX() + Q.x() * Feld->Width())),
                     int32_t(std::lround(Feld->PosY() + Q.y() * Feld->Height())));
    }
};

} // namespace

TEST_F(FiguresRoad, PadlockTextStandsInTheLockBody)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfSchloss);
        F->PageControl1->SetActivePageIndex(1);
        F->FraText->MmText()->setFocus();
        QTest::keyClicks(F->FraText->MmText(), QStringLiteral("HHHH"));
        F->FraText->FlushPendingChange();
        Grab(F, "shape-dialog-schloss");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 20, 450, 350);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfSchloss);
    EXPECT_EQ(Feld->Text(), QStringLiteral("HHHH"));
    EXPECT_TRUE(Feld->OFPolygons()->TextAllowed());
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-schloss");
    const QImage View = Canvas()->grab().toImage();
    const QPoint P0 = At(Feld, {0, 0}), P1 = At(Feld, {1, 1});
    const double W = P1.x() - P0.x(), H = P1.y() - P0.y();
    // the letters lie in the body below the opening, none in the shackle or its opening
    const QRectF Body(P0.x() + 0.05 * W, P0.y() + 0.5 * H, 0.9 * W, 0.47 * H);
    const QRectF Above(P0.x() + 0.05 * W, P0.y() + 0.02 * H, 0.9 * W, 0.44 * H);
    EXPECT_GT(PixelsIn(View, Body, &TextDark), 50);
    EXPECT_EQ(PixelsIn(View, Above, &TextDark), 0);
    EXPECT_TRUE(ShapeViolet(View.pixel(At(Feld, {0.15, 0.3}))));
    EXPECT_FALSE(ShapeViolet(View.pixel(At(Feld, {0.5, 0.3})))) << "the opening under the shackle";
}

TEST_F(FiguresRoad, ShipsWheelHolesBlankOnScreenAndPaperSavedAgainAlike)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfPiratensymbol);
        Grab(F, "shape-dialog-piratensymbol");
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfWagenrad);
        Grab(F, "shape-dialog-wagenrad");
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfSteuerrad);
        Grab(F, "shape-dialog-steuerrad");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 20, 380, 350);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfSteuerrad);
    ASSERT_EQ(Feld->OFPolygons()->Count(), 10);
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-steuerrad");
    const QImage View = Canvas()->grab().toImage();
    for (const QPointF& Q : WheelHoles())
        EXPECT_FALSE(ShapeViolet(View.pixel(At(Feld, Q)))) << Q.x() << ", " << Q.y();
    EXPECT_TRUE(ShapeViolet(View.pixel(At(Feld, WheelSpoke))));
    EXPECT_TRUE(ClickSelects(Feld, At(Feld, WheelSpoke))) << "a click on a spoke selects the field";

    ExpectSavedAndReopenedAlike(QStringLiteral("Steuerrad"));
    if (HasFatalFailure())
        return;

    auto* Wieder1 = dynamic_cast<TFeldShape*>(GetFelder()->GetItems(0));
    ASSERT_NE(Wieder1, nullptr);
    const QString Pdf = Root + "steuerrad.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "steuerrad", false);
    ASSERT_FALSE(Seite.isNull());
    const TGPRectF L0 = LabelRect(0);
    const auto OnPage = [&](const QPointF& Q) {
        return QPoint(int32_t(std::lround(L0.X + Wieder1->PosX() + Q.x() * Wieder1->Width())),
                      int32_t(std::lround(L0.Y + Wieder1->PosY() + Q.y() * Wieder1->Height())));
    };
    for (const QPointF& Q : WheelHoles())
        EXPECT_FALSE(ShapeViolet(Seite.pixel(OnPage(Q)))) << "printed " << Q.x() << ", " << Q.y();
    EXPECT_TRUE(ShapeViolet(Seite.pixel(OnPage(WheelSpoke))));
}

} // namespace FiguresMainTest
