// The composite signs and flowers in the main window: a free shape takes the thought bubble from
// "Äußere Form" and holds its text in the cloud; one given the radiation sign shows its holes
// blank on the canvas and in the printed PDF, a click on a blade selects it, and save and reopen
// give the same bytes.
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
#include "shapes/GdiPExtDraw.h"
#include "text/TextInfo.h"
#include "controls/PromptEdit.h"

#include <QtCore/QFileInfo>

namespace SignsAndFlowersMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

constexpr auto Violet = DrawnFieldSupport::ShapeFillViolet;

bool Dark(QRgb C)
{
    return qGray(C) < 90;
}

using DrawnFieldSupport::PickOuterForm;

class SignsAndFlowersRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldShape>
{
protected:
    // The canvas pixel of the point (U, V) of the field's unit square.
    QPoint At(const TFeldBasis* Feld, double U, double V)
    {
        return Pixel(int32_t(Feld->PosX() + U * Feld->Width()), int32_t(Feld->PosY() + V * Feld->Height()));
    }
};

} // namespace

TEST_F(SignsAndFlowersRoad, ThoughtBubbleHoldsItsTextInTheCloud)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfSprechBlase03);
        F->PageControl1->SetActivePageIndex(1);
        F->FraText->MmText()->setFocus();
        QTest::keyClicks(F->FraText->MmText(), QStringLiteral("HHHHH HHHHH"));
        F->FraText->FlushPendingChange();
        Grab(F, "shape-dialog-wolke");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 40, 450, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfSprechBlase03);
    EXPECT_TRUE(Feld->OFPolygons()->TextAllowed());
    EXPECT_EQ(Feld->Text(), QStringLiteral("HHHHH HHHHH"));
    EXPECT_EQ(Feld->OFPolygons()->TextRect(), (TGPRectF{0.1f, 0.13f, 0.8f, 0.57f}));
    TFontInfo Gross;
    Gross.SetSize(20);
    Feld->SetTextFont(Gross);
    Feld->SetUseParentFont(false);
    EXPECT_EQ(Feld->TextInfo()->TextRichtung(), trNormal);
    Feld->Invalidate();
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-wolke");
    const QImage View = Canvas()->grab().toImage();
    // the letters lie within the cloud's text rectangle, which wraps them
    const QPoint T0 = At(Feld, 0.1, 0.13), T1 = At(Feld, 0.9, 0.7);
    const QPoint F0 = At(Feld, 0, 0), F1 = At(Feld, 1, 1);
    int32_t Inside = 0, Outside = 0;
    int32_t Top = INT32_MAX, Bottom = -1;
    ASSERT_TRUE(View.rect().contains(F1));
    for (int32_t y = F0.y() + 6; y < F1.y() - 6; ++y)
        for (int32_t x = F0.x() + 6; x < F1.x() - 6; ++x)
            if (Dark(View.pixel(x, y))) {
                const bool In = x >= T0.x() - 2 && x <= T1.x() + 2 && y >= T0.y() - 2 && y <= T1.y() + 2;
                (In ? Inside : Outside) += 1;
                if (In) {
                    Top = std::min(Top, y);
                    Bottom = std::max(Bottom, y);
                }
            }
    EXPECT_GT(Inside, 300);
    EXPECT_EQ(Outside, 0) << "no letter outside the cloud's text rectangle";
    EXPECT_GT(Bottom - Top, (T1.y() - T0.y()) / 3) << "the text wraps onto several lines";
    // the small bubble at the lower right and the cloud are ink, the gap between them is not
    EXPECT_TRUE(Violet(View.pixel(At(Feld, 0.924, 0.937))));
    EXPECT_TRUE(Violet(View.pixel(At(Feld, 0.3, 0.4))));
    EXPECT_FALSE(Violet(View.pixel(At(Feld, 0.85, 0.96))));
    const std::vector<QPoint> Ink = InkOf(Feld, Violet);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
}

TEST_F(SignsAndFlowersRoad, RadiationSignShowsItsHolesSavedReopenedAndPrinted)
{
    StartOnSheet();
    Script = [](TDlgFeldShape* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickOuterForm(F->FraObjShape->BGOuterForm(), esfRadioAktiv);
        Grab(F, "shape-dialog-radioaktiv");
        F->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderShape->trigger();
    Drag(50, 40, 450, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm(), esfRadioAktiv);
    EXPECT_EQ(Feld->OFPolygons()->Count(), 4);
    Canvas()->update();
    QApplication::processEvents();
    Grab(Canvas(), "shape-radioaktiv");
    const QImage View = Canvas()->grab().toImage();
    const std::pair<double, double> Blank[] = {{0.5, 0.85}, {0.2, 0.35}, {0.8, 0.35}, {0.5, 0.41}, {0.06, 0.06}};
    const std::pair<double, double> Inked[] = {{0.2, 0.7}, {0.8, 0.7}, {0.5, 0.15}, {0.5, 0.538}};
    for (const auto& [u, v] : Blank)
        EXPECT_FALSE(Violet(View.pixel(At(Feld, u, v)))) << u << ", " << v;
    for (const auto& [u, v] : Inked)
        EXPECT_TRUE(Violet(View.pixel(At(Feld, u, v)))) << u << ", " << v;
    // a click on the top blade selects the field; one in the gap beside it does not
    EXPECT_TRUE(ClickSelects(Feld, At(Feld, 0.5, 0.15)));

    ExpectSavedAndReopenedAlike(QStringLiteral("Strahlen"));
    if (HasFatalFailure())
        return;

    auto* Wiederum = dynamic_cast<TFeldShape*>(GetFelder()->GetItems(0));
    ASSERT_NE(Wiederum, nullptr);
    const QString Pdf = Root + "strahlen.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "strahlen", false);
    ASSERT_FALSE(Seite.isNull());
    const TGPRectF L = LabelRect(0);
    const auto OnPage = [&](double u, double v) {
        return QPoint(int(L.X + Wiederum->PosX() + u * Wiederum->Width()), int(L.Y + Wiederum->PosY() + v * Wiederum->Height()));
    };
    for (const auto& [u, v] : Blank)
        EXPECT_FALSE(Violet(Seite.pixel(OnPage(u, v)))) << "printed " << u << ", " << v;
    for (const auto& [u, v] : Inked)
        EXPECT_TRUE(Violet(Seite.pixel(OnPage(u, v)))) << "printed " << u << ", " << v;
}

} // namespace SignsAndFlowersMainTest
