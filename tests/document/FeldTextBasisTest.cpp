/*
 * Tests the text field base on its own: when glyphs and the shown bitmap are built or dropped,
 * what copies and records keep, how the mouse edits the curve, and what the editor and focus
 * drawings put on a canvas. A small subclass places the field at a fixed spot, so that expected
 * points and pixel areas can be worked out by hand. In each test the fake document is declared
 * before the fields and therefore outlives them. The drawing tests count pixels inside rectangles
 * whose margins keep frame and text apart.
 */
#include "document/FeldTextBasis.h"
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "fills/Fuellungen.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/MarkCanvas.h"
#include "text/TextInfo.h"

#include <gtest/gtest.h>

namespace FeldTextBasisTest {

namespace {

// A page-sized region at the origin.
struct TTextDocument : TFakeDocument
{
    TFakeRegion Page{{0, 0, 1000, 600}, {0, 0, 1000, 600}, 0, 0, 0};
    TNoRegionFont NoFont;
    // The region list points at this object's own member, so the entry is valid just as long as
    // the document itself.
    TTextDocument() { Bereiche.Regions = {&Page}; }
};

// A text field of its own kind, so that the record carries no area header.
class TProbeText : public TFeldTextBasis
{
public:
    // Position and size are assigned past the setters, so UpdateRect has to follow them. The field
    // then covers (100, 100) to (500, 300) of the page.
    explicit TProbeText(TFakeRegion* Region = nullptr)
    {
        SetFeldType(ftText);
        FBereich = Region ? AsBereich(Region) : nullptr;
        FPosX = 100;
        FPosY = 100;
        FWidth = 400;
        FHeight = 200;
        UpdateRect();
        // In local coordinates around the field's centre: half of 400 and of 200 to each side. It
        // is set by hand because the curve tests send mouse points without any layout before.
        FTextRect = TGPRectF{-200, -100, 400, 200};
    }
    using TFeldTextBasis::FTextRect;
    // The content does not matter; the bitmap is there so that a test can see whether it gets
    // dropped.
    void SetBitmap() { SetShowBitmap(std::make_unique<TGPBitmap>(4, 4, PixelFormat32bppARGB)); }
};

struct TGraphics
{
    // Has to stay ahead of Graphics, which takes its address: members are built in this order and
    // destroyed in reverse.
    TGPBitmap Bitmap{100, 100, PixelFormat32bppARGB};
    TMyGraphics Graphics{&Bitmap};
};

// Spaces, tabs and line breaks alone count as blank, as does a null string; one letter among
// blanks is enough for glyphs.
TEST(FeldTextBasis, BlankTextsBuildNoGlyphs)
{
    TFakeDocument Doc;
    TGraphics g;
    const struct
    {
        QString Text;
        bool Glyphs;
    } cases[] = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("\r\n"), false},
        {QStringLiteral(" \r\n\t \r\n "), false},
        {QStringLiteral(" A "), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TProbeText t;
        t.SetText(c.Text);
        t.CreateTextChars(&g.Graphics, nullptr);
        EXPECT_EQ(t.TextChars() != nullptr, c.Glyphs);
    }
}

TEST(FeldTextBasis, ClonesAndCopiesKeepTheFill)
{
    TFakeDocument Doc;
    TFeldTextBasis t;
    // Shows that the flag starts as false, so that true in the clone and the copy can come from
    // nowhere but the source.
    EXPECT_FALSE(t.InnerFill()->DoFill());
    t.InnerFill()->SetDoFill(true);
    const TFeldTextBasis clone(TFeldBasis::CloneTag{}, &t);
    const TFeldTextBasis copy(&t, 10, 10);
    EXPECT_TRUE(clone.InnerFill()->DoFill());
    EXPECT_TRUE(copy.InnerFill()->DoFill());
}

TEST(FeldTextBasis, ChangedTextDropsGlyphsAndShowBitmap)
{
    TFakeDocument Doc;
    TGraphics g;
    TProbeText t;
    t.SetText(QStringLiteral("Alt"));
    t.CreateTextChars(&g.Graphics, nullptr);
    // Now both built things exist, and the test can tell keeping from dropping for each of them.
    t.SetBitmap();
    ASSERT_NE(t.TextChars(), nullptr);

    // The same text keeps what was built.
    t.SetText(QStringLiteral("Alt"));
    EXPECT_NE(t.TextChars(), nullptr);
    EXPECT_NE(t.ShowBitmap(), nullptr);

    // A different text drops glyphs and bitmap within the setter, without waiting for the next
    // build. Its line break also turns the multi-line flag on.
    t.SetText(QStringLiteral("Neu\r\nZeile"));
    EXPECT_EQ(t.TextChars(), nullptr);
    EXPECT_EQ(t.ShowBitmap(), nullptr);
    EXPECT_TRUE(t.TextInfo()->MultiLines());
}

TEST(FeldTextBasis, RecordRoundTripAndOldLineHeight)
{
    TTextDocument Doc;
    TProbeText t(&Doc.Page);
    t.SetText(QStringLiteral("Größe 1,5"));
    t.SetUseParentFont(false);
    t.SetAbstand(25);
    t.TextInfo()->SetZeilenhoehe(1.5f);
    const QByteArray bytes = WriteRecord(t);
    TProbeText back(&Doc.Page);
    // The reader has to use up the record exactly; a value too few or too many would show in the
    // count.
    EXPECT_EQ(ReadRecord(back, bytes, CurrentFileVersion), bytes.size());
    EXPECT_EQ(back.Text(), t.Text());
    EXPECT_FALSE(back.UseParentFont());
    EXPECT_FLOAT_EQ(back.Abstand(), 25);
    EXPECT_FLOAT_EQ(back.TextInfo()->Zeilenhoehe(), 1.5f);
    // Writing the read field again also covers the values that are not compared one by one above.
    EXPECT_EQ(Hex(WriteRecord(back)), Hex(bytes));

    // A stored line height of 0 is the font's old line height.
    t.TextInfo()->SetZeilenhoehe(0);
    const QByteArray zero = WriteRecord(t);
    TProbeText old(&Doc.Page);
    ReadRecord(old, zero, CurrentFileVersion);
    // Rules out that the next comparison passes as 0 against 0.
    EXPECT_GT(old.TextFont().GetOldLineHeight(), 0);
    EXPECT_FLOAT_EQ(old.TextInfo()->Zeilenhoehe(), old.TextFont().GetOldLineHeight());
}

// The field's local origin is its centre at page point (300, 200); the text rectangle is
// the whole field, so a curve point (x, y) lies at page point (100 + 400x, 100 + 200y).
TGPPointF PagePoint(const TGPPointF& P)
{
    // For example, the curve point (0.5, 0.2) lies at (300, 140).
    return {100 + 400 * P.X, 100 + 200 * P.Y};
}

// A curve keeps at least three points: the delete key over an inner point shows the delete cursor
// with four, but the move cursor with three, where the press is handled and removes nothing. End
// points cannot be deleted at all. With the add key a press on empty space counts as handled, yet
// adds no point.
TEST(FeldTextBasis, CurveEditingCursorsAndPresses)
{
    TTextDocument Doc;
    const TPointFDynArray three{{0.1f, 0.5f}, {0.5f, 0.2f}, {0.9f, 0.5f}};
    const TPointFDynArray four{{0.1f, 0.5f}, {0.4f, 0.2f}, {0.6f, 0.8f}, {0.9f, 0.5f}};
    // In curve coordinates this is (0.05, 0.95), well away from the points and the line between
    // them.
    const TGPPointF nowhere{120, 290};
    struct Case
    {
        const char* Name;
        const TPointFDynArray* Points;
        TGPPointF At;
        bool Add;
        bool Del;
        // Cursor is the result of the move, Handled that of the press that follows at the same
        // place with the same keys.
        int32_t Cursor;
        bool Handled;
        size_t PointsAfter;
    } cases[] = {
        {"inner point moves", &three, PagePoint(three[1]), false, false, crMoveCtrlPt, false, 3},
        {"3 points: no delete", &three, PagePoint(three[1]), false, true, crMoveCtrlPt, true, 3},
        {"4 points: delete", &four, PagePoint(four[1]), false, true, crDelCtrlPt, true, 3},
        {"first end handle", &four, PagePoint(four[0]), false, true, crVertCtrlPt, false, 4},
        {"last end handle", &three, PagePoint(three[2]), false, false, crVertCtrlPt, false, 3},
        {"empty space", &three, nowhere, true, false, 0, true, 3},
        {"nothing to do", &three, nowhere, false, false, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeText t(&Doc.Page);
        t.TextInfo()->SetTextPfadTyp(tptKurve);
        t.TextInfo()->SetCurvePts(*c.Points);
        EXPECT_EQ(t.EditTextPathMouseMove(c.At, c.Add, c.Del), c.Cursor);
        EXPECT_EQ(t.EditTextPathMouseDown(c.At, c.Add, c.Del), c.Handled);
        EXPECT_EQ(t.TextInfo()->CurvePts().size(), c.PointsAfter);
    }
}

TEST(FeldTextBasis, AddCursorOnlyOnTheCurve)
{
    TTextDocument Doc;
    TProbeText t(&Doc.Page);
    t.TextInfo()->SetTextPfadTyp(tptKurve);
    // All points share y = 0.5, so the curve is a straight line. The probe at x = 0.3 lies on it
    // at (220, 200), 80 units from the handles at 140 and 300.
    const TPointFDynArray line{{0.1f, 0.5f}, {0.5f, 0.5f}, {0.9f, 0.5f}};
    t.TextInfo()->SetCurvePts(line);
    EXPECT_EQ(t.EditTextPathMouseMove(PagePoint({0.3f, 0.5f}), true, false), crAddCtrlPt);
    EXPECT_EQ(t.EditTextPathMouseMove(PagePoint({0.3f, 0.5f}), false, false), 0);
    EXPECT_EQ(t.EditTextPathMouseMove(PagePoint({0.3f, 0.95f}), true, false), 0);
    // A press there adds a point.
    t.EditTextPathMouseMove(PagePoint({0.3f, 0.5f}), true, false);
    // The move just before brought the mouse back onto the curve, since the last one checked was
    // off it.
    EXPECT_TRUE(t.EditTextPathMouseDown(PagePoint({0.3f, 0.5f}), true, false));
    EXPECT_EQ(t.TextInfo()->CurvePts().size(), 4u);
}

// The editor frames the text rectangle and, when asked, outlines the text in blue.
TEST(FeldTextBasis, EditorDrawsFrameAndTextOutline)
{
    TTextDocument Doc;
    // Counts the pixels that pass Test; X2 and Y2 are exclusive.
    const auto count = [](TGPBitmap& B, int X1, int Y1, int X2, int Y2, auto Test) {
        int n = 0;
        for (int y = Y1; y < Y2; ++y)
            for (int x = X1; x < X2; ++x) {
                ARGB c = 0;
                B.GetPixel(x, y, c);
                n += Test(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)) ? 1 : 0;
            }
        return n;
    };
    // Both colour tests accept a range, so that softened edges still count.
    const auto darkRed = [](int r, int g, int b) { return r > 90 && r < 180 && g < 60 && b < 60; };
    const auto blue = [](int r, int g, int b) { return b > 150 && r < 120 && g < 120; };
    int bluePixels[2] = {};
    for (bool show : {false, true}) {
        TProbeText t(&Doc.Page);
        t.SetText(QStringLiteral("Mmmm"));
        TGPBitmap bitmap{600, 400, PixelFormat32bppARGB};
        TMyGraphics g{&bitmap};
        g.Clear(GPColor::White);
        t.DrawEditTextPath(&g, 1, show);
        EXPECT_GT(count(bitmap, 100, 99, 500, 102, darkRed), 50);
        // The area starts 10 pixels inside the frame. The flag serves as index: 0 without the
        // outline, 1 with it.
        bluePixels[show] = count(bitmap, 110, 110, 490, 290, blue);
        EXPECT_EQ(t.TextChars(), nullptr); // the outline is not the cache
    }
    // Compared with the run without outline, so blue that the editor draws anyway does not count.
    EXPECT_GT(bluePixels[1], bluePixels[0] + 50);
}

TEST(FeldTextBasis, FocusOutlineAddsTheTextTurnedSinceTheRotationBegan)
{
    TTextDocument Doc;
    TGraphics g;
    TProbeText t(&Doc.Page); // 100 .. 500, 100 .. 300
    t.SetText(QStringLiteral("Mmmm"));
    // The focus drawing takes the text outline from the built glyphs, so they have to exist first.
    t.CreateTextChars(&g.Graphics, nullptr);
    ASSERT_NE(t.TextPath(), nullptr);
    const auto lit = [](const QImage& I, int X1, int Y1, int X2, int Y2) {
        int n = 0;
        for (int y = Y1; y < Y2; ++y)
            for (int x = X1; x < X2; ++x)
                n += (I.pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
        return n;
    };
    TMarkCanvas canvas(QSize(600, 400));
    // Equal window and viewport extents map one logical unit to one pixel.
    canvas.SetWindowExt(600, 400);
    canvas.SetViewportExt(600, 400);
    const QImage empty = canvas.Image();
    t.DrawFocusRect(canvas, 1);
    EXPECT_EQ(canvas.Image(), empty); // not selected

    t.SetSelected(true);
    t.DrawFocusRect(canvas, 1);
    const QImage upright = canvas.Image();
    EXPECT_GT(lit(upright, 110, 110, 490, 290), 50); // the text inside the frame
    EXPECT_GT(lit(upright, 100, 99, 500, 101), 50);  // the frame
    // Drawing the same marks a second time takes them away again, which is how a focus frame is
    // removed.
    t.DrawFocusRect(canvas, 1);
    EXPECT_EQ(canvas.Image(), empty);

    // Turned by 90 degrees since the rotation began: the wide text now stands upright.
    t.SetOldAngle(90);
    t.DrawFocusRect(canvas, 1);
    // The text turns about the field's centre (300, 200), so it now fills a narrow column around x
    // = 300. The areas to its left and right are dark, while the frame on the top edge stays where
    // it was.
    EXPECT_GT(lit(canvas.Image(), 270, 130, 330, 270), 50);
    EXPECT_EQ(lit(canvas.Image(), 110, 110, 260, 290), 0);
    EXPECT_EQ(lit(canvas.Image(), 340, 110, 490, 290), 0);
    EXPECT_GT(lit(canvas.Image(), 100, 99, 500, 101), 50);
    t.DrawFocusRect(canvas, 1);
    EXPECT_EQ(canvas.Image(), empty);
}

} // namespace

} // namespace FeldTextBasisTest
