/*
 * Drives the outline editor with simulated mouse, key and menu input on a TEditorHost and checks
 * selection, geometry, cursors, menu states and copy buffers. A test hands the host a shape from
 * RectShape or CurveShape, then clicks the same edge repeatedly, because the selection mode
 * reached so far decides what the next click or drag does. The menus, the keyboard hook, the copy
 * buffers and the shape the menus act on are global state, which the fixture sets up once and its
 * tests share. A right click chooses the shape and the place a menu works on, so it comes before
 * the first trigger. The last two tests check that this global state lets go of destroyed shapes
 * and views, and that the tear-down empties it.
 */
#include "ShapeTestSupport.h"

#include "OutlineEditHost.h"

#include "TestPictures.h"
#include "controls/PelScrollingPaintBox.h"
#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "shapes/ui/ShapeEditMenus.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <cmath>

namespace OutlineEditorTest {

namespace {

using TEditorHost = OutlineEditHost::TEditorHost;

// Lines around R in view units.
std::unique_ptr<TGPExtPolygons> RectShape(const TGPRectF& R)
{
    // The outline gets the shape as its parent while it is built, so the shape has to exist first;
    // AppendPolygon then takes ownership. The lines are numbered from the top edge clockwise: 0
    // top, 1 right, 2 bottom, 3 left.
    auto shape = std::make_unique<TGPExtPolygons>();
    shape->AppendPolygon(std::make_unique<TGPExtPolygon>(shape.get(), R));
    return shape;
}

// A curve (100,200) (200,120) (300,200) on top of three lines.
std::unique_ptr<TGPExtPolygons> CurveShape()
{
    auto shape = std::make_unique<TGPExtPolygons>();
    auto p = std::make_unique<TGPExtPolygon>(shape.get());
    p->AppendPart(
        std::make_unique<TGPPolyCurvePart>(TPointFDynArray{{100, 200}, {200, 120}, {300, 200}}, p.get()));
    p->AddLine({300, 200}, {300, 300});
    p->AddLine({300, 300}, {100, 300});
    p->AddLine({100, 300}, {100, 200});
    // Appending parts does not rebuild the path, so CloseFigure has to come after the last part;
    // CurveMidPoint and the hit tests need the finished path.
    p->CloseFigure();
    shape->AppendPolygon(std::move(p));
    return shape;
}

// The point of the curve's first segment at t = 0.5, from its Bézier points.
QPoint CurveMidPoint(const TGPPolyBasisPart* Curve)
{
    // The path must hold at least four points. At t = 0.5 the cubic Bernstein weights are 1/8,
    // 3/8, 3/8 and 1/8, hence the division by 8. The result is rounded because mouse positions are
    // whole pixels, so it can be up to half a pixel off the curve in each direction.
    const TPointFDynArray pts = PathPoints(Curve->Path());
    const TGPPointF& a = pts[0];
    const TGPPointF& b = pts[1];
    const TGPPointF& c = pts[2];
    const TGPPointF& d = pts[3];
    return QPoint(int(std::lround((a.X + 3 * b.X + 3 * c.X + d.X) / 8)),
                  int(std::lround((a.Y + 3 * b.Y + 3 * c.Y + d.Y) / 8)));
}

// The cast is unchecked: Part must be the index of a curve part, so call this only while the part
// has not been converted to another type.
size_t CurvePointCount(const TGPExtPolygon* P, int32_t Part)
{
    return static_cast<const TGPPolyCurvePart*>(P->Parts(Part))->CtrlPoints().size();
}

// Looks the action up by its object name. The result is null for a null menu or an unknown name,
// and the tests use it without a check, so renaming an action in the menu breaks them here.
QAction* MenuAction(QMenu* Menu, const char* Name)
{
    return Menu ? Menu->findChild<QAction*>(QString::fromLatin1(Name)) : nullptr;
}

} // namespace

// Sets the editor up once for the suite, not once per test. Menus, hook and copy buffers therefore
// survive from one test to the next, and a test must not rely on finding them empty.
class OutlineEditor : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeShapeEditor(); }
    static void TearDownTestSuite() { FinalizeShapeEditor(); }
};

// (200,100) is the middle of the top edge. Four clicks there go round the modes: whole shape, one
// outline, part 0 in editing, and back to the whole shape, where the part index returns to -1.
TEST_F(OutlineEditor, SelectionGoesFromNothingToAllToOneToAPartAndBack)
{
    TEditorHost host(RectShape({100, 100, 200, 200}));
    TGPExtPolygons& s = *host.Shape;
    const TGPExtSelMode none = esmSelNone;
    EXPECT_EQ(s.SelMode(), none);
    host.Click({200, 100});
    EXPECT_EQ(s.SelMode(), esmSelAll);
    EXPECT_EQ(s.Current(), host.Outline(0));
    SaveTestPicture(host.Grab(), QStringLiteral("OutlineEditorShapeAnchors"));
    host.Click({200, 100});
    EXPECT_EQ(s.SelMode(), esmSelOne);
    EXPECT_EQ(host.Outline(0)->SelMode(), esmSelOne);
    SaveTestPicture(host.Grab(), QStringLiteral("OutlineEditorOutlineAnchors"));
    host.Click({200, 100});
    EXPECT_EQ(s.SelMode(), esmSelEdit);
    EXPECT_EQ(s.PartIdx(), 0);
    host.Click({200, 100});
    EXPECT_EQ(s.SelMode(), esmSelAll);
    EXPECT_EQ(s.PartIdx(), -1);
    // a click beside everything clears it
    host.Click({20, 380});
    EXPECT_EQ(s.SelMode(), none);
}

// Two clicks on the top edge select the single outline, so the anchor drag sizes that outline. One
// more click then leads into editing, where points can be dragged instead.
TEST_F(OutlineEditor, AnchorDragSizesAndPointDragMovesTheSharedCorner)
{
    TEditorHost host(RectShape({100, 100, 200, 200}));
    host.Click({200, 100});
    host.Click({200, 100});
    ASSERT_EQ(host.Shape->SelMode(), esmSelOne);
    // the bottom-right anchor (303..310) keeps the aspect: the smaller scale wins
    host.Hover({306, 306});
    EXPECT_EQ(host.Box.EditCursor(), 2204);
    host.Press({306, 306});
    host.Drag({356, 336});
    // During the drag the outline holds preview data in PathData, so this has to be looked at
    // before the release.
    ASSERT_NE(host.Outline(0)->PathData(), nullptr);
    host.Release({356, 336});
    // The mouse moved by (50,30), which would give scales of 250/200 = 1.25 across and 230/200 =
    // 1.15 down. The smaller one is used for both sides: 200 * 1.15 = 230, with the top left
    // corner staying put.
    EXPECT_NEAR_RECT(host.Outline(0)->Bounds(), (TGPRectF{100, 100, 230, 230}), 1e-3);

    // into editing the top line, then the corner (330, 330) is dragged
    host.Click({200, 100});
    ASSERT_EQ(host.Shape->SelMode(), esmSelEdit);
    host.Hover({330, 330});
    EXPECT_EQ(host.Box.EditCursor(), 2205);
    // The press is deliberately one pixel off the corner in both directions. The offset (-1,+1)
    // from mouse to point has to be kept, so a release at (370,360) puts the corner at (369,361)
    // and not under the mouse.
    host.Press({331, 329});
    host.Drag({370, 360});
    SaveTestPicture(host.Grab(), QStringLiteral("OutlineEditorDraggedPoint"));
    // Until the release the part still has its old point; the drag shows only a preview.
    // Afterwards the end of the right line and the start of the bottom line must both have moved,
    // or the outline would tear open at the corner.
    EXPECT_EQ(host.Outline(0)->Parts(2)->Ps(), (TGPPointF{330, 330}));
    host.Release({370, 360});
    EXPECT_EQ(host.Outline(0)->Parts(2)->Ps(), (TGPPointF{369, 361}));
    EXPECT_EQ(host.Outline(0)->Parts(1)->Pe(), (TGPPointF{369, 361}));
    // the objects layer shows the new corner, and not the old one
    const QImage shot = host.Grab();
    // (360,345) lies outside the old square, which ended at 330, but inside the new outline, whose
    // right edge is at about x = 366.6 at that height. (320,200) lies inside both.
    EXPECT_EQ(shot.pixel(360, 345), qRgb(0x40, 0x80, 0xC0));
    EXPECT_EQ(shot.pixel(320, 200), qRgb(0x40, 0x80, 0xC0));
}

// Three clicks on the curve's middle point lead to editing part 0. What a Ctrl click does then
// depends on what is under the mouse: on the bare curve it inserts a point, on an inner point it
// deletes that point.
TEST_F(OutlineEditor, CtrlClicksInsertAndDeleteCurvePointsAndShiftSplits)
{
    TEditorHost host(CurveShape());
    for (int i = 0; i < 3; ++i)
        host.Click({200, 120});
    ASSERT_EQ(host.Shape->SelMode(), esmSelEdit);
    ASSERT_EQ(host.Shape->PartIdx(), 0);
    TGPExtPolygon* p = host.Outline(0);
    const QPoint mid = CurveMidPoint(p->Parts(0));
    host.Click(mid, Qt::ControlModifier);
    EXPECT_EQ(CurvePointCount(p, 0), 4u);
    // The same pixel now hits the point just inserted, so the count goes from 4 back to 3. The
    // curve has its old form again, which keeps mid on it for the split below.
    host.Click(mid, Qt::ControlModifier);
    EXPECT_EQ(CurvePointCount(p, 0), 3u);
    // Shift and the release on the selected part split it where the mouse was
    host.Click(mid, Qt::ShiftModifier);
    // The split replaces one curve by two, so the four parts become five and the indexes of the
    // lines behind the curve go up by one. The two halves must meet exactly at the split point.
    ASSERT_EQ(p->PartCount(), 5);
    EXPECT_EQ(p->Parts(0)->Pe(), p->Parts(1)->Ps());
    EXPECT_NEAR_PT(p->Parts(0)->Pe(), (TGPPointF{float(mid.x()), float(mid.y())}), 1e-3);
    EXPECT_EQ(host.Shape->ClipForm(), esfUserForm);
}

TEST_F(OutlineEditor, RubberBandWithNewObjectAppendsARectangle)
{
    TEditorHost host(RectShape({100, 100, 200, 200}));
    // The flag turns the next drag over empty ground into a new outline. It is good for one
    // object: the release clears it again.
    host.Shape->SetNewObject(true);
    host.Hover({20, 30});
    host.Press({20, 30});
    host.Drag({50, 50});
    // The second drag position replaces the first one. The rectangle spans press and release, from
    // (20,30) to (80,90), hence 60 by 60.
    host.Drag({80, 90});
    SaveTestPicture(host.Grab(), QStringLiteral("OutlineEditorRubberBand"));
    host.Release({80, 90});
    ASSERT_EQ(host.Shape->Count(), 2);
    EXPECT_NEAR_RECT(host.Outline(1)->Bounds(), (TGPRectF{20, 30, 60, 60}), 1e-4);
    EXPECT_EQ(host.Shape->Current(), host.Outline(1));
    EXPECT_FALSE(host.Shape->NewObject());
}

TEST_F(OutlineEditor, AnchorCursorsAsTheTableSays)
{
    TEditorHost host(RectShape({100, 100, 200, 200}));
    host.Click({200, 100});
    ASSERT_EQ(host.Shape->SelMode(), esmSelAll);
    // Indexed like Anchors(): entry 0 is the middle anchor, and anchors that face each other
    // across it share a cursor, for example 1 at the top left and 6 at the bottom right with 2204.
    const int32_t cursors[9] = {2200, 2204, 2202, 2203, 2203, 2202, 2204, 2201, 2201};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // An anchor is 7 pixels wide at this zoom, so 3 pixels in from its corner is the middle:
        // the one starting at 303 is hit at 306.
        const TGPRectF& a = host.Shape->Anchors()[size_t(i)];
        host.Hover(QPoint(int(a.X + 3), int(a.Y + 3)));
        EXPECT_EQ(host.Box.EditCursor(), cursors[i]);
    }
    host.Hover({20, 20});
    EXPECT_EQ(host.Box.EditCursor(), 0);
}

// The mouse stays still while the keys change, so a new cursor can only come from the keyboard
// hook. The test is pointless without the hook, hence the assertion at the start.
TEST_F(OutlineEditor, PointCursorsFollowShiftAndCtrlThroughTheKeyboardHook)
{
    ASSERT_TRUE(EditKeyboardHookInstalled());
    TEditorHost host(CurveShape());
    for (int i = 0; i < 3; ++i)
        host.Click({200, 120});
    ASSERT_EQ(host.Shape->SelMode(), esmSelEdit);
    QWidget* area = host.Box.PaintArea();
    struct TCase
    {
        QPoint At;
        Qt::Key Key;
        int32_t Pressed;
    };
    const QPoint mid = CurveMidPoint(host.Outline(0)->Parts(0));
    // Ctrl over the bare curve and over its inner point gives different cursors, as the clicks
    // there do different things. At the end point (100,200) Ctrl leaves the plain point cursor
    // 2205, and inside the outline, away from its parts, Shift changes nothing.
    const TCase cases[] = {
        {mid, Qt::Key_Control, 2206},        {mid, Qt::Key_Shift, 2208},
        {{200, 120}, Qt::Key_Control, 2207}, {{100, 200}, Qt::Key_Control, 2205},
        {{200, 250}, Qt::Key_Shift, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.At.x() << "," << c.At.y());
        host.Hover(c.At);
        QTest::keyPress(area, c.Key);
        EXPECT_EQ(host.Box.EditCursor(), c.Pressed);
        // The key has to be released before the next case, or its modifier would still count
        // there.
        QTest::keyRelease(area, c.Key);
    }
    host.Hover(mid);
    EXPECT_EQ(host.Box.EditCursor(), 0);
    host.Hover({200, 120});
    EXPECT_EQ(host.Box.EditCursor(), 2205);
    // an auto-repeated press is not passed on, other keys not looked at
    host.Hover(mid);
    // The last argument marks the event as an auto-repeat. Were it passed on, the cursor over mid
    // would become 2206 as in the first case, not stay 0.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(area, &repeat);
    QTest::keyClick(area, Qt::Key_A);
    EXPECT_EQ(host.Box.EditCursor(), 0);
}

TEST_F(OutlineEditor, PartMenuShowsWhatFitsThePartAndThePlace)
{
    TEditorHost host(CurveShape());
    for (int i = 0; i < 3; ++i)
        host.Click({200, 120});
    TGPExtPolygon* p = host.Outline(0);
    const QPoint mid = CurveMidPoint(p->Parts(0));
    using S = TGPExtPolygons::TPartMenuState;
    struct TCase
    {
        const char* Name;
        QPoint At;
        S Want;
    };
    // NewCtrlPoint, DelCtrlPoint, ToLine, ToBezier3, ToBezier4, ToCurve, Split, Delete
    const TCase cases[] = {
        {"curve elsewhere", mid, {true, false, true, true, true, false, true, true}},
        {"curve at a curve point", {200, 120}, {false, true, true, true, true, false, true, true}},
        {"curve at its end", {299, 199}, {false, false, true, true, true, false, true, true}},
        {"line", {200, 300}, {false, false, false, true, true, true, true, true}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The right click also moves the selection to the part under the mouse, so the last case
        // gets the state of the bottom line although the curve was selected before.
        host.RightClick(c.At);
        ASSERT_EQ(host.Box.EditPopupMenu(), gemPartMenu);
        const S got = host.Shape->PartMenuState();
        EXPECT_EQ(got.NewCtrlPoint, c.Want.NewCtrlPoint);
        EXPECT_EQ(got.DelCtrlPoint, c.Want.DelCtrlPoint);
        EXPECT_EQ(got.ToLine, c.Want.ToLine);
        EXPECT_EQ(got.ToBezier3, c.Want.ToBezier3);
        EXPECT_EQ(got.ToBezier4, c.Want.ToBezier4);
        EXPECT_EQ(got.ToCurve, c.Want.ToCurve);
        EXPECT_EQ(got.Split, c.Want.Split);
        EXPECT_EQ(got.Delete, c.Want.Delete);
    }
    // the menu itself, open on the curve elsewhere
    host.RightClick(mid);
    QMenu* menu = ShapePartMenu();
    ASSERT_NE(menu, nullptr);
    // The signal is sent by hand because the menu adapts its entries when it is about to show; the
    // test gets the visible entries without opening a popup.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(MenuAction(menu, "BM_NEWCTRLPOINT")->isVisible());
    EXPECT_FALSE(MenuAction(menu, "BM_DELCTRLPOINT")->isVisible());
    EXPECT_FALSE(MenuAction(menu, "BM_CHANGETOCURVE")->isVisible());
    if (TestPicturesWanted()) {
        QImage shot(host.Box.size() + QSize(200, 200), QImage::Format_RGB32);
        shot.fill(Qt::gray);
        QPainter painter(&shot);
        painter.drawImage(0, 0, host.Grab());
        painter.drawPixmap(mid.x() + 10, mid.y() + 10, menu->grab());
        painter.end();
        SaveTestPicture(shot, QStringLiteral("OutlineEditorPartMenu"));
    }
    // converted through the menu, and a Bézier part offers no split
    MenuAction(menu, "BM_CHANGETOBEZIER3")->trigger();
    EXPECT_TRUE(p->PartTypeIs(0, pptBezier3));
    host.RightClick({200, 300});
    MenuAction(menu, "BM_DELETEPART")->trigger();
    // The line's deletion takes the outline from four parts to three. At three parts the menu no
    // longer offers Delete, as the checks below show.
    EXPECT_EQ(p->PartCount(), 3);
    // (150,200) lies on the straight line between the ends (100,200) and (300,200) of the
    // converted part; the assertion makes sure that part 0 was really hit.
    host.RightClick(QPoint(150, 200));
    ASSERT_EQ(host.Shape->PartIdx(), 0);
    const S three = host.Shape->PartMenuState();
    EXPECT_FALSE(three.Delete);
    EXPECT_FALSE(three.Split);
    EXPECT_FALSE(three.ToBezier3);
    EXPECT_TRUE(three.ToBezier4);
}

TEST_F(OutlineEditor, TransformsMirrorTurnRotateAndPaste)
{
    TEditorHost host(RectShape({100, 100, 200, 100}));
    // A second outline that is not selected. Its bounds are checked after the transforms, to show
    // that they touch only the current outline.
    host.Shape->AppendPolygon(std::make_unique<TGPExtPolygon>(host.Shape.get(), TGPRectF{20, 300, 40, 40}));
    host.Click({200, 100});
    host.Click({200, 100});
    ASSERT_EQ(host.Shape->SelMode(), esmSelOne);
    QMenu* menu = ShapeTransformMenu();
    host.RightClick({200, 100});
    ASSERT_EQ(host.Box.EditPopupMenu(), gemTransformMenu);
    EXPECT_EQ(EditMenuShape(), host.Shape.get());
    TGPExtPolygon* p = host.Outline(0);
    MenuAction(menu, "BM_RDREHEN")->trigger();
    // A quarter turn keeps the centre (200,150) and swaps the sides, so 200 by 100 becomes 100 by
    // 200 starting at (150,50). Turning left brings the first bounds back.
    EXPECT_NEAR_RECT(p->Bounds(), (TGPRectF{150, 50, 100, 200}), 1e-3);
    MenuAction(menu, "BM_LDREHEN")->trigger();
    EXPECT_NEAR_RECT(p->Bounds(), (TGPRectF{100, 100, 200, 100}), 1e-3);
    p->MovePointTo(0, 130, 100, 1); // an uneven top edge: (130,100) to (300,100)
    const TGPRectF b = p->Bounds();
    MenuAction(menu, "BM_HSPIEGELN")->trigger();
    EXPECT_NEAR_RECT(p->Bounds(), b, 1e-3);
    // Mirroring works about the middle of the bounds. Across, x = 130 becomes 100 + 300 - 130 =
    // 270; then down, y = 100 becomes 100 + 200 - 100 = 200. Without the uneven edge the bounds
    // alone could not show that anything happened.
    EXPECT_NEAR_PT(p->Parts(0)->Ps(), (TGPPointF{270, 100}), 1e-3);
    MenuAction(menu, "BM_VSPIEGELN")->trigger();
    EXPECT_NEAR_PT(p->Parts(0)->Ps(), (TGPPointF{270, 200}), 1e-3);
    EXPECT_NEAR_RECT(host.Outline(1)->Bounds(), (TGPRectF{20, 300, 40, 40}), 1e-3);

    // copy, then paste at the mouse of the next right click
    MenuAction(menu, "BM_EDITCOPY")->trigger();
    ASSERT_NE(OutlineCopyBuffer(), nullptr);
    // The click decides where the paste goes: the top left corner of the copy's bounds lands on
    // (200,100).
    host.RightClick({200, 100});
    host.Shape->EditPaste();
    ASSERT_EQ(host.Shape->Count(), 3);
    EXPECT_NEAR(host.Outline(2)->Bounds().X, 200, 1e-3);
    EXPECT_NEAR(host.Outline(2)->Bounds().Y, 100, 1e-3);
    EXPECT_EQ(host.Shape->Current(), host.Outline(2));
    // cut takes the current outline away into the buffer
    MenuAction(menu, "BM_EDITCUT")->trigger();
    EXPECT_EQ(host.Shape->Count(), 2);
}

TEST_F(OutlineEditor, FreeRotationOfAnOutlineAndOfTheWholeShape)
{
    // One click selects the whole shape, a second one the single outline. The rotation command
    // must then name exactly one target, the shape or the outline, and leave the other null.
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "shape" : "outline");
        TEditorHost host(RectShape({100, 150, 200, 100}));
        host.Click({200, 150});
        if (!whole)
            host.Click({200, 150});
        host.RightClick({200, 150});
        const TPointFDynArray before = PathPoints(host.Outline(0)->Path());
        MenuAction(ShapeTransformMenu(), "BM_DREHEN")->trigger();
        EXPECT_EQ(whole ? nullptr : host.Outline(0), EditRotatePolygon());
        EXPECT_EQ(whole ? host.Shape.get() : nullptr, EditRotateShape());
        host.Hover({210, 210});
        EXPECT_EQ(host.Box.EditCursor(), 2209);
        const double a = 30 * M_PI / 180;
        host.Hover({280, 200});
        host.Press({280, 200});
        EXPECT_EQ(host.Box.EditCursor(), 2210);
        const QPoint to(int(std::lround(200 + 80 * std::cos(a))), int(std::lround(200 + 80 * std::sin(a))));
        host.Drag(to);
        // The angle is taken from the rounded mouse position, not from the 30 degrees aimed at: to
        // is (269,240), which is about 30.1 degrees around the centre (200,200). Using 30 would
        // exceed the tolerance of 0.02 at the corners.
        const double angle = std::atan2(to.y() - 200.0, to.x() - 200.0);
        if (whole)
            SaveTestPicture(host.Grab(), QStringLiteral("OutlineEditorFreeRotation"));
        host.Release(to);
        EXPECT_EQ(host.Box.EditCursor(), 0);
        const TPointFDynArray after = PathPoints(host.Outline(0)->Path());
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            const double dx = before[i].X - 200, dy = before[i].Y - 200;
            EXPECT_NEAR_PT(after[i],
                           (TGPPointF{float(200 + dx * std::cos(angle) - dy * std::sin(angle)),
                                      float(200 + dx * std::sin(angle) + dy * std::cos(angle))}),
                           0.02);
        }
        // Both targets are global, so they are cleared by hand; the null check of the second pass
        // then does not depend on the first.
        SetEditRotatePolygon(nullptr);
        SetEditRotateShape(nullptr);
    }
}

TEST_F(OutlineEditor, ZoomKeepsTheMouseInShapeUnits)
{
    TEditorHost host(RectShape({50, 50, 100, 100}));
    // The zoom is given in percent, so 200 becomes a scale of 2.
    host.Box.SetZoom(200);
    EXPECT_FLOAT_EQ(host.Shape->Scale(), 2.0f);
    host.Click({200, 100}); // (100, 50) unzoomed: the top edge
    EXPECT_EQ(host.Shape->SelMode(), esmSelAll);
    // anchors keep their screen size: 7 / 2 wide
    EXPECT_FLOAT_EQ(host.Shape->Anchors()[0].Width, 3.5f);
}

TEST_F(OutlineEditor, DestroyedShapesLeaveNoReferenceBehind)
{
    auto host = std::make_unique<TEditorHost>(RectShape({100, 100, 200, 200}));
    host->Click({200, 100});
    host->RightClick({200, 100});
    host->Shape->EditDrehen();
    ASSERT_EQ(EditKeyboardTarget(), host->Shape.get());
    ASSERT_EQ(EditMenuShape(), host->Shape.get());
    ASSERT_EQ(EditRotateShape(), host->Shape.get());
    // The shape goes while its view lives on. The keyboard, menu and rotation targets point to it
    // without owning it, so its destruction has to clear all three.
    host->Shape.reset();
    EXPECT_EQ(EditKeyboardTarget(), nullptr);
    EXPECT_EQ(EditMenuShape(), nullptr);
    EXPECT_EQ(EditRotateShape(), nullptr);
    // keys and menu commands find nobody
    QTest::keyClick(host->Box.PaintArea(), Qt::Key_Shift);
    MenuAction(ShapeTransformMenu(), "BM_HSPIEGELN")->trigger();
    host.reset();

    // a view that goes first is forgotten by the shapes the editor still names
    {
        auto shape = RectShape({100, 100, 200, 200});
        {
            TEditorHost other(RectShape({0, 0, 10, 10}));
            // The opposite order: this shape belongs to no host and only borrows the other host's
            // box through the mouse calls. When the box goes at the end of the block, the shape
            // must drop its pointer but stay the target of the menus.
            shape->MouseMove(&other.Box, 0, 150, 150);
            shape->MouseDown(&other.Box, mbRight, 0, 150, 150);
            HookEditMenus(shape.get());
            ASSERT_EQ(shape->EditBox(), &other.Box);
        }
        EXPECT_EQ(shape->EditBox(), nullptr);
        MenuAction(ShapeTransformMenu(), "BM_RDREHEN")->trigger();
        // The box is gone, so the key goes to an unrelated widget.
        QWidget anywhere;
        QTest::keyClick(&anywhere, Qt::Key_Control);
    }

    // an outline in rotation goes with its shape, and the copies stay the buffers' own
    auto shape = RectShape({0, 0, 10, 10});
    shape->Polygons(0)->Drehen();
    // The buffers hold copies of their own. They must still have the four parts and the one
    // outline after the source has been destroyed.
    CopyOutlineToBuffer(*shape->Polygons(0));
    CopyShapeToBuffer(*shape);
    shape.reset();
    EXPECT_EQ(EditRotatePolygon(), nullptr);
    EXPECT_EQ(OutlineCopyBuffer()->PartCount(), 4);
    EXPECT_EQ(ShapeCopyBuffer()->Count(), 1);
}

// Uses a suite name of its own, so the fixture's set-up and tear-down do not surround it. It calls
// both itself, and starts with a tear-down that must also work when nothing is set up.
TEST(OutlineEditorSetUp, TearDownLeavesNothingBehind)
{
    FinalizeShapeEditor();
    InitializeShapeEditor();
    // A repeated set-up must not build things twice, which the counts below would show. Set-ups
    // are not counted either: the single tear-down further down undoes both.
    InitializeShapeEditor();
    EXPECT_TRUE(EditKeyboardHookInstalled());
    ASSERT_NE(ShapePartMenu(), nullptr);
    EXPECT_EQ(ShapePartMenu()->actions().size(), 10);
    EXPECT_EQ(ShapeTransformMenu()->actions().size(), 11);
    EXPECT_EQ(ShapeEditImages().size(), 17u);
    for (const QPixmap& picture : ShapeEditImages())
        EXPECT_FALSE(picture.isNull());
    // Fills the shape buffer, even if with an empty shape, so that the tear-down has something to
    // release.
    CopyShapeToBuffer(TGPExtPolygons());
    FinalizeShapeEditor();
    EXPECT_FALSE(EditKeyboardHookInstalled());
    EXPECT_EQ(ShapePartMenu(), nullptr);
    EXPECT_EQ(ShapeTransformMenu(), nullptr);
    EXPECT_TRUE(ShapeEditImages().empty());
    EXPECT_EQ(ShapeCopyBuffer(), nullptr);
    EXPECT_EQ(OutlineCopyBuffer(), nullptr);
}

} // namespace OutlineEditorTest
