// The single-outline forms from the aeroplanes to the lenses: their facts from the form tables,
// the given and derived outlines, the computed coordinates and the drawn stars and flowers.
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

namespace planes_to_lenses {

TEST(PlanesToLenses, EverySoundEntry)
{
    for (int32_t f : RegisteredCatalogueForms())
        if ((f >= 304 && f <= 337) || f >= 382) {
            EXPECT_EQ(CatalogueEntryError(f), QString()) << f;
        }
}

} // namespace planes_to_lenses
