// The drawing layer's shared objects, the editing pens and the registered forms, for every test of
// the binary.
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
        // Tests that ask the catalogue before they build a shape find it filled.
        OutlineEnsureGeometricForms();
    }
    void TearDown() override
    {
        FinalizeShapeModel();
        FinalizeGdiPStuff();
    }
};

const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new TShapeEnvironment);

} // namespace
