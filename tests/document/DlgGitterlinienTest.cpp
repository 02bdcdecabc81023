#include "document/ui/DlgGitterlinien.h"

#include "document/Gitter.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/NumEdit.h"
#include "graphics/GdiPStuff_Engine.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace DlgGitterlinienTest {

namespace {

class DlgGitterlinien : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
};

// Types Text into the input as the user does and confirms it with Return.
void Type(TFloatInput* Input, const QString& Text)
{
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

TEST_F(DlgGitterlinien, LimitsFollowSpacingAndRaster)
{
    struct TCase
    {
        const char* Name;
        float GitterX, GitterY, GVersatzX, RasterX;
        TFloatInput* TDlgGitterlinien::*Typed;
        QString Text;
        TFloatInput* TDlgGitterlinien::*Checked;
        double Min, Max, Value;
    };
    const TCase Cases[] = {
        {"vertical capture up to half the vertical spacing", 50, 100, 0, 10, nullptr, {},
         &TDlgGitterlinien::FIFangDeltaY, 0.1, 5, 2},
        {"5 to 4 mm: offset -3 .. 3, 4 becomes 3", 50, 100, 40, 10, &TDlgGitterlinien::FIGitterX,
         QStringLiteral("4"), &TDlgGitterlinien::FIGVersatzX, -3, 3, 3},
        {"5 to 4 mm: capture distance up to 2", 50, 100, 40, 10, &TDlgGitterlinien::FIGitterX,
         QStringLiteral("4"), &TDlgGitterlinien::FIFangDeltaX, 0.1, 2, 2},
        {"raster 0.5 mm: crossed offsets in order", 50, 50, 0, 10, &TDlgGitterlinien::FIRasterX,
         QStringLiteral("0,5"), &TDlgGitterlinien::FIRVersatzX, -0.5, 0.5, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TGitter G(false);
        G.SetGitterX(C.GitterX);
        G.SetGitterY(C.GitterY);
        G.SetGVersatzX(C.GVersatzX);
        G.SetRasterX(C.RasterX);
        G.SetFangDeltaY(20);
        G.SetEinfangen(true);
        TDlgGitterlinien Dlg;
        Dlg.show();
        Dlg.LoadFrom(G);
        if (C.Typed)
            Type(Dlg.*C.Typed, C.Text);
        TFloatInput* I = Dlg.*C.Checked;
        EXPECT_DOUBLE_EQ(I->Min(), C.Min);
        EXPECT_DOUBLE_EQ(I->Max(), C.Max);
        EXPECT_NEAR(I->Value(), C.Value, 1e-9);
    }
}

TEST_F(DlgGitterlinien, TenthsRoundTrip)
{
    TGitter G(false);
    G.SetGitterX(120);
    G.SetGitterY(70);
    G.SetGVersatzX(-30);
    G.SetGVersatzY(40);
    G.SetSichtbar(true);
    G.SetEinfangen(true);
    G.SetFangDeltaX(15);
    G.SetFangDeltaY(35);
    G.SetRasterX(25);
    G.SetRasterY(7);
    G.SetRVersatzX(12);
    G.SetRVersatzY(0);
    G.SetEinrasten(true);
    TDlgGitterlinien Dlg;
    Dlg.LoadFrom(G);
    TGitter Back(false);
    Dlg.StoreTo(Back);
    for (auto [A, B] : {std::pair{G.GitterX(), Back.GitterX()}, {G.GitterY(), Back.GitterY()},
                        {G.GVersatzX(), Back.GVersatzX()}, {G.GVersatzY(), Back.GVersatzY()},
                        {G.FangDeltaX(), Back.FangDeltaX()}, {G.FangDeltaY(), Back.FangDeltaY()},
                        {G.RasterX(), Back.RasterX()}, {G.RasterY(), Back.RasterY()},
                        {G.RVersatzX(), Back.RVersatzX()}, {G.RVersatzY(), Back.RVersatzY()}})
        EXPECT_FLOAT_EQ(A, B);
    EXPECT_TRUE(Back.Sichtbar());
    EXPECT_TRUE(Back.Einfangen());
    EXPECT_TRUE(Back.Einrasten());
}

} // namespace

} // namespace DlgGitterlinienTest
