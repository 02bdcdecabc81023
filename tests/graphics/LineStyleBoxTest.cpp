// The line-style box: initial values, the "(Keine)" entry, colour button, width steps and the preview.
#include "graphics/ui/LineStyleBox_Box.h"

#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/SpinBtn.h"
#include "foundation/widgets/UpDownNum.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>

namespace LineStyleBoxTest {

namespace {

// Gives each test a fresh box, shown at 200 x 25, and counts its OnChanged events, so a test can
// check both the new values and whether the owner was told.
class LineStyleBox : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite; the matching call after the last one ends the
    // same setup.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    LineStyleBox()
    {
        box.resize(200, 25);
        box.show();
        box.OnChanged = [this](QObject*) { ++changes; };
    }

    TLineStyle Infos() const
    {
        // Filled with values unlike the box's initial ones, so a field that GetInfos left out
        // would show up.
        TLineStyle style(0, 0, edsDot, true);
        box.GetInfos(&style);
        return style;
    }

    // The closed box as shown, and the colour at the left end of its edit part.
    QColor ClosedBackground()
    {
        const QImage image = box.ComboBox()->grab().toImage();
        // Taken 6 pixels above the middle, to hit the background beside the previewed line and not
        // the line itself.
        return image.pixelColor(4, image.height() / 2 - 6);
    }

    TLineStyleBox box;
    int changes = 0;
};

} // namespace

TEST_F(LineStyleBox, StartsUnusedSolidBlackOneMillimetre)
{
    const TLineStyle style = Infos();
    EXPECT_FALSE(style.Used());
    EXPECT_EQ(style.Color(), 0xFF000000u);
    // Widths are held in tenths of a millimetre, so 10 is one millimetre.
    EXPECT_EQ(style.Width(), 10.0f);
    EXPECT_EQ(style.Style(), edsSolid);

    TDataComboBox* combo = box.ComboBox();
    // The "(Keine)" entry with value -1 and the styles 0 to 16. An item's index is therefore its
    // style ordinal plus one.
    ASSERT_EQ(combo->Items().Count(), 18);
    EXPECT_EQ(combo->Values(0), -1);
    EXPECT_EQ(combo->Values(1), 0);
    EXPECT_EQ(combo->Values(17), 16);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_FALSE(box.ColorBtn()->isEnabled());
    EXPECT_EQ(box.height(), 25);
    // The button is as wide as the box is high, 200 - 25 = 175, and the combo box ends where it
    // begins.
    EXPECT_EQ(box.ColorBtn()->x(), 175);
    EXPECT_EQ(box.ComboBox()->x() + box.ComboBox()->width(), 175);
}

TEST_F(LineStyleBox, NoneDisablesWidthAndColourAndKeepsTheStyle)
{
    const TLineStyle dashed(0xFF102030, 25, edsDash2Dot, true);
    box.SetInfos(&dashed);
    EXPECT_EQ(box.ComboBox()->Value(), int32_t(edsDash2Dot));
    EXPECT_TRUE(box.ColorBtn()->isEnabled());
    EXPECT_TRUE(box.UpDown()->BtnUp()->isEnabled());
    // The spin control shows millimetres: a width of 25 appears as 2.5.
    EXPECT_DOUBLE_EQ(box.UpDown()->Position(), 2.5);
    // Setting values from code does not raise OnChanged.
    EXPECT_EQ(changes, 0);

    box.ComboBox()->SetItemIndex(0);
    // The test calls the handler itself, in place of a user choosing the entry.
    box.ComboBox()->OnClick(box.ComboBox());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(box.LineUsed());
    // Switching the line off leaves the last style in place, so the value is not replaced by the
    // -1 of the entry.
    EXPECT_EQ(box.LineStyle(), edsDash2Dot);
    EXPECT_FALSE(box.ColorBtn()->isEnabled());
    EXPECT_FALSE(box.UpDown()->BtnUp()->isEnabled());

    // Index 3 is ordinal 2, because of the entry in front.
    box.ComboBox()->SetItemIndex(3);
    box.ComboBox()->OnClick(box.ComboBox());
    EXPECT_TRUE(box.LineUsed());
    EXPECT_EQ(box.LineStyle(), TExtDashStyle(2));

    // Unused selects "(Keine)" whatever the style.
    const TLineStyle unused(0xFF102030, 25, edsDot, false);
    box.SetInfos(&unused);
    EXPECT_EQ(box.ComboBox()->ItemIndex(), 0);
    EXPECT_EQ(box.LineStyle(), edsDot);
}

TEST_F(LineStyleBox, ColourButtonAsksTheOwner)
{
    box.SetLineUsed(true);
    box.SetLineColor(0x80FF0000);
    TColor asked = 0;
    uint8_t askedAlpha = 0;
    bool change = false;
    // The colour and alpha are passed by reference and overwritten in both runs; the box takes
    // them over when Changed comes back true.
    box.OnBtnClick = [&](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        asked = Color;
        askedAlpha = Alpha;
        Color = 0x00FF0000; // blue as a TColor
        Alpha = 0x40;
        Changed = change;
    };
    box.ColorBtn()->Click();
    // ARGB 0x80FF0000 is handed out as a TColor with red in the low byte, and its alpha
    // separately.
    EXPECT_EQ(asked, 0x000000FFu);
    EXPECT_EQ(askedAlpha, 0x80);
    EXPECT_EQ(box.LineColor(), 0x80FF0000u);
    EXPECT_EQ(changes, 0);

    change = true;
    box.ColorBtn()->Click();
    // Blue is the third byte of a TColor and the lowest of an ARGB value, and the new alpha 0x40
    // goes on top.
    EXPECT_EQ(box.LineColor(), 0x400000FFu);
    EXPECT_EQ(changes, 1);
}

TEST_F(LineStyleBox, UpDownStepsTheWidthInMillimetres)
{
    box.SetLineUsed(true);
    QTest::mouseClick(box.UpDown()->BtnUp(), Qt::LeftButton);
    // One click is a tenth of a millimetre, which is 1 in stored units.
    EXPECT_FLOAT_EQ(box.LineWidth(), 11.0f);
    EXPECT_EQ(changes, 1);

    // The upper limit of 5 mm. The click there changes nothing and raises no event, so the count
    // stays at 1.
    box.SetLineWidth(50);
    QTest::mouseClick(box.UpDown()->BtnUp(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(box.LineWidth(), 50.0f);
    EXPECT_EQ(changes, 1);
}

TEST_F(LineStyleBox, LightLinesArePreviewedOnBlack)
{
    // A white line would vanish on a white ground. The dark grey set afterwards brings the white
    // ground back, so the background is chosen anew on a colour change.
    const TLineStyle white(0xFFFFFFFF, 10, edsSolid, true);
    box.SetInfos(&white);
    EXPECT_EQ(ClosedBackground(), QColor(Qt::black));

    box.SetLineColor(0xFF404040);
    EXPECT_EQ(ClosedBackground(), QColor(Qt::white));
}

} // namespace LineStyleBoxTest
