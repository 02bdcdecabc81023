/*
 * Checks how a line is drawn and stored: its rectangles by alignment, separate fills for dashes
 * and gaps, several strokes within one line, and records of several versions. The painting tests
 * configure a TLineInfo, let DrawPath paint a path on white and read pixels back. The record tests
 * compare written bytes, which also covers fields that have no check of their own. Reading depends
 * on the file version in effect, so ReadAll takes one along.
 */
#include "fills/LineStuff.h"
#include "FillsPaintSupport.h"
#include "TestSupport.h"
#include "fills/FillTypes.h"
#include "graphics/GdiPBlendFill.h"
#include "fills/MultiLineStuff.h"
#include "foundation/Filer.h"
#include "graphics/GdiPExtPen.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace LineStuffTest {

namespace {

QByteArray Written(const TLineInfo& info)
{
    return WrittenBytes([&](TWriter& writer) { info.Write(writer); });
}

// The version matters for ReadV12: under version 9 a record has no hatch part, from version 10 on
// it has one.
void ReadAll(const QByteArray& bytes, const std::function<void(TReader&)>& read,
             int32_t fv = CurrentFileVersion)
{
    EXPECT_TRUE(ReadBytesAt(bytes, fv, read)) << Hex(bytes).toStdString();
}

constexpr ARGB White = 0xFFFFFFFF;
constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB Blue = 0xFF0000FF;
// No case expects the value 0 as a real colour, so it can serve as a mark.
constexpr ARGB AnyColour = 0; // painted, whatever the colour

} // namespace

TEST(LineStuff, RectanglesByAlignment)
{
    const TGPRectF outer{0, 0, 100, 100};
    // With width 10 in a rectangle of 100, the line's middle runs 5 inside the edge, so its
    // rectangle is 90 wide for each alignment, and 80 remain inside the line. Only the fill
    // differs: 100 reaches the outer edge, 90 the middle of the line, 80 its inner edge. X is half
    // the difference: 0, 5 or 10.
    for (const auto& [alignment, fillWidth] :
         {std::pair{laInner, 100.0f}, {laCenter, 90.0f}, {laOuter, 80.0f}}) {
        TLineInfo info;
        info.SetLineWidth(10);
        info.SetLineAlignment(alignment);
        const TGPRectF fill = info.GetFillRect(outer);
        EXPECT_EQ(fillWidth, fill.Width) << alignment;
        EXPECT_EQ((100 - fillWidth) / 2, fill.X) << alignment;
        EXPECT_EQ(90, info.GetLineRect(outer).Width) << alignment;
        EXPECT_EQ(80, info.GetInnerRect(outer).Width) << alignment;
    }
}

// A line of width 10 along row 50 to the right, dashed 20 on, 20 off
// (edsDash22), probed along its middle.
TEST(LineStuff, DashesAndGapsTakeTheirOwnFills)
{
    struct Case
    {
        const char* name;
        TExtDashStyle dash;
        // Changes only what a case is about. The rest comes from a new TLineInfo, which draws in
        // red, leaves its gaps unfilled and already has one stroke.
        std::function<void(TLineInfo&)> setup;
        ARGB dashes, gaps;
    } cases[] = {
        {"textured dashes leave the gaps untouched", edsDash22,
         [](TLineInfo& l) { l.FillLine()->SetFillType(ftTexture); }, AnyColour, White},
        {"hatched dashes over plain gaps", edsDash22,
         [](TLineInfo& l) {
             l.FillLine()->SetFillType(ftHatched);
             l.FillLine()->FillHatch()->HatchInfo()->SetHatchStyle(HatchStyleSolid);
             l.FillLine()->FillHatch()->HatchInfo()->SetForeColor(Blue);
             l.FillSpaces()->FillBlending()->SetSolidColor(Green);
             l.FillSpaces()->SetDoFill(true);
         },
         Blue, Green},
        {"gradient gaps through the widened path", edsDash22,
         [](TLineInfo& l) {
             // Both ends are green, so the gaps go through the gradient but still have one
             // expected colour.
             l.FillSpaces()->FillBlending()->BlendInfo()->Copy(TBlendInfo(bfHorz, Green, Green));
             l.FillSpaces()->SetDoFill(true);
         },
         Red, Green},
        {"a solid line has no gaps", edsSolid,
         [](TLineInfo& l) {
             l.FillSpaces()->FillBlending()->SetSolidColor(Green);
             l.FillSpaces()->SetDoFill(true);
         },
         Red, Red},
        {"strokes without the line fill", edsDash22,
         [](TLineInfo& l) {
             l.FillLine()->SetDoFill(false);
             l.SetDoMultiLines(true);
             // Position 0 and width 1 spread the stroke over the full line width, so the probed
             // middle row is sure to meet it.
             l.MultiLines()->GetLine(0)->SetRelPos(0);
             l.MultiLines()->GetLine(0)->SetRelWidth(1);
         },
         Blue, White},
    };
    for (const Case& c : cases) {
        TGPBitmap bitmap(200, 100, PixelFormat32bppARGB);
        TMyGraphics g(&bitmap);
        g.Clear(White);
        TLineInfo line;
        line.SetLineWidth(10);
        line.SetDashStyle(c.dash);
        c.setup(line);
        TGPGraphicsPath path;
        path.AddLine(0.0f, 50.0f, 200.0f, 50.0f);
        line.DrawPath(&g, &path);
        int wrong = 0;
        for (int x = 0; x < 200; ++x) {
            ARGB got = 0;
            bitmap.GetPixel(x, 50, got);
            // Dash and gap are twice the line width, 20 pixels each. x = 19 gives 0, a dash; x =
            // 20 gives 1, a gap; x = 45 gives 2, a dash again. A solid line counts as dash
            // throughout.
            const bool inDash = c.dash == edsSolid || (x / 20) % 2 == 0;
            const ARGB expected = inDash ? c.dashes : c.gaps;
            const bool ok = expected == AnyColour ? got != White : got == expected;
            // Counts each wrong pixel but reports only the first three of a case.
            if (!ok && ++wrong < 4)
                ADD_FAILURE() << c.name << " at " << x << ": " << Argb(got).toStdString();
        }
        EXPECT_EQ(0, wrong) << c.name;
        ARGB beside = 0;
        bitmap.GetPixel(100, 40, beside); // the line covers rows 45 to 54
        EXPECT_EQ(White, beside) << c.name;
    }
}

// Outline rectangle 100 with width 10: a blue fill in the fill rectangle, the
// half-transparent red line around the line rectangle.
TEST(LineStuff, AlignmentDecidesWhatLiesUnderTheLine)
{
    // Alpha 0x80 is 128 of 255. Over white, red stays full while green and blue drop to 127 =
    // 0x7F; over blue, red rises to 0x80 and blue drops to 0x7F.
    const ARGB overWhite = 0xFFFF7F7F, overBlue = 0xFF80007F;
    struct Case
    {
        TLineAlignment alignment;
        ARGB outerHalf, innerHalf;
    } cases[] = {
        {laCenter, overWhite, overBlue}, {laInner, overBlue, overBlue}, {laOuter, overWhite, overWhite}};
    for (const Case& c : cases) {
        TGPBitmap bitmap(100, 100, PixelFormat32bppARGB);
        TMyGraphics g(&bitmap);
        g.Clear(White);
        TLineInfo line(bfColor1, 0x80FF0000, 0x80FF0000, 10);
        line.SetLineAlignment(c.alignment);
        const TGPRectF outer{0, 0, 100, 100};
        // The fill has to come first, since the half-transparent line shows what lies beneath it.
        TFillBlending(Blue).Fill(&g, line.GetFillRect(outer));
        TGPGraphicsPath path;
        path.AddRectangle(line.GetLineRect(outer));
        line.DrawPath(&g, &path);
        ARGB outerHalf = 0, innerHalf = 0, inside = 0;
        // The line covers x = 0 to 10 with its middle at 5. Centred, the fill begins at 5, so x =
        // 2 lies over white and x = 7 over blue. x = 12 is past the line and shows the fill alone.
        bitmap.GetPixel(2, 50, outerHalf);
        bitmap.GetPixel(7, 50, innerHalf);
        bitmap.GetPixel(12, 50, inside);
        EXPECT_TRUE(Near(outerHalf, c.outerHalf, 2)) << c.alignment << ": " << Argb(outerHalf).toStdString();
        EXPECT_TRUE(Near(innerHalf, c.innerHalf, 2)) << c.alignment << ": " << Argb(innerHalf).toStdString();
        EXPECT_EQ(Blue, inside) << c.alignment;
    }
}

TEST(LineStuff, RecordRoundTrips)
{
    TLineInfo line;
    const QByteArray defaults = Written(line);
    line.SetLineWidth(7.5f);
    line.SetDashStyle(edsDash31);
    line.SetDashCap(2);
    line.SetLineAlignment(laOuter);
    line.SetDoMultiLines(true);
    line.FillSpaces()->SetDoFill(true);
    line.FillLine()->SetFillType(ftHatched);
    line.MultiLines()->Add(std::make_unique<TMultiLineInfo>(0x80FFFFFF, 0.1f, 0.3f));
    const QByteArray changed = Written(line);
    // If the changes did not reach the record, the comparisons below would prove nothing.
    EXPECT_NE(defaults, changed);

    TLineInfo read;
    ReadAll(changed, [&](TReader& r) { read.Read(r); });
    EXPECT_EQ(7.5f, read.LineWidth());
    EXPECT_EQ(edsDash31, read.DashStyle());
    EXPECT_EQ(2, read.DashCap());
    EXPECT_EQ(laOuter, read.LineAlignment());
    EXPECT_TRUE(read.DoMultiLines());
    EXPECT_TRUE(read.FillSpaces()->DoFill());
    EXPECT_EQ(ftHatched, read.FillLine()->FillType());
    EXPECT_EQ(2, read.MultiLines()->Count());
    EXPECT_EQ(Hex(changed), Hex(Written(read)));

    const TLineInfo copy(read);
    EXPECT_EQ(Hex(changed), Hex(Written(copy)));
    TLineInfo target;
    target.Copy(read);
    EXPECT_EQ(Hex(changed), Hex(Written(target)));
    // The copy must own a fill of its own, or a change to one line would show in the other.
    EXPECT_NE(read.FillLine(), target.FillLine());
}

TEST(LineStuff, LegacyRecords)
{
    // Kind, whole-unit width, the gradient, the texture name, from version 10 the hatch.
    const QByteArray gradientV3 = Bytes({0x03, 0xFF, 0x00, 0x03, 0xFF, 0x00, 0x02, 4});
    // Two alphas of 0x40 stand between the colours and the style, so colour 1 becomes 0x40FF0000
    // instead of the opaque 0xFFFF0000.
    const QByteArray gradientV10 =
        Bytes({0x03, 0xFF, 0x00, 0x03, 0xFF, 0x00, 0x02, 0x40, 0x02, 0x40, 0x02, 4});
    // The first value, 40, is HatchStyleWeave in GDI+. A line that keeps its default hatch shows
    // HatchStyleBackwardDiagonal instead, so the two cases can be told apart.
    const QByteArray hatch = Bytes({0x02, 40, 0x02, 0, 0x03, 0xFF, 0x00, 0x02, 0, 0x03, 0xFF, 0x00});
    struct Case
    {
        const char* name;
        int32_t fv;
        QByteArray bytes;
        TFillType kind;
        bool on;
        THatchStyle style;
        ARGB color1;
    } cases[] = {
        {"version 9 with a hatch kind keeps the default hatch", 9,
         Bytes({0x02, 4, 0x02, 5}) + gradientV3 + Bytes({0x06, 0}), ftHatched, true,
         HatchStyleBackwardDiagonal, 0xFFFF0000},
        {"version 10 reads the hatch", 10, Bytes({0x02, 4, 0x02, 5}) + gradientV10 + Bytes({0x06, 0}) + hatch,
         ftHatched, true, HatchStyleWeave, 0x40FF0000},
        {"no fill kind", 12, Bytes({0x02, 0, 0x02, 5}) + gradientV10 + Bytes({0x06, 0}) + hatch, ftNone,
         false, HatchStyleWeave, 0x40FF0000},
    };
    // Kind 4 reads as hatched. Kind 0 turns the fill off, yet the gradient and the hatch after it
    // are still read and kept in the line.
    for (const Case& c : cases) {
        TLineInfo line;
        ReadAll(
            c.bytes, [&](TReader& r) { line.ReadV12(r); }, c.fv);
        EXPECT_EQ(c.kind, line.FillLine()->FillType()) << c.name;
        EXPECT_EQ(c.on, line.FillLine()->DoFill()) << c.name;
        EXPECT_EQ(5, line.LineWidth()) << c.name;
        EXPECT_EQ(c.style, line.FillLine()->FillHatch()->HatchInfo()->HatchStyle()) << c.name;
        EXPECT_EQ(Argb(c.color1), Argb(line.FillLine()->FillBlending()->BlendInfo()->Color1())) << c.name;
    }

    TLineInfo old;
    // Set to texture beforehand to show that ReadV2 itself switches the line back to a gradient.
    // The bytes are colour 0, colour 255 and the old style 3: the second colour is red and the
    // style horizontal.
    old.FillLine()->SetFillType(ftTexture);
    ReadAll(Bytes({0x02, 0, 0x03, 0xFF, 0x00, 0x02, 3}), [&](TReader& r) { old.ReadV2(r); });
    EXPECT_EQ(ftBlending, old.FillLine()->FillType());
    EXPECT_EQ(bfHorz, old.FillLine()->FillBlending()->BlendInfo()->Fill());
    EXPECT_EQ(0xFFFF0000u, old.FillLine()->FillBlending()->BlendInfo()->Color2());
}

TEST(LineStuff, FilledLineOfAnOpenPathStaysOpen)
{
    TGPBitmap bitmap(100, 100, PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    g.Clear(White);
    TLineInfo line(bfHorz, Red, Blue, 6);
    TGPGraphicsPath path;
    // A right angle whose ends, (10, 10) and (90, 90), would be joined through (50, 50) if the
    // path were closed.
    const TGPPointF corner[3] = {{10, 10}, {90, 10}, {90, 90}};
    path.AddLines(corner, 3);
    line.DrawPath(&g, &path);
    ARGB onLine = 0, onClosingSegment = 0;
    bitmap.GetPixel(50, 10, onLine);
    bitmap.GetPixel(50, 50, onClosingSegment);
    EXPECT_NE(White, onLine);
    EXPECT_EQ(White, onClosingSegment);
}

TEST(LineStuff, WidthsFromDamagedRecordsDrawNothing)
{
    // NaN compares false with every number, so a test such as width <= 0 lets it pass. Infinity
    // passes such a test too.
    for (const float width :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        TGPBitmap bitmap(50, 50, PixelFormat32bppARGB);
        TMyGraphics g(&bitmap);
        g.Clear(White);
        TLineInfo line(bfHorz, Red, Blue, width);
        // Dashes, filled gaps and strokes are all switched on, so that the width reaches each of
        // these ways of drawing.
        line.SetDashStyle(edsDash22);
        line.FillSpaces()->SetDoFill(true);
        line.SetDoMultiLines(true);
        TGPGraphicsPath path;
        path.AddRectangle(TGPRectF{10, 10, 30, 30});
        line.DrawPath(&g, &path);
        ARGB c = 0;
        // On the left edge of the rectangle, where any line that was drawn would show.
        bitmap.GetPixel(10, 25, c);
        EXPECT_EQ(White, c) << width;
    }
}

} // namespace LineStuffTest
