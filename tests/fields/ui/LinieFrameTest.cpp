// The line field frame: loading writes and raises nothing, each control writes its value and raises
// the event of its part, the motif panel's enabling, and the motif samples drawn from the field.
#include "TestSupport.h"
#include "fields/FeldLinie.h"
#include "fields/ui/Frame_ObjLinie.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/win/Canvas.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>

namespace LinieFrameTest {

namespace {

// Tests the line field frame with a real window, typed input and drawn samples. The LinieFrame
// fixture prepares one field with motifs switched on but none chosen, and counts three events
// separately, so a test can see which part of the frame spoke. A test calls SetInfos first and
// then works the controls, which write straight to the field. The last test compares pixels: a
// motif sample from the list against the same line painted by the field itself.
QByteArray Record(TFeldLinie& Feld)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Ends with its block, before the bytes are read, so the buffer is complete.
        TWriter writer(&buffer);
        Feld._Write(&writer);
    }
    return buffer.data();
}

// A fill of one opaque colour. Both colours and both alphas are set alike, so the result does not
// hang on which of them the painting takes.
TColorInfo Plain(TColor Color)
{
    TColorInfo c;
    c.ciColor1 = Color;
    c.ciColor2 = Color;
    c.ciAlpha1 = 255;
    c.ciAlpha2 = 255;
    c.ciFill = bfColor1;
    c.ciUsed = true;
    return c;
}

class LinieFrame : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    // Stands before Window so that it outlives the frame inside it, which works on this field.
    TFeldLinie Feld;
    QWidget Window;
    TFraObjLinie* Frame = new TFraObjLinie(&Window);
    int Linie = 0, Muster = 0, Input = 0;

    LinieFrame()
    {
        Feld.SetLinienType(ltRahmen);
        // On, but with mtKeins below: the state in which the motif panel is enabled while length
        // and gap are not.
        Feld.SetMuster(true);
        Feld.SetMusterType(mtKeins);
        Feld.SetHFuellung(Plain(0x000000));
        Feld.SetMFuellung(Plain(0x0000FF));
        Frame->OnLinieChanged = [this](QObject*) { ++Linie; };
        Frame->OnMusterChanged = [this](QObject*) { ++Muster; };
        Frame->OnChangeInput = [this](QObject*) { ++Input; };
        Window.resize(Frame->size());
        // Shown already here because typing needs a visible control that can take the focus.
        Window.show();
    }

    // Types as a user would. The old text is selected first so that the new one replaces it and is
    // not added to it, and Return ends the entry.
    static void Type(TCustomInput* Input, const QString& Text)
    {
        Input->Edit()->setFocus();
        Input->Edit()->selectAll();
        QTest::keyClicks(Input->Edit(), Text);
        QTest::keyClick(Input->Edit(), Qt::Key_Return);
    }
};

TEST_F(LinieFrame, LoadingWritesAndRaisesNothing)
{
    const QByteArray before = Record(Feld);
    Frame->SetInfos(&Feld);
    EXPECT_TRUE(Frame->RBRahmen->isChecked());
    // The thickness here and the motif's 100 and 200 below are not set by the fixture; they are
    // the values a new field starts with.
    EXPECT_DOUBLE_EQ(Frame->FIDicke->Value(), 5.0);
    EXPECT_TRUE(Frame->CBMuster->isChecked());
    // motifs on without a motif: the panel is on, length and gap are off
    EXPECT_TRUE(Frame->PnMuster->Enabled());
    EXPECT_FALSE(Frame->PnMuster2->Enabled());
    EXPECT_FALSE(Frame->IIMusterLaenge->isEnabled());
    EXPECT_EQ(Frame->IIMusterDicke->Value(), 100);
    EXPECT_EQ(Frame->IIMusterLaenge->Value(), 200);
    // The counters never go down, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(Linie + Muster + Input, 0);
    EXPECT_EQ(Record(Feld), before);
}

TEST_F(LinieFrame, EachControlWritesAndRaisesTheEventOfItsPart)
{
    // The rows below type into the controls, which needs a window on the screen; where there is
    // none, the test is skipped.
    if (!QTest::qWaitForWindowExposed(&Window))
        GTEST_SKIP() << "no window on this platform";
    Frame->SetInfos(&Feld);
    // The rows work on one field one after another, and their order matters. The gap can be typed
    // only after the oval motif has been chosen, as its input is off without a motif. The last row
    // then checks that oval and 150 are still stored once motifs are off. The number 2.5 is
    // written in the current locale, because the input may expect a decimal comma.
    const struct
    {
        const char* Name;
        std::function<void(TFraObjLinie&)> Act;
        std::function<bool(const TFeldLinie&)> Written;
        bool LinieEvent;
    } cases[] = {
        {"horizontal", [](TFraObjLinie& F) { F.RBHLinie->click(); },
         [](const TFeldLinie& L) { return L.LinienType() == ltHLinie; }, true},
        {"2.5 mm", [](TFraObjLinie& F) { Type(F.FIDicke, QLocale().toString(2.5)); },
         [](const TFeldLinie& L) { return L.Dicke() == 25.0f; }, true},
        {"oval motif", [](TFraObjLinie& F) { F.CBMusterType->SetItemIndex(mtOval); Q_EMIT F.CBMusterType->activated(mtOval); },
         [](const TFeldLinie& L) { return L.MusterType() == mtOval; }, false},
        {"without background", [](TFraObjLinie& F) { F.CBOhneHintergrund->click(); },
         [](const TFeldLinie& L) { return !L.Hintergrund(); }, false},
        {"gap", [](TFraObjLinie& F) { Type(F.IIMusterAbstand, QStringLiteral("150")); },
         [](const TFeldLinie& L) { return L.MusterAbstand() == 150; }, false},
        {"motifs off", [](TFraObjLinie& F) { F.CBMuster->click(); },
         [](const TFeldLinie& L) { return !L.Muster() && L.MusterType() == mtOval && L.MusterAbstand() == 150; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Only the difference made by this row counts, as the counters run on over the whole
        // table.
        const int linie = Linie, muster = Muster;
        c.Act(*Frame);
        EXPECT_TRUE(c.Written(Feld));
        // typing may raise its part's event per keystroke; the other part's never
        EXPECT_GE((c.LinieEvent ? Linie - linie : Muster - muster), 1);
        EXPECT_EQ((c.LinieEvent ? Muster - muster : Linie - linie), 0);
    }
    // The third event is not tied to a row; the typed rows must have raised it at least once
    // between them.
    EXPECT_GT(Input, 0);
    // motifs off: the panel and the motif colours are off, the settings stay
    EXPECT_FALSE(Frame->PnMuster->Enabled());
    EXPECT_FALSE(Frame->CBMusterFarbe->Enabled());
    // Switching motifs on again enables length and gap as well, because the oval was kept while
    // they were off.
    Frame->CBMuster->click();
    EXPECT_TRUE(Frame->PnMuster2->Enabled());
}

TEST_F(LinieFrame, TheOvalSampleIsTheFieldsOwnLine)
{
    // Differs on purpose from the mtOval drawn below: the sample must take its motif from the
    // argument and everything else from the field.
    Feld.SetMusterType(mtRechteck);
    Feld.SetHintergrund(false);
    // a line that fits the list's cell several times
    Feld.SetDicke(10);
    Feld.SetMusterDicke(10);
    Feld.SetMusterLaenge(20);
    Feld.SetMusterAbstand(15);
    Frame->SetInfos(&Feld);
    const TRect cell{0, 0, 120, 22};
    // Paints into a new white image of the cell's size, so both pictures start from the same
    // ground and can be compared pixel by pixel.
    auto render = [&](const std::function<void(TCanvas&)>& Paint) {
        QImage image(120, 22, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        Paint(canvas);
        return image;
    };
    const QImage sample =
        render([&](TCanvas& Canvas) { Frame->DrawMusterItem(&Canvas, mtOval, cell, false); });
    const QImage direct = render([&](TCanvas& Canvas) {
        TMyGraphics g(&Canvas, false, true);
        // The cell less one pixel on each side: 120 x 22 becomes 118 x 20 at (1, 1). The
        // comparison holds only if the frame paints its sample into the same rectangle.
        const TGPRectF r{1, 1, 118, 20};
        Feld.PaintHorzLine(&g, r, r, mtOval, false, false);
    });
    EXPECT_EQ(sample, direct);
    // ovals with gaps: ink and blank along the middle row
    int runs = 0;
    // Counts the steps from light to dark, each the start of an oval. It begins at 2 because each
    // pixel is compared with its left neighbour, and row 11 is the middle of 22. An unbroken line
    // would give one step at most, so two or more prove the gaps.
    for (int x = 2; x < 118; ++x)
        if (qGray(sample.pixel(x, 11)) < 200 && qGray(sample.pixel(x - 1, 11)) >= 200)
            ++runs;
    EXPECT_GE(runs, 2);
    // the selected entry is framed in black
    const QImage selected =
        render([&](TCanvas& Canvas) { Frame->DrawMusterItem(&Canvas, mtOval, cell, true); });
    // Column 0 lies outside the rectangle of the line, so a black pixel there can come only from
    // the selection frame; the unselected sample is white at the same place.
    EXPECT_EQ(selected.pixel(0, 5), qRgb(0, 0, 0));
    EXPECT_EQ(sample.pixel(0, 5), qRgb(255, 255, 255));
}

} // namespace

} // namespace LinieFrameTest
