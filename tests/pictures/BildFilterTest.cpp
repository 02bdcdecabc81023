/*
 * Checks the picture filter chain, kinds 2 to 38, from stored record to applied bitmap to menu
 * entry. A table with one non-default setup per kind drives most tests: a filter is built from it,
 * written to bytes, read back, cloned, assigned or applied. Byte records serve as the equality
 * test between filters, so two filters count as equal when they write the same bytes. The bitmap
 * tests hand ownership to Apply and compare pixels, size or object identity of what comes back.
 * The table must stay in kind order, because one test finds its entries by kind number.
 */
#include "pictures/BildFilter.h"
#include "pictures/BildFilterKinds.h"

#include "TestSupport.h"
#include "graphics/PixelTestSupport.h"
#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GPBmpStuff.h"
#include "pictures/ImageInfos.h"
#include "pictures/ui/BildFilterMenu.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

namespace BildFilterTest {

namespace {

// The result starts with the Boolean and the kind, followed by the values in the order the filter
// writes them. The parent is not part of it: filters with and without a parent give equal records.
QByteArray Record(const TBildFilterBasis& Filter)
{
    return WrittenBytes([&](TWriter& writer) { Filter.Write(writer); });
}

// Reads one chain entry as the picture does: its Boolean, then the filter.
// Sets AtEnd when the reader consumed every byte.
std::unique_ptr<TBildFilterBasis> ReadRecord(const QByteArray& Bytes, TImageInfos* Parent = nullptr,
                                             bool* AtEnd = nullptr)
{
    // QBuffer needs a writable array that outlives it, so the const input is copied into a local.
    QByteArray copy = Bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    // This Boolean has to be consumed first, since ReadBildFilter starts at the kind. A false
    // value is reported but reading goes on.
    EXPECT_TRUE(reader.ReadBoolean());
    auto filter = ReadBildFilter(Parent, reader, CurrentFileVersion);
    // Reached only when the read did not throw; after an exception the caller's flag keeps its old
    // value.
    if (AtEnd)
        *AtEnd = reader.EndOfStream();
    return filter;
}

// The cast to a reference throws std::bad_cast when the filter is of another class, so a table
// entry whose setter does not fit its kind fails the test at once.
template <class T> T& As(TBildFilterBasis& Filter)
{
    return dynamic_cast<T&>(Filter);
}

// Every chain kind with values other than its defaults (none for the three kinds without values).
struct TNonDefault
{
    TBildFilterTyp Kind;
    // Empty for kinds without values. Test it before calling, because calling an empty
    // std::function throws.
    std::function<void(TBildFilterBasis&)> Set;
};

// The entry for a kind sits at index kind minus FirstChainFilterTyp, for example kind 4 at index
// 2. A new kind must be inserted at its place and the expected count of 37 raised. The table is
// built once and lives until the program ends, so references to its entries stay valid.
const std::vector<TNonDefault>& NonDefaults()
{
    static const std::vector<TNonDefault> table = {
        {bft_Helligkeit,
         [](auto& f) {
             As<TBF_Helligkeit>(f).SetKontrast(-256);
             As<TBF_Helligkeit>(f).SetHelligkeit(200);
         }},
        {bft_Farben,
         [](auto& f) {
             auto& x = As<TBF_Farben>(f);
             // The writer picks the integer width by value, so the numbers here mix widths within
             // one record: -5 and 3 fit one byte, 512 needs two and 70000 needs four.
             x.SetGraustufen(true), x.SetAnteilRot(-5), x.SetAnteilGruen(70000), x.SetAnteilBlau(3),
                 x.SetSaettigung(512);
         }},
        {bft_Transparenz,
         [](auto& f) {
             auto& x = As<TBF_Transparenz>(f);
             // As an unsigned number this colour is above the largest int32, so it is written as a
             // 64-bit integer, just like the default white.
             x.SetTransAuto(false), x.SetTransColor(0x80FF0010), x.SetTransSchwelle(255);
         }},
        {bft_Deckungsgrad, [](auto& f) { As<TBF_Deckungsgrad>(f).SetDeckungsgrad(17); }},
        {bft_SepiaMono, [](auto& f) { As<TBF_SepiaMono>(f).SetStaerke(1); }},
        {bft_SepiaColor, [](auto& f) { As<TBF_SepiaColor>(f).SetStaerke(2); }},
        {bft_Emboss, [](auto& f) { As<TBF_Emboss>(f).SetFilterType(cftIntenseEmboss); }},
        {bft_SplitBlur, [](auto& f) { As<TBF_SplitBlur>(f).SetStaerke(200); }},
        {bft_GaussianBlur,
         [](auto& f) {
             As<TBF_GaussianBlur>(f).SetFilterType(cftGaussian5x5), As<TBF_GaussianBlur>(f).SetStaerke(-7);
         }},
        {bft_NoiseMono, [](auto& f) { As<TBF_NoiseMono>(f).SetStaerke(4); }},
        {bft_NoiseColor, [](auto& f) { As<TBF_NoiseColor>(f).SetStaerke(5); }},
        {bft_Mosaik, [](auto& f) { As<TBF_Mosaik>(f).SetStaerke(6); }},
        {bft_Triangle, [](auto& f) { As<TBF_Triangle>(f).SetStaerke(7); }},
        {bft_RippleTri, [](auto& f) { As<TBF_RippleTri>(f).SetStaerke(8); }},
        {bft_RippleTooth, [](auto& f) { As<TBF_RippleTooth>(f).SetStaerke(9); }},
        {bft_RippleRandom, [](auto& f) { As<TBF_RippleRandom>(f).SetStaerke(100000); }},
        {bft_Posterize, [](auto& f) { As<TBF_Posterize>(f).SetStaerke(0); }},
        {bft_Solarise, [](auto& f) { As<TBF_Solarise>(f).SetStaerke(100); }},
        {bft_Solarise3,
         [](auto& f) {
             As<TBF_Solarise3>(f).SetBlue(255), As<TBF_Solarise3>(f).SetGreen(1),
                 As<TBF_Solarise3>(f).SetRed(128);
         }},
        {bft_Inverse, nullptr},
        {bft_EdgeDetection, [](auto& f) { As<TBF_EdgeDetection>(f).SetFilterType(cftKirschFilterGray); }},
        {bft_Cartoon,
         [](auto& f) {
             As<TBF_Cartoon>(f).SetSchwellwert(255), As<TBF_Cartoon>(f).SetSmoothFilter(sftSharpen3x3);
         }},
        {bft_OilPainting,
         [](auto& f) {
             auto& x = As<TBF_OilPainting>(f);
             x.SetSchwellwert(200), x.SetIntensitaet(150), x.SetFilterSize(9), x.SetCartoon(true);
         }},
        {bft_ColorAverage,
         [](auto& f) {
             auto& x = As<TBF_ColorAverage>(f);
             x.SetMatrixSize(7), x.SetApplyBlue(false), x.SetApplyRed(false), x.SetShiftType(cstShiftRight);
         }},
        {bft_ColorSubstitution,
         [](auto& f) {
             auto& x = As<TBF_ColorSubstitution>(f);
             // The narrowest and the widest integer form meet in one record: 0 takes one byte,
             // 0xFE123456 takes the 64-bit form.
             x.SetSourceColor(0x00000000), x.SetNewColor(0xFE123456), x.SetSchwellwert(0);
         }},
        {bft_SwapColors,
         [](auto& f) {
             auto& x = As<TBF_SwapColors>(f);
             x.SetColorSwap(cwtSwapRedAndGreen), x.SetInvertColors(true), x.SetHalfColor(true);
         }},
        {bft_Bitonal,
         [](auto& f) {
             auto& x = As<TBF_Bitonal>(f);
             x.SetDarkColor(0xFF000001), x.SetLightColor(0x7FFFFFFF), x.SetGrayscale(false),
                 x.SetSchwellwert(3);
         }},
        {bft_Distortion, [](auto& f) { As<TBF_Distortion>(f).SetFaktor(50); }},
        {bft_Blur, [](auto& f) { As<TBF_Blur>(f).SetFilterType(cftBlur5x5); }},
        {bft_Motion, [](auto& f) { As<TBF_Motion>(f).SetFilterType(cftMotionRightToLeft); }},
        {bft_HighPass, nullptr},
        {bft_Sharpen, [](auto& f) { As<TBF_Sharpen>(f).SetFilterType(cftIntenseSharpen); }},
        {bft_Soften, nullptr},
        {bft_DilateAndErode,
         [](auto& f) {
             auto& x = As<TBF_DilateAndErode>(f);
             x.SetMatrixSize(5), x.SetApplyGreen(false), x.SetMorphology(TBF_DilateAndErode::Closed);
         }},
        {bft_StainedGlass,
         [](auto& f) {
             auto& x = As<TBF_StainedGlass>(f);
             // In double precision the sum is 3.3000000000000003, one step above the literal 3.3,
             // so the factor uses the last bits of the mantissa.
             x.SetBlockSize(100), x.SetBlockFactor(0.1 + 3.2), x.SetDistanceType(dftChebyshev);
             x.SetHighlightEdges(true), x.SetEdgeThreshold(200), x.SetEdgeColor(0xFFFFFFFF);
         }},
        {bft_FuzzyBlur,
         [](auto& f) {
             auto& x = As<TBF_FuzzyBlur>(f);
             x.SetFilterSize(9), x.SetEdgeFactor1(1.0 / 3.0), x.SetEdgeFactor2(3.0);
         }},
        {bft_AbstractColors,
         [](auto& f) {
             auto& x = As<TBF_AbstractColors>(f);
             x.SetFilterSize(5), x.SetApplyBlue(false), x.SetApplyGreen(false), x.SetApplyRed(false);
             x.SetShiftType(cstShiftLeft), x.SetEdgeType(ettColorInversion), x.SetSchwellwert(0);
         }},
    };
    return table;
}

std::unique_ptr<TBildFilterBasis> NonDefaultFilter(const TNonDefault& entry, TImageInfos* Parent = nullptr)
{
    auto filter = CreateBildFilter(Parent, entry.Kind);
    // The null check lets a kind the factory does not know come back as null, so that the caller's
    // own assertion can report it.
    if (filter && entry.Set)
        entry.Set(*filter);
    return filter;
}

std::unique_ptr<TGPBitmap> MakeBitmap(const std::vector<std::vector<ARGB>>& rows)
{
    // Needs at least one row, since the first one gives the width. Rows are listed from the top,
    // each from left to right.
    auto bitmap =
        std::make_unique<TGPBitmap>(int32_t(rows[0].size()), int32_t(rows.size()), PixelFormat32bppARGB);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            bitmap->SetPixel(int32_t(x), int32_t(y), rows[y][x]);
    return bitmap;
}

std::vector<uint8_t> Alphas(const TGPBitmap& bitmap)
{
    // The list runs row by row from the top, the same order in which the tests spell out their
    // expected values.
    std::vector<uint8_t> out;
    for (int32_t y = 0; y < int32_t(bitmap.GetHeight()); ++y)
        for (int32_t x = 0; x < int32_t(bitmap.GetWidth()); ++x) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            // Alpha is the top byte of an ARGB value: 0x80102030 gives 0x80.
            out.push_back(uint8_t(c >> 24));
        }
    return out;
}

} // namespace

// Takes each kind through write, read, clone and assign. The record bytes are compared after each
// step, so a value that one of these steps drops shows up as a difference.
TEST(BildFilterTest, EveryKindRoundTripsAndClonesByteIdentical)
{
    ASSERT_EQ(NonDefaults().size(), 37u);
    auto parent = CreateImageInfos();
    std::set<int> kinds;
    for (const TNonDefault& entry : NonDefaults()) {
        SCOPED_TRACE(int(entry.Kind));
        // The set holds the kinds seen so far, so the third entry must be FirstChainFilterTyp + 2.
        // A gap, a swap or a repeated kind breaks this.
        EXPECT_EQ(int(entry.Kind), FirstChainFilterTyp + int(kinds.size())) << "the table runs in kind order";
        kinds.insert(entry.Kind);
        auto filter = NonDefaultFilter(entry, parent.get());
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->FilterTyp(), entry.Kind);
        const QByteArray bytes = Record(*filter);
        // The temporary filter lives until the end of the full expression, long enough for Record
        // to write it.
        const QByteArray defaults = Record(*CreateBildFilter(nullptr, entry.Kind));
        // A value equal to its default would survive even if it were never stored, so the
        // comparisons below would prove nothing for it. A kind without a setter must write just
        // the Boolean and its kind.
        if (entry.Set)
            EXPECT_NE(bytes, defaults) << "the values chosen must differ from the defaults";
        else
            EXPECT_EQ(bytes, Bytes({vaTrue, vaInt8, entry.Kind}));

        bool atEnd = false;
        auto read = ReadRecord(bytes, parent.get(), &atEnd);
        ASSERT_NE(read, nullptr);
        // Reading must stop exactly at the end of the record. In a longer stream, leftover bytes
        // would be taken for the next entry.
        EXPECT_TRUE(atEnd);
        EXPECT_EQ(read->FilterTyp(), entry.Kind);
        EXPECT_EQ(read->Parent(), parent.get());
        EXPECT_EQ(Record(*read), bytes);

        auto clone = filter->Clone();
        // typeid on the dereferenced pointers compares the dynamic classes, which shows a clone
        // cut down to a base class.
        EXPECT_EQ(typeid(*clone), typeid(*filter));
        EXPECT_EQ(clone->Parent(), parent.get());
        EXPECT_EQ(Record(*clone), bytes);
        // Independent: putting the original back to its defaults leaves the clone as it was.
        filter->Assign(*CreateBildFilter(nullptr, entry.Kind));
        EXPECT_EQ(Record(*filter), defaults);
        EXPECT_EQ(Record(*clone), bytes);
    }
    EXPECT_EQ(kinds.size(), 37u);
}

TEST(BildFilterTest, AssignFromAnotherClassChangesNothing)
{
    // Entry 0 is bft_Helligkeit, kind 2, holding non-default values, so both a reset and an
    // overwrite would change its record.
    auto target = NonDefaultFilter(NonDefaults()[0]);
    const QByteArray before = Record(*target);
    // Runs through the 36 other kinds. The table index is the distance from the first kind, which
    // relies on the table's order.
    for (int kind = FirstChainFilterTyp; kind <= LastChainFilterTyp; ++kind)
        if (kind != target->FilterTyp())
            target->Assign(*NonDefaultFilter(NonDefaults()[size_t(kind - FirstChainFilterTyp)]));
    EXPECT_EQ(Record(*target), before);
    TBF_Inverse inverse(nullptr);
    inverse.Assign(*target);
    EXPECT_EQ(Record(inverse), Bytes({vaTrue, vaInt8, bft_Inverse}));
}

// Fixes the exact bytes. A round trip alone would still pass if writer and reader changed
// together, while records already stored would no longer be readable.
TEST(BildFilterTest, RecordBytes)
{
    struct Case
    {
        const char* Name;
        // A factory instead of a finished filter, because a vector built from an initializer list
        // copies its elements and a unique_ptr cannot be copied.
        std::function<std::unique_ptr<TBildFilterBasis>()> Make;
        QByteArray Expected;
    };
    // Numbers are stored low byte first after a tag for their width. The strength 300 is 0x012C,
    // so it appears as 0x2C, 0x01 under the 16-bit tag, while -1 fits one byte as 0xFF. White,
    // 0xFFFFFFFF, is written as a positive number and needs the 64-bit tag with four zero bytes on
    // top.
    const std::vector<Case> cases = {
        {"transparency defaults, white as Int64", [] { return std::make_unique<TBF_Transparenz>(nullptr); },
         Bytes({vaTrue, vaInt8, 4, vaTrue, vaInt64, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, vaInt8, 4})},
        {"substitution: threshold first, then both colours",
         [] {
             // Only the source colour is set; the threshold 25 and the white new colour in the
             // expected bytes are defaults. 0x01020304 fits 32 bits and is stored as 4, 3, 2, 1.
             auto f = std::make_unique<TBF_ColorSubstitution>(nullptr);
             f->SetSourceColor(0x01020304);
             return f;
         },
         Bytes({vaTrue, vaInt8, 26, vaInt8, 25, vaInt32, 4, 3, 2, 1, vaInt64, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                0})},
        {"gaussian blur from a strength", [] { return std::make_unique<TBF_GaussianBlur>(nullptr, 300); },
         Bytes({vaTrue, vaInt8, 10, vaInt8, 0, vaInt16, 0x2C, 0x01})},
        {"mosaic defaults", [] { return std::make_unique<TBF_Mosaik>(nullptr); },
         Bytes({vaTrue, vaInt8, 13, vaInt8, 25})},
        {"split blur from a strength", [] { return std::make_unique<TBF_SplitBlur>(nullptr, -1); },
         Bytes({vaTrue, vaInt8, 9, vaInt8, 0xFF})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Record(*c.Make()), c.Expected) << c.Name;
}

TEST(BildFilterTest, ReadingKeepsLowBytesAndTheKindModulo256)
{
    // Kind 258 is kind 2; Solarise3 300 holds 44; an unknown morphology survives.
    auto helligkeit = ReadRecord(Bytes({vaTrue, vaInt16, 0x02, 0x01, vaInt8, 1, vaInt8, 2}));
    // Stops here on a wrong kind, since the casts below would throw.
    ASSERT_EQ(helligkeit->FilterTyp(), bft_Helligkeit);
    EXPECT_EQ(As<TBF_Helligkeit>(*helligkeit).Kontrast(), 1);
    EXPECT_EQ(As<TBF_Helligkeit>(*helligkeit).Helligkeit(), 2);

    // The tags give the width, so 0x2C, 0x01 is read as 300 and then cut to 300 - 256 = 44. The -1
    // keeps its low byte, 255.
    auto solarise = ReadRecord(Bytes({vaTrue, vaInt8, 20, vaInt16, 0x2C, 0x01, vaInt8, -1, vaInt8, 0}));
    EXPECT_EQ(As<TBF_Solarise3>(*solarise).Blue(), 44);
    EXPECT_EQ(As<TBF_Solarise3>(*solarise).Green(), 255);
    // Writing again gives the reduced values, not the bytes that were read: 44 now fits one byte,
    // and 255 needs the 16-bit form because a signed byte ends at 127.
    EXPECT_EQ(Record(*solarise), Bytes({vaTrue, vaInt8, 20, vaInt8, 44, vaInt16, 0xFF, 0, vaInt8, 0}));

    auto morph =
        ReadRecord(Bytes({vaTrue, vaInt8, 35, vaInt8, 3, vaTrue, vaTrue, vaTrue, vaInt16, 0x07, 0x01}));
    // The stored number is 0x0107, 263, whose low byte is 7. The enum is compared as an int
    // because the value is kept without being mapped to a known one.
    EXPECT_EQ(int(As<TBF_DilateAndErode>(*morph).Morphology()), 7);

    auto kernel = ReadRecord(Bytes({vaTrue, vaInt8, 30, vaInt8, 99}));
    // A kernel number is kept as it was read, so code that uses the type has to cope with values
    // such as 99.
    EXPECT_EQ(int(As<TBF_Blur>(*kernel).FilterType()), 99);

    // Colours take the low 32 bits of whatever Integer holds them.
    auto edge = ReadRecord(
        Bytes({vaTrue, vaInt8, 36, vaInt8, 40, vaInt8, 2, vaInt8, 0, vaFalse, vaInt8, 5, vaInt8, -1}));
    // The one-byte -1 is sign-extended when read; its low 32 bits are all ones, which is opaque
    // white.
    EXPECT_EQ(As<TBF_StainedGlass>(*edge).EdgeColor(), 0xFFFFFFFFu);
    // The record holds this factor as the integer 2, which the float read accepts.
    EXPECT_EQ(As<TBF_StainedGlass>(*edge).BlockFactor(), 2.0);
}

TEST(BildFilterTest, KindsOutsideTheChainAreTheReadError)
{
    // These stay outside 2 to 38 even after reduction modulo 256: 256 becomes 0, 257 becomes 1, -1
    // becomes 255 and 1000 becomes 232. The values 1 and 39 lie directly beside the range.
    for (int kind : {0, 1, 39, 255, 256, 257, -1, 1000}) {
        SCOPED_TRACE(kind);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner scope destroys the writer before the bytes are taken from the buffer.
            TWriter writer(&buffer);
            writer.WriteBoolean(true);
            writer.WriteInteger(int32_t(kind));
            writer.WriteInteger(int32_t(5)); // values of some step
        }
        EXPECT_THROW(ReadRecord(buffer.data()), EReadError);
        // The factory answers the same kinds with null instead of an exception, so its callers
        // have to check the result.
        EXPECT_EQ(CreateBildFilter(nullptr, kind), nullptr);
    }
}

TEST(BildFilterTest, HostileRecordsEndInTheReadErrorOrAHarmlessValue)
{
    // Truncated anywhere: the read error, never a filter.
    for (const TNonDefault& entry : NonDefaults()) {
        const QByteArray bytes = Record(*NonDefaultFilter(entry));
        // The cuts run from one byte to one short of the whole, so the Boolean's byte is there and
        // at least the last byte is missing. For a kind without values, with its three bytes, the
        // cuts are 1 and 2.
        for (qsizetype n = 1; n < bytes.size(); ++n) {
            SCOPED_TRACE(QStringLiteral("kind %1 cut at %2").arg(int(entry.Kind)).arg(n).toStdString());
            EXPECT_THROW(ReadRecord(bytes.left(n)), EReadError);
        }
    }
    // A value of the wrong type.
    EXPECT_THROW(ReadRecord(Bytes({vaTrue, vaInt8, 2, vaTrue, vaInt8, 0})), EReadError);
    // The first value of kind 4 is a Boolean, and an integer 1 is not accepted in its place.
    EXPECT_THROW(ReadRecord(Bytes({vaTrue, vaInt8, 4, vaInt8, 1})), EReadError);

    // Floats that are no number fall back to the defaults.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double hostile : {nan, inf, -inf}) {
        TBF_StainedGlass glass(nullptr);
        // What counts is the value after a write and a read; nothing is asserted about the setter
        // itself.
        glass.SetBlockFactor(hostile);
        auto read = ReadRecord(Record(glass));
        EXPECT_EQ(As<TBF_StainedGlass>(*read).BlockFactor(), 2.0);

        TBF_FuzzyBlur fuzzy(nullptr);
        fuzzy.SetEdgeFactor1(hostile);
        fuzzy.SetEdgeFactor2(hostile);
        read = ReadRecord(Record(fuzzy));
        EXPECT_EQ(As<TBF_FuzzyBlur>(*read).EdgeFactor1(), 0.5);
        EXPECT_EQ(As<TBF_FuzzyBlur>(*read).EdgeFactor2(), 2.0);
    }
}

TEST(BildFilterTest, TransparencyReadsTheOldBlock)
{
    struct Case
    {
        int32_t FileVers;
        QByteArray Bytes;
        bool Auto;
        ARGB Color;
        int32_t Schwelle;
    };
    // In the old form red is the lowest byte, so 0x000000FF becomes 0xFFFF0000 with full alpha,
    // while 0x20000000 becomes colour 0 with no alpha. That block holds no tolerance, so 4 is
    // filled in. The later form stores both: bytes 0x10, 0x20, 0x30, 0x40 give 0x40302010.
    const std::vector<Case> cases = {
        // A class-library colour (red) up to version 16, tolerance 4.
        {16, Bytes({vaFalse, vaInt32, 0xFF, 0, 0, 0}), false, 0xFFFF0000, 4},
        {2, Bytes({vaTrue, vaInt32, 0x00, 0, 0, 0x20}), true, 0x00000000, 4},
        // From version 17 on the ARGB colour and the tolerance.
        {17, Bytes({vaFalse, vaInt64, 0x10, 0x20, 0x30, 0x40, 0, 0, 0, 0, vaInt8, 9}), false, 0x40302010, 9},
        {35, Bytes({vaTrue, vaInt8, 0, vaInt8, 0}), true, 0x00000000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FileVers);
        QByteArray copy = c.Bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        TBF_Transparenz filter(nullptr);
        // This block starts directly with the values. There is no leading Boolean and no kind, so
        // ReadRecord cannot be used for it.
        filter.ReadBis35(reader, c.FileVers);
        EXPECT_TRUE(reader.EndOfStream());
        EXPECT_EQ(filter.TransAuto(), c.Auto);
        EXPECT_EQ(filter.TransColor(), c.Color);
        EXPECT_EQ(filter.TransSchwelle(), c.Schwelle);
    }
}

TEST(BildFilterTest, ColorRange)
{
    struct Case
    {
        ARGB Color;
        int32_t Tolerance;
        ARGB Low;
        ARGB High;
    };
    // A tolerance of zero or less returns the colour unchanged at both ends, alpha included.
    // Otherwise each channel is widened and clamped on its own and alpha becomes 0xFF: for
    // 0x8002FD80 and 4, red 0x02 - 4 stops at 0x00 and green 0xFD + 4 stops at 0xFF. The last case
    // needs arithmetic that does not overflow when the largest int32 is added to 0x80.
    const std::vector<Case> cases = {
        {0x12345678, 0, 0x12345678, 0x12345678},
        {0x12345678, -3, 0x12345678, 0x12345678},
        {0x00102030, 4, 0xFF0C1C2C, 0xFF142434},
        {0x8002FD80, 4, 0xFF00F97C, 0xFF06FF84},
        {0xFF808080, std::numeric_limits<int32_t>::max(), 0xFF000000, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        ARGB low = 0;
        ARGB high = 0;
        GetColorRange(c.Color, c.Tolerance, low, high);
        EXPECT_EQ(low, c.Low) << std::hex << c.Color << " " << std::dec << c.Tolerance;
        EXPECT_EQ(high, c.High) << std::hex << c.Color << " " << std::dec << c.Tolerance;
    }
}

TEST(BildFilterTest, TransparencyClearsTheBandAroundTheKeyColour)
{
    // Bottom left is the key of the automatic mode.
    const ARGB key = 0xFF102030;
    // With tolerance 4 the band is red 0x0C to 0x14, green 0x1C to 0x24 and blue 0x2C to 0x34,
    // both ends included. The pixel 0x141C34 lies on the edge in all three channels and is
    // cleared, while 0x152030, 0x10202B, 0x102035 and 0x0B2030 each miss by one step in a single
    // channel and stay.
    const std::vector<std::vector<ARGB>> rows = {
        {0xFF141C34, 0xFF152030, 0xFF0C2030, 0x80102030},
        {0xFFFFFFFF, 0xFF0F1F2F, 0xFF10202B, 0xFF000000},
        {key, 0xFF102035, 0xFF0B2030, 0xFF102030},
    };
    struct Case
    {
        const char* Name;
        bool Auto;
        ARGB Color;
        int32_t Schwelle;
        std::vector<uint8_t> Alpha;
    };
    // Alpha plays no part in the match: even at tolerance 0 the half-transparent 0x80102030 is
    // cleared by an opaque key. In automatic mode the set colour is ignored, and pixels that do
    // not match keep their alpha, as the 0x80 in the last case shows.
    const std::vector<Case> cases = {
        {"defaults: within 4 of the bottom-left colour",
         true,
         0xFFFFFFFF,
         4,
         {0, 255, 0, 0, 255, 0, 255, 255, 0, 255, 255, 0}},
        {"tolerance 0: the exact colour only",
         true,
         0,
         0,
         {255, 255, 255, 0, 255, 255, 255, 255, 0, 255, 255, 0}},
        {"tolerance 255: every pixel", true, 0, 255, std::vector<uint8_t>(12, 0)},
        {"a huge tolerance: every pixel", true, 0, std::numeric_limits<int32_t>::max(),
         std::vector<uint8_t>(12, 0)},
        {"a fixed colour", false, 0xFFFFFFFF, 4, {255, 255, 255, 0x80, 0, 255, 255, 255, 255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBF_Transparenz filter(nullptr);
        filter.SetTransAuto(c.Auto);
        filter.SetTransColor(c.Color);
        filter.SetTransSchwelle(c.Schwelle);
        auto bitmap = MakeBitmap(rows);
        // The raw pointer is kept because the move empties the unique_ptr; it shows afterwards
        // that the very same bitmap came back.
        TGPBitmap* given = bitmap.get();
        auto result = filter.Apply(std::move(bitmap));
        ASSERT_EQ(result.get(), given);
        EXPECT_EQ(Alphas(*result), c.Alpha);
        ARGB c0 = 0;
        result->GetPixel(0, 0, c0);
        // Clearing touches alpha alone. The first pixel is cleared in some cases, yet its red,
        // green and blue must still be there.
        EXPECT_EQ(c0 & 0x00FFFFFF, 0x00141C34u) << "colours stay";
    }
    TBF_Transparenz filter(nullptr);
    EXPECT_EQ(filter.Apply(nullptr), nullptr);
}

TEST(BildFilterTest, OpacityCapsAlpha)
{
    struct Case
    {
        int32_t Deckungsgrad;
        std::vector<uint8_t> Alpha;
    };
    // The value is an upper limit, not a factor: at 100 an alpha of 0x80 becomes 100, not 50.
    // Settings beyond the byte range act like its ends, 1000 like 255 and -5 like 0.
    const std::vector<Case> cases = {
        {255, {255, 0x80, 0}}, {1000, {255, 0x80, 0}}, {100, {100, 100, 0}}, {0, {0, 0, 0}}, {-5, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Deckungsgrad);
        TBF_Deckungsgrad filter(nullptr);
        filter.SetDeckungsgrad(c.Deckungsgrad);
        auto bitmap = MakeBitmap({{0xFF102030, 0x80102030, 0x00102030}});
        TGPBitmap* given = bitmap.get();
        auto result = filter.Apply(std::move(bitmap));
        ASSERT_EQ(result.get(), given);
        EXPECT_EQ(Alphas(*result), c.Alpha);
    }
}

namespace {

// A 64 x 48 picture with soft areas, hard steps and a transparent corner.
std::unique_ptr<TGPBitmap> Photo(int32_t W = 64, int32_t H = 48)
{
    return pixeltest::MakeBitmap(W, H, [](int32_t x, int32_t y) {
        // Red climbs by 4 per column and reaches 252 at column 63; wider pictures wrap to 0 there.
        // Green wraps within the default size, since 47 * 5 + 63 is 298. The wraps add hard edges
        // to the soft ramps.
        const uint32_t r = uint32_t(x * 4 % 256), g = uint32_t((y * 5 + x) % 256);
        // Blue forms a checkerboard of 8 x 8 blocks.
        const uint32_t b = (x / 8 + y / 8) % 2 ? 230 : 20;
        const uint32_t a = x < 4 && y < 4 ? 0 : 255;
        return (a << 24) | (r << 16) | (g << 8) | b;
    });
}

using pixeltest::PixelsOf;

// Kinds that change their bitmap in place and hand the very one on; the relief and the
// Gaussian blur do so without a kernel.
bool InPlace(const TBildFilterBasis& Filter)
{
    // A kind missing from this set is simply not checked for identity by the caller. The relief
    // and the Gaussian blur are left out because their answer depends on the filter type, which is
    // looked up below.
    static const std::set<int> kinds = {bft_Helligkeit, bft_Transparenz, bft_Deckungsgrad, bft_SepiaMono,
                                        bft_SepiaColor, bft_SplitBlur, bft_NoiseMono, bft_NoiseColor,
                                        bft_Mosaik, bft_Triangle, bft_RippleTri, bft_RippleTooth,
                                        bft_RippleRandom, bft_Posterize, bft_Solarise, bft_Solarise3,
                                        bft_Inverse, bft_ColorSubstitution, bft_SwapColors, bft_Bitonal};
    if (const auto* emboss = dynamic_cast<const TBF_Emboss*>(&Filter))
        return emboss->FilterType() == cftNone;
    if (const auto* gauss = dynamic_cast<const TBF_GaussianBlur*>(&Filter))
        return gauss->FilterType() == cftNone;
    return kinds.count(Filter.FilterTyp()) > 0;
}

// The record of Filter with every number replaced: Integers by Integer, Floats by Float.
QByteArray HostileRecord(const TBildFilterBasis& Filter, int32_t Integer, double Float)
{
    QByteArray bytes = Record(Filter);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    return WrittenBytes([&](TWriter& writer) {
        // The Boolean and the kind are copied unchanged, otherwise the record would be rejected
        // before its values were reached.
        writer.WriteBoolean(reader.ReadBoolean());
        writer.WriteInteger(reader.ReadInteger());
        // NextValue only looks at the tag, so every branch must also read its value or the loop
        // would never end. A replacement may be wider than what it replaces; the order of the
        // values stays the same.
        while (!reader.EndOfStream())
            switch (reader.NextValue()) {
            case vaFalse:
            case vaTrue: writer.WriteBoolean(reader.ReadBoolean()); break;
            case vaExtended:
            case vaDouble:
            case vaSingle:
                reader.ReadFloat();
                writer.WriteFloat(Float);
                break;
            default:
                // The wide read also takes colours such as the default white, which is stored as a
                // 64-bit integer.
                reader.ReadInt64();
                writer.WriteInteger(Integer);
                break;
            }
    });
}

} // namespace

TEST(BildFilterTest, EveryKindAppliesByItsContractAtItsDefaultsAndOtherValues)
{
    // The kinds of the displacement, edge and cell effects change the picture at their defaults.
    const std::set<int> changing = {bft_Emboss,     bft_Mosaik,      bft_Triangle,   bft_RippleTri,
                                    bft_RippleTooth, bft_RippleRandom, bft_Cartoon,   bft_OilPainting,
                                    bft_Distortion, bft_StainedGlass, bft_AbstractColors};
    const auto source = Photo();
    for (const TNonDefault& entry : NonDefaults())
        for (bool defaults : {true, false}) {
            SCOPED_TRACE(testing::Message() << int(entry.Kind) << (defaults ? " defaults" : " other values"));
            auto filter = defaults ? CreateBildFilter(nullptr, entry.Kind) : NonDefaultFilter(entry);
            // Apply takes ownership and may change the bitmap, so each run gets its own clone and
            // the source stays intact for the comparison.
            std::unique_ptr<TGPBitmap> given(source->Clone());
            const TGPBitmap* pointer = given.get();
            auto result = filter->Apply(std::move(given));
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->GetWidth(), 64u);
            EXPECT_EQ(result->GetHeight(), 48u);
            if (InPlace(*filter)) {
                // The pointer is compared and never dereferenced, because a filter that returns a
                // new bitmap may already have destroyed the given one.
                EXPECT_EQ(result.get(), pointer);
            }
            // Only the listed kinds at their defaults must change the picture. For the others an
            // unchanged result is accepted.
            if (defaults && changing.count(entry.Kind)) {
                EXPECT_NE(PixelsOf(*result), PixelsOf(*source));
            }
        }
}

TEST(BildFilterTest, HostileValuesFromAFileEndWithoutHarm)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Each pair fills every integer and every float of a record at once. The integers cover zero,
    // a negative, the byte limit and both int32 ends; the floats add NaN and both infinities.
    const std::pair<int32_t, double> values[] = {{0, 0.0},       {-1, -1.0},     {255, 255.0}, {kMax, 2147483647.0},
                                                 {kMin, std::nan("")}, {kMax, kInf}, {kMin, -kInf}};
    // One pixel, one column and one row leave a filter window without neighbours on at least one
    // axis. The 300 x 200 picture is there for the running time.
    const std::pair<int32_t, int32_t> sizes[] = {{1, 1}, {1, 50}, {50, 1}, {300, 200}};
    for (int kind = FirstChainFilterTyp; kind <= LastChainFilterTyp; ++kind)
        for (const auto& [integer, real] : values) {
            // The values go through the reader, not the setters, so the filter holds what a file
            // would give it: a -1 in a byte-sized field arrives as 255, for example.
            const auto filter = ReadRecord(HostileRecord(*CreateBildFilter(nullptr, TBildFilterTyp(kind)), integer, real));
            ASSERT_NE(filter, nullptr) << kind;
            for (const auto& [w, h] : sizes) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " value " << integer << " on " << w << " x " << h);
                const auto start = std::chrono::steady_clock::now();
                auto result = filter->Apply(Photo(w, h));
                ASSERT_NE(result, nullptr);
                EXPECT_EQ(result->GetWidth(), uint32_t(w));
                // The limit applies to each single run and catches loops whose length follows an
                // unbounded value. The steady clock is not affected by changes to the system time.
                EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
            }
        }
}

TEST(BildFilterTest, MenuHasTheEntriesInOrderWithTheKindAsTag)
{
    // This is the order shown to the user. It is neither the kind order nor strictly alphabetical,
    // as Farbiges Rauschen stands before Farbenmittelwert, so sorting the list would break the
    // test.
    const std::vector<std::pair<const char*, int>> expected = {
        {"Abschwächen", 34},
        {"Abstrakte Farben", 38},
        {"Bewegung", 31},
        {"Buntglas Mosaik", 36},
        {"Cartoon-artig", 23},
        {"Deckungsgrad", 5},
        {"Dilatation (Ausdehnung) und Erosion", 35},
        {"Dreiecks-Kräuselung", 15},
        {"Farbe ersetzen", 26},
        {"Farben / Graustufen", 3},
        {"Farbige Alterung (Sepia)", 7},
        {"Farbiges Rauschen", 12},
        {"Farbenmittelwert", 25},
        {"Farbkanäle tauschen / verschieben", 27},
        {"Farbverfälschung", 18},
        {"Gaußsche Unschärfe", 10},
        {"Graues Rauschen", 11},
        {"Helligkeit / Kontrast", 2},
        {"Hochpass-Filter", 32},
        {"Kanten hervorheben", 22},
        {"Monochrome Alterung (Sepia)", 6},
        {"Mosaik", 13},
        {"Negativ (invertieren)", 21},
        {"Ölgemälde", 24},
        {"Relief", 8},
        {"Sägezahn-Kräuselung", 16},
        {"Schärfen", 33},
        {"Solarisation", 19},
        {"Solarisation (je Farbkanal)", 20},
        {"Transparenz", 4},
        {"Unscharfe Weichzeichnung", 37},
        {"Verschmiert", 14},
        {"Verwackelt", 9},
        {"Verwischt", 30},
        {"Verzeichnung", 29},
        {"Zufällige Kräuselung", 17},
        {"Zweifarbig", 28},
    };
    // QMenu is a widget, so a QApplication must exist before this test runs.
    QMenu menu;
    std::vector<int> clicked;
    CreateBildFilterMenu(
        &menu, [&](QAction* item) { clicked.push_back(item->property("Tag").toInt()); });
    const QList<QAction*> items = menu.actions();
    // Stops on a different count, because the loop below uses the same index for both lists.
    ASSERT_EQ(items.size(), qsizetype(expected.size()));
    std::set<int> tags;
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected[size_t(i)].first));
        EXPECT_EQ(items[i]->property("Tag").toInt(), expected[size_t(i)].second);
        // The kind is stored twice, as the Tag property and as the action's data, and both must
        // agree.
        EXPECT_EQ(items[i]->data().toInt(), expected[size_t(i)].second);
        // As their parent, the menu owns the actions and deletes them with itself.
        EXPECT_EQ(items[i]->parent(), &menu);
        EXPECT_EQ(BildFilterCaption(TBildFilterTyp(expected[size_t(i)].second)),
                  QString::fromUtf8(expected[size_t(i)].first));
        tags.insert(items[i]->property("Tag").toInt());
        items[i]->trigger();
    }
    // 37 different tags with a minimum of 2 and a maximum of 38 leave no gap, since 38 - 2 + 1 is
    // 37, so each chain kind has exactly one entry. The set is sorted, so its first and last
    // elements are the extremes.
    EXPECT_EQ(tags.size(), 37u);
    EXPECT_EQ(*tags.begin(), 2);
    EXPECT_EQ(*tags.rbegin(), 38);
    // One call per triggered action: a handler connected twice or not at all would change this
    // count.
    ASSERT_EQ(clicked.size(), expected.size());
    EXPECT_EQ(clicked.front(), 34);
    EXPECT_EQ(clicked.back(), 28);
}

} // namespace BildFilterTest
