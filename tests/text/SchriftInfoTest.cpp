/*
 * Checks how a TSchriftInfo is stored, copied and edited, mostly by comparing the bytes it writes.
 * Bytes turns a style into a record and ReadAs reads one back under a given file version, so a
 * round trip shows up as equal byte arrays. Damaged and old records are put together by hand from
 * the same writer calls and read into a style whose properties are then checked. The list tests
 * work on the object alone, without a stream.
 */
#include "text/SchriftInfo.h"
#include "FakeImageInfos.h"
#include "TestSupport.h"

#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/TextInfo.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <cmath>
#include <functional>

namespace SchriftInfoTest {

namespace {

// Reads bytes as a layout of file version fv; true when every byte was used.
bool ReadAs(TSchriftInfo& info, const QByteArray& bytes, int32_t fv)
{
    // The version decides which layout Read expects, so the same bytes may mean something else
    // under another one. An exception from Read is not caught here, and the test of damaged counts
    // relies on that.
    return ReadBytesAt(bytes, fv, [&](TReader& reader) { info.Read(reader); });
}

QByteArray Bytes(const TSchriftInfo& info)
{
    return WrittenBytes([&](TWriter& w) { info.Write(w); });
}

// A style far from the defaults: high colours, longer lists, every enumeration moved.
void Fancy(TSchriftInfo& s)
{
    s.SetTextEffekt(teExtruiert);
    s.SetTextFuellung(tfFuellung);
    s.SetTextOutline(toGlowing);
    s.SetTextHG(thPolygon);
    s.SetTextHGForm(sfHexagon);
    s.SetTextHGKomplett(true);
    s.SetTextRotFuellung(trfZeichen);
    s.SetEffektRichtung(sdTopRight);
    s.SetFarbeSchatten(0xFEDCBA98);
    s.SetFarbeExtrude(0x80000001);
    s.SetBreiteRelief(3.25f);
    s.SetWeicherEffekt(true);
    // Seven colours, some with the top bit set and some with zero alpha, so a reader that mixes up
    // signs or drops the alpha would change the bytes.
    s.SetMehrfarben({0xFFFFFFFF, 0x80000000, 0x00000001, 0xC0FFEE00, 0x12345678, 0xFF00FF00, 0xAAAAAAAA});
    s.SetMFFuellOsz(true);
    s.SetMFFFarbenBereich(rcrVeryBright);
    s.SetFarbeGL2(0x9ABCDEF0);
    s.SetMehrfarbenUL({0xF0000000});
    s.SetMULFarbenBereich(rcrVeryDark);
    s.SetULRounded(true);
    s.SetBreiteGL2(0.125f);
    s.SetCharRotate(true);
    s.SetCharRotates({1.5f, -2.5f, 3, 45, -90});
    s.SetCharOffset(true);
    s.SetCharMaxOffsetY(1.0e-3f);
    s.SetCharOffsets({{1, 2}, {-3, 4}, {0.5f, -0.25f}});
    s.SetFarbeHGPolygon(0x80808080);
    s.SetHGPolyBulgeSize(0.75f);
    s.Fuellung()->Reset(bfHorz, 0xFF102030, 0x80FFEEDD, true);
}

TEST(SchriftInfo, WriteReadWriteAndAssignAreByteIdentical)
{
    TSchriftInfo info;
    Fancy(info);
    const QByteArray first = Bytes(info);
    // Makes sure that Fancy really moved the style away from the defaults; otherwise a reader that
    // ignored its input could pass the comparison below.
    EXPECT_NE(first, Bytes(TSchriftInfo()));

    TSchriftInfo back;
    EXPECT_TRUE(ReadAs(back, first, CurrentFileVersion));
    EXPECT_EQ(Bytes(back), first);
    // Equal bytes could also come from a value lost on both ways, so a colour with its top bit set
    // and two list lengths are checked directly.
    EXPECT_EQ(back.FarbeSchatten(), 0xFEDCBA98u);
    EXPECT_EQ(back.Mehrfarben().size(), 7u);
    EXPECT_EQ(back.CharOffsets().size(), 3u);

    int painted = 0;
    TSchriftInfo copy([&](TMyGraphics*, const TGPRectF&, float) { ++painted; });
    copy.Assign(&info);
    EXPECT_EQ(Bytes(copy), first);
    // The painter given to the constructor survives an Assign from a style that has none, so
    // Assign neither copies a painter nor clears one.
    EXPECT_TRUE(copy.DoPaintFlaeche()); // the painter is never copied
    info.SetCharRotates({});
    info.Fuellung()->Reset(false);
    EXPECT_EQ(Bytes(copy), first); // lists and fill are the copy's own
}

TEST(SchriftInfo, DamagedRecords)
{
    // an enumeration outside its range reads as the default
    QByteArray bytes = Bytes(TSchriftInfo());
    // The record starts with small integers, each a type byte followed by one value byte. That
    // puts the effect's value at index 1 and the fill's at index 3; the patches below depend on
    // this.
    ASSERT_EQ(bytes[0], char(vaInt8));
    bytes[1] = 9;          // effect
    bytes[3] = char(0xFF); // fill -1
    TSchriftInfo info;
    // Both start away from their defaults, so finding the defaults afterwards proves that reading
    // replaced them and did not just skip the bad values.
    info.SetTextEffekt(teGluehen);
    info.SetTextFuellung(tfOhne);
    EXPECT_TRUE(ReadAs(info, bytes, CurrentFileVersion));
    EXPECT_EQ(info.TextEffekt(), teOhne);
    EXPECT_EQ(info.TextFuellung(), tfSchriftFarbe);

    // a list count beyond the rest of the stream is the read error: the record is cut at the
    // list's count, which reads 100000 with three values behind it
    struct Case
    {
        const char* Name;
        // Empties exactly one list, so the first byte in which its record differs from the default
        // record belongs to that list's count.
        std::function<void(TSchriftInfo&)> Empty;
    } cases[] = {
        {"fill colours", [](TSchriftInfo& s) { s.SetMehrfarben({}); }},
        {"outline colours", [](TSchriftInfo& s) { s.SetMehrfarbenUL({}); }},
        {"turns", [](TSchriftInfo& s) { s.SetCharRotates({}); }},
        {"shifts", [](TSchriftInfo& s) { s.SetCharOffsets({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchriftInfo empty;
        c.Empty(empty);
        const QByteArray full = Bytes(TSchriftInfo()), cut = Bytes(empty);
        qsizetype at = 0;
        // Stops at the value byte of the count. Its type byte is the same in both records and sits
        // one before, so left(at - 1) below drops both: with at = 20 the first 19 bytes are kept.
        while (at < cut.size() && full[at] == cut[at])
            ++at;
        // Keeps at - 1 from becoming negative.
        ASSERT_GT(at, 0);
        const QByteArray damaged = cut.left(at - 1) + WrittenBytes([](TWriter& w) {
                                       w.WriteInteger(100000);
                                       for (int k = 0; k < 3; ++k)
                                           w.WriteFloat(1);
                                   });
        TSchriftInfo victim;
        EXPECT_THROW(ReadAs(victim, damaged, CurrentFileVersion), EReadError);
    }
}

TEST(SchriftInfo, OldRecords)
{
    // The factory is global and stays set after this test unless it is cleared, which the last
    // line does.
    SetImageInfosFactory([] { return std::make_unique<TFakeImageInfos>(); });
    const QByteArray hatchFill = WrittenBytes(
        [](TWriter& w) { TFillInfo(HatchStyleCross, 0xFF0000FF, 0xFFFFFFFF, true, frtNone).Write(w); });
    // the fill record of versions 3 to 12 without its flag: kind, colours, texture, hatch, picture
    const auto v12 = [](int32_t kind) {
        // Captures kind by value, because the returned writer is stored in the table and runs long
        // after this call has ended.
        return [kind](TWriter& w) {
            w.WriteInteger(kind);
            w.WriteInteger(0), w.WriteInteger(0), w.WriteInteger(255), w.WriteInteger(255);
            w.WriteInteger(kind == 0 ? 0 : 2);
            w.WriteString(QString());
            w.WriteInteger(int32_t(HatchStyleCross)), w.WriteInteger(0xFF0000), w.WriteInteger(0x80);
            w.WriteInteger(0x0000FF), w.WriteInteger(0xFF);
            w.WriteInteger(7);
        };
    };
    struct Case
    {
        const char* Name;
        int32_t Fv;
        // For codes 1 to 3 Value becomes a width: the shadow's for 1, the relief's for both 2 and
        // 3. Code 4 is the outline, where 9 turns up in none of the three widths checked.
        int32_t Code, Value;
        // OutlineOn matters for code 4 only: "engraved" has it set and still expects toNormal.
        // FillOn off gives tfOhne; on, it gives tfFuellung for code 4 and the font colour for the
        // others.
        bool OutlineOn, FillOn;
        std::function<void(TWriter&)> Fill; // below 13 only
        TTextEffekt Effekt;
        TTextFuellung Fuellung;
        TTextOutline Outline;
        // Defaults are 2, 2 and 1, as the "other code" row shows. Code 4 expects 0.1 for UL1 even
        // where the outline is switched off.
        float Schatten, Relief, UL1;
    } cases[] = {
        {"shadow", 13, 1, 5, true, true, {}, teSchatten, tfSchriftFarbe, toNormal, 5, 2, 1},
        {"relief", 13, 2, 3, false, false, {}, teRelief, tfOhne, toNormal, 2, 3, 1},
        {"engraved", 13, 3, 4, true, false, {}, teGravur, tfOhne, toNormal, 2, 4, 1},
        {"outline with fill", 13, 4, 9, true, true, {}, teOhne, tfFuellung, toOutline, 2, 2, 0.1f},
        {"outline without fill", 13, 4, 9, true, false, {}, teOhne, tfOhne, toOutline, 2, 2, 0.1f},
        {"outline switched off", 13, 4, 9, false, true, {}, teOhne, tfFuellung, toNormal, 2, 2, 0.1f},
        {"other code", 13, 7, 9, true, true, {}, teOhne, tfSchriftFarbe, toNormal, 2, 2, 1},
        {"version 12 hatch", 12, 4, 9, true, false, v12(4), teOhne, tfFuellung, toOutline, 2, 2, 0.1f},
        {"version 12 no fill", 12, 4, 9, true, false, v12(0), teOhne, tfOhne, toOutline, 2, 2, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes = WrittenBytes([&](TWriter& w) {
            w.WriteInteger(c.Code);
            w.WriteInteger(c.Value);
            w.WriteBoolean(c.OutlineOn);
            w.WriteInteger(0x00FF8040); // COLORREF: blue FF, green 80, red 40
            // Version 13 stores a flag and then the fill record, which is there even if the flag
            // is off. Version 12 has no flag, so the kind decides: 4 gives a fill, 0 gives none,
            // whatever FillOn says in the table.
            if (c.Fv >= 13) {
                w.WriteBoolean(c.FillOn);
                w.Write(hatchFill.constData(), hatchFill.size());
            } else
                c.Fill(w);
        });
        TSchriftInfo info;
        EXPECT_TRUE(ReadAs(info, bytes, c.Fv));
        EXPECT_EQ(info.TextEffekt(), c.Effekt);
        EXPECT_EQ(info.TextFuellung(), c.Fuellung);
        EXPECT_EQ(info.TextOutline(), c.Outline);
        EXPECT_EQ(info.BreiteSchatten(), c.Schatten);
        EXPECT_EQ(info.BreiteRelief(), c.Relief);
        EXPECT_EQ(info.BreiteUL1(), c.UL1);
        // The stored colour has red in its lowest byte, so 0x00FF8040 is red 40, green 80, blue
        // FF. Read back it is 0xFF4080FF, with the channels reordered and full alpha added.
        EXPECT_EQ(info.FarbeUL1(), 0xFF4080FFu);
        EXPECT_EQ(info.TextHG(), thOhne); // the rest keeps its default
    }
    // The loop uses EXPECT and not ASSERT, so a failed check still gets here and the fake does not
    // leak into later tests.
    SetImageInfosFactory({});
}

TEST(SchriftInfo, ListOperations)
{
    TSchriftInfo info;
    const TGPPointF A{1, 1}, B{2, 2}, C{3, 3};
    info.SetCharOffsets({A, B, C});
    // A move takes the item out and puts it in at the target index, shifting the rest: {A, B, C}
    // becomes {B, C, A}. A swap would give {C, B, A}.
    info.CharOffsetsMove(0, 2);
    EXPECT_EQ(info.CharOffsets(), (TPointFDynArray{B, C, A}));
    info.CharOffsetsMove(2, 0);
    EXPECT_EQ(info.CharOffsets(), (TPointFDynArray{A, B, C}));

    // the families behave alike; the turns stand for them
    struct Case
    {
        const char* Name;
        // Insert takes the value first and the index second, so (7, 1) puts 7 before the old item
        // 1; Move takes the source index and then the target.
        std::function<void(TSchriftInfo&)> Op;
        std::vector<float> Expected;
    } cases[] = {
        {"add", [](TSchriftInfo& s) { s.CharRotatesAdd(9); }, {1, 2, 3, 9}},
        {"grow with zeros", [](TSchriftInfo& s) { s.CharRotatesAnzahl(5); }, {1, 2, 3, 0, 0}},
        {"shrink", [](TSchriftInfo& s) { s.CharRotatesAnzahl(1); }, {1}},
        {"delete", [](TSchriftInfo& s) { s.CharRotatesDelete(1); }, {1, 3}},
        {"insert", [](TSchriftInfo& s) { s.CharRotatesInsert(7, 1); }, {1, 7, 2, 3}},
        {"move back", [](TSchriftInfo& s) { s.CharRotatesMove(2, 0); }, {3, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh style for each case, so that no operation sees the result of the one before.
        TSchriftInfo s;
        s.SetCharRotates({1, 2, 3});
        c.Op(s);
        EXPECT_EQ(s.CharRotates(), c.Expected);
    }
    info.SetMehrfarben({10, 20, 30});
    info.MFFFarbeMove(0, 2);
    // Empties the list first, so the insert at index 0 also covers a list with no items, and {5}
    // shows that no default colour was left behind.
    info.MULFarbenAnzahl(0);
    info.MULFarbeInsert(5, 0);
    EXPECT_EQ(info.Mehrfarben(), (TGPColors{20, 30, 10}));
    EXPECT_EQ(info.MehrfarbenUL(), (TGPColors{5}));
}

} // namespace

} // namespace SchriftInfoTest
