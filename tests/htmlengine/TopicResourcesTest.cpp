// Topics of a help file shown by the control, their resources served from the file.
#include "EngineSupport.h"
#include "viewer/ViewerSupport.h"

#include "viewer/HelpFile.h"
#include "viewer/HtmlStreams.h"
#include "viewer/TopicRegions.h"
#include "viewer/htmledit/PelHTMLEdit.h"
#include "viewer/htmledit/ui/FrmHtmlTopic.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

namespace {

// Help topics are loaded into a real topic window and judged by what the page ends up with:
// picture widths, computed colours and a value set by script. The fixture registers the stream
// sources and shows the window before a test opens its help file; each page test then shows topic
// 1 and waits for the control before it asks the page anything. One page test takes its file from
// an environment variable, the others build theirs from a member list. The last test needs no
// window and checks the region arithmetic alone.
class TopicResources : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        RegisterHtmlStreamSources();
        Window.resize(700, 500);
        Window.show();
    }
    // An assertion failing in here ends this helper and marks the test as failed, but the calling
    // test runs on.
    void Open(const TMembers& Members) { ASSERT_TRUE(HelpFile->Open(MakeFile(Members))); }
    QString Page(const QString& Script) { return Window.Topic()->RunPageScriptWait(Script).toString(); }

    TFrmHtmlTopic Window;
};

TEST_F(TopicResources, PicturesStylesAndScriptsComeFromTheHelpFile)
{
    TMembers members = StandardMembers();
    // The page asks by scheme and the members lie in folders, so image:pic.png has to find
    // images\pic.png. image:gone.png gets no member here and stands for a missing picture.
    members = With(members, QStringLiteral("topics\\1.html"), QByteArray(
        "<html><head><link rel=\"stylesheet\" href=\"style:t.css\"><script src=\"script:s.js\"></script></head>"
        "<body><h1 id=\"h\">Titel</h1><img id=\"pic\" src=\"image:pic.png\"><img id=\"gone\" src=\"image:gone.png\">"
        "</body></html>"));
    members.emplace_back(QStringLiteral("styles\\t.css"), QByteArray("h1 { color: rgb(10, 120, 200); }"));
    members.emplace_back(QStringLiteral("scripts\\s.js"), QByteArray("document.documentElement.dataset.ran = 'yes';"));
    members.emplace_back(QStringLiteral("images\\pic.png"), PngOf(Qt::red, QSize(24, 12)));
    Open(members);
    Window.ShowHtml(HelpFile->GetTopic(1));
    Window.Topic()->WaitWhileBusy();
    // naturalWidth is the width of the decoded picture, 24 for the 24 by 12 PNG, and 0 for an
    // image that could not be loaded.
    EXPECT_EQ(Page(QStringLiteral("String(document.getElementById('pic').naturalWidth)")), QStringLiteral("24"));
    EXPECT_EQ(Page(QStringLiteral("String(document.getElementById('gone').naturalWidth)")), QStringLiteral("0"));
    EXPECT_EQ(Window.Topic()->Document2().ByIdWait(QStringLiteral("h")).ComputedStyleWait(QStringLiteral("color")),
              QStringLiteral("rgb(10, 120, 200)"));
    EXPECT_EQ(Page(QStringLiteral("document.documentElement.dataset.ran")), QStringLiteral("yes"));
}

TEST_F(TopicResources, NamesWithBlanksAndUmlautsAreAskedForDecoded)
{
    TMembers members = StandardMembers();
    // One picture is asked for twice, with plain characters and percent-coded: %C3%9C is the UTF-8
    // form of Ü and %20 the blank. Both must arrive at images\Über Bild.png.
    members = With(members, QStringLiteral("topics\\1.html"), QStringLiteral(
        "<html><head><link rel=\"stylesheet\" href=\"style:Schöne Seite.css\"></head>"
        "<body><h1 id=\"h\">Titel</h1><img id=\"pic\" src=\"image:Über Bild.png\">"
        "<img id=\"coded\" src=\"image:%C3%9Cber%20Bild.png\"></body></html>").toUtf8());
    members.emplace_back(QStringLiteral("styles\\Schöne Seite.css"), QByteArray("h1 { color: rgb(10, 120, 200); }"));
    members.emplace_back(QStringLiteral("images\\Über Bild.png"), PngOf(Qt::red, QSize(24, 12)));
    Open(members);
    Window.ShowHtml(HelpFile->GetTopic(1));
    Window.Topic()->WaitWhileBusy();
    EXPECT_EQ(Page(QStringLiteral("String(document.getElementById('pic').naturalWidth)")), QStringLiteral("24"));
    EXPECT_EQ(Page(QStringLiteral("String(document.getElementById('coded').naturalWidth)")), QStringLiteral("24"));
    EXPECT_EQ(Window.Topic()->Document2().ByIdWait(QStringLiteral("h")).ComputedStyleWait(QStringLiteral("color")),
              QStringLiteral("rgb(10, 120, 200)"));
}

TEST_F(TopicResources, TheShippedTopicShowsItsPictureAndRegions)
{
    const QByteArray shipped = qgetenv("QOR_HELP_FILE");
    // Without the variable the test fails instead of being skipped.
    ASSERT_FALSE(shipped.isEmpty()) << "QOR_HELP_FILE names the shipped help file";
    ASSERT_TRUE(HelpFile->Open(QString::fromLocal8Bit(shipped)));
    Window.ShowHtml(HelpFile->GetTopic(1));
    Window.Topic()->WaitWhileBusy();
    EXPECT_GT(Page(QStringLiteral("String(document.querySelector('#main img').naturalWidth)")).toInt(), 0);
    EXPECT_EQ(Window.Topic()->Document2().ByIdWait(QStringLiteral("banner")).ComputedStyleWait(
                  QStringLiteral("background-color")),
              QStringLiteral("rgb(42, 90, 168)"));

    // The banner is measured after the layout, and main has to start exactly below it: a height of
    // 80 asks for a top of 80px.
    LayoutTopicRegions(Window.Topic()->Document2());
    const THtmlDocument doc = Window.Topic()->Document2();
    const int banner = doc.ByIdWait(QStringLiteral("banner")).ReadWait().OffsetSize.height();
    EXPECT_EQ(doc.ByIdWait(QStringLiteral("main")).ComputedStyleWait(QStringLiteral("top")),
              QString::number(banner) + QStringLiteral("px"));
}

TEST(TopicRegions, BannerAndFooterStayAndMainTakesTheRest)
{
    struct Case
    {
        int Body;
        std::optional<int> Banner, Footer;
        int MainTop;
        std::optional<int> MainHeight, FooterTop;
    };
    // Row one: 600 less 80 and 40 leaves 480 for main, and the footer starts at 80 + 480 = 560. In
    // row two 100 - 80 - 40 is negative, so main gets no height and the footer follows the banner
    // at 80. An empty banner or footer takes no room.
    const Case cases[] = {
        {600, 80, 40, 80, 480, 560},
        {100, 80, 40, 80, std::nullopt, 80},
        {600, std::nullopt, 40, 0, 560, 560},
        {600, 80, std::nullopt, 80, 520, std::nullopt},
        {600, std::nullopt, std::nullopt, 0, 600, std::nullopt},
    };
    for (const Case& c : cases) {
        const TRegionLayout l = LayoutRegions(640, c.Body, c.Banner, c.Footer);
        EXPECT_EQ(l.MainWidth, 640);
        EXPECT_EQ(l.MainTop, c.MainTop);
        EXPECT_EQ(l.MainHeight, c.MainHeight);
        EXPECT_EQ(l.FooterTop, c.FooterTop);
        EXPECT_EQ(l.BannerTop.has_value(), c.Banner.has_value());
    }
}

} // namespace
