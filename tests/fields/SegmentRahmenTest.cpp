// The segmented frame: cutting the picture, the cut setters' sum and limit rules, the turned
// segments, drawing, hit tests, section names, the transparent area and the cut samples.
#include "fields/SegmentRahmen.h"

#include "TestPictures.h"

#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageCache.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace SegmentRahmenTest {

namespace {

// Goes through an in-memory PNG so that the picture enters as encoded data. PNG is lossless, which
// the pixel-exact comparisons below rely on. The section is set to the full image before the
// output bitmap is prepared. The caller owns the result and hands the frame a plain pointer.
std::unique_ptr<TImageInfos> PictureOf(const QImage& Image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    auto p = std::make_unique<TImageInfos>();
    p->OriginalBild()->SetMemImage(buffer.data());
    p->OriginalBild()->SetAusschnitt(TRect{0, 0, Image.width(), Image.height()});
    p->PrepareOutBitmap(false);
    return p;
}

// The three channels differ clearly, so swapped channels would show, and the colour is far from
// the placeholder grey and from the white background.
std::unique_ptr<TImageInfos> PlainPicture(int W, int H)
{
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(qRgb(200, 100, 50));
    return PictureOf(image);
}

QImage Pixels(const TGPBitmap* Bitmap)
{
    return gdip::ImagePixels(*Bitmap);
}

// Takes width and height, not right and bottom. The tolerance is there because cuts are float
// fractions multiplied by the picture's size.
void ExpectRect(const TGPRectF& R, float X, float Y, float W, float H)
{
    EXPECT_NEAR(R.X, X, 0.01);
    EXPECT_NEAR(R.Y, Y, 0.01);
    EXPECT_NEAR(R.Width, W, 0.01);
    EXPECT_NEAR(R.Height, H, 0.01);
}

// Compares the colour channels one by one and ignores alpha; transparency has to be checked
// separately with qAlpha.
bool Near(QRgb A, QRgb B, int Tolerance = 12)
{
    return std::abs(qRed(A) - qRed(B)) <= Tolerance && std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
           std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
}

class SegmentRahmen : public ::testing::Test
{
protected:
    // The segment setup comes after the general graphics setup, and the teardown runs in the
    // opposite order.
    static void SetUpTestSuite()
    {
        InitializeGdiPStuff();
        InitializeSegmentRahmen();
    }
    static void TearDownTestSuite()
    {
        FinalizeSegmentRahmen();
        FinalizeGdiPStuff();
    }
    // Empties the shared image cache after each test, so that no entry of one test's picture is
    // found by the next.
    void TearDown() override { ImageCache().Clear(); }
};

} // namespace

// On a 1000-pixel picture a share of 0.15 reads directly as 150 pixels. The columns are checked
// for several kinds of cut, then the rows and the sections assigned to the segments.
TEST_F(SegmentRahmen, CutsThePictureAsItsSettingsSay)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TSegmentRahmen&)> Set;
        // x and width of the columns 0 … 4 on a 1000-pixel picture (width 0: not produced)
        float Cols[5][2];
    };
    // A symmetric cut is worked out from A. With A = 0.15 the default middle is 1 - 2 * 0.15 =
    // 0.7; ABCD halves that into 0.35 each; A_BC_D first takes a gap of 0.05 on either side, which
    // leaves 0.5 - 0.15 - 0.05 = 0.3 for B, starting at 200. Unused slots keep width 0, and the
    // last part stays in slot 4.
    const TCase cases[] = {
        {"defaults", [](TSegmentRahmen&) {}, {{0, 150}, {0, 0}, {150, 700}, {0, 0}, {850, 150}}},
        {"halves whatever A held",
         [](TSegmentRahmen& f) {
             // A is changed before the switch to AB, so the 500 pixels show that halves replace an
             // earlier value.
             f.SetColA(0.3f);
             f.SetHorzAufteilung(srqaAB);
         },
         {{0, 500}, {0, 0}, {0, 0}, {0, 0}, {500, 500}}},
        {"A_BC_D", [](TSegmentRahmen& f) { f.SetHorzAufteilung(srqaA_BC_D); },
         {{0, 150}, {200, 300}, {0, 0}, {500, 300}, {850, 150}}},
        {"ABCD", [](TSegmentRahmen& f) { f.SetHorzAufteilung(srqaABCD); },
         {{0, 150}, {150, 350}, {0, 0}, {500, 350}, {850, 150}}},
        {"A_B_C_D_E",
         [](TSegmentRahmen& f) { f.SetHorzAufteilung(srqaA_B_C_D_E); },
         // B = 0.35 × 0.4, g2 0.05, C = 1 − 2 × 0.39
         {{0, 150}, {200, 140}, {390, 220}, {660, 140}, {850, 150}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSegmentRahmen f;
        auto pic = PlainPicture(1000, 500);
        // The picture is set before the settings are changed, so the source rectangles have to be
        // recalculated by the setters.
        f.SetImageInfos(pic.get());
        c.Set(f);
        for (size_t col = 0; col < 5; ++col) {
            // The first index is the column, the second the row; row 0 is enough here because the
            // columns run through the full height.
            const TGPRectF& r = f.SourceRects()[col][0];
            EXPECT_NEAR(r.X, c.Cols[col][0], 0.05) << col;
            EXPECT_NEAR(r.Width, c.Cols[col][1], 0.05) << col;
        }
    }

    // rows and the sections the segments take
    TSegmentRahmen f;
    auto pic = PlainPicture(1000, 500);
    f.SetImageInfos(pic.get());
    // Column 0, row 2, the middle of the left side. Of 500 pixels in height the corners take 0.15
    // * 500 = 75 and the middle the remaining 350.
    ExpectRect(f.SourceRects()[0][2], 0, 75, 150, 350);
    ExpectRect(f.SourceRects()[4][4], 850, 425, 150, 75);
    ExpectRect(f.TopSegments()[1]->ClipRect(), 150, 0, 700, 75);
    ExpectRect(f.BottomSegments()[1]->ClipRect(), 150, 425, 700, 75);
    ExpectRect(f.LeftSegments()[1]->ClipRect(), 0, 75, 150, 350);
    ExpectRect(f.RightSegments()[1]->ClipRect(), 850, 75, 150, 350);
    ExpectRect(f.CornerBR()->ClipRect(), 850, 425, 150, 75);
    // near segments of a 3-cut lie in cells that are not produced
    ExpectRect(f.TopSegments()[0]->ClipRect(), 0, 0, 0, 0);
    // A corner without a section has an empty clip rectangle, not the one it had before.
    f.CornerTR()->SetCornerSection(srcsNone);
    ExpectRect(f.CornerTR()->ClipRect(), 0, 0, 0, 0);
}

TEST_F(SegmentRahmen, SettersHoldTheLimitsAndKeepEachAxisSummingToOne)
{
    TSegmentRahmen f;
    // A is limited to 0.01 up to 0.4, so 0.5 becomes 0.4 and C gets the remaining 1 - 2 * 0.4 =
    // 0.2.
    f.SetColA(0.5f);
    EXPECT_FLOAT_EQ(f.ColA(), 0.4f);
    EXPECT_NEAR(f.ColC(), 0.2f, 1e-6);
    f.SetColA(0.001f);
    EXPECT_FLOAT_EQ(f.ColA(), 0.01f);
    f.SetHorzAufteilung(srqaAB);
    EXPECT_FLOAT_EQ(f.ColA(), 0.5f) << "AB reads halves";
    f.SetColA(0.2f);
    EXPECT_FLOAT_EQ(f.ColA(), 0.5f) << "ignored for AB";

    // from A = 0.4 into every kind: no negative part, each axis sums to 1
    auto Sum = [](const TSegmentRahmen& r) {
        // The cut is mirrored at the centre: A, B and the two outer gaps count twice, while C and
        // the gap g3 lie on the centre and count once.
        const float A = r.RowA(), B = r.RowB(), C = r.RowC(), g1 = r.VGap1(), g2 = r.VGap2(), g3 = r.VGap3();
        switch (r.VertAufteilung()) {
        case srqaAB:
            return 2 * A;
        case srqaABC:
            return 2 * A + C;
        case srqaABCD:
            return 2 * A + 2 * B;
        case srqaABCDE:
            return 2 * A + 2 * B + C;
        case srqaA_BC_D:
            return 2 * A + 2 * g1 + 2 * B;
        case srqaA_B_C_D:
            return 2 * A + 2 * g1 + 2 * B + g3;
        case srqaA_B_C_D_E:
            return 2 * A + 2 * g1 + 2 * B + 2 * g2 + C;
        }
        // Reached only for a value outside the listed kinds; 0 then fails the check against 1.
        return 0.0f;
    };
    // Walks the kinds as integers, so the enumerators have to stay consecutive. The comparisons
    // with srqaABCD and srqaA_BC_D further down also depend on their order.
    for (int k = srqaAB; k <= srqaA_B_C_D_E; ++k) {
        SCOPED_TRACE(k);
        TSegmentRahmen r;
        // A starts at its upper limit, which leaves the other parts the least room: only 0.2
        // remains for everything between the two outer parts.
        r.SetRowA(0.4f);
        ASSERT_FLOAT_EQ(r.RowA(), 0.4f);
        r.SetVertAufteilung(TSRQuellAufteilung(k));
        EXPECT_NEAR(Sum(r), 1.0f, 1e-5);
        for (float part : {r.RowA(), r.RowC(), r.VGap1(), r.VGap2(), r.VGap3()})
            EXPECT_GE(part, 0.0f);
        if (k >= srqaABCD) {
            EXPECT_GT(r.RowB(), 0.0f);
        }
        // the lines a kind offers keep the sum when dragged, also past their neighbours
        const bool lineB = k == srqaABCDE || k == srqaA_B_C_D || k == srqaA_B_C_D_E;
        const bool gap1 = k >= srqaA_BC_D;
        // The parts are not reset between positions. Each drag starts from what the last one left,
        // so the limits are also tried from narrow layouts.
        for (float pos : {0.3f, 0.02f, 0.48f}) {
            if (lineB)
                r.SetRowB(pos);
            if (gap1)
                r.SetVGap1(pos);
            if (k == srqaA_B_C_D_E)
                r.SetVGap2(pos);
            EXPECT_NEAR(Sum(r), 1.0f, 1e-5) << pos;
            if (k >= srqaABCD) {
                EXPECT_GT(r.RowB(), 0.0f) << pos;
            }
        }
    }
}

TEST_F(SegmentRahmen, RotateFlipTableTurnsClockwiseThenMirrors)
{
    // a 20 × 30 picture whose top-left 2 × 3 section has six distinct pixels
    QImage image(20, 30, QImage::Format_ARGB32);
    image.fill(qRgb(255, 255, 255));
    // Red tells the column and green the row, so no two of the six pixels are equal and a wrong
    // turn cannot go unnoticed.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, qRgb(40 * (x + 1), 30 * (y + 1), 10 + 50 * (x + 2 * y)));
    const QImage block = image.copy(0, 0, 2, 3);
    TSegmentRahmen f;
    auto pic = PictureOf(image);
    f.SetImageInfos(pic.get());
    // 0.1 of 20 and of 30 pixels gives a section of exactly 2 × 3. It is not square, so a quarter
    // turn also has to change its size.
    f.SetColA(0.1f);
    f.SetRowA(0.1f);
    ExpectRect(f.CornerTL()->ClipRect(), 0, 0, 2, 3);

    // the oracle: turned clockwise pixel by pixel, then mirrored
    auto Oracle = [&](int Quarters, bool H, bool V) {
        QImage r = block;
        for (int q = 0; q < Quarters; ++q) {
            // Width and height change places. The new top-left pixel is the old bottom-left one:
            // for the 2 × 3 block, (0,0) reads from (0,2), which is a clockwise turn.
            QImage t(r.height(), r.width(), QImage::Format_ARGB32);
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x)
                    t.setPixel(x, y, r.pixel(y, r.height() - 1 - x));
            r = t;
        }
        return r.mirrored(H, V);
    };
    // Rows are quarter turns; columns are no mirroring, horizontal, vertical and both. GDI+ turns
    // first and mirrors afterwards, so a vertical flip equals 180 degrees with FlipX and both
    // flips equal 180 degrees alone. A turn of 90 with both flips is therefore 270 without any.
    const TRotateFlipType expected[4][4] = {
        {RotateNoneFlipNone, RotateNoneFlipX, Rotate180FlipX, Rotate180FlipNone},
        {Rotate90FlipNone, Rotate90FlipX, Rotate270FlipX, Rotate270FlipNone},
        {Rotate180FlipNone, Rotate180FlipX, RotateNoneFlipX, RotateNoneFlipNone},
        {Rotate270FlipNone, Rotate270FlipX, Rotate90FlipX, Rotate90FlipNone},
    };
    TSRSegmentCorner* c = f.CornerTL();
    for (int q = 0; q < 4; ++q)
        for (int m = 0; m < 4; ++m) {
            // Bit 0 of m is the horizontal flip, bit 1 the vertical one, matching the column order
            // of the table.
            const bool H = m & 1, V = m & 2;
            SCOPED_TRACE(testing::Message() << q * 90 << " h" << H << " v" << V);
            c->SetRotation(float(q * 90));
            c->SetFlipHorz(H);
            c->SetFlipVert(V);
            EXPECT_EQ(c->RotateFlip(), expected[q][m]);
            auto img = c->GetSegmentImage();
            ASSERT_TRUE(img);
            const QImage got = Pixels(img.get()).convertToFormat(QImage::Format_ARGB32);
            const QImage want = Oracle(q, H, V);
            // Stops before the pixel loop, since a wrongly turned image would be read outside its
            // bounds.
            ASSERT_EQ(got.size(), want.size());
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    EXPECT_EQ(got.pixel(x, y), want.pixel(x, y)) << x << "," << y;
        }
    // an odd angle counts as 270
    c->SetFlipHorz(false);
    c->SetFlipVert(false);
    c->SetRotation(45);
    EXPECT_EQ(c->RotateFlip(), Rotate270FlipNone);
    // the tile stays unturned
    EXPECT_EQ(c->GetTile()->GetWidth(), 2u);
}

TEST_F(SegmentRahmen, DrawsEverySectionIntoItsCellAndATurnedCornerAsTheOracleSays)
{
    // a 500 × 500 picture cut A B C B A both ways; each section one colour
    TSegmentRahmen f;
    // Five source parts and five segments both ways, so that each outer section has one cell of
    // its own to land in.
    f.SetHorzAufteilung(srqaABCDE);
    f.SetVertAufteilung(srqaABCDE);
    f.SetSegmentCols(5);
    f.SetSegmentRows(5);
    // Stands in only to learn where the cuts fall. The real picture has the same size, so the same
    // rectangles apply to it.
    auto probe = PlainPicture(500, 500);
    f.SetImageInfos(probe.get());
    // Neighbouring sections differ by 50 in red or green, far more than the tolerance of Near, so
    // a section drawn into the wrong cell is noticed.
    auto Colour = [](size_t c, size_t r) { return qRgb(30 + int(c) * 50, 30 + int(r) * 50, int(c * 5 + r) * 10); };
    // Kept as a copy, so it does not depend on what the frame holds once the second picture is
    // set.
    const TSourceRects cut = f.SourceRects();
    QImage image(500, 500, QImage::Format_ARGB32);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) {
            size_t cc = 0, rr = 0;
            // The last part starting at or before the pixel wins. This works because ABCDE has no
            // gaps and fills the five slots in ascending order.
            for (size_t k = 0; k < 5; ++k) {
                if (x >= cut[k][0].X)
                    cc = k;
                if (y >= cut[0][k].Y)
                    rr = k;
            }
            image.setPixel(x, y, Colour(cc, rr));
        }
    // the top-left section in four quadrants: red, green / blue, yellow
    const int aw = int(cut[0][0].Width), ah = int(cut[0][0].Height);
    for (int y = 0; y < ah; ++y)
        for (int x = 0; x < aw; ++x)
            image.setPixel(x, y, x < aw / 2 ? (y < ah / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                                            : (y < ah / 2 ? qRgb(0, 255, 0) : qRgb(255, 255, 0)));
    auto pic = PictureOf(image);
    f.SetImageInfos(pic.get());
    // Stretched segments fill their cells. Otherwise the middle ones would repeat in whole tiles
    // and the frame would close up around them.
    for (TSRSideType side : {srstLeft, srstTop, srstRight, srstBottom})
        for (TSRSegmentSide* s : f.Sides(side))
            s->SetStretch(true);
    f.CornerTL()->SetRotation(90);

    TGPBitmap out(600, 600);
    {
        TMyGraphics g(&out);
        g.Clear(0xFFFFFFFFu);
        f.Draw(&g, TGPRectF{0, 0, 600, 600}, 1);
    }
    const QImage shot = Pixels(&out);
    SaveTestPicture(shot, QStringLiteral("SegmentRahmen-cells"));
    for (size_t c = 0; c < 5; ++c)
        for (size_t r = 0; r < 5; ++r) {
            // Leaves out the nine inner cells, which are not drawn, and after them the corner with
            // four colours, which is checked on its own.
            if (c >= 1 && c <= 3 && r >= 1 && r <= 3)
                continue;
            if (c == 0 && r == 0)
                continue;
            // Indexed by column, then row. The cell's centre is sampled to stay clear of blended
            // edges.
            const TGPRectF& cell = f.AllSegments()[c][r];
            const QRgb got = shot.pixel(int(cell.X + cell.Width / 2), int(cell.Y + cell.Height / 2));
            EXPECT_TRUE(Near(got, Colour(c, r))) << c << "," << r << " " << std::hex << got;
        }
    // the inner cells stay empty
    const TGPRectF& inner = f.AllSegments()[2][2];
    EXPECT_EQ(shot.pixel(int(inner.X + inner.Width / 2), int(inner.Y + inner.Height / 2)), qRgb(255, 255, 255));
    // turned clockwise: blue comes to the top left, red to the top right, yellow to the bottom left
    const TGPRectF& tl = f.AllSegments()[0][0];
    // Reads at a fraction of the corner cell; 0.25 and 0.75 are the centres of its quadrants.
    auto At = [&](float fx, float fy) { return shot.pixel(int(tl.X + tl.Width * fx), int(tl.Y + tl.Height * fy)); };
    EXPECT_TRUE(Near(At(0.25f, 0.25f), qRgb(0, 0, 255)));
    EXPECT_TRUE(Near(At(0.75f, 0.25f), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(At(0.25f, 0.75f), qRgb(255, 255, 0)));
    EXPECT_TRUE(Near(At(0.75f, 0.75f), qRgb(0, 255, 0)));

    // hit tests: the centre is no segment, a corner is
    int32_t col = -1, row = -1;
    TRect seg;
    EXPECT_FALSE(f.GetMouseOver(TPoint{300, 300}, col, row, seg));
    ASSERT_TRUE(f.GetMouseOver(TPoint{int32_t(tl.X) + 2, int32_t(tl.Y) + 2}, col, row, seg));
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(seg, f.SegmentRects()[0]);
}

TEST_F(SegmentRahmen, AMiddleTileThatFitsNoTimeIsStillDrawnOnceAndTheFrameClosesUp)
{
    TSegmentRahmen f;
    auto pic = PlainPicture(100, 100);
    f.SetImageInfos(pic.get());
    // The corners take 400 each and leave 200 for the middle, where a tile 700 wide does not fit
    // even once.
    f.SetCornerSize(0.4f);
    TGPBitmap out(1000, 1000);
    TMyGraphics g(&out);
    f.Draw(&g, TGPRectF{0, 0, 1000, 1000}, 1);
    // the tile is 0.7 × 1000, the middle 1000 − 2 × 400
    EXPECT_EQ(f.TopSegments()[1]->GetSize(), 700);
    EXPECT_EQ(f.TopSegments()[1]->Repeats(), 1);
    // The cell shrinks to nothing instead of stretching, although one repeat is still drawn.
    EXPECT_FLOAT_EQ(f.ColWidths()[2], 0);
    EXPECT_FLOAT_EQ(f.FrameRect().Width, 800);
    // Two corners of 400 remain, and the narrower frame is centred: (1000 - 800) / 2 = 100.
    EXPECT_FLOAT_EQ(f.FrameRect().X, 100);
    const QImage shot = Pixels(&out);
    // the tile runs from the middle cell's start over the top right corner
    EXPECT_TRUE(Near(shot.pixel(950, int(f.FrameRect().Y) + 20), qRgb(200, 100, 50)));
    // The new bitmap starts out transparent and the frame ends at 900, so an alpha of 0 means
    // nothing was drawn there. The pixel at x = 950 further up is coloured only by the tile that
    // runs past the frame from x = 500.
    EXPECT_EQ(qAlpha(shot.pixel(950, 950)), 0);
}

// Placeholders are recognised by their middle grey. Neither the white background nor the test
// picture's colour comes near it, so the counted pixels belong to placeholders.
TEST_F(SegmentRahmen, WithoutAPictureOnlyTheEditModeDrawsPlaceholders)
{
    TSegmentRahmen f;
    EXPECT_EQ(f.OrgBitmap(), nullptr);
    EXPECT_EQ(f.OutBitmap(), nullptr);
    EXPECT_EQ(f.TopSegments()[1]->GetTile(), nullptr);
    auto Ink = [&](bool Edit) {
        // Set for each run, so the later call with false also switches the edit mode off again.
        f.SetEditMode(Edit);
        TGPBitmap out(400, 400);
        {
            TMyGraphics g(&out);
            g.Clear(0xFFFFFFFFu);
            f.Draw(&g, TGPRectF{0, 0, 400, 400}, 1);
        }
        const QImage shot = Pixels(&out);
        int grey = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                grey += Near(shot.pixel(x, y), qRgb(128, 128, 128), 4);
        return grey;
    };
    EXPECT_EQ(Ink(false), 0);
    EXPECT_GT(Ink(true), 1000);
    // a metafile segment draws its placeholder even with a picture
    auto pic = PlainPicture(100, 100);
    f.SetImageInfos(pic.get());
    f.TopSegments()[1]->SetImageSource(TSRSegmentInfo::srisMetafile);
    EXPECT_GT(Ink(false), 100);
    // The size is reported as 0 although the segment has drawn its placeholder.
    EXPECT_EQ(f.TopSegments()[1]->GetSize(), 0);
}

TEST_F(SegmentRahmen, SectionNamesFollowTheSegmentCounts)
{
    struct TCase
    {
        // Used for columns and rows alike.
        int32_t Count;
        const char* Top[6];   // Near2, Near3, Near4, Far2, Far3, Far4
        const char* Left[6];
        const char* Corners[4];
    };
    // The letter is the column and the digit the row. Near means the first row or column and Far
    // the last, so with four segments the far top names end in 4 and the far left names start with
    // D. With only three, the second and third section share one name, as there is a single cell
    // between the corners.
    const TCase cases[] = {
        {3, {"B1", "B1", "C1", "B3", "B3", "C3"}, {"A2", "A2", "A3", "C2", "C2", "C3"}, {"A1", "C1", "A3", "C3"}},
        {4, {"B1", "B1", "C1", "B4", "B4", "C4"}, {"A2", "A2", "A3", "D2", "D2", "D3"}, {"A1", "D1", "A4", "D4"}},
        {5, {"B1", "C1", "D1", "B5", "C5", "D5"}, {"A2", "A3", "A4", "E2", "E3", "E4"}, {"A1", "E1", "A5", "E5"}},
    };
    // Has to keep the order of the name arrays in TCase, because both are read with the same
    // index.
    const TSRSideSection sections[6] = {srssNear2, srssNear3, srssNear4, srssFar2, srssFar3, srssFar4};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Count);
        TSegmentRahmen f;
        f.SetSegmentCols(c.Count);
        f.SetSegmentRows(c.Count);
        for (int i = 0; i < 6; ++i) {
            const QString top = QStringLiteral("Sektion ") + QLatin1String(c.Top[i]);
            const QString left = QStringLiteral("Sektion ") + QLatin1String(c.Left[i]);
            // Top and bottom segments offer the same names, as do left and right: the name tells
            // where the picture is cut, not where the piece is drawn.
            EXPECT_EQ(f.GetSideSection(srstTop, sections[i]), top);
            EXPECT_EQ(f.GetSideSection(srstBottom, sections[i]), top);
            EXPECT_EQ(f.GetSideSection(srstLeft, sections[i]), left);
            EXPECT_EQ(f.GetSideSection(srstRight, sections[i]), left);
        }
        const TSRCornerSource corners[4] = {srcsSectionTL, srcsSectionTR, srcsSectionBL, srcsSectionBR};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.GetCornerSection(corners[i]), QStringLiteral("Sektion ") + QLatin1String(c.Corners[i]));
        EXPECT_EQ(f.GetCornerSection(srcsNone), QStringLiteral("Keine"));
        EXPECT_EQ(f.GetSideSection(srstTop, srssNone), QStringLiteral("Keine"));
    }
    // Six columns have no name table, and the result is the text for no section.
    TSegmentRahmen f;
    f.SetSegmentCols(6);
    EXPECT_EQ(f.GetSideSection(srstTop, srssNear2), QStringLiteral("Keine"));
}

TEST_F(SegmentRahmen, TheTransparentAreaIsTheRoundedInsetAndCutOutEdgesIncluded)
{
    TSegmentRahmen f;
    auto big = PlainPicture(1000, 500);
    f.SetImageInfos(big.get());
    // A tenth is taken off on each side: 100 of 1000 across and 50 of 500 down.
    EXPECT_EQ(f.TransRect(), (TRect{100, 50, 900, 450}));
    // 1.5 rounds to even
    auto pic = PlainPicture(15, 25);
    f.SetImageInfos(pic.get());
    // 15 gives 1.5 and 25 gives 2.5; both round to 2, which leaves 15 - 2 = 13 and 25 - 2 = 23.
    EXPECT_EQ(f.TransRect(), (TRect{2, 2, 13, 23}));
    EXPECT_EQ(f.OutBitmap(), f.OrgBitmap()) << "HasTrans: no area";
    f.SetHasTrans(false);
    // With the flag off the area is cut out of a separate bitmap, so the pointer has to differ
    // from the original's.
    TGPBitmap* out = f.OutBitmap();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(out, f.OrgBitmap());
    const QImage px = Pixels(out);
    // Right and bottom belong to the area, unlike the usual exclusive TRect edges: (13,23) is
    // transparent, while (14,23) and (13,24) are not.
    for (auto [x, y] : {std::pair{2, 2}, {13, 23}, {13, 2}, {2, 23}, {7, 10}})
        EXPECT_EQ(qAlpha(px.pixel(x, y)), 0) << x << "," << y;
    for (auto [x, y] : {std::pair{1, 2}, {14, 23}, {13, 24}, {0, 0}})
        EXPECT_EQ(qAlpha(px.pixel(x, y)), 255) << x << "," << y;
    // the segments cut from the picture itself
    EXPECT_EQ(qAlpha(Pixels(f.TopSegments()[1]->GetTile().get()).pixel(0, 2)), 255);
    // a new area drops the cached copy
    f.SetTransRect(TRect{0, 0, 1, 1});
    // The pixel (7,10) was transparent under the old area. The bitmap is fetched again because the
    // pointer taken earlier belonged to the dropped copy.
    EXPECT_EQ(qAlpha(Pixels(f.OutBitmap()).pixel(7, 10)), 255);
    // Without a picture there is nothing to inset, and the area goes back to zero.
    f.SetImageInfos(nullptr);
    EXPECT_EQ(f.TransRect(), (TRect{0, 0, 0, 0}));
}

TEST_F(SegmentRahmen, AssignCopiesPictureCutAndSegmentsButNotTheEditMode)
{
    TSegmentRahmen a;
    auto pic = PlainPicture(200, 100);
    a.SetImageInfos(pic.get());
    a.SetVertAufteilung(srqaAB);
    a.SetHorzAufteilung(srqaABCD);
    a.SetSegmentCols(4);
    // Switched on only so that the false value in the copy shows it was left out.
    a.SetEditMode(true);
    a.CornerTR()->SetRotation(180);
    a.LeftSegments()[2]->SetStretch(true);
    a.LeftSegments()[2]->SetRepeats(5);
    TSegmentRahmen b(a);
    ASSERT_NE(b.ImageInfos(), nullptr);
    // The copy holds a picture object of its own, so setting or removing one frame's picture
    // leaves the other's in place.
    EXPECT_NE(b.ImageInfos(), a.ImageInfos());
    EXPECT_EQ(b.BmpWidth(), 200);
    EXPECT_FLOAT_EQ(b.RowA(), 0.5f);
    EXPECT_EQ(b.HorzAufteilung(), srqaABCD);
    EXPECT_EQ(b.SegmentCols(), 4);
    EXPECT_FALSE(b.EditMode());
    EXPECT_EQ(b.CornerTR()->RotateFlip(), Rotate180FlipNone);
    EXPECT_TRUE(b.LeftSegments()[2]->Stretch());
    EXPECT_EQ(b.LeftSegments()[2]->Repeats(), 1) << "repeats are not copied";
    // The copied segments must point to their new frame; otherwise they would go on cutting from
    // the picture of a.
    EXPECT_EQ(b.TopSegments()[0]->Parent(), &b);
    // The cut is ABCD across and AB down: B starts at 0.15 * 200 = 30 and is 0.35 * 200 = 70 wide,
    // and the row is half of 100.
    ExpectRect(b.TopSegments()[0]->ClipRect(), 30, 0, 70, 50);
    b.SetImageInfos(nullptr);
    // Assigning a frame without a picture also removes the one the target had.
    a.Assign(b);
    EXPECT_EQ(a.ImageInfos(), nullptr);
}

TEST_F(SegmentRahmen, SplitSamplesShowTheirCellsAndSeparators)
{
    // Cells are start and end offsets within a strip 130 pixels wide that begins 2 pixels into the
    // item. Blue is the offset of the blue separator; 0 means none, as no separator is drawn at
    // the strip's start.
    struct TCase
    {
        TSRQuellAufteilung Kind;
        std::vector<std::pair<int, int>> Cells;
        int Blue;
    };
    // Blue marks the centre at 130 / 2 = 65, in the kinds where two parts meet there. Kinds with a
    // middle part or a centre gap have only red lines.
    const TCase cases[] = {
        {srqaAB, {{0, 65}, {65, 130}}, 65},
        {srqaABC, {{0, 20}, {20, 110}, {110, 130}}, 0},
        {srqaABCD, {{0, 20}, {20, 65}, {65, 110}, {110, 130}}, 65},
        {srqaABCDE, {{0, 20}, {20, 45}, {45, 85}, {85, 110}, {110, 130}}, 0},
        {srqaA_BC_D, {{0, 20}, {24, 65}, {65, 106}, {110, 130}}, 65},
        {srqaA_B_C_D, {{0, 20}, {24, 63}, {67, 106}, {110, 130}}, 0},
        {srqaA_B_C_D_E, {{0, 20}, {24, 47}, {51, 79}, {83, 106}, {110, 130}}, 0},
    };
    for (bool selected : {false, true})
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << int(c.Kind) << (selected ? " selected" : ""));
            TGPBitmap out(200, 22);
            {
                TMyGraphics g(&out);
                // Cleared to black, so the white expected in the margin and the gaps must come
                // from the sample itself.
                g.Clear(0xFF000000u);
                DrawSplitSample(&g, TRect{0, 0, 200, 22}, selected, c.Kind, false);
            }
            const QImage px = Pixels(&out);
            const QRgb fill = selected ? qRgb(0xD3, 0xD3, 0xD3) : qRgb(0xC0, 0xC0, 0xC0);
            EXPECT_EQ(px.pixel(0, 10), qRgb(255, 255, 255)) << "the item's margin";
            EXPECT_EQ(px.pixel(2 + 140, 10), qRgb(255, 255, 255)) << "right of the strip";
            for (size_t i = 0; i < c.Cells.size(); ++i) {
                const auto [from, to] = c.Cells[i];
                // Two pixels into the cell and near the top, away from the separator at its start.
                EXPECT_EQ(px.pixel(2 + from + 2, 3), fill) << i;
                if (i > 0) {
                    const QRgb sep = from == c.Blue ? qRgb(0, 0, 255) : qRgb(255, 0, 0);
                    EXPECT_EQ(px.pixel(2 + from, 10), sep) << i;
                    // True only where the cut leaves a gap: in A_BC_D the first cell ends at 20
                    // and the next starts at 24, so offset 22 has to be white.
                    if (c.Cells[i - 1].second < from) {
                        EXPECT_EQ(px.pixel(2 + from - 2, 10), qRgb(255, 255, 255)) << "gap " << i;
                    }
                }
            }
        }
}

} // namespace SegmentRahmenTest

namespace SegmentRahmenTest {

// Settings that are not numbers or far too large lay out to hit rectangles clamped to the
// integer range: none of the conversions is undefined.
TEST_F(SegmentRahmen, AbsurdSettingsLayOutToClampedRectangles)
{
    const float nan = std::nanf("");
    struct Case
    {
        // The corner and middle sizes go to the setters, extent and factor to Draw.
        const char* name;
        float corner, middle, extent, faktor;
        int32_t right; // of the bottom right cell
    };
    // Converting a float outside the range of int32_t is undefined in C++. The expected results
    // are 0 for a value that is not a number and the nearest integer limit for one that is too
    // large or too small.
    const Case cases[] = {
        {"corner not a number", nan, nan, 1000, 1, 0},
        {"extent not a number", 0.15f, 0.2f, nan, 1, 0},
        {"huge corner", 1e30f, 1e30f, 1000, 1, INT32_MAX},
        {"huge factor", 0.15f, 0.2f, 1e9f, 1e9f, INT32_MAX},
        {"huge negative factor", 0.15f, 0.2f, 1000, -1e30f, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSegmentRahmen f;
        auto pic = PlainPicture(40, 40);
        f.SetImageInfos(pic.get());
        f.SetCornerSize(c.corner);
        f.SetHMiddelSize(c.middle);
        f.SetVMiddelSize(c.middle);
        TGPBitmap out(50, 50);
        {
            TMyGraphics g(&out);
            f.Draw(&g, TGPRectF{0, 0, c.extent, c.extent}, c.faktor);
        }
        // The rectangles of the 5 × 5 cells are stored in one row, and 4 * 5 + 4 = 24 is the
        // bottom right one. Its right edge adds up all the widths, so an extreme value anywhere
        // across shows here.
        EXPECT_EQ(f.SegmentRects()[24].Right, c.right);
    }
}

} // namespace SegmentRahmenTest
