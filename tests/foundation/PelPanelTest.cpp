#include "foundation/widgets/PelPanel.h"

#include "foundation/widgets/MyStdCtrls.h"

#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <vector>

namespace PelPanelTest {

TEST(PelPanelTest, ClientIndentInsetsAlignedChild)
{
    TPelPanel panel;
    panel.resize(100, 60);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* child = new QWidget;
    layout->addWidget(child);
    panel.SetClientIndent(5);
    layout->activate();
    EXPECT_EQ(child->geometry(), QRect(5, 5, 90, 50));
}

TEST(PelPanelTest, DisablingWalksChildrenButLeavesNestedPanelsToThemselves)
{
    TPelPanel outer;
    auto* edit = new QLineEdit(&outer);
    auto* plain = new QWidget(&outer);
    auto* deep = new QLineEdit(plain);
    auto* inner = new TPelPanel(&outer);
    auto* innerEdit = new QLineEdit(inner);
    int changes = 0, innerChanges = 0;
    outer.OnChange = [&](QObject*) { ++changes; };
    inner->OnChange = [&](QObject*) { ++innerChanges; };

    outer.SetEnabled(false);
    EXPECT_TRUE(outer.isEnabled()); // still gets the mouse
    EXPECT_FALSE(outer.Enabled());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(deep->isEnabled());
    EXPECT_FALSE(inner->Enabled());
    EXPECT_TRUE(inner->isEnabled());
    EXPECT_FALSE(innerEdit->isEnabled());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(innerChanges, 1);
    outer.SetEnabled(false);
    EXPECT_EQ(changes, 1);

    outer.SetEnabled(true);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(deep->isEnabled());
    EXPECT_TRUE(innerEdit->isEnabled());
}

TEST(PelPanelTest, DisabledCaptionIsEmbossed)
{
    TPelPanel panel;
    panel.resize(120, 40);
    panel.SetCaption("WWWW");
    const QImage enabled = panel.grab().toImage();
    panel.SetEnabled(false);
    const QImage disabled = panel.grab().toImage();
    bool highlight = false;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 2; x < disabled.width() - 2; ++x)
            highlight |= disabled.pixelColor(x, y) == QColor(Qt::white) &&
                         enabled.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(highlight);
}

TEST(PelPanelTest, InnerRectFollowsEdgesAndFlatness)
{
    struct Case
    {
        TBevelEdges edges;
        bool flat;
        TBevelCut inner, outer;
        int border;
        QRect expected;
    };
    const std::vector<Case> cases = {
        {beAll, false, bvNone, bvRaised, 0, QRect(1, 1, 98, 48)},
        {beAll, false, bvRaised, bvLowered, 2, QRect(4, 4, 92, 42)},
        {beAll, true, bvRaised, bvLowered, 2, QRect(1, 1, 98, 48)},
        {beBottom, true, bvNone, bvRaised, 0, QRect(0, 0, 100, 49)},
        {beLeft | beTop, false, bvRaised, bvLowered, 0, QRect(2, 2, 98, 48)},
    };
    for (const Case& c : cases) {
        TPelPanel panel;
        panel.resize(100, 50);
        panel.SetBevelEdges(c.edges);
        panel.SetFlat(c.flat);
        panel.SetBevelInner(c.inner);
        panel.SetBevelOuter(c.outer);
        panel.SetBorderWidth(c.border);
        EXPECT_EQ(panel.InnerRect(), c.expected) << int(c.edges) << c.flat;
    }
}

TEST(PelPanelTest, FlatBottomEdgeIsOneHighlightLineAndTransparentFillsNothing)
{
    QWidget parent;
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(QColor(0x20, 0x40, 0x60)));
    auto* panel = new TPelPanel(&parent);
    panel->setGeometry(0, 0, 60, 30);
    parent.resize(60, 30);
    panel->SetBevelEdges(beBottom);
    panel->SetFlat(true);
    panel->SetColor(clRed);
    QImage image = parent.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 29), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 28), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::red));

    panel->SetTransparent(true);
    image = parent.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0x20, 0x40, 0x60));
}

TEST(PelCheckPanelTest, BoxSwitchesTheOtherControls)
{
    TPelCheckPanel panel;
    panel.SetCaption("Rahmen");
    auto* edit = new QLineEdit(&panel);
    int checkedEvents = 0;
    panel.OnChecked = [&](QObject*) { ++checkedEvents; };
    EXPECT_EQ(panel.CheckBox()->pos(), QPoint(8, 0));
    EXPECT_EQ(panel.CheckBox()->text(), "Rahmen");
    EXPECT_TRUE(edit->isEnabled()); // nothing disabled until Checked or Enabled is set

    panel.SetChecked(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(panel.CheckBox()->isEnabled());

    panel.CheckBox()->click();
    EXPECT_TRUE(panel.Checked());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(checkedEvents, 1);

    panel.SetEnabled(false);
    EXPECT_FALSE(panel.isEnabled());
    EXPECT_FALSE(panel.CheckBox()->isEnabled());
    EXPECT_FALSE(edit->isEnabled());

    panel.SetChecked(false);
    panel.SetChecked(true); // a disabled panel keeps its controls off
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(panel.isEnabled());

    // Enabled again with the box unchecked: the panel and its box on, the other controls off.
    panel.CheckBox()->setChecked(false);
    panel.SetEnabled(true);
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_TRUE(panel.CheckBox()->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    panel.CheckBox()->click();
    EXPECT_TRUE(edit->isEnabled());

    panel.SetIndent(20);
    EXPECT_EQ(panel.CheckBox()->x(), 20);
}

TEST(DropFilesPanelTest, FiltersDroppedFilesByExtension)
{
    TDropFilesPanel panel;
    TStringList allowed;
    for (const char* e : {"JPG", ".Png", ""})
        allowed.AddObject(e, nullptr);
    panel.SetAllowedFileExt(allowed);
    ASSERT_EQ(panel.AllowedFileExt().Count(), 2);
    EXPECT_EQ(panel.AllowedFileExt().Strings(0), ".jpg");
    EXPECT_EQ(panel.AllowedFileExt().Strings(1), ".png");

    int drops = 0;
    panel.OnDropFiles = [&](QObject*) { ++drops; };
    auto drop = [&](const QStringList& names) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& n : names)
            urls << QUrl::fromLocalFile(n);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
    };
    drop({"/tmp/a.JPG", "/tmp/b.png.txt", "/tmp/c.png"});
    EXPECT_EQ(drops, 1);
    ASSERT_EQ(panel.DropedFiles().Count(), 2);
    EXPECT_EQ(panel.DropedFiles().Strings(0), "/tmp/a.JPG");
    EXPECT_EQ(panel.DropedFiles().Strings(1), "/tmp/c.png");
    drop({"/tmp/d.gif"});
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(panel.DropedFiles().Count(), 0);
}

} // namespace PelPanelTest
