// The editing aids painted into 1:1 pictures, checked by probes along their edges.
#include "graphics/GdiPStuff_Engine.h"
#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/HtmlBehaviors.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {

// Each test gets a freshly parsed document, builds a behaviour on one of its elements, paints it
// on white and reads the colours back pixel by pixel.
class HtmlBehaviors : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    HtmlBehaviors()
    {
        Doc.Parse(QStringLiteral("<html><body><table><tr><td>x</td></tr></table><div class=section1>s</div>"
                                 "<p><a name=t></a></p></body></html>"));
    }
    // The tag has to occur in the document, since front() on an empty list is undefined. Capital
    // names find the lower-case markup.
    PMarkupElement Tag(const char* Name) { return Doc.getElementsByTagName(QLatin1String(Name)).front(); }

    QImage Paint(TCustomBehavior& Behavior, const QRect& Bounds)
    {
        // A new QImage holds undefined pixels, hence the fill. Format_RGB32 reads back as opaque,
        // so pixels compare directly with qRgb values.
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Behavior.Draw(&painter, Bounds);
        // The painter must let go of the image before it is saved or returned.
        painter.end();
        // The numbering starts again at 1 in each test, because Shots belongs to the fixture
        // object.
        if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES"))
            image.save(QStringLiteral("behavior-%1.png").arg(++Shots));
        return image;
    }

    // The colours met along a line of pixels: 'w' white, 'k' black, 'g' grey, 'r' red, '?' other.
    static QString Probe(const QImage& Image, QPoint From, QPoint Step, int Count)
    {
        QString out;
        // The start pixel counts as the first, and all Count pixels must lie inside the 40 by 40
        // picture.
        for (int i = 0; i < Count; ++i, From += Step) {
            const QRgb c = Image.pixel(From);
            out += c == qRgb(255, 255, 255) ? u'w'
                   : c == qRgb(0, 0, 0)     ? u'k'
                   : c == qRgb(128, 128, 128) ? u'g'
                   : c == qRgb(255, 0, 0)   ? u'r'
                                            : u'?';
        }
        return out;
    }

    TMarkupDocument Doc;
    int Shots = 0;
};

} // namespace

TEST_F(HtmlBehaviors, ZeroBorderOutlinesFollowTheBorderStyle)
{
    QString style;
    bool show = true;
    // Both callbacks capture by reference, so changing show or style between paints steers the
    // same behaviour object without rebuilding it.
    const THtmlBehaviorDraw draw = [&](TCustomBehavior*, bool& Show) { Show = show; };
    const TBorderStyleQuery border = [&](const PMarkupElement&) { return style; };
    const QRect bounds(5, 5, 30, 20); // edges at x 5 and 34, y 5 and 24 after the shrink

    TTableBehavior table(Tag("TABLE"), draw, border);
    // The blanks around the word must not matter: the table is still outlined.
    style = QStringLiteral(" none ");
    QImage image = Paint(table, bounds);
    // Starts one pixel past the corner. Only the mix of black and white is checked, not where the
    // dashes begin.
    const QString top = Probe(image, {6, 5}, {1, 0}, 26);
    EXPECT_TRUE(top.contains(u'k') && top.contains(u'w')) << top.toStdString();
    EXPECT_FALSE(top.contains(u'?') || top.contains(u'g')) << top.toStdString();
    EXPECT_TRUE(Probe(image, {34, 6}, {0, 1}, 18).contains(u'k'));
    EXPECT_EQ(Probe(image, {6, 10}, {1, 0}, 26), QString(26, u'w'));

    // The same class serves cells, but draws them with grey dots instead of the table's black
    // dashes.
    TTableBehavior cell(Tag("TD"), draw, border);
    // The style lists one to four values in CSS order: top, right, bottom, left. A missing bottom
    // follows the top and a missing left follows the right, so "solid none" outlines right and
    // left. Five values outline nothing.
    const struct
    {
        const char* Style;
        bool Top, Right, Bottom, Left;
    } rows[] = {
        {"none", true, true, true, true},
        {"solid none", false, true, false, true},
        {"none solid none", true, false, true, false},
        {"none none solid solid", true, true, false, false},
        {"solid", false, false, false, false},
        {"none solid none solid none", false, false, false, false},
    };
    for (const auto& row : rows) {
        style = QLatin1String(row.Style);
        image = Paint(cell, bounds);
        // The lengths 24 and 16 are multiples of the four-pixel dot pattern, so they hold exactly
        // 6 and 4 dots wherever the pattern starts. The order matches wanted below.
        const QString sides[4] = {Probe(image, {6, 5}, {1, 0}, 24), Probe(image, {34, 6}, {0, 1}, 16),
                                  Probe(image, {6, 24}, {1, 0}, 24), Probe(image, {5, 6}, {0, 1}, 16)};
        const bool wanted[4] = {row.Top, row.Right, row.Bottom, row.Left};
        for (int i = 0; i < 4; ++i) {
            if (wanted[i]) {
                // Grey dots, one drawn and three left out.
                EXPECT_EQ(sides[i].count(u'g'), sides[i].size() / 4) << row.Style << " side " << i << ' ' << sides[i].toStdString();
                EXPECT_EQ(sides[i].count(u'g') + sides[i].count(u'w'), sides[i].size()) << row.Style;
            } else {
                EXPECT_EQ(sides[i], QString(sides[i].size(), u'w')) << row.Style << " side " << i;
            }
        }
    }
    // The style still asks for an outline, so the white edge, corners included, is the draw
    // callback's doing.
    show = false;
    style = QStringLiteral("none");
    image = Paint(table, bounds);
    EXPECT_EQ(Probe(image, {5, 5}, {1, 0}, 30), QString(30, u'w'));
}

TEST_F(HtmlBehaviors, TargetFlagTakesTheLineHeightUpToSixteen)
{
    bool show = true;
    TTargetBehavior target(Tag("A"), [&](TCustomBehavior*, bool& Show) { Show = show; });
    EXPECT_EQ(target.LayoutInfo(), 6);
    QSize size;
    // The height is the line's own and the width is that height capped at 16: 20 gives 16 by 20,
    // 12 gives 12 by 12.
    target.DoGetSize(20, size);
    EXPECT_EQ(size, QSize(16, 20));
    target.DoGetSize(12, size);
    EXPECT_EQ(size, QSize(12, 12));
    QRect mapped;
    // Here the line height is the width, and a band 16 high is centred in it: (20 - 16) / 2 = 2,
    // so rows 2 to 17. QRect's second point is inclusive.
    target.DoMapSize(20, mapped);
    EXPECT_EQ(mapped, QRect(QPoint(0, 2), QPoint(19, 17)));

    const QImage image = Paint(target, QRect(10, 10, 16, 20));
    // A black bar at the left, a red flag pointing right.
    EXPECT_EQ(Probe(image, {11, 15}, {1, 0}, 4), QStringLiteral("kkkr"));
    // At this height the flag covers x 14 to 23, ten pixels, directly right of the bar at 11 to
    // 13.
    EXPECT_EQ(Probe(image, {14, 18}, {1, 0}, 14), QStringLiteral("rrrrrrrrrrwwww"));
    EXPECT_EQ(Probe(image, {14, 26}, {1, 0}, 4), QStringLiteral("wwww"));
    // The bounds end at y 29, so the bar must not reach 30.
    EXPECT_EQ(Probe(image, {11, 30}, {0, 1}, 2), QStringLiteral("ww"));

    // A hidden flag must write a zero size, not leave the 12 by 12 from before, and must paint
    // nothing where the bar was black.
    show = false;
    target.DoGetSize(20, size);
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_EQ(Paint(target, QRect(10, 10, 16, 20)).pixel(11, 15), qRgb(255, 255, 255));
}

TEST_F(HtmlBehaviors, SectionFrameIsRedDashDotOnePixelBeyond)
{
    TPelHTMLEdit edit;
    // Edit mode is switched on before the source is set, as browse mode attaches no behaviours.
    edit.SetBrowseMode(false);
    edit.SetSource(QStringLiteral("<html><body><div class=section1><p>a</p></div><div class=Section2><p>b</p></div>"
                                  "<table><tr><td>x</td></tr></table></body></html>"));
    // A reference to the live list, so the size check after the second pass sees what was added.
    const auto& behaviors = edit.Behaviors();
    ASSERT_EQ(behaviors.size(), 1u);
    EXPECT_EQ(behaviors.front()->Element()->className(), QStringLiteral("section1"));
    EXPECT_EQ(behaviors.front()->Element()->contentEditable(), QStringLiteral("true"));
    // A second pass attaches again; each aid still paints once.
    edit.UpdateBehaviors();
    EXPECT_EQ(behaviors.size(), 2u);

    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    int painted = 0;
    QPainter painter(&image);
    // The callback supplies an element's rectangle and counts the requests: two attached entries
    // for the same element lead to one.
    edit.PaintBehaviors(&painter, [&](const PMarkupElement&) {
        ++painted;
        return QRect(10, 10, 20, 20);
    });
    painter.end();
    EXPECT_EQ(painted, 1);
    // Widened by one pixel: the frame's top runs along y 9 from x 9.
    EXPECT_EQ(Probe(image, {9, 9}, {1, 0}, 12), QStringLiteral("rrwwrrrrrrww"));
    // Inside the frame nothing is painted, and the row above it at y 8 stays white too.
    EXPECT_EQ(Probe(image, {10, 10}, {1, 0}, 4), QStringLiteral("wwww"));
    const QString left = Probe(image, {9, 10}, {0, 1}, 20);
    EXPECT_TRUE(left.contains(u'r') && left.contains(u'w')) << left.toStdString();
    EXPECT_EQ(Probe(image, {9, 8}, {1, 0}, 4), QStringLiteral("wwww"));
    // The 20 by 20 rectangle from 10 to 29 grows to 9 to 30 on both axes, which puts the right
    // edge at x 30 and makes it 22 pixels long.
    EXPECT_TRUE(Probe(image, {30, 9}, {0, 1}, 22).contains(u'r'));
}

TEST(HtmlEditPasses, BehavioursAndHandlersOfEditMode)
{
    TPelHTMLEdit edit;
    // One record each for p, pre and br, in that order and closed by two asterisks. The picture
    // paths contain the running program's own path, so the expected text has to be put together at
    // run time.
    EXPECT_EQ(edit.BuildParaGlyphTable(),
              QStringLiteral("%%p^^%%res://") + QCoreApplication::applicationFilePath()
                  + QStringLiteral("/GIFS/GIF_PARA^^%%1^^%%3^^%%3^^%%4^^%%7^^%%12^^%%7^^%%12^^**%%pre^^%%res://")
                  + QCoreApplication::applicationFilePath()
                  + QStringLiteral("/GIFS/GIF_PARA^^%%1^^%%3^^%%3^^%%4^^%%7^^%%12^^%%7^^%%12^^**%%br^^%%res://")
                  + QCoreApplication::applicationFilePath()
                  + QStringLiteral("/GIFS/GIF_BR^^%%0^^%%3^^%%3^^%%4^^%%7^^%%12^^%%7^^%%12^^**"));
    // Browse mode: nothing is attached.
    edit.SetSource(QStringLiteral("<html><body><table><tr><td>x</td></tr></table></body></html>"));
    EXPECT_TRUE(edit.Behaviors().empty());

    edit.SetBrowseMode(false);
    // Borders and targets are both switched on before the source is set, so that loading it
    // attaches their aids.
    edit.SetAutoZeroBorders(true);
    edit.SetAutoTargets(true);
    edit.SetSource(QStringLiteral("<html><body><table><tr><td>x</td><td>y</td></tr></table><p><a name=t></a>"
                                  "<a href=x.html>l</a><img id=i src=a.png><img src=b.png><button>b</button><hr></p></body></html>"));
    // The link with only an href and the picture without an id get none.
    EXPECT_EQ(edit.Behaviors().size(), 5u); // table, two cells, the target, the image with an id
    EXPECT_EQ(edit.GlyphTags(), QStringList({"P", "PRE", "BR"}));
    // Takes effect at once; the source need not be set again.
    edit.SetShowParaBr(false);
    EXPECT_TRUE(edit.GlyphTags().isEmpty());
    TMarkupDocument* doc = edit.MarkupServices();
    EXPECT_EQ(doc->getElementsByTagName(QStringLiteral("BUTTON")).front()->contentEditable(), QStringLiteral("false"));
    EXPECT_EQ(doc->getElementsByTagName(QStringLiteral("HR")).front()->contentEditable(), QStringLiteral("false"));

    // Resizing: the start handler may refuse; buttons never resize.
    const auto images = doc->getElementsByTagName(QStringLiteral("IMG"));
    bool allow = false;
    int ended = 0;
    // Reads allow at the time of the call, so the same handler first refuses and later permits.
    edit.OnTableResizeStart = [&](TPelHTMLEdit*, const PMarkupElement&, bool& Allowed) { Allowed = allow; };
    edit.OnTableResizeEnd = [&](TPelHTMLEdit*, const PMarkupElement&) { ++ended; };
    // A refusal must leave the element untouched, without a width attribute.
    EXPECT_FALSE(edit.ResizeElement(images[1], 30, 20));
    EXPECT_FALSE(images[1]->hasAttribute(QStringLiteral("width")));
    allow = true;
    EXPECT_TRUE(edit.ResizeElement(images[0], 30, 20));
    EXPECT_EQ(images[0]->getAttribute(QStringLiteral("width")), QStringLiteral("30"));
    // Counted after both attempts: had the refused one also reported an end, this would be 2.
    EXPECT_EQ(ended, 1);
    // The handler would still allow this, so the refusal comes from the element being a button.
    EXPECT_FALSE(edit.ResizeElement(doc->getElementsByTagName(QStringLiteral("BUTTON")).front(), 30, 20));
    // Resize handling must leave no trace in the source text the editor hands out.
    EXPECT_FALSE(edit.Source().contains(QStringLiteral("onresize")));
}
