// The colour box (markers, opacity text, the colour request) and the gradient picker (style list,
// notifications, checkerboard behind translucent gradients).
#include "fills/ui/ColorStuff.h"

#include "graphics/GdiPBlendFill.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/win/SysColors.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <gtest/gtest.h>

namespace ColorStuffTest {

namespace {

// ColorToRGB turns system colours such as clBtnFace into real ones before the channels are
// swapped. The alpha byte is removed, so pixels must be masked with 0xFFFFFF before they are
// compared with the result.
QRgb Rgb(TColor Color)
{
    const TColor c = ColorToRGB(Color);
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
}

// A shown colour box of 90 x 30. The handler is attached last, so that resizing and showing the
// box cannot add to the count.
class ColorBox : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    ColorBox()
    {
        box.resize(90, 30);
        box.show();
        box.OnChanged = [this](QObject*) { ++changes; };
    }

    // The colour area as painted.
    QImage Swatch()
    {
        const QImage image = box.grab().toImage();
        return image.copy(box.ColorRect());
    }

    // The colour area filled with Fill and Text written in its centre as the box writes it.
    QImage Expected(QRgb Fill, const QString& Text, QRgb Ink)
    {
        // Starts from a grab of the box to get the size and format of Swatch(), then covers it
        // completely. Only then can the two images be compared as a whole.
        QImage image = box.grab().toImage().copy(box.ColorRect());
        image.fill(QColor(Fill));
        QPainter painter(&image);
        painter.setFont(box.font());
        painter.setPen(QColor(Ink));
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextSingleLine, Text);
        return image;
    }

    TPelColorBox box;
    int changes = 0;
};

// The button is a square at the right edge with the height of the look: 90 - 30 = 60 in the large
// one, 90 - 25 = 65 in the small one. The height belongs to the look, so a resize to 120 x 40
// changes only the width, and the button moves to 120 - 25 = 95.
TEST_F(ColorBox, StartsOpaqueWhiteInTheLargeLook)
{
    EXPECT_EQ(box.InnerColor(), clWhite);
    EXPECT_EQ(box.InnerAlpha(), 255);
    EXPECT_TRUE(box.NewStyle());
    EXPECT_EQ(box.GetGPColor(), 0xFFFFFFFFu);
    EXPECT_EQ(box.height(), 30);
    EXPECT_EQ(box.Button()->geometry(), QRect(60, 0, 30, 30));

    box.SetNewStyle(false);
    EXPECT_EQ(box.height(), 25);
    EXPECT_EQ(box.Button()->geometry(), QRect(65, 0, 25, 25));
    box.resize(120, 40);
    EXPECT_EQ(box.height(), 25);
    EXPECT_EQ(box.Button()->geometry(), QRect(95, 0, 25, 25));
    box.SetNewStyle(true);
    // ReadState puts the box back to the small look, even right after the large one was set.
    box.ReadState();
    EXPECT_FALSE(box.NewStyle());
}

TEST_F(ColorBox, ArgbValuesAndTheNoColourMarker)
{
    struct TCase
    {
        ARGB Set;
        TColor Color;
        uint8_t Alpha;
        ARGB Get;
    };
    // Only the value 0 stands for no colour, and it is reported with alpha 255. Black with alpha 1
    // is a normal colour. The channels swap on the way in: 0xFF123456 is kept as 0x563412 and must
    // come out unchanged.
    const TCase cases[] = {
        {0, clNone, 255, 0},
        {0x80FF0000, clRed, 128, 0x80FF0000},
        // Alpha 0 on a colour is still a colour.
        {0x00FFFFFF, clWhite, 0, 0x00FFFFFF},
        {0xFF123456, 0x563412, 255, 0xFF123456},
        {0x01000000, clBlack, 1, 0x01000000},
    };
    for (const TCase& c : cases) {
        box.SetGPColor(c.Set);
        EXPECT_EQ(box.InnerColor(), c.Color) << std::hex << c.Set;
        EXPECT_EQ(box.InnerAlpha(), c.Alpha) << std::hex << c.Set;
        EXPECT_EQ(box.GetGPColor(), c.Get) << std::hex << c.Set;
    }
}

// Two diagonals run between the points 2 pixels inside the corners. The check samples each at
// three places and looks at the 3 x 3 pixels around the point, so smoothing or rounding by one
// pixel does not matter.
TEST_F(ColorBox, NoColourShowsACrossedWhiteSwatch)
{
    box.SetGPColor(0);
    const QImage swatch = Swatch();
    const int w = swatch.width();
    const int h = swatch.height();
    // Some pixel next to the point is in the button-face colour.
    const auto onLine = [&](double X, double Y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((swatch.pixel(int(X) + dx, int(Y) + dy) & 0xFFFFFF) == Rgb(clBtnFace))
                    return true;
        return false;
    };
    // At t = 0 the first point is 2, 2 and at t = 1 it is w - 3, h - 3; the second line mirrors x.
    for (const double t : {0.2, 0.5, 0.8}) {
        EXPECT_TRUE(onLine(2 + t * (w - 5), 2 + t * (h - 5))) << t;
        EXPECT_TRUE(onLine(w - 3 - t * (w - 5), 2 + t * (h - 5))) << t;
    }
    // The middles of the four sides lie between the arms of the cross and must stay white.
    for (const QPoint p : {QPoint(w / 2, 2), QPoint(w / 2, h - 3), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
        EXPECT_EQ(swatch.pixel(p) & 0xFFFFFF, 0xFFFFFFu) << p.x() << "," << p.y();
}

// The swatch shows the colour at full strength and tells its alpha only as text. An opaque colour
// gets no text.
TEST_F(ColorBox, TranslucentColoursShowTheirOpacity)
{
    struct TCase
    {
        ARGB Color;
        const char* Text;
        QRgb Ink;
    };
    // The percentage is cut off, not rounded: 254 of 255 is 99.6 and reads 99%, so 100% cannot
    // appear on a translucent colour. The ink is white on red and dark blue and black on white and
    // yellow.
    const TCase cases[] = {
        {0x80FF0000, "50%", 0xFFFFFF},
        {0x00FFFFFF, "0%", 0x000000},
        {0xFEFFFF00, "99%", 0x000000},
        {0x40000080, "25%", 0xFFFFFF},
    };
    for (const TCase& c : cases) {
        box.SetGPColor(c.Color);
        EXPECT_EQ(Swatch(), Expected(c.Color & 0xFFFFFF, QString::fromLatin1(c.Text), c.Ink)) << c.Text;
    }
    box.SetGPColor(0xFFFF0000);
    const QImage opaque = Swatch();
    EXPECT_EQ(opaque, Expected(0xFF0000, QString(), 0));
}

TEST_F(ColorBox, TransparentMarkerIsTiledAndNamed)
{
    box.SetInnerColor(clNoColor);
    const QImage swatch = Swatch();
    int light = 0;
    int grey = 0;
    // Six pixels near the top edge are enough to meet both colours of the tile, and they lie away
    // from the text in the middle.
    for (int x = 0; x < 6; ++x) {
        const QRgb p = swatch.pixel(x, 1) & 0xFFFFFF;
        light += p == 0xFFFFFF;
        grey += p == (TransparentTile().pixel(0, 0) & 0xFFFFFF);
    }
    EXPECT_GT(light, 0);
    EXPECT_GT(grey, 0);
    // Dark pixels in the middle row come from the marker's name, which is written over the tiles.
    int ink = 0;
    for (int x = 0; x < swatch.width(); ++x)
        ink += qGray(swatch.pixel(x, swatch.height() / 2)) < 100;
    EXPECT_GT(ink, 0);
}

// The handler receives colour and alpha by reference and may write to them freely; the box takes
// them over only if Changed comes back true.
TEST_F(ColorBox, TheButtonAsksTheOwner)
{
    QObject* sender = nullptr;
    // Captured by reference, so one handler first declines and then accepts. Its checks hold in
    // both calls only because the declined values left the box opaque white.
    bool take = false;
    box.OnBtnClick = [&](QObject* Sender, TColor& Color, uint8_t& Alpha, bool& Changed) {
        sender = Sender;
        EXPECT_EQ(Color, clWhite);
        EXPECT_EQ(Alpha, 255);
        EXPECT_FALSE(Changed);
        Color = clBlue;
        Alpha = 10;
        Changed = take;
    };
    QTest::mouseClick(box.Button(), Qt::LeftButton);
    EXPECT_EQ(sender, &box);
    EXPECT_EQ(box.GetGPColor(), 0xFFFFFFFFu);
    EXPECT_EQ(changes, 0);

    take = true;
    box.BtnClick();
    // Alpha 10 is 0x0A in the top byte, followed by blue.
    EXPECT_EQ(box.GetGPColor(), 0x0A0000FFu);
    EXPECT_EQ(changes, 1);

    box.SetEnabled(false);
    EXPECT_FALSE(box.Button()->isEnabled());
}

// ------------------------------------------------------------------ gradient picker

class ColorBlend : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    ColorBlend()
    {
        blend.show();
        blend.OnChange = [this](QObject*) { ++changes; };
    }

    // The closed list's field, in its top left corner, away from the style's name.
    QRgb FieldCorner()
    {
        // The style is asked where the field lies inside the box, so the probe does not depend on
        // fixed frame widths.
        TDataComboBox* list = blend.ComboBox();
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const QImage image = list->grab().toImage();
        return image.pixel(field.left() + 1, field.top() + 1) & 0xFFFFFF;
    }

    TColorBlend blend;
    int changes = 0;
};

// The parts stand in a row with gaps of 4: box 1 from 4 to 79, the list from 83 to 158, box 2 from
// 162 to 237, and the width ends at 241.
TEST_F(ColorBlend, StartsAquaToBlueWithTheStylesInDisplayOrder)
{
    EXPECT_EQ(blend.width(), 241);
    EXPECT_EQ(blend.height(), 34);
    EXPECT_EQ(blend.ColorBox1()->geometry(), QRect(4, 2, 75, 30));
    EXPECT_EQ(blend.ColorBox2()->geometry(), QRect(162, 2, 75, 30));
    EXPECT_EQ(blend.ComboBox()->geometry().left(), 83);
    EXPECT_EQ(blend.ComboBox()->geometry().width(), 75);
    EXPECT_EQ(blend.Color1(), clAqua);
    EXPECT_EQ(blend.Color2(), clBlue);
    EXPECT_EQ(blend.BlendFill(), bfColor1);

    TDataComboBox* list = blend.ComboBox();
    ASSERT_EQ(list->Items().Count(), 31);
    EXPECT_EQ(list->ItemIndex(), 0);
    struct TCase
    {
        int32_t Index;
        TBlendFillType Style;
        const char* Name;
    };
    // The display order is not the order of the style numbers, so the style is stored as a value
    // with each entry. The names are compared exactly, including leading blanks.
    const TCase cases[] = {
        {0, bfColor1, "einfarbig 1"},
        {3, bfVertR, "vertikal (umgekehrt)"},
        {6, bfHorzR, "horizontal (umgekehrt)"},
        {8, bfToOuter, "nach außen"},
        {11, bfDiagBackw, " diag. \\ nach innen"},
        {12, bfSquareM, "Quadrat mittig"},
        {26, bfConic, "konisch"},
        {30, bfDiagBR, "diag. von untenrechts"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(list->Values(c.Index), int32_t(c.Style)) << c.Index;
        EXPECT_EQ(list->Items().Strings(c.Index), QString::fromUtf8(c.Name)) << c.Index;
    }
    // Each style number must occur exactly once, so a style forgotten in the list fails here as
    // well as one entered twice.
    for (int32_t style = 0; style < BlendFillTypeCount; ++style) {
        int found = 0;
        for (int32_t i = 0; i < 31; ++i)
            found += list->Values(i) == style;
        EXPECT_EQ(found, 1) << style;
    }
}

// The list takes what the boxes leave over. At width 301 box 2 starts at 301 - 4 - 75 = 222, which
// leaves 222 - 4 - 83 = 135. With boxes of 60 the list starts at 68 and box 2 at 237, which leaves
// 165.
TEST_F(ColorBlend, LayoutFollowsWidthAndLook)
{
    blend.resize(301, 60);
    EXPECT_EQ(blend.height(), 34);
    EXPECT_EQ(blend.ColorBox2()->geometry(), QRect(222, 2, 75, 30));
    EXPECT_EQ(blend.ComboBox()->geometry().left(), 83);
    EXPECT_EQ(blend.ComboBox()->geometry().width(), 135);

    blend.SetBtnWidths(60);
    EXPECT_EQ(blend.ColorBox1()->geometry(), QRect(4, 2, 60, 30));
    EXPECT_EQ(blend.ComboBox()->geometry().left(), 68);
    EXPECT_EQ(blend.ComboBox()->geometry().width(), 165);

    // The small look passes on to the colour boxes. None of these layout changes may count as a
    // change of the gradient.
    blend.ReadState();
    EXPECT_FALSE(blend.NewStyle());
    EXPECT_FALSE(blend.ColorBox1()->NewStyle());
    EXPECT_EQ(blend.ColorBox1()->geometry(), QRect(4, 4, 60, 25));
    EXPECT_EQ(blend.height(), 29);
    EXPECT_EQ(changes, 0);
}

// Setting a whole gradient touches the style, two colours and two alphas but reports once, even if
// the values are the same as before. The single setters report only if their value really changes.
TEST_F(ColorBlend, SetBlendInfoNotifiesOnce)
{
    const TBlendInfo info(bfConic, 0x80FF0000, 0xFF00FF00);
    blend.SetBlendInfo(&info);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(blend.BlendFill(), bfConic);
    EXPECT_EQ(blend.ComboBox()->Value(), int32_t(bfConic));
    EXPECT_EQ(blend.ColorBox1()->GetGPColor(), 0x80FF0000u);
    EXPECT_EQ(blend.ColorBox2()->GetGPColor(), 0xFF00FF00u);
    TBlendInfo back;
    blend.GetBlendInfo(&back);
    EXPECT_EQ(back.Color1(), 0x80FF0000u);
    EXPECT_EQ(back.Color2(), 0xFF00FF00u);
    EXPECT_EQ(back.Fill(), bfConic);

    // The same values again still report once.
    blend.SetBlendInfo(&info);
    EXPECT_EQ(changes, 2);

    // Setters report real changes only.
    blend.SetColor1(blend.Color1());
    blend.SetAlpha2(255);
    blend.SetBlendFill(bfConic);
    EXPECT_EQ(changes, 2);
    // Two setters with new values report separately, from 2 to 4.
    blend.SetAlpha2(7);
    blend.SetBlendFill(bfOval);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(blend.ColorBox2()->InnerAlpha(), 7);
}

// The record carries the enabled state in ciUsed besides the gradient, and the list inside follows
// it. Setting the record reports once, also when only the enabled state differs.
TEST_F(ColorBlend, ColorInfoCarriesTheEnabledState)
{
    TColorInfo info;
    info.ciColor1 = 0x112233;
    info.ciAlpha1 = 40;
    info.ciColor2 = 0x445566;
    info.ciAlpha2 = 50;
    info.ciFill = bfRectTL;
    info.ciUsed = false;
    blend.SetColorInfo(info);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(blend.Enabled());
    EXPECT_FALSE(blend.ComboBox()->isEnabled());
    TColorInfo back;
    // Set to the opposite first, so that the false found later must come from GetColorInfo.
    back.ciUsed = true;
    blend.GetColorInfo(back);
    EXPECT_EQ(back.ciColor1, 0x112233u);
    EXPECT_EQ(back.ciAlpha1, 40);
    EXPECT_EQ(back.ciColor2, 0x445566u);
    EXPECT_EQ(back.ciAlpha2, 50);
    EXPECT_EQ(back.ciFill, bfRectTL);
    EXPECT_FALSE(back.ciUsed);
    info.ciUsed = true;
    blend.SetColorInfo(info);
    EXPECT_TRUE(blend.Enabled());
    EXPECT_EQ(changes, 2);
}

// The click on the inner box is passed on with the blend as sender, not the box. As with the
// single box, the values count only if Changed comes back true; a declined call leaves colour 2
// blue.
TEST_F(ColorBlend, ColourBoxesAskThroughTheBlend)
{
    QObject* sender = nullptr;
    bool take = false;
    blend.OnColorBox2Click = [&](QObject* Sender, TColor& Color, uint8_t& Alpha, bool& Changed) {
        sender = Sender;
        EXPECT_EQ(Color, clBlue);
        Color = clRed;
        Alpha = 100;
        Changed = take;
    };
    blend.ColorBox2()->BtnClick();
    EXPECT_EQ(sender, &blend);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(blend.Color2(), clBlue);

    take = true;
    blend.ColorBox2()->BtnClick();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(blend.Color2(), clRed);
    EXPECT_EQ(blend.Alpha2(), 100);
    // Alpha 100 is 0x64 in the top byte, so the box shows the same value as the blend.
    EXPECT_EQ(blend.ColorBox2()->GetGPColor(), 0x64FF0000u);

    // Without a handler for box 1 nothing changes.
    blend.ColorBox1()->BtnClick();
    EXPECT_EQ(changes, 1);
}

// bfColor2 shows the second colour alone. With alpha 0 it adds nothing of its own, so the corner
// pixel must be exactly one of the two greys; which one depends on where the probe meets the
// pattern.
TEST_F(ColorBlend, CheckerboardOnlyBehindTranslucentItems)
{
    const QRgb dark = 0xA9A9A9;
    const QRgb light = 0xC0C0C0;
    struct TCase
    {
        ARGB Color1;
        ARGB Color2;
        bool Checker;
    };
    const TCase cases[] = {
        {0xFFFF0000, 0xFF0000FF, false},
        {0xFFFF0000, 0x000000FF, true},
        {0x00FF0000, 0x000000FF, true},
    };
    for (const TCase& c : cases) {
        const TBlendInfo info(bfColor2, c.Color1, c.Color2);
        blend.SetBlendInfo(&info);
        const QRgb p = FieldCorner();
        if (c.Checker)
            EXPECT_TRUE(p == dark || p == light) << std::hex << p;
        else
            EXPECT_EQ(p, 0x0000FFu);
    }
}

// The closed list steps through its entries by key. Three steps lead from entry 0 to entry 3,
// which is bfVertR, and each step on the way is reported.
TEST_F(ColorBlend, StyleChosenInTheListIsReported)
{
    TDataComboBox* list = blend.ComboBox();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(blend.BlendFill(), bfVertR);
    EXPECT_EQ(changes, 3);
}

} // namespace

} // namespace ColorStuffTest
