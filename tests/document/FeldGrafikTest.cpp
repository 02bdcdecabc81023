/*
 * Checks the graphic field from raw metafile bytes to painted pixels and back to stored records.
 * The helpers build one red square as EMF and WMF, overwrite chosen header values and paint a
 * field on a 600 x 400 page, where the red pixels tell how the picture was fitted, stretched or
 * turned. The storage tests build records of the current format and of versions 16 and 12, because
 * the picture bytes lie elsewhere in each. Tests that read records first create a TFakeDocument,
 * which the field reaches without being handed it.
 */
#include "document/FeldGrafik.h"
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "MetafileBytes.h"
#include "TestSupport.h"

#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Exceptions.h"
#include "foundation/ExtClipbrd.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <initializer_list>

namespace FeldGrafikTest {

namespace {

QByteArray SquareEmf()
{
    return RedSquareEmf();
}

// The same square as a placeable WMF of 100 x 100 units at 96 units per inch.
QByteArray SquareWmf()
{
    // Objects of a WMF are numbered in the order they are created, so selecting 0 takes the one
    // from record 0x02FC and selecting 1 the one from 0x02FA. Both selections must come before
    // record 0x041B draws with them.
    TMetaWriter records;
    records.Word(0x020B, {0, 0});
    records.Word(0x020C, {100, 100});
    records.Word(0x02FC, {0, 0x00FF, 0, 0});
    records.Word(0x012D, {0});
    records.Word(0x02FA, {5, 0, 0, 0, 0});
    records.Word(0x012D, {1});
    records.Word(0x041B, {100, 100, 0, 0});
    records.Word(0x0000, {});
    return PlaceableWmfOf(records, 100, 100);
}

// Overwrites four bytes at offset At, in the machine's byte order. Bytes comes by value, so the
// caller's array keeps its content and calls can be nested to change several places. Nothing
// checks the range: At + 4 must not exceed the size.
QByteArray Patched(QByteArray Bytes, int At, uint32_t Value)
{
    std::memcpy(Bytes.data() + At, &Value, 4);
    return Bytes;
}

// Compared in addition to the exception type, because EReadError alone would also match a failure
// in reading a plain value.
const QString kReadError = QStringLiteral("Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)");

class TProbeGrafik : public TFeldGrafik
{
public:
    using TFeldGrafik::FSizeChanged;
    using TFeldGrafik::TFeldGrafik;
    void Place(TLayoutBereich* Bereich, float X, float Y, float W, float H)
    {
        FBereich = Bereich;
        FPosX = X;
        FPosY = Y;
        FWidth = W;
        FHeight = H;
        UpdateRect();
    }
};

// A 600 x 400 page of one region, one pixel per tenth of a millimetre.
struct TPage
{
    TFakeDocument Doc;
    TFakeRegion Region{{0, 0, 600, 400}, {0, 0, 600, 400}, 0, 0, 0};
    // Doc holds the address of this object's own Region, so a TPage has to stay where it was
    // built; a copy's document would point at the original's region.
    TPage() { Doc.Bereiche.Regions = {&Region}; }

    // The field painted on a white page, as printed or through its show bitmap.
    QImage Paint(TFeldGrafik& Feld, bool Printing, const char* Name)
    {
        TPaintContext context;
        context.IsPrinting = Printing;
        TGPBitmap bitmap{600, 400, PixelFormat32bppARGB};
        {
            // The inner block ends the graphics object before the pixels are read, so drawing is
            // complete when ImagePixels looks at the bitmap.
            TMyGraphics g{&bitmap};
            g.SetPaintContext(&context);
            g.Clear(GPColor::White);
            Feld.Paint(&g);
        }
        QImage image = gdip::ImagePixels(bitmap);
        if (const QByteArray dir = qgetenv("QOR_TEST_PNG"); !dir.isEmpty())
            image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/grafik-%1-%2.png")
                                                         .arg(QLatin1String(Name))
                                                         .arg(Printing ? "print" : "view"));
        return image;
    }
};

// The thresholds leave out blended edge pixels: red mixed half and half with white gives about
// (255, 128, 128), which is neither red here nor white below.
bool IsRed(QRgb C)
{
    return qRed(C) > 200 && qGreen(C) < 80 && qBlue(C) < 80;
}
bool IsWhite(QRgb C)
{
    return qRed(C) > 240 && qGreen(C) > 240 && qBlue(C) > 240;
}

// The bounds of the red pixels.
QRect RedBounds(const QImage& Image)
{
    // Starts as a null rectangle, and uniting that with a pixel gives the pixel. Without red
    // pixels it stays empty, which the tests with damaged or empty pictures rely on.
    QRect r;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (IsRed(Image.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

// Leaves room for rounding and smoothed edges: for a wanted {200, 100, 200, 200}, a left edge of
// 198 to 202 and a width of 197 to 203 pass.
void ExpectNear(const QRect& Got, const QRect& Want)
{
    EXPECT_NEAR(Got.left(), Want.left(), 2) << Got.left();
    EXPECT_NEAR(Got.top(), Want.top(), 2);
    EXPECT_NEAR(Got.width(), Want.width(), 3);
    EXPECT_NEAR(Got.height(), Want.height(), 3);
}

// A 400 x 200 field at (100, 100): fitted the square stands 200 x 200 in its middle,
// stretched it fills the field; turned by 90 degrees the stretched picture stands upright.
TEST(FeldGrafik, DrawsTheSquareFittedOrStretchedAndTurned)
{
    // The field's centre is (300, 200). Fitted, the square's side is the smaller extent, 200, and
    // its left edge 100 + (400 - 200) / 2 = 200. Stretched and turned by 90 degrees about the
    // centre, the picture is 200 wide and 400 high, so it starts at 300 - 100 = 200 and 200 - 200
    // = 0. Turning the fitted square leaves it in the same place.
    const struct
    {
        const char* Name;
        QByteArray Bytes;
        bool Stretch;
        float Angle;
        QRect Want;
    } cases[] = {
        {"emf-fit", SquareEmf(), false, 0, {200, 100, 200, 200}},
        {"emf-stretch", SquareEmf(), true, 0, {100, 100, 400, 200}},
        {"wmf-fit", SquareWmf(), false, 0, {200, 100, 200, 200}},
        {"wmf-stretch", SquareWmf(), true, 0, {100, 100, 400, 200}},
        {"emf-turned", SquareEmf(), true, 90, {200, 0, 200, 400}},
        {"wmf-turned-fit", SquareWmf(), false, 90, {200, 100, 200, 200}},
    };
    TPage page;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeGrafik f;
        f.Place(AsBereich(&page.Region), 100, 100, 400, 200);
        f.SetGrafik(c.Bytes);
        f.SetStretch(c.Stretch);
        f.SetFldAngle(c.Angle);
        // Separates decoding from drawing: with unreadable bytes the red bounds below would be
        // empty and say nothing about the geometry.
        ASSERT_TRUE(f.GraphicReadable());
        for (bool printing : {true, false}) {
            SCOPED_TRACE(printing);
            const QImage image = page.Paint(f, printing, c.Name);
            ExpectNear(RedBounds(image), c.Want);
        }
    }
}

// The outline shrinks the picture's rectangle; the fill shows around a fitted picture.
TEST(FeldGrafik, PictureLiesOverTheFillInsideTheOutline)
{
    TPage page;
    TProbeGrafik f;
    f.Place(AsBereich(&page.Region), 100, 100, 400, 200);
    f.SetGrafik(SquareEmf());
    f.SetStretch(true);
    f.InnerFill()->SetDoFill(true);
    f.SetDoOuterFill(true);
    // A line of 20 takes 20 from each side: the picture starts at 100 + 20 = 120 and measures 400
    // - 2 * 20 = 360 by 200 - 2 * 20 = 160. The pixel at x = 110 is then in the middle of the left
    // outline, the one at x = 90 outside the field.
    f.OuterFill()->SetLineWidth(20);
    const QImage image = page.Paint(f, true, "outline");
    ExpectNear(RedBounds(image), {120, 120, 360, 160});
    EXPECT_FALSE(IsWhite(image.pixel(110, 200))); // the outline
    EXPECT_TRUE(IsWhite(image.pixel(90, 200)));
}

// Bytes the decoder cannot read keep, and the field draws its fill alone.
TEST(FeldGrafik, DamagedPicturesDrawTheFillOnly)
{
    const QByteArray emf = SquareEmf(), wmf = SquareWmf();
    // The EMF's records start at byte 88, so 88 + 4 is the size of the first one behind the
    // header. In the WMF the placeable header takes 22 bytes and the standard header 18, so
    // records start at 40. The first has two parameters and thus 4 + 2 + 2 * 2 = 10 bytes; 6 bytes
    // into the next lie the extent values. The wmf-no-extent case clears the extent there and in
    // the placeable header, so neither place gives a size.
    const struct
    {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"empty", {}},
        {"emf-truncated", emf.left(emf.size() / 2)},
        {"emf-header-only", emf.left(88)},
        {"emf-header-size", Patched(emf, 4, 0x7FFFFFF0)},
        {"emf-record-size", Patched(emf, 88 + 4, 0x7FFFFFF0)},
        {"emf-no-frame", Patched(Patched(Patched(emf, 32, 0), 8, 5), 16, 0)},
        {"wmf-truncated", wmf.left(wmf.size() - 10)},
        {"wmf-record-size", Patched(wmf, 40, 0x7FFFFFFF)},
        {"wmf-no-extent", Patched(Patched(wmf, 10, 0), 40 + 10 + 6, 0)},
        {"garbage", QByteArray(300, '\x5A')},
    };
    TPage page;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeGrafik f;
        f.Place(AsBereich(&page.Region), 100, 100, 400, 200);
        f.InnerFill()->SetDoFill(true);
        f.SetGrafik(c.Bytes);
        EXPECT_FALSE(f.GraphicReadable());
        for (bool printing : {true, false}) {
            const QImage image = page.Paint(f, printing, c.Name);
            EXPECT_TRUE(RedBounds(image).isEmpty());
            // The centre of the field, (100 + 200, 100 + 100), shows the default fill, which is
            // blue; a drawn picture would have covered it with red.
            const QRgb middle = image.pixel(300, 200);
            EXPECT_GT(qBlue(middle), 200);
            EXPECT_LT(qRed(middle), 40);
            EXPECT_TRUE(IsWhite(image.pixel(50, 50)));
        }
        EXPECT_EQ(f.Grafik(), c.Bytes);
    }
}

// The design view's cached picture follows new bytes, the stretch flag and a finished resize.
TEST(FeldGrafik, ShowBitmapFollowsBytesStretchAndSize)
{
    TPage page;
    TProbeGrafik f;
    f.Place(AsBereich(&page.Region), 100, 100, 400, 200);
    f.SetGrafik(SquareEmf());
    ExpectNear(RedBounds(page.Paint(f, false, "cache-fit")), {200, 100, 200, 200});
    ASSERT_NE(f.ShowBitmap(), nullptr);
    f.SetStretch(true);
    ExpectNear(RedBounds(page.Paint(f, false, "cache-stretch")), {100, 100, 400, 200});
    f.SetGrafik(QByteArray());
    EXPECT_TRUE(RedBounds(page.Paint(f, false, "cache-empty")).isEmpty());

    // FreeMoveBitmap drops the bitmap only when FSizeChanged is set. Painting at the start of each
    // round makes sure there is one to drop; it exists although the picture bytes are empty by
    // now.
    for (bool sized : {false, true}) {
        SCOPED_TRACE(sized);
        page.Paint(f, false, "cache-sized");
        f.FSizeChanged = sized;
        f.FreeMoveBitmap();
        EXPECT_EQ(f.ShowBitmap() == nullptr, sized);
    }
}

TEST(FeldGrafik, RecordRoundTripKeepsTheRawBytes)
{
    TFakeDocument Doc;
    for (const QByteArray& picture : {SquareEmf(), SquareWmf(), QByteArray()}) {
        TFeldGrafik f;
        f.SetGrafik(picture);
        f.SetStretch(true);
        f.LoadFromFile(QStringLiteral("/Bilder/Logo.emf")); // missing: the bytes stay
        f.SetAbstand(7.5f);
        // A current record carries the bytes itself, so it reads back as intern even though the
        // field written here is not. For the last comparison f is therefore switched to intern as
        // well.
        f.SetIntern(false);
        const QByteArray bytes = WriteRecord(f);
        const QByteArray header = WrittenBytes([](TWriter& w) {
            w.WriteBoolean(true);
            w.WriteInteger(int32_t(0xFF07));
        });
        // The picture closes the record as a byte count followed by the raw bytes; for the empty
        // picture the tail is the count 0 alone.
        const QByteArray tail =
            WrittenBytes([&](TWriter& w) { w.WriteInteger(int32_t(picture.size())); }) + picture;
        ASSERT_TRUE(bytes.startsWith(header));
        ASSERT_TRUE(bytes.endsWith(tail));

        TFeldGrafik back;
        // ReadRecord begins behind the marker and the tag, so the header is cut off. The four
        // bytes added here stand for the next record: ending in front of them shows that the
        // picture was read by its count and not to the end of the stream.
        const QByteArray body = bytes.mid(header.size()) + "next";
        EXPECT_EQ(ReadRecord(back, body, CurrentFileVersion), body.size() - 4);
        EXPECT_EQ(back.Grafik(), picture);
        EXPECT_TRUE(back.Intern());
        EXPECT_TRUE(back.Stretch());
        EXPECT_EQ(back.Datei(), QStringLiteral("Logo.emf"));
        EXPECT_EQ(back.Pfad(), QStringLiteral("/Bilder/"));
        EXPECT_FLOAT_EQ(back.Abstand(), 7.5f);
        EXPECT_EQ(back.FeldType(), ftGrafik);
        f.SetIntern(true);
        EXPECT_EQ(Hex(WriteRecord(back)), Hex(WriteRecord(f)));
    }
}

// The record of a current file: everything up to the picture's byte count.
QByteArray RecordHead()
{
    TFeldGrafik f;
    QByteArray bytes = WriteRecord(f);
    // the entry marker and the tag (a 32-bit value) off the front, the count 0 off the end
    return bytes.mid(1 + 5, bytes.size() - 6 - 2);
}

TEST(FeldGrafik, PictureByteCountBeyondTheStreamIsAReadError)
{
    TFakeDocument Doc;
    // Count 5 is followed by four bytes. The huge count, 2 to the power of 40, would become 0 if
    // shortened to 32 bits and pass as an empty picture, so the check has to use the full value.
    // The cut case ends inside the count itself.
    const struct
    {
        const char* Name;
        QByteArray Count;
    } cases[] = {
        {"one beyond", WrittenBytes([](TWriter& w) { w.WriteInteger(int32_t(5)); }) + "abcd"},
        {"negative", WrittenBytes([](TWriter& w) { w.WriteInteger(int32_t(-1)); })},
        {"huge", WrittenBytes([](TWriter& w) { w.WriteInteger(int64_t(1) << 40); }) + "abcd"},
        {"cut", Bytes({4, 1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldGrafik f;
        try {
            ReadRecord(f, RecordHead() + c.Count, CurrentFileVersion);
            ADD_FAILURE() << "no read error";
        } catch (const EReadError& e) {
            // Here the error comes from reading a plain value and not from the picture check, so
            // its text is left open.
            if (QByteArray(c.Name) != "cut") {
                EXPECT_EQ(e.Message(), kReadError);
            }
        }
    }
}

// The base and area data of a version-16 record (no region, 400 x 200 at 100, 100).
void WriteV16Base(TWriter& W)
{
    // Region number -1 leaves the field without a region. The order of the values is the format:
    // one more or less would shift everything behind it.
    W.WriteInteger(-1);
    for (double v : {100.0, 100.0, 400.0, 200.0})
        W.WriteFloat(v);
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(0);
    W.WriteInteger(0);
    W.WriteFloat(0.0);
    W.WriteBoolean(true);
    W.WriteBoolean(false); // outline
    W.WriteBoolean(false); // fill
    TFeldFlaeche area;
    area.OuterFill()->Write(W);
    area.InnerFill()->Write(W);
}

// Appends the graphic's own values to the base data. Name is stored before Folder, the reverse of
// the parameter order, and the final 3.0 comes back as Abstand.
void WriteGrafikV16(TWriter& W, bool Intern, const QString& Folder, const QString& Name)
{
    WriteV16Base(W);
    W.WriteBoolean(Intern);
    W.WriteBoolean(false);
    W.WriteString(Name);
    W.WriteString(Folder);
    W.WriteFloat(3.0);
}

// Version 16: FIntern comes from the record; a group member's picture follows as a raw
// value, a picture kept in its file is read from there; the record carries no bytes.
TEST(FeldGrafik, ReadsVersion16Records)
{
    // Not passed to the field, yet Doc.Status receives the read position checked below: creating
    // the fake document puts it in place for the code under test.
    TFakeDocument Doc;
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    {
        QFile file(folder + QStringLiteral("Logo.wmf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SquareWmf());
    }
    const QByteArray emf = SquareEmf();
    const struct
    {
        const char* Name;
        bool Intern;
        QString File;
        bool Member; // the raw value follows, as in an old group record
        QByteArray Want;
    } cases[] = {
        {"intern member", true, QStringLiteral("a.emf"), true, emf},
        {"intern alone", true, QStringLiteral("a.emf"), false, {}},
        {"from file", false, QStringLiteral("Logo.wmf"), false, SquareWmf()},
        {"member from file", false, QStringLiteral("Logo.wmf"), true, SquareWmf()},
        {"missing file", false, QStringLiteral("Fehlt.wmf"), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes = WrittenBytes([&](TWriter& w) {
            WriteGrafikV16(w, c.Intern, folder, c.File);
            // The raw value is written only for a member that keeps its picture. The reading side
            // calls _ReadGrafik for both kinds of member, so for one whose picture is in a file
            // the call must take nothing; the 77 behind it would show a misplaced stream.
            if (c.Member && c.Intern)
                TFeldBasis::WriteBinaryValue(&w, [&](QIODevice* s) { s->write(emf); });
            w.WriteInteger(77);
        });
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        reader.SetVersions(16, 16);
        TFeldGrafik f;
        f._Read(&reader);
        if (c.Member)
            f._ReadGrafik(&reader);
        EXPECT_EQ(reader.ReadInteger(), 77);
        EXPECT_EQ(f.Intern(), c.Intern);
        EXPECT_EQ(f.Grafik(), c.Want);
        EXPECT_EQ(f.FullName(), folder + c.File);
        EXPECT_FLOAT_EQ(f.Abstand(), 3.0f);
        EXPECT_FLOAT_EQ(f.Width(), 400.0f);
        if (c.Member) {
            // The 77 takes two bytes, a type byte and a value byte, and has already been read. Two
            // back from the current position is therefore the end of the field's data.
            EXPECT_EQ(Doc.Status.LastPosition, reader.Position() - 2);
        }
    }
}

// A member that keeps its picture but is followed by another value has a damaged record.
TEST(FeldGrafik, GroupMemberWithoutItsPictureValueIsAReadError)
{
    TFakeDocument Doc;
    // The record says that it keeps its picture, but an integer stands where the raw value
    // belongs. _Read still succeeds; the mismatch comes out in _ReadGrafik.
    const QByteArray bytes = WrittenBytes([](TWriter& w) {
        WriteGrafikV16(w, true, QString(), QStringLiteral("a.emf"));
        w.WriteInteger(77);
    });
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    reader.SetVersions(16, 16);
    TFeldGrafik f;
    f._Read(&reader);
    try {
        f._ReadGrafik(&reader);
        ADD_FAILURE() << "no read error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), kReadError);
    }
}

// A picture named by an old layout is read only from a regular file up to the size cap.
TEST(FeldGrafik, ReadsOnlyRegularFilesOfBoundedSize)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    auto make = [&](const QString& Name, const QByteArray& Bytes) {
        QFile file(folder + Name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
    };
    make(QStringLiteral("Logo.emf"), SquareEmf());
    {
        QFile big(folder + QStringLiteral("Gross.emf"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // One byte more than the cap is the smallest size to be refused.
        ASSERT_TRUE(big.resize(TFeldGrafik::MaxFileSize + 1));
    }
    // Opening a fifo for reading waits for a writer, and /dev/zero delivers bytes without end. The
    // kind of file has to be checked before it is opened or read, otherwise the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("Rohr.emf")).constData(), 0600), 0);
    QDir(folder).mkdir(QStringLiteral("Ordner.emf"));
    QFile::link(folder + QStringLiteral("Logo.emf"), folder + QStringLiteral("Verweis.emf"));

    const QByteArray old = SquareWmf();
    const struct
    {
        const char* Name;
        QString File;
        bool Loads;
    } cases[] = {
        {"regular", folder + QStringLiteral("Logo.emf"), true},
        {"link to a regular file", folder + QStringLiteral("Verweis.emf"), true},
        {"missing", folder + QStringLiteral("Fehlt.emf"), false},
        {"folder", folder + QStringLiteral("Ordner.emf"), false},
        {"fifo", folder + QStringLiteral("Rohr.emf"), false},
        {"device", QStringLiteral("/dev/zero"), false},
        {"beyond the cap", folder + QStringLiteral("Gross.emf"), false},
        {"no name", QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldGrafik f;
        f.SetGrafik(old);
        f.LoadFromFile(c.File);
        EXPECT_EQ(f.Grafik(), c.Loads ? SquareEmf() : old);
    }
    // The file constructor raises the file error instead.
    TFakeDocument Doc;
    EXPECT_THROW(TFeldGrafik(folder + QStringLiteral("Rohr.emf"), nullptr, nullptr, 0, 0), EFileError);
    TFeldGrafik loaded(folder + QStringLiteral("Logo.emf"), nullptr, nullptr, 0, 0);
    EXPECT_EQ(loaded.Grafik(), SquareEmf());
    EXPECT_FALSE(loaded.IstNeu());
    EXPECT_EQ(loaded.Pfad(), folder);
    EXPECT_EQ(loaded.Datei(), QStringLiteral("Logo.emf"));
}

TEST(FeldGrafik, NamesSplitAtTheFolderAndLosePathInfos)
{
    // Both kinds of separator are recognised, and the folder keeps its closing one, so folder and
    // name joined give the full name again. A bare name has an empty folder.
    const struct
    {
        QString File;
        QString Pfad;
        QString Datei;
    } cases[] = {
        {QStringLiteral("C:\\Bilder\\Logo.emf"), QStringLiteral("C:\\Bilder\\"), QStringLiteral("Logo.emf")},
        {QStringLiteral("/home/a/Logo.emf"), QStringLiteral("/home/a/"), QStringLiteral("Logo.emf")},
        {QStringLiteral("Logo.emf"), QString(), QStringLiteral("Logo.emf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        TFeldGrafik f;
        f.SetGrafik(SquareEmf());
        // The files are not expected to exist: the name is taken over all the same, and the bytes
        // set before stay.
        f.LoadFromFile(c.File);
        EXPECT_EQ(f.Pfad(), c.Pfad);
        EXPECT_EQ(f.Datei(), c.Datei);
        EXPECT_EQ(f.FullName(), c.File);
        f.RemoveImagePathInfos();
        EXPECT_TRUE(f.Pfad().isEmpty());
        EXPECT_EQ(f.Datei(), c.Datei);
        EXPECT_EQ(f.Grafik(), SquareEmf());
    }
}

TEST(FeldGrafik, TakesTheClipboardsPictureOrItsFirstMetafileFile)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Logo.wmf");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(SquareWmf());
    }
    const QByteArray old = QByteArray("alt");
    // A readable picture replaces the bytes and gets the fixed name in brackets. A file list is
    // searched for the first metafile, so a.png is passed over and Logo.wmf is read from disk.
    // Unreadable or unrelated content leaves the field as it was.
    const struct
    {
        const char* Name;
        const char* Mime;
        QByteArray Data;
        QByteArray Want;
        QString Datei;
    } cases[] = {
        {"emf", "image/x-emf", SquareEmf(), SquareEmf(), QStringLiteral("(Aus Zwischenablage)")},
        {"wmf", "image/x-wmf", SquareWmf(), SquareWmf(), QStringLiteral("(Aus Zwischenablage)")},
        {"unreadable picture", "image/x-emf", QByteArray(100, 'x'), old, QStringLiteral("vorher.emf")},
        {"dropped files", "text/uri-list",
         (QUrl::fromLocalFile(dir.path() + QStringLiteral("/a.png")).toString() + "\r\n" +
          QUrl::fromLocalFile(file).toString() + "\r\n")
             .toUtf8(),
         SquareWmf(), QStringLiteral("Logo.wmf")},
        {"text", "text/plain", "Hallo", old, QStringLiteral("vorher.emf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FakeClipboardBackend backend;
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(c.Mime), c.Data);
        backend.SetMimeData(std::move(data));
        TExtClipboard clipboard(&backend);
        TFeldGrafik f;
        f.LoadFromFile(QStringLiteral("/weg/vorher.emf"));
        f.SetGrafik(old);
        f.SetIntern(false);
        f.LoadFromClipboard(&clipboard);
        EXPECT_EQ(f.Grafik(), c.Want);
        EXPECT_EQ(f.Datei(), c.Datei);
        // The bracket marks the cases where the picture itself came from the clipboard: there the
        // folder is emptied and the field turns intern.
        const bool fromPicture = c.Datei.startsWith(QLatin1Char('('));
        EXPECT_EQ(f.Pfad().isEmpty(), fromPicture);
        EXPECT_EQ(f.Intern(), fromPicture);
    }
}

TEST(FeldGrafik, CloneCopyAndCopyValuesTakeThePicture)
{
    TFakeDocument Doc;
    TFeldGrafik f;
    f.SetGrafik(SquareEmf());
    ASSERT_TRUE(f.GraphicReadable());
    f.LoadFromFile(QStringLiteral("/Bilder/Logo.emf"));
    f.SetStretch(true);
    f.SetIntern(false);
    f.SetAbstand(4);
    f.SetID(9);
    TFeldGrafik clone(TFeldBasis::CloneTag{}, &f);
    TFeldGrafik copy(&f, 10, 10);
    TFeldGrafik values;
    values.CopyValues(&f);
    for (const TFeldGrafik* c : {&clone, &copy, &values}) {
        EXPECT_EQ(c->FeldType(), ftGrafik);
        EXPECT_EQ(c->Grafik(), SquareEmf());
        EXPECT_TRUE(c->GraphicReadable());
        EXPECT_EQ(c->FullName(), QStringLiteral("/Bilder/Logo.emf"));
        EXPECT_TRUE(c->Stretch());
        EXPECT_FALSE(c->Intern());
        EXPECT_FLOAT_EQ(c->Abstand(), 4);
    }
    EXPECT_EQ(clone.ID(), 9);
    EXPECT_EQ(copy.ID(), 0);
    // A new picture in the source leaves the others alone.
    f.SetGrafik(QByteArray("neu"));
    EXPECT_FALSE(f.GraphicReadable());
    EXPECT_TRUE(clone.GraphicReadable());
}

// The base and area data of a version-12 record in region 0.
void WriteV12Base(TWriter& W)
{
    // Version 12 writes outline and fill as plain number series, where version 16 uses the fill
    // objects' own Write. Position and size are integers here instead of floats.
    const auto hatch = [](TWriter& w) {
        for (int v : {0, 0, 0xFF, 0, 0xFF})
            w.WriteInteger(v);
    };
    const auto blend = [](TWriter& w) {
        for (int v : {0xFF0000, 0x00FF00, 255, 255, 0})
            w.WriteInteger(v);
    };
    W.WriteInteger(0);
    for (int v : {100, 100, 400, 200})
        W.WriteInteger(v);
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(0);
    W.WriteInteger(0);
    W.WriteFloat(0.0);
    W.WriteBoolean(true);
    W.WriteInteger(0); // outline
    W.WriteInteger(8);
    blend(W);
    W.WriteString(QString());
    hatch(W);
    W.WriteInteger(0); // fill
    blend(W);
    W.WriteString(QString());
    hatch(W);
    W.WriteInteger(7);
}

// A layout of version 12: the records, then behind the value stream the pictures of the
// fields that keep them, one metafile after the other, then the data of other kinds.
TEST(FeldGrafik, ReadsVersion12PicturesBehindTheFieldSection)
{
    TFakeDocument Doc;
    TFakeRegion region{{0, 0, 1000, 600}, {0, 0, 1000, 600}, 0, 0, 0};
    Doc.Bereiche.Regions = {&region};
    // The records name their region by the old number 0, so the fake document needs this entry to
    // resolve it.
    Doc.Bereiche.OldNumbers[0] = &region;
    TFakePictures Pictures;
    const QByteArray emf = SquareEmf(), wmf = SquareWmf();
    const bool interns[] = {true, false, true};
    QByteArray data = WrittenBytes([&](TWriter& w) {
        for (bool intern : interns) {
            WriteV12Base(w);
            w.WriteBoolean(intern);
            w.WriteBoolean(false);
            w.WriteString(QStringLiteral("Fehlt.emf"));
            w.WriteString(QStringLiteral("/weg/"));
            w.WriteInteger(5);
        }
    });
    const qsizetype section = data.size();
    data += emf + wmf + "OLE!";

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    std::vector<std::unique_ptr<TFeldGrafik>> felder;
    {
        // The pictures are read from the device itself and not through the reader. The reader is
        // therefore gone before the position is checked, and the device has to stand right behind
        // the last record.
        TReader reader(&buffer);
        reader.SetVersions(25, 12);
        for (size_t i = 0; i < std::size(interns); ++i) {
            felder.push_back(std::make_unique<TFeldGrafik>());
            felder.back()->_Read(&reader);
        }
    }
    ASSERT_EQ(buffer.pos(), section);
    // Called in record order. The second field is not intern and must leave the device where it
    // is; if it took a picture, it would get the WMF and the third field would run into the data
    // of other kinds.
    for (const auto& f : felder)
        f->_ReadGrafik(&buffer);
    EXPECT_EQ(felder[0]->Grafik(), emf);
    EXPECT_TRUE(felder[1]->Grafik().isEmpty());
    EXPECT_EQ(felder[2]->Grafik(), wmf);
    EXPECT_FLOAT_EQ(felder[2]->Abstand(), 5);
    EXPECT_EQ(buffer.read(4), "OLE!");
    EXPECT_EQ(Doc.Status.LastPosition, section + emf.size() + wmf.size());
}

// The embedded metafile's length comes from its own header and must lie in the stream.
TEST(FeldGrafik, EmbeddedMetafileThatOverrunsIsAReadError)
{
    TFakeDocument Doc;
    const QByteArray emf = SquareEmf(), wmf = SquareWmf();
    // The EMF states its length in bytes at offset 48, the WMF in 16-bit words at offset 6 of the
    // standard header, behind the 22 bytes of the placeable one. 0x7FFFFFFF words make 0xFFFFFFFE
    // bytes, and 0xFFFFFFF0 taken as a signed 32-bit number is -16, so the comparison needs a
    // wider type. A length of 8 lies inside the stream but is shorter than the header.
    const struct
    {
        const char* Name;
        QByteArray Raw;
        bool Fails;
    } cases[] = {
        {"emf exact", emf, false},
        {"wmf exact", wmf, false},
        {"emf cut", emf.left(emf.size() - 4), true},
        {"emf length beyond", Patched(emf, 48, uint32_t(emf.size() + 4)), true},
        {"emf length huge", Patched(emf, 48, 0xFFFFFFF0u), true},
        {"emf length below the header", Patched(emf, 48, 8), true},
        {"wmf cut", wmf.left(wmf.size() - 2), true},
        {"wmf words beyond", Patched(wmf, 22 + 6, 0x7FFFFFFF), true},
        {"no metafile", QByteArray(100, 'x'), true},
        {"nothing left", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QByteArray data = c.Raw;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        TFeldGrafik f;
        if (!c.Fails) {
            f._ReadGrafik(&buffer);
            EXPECT_EQ(f.Grafik(), c.Raw);
            EXPECT_TRUE(buffer.atEnd());
            continue;
        }
        try {
            f._ReadGrafik(&buffer);
            ADD_FAILURE() << "no read error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), kReadError);
        }
    }
}

} // namespace

} // namespace FeldGrafikTest
