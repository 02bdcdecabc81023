#include "document/ui/DlgFuehrungslinien.h"

#include "document/Fuehrungslinien.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "properties/DlgResults.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace DlgFuehrungslinienTest {

namespace {

class DlgFuehrungslinien : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    // A horizontal, a vertical and a diagonal line in a 70 x 37 mm label.
    DlgFuehrungslinien()
    {
        Linien.UpdatePosition(Out);
        for (auto [X, Y, D] : {std::tuple{0.f, 100.f, 0.f}, {200.f, 0.f, 90.f}, {300.f, 150.f, 30.f}})
            Linien.AddLinie(std::make_unique<TFuehrungslinie>(&Linien, X, Y, D), false);
        Linien.UpdatePosition(Out);
        Dlg.Ask = [this](TExtDialog*, const QStringList& Args) {
            Asked << Args.join(QLatin1Char('|'));
            return mrDlgYes;
        };
        Dlg.Start(&Linien);
        Dlg.show();
    }

    QByteArray Bytes() const
    {
        QByteArray B;
        QBuffer Buffer(&B);
        Buffer.open(QIODevice::WriteOnly);
        TWriter W(&Buffer);
        Linien.Write(W);
        W.FlushBuffer();
        return B;
    }

    // Clicks the list entry of the line.
    void Choose(const TFuehrungslinie* Linie)
    {
        for (int I = 0; I < Dlg.LBLinien->count(); ++I)
            if (Dlg.LBLinien->item(I)->data(Qt::UserRole).toInt() == Linie->ID()) {
                Dlg.LBLinien->setCurrentRow(I);
                QTest::mouseClick(Dlg.LBLinien->viewport(), Qt::LeftButton, {},
                                  Dlg.LBLinien->visualItemRect(Dlg.LBLinien->item(I)).center());
                return;
            }
        ADD_FAILURE() << "line not listed";
    }

    const TGPRectF Out{0, 0, 700, 370};
    TFuehrungslinien Linien{nullptr};
    TDlgFuehrungslinien Dlg;
    QStringList Asked;
};

TEST_F(DlgFuehrungslinien, DiscardAfterDeletingEveryLineBringsThemBack)
{
    const QByteArray Before = Bytes();
    while (Linien.Count() > 0) {
        Choose(Linien.Linie(0));
        ASSERT_TRUE(Dlg.BtnLoeschen->isEnabled());
        Dlg.BtnLoeschen->click();
    }
    EXPECT_EQ(Dlg.LBLinien->count(), 0);
    EXPECT_EQ(Asked.size(), 3);
    EXPECT_TRUE(Dlg.BtnUebernehmen->isEnabled());
    Dlg.BtnVerwerfen->click();
    EXPECT_EQ(Asked.size(), 4);
    EXPECT_FALSE(Dlg.Finish(Dlg.result()));
    EXPECT_EQ(Bytes().toHex(), Before.toHex());
}

TEST_F(DlgFuehrungslinien, NewLineCopiesTheActiveLineOneMillimetreOn)
{
    struct TCase
    {
        int32_t Index;
        float Dx, Dy;
    };
    for (const TCase C : {TCase{0, 0, 10}, TCase{1, 10, 0}, TCase{2, 10, 10}}) {
        TFuehrungslinie* Alt = Linien.Linie(C.Index);
        Choose(Alt);
        const int32_t Count = Linien.Count();
        Dlg.BtnNeu->click();
        ASSERT_EQ(Linien.Count(), Count + 1);
        const TFuehrungslinie* Neu = Linien.AktLinie();
        EXPECT_NE(Neu->ID(), Alt->ID());
        EXPECT_FLOAT_EQ(Neu->DrehPosX(), Alt->DrehPosX() + C.Dx) << C.Index;
        EXPECT_FLOAT_EQ(Neu->DrehPosY(), Alt->DrehPosY() + C.Dy) << C.Index;
        EXPECT_FLOAT_EQ(Neu->Drehung(), Alt->Drehung());
        Dlg.BtnLineYes->click();
        EXPECT_FALSE(Dlg.LineEditing());
    }
}

TEST_F(DlgFuehrungslinien, NewLineWithoutActiveLineIsHorizontalThroughTheMiddle)
{
    Dlg.LBLinien->setCurrentItem(nullptr);
    QTest::mouseClick(Dlg.LBLinien->viewport(), Qt::LeftButton, {}, QPoint(5, Dlg.LBLinien->height() - 5));
    ASSERT_EQ(Linien.AktLinie(), nullptr);
    EXPECT_FALSE(Dlg.BtnBearbeiten->isEnabled());
    Dlg.BtnNeu->click();
    const TFuehrungslinie* Neu = Linien.AktLinie();
    ASSERT_NE(Neu, nullptr);
    EXPECT_TRUE(Neu->IstHorizontal());
    EXPECT_FLOAT_EQ(Neu->DrehPosX(), 350);
    EXPECT_FLOAT_EQ(Neu->DrehPosY(), 185);
    // The line's own "Verwerfen" takes it out again.
    Dlg.BtnLineNo->click();
    EXPECT_EQ(Linien.Count(), 3);
}

TEST_F(DlgFuehrungslinien, ClosingIsRefusedDuringALineEdit)
{
    Choose(Linien.Linie(1));
    Dlg.BtnBearbeiten->click();
    ASSERT_TRUE(Dlg.LineEditing());
    EXPECT_FALSE(Dlg.BtnVerwerfen->isEnabled());
    EXPECT_FALSE(Dlg.BtnUebernehmen->isEnabled());
    EXPECT_FALSE(Dlg.close());
    QTest::keyClick(&Dlg, Qt::Key_Escape);
    EXPECT_TRUE(Dlg.isVisible());
    // A changed angle shows at once and goes back with the line's "Verwerfen".
    Dlg.BtnHorizontal->click();
    EXPECT_TRUE(Linien.Linie(1)->IstHorizontal());
    EXPECT_TRUE(Dlg.BtnLineYes->isEnabled());
    Dlg.BtnLineNo->click();
    EXPECT_TRUE(Linien.Linie(1)->IstVertikal());
    EXPECT_TRUE(Dlg.close());
}

} // namespace

} // namespace DlgFuehrungslinienTest
