/*
 * Checks the stored form of the table field: what a fresh table writes, whether a filled one
 * survives writing and reading, how older file versions are read, and how the reader meets damaged
 * input. Expected records are built by hand with the stream writer, so the order of the write
 * calls is the record's format. A table goes through Written to bytes and through ReadRecord into
 * a fresh table, which also tells whether the bytes were used up to the last one. Several tests
 * cut or extend such records at byte positions, so they depend on exactly how a record ends.
 */
#include "TabelleTestSupport.h"

#include "fields/FeldSchatten.h"
#include "fills/LineStuff.h"
#include "foundation/Exceptions.h"
#include "graphics/FontInfo.h"

#include <QtCore/QElapsedTimer>

namespace TabelleTest {
namespace {

// The bytes of the 64-bit integer form and of the one-byte form.
QByteArray Int64Bytes(uint32_t V)
{
    // The marker byte is followed by the value with its low byte in front: 0xFF808080 gives 13 80
    // 80 80 FF and then four zero bytes.
    QByteArray b = Bytes({0x13});
    for (int i = 0; i < 4; ++i)
        b.append(char((V >> (8 * i)) & 0xFF));
    // The upper half is zero because a colour is unsigned; sign extension would put FF bytes here
    // for a colour with its top bit set.
    return b + Bytes({0, 0, 0, 0});
}

// Items 17 to 28 as a new table has them: the header and row heights, the text distances and
// the cell shadow.
void WriteHoehenUndSchatten(TWriter& w)
{
    // These twelve values stand in record order. The version 25 test uses them too, so a change
    // here alters both the expected bytes of a new table and the input of the legacy test.
    w.WriteBoolean(false);
    w.WriteBoolean(true);
    w.WriteFloat(50.0);
    w.WriteBoolean(true);
    for (double v : {30.0, 200.0, 30.0, 1.0, 1.0})
        w.WriteFloat(v);
    w.WriteBoolean(false);
    w.WriteFloat(0.5);
    w.WriteFloat(30.0);
}

// Pins the record of an untouched table byte by byte. A changed default, a moved item or a
// different integer width makes the comparison fail, and each of these would also change the files
// that are written.
TEST(TabelleRecord, ANewTableIsWrittenAsTheDefaultsSay)
{
    TQor_FeldTabelle t;
    EXPECT_EQ(t.FeldType(), ftTabelle);
    EXPECT_EQ(t.FeldName(), QStringLiteral("Tabelle"));
    EXPECT_TRUE(t.IsSpecial());
    EXPECT_EQ(t.SpAnzahl(), 1);
    ASSERT_NE(t.Inhalt(0), nullptr);
    // A new table has one column, so index 1 is already out of range and has to give null.
    EXPECT_EQ(t.Inhalt(1), nullptr);
    EXPECT_EQ(t.AnzZeilen(), 0);
    EXPECT_TRUE(t.UseParentFont());
    EXPECT_EQ(t.GetAnzZeilen(), 0);

    const QByteArray expected = WrittenBytes([&](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(65293);
        // The qualified call writes just the base class's part, taken from the table itself. This
        // test therefore pins the table's own items and leaves the base part to whatever that
        // class writes.
        t.TFeldFlaeche::_Write(&w);
        const TFontInfo font;
        font.Write(&w);
        w.WriteBoolean(true);
        w.WriteFloat(10.0);
        w.WriteFloat(10.0);
        for (const auto& [farbe, stil] : {std::pair{0xFF808080u, 0}, {0xFFC0C0C0u, 1}, {0xFF808080u, 0}, {0xFFC0C0C0u, 1}}) {
            w.WriteBoolean(true);
            // The thickness is held as a float, so the expected value has to be widened from 0.1f.
            // The double 0.1 is a different number and would give other bytes.
            w.WriteFloat(double(0.1f));
            // 0xFF808080 is above the largest signed 32-bit number, so the colour stands in the
            // 64-bit form and is put in as raw bytes.
            const QByteArray c = Int64Bytes(farbe);
            w.Write(c.constData(), c.size());
            w.WriteInteger(stil);
        }
        w.WriteBoolean(true);
        TFillInfo(bfColor1, 0xFFF5F5F5u, 0xFFFFFFFFu, true, frtReadFirst).Write(w);
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        TFillInfo(bfDiagTL, 0xFF808080u, 0xFFC0C0C0u, true, frtReadFirst).Write(w);
        WriteHoehenUndSchatten(w);
        w.WriteInteger(0);
        w.WriteFloat(10.0);
        const QByteArray gelb = Int64Bytes(0xFFFFFF00u);
        w.Write(gelb.constData(), gelb.size());
        w.WriteInteger(0);
        w.WriteBoolean(true);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteFloat(5.0);
        w.WriteFloat(5.0);
        w.WriteInteger(1);
        w.WriteInteger(0);
        // The column count. Exactly that many columns have to follow, since the reader has no
        // other mark for where they end.
        w.WriteInteger(1);
        // the column
        w.WriteString(QString());
        font.Write(&w);
        w.WriteInteger(0);
        w.WriteInteger(1);
        font.Write(&w);
        w.WriteInteger(0);
        w.WriteInteger(1);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteFloat(200.0);
        w.WriteFloat(50.0);
        w.WriteFloat(1000.0);
        TFillInfo(bfDiagTL, 0xFFC0C0C0u, 0xFF808080u, true, frtReadFirst).Write(w);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(64);
        // The marker and the value of a one-byte integer, here -1. It closes the column and stands
        // in the place of its Data value.
        w.Write("\x02\xFF", 2);
        // After the last column come a flag and the row count, then the cell texts; a new table
        // has no rows, so the record ends here.
        w.WriteBoolean(true);
        w.WriteInteger(0);
    });
    // Both sides are turned into hex text, so a failure shows the differing bytes in readable
    // form.
    EXPECT_EQ(Hex(Written(t)), Hex(expected));

    // a colour below 0x80000000 takes the smallest form that holds it
    t.HorzTrenn()->tliFarbe = 0x7Fu;
    // 0x1234 does not fit into one signed byte and takes the two-byte form, low byte first: 03 34
    // 12. The value 0x7F above is the largest one that the one-byte form can hold.
    t.SetInhRahmenFarbe(0x1234u);
    const QByteArray klein = Written(t);
    EXPECT_TRUE(klein.contains(Bytes({0x02, 0x7F, 0x02, 0x01})));   // colour, then dash style 1
    EXPECT_TRUE(klein.contains(Bytes({0x03, 0x34, 0x12, 0x02, 0x00}))); // colour, then solid
}

// Gives the properties values that differ from a new table's wherever it can, so an item that is
// left out, swapped with its neighbour or read into the wrong property shows up after the round
// trip.
TEST(TabelleRecord, AFullTableRoundTripsByteForByte)
{
    TQor_FeldTabelle t;
    // The table already has one column, so two more make the three that the loops below fill.
    t.AddSpalte();
    t.AddSpalte();
    t.SetAnzZeilen(4);
    for (int32_t c = 0; c < 3; ++c)
        for (int32_t r = 0; r < 4; ++r)
            t.SetZelle(c, r, QStringLiteral("Zelle %1/%2 äß").arg(c).arg(r));
    // One width rule for each column, so that all three valid ordinals pass through the record.
    const TTabSpBreite Regeln[] = {tsbFest, tsbRelativ, tsbAuto};
    for (int32_t c = 0; c < 3; ++c) {
        TTabSpalte* s = t.GetSpalte(c);
        s->SetTitel(QStringLiteral("Kopf %1").arg(c));
        s->SpKFont()->SetSize(14.5f);
        s->SpKFont()->SetUseSize(true);
        s->SetSpKHAlignment(taCenter);
        s->SetSpKVAlignment(tlBottom);
        s->InhFont()->SetColor(0xFF102030u);
        s->InhFont()->SetUseColor(true);
        s->SetInhHAlignment(taRightJustify);
        s->SetInhVAlignment(tlTop);
        s->SetWordBreak(true);
        s->SetBreite(Regeln[c]);
        s->SetBreiteFest(123.5f);
        s->SetBreiteRelativ(33.25f);
        s->SetBreiteMax(444);
        s->Fuellung()->Reset(HatchStyleCross, 0xFF112233u, 0xFF445566u, true);
        s->SetFuellungKomplett(true);
        s->SetFuellungAuchSpK(true);
        // The value differs by column (99, 100, 101), which would reveal columns read in the wrong
        // order.
        s->SetSGInhColWidth(99 + c);
        // The record does not keep this 7; the column that is read back reports 0.
        s->SetData(7);
    }
    t.DefinedFontInfo()->SetName(QStringLiteral("Liberation Serif"));
    t.SetUseParentFont(false);
    t.SetHorzAbstand(12.5f);
    t.SetVertAbstand(7.25f);
    *t.HorzAussen() = {false, 2.5f, 0xFF010203u, DashStyleDot};
    *t.HorzTrenn() = {true, 1.5f, 0x40FFFFFFu, DashStyleDashDot};
    *t.VertAussen() = {false, 3.5f, 0xFF0A0B0Cu, DashStyleDashDotDot};
    *t.VertTrenn() = {true, 4.5f, 0x7Fu, DashStyleCustom};
    t.SetAuchSpKoepfe(false);
    t.ZWrFuellung()->Reset(bfVert, 0xFFABCDEFu, 0xFF00FF00u, false);
    t.SetZwrSpKoepfe(false);
    t.SetSpKZeigen(false);
    t.SpKFuellung()->Reset(0xFF777777u, false);
    t.SetSpKKomplett(true);
    t.SetSpKHoeheAuto(false);
    t.SetSpKHoeheFix(61);
    t.SetInhHoeheAuto(false);
    t.SetInhHoeheMin(31);
    t.SetInhHoeheMax(201);
    t.SetInhHoeheFix(32);
    t.SetHorzTextAbst(2.5f);
    t.SetVertTextAbst(3.5f);
    t.SetInhSchatten(true);
    t.SetInhStaerke(0.75f);
    t.SetInhVersatz(45);
    t.SetInhEffekt(ieVertieft);
    t.SetInhRahmenDicke(12);
    t.SetInhRahmenFarbe(0xFF00FFFFu);
    t.SetInhRahmenStil(DashStyleDot);
    t.SetInhRahmenSpK(false);
    t.SetMinZeilen(9);
    t.SetDynBreite(true);
    t.SetDynHoehe(true);
    t.SetHorzFeldAbst(6);
    t.SetVertFeldAbst(8);
    t.SetHorzFeldAusr(halRight);
    t.SetVertFeldAusr(valBottom);
    t.SetFesterInhalt(false);
    t.ChangeWinRect(10, 20, 500, 300);

    const QByteArray bytes = Written(t);
    TQor_FeldTabelle back;
    ASSERT_TRUE(ReadRecord(back, bytes));
    // Writing the read table again compares all stored items at once. The line colours also cover
    // several integer widths: 0xFF010203 needs eight bytes, 0x40FFFFFF four and 0x7F one.
    EXPECT_EQ(Hex(Written(back)), Hex(bytes));
    // Equal bytes alone could also come from a reader and a writer that mix up the same two items,
    // so some values are checked by name as well.
    ASSERT_EQ(back.SpAnzahl(), 3);
    EXPECT_EQ(back.AnzZeilen(), 4);
    // Inhalt is indexed by column and at() by row, the same order as the arguments of SetZelle.
    EXPECT_EQ(back.Inhalt(2)->at(3), QStringLiteral("Zelle 2/3 äß"));
    EXPECT_EQ(back.GetSpalte(2)->Breite(), tsbAuto);
    EXPECT_EQ(back.GetSpalte(1)->SGInhColWidth(), 100);
    EXPECT_EQ(*back.VertTrenn(), *t.VertTrenn());
    EXPECT_EQ(back.InhEffekt(), ieVertieft);
    EXPECT_FLOAT_EQ(back.VertAbstand(), 7.25f);
    // -1 stands in the record for Data, which reads as 0
    EXPECT_EQ(back.GetSpalte(0)->Data(), 0u);
    const QByteArray spalte = WrittenBytes([&](TWriter& w) { t.GetSpalte(0)->_Write(&w); });
    EXPECT_TRUE(spalte.endsWith(Bytes({0x02, 0xFF})));
    // The qualified call leaves out what the derived column adds. The difference of 2 is one
    // marker byte and one value byte.
    EXPECT_EQ(spalte.size(), WrittenBytes([&](TWriter& w) { t.GetSpalte(0)->TTabSpalte::_Write(&w); }).size() + 2);
    // layouts before 11 have no such value
    const QByteArray ohneData = spalte.left(spalte.size() - 2);
    TQor_TabSpalte alt(nullptr);
    // With layout 10 the reader must not ask for the two bytes that were cut off. The result is
    // true just when it stops exactly at the end of the shortened data.
    EXPECT_TRUE(ReadBytesAt(ohneData, 37, [&](TReader& r) { alt._Read(&r); }, 10));
    EXPECT_EQ(alt.SGInhColWidth(), 99);
}

// Up to file version 32 one more integer follows the record, from 33 on it does not. Both sides of
// that limit are tried with the same table.
TEST(TabelleRecord, FileVersion32CarriesOneMoreInteger)
{
    TQor_FeldTabelle t;
    t.SetAnzZeilen(1);
    t.SetZelle(0, 0, QStringLiteral("x"));
    const QByteArray bytes = Written(t);
    // The extra value takes three bytes. If version 32 left them unread, ReadRecord would return
    // false although the table itself was read correctly.
    const QByteArray extra = bytes + WrittenBytes([](TWriter& w) { w.WriteInteger(4711); });
    for (const auto& [fv, data] : {std::pair{33, bytes}, {32, extra}}) {
        SCOPED_TRACE(fv);
        TQor_FeldTabelle back;
        EXPECT_TRUE(ReadRecord(back, data, fv));
        EXPECT_EQ(back.Inhalt(0)->value(0), QStringLiteral("x"));
    }
}

// Builds a version 25 record by hand and checks that its older forms, such as integer distances
// and widths and BGR colours, arrive as today's floats and ARGB values.
TEST(TabelleRecord, FileVersion25ReadsTheLegacyLayout)
{
    // a class-library colour is BGR: 0x0000FF is red
    const auto fillOhneBild = [](TWriter& w, TColor C1, TColor C2) {
        w.WriteInteger(1); // blend
        w.WriteInteger(int32_t(C1));
        w.WriteInteger(int32_t(C2));
        w.WriteInteger(255);
        w.WriteInteger(255);
        w.WriteInteger(int32_t(bfColor1));
        for (int v : {0, 0, 255, 0xFFFFFF, 255})
            w.WriteInteger(v);
        w.WriteString(QString());
    };
    // A default field supplies the shadow and both fills as the present classes write them, so
    // just the parts around them are spelled out below.
    const TFeldFlaeche basis;
    const QByteArray bytes = WrittenBytes([&](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(65293);
        // the field base of version 25: no identifier, no region, no snap point
        w.WriteInteger(-1);
        for (double v : {10.0, 20.0, 300.0, 200.0})
            w.WriteFloat(v);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteFloat(0.0);
        w.WriteBoolean(true);
        basis.Schatten()->Write(&w);
        w.WriteBoolean(false);
        // the filled field
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        basis.OuterFill()->Write(w);
        basis.InnerFill()->Write(w);
        // the old font record
        w.WriteString(QStringLiteral("Arial"));
        w.WriteInteger(12);
        // Red in BGR order. Reading swaps the outer two bytes and adds full opacity, so 0x0000FF
        // becomes 0xFFFF0000.
        w.WriteInteger(0x0000FF);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        // The two distances are integers here, while a new table writes them as floats; 15 has to
        // come out as HorzAbstand and 25 as VertAbstand.
        w.WriteInteger(15);
        w.WriteInteger(25);
        // The order is HorzAussen, HorzTrenn, VertAussen, VertTrenn. Each has its own colour, so
        // the checks below would notice lines that were exchanged; style 2 is DashStyleDot.
        for (TColor c : {TColor(0x00FF00), TColor(0xFF0000), TColor(0x0000FF), TColor(0x808080)}) {
            w.WriteBoolean(true);
            w.WriteFloat(2.0);
            w.WriteInteger(int32_t(c));
            w.WriteInteger(2);
        }
        w.WriteBoolean(true);
        fillOhneBild(w, 0x00FF00, 0x00FF00);
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        fillOhneBild(w, 0xFF0000, 0xFF0000);
        WriteHoehenUndSchatten(w);
        w.WriteInteger(1);
        w.WriteFloat(10.0);
        w.WriteInteger(0x00FFFF); // yellow
        w.WriteInteger(0);
        w.WriteBoolean(true);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteFloat(5.0);
        w.WriteFloat(5.0);
        // The two placements, then the column count. The 2 is valBottom and belongs to the
        // vertical placement.
        w.WriteInteger(0);
        w.WriteInteger(2);
        w.WriteInteger(1);
        // the legacy column: the widths as Integers, then the layout-11 value
        const TFontInfo font;
        w.WriteString(QStringLiteral("Alt"));
        font.Write(&w);
        w.WriteInteger(2);
        w.WriteInteger(0);
        font.Write(&w);
        w.WriteInteger(1);
        w.WriteInteger(2);
        w.WriteBoolean(true);
        w.WriteInteger(1);
        w.WriteInteger(150);
        w.WriteInteger(40);
        w.WriteInteger(600);
        fillOhneBild(w, 0x0000FF, 0x0000FF);
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        w.WriteInteger(70);
        w.WriteInteger(-1);
        w.WriteBoolean(true);
        // Two rows, so one text for each follows for the single column.
        w.WriteInteger(2);
        w.WriteString(QStringLiteral("eins"));
        w.WriteString(QStringLiteral("zwei"));
        w.WriteInteger(0); // the extra Integer of versions up to 32
    });
    TQor_FeldTabelle t;
    ASSERT_TRUE(ReadRecord(t, bytes, 25));
    EXPECT_EQ(t.DefinedFontInfo()->Color(), 0xFFFF0000u);
    EXPECT_TRUE(t.DefinedFontInfo()->Bold());
    EXPECT_FLOAT_EQ(t.HorzAbstand(), 15);
    EXPECT_FLOAT_EQ(t.VertAbstand(), 25);
    EXPECT_EQ(t.HorzAussen()->tliFarbe, 0xFF00FF00u);
    EXPECT_EQ(t.HorzTrenn()->tliFarbe, 0xFF0000FFu);
    EXPECT_EQ(t.VertAussen()->tliFarbe, 0xFFFF0000u);
    EXPECT_EQ(t.VertTrenn()->tliStil, DashStyleDot);
    EXPECT_EQ(t.InhRahmenFarbe(), 0xFFFFFF00u);
    EXPECT_EQ(t.InhEffekt(), ieRahmen);
    EXPECT_EQ(t.VertFeldAusr(), valBottom);
    EXPECT_TRUE(t.ZWrFuellung()->DoFill());
    ASSERT_EQ(t.SpAnzahl(), 1);
    const TTabSpalte* s = t.GetSpalte(0);
    EXPECT_EQ(s->Titel(), QStringLiteral("Alt"));
    EXPECT_EQ(s->SpKHAlignment(), taCenter);
    EXPECT_EQ(s->Breite(), tsbRelativ);
    EXPECT_FLOAT_EQ(s->BreiteFest(), 150);
    EXPECT_FLOAT_EQ(s->BreiteRelativ(), 40);
    EXPECT_FLOAT_EQ(s->BreiteMax(), 600);
    EXPECT_EQ(s->SGInhColWidth(), 70);
    EXPECT_EQ(*t.Inhalt(0), (QStringList{"eins", "zwei"}));

    // the fills without pictures paint their colours
    TGPBitmap bmp(10, 10, PixelFormat32bppARGB);
    TMyGraphics g(&bmp);
    // Both colours of this fill are red, so the blend between them is red everywhere and the
    // middle pixel can stand for the whole area.
    s->Fuellung()->Fill(&g, TGPRectF{0, 0, 10, 10});
    ARGB c = 0;
    bmp.GetPixel(5, 5, c);
    EXPECT_EQ(c, 0xFFFF0000u);
}

// Damaged counts and ordinals have to end in a read error, and quickly. A row count that is huge
// but valid must neither fail nor slow down painting.
TEST(TabelleRecord, HostileRecordsFailFastOrPaintNormally)
{
    // the record of a table without columns ends with n = 0, True and r = 0
    TQor_FeldTabelle leer;
    while (leer.SpAnzahl() > 0)
        leer.DeleteSpalte(0);
    const QByteArray ohneSpalten = Written(leer);
    ASSERT_TRUE(ohneSpalten.endsWith(Bytes({0x02, 0x00, 0x09, 0x02, 0x00})));
    // Cuts off the five bytes just checked (two for n, one for True, two for r), so the next
    // integer appended is taken as the column count.
    const QByteArray vorN = ohneSpalten.left(ohneSpalten.size() - 5);
    TQor_FeldTabelle eine;
    const QByteArray mitSpalte = Written(eine);
    // One column and no rows: the last two bytes are the row count, and what is appended next
    // takes its place.
    const QByteArray vorR = mitSpalte.left(mitSpalte.size() - 2);
    const auto integer = [](int32_t v) { return WrittenBytes([v](TWriter& w) { w.WriteInteger(v); }); };
    // Four bytes after the count, far fewer than any of the large counts below would need.
    const QByteArray wenig = Bytes({0x06, 0x00, 0x06, 0x00});

    // 0x7FFFFFF0 is 2147483632, a positive 32-bit number just 16 below 2^31, so a test for
    // negative counts alone would let it through.
    const struct
    {
        const char* Name;
        QByteArray Data;
    } counts[] = {
        {"columns near 2^31", vorN + integer(0x7FFFFFF0) + wenig},
        {"negative columns", vorN + integer(-1) + wenig},
        {"rows near 2^31", vorR + integer(0x7FFFFFF0) + wenig},
        {"rows times columns", vorR + integer(0x40000000) + wenig},
        {"negative rows", vorR + integer(-5) + wenig},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.Name);
        QElapsedTimer clock;
        clock.start();
        TQor_FeldTabelle t;
        EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadRecord(t, c.Data); }), "Stream-Lesefehler");
        // The time limit shows that the reader gives up when the data runs out and does not first
        // do work for the claimed number of entries.
        EXPECT_LT(clock.elapsed(), 2000);
    }

    // every ordinal outside its enumeration
    const struct
    {
        const char* Name;
        std::function<void(TQor_FeldTabelle&)> Break;
    } ordinals[] = {
        {"cell effect", [](TQor_FeldTabelle& t) { t.SetInhEffekt(TInhEffekt(6)); }},
        {"frame dash style", [](TQor_FeldTabelle& t) { t.SetInhRahmenStil(TDashStyle(6)); }},
        {"line dash style", [](TQor_FeldTabelle& t) { t.VertTrenn()->tliStil = TDashStyle(-1); }},
        {"horizontal placement", [](TQor_FeldTabelle& t) { t.SetHorzFeldAusr(THAlignment(3)); }},
        {"vertical placement", [](TQor_FeldTabelle& t) { t.SetVertFeldAusr(TVAlignment(3)); }},
        {"header alignment", [](TQor_FeldTabelle& t) { t.GetSpalte(0)->SetSpKHAlignment(TAlignment(3)); }},
        {"header layout", [](TQor_FeldTabelle& t) { t.GetSpalte(0)->SetSpKVAlignment(TTextLayout(3)); }},
        {"content alignment", [](TQor_FeldTabelle& t) { t.GetSpalte(0)->SetInhHAlignment(TAlignment(7)); }},
        {"content layout", [](TQor_FeldTabelle& t) { t.GetSpalte(0)->SetInhVAlignment(TTextLayout(3)); }},
        {"width rule", [](TQor_FeldTabelle& t) { t.GetSpalte(0)->SetBreite(TTabSpBreite(3)); }},
    };
    for (const auto& o : ordinals) {
        SCOPED_TRACE(o.Name);
        TQor_FeldTabelle bad;
        o.Break(bad);
        TQor_FeldTabelle t;
        // The bad ordinal passes through the table and its writer first. The rest of the record is
        // therefore well formed, and the error can be traced to that one value.
        EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadRecord(t, Written(bad)); }), "Stream-Lesefehler");
    }

    // a table without columns keeps its row count and paints in bounded time
    TQor_FeldTabelle viele;
    // Without columns there are no cell texts to read, so the data cannot run short and even this
    // row count is accepted.
    ASSERT_TRUE(ReadRecord(viele, vorN + integer(0) + Bytes({0x09}) + integer(0x7FFFFFF0)));
    EXPECT_EQ(viele.SpAnzahl(), 0);
    EXPECT_EQ(viele.AnzZeilen(), 0x7FFFFFF0);
    viele.ChangeWinRect(0, 0, 300, 200);
    TGPBitmap bmp(400, 300, PixelFormat32bppARGB);
    TMyGraphics g(&bmp);
    TPaintContext druck;
    druck.IsPrinting = true;
    g.SetPaintContext(&druck);
    QElapsedTimer clock;
    clock.start();
    // Visiting 2147483632 rows one by one would exceed the limit, so the time spent on painting
    // must not grow with the row count.
    viele.Paint(&g);
    EXPECT_LT(clock.elapsed(), 2000);
}

} // namespace
} // namespace TabelleTest
