/*
 * Checks the stored form of a field against byte strings built by hand, and the helpers for raw
 * binary values. Writing is compared byte for byte with the current record, while reading is tried
 * with records of several file versions, whose missing values must come out as defaults. The
 * values follow one another without names or lengths, so a value read too many or too few would
 * shift all that come after it; the cases therefore also compare the number of bytes consumed. The
 * region service of the fixture turns stored region references into the two page objects.
 */
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "fields/FeldSchatten.h"
#include "foundation/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace FeldBasisRecordTest {

namespace {

// Hand-built values of the filer stream.
QByteArray I8(int v)
{
    // One type byte, then one signed byte, so -1 is stored as 0xFF. Only -128 .. 127 fit; 200, for
    // instance, needs the two-byte form used in the old geometry further down.
    return Bytes({2, v & 0xFF});
}
const QByteArray kTrue = Bytes({9});
const QByteArray kFalse = Bytes({8});
// 10-byte extended floats.
const QByteArray kF0 = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
// The leading significand byte 0xA0 stands for 0xA0 / 0x80 = 1.25, and the exponent 0x4003 lies 4
// above the bias 0x3FFF: 1.25 * 16 = 20.
const QByteArray kF20 = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x03, 0x40});
const QByteArray kF30 = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x03, 0x40});
// 50, 100 and 200 share the significand 0xC8, or 1.5625, and differ only in the exponent: times
// 32, 64 and 128.
const QByteArray kF50 = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40});
const QByteArray kF100 = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x05, 0x40});
const QByteArray kF200 = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x06, 0x40});
// The default shadow record: none, bottom right, 20, the three colours, soft.
const QByteArray kDefaultShadow = I8(0) + I8(0) + kF20
                                  + Bytes({0x13, 0x80, 0x80, 0x80, 0xCC, 0, 0, 0, 0})
                                  + Bytes({0x13, 0xC0, 0xC0, 0xC0, 0xCC, 0, 0, 0, 0})
                                  + Bytes({0x13, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0}) + kFalse;
// A glow of width 30 in colour 0x11223344, hard.
const QByteArray kGlowShadow = I8(2) + I8(3) + kF30 + Bytes({4, 0x44, 0x33, 0x22, 0x11})
                               + Bytes({4, 0x44, 0x33, 0x22, 0x11}) + Bytes({4, 0x44, 0x33, 0x22, 0x11}) + kTrue;

// Position 100 / 50, size 200 x 30, right / top relative; the bytes of 3-6 and 9-10.
const QByteArray kGeometry = kF100 + kF50 + kF200 + kF30 + kFalse + kFalse + I8(3) + I8(1);

class FeldBasisRecord : public ::testing::Test
{
protected:
    TFakeDocument Doc;
    TFakeRegion Page0{{0, 0, 1000, 600}, {30, 20, 940, 560}, 0, 0, 0};
    // The three numbers at the end are sheet kind, page and region type, the same order in which a
    // record names its region.
    TFakeRegion Page1{{0, 0, 1000, 600}, {30, 20, 940, 560}, 1, 2, 1};

    void SetUp() override { Doc.Bereiche.Regions = {&Page0, &Page1}; }
};

TEST_F(FeldBasisRecord, WritesTheCurrentRecordByteForByte)
{
    TProbeFeld f;
    f.FID = 7;
    f.FBereich = AsBereich(&Page1);
    f.FPosX = 100;
    f.FPosY = 50;
    f.FWidth = 200;
    f.FHeight = 30;
    f.FRelXPos = rxpRahmenRechts;
    f.FRelYPos = rypRahmenOben;
    f.FFixiert = true;
    f.FSnapHPos = shpRight;
    f.FSnapVPos = svpCenter;
    f.FSnapMove = true;
    // The order is fixed: identifier, region, geometry, rotation, fill flag, shadow, lock,
    // horizontal and vertical snap point, snap-move flag.
    const QByteArray expected = I8(7) + I8(1) + I8(2) + I8(1) + kGeometry + kF0 + kTrue + kDefaultShadow + kTrue
                                + I8(2) + I8(1) + kTrue;
    EXPECT_EQ(Hex(WriteRecord(f)), Hex(expected));
    EXPECT_EQ(Doc.Status.StatusSteps, 1);

    // Without region the reference is the single value -1, and it reads back as none.
    f.FBereich = nullptr;
    const QByteArray noRegion = WriteRecord(f);
    // Four bytes are two small integers, the identifier and the -1. The geometry follows at once,
    // without page or type.
    EXPECT_EQ(Hex(noRegion.left(4)), Hex(I8(7) + I8(-1)));
    TProbeFeld back;
    // Starts with a region, so that the null expected below must come from reading the record.
    back.FBereich = AsBereich(&Page0);
    EXPECT_EQ(ReadRecord(back, noRegion, CurrentFileVersion), noRegion.size());
    EXPECT_EQ(back.Bereich(), nullptr);
}

TEST_F(FeldBasisRecord, KindsThatCannotBeEditedWriteNothing)
{
    TProbeFeld f;
    // Neither bytes nor a progress step may result, so the stream holds no trace of such a field.
    f.FCanEdit = false;
    EXPECT_TRUE(WriteRecord(f).isEmpty());
    EXPECT_EQ(Doc.Status.StatusSteps, 0);
}

struct TRecordCase
{
    const char* Name;
    // The file version decides which values a record holds. The layout version matters for the old
    // region numbers, which are raised by one below version 3.
    int32_t Fv;
    int32_t LayoutVersion;
    QByteArray Bytes;
    int32_t ID;
    int RegionIndex; // 0 = Page0, 1 = Page1, -1 = none
    // In radians, as stored in the record.
    double Rotate;
    bool RotFilling;
    TSchattenArt Shadow;
    float ShadowWidth;
    bool Fixiert;
    TSnapHPos SnapH;
    TSnapVPos SnapV;
    bool SnapMove;
};

TEST_F(FeldBasisRecord, ReadsEveryFileVersionRange)
{
    const double halfPi = 1.5707963267948966; // exponent 0x3FFF, significand 0xC90FDAA22168C000
    // The lowest 14 bits of the significand are zero, more than the 11 that a double drops, so the
    // conversion loses nothing.
    const QByteArray fHalfPi = Bytes({5, 0x00, 0xC0, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0xFF, 0x3F});
    const QByteArray oldGeometry = Bytes({2, 100, 2, 50, 3, 200, 0, 2, 30}) + kFalse + kFalse + I8(3) + I8(1);
    const TRecordCase cases[] = {
        // Old record: region number (n + 1 below layout version 3), integer sizes, rotation, fill flag.
        {"fv12", 12, 2, I8(0) + oldGeometry + fHalfPi + kFalse, 0, 0, halfPi, false, saKeine, 20, false,
         shpLeft, svpTop, false},
        {"fv8 no fill flag", 8, 5, I8(2) + oldGeometry + fHalfPi, 0, 1, halfPi, true, saKeine, 20,
         false, shpLeft, svpTop, false},
        {"fv7 no rotation", 7, 5, I8(-1) + oldGeometry, 0, 0, 0, true, saKeine, 20, false, shpLeft,
         svpTop, false},
        // Page index and region type only; no shadow up to 16, no fixed flag up to 17.
        {"fv16", 16, 20, I8(0) + I8(0) + kGeometry + kF0 + kTrue, 0, 0, 0, true, saKeine, 20, false,
         shpLeft, svpTop, false},
        {"fv17", 17, 20, I8(0) + I8(0) + kGeometry + kF0 + kTrue + kGlowShadow, 0, 0, 0, true, saGluehen,
         30, false, shpLeft, svpTop, false},
        {"fv27", 27, 20, I8(-1) + kGeometry + kF0 + kTrue + kGlowShadow + kTrue, 0, -1, 0, true,
         saGluehen, 30, true, shpLeft, svpTop, false},
        // Identifier, three-part region, snap point; the snap-move flag from 32 on.
        {"fv28", 28, 25, I8(9) + I8(1) + I8(2) + I8(1) + kGeometry + kF0 + kTrue + kDefaultShadow + kTrue + I8(1)
                             + I8(2),
         9, 1, 0, true, saKeine, 20, true, shpCenter, svpBottom, false},
        {"fv31", 31, 25, I8(9) + I8(-1) + kGeometry + kF0 + kFalse + kDefaultShadow + kFalse + I8(2) + I8(0), 9,
         -1, 0, false, saKeine, 20, false, shpRight, svpTop, false},
        {"fv32", 32, 25, I8(9) + I8(0) + I8(0) + I8(0) + kGeometry + kF0 + kTrue + kDefaultShadow + kTrue + I8(0)
                             + I8(1) + kTrue,
         9, 0, 0, true, saKeine, 20, true, shpLeft, svpCenter, true},
    };
    // The fv12 record holds 0, which layout version 2 raises to 1 and so to Page0. The fv8 record
    // holds 2 under layout version 5, is taken as it stands and gives Page1. An old -1 leads to
    // Page0, whereas from fv27 on -1 means no region.
    Doc.Bereiche.OldNumbers = {{1, &Page0}, {2, &Page1}, {3, &Page1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeFeld f;
        // Begins as a new field in the middle of a change, so that the reset of the new state
        // shows.
        f.FIstNeu = true;
        f.FChanging = true;
        // The returned count must equal the record's length: a version that read one flag too many
        // or too few would be noticed here.
        EXPECT_EQ(ReadRecord(f, c.Bytes, c.Fv, c.LayoutVersion), c.Bytes.size());
        TLayoutBereich* expected = c.RegionIndex == 0   ? AsBereich(&Page0)
                                   : c.RegionIndex == 1 ? AsBereich(&Page1)
                                                        : nullptr;
        EXPECT_EQ(f.Bereich(), expected);
        EXPECT_EQ(f.FID, c.ID);
        EXPECT_FALSE(f.IstNeu());
        EXPECT_FLOAT_EQ(f.FPosX, 100);
        EXPECT_FLOAT_EQ(f.FPosY, 50);
        EXPECT_EQ(f.FRelXPos, rxpRahmenRechts);
        EXPECT_EQ(f.FRelYPos, rypRahmenOben);
        EXPECT_DOUBLE_EQ(f.Rotate(), c.Rotate);
        EXPECT_EQ(f.FRotFilling, c.RotFilling);
        EXPECT_EQ(f.Schatten()->Art(), c.Shadow);
        EXPECT_FLOAT_EQ(f.Schatten()->Breite(), c.ShadowWidth);
        EXPECT_EQ(f.FFixiert, c.Fixiert);
        EXPECT_EQ(f.FSnapHPos, c.SnapH);
        EXPECT_EQ(f.FSnapVPos, c.SnapV);
        EXPECT_EQ(f.FSnapMove, c.SnapMove);
        // Reading also sets the remembered angle, so a freshly loaded field does not look as if it
        // had just been turned.
        EXPECT_FLOAT_EQ(f.OldAngle(), f.FldAngle());
        EXPECT_EQ(Doc.Status.LastPosition, c.Bytes.size());
    }
}

TEST_F(FeldBasisRecord, FieldOfVersion27NamesPageAndTypeUnderSheetKindZero)
{
    // Differs from Page1 only in its sheet kind, 0 instead of 1. A search by page 2 and type 1
    // alone would come upon Page1 first.
    TFakeRegion typ1{{0, 0, 100, 100}, {0, 0, 100, 100}, 0, 2, 1};
    Doc.Bereiche.Regions.push_back(&typ1);
    TProbeFeld f;
    const QByteArray bytes = I8(2) + I8(1) + kGeometry + kF0 + kTrue + kDefaultShadow + kTrue;
    ReadRecord(f, bytes, 27);
    EXPECT_EQ(f.Bereich(), AsBereich(&typ1));
}

// Each row breaks one part of the reference, such as sheet kind 5 or page 7, for which the service
// has no region. The load must fail and not go on with a field that has no region, which only -1
// may ask for.
TEST_F(FeldBasisRecord, ReferenceToAMissingRegionIsAReadError)
{
    const struct
    {
        const char* Name;
        int32_t Fv;
        QByteArray Bytes;
    } cases[] = {
        {"sheet kind", 32, I8(9) + I8(5) + I8(0) + I8(0) + kGeometry},
        {"page", 32, I8(9) + I8(0) + I8(7) + I8(0) + kGeometry},
        {"page of fv27", 27, I8(4) + I8(0) + kGeometry},
        {"old number", 12, I8(40) + Bytes({2, 0, 2, 0, 2, 0, 2, 0}) + kFalse + kFalse + I8(0) + I8(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeFeld f;
        EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadRecord(f, c.Bytes, c.Fv); }), "Stream-Lesefehler");
    }
}

TEST_F(FeldBasisRecord, WriteReadWriteKeepsEveryValue)
{
    TProbeFeld f;
    f.FID = 123456;
    f.FBereich = AsBereich(&Page1);
    // 12.25, -3.5 and 400.125 are exact in binary, so a difference after the round trip cannot
    // come from rounding.
    f.FPosX = 12.25f;
    f.FPosY = -3.5f;
    f.FWidth = 400.125f;
    f.FHeight = 77;
    f.FAutoWidth = true;
    f.FRelXPos = rxpRahmenMitte;
    f.FRelYPos = rypRahmenUnten;
    f.SetRotate(-0.75);
    f.FRotFilling = false;
    f.Schatten()->SetArt(saVerlauf);
    f.Schatten()->SetVerlaufFarbe(0x80FF0000u);
    f.FFixiert = true;
    f.FSnapMove = true;
    const QByteArray first = WriteRecord(f);
    TProbeFeld g;
    EXPECT_EQ(ReadRecord(g, first, CurrentFileVersion), first.size());
    // Comparing the second writing with the first covers the whole record, including values that
    // have no check of their own.
    EXPECT_EQ(Hex(WriteRecord(g)), Hex(first));
    // The angle is in degrees with the sign reversed: -0.75 radians become about 42.97. Nobody
    // called SetRotate on this field, so reading has to derive it.
    EXPECT_FLOAT_EQ(g.FldAngle(), float(0.75 * 57.29577951308232));
}

// ---------------------------------------------------------------- raw binary values

QByteArray WriteBinary(const QByteArray& Payload)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the bytes are returned, so anything it passes on
        // at its end is included.
        TWriter writer(&buffer);
        TFeldBasis::WriteBinaryValue(&writer, [&](QIODevice* s) { s->write(Payload); });
    }
    return out;
}

TEST(FeldBasisBinary, WritesTypeLengthAndBytesAndReadsThemBack)
{
    const QByteArray stored = WriteBinary("abc");
    EXPECT_EQ(Hex(stored), Hex(Bytes({10, 3, 0, 0, 0, 'a', 'b', 'c'})));

    // The small integer after the value shows where reading stops. The callback's readAll must
    // deliver just the three payload bytes, and the reader must then stand exactly on the 5.
    QByteArray data = stored + Bytes({2, 5});
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    QByteArray loaded;
    EXPECT_TRUE(TFeldBasis::ReadBinaryValue(&reader, [&](QIODevice* s) { loaded = s->readAll(); }));
    EXPECT_EQ(loaded, "abc");
    EXPECT_EQ(reader.ReadInteger(), 5);
}

// The type byte 9 is used up even though the answer is false, so the next read finds the integer
// 4. A caller cannot try the same value again as another type.
TEST(FeldBasisBinary, AnotherTypeByteAnswersFalseAndIsConsumed)
{
    QByteArray data = Bytes({9, 2, 4});
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    bool called = false;
    EXPECT_FALSE(TFeldBasis::ReadBinaryValue(&reader, [&](QIODevice*) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(reader.ReadInteger(), 4);
}

TEST(FeldBasisBinary, LengthBeyondTheStreamIsAReadError)
{
    const struct
    {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"one beyond", Bytes({10, 4, 0, 0, 0, 'a', 'b', 'c'})},
        {"negative", Bytes({10, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"huge", Bytes({10, 0xFF, 0xFF, 0xFF, 0x7F, 'x'})},
        {"length cut", Bytes({10, 1, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // QBuffer needs an array it may modify, and the table's entry is const, hence the copy.
        QByteArray data = c.Bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        bool called = false;
        EXPECT_EQ(ErrorMessageOf<EReadError>([&] {
                      TFeldBasis::ReadBinaryValue(&reader, [&](QIODevice*) { called = true; });
                  }),
                  "Stream-Lesefehler");
        // The length has to be checked before the callback runs, so that a loader never sees part
        // of a value.
        EXPECT_FALSE(called);
    }
}

} // namespace

} // namespace FeldBasisRecordTest
