/*
 * Tests TRahmenInfos, a frame made of a form and a list of lines, each with a thickness and a gap.
 * Widths and rectangles follow from summing the lines, and the paths are cached until a line
 * changes or a caller asks for a rebuild. Drawing goes to a small bitmap whose painted pixels are
 * counted. The remaining tests cover edits to the line list, copies that outlive their source, and
 * records in the current and an older layout.
 */
#include "TestSupport.h"

#include "fields/RahmenLinie.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <memory>

namespace RahmenInfosTest {

namespace {

void ExpectRect(const TGPRectF& r, float x, float y, float w, float h)
{
    EXPECT_FLOAT_EQ(r.X, x);
    EXPECT_FLOAT_EQ(r.Y, y);
    EXPECT_FLOAT_EQ(r.Width, w);
    EXPECT_FLOAT_EQ(r.Height, h);
}

QByteArray Written(const TRahmenInfos& f)
{
    return WrittenBytes([&](TWriter& w) { f.Write(w); });
}

class RahmenInfos : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    // Must stand before the graphics object, which draws into it: members are constructed in this
    // order and destroyed in reverse.
    TGPBitmap Bitmap{220, 120, PixelFormat32bppARGB};
    TGPGraphics G{&Bitmap};

    int Ink()
    {
        int n = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 220; ++x) {
                ARGB c = 0;
                Bitmap.GetPixel(x, y, c);
                // Counts pixels whose alpha isn't 0, whatever their colour. Nothing clears the
                // bitmap, so ink adds up over the draws of one test.
                n += (c >> 24) != 0;
            }
        return n;
    }
};

TEST_F(RahmenInfos, WidthsAndRectangles)
{
    const TGPRectF R{0, 0, 100, 100};
    TRahmenInfos one(0xFF000000u, 2, 5);
    EXPECT_FLOAT_EQ(one.Breite(), 7);
    // The outer rectangle runs along the middle of the line, half of 2 in from the edge. The inner
    // one lies the thickness plus half of it inside, 2 + 1 = 3; with the flag false it is the full
    // rectangle.
    ExpectRect(one.GetOuterRect(R), 1, 1, 98, 98);
    ExpectRect(one.GetInnerRect(R, true), 3, 3, 94, 94);
    ExpectRect(one.GetInnerRect(R, false), 0, 0, 100, 100);

    TRahmenInfos three(0xFF000000u, 2, 5);
    three.Add(0xFF000000u, 4, 5);
    three.Add(0xFF000000u, 2, 5);
    // Thicknesses and gaps add up to 7 + 9 + 7 = 23. The inner rectangle leaves out the last gap
    // but adds half the last line: 18 + 1 = 19 per side, so 62 remain.
    EXPECT_FLOAT_EQ(three.Breite(), 23);
    ExpectRect(three.GetInnerRect(R, true), 19, 19, 62, 62);

    // Switching the lines off keeps them in the list but makes the frame count as having no width,
    // and drawing then returns the full rectangle.
    three.SetLinienAnz(false);
    EXPECT_FLOAT_EQ(three.Breite(), 0);
    ExpectRect(three.GetOuterRect(R), 0, 0, 100, 100);
    TGPRectF inner;
    three.Draw(&G, R, inner, true, true);
    ExpectRect(inner, 0, 0, 100, 100);
    EXPECT_EQ(Ink(), 0);

    // an ellipse frame: the fill rectangle reaches half the last line into its gap
    TRahmenInfos ellipse(ftEllipse, 0xFF000000u, 4);
    ellipse.First()->SetAbstand(6);
    ellipse.Draw(&G, TGPRectF{0, 0, 200, 100}, inner, true, true);
    ExpectRect(inner, 6, 6, 188, 88);
    // With the first flag false the gap counts in full: 4 + 6 = 10 per side, leaving 180 x 80.
    ellipse.Draw(&G, TGPRectF{0, 0, 200, 100}, inner, false, true);
    ExpectRect(inner, 10, 10, 180, 80);
    EXPECT_GT(Ink(), 0);
}

TEST_F(RahmenInfos, PathsOfOneAndOfSeveralLines)
{
    const TGPRectF R{0, 0, 200, 100};
    for (TFormTyp kind : {ftRechteck, ftEllipse, ftStern}) {
        SCOPED_TRACE(kind);
        TRahmenInfos one(kind, 0xFF000000u, 4);
        const TGPGraphicsPath* outer = one.GetOuterPath(R, true);
        ASSERT_GT(outer->GetPointCount(), 0);
        // a cleared read rebuilds the paths, so the outer one is copied first
        const QPainterPath outerShape = gdip::ToPainterPath(gdip::GeometryOf(*outer));
        const TGPGraphicsPath* inner = one.GetInnerPath(R, true);
        // A single line without a gap has nothing between its outer and inner edge paths, so the
        // two must match.
        EXPECT_EQ(gdip::ToPainterPath(gdip::GeometryOf(*inner)), outerShape);

        TRahmenInfos two(kind, 0xFF000000u, 4);
        two.First()->SetAbstand(6);
        // The first line takes 4 + 6 = 10 and this one 2 + 3 = 5, so the inner rectangle starts at
        // 15 and measures 200 - 30 by 100 - 30.
        two.Add(0xFF000000u, 2, 3);
        TGPRectF innerRect;
        const TGPGraphicsPath* p = two.GetInnerPath(R, innerRect, true);
        // R shrunk by the first line's width, then by the last line's
        ExpectRect(innerRect, 15, 15, 170, 70);
        TGPRectF b;
        p->GetBounds(&b);
        // The inner path runs 10 in from the edge, after the first line and its gap; 0.1 is left
        // for rounding.
        EXPECT_GE(b.X, 9.9f);
        EXPECT_LE(b.X + b.Width, 190.1f);
        // a cached inner path leaves the rectangle as it was
        TGPRectF untouched{1, 2, 3, 4};
        two.GetInnerPath(R, untouched, false);
        ExpectRect(untouched, 1, 2, 3, 4);
    }
}

TEST_F(RahmenInfos, AFrameWithoutLines)
{
    const TGPRectF R{10, 10, 200, 100};
    TRahmenInfos none(ftStern);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.First(), nullptr);
    EXPECT_FLOAT_EQ(none.Breite(), 0);
    TGPRectF inner;
    none.Draw(&G, R, inner, true, true);
    ExpectRect(inner, 10, 10, 200, 100);
    EXPECT_EQ(Ink(), 0);
    // Clipping and drawing a path have no line to work with here and must still run through
    // without leaving ink.
    none.Clip(&G, R);
    none.Draw(&G, none.GetFormPath());
    TGPGraphicsPath star;
    // Without lines nothing shifts the edges, so the outer and inner paths must equal the plain
    // outline of the form.
    none.Form()->CreateFormPath(&star, R, R);
    const QPainterPath expected = gdip::ToPainterPath(gdip::GeometryOf(star));
    for (const TGPGraphicsPath* p : {none.GetOuterPath(R, true), none.GetInnerPath(R, true)})
        EXPECT_EQ(gdip::ToPainterPath(gdip::GeometryOf(*p)), expected);
    EXPECT_EQ(Ink(), 0);
}

TEST_F(RahmenInfos, LineListAndCopies)
{
    auto frame = std::make_unique<TRahmenInfos>(0xFF000000u, 1, 0);
    frame->Add(0xFF000000u, 2, 0);
    frame->Add(0xFF000000u, 3, 0);
    // Delete also moves the index to a line that still exists: removing the last of three gives 1,
    // removing the first of two stays at 0, and removing the only line gives -1.
    int32_t idx = 2;
    frame->Delete(idx);
    EXPECT_EQ(idx, 1);
    EXPECT_FLOAT_EQ(frame->Last()->Dicke(), 2);
    idx = 0;
    frame->Delete(idx);
    EXPECT_EQ(idx, 0);
    frame->Delete(idx);
    EXPECT_EQ(idx, -1);
    const auto stray = std::make_unique<TRLinienInfo>(frame.get(), 0, 1, 0);
    // The list is empty by now, so both calls name positions that don't exist. The line stays with
    // its unique_ptr, as the failed insert doesn't take it.
    EXPECT_THROW(frame->Insert(3, stray.get()), Exception);
    EXPECT_THROW(frame->MoveLinie(0, 1), Exception);

    frame->Add(0xFF000000u, 2, 1);
    frame->Add(rletRund, 0xFF000000u, 3, 1, 12);
    frame->MoveLinie(1, 0);
    EXPECT_EQ(frame->First()->Typ(), rletRund);
    TRahmenInfos copy(frame.get());
    // The source goes away before the copy is looked at, so the copy needs lines of its own that
    // name it as their parent.
    frame.reset();
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.First()->Parent(), &copy);
    copy.GetOuterPath(TGPRectF{0, 0, 50, 50}, true);
    ASSERT_NE(copy.OuterPath(), nullptr);
    // Shows that a copied line reports to the new frame: the path built just before is dropped.
    copy.First()->SetDicke(7);
    EXPECT_EQ(copy.OuterPath(), nullptr);
}

TEST_F(RahmenInfos, Records)
{
    TRahmenInfos frame(ftKissen, 0x80FF0000u, 2, 3, 10, -5, 0, 4);
    frame.Add(rletKonkavRund2, 0xFF00FF00u, 1.5f, 0.25f, 9);
    frame.SetLinienAnz(false);
    const QByteArray bytes = Written(frame);
    TRahmenInfos back(ftRechteck);
    EXPECT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { back.Read(r); }));
    EXPECT_EQ(Hex(Written(back)), Hex(bytes));
    EXPECT_FALSE(back.LinienAnz());
    // The bulges are the last four constructor values; the first is read back here and the third
    // below, so their order isn't clockwise.
    EXPECT_FLOAT_EQ(back.AusbuchtungO(), 10);
    EXPECT_FLOAT_EQ(back.AusbuchtungR(), 0);
    // as the reading constructor expects it: a form record before the frame record
    const QByteArray twice = WrittenBytes([&](TWriter& w) { frame.Form()->Write(w); }) + bytes;
    std::unique_ptr<TRahmenInfos> read;
    EXPECT_TRUE(ReadBytesAt(twice, CurrentFileVersion, [&](TReader& r) { read = std::make_unique<TRahmenInfos>(r); }));
    EXPECT_EQ(Hex(Written(*read)), Hex(bytes));

    // version 32: no form record, no flag; old line records; reading replaces the lines
    const QByteArray old = WrittenBytes([](TWriter& w) {
        // The line count comes first. The colour holds red in its low byte and the final 128
        // becomes the alpha, so the line reads back as 0x80FF0000.
        w.WriteInteger(1);
        w.WriteInteger(0x0000FF);
        w.WriteInteger(3);
        w.WriteInteger(4);
        w.WriteInteger(2);
        w.WriteInteger(8);
        w.WriteInteger(128);
    });
    EXPECT_TRUE(ReadBytesAt(old, 32, [&](TReader& r) { back.Read(r); }));
    ASSERT_EQ(back.Count(), 1);
    // This was false before reading, so the older layout, which lacks the flag, must set it rather
    // than leave it alone.
    EXPECT_TRUE(back.LinienAnz());
    EXPECT_TRUE(back.Form()->Alt6EckForm());
    EXPECT_EQ(back.First()->Farbe(), 0x80FF0000u);
    // a count of 0 or below leaves no lines
    const QByteArray empty = WrittenBytes([](TWriter& w) { w.WriteInteger(-3); });
    EXPECT_TRUE(ReadBytesAt(empty, 32, [&](TReader& r) { back.Read(r); }));
    EXPECT_EQ(back.Count(), 0);
}

TEST_F(RahmenInfos, RoundedCornersNarrowTheWidth)
{
    TRahmenInfos frame(ftRoundRect);
    TRundungenInfos& r = frame.Form()->Rundungen();
    r.SetRundungG(true);
    r.SetRundungA(40);
    r.SetEckeUL(true);
    r.SetEckeUR(true);
    TGPRectF rect{0, 0, 100, 50};
    // Changes the rectangle in place and takes 10 off each side of the width; the height stays.
    frame.AdjustWidth(rect);
    ExpectRect(rect, 10, 0, 80, 50);
    frame.Form()->SetForm(ftEllipse);
    // The rounding values are still set, but an ellipse doesn't use them. The rectangle goes in
    // already narrowed, so a second reduction would show.
    frame.AdjustWidth(rect);
    ExpectRect(rect, 10, 0, 80, 50);
}

} // namespace

} // namespace RahmenInfosTest
