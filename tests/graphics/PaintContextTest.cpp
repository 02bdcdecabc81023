/*
 * Runs the label counters of TPaintContext through tables of start, end and step, comparing all
 * four after each advance, and then resets them. Only the first counter varies; the others have
 * step 0 and must keep their 7 until the reset.
 */
#include "graphics/PaintContext.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Each counter on its own: past the end in the direction of the step, or past 32 bits, it restarts.
TEST(PaintContext, CountersStepAndRestart)
{
    const struct
    {
        int32_t Stand, Start, Ende, Schritt;
        // Expected values after successive calls. In the second row -3 - 2 = -5 passes the end
        // going down, so the counter returns to 5; step 0 stays at 4 although the end is 0.
        std::vector<int32_t> Folge;
    } Faelle[] = {
        {1, 1, 3, 1, {2, 3, 1, 2}},
        {5, 5, -3, -2, {3, 1, -1, -3, 5}},
        {4, 4, 0, 0, {4, 4}},
        {2147483646, 10, 2147483647, 1, {2147483647, 10}},
        {-2147483647, 10, 2147483647, -5, {10}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Stand);
        TPaintContext C;
        C.Zaehlerstand = {F.Stand, 7, 7, 7};
        C.Zaehlerstart[0] = F.Start;
        C.Zaehlerende[0] = F.Ende;
        C.Zaehlerschritt = {F.Schritt, 0, 0, 0};
        for (int32_t Soll : F.Folge) {
            C.ZaehlerNaechstesEtikett();
            EXPECT_EQ(C.Zaehlerstand, (std::array<int32_t, 4>{Soll, 7, 7, 7}));
        }
        C.ZaehlerZuruecksetzen();
        EXPECT_EQ(C.Zaehlerstand, (std::array<int32_t, 4>{F.Start, 1, 1, 1}));
    }
}

} // namespace
