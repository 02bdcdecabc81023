/*
 * Checks the status window TFrmStatus through its progress bar, its text, its fade-out and the
 * service that steps it. Showing the form publishes its bar in the global ProgressLineBar, and
 * hiding it clears that pointer again. The fixture supplies the animation setting through a
 * callback, so a test switches fading on or off by changing one flag before the next show.
 */
#include "controls/FrmStatus.h"
#include "controls/FrmStatusService.h"

#include "controls/InfoLabel.h"
#include "foundation/widgets/MyExtCtrls.h"
#include "foundation/widgets/Progress.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include "TestPictures.h"

namespace FrmStatusTest {

namespace {

class FrmStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetStatusAnimationSource([this] { return Animation; });
    }
    // The callback captures this and is stored outside the fixture, so it has to be cleared before
    // the fixture dies. Hide(true) comes first and ends a fade that is still running.
    void TearDown() override
    {
        Form.Hide(true);
        SetStatusAnimationSource(nullptr);
    }
    bool Animation = false;
    TFrmStatus Form;
};

TEST_F(FrmStatusTest, ProgressValuesReachTheBar)
{
    struct TCase
    {
        int32_t Max;
        int32_t Value;
        int32_t Percent;
    };
    // Results are whole percentages kept within 0 to 100. A maximum of 0 or less gives 100, and 3
    // of 200 is 1.5, which rounds to 2.
    const TCase cases[] = {{10, -5, 0}, {10, 5, 50}, {10, 10, 100}, {0, 1, 100}, {-3, 1, 100}, {200, 3, 2}};
    for (const TCase& c : cases) {
        Form.ShowStatus(QStringLiteral("Lade Daten ..."), c.Max);
        ASSERT_TRUE(Form.isVisible());
        ASSERT_EQ(ProgressLineBar, Form.MyProgressBar());
        // Moves the bar away from its start first, so that the expected 0 for -5 of 10 cannot be a
        // leftover.
        Form.SetValue(7);
        Form.SetValue(c.Value);
        EXPECT_EQ(Form.MyProgressBar()->Position(), c.Percent) << c.Max << " " << c.Value;
        Form.Hide(true);
    }
    Form.ShowStatus(QString(), 0);
    EXPECT_EQ(Form.TxtMsg()->Caption(), QString());
    Form.OneStep();
    EXPECT_EQ(Form.MyProgressBar()->Position(), 100);
}

TEST_F(FrmStatusTest, HideReleasesTheBar)
{
    // Passing true in place of a step count shows a marquee bar.
    Form.ShowStatus(QStringLiteral("Suche ..."), true);
    EXPECT_TRUE(Form.MyProgressBar()->Marquee());
    Form.ChangeText(QStringLiteral("Kopiere ..."));
    EXPECT_EQ(Form.TxtMsg()->Caption(), QStringLiteral("Kopiere ..."));
    Form.Hide();
    EXPECT_FALSE(Form.isVisible());
    EXPECT_FALSE(Form.MyProgressBar()->Marquee());
    EXPECT_EQ(ProgressLineBar, nullptr);

    Form.ShowStatus(QStringLiteral("Drucke ..."), 4);
    Form.OneStep();
    EXPECT_EQ(Form.MyProgressBar()->Position(), 25);
    Form.Hide();
    EXPECT_EQ(Form.MyProgressBar()->Position(), 0);
    // With the form hidden, a progress line started without a parent widget must not move the
    // form's bar.
    ProgressLine->InitLine(4, static_cast<QWidget*>(nullptr), false);
    ProgressLine->OneStep();
    ProgressLine->PaintLine(3);
    EXPECT_EQ(Form.MyProgressBar()->Position(), 0);
}

TEST_F(FrmStatusTest, AnimationFollowsTheSettingAtEachShow)
{
    Animation = true;
    Form.ShowStatus(QStringLiteral("Lade ..."), 3);
    EXPECT_TRUE(Form.Animate());
    Form.Hide(false);
    // Fading out; the bar is released at once.
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(ProgressLineBar, nullptr);
    // Hide(true) cuts the running fade short and hides the form at once.
    Form.Hide(true);
    EXPECT_FALSE(Form.isVisible());

    Form.ShowStatus(QStringLiteral("Lade ..."), 3);
    EXPECT_TRUE(Form.Animate());
    Form.Hide(true);
    EXPECT_FALSE(Form.isVisible());

    Animation = false;
    Form.ShowStatus(QStringLiteral("Lade ..."), 3);
    EXPECT_FALSE(Form.Animate());
    Form.Hide(false);
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(FrmStatusTest, ServiceStepsTheShownWindowOnly)
{
    TFrmStatusService service(&Form);
    service.StatusStep();
    // The form has not been shown yet, so the step is dropped.
    EXPECT_EQ(Form.MyProgressBar()->Position(), 0);
    Form.ShowStatus(QStringLiteral("Lade ..."), 2);
    service.StatusStep();
    EXPECT_EQ(Form.MyProgressBar()->Position(), 50);
    service.LoadPosition(2);
    // LoadPosition sets an absolute position, 2 of 2, while StatusStep before it added one step.
    EXPECT_EQ(Form.MyProgressBar()->Position(), 100);
}

TEST_F(FrmStatusTest, RenderedLook)
{
    Form.ShowStatus(QStringLiteral("Etiketten werden gedruckt ..."), 4);
    Form.OneStep();
    Form.OneStep();
    const QImage image = Form.grab().toImage();
    SaveTestPicture(image, QStringLiteral("ctl-status"));
    // grab returns device pixels, so this size holds at a scale factor of 1.
    EXPECT_EQ(image.size(), QSize(441, 92));
}

} // namespace

} // namespace FrmStatusTest
