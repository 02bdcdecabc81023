// Glyph outlines, bounds and kerning of the installed metric-compatible font against
// FreeType's own reading of the same face.
#include "text/GPEnvelopeText.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <thread>
#include "TestPictures.h"

namespace GlyphOutlineTest {

namespace {

// Compares the outlines, advances and kerning that TGPBlockText gets for an installed font with
// what FreeType reads from the same font file. The callbacks from MoveTo to CubicTo rebuild a
// glyph as points and types in an Expected, and InstalledFont opens the face they read. TOpenText
// makes LoadGlyph public for the tests. Later tests compare a font taken from a graphics object
// with one given directly, and layouts run on two threads with one run alone.
class TOpenText : public TGPBlockText
{
public:
    using TGPGraphicsText::LoadGlyph;
};

tagLOGFONTA Arial(int32_t height)
{
    tagLOGFONTA lf;
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

struct Expected
{
    double Scale;
    std::vector<TGPPointF> Points;
    std::vector<uint8_t> Types;
    TGPPointF Start;
};

// Font units have y upwards and paths have it downwards, hence the sign.
TGPPointF Map(const FT_Vector* v, double scale)
{
    return {float(v->x * scale), float(-v->y * scale)};
}

// FreeType's decomposition, conics raised to cubics, the closing line left implied.
void DropClosingLine(Expected& e)
{
    // FreeType ends a contour whose last point is on the curve with a line back to its start,
    // while the path only carries a close flag there. A contour ending in a curve keeps its
    // points. MoveTo calls this for the contour before, so the last one needs a call after the
    // decomposition.
    if (!e.Types.empty() && e.Types.back() == PathPointTypeLine)
        e.Points.pop_back(), e.Types.pop_back();
}

int MoveTo(const FT_Vector* to, void* user)
{
    auto* e = static_cast<Expected*>(user);
    DropClosingLine(*e);
    e->Start = Map(to, e->Scale);
    e->Points.push_back(e->Start);
    e->Types.push_back(PathPointTypeStart);
    // Any other return value makes FreeType stop the decomposition.
    return 0;
}

int LineTo(const FT_Vector* to, void* user)
{
    auto* e = static_cast<Expected*>(user);
    e->Points.push_back(Map(to, e->Scale));
    e->Types.push_back(PathPointTypeLine);
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    auto* e = static_cast<Expected*>(user);
    const TGPPointF p = e->Points.back(), q = Map(control, e->Scale), t = Map(to, e->Scale);
    // A quadratic curve equals the cubic whose inner points lie two thirds of the way from each
    // end to the control point: ends 0 and 6 with control 3 give 2 and 4.
    e->Points.push_back({p.X + 2 * (q.X - p.X) / 3, p.Y + 2 * (q.Y - p.Y) / 3});
    e->Points.push_back({t.X + 2 * (q.X - t.X) / 3, t.Y + 2 * (q.Y - t.Y) / 3});
    e->Points.push_back(t);
    e->Types.insert(e->Types.end(), 3, uint8_t(PathPointTypeBezier));
    return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    auto* e = static_cast<Expected*>(user);
    e->Points.insert(e->Points.end(), {Map(c1, e->Scale), Map(c2, e->Scale), Map(to, e->Scale)});
    e->Types.insert(e->Types.end(), 3, uint8_t(PathPointTypeBezier));
    return 0;
}

class InstalledFont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QByteArray file;
        int index = 0;
        // Asks for the file behind the same Arial request the tests use, so both sides read one
        // face; index picks it within a collection file.
        ASSERT_TRUE(GetLogFontFile(Arial(-100), file, index));
        ASSERT_EQ(FT_Init_FreeType(&FLibrary), 0);
        ASSERT_EQ(FT_New_Face(FLibrary, file.constData(), index, &FFace), 0);
        FScale = 100.0 / FFace->units_per_EM;
    }
    void TearDown() override
    {
        // TearDown runs even after a failed ASSERT in SetUp, so either handle may still be null.
        // The face goes first because closing the library frees its faces too.
        if (FFace)
            FT_Done_Face(FFace);
        if (FLibrary)
            FT_Done_FreeType(FLibrary);
    }

    FT_Library FLibrary = nullptr;
    FT_Face FFace = nullptr;
    double FScale = 1;
};

TEST_F(InstalledFont, OutlinesAreFreeTypesRaisedToCubics)
{
    TOpenText text;
    ASSERT_TRUE(text.SetFont(Arial(-100), true));
    for (char16_t ch : std::u16string(u"AgQ@&\u00DF\u00E9S0%")) {
        SCOPED_TRACE(int(ch));
        const TGlyphData* glyph = text.LoadGlyph(QChar(ch));
        ASSERT_TRUE(glyph);
        const FT_UInt gi = FT_Get_Char_Index(FFace, ch);
        ASSERT_EQ(FT_Load_Glyph(FFace, gi, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
        // in 64ths, so that FreeType's implied midpoints are exact
        FT_Matrix times64{64 << 16, 0, 0, 64 << 16};
        // Matrix entries are 16.16 fixed point, so 64 << 16 multiplies by 64. The midpoint of 3
        // and 4 is then (192 + 256) / 2 = 224, exactly 3.5 units, where whole units would lose the
        // half. The scale in Expected divides the 64 out again.
        FT_Outline_Transform(&FFace->glyph->outline, &times64);
        Expected e{FScale / 64, {}, {}, {}};
        FT_Outline_Funcs funcs{};
        funcs.move_to = MoveTo;
        funcs.line_to = LineTo;
        funcs.conic_to = ConicTo;
        funcs.cubic_to = CubicTo;
        FT_Outline_Decompose(&FFace->glyph->outline, &funcs, &e);
        DropClosingLine(e);

        const int32_t n = glyph->FPath->GetPointCount();
        ASSERT_EQ(size_t(n), e.Points.size());
        std::vector<TGPPointF> pts(static_cast<size_t>(n));
        std::vector<uint8_t> types(static_cast<size_t>(n));
        glyph->FPath->GetPathPoints(pts.data(), n);
        glyph->FPath->GetPathTypes(types.data(), n);
        for (int32_t k = 0; k < n; ++k) {
            // The mask takes off the marker and close flags, which the last point carries and
            // Expected does not record.
            EXPECT_EQ(types[size_t(k)] & PathPointTypePathTypeMask, e.Types[size_t(k)]) << k;
            EXPECT_NEAR(pts[size_t(k)].X, e.Points[size_t(k)].X, 1e-3) << k;
            EXPECT_NEAR(pts[size_t(k)].Y, e.Points[size_t(k)].Y, 1e-3) << k;
        }
        EXPECT_TRUE(types.back() & PathPointTypePathMarker);
        EXPECT_TRUE(types.back() & PathPointTypeCloseSubpath);

        FT_BBox box;
        FT_Outline_Get_CBox(&FFace->glyph->outline, &box);
        // The box was taken from the enlarged outline and goes back to font units. The advance
        // used below needs no such step, as the transform touches outline points alone.
        box = {box.xMin / 64, box.yMin / 64, box.xMax / 64, box.yMax / 64};
        TGPRectF r;
        glyph->FPath->GetBounds(&r);
        EXPECT_NEAR(r.X, box.xMin * FScale, 1e-2);
        EXPECT_NEAR(r.Y, -box.yMax * FScale, 1e-2);
        EXPECT_NEAR(r.X + r.Width, box.xMax * FScale, 1e-2);
        EXPECT_NEAR(r.Y + r.Height, -box.yMin * FScale, 1e-2);
        EXPECT_EQ(glyph->FCellInc.X, std::nearbyint(FFace->glyph->advance.x * FScale));
    }
}

TEST_F(InstalledFont, KerningPairsAreFreeTypesQuery)
{
    // The second and third fonts reuse the face and kerning table the first one read: the
    // amounts must still follow each font's own size.
    for (const int32_t em : {100, 37, 100}) {
        TOpenText text;
        ASSERT_TRUE(text.SetFont(Arial(-em), true));
        ASSERT_GT(text.KerningPairs().Count(), 100);
        const double scale = double(em) / FFace->units_per_EM;
        int nonZero = 0;
        const std::u16string chars = u"AVTWYLPFaeoy.,r\u00C4";
        for (char16_t a : chars)
            for (char16_t b : chars) {
                FT_Vector k{0, 0};
                FT_Get_Kerning(FFace, FT_Get_Char_Index(FFace, a), FT_Get_Char_Index(FFace, b),
                               FT_KERNING_UNSCALED, &k);
                // In a face of 2048 units a kerning of -152 is -7.42 at size 100 and -2.75 at size
                // 37, so -7 and -3 are expected. A pair FreeType does not kern has to give 0.
                const int32_t expected = int32_t(std::nearbyint(k.x * scale));
                EXPECT_EQ(text.KerningPairs().GetAmount(QChar(a), QChar(b)), expected)
                    << em << ": " << int(a) << " " << int(b);
                nonZero += expected != 0;
            }
        // Guards against a run in which both sides agree on 0 throughout.
        EXPECT_GT(nonZero, 5);
    }
}

TEST_F(InstalledFont, MetricsBlankAndMissingGlyph)
{
    TOpenText text;
    ASSERT_TRUE(text.SetFont(Arial(-100), true));
    const TTextMetric tm = text.TextMetrics();
    const TTextMetric expected = GetTextMetrics(Arial(-100));
    EXPECT_EQ(tm.tmAscent, expected.tmAscent);
    EXPECT_EQ(tm.tmDescent, expected.tmDescent);
    EXPECT_EQ(tm.tmExternalLeading, expected.tmExternalLeading);
    EXPECT_GT(tm.tmAscent, 80);

    const TGlyphData* blank = text.LoadGlyph(u' ');
    EXPECT_EQ(blank->FPath->GetPointCount(), 0);
    EXPECT_GT(blank->FCellInc.X, 0);
    // A code from the private use area, for which no glyph is expected: the result is still an
    // object that can be read, with an empty path and no advance.
    const TGlyphData* missing = text.LoadGlyph(QChar(0xE123));
    EXPECT_EQ(missing->FPath->GetPointCount(), 0);
    EXPECT_EQ(missing->FCellInc.X, 0);

    // a positive height is the cell height
    TOpenText cell;
    // The height reported for the first font, fed back as a request, must lead to the same size;
    // the advance may differ by 1.
    ASSERT_TRUE(cell.SetFont(Arial(tm.tmHeight), true));
    EXPECT_EQ(cell.TextMetrics().tmAscent, tm.tmAscent);
    EXPECT_NEAR(cell.LoadGlyph(u'H')->FCellInc.X, text.LoadGlyph(u'H')->FCellInc.X, 1);

    TOpenText none;
    EXPECT_FALSE(none.SetFont(Arial(0), true));
    TGPGraphicsPath out;
    none.GetBlockText(&out, QStringLiteral("abc"), TGPRectF{0, 0, 1000, 1000}, btjustLeft,
                      StringAlignmentNear, 1);
    EXPECT_EQ(out.GetPointCount(), 0);
}

} // namespace

namespace {

TEST_F(InstalledFont, FontOfGraphicsTakesTheWorldScale)
{
    TGPBitmap bitmap(10, 10, PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    g.SetPageUnit(UnitMillimeter);
    // A page unit is now a tenth of a millimetre, and the font's 10 points have to be turned into
    // that unit before they can match a height given directly.
    g.SetPageScale(0.1f);
    const TGPFont font(QStringLiteral("Arial"), 10, FontStyleBold, UnitPoint);
    TOpenText fromGraphics, fromRecord;
    ASSERT_TRUE(fromGraphics.SetFont(&g, &font, true));
    tagLOGFONTA lf = Arial(-35); // 10 pt = 35.3 tenths of a millimetre
    lf.lfWeight = FW_BOLD;
    ASSERT_TRUE(fromRecord.SetFont(lf, true));
    EXPECT_EQ(fromGraphics.TextMetrics().tmAscent, fromRecord.TextMetrics().tmAscent);
    EXPECT_EQ(fromGraphics.LoadGlyph(u'W')->FCellInc.X, fromRecord.LoadGlyph(u'W')->FCellInc.X);
    // An object that was given no font has another advance, so the equalities above do not come
    // from two unset fonts.
    EXPECT_NE(fromRecord.LoadGlyph(u'W')->FCellInc.X, TOpenText().LoadGlyph(u'W')->FCellInc.X);

    // a look at a laid-out block
    TGPBitmap page(800, 300, PixelFormat32bppARGB);
    {
        TMyGraphics pg(&page);
        pg.Clear(0xFFFFFFFF);
        TOpenText text;
        ASSERT_TRUE(text.SetFont(Arial(-60), true));
        TGPGraphicsPath out;
        TGPRectF bounds;
        float lh = 1;
        text.GetBlockText(&out,
                          QStringLiteral("Ein Blocksatz-Text mit Trenn¦stellen, der über drei Zeilen läuft."),
                          TGPRectF{20, 20, 760, 260}, btjustFull, StringAlignmentCenter, false, false, false,
                          QString(), bounds, lh);
        const TGPSolidBrush black(0xFF000000);
        pg.FillPath(&black, &out);
        const TGPPen red(0xFFFF0000, 1);
        pg.DrawRectangle(&red, TGPRectF{20, 20, 760, 260});
    }
    SaveTestPicture(gdip::ImagePixels(page), QStringLiteral("tx_block"));
}

} // namespace

namespace {

// Each layouter owns its face, so two threads lay out side by side.
TEST_F(InstalledFont, TwoThreadsLayOutAlike)
{
    auto layout = [] {
        TGPBlockText text;
        text.SetFont(Arial(-50), true);
        TGPGraphicsPath out;
        TGPRectF bounds;
        float lh = 1;
        text.GetBlockText(&out, QStringLiteral("Zwei Fäden, ein Text: AV Wa To."), TGPRectF{0, 0, 600, 300},
                          btjustFull, StringAlignmentNear, false, false, false, QString(), bounds, lh);
        // Point count and width in one number: the width stays below 1000 in a rectangle of 600,
        // so neither can hide a change in the other.
        return out.GetPointCount() * 1000 + int32_t(std::nearbyint(bounds.Width));
    };
    const int32_t expected = layout();
    // Starts at 0 and gets the expected value only after 20 equal layouts, so a thread that
    // returns early is seen. Each thread writes its own element and the vector is not resized
    // meanwhile, so no lock is needed.
    std::vector<int32_t> results(2, 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < 20; ++k)
                if (layout() != expected)
                    return;
            results[t] = expected;
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(results, std::vector<int32_t>(2, expected));
}

} // namespace

} // namespace GlyphOutlineTest
