// The splash window: a picture of the help file at a size in percent, within the screen, closed
// by its time or a click.

#include "ViewerSupport.h"

#include "viewer/HelpFile.h"
#include "viewer/SplashFrm.h"

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A size that would round to nothing becomes 1: 3 pixels at 10 percent are 0.3. Too large a size
// shrinks by its tighter side: 80x120 at 100000 percent is limited by the height of 800, and 80 *
// 800 / 120 gives a width of 533.
TEST(SplashSize, FollowsThePercentWithinTheScreen)
{
    const struct
    {
        QSize Picture;
        int Percent;
        QSize Expected;
    } cases[] = {
        {{120, 80}, 100, {120, 80}},
        {{120, 80}, 50, {60, 40}},
        {{120, 80}, 200, {240, 160}},
        {{3, 3}, 10, {1, 1}},
        {{120, 80}, 0, {1, 1}},
        // Any size a help file asks for fits the screen, aspect kept.
        {{120, 80}, 100000, {1200, 800}},
        {{80, 120}, 100000, {533, 800}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFrmSplash::SplashSize(c.Picture, c.Percent, {1600, 800}), c.Expected)
            << c.Picture.width() << "x" << c.Picture.height() << " " << c.Percent;
}

class SplashFrmTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // One flat colour in a lossless format, so a pixel of the shown window can be compared
        // exactly.
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(40, 90, 170));
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        // The member is stored with its folder, but the tests ask for "Bild.png" alone; the lookup
        // has to supply the folder.
        ASSERT_TRUE(HelpFile->Open(MakeFile(With(StandardMembers(), QStringLiteral("images\\Bild.png"), png.data()))));
    }
};

TEST_F(SplashFrmTest, ShowsThePictureAtItsSizeAndAClickClosesIt)
{
    // A QPointer becomes null when the window is deleted, which the last check relies on. The time
    // is in seconds: 3 gives an interval of 3000 ms.
    QPointer<TFrmSplash> splash = TFrmSplash::ShowSplash(QStringLiteral("Bild.png"), 3, 50);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(60, 40));
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_EQ(splash->Timer1->interval(), 3000);
    // Drawn: the picture's colour fills the window.
    const QImage shown = splash->grab().toImage();
    // The point (30, 20) is the middle of the 60x40 window.
    EXPECT_EQ(QColor(shown.pixel(30, 20)), QColor(40, 90, 170));
    QTest::mouseClick(splash->PaintBox1, Qt::LeftButton);
    // The click only posts the deletion. No event loop runs in the test, so the deferred delete
    // has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashFrmTest, TimeZeroStaysAndAMissingPictureShowsNothing)
{
    // Time 0 starts no timer, so this window stays until something else closes it.
    TFrmSplash* forever = TFrmSplash::ShowSplash(QStringLiteral("Bild.png"), 0, 200);
    ASSERT_NE(forever, nullptr);
    EXPECT_FALSE(forever->Timer1->isActive());
    EXPECT_EQ(forever->size(), QSize(240, 160));
    // Several at once.
    TFrmSplash* second = TFrmSplash::ShowSplash(QStringLiteral("Bild.png"), 1, 100);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(forever->isVisible());
    // Neither window was closed by its timer or a click, so the test deletes both itself.
    delete second;
    delete forever;
    EXPECT_EQ(TFrmSplash::ShowSplash(QStringLiteral("Fehlt.png"), 3, 100), nullptr);
}

} // namespace
