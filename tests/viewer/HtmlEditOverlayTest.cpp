// The edit surface's overlay without the engine: a layout as the page reports it, painted into a
// 1:1 picture; the handles of a selected element and the sizes their drags give.
#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/HtmlEditOverlay.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {

QImage PaintOverlay(THtmlEditOverlay& Overlay)
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Overlay.Paint(painter);
    painter.end();
    if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES"))
        image.save(QStringLiteral("edit-overlay.png"));
    return image;
}

// Dark pixels inside a rectangle.
int DarkIn(const QImage& Image, const QRect& Rect)
{
    int n = 0;
    for (int y = Rect.top(); y <= Rect.bottom(); ++y)
        for (int x = Rect.left(); x <= Rect.right(); ++x)
            n += qGray(Image.pixel(x, y)) < 100;
    return n;
}

} // namespace

TEST(HtmlEditOverlay, HandlesAndTheSizesTheirDragsGive)
{
    const QRect r(10, 20, 41, 21); // corners 10..50, 20..40
    const struct
    {
        int Handle;
        QPoint Centre;
        QRect Dragged; // by (5, 3)
    } cases[] = {
        {0, {10, 20}, QRect(15, 23, 36, 18)}, {1, {30, 20}, QRect(10, 23, 41, 18)}, {2, {50, 20}, QRect(10, 23, 46, 18)},
        {3, {50, 30}, QRect(10, 20, 46, 21)}, {4, {50, 40}, QRect(10, 20, 46, 24)}, {5, {30, 40}, QRect(10, 20, 41, 24)},
        {6, {10, 40}, QRect(15, 20, 36, 24)}, {7, {10, 30}, QRect(15, 20, 36, 21)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(THtmlEditOverlay::HandleRect(r, c.Handle).center(), c.Centre) << c.Handle;
        EXPECT_EQ(THtmlEditOverlay::HandleAt(r, c.Centre + QPoint(3, -3)), c.Handle) << c.Handle;
        EXPECT_EQ(THtmlEditOverlay::Resized(r, c.Handle, QPoint(5, 3)), c.Dragged) << c.Handle;
    }
    EXPECT_EQ(THtmlEditOverlay::HandleAt(r, QPoint(30, 30)), -1);
    EXPECT_EQ(THtmlEditOverlay::HandleAt(QRect(), QPoint(0, 0)), -1);
    // Dragged past the opposite edge: one pixel is left.
    EXPECT_EQ(THtmlEditOverlay::Resized(r, 4, QPoint(-100, -100)), QRect(10, 20, 1, 1));
    EXPECT_EQ(THtmlEditOverlay::Resized(r, 0, QPoint(100, 100)), QRect(50, 40, 1, 1));
}

TEST(HtmlEditOverlay, PaintsMarksBehavioursAndTheSelectionAtTheReportedPlaces)
{
    TPelHTMLEdit edit;
    edit.SetBrowseMode(false);
    edit.SetAutoZeroBorders(true);
    edit.SetSource(QStringLiteral("<html><body><p>a</p><p>b<br>c</p><table><tr><td>x</td></tr></table>"
                                  "<img src=a.png><button>b</button></body></html>"));
    THtmlEditOverlay overlay(&edit);
    THtmlOverlayLayout layout;
    ASSERT_FALSE(layout.Read(QStringLiteral("nothing")));
    ASSERT_TRUE(layout.Read(QStringLiteral(
        R"({"rects":{"TABLE":[[60,40,30,20]],"TD":[[62,42,26,16]],"IMG":[[10,50,30,20]],"BUTTON":[[95,5,20,10]]},)"
        R"("marks":{"P":[[20,2,0,16],[40,20,0,16]],"PRE":[],"BR":[[25.5,20,0,16]]}})")));
    EXPECT_EQ(layout.Marks["BR"].front(), QRect(25, 20, 0, 16));
    overlay.SetPageLayout(layout);
    const TMarkupDocument* doc = edit.MarkupServices();
    const PMarkupElement img = doc->getElementsByTagName(QStringLiteral("IMG")).front();
    EXPECT_EQ(overlay.RectOf(img), QRect(10, 50, 30, 20));
    EXPECT_TRUE(overlay.RectOf(doc->getElementsByTagName(QStringLiteral("P")).front()).isEmpty());

    // The marks: 7 by 12, one pixel behind the place, centred in the line.
    overlay.SetSelected(img);
    QImage image = PaintOverlay(overlay);
    for (const QRect mark : {QRect(21, 4, 7, 12), QRect(41, 22, 7, 12), QRect(26, 22, 7, 12)})
        EXPECT_GT(DarkIn(image, mark), 10) << mark.x() << "," << mark.y();
    EXPECT_EQ(DarkIn(image, QRect(28, 4, 8, 12)), 0);
    // The zero-border table's dashed outline along its top edge.
    EXPECT_GT(DarkIn(image, QRect(60, 40, 30, 1)), 8);
    // The picture's eight handles: white inside a black square.
    for (int h = 0; h < 8; ++h) {
        const QRect handle = THtmlEditOverlay::HandleRect(QRect(10, 50, 30, 20), h);
        EXPECT_EQ(image.pixel(handle.center()), qRgb(255, 255, 255)) << h;
        EXPECT_EQ(image.pixel(handle.topLeft()), qRgb(0, 0, 0)) << h;
    }

    // Marks off, the button selected: a frame without handles.
    edit.SetShowParaBr(false);
    edit.SetShowZeroBorders(false);
    overlay.SetSelected(doc->getElementsByTagName(QStringLiteral("BUTTON")).front());
    image = PaintOverlay(overlay);
    EXPECT_EQ(DarkIn(image, QRect(0, 0, 60, 40)), 0);
    EXPECT_EQ(DarkIn(image, QRect(60, 40, 30, 1)), 0);
    EXPECT_GT(DarkIn(image, QRect(95, 5, 20, 1)), 5);
    EXPECT_EQ(image.pixel(THtmlEditOverlay::HandleRect(QRect(95, 5, 20, 10), 0).center() + QPoint(1, 1)), qRgb(255, 255, 255));
}
