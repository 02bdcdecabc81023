#include "shapes/GdiPExtDraw.h"

#include <gtest/gtest.h>

TEST(ShapeParts, Placeholder)
{
    TGPPolyLinePart line({0, 0}, {1, 1}, nullptr);
    EXPECT_EQ(line.PartType(), pptLine);
}
