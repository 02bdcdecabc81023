// Writing and reading pattern records, hand-made records of every stored kind, and painting
// patterns into pixel grids.
#pragma once

#include "TestSupport.h"
#include "fills/PatternFills.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternRauten.h"
#include "fills/PatternShapes.h"
#include "fills/PatternTiles.h"
#include "fills/PatternTypes.h"
#include "fills/PatternVichy.h"
#include "foundation/Filer.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtDraw.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QtEndian>
#include <QtGui/QImage>

#include <functional>
#include <initializer_list>
#include <vector>

// A multi-colour element fill of exactly Colors.
inline void SetMultiColors(TPatternFill* Fill, std::initializer_list<ARGB> Colors)
{
    Fill->SetFillType(pftMultiColor);
    // Deleting index 0 until the count is 0 also removes colours the fill had from the start. With
    // an empty list the fill stays without colours, a state that tests use on purpose.
    while (Fill->ColorCount() > 0)
        Fill->DeleteColor(0);
    for (ARGB c : Colors)
        Fill->AddColor(c);
}

// The bytes serve both as input for LoadedPattern and as a way to compare two patterns by all they
// store.
inline QByteArray WrittenPattern(const TPatternBasic& Pattern)
{
    return WrittenBytes([&](TWriter& writer) { Pattern.Write(writer); });
}

// The pattern of a current record; AtEnd tells whether the record was read up to its end.
inline TPatternBasicPtr LoadedPattern(QByteArray Bytes, bool* AtEnd = nullptr)
{
    // QBuffer works on a QByteArray it can modify, hence the parameter by value: the caller's
    // bytes stay untouched, and the copy outlives buffer and reader.
    QBuffer buffer(&Bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    TPatternBasicPtr pattern = TPatternBasic::Load(reader);
    // Asked after loading, when the reader stands behind the last value it took. False means that
    // bytes were left over, so reader and record disagree about the layout even if a pattern came
    // back.
    if (AtEnd)
        *AtEnd = reader.EndOfStream();
    return pattern;
}

// A white Width x Height pixel bitmap, a graphics on it in pixels, and its pixels after Paint.
struct TPixelGrid
{
    int32_t Width, Height;
    // Row by row from the top, Width entries each; At depends on this order.
    std::vector<ARGB> Pixels;

    TPixelGrid(int32_t W, int32_t H, const std::function<void(TMyGraphics&)>& Paint) : Width(W), Height(H)
    {
        TGPBitmap bitmap(W, H, PixelFormat32bppARGB);
        {
            // The inner block ends the graphics before the pixels are read: GDI+ may hold drawing
            // back until then, and a bitmap should not be read while a graphics still works on it.
            TMyGraphics g(&bitmap);
            // A new ARGB bitmap is transparent. Opaque white gives untouched pixels a known value
            // to compare with and translucent ink a fixed ground to mix with.
            g.Clear(0xFFFFFFFF);
            Paint(g);
        }
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) {
                ARGB c = 0;
                bitmap.GetPixel(x, y, c);
                Pixels.push_back(c);
            }
    }

    // On a grid 200 wide, At(198, 98) reads entry 98 * 200 + 198 = 19798 of 20000. There is no
    // range check: an X past the width reads from the next row, and a Y past the height reads
    // outside the vector.
    ARGB At(int32_t X, int32_t Y) const { return Pixels[size_t(Y * Width + X)]; }
};

// A 6 x 4 picture: a dark blue left half and an orange right half.
inline QByteArray TinyPng()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    // PNG keeps pixels exactly, so the hard edge between columns 2 and 3 survives encoding and
    // shows where the picture is placed or mirrored.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, x < 3 ? 0xFF102080 : 0xFFFF8000);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Image writing needs an open device; the encoded bytes then collect in the array behind the
    // buffer.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A pattern record of one kind, written value by value as the file format lists them.
struct THandMadeRecord
{
    const char* Name;
    // Kept as a function, not as bytes, so that the values stay legible in the order they are
    // written.
    std::function<void(TWriter&)> Record;

    QByteArray Bytes() const
    {
        // Each call runs Record on a writer of its own, so repeated calls start from an empty
        // record.
        return WrittenBytes([&](TWriter& writer) { Record(writer); });
    }
};

// One record of every stored kind, in the order of the tags.
inline const std::vector<THandMadeRecord>& HandMadePatternRecords()
{
    // Values in the order the file format lists them, written one by one; fractions that
    // single precision holds exactly, as the kinds keep Single values.
    const auto fill = [](TWriter& w) { TPatternFill(0xFF445566).Write(w); };
    // Fills and lines are nested records: they are written by their own Write, so a change to
    // their layout reaches these records without an edit here.
    const auto line = [](TWriter& w) { TLineStyle(0xFF010101, 3, edsDot, true).Write(w); };
    // The element-fill flag as the kind's constructor sets it.
    const auto header = [](TWriter& w, TPatternType kind, bool grid) {
        // The kind's tag comes first, since a reader must know the kind before it can make sense
        // of the rest.
        w.WriteInteger(int32_t(kind));
        w.WriteBoolean(kind == ptFlower || kind == ptStar || kind == ptCircles || kind == ptRays ||
                       kind == ptShapes || kind == ptRauten || kind == ptXmasStar);
        // Kinds that repeat an element on a grid store four more numbers and a flag here. This
        // does not go hand in hand with the flag above: rays set that one but have no grid part.
        if (grid) {
            for (double v : {1.5, 2.5, 3.0, 4.0})
                w.WriteFloat(v);
            w.WriteBoolean(true);
        }
    };
    // Writes a run of neighbouring numbers in list order; whole numbers in the list are converted
    // to double and so stay floats in the record.
    const auto floats = [](TWriter& w, std::initializer_list<double> values) {
        for (double v : values)
            w.WriteFloat(v);
    };
    // Built on the first call and kept. The records run long after this function has returned, so
    // they capture the helpers by copy; a capture by reference would leave them with dead locals.
    static const std::vector<THandMadeRecord> cases = {
        {"flower",
         [=](TWriter& w) {
             header(w, ptFlower, true);
             floats(w, {11, 3, 30, 15});
             w.WriteInteger(int32_t(5));
             w.WriteFloat(7);
             w.WriteBoolean(true);
             fill(w);
             fill(w);
             line(w);
             line(w);
         }},
        {"star",
         [=](TWriter& w) {
             header(w, ptStar, true);
             w.WriteInteger(int32_t(5));
             floats(w, {-30, 50, 12});
             w.WriteBoolean(true);
             w.WriteBoolean(false);
             // Colours go out as 64 bit values from an unsigned literal. 0xFF00FF00u stays
             // 4278255360 that way, whereas a 32 bit signed integer would turn it negative.
             w.WriteInteger(int64_t(0xFF00FF00u));
             fill(w);
             line(w);
         }},
        {"circles",
         [=](TWriter& w) {
             // Circles carry two fills followed by two lines, as flower and rays do; star has one
             // of each.
             header(w, ptCircles, true);
             w.WriteFloat(12);
             w.WriteInteger(int32_t(7));
             floats(w, {2, 6, 15});
             w.WriteBoolean(true);
             fill(w);
             fill(w);
             line(w);
             line(w);
         }},
        {"rays",
         [=](TWriter& w) {
             header(w, ptRays, false);
             floats(w, {0.25, 0.375, 0.625});
             w.WriteInteger(int32_t(12));
             floats(w, {8, 0.5, 0.0625, 0.875});
             w.WriteBoolean(false);
             w.WriteBoolean(true);
             w.WriteBoolean(false);
             fill(w);
             fill(w);
             line(w);
             line(w);
         }},
        {"stripes",
         [=](TWriter& w) {
             header(w, ptStripes, false);
             // The count has to equal the number of loop passes: a stripe is two numbers and a
             // fill, and a wrong count would make the reader take later values for stripes.
             w.WriteInteger(int32_t(2));
             for (int32_t i = 0; i < 2; ++i) {
                 floats(w, {12, 4});
                 fill(w);
             }
             w.WriteFloat(30);
             w.WriteBoolean(false);
             w.WriteFloat(9);
             w.WriteBoolean(true);
             w.WriteFloat(6);
         }},
        {"threads",
         [=](TWriter& w) {
             header(w, ptThreads, false);
             w.WriteBoolean(false);
             // The loop variable is int32_t so that WriteInteger gets the same width as for the
             // other 32 bit values.
             for (int32_t v : {16, 20, 10})
                 w.WriteInteger(v);
             w.WriteFloat(12);
             for (int32_t v : {5, 90, 2})
                 w.WriteInteger(v);
             w.WriteBoolean(true);
             w.WriteBoolean(true);
             // The count of the colours that follow, here two. Unlike the stripe count it is
             // written as a 64 bit value.
             w.WriteInteger(int64_t(2));
             w.WriteInteger(int64_t(0xFF112233u));
             w.WriteInteger(int64_t(0x80445566u));
         }},
        {"tiles: parquet",
         [=](TWriter& w) {
             header(w, ptTiles, false);
             // The tile type leads the tile values; the two enum values further down, tpaHHVV and
             // tpvRechts, are written in the same way.
             w.WriteInteger(int32_t(pttParkett));
             floats(w, {80, 3});
             w.WriteInteger(int64_t(0xFF808080u));
             w.WriteInteger(int32_t(tpaHHVV));
             w.WriteInteger(int32_t(tpvRechts));
             w.WriteFloat(5);
             // Four fills close the record, with no count before them, so their number is fixed by
             // the layout.
             for (int32_t i = 0; i < 4; ++i)
                 fill(w);
         }},
        {"gingham",
         [=](TWriter& w) {
             header(w, ptVichy, false);
             w.WriteInteger(int32_t(pvmKaros));
             w.WriteInteger(int32_t(53));
             // Two lists of one entry each: count, colour, then two numbers. Both lists get equal
             // entries, so a reader that swapped them would go unnoticed here; the tartan record
             // has lists that differ.
             for (int32_t list = 0; list < 2; ++list) {
                 w.WriteInteger(int32_t(1));
                 w.WriteInteger(int64_t(0x80008000u));
                 floats(w, {20, 10});
             }
             w.WriteFloat(0);
             w.WriteBoolean(false);
             w.WriteBoolean(true);
             floats(w, {10, 12});
             w.WriteBoolean(false);
             w.WriteBoolean(false);
             floats(w, {10, 10});
             w.WriteBoolean(true);
             w.WriteBoolean(false);
             w.WriteBoolean(false);
         }},
        {"tartan",
         [=](TWriter& w) {
             header(w, ptTartan, false);
             w.WriteInteger(int32_t(53));
             w.WriteFloat(0);
             w.WriteBoolean(false);
             // Again two counted lists, but with different colours and numbers, so mixing up one
             // list with the other changes the result.
             w.WriteInteger(int32_t(1));
             w.WriteInteger(int64_t(0x90008000u));
             floats(w, {100, 0.125});
             w.WriteInteger(int32_t(1));
             w.WriteInteger(int64_t(0x90FFFFFFu));
             floats(w, {1, 0.375});
         }},
        {"confetti",
         [=](TWriter& w) {
             header(w, ptKonfetti, false);
             w.WriteInteger(int32_t(1));
             floats(w, {0.25, 0.75, 20});
             w.WriteInteger(int64_t(0xFFFF0000u));
             w.WriteInteger(int32_t(bfVert));
             w.WriteBoolean(false);
             w.WriteInteger(int32_t(pkfAuswahl));
             w.WriteInteger(int64_t(0xFFFFD700u));
             // One colour follows this count; after it comes rcrBright, which no longer belongs to
             // the list.
             w.WriteInteger(int64_t(1));
             w.WriteInteger(int64_t(0xFF0000FFu));
             w.WriteInteger(int32_t(rcrBright));
             w.WriteBoolean(false);
             floats(w, {20, 25});
             w.WriteBoolean(true);
         }},
        {"squares",
         [=](TWriter& w) {
             header(w, ptQuadrate, false);
             w.WriteInteger(int32_t(1));
             // Equals the number of loop passes below, each of which writes two colours, a fill
             // direction and a number.
             w.WriteInteger(int32_t(2));
             for (int32_t i = 0; i < 2; ++i) {
                 w.WriteInteger(int64_t(0xFFBA55D3u));
                 w.WriteInteger(int64_t(0x00FFFFFFu));
                 w.WriteInteger(int32_t(bfColor1));
                 w.WriteFloat(15);
             }
             w.WriteInteger(int32_t(1));
             // This time no entries follow the 2; the next values are three plain numbers.
             w.WriteInteger(int32_t(2));
             floats(w, {30, 10, 45});
             w.WriteInteger(int32_t(bfHorz));
             w.WriteBoolean(false);
             w.WriteBoolean(true);
             w.WriteInteger(int32_t(pqfEinfarbig));
             w.WriteInteger(int32_t(bfColor1));
             w.WriteInteger(int64_t(0xFFBA55D3u));
             w.WriteInteger(int64_t(0x00FFFFFFu));
             // A colour count of 0, followed at once by rcrMiddle. The confetti record has the
             // same sequence with one colour in between, so the empty and the filled list are both
             // covered.
             w.WriteInteger(int64_t(0));
             w.WriteInteger(int32_t(rcrMiddle));
             w.WriteBoolean(false);
             floats(w, {20, 20});
             w.WriteInteger(int32_t(raNear));
             w.WriteInteger(int32_t(raFar));
         }},
        {"shapes with a hand-built outline",
         [=](TWriter& w) {
             header(w, ptShapes, true);
             floats(w, {60, 45, 30});
             w.WriteBoolean(false);
             w.WriteBoolean(true);
             w.WriteBoolean(true);
             // The outline is an L in a box of 4 x 4 rather than a unit box, and it is stored
             // through the Write of TGPExtPolygons, as a pattern with a shape of its own would
             // hold it.
             TGPExtPolygons shape;
             TGPGraphicsPath path;
             const TGPPointF corners[] = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
             path.AddPolygon(corners, 6);
             shape.AddFromPath(&path);
             shape.Write(w);
             fill(w);
             line(w);
         }},
        {"lozenges",
         [=](TWriter& w) {
             header(w, ptRauten, true);
             w.WriteBoolean(true);
             w.WriteInteger(int32_t(6));
             floats(w, {100, 0});
             w.WriteBoolean(false);
             w.WriteBoolean(true);
             fill(w);
             line(w);
         }},
        {"Christmas stars",
         [=](TWriter& w) {
             header(w, ptXmasStar, true);
             // One block for each of the three star types, with fill and line ahead of the
             // numbers. The blocks carry no count, so there must be exactly three.
             for (int32_t k = 0; k < 3; ++k) {
                 fill(w);
                 line(w);
                 w.WriteInteger(int32_t(4));
                 w.WriteInteger(int32_t(6));
                 floats(w, {50, 80, 0, 30, 40, 60, 0.25});
                 w.WriteBoolean(true);
                 w.WriteBoolean(false);
             }
             w.WriteBoolean(false);
             w.WriteInteger(int32_t(pwtAbgerundet));
             w.WriteInteger(int32_t(15));
             // Two star types follow this count, in an order that differs from the enum's, so
             // sorting or rebuilding the list would change the bytes.
             w.WriteInteger(int64_t(2));
             w.WriteInteger(int32_t(pwtKonkav));
             w.WriteInteger(int32_t(pwtWeihnachts));
             w.WriteInteger(int32_t(bfCircular));
             w.WriteBoolean(true);
             w.WriteBoolean(false);
         }},
        {"texture without picture",
         [=](TWriter& w) {
             header(w, ptTexturen, false);
             w.WriteString(QStringLiteral("Füllmuster/fehlt.jpg"));
             // False says that no picture is embedded, so the remaining settings follow directly;
             // the next record has true here and the picture data behind it.
             w.WriteBoolean(false);
             w.WriteBoolean(false);
             w.WriteBoolean(true);
             for (int32_t v : {120, 40, 90})
                 w.WriteInteger(v);
             floats(w, {1, 0, 0, 0});
             w.WriteInteger(int32_t(WrapModeTileFlipX));
         }},
        {"texture with a picture",
         [=](TWriter& w) {
             header(w, ptTexturen, false);
             w.WriteString(QStringLiteral("Füllmuster/klein.png"));
             w.WriteBoolean(true);
             const QByteArray png = TinyPng();
             // A binary value is its type marker, a length of four bytes with the lowest first,
             // then the data. A length of 300 gives the bytes 2C 01 00 00, whatever the byte order
             // of the machine.
             unsigned char length[4];
             qToLittleEndian<int32_t>(int32_t(png.size()), length);
             w.WriteValue(vaBinary);
             w.Write(length, 4);
             // The length comes from the same array as the data, so the two agree even if the
             // encoder yields another size.
             w.Write(png.constData(), png.size());
             w.WriteBoolean(false);
             w.WriteBoolean(false);
             for (int32_t v : {180, 50, 100})
                 w.WriteInteger(v);
             floats(w, {0.5, 2, 1, 0});
             w.WriteInteger(int32_t(WrapModeTile));
         }},
    };
    return cases;
}
