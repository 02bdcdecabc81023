/*
 * Checks TFeldShape by painting it and reading pixels back, and by writing its record and reading
 * it in again. The fixture paints on a white bitmap in printing mode; its helpers build a field,
 * swap in a simple outline and then probe colours or count white pixels. The outline helpers edit
 * OFPolygons directly and so end with ResetTextChars. Two tests outside the fixture cover text
 * bent between wave borders: one compares the first inked row with a computed one, the other
 * compares a repaint with the paint of a fresh copy on another thread. GDI+ has to be initialised
 * before the first bitmap.
 */
#include "ImageDifference.h"
#include "TestSupport.h"
#include "WaveShape.h"

#include "document/DesignState.h"
#include "fields/FeldShape.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusTextMasks.h"
#include "shapes/GdiPExtDraw.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

namespace FeldShapeTest {

namespace {

// The three helpers take one byte each out of a packed ARGB value: 0xFFFF7F50 gives red 255, green
// 127 and blue 80. The top byte, alpha, is dropped.
int Red(ARGB C)
{
    return int((C >> 16) & 0xFF);
}
int Green(ARGB C)
{
    return int((C >> 8) & 0xFF);
}
int Blue(ARGB C)
{
    return int(C & 0xFF);
}
// The tolerance is inclusive and applies per channel, not to their sum. Alpha is not compared, so
// a transparent pixel of the right colour passes as well.
bool Close(ARGB C, ARGB Expected, int Tolerance)
{
    return std::abs(Red(C) - Red(Expected)) <= Tolerance && std::abs(Green(C) - Green(Expected)) <= Tolerance &&
           std::abs(Blue(C) - Blue(Expected)) <= Tolerance;
}

QByteArray Written(TFeldShape& F)
{
    return WrittenBytes([&](TWriter& w) { F._Write(&w); });
}

// The circle filling the unit square as the field's only outline.
void MakeCircle(TFeldShape& F)
{
    // The usual handle length for a quarter circle drawn as a cubic, 0.552284 times the radius,
    // here 0.5: k is 0.276142.
    const float k = 0.552284f * 0.5f;
    // Four cubics need 1 + 4 * 3 = 13 points, since each one starts where the one before it ended.
    // The last point repeats the first, so the circle meets itself.
    const TPointFDynArray arcs{{1, 0.5f},     {1, 0.5f + k}, {0.5f + k, 1}, {0.5f, 1},     {0.5f - k, 1},
                               {0, 0.5f + k}, {0, 0.5f},     {0, 0.5f - k}, {0.5f - k, 0}, {0.5f, 0},
                               {0.5f + k, 0}, {1, 0.5f - k}, {1, 0.5f}};
    TGPExtPolygons* shape = F.OFPolygons();
    shape->Clear();
    auto p = std::make_unique<TGPExtPolygon>(shape);
    p->AddBeziers(arcs.data(), int32_t(arcs.size()));
    p->CloseFigure();
    shape->AppendPolygon(std::move(p));
    // The outline was changed behind the field's back, so letters laid out for the earlier one
    // have to go before the next paint.
    F.ResetTextChars();
}

// The unit square as the field's only outline, its inner rectangle the whole box: the probes below
// do not hang on the geometry of the default form.
void MakeSquare(TFeldShape& F)
{
    TGPExtPolygons* shape = F.OFPolygons();
    shape->Clear();
    auto p = std::make_unique<TGPExtPolygon>(shape, TGPRectF{0, 0, 1, 1});
    p->SetInnerRect({0, 0, 1, 1});
    shape->AppendPolygon(std::move(p));
    shape->TextRectStandard();
    F.ResetTextChars();
}

using WaveShape::TWaveBorder;

// The heights are fractions of the field's height, as the wave test multiplies YAt by Height.
// Single values may lie outside 0 to 1.
const TWaveBorder WaveTop{0.05f, -0.25f, 0.45f};
const TWaveBorder WaveBottom{0.95f, 0.55f, 1.25f};

void MakeWave(TFeldShape& F)
{
    WaveShape::BuildWave(*F.OFPolygons(), WaveTop, WaveBottom);
    F.ResetTextChars();
}

// A white 400 x 400 page in units of one pixel while a print runs.
class FeldShape : public ::testing::Test
{
protected:
    // Runs before the first fixture object exists, and so before the Bitmap and G members are
    // constructed.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        // Most tests here paint in printing mode; the show bitmap test clears this flag again
        // before its first paint.
        Context.IsPrinting = true;
        G.SetPaintContext(&Context);
        G.Clear(0xFFFFFFFFu);
    }

    // The order of the members matters: G is built from the address of Bitmap and is handed the
    // address of Context, so both stand before it and are destroyed after it.
    TPaintContext Context;
    TGPBitmap Bitmap{400, 400, PixelFormat32bppARGB};
    TMyGraphics G{&Bitmap};

    ARGB At(int X, int Y)
    {
        // If GetPixel leaves c untouched, the result is transparent black, which White counts as
        // not white.
        ARGB c = 0;
        Bitmap.GetPixel(X, Y, c);
        return c;
    }
    bool White(int X, int Y) { return At(X, Y) == 0xFFFFFFFFu; }
    // X1 and Y1 are exclusive: (55, 55, 345, 245) looks at 290 * 190 = 55100 pixels.
    int WhiteIn(int X0, int Y0, int X1, int Y1)
    {
        int n = 0;
        for (int y = Y0; y < Y1; ++y)
            for (int x = X0; x < X1; ++x)
                n += White(x, y);
        return n;
    }
    // The field on (50, 50, 300, 200), a square outline.
    static std::unique_ptr<TFeldShape> Field(const QString& Text = {})
    {
        auto f = std::make_unique<TFeldShape>();
        // The last two values are width and height, so the right edge lies at x = 350 and the
        // bottom edge at y = 250. The probes in the tests are measured from these edges.
        f->ChangeWinRect(50, 50, 300, 200);
        f->SetText(Text);
        MakeSquare(*f);
        return f;
    }
    void PaintClear(TFeldShape& F)
    {
        // Without the clear, ink of an earlier paint in the same test would be counted with the
        // new one.
        G.Clear(0xFFFFFFFFu);
        F.Paint(&G);
    }
    // The deep copy keeps the picture as it is now, while later paints go on changing Bitmap.
    QImage Snapshot() { return gdip::ImagePixels(Bitmap).copy(); }
};

TEST_F(FeldShape, ANewFieldHasACoralOutlineAndAVioletToThistleFill)
{
    // Asked of an untouched object, because Field() replaces the default outline with the square.
    EXPECT_EQ(TFeldShape().OuterForm(), esfFahne1);
    auto f = Field();
    EXPECT_EQ(f->FeldType(), ftShape);
    EXPECT_EQ(f->InnerForm(), esfEllipse);
    EXPECT_FALSE(f->CanShowFill());
    EXPECT_TRUE(f->CanRotateKind());
    EXPECT_FALSE(f->UseInnerForm());
    EXPECT_TRUE(f->IFDoOuterFill());
    EXPECT_FLOAT_EQ(f->IFOuterFill()->LineWidth(), 1.0f);
    EXPECT_TRUE(f->IFInnerFill()->DoFill());
    EXPECT_TRUE(f->OFPolygons()->StandardTR());
    f->Paint(&G);
    // the outline 3 wide along the edge, the fill running from violet on the left to thistle
    EXPECT_TRUE(Close(At(51, 150), 0xFFFF7F50u, 8));
    EXPECT_TRUE(Close(At(200, 51), 0xFFFF7F50u, 8));
    // The probes lie 6 pixels inside the left and right edges, just past the outline. That is 2 %
    // into the colour run, hence a little tolerance against the pure end colours.
    EXPECT_TRUE(Close(At(56, 150), 0xFFEE82EEu, 12));
    EXPECT_TRUE(Close(At(344, 150), 0xFFD8BFD8u, 12));
    // Same column, two heights: a fill that runs from left to right must not change downwards.
    EXPECT_TRUE(Close(At(56, 60), At(56, 240), 2));
    EXPECT_TRUE(White(48, 150));
    EXPECT_TRUE(White(200, 253));
}

TEST_F(FeldShape, TheOuterFormKeepsOrResetsTheTextRectangle)
{
    auto f = std::make_unique<TFeldShape>();
    f->ChangeWinRect(50, 50, 300, 200);
    f->SetText(QStringLiteral("Neu"));
    f->Paint(&G);
    const TGPTextCharPaths* glyphs = f->TextChars();
    ASSERT_NE(glyphs, nullptr);
    // Setting the form it already has must change nothing. The same glyph pointer shows that the
    // laid out letters were kept.
    f->SetOuterForm(f->OuterForm());
    EXPECT_EQ(f->TextChars(), glyphs);

    const TGPRectF own{0.3f, 0.3f, 0.2f, 0.2f};
    // StandardTR is still true here, so this rectangle counts as the standard one and the change
    // of form below replaces it with the new inner rectangle.
    f->OFPolygons()->SetTextRect(own);
    f->SetOuterForm(esfEllipse);
    EXPECT_EQ(f->OuterForm(), esfEllipse);
    EXPECT_EQ(f->TextChars(), nullptr);
    const TGPRectF inner = f->OFPolygons()->GetInnerRect();
    EXPECT_FLOAT_EQ(f->OFPolygons()->TextRect().X, inner.X);
    EXPECT_FLOAT_EQ(f->OFPolygons()->TextRect().Width, inner.Width);

    // a text rectangle of the user's own stays
    f->OFPolygons()->SetTextRect(own);
    // This flag alone makes the difference: with it cleared, the same rectangle survives the
    // change of form.
    f->OFPolygons()->SetStandardTR(false);
    f->SetOuterForm(esfFahne1);
    EXPECT_FLOAT_EQ(f->OFPolygons()->TextRect().X, own.X);
    EXPECT_FLOAT_EQ(f->OFPolygons()->TextRect().Height, own.Height);
}

TEST_F(FeldShape, AChangedFormLaysTheTextInsideTheNewFormsInnerRectangle)
{
    // Form 22, then form 113, against a field whose outline was made as form 113 from the start.
    auto changed = Field(QStringLiteral("Textfeld"));
    changed->SetOuterForm(TGPExtShapeForm(22));
    // Painting in the first form matters, as it lays the text out there. Only then can a leftover
    // of that layout show up after the second change.
    PaintClear(*changed);
    const TGPRectF before = changed->TextRect();
    changed->SetOuterForm(TGPExtShapeForm(113));
    PaintClear(*changed);

    auto made = Field(QStringLiteral("Textfeld"));
    made->OFPolygons()->Copy(TGPExtPolygons(TGPExtShapeForm(113)));
    made->ResetTextChars();
    PaintClear(*made);
    // If both forms had the same text rectangle, the equalities below would hold even for a stale
    // layout.
    ASSERT_NE(before, made->TextRect());
    EXPECT_EQ(changed->TextRect(), made->TextRect());
    EXPECT_EQ(changed->TextBounds(), made->TextBounds());
    ASSERT_NE(changed->TextChars(), nullptr);
}

TEST_F(FeldShape, AMaskCutsTheLettersOutAndWithoutLettersPaintsTheWholeArea)
{
    // The baseline is the number of white pixels with ordinary letters in the same area, so the
    // mask is judged by the gain alone.
    const int inside = [&] {
        auto f = Field(QStringLiteral("WWWW"));
        PaintClear(*f);
        return WhiteIn(60, 60, 340, 240);
    }();
    auto masked = Field(QStringLiteral("WWWW"));
    masked->SchriftInfo()->SetTextFuellung(tfMaske);
    PaintClear(*masked);
    EXPECT_GT(WhiteIn(60, 60, 340, 240), inside + 200);
    // the outline is there, the corners filled
    EXPECT_TRUE(Close(At(51, 150), 0xFFFF7F50u, 8));
    EXPECT_FALSE(White(60, 60));

    masked->SetText({});
    PaintClear(*masked);
    // With no letters to cut out, not one white pixel may remain up to 5 pixels from the edges.
    EXPECT_EQ(WhiteIn(55, 55, 345, 245), 0);
    EXPECT_TRUE(Close(At(51, 150), 0xFFFF7F50u, 8));

    // a clone paints the same, pixel for pixel
    masked->SetText(QStringLiteral("WWWW"));
    PaintClear(*masked);
    const QImage source = Snapshot();
    TFeldShape clone(TFeldBasis::CloneTag{}, masked.get());
    // The source is destroyed before the clone paints, so anything the clone still borrowed from
    // it would be gone by then.
    masked.reset();
    PaintClear(clone);
    EXPECT_EQ(Snapshot(), source);
}

TEST_F(FeldShape, DeformedTextOnAShapeThatCannotDeformIsPaintedUndeformed)
{
    auto f = Field(QStringLiteral("Angebot"));
    ASSERT_FALSE(f->OFPolygons()->CanDeform());
    PaintClear(*f);
    const QImage normal = Snapshot();
    f->TextInfo()->SetTextRichtung(trDeformiert);
    f->ResetTextChars();
    PaintClear(*f);
    EXPECT_EQ(Snapshot(), normal);
    // Keeps two equally blank pages from passing: 200 * 100 is the full pixel count of the area.
    EXPECT_LT(WhiteIn(100, 100, 300, 200), 200 * 100);
}

TEST_F(FeldShape, PaintingOnTheShowBitmapFillsOnlyTheShape)
{
    Context.IsPrinting = false;
    auto f = Field();
    MakeCircle(*f);
    f->Paint(&G);
    // Shows that this paint really went through the show bitmap.
    ASSERT_NE(f->ShowBitmap(), nullptr);
    // outside the ellipse, inside the field rectangle
    EXPECT_TRUE(White(55, 55));
    EXPECT_TRUE(White(345, 245));
    EXPECT_FALSE(White(200, 150));
    // The ellipse has its centre at (200, 150) and radii 150 and 100. For (52, 150) the sum of
    // squares is (148 / 150)² = 0.97, just inside; for (55, 55) it is 1.84, well outside.
    EXPECT_FALSE(White(52, 150));
}

TEST_F(FeldShape, TheRecordWithInnerFormOutlineAndFillRoundTrips)
{
    auto f = Field(QStringLiteral("Shape"));
    MakeWave(*f);
    f->OFPolygons()->TextRectCenter();
    // The switches and the line width are set away from the defaults checked in the first test, so
    // a value lost in the record would come back as its default and be noticed.
    f->SetUseInnerForm(true);
    f->SetInnerForm(TGPExtShapeForm(30));
    f->SetIFDoOuterFill(false);
    f->IFOuterFill()->SetLineWidth(2.5f);
    f->IFInnerFill()->SetDoFill(false);
    f->SchriftInfo()->SetTextFuellung(tfMaske);
    f->TextInfo()->SetTextRichtung(trDeformiert);
    const QByteArray bytes = Written(*f);
    TFeldShape back;
    ASSERT_TRUE(ReadFieldRecord(back, bytes, 0xFF12));
    // Writing the read field again compares the whole record, including values that have no check
    // of their own below.
    EXPECT_EQ(Hex(Written(back)), Hex(bytes));
    EXPECT_TRUE(back.UseInnerForm());
    EXPECT_EQ(back.InnerForm(), 30);
    EXPECT_FALSE(back.IFDoOuterFill());
    EXPECT_FLOAT_EQ(back.IFOuterFill()->LineWidth(), 2.5f);
    EXPECT_FALSE(back.IFInnerFill()->DoFill());
    EXPECT_TRUE(back.OFPolygons()->CanDeform());
    EXPECT_FALSE(back.OFPolygons()->StandardTR());

    // the copy takes every shape value as well
    TFeldShape copy(f.get(), 10, 10);
    EXPECT_EQ(copy.OFPolygons()->Count(), 1);
    EXPECT_EQ(copy.InnerForm(), 30);
    EXPECT_FLOAT_EQ(copy.IFOuterFill()->LineWidth(), 2.5f);
}

// At 600 dpi (one unit a tenth of a millimetre) the top of the bent letters runs with the top border.
TEST(FeldShapeDeform, TextWarpedIntoAWaveFollowsTheTopBorder)
{
    // This test does not use the fixture, so it has to initialise GDI+ itself.
    InitializeGdiPStuff();
    const float scale = 600 / 254.0f;
    const TGPRectF field{20, 20, 600, 300};
    // Leaves the field's offset as a margin on both sides: (40 + 600) * 2.3622 gives 1512 pixels
    // across and (40 + 300) * 2.3622 gives 804 down.
    TGPBitmap bitmap(int(std::ceil((field.X * 2 + field.Width) * scale)),
                     int(std::ceil((field.Y * 2 + field.Height) * scale)), PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    TPaintContext druck;
    druck.IsPrinting = true;
    g.SetPaintContext(&druck);
    g.Clear(0xFFFFFFFFu);
    g.ScaleTransform(scale, scale);
    TFeldShape f;
    f.ChangeWinRect(field.X, field.Y, field.Width, field.Height);
    MakeWave(f);
    ASSERT_TRUE(f.OFPolygons()->CanDeform());
    // Outline and fill are switched off so that the letters are the only ink; otherwise the column
    // scan would stop at the field's own edge.
    f.SetDoOuterFill(false);
    f.InnerFill()->SetDoFill(false);
    f.SetAbstand(0);
    f.OFPolygons()->TextRectOuter();
    TFontInfo font;
    font.SetSize(36);
    f.SetTextFont(font);
    f.SetUseParentFont(false);
    f.TextInfo()->SetTextRichtung(trDeformiert);
    f.SetText(QStringLiteral("TTTTTT"));
    f.Paint(&g);
    TGPRectF letters;
    ASSERT_NE(f.TextPath(), nullptr);
    f.TextPath()->GetBounds(&letters);
    // the unbent letters' top as a fraction of the field's height
    const double ty = (letters.Y + field.Height / 2) / field.Height;
    ASSERT_GT(ty, 0.0);
    ASSERT_LT(ty, 0.5);
    const QImage image = gdip::ImagePixels(bitmap);
    int sampled = 0;
    // Returns the topmost row of column X that is darker than mid grey, which skips faint
    // antialiased edges, or -1 for a column without ink.
    auto firstInk = [&](int X) {
        for (int y = 0; y < image.height(); ++y)
            if (qRed(image.pixel(X, y)) < 128)
                return y;
        return -1;
    };
    for (double at : {0.15, 0.3, 0.5, 0.7, 0.85}) {
        SCOPED_TRACE(at);
        // the inked column nearest to the place: a column of a T starts at its bar
        const int x0 = int((field.X + at * field.Width) * scale);
        int x = -1, row = -1;
        // Searches outwards on both sides, up to 79 pixels, because the place may fall into a gap
        // between letters. The inner test on row keeps the second side from overwriting a hit on
        // the first.
        for (int d = 0; d < 80 && row < 0; ++d)
            for (int c : {x0 + d, x0 - d})
                if (row < 0 && (row = firstInk(c)) >= 0)
                    x = c;
        ASSERT_GE(row, 0);
        const double tx = ((x + 0.5) / scale - field.X) / field.Width;
        const double top = WaveTop.YAt(tx), bottom = WaveBottom.YAt(tx);
        // Places ty between the two borders at this column: with ty 0.1, top 0.1 and bottom 0.9
        // the height is 0.18, which is 20 + 54 = 74 units or about row 175.
        const double expected = (field.Y + (top + ty * (bottom - top)) * field.Height) * scale;
        EXPECT_NEAR(row, expected, 2.0);
        ++sampled;
    }
    if (const QByteArray file = qgetenv("QOR_SHAPE_WAVE"); !file.isEmpty())
        image.save(QString::fromLocal8Bit(file));
    EXPECT_EQ(sampled, 5);
}

} // namespace

} // namespace FeldShapeTest

namespace {

// The design view's paint of F: smooth, on a premultiplied image, scaled, inside a label's clip.
QImage ViewPaint(TFeldShape& F)
{
    // No paint context is set here, unlike in the fixture. The uneven scale and offset put edges
    // between pixels, where differences in antialiasing would show.
    TGPBitmap bitmap(260, 180, PixelFormat32bppPARGB);
    TMyGraphics g(&bitmap);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    g.Clear(0xFFF0F0F0u);
    g.SetPageUnit(UnitPixel);
    g.ScaleTransform(0.37f, 0.37f);
    g.TranslateTransform(13.3f, 7.7f);
    g.SetClip(TGPRectF{0, 0, 680, 460}, CombineModeIntersect);
    F.Paint(&g);
    // The bitmap is local, so the caller needs pixels of its own.
    return gdip::ImagePixels(bitmap).copy();
}

// The same paint with nothing kept from before: a copy of the field on a thread of its own, whose
// kept outlines, strokes and clip intersections are its own, after the shared masks are dropped.
QImage FreshPaint(const TFeldShape& F)
{
    QImage out;
    // out is written on the new thread and read after join, so the two never touch it at once. The
    // masks are dropped first, since they are shared between threads.
    std::thread([&] {
        gdip::ClearTextMasks();
        TFeldShape copy(TFeldBasis::CloneTag{}, &F);
        out = ViewPaint(copy);
    }).join();
    return out;
}

} // namespace

// Repaints reuse the bent text, strokes, clips and masks of the last paint; every change of the
// field shows in the next repaint as in a paint that keeps nothing.
TEST(FeldShapeRepaint, EveryChangeRepaintsAsAPaintThatKeepsNothing)
{
    InitializeGdiPStuff();
    TFeldShape f;
    f.ChangeWinRect(30, 30, 620, 300);
    WaveShape::BuildWave(*f.OFPolygons(), {0.1f, -0.02f, 0.22f}, {0.9f, 0.78f, 1.02f}, 11);
    f.OFPolygons()->TextRectOuter();
    TFontInfo font;
    font.SetSize(24);
    f.SetTextFont(font);
    f.SetUseParentFont(false);
    f.TextInfo()->SetTextRichtung(trDeformiert);
    f.SetText(QStringLiteral("Frische Ware"));
    ASSERT_TRUE(f.OFPolygons()->CanDeform());

    // The changes add up on the same field, so their order counts: "size" repeats the x of 71.3
    // from "position" and thus alters the height alone.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"unchanged", [] {}},
        {"form", [&] { f.OFPolygons()->SpiegelnVert(); }},
        {"fill", [&] { f.InnerFill()->ChangeBGTo(bfVert, 0xFF20A040u, 0xFFE0E040u); }},
        {"frame", [&] { f.OuterFill()->SetLineWidth(7); }},
        {"text", [&] { f.SetText(QStringLiteral("Andere Ware")); }},
        {"position", [&] { f.ChangeWinRect(71.3f, 30, 620, 300); }},
        {"size", [&] { f.ChangeWinRect(71.3f, 30, 620, 240); }},
        {"rotation", [&] { f.SetFldAngle(20); }},
    };
    QImage last = ViewPaint(f);
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        // The first paint after a change fills the kept data again and its picture is discarded;
        // the second is the one that reuses them.
        ViewPaint(f);
        const QImage repaint = ViewPaint(f);
        const QImage fresh = FreshPaint(f);
        EXPECT_LE(MaxChannelDifference(repaint, fresh), 1);
        // The string_view compares the text, where two const char pointers would compare
        // addresses.
        if (std::string_view(what) != "unchanged") {
            // A change without visible effect would make the comparison above meaningless, so some
            // channel has to differ clearly from the picture before it.
            EXPECT_GT(MaxChannelDifference(fresh, last), 32) << "the change shows";
        }
        last = repaint;
    }
}
