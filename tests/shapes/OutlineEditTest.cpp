/*
 * Drives the editing calls of an outline polygon as a mouse would: hitting a point, part or
 * anchor, changing the parts, dragging and rotating. Each test hangs a small outline with easily
 * traced coordinates into a shape that still carries a predefined form, then edits it through a
 * raw pointer that the shape owns. Results are read in three places: the list of parts, the path
 * built from them, and the shape's form, which turns to esfUserForm when an edit counts as the
 * user's own. Dragging and rotating need their order of start, move and end, and the changed path
 * is compared with the one saved before the start.
 */
#include "ShapeTestSupport.h"

#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Pictures.h"

#include <cmath>
#include <functional>
#include <string>

namespace OutlineEditTest {

namespace {

// A shape that still claims a predefined form, with no outline yet.
std::unique_ptr<TGPExtPolygons> PredefinedShape()
{
    // The form stays esfRectangle although the outline is cleared, so a later esfUserForm can only
    // come from the edit under test.
    auto shape = std::make_unique<TGPExtPolygons>(esfRectangle);
    shape->Clear();
    return shape;
}

// Lines through the points, closed, in view units.
TGPExtPolygon* AddLinesOutline(TGPExtPolygons& Shape, const TPointFDynArray& Points)
{
    auto p = std::make_unique<TGPExtPolygon>(&Shape);
    p->AddLines(Points.data(), int32_t(Points.size()), true);
    p->CloseFigure();
    // Taken before the move, after which p is empty. The pointer is valid as long as the shape
    // keeps the polygon.
    TGPExtPolygon* raw = p.get();
    Shape.AppendPolygon(std::move(p));
    return raw;
}

// A curve (0,0) (50,20) (100,0) followed by lines down and back.
TGPExtPolygon* AddCurveOutline(TGPExtPolygons& Shape)
{
    auto p = std::make_unique<TGPExtPolygon>(&Shape);
    // The curve is part 0 with three control points, so the lines that follow are parts 1 to 3.
    p->AppendPart(std::make_unique<TGPPolyCurvePart>(TPointFDynArray{{0, 0}, {50, 20}, {100, 0}}, p.get()));
    p->AddLine({100, 0}, {100, 100});
    p->AddLine({100, 100}, {0, 100});
    p->AddLine({0, 100}, {0, 0});
    p->CloseFigure();
    TGPExtPolygon* raw = p.get();
    Shape.AppendPolygon(std::move(p));
    return raw;
}

// Part 0 is the top side, 1 the right, 2 the bottom and 3 the left; corner i is the start of part
// i.
const TPointFDynArray Square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

// The parts as "kind:(x,y)-(x,y)" for comparison.
std::string Describe(const TGPExtPolygon& p)
{
    std::string out;
    for (int32_t i = 0; i < p.PartCount(); ++i) {
        const TGPPolyBasisPart* part = p.Parts(i);
        char buf[96];
        // The number in front is the part type, 0 for a line and 3 for a curve in the expected
        // strings. The format keeps six significant digits, so tiny rounding differences do not
        // show.
        std::snprintf(buf, sizeof buf, "%s%d:(%g,%g)-(%g,%g)", i ? " " : "", int(part->PartType()), part->Ps().X,
                      part->Ps().Y, part->Pe().X, part->Pe().Y);
        out += buf;
    }
    return out;
}

} // namespace

// Applies one edit to a fresh outline for each row and compares the resulting parts and the mark
// on the shape.
TEST(OutlineEdit, StructuralEditsAsTheTableSays)
{
    struct TCase
    {
        const char* Name;
        bool Curve;
        std::function<void(TGPExtPolygon&)> Edit;
        const char* Parts;
        // Whether the shape's form must have become esfUserForm. Edits that are refused, and plain
        // moves, leave it as it was.
        bool Marked;
    };
    // Deleting point 0 of the square removes (0,0): the first part goes, and the last one now ends
    // at (100,0), where the removed part ended. Deleting part 3 instead keeps its start (0,100),
    // which becomes the start of part 0, its neighbour across the closing point.
    const TCase cases[] = {
        {"DelPoint on three parts only rebuilds", false, [](TGPExtPolygon& p) { p.DelPoint(1, 1); },
         "0:(0,0)-(100,0) 0:(100,0)-(100,100) 0:(100,100)-(0,0)", true},
        {"DelPoint 0 joins the last part to the first part's end", false, [](TGPExtPolygon& p) { p.DelPoint(0, 1); },
         "0:(100,0)-(100,100) 0:(100,100)-(0,100) 0:(0,100)-(100,0)", true},
        {"a line split at its midpoint", false, [](TGPExtPolygon& p) { p.SplitPart(0, 50, 0); },
         "0:(0,0)-(50,0) 0:(50,0)-(100,0) 0:(100,0)-(100,100) 0:(100,100)-(0,100) 0:(0,100)-(0,0)", true},
        {"a curve split at its inner point", true, [](TGPExtPolygon& p) { p.SplitPart(0, 50, 20); },
         "3:(0,0)-(50,20) 3:(50,20)-(100,0) 0:(100,0)-(100,100) 0:(100,100)-(0,100) 0:(0,100)-(0,0)", true},
        {"a curve split away from it", true, [](TGPExtPolygon& p) { p.SplitPart(0, 50, 60); },
         "3:(0,0)-(100,0) 0:(100,0)-(100,100) 0:(100,100)-(0,100) 0:(0,100)-(0,0)", false},
        {"a kind outside the four", false, [](TGPExtPolygon& p) { p.ChangePartTo(0, 7, 1); },
         "0:(0,0)-(100,0) 0:(100,0)-(100,100) 0:(100,100)-(0,100) 0:(0,100)-(0,0)", false},
        {"a line becomes a curve", false, [](TGPExtPolygon& p) { p.ChangePartTo(0, pptCurve, 1); },
         "3:(0,0)-(100,0) 0:(100,0)-(100,100) 0:(100,100)-(0,100) 0:(0,100)-(0,0)", true},
        {"a new corner in part 1", false, [](TGPExtPolygon& p) { p.AddPoint(1, {120, 50}, 1); },
         "0:(0,0)-(100,0) 0:(100,0)-(120,50) 0:(120,50)-(100,100) 0:(100,100)-(0,100) 0:(0,100)-(0,0)", true},
        {"DeletePart hands its start to the next part", false, [](TGPExtPolygon& p) { p.DeletePart(3); },
         "0:(0,100)-(100,0) 0:(100,0)-(100,100) 0:(100,100)-(0,100)", true},
        {"MoveTo puts the bounds at the origin", false,
         [](TGPExtPolygon& p) {
             // Moving away and back shows that MoveTo takes a position and not a distance; with
             // distances the outline would stay at (30,40).
             p.MoveTo(30, 40);
             p.MoveTo(0, 0);
         },
         "0:(0,0)-(100,0) 0:(100,0)-(100,100) 0:(100,100)-(0,100) 0:(0,100)-(0,0)", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto shape = PredefinedShape();
        // The triangle is chosen by the word "three" in the case's name, so renaming a case can
        // change the outline it runs on.
        const bool triangle = std::string(c.Name).find("three") != std::string::npos;
        TGPExtPolygon* p = c.Curve ? AddCurveOutline(*shape)
                                   : AddLinesOutline(*shape, triangle ? TPointFDynArray{{0, 0}, {100, 0}, {100, 100}}
                                                                      : Square);
        c.Edit(*p);
        EXPECT_EQ(Describe(*p), c.Parts);
        // Compares in both directions: an unmarked case fails if the form has changed, a marked
        // one if it has not.
        EXPECT_EQ(shape->ClipForm() == esfUserForm, c.Marked);
        // the path follows the parts
        const TGPRectF b = PathOutlineBounds(p->Path());
        EXPECT_NEAR_RECT(p->Bounds(), b, 1e-4);
    }
}

TEST(OutlineEdit, CurveSplitSharesThePointAndMovedCornersKeepTheCorrection)
{
    auto shape = PredefinedShape();
    TGPExtPolygon* p = AddCurveOutline(*shape);
    // The curve's points were (0,0), (50,20) and (100,0). The new point ends the first piece and
    // begins the second, which leaves 2 points in the first and 3 in the second.
    p->SplitPart(0, 25, 10.5f); // on the first segment: a new point there
    // Both casts below are unchecked and need parts 0 and 1 to be curves, so a split that did not
    // happen must stop the test here.
    ASSERT_EQ(p->PartCount(), 5);
    auto* first = static_cast<TGPPolyCurvePart*>(p->Parts(0));
    auto* second = static_cast<TGPPolyCurvePart*>(p->Parts(1));
    EXPECT_EQ(first->CtrlPoints().back(), second->CtrlPoints().front());
    EXPECT_EQ(first->CtrlPoints().size(), 2u);
    EXPECT_EQ(second->CtrlPoints().size(), 3u);

    auto square = PredefinedShape();
    TGPExtPolygon* q = AddLinesOutline(*square, Square);
    // The hit lies 2 right of and 2 above the corner (100,100), and this offset is kept as the
    // correction.
    EXPECT_EQ(q->HitPointIndex(102, 98), 2);
    EXPECT_FLOAT_EQ(q->CorrX(), 2);
    EXPECT_FLOAT_EQ(q->CorrY(), -2);
    // The correction is taken off the mouse position: 132 - 2 = 130 and 138 + 2 = 140. The corner
    // therefore does not jump to the mouse, and both parts that meet there have to move together.
    q->MovePointTo(2, 132, 138, 1);
    EXPECT_EQ(q->Parts(2)->Ps(), (TGPPointF{130, 140}));
    EXPECT_EQ(q->Parts(1)->Pe(), (TGPPointF{130, 140}));
    EXPECT_EQ(q->HitPointIndex(50, 50), -1);
    // A hit needs nearness, not an exact position: (50,1) is 1 away from the top side, while the
    // middle of the square is too far from all sides.
    EXPECT_EQ(q->HitPartIndex(50, 1), 0);
    EXPECT_EQ(q->HitPartIndex(50, 50), -1);
}

TEST(OutlineEdit, CurvePointsInsertedAndDeletedWithoutMark)
{
    auto shape = PredefinedShape();
    TGPExtPolygon* p = AddCurveOutline(*shape);
    EXPECT_FALSE(p->DelCurvePoint(10, 60, 0));
    // Near the inner point (50,20), which is removed; the try before it at (10,60) found no point.
    // The curve keeps its two ends.
    EXPECT_TRUE(p->DelCurvePoint(51, 21, 0));
    EXPECT_EQ(static_cast<TGPPolyCurvePart*>(p->Parts(0))->CtrlPoints().size(), 2u);
    // Deleting a curve point leaves the form as it was, whereas the successful insertion further
    // down sets esfUserForm.
    EXPECT_EQ(shape->ClipForm(), esfRectangle);
    p->AddCurvePoint(50, 5, 1, 1); // not a curve: nothing
    EXPECT_EQ(shape->ClipForm(), esfRectangle);
    p->AddCurvePoint(50, 5, 0, 1);
    EXPECT_EQ(static_cast<TGPPolyCurvePart*>(p->Parts(0))->CtrlPoints().size(), 3u);
    EXPECT_EQ(shape->ClipForm(), esfUserForm);
    EXPECT_TRUE(p->PartTypeIs(0, pptCurve));
    // An index outside the list is answered with false.
    EXPECT_FALSE(p->PartTypeIs(-1, pptCurve));
    // The last argument is a set of types, and one match is enough: part 1 is a line.
    EXPECT_TRUE(p->PartTypeIs(1, TGPPolyPartTypes(PartTypeSet(pptLine) | PartTypeSet(pptBezier3))));
}

TEST(OutlineEdit, AnchorsAreHitWithTheirEdges)
{
    auto shape = PredefinedShape();
    TGPExtPolygon* p = AddLinesOutline(*shape, Square);
    EXPECT_EQ(p->HitAnchor(20, 20), -1);
    EXPECT_EQ(p->HitAnchor(-500, 20), -1);
    const auto& a = p->Anchors();
    for (int8_t i = 0; i < 9; ++i) {
        // The top left and the bottom right corner of each anchor rectangle both count as hits, so
        // its edges belong to it.
        EXPECT_EQ(p->HitAnchor(a[size_t(i)].X, a[size_t(i)].Y), i);
        EXPECT_EQ(p->HitAnchor(a[size_t(i)].X + a[size_t(i)].Width, a[size_t(i)].Y + a[size_t(i)].Height), i);
    }
}

// Each move's preview is the unchanged path mapped by the handle rule; the end maps the parts.
TEST(OutlineEdit, SizeDragPreviewsAndEndFollowTheHandleRule)
{
    const TGPPointF mice[] = {{130, 140}, {60, -20}, {-30, 70}, {101, 99}};
    for (uint8_t anchor = 0; anchor <= 8; ++anchor) {
        for (const TGPPointF& m : mice) {
            SCOPED_TRACE(testing::Message() << "anchor " << int(anchor) << " mouse " << m.X << "," << m.Y);
            auto shape = PredefinedShape();
            // The outline starts at (10,20) and not at the origin, so that scaling about the wrong
            // point would show.
            TGPExtPolygon* p = AddLinesOutline(*shape, {{10, 20}, {110, 20}, {110, 80}, {10, 80}});
            const TPointFDynArray before = PathPoints(p->Path());
            p->StartMoveOrSize(anchor, 50, 50);
            // Two moves in one drag: the second preview must again start from the unchanged path,
            // or the first step would be applied twice.
            for (const TGPPointF& step : {TGPPointF{m.X / 2, m.Y / 2}, m}) {
                float mx, my, sx, sy;
                p->CalcMoveOrSize(anchor, step.X, step.Y, mx, my, sx, sy);
                p->MoveOrSize(anchor, step.X, step.Y);
                ASSERT_NE(p->PathData(), nullptr);
                ASSERT_EQ(p->PathData()->Count, int32_t(before.size()));
                for (size_t i = 0; i < before.size(); ++i) {
                    // Scaled about the top left corner of the old bounds, then shifted. With sx =
                    // 1.2 and mx = 0, the right side at 110 goes to 100 * 1.2 + 10 = 130.
                    const TGPPointF want{(before[i].X - 10) * sx + mx + 10, (before[i].Y - 20) * sy + my + 20};
                    EXPECT_NEAR_PT(p->PathData()->Points[i], want, 1e-3);
                }
            }
            float mx, my, sx, sy;
            p->CalcMoveOrSize(anchor, m.X, m.Y, mx, my, sx, sy);
            p->EndMoveOrSize(anchor, m.X, m.Y);
            // The preview data is gone once the drag has ended; from here on the path comes from
            // the changed parts.
            EXPECT_EQ(p->PathData(), nullptr);
            const TPointFDynArray after = PathPoints(p->Path());
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_NEAR_PT(after[i], (TGPPointF{(before[i].X - 10) * sx + mx + 10, (before[i].Y - 20) * sy + my + 20}),
                               1e-3);
        }
    }
}

TEST(OutlineEdit, FreeRotationTurnsThePathByTheMouseAngle)
{
    auto shape = PredefinedShape();
    TGPExtPolygon* p = AddLinesOutline(*shape, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    const TPointFDynArray before = PathPoints(p->Path());
    p->Drehen();
    // Drehen makes this polygon the current target of the rotation.
    EXPECT_EQ(EditRotatePolygon(), p);
    const double a = 30 * M_PI / 180;
    // Begins 80 to the right of the centre (100,50), thus at angle zero.
    p->RotateStart(100 + 80, 50);
    // The same distance from the centre at 30 degrees, about (169.3, 90). As y grows downwards,
    // this is a clockwise turn on the screen.
    p->RotateMove(float(100 + 80 * std::cos(a)), float(50 + 80 * std::sin(a)));
    EXPECT_NEAR(p->RotAngle(), 30, 1e-3);
    EXPECT_TRUE(p->Rotated());
    // The position given at the end does not count: the path below is still turned by the 30
    // degrees of the last move.
    p->RotateEnd(0, 0);
    EXPECT_FALSE(p->Rotated());
    const TPointFDynArray after = PathPoints(p->Path());
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const double dx = before[i].X - 100, dy = before[i].Y - 50;
        // The corner (200,0) lies at (100,-50) from the centre and goes to about (211.6, 56.7).
        EXPECT_NEAR_PT(after[i], (TGPPointF{float(100 + dx * std::cos(a) - dy * std::sin(a)),
                                            float(50 + dx * std::sin(a) + dy * std::cos(a))}),
                       1e-2);
    }
    // the target goes with the outline
    shape.reset();
    // Destroying the shape destroys its polygon, so the target has to be cleared as well, or it
    // would point to freed memory.
    EXPECT_EQ(EditRotatePolygon(), nullptr);
}

} // namespace OutlineEditTest
