/*
 * Checks guide lines from their geometry up to their pixels: folding of the angle, end points, hit
 * regions, capture of moving fields, mouse drags, names, stored records and drawing. Most tests
 * get a collection from MakeLines, which lays lines over a page rectangle, act on it and then
 * compare the lines, the global cursor and hint text, or the services of the fixture's document.
 * That document replaces undo, preview and pages with recording fakes, so a drag can be followed
 * by its undo step and its start and end calls. Regions and end points depend on UpdatePosition,
 * and widths on UpdateZoom, so the order of these calls matters throughout.
 */
#include "document/Fuehrungslinien.h"
#include "TestPictures.h"

#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "document/Gitter.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/ScreenCursor.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace FuehrungslinienTest {

namespace {

// Twice as wide as high and starting at 0, so a wrong edge or a swapped axis shows up in the
// expected end points.
const TGPRectF Page{0, 0, 1000, 500};

// Records the guideline calls in the order they arrive, so a test can check both their number and
// their content. Layer fields are ignored because no test here looks at them.
class TLineUndo : public TUndoService
{
public:
    struct TStep
    {
        QString Kind, Text;
        int32_t SeitenID, ID;
        // A deep copy is needed: the drag goes on changing the line after the call, and a kept
        // pointer would show the later position instead of the recorded one.
        std::unique_ptr<TFuehrungslinie> Linie; // as it was recorded
    };
    std::vector<TStep> Steps;
    void AddUndoLayerFields(int32_t, TLayer*, bool) override {}
    void AddUndoGuidelineNew(int32_t SeitenID, int32_t ID, const TFuehrungslinie* L) override
    {
        Steps.push_back({QStringLiteral("new"), {}, SeitenID, ID, L->Clone()});
    }
    void AddUndoGuidelineChanged(const QString& Text, int32_t SeitenID, const TFuehrungslinie* L) override
    {
        // A change carries no separate identifier, so it is taken from the line. The calls for new
        // and deleted lines pass theirs as an argument.
        Steps.push_back({QStringLiteral("changed"), Text, SeitenID, L->ID(), L->Clone()});
    }
    void AddUndoGuidelineDeleted(int32_t SeitenID, int32_t ID, const TFuehrungslinie* L) override
    {
        Steps.push_back({QStringLiteral("deleted"), {}, SeitenID, ID, L->Clone()});
    }
};

// Counts the calls around a drag. Equal counts mean that a started drag was also ended, whether by
// EndMoving or by deleting the line.
class TLinePreview : public TFakePreview
{
public:
    int Starts = 0, Ends = 0;
    void StartLineMoving(TPreviewHandle*) override { ++Starts; }
    void EndLineMoving(TPreviewHandle*) override { ++Ends; }
};

class TLinePages : public TFakePages
{
public:
    // Null means that no grid takes part in capturing. The pointer isn't owned; the test that sets
    // it keeps the grid on its own stack.
    TGitter* Gitter = nullptr;
    TGitter* GetAktGitter() const override { return Gitter; }
};

// Puts the fakes into the design services on construction. They are members, so they live as long
// as the document that points to them.
class TLineDocument : public TFakeDocument
{
public:
    TLineUndo Undo;
    TLinePreview Preview;
    TLinePages LinePages;
    TLineDocument()
    {
        DesignServices().Undo = &Undo;
        DesignServices().Preview = &Preview;
        DesignServices().Pages = &LinePages;
    }
    ~TLineDocument()
    {
        // Cursor and hint text are global and would outlive the document, so they are put back for
        // the next test.
        SetScreenCursor(crDefault);
        SetHintLineText(QString());
    }
};

class Fuehrungslinien : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, because pens, regions and bitmaps need GDI+ to
    // be started.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    TLineDocument Doc;
};

// Visible lines over the page rectangle; the lines are given as pivot and angle.
std::unique_ptr<TFuehrungslinien> MakeLines(std::initializer_list<std::array<float, 3>> Lines,
                                            const TGPRectF& OutRect = Page)
{
    // The collection must exist before its lines, since each line receives it as owner. The null
    // argument leaves it without a preview.
    auto l = std::make_unique<TFuehrungslinien>(nullptr);
    // Has to be switched on here, because hidden lines are neither hit, nor drawn, nor used for
    // capturing.
    l->SetSichtbar(true);
    for (const auto& p : Lines)
        l->AddLinie(std::make_unique<TFuehrungslinie>(l.get(), p[0], p[1], p[2]), false);
    // Comes after the last line is added, so that end points and hit regions exist for all of them
    // when the caller starts testing.
    l->UpdatePosition(OutRect);
    return l;
}

// A line looks the same after half a turn, so angles are reduced by multiples of 180 into -45 to
// 135. For example 150 becomes 150 - 180 = -30 and -400 becomes -400 + 360 = -40. Both limits
// describe the same slope, yet each stays as given: -45 isn't turned into 135, while 315 ends at
// 135 and -225 at -45. Values that aren't finite become 0.
TEST_F(Fuehrungslinien, AnglesFoldIntoTheirRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        double In;
        float Out;
        TLineType Type;
    } cases[] = {
        {150, -30, ltDiagonal},  {-60, 120, ltDiagonal},        {400, 40, ltDiagonal},
        {-45, -45, ltDiagonal},  {135, 135, ltDiagonal},        {315, 135, ltDiagonal},
        {-225, -45, ltDiagonal}, {-400, 140 - 180, ltDiagonal}, {180, 0, ltHorizontal},
        {270, 90, ltVertikal},   {nan, 0, ltHorizontal},        {inf, 0, ltHorizontal},
        {-inf, 0, ltHorizontal}, {1e30, nan, ltDiagonal}, // only in range
    };
    for (const auto& c : cases) {
        TFuehrungslinie l(nullptr, 0, 0, 0);
        l.SetDrehung(c.In);
        // A NaN in the table stands for "no exact result expected". At 1e30 neighbouring doubles
        // lie far more than 180 apart, so the remainder says nothing useful and only the range is
        // checked.
        if (!std::isnan(c.Out)) {
            EXPECT_FLOAT_EQ(l.Drehung(), c.Out) << c.In;
        }
        EXPECT_GE(l.Drehung(), -45) << c.In;
        EXPECT_LE(l.Drehung(), 135) << c.In;
        EXPECT_EQ(l.LineType(), c.Type) << c.In;
    }
}

// Y grows downwards, so a positive angle falls to the right. At 45 degrees through (500, 250) the
// line is y = x - 250; it meets y = 0 at x = 250 and y = 500 at x = 750. At 20 degrees it is
// flatter than the page's diagonal and ends on the left and right edges instead, 500 * tan 20
// above and below the pivot.
TEST_F(Fuehrungslinien, EndPointsLieOnTheEdgeLines)
{
    const struct
    {
        float X, Y, Angle, StartX, StartY, EndeX, EndeY;
    } cases[] = {
        {500, 250, 45, 250, 0, 750, 500},  // top to bottom
        {500, 250, -45, 250, 500, 750, 0}, // bottom to top
        {500, 250, 20, 0, 250 - 500 * 0.36397023f, 1000, 250 + 500 * 0.36397023f},
        {500, 250, 60, 500 - 250 / 1.7320508f, 0, 500 + 250 / 1.7320508f, 500},
        {300, 100, 0, 0, 100, 1000, 100},
        {300, 100, 90, 300, 0, 300, 500},
        {300, -50, 0, 0, -50, 1000, -50},  // pivot outside: still the edge lines
        {-100, 0, 45, 0, 100, 400, 500},   // left edge to bottom
        {1000, 0, 135, 1000, 0, 500, 500}, // from the top-right corner down to the left
        {2000, 250, 45, 1750, 0, 1750, 0}, // misses the rectangle: both ends on the top edge line
    };
    for (const auto& c : cases) {
        // The line has no owner here, so the end points must be computed from pivot, angle and
        // rectangle alone.
        TFuehrungslinie l(nullptr, c.X, c.Y, c.Angle);
        l.UpdatePosition(Page);
        EXPECT_NEAR(l.StartX(), c.StartX, 1e-3) << c.X << ' ' << c.Y << ' ' << c.Angle;
        EXPECT_NEAR(l.StartY(), c.StartY, 1e-3) << c.X << ' ' << c.Y << ' ' << c.Angle;
        EXPECT_NEAR(l.EndeX(), c.EndeX, 1e-3) << c.X << ' ' << c.Y << ' ' << c.Angle;
        EXPECT_NEAR(l.EndeY(), c.EndeY, 1e-3) << c.X << ' ' << c.Y << ' ' << c.Angle;
    }
}

// Regions and pens are sized in document units and shrink as the zoom grows, so they keep their
// size on the screen. The half width of the band is 5 at zoom 100, 2.5 at 200 and 10 at 50, which
// is why a distance of 9 hits at 50 but 6 misses at 100. Zoom 0 gives the same sizes as 100. Hits
// and misses keep some distance from the edge because regions are rounded to whole units.
TEST_F(Fuehrungslinien, HitRegionsPensAndMarkerFollowTheZoom)
{
    const struct
    {
        const char* Name;
        int32_t Zoom;
        bool Clone;                                                      // of the collection at zoom 200
        std::vector<float> LineHits, LineMisses, PivotHits, PivotMisses; // distances from the pivot
        float White, Line;
        uint32_t Marker;
    } cases[] = {
        // h = 2.5 at zoom 200: the band runs 98..102 once its corners are rounded.
        {"zoom 200", 200, false, {0, 1, -1}, {3, -3, 6}, {0, 3.4f, -3.4f}, {4.6f, -4.6f}, 2.5f, 1.5f, 11},
        {"zoom 100", 100, false, {0, 4, -4}, {6, -6}, {0, 7, -7}, {8.6f, -8.6f}, 5, 3, 21},
        {"zoom 50", 50, false, {0, 9, -9}, {11, -11}, {0, 15, -15}, {16.6f, -16.6f}, 10, 6, 42},
        {"zoom 0", 0, false, {0, 4, -4}, {6, -6}, {0, 7, -7}, {8.6f, -8.6f}, 5, 3, 21},
        // The clone keeps the source's pens and sizes regions and marker for 100.
        {"zoom-0 clone", 0, true, {0, 4, -4}, {6, -6}, {0, 7, -7}, {8.6f, -8.6f}, 2.5f, 1.5f, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto source = MakeLines({{{500, 100, 0}}});
        // Sets pens of zoom 200 first, so that a clone which keeps them can be told from one that
        // builds new pens for 100.
        source->UpdateZoom(200);
        std::unique_ptr<TFuehrungslinien> own;
        TFuehrungslinien* lines = source.get();
        if (c.Clone) {
            own = source->Clone();
            lines = own.get();
        } else {
            // Not called for the clone: it would rebuild the pens and hide what Clone itself
            // leaves behind.
            lines->UpdateZoom(c.Zoom);
        }
        ASSERT_EQ(lines->AktZoom(), c.Zoom);
        lines->UpdatePosition(Page); // rebuilds the pivot circle
        TFuehrungslinie* l = lines->Linie(0);
        EXPECT_EQ(l->Owner(), lines);
        // Tested at x = 300, 200 away from the pivot, so that the pivot circle can't be the reason
        // for a hit.
        for (float d : c.LineHits)
            EXPECT_TRUE(l->IsHitLinie(300, 100 + d)) << d;
        for (float d : c.LineMisses)
            EXPECT_FALSE(l->IsHitLinie(300, 100 + d)) << d;
        for (float d : c.PivotHits)
            EXPECT_TRUE(l->IsHitPunkt(500 + d, 100)) << d;
        for (float d : c.PivotMisses)
            EXPECT_FALSE(l->IsHitPunkt(500 + d, 100)) << d;
        EXPECT_FLOAT_EQ(lines->WhitePen()->GetWidth(), c.White);
        EXPECT_FLOAT_EQ(lines->LinePen()->GetWidth(), c.Line);
        EXPECT_FLOAT_EQ(lines->ALinePen()->GetWidth(), c.Line);
        // This pen stays 3 wide at any zoom of the table, unlike the other three.
        EXPECT_FLOAT_EQ(lines->TLinePen()->GetWidth(), 3);
        ASSERT_NE(lines->DrehPunkt(), nullptr);
        EXPECT_EQ(lines->DrehPunkt()->GetWidth(), c.Marker);
    }
}

// The line is y = x - 250. At y = 50 it passes x = 300; the point at 309 is about 6.4 away at a
// right angle and still hits, the one at 312 is about 8.5 away and misses. A band larger than the
// 5 of a horizontal line is therefore expected here. The points near the ends show that the region
// runs along the line instead of filling the rectangle around it.
TEST_F(Fuehrungslinien, DiagonalHitBandFollowsTheLine)
{
    auto lines = MakeLines({{{500, 250, 45}}});
    TFuehrungslinie* l = lines->Linie(0);
    const struct
    {
        float X, Y;
        bool Hit;
    } cases[] = {{500, 250, true},  {300, 50, true},  {309, 50, true},  {312, 50, false},
                 {500, 262, false}, {740, 490, true}, {100, 100, false}};
    for (const auto& c : cases)
        EXPECT_EQ(l->IsHitLinie(c.X, c.Y), c.Hit) << c.X << ' ' << c.Y;
    // Hiding one line is enough to stop its hits, even though the regions were built while it was
    // visible.
    l->SetSichtbar(false);
    EXPECT_FALSE(l->IsHitLinie(500, 250));
}

// A field of the given rotated bounds at the start of a move.
struct TMoveFeld
{
    TProbeFeld Feld;
    explicit TMoveFeld(const TGPRectF& Bounds, TSnapHPos H = shpLeft, TSnapVPos V = svpTop)
    {
        Feld.FRotBounds = Bounds;
        Feld.FSnapHPos = H;
        Feld.FSnapVPos = V;
        // Must follow the assignments, since the move starts from the bounds set above.
        Feld.StartMoving();
    }
};

// FeldEinfangen gets the wanted delta and replaces it by the one that puts a touch point onto a
// line. In the first case the centre is at (203, 148), so the deltas become 200 - 203 = -3 and 150
// - 148 = 2, whatever the mouse asked for. In the second the right edge is at 195 and needs 5,
// while dy stays 4. With nothing near, both deltas pass unchanged and the result is still true; it
// is false only in the case with hidden lines.
TEST_F(Fuehrungslinien, MovingFieldsAreCaptured)
{
    TGitter gitter(true);
    gitter.SetEinrasten(true); // raster 50
    // A vertical line at x 200, a horizontal one at y 150, or both.
    enum TSet
    {
        V,
        H,
        VH
    };
    // Bits, so a case could combine them; a case without flags uses visible lines, no grid and the
    // edges and centre of the field.
    enum TFlags
    {
        Snap = 1,
        Hidden = 2,
        Grid = 4
    };
    const struct
    {
        const char* Name;
        TSet Lines;
        TGPRectF Bounds;
        float Dx, Dy;
        bool Result;
        TTouchPos Pos;
        float ExpectDx, ExpectDy;
        int Flags = 0;
    } cases[] = {
        {"vertical and horizontal at the centre", VH, {153, 118, 100, 60}, 1, 0, true, tpMiddleCenter, -3, 2},
        {"vertical at the right edge", V, {95, 300, 100, 60}, 1, 4, true, tpTopRight, 5, 4},
        {"horizontal at the bottom", H, {300, 80, 100, 60}, 4, 1, true, tpBottomLeft, 4, 10},
        {"nothing near", VH, {400, 300, 50, 50}, 2, 3, true, tpNone, 2, 3},
        {"the grid takes the free axis", V, {153, 118, 100, 60}, 0, 5, true, tpTopCenter, -3, 32, Grid},
        {"snap point", V, {190, 50, 40, 40}, 2, 0, true, tpTopLeft, 10, 0, Snap},
        {"snap point outside the band", V, {150, 50, 40, 40}, 2, 0, true, tpNone, 2, 0, Snap},
        {"hidden lines", V, {195, 50, 40, 40}, 2, 1, false, tpNone, 2, 1, Hidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto lines = c.Lines == V   ? MakeLines({{{200, 0, 90}}})
                     : c.Lines == H ? MakeLines({{{0, 150, 0}}})
                                    : MakeLines({{{200, 0, 90}}, {{0, 150, 0}}});
        lines->SetObjRastPunkt(c.Flags & Snap);
        lines->SetSichtbar(!(c.Flags & Hidden));
        Doc.LinePages.Gitter = (c.Flags & Grid) ? &gitter : nullptr;
        TMoveFeld f(c.Bounds);
        // Capturing works between StartObjMoving and EndObjMoving; the catch regions of the lines
        // must be gone after the second call.
        lines->StartObjMoving();
        // Copies, because the call writes its result into them and the table is constant.
        float dx = c.Dx, dy = c.Dy;
        EXPECT_EQ(lines->FeldEinfangen(&f.Feld, dx, dy, false), c.Result);
        EXPECT_EQ(lines->TouchPos(), c.Pos);
        EXPECT_FLOAT_EQ(dx, c.ExpectDx);
        EXPECT_FLOAT_EQ(dy, c.ExpectDy);
        lines->EndObjMoving();
        if (!(c.Flags & Hidden)) {
            EXPECT_EQ(lines->Linie(0)->RgnCatch(), nullptr);
        }
    }
}

// A diagonal line can't fix x and y separately, so the touched line is remembered and later deltas
// are coupled. The field's centre starts at (480 + 20, 240 + 10) = (500, 250), a point of the line
// y = x - 250. The steps depend on each other and can't be reordered.
TEST_F(Fuehrungslinien, DiagonalLineLetsTheFieldSlide)
{
    auto lines = MakeLines({{{500, 250, 45}}});
    TMoveFeld f({480, 240, 40, 20}); // centre on the line
    lines->StartObjMoving();
    float dx = 3, dy = 1;
    ASSERT_TRUE(lines->FeldEinfangen(&f.Feld, dx, dy, false));
    EXPECT_EQ(lines->TouchPos(), tpMiddleCenter);
    EXPECT_EQ(lines->TouchedDLine(), lines->Linie(0));
    EXPECT_NEAR(dx, 0, 1e-3); // the larger delta is put back onto the line
    EXPECT_FLOAT_EQ(dy, 1);
    // From here the touch point slides along the line: dy follows dx.
    const struct
    {
        // Seen from the centre (500, 250), a delta of 4 in both directions ends at (504, 254), and
        // -10 at (490, 240), both on the line again.
        float Dx, ExpectDy;
    } steps[] = {{3, 2}, {4, 4}, {-10, -10}};
    for (const auto& s : steps) {
        dx = s.Dx;
        dy = 0;
        ASSERT_TRUE(lines->FeldEinfangen(&f.Feld, dx, dy, false));
        EXPECT_FLOAT_EQ(dx, s.Dx);
        EXPECT_NEAR(dy, s.ExpectDy, 1e-3) << s.Dx;
    }
    // Shift releases the field.
    dx = 2;
    dy = 0;
    // The last argument is the state of Shift. The call still returns true, so letting go shows in
    // the cleared line and touch position, not in the result.
    EXPECT_TRUE(lines->FeldEinfangen(&f.Feld, dx, dy, true));
    EXPECT_EQ(lines->TouchedDLine(), nullptr);
    EXPECT_EQ(lines->TouchPos(), tpNone);
}

// Follows a drag through its states: the hit test picks the active line, Touched without a button
// sets the cursor, Touched with the button starts the drag and records undo, the next Touched
// moves the line and EndMoving finishes. The modifier held at the press decides the action: none
// moves, Shift rotates, Ctrl slides the pivot along the line.
TEST_F(Fuehrungslinien, DragsMoveRotateAndSlideTheLine)
{
    const TGPPointF pivot{NAN, NAN};
    const TShiftState shift = ssLeft | ssShift, ctrl = ssLeft | ssCtrl;
    const struct
    {
        TGPPointF Pivot;
        float Angle;
        TShiftState Shift;
        TGPPointF Press, Move, Expect;
        int32_t Cursor;
        const char* Aktion;
        TGPPointF AfterPress = {NAN, NAN}; // none: the pivot stays at the press
        bool MoveCursor = false;           // the screen shows the general move cursor
        float ExpectAngle = NAN;           // none: unchanged
    } cases[] = {
        // The line keeps the distance of 3 it had to the mouse at the press.
        {{500, 100}, 0, ssLeft, {300, 103}, {350, 153}, {500, 150}, 209, "Vertikal verschieben"},
        {{400, 250}, 90, ssLeft, {402, 300}, {452, 10}, {450, 250}, 208, "Horizontal verschieben"},
        {{500, 250}, 45, ssLeft, {400, 150}, {420, 150}, {520, 250}, 207, "Linie verschieben"},
        {{500, 250}, 45, ssLeft, {400, 150}, {450, 300}, {550, 400}, 207, "Linie verschieben", pivot, true},
        {{500, 100}, 0, shift, {300, 101}, {600, 200}, {500, 100}, 206, "Rotieren", pivot, false, 45},
        // Ctrl: the pivot jumps to the mouse along the line at once.
        {{500, 100}, 0, ctrl, {300, 101}, {200, 130}, {200, 100}, 209, "Drehpunkt verschieben", {300, 100}},
        {{500, 250}, 45, ctrl, {400, 150}, {600, 0}, {600, 350}, 207, "Drehpunkt verschieben", {400, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Aktion);
        Doc.Undo.Steps.clear();
        Doc.Preview.Starts = Doc.Preview.Ends = 0;
        // Cleared before each case, so the modified flag checked after the press can only come
        // from this drag.
        TQorDocument::Current().SetGeaendert(false);
        auto lines = MakeLines({{{c.Pivot.X, c.Pivot.Y, c.Angle}}});
        TFuehrungslinie* l = lines->Linie(0);
        // Without a pressed button the machine only sets the cursor.
        EXPECT_TRUE(lines->IsHitLinie(c.Press.X, c.Press.Y));
        EXPECT_EQ(lines->AktLinie(), l);
        EXPECT_TRUE(lines->Touched(7, c.Press.X, c.Press.Y, c.Shift & ~ssLeft));
        EXPECT_FALSE(lines->Dragging());
        EXPECT_TRUE(lines->Touched(7, c.Press.X, c.Press.Y, c.Shift));
        EXPECT_EQ(ScreenCursor(), c.Cursor);
        EXPECT_TRUE(lines->Dragging());
        const TGPPointF after = std::isnan(c.AfterPress.X) ? c.Pivot : c.AfterPress;
        EXPECT_FLOAT_EQ(l->DrehPosX(), after.X);
        EXPECT_FLOAT_EQ(l->DrehPosY(), after.Y);
        // One step for the whole drag, recorded at the press. The later moves aren't recorded, so
        // undoing takes the line back to its start in one go.
        ASSERT_EQ(Doc.Undo.Steps.size(), 1u);
        const auto& step = Doc.Undo.Steps[0];
        EXPECT_EQ(step.Kind, QStringLiteral("changed"));
        EXPECT_EQ(step.Text, QString::fromUtf8(c.Aktion));
        EXPECT_EQ(step.SeitenID, 7);
        EXPECT_FLOAT_EQ(step.Linie->DrehPosX(), c.Pivot.X); // recorded before the pivot jumps
        EXPECT_FLOAT_EQ(step.Linie->DrehPosY(), c.Pivot.Y);
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
        EXPECT_EQ(Doc.Preview.Starts, 1);

        // The cursor is read as state here, so it has to be set after the press, which chose its
        // own cursor.
        if (c.MoveCursor)
            SetScreenCursor(100);
        EXPECT_TRUE(lines->Touched(7, c.Move.X, c.Move.Y, c.Shift));
        EXPECT_FLOAT_EQ(l->DrehPosX(), c.Expect.X);
        EXPECT_FLOAT_EQ(l->DrehPosY(), c.Expect.Y);
        EXPECT_FLOAT_EQ(l->Drehung(), std::isnan(c.ExpectAngle) ? c.Angle : c.ExpectAngle);
        EXPECT_EQ(HintLineText,
                  u'~' + QString::fromUtf8(c.Aktion) + QStringLiteral("~: ") + l->GetBezeichnung());

        EXPECT_TRUE(lines->EndMoving());
        EXPECT_FALSE(lines->Dragging());
        EXPECT_EQ(Doc.Preview.Ends, 1);
        // A second end finds no drag and returns false, and thus can't count as another finished
        // move.
        EXPECT_FALSE(lines->EndMoving());
    }
}

// Shift changes the cursor without a mouse movement, from 209 for moving to 206 for rotating and
// back. That needs an active line, so the key is refused before the first hit test and again once
// the lines are hidden.
TEST_F(Fuehrungslinien, ShiftKeysAndHiddenLinesSetTheCursor)
{
    auto lines = MakeLines({{{500, 100, 0}}});
    EXPECT_FALSE(lines->ShiftKeyDown()); // no active line
    ASSERT_TRUE(lines->IsHitLinie(300, 100));
    EXPECT_TRUE(lines->Touched(1, 300, 100, 0));
    EXPECT_EQ(ScreenCursor(), 209);
    EXPECT_TRUE(lines->ShiftKeyDown());
    EXPECT_EQ(ScreenCursor(), 206);
    EXPECT_TRUE(lines->ShiftKeyUp());
    EXPECT_EQ(ScreenCursor(), 209);
    EXPECT_TRUE(lines->Touched(1, 500, 101, 0)); // over the pivot
    EXPECT_EQ(ScreenCursor(), 207);
    // The point is 40 below the line and misses; the cursor must fall back to the default, or it
    // would promise a drag that can't start.
    EXPECT_FALSE(lines->Touched(1, 300, 140, 0));
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_TRUE(lines->Touched(1, 300, 100, 0));
    // Hiding resets the cursor itself, since no further mouse event may come to do it.
    lines->SetSichtbar(false);
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_FALSE(lines->ShiftKeyDown());
    EXPECT_FALSE(lines->IsHitLinie(300, 100));
    EXPECT_FALSE(lines->Touched(1, 300, 100, ssLeft));
}

// Runs as one sequence in which the identifiers build on the earlier steps: a new line gets the
// highest identifier plus 1, so numbers are reused only at the upper end.
TEST_F(Fuehrungslinien, CreateSelectAndDelete)
{
    auto lines = MakeLines({});
    const QString keine =
        QStringLiteral("Keine Objekte ausgewählt. Klicken oder Ziehen um Objekte auszuwählen.");
    EXPECT_FALSE(lines->DeleteAktLinie(3)); // the caller deletes the selected fields instead
    // Nothing was deleted, so no undo step may appear that would bring back a line which never
    // existed.
    EXPECT_TRUE(Doc.Undo.Steps.empty());

    lines->CreateNewLine(3, 100, 200, 90);
    lines->CreateNewLine(3, 100, 200, -45);
    ASSERT_EQ(lines->Count(), 2);
    TFuehrungslinie* second = lines->Linie(1);
    EXPECT_EQ(second->ID(), 2);
    EXPECT_EQ(lines->AktLinie(), second);
    // The line x + y = 300 reaches the left edge at y = 300. StartX is right without a call to
    // UpdatePosition, because the collection remembers its rectangle from MakeLines.
    EXPECT_FLOAT_EQ(second->StartX(), 0); // positioned at once
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    ASSERT_EQ(Doc.Undo.Steps.size(), 2u);
    EXPECT_EQ(Doc.Undo.Steps[1].Kind, QStringLiteral("new"));
    EXPECT_EQ(Doc.Undo.Steps[1].ID, 2);
    // The first 32 characters end within the angle, which leaves the position out of the
    // comparison.
    EXPECT_EQ(HintLineText.left(32), QStringLiteral("~Führunglinie:~ gedreht um -45,0"));

    // A press beside every line drops the active one.
    EXPECT_FALSE(lines->IsHitLinie(900, 20));
    EXPECT_EQ(lines->AktLinie(), nullptr);
    EXPECT_TRUE(lines->IsHitLinie(100, 250)); // the vertical line comes first
    EXPECT_EQ(lines->AktLinie()->ID(), 1);

    TQorDocument::Current().SetGeaendert(false);
    EXPECT_TRUE(lines->DeleteAktLinie(3));
    EXPECT_EQ(lines->AktLinie(), nullptr);
    EXPECT_EQ(lines->Count(), 1);
    EXPECT_EQ(HintLineText, keine);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(Doc.Undo.Steps.back().Kind, QStringLiteral("deleted"));
    EXPECT_EQ(Doc.Undo.Steps.back().ID, 1);
    // The recorded copy must still hold the full line, since the original is gone and undo has
    // nothing else to restore it from.
    EXPECT_FLOAT_EQ(Doc.Undo.Steps.back().Linie->Drehung(), 90);
    EXPECT_FALSE(lines->DeleteAktLinie(3));

    lines->CreateNewLine(3, 0, 0, 0);
    EXPECT_EQ(lines->AktLinie()->ID(), 3); // the highest plus 1
    // Del during a drag ends the drag with the line.
    ASSERT_TRUE(lines->IsHitLinie(500, 0));
    ASSERT_TRUE(lines->Touched(3, 500, 0, ssLeft));
    ASSERT_TRUE(lines->Dragging());
    EXPECT_TRUE(lines->DeleteAktLinie(3));
    EXPECT_FALSE(lines->Dragging());
    // The preview must hear of the end even though the line was deleted during the drag; otherwise
    // it would remain in line moving mode.
    EXPECT_EQ(Doc.Preview.Starts, Doc.Preview.Ends);
    EXPECT_FALSE(lines->EndMoving());
    lines->CreateNewLine(3, 0, 0, 0);
    EXPECT_EQ(lines->AktLinie()->ID(), 3);
    // An unknown identifier returns null and also drops the active line, which the hint text
    // shows. Identifier 2 is at index 0, so the two must not be mixed up.
    EXPECT_EQ(lines->ActivateLine(1), nullptr);
    EXPECT_EQ(HintLineText, keine);
    EXPECT_EQ(lines->ActivateLine(2), lines->Linie(0));
    EXPECT_EQ(lines->FindLine(3), lines->Linie(1));
}

// Coordinates are tenths of a millimetre, shown with a decimal comma: 1234.5 reads 123,45 mm. A
// horizontal line names only its y, a vertical one only its x, and a diagonal one its angle and
// both values.
TEST_F(Fuehrungslinien, NamesAndHints)
{
    const struct
    {
        float X, Y, Angle;
        const char* Name;
    } cases[] = {
        {300, 125, 0, "horizontal bei 12,50 mm"},
        {1234.5f, 10, 90, "vertikal bei 123,45 mm"},
        {-50, 7, -30, "gedreht um -30,00° bei -5,00/0,70 mm"},
    };
    for (const auto& c : cases) {
        TFuehrungslinie l(nullptr, c.X, c.Y, c.Angle);
        EXPECT_EQ(l.GetName(), QString::fromUtf8(c.Name));
        EXPECT_EQ(l.GetBezeichnung(), QStringLiteral("~Führunglinie:~ ") + QString::fromUtf8(c.Name));
        l.ShowHint();
        EXPECT_EQ(HintLineText,
                  l.GetBezeichnung() + QStringLiteral(" ~Umschalt+Ziehen~ rotiert, ~Strg+Ziehen~ "
                                                      "Drehpunk entlang Linie verschieben, ~Entf~ löscht."));
    }
    auto lines = MakeLines({{{0, 125, 0}}, {{30, 0, 90}}});
    TStringList list;
    // An old entry, to show that FillStrings replaces the content of the list instead of appending
    // to it.
    list.AddObject(QStringLiteral("alt"), nullptr);
    lines->FillStrings(list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(1), QStringLiteral("vertikal bei 3,00 mm"));
    // The list carries the line itself beside its name, so the user of the list can get from an
    // entry to the line without searching by text.
    EXPECT_EQ(list.Objects(1), lines->Linie(1));
}

ARGB PenColor(const TGPPen* Pen)
{
    // GDI+ returns the colour through the argument; the start value keeps the result defined if
    // the call fails.
    ARGB c = 0;
    Pen->GetColor(c);
    return c;
}

QByteArray WriteLines(const TFuehrungslinien& L)
{
    return WrittenBytes([&](TWriter& W) { L.Write(W); });
}

// Writes a collection, reads it into one that already has a line, and writes it again: equal bytes
// show that no stored field was lost. Then records are built by hand to fix the order of the
// fields and the treatment of older versions and odd angles.
TEST_F(Fuehrungslinien, RecordRoundTripAndVersions)
{
    auto lines = MakeLines({{{10, 20, 0}}, {{30.5f, 40, 90}}, {{-5, 600, 30}}});
    lines->SetFarbe(0xFF102030);
    lines->SetAktFarbe(0x7F000000); // fits 32 signed bits
    lines->SetBerFarbe(0xFF00FF00);
    lines->SetFangDelta(12.5f);
    lines->SetEinfangen(false);
    lines->SetObjRastPunkt(true);
    lines->Linie(1)->SetSichtbar(false);
    lines->Linie(2)->SetEinfangen(false);
    // Takes the identifier, not the index: the line at (10, 20) goes, and the hidden one becomes
    // index 0. The gap in the numbers shows below that identifiers aren't stored.
    lines->DelLinie(1); // identifiers 2 and 3 remain
    const QByteArray bytes = WriteLines(*lines);

    TFuehrungslinien back(nullptr);
    back.AddLinie(std::make_unique<TFuehrungslinie>(&back, 1, 1, 0), true); // replaced by the read
    ASSERT_TRUE(ReadAll(bytes, [&](TReader& R) { back.Read(R); }));
    EXPECT_EQ(WriteLines(back), bytes);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Linie(0)->ID(), 1); // numbered in file order
    EXPECT_EQ(back.Linie(1)->ID(), 2);
    EXPECT_FLOAT_EQ(back.Linie(0)->DrehPosX(), 30.5f);
    EXPECT_FALSE(back.Linie(0)->Sichtbar());
    EXPECT_FLOAT_EQ(back.Linie(1)->Drehung(), 30);
    EXPECT_FALSE(back.Linie(1)->Einfangen());
    EXPECT_TRUE(back.Sichtbar());
    EXPECT_EQ(back.Farbe(), 0xFF102030u);
    EXPECT_EQ(back.AktFarbe(), 0x7F000000u);
    EXPECT_EQ(back.BerFarbe(), 0xFF00FF00u);
    // The colour must also have reached the pen, since drawing uses the pens and not the colour
    // fields.
    EXPECT_EQ(PenColor(back.LinePen()), 0xFF102030u);
    EXPECT_FLOAT_EQ(back.FangDelta(), 12.5f);
    EXPECT_FALSE(back.Einfangen());
    EXPECT_TRUE(back.ObjRastPunkt());

    // Files before version 32 carry no touched-line colour.
    const struct
    {
        int32_t Fv;
        ARGB Ber;
    } versions[] = {{31, 0xFFFFA500}, {28, 0xFFFFA500}, {32, 0xFF00FF00}, {37, 0xFF00FF00}};
    for (const auto& v : versions) {
        const QByteArray record = WrittenBytes([&](TWriter& W) {
            W.WriteBoolean(true);
            W.WriteInteger(uint32_t(0xFF0000FF));
            W.WriteInteger(uint32_t(0xFFFF0000));
            // Written only from version 32 on. A reader that expected it too early would take the
            // following float for a colour and lose its place in the record.
            if (v.Fv >= 32)
                W.WriteInteger(uint32_t(0xFF00FF00));
            W.WriteFloat(20);
            W.WriteBoolean(true);
            W.WriteBoolean(false);
            for (float angle : {150.0f, std::numeric_limits<float>::quiet_NaN()}) {
                // A true flag announces another line and the false after the loop ends the list;
                // the record holds no count.
                W.WriteBoolean(true);
                W.WriteFloat(100);
                W.WriteFloat(50);
                W.WriteFloat(angle);
                W.WriteBoolean(true);
                W.WriteBoolean(true);
            }
            W.WriteBoolean(false);
        });
        TFuehrungslinien r(nullptr);
        // A value found neither in the record nor among the defaults, to prove that reading an old
        // version sets the colour anew and doesn't leave the former one.
        r.SetBerFarbe(0xFF123456);
        ASSERT_TRUE(ReadAll(
            record, [&](TReader& R) { r.Read(R); }, v.Fv))
            << v.Fv;
        EXPECT_EQ(r.BerFarbe(), v.Ber) << v.Fv;
        EXPECT_EQ(PenColor(r.TLinePen()), v.Ber) << v.Fv;
        ASSERT_EQ(r.Count(), 2);
        // The stored 150 becomes 150 - 180 = -30 and the NaN becomes 0, so a damaged angle in a
        // file can't get into the geometry.
        EXPECT_FLOAT_EQ(r.Linie(0)->Drehung(), -30); // through the folding setter
        EXPECT_FLOAT_EQ(r.Linie(1)->Drehung(), 0);
    }
}

// Copies go both ways here: Clone makes a new collection, Assign brings its changed lines back.
// Lines must get the new collection as owner and keep their identifiers, and the active line is
// matched by identifier because the old line objects are replaced.
TEST_F(Fuehrungslinien, AssignCloneAndClear)
{
    auto lines = MakeLines({{{10, 20, 0}}, {{30, 40, 90}}, {{50, 60, 45}}});
    lines->SetAktFarbe(0xFF00FFFF);
    lines->SetObjRastPunkt(true);
    // Removes the middle line by identifier, so 1 and 3 remain and index and identifier differ for
    // the second line.
    lines->DelLinie(2);
    ASSERT_TRUE(lines->ActivateLine(3));
    lines->UpdateZoom(400);

    auto clone = lines->Clone();
    EXPECT_EQ(clone->AktZoom(), 0);
    EXPECT_EQ(clone->Preview(), nullptr);
    EXPECT_EQ(clone->AktLinie(), nullptr); // the target had none
    ASSERT_EQ(clone->Count(), 2);
    EXPECT_EQ(clone->Linie(1)->ID(), 3);
    EXPECT_EQ(clone->Linie(1)->Owner(), clone.get());
    EXPECT_EQ(clone->AktFarbe(), 0xFF00FFFFu);
    EXPECT_TRUE(clone->ObjRastPunkt());
    EXPECT_FLOAT_EQ(clone->Linie(1)->EndeX(), lines->Linie(1)->EndeX());
    // The white pen is 5 wide at 100, so 5 / 4 = 1.25 at zoom 400.
    EXPECT_FLOAT_EQ(clone->WhitePen()->GetWidth(), 1.25f); // the source's pens
    clone->UpdatePosition(Page);
    // The line is y = x + 10, so at x = 240 it passes 250. The point 6 below is about 4.2 away and
    // hits the band for 100; with the band for 400, a quarter as wide, it would miss. The point 15
    // below misses either way.
    EXPECT_TRUE(clone->Linie(1)->IsHitLinie(240, 256)); // regions as at 100, not 400
    EXPECT_FALSE(clone->Linie(1)->IsHitLinie(240, 265));

    // The active line is found again by its identifier.
    ASSERT_TRUE(clone->ActivateLine(3));
    clone->Linie(1)->SetDrehPosX(70);
    lines->Assign(*clone);
    // Destroyed before the checks, so that a line still pointing to the clone as its owner would
    // be noticed.
    clone.reset(); // the lines must not refer to it
    EXPECT_EQ(lines->Linie(0)->Owner(), lines.get());
    ASSERT_EQ(lines->AktLinie(), lines->Linie(1));
    EXPECT_FLOAT_EQ(lines->AktLinie()->DrehPosX(), 70);
    lines->UpdatePosition(Page);
    // With the pivot at (70, 60) the line is y = x - 10, which gives 260 at x = 270. The regions
    // therefore follow the assigned position.
    EXPECT_TRUE(lines->AktLinie()->IsHitLinie(270, 260));

    TFuehrungslinie foreign(nullptr, 0, 0, 60);
    lines->Linie(0)->Assign(foreign);
    EXPECT_FLOAT_EQ(lines->Linie(0)->Drehung(), 60);
    // Assign copies the values of a line but not its owner: the foreign one has none, and the line
    // must stay with its collection.
    EXPECT_EQ(lines->Linie(0)->Owner(), lines.get());

    lines->Clear();
    EXPECT_FALSE(lines->HatLinien());
    EXPECT_EQ(lines->AktLinie(), nullptr);
    EXPECT_FALSE(lines->Sichtbar());
    EXPECT_TRUE(lines->Einfangen());
    EXPECT_TRUE(lines->ObjRastPunkt());
    EXPECT_EQ(lines->AktFarbe(), 0xFFFF0000u);
    EXPECT_EQ(lines->AktZoom(), 100);
    EXPECT_FLOAT_EQ(lines->FangDelta(), 20);
}

ARGB PixelAt(TGPBitmap& B, int X, int Y)
{
    ARGB c = 0;
    B.GetPixel(X, Y, c);
    return c;
}

// Draws into a bitmap and checks single pixels. At zoom 100 a line is 3 wide over a white one of
// 5, so the line at y = 50.5 covers rows 49 to 51 in colour, with white in 48 and 52. Half
// coordinates keep the edges on whole pixels, which makes exact comparison possible.
TEST_F(Fuehrungslinien, DrawsLinesMarkerAndTouchedLines)
{
    constexpr ARGB ground = 0xFF3060A0;
    TGPBitmap bitmap(300, 200, PixelFormat32bppARGB);
    TMyGraphics graphics(&bitmap);
    graphics.Clear(ground);
    // Lines over a rectangle wider than the region, so the clip shows.
    auto lines = MakeLines({{{10, 50.5f, 0}}, {{100.5f, 60.5f, 90}}, {{20, 20, 45}}}, {0, 0, 250, 150});
    // A damaged line is neither drawn nor hit, and its regions are built safely.
    TFuehrungslinie* damaged =
        lines->AddLinie(std::make_unique<TFuehrungslinie>(lines.get(), NAN, NAN, 0), true);
    // Called again for the damaged line just added; building regions from NaN must not stop the
    // others from getting theirs.
    lines->UpdatePosition({0, 0, 250, 150});
    EXPECT_FALSE(damaged->IsHitLinie(100, 0));
    EXPECT_FALSE(damaged->IsHitPunkt(0, 0));
    ASSERT_TRUE(lines->ActivateLine(2));
    TLayoutBereich Bereich(0, nullptr, -1, QString(), QStringLiteral("Etikett"));
    // The region is 200 by 120 while the lines run to 250 and 150, so pixels at x = 230 and y =
    // 130 must stay background.
    Bereich.SetDefault(200, 120, 0, 0, 0, 0);
    lines->DrawLines(&graphics, 100, &Bereich, true);
    TGUID png;
    // The picture is for viewing only. Without the wish for it or without a PNG encoder the test
    // checks the same pixels.
    if (TestPicturesWanted() && FindEncoderByMime(QStringLiteral("image/png"), png) >= 0)
        bitmap.Save(TestPicturePath(QStringLiteral("fuehrungslinien")), png);

    const struct
    {
        int X, Y;
        ARGB Color;
    } probes[] = {
        {150, 50, 0xFF0000FF}, {150, 49, 0xFF0000FF}, {150, 51, 0xFF0000FF}, // blue, 3 wide
        {150, 48, 0xFFFFFFFF}, {150, 52, 0xFFFFFFFF},                        // over white, 5 wide
        {150, 54, ground},     {230, 50, ground},                            // clipped to the region
        {100, 30, 0xFFFF0000}, {98, 30, 0xFFFFFFFF},  {102, 30, 0xFFFFFFFF}, // the active line
        {93, 60, 0xFFFF0000},  {87, 60, ground},                             // the pivot marker
        {100, 130, ground},                                                  // below the region
        {60, 60, 0xFF0000FF},                                                // the diagonal
    };
    for (const auto& p : probes)
        EXPECT_EQ(PixelAt(bitmap, p.X, p.Y), p.Color) << p.X << ' ' << p.Y;

    // The marker's white ring lies around its red disc.
    int whitish = 0;
    for (int x = 88; x <= 92; ++x) {
        const ARGB c = PixelAt(bitmap, x, 60);
        // Smoothing may blend the ring with its surroundings, so nearly white is enough, and one
        // such pixel between the ground at 87 and the red at 93 will do.
        whitish += (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 200 && (c & 0xFF) > 200;
    }
    EXPECT_GE(whitish, 1);

    graphics.Clear(ground);
    // Without an active line the marker disappears and the formerly red line is drawn in the
    // normal blue.
    lines->ClearAktLinie();
    lines->DrawLines(&graphics, 100, &Bereich, true);
    EXPECT_EQ(PixelAt(bitmap, 93, 60), ground);
    EXPECT_EQ(PixelAt(bitmap, 100, 30), 0xFF0000FFu);

    graphics.Clear(ground);
    lines->Linie(0)->DrawTouchedLine(&graphics);
    EXPECT_EQ(PixelAt(bitmap, 150, 50), 0xFFFFA500);
    EXPECT_EQ(PixelAt(bitmap, 240, 50), 0xFFFFA500); // no clip without a region

    // At zoom 400 the lines keep their width on the screen.
    graphics.Clear(ground);
    lines->UpdateZoom(400);
    ASSERT_TRUE(lines->ActivateLine(2));
    {
        TGPStateGuard state(&graphics);
        // Scaled by 4 the pivot is at (402, 242), and the shift by (-252, -142) puts it at (150,
        // 100). The line at y = 50.5 lands at 202 - 142 = 60. The shift is set before the scale
        // and so counts in pixels.
        graphics.TranslateTransform(150 - 402, 100 - 242); // the pivot (100.5, 60.5) to (150, 100)
        graphics.ScaleTransform(4, 4);
        lines->DrawLines(&graphics, 400, &Bereich, true);
    }
    if (TestPicturesWanted() && FindEncoderByMime(QStringLiteral("image/png"), png) >= 0)
        bitmap.Save(TestPicturePath(QStringLiteral("fuehrungslinien-400")), png);
    const struct
    {
        int X, Y;
        ARGB Color;
    } zoomed[] = {
        {50, 59, 0xFF0000FF},  {50, 60, 0xFF0000FF},  {50, 56, ground}, // 3 and 5 pixels wide as at 100
        {149, 20, 0xFFFF0000}, {150, 20, 0xFFFF0000}, {146, 20, ground},
    };
    for (const auto& p : zoomed)
        EXPECT_EQ(PixelAt(bitmap, p.X, p.Y), p.Color) << p.X << ' ' << p.Y;
    // The marker picture is enlarged and its colours blend, so the test asks for clearly red
    // instead of an exact value. The point lies 5 pixels left of the centre.
    const ARGB disc = PixelAt(bitmap, 145, 100); // the marker, 6 pixels scaled by 4
    EXPECT_GT(disc >> 16 & 0xFF, 200u);
    EXPECT_LT(disc >> 8 & 0xFF, 60u);

    graphics.Clear(ground);
    lines->SetSichtbar(false);
    lines->DrawLines(&graphics, 100, &Bereich, true);
    EXPECT_EQ(PixelAt(bitmap, 150, 50), ground);
}

TEST_F(Fuehrungslinien, DrawLinesMovesByTheRegionOffsetAndClipsToIt)
{
    constexpr ARGB ground = 0xFF3060A0, blue = 0xFF0000FF;
    TLayoutBereich Bereich(0, nullptr, -1, QString(), QStringLiteral("Etikett"));
    Bereich.SetDefault(200, 120, 40, 30, 0, 0);
    // Makes sure that the offset arrived in the region; with 0 both cases would draw the same and
    // prove nothing.
    ASSERT_FLOAT_EQ(Bereich.OffsetX(), 40);
    auto lines = MakeLines({{{10, 50.5f, 0}}, {{100.5f, 60.5f, 90}}}, {0, 0, 250, 150});
    const struct
    {
        bool DoOffset;
        std::vector<std::array<int, 2>> Blue, Ground;
    } cases[] = {
        // Moved by (-40, -30) and clipped to the region at (0, 0).
        {true, {{190, 20}, {5, 20}, {60, 100}}, {{205, 20}, {60, 125}, {100, 50}}},
        // In place, clipped to the region at its offset.
        {false, {{230, 50}, {100, 140}, {45, 50}}, {{30, 50}, {100, 20}, {245, 50}}},
    };
    for (const auto& c : cases) {
        // A new bitmap for each case, so that pixels of the moved drawing can't pass for those of
        // the unmoved one.
        TGPBitmap bitmap(300, 200, PixelFormat32bppARGB);
        TMyGraphics graphics(&bitmap);
        graphics.Clear(ground);
        lines->DrawLines(&graphics, 100, &Bereich, c.DoOffset);
        for (const auto& p : c.Blue)
            EXPECT_EQ(PixelAt(bitmap, p[0], p[1]), blue) << c.DoOffset << ' ' << p[0] << ' ' << p[1];
        for (const auto& p : c.Ground)
            EXPECT_EQ(PixelAt(bitmap, p[0], p[1]), ground) << c.DoOffset << ' ' << p[0] << ' ' << p[1];
    }
}

} // namespace

} // namespace FuehrungslinienTest
