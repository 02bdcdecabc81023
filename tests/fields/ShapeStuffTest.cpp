#include "TestSupport.h"

#include "fields/ShapeStuff.h"
#include "fills/CenterBlend.h"
#include "fills/PatternFills.h"
#include "foundation/Filer.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtShapeForms.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ShapeStuffTest {

namespace {

constexpr ARGB kWhite = 0xFFFFFFFFu;

struct TCanvas200
{
    TGPBitmap Bitmap{200, 200, PixelFormat32bppARGB};
    TMyGraphics Graphics{&Bitmap};
    TCanvas200() { Graphics.Clear(kWhite); }
    ARGB At(int X, int Y)
    {
        ARGB c = 0;
        Bitmap.GetPixel(X, Y, c);
        return c;
    }
    // Bounds of every pixel that is not white: left, top, right, bottom (inclusive).
    std::array<int, 4> Ink()
    {
        std::array<int, 4> b{200, 200, -1, -1};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (At(x, y) != kWhite) {
                    b[0] = std::min(b[0], x);
                    b[1] = std::min(b[1], y);
                    b[2] = std::max(b[2], x);
                    b[3] = std::max(b[3], y);
                }
        return b;
    }
};

bool Near(ARGB A, ARGB B, int Tol)
{
    for (int s : {0, 8, 16, 24})
        if (std::abs(int((A >> s) & 0xFF) - int((B >> s) & 0xFF)) > Tol)
            return false;
    return true;
}

TPatternFill Colours(std::initializer_list<ARGB> List)
{
    TPatternFill f;
    f.SetFillType(pftMultiColor);
    while (f.ColorCount() > 0)
        f.DeleteColor(0);
    for (ARGB c : List)
        f.AddColor(c);
    return f;
}

} // namespace

TEST(CenterBlend, FirstColourAtTheCentreOrWithReverseAtTheOutline)
{
    const ARGB red = 0xFFFF0000u, blue = 0xFF0000FFu;
    struct TCase
    {
        std::initializer_list<ARGB> List;
        bool Reverse;
        ARGB Centre, Edge; // kWhite: nothing painted
    };
    const TCase cases[] = {
        {{red, blue}, false, red, blue}, {{red, blue}, true, blue, red},
        {{red}, false, red, red},       {{}, false, kWhite, kWhite},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.List.size() << " reverse " << c.Reverse);
        TCanvas200 canvas;
        TPatternFill fill = Colours(c.List);
        TGPGraphicsPath path;
        path.AddRectangle(TGPRectF{20, 20, 160, 160});
        FillCenterBlend(&canvas.Graphics, &path, fill, c.Reverse);
        EXPECT_TRUE(Near(canvas.At(100, 100), c.Centre, 24)) << std::hex << canvas.At(100, 100);
        EXPECT_TRUE(Near(canvas.At(21, 100), c.Edge, 40)) << std::hex << canvas.At(21, 100);
    }
}

TEST(ShapeInfo, NewShapeAndAnotherFormKeepTheirValues)
{
    TShapeInfo s;
    EXPECT_EQ(s.ShapeForm(), esfKarteKaro1);
    EXPECT_FLOAT_EQ(s.Width(), 100);
    EXPECT_FLOAT_EQ(s.Height(), 100);
    EXPECT_FALSE(s.Line()->Used());
    EXPECT_EQ(s.Line()->Color(), 0xFF006400u);
    s.SetWidth(60);
    s.SetHeight(30);
    s.SetAngle(15);
    s.Line()->SetUsed(true);
    s.Fill()->SetFillType(pftMultiColor);
    s.SetShapeForm(TGPExtShapeForm(12));
    EXPECT_EQ(s.ShapeForm(), TGPExtShapeForm(12));
    EXPECT_FLOAT_EQ(s.Width(), 60);
    EXPECT_FLOAT_EQ(s.Height(), 30);
    EXPECT_FLOAT_EQ(s.Angle(), 15);
    EXPECT_TRUE(s.Line()->Used());
    EXPECT_EQ(s.Fill()->FillType(), pftMultiColor);

    // the record, on the default outline
    s.SetShapeForm(esfKarteKaro1);
    const QByteArray once = WrittenBytes([&](TWriter& w) { s.Write(w); });
    std::unique_ptr<TShapeInfo> back;
    EXPECT_TRUE(ReadBytesAt(once, CurrentFileVersion, [&](TReader& r) { back = std::make_unique<TShapeInfo>(r); }));
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { back->Write(w); }), once);
    TShapeInfo copy(*back);
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { copy.Write(w); }), once);
}

TEST(ShapeInfo, EveryPickedFormWritesBackItsBytes)
{
    std::vector<int32_t> changed;
    for (int32_t form = 1; form <= 438; ++form) {
        TShapeInfo s;
        s.SetShapeForm(esfEllipse);
        s.SetShapeForm(TGPExtShapeForm(form));
        const QByteArray once = WrittenBytes([&](TWriter& w) { s.Write(w); });
        std::unique_ptr<TShapeInfo> back;
        if (!ReadBytesAt(once, CurrentFileVersion, [&](TReader& r) { back = std::make_unique<TShapeInfo>(r); }) ||
            WrittenBytes([&](TWriter& w) { back->Write(w); }) != once)
            changed.push_back(form);
    }
    EXPECT_EQ(changed, std::vector<int32_t>{});
}

TEST(ShapeInfo, GreyDrawingIgnoresFillAndLine)
{
    TShapeInfo s;
    s.Line()->SetUsed(true);
    s.Line()->SetWidth(6);
    TCanvas200 canvas;
    s.Draw(&canvas.Graphics, TGPRectF{50, 50, 100, 100}, true);
    EXPECT_EQ(canvas.At(100, 100), 0xFFC0C0C0u);
    EXPECT_EQ(canvas.At(52, 100), 0xFFC0C0C0u);
    EXPECT_EQ(canvas.At(46, 100), kWhite);
}

TEST(ShapeInfo, RepeatedDrawingScalesAboutTheCellCentreAndTurnsClockwise)
{
    TShapeInfo s;
    s.SetWidth(100);
    s.SetHeight(40);
    TPatternFill* fill = s.Fill();
    fill->SetFillType(pftBlending);
    fill->BlendInfo()->SetFill(bfHorz);
    fill->BlendInfo()->SetColor1(0xFFFF0000u);
    fill->BlendInfo()->SetColor2(0xFF0000FFu);
    const TGPRectF cell{50, 50, 100, 100};
    s.BeginDrawing();
    TCanvas200 full, half, turned;
    s.Draw(&full.Graphics, cell, 1, 0);
    s.Draw(&half.Graphics, cell, 0.5f, 0);
    s.Draw(&turned.Graphics, cell, 1, 90);
    s.EndDrawing();
    const auto f = full.Ink(), h = half.Ink(), t = turned.Ink();
    // the diamond: its four corners touch the box, which keeps its own corners blank
    EXPECT_NEAR(f[2] - f[0], 100, 4);
    EXPECT_NEAR(f[3] - f[1], 40, 4);
    EXPECT_EQ(full.At(f[0] + 3, f[1] + 3), kWhite);
    EXPECT_EQ(full.At(f[2] - 3, f[3] - 3), kWhite);
    EXPECT_NE(full.At(100, 100), kWhite);
    EXPECT_NEAR(h[2] - h[0], 50, 4);
    EXPECT_NEAR(h[3] - h[1], 20, 4);
    EXPECT_NEAR((h[0] + h[2]) / 2.0, 100, 1.5);
    EXPECT_NEAR((h[1] + h[3]) / 2.0, 100, 1.5);
    // the gradient keeps its full element: the small symbol shows the colours the full one has there
    EXPECT_TRUE(Near(half.At(h[0] + 1, 100), full.At(h[0] + 1, 100), 8));
    EXPECT_FALSE(Near(half.At(h[0] + 1, 100), full.At(f[0] + 1, 100), 30));
    // a quarter turn clockwise stands the symbol up, its left end at the top
    EXPECT_NEAR(t[2] - t[0], 40, 4);
    EXPECT_NEAR(t[3] - t[1], 100, 4);
    EXPECT_TRUE(Near(turned.At(100, t[1] + 1), full.At(f[0] + 1, 100), 12));
}

} // namespace ShapeStuffTest
