/*
 * Checks how stars are scattered over a rectangle: their sizes, distances, number and density, and
 * that hostile settings still finish in time. Stars are placed as a side effect of Draw, so the
 * tests draw through Place and then read RandomStars. The random generator is shared state: tests
 * seed it, or swap its source for a counting one, to get repeatable positions. The last part of
 * the mode test reads settings back without drawing.
 */
#include "fills/PatternRauten.h"

#include "PatternSupport.h"
#include "graphics/Colors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <set>

namespace PatternXmasStarTest {

namespace {

// Random mode with the given kinds and count, stars kept inside or not.
std::unique_ptr<TPatternXmasStar> Scatter(int32_t Count, bool Inside)
{
    auto p = std::make_unique<TPatternXmasStar>();
    p->SetDoRepeat(false);
    p->SetAnzahlSterne(Count);
    p->SetVollstaendig(Inside);
    return p;
}

std::vector<std::pair<float, float>> Centres(const TPatternXmasStar& P)
{
    std::vector<std::pair<float, float>> result;
    for (const auto& s : P.RandomStars())
        result.emplace_back(s->Center.X, s->Center.Y);
    return result;
}

// Places the stars for R without painting anything worth looking at.
void Place(TPatternXmasStar& P, const TGPRectF& R)
{
    // Draw does the placing for R, whose size is independent of the 4 x 4 grid; a tiny grid keeps
    // painting cheap even for an area of 3000 x 3000.
    const TPixelGrid grid(4, 4, [&](TMyGraphics& g) { P.Draw(&g, R); });
}

int32_t gCalls = 0;
// Gives 0 whatever range is asked for, so that each drawn position is the same and the number of
// draws can be counted in gCalls.
int32_t CountingZero(int32_t)
{
    ++gCalls;
    return 0;
}

} // namespace

TEST(PatternXmasStarTest, ScatteredStarsKeepApartStayInsideAndTakeWholeSizes)
{
    RandSeed(4711);
    // Far apart in a large area: the sizes come straight from the generator.
    auto sparse = Scatter(6, false);
    sparse->SetSternArten(true, true, false);
    Place(*sparse, TGPRectF{0, 0, 3000, 3000});
    std::set<float> sizes;
    for (const auto& s : sparse->RandomStars()) {
        EXPECT_EQ(s->Groesse, std::round(s->Groesse));
        EXPECT_GE(s->Groesse, 75);
        EXPECT_LE(s->Groesse, 120);
        sizes.insert(s->Groesse);
    }
    // More than two different sizes show that values between the limits occur, not just 75 and
    // 120.
    EXPECT_GT(sizes.size(), 2u);

    // Crowded: conflicts shrink or drop stars, and all stay inside.
    auto crowded = Scatter(60, true);
    // The origin is not (0, 0), so a placement that forgets to add the corner of the rectangle
    // fails the bounds below.
    const TGPRectF r{100, 50, 600, 400};
    Place(*crowded, r);
    const auto& stars = crowded->RandomStars();
    // Stops here if hardly any star was placed, since the pair checks below would then pass
    // without testing anything.
    ASSERT_GT(stars.size(), 5u);
    EXPECT_LE(stars.size(), 60u);
    for (size_t i = 0; i < stars.size(); ++i) {
        const TPatternXmasStarInfo& s = *stars[i];
        EXPECT_GE(s.Center.X - s.Radius(), r.X) << i;
        EXPECT_LE(s.Center.X + s.Radius(), r.X + r.Width) << i;
        EXPECT_GE(s.Center.Y - s.Radius(), r.Y) << i;
        EXPECT_LE(s.Center.Y + s.Radius(), r.Y + r.Height) << i;
        for (size_t k = 0; k < i; ++k) {
            const float d = std::hypot(s.Center.X - stars[k]->Center.X, s.Center.Y - stars[k]->Center.Y);
            // Centres must be 1.2 times the sum of both radii apart: radii of 50 and 40 need 108.
            // The factor 0.9999 allows for float rounding when the distance is computed again.
            EXPECT_GE(d, 1.2f * (s.Radius() + stars[k]->Radius()) * 0.9999f) << i << " " << k;
        }
    }
}

TEST(PatternXmasStarTest, StarsStayForTheSameRectangleAndAreNewForAnother)
{
    RandSeed(12);
    auto p = Scatter(20, true);
    const TGPRectF r{0, 0, 800, 600};
    Place(*p, r);
    const auto first = Centres(*p);
    // Two empty lists would compare equal and make the next check worthless.
    ASSERT_FALSE(first.empty());
    Place(*p, r);
    EXPECT_EQ(Centres(*p), first);
    // Moving the rectangle by a single unit, at the same size, is enough for a new placement.
    Place(*p, TGPRectF{1, 0, 800, 600});
    EXPECT_NE(Centres(*p), first);
    // A copy and a read pattern place their own.
    const TPatternBasicPtr clone = p->Clone();
    EXPECT_EQ(Centres(static_cast<const TPatternXmasStar&>(*clone)), Centres(*p));
    // Verteilen drops the placed stars and does not place new ones by itself; the list is empty
    // right after the call.
    p->Verteilen();
    EXPECT_TRUE(p->RandomStars().empty());
}

TEST(PatternXmasStarTest, AStarOfFixedSizeIsNotShrunkAndIsDroppedAfterTenTries)
{
    // Every position is the same: the second star always conflicts with the first.
    auto p = Scatter(2, false);
    p->SetSternArten(false, false, true);
    // The third kind takes its size from Weih as well. With equal limits there is no smaller size
    // to fall back to, so a conflict can only be answered with another position.
    p->Weih()->SizeMin = p->Weih()->SizeMax = 100;
    // The counter is a global, so it is cleared before the counting source goes in.
    gCalls = 0;
    SetRandomSource(&CountingZero);
    Place(*p, TGPRectF{0, 0, 500, 500});
    // The source is put back before the ASSERT, because a failing ASSERT leaves the test at once
    // and later tests would then draw zeros.
    SetRandomSource(nullptr);
    ASSERT_EQ(p->RandomStars().size(), 1u);
    EXPECT_EQ(p->RandomStars()[0]->Groesse, 100);
    // x, y and the brightness test for the first star's position and each of ten tries.
    EXPECT_EQ(gCalls, 3 + 10 * 3);
}

TEST(PatternXmasStarTest, ModesAndDensityMapsPlaceAsTheirSettingsSay)
{
    // Repeat mode draws the largest values only.
    TPatternXmasStar repeat;
    const auto painted = [](TPatternXmasStar& p) {
        // Returns the pixels by value, so they outlive the temporary grid.
        return TPixelGrid(300, 300, [&](TMyGraphics& g) { p.Draw(&g, TGPRectF{0, 0, 300, 300}); }).Pixels;
    };
    const auto before = painted(repeat);
    repeat.Weih()->SizeMin = 10;
    repeat.Weih()->SpitzenMin = 9;
    repeat.Weih()->SharpMin = 5;
    EXPECT_EQ(painted(repeat), before);

    // With a uniform map the inversion changes nothing.
    const auto placed = [](bool inverse, TBlendFillType style) {
        // Seeding again with the same number in each call makes two runs differ in nothing but
        // their style and inversion.
        RandSeed(77);
        auto p = Scatter(100, false);
        p->SetSternArten(false, true, false);
        // Small stars in an area of 1000 x 1000 seldom get in each other's way, so the positions
        // follow the density map rather than the conflicts.
        p->Konk()->SizeMin = 10;
        p->Konk()->SizeMax = 12;
        p->SetVerteilMuster(style);
        p->SetVerteilInverse(inverse);
        Place(*p, TGPRectF{0, 0, 1000, 1000});
        return Centres(*p);
    };
    EXPECT_EQ(placed(true, bfColor1), placed(false, bfColor1));

    // A vertical gradient crowds the stars into its bright half, the inversion into the other.
    const auto upper = [](const std::vector<std::pair<float, float>>& c) {
        // Counts the centres above the middle line at 500 and pairs them with the rest, as in (70,
        // 30) for 100 stars.
        int32_t n = 0;
        for (const auto& p : c)
            n += p.second < 500;
        return std::pair(n, int32_t(c.size()) - n);
    };
    const auto plain = upper(placed(false, bfVert));
    const auto inverse = upper(placed(true, bfVert));
    // Comparing the larger half with the smaller one leaves open which end of the gradient is
    // bright; the next check just asks that the inversion swaps them.
    EXPECT_GT(std::max(plain.first, plain.second), 2 * std::min(plain.first, plain.second));
    EXPECT_EQ(plain.first > plain.second, inverse.first < inverse.second);

    TPatternXmasStar kinds;
    kinds.SetSternArten(true, false, true);
    EXPECT_EQ(kinds.SternArten(), (TPatternWeihSternTypen{pwtWeihnachts, pwtAbgerundet}));
}

TEST(PatternXmasStarTest, HostileSettingsFinishQuicklyAndPlaceWhatTheyCan)
{
    struct Case
    {
        // Name labels a failure, Set applies the extreme setting, and Stars tells whether
        // placement in Rect should yield at least one star.
        const char* Name;
        std::function<void(TPatternXmasStar&)> Set;
        TGPRectF Rect;
        bool Stars;
    };
    const std::vector<Case> cases = {
        {"count of 2^31 - 1", [](TPatternXmasStar& p) { p.SetAnzahlSterne(std::numeric_limits<int32_t>::max()); },
         TGPRectF{0, 0, 600, 400}, true},
        {"no kinds", [](TPatternXmasStar& p) { p.SetSternArten(false, false, false); }, TGPRectF{0, 0, 600, 400},
         false},
        {"huge rectangle", [](TPatternXmasStar&) {}, TGPRectF{0, 0, 1e6f, 1e6f}, false},
        {"point count of 2^31 - 1",
         [](TPatternXmasStar& p) {
             p.Konk()->SpitzenMin = p.Konk()->SpitzenMax = std::numeric_limits<int32_t>::max();
         },
         TGPRectF{0, 0, 600, 400}, true},
    };
    for (const Case& c : cases) {
        auto p = Scatter(20, true);
        c.Set(*p);
        // Taken before placing and compared afterwards: any limit put on a count or a point number
        // while placing must not leak into the settings that are written.
        const QByteArray bytes = WrittenPattern(*p);
        const auto start = std::chrono::steady_clock::now();
        Place(*p, c.Rect);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.Name;
        EXPECT_EQ(!p->RandomStars().empty(), c.Stars) << c.Name;
        // The bound matters for the count of 2^31 - 1, where the setting alone would allow far
        // more stars.
        EXPECT_LE(int32_t(p->RandomStars().size()), TPatternXmasStar::MaxStars) << c.Name;
        EXPECT_EQ(WrittenPattern(*p), bytes) << c.Name;
    }
}

} // namespace PatternXmasStarTest
