// The shadow frame and the snap-point frame: each control writes its value and reports it once;
// loading reports nothing.
#include "TestSupport.h"
#include "document/FeldBasis.h"
#include "fields/FeldSchatten.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_Schatten.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>

namespace SchattenFrameTest {

namespace {

// The fixture sets kind, direction, width and hardness; the colours keep the defaults of
// TFeldSchatten. Schatten is declared before Frame, so the frame, which writes through the pointer
// given to SetInfos, is destroyed first.
class SchattenFrame : public ::testing::Test
{
protected:
    TFeldSchatten Schatten;
    TFraSchatten Frame;
    int Changes = 0;

    SchattenFrame()
    {
        Schatten.SetArt(saSchatten);
        Schatten.SetRichtung(sdTopLeft);
        Schatten.SetBreite(25);
        Schatten.SetHarterSchatten(true);
        Frame.OnChange = [this](QObject*) { ++Changes; };
    }

    // Imitates a choice by the user. Qt emits activated only for user interaction, not for
    // setCurrentIndex, so it is sent by hand, after the index is set, so that a handler reading
    // the box finds the new entry.
    static void ChooseArt(TMyComboBox* Box, int Index)
    {
        Box->setCurrentIndex(Index);
        Q_EMIT Box->activated(Index);
    }
};

TEST_F(SchattenFrame, LoadingShowsTheShadowAndRaisesNothing)
{
    Frame.SetInfos(&Schatten);
    EXPECT_EQ(Frame.CBSchattenArt->ItemIndex(), saSchatten);
    EXPECT_EQ(Frame.CBSchattenArt->Items().Strings(3), "Farbverlauf zu Transparent ");
    // Breite counts tenths of the displayed unit: the 25 set by the fixture is shown as 2.5.
    EXPECT_DOUBLE_EQ(Frame.FIBreite->Value(), 2.5);
    EXPECT_TRUE(Frame.BtnSchattenOL->Down());
    EXPECT_FALSE(Frame.BtnSchattenUR->Down());
    EXPECT_TRUE(Frame.CBHarterSchatten->isChecked());
    EXPECT_EQ(Frame.CBSchattenFarbe->GetGPColor(), Schatten.SchattenFarbe());
    EXPECT_EQ(Frame.CBGluehFarbe->GetGPColor(), Schatten.GluehFarbe());
    EXPECT_EQ(Frame.CBVerlaufFarbe->GetGPColor(), Schatten.VerlaufFarbe());
    EXPECT_TRUE(Frame.GBSchatten->Enabled());
    EXPECT_FALSE(Frame.GBGluehen->Enabled());
    EXPECT_FALSE(Frame.GBVerlauf->Enabled());

    // no shadow: the list stays usable, every setting below it is off, "Art:" stays on
    TFeldSchatten keine;
    // A default-constructed shadow has no kind chosen. Loading it into a frame already in use must
    // also switch off what the first load enabled.
    Frame.SetInfos(&keine);
    EXPECT_TRUE(Frame.CBSchattenArt->isEnabled());
    EXPECT_FALSE(Frame.GBSchattenArt->Enabled());
    EXPECT_FALSE(Frame.FIBreite->isEnabled());
    EXPECT_FALSE(Frame.GBSchatten->Enabled());
    // Holds when either flag is off, Qt's isEnabled or the box's own Enabled.
    EXPECT_FALSE(Frame.CBSchattenFarbe->isEnabled() && Frame.CBSchattenFarbe->Enabled());
    EXPECT_TRUE(Frame.LbArt->isEnabled());
    EXPECT_EQ(Changes, 0);
}

TEST_F(SchattenFrame, EachControlWritesItsValueAndReportsOnce)
{
    TColor askedColor = 0;
    // Takes the place of the colour dialog; returning true means confirmed. TColor holds blue
    // above green above red, so 0x00336699 is red 0x99, green 0x66, blue 0x33. With alpha 0x80
    // this becomes the ARGB value 0x80996633 that the cases expect.
    Frame.ColorQuery = [&](TColor& Color, uint8_t& Alpha) {
        askedColor = Color;
        Color = 0x00336699;
        Alpha = 0x80;
        return true;
    };
    // The rows run in order on one shadow, each starting from what the row before left. The kind
    // goes to glow before it returns to shadow, and the direction leaves top left before coming
    // back, so these rows make a real change.
    const struct
    {
        const char* Name;
        std::function<void(TFraSchatten&)> Act;
        std::function<bool(const TFeldSchatten&)> Written;
    } cases[] = {
        {"kind glow", [](TFraSchatten& F) { ChooseArt(F.CBSchattenArt, saGluehen); },
         [](const TFeldSchatten& S) { return S.Art() == saGluehen; }},
        {"kind shadow", [](TFraSchatten& F) { ChooseArt(F.CBSchattenArt, saSchatten); },
         [](const TFeldSchatten& S) { return S.Art() == saSchatten; }},
        {"direction bottom right", [](TFraSchatten& F) { F.BtnSchattenUR->Click(); },
         [](const TFeldSchatten& S) { return S.Richtung() == sdBottomRight; }},
        {"direction bottom left", [](TFraSchatten& F) { F.BtnSchattenUL->Click(); },
         [](const TFeldSchatten& S) { return S.Richtung() == sdBottomLeft; }},
        {"direction top right", [](TFraSchatten& F) { F.BtnSchattenOR->Click(); },
         [](const TFeldSchatten& S) { return S.Richtung() == sdTopRight; }},
        {"direction top left", [](TFraSchatten& F) { F.BtnSchattenOL->Click(); },
         [](const TFeldSchatten& S) { return S.Richtung() == sdTopLeft; }},
        {"hard shadow off", [](TFraSchatten& F) { F.CBHarterSchatten->click(); },
         [](const TFeldSchatten& S) { return !S.HarterSchatten(); }},
        {"shadow colour", [](TFraSchatten& F) { F.CBSchattenFarbe->BtnClick(); },
         [](const TFeldSchatten& S) { return S.SchattenFarbe() == 0x80996633u; }},
        {"glow colour", [](TFraSchatten& F) { F.CBGluehFarbe->BtnClick(); },
         [](const TFeldSchatten& S) { return S.GluehFarbe() == 0x80996633u; }},
        {"gradient colour", [](TFraSchatten& F) { F.CBVerlaufFarbe->BtnClick(); },
         [](const TFeldSchatten& S) { return S.VerlaufFarbe() == 0x80996633u; }},
        {"width by a spin step", [](TFraSchatten& F) { QTest::keyClick(F.FIBreite->Edit(), Qt::Key_Up); },
         [](const TFeldSchatten& S) { return S.Breite() == 26.0f; }},
    };
    Frame.SetInfos(&Schatten);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Changes = 0;
        c.Act(Frame);
        EXPECT_TRUE(c.Written(Schatten));
        EXPECT_EQ(Changes, 1);
    }
    // the colour dialog is offered the box's colour: the last one asked was the gradient box, blue
    EXPECT_EQ(askedColor, TColor(0x00FF0000)) << std::hex << askedColor;
}

TEST_F(SchattenFrame, ShadowToGlowKeepsDirectionAndColour)
{
    Frame.SetInfos(&Schatten);
    const ARGB colour = Schatten.SchattenFarbe();
    ChooseArt(Frame.CBSchattenArt, saGluehen);
    EXPECT_TRUE(Frame.FIBreite->isEnabled());
    EXPECT_TRUE(Frame.GBGluehen->Enabled());
    EXPECT_FALSE(Frame.GBSchatten->Enabled());
    EXPECT_FALSE(Frame.GBVerlauf->Enabled());
    // A change of kind must leave the settings of the other kinds alone, so that they are still
    // there when the user switches back.
    EXPECT_EQ(Schatten.Richtung(), sdTopLeft);
    EXPECT_EQ(Schatten.SchattenFarbe(), colour);

    ChooseArt(Frame.CBSchattenArt, saKeine);
    EXPECT_FALSE(Frame.GBSchattenArt->Enabled());
    EXPECT_FALSE(Frame.GBGluehen->Enabled());
    // Goes from no shadow straight to the gradient: which groups are enabled has to follow from
    // the new kind, not from the one before.
    ChooseArt(Frame.CBSchattenArt, saVerlauf);
    EXPECT_TRUE(Frame.GBVerlauf->Enabled());
    EXPECT_FALSE(Frame.GBGluehen->Enabled());
    EXPECT_EQ(Changes, 3);
}

TEST_F(SchattenFrame, CancelledColourDialogChangesNothing)
{
    Frame.ColorQuery = [](TColor&, uint8_t&) { return false; };
    Frame.SetInfos(&Schatten);
    const ARGB before = Schatten.SchattenFarbe();
    Frame.CBSchattenFarbe->BtnClick();
    EXPECT_EQ(Schatten.SchattenFarbe(), before);
    EXPECT_EQ(Changes, 0);
}

class TSnapFeld : public TFeldBasis
{};

class EinrastpunktFrame : public ::testing::Test
{
protected:
    TSnapFeld Feld;
    TFraEinrastpunkt Frame;
    int Changes = 0;
    EinrastpunktFrame()
    {
        Frame.OnChanged = [this](QObject*) { ++Changes; };
    }
};

TEST_F(EinrastpunktFrame, EachButtonWritesItsValueAndReportsOnce)
{
    // No row clicks a button that is already checked, as that would change nothing. A click on one
    // axis keeps the other, so earlier choices carry on: after RBLinks, RBOben must give left and
    // top.
    const struct
    {
        TMyRadioButton* TFraEinrastpunkt::*Button;
        int H, V;
    } cases[] = {
        {&TFraEinrastpunkt::RBRechts, shpRight, svpCenter}, {&TFraEinrastpunkt::RBHMitte, shpCenter, svpCenter},
        {&TFraEinrastpunkt::RBLinks, shpLeft, svpCenter},   {&TFraEinrastpunkt::RBOben, shpLeft, svpTop},
        {&TFraEinrastpunkt::RBUnten, shpLeft, svpBottom},   {&TFraEinrastpunkt::RBVMitte, shpLeft, svpCenter},
    };
    Feld.SetSnapHPos(shpCenter);
    Feld.SetSnapVPos(svpCenter);
    Frame.SetFeld(&Feld);
    EXPECT_TRUE(Frame.RBHMitte->isChecked());
    EXPECT_TRUE(Frame.RBVMitte->isChecked());
    EXPECT_EQ(Changes, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.H * 10 + c.V);
        Changes = 0;
        (Frame.*c.Button)->click();
        EXPECT_EQ(Feld.SnapHPos(), c.H);
        EXPECT_EQ(Feld.SnapVPos(), c.V);
        EXPECT_EQ(Changes, 1);
    }
}

TEST_F(EinrastpunktFrame, LoadingAnyPointRaisesNothing)
{
    for (int h = 0; h < 3; ++h)
        for (int v = 0; v < 3; ++v) {
            Feld.SetSnapHPos(TSnapHPos(h));
            Feld.SetSnapVPos(TSnapVPos(v));
            // The same pointer is passed in all nine rounds, so SetFeld has to read the positions
            // again each time. The radio buttons it switches while loading must not reach
            // OnChanged.
            Frame.SetFeld(&Feld);
            EXPECT_TRUE((h == 0 ? Frame.RBLinks : h == 1 ? Frame.RBHMitte : Frame.RBRechts)->isChecked());
            EXPECT_TRUE((v == 0 ? Frame.RBOben : v == 1 ? Frame.RBVMitte : Frame.RBUnten)->isChecked());
        }
    EXPECT_EQ(Changes, 0);
}

TEST_F(EinrastpunktFrame, CrossSitsOnTheChosenCorner)
{
    Feld.SetSnapHPos(shpRight);
    Feld.SetSnapVPos(svpBottom);
    Frame.SetFeld(&Feld);
    QImage image(80, 60, QImage::Format_RGB32);
    {
        QPainter p(&image);
        Frame.PaintBox1Paint(p, image.rect());
    }
    const auto isRed = [&](int X, int Y) { return image.pixel(X, Y) == qRgb(255, 0, 0); };
    // A new QImage has undefined contents, so white here shows that PaintBox1Paint fills the
    // margin itself. The margin is 10 pixels wide, which in an image of 80 by 60 leaves silver
    // from 10 to 70 and from 10 to 50.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 30), qRgb(0xC0, 0xC0, 0xC0));
    // silver area 10..70 x 10..50: the cross is centred on its lower right corner
    EXPECT_TRUE(isRed(70, 50));
    // Both points lie 4 pixels above the centre, one 4 to the left and one 4 to the right, so each
    // tests one diagonal arm; the second is outside the silver area.
    EXPECT_TRUE(isRed(66, 46));
    EXPECT_TRUE(isRed(74, 46));
    EXPECT_FALSE(isRed(40, 30));
    EXPECT_FALSE(isRed(10, 10));
}

TEST(ShadowAndSnapFrames, RenderAt96And144Dpi)
{
    // ScreenPPI is shared by the whole program, so it is put back at the end for later tests.
    // EXPECT does not leave the test, so that line is reached even after a failed check.
    const int32_t oldPPI = ScreenPPI;
    for (int32_t ppi : {96, 144}) {
        SetScreenPPI(ppi);
        TFeldSchatten schatten;
        schatten.SetArt(saSchatten);
        TFraSchatten shadow;
        shadow.SetInfos(&schatten);
        TSnapFeld feld;
        TFraEinrastpunkt snap;
        snap.SetFeld(&feld);
        const QImage a = shadow.grab().toImage();
        const QImage b = snap.grab().toImage();
        // The grabbed image is measured in device pixels: a frame 440 wide gives 880 at a ratio of
        // 2.
        EXPECT_EQ(a.width(), ScaleDpi(440) * int(a.devicePixelRatio()));
        EXPECT_EQ(b.width(), ScaleDpi(440) * int(b.devicePixelRatio()));
        // Images are written only when the variable is set. The resolution is part of the name, as
        // in schatten_96.png and schatten_144.png, so the second round does not overwrite the
        // first.
        if (!qEnvironmentVariableIsEmpty("QOR_RENDER_DIR")) {
            a.save(qEnvironmentVariable("QOR_RENDER_DIR") + QStringLiteral("/schatten_%1.png").arg(ppi));
            b.save(qEnvironmentVariable("QOR_RENDER_DIR") + QStringLiteral("/einrastpunkt_%1.png").arg(ppi));
        }
    }
    SetScreenPPI(oldPPI);
}

} // namespace

} // namespace SchattenFrameTest
