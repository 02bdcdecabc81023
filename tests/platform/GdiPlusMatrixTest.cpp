/*
 * Checks the matrix class by mapping single points and comparing coordinates, covering the order
 * of operations, rotation direction, rectangle mapping, inversion and status reporting.
 */
#include "platform/gdiplus/GdiPlusBase.h"

#include <gtest/gtest.h>

namespace GdiPlusMatrixTest {

namespace {

TGPPointF Map(const TGPMatrix& m, TGPPointF p)
{
    m.TransformPoints(&p);
    return p;
}

TEST(GdiPlusMatrix, PrependActsFirstAppendActsLast)
{
    TGPMatrix pre;
    pre.Translate(10, 0);
    // (1, 1) becomes (2, 2), then (12, 2). Appending gives (11, 1), then (22, 2).
    pre.Scale(2, 2); // prepend: scale first, then translate
    TGPPointF p = Map(pre, {1, 1});
    EXPECT_FLOAT_EQ(p.X, 12);
    EXPECT_FLOAT_EQ(p.Y, 2);

    TGPMatrix app;
    app.Translate(10, 0);
    app.Scale(2, 2, MatrixOrderAppend); // translate first, then scale
    p = Map(app, {1, 1});
    EXPECT_FLOAT_EQ(p.X, 22);
    EXPECT_FLOAT_EQ(p.Y, 2);
}

TEST(GdiPlusMatrix, PositiveAnglesTurnClockwiseOnYDownPage)
{
    TGPMatrix m;
    m.Rotate(90);
    const TGPPointF p = Map(m, {1, 0});
    EXPECT_NEAR(p.X, 0, 1e-6);
    EXPECT_NEAR(p.Y, 1, 1e-6);

    TGPMatrix at;
    at.RotateAt(180, {5, 5});
    const TGPPointF q = Map(at, {6, 5});
    EXPECT_NEAR(q.X, 4, 1e-5);
    EXPECT_NEAR(q.Y, 5, 1e-5);
}

TEST(GdiPlusMatrix, RectToParallelogramAndInvert)
{
    const TGPPointF plg[3] = {{100, 50}, {300, 50}, {100, 150}};
    // The 10 x 10 square is scaled by 20 and 10 and moved to (100, 50), so (10, 10) maps to (300,
    // 150).
    TGPMatrix m(TGPRectF{0, 0, 10, 10}, plg);
    TGPPointF p = Map(m, {10, 10});
    EXPECT_FLOAT_EQ(p.X, 300);
    EXPECT_FLOAT_EQ(p.Y, 150);
    ASSERT_EQ(m.Invert(), Ok);
    p = Map(m, {300, 150});
    EXPECT_NEAR(p.X, 10, 1e-4);
    EXPECT_NEAR(p.Y, 10, 1e-4);

    // The linear part is all zero, so no inverse exists.
    TGPMatrix singular(0, 0, 0, 0, 1, 1);
    EXPECT_EQ(singular.Invert(), InvalidParameter);
    EXPECT_EQ(singular.GetLastStatus(), InvalidParameter);
    // Reading the status resets it, so the second read gives Ok.
    EXPECT_EQ(singular.GetLastStatus(), Ok);
}

} // namespace

} // namespace GdiPlusMatrixTest
