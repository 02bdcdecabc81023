/*
 * Checks how page places are laid out for a page count, a current page and a width, and how the
 * pager control reacts to its setters. PagerLayout returns a plain list, which Kinds turns into a
 * short text for comparison. Page indexes count from 0, while the texts show them from 1.
 */
#include "variables/ui/Pager.h"

#include <gtest/gtest.h>

namespace PagerTest {

namespace {

using K = TPagerPlace;

QString Kinds(const std::vector<TPagerPlace>& Places)
{
    // Indexed by P.Kind, so the order here has to match the enumerators; reordering one side alone
    // mislabels the places.
    static const char* const Names[] = {"|<", "<", "p", "*", "..L", "..R", ">", ">|"};
    QStringList S;
    for (const TPagerPlace& P : Places)
        S << QString::fromLatin1(Names[P.Kind]) + (P.Kind == K::pkPage || P.Kind == K::pkCurrent
                                                        ? QString::number(P.Page + 1)
                                                        : QString());
    return S.join(QLatin1Char(' '));
}

TEST(Pager, PlacesFollowPagesIndexAndWidth)
{
    struct TCase
    {
        const char* Name;
        int32_t Pages, Index, Width;
        const char* Kinds;
    };
    // In the last row 8 * 30 leaves room for eight places: four for navigation, one jump and three
    // pages. Zero pages and one page give no places at all.
    const TCase Cases[] = {
        {"no page", 0, 0, 600, ""},
        {"one page", 1, 0, 600, ""},
        // 50 records: two pages, only previous and next.
        {"two pages", 2, 0, 600, "< *1 p2 >"},
        {"three pages, the middle one", 3, 1, 600, "|< < p1 *2 p3 > >|"},
        {"many pages near the start", 40, 2, 600, "|< < p1 p2 *3 p4 p5 p6 p7 p8 p9 ..R > >|"},
        {"many pages near the end", 40, 38, 600, "|< < ..L p32 p33 p34 p35 p36 p37 p38 *39 p40 > >|"},
        {"narrow: the places that fit", 40, 0, 8 * 30, "|< < *1 p2 p3 ..R > >|"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Kinds(PagerLayout(C.Pages, C.Index, C.Width, 30)), QString::fromLatin1(C.Kinds));
    }
}

TEST(Pager, ThreePagesAreCentredAndStepThroughTheirPages)
{
    // 3 pages: 4 navigation places and 3 page places of 30 on 600: margin (600 - 210) / 2.
    const auto P = PagerLayout(3, 0, 600, 30);
    ASSERT_EQ(P.size(), 7u);
    EXPECT_EQ(P[0].X, 195);
    for (size_t I = 1; I < P.size(); ++I)
        EXPECT_EQ(P[I].X, P[I - 1].X + 30);
    // Nothing lies before the first page, so first and previous are off; next leads to index 1 and
    // last to index 2.
    EXPECT_FALSE(P[0].Enabled);
    EXPECT_FALSE(P[1].Enabled);
    EXPECT_TRUE(P[5].Enabled);
    EXPECT_EQ(P[5].Page, 1);
    EXPECT_EQ(P[6].Page, 2);
}

TEST(Pager, ManyPagesShowTenPlacesWithJumpsOnBothSides)
{
    // 120 pages, page 51 current: the window 47 .. 54 between the two "..." places.
    EXPECT_EQ(PagerButtonWidth(120), 34);
    const auto P = PagerLayout(120, 50, 800, 34);
    EXPECT_EQ(Kinds(P), QStringLiteral("|< < ..L p47 p48 p49 p50 *51 p52 p53 p54 ..R > >|"));
    ASSERT_EQ(P.size(), 14u);
    // Left: from max(1, 46 - 10 + 3) = 39, target 39 + 5 - 2 = 42, hint 39…46.
    EXPECT_EQ(P[2].Page, 42);
    EXPECT_EQ(P[2].Hint, QStringLiteral("39\u202646"));
    // Right: from 46 + 10 - 2 = 54 to 54 + 10 - 3 = 61, target 57.
    EXPECT_EQ(P[11].Page, 57);
    EXPECT_EQ(P[11].Hint, QStringLiteral("54\u202661"));
    EXPECT_EQ(PagerButtonWidth(99), 30);
    EXPECT_EQ(PagerButtonWidth(1000), 38);
}

TEST(Pager, TheControlFollowsItsPages)
{
    TPager Pager;
    Pager.resize(600, 30);
    int32_t Changes = 0;
    Pager.OnChange = [&](QObject*) { ++Changes; };
    Pager.SetPages(3);
    EXPECT_EQ(Changes, 1);
    // Index 7 is cut to the last page, 2, and counts as one change. Setting 2 again changes
    // nothing and so is not reported.
    Pager.SetPageIndex(7);
    EXPECT_EQ(Pager.PageIndex(), 2);
    EXPECT_EQ(Changes, 2);
    Pager.SetPageIndex(2);
    EXPECT_EQ(Changes, 2);
    // One page needs no places, and the old index 2 is no longer valid, so it falls back to 0.
    Pager.SetPages(1);
    EXPECT_TRUE(Pager.Places().empty());
    EXPECT_EQ(Pager.PageIndex(), 0);
}

} // namespace

} // namespace PagerTest
