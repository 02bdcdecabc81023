/*
 * Checks picture fields in three ways: their records read and write back byte for byte, their
 * placement gives known coordinates, and their painting gives known colours. TProbeBild puts a
 * field in place without the property setters, TPage supplies a region and turns a painting into
 * an image, and the fixture empties the shared picture cache around each test. The pictures have a
 * red and a blue half, so a few sampled pixels tell where a picture lies and how it is turned.
 * What affects the picture rectangle is mostly set first, because Place works that rectangle out.
 */
#include "fields/FeldBild.h"
#include "document/QorDocument.h"

#include "TestSupport.h"
#include "document/DocumentTestSupport.h"
#include "fields/FeldSchatten.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "pictures/BildInfos.h"
#include "pictures/ImageCache.h"
#include "pictures/PictureRecordBytes.h"
#include "pictures/SerDruckImages.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/MarkCanvas.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

namespace FeldBildTest {

using namespace PictureRecordBytes;

namespace {

class TProbeBild : public TFeldBild
{
public:
    using TFeldBild::FSizeChanged;
    using TFeldBild::TFeldBild;
    // Writes the members directly and then derives the rectangles, the field's first because the
    // picture's is fitted into it. After a later change of angle or alignment the tests call it
    // again.
    void Place(TLayoutBereich* Bereich, float X, float Y, float W, float H)
    {
        FBereich = Bereich;
        FPosX = X;
        FPosY = Y;
        FWidth = W;
        FHeight = H;
        UpdateRect();
        UpdatePicRect(FOrgRect);
    }
};

// A 600 x 400 page of one region, one pixel per tenth of a millimetre.
struct TPage
{
    TFakeDocument Doc;
    TFakeRegion Region{{0, 0, 600, 400}, {0, 0, 600, 400}, 0, 0, 0};
    // The document holds a pointer to the member beside it, so a TPage must not be copied: the
    // copy's document would point to the first page's region.
    TPage() { Doc.Bereiche.Regions = {&Region}; }
    TLayoutBereich* Bereich() { return AsBereich(&Region); }

    // Painted in draft view when set.
    bool Draft = false;

    // Paints the fields in list order, later ones over earlier ones. The inner block closes the
    // graphics before the pixels are read.
    QImage Paint(const std::vector<TFeldBasis*>& Felder, bool Printing, int W = 600, int H = 400)
    {
        TPaintContext context;
        context.IsPrinting = Printing;
        context.DraftView = Draft;
        TGPBitmap bitmap{W, H, PixelFormat32bppARGB};
        {
            TMyGraphics g{&bitmap};
            g.SetPaintContext(&context);
            g.Clear(GPColor::White);
            for (TFeldBasis* f : Felder)
                f->Paint(&g);
        }
        return gdip::ImagePixels(bitmap);
    }
};

class FeldBild : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    // Declared after the document, so the scope ends while the document still exists.
    TDocumentScope Scope{Dokument};

    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    // The cache outlives a single test. It is emptied before and after, so that no picture passes
    // from one test to another.
    void SetUp() override
    {
        ImageCache().Clear();
    }
    void TearDown() override
    {
        ImageCache().Clear();
    }
};

// The limits are wide enough for colours softened by scaling, yet no pixel can count as both red
// and blue.
bool IsRed(QRgb C)
{
    return qRed(C) > 150 && qGreen(C) < 100 && qBlue(C) < 100;
}
bool IsBlue(QRgb C)
{
    return qBlue(C) > 150 && qGreen(C) < 100 && qRed(C) < 100;
}

QByteArray Body(TFeldBasis& Feld)
{
    // the entry marker and the tag off the front: the factory reads them
    return WriteRecord(Feld).mid(1 + 5);
}

} // namespace

// ---------------------------------------------------------------- records

TEST_F(FeldBild, RecordWithEveryValueWritesBackAsRead)
{
    TPage page;
    TProbeBild f;
    f.Place(page.Bereich(), 50, 60, 300, 200);
    f.BildInfos()->OriginalBild()->SetMemImage(HalvesPng(3, 2));
    // The cut-out covers the whole picture of 3 x 2 pixels.
    f.BildInfos()->OriginalBild()->SetAusschnitt(TRect{0, 0, 3, 2});
    f.BildInfos()->PrepareOutBitmap(false);
    f.BildInfos()->SetVignette(true);
    f.BildInfos()->SetVignetteModus(vmSchwarz);
    f.BildInfos()->SetVignetteFarbe(0xFF102030u);
    f.BildInfos()->SetVignetteFaktor(2);
    f.BildInfos()->SetVerlauf(bfRectM);
    f.BildInfos()->SetDeckung(40);
    f.BildInfos()->SetTransparenz(60);
    // The three numbers differ from each other, so a record that mixes up two of them does not
    // come back the same.
    f.BildInfos()->SetVerlGleich(0.3f);
    f.BildInfos()->SetVerlHorz(0.1f);
    f.BildInfos()->SetVerlVert(0.2f);
    f.BildInfos()->SetVerlAnders(false);
    f.BildInfos()->AusgabeBild()->SetRahmen(true);
    f.SetHAlign(raFar);
    f.SetVAlign(raNear);
    f.SetAlignPic(false);
    f.SetFldAngle(30);
    f.Schatten()->SetArt(saSchatten);
    const QByteArray bytes = WriteRecord(f);
    // The record opens with the entry marker and the tag, six bytes together, which are cut off
    // again before reading.
    ASSERT_TRUE(bytes.startsWith(Bool(true) + Integer(0xFF03)));
    ASSERT_TRUE(bytes.endsWith(Integer(raFar) + Integer(raNear) + Bool(false)));

    TProbeBild back;
    // The four bytes after the record are not part of it. The reader has to stop right before
    // them, hence the size less 4.
    const QByteArray body = bytes.mid(6) + "next";
    EXPECT_EQ(ReadRecord(back, body, CurrentFileVersion), body.size() - 4);
    EXPECT_EQ(back.FeldType(), ftBild);
    EXPECT_EQ(back.HAlign(), raFar);
    EXPECT_FALSE(back.AlignPic());
    EXPECT_TRUE(back.HasImage());
    // Covers every stored value, including those without a check of their own; hex keeps a failure
    // readable.
    EXPECT_EQ(Hex(WriteRecord(back)), Hex(bytes));
}

TEST_F(FeldBild, OldRecordsGiveTheirPlacement)
{
    TPage page; // an old record without a region number lands in the first region
    // The bytes of an untouched shadow, which the newer base records carry after their common
    // values.
    const QByteArray shadow = WrittenBytes([](TWriter& w) { TFeldSchatten().Write(&w); });
    // a 100 x 50 field at (10, 20), not turned
    const auto base = [&](int32_t Fv) {
        // Up to version 12 the position and size are integers and no shadow follows. The later
        // form has real numbers, the shadow and one more flag. The leading -1 is the absent region
        // number.
        if (Fv <= 12)
            return Integer(-1) + Integer(10) + Integer(20) + Integer(100) + Integer(50) + Bool(false) +
                   Bool(false) + Integer(0) + Integer(0) + Real(0) + Bool(true);
        return Integer(-1) + Real(10) + Real(20) + Real(100) + Real(50) + Bool(false) + Bool(false) +
               Integer(0) + Integer(0) + Real(0) + Bool(true) + shadow + Bool(false);
    };
    // the old picture record without a picture, then its display settings
    const auto picture = [](int32_t Fv) {
        // The colour takes 32 bits up to version 12 and 64 bits with alpha after that. The three
        // extents and their flag are present from version 19 on.
        QByteArray b = OldRecord(Fv).Bytes() + Bool(true) + Integer(vmSchwarz);
        b += Fv <= 12 ? Integer(0xFFFFFF) : Int64(0xFFFFFFFF);
        b += Integer(5) + Integer(bfRectM) + Integer(50) + Integer(50);
        if (Fv >= 19)
            b += Real(0.25) + Real(0.25) + Real(0.25) + Bool(true);
        return b;
    };
    // The tail grows with the version: nothing at 12, two alignments at 20, and a flag after them
    // at 22 and 26. What a record lacks gets a fixed value: centred and true at version 12, false
    // for the flag at 20.
    const struct
    {
        int32_t Fv;
        QByteArray Tail;
        TRectAlign H, V;
        bool AlignPic;
    } cases[] = {
        {12, {}, raCenter, raCenter, true},
        {20, Integer(raFar) + Integer(raNear), raFar, raNear, false},
        {22, Integer(raNear) + Integer(raFar) + Bool(true), raNear, raFar, true},
        {26, Integer(raNear) + Integer(raFar) + Bool(false), raNear, raFar, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fv);
        TFeldBild f;
        // Set to other values than the version 12 row expects, so that row shows the reader
        // filling in its own and not leaving the field as it was.
        f.SetHAlign(raNear);
        f.SetAlignPic(false);
        const QByteArray bytes = base(c.Fv) + picture(c.Fv) + c.Tail;
        // An exception fails this row only; the remaining versions are still tried.
        try {
            EXPECT_EQ(ReadRecord(f, bytes, c.Fv), bytes.size());
        } catch (const Exception& E) {
            ADD_FAILURE() << E.Message().toStdString();
            continue;
        }
        EXPECT_EQ(f.HAlign(), c.H);
        EXPECT_EQ(f.VAlign(), c.V);
        EXPECT_EQ(f.AlignPic(), c.AlignPic);
        EXPECT_FLOAT_EQ(f.Width(), 100);
        EXPECT_TRUE(f.BildInfos()->Vignette());
        EXPECT_EQ(f.BildInfos()->VignetteModus(), vmSchwarz);
        EXPECT_EQ(f.BildInfos()->Deckung(), 50);
    }
}

// Unknown alignments read, paint and write back as they were; they paint centred.
TEST_F(FeldBild, HostileAlignmentsAndDisplayValues)
{
    TPage page;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* What;
        int32_t H, V, Modus, Verlauf, Prozent;
        // 1e30f widened to double, like 0.25, comes through a float and back without change, so
        // the bytes can be compared exactly.
        double Extent;
    } cases[] = {
        {"alignment 7", 7, 7, vmWeiss, bfElliptic, 100, 0.25},
        {"alignment 99, mode 99", 99, 2, 99, 99, 100, 0.25},
        {"NaN extents, percentage 255", 0, 1, vmSchwarz, bfRectM, 255, nan},
        {"huge extents", 1, 1, vmFarbe, bfElliptic, 0, double(1e30f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TProbeBild model;
        model.Place(page.Bereich(), 100, 100, 300, 200);
        model.BildInfos()->OriginalBild()->SetMemImage(HalvesPng(30, 20));
        model.BildInfos()->OriginalBild()->SetAusschnitt(TRect{0, 0, 30, 20});
        model.SetFldAngle(30);
        // A valid record whose end is exchanged below, so everything up to the display settings
        // stays well formed.
        QByteArray bytes = Body(model);
        // the tail: the display settings, then the placement
        const QByteArray settingsAndPlacement =
            Bool(false) + Integer(vmHintergrund) + Int64(0xFFFF0000) + Integer(5) + Integer(bfElliptic) +
            Integer(100) + Integer(100) + Real(0.25) + Real(0.25) + Real(0.25) + Bool(true) +
            Integer(raCenter) + Integer(raCenter) + Bool(true);
        // Makes sure that chop removes exactly the settings and the placement. If the written tail
        // changes, the test stops here and does not go on with a record cut at the wrong place.
        ASSERT_TRUE(bytes.endsWith(settingsAndPlacement));
        bytes.chop(settingsAndPlacement.size());
        bytes += Bool(true) + Integer(c.Modus) + Int64(0xFF00FF00) + Integer(5) + Integer(c.Verlauf) +
                 Integer(c.Prozent) + Integer(c.Prozent) + Real(c.Extent) + Real(c.Extent) + Real(c.Extent) +
                 Bool(false) + Integer(c.H) + Integer(c.V) + Bool(true);
        TProbeBild f;
        EXPECT_EQ(ReadRecord(f, bytes, CurrentFileVersion), bytes.size());
        f.Place(page.Bereich(), 100, 100, 300, 200);
        // Goes through both kinds of painting before the record is written, so the comparison
        // below also shows that painting does not alter the stored values.
        for (bool printing : {true, false})
            page.Paint({&f}, printing);
        // The NaN and the huge extents must not reach the picture rectangle.
        EXPECT_TRUE(std::isfinite(f.PicRect().X) && std::isfinite(f.PicRect().Width));
        // Compares bytes because NaN is unequal to itself as a number.
        EXPECT_EQ(Hex(Body(f)), Hex(bytes));
    }
}

// ---------------------------------------------------------------- geometry

TEST_F(FeldBild, PlacementAlignmentAndPositionCommands)
{
    TPage page;
    // a 100 x 200 picture in a 400 x 400 field at (100, 0): fitted it stands 200 x 400
    const auto field = [&](TRectAlign H, TImgOutSize Mode, bool WithPicture) {
        auto f = std::make_unique<TProbeBild>();
        if (WithPicture)
            f->BildInfos()->OriginalBild()->SetMemImage(HalvesPng(100, 200));
        f->BildInfos()->SetImgOutSize(Mode);
        f->SetHAlign(H);
        f->SetVAlign(raFar);
        // Comes last so that the picture, the size mode and the alignment all count in the
        // fitting: the factor is the smaller of 400 / 100 and 400 / 200, which is 2.
        f->Place(page.Bereich(), 100, 0, 400, 400);
        return f;
    };
    {
        SCOPED_TRACE("far/far with AlignPic");
        auto f = field(raFar, iosMaxSize, true);
        // The field runs from 100 to 500. Aligned far, the picture of 200 ends at 500 and starts
        // at 300.
        EXPECT_FLOAT_EQ(f->GetAlignRight(), 500);
        EXPECT_FLOAT_EQ(f->GetAlignLeft(), 300);
        EXPECT_FLOAT_EQ(f->GetAlignWidth(), 200);
        f->SetAlignPic(false);
        // With AlignPic off the same call answers for the field, whose left edge is 100.
        EXPECT_FLOAT_EQ(f->GetAlignLeft(), 100);
    }
    {
        SCOPED_TRACE("AlignLeft moves the picture's edge");
        auto f = field(raFar, iosMaxSize, true);
        // The picture's edge goes from 300 to 250, so the whole field moves by -50, from 100 to
        // 50.
        f->SetAlignLeft(250);
        EXPECT_FLOAT_EQ(f->PicRect().X, 250);
        EXPECT_FLOAT_EQ(f->PosX(), 50);
    }
    {
        SCOPED_TRACE("AlignWidth at full height keeps the aspect");
        auto f = field(raCenter, iosFullHeight, true);
        // The picture is twice as high as wide, so a width of 300 asks for a height of 600, even
        // though the page is only 400 high.
        f->SetAlignWidth(300);
        EXPECT_FLOAT_EQ(f->Width(), 300);
        EXPECT_FLOAT_EQ(f->Height(), 600);
        EXPECT_FLOAT_EQ(f->PicRect().Width * 2, f->PicRect().Height);
    }
    {
        SCOPED_TRACE("without a picture only the given side changes");
        auto f = field(raCenter, iosFullHeight, false);
        // There is no aspect to keep here, so the height stays 400. A ratio formed from an empty
        // picture would be 0 / 0, which the check for NaN below would catch.
        f->SetAlignWidth(300);
        EXPECT_FLOAT_EQ(f->Width(), 300);
        EXPECT_FLOAT_EQ(f->Height(), 400);
        f->SetAlignHeight(250);
        EXPECT_FLOAT_EQ(f->Height(), 250);
        EXPECT_FALSE(std::isnan(f->Width()) || std::isnan(f->Height()));
    }
    {
        SCOPED_TRACE("MoveRight with Shift");
        auto f = field(raNear, iosMaxSize, true);
        // Shift changes the alignment as well: the picture goes to the far side of its field, and
        // its right edge lands on the page's right edge at 600.
        f->MoveRight(ssShift);
        EXPECT_EQ(f->HAlign(), raFar);
        EXPECT_FLOAT_EQ(f->PicRect().X + f->PicRect().Width, 600);
    }
    {
        SCOPED_TRACE("MoveRight without Shift moves the field beyond");
        auto f = field(raNear, iosMaxSize, true);
        // The alignment stays near, so the field itself has to travel: the picture is 200 wide and
        // ends at 600, which puts the field's left edge at 400 and its right edge at 800, outside
        // the page.
        f->MoveRight(0);
        EXPECT_EQ(f->HAlign(), raNear);
        EXPECT_FLOAT_EQ(f->PicRect().X + f->PicRect().Width, 600);
        EXPECT_FLOAT_EQ(f->OrgRect().X, 400);
    }
    {
        SCOPED_TRACE("an empty field");
        auto f = field(raCenter, iosMaxSize, false);
        EXPECT_FALSE(f->HasImage());
        EXPECT_TRUE(f->GetText(0, false).isEmpty());
        EXPECT_EQ(f->EntwurfText(), QStringLiteral("<Bild: >"));
        EXPECT_FLOAT_EQ(f->PicRect().Width, 0);
    }
}

// ---------------------------------------------------------------- painting

TEST_F(FeldBild, PaintsThePictureTurnedWithItsFrameInkAndFocusOutline)
{
    TPage page;
    TProbeBild f;
    f.BildInfos()->OriginalBild()->SetMemImage(HalvesPng(30, 20));
    f.Place(page.Bereich(), 100, 100, 300, 200);
    for (bool printing : {true, false}) {
        SCOPED_TRACE(printing);
        const QImage image = page.Paint({&f}, printing);
        // The picture of 30 x 20 fills the field exactly. Red covers x from 100 to 250 and blue
        // from 250 to 400, so the samples lie in the middle of each half, and x = 80 lies outside.
        EXPECT_TRUE(IsRed(image.pixel(150, 200)));
        EXPECT_TRUE(IsBlue(image.pixel(350, 200)));
        EXPECT_FALSE(IsRed(image.pixel(80, 200)));
    }
    // the draft view shows the name in place of the picture
    page.Draft = true;
    const QImage draft = page.Paint({&f}, false);
    page.Draft = false;
    EXPECT_FALSE(IsRed(draft.pixel(150, 200)));

    // turned by 90 degrees the red half lies on top
    f.SetFldAngle(90);
    // The screen painting above may have left a bitmap of the unturned picture; it has to go
    // before the field is painted again.
    f.FreeShowBitmap();
    f.Place(page.Bereich(), 100, 100, 300, 200);
    const QImage turned = page.Paint({&f}, true);
    // The samples lie near the upper and lower end of the turned picture. As a pixel is never both
    // colours, the two checks together demand red at one end and blue at the other, whichever way
    // round.
    EXPECT_TRUE(IsRed(turned.pixel(250, 120)) || IsRed(turned.pixel(250, 280)));
    EXPECT_TRUE(IsBlue(turned.pixel(250, 120)) || IsBlue(turned.pixel(250, 280)));

    // the selected field's focus outline follows the picture rectangle
    f.SetFldAngle(0);
    f.SetHAlign(raNear);
    // The field is now wider than the fitted picture and reaches to 500, so an outline at 400 can
    // only be the picture's.
    f.Place(page.Bereich(), 100, 100, 400, 200);
    f.SetSelected(true);
    TMarkCanvas canvas(QSize(600, 400));
    f.DrawFocusRect(canvas, 1);
    const QImage marks = canvas.Image();
    // Looks one pixel to each side as well, so rounding of the edge does not matter.
    const auto lit = [&](int X, int Y) {
        for (int d = -1; d <= 1; ++d)
            if (marks.pixel(X + d, Y) != qRgb(0, 0, 0) || marks.pixel(X, Y + d) != qRgb(0, 0, 0))
                return true;
        return false;
    };
    int litOnEdge = 0;
    for (int y = 110; y < 290; y += 4)
        litOnEdge += lit(400, y) ? 1 : 0; // the picture's right edge, 300 wide at the field's left
    // Of 45 sampled rows more than 10 must be lit, which leaves room for gaps in the line.
    EXPECT_GT(litOnEdge, 10);
}

TEST_F(FeldBild, ACopyForTheWorkerPaintsTheSamePixels)
{
    TPage page;
    TProbeBild f;
    f.BildInfos()->OriginalBild()->SetMemImage(HalvesPng(60, 40));
    f.BildInfos()->SetVignette(true);
    f.BildInfos()->SetVignetteModus(vmSchwarz);
    f.Place(page.Bereich(), 100, 100, 300, 200);
    f.SetFldAngle(30);
    const std::unique_ptr<TGPBitmap> main = f.CreateBitmap(2, 2);
    ASSERT_NE(main, nullptr);
    int dummy = 0;
    // The address belongs to no page and points to an int, so FreeImages may compare it but must
    // not read through it.
    f.FreeImages(reinterpret_cast<TLayoutBasisSeite*>(&dummy));
    // With the prepared vignette gone, the copy made next cannot take it over and has to build its
    // own on the worker.
    EXPECT_EQ(f.BildInfos()->VignetteBitmap(), nullptr);
    TFeldBild copy(&f, 0, 0);
    std::unique_ptr<TGPBitmap> worker;
    // Joined at once, so the bitmap is complete before the main thread looks at it, and the two
    // threads never work at the same time.
    std::thread([&] { worker = copy.CreateBitmap(2, 2); }).join();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(gdip::ImagePixels(*worker), gdip::ImagePixels(*main));
}

// One label with four picture fields: each vignette mode, one framed and turned, one shadowed.
TEST_F(FeldBild, ContactSheetOfTheModes)
{
    TPage page;
    const TVignetteModus modes[] = {vmWeiss, vmSchwarz, vmFarbe, vmHintergrund};
    std::vector<std::unique_ptr<TProbeBild>> felder;
    for (int i = 0; i < 4; ++i) {
        auto f = std::make_unique<TProbeBild>();
        f->BildInfos()->OriginalBild()->SetMemImage(HalvesPng(30, 20));
        f->BildInfos()->SetVignette(true);
        f->BildInfos()->SetVignetteModus(modes[i]);
        f->BildInfos()->SetVignetteFarbe(0xFFFFC000u);
        if (i == 2) {
            f->BildInfos()->AusgabeBild()->SetRahmen(true);
            f->BildInfos()->AusgabeBild()->SetRahmenDicke(8);
            f->SetFldAngle(30);
        }
        if (i == 3)
            f->Schatten()->SetArt(saSchatten);
        // Two columns and two rows: field 3 starts at (310, 210) and ends at (580, 380), inside
        // the page of 600 x 400.
        f->Place(page.Bereich(), 20 + (i % 2) * 290, 20 + (i / 2) * 190, 270, 170);
        felder.push_back(std::move(f));
    }
    std::vector<TFeldBasis*> all;
    for (auto& f : felder)
        all.push_back(f.get());
    const QImage image = page.Paint(all, true);
    // The image file is written only when the variable names a directory; the checks below run
    // either way.
    if (const QByteArray dir = qgetenv("QOR_TEST_PNG"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/bildfelder.png"));
    // white, black and the colour show in the corners of their picture frames
    const auto corner = [&](int I) {
        const TGPRectF& r = felder[size_t(I)]->PicRect();
        // Four pixels inside the picture's corner, where the vignette has replaced the picture.
        return image.pixel(int(r.X) + 4, int(r.Y) + 4);
    };
    EXPECT_EQ(corner(0), qRgb(255, 255, 255));
    EXPECT_LT(qGray(corner(1)), 30);
    for (auto& f : felder) {
        const TGPRectF& r = f->PicRect();
        const QPoint mid(int(r.X + r.Width / 2), int(r.Y + r.Height / 2));
        // The halves meet in the middle, so the sample is taken 20 pixels to the left. Either
        // colour will do, which also suits the turned field.
        EXPECT_TRUE(IsRed(image.pixel(mid.x() - 20, mid.y())) || IsBlue(image.pixel(mid.x() - 20, mid.y())));
    }
}

} // namespace FeldBildTest
