/*
 * Checks picture settings, the vignette built from them, their stored records and the painted
 * result, by comparing getters, bitmap pointers, single pixels and raw bytes. Helpers encode a
 * one-colour PNG, hand it to a picture and paint that into a transparent bitmap, so a pixel nobody
 * drew reads as 0. The built vignette acts as a cache: setters drop it, and PrepareOutBitmap(true)
 * or a paint builds it again. Record tests write a picture, or assemble an older layout by hand,
 * read it into a second object and compare. The image cache, the memory source and the bitmap
 * loader are process-wide, so the fixture resets them around the tests.
 */
#include "pictures/BildInfos.h"
#include "document/QorDocument.h"

#include "PictureRecordBytes.h"
#include "TestSupport.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageCache.h"
#include "pictures/SerDruckImages.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace BildInfosTest {

using namespace PictureRecordBytes;

namespace {

// PNG is lossless and the image is not premultiplied, so a colour of alpha 0 keeps its red, green
// and blue as well. The buffer owns its bytes, and the returned QByteArray shares them beyond the
// buffer's life.
QByteArray SolidPng(int W, int H, QRgb Color)
{
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(Color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Write is called through the base reference and still gives the derived record including the
// vignette extension. Code that wants the base part alone has to name TImageInfos::Write
// explicitly.
QByteArray RecordOf(const TImageInfos& Picture)
{
    return WrittenBytes([&](TWriter& w) { Picture.Write(w); });
}

uint8_t AlphaAt(TGPBitmap* Bitmap, int X, int Y)
{
    // Starts at 0, so a pixel that GetPixel does not deliver counts as transparent, not as a
    // random value. Alpha is the top byte: 0xFF2040C0 gives 0xFF.
    ARGB c = 0;
    Bitmap->GetPixel(X, Y, c);
    return uint8_t(c >> 24);
}

ARGB PixelAt(const TGPBitmap& Bitmap, int X, int Y)
{
    ARGB c = 0;
    Bitmap.GetPixel(X, Y, c);
    return c;
}

// A picture of the given size and colour, its output built.
void WithPicture(TBildInfos& Picture, int W, int H, QRgb Color = qRgb(200, 40, 40))
{
    // The vignette is off by default at this point. A test that wants one calls SetVignette(true)
    // and then PrepareOutBitmap(true), or paints.
    Picture.OriginalBild()->SetMemImage(SolidPng(W, H, Color));
    Picture.PrepareOutBitmap(false);
}

// The picture painted into a W x H bitmap cleared transparent, in pixels.
std::unique_ptr<TGPBitmap> Painted(TBildInfos& Picture, int W, int H, float Angle = 0)
{
    // The bitmap must exist before the graphics object and outlive it. The graphics object is
    // destroyed on leaving the function, while the bitmap lives on in the returned pointer.
    auto bitmap = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    TMyGraphics g(bitmap.get());
    g.SetPageUnit(UnitPixel);
    g.Clear(0);
    Picture.Paint(&g, TGPRectF{0, 0, float(W), float(H)}, raCenter, raCenter, Angle, false);
    return bitmap;
}

// Gives each test a document of its own and an empty image cache. The tests may replace the global
// hooks freely, as TearDown also runs after a failed ASSERT.
class BildInfos : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    // Declared after Dokument, so it is destroyed first and never outlasts the document it refers
    // to.
    TDocumentScope Scope{Dokument};

    // Runs once before the first test of the suite, since every bitmap and graphics object below
    // needs the engine started.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        // Equal picture bytes share one cache entry, so an entry left by an earlier test could
        // change what this one sees.
        ImageCache().Clear();
    }
    void TearDown() override
    {
        // An empty function takes out the source a test installed, so a low memory figure does not
        // reach later tests.
        SetAvailPhysMemSource({});
        SetSDBitmapLoader({});
        ImageCache().Clear();
    }
};

} // namespace

// ---------------------------------------------------------------- settings

TEST_F(BildInfos, DefaultsAndTheGreysOfThePercentages)
{
    const TBildInfos p;
    EXPECT_FALSE(p.Vignette());
    EXPECT_EQ(p.VignetteModus(), vmHintergrund);
    EXPECT_EQ(p.VignetteFarbe(), 0xFFFF0000u);
    EXPECT_EQ(p.VignetteFaktor(), 5);
    EXPECT_EQ(p.Verlauf(), bfElliptic);
    // The numbers matter and not just the names, because records store both enumerations as plain
    // integers. Renumbering them would change the meaning of stored pictures.
    EXPECT_EQ(int(bfElliptic), 17);
    EXPECT_EQ(int(vmHintergrund), 3);
    EXPECT_FLOAT_EQ(p.VerlGleich(), 0.25f);
    EXPECT_FLOAT_EQ(p.VerlHorz(), 0.25f);
    EXPECT_FLOAT_EQ(p.VerlVert(), 0.25f);
    EXPECT_TRUE(p.VerlAnders());
    EXPECT_EQ(p.Deckung(), 100);
    EXPECT_EQ(p.Transparenz(), 100);

    const struct
    {
        uint8_t Percent;
        // The two greys run in opposite directions: opacity uses (100 - percent) * 255 div 100,
        // transparency percent * 255 div 100. Full opacity is therefore black and full
        // transparency value white.
        TColor Deckung, Transparenz;
    } cases[] = {
        {0, 0xFFFFFF, 0x000000},
        {37, 0xA0A0A0, 0x5E5E5E}, // 63 * 255 div 100 = 160, 37 * 255 div 100 = 94
        {100, 0x000000, 0xFFFFFF},
        {150, 0x000000, 0xFFFFFF}, // above 100 counts as 100
    };
    for (const auto& c : cases) {
        TBildInfos q;
        q.SetDeckung(c.Percent);
        q.SetTransparenz(c.Percent);
        EXPECT_EQ(q.ColDeckung(), c.Deckung) << int(c.Percent);
        EXPECT_EQ(q.ColTransparenz(), c.Transparenz) << int(c.Percent);
        // The getter returns the raw 150 although the grey was computed from 100. The limit
        // belongs to the colour alone, so a record can write the odd value back.
        EXPECT_EQ(q.Deckung(), c.Percent);
    }
}

// SetDeckung and SetTransparenz drop the vignette even when the value stays the same, while the
// other setters tried with their own value keep it. Code that holds on to a built vignette has to
// allow for this difference.
TEST_F(BildInfos, WhichSettersDropTheVignette)
{
    const struct
    {
        const char* What;
        std::function<void(TBildInfos&)> Set;
        bool Drops;
    } cases[] = {
        {"Deckung to its own value", [](TBildInfos& p) { p.SetDeckung(p.Deckung()); }, true},
        {"Transparenz to its own value", [](TBildInfos& p) { p.SetTransparenz(p.Transparenz()); }, true},
        {"Verlauf to its own value", [](TBildInfos& p) { p.SetVerlauf(p.Verlauf()); }, false},
        {"VerlHorz to its own value", [](TBildInfos& p) { p.SetVerlHorz(p.VerlHorz()); }, false},
        {"VignetteModus to its own value", [](TBildInfos& p) { p.SetVignetteModus(p.VignetteModus()); },
         false},
        {"Verlauf changed", [](TBildInfos& p) { p.SetVerlauf(bfRectM); }, true},
        {"VerlGleich changed", [](TBildInfos& p) { p.SetVerlGleich(0.3f); }, true},
        {"VignetteFarbe changed", [](TBildInfos& p) { p.SetVignetteFarbe(0xFF00FF00u); }, true},
        {"VerlAnders changed", [](TBildInfos& p) { p.SetVerlAnders(false); }, true},
        {"Invalidate", [](TBildInfos& p) { p.Invalidate(); }, true},
    };
    for (const auto& c : cases) {
        // A new picture per case, because a setter that drops the vignette would leave nothing to
        // drop for the next one.
        TBildInfos p;
        WithPicture(p, 20, 10);
        p.SetVignette(true);
        p.PrepareOutBitmap(true);
        // Without this check a vignette that was never built would pass as a dropped one in the
        // comparison below.
        ASSERT_NE(p.VignetteBitmap(), nullptr) << c.What;
        c.Set(p);
        EXPECT_EQ(p.VignetteBitmap() == nullptr, c.Drops) << c.What;
    }
}

TEST_F(BildInfos, CopyPropertiesCopiesTheSettingsAndDropsTheVignette)
{
    // Every value set here differs from its default, so a setting that CopyProperties left out
    // would show up as the default in the target.
    TBildInfos source;
    source.SetVignette(true);
    source.SetVignetteModus(vmFarbe);
    source.SetVignetteFarbe(0x80102030u);
    source.SetVignetteFaktor(9);
    source.SetVerlauf(bfRounded);
    source.SetDeckung(37);
    source.SetTransparenz(60);
    source.SetVerlGleich(0.1f);
    source.SetVerlHorz(0.2f);
    source.SetVerlVert(0.3f);
    source.SetVerlAnders(false);

    TBildInfos target;
    WithPicture(target, 20, 10);
    target.SetVignette(true);
    target.PrepareOutBitmap(true);
    ASSERT_NE(target.VignetteBitmap(), nullptr);
    // Copies settings only: the target keeps its own picture but loses the vignette built with its
    // old settings. Assign behaves differently and takes over the built vignette too.
    target.CopyProperties(source);
    EXPECT_EQ(target.VignetteBitmap(), nullptr);
    EXPECT_EQ(target.ColDeckung(), source.ColDeckung());
    EXPECT_EQ(target.ColTransparenz(), source.ColTransparenz());
    EXPECT_EQ(target.VignetteModus(), vmFarbe);
    EXPECT_EQ(target.VignetteFarbe(), 0x80102030u);
    EXPECT_EQ(target.VignetteFaktor(), 9);
    EXPECT_EQ(target.Verlauf(), bfRounded);
    EXPECT_FLOAT_EQ(target.VerlVert(), 0.3f);
    EXPECT_FALSE(target.VerlAnders());
    // the picture stays
    EXPECT_FALSE(target.GetEmpty());
}

// ---------------------------------------------------------------- records

TEST_F(BildInfos, TheExtensionOfVersion36)
{
    // Fixes the byte layout of the extension. The three extents are powers of two, which a float
    // holds exactly, so their bytes are short and differ only in the exponent.
    TBildInfos p;
    p.SetVignette(true);
    p.SetVignetteModus(vmSchwarz);
    p.SetVignetteFarbe(0xFF00FF00u);
    p.SetVignetteFaktor(7);
    p.SetVerlauf(bfRectM);
    p.SetDeckung(80);
    p.SetTransparenz(30);
    p.SetVerlGleich(0.5f);
    p.SetVerlHorz(0.25f);
    p.SetVerlVert(0.125f);
    p.SetVerlAnders(false);
    // The qualified call bypasses the override and yields the part before the extension, so the
    // literal bytes below need to cover the extension only.
    const QByteArray base = WrittenBytes([&](TWriter& w) { p.TImageInfos::Write(w); });
    const QByteArray extension = Bytes({0x09,                                     // vignette on
                                        0x02, 0x01,                               // vmSchwarz
                                        0x13, 0x00, 0xFF, 0x00, 0xFF, 0, 0, 0, 0, // colour
                                        0x02, 0x07,                               // factor
                                        0x02, 0x0B,                               // bfRectM
                                        0x02, 0x50,                               // opacity 80
                                        0x02, 0x1E,                               // transparency 30
                                        0x05, 0,    0,    0,    0,    0, 0, 0, 0x80, 0xFE, 0x3F, // 0.5
                                        0x05, 0,    0,    0,    0,    0, 0, 0, 0x80, 0xFD, 0x3F, // 0.25
                                        0x05, 0,    0,    0,    0,    0, 0, 0, 0x80, 0xFC, 0x3F, // 0.125
                                        0x08});
    EXPECT_EQ(Hex(RecordOf(p)), Hex(base + extension));

    TBildInfos back;
    // True means that the reader used up every byte, so a field too few or too many fails here
    // even if the values look right. The last argument says that an extension follows the base
    // part.
    EXPECT_TRUE(ReadBytesAt(base + extension, 36, [&](TReader& r) { back.Read(r, 36, false, true); }));
    EXPECT_EQ(back.VignetteModus(), vmSchwarz);
    EXPECT_EQ(back.ColTransparenz(), 0x4C4C4Cu); // 30 * 255 div 100 = 76
    EXPECT_EQ(Hex(RecordOf(back)), Hex(base + extension));
}

TEST_F(BildInfos, AllValuesWithAPictureWriteBackAsRead)
{
    TBildInfos p;
    p.OriginalBild()->SetMemImage(Png(3, 2));
    p.OriginalBild()->SetAusschnitt(TRect{0, 0, 3, 2});
    p.AusgabeBild()->SetRahmen(true);
    p.AddHelligkeit();
    p.SetVignette(true);
    p.SetVignetteModus(vmFarbe);
    p.SetVignetteFarbe(0x12345678u);
    // A negative factor is stored as it is. The test is about unchanged bytes, not about a
    // sensible look.
    p.SetVignetteFaktor(-3);
    p.SetVerlauf(bfDiagBackw);
    p.SetDeckung(1);
    p.SetTransparenz(99);
    // 0.7 has no exact binary form, yet the round trip holds: widening the float for the stream is
    // exact, so narrowing it again gives the same float.
    p.SetVerlGleich(0.7f);
    p.SetVerlHorz(0.01f);
    p.SetVerlVert(0.9f);
    p.SetVerlAnders(false);
    const QByteArray written = RecordOf(p);
    // p is still alive, which keeps its picture in the image cache while its record is read.
    TBildInfos back;
    EXPECT_TRUE(ReadBytesAt(written, CurrentFileVersion,
                            [&](TReader& r) { back.Read(r, CurrentFileVersion, false, true); }));
    EXPECT_EQ(Hex(RecordOf(back)), Hex(written));
    EXPECT_EQ(back.ColDeckung(), p.ColDeckung());
    ASSERT_NE(back.GetOutBitmap(), nullptr);
    EXPECT_EQ(back.GetOutBitmap()->GetWidth(), 3u);
}

// Each row is the layout of one file version. Version 3 ends after the factor, 9 adds the gradient
// and two greys, 10 has percentages in place of the greys, 13 a 64-bit ARGB colour, and 19 the
// extents with their switch.
TEST_F(BildInfos, OldExtensionsOfVersions3To35)
{
    const struct
    {
        int32_t FileVers;
        QByteArray Extension;
        bool Vignette;
        TVignetteModus Modus;
        ARGB Farbe;
        TBlendFillType Verlauf;
        uint8_t Deckung, Transparenz;
        float Gleich, Horz, Vert;
        bool Anders;
    } cases[] = {
        // a VCL colour (red in the low byte) up to version 12; the rest keeps its defaults
        {3, Bool(true) + Integer(vmFarbe) + Integer(0x0000FF) + Integer(4), true, vmFarbe, 0xFFFF0000u,
         bfElliptic, 100, 100, 0.25f, 0.25f, 0.25f, true},
        // greys: 255 for the opacity is 0 %, 51 for the transparency 20 %
        {9,
         Bool(false) + Integer(vmWeiss) + Integer(0x00FF00) + Integer(4) + Integer(bfRectM) +
             Integer(0xFFFFFF) + Integer(0x333333),
         false, vmWeiss, 0xFF00FF00u, bfRectM, 0, 20, 0.25f, 0.25f, 0.25f, true},
        {10,
         Bool(true) + Integer(vmSchwarz) + Integer(0xFF0000) + Integer(4) + Integer(bfOval) + Integer(40) +
             Integer(70),
         true, vmSchwarz, 0xFF0000FFu, bfOval, 40, 70, 0.25f, 0.25f, 0.25f, true},
        {13,
         Bool(true) + Integer(vmFarbe) + Int64(0x80112233) + Integer(4) + Integer(bfHorz) + Integer(40) +
             Integer(70),
         true, vmFarbe, 0x80112233u, bfHorz, 40, 70, 0.25f, 0.25f, 0.25f, true},
        {19,
         Bool(true) + Integer(vmFarbe) + Int64(0xFF112233) + Integer(4) + Integer(bfHorz) + Integer(40) +
             Integer(70) + Real(0.5) + Real(0.125) + Real(0.75) + Bool(false),
         true, vmFarbe, 0xFF112233u, bfHorz, 40, 70, 0.5f, 0.125f, 0.75f, false},
    };
    for (const auto& c : cases) {
        TBildInfos p;
        // Puts a value other than the default in place, so the rows without extents prove that
        // reading resets it to 0.25 and does not just leave it alone.
        p.SetVerlHorz(0.9f);
        const QByteArray bytes = OldRecord(c.FileVers).Bytes() + c.Extension;
        EXPECT_TRUE(ReadBytesAt(
            bytes, c.FileVers, [&](TReader& r) { p.Read(r, c.FileVers, false, true); }, CurrentLayoutVersion))
            << c.FileVers;
        EXPECT_EQ(p.Vignette(), c.Vignette) << c.FileVers;
        EXPECT_EQ(p.VignetteModus(), c.Modus) << c.FileVers;
        EXPECT_EQ(p.VignetteFarbe(), c.Farbe) << c.FileVers;
        // Every row stores 4 while the default is 5, so the factor is known to come from the
        // bytes.
        EXPECT_EQ(p.VignetteFaktor(), 4) << c.FileVers;
        EXPECT_EQ(p.Verlauf(), c.Verlauf) << c.FileVers;
        EXPECT_EQ(p.Deckung(), c.Deckung) << c.FileVers;
        EXPECT_EQ(p.Transparenz(), c.Transparenz) << c.FileVers;
        EXPECT_FLOAT_EQ(p.VerlGleich(), c.Gleich) << c.FileVers;
        EXPECT_FLOAT_EQ(p.VerlHorz(), c.Horz) << c.FileVers;
        EXPECT_FLOAT_EQ(p.VerlVert(), c.Vert) << c.FileVers;
        EXPECT_EQ(p.VerlAnders(), c.Anders) << c.FileVers;
    }

    // without the extension the extents are the defaults again
    TBildInfos p;
    p.SetVerlGleich(0.6f);
    p.SetVerlHorz(0.6f);
    p.SetVerlVert(0.6f);
    p.SetVerlAnders(false);
    p.SetVignetteFaktor(8);
    // The last argument is false: no extension follows the base part. The extents and their switch
    // return to the defaults, but the factor keeps the 8 set before.
    EXPECT_TRUE(ReadBytesAt(
        OldRecord(30).Bytes(), 30, [&](TReader& r) { p.Read(r, 30, false, false); }, CurrentLayoutVersion));
    EXPECT_FLOAT_EQ(p.VerlGleich(), 0.25f);
    EXPECT_FLOAT_EQ(p.VerlHorz(), 0.25f);
    EXPECT_FLOAT_EQ(p.VerlVert(), 0.25f);
    EXPECT_TRUE(p.VerlAnders());
    EXPECT_EQ(p.VignetteFaktor(), 8);
}

// Damaged values read, paint and write back unchanged; they paint like the defaults.
TEST_F(BildInfos, HostileExtensionValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* What;
        int32_t Modus, Verlauf, Deckung;
        // The huge values start as floats and are then widened. A double such as 1e30 would be
        // rounded on its way through the float field and come back as different bytes.
        double Gleich, Horz;
        bool Anders;
    } cases[] = {
        {"mode 7", 7, bfElliptic, 100, 0.25, 0.25, true},
        {"mode 99 and gradient 99", 99, 99, 100, 0.25, 0.25, true},
        {"gradient 7 and mode -1", -1, 7, 100, 0.25, 0.25, true},
        {"NaN extents", vmWeiss, bfElliptic, 100, nan, nan, true},
        {"NaN equal extent", vmWeiss, bfElliptic, 100, nan, 0.25, false},
        {"huge extents", vmSchwarz, bfRectM, 100, double(1e30f), double(-1e30f), true},
        {"infinite extents", vmSchwarz, bfRectM, 100, -inf, inf, false},
        {"percentage 255", vmFarbe, bfElliptic, 255, 0.25, 0.25, true},
    };
    // the source keeps its picture in the cache while the records are read
    TBildInfos source;
    source.OriginalBild()->SetMemImage(SolidPng(40, 20, qRgb(10, 200, 10)));
    // The crop is set beforehand because the first bitmap built fills an empty crop with the whole
    // picture. Painting would then change the record that is compared afterwards.
    source.OriginalBild()->SetAusschnitt(TRect{0, 0, 40, 20});
    const QByteArray picture = WrittenBytes([&](TWriter& w) { source.TImageInfos::Write(w); });
    for (const auto& c : cases) {
        const QByteArray bytes = picture + Bool(true) + Integer(c.Modus) + Int64(0xFF0000FF) + Integer(5) +
                                 Integer(c.Verlauf) + Integer(c.Deckung) + Integer(c.Deckung) +
                                 Real(c.Gleich) + Real(c.Horz) + Real(c.Horz) + Bool(c.Anders);
        TBildInfos p;
        EXPECT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) {
            p.Read(r, CurrentFileVersion, false, true);
        })) << c.What;
        // Painting comes before the record is compared, so it may cope with odd values but must
        // not correct them in the object. The turn by 30 degrees also takes them through the
        // rotated path.
        const auto shown = Painted(p, 80, 40, 30);
        EXPECT_EQ(shown->GetWidth(), 80u) << c.What;
        EXPECT_EQ(Hex(RecordOf(p)), Hex(bytes)) << c.What;
        if (c.Deckung > 100) {
            // 255 counts as 100 for the grey: (100 - 100) * 255 div 100 = 0.
            EXPECT_EQ(p.ColDeckung(), 0u) << c.What;
        }
    }
}

// ---------------------------------------------------------------- the vignette

TEST_F(BildInfos, TheVignetteFadesTowardsTheEdge)
{
    TBildInfos p;
    WithPicture(p, 200, 100);
    p.SetVignette(true);
    p.PrepareOutBitmap(true);
    // A shared pointer of its own, so the bitmap stays readable after the picture lets go of it.
    // After a rebuild it has to be fetched again, or the old vignette would be measured.
    std::shared_ptr<TGPBitmap> v = p.VignetteBitmap();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(AlphaAt(v.get(), 100, 50), 255);
    EXPECT_LT(AlphaAt(v.get(), 0, 50), 40);
    EXPECT_LT(AlphaAt(v.get(), 100, 0), 40);
    // The corner lies outside the ellipse that touches the edges: with half axes 100 and 50 its
    // distance sum is 1 + 1 = 2, above the 1 of the outline.
    EXPECT_EQ(AlphaAt(v.get(), 0, 0), 0);
    EXPECT_EQ(AlphaAt(v.get(), 199, 99), 0);

    p.SetDeckung(0);
    p.PrepareOutBitmap(true);
    v = p.VignetteBitmap();
    ASSERT_NE(v, nullptr);
    EXPECT_LT(AlphaAt(v.get(), 100, 50), 5);
}

TEST_F(BildInfos, EqualExtentsFadeEquallyWideBothWays)
{
    TBildInfos p;
    WithPicture(p, 200, 100);
    p.SetVignette(true);
    // With VerlAnders off the single VerlGleich applies, here its default 0.25. Of the half height
    // 50 that is 12.5 pixels, and across the half width 100 the same 12.5 pixels are the share
    // 0.125.
    p.SetVerlAnders(false);
    p.PrepareOutBitmap(true);
    const std::shared_ptr<TGPBitmap> v = p.VignetteBitmap();
    ASSERT_NE(v, nullptr);
    // The first pixel of full opacity from the left edge on the middle row and from the top
    // edge on the middle column: focus scales 0.875 and 0.75 make both 12.5 pixels.
    int fromLeft = 0, fromTop = 0;
    // Stops at the centre, so a vignette that never gets opaque ends the loop and fails below. The
    // limit 250 rather than 255 leaves room for rounding in the gradient.
    while (fromLeft < 100 && AlphaAt(v.get(), fromLeft, 50) < 250)
        ++fromLeft;
    while (fromTop < 50 && AlphaAt(v.get(), 100, fromTop) < 250)
        ++fromTop;
    EXPECT_NEAR(fromLeft, 12.5, 2.5);
    EXPECT_NEAR(fromTop, 12.5, 2.5);
    EXPECT_NEAR(fromLeft, fromTop, 2);
}

TEST_F(BildInfos, TheModesFillTheFrameOnlyWithTheVignetteOn)
{
    const struct
    {
        TVignetteModus Modus;
        bool Vignette;
        // 0 means that nothing was painted there. It is expected for vmHintergrund, which puts no
        // colour under the picture, and for a colour mode while the vignette is off.
        ARGB Corner; // what the picture frame's corner shows
    } cases[] = {
        {vmWeiss, true, 0xFFFFFFFFu},       {vmSchwarz, true, 0xFF000000u},  {vmFarbe, true, 0xFF2040C0u},
        {vmHintergrund, true, 0x00000000u}, {vmSchwarz, false, 0x00000000u},
    };
    for (const auto& c : cases) {
        TBildInfos p;
        // a picture of no opacity: only what is under it shows
        WithPicture(p, 200, 100, qRgba(255, 0, 0, 0));
        p.SetVignette(c.Vignette);
        p.SetVignetteModus(c.Modus);
        p.SetVignetteFarbe(0xFF2040C0u);
        const auto shown = Painted(p, 200, 100);
        EXPECT_EQ(PixelAt(*shown, 2, 2), c.Corner) << int(c.Modus) << c.Vignette;
        EXPECT_EQ(PixelAt(*shown, 100, 50), c.Corner) << int(c.Modus) << c.Vignette;
    }
}

// ---------------------------------------------------------------- painting

TEST_F(BildInfos, ATurnedPaintLeavesTheTransformAsItWas)
{
    TBildInfos p;
    WithPicture(p, 40, 20);
    p.SetVignette(true);
    TGPBitmap bitmap(100, 100, PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    // Moves the origin first, because a paint that merely reset the transform to identity would go
    // unnoticed on an untouched graphics object.
    g.TranslateTransform(50, 50);
    TGPMatrix before, after;
    g.GetTransform(&before);
    p.Paint(&g, TGPRectF{-40, -20, 80, 40}, raCenter, raCenter, 30, false);
    g.GetTransform(&after);
    float a[6] = {}, b[6] = {};
    before.GetElements(a);
    after.GetElements(b);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(a[i], b[i]) << i;
}

TEST_F(BildInfos, ASerialPrintSourceWithoutPictureDrawsFillAndFrameOnly)
{
    TBildInfos p;
    p.OriginalBild()->SetBildQuelle(bqSerDru);
    p.AusgabeBild()->SetFuellung(true);
    p.AusgabeBild()->SetFuellFarbe(0xFF00FF00u);
    p.AusgabeBild()->SetRahmen(true);
    p.AusgabeBild()->SetRahmenFarbe(0xFF0000FFu);
    // Six pixels wide, so the points at x = 2 and y = 58 of the 100 x 60 area lie well inside the
    // frame, and the centre shows the fill.
    p.AusgabeBild()->SetRahmenDicke(6);
    p.SetVignette(true);
    p.SetVignetteModus(vmSchwarz);
    const auto shown = Painted(p, 100, 60);
    EXPECT_EQ(PixelAt(*shown, 50, 30), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(*shown, 2, 30), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(*shown, 50, 58), 0xFF0000FFu);
    // Without a picture no vignette is built either, and the black mode must not cover the green
    // fill checked above.
    EXPECT_EQ(p.VignetteBitmap(), nullptr);
}

TEST_F(BildInfos, LowMemoryReleasesTheVignetteAfterEachPaint)
{
    // Reports very little memory: at 100 the vignette is released after the paint, at 4096 below
    // it is kept.
    SetAvailPhysMemSource([] { return int64_t(100); });
    TBildInfos p;
    WithPicture(p, 200, 100);
    p.SetVignette(true);
    // The second round starts without a vignette, so the paint has to build it again and give the
    // same picture.
    for (int round = 0; round < 2; ++round) {
        const auto shown = Painted(p, 200, 100);
        EXPECT_EQ(p.VignetteBitmap(), nullptr) << round;
        // painted through the vignette all the same
        EXPECT_EQ(AlphaAt(shown.get(), 100, 50), 255) << round;
        EXPECT_EQ(AlphaAt(shown.get(), 1, 1), 0) << round;
    }
    SetAvailPhysMemSource([] { return int64_t(4096); });
    Painted(p, 200, 100);
    EXPECT_NE(p.VignetteBitmap(), nullptr);
}

TEST_F(BildInfos, ACopySharesTheBuiltVignette)
{
    TBildInfos p;
    WithPicture(p, 60, 30);
    // The settings come before PrepareOutBitmap, since SetDeckung would drop a vignette already
    // built.
    p.SetVignette(true);
    p.SetDeckung(70);
    p.PrepareOutBitmap(true);
    TBildInfos copy;
    copy.Assign(p);
    // Compares pointers, not pixels: Assign must take over the same bitmap instead of building a
    // second one.
    EXPECT_EQ(copy.VignetteBitmap(), p.VignetteBitmap());
    EXPECT_EQ(copy.Deckung(), 70);
    EXPECT_EQ(copy.ColDeckung(), p.ColDeckung());
}

} // namespace BildInfosTest
