/*
 * Checks the note field TFeldNotizen in two ways: through the rectangles, line positions and
 * record bytes it computes, and through the pixels it paints. The fixture paints a field into a
 * bitmap that it keeps, and the reading helpers then scan a row, a column or an area of that
 * bitmap for exact colours. PaintOn therefore has to run before any of them, and each new call
 * replaces the picture they see.
 */
#include "TestSupport.h"
#include "document/DocumentTestSupport.h"

#include "document/DesignState.h"
#include "document/FeldText.h"
#include "fields/FeldNotizen.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace FeldNotizenTest {

namespace {

constexpr ARGB White = 0xFFFFFFFFu;
// Grey is the title line's colour and LightGrey that of the ruled lines. Pixels are matched by
// exact value, so one blended with its neighbour counts as neither.
constexpr ARGB Grey = 0xFF808080u;
constexpr ARGB LightGrey = 0xFFC0C0C0u;

QByteArray Written(TFeldNotizen& f)
{
    return WrittenBytes([&](TWriter& w) { f._Write(&w); });
}

class FeldNotizen : public ::testing::Test
{
protected:
    // Runs once, before the first bitmap or TMyGraphics of the suite is made.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        Context.IsPrinting = true;
    }

    // A field of W x H at (10, 10) painted on a white page.
    void PaintOn(TFeldNotizen& F, float W, float H)
    {
        F.ChangeWinRect(10, 10, W, H);
        // Leaves ten white pixels on every side: a 200 x 200 field gets a 220 x 220 page, and page
        // coordinates are field coordinates plus 10.
        Bitmap = std::make_unique<TGPBitmap>(int(W) + 20, int(H) + 20, PixelFormat32bppARGB);
        TMyGraphics g(Bitmap.get());
        g.SetPaintContext(&Context);
        g.Clear(White);
        F.Paint(&g);
    }
    ARGB At(int X, int Y) const
    {
        // 0 equals none of the three colours, so a pixel that is not delivered ends a run. InkIn
        // would count it as ink, so its area has to lie within the bitmap.
        ARGB c = 0;
        Bitmap->GetPixel(X, Y, c);
        return c;
    }
    // The rows of column X that hold Colour, as runs [begin, end).
    std::vector<std::pair<int, int>> RunsDown(int X, ARGB Colour) const
    {
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < int(Bitmap->GetHeight()); ++y) {
            if (At(X, y) != Colour)
                continue;
            // The end is exclusive, so a run that ends at y takes row y in. Rows 60 and 61 give
            // {60, 62}; a gap of a single row starts a new run.
            if (!runs.empty() && runs.back().second == y)
                ++runs.back().second;
            else
                runs.push_back({y, y + 1});
        }
        return runs;
    }
    // The same scan along row Y, for upright lines and for finding where a ruled line ends.
    std::vector<std::pair<int, int>> RunsAcross(int Y, ARGB Colour) const
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < int(Bitmap->GetWidth()); ++x) {
            if (At(x, Y) != Colour)
                continue;
            if (!runs.empty() && runs.back().second == x)
                ++runs.back().second;
            else
                runs.push_back({x, x + 1});
        }
        return runs;
    }
    int InkIn(int X0, int Y0, int X1, int Y1) const
    {
        int n = 0;
        for (int y = Y0; y < Y1; ++y)
            for (int x = X0; x < X1; ++x)
                n += At(x, y) != White;
        return n;
    }

    std::unique_ptr<TGPBitmap> Bitmap;
    // gtest builds a new fixture for each test, so a DraftView set in one test does not reach the
    // next.
    TPaintContext Context;
};

} // namespace

TEST_F(FeldNotizen, DefaultsAndGeometry)
{
    TFeldNotizen f;
    EXPECT_EQ(f.FeldType(), ftNotizen);
    EXPECT_EQ(f.FText, QStringLiteral("Notizen:"));
    EXPECT_FALSE(f.InnerFill()->DoFill());
    EXPECT_TRUE(f.DoOuterFill());
    EXPECT_FLOAT_EQ(f.OuterFill()->LineWidth(), 3);
    EXPECT_FALSE(f.CanRotateKind());
    EXPECT_EQ(f.FeldName(), QStringLiteral("Notizfeld"));

    // HeadingRects splits r into the heading t and the rest b. A new field has its heading on top
    // with a fixed height of 50, which leaves 60 of 110.
    const TGPRectF r{0, 0, 200, 110};
    TGPRectF t, b;
    f.HeadingRects(r, t, b);
    EXPECT_FLOAT_EQ(t.Height, 50);
    EXPECT_FLOAT_EQ(b.Y, 50);
    EXPECT_FLOAT_EQ(b.Height, 60);
    // With a relative size the heading takes 0.25 of the width 200, so it starts at 150; the
    // distance 5 shortens the rest to 145.
    f.FUeberSchriftLage = ulRechts;
    f.FFesteGroesse = false;
    f.FRelativ = 0.25f;
    f.SetAbstand(5);
    f.HeadingRects(r, t, b);
    EXPECT_FLOAT_EQ(t.X, 150);
    EXPECT_FLOAT_EQ(t.Width, 50);
    EXPECT_FLOAT_EQ(b.X, 0);
    EXPECT_FLOAT_EQ(b.Width, 145);
    f.FUeberSchriftLage = ulLinks;
    f.HeadingRects(r, t, b);
    EXPECT_FLOAT_EQ(t.Width, 50);
    EXPECT_FLOAT_EQ(b.X, 55);
    // Without a heading the rest is all of r, and the distance 5 no longer counts.
    f.FZeigeUeberschrift = false;
    f.HeadingRects(r, t, b);
    EXPECT_FLOAT_EQ(b.Width, 200);
    EXPECT_FLOAT_EQ(b.Height, 110);

    // 10 lines in 110 units lie 10 apart, the first 10 from the top.
    f.FFesterAbstand = false;
    const std::vector<float> lines = f.LinePositions(0, 110);
    ASSERT_EQ(lines.size(), 10u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i], 10.0f * float(i + 1), 1e-4);
    // Fixed spacing: a line only where half a spacing remains below it.
    f.FFesterAbstand = true;
    // At spacing 40 the line at 80 has 20 units below it in a height of 100 and stays; in 99 it
    // has 19 and is dropped.
    EXPECT_EQ(f.LinePositions(0, 100), (std::vector<float>{40, 80}));
    EXPECT_EQ(f.LinePositions(0, 99), (std::vector<float>{40}));
}

// Hostile values from a file draw a bounded number of lines, quickly.
TEST_F(FeldNotizen, HostileSpacingAndCountsStayBounded)
{
    // Spacings and counts that make no sense give no lines. The two rows with 294 ask for far more
    // lines than fit and end at one per whole unit of the height 294.5.
    const struct
    {
        bool Fest;
        float Spacing;
        int32_t Count;
        size_t Lines;
    } cases[] = {
        {true, 0, 10, 0},
        {true, -1, 10, 0},
        {true, std::numeric_limits<float>::quiet_NaN(), 10, 0},
        {true, std::numeric_limits<float>::infinity(), 10, 0},
        {true, 1e-6f, 10, 294},
        {false, 40, -5, 0},
        {false, 40, 0, 0},
        {false, 40, std::numeric_limits<int32_t>::max(), 294},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Spacing << " / " << c.Count);
        TFeldNotizen f;
        f.FZeigeUeberschrift = false;
        f.FFesterAbstand = c.Fest;
        f.FLinienFest = c.Spacing;
        f.FLinienAnzahl = c.Count;
        // The two bounds together demand exactly c.Lines.
        EXPECT_LE(f.LinePositions(0, 294.5f).size(), c.Lines);
        EXPECT_GE(f.LinePositions(0, 294.5f).size(), c.Lines);
        const auto start = std::chrono::steady_clock::now();
        PaintOn(f, 400, 300);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST_F(FeldNotizen, DefaultFieldPaintsHeadingTitleLineAndRuledLines)
{
    TFeldNotizen f;
    PaintOn(f, 400, 300);
    TGPRectF inner{10, 10, 400, 300};
    // Changes inner in place to the area inside the frame; the expected positions count from
    // there, not from the field's edge at 10.
    f.AdjustInnerRect(inner);
    // A column right of the heading text.
    const int x = 390;
    const auto title = RunsDown(x, Grey);
    ASSERT_EQ(title.size(), 1u);
    const float titleY = inner.Y + 50;
    EXPECT_EQ(title[0].second - title[0].first, 2);
    EXPECT_NEAR((title[0].first + title[0].second) / 2.0, titleY, 1.0);
    const auto lines = RunsDown(x, LightGrey);
    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i].first, titleY + 40.0f * float(i + 1), 1.0) << i;
    // The last line keeps at least half the spacing of 40 below it, and less than one and a half,
    // or another line would have fitted. That gives 20 to 60, with one pixel of tolerance.
    EXPECT_GE(inner.Y + inner.Height - lines.back().first, 20 - 1);
    EXPECT_LT(inner.Y + inner.Height - lines.back().first, 60 + 1);
    // The heading text inks the heading area.
    EXPECT_GT(InkIn(int(inner.X) + 2, int(inner.Y) + 2, 200, int(titleY) - 2), 0);
}

TEST_F(FeldNotizen, HeadingOnTheRightBlankHeadingNoHeadingAndDraft)
{
    {
        TFeldNotizen f;
        f.FUeberSchriftLage = ulRechts;
        f.FFesteGroesse = false;
        f.FRelativ = 0.25f;
        f.SetDoOuterFill(false);
        f.FText = QStringLiteral("   ");
        PaintOn(f, 200, 200);
        // The title line on the left edge of the right 50 units; no text in the heading.
        const auto title = RunsAcross(100, Grey);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_NEAR((title[0].first + title[0].second) / 2.0, 10 + 150, 1.0);
        // The area begins past the title line at 160 and ends short of the field's edge at 210, so
        // ruled lines running into the heading would show here too.
        EXPECT_EQ(InkIn(162, 12, 208, 208), 0);
        // The lines end at the heading.
        const auto line = RunsAcross(10 + 40, LightGrey);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_LE(line[0].second, 10 + 150 + 1);
    }
    {
        TFeldNotizen f;
        f.FZeigeUeberschrift = false;
        f.SetDoOuterFill(false);
        PaintOn(f, 200, 200);
        EXPECT_TRUE(RunsDown(100, Grey).empty());
        // A fifth line would lie on the bottom edge at 200 with nothing below it.
        EXPECT_EQ(RunsDown(100, LightGrey).size(), 4u); // at 40, 80, 120, 160
        EXPECT_NEAR(RunsDown(100, LightGrey)[0].first, 10 + 40, 1.0);
    }
    {
        // The context keeps this setting until the test ends, so the draft block has to come last.
        Context.DraftView = true;
        TFeldNotizen f;
        PaintOn(f, 200, 200);
        EXPECT_TRUE(RunsDown(190, Grey).empty());
        // A single run of 200 rows is an area as high as the field; ruled lines would give several
        // short runs.
        EXPECT_TRUE(RunsDown(190, LightGrey).size() == 1u && RunsDown(190, LightGrey)[0].second -
                    RunsDown(190, LightGrey)[0].first == 200)
            << "only the silver draft rectangle";
    }
}

TEST_F(FeldNotizen, RecordWritesReadsAndWritesTheSameBytes)
{
    TFeldNotizen f;
    f.FUeberSchriftLage = ulLinks;
    f.FText = QStringLiteral("Für Notizen");
    f.FLinienAnzahl = 7;
    f.FFesterAbstand = false;
    f.FAbstUnten = 3.5f;
    f.FLinienFarbe = 0x80102030u;
    const QByteArray first = Written(f);
    // The title line colour takes the 64-bit form.
    EXPECT_TRUE(Hex(first).contains(QStringLiteral("13 80 80 80 FF 00 00 00 00"))) << Hex(first).toStdString();
    TFeldNotizen back;
    ASSERT_TRUE(ReadFieldRecord(back, first, 0xFF10));
    EXPECT_EQ(back.FUeberSchriftLage, ulLinks);
    EXPECT_EQ(back.FText, QStringLiteral("Für Notizen"));
    EXPECT_EQ(back.FLinienAnzahl, 7);
    // Not set above, so this is the colour a new field starts with.
    EXPECT_EQ(back.FTLFarbe, Grey);
    EXPECT_EQ(back.FLinienFarbe, 0x80102030u);
    // Writing the copy again also covers values without a check of their own, such as FAbstUnten.
    // A value that _Write leaves out would not show.
    EXPECT_EQ(Hex(Written(back)), Hex(first));
}

// Assigning values drops the heading's laid-out paths, so undo shows the old heading.
TEST_F(FeldNotizen, CloneAndAssignLayTheHeadingOutAgain)
{
    TFeldNotizen f;
    PaintOn(f, 400, 300);
    // The laid-out paths exist only once the field has been painted, so without PaintOn the check
    // after the assignment would prove nothing.
    ASSERT_TRUE(f.HasTextChars());
    TFeldNotizen other;
    other.FText = QStringLiteral("Andere");
    f.AssignNotizen(&other);
    EXPECT_FALSE(f.HasTextChars());
    EXPECT_EQ(f.FText, QStringLiteral("Andere"));
    TFeldNotizen clone(TFeldBasis::CloneTag{}, &other);
    EXPECT_EQ(clone.FText, QStringLiteral("Andere"));
    EXPECT_EQ(clone.FeldType(), ftNotizen);
}

} // namespace FeldNotizenTest
