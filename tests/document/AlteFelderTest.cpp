// Field kinds that only old layouts hold: the collective field and the embedded-object field.
// Each old record is followed by an area field whose position must read intact.

#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/FeldFlaeche.h"
#include "document/FeldGruppe.h"
#include "document/FeldSammel.h"
#include "document/Felder.h"
#include "fields/FeldObjekt.h"
#include "fields/FeldSchatten.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Exceptions.h"
#include "graphics/FontInfo.h"
#include "platform/ole/OleContainer.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

namespace AlteFelderTest {

namespace {

// The base record of files of version 25 (region number 0).
void WriteBaseV25(TWriter& W, float X)
{
    // The values stand in the order the reader expects them, so a changed order or a missing value
    // shifts everything behind it. X is the position the tests read back to see whether that
    // happened.
    W.WriteInteger(0);
    W.WriteInteger(0);
    for (float v : {X, 10.0f, 120.0f, 80.0f})
        W.WriteFloat(v);
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(0);
    W.WriteInteger(0);
    W.WriteFloat(0.0);
    W.WriteBoolean(true);
    // The shadow and fill records come from a field in its default state, so these helpers write
    // whatever those classes currently write.
    TFeldFlaeche defaults;
    defaults.Schatten()->Write(&W);
    W.WriteBoolean(false);
}

void WriteFlaecheV25(TWriter& W, float X)
{
    TFeldFlaeche defaults;
    WriteBaseV25(W, X);
    W.WriteBoolean(true);
    W.WriteBoolean(true);
    defaults.OuterFill()->Write(W);
    defaults.InnerFill()->Write(W);
}

// The base and area data of a version-12 record.
void WriteFlaecheV12(TWriter& W, int32_t X)
{
    const auto hatch = [](TWriter& w) {
        for (int v : {0, 0, 0xFF, 0, 0xFF})
            w.WriteInteger(v);
    };
    const auto blend = [](TWriter& w) {
        for (int v : {0xFF0000, 0x00FF00, 255, 255, 0})
            w.WriteInteger(v);
    };
    W.WriteInteger(0);
    // Geometry is stored in whole numbers in this version, where the version-25 record uses
    // floats.
    for (int v : {X, 100, 400, 200})
        W.WriteInteger(v);
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(0);
    W.WriteInteger(0);
    W.WriteFloat(0.0);
    W.WriteBoolean(true);
    W.WriteInteger(0);
    W.WriteInteger(8);
    blend(W);
    W.WriteString(QString());
    hatch(W);
    W.WriteInteger(0);
    blend(W);
    W.WriteString(QString());
    hatch(W);
    W.WriteInteger(7);
}

// Writes a complete area field: the type number, then the record that fits the file version. X is
// cut to a whole number for version 12, so the tests use 77, which survives both forms.
void WriteFlaeche(TWriter& W, int32_t Fv, float X)
{
    W.WriteInteger(int32_t(0xFF04));
    if (Fv <= 12)
        WriteFlaecheV12(W, int32_t(X));
    else
        WriteFlaecheV25(W, X);
}

// The values a collective field of layout version Lv carries after its base record.
void WriteSammelValues(TWriter& W, int32_t Lv, int32_t Entries)
{
    // The branches follow the layout version and not the file version. Nearly all values are
    // different numbers, which makes it easier to see in a failure where the reader went astray.
    W.WriteBoolean(true);
    W.WriteInteger(1);
    // Measures are whole numbers up to layout version 16 and floats from 17 on.
    if (Lv <= 16)
        W.WriteInteger(2);
    else
        W.WriteFloat(2.5);
    // Versions up to 8 lack this whole block.
    if (Lv > 8) {
        W.WriteBoolean(false);
        if (Lv <= 16) {
            for (int v : {3, 4, 5})
                W.WriteInteger(v);
        } else {
            W.WriteFloat(3.5);
            W.WriteFloat(4.5);
            // Too large for 32 bits, so the reader has to take the long form of an integer here.
            // The shift by 33 below does the same.
            W.WriteInteger(int64_t(1) << 40);
        }
        W.WriteInteger(6);
        W.WriteInteger(7);
    }
    W.WriteInteger(8);
    if (Lv <= 16) {
        for (int v : {9, 10, 11, 12})
            W.WriteInteger(v);
        // One more value that appears in versions 10 to 16.
        if (Lv > 9)
            W.WriteInteger(13);
        W.WriteInteger(14);
    } else {
        W.WriteFloat(15.5);
        W.WriteInteger(int64_t(1) << 33);
        W.WriteInteger(16);
        TFillInfo fill(true, frtNone);
        fill.Write(W);
        W.WriteBoolean(true);
        W.WriteFloat(17.5);
    }
    // Four values that just the oldest versions have. Version 2 also takes the branch below 9 that
    // follows, so its record has six extra numbers here.
    if (Lv <= 2)
        for (int v : {18, 19, 20, 21})
            W.WriteInteger(v);
    if (Lv < 9) {
        W.WriteInteger(22);
        W.WriteInteger(23);
    }
    // Up to version 16 the font is spread over five single values; later it is a record of its
    // own.
    if (Lv <= 16) {
        W.WriteString(QStringLiteral("Arial"));
        W.WriteInteger(12);
        W.WriteInteger(0);
        W.WriteBoolean(true);
        W.WriteBoolean(false);
    } else {
        TFontInfo().Write(&W);
    }
    // The count announces how many groups of six values follow, alternating numbers and texts.
    W.WriteInteger(Entries);
    for (int32_t i = 0; i < Entries; ++i) {
        W.WriteInteger(i);
        W.WriteInteger(i + 1);
        W.WriteString(QStringLiteral("Eintrag"));
        W.WriteInteger(i + 2);
        W.WriteString(QStringLiteral("Wert"));
        W.WriteInteger(i + 3);
    }
}

// The object field's own values after its area record.
void WriteObjektValues(TWriter& W, int32_t Fv, bool LoadObject)
{
    W.WriteBoolean(true); // stretch
    // The distance turned from a whole number into a float with file version 13.
    if (Fv < 13)
        W.WriteInteger(6);
    else
        W.WriteFloat(6.5);
    // The flag promises object data that doesn't stand here but behind the whole field section.
    W.WriteBoolean(LoadObject);
}

// Puts a header of three little-endian 32-bit numbers before the bytes: signature, 1 and count.
// The count is passed separately so that a test can announce more bytes than it supplies.
QByteArray OleStream(const QByteArray& Bytes, uint32_t Count)
{
    unsigned char head[12];
    qToLittleEndian<uint32_t>(TOleContainer::Signature, head);
    qToLittleEndian<uint32_t>(1, head + 4);
    qToLittleEndian<uint32_t>(Count, head + 8);
    return QByteArray(reinterpret_cast<const char*>(head), 12) + Bytes;
}

// Owns the field list and makes it the global one for the length of a test. The records name
// region 0, which the fake document resolves to Region.
class AlteFelder : public ::testing::Test
{
protected:
    TFakeDocument Doc;
    TFakePictures Pictures;
    TQorFelder Felder{nullptr};
    TFakeRegion Region{{0, 0, 1000, 600}, {30, 20, 940, 560}, 0, 0, 0};

    AlteFelder()
    {
        Doc.Bereiche.Regions = {&Region};
        Doc.Bereiche.OldNumbers[0] = &Region;
        SetFelder(&Felder);
    }
    ~AlteFelder() override
    {
        // The fields are destroyed while their list is still the global one; the pointer is reset
        // after that.
        Felder.ClearList();
        SetFelder(nullptr);
    }

    // Reads a count-form field section, then the raw data behind it; answers where the
    // raw data began.
    qint64 ReadLayout(const QByteArray& Bytes, int32_t Lv, int32_t Fv, qint64* End = nullptr)
    {
        // QBuffer needs a byte array it may change, hence the copy.
        QByteArray data = Bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        qint64 section = 0;
        {
            TReader reader(&buffer);
            reader.SetVersions(Lv, Fv);
            Felder._Read(&reader);
            // The reader's own position marks the end of the section. The buffer is moved there
            // explicitly afterwards, so it doesn't matter how far the reader has already taken
            // data from it.
            section = reader.Position();
        }
        buffer.seek(section);
        Felder._ReadExtended(&buffer, Fv);
        // Tells the caller how far the raw part was read, which shows whether bytes behind it were
        // left alone.
        if (End)
            *End = buffer.pos();
        return section;
    }
    QByteArray Section() const
    {
        return WrittenBytes([&](TWriter& W) { Felder._Write(&W); });
    }
    // The section saved, read back and saved again: both saves equal, and only the kinds
    // that are written remain.
    void ExpectSavesDropOldKinds(int32_t Remaining)
    {
        const QByteArray first = Section();
        // The read replaces the fields in the list. Otherwise the count would be higher than
        // Remaining, because the old ones are still in it at this point.
        ReadBytesAt(first, CurrentFileVersion, [&](TReader& R) { Felder._Read(&R); });
        EXPECT_EQ(Felder.GetCount(), Remaining);
        EXPECT_EQ(Hex(Section()), Hex(first));
    }
    template <class T> int Count() const
    {
        int n = 0;
        for (int32_t i = 0; i < Felder.GetCount(); ++i)
            n += dynamic_cast<T*>(Felder.GetItems(i)) != nullptr;
        return n;
    }
};

} // namespace

// Every branch of the legacy values: each version reads exactly what it wrote.
TEST_F(AlteFelder, CollectiveFieldsOfEveryLayoutVersionReadInStep)
{
    // The versions lie on both sides of each branch in WriteSammelValues: 2 and 8, 8 and 9, 9 and
    // 10, 16 and 17.
    for (int32_t lv : {2, 8, 9, 10, 16, 17, 25}) {
        SCOPED_TRACE(lv);
        const QByteArray bytes = WrittenBytes([&](TWriter& W) {
            W.WriteInteger(2);
            W.WriteInteger(int32_t(0xFF02));
            // The base record stays at file version 25 while the layout version changes, since the
            // two are passed to the reader separately.
            WriteBaseV25(W, 40);
            WriteSammelValues(W, lv, 2);
            WriteFlaeche(W, 25, 77);
        });
        ReadLayout(bytes, lv, 25);
        ASSERT_EQ(Felder.GetCount(), 2);
        auto* sammel = dynamic_cast<TFeldSammel*>(Felder.GetItems(0));
        ASSERT_NE(sammel, nullptr);
        EXPECT_FLOAT_EQ(sammel->PosX(), 40);
        EXPECT_EQ(sammel->FeldType(), ftSammel);
        EXPECT_FALSE(sammel->CanEdit());
        EXPECT_TRUE(sammel->IsSpecial());
        EXPECT_TRUE(sammel->GetText(0, false).isEmpty());
        EXPECT_EQ(sammel->FeldName(), QStringLiteral("Sammelfeld"));
        ASSERT_NE(dynamic_cast<TFeldFlaeche*>(Felder.GetItems(1)), nullptr);
        // This is the actual proof: one value too many or too few in the collective field and the
        // position of the next one would no longer be 77.
        EXPECT_FLOAT_EQ(Felder.GetItems(1)->PosX(), 77);
        ExpectSavesDropOldKinds(1);
    }
}

// A damaged entry count is a read error, not a long loop or a huge reservation.
TEST_F(AlteFelder, CollectiveFieldWithAnImpossibleEntryCountFails)
{
    const QByteArray bytes = WrittenBytes([&](TWriter& W) {
        WriteBaseV25(W, 40);
        WriteSammelValues(W, 25, 0);
    });
    QByteArray patched = bytes.left(bytes.size() - 1)
                         + WrittenBytes([](TWriter& W) { W.WriteInteger(int32_t(0x7FFFFFFF)); });
    TFeldSammel f;
    EXPECT_THROW(ReadRecord(f, patched, 25), EReadError);
}

TEST_F(AlteFelder, ObjectFieldsKeepTheirBytesAndTheStreamStaysInStep)
{
    // The length is given because the data contain a zero byte, at which a plain C string would
    // end: 2 + 9 + 2 = 13.
    const QByteArray object("\x01\x02OLE-Daten\x00\xFF", 13);
    for (int32_t fv : {12, 25}) {
        for (bool load : {false, true}) {
            SCOPED_TRACE(testing::Message() << "fv " << fv << " load " << load);
            QByteArray bytes = WrittenBytes([&](TWriter& W) {
                W.WriteInteger(2);
                W.WriteInteger(int32_t(0xFF08));
                // WriteFlaeche can't be used here: it would put the type number of an area field
                // in front, and this record already has its own.
                if (fv <= 12)
                    WriteFlaecheV12(W, 40);
                else {
                    WriteBaseV25(W, 40);
                    W.WriteBoolean(true);
                    W.WriteBoolean(true);
                    TFeldFlaeche d;
                    d.OuterFill()->Write(W);
                    d.InnerFill()->Write(W);
                }
                WriteObjektValues(W, fv, load);
                WriteFlaeche(W, fv, 77);
            });
            const qsizetype section = bytes.size();
            // The object's bytes follow the complete section, after the area field as well, so the
            // position has to be taken before they are appended.
            if (load)
                bytes += OleStream(object, uint32_t(object.size()));
            // Bytes that belong to nobody. Reading must stop before them, which the check of end
            // confirms.
            bytes += "REST";
            qint64 end = 0;
            EXPECT_EQ(ReadLayout(bytes, fv, fv, &end), section);
            ASSERT_EQ(Felder.GetCount(), 2);
            auto* objekt = dynamic_cast<TFeldObjekt*>(Felder.GetItems(0));
            ASSERT_NE(objekt, nullptr);
            EXPECT_TRUE(objekt->Stretch());
            EXPECT_FLOAT_EQ(objekt->Abstand(), fv < 13 ? 6 : 6.5);
            EXPECT_FALSE(objekt->CanEdit());
            EXPECT_TRUE(objekt->UseOLEObjects());
            EXPECT_EQ(objekt->OLEObject()->Holding(), load);
            EXPECT_EQ(objekt->OLEObject()->Data(), load ? object : QByteArray());
            // With an object that is the header of 12 plus 13 bytes, so section + 25; without one
            // nothing behind the section is touched.
            EXPECT_EQ(end, section + (load ? 12 + object.size() : 0));
            EXPECT_FLOAT_EQ(Felder.GetItems(1)->PosX(), 77);
            ExpectSavesDropOldKinds(1);
        }
    }
}

// The second object's count runs past the end: it and any later one keep nothing, and the
// layout still reads.
TEST_F(AlteFelder, ObjectDataPastTheEndLeaveTheLaterObjectsEmpty)
{
    // Six and seven bytes long. A count of 8 for the second is therefore just one too many, while
    // 0xFFFFFFFF must not lead to a huge allocation.
    const QByteArray first("erstes"), second("zweites");
    const struct
    {
        const char* Name;
        QByteArray Raw;
        bool Second;
    } cases[] = {
        {"both fit", OleStream(first, 6) + OleStream(second, 7), true},
        {"second count beyond", OleStream(first, 6) + OleStream(second, 8), false},
        {"second count huge", OleStream(first, 6) + OleStream(second, 0xFFFFFFFFu), false},
        {"second header cut", OleStream(first, 6) + QByteArray("QOLE", 4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QByteArray bytes = WrittenBytes([&](TWriter& W) {
            W.WriteInteger(3);
            // All three fields claim to have data, but the raw part has at most two objects. Even
            // when both fit, the third finds nothing and has to stay empty.
            for (int i = 0; i < 3; ++i) {
                W.WriteInteger(int32_t(0xFF08));
                WriteFlaecheV25(W, float(10 * i));
                WriteObjektValues(W, 25, true);
            }
        });
        bytes += c.Raw;
        ReadLayout(bytes, 25, 25);
        ASSERT_EQ(Felder.GetCount(), 3);
        // The cast needs no check, because the three records written are all object fields and
        // their number has just been confirmed.
        const auto objekt = [&](int i) { return static_cast<TFeldObjekt*>(Felder.GetItems(i))->OLEObject(); };
        EXPECT_EQ(objekt(0)->Data(), first);
        EXPECT_EQ(objekt(1)->Holding(), c.Second);
        EXPECT_EQ(objekt(1)->Data(), c.Second ? second : QByteArray());
        EXPECT_FALSE(objekt(2)->Holding());
    }
}

// Groups of files before version 28 carry an object member's data as one binary value.
TEST_F(AlteFelder, GroupMemberObjectReadsItsBinaryValue)
{
    const QByteArray object("Gruppenobjekt");
    const QByteArray bytes = WrittenBytes([&](TWriter& W) {
        // Two top-level fields, the group and the area field after it. The group's own count of 1
        // for its member follows its base record.
        W.WriteInteger(2);
        W.WriteInteger(int32_t(0xFF00));
        WriteBaseV25(W, 5);
        W.WriteInteger(1);
        W.WriteInteger(int32_t(0xFF08));
        WriteFlaecheV25(W, 40);
        WriteObjektValues(W, 25, true);
        // Inside a group the bytes come directly after the member's values, without the header
        // that OleStream writes, so nothing stands behind the section.
        TFeldBasis::WriteBinaryValue(&W, [&](QIODevice* S) { S->write(object); });
        WriteFlaeche(W, 25, 77);
    });
    ReadLayout(bytes, 25, 25);
    ASSERT_EQ(Count<TFeldObjekt>(), 1);
    ASSERT_EQ(Count<TFeldGruppe>(), 1);
    TFeldObjekt* member = nullptr;
    // The member is found in the same flat list as its group. The search goes by type, so the test
    // doesn't depend on the order of the list.
    for (int32_t i = 0; i < Felder.GetCount(); ++i)
        if (auto* o = dynamic_cast<TFeldObjekt*>(Felder.GetItems(i)))
            member = o;
    EXPECT_EQ(member->OLEObject()->Data(), object);
    EXPECT_NE(member->Gruppe(), nullptr);
    bool follower = false;
    for (int32_t i = 0; i < Felder.GetCount(); ++i)
        follower = follower || (Felder.GetItems(i)->FeldType() == ftFlaeche && Felder.GetItems(i)->PosX() == 77);
    EXPECT_TRUE(follower);
}

// A clone and a copy own their own bytes; an empty source empties the target.
TEST_F(AlteFelder, ObjectCloneOwnsACopyOfTheBytes)
{
    TFeldObjekt f;
    f.OLEObject()->SetData(QByteArray("abc"));
    f.SetStretch(true);
    TFeldObjekt clone(TFeldBasis::CloneTag{}, &f);
    TFeldObjekt copy(&f, 1, 1);
    // The source changes after both copies were made. If they shared its bytes, they would now
    // show "neu".
    f.OLEObject()->SetData(QByteArray("neu"));
    for (TFeldObjekt* c : {&clone, &copy}) {
        EXPECT_EQ(c->OLEObject()->Data(), QByteArray("abc"));
        EXPECT_TRUE(c->Stretch());
        EXPECT_FALSE(c->CanEdit());
    }
    TFeldObjekt empty;
    // Copying from an empty field has to clear what the clone holds, not just leave out the
    // assignment.
    clone.CopyValues(&empty);
    EXPECT_FALSE(clone.OLEObject()->Holding());
    EXPECT_FALSE(clone.Stretch());
}

} // namespace AlteFelderTest
