// The drawing layer's shared objects and the editing pens, for every test of the binary.
#include "graphics/GdiPStuff_Engine.h"
#include "shapes/GdiPExtDraw.h"

#include <gtest/gtest.h>

namespace {

class TShapeEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        InitializeGdiPStuff();
        InitializeShapeModel();
    }
    void TearDown() override
    {
        FinalizeShapeModel();
        FinalizeGdiPStuff();
    }
};

const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new TShapeEnvironment);

} // namespace
