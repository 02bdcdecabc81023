// The buffer documents printing and copying make, as texts: what is cleaned away, the titles,
// the topics of a contents node depth first, and the zoom steps.

#include "ViewerSupport.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/HelpViewPrint.h"
#include "viewer/HelpViewServices.h"
#include "viewer/Main.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"

#include <QtGui/QAction>

#include <gtest/gtest.h>

namespace {

// Both halves arrive as whole elements and leave with their tags rebuilt: the body's class
// attribute is dropped, while a stylesheet link in the head survives.
TEST(HelpViewPrint, TheBufferDocumentLosesScriptsObjectsAndFixedParts)
{
    // OBJECT is in capitals here and in lower case in the body, so the cleaning has to match tag
    // names in either case.
    const QString head = "<head><title>T</title><script>alert(1)</script><link rel=\"stylesheet\" href=\"style:a.css\">"
                         "<OBJECT id=o><param name=x></OBJECT></head>";
    // TopPanel holds a nested div, so its end must be found by counting depth; stopping at the
    // first closing tag would leave "oben" behind. The script carries a closing div tag inside a
    // string, which has to vanish with the script.
    const QString body =
        "<body class=\"b\"><div id=\"TopPanel\"><div>innen</div>oben</div><div id=\"banner\">Kopf</div>"
        "<script type=\"text/javascript\">var x = '</div>';</script><div id=\"main\"><p>Text</p>"
        "<object data=\"x\"></object></div><div id=\"DivPopup\">pop</div><div id=\"DivVShadow\"></div>"
        "<div id=\"DivHShadow\"></div><div id=\"footer\">Fuß</div></body>";
    EXPECT_EQ(BufferDocumentText(head, body),
              "<html><head><title>T</title><link rel=\"stylesheet\" href=\"style:a.css\"></head><body>"
              "<div id=\"banner\">Kopf</div><div id=\"main\"><p>Text</p></div><div id=\"footer\">Fuß</div>"
              "</body></html>");
    // Parts without their own tags stay as they are.
    EXPECT_EQ(BufferDocumentText("", "<p>nur</p>"), "<html><head></head><body><p>nur</p></body></html>");
}

// The wrap goes 100 below the current value, not to a fixed start: 200 is followed by 100, but 195
// by 95.
TEST(HelpViewPrint, ZoomStepsWrapAroundPast200)
{
    const struct
    {
        int From;
        std::vector<int> Steps;
    } cases[] = {
        {100, {110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 100}},
        {125, {135, 145, 155, 165, 175, 185, 195, 95}},
    };
    for (const auto& c : cases) {
        std::vector<int> steps;
        int zoom = c.From;
        // Runs until a step is no longer above the start, so the wrapped value is the last one
        // recorded. The limit of 20 ends the loop if the zoom never wraps.
        do {
            zoom = NextZoomPercent(zoom);
            steps.push_back(zoom);
        } while (zoom > c.From && steps.size() < 20);
        EXPECT_EQ(steps, c.Steps) << c.From;
    }
}

class HelpViewPrintWindowTest : public ViewerMainTest
{
protected:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        TMembers members = StandardMembers();
        for (auto& [name, data] : members) {
            // The capital HEAD and the escaped ampersand are deliberate input: the tests expect a
            // lower-case head and an entity that is not escaped twice.
            if (name == u"topics\\2.html")
                data = "<html><HEAD><title>Drucken &amp; mehr</title><style>p{}</style></HEAD>"
                       "<body><div id=\"banner\">Zwei</div><p>So wird gedruckt</p></body></html>";
            if (name == u"topics\\3.html")
                data = "<html><body><div id=\"banner\">Drei</div></body></html>";
        }
        // Printing is installed before the help file is opened, and the window can only be fetched
        // after that. A failed ASSERT here keeps the test body from running.
        InstallPrinting(HelpViewServices);
        StartWith(MakeFile(members));
        Window = FrmMain->MainForm();
        ASSERT_NE(Window, nullptr);
    }
    TFrmHelpView* Window = nullptr;
};

// The new title joins two texts: the window's caption, escaped on the way in, and the topic's own
// title, which is already markup and goes in unchanged.
TEST_F(HelpViewPrintWindowTest, TheCurrentPageIsTitledWithTheWindowsCaption)
{
    ASSERT_TRUE(Window->ShowTopic(Topics->GetTopic(2), false));
    Window->BufferCurrentPage();
    EXPECT_EQ(Window->BufferText(), "<html><head><title>" + Window->windowTitle().toHtmlEscaped()
                                        + ": Drucken &amp; mehr</title><style>p{}</style></head><body>"
                                          "<div id=\"banner\">Zwei</div><p>So wird gedruckt</p></body></html>");
}

TEST_F(HelpViewPrintWindowTest, ATreeGoesDepthFirstWithTheHeadOfTheFirstTopicThatHasOne)
{
    // 3 has no head, so the head is 2's; NoTopic adds nothing.
    TContentsNode node{"Kapitel", Topics->GetTopic(3), {}};
    // A node without a topic still has its children visited, so topic 2 is reached through it. The
    // resulting order is 3, 2, 1.
    node.Children.push_back({"a", NoTopic, {{"a1", Topics->GetTopic(2), {}}}});
    node.Children.push_back({"b", Topics->GetTopic(1), {}});
    Window->BufferTopicTree(node);
    const QString text = Window->BufferText();
    // The title comes from the help title and the node's caption; only the style is left of topic
    // 2's head.
    EXPECT_TRUE(text.startsWith("<html><head><title>" + Main::HelpTitle.toHtmlEscaped()
                                + ": Kapitel</title><style>p{}</style></head><body>"))
        << qPrintable(text);
    // A missing text gives -1 and fails its comparison, so the chain proves presence as well as
    // order.
    const qsizetype three = text.indexOf("Drei"), two = text.indexOf("Zwei"), one = text.indexOf("Willkommen");
    EXPECT_GT(three, 0);
    EXPECT_GT(two, three);
    EXPECT_GT(one, two);
}

TEST_F(HelpViewPrintWindowTest, TheActionsShowAndTheStoredZoomSetsWhereTheStepsGoOn)
{
    // The tool buttons show as the window class says; the preview lives in the menus only.
    EXPECT_TRUE(Window->AcDaDruckvorschau->isVisible());
    // The value is set behind the window's back, so the action has to read it when triggered: 125
    // becomes 135.
    Main::ZoomPercent = 125;
    Window->AcFontSize->trigger();
    EXPECT_EQ(Main::ZoomPercent, 135);
}

} // namespace
