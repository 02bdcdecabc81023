/*
 * Checks the area field: its default gradient, outline, turned filling, saved records, copies and
 * the two ways of painting. The drawing tests paint onto a white bitmap and judge single pixels,
 * mostly by colour limits so that small rendering differences do not matter. The record tests
 * write bytes, read them into a fresh field and require that the reader consumes exactly the
 * length given. Values set before copying or saving differ from the defaults, so a value that was
 * not carried over shows up.
 */
#include "document/FeldFlaeche.h"
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"
#include "document/FeldTextBasis.h"

#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace FeldFlaecheTest {

namespace {

// A white sheet with the drawing origin moved to its middle. Drawing at (x, y) lands on pixel (200
// + x, 200 + y), while At() takes plain pixel coordinates, so kSquare covers pixels 100 to 300.
struct TPaperCanvas
{
    // Has to be declared before Graphics, which is constructed on its address and must be
    // destroyed first.
    TGPBitmap Bitmap{400, 400, PixelFormat32bppARGB};
    TMyGraphics Graphics{&Bitmap};
    TPaperCanvas()
    {
        Graphics.Clear(GPColor::White);
        Graphics.TranslateTransform(200, 200);
    }
    ARGB At(int32_t X, int32_t Y)
    {
        ARGB C = 0;
        Bitmap.GetPixel(X, Y, C);
        return C;
    }
};

// Colours are packed as 0xAARRGGBB; the three helpers pick out one byte each.
int Red(ARGB C)
{
    return int((C >> 16) & 0xFF);
}
int Green(ARGB C)
{
    return int((C >> 8) & 0xFF);
}
int Blue(ARGB C)
{
    return int(C & 0xFF);
}
// Accepts nearly white pixels too, so a faint trace of a smoothed edge does not count as painted.
bool IsWhite(ARGB C)
{
    return Red(C) > 240 && Green(C) > 240 && Blue(C) > 240;
}

// A 200 x 200 square about the origin.
const TGPRectF kSquare{-100, -100, 200, 200};

TEST(FeldFlaeche, NewAreaIsBlueToCyanWithoutOutline)
{
    TFeldFlaeche f;
    EXPECT_EQ(f.FeldType(), ftFlaeche);
    EXPECT_TRUE(f.HasFilling());
    EXPECT_FALSE(f.DoOuterFill());
    EXPECT_TRUE(f.CanRotateKind());
    // The outline has its width of 5 even while it is switched off.
    EXPECT_FLOAT_EQ(f.OuterFill()->LineWidth(), 5.0f);

    TPaperCanvas c;
    f.PaintFlaeche(&c.Graphics, kSquare, 0);
    // Blue to cyan changes only green, from 0 to 255 over 200 rows. Row 102 is 2 rows in, about 3;
    // the middle is about 128; row 297 is 197 rows in, about 251.
    const ARGB top = c.At(200, 102), middle = c.At(200, 200), bottom = c.At(200, 297);
    EXPECT_EQ(Red(top), 0);
    EXPECT_EQ(Blue(top), 255);
    EXPECT_LT(Green(top), 20);
    EXPECT_GT(Green(middle), 100);
    EXPECT_LT(Green(middle), 160);
    EXPECT_GT(Green(bottom), 235);
    EXPECT_EQ(Blue(bottom), 255);
    // A row is one colour: the gradient runs top to bottom.
    EXPECT_EQ(c.At(110, 150), c.At(290, 150));
    EXPECT_TRUE(IsWhite(c.At(200, 95)));
    EXPECT_TRUE(IsWhite(c.At(95, 200)));
}

TEST(FeldFlaeche, DerivedKindsStartWithoutFillAndOutline)
{
    TFakeDocument Doc;
    TFeldTextBasis t;
    // The text field builds on the area but reverses its fill default, so painting it must leave
    // the paper white.
    EXPECT_FALSE(t.HasFilling());
    EXPECT_FALSE(t.DoOuterFill());
    EXPECT_FLOAT_EQ(t.Abstand(), 10.0f);
    EXPECT_TRUE(t.UseParentFont());
    EXPECT_TRUE(t.DrawText());

    TPaperCanvas c;
    t.PaintFlaeche(&c.Graphics, kSquare, 0);
    EXPECT_TRUE(IsWhite(c.At(200, 200)));
}

TEST(FeldFlaeche, OutlineShrinksTheInnerRectAndIsDrawn)
{
    TFeldFlaeche f;
    f.InnerFill()->SetDoFill(false);
    f.SetDoOuterFill(true);
    f.OuterFill()->SetLineWidth(20);
    TGPRectF r{0, 0, 200, 100};
    f.AdjustInnerRect(r);
    // The outline lies fully inside the rectangle and takes its width from both sides: 200 - 2 *
    // 20 = 160 and 100 - 2 * 20 = 60.
    EXPECT_FLOAT_EQ(r.Width, 160);
    EXPECT_FLOAT_EQ(r.Height, 60);

    TPaperCanvas c;
    f.PaintFlaeche(&c.Graphics, kSquare, 0);
    // The line covers rows 100 to 120, so row 105 is on it and row 95 is just outside the square.
    EXPECT_FALSE(IsWhite(c.At(200, 105))); // on the line
    EXPECT_TRUE(IsWhite(c.At(200, 200)));  // no fill inside
    EXPECT_TRUE(IsWhite(c.At(200, 95)));   // nothing outside
}

// Turned by 30 degrees: with the fill turning, one row of the square shows several colours;
// kept upright, a row is one colour and the turned square's corners are still covered.
TEST(FeldFlaeche, UprightFillCoversTheTurnedArea)
{
    struct Case
    {
        bool RotFilling;
        bool RowIsOneColour;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.RotFilling);
        TFeldFlaeche f;
        f.SetRotateFilling(k.RotFilling);
        TPaperCanvas c;
        f.PaintFlaeche(&c.Graphics, kSquare, 30);
        // The row y = 200 crosses the turned square from about x 78 to 322.
        const ARGB left = c.At(130, 200), right = c.At(270, 200);
        // The two pixels are 140 apart. With the gradient turned by 30 degrees that is 140 * 0.5 =
        // 70 of its 200 units, a difference in green of about 89, far above the limit of 6. Kept
        // upright, both lie at the same height of the gradient.
        const bool same = std::abs(Green(left) - Green(right)) < 6;
        EXPECT_EQ(same, k.RowIsOneColour);
        // Near the turned corners (the square turned clockwise on screen by -30 degrees
        // is not white there) and outside it white.
        EXPECT_FALSE(IsWhite(c.At(200, 200)));
        EXPECT_TRUE(IsWhite(c.At(5, 5)));
    }
}

TEST(FeldFlaeche, RecordRoundTripWithHeader)
{
    TFakeDocument Doc;
    TFeldFlaeche f;
    f.SetDoOuterFill(true);
    f.OuterFill()->SetLineWidth(12);
    f.InnerFill()->SetDoFill(false);
    const QByteArray bytes = WriteRecord(f);
    // The record begins with a boolean and the type tag of ftFlaeche. ReadRecord expects only what
    // follows, so the header is cut off before reading.
    const QByteArray header = WrittenBytes([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(0xFF04));
    });
    ASSERT_TRUE(bytes.startsWith(header));

    TFeldFlaeche back;
    const QByteArray body = bytes.mid(header.size());
    EXPECT_EQ(ReadRecord(back, body, CurrentFileVersion), body.size());
    EXPECT_TRUE(back.DoOuterFill());
    EXPECT_FALSE(back.HasFilling());
    EXPECT_FLOAT_EQ(back.OuterFill()->LineWidth(), 12);
    // Writing the read field again compares the whole record, including values that are not
    // checked one by one above.
    EXPECT_EQ(Hex(WriteRecord(back)), Hex(bytes));
}

// Records of version 12: the flags follow the outline's fill kind and the fill's background.
TEST(FeldFlaeche, ReadsVersion12Records)
{
    TFakeDocument Doc;
    TFakeRegion Page0{{0, 0, 1000, 600}, {30, 20, 940, 560}, 0, 0, 0};
    Doc.Bereiche.Regions = {&Page0};
    // The record names its region by an old number, 0, which is looked up in this table.
    Doc.Bereiche.OldNumbers[0] = &Page0;
    TFakePictures Pictures;
    // The helpers write one block of five integers each. An old record uses both blocks twice,
    // first for the outline and then for the fill.
    const auto hatch = [](TWriter& w) {
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteInteger(0xFF);
        w.WriteInteger(0);
        w.WriteInteger(0xFF);
    };
    const auto blend = [](TWriter& w) {
        w.WriteInteger(0xFF0000);
        w.WriteInteger(0x00FF00);
        w.WriteInteger(255);
        w.WriteInteger(255);
        w.WriteInteger(0);
    };
    // The two records differ only in the two kinds, so the flags have to follow from those: 1 and
    // 3 switch outline and fill on, 0 switches them off.
    struct Case
    {
        int32_t LineKind;
        int32_t FillKind;
        bool DoOuter;
        bool DoFill;
    } cases[] = {{1, 3, true, true}, {0, 0, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.LineKind);
        // The values carry no names, so order and type are the format. One value too many or too
        // few shifts what follows and breaks the length check below.
        const QByteArray bytes = WrittenBytes([&](TWriter& w) {
            w.WriteInteger(0); // old region number
            for (int v : {100, 50, 200, 30})
                w.WriteInteger(v);
            w.WriteBoolean(false);
            w.WriteBoolean(false);
            w.WriteInteger(0);
            w.WriteInteger(0);
            w.WriteFloat(0.0);
            w.WriteBoolean(true);
            w.WriteInteger(k.LineKind); // outline
            w.WriteInteger(8);
            blend(w);
            w.WriteString(QString());
            hatch(w);
            w.WriteInteger(k.FillKind); // fill
            blend(w);
            w.WriteString(QString());
            hatch(w);
            w.WriteInteger(7); // the picture
        });
        TFeldFlaeche f;
        EXPECT_EQ(ReadRecord(f, bytes, 12), bytes.size());
        EXPECT_EQ(f.DoOuterFill(), k.DoOuter);
        EXPECT_EQ(f.HasFilling(), k.DoFill);
        // The width is taken over even when the outline is off, so switching it on later shows the
        // stored 8.
        EXPECT_FLOAT_EQ(f.OuterFill()->LineWidth(), 8);
    }
}

TEST(FeldFlaeche, CloneTakesOutlineAndFill)
{
    TFeldFlaeche f;
    f.SetDoOuterFill(true);
    f.OuterFill()->SetLineWidth(9);
    f.InnerFill()->SetDoFill(false);
    // Cloning and copying use separate constructors, and both have to take over the outline and
    // fill settings.
    TFeldFlaeche clone(TFeldBasis::CloneTag{}, &f);
    TFeldFlaeche copy(&f, 10, 10);
    for (const TFeldFlaeche* c : {&clone, &copy}) {
        EXPECT_TRUE(c->DoOuterFill());
        EXPECT_FALSE(c->HasFilling());
        EXPECT_FLOAT_EQ(c->OuterFill()->LineWidth(), 9);
    }
}

// Printing paints directly; the design view paints the show bitmap, built on first use.
TEST(FeldFlaeche, PaintsDirectlyAndThroughTheShowBitmap)
{
    TFakeDocument Doc;
    TFakeRegion Page{{0, 0, 400, 400}, {0, 0, 400, 400}, 0, 0, 0};
    Doc.Bereiche.Regions = {&Page};
    for (bool printing : {true, false}) {
        SCOPED_TRACE(printing);
        // The position members are set from a derived class. UpdateRect is not called, so Paint
        // itself has to work out the rectangle, here pixels 100 to 300 in both directions.
        class TArea : public TFeldFlaeche
        {
        public:
            explicit TArea(TLayoutBereich* B)
            {
                FBereich = B;
                FPosX = 100;
                FPosY = 100;
                FWidth = 200;
                FHeight = 200;
            }
        } f(AsBereich(&Page));
        TGPBitmap bitmap{400, 400, PixelFormat32bppARGB};
        TMyGraphics g{&bitmap};
        TPaintContext context;
        context.IsPrinting = printing;
        g.SetPaintContext(&context);
        g.Clear(GPColor::White);
        f.Paint(&g);
        // Only the design view may leave a cached bitmap behind.
        EXPECT_EQ(f.ShowBitmap() != nullptr, !printing);
        ARGB top = 0, bottom = 0, outside = 0;
        bitmap.GetPixel(200, 104, top);
        bitmap.GetPixel(200, 295, bottom);
        bitmap.GetPixel(200, 90, outside);
        // Both paths must give the same picture: green is about 5 at row 104 and about 249 at row
        // 295. The limits leave room for small differences between direct drawing and the bitmap.
        EXPECT_GT(Blue(top), 230);
        EXPECT_LT(Green(top), 40);
        EXPECT_GT(Green(bottom), 215);
        EXPECT_TRUE(IsWhite(outside));
    }
}

} // namespace

} // namespace FeldFlaecheTest
