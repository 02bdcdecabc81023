/*
 * Drives the colour dialog in two ways: through its modal Execute forms, where Run lets a timer
 * act on the dialog while Execute blocks, and as a bare TDlgColors set up with InitDialog, whose
 * handlers are called directly and whose fields are read back. Two colour layouts meet in the
 * expectations: a TColor holds blue, green and red from high to low, an ARGB value holds alpha,
 * red, green and blue, so 0x00563412 and 0xFF123456 are the same opaque colour. Recent colours,
 * help contexts, cursor and pixel source are process-wide, so the fixture resets them after a
 * test.
 */
#include "controls/DlgColors.h"

#include "controls/ColorCtrls.h"
#include "controls/MyTabCtrls.h"
#include "controls/ZoomTrackBar.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/RykCtrl.h"
#include "graphics/CustomColors.h"
#include "graphics/GdiPStuff.h"
#include "platform/win/MouseCapture.h"
#include "platform/win/ScreenCursor.h"
#include "platform/win/ScreenPixel.h"

#include "TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QStackedWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace DlgColorsTest {

namespace {

// The top byte is ignored by fromRgb, so the result is opaque: 0x40FF0000 and 0xFFFF0000 both give
// plain red.
QColor Qc(uint32_t Argb)
{
    return QColor::fromRgb(QRgb(Argb));
}

// Takes the largest difference among red, green and blue and ignores alpha, so a limit of 1 allows
// each channel its own rounding step. For (10, 20, 30) against (12, 20, 25) it gives 5.
int32_t MaxChannelDiff(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Keeps the process-wide recent list and help contexts out of other tests.
class DlgColorsTest : public ::testing::Test
{
protected:
    // The shared state is saved before it is overwritten. Three nonzero help contexts keep the
    // help button shown, which fixes the place of the other buttons.
    void SetUp() override
    {
        FSavedColors = CustomColors.Items();
        FSavedContexts = ColorDialogHelpContexts;
        ColorDialogHelpContexts = {17, 12, 206};
        CustomColors.SetDefault();
    }
    // The pixel source may be a lambda that refers to locals of the test body. Those are gone by
    // now, so the source is replaced by an empty function.
    void TearDown() override
    {
        CustomColors.Assign(FSavedColors);
        ColorDialogHelpContexts = FSavedContexts;
        SetScreenPixelSource({});
        SetScreenCursor(crDefault);
    }

    // Runs Action inside the modal loop of the dialog that Execute opens; a dialog still open
    // afterwards is cancelled, so a failed step cannot hang the test.
    static bool Run(const std::function<void(TDlgColors&)>& Action, const std::function<bool()>& Execute)
    {
        bool Seen = false;
        // The zero timer is queued before Execute blocks, so it fires inside the dialog's own
        // event loop. Seen stays false if DlgColors holds no dialog at that moment.
        QTimer::singleShot(0, [&] {
            TDlgColors* Dlg = DlgColors;
            Seen = Dlg != nullptr;
            if (!Dlg)
                return;
            Action(*Dlg);
            // Action may already have closed the dialog, so this applies only to one still
            // registered and visible. Calling done ends the modal loop and lets Execute return.
            if (DlgColors == Dlg && Dlg->isVisible())
                Dlg->done(2);
        });
        const bool Result = Execute();
        EXPECT_TRUE(Seen);
        // Execute has to clear the global before it returns, or the next Run could act on a dialog
        // that is gone.
        EXPECT_EQ(DlgColors, nullptr);
        return Result;
    }

    // Calls the change handler itself, so the panels follow the page without relying on
    // SetActivePage to raise it.
    static void ShowStandard(TDlgColors& D)
    {
        D.PageControl1->SetActivePage(D.TSStandard);
        D.PageControl1Change();
    }

    std::vector<uint32_t> FSavedColors;
    std::array<int32_t, 3> FSavedContexts{};
};

// Selects the overload of Execute: the first two pass a bool that says whether transparent is
// offered, fmAlpha passes the opacity in a variable of its own, and fmARGB carries it in the top
// byte of the colour.
enum TForm
{
    fmTransparent,
    fmPlain,
    fmAlpha,
    fmARGB
};

// How a row leaves the dialog. Only enOK and enInside may change the recent list.
enum TEnd
{
    enOK,
    enKeineFarbe,
    enCancel,
    enEscape,
    enInside // the steps close the dialog themselves
};

// Each row holds the caller's input, the steps inside the dialog, the way out and what the
// caller's variables must hold afterwards. Color and OutColor are TColor values except in the
// fmARGB rows, where they are ARGB. Alpha is passed and checked only for fmAlpha.
TEST_F(DlgColorsTest, ExecuteFormsReturnWhatTheTableSays)
{
    struct TCase
    {
        const char* Name;
        TForm Form;
        uint32_t Color;
        uint8_t Alpha;
        std::function<void(TDlgColors&)> Inside;
        TEnd End;
        bool Result;
        uint32_t OutColor;
        uint8_t OutAlpha;
    };
    const auto Nothing = [](TDlgColors&) {};
    const TCase cases[] = {
        {"transparent offered and chosen", fmTransparent, 0x10FFFFFF, 0,
         [](TDlgColors& D) {
             // While transparent is the current colour both other tabs are hidden, so only
             // Standard can be reached.
             EXPECT_TRUE(D.CBTransparent->isChecked());
             EXPECT_FALSE(D.TSErweitert->TabVisible());
             EXPECT_FALSE(D.TSFarbkreis->TabVisible());
             EXPECT_EQ(D.PnFarbe->Caption(), QStringLiteral("Transparent"));
             EXPECT_EQ(D.NBZusatz->currentWidget(), D.NBTransparent);
         },
         enOK, true, 0x10FFFFFF, 0},
        {"transparent not offered gives white", fmPlain, 0x10FFFFFF, 0,
         [](TDlgColors& D) {
             // Without the offer the special value is replaced by white, for the old colour too,
             // so OK returns 0x00FFFFFF and not the input.
             EXPECT_EQ(D.FAktColor, 0xFFFFFFFFu);
             EXPECT_EQ(D.FOldColor, 0xFFFFFFFFu);
             EXPECT_FALSE(D.CBTransparent->isChecked());
             EXPECT_TRUE(D.TSErweitert->TabVisible());
             EXPECT_EQ(D.NBZusatz->currentWidget(), D.NBNichts);
         },
         enOK, true, 0x00FFFFFF, 0},
        {"no colour opens black on Standard", fmPlain, 0x1FFFFFFF, 0,
         [](TDlgColors& D) {
             // The value for no colour, which the plain Keine Farbe rows return, opens as black
             // when passed in. The palette holds black at column 0, row 10.
             EXPECT_EQ(D.FAktColor, 0xFF000000u);
             EXPECT_EQ(D.PageControl1->ActivePage(), D.TSStandard);
             EXPECT_EQ(D.FIdxX, 0);
             EXPECT_EQ(D.FIdxY, 10);
         },
         enOK, true, 0x000000, 0},
        {"automatic shows black", fmPlain, 0x20000000, 0,
         [](TDlgColors& D) { EXPECT_EQ(D.FAktColor, 0xFF000000u); }, enOK, true, 0x000000, 0},
        {"system colours are resolved", fmPlain, clBtnFace, 0,
         [](TDlgColors& D) { EXPECT_EQ(D.FAktColor, ColorToARGB(clBtnFace)); }, enCancel, false, clBtnFace,
         0},
        {"Keine Farbe, plain", fmTransparent, 0x00123456, 0, Nothing, enKeineFarbe, true, 0x1FFFFFFF, 0},
        {"Keine Farbe, alpha", fmAlpha, 0x00123456, 200, Nothing, enKeineFarbe, true, 0x1FFFFFFF, 0},
        {"Keine Farbe, ARGB", fmARGB, 0x80123456, 0, Nothing, enKeineFarbe, true, 0, 0},
        {"ARGB alpha 128", fmARGB, 0x800000FF, 0,
         [](TDlgColors& D) {
             // 128 * 100 / 255 is 50.2, so the bar shows 50. The colour is blue, not red, because
             // this form uses the ARGB layout.
             EXPECT_EQ(D.TBDeckung->Position(), 50);
             EXPECT_EQ(D.FOldColor, 0x800000FFu);
             EXPECT_EQ(D.NBZusatz->currentWidget(), D.NBDeckung);
         },
         enOK, true, 0x800000FF, 0},
        {"ARGB alpha 1 comes back", fmARGB, 0x01123456, 0,
         [](TDlgColors& D) { EXPECT_EQ(D.TBDeckung->Position(), 0); }, enOK, true, 0x01123456, 0},
        {"alpha 200 comes back", fmAlpha, 0x000000FF, 200,
         [](TDlgColors& D) {
             // 200 * 100 / 255 is 78.4, so the bar shows 78. Going back from 78 would give 199, so
             // the returned 200 proves that an untouched bar does not overwrite the exact alpha.
             // The rows with alpha 1 show the same, as their bar stands at 0.
             EXPECT_EQ(D.TBDeckung->Position(), 78);
             EXPECT_EQ(D.FOldColor, 0xC8FF0000u);
         },
         enOK, true, 0x000000FF, 200},
        {"alpha 1 comes back", fmAlpha, 0x000000FF, 1, Nothing, enOK, true, 0x000000FF, 1},
        {"bar moved to 50 %", fmARGB, 0xFF123456, 0,
         [](TDlgColors& D) { D.TBDeckung->TrackBar()->setSliderPosition(50); }, enOK, true, 0x80123456, 0},
        {"#123456 opens on Erweitert, C selects column C row 0", fmPlain, 0x00563412, 0,
         [](TDlgColors& D) {
             // #123456 has no palette cell, hence the other page and column -1. With no row to
             // keep, the letter takes row 0, where column C is red.
             EXPECT_EQ(D.PageControl1->ActivePage(), D.TSErweitert);
             EXPECT_EQ(D.FIdxX, -1);
             ShowStandard(D);
             QTest::keyClick(&D, Qt::Key_C, Qt::NoModifier);
             EXPECT_EQ(D.FIdxX, 2);
             EXPECT_EQ(D.FIdxY, 0);
         },
         enOK, true, 0x0000FF, 0},
        {"Right with no cell selects A0", fmPlain, 0x00563412, 0,
         [](TDlgColors& D) {
             // With nothing to move from, the arrow lands on the first cell and not on column 1.
             ShowStandard(D);
             EXPECT_EQ(D.FIdxX, -1);
             QTest::keyClick(&D, Qt::Key_Right);
             EXPECT_EQ(D.FIdxX, 0);
             EXPECT_EQ(D.FIdxY, 0);
         },
         enOK, true, 0x000080, 0},
        {"double click on a colour cell confirms it", fmAlpha, 0x00123456, 90,
         [](TDlgColors& D) {
             ShowStandard(D);
             // Palette cells lie at grid position 2 * index + 2, so column 6, row 2 is grid cell
             // (14, 6). The row passes alpha 90 and expects 255, because choosing a palette cell
             // makes the colour opaque.
             QTest::mouseDClick(D.DGColors, Qt::LeftButton, Qt::NoModifier,
                                D.DGColors->CellRect(2 * 6 + 2, 2 * 2 + 2).center());
             EXPECT_EQ(D.FIdxX, 6);
             EXPECT_EQ(D.FIdxY, 2);
         },
         enInside, true, 0x000080FF, 255},
        {"Cancel keeps the colour", fmARGB, 0x80123456, 0, [](TDlgColors& D) { D.SetFromFarbraum(30, 40); },
         enCancel, false, 0x80123456, 0},
        {"Escape keeps the colour", fmAlpha, 0x00123456, 99, [](TDlgColors& D) { D.SetAktColor(0xFFFF0000); },
         enEscape, false, 0x00123456, 99},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rows that end with OK change the recent list, so it is reset before the copy for this
        // row is taken.
        CustomColors.SetDefault();
        const TCustomColors Before = CustomColors;
        uint32_t Color = c.Color;
        uint8_t Alpha = c.Alpha;
        const bool Result = Run(
            [&](TDlgColors& D) {
                // The steps and the way out both run inside the modal loop. A click on OK lets
                // Execute return only after this lambda has finished.
                c.Inside(D);
                switch (c.End) {
                case enOK:
                    D.BtnOK->click();
                    break;
                case enKeineFarbe:
                    D.BtnKeineFarbe->click();
                    break;
                case enCancel:
                    D.BtnCancel->click();
                    break;
                case enEscape:
                    QTest::keyClick(&D, Qt::Key_Escape);
                    break;
                case enInside:
                    break;
                }
            },
            [&] {
                switch (c.Form) {
                case fmTransparent:
                    return TDlgColors::Execute(Color, true);
                case fmPlain:
                    return TDlgColors::Execute(Color, false);
                case fmAlpha:
                    return TDlgColors::Execute(Color, Alpha);
                case fmARGB:
                    break;
                }
                // With a single argument the opacity travels in the top byte of Color, and the
                // result is written back through the same reference.
                return TDlgColors::Execute(static_cast<ARGB&>(Color));
            });
        EXPECT_EQ(Result, c.Result);
        EXPECT_EQ(Color, c.OutColor) << std::hex << Color;
        if (c.Form == fmAlpha) {
            EXPECT_EQ(Alpha, c.OutAlpha);
        }
        // The double click stores TColor 0x000080FF in ARGB layout: red FF, green 80, blue 00 make
        // 0xFFFF8000. Keine Farbe returns true and yet must leave the list alone, just like Cancel
        // and Escape.
        if (c.End == enInside) {
            EXPECT_EQ(CustomColors[0], 0xFFFF8000u);
        } else if (c.End != enOK) {
            EXPECT_EQ(CustomColors, Before);
        }
    }
}

TEST_F(DlgColorsTest, OkPutsTheColourWithItsAlphaInFrontOfTheRecentList)
{
    // Sixty distinct entries. Entry 7 is 0xFF070E15, and since 59 * 3 = 177 fits into a byte, no
    // channel carries into the next.
    std::vector<uint32_t> Full;
    for (uint32_t i = 0; i < 60; ++i)
        Full.push_back(0xFF000000u | (i * 0x010203u));
    CustomColors.Assign(Full);
    ARGB Color = 0x80ABCDEF;
    ASSERT_TRUE(Run([](TDlgColors& D) { D.BtnOK->click(); }, [&] { return TDlgColors::Execute(Color); }));
    ASSERT_EQ(CustomColors.Count(), 60);
    // The new colour pushes each old entry back one place, so Full[58] ends at 59 and Full[59]
    // falls out.
    EXPECT_EQ(CustomColors[0], 0x80ABCDEFu);
    EXPECT_EQ(CustomColors[59], Full[58]); // the oldest dropped
    // An entry already listed moves to the front; its swatch brings its own alpha.
    Color = 0xFF000000u | (7 * 0x010203u);
    // Full[7] stands at place 8 after the first run. Moving it to the front keeps the count at 60
    // and puts 0x80ABCDEF at place 1, so this part depends on the run before it.
    ASSERT_TRUE(Run(
        [](TDlgColors& D) {
            // The child widgets are counted as well, so a swatch left over outside the vector
            // would show. A failed ASSERT leaves only this lambda, and Run then closes the dialog.
            ASSERT_EQ(D.UsedColorPanels.size(), 60u);
            EXPECT_EQ(D.FPUsedColors->findChildren<TPelPanel*>().size(), 60);
            D.BtnOK->click();
        },
        [&] { return TDlgColors::Execute(Color); }));
    EXPECT_EQ(CustomColors.Count(), 60);
    EXPECT_EQ(CustomColors[0], Color);
    EXPECT_EQ(CustomColors[1], 0x80ABCDEFu);
}

TEST_F(DlgColorsTest, RecentSwatchBringsItsAlphaAndThePaletteCell)
{
    CustomColors.Assign({0x40FF0000, 0xFF123456});
    TDlgColors D;
    D.InitDialog(0x00FFFFFF, 255);
    // InitDialog makes one swatch for each entry in list order, so the list has to be assigned
    // before it is called.
    ASSERT_EQ(D.UsedColorPanels.size(), 2u);
    D.UsedColorClick(D.UsedColorPanels[0]);
    // A swatch puts its alpha into FAktColor as well as FColorA. 0x40 is 64, and 64 * 100 / 255 =
    // 25.1 gives the bar position 25.
    EXPECT_EQ(D.FAktColor, 0x40FF0000u);
    EXPECT_EQ(D.FColorA, 0x40);
    EXPECT_EQ(D.TBDeckung->Position(), 25);
    EXPECT_EQ(D.FIdxX, 2); // #FF0000 is row 0, column C
    EXPECT_EQ(D.FIdxY, 0);
    // No palette cell holds #123456, so the selection must be cleared to -1 and not stay on column
    // C.
    D.UsedColorClick(D.UsedColorPanels[1]);
    EXPECT_EQ(D.FIdxX, -1);
    EXPECT_EQ(D.FColorA, 255);
}

TEST_F(DlgColorsTest, PaletteKeysAndMouse)
{
    TDlgColors D;
    D.InitDialog(0x000000, 255);
    // Black selects column 0, row 10, which is where the steps below start. The keys act on the
    // palette only while this page is shown.
    ASSERT_TRUE(D.StandardShown());
    struct TStep
    {
        int Key; // a Qt key
        const char* Text;
        int32_t X, Y;
    };
    // Each step starts where the one before ended, so the order matters. Letters of either case
    // pick a column and keep the row, digits pick a row, and minus picks row 10. From (0, 10), c
    // gives (2, 10) and 5 then gives (2, 5). Arrows stop at the edges: Right at column 12, Down at
    // row 10, Up at row 0 and Left at column 0 change nothing.
    const TStep steps[] = {
        {Qt::Key_C, "c", 2, 10},    {Qt::Key_5, "5", 2, 5},     {Qt::Key_Minus, "-", 2, 10},
        {Qt::Key_M, "M", 12, 10},   {Qt::Key_Up, "", 12, 9},    {Qt::Key_Right, "", 12, 9},
        {Qt::Key_Down, "", 12, 10}, {Qt::Key_Down, "", 12, 10}, {Qt::Key_0, "0", 12, 0},
        {Qt::Key_Up, "", 12, 0},    {Qt::Key_Left, "", 11, 0},  {Qt::Key_A, "a", 0, 0},
        {Qt::Key_Left, "", 0, 0},
    };
    for (const TStep& s : steps) {
        QKeyEvent Press(QEvent::KeyPress, s.Key, Qt::NoModifier, QString::fromLatin1(s.Text));
        QCoreApplication::sendEvent(D.DGColors, &Press);
        EXPECT_EQ(D.FIdxX, s.X) << s.Key;
        EXPECT_EQ(D.FIdxY, s.Y) << s.Key;
        // PaletteColors is indexed by row first and column second, the reverse of the X, Y order
        // used here.
        EXPECT_EQ(D.FAktColor, ColorToARGB(PaletteColors[size_t(s.Y)][size_t(s.X)])) << s.Key;
    }
    // The mouse: a colour cell selects, a gap or header cell neither selects nor confirms.
    const QRect Cell = D.DGColors->CellRect(2 * 4 + 2, 2 * 7 + 2);
    // Palette column 4, row 7 is grid cell (10, 16).
    D.DGColorsMouseDown(mbLeft, 0, Cell.center().x(), Cell.center().y());
    EXPECT_EQ(D.FIdxX, 4);
    EXPECT_EQ(D.FIdxY, 7);
    const TCustomColors Before = CustomColors;
    // Grid column 3 is a gap, while column 0 and row 0 hold the headers. The double click handler
    // gets no position, so a press has to come first to tell it the place. A result of 0 means
    // done was not called.
    for (const QPoint Gap : {D.DGColors->CellRect(3, 4).center(), D.DGColors->CellRect(0, 6).center(),
                             D.DGColors->CellRect(6, 0).center()}) {
        D.DGColorsMouseDown(mbLeft, 0, Gap.x(), Gap.y());
        D.DGColorsDblClick();
        EXPECT_EQ(D.FIdxX, 4);
        EXPECT_EQ(D.result(), 0);
    }
    EXPECT_EQ(CustomColors, Before);
    // Keys do nothing to the grid on the other pages.
    D.PageControl1->SetActivePage(D.TSFarbkreis);
    D.PageControl1Change();
    // The handlers are called directly and still have to look at the active page: false reports
    // the key as not handled, and the selection stays at column 4.
    EXPECT_FALSE(D.FormKeyPress(QChar(u'B')));
    EXPECT_FALSE(D.FormKeyDown(Qt::Key_Left, 0));
    EXPECT_EQ(D.FIdxX, 4);
}

TEST_F(DlgColorsTest, KeyboardLeavesTabsHiddenByTransparentUntilTheGridIsClicked)
{
    TDlgColors D;
    // Execute is not used here, so the test itself selects the transparent notebook page, ticks
    // the box and calls UpdateTransparent, which hides the tabs.
    D.NBZusatz->setCurrentWidget(D.NBTransparent);
    D.InitDialog(0x10FFFFFF, 255);
    D.CBTransparent->SetChecked(true);
    D.UpdateTransparent();
    ASSERT_FALSE(D.TSErweitert->TabVisible());
    // The key is handled and unticks the box, but the tabs stay hidden. Only the press on palette
    // cell (0, 0) brings them back, so the keyboard and mouse paths must not be merged without
    // keeping this difference.
    EXPECT_TRUE(D.FormKeyDown(Qt::Key_Left, 0));
    EXPECT_FALSE(D.CBTransparent->isChecked());
    EXPECT_FALSE(D.TSErweitert->TabVisible());
    const QRect Cell = D.DGColors->CellRect(2, 2);
    D.DGColorsMouseDown(mbLeft, 0, Cell.center().x(), Cell.center().y());
    EXPECT_TRUE(D.TSErweitert->TabVisible());
    EXPECT_TRUE(D.TSFarbkreis->TabVisible());
}

TEST_F(DlgColorsTest, ColorSpaceBitmapMatchesQColor)
{
    const QImage& Bmp = ColorSpaceBitmap();
    ASSERT_EQ(Bmp.size(), QSize(256, 256));
    for (int32_t y = 0; y < 256; y += 5) {
        for (int32_t x = 0; x < 256; x += 7) {
            // Hue runs along x. In the upper half saturation rises at full value, in the lower
            // half value falls at full saturation. At y = 60 saturation is 120 / 255 = 0.47, at y
            // = 190 value is 131 / 255 = 0.51. Column 255 is a full turn, which is the same hue as
            // 0.
            const double S = y < 128 ? 2 * y / 255.0 : 1.0;
            const double V = y < 128 ? 1.0 : (255 - 2 * (y - 128)) / 255.0;
            const double H = x == 255 ? 0.0 : x / 255.0;
            const QRgb Want = QColor::fromHsvF(float(H), float(S), float(V)).rgb();
            ASSERT_LE(MaxChannelDiff(Bmp.pixel(x, y), Want), 1) << x << "," << y;
        }
    }
}

TEST_F(DlgColorsTest, SetFromFarbraumTable)
{
    struct TCase
    {
        int32_t X, Y;
        int32_t H, S, V;
    };
    // Hue is x * 360 / 255, rounded; saturation and value follow the two halves of the bitmap in
    // percent. (128, 64) gives 180.7 and 50.2, so 181 and 50. (64, 200) gives value 111 / 255 =
    // 43.5, so 44. Points outside are clamped first: (300, -5) counts as (255, 0) and (-3, 400) as
    // (0, 255).
    const TCase cases[] = {
        {0, 0, 0, 0, 100},       {255, 0, 360, 0, 100},   {128, 64, 181, 50, 100},
        {10, 127, 14, 100, 100}, {10, 128, 14, 100, 100}, {64, 200, 90, 100, 44},
        {300, -5, 360, 0, 100},  {-3, 400, 0, 100, 0},    {200, 191, 282, 100, 51},
    };
    TDlgColors D;
    D.InitDialog(0x000000, 77);
    for (const TCase& c : cases) {
        D.SetFromFarbraum(c.X, c.Y);
        EXPECT_EQ(D.FColorH, c.H) << c.X << "," << c.Y;
        EXPECT_EQ(D.FColorS, c.S) << c.X << "," << c.Y;
        EXPECT_EQ(D.FColorV, c.V) << c.X << "," << c.Y;
        // The dialog keeps 360 at the right edge, so the remainder maps it to 0, the same red. A
        // difference of 1 is left for rounding.
        const QRgb Want =
            QColor::fromHsvF(float((c.H % 360) / 360.0), float(c.S / 100.0), float(c.V / 100.0)).rgb();
        EXPECT_LE(MaxChannelDiff(QRgb(D.FAktColor), Want), 1) << c.X << "," << c.Y;
        // FAktColor stays opaque here, while the opacity lives on in FColorA. Code that needs both
        // has to combine them.
        EXPECT_EQ(D.FAktColor >> 24, 0xFFu);
        EXPECT_EQ(D.FColorA, 77); // the opacity stays
        EXPECT_EQ(D.FColorR, Qc(D.FAktColor).red());
        // The controls follow without reporting back.
        EXPECT_EQ(D.ColorCircle1->GPColor(), D.FAktColor);
        EXPECT_EQ(D.CSBlue->Blue(), D.FColorB);
        EXPECT_EQ(D.IIHue->Value(), D.FColorH);
        EXPECT_EQ(D.IIVal->Value(), D.FColorV);
    }
    // The marker sits where a press at it would land.
    D.SetFromFarbraum(100, 60);
    // The marker is worked out from the rounded percentages: y = 60 is stored as saturation 47,
    // and 47 * 255 / 200 = 59.9 leads back to 60.
    EXPECT_EQ(D.FarbraumMarker(), QPoint(100, 60));
    D.SetFromFarbraum(100, 180);
    const QPoint m = D.FarbraumMarker();
    EXPECT_EQ(m.x(), 100);
    // One percent covers more than one row of the bitmap, so the way back may miss by a row.
    EXPECT_NEAR(m.y(), 180, 1);
}

TEST_F(DlgColorsTest, MouseHandlersDoNotProcessPendingEvents)
{
    TDlgColors D;
    D.InitDialog(0x000000, 255);
    int32_t Delivered = 0;
    QObject Probe;
    // The pending timer is a probe: a handler that processed events would fire it and raise
    // Delivered too early. Running queued events in the middle of a handler could re-enter the
    // dialog while its fields are half updated.
    QTimer::singleShot(0, &Probe, [&] { ++Delivered; });
    D.PBFarbraumMouseDown(mbLeft, 40, 40);
    D.PBFarbraumMouseMove(ssLeft, 50, 50);
    D.PBSliderMouseDown(mbLeft, 5, 200);
    D.PBSliderMouseUp();
    D.CSHue->SetFromX(30);
    EXPECT_EQ(Delivered, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Delivered, 1);
}

TEST_F(DlgColorsTest, SlidersInputsAndCircleKeepTheOpacity)
{
    TDlgColors D;
    D.InitDialog(0x00563412, 200);
    ASSERT_EQ(D.FColorA, 200);
    // A slider move by the user.
    D.CSRed->PaintBoxMouseDown(D.CSRed->PaintBox(), mbLeft, ssLeft, 4, 5);
    // The press close to the left end sets red to 0, so #123456 becomes #003456. The opacity of
    // 200 is untouched because the slider knows only the colour.
    D.CSRed->PaintBoxMouseUp(D.CSRed->PaintBox(), mbLeft, 0, 4, 5);
    EXPECT_EQ(D.FColorR, 0);
    EXPECT_EQ(D.FAktColor, 0xFF003456u);
    EXPECT_EQ(D.FColorA, 200);
    EXPECT_EQ(D.IIRed->Value(), 0);
    // Hue from the hue slider; the other sliders and the circle follow.
    D.CSHue->SetHue(120);
    // The slider's hue is copied into the field and HSVChanged is called by hand, which recomputes
    // the colour and passes it on to the other controls.
    D.FColorH = D.CSHue->Hue();
    D.HSVChanged();
    EXPECT_EQ(D.CSSat->GPColor(), D.FAktColor);
    EXPECT_EQ(D.ColorCircle1->GPColor(), D.FAktColor);
    EXPECT_EQ(D.FColorA, 200);
    // The circle is an opaque source.
    D.ColorCircle1->show();
    // The dialog is never shown, so the circle is built explicitly before its centre and radius
    // are read.
    D.ColorCircle1->BuildCircleBitmap();
    const TGPPointF Ctr = D.ColorCircle1->Center();
    // Seven pixels beyond the inner radius lies on the ring, and straight above the centre is hue
    // 90. The release at (0, 0) must not change that hue.
    D.ColorCircle1->PaintBoxMouseDown(D.ColorCircle1->PaintBox(), mbLeft, ssLeft, int32_t(Ctr.X),
                                      int32_t(Ctr.Y - D.ColorCircle1->InnenRadius() - 7));
    D.ColorCircle1->PaintBoxMouseUp(D.ColorCircle1->PaintBox(), mbLeft, 0, 0, 0);
    EXPECT_EQ(D.FColorH, 90);
    EXPECT_EQ(D.FColorA, 255);
    EXPECT_EQ(D.TBDeckung->Position(), 100);
}

TEST_F(DlgColorsTest, OpacityPreviewShowsTheColourOverFourBands)
{
    TDlgColors D;
    D.InitDialog(0x000000FF, 128); // red at alpha 128
    // Set after InitDialog so that the old and the current colour differ and the two previews can
    // be told apart.
    D.FOldColor = 0xFF00FF00;
    const QImage Akt = D.PBAktTrans->grab().toImage();
    const QImage Vor = D.PBVorTrans->grab().toImage();
    ASSERT_EQ(Akt.width(), 225);
    struct TProbe
    {
        int32_t X;
        QRgb Akt;
    };
    // At alpha 128 the red adds 128 and the background keeps 127 / 255 of itself: black gives
    // (128, 0, 0), white gives (255, 127, 127).
    const TProbe probes[] = {
        {60, qRgb(128, 0, 0)},      // over black
        {100, qRgb(255, 127, 127)}, // over white
    };
    for (const TProbe& p : probes)
        EXPECT_LE(MaxChannelDiff(Akt.pixel(p.X, 14), p.Akt), 2) << p.X;
    // Over the checkerboard: half red, half grey.
    const QColor Check = Akt.pixelColor(20, 14);
    // Green comes from the grey alone, at about half strength, so the limits admit greys from
    // about 143 to 219 and do not depend on which square is hit.
    EXPECT_GT(Check.red(), 180);
    EXPECT_GT(Check.green(), 70);
    EXPECT_LT(Check.green(), 110);
    // Over the hue band at cyan (about 180 degrees).
    EXPECT_LE(MaxChannelDiff(Akt.pixel(120 + 52, 14), qRgb(128, 127, 127)), 12);
    // The opaque "before" colour hides every band.
    for (const int32_t x : {20, 60, 100, 170})
        EXPECT_EQ(QRgb(Vor.pixel(x, 14)) & 0xFFFFFF, 0x00FF00u) << x;
    // The plain colour field ignores the opacity and shows full red although alpha is 128.
    EXPECT_EQ(D.PBAktuell->grab().toImage().pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(DlgColorsTest, ScreenPickerTakesThePixelUnderThePointer)
{
    TDlgColors D;
    D.InitDialog(0x00FFFFFF, 128);
    QPoint Asked;
    SetScreenPixelSource([&](const QPoint& P) {
        Asked = P;
        return TColor(0x00336699);
    });
    // Moving only remembers the pixel in FPipetteClr; the release applies it, makes the colour
    // opaque and clears the field. TColor 0x00336699 becomes 0xFF996633.
    D.BtnPipetteClick();
    EXPECT_TRUE(D.PipetteActive());
    EXPECT_EQ(ScreenCursor(), 107);
    D.PipetteMove(QPoint(12, 34));
    EXPECT_EQ(Asked, QPoint(12, 34));
    EXPECT_EQ(D.FPipetteClr, 0x00336699u);
    D.PipetteRelease();
    EXPECT_FALSE(D.PipetteActive());
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(D.FAktColor, 0xFF996633u);
    EXPECT_EQ(D.FColorA, 255);
    EXPECT_EQ(D.FPipetteClr, ScreenPixelNone);
    // Where the screen cannot be read the release ends the picker and keeps the colour.
    SetScreenPixelSource([](const QPoint&) { return ScreenPixelNone; });
    // ScreenPixelNone is the mark for no reading, so the release must not convert it into a
    // colour.
    D.BtnPipetteClick();
    D.PipetteMove(QPoint(1, 1));
    D.PipetteRelease();
    EXPECT_FALSE(D.PipetteActive());
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(D.FAktColor, 0xFF996633u);
    // The same through the form's own mouse events.
    SetScreenPixelSource([&](const QPoint& P) {
        Asked = P;
        return TColor(0x00102030);
    });
    D.BtnPipetteClick();
    // The capture sends mouse events to the form even when the pointer is outside it, so the
    // release has to give it up again.
    EXPECT_EQ(MouseCaptureWidget(), &D);
    const QPoint Local(20, 450);
    const QPoint Global = D.mapToGlobal(Local);
    QMouseEvent Move(QEvent::MouseMove, QPointF(Local), QPointF(Global), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&D, &Move);
    // The event carries a local point, but the pixel source must be asked in screen coordinates.
    EXPECT_EQ(Asked, Global);
    QMouseEvent Up(QEvent::MouseButtonRelease, QPointF(Local), QPointF(Global), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(&D, &Up);
    EXPECT_FALSE(D.PipetteActive());
    EXPECT_EQ(MouseCaptureWidget(), nullptr);
    EXPECT_EQ(D.FAktColor, 0xFF302010u);
    // Without the picker moves read nothing.
    Asked = QPoint(-1, -1);
    SetScreenPixelSource([&](const QPoint& P) {
        Asked = P;
        return TColor(0);
    });
    D.PipetteMove(QPoint(5, 5));
    EXPECT_EQ(Asked, QPoint(-1, -1));
}

TEST_F(DlgColorsTest, HelpButtonHiddenWhenAPageHasNoContext)
{
    struct TCase
    {
        std::array<int32_t, 3> Contexts;
        bool HelpShown;
        int32_t OkLeft;
    };
    const TCase cases[] = {
        {{17, 12, 206}, true, 76},
        {{17, 0, 206}, false, 141},
        {{0, 0, 0}, false, 141},
    };
    for (const TCase& c : cases) {
        // Set before the dialog is constructed, because the button layout is checked without any
        // call to InitDialog.
        ColorDialogHelpContexts = c.Contexts;
        TDlgColors D;
        // The dialog is never shown, so isVisible would be false in each case; isHidden tells
        // whether the button itself was hidden. Without it the other three buttons move right by
        // 65, for example OK from 76 to 141.
        EXPECT_EQ(!D.BtnHelp->isHidden(), c.HelpShown);
        EXPECT_EQ(D.BtnOK->x(), c.OkLeft);
        EXPECT_EQ(D.BtnKeineFarbe->x(), c.HelpShown ? 207 : 272);
        EXPECT_EQ(D.BtnCancel->x(), c.HelpShown ? 338 : 403);
        EXPECT_EQ(D.TSErweitert->HelpContext, c.Contexts[1]);
    }
    // The button asks for the topic of the page shown.
    ColorDialogHelpContexts = {17, 12, 206};
    std::vector<int64_t> Asked;
    const THelpSystem::TOnHelp Saved = HelpSystem().OnHelp;
    // Records the topic and sets CallHelp to false so that no real help opens. The handler refers
    // to a local vector and must be put back before the test ends.
    HelpSystem().OnHelp = [&](uint16_t, int64_t Data, bool& CallHelp) {
        Asked.push_back(Data);
        CallHelp = false;
        return true;
    };
    TDlgColors D;
    D.InitDialog(0x000000, 255);
    for (TMyTabSheet* Page : {D.TSFarbkreis, D.TSStandard, D.TSErweitert}) {
        D.PageControl1->SetActivePage(Page);
        D.BtnHelp->click();
    }
    HelpSystem().OnHelp = Saved;
    // The contexts are stored in the order Standard, Erweitert, Farbkreis, while the pages are
    // visited in another order, so a button that ignored the page would be noticed.
    EXPECT_EQ(Asked, (std::vector<int64_t>{206, 17, 12}));
}

TEST_F(DlgColorsTest, PageChangeMovesTheSharedPanels)
{
    TDlgColors D;
    D.InitDialog(0x000000, 255);
    struct TCase
    {
        TMyTabSheet* TDlgColors::*Page;
        QPoint Notebook;
        QRect Used;
    };
    // The dialog opens on Standard, so each row is a real move from another page. On Standard the
    // recent colours stand beside the grid, on the other two they form a strip below.
    const TCase cases[] = {
        {&TDlgColors::TSFarbkreis, {317, 176}, {3, 321, 654, 65}},
        {&TDlgColors::TSStandard, {5, 335}, {356, 3, 301, 382}},
        {&TDlgColors::TSErweitert, {317, 176}, {3, 321, 654, 65}},
    };
    for (const TCase& c : cases) {
        TMyTabSheet* Page = D.*c.Page;
        D.PageControl1->SetActivePage(Page);
        D.PageControl1Change();
        EXPECT_EQ(D.NBZusatz->parentWidget(), Page);
        EXPECT_EQ(D.NBZusatz->pos(), c.Notebook);
        EXPECT_EQ(D.FPUsedColors->parentWidget(), Page);
        EXPECT_EQ(D.FPUsedColors->geometry(), c.Used);
        // These two panels are needed only on the other pages, so nothing is demanded of their
        // parent on Standard.
        if (Page != D.TSStandard) {
            EXPECT_EQ(D.PnFarbwerte->parentWidget(), Page);
            EXPECT_EQ(D.PnVorschau->parentWidget(), Page);
        }
    }
}

} // namespace

} // namespace DlgColorsTest
