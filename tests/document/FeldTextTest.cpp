/*
 * Tests the text field from its factory and records to its painting, mostly by building the
 * expected result a second way. Records of old versions are written value by value and read back,
 * then written in the current form, which has to be stable. Pictures of serial texts and codes are
 * compared with the picture of a plain text that spells out their value. The data source, the
 * variable list and the counters are process-wide, so the tests that change them also reset them.
 */
#include "document/FeldText.h"
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "DokumentZaehler.h"
#include "TestSupport.h"

#include "document/Felder.h"
#include "fields/FeldSchatten.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Exceptions.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <limits>

namespace FeldTextTest {

namespace {

// The page region, and the pictures the fills may ask for.
struct TTextDocument : TTextPageDocument
{
    TFakePictures Pictures;
};

// 400 x 200 at (100, 100) of the region.
class TProbe : public TFeldText
{
public:
    explicit TProbe(TFakeRegion* Region = nullptr)
    {
        FBereich = Region ? AsBereich(Region) : nullptr;
        FPosX = 100;
        FPosY = 100;
        FWidth = 400;
        FHeight = 200;
        UpdateRect();
        // Font, size and colour are fixed here and the region's font is switched off, so pictures
        // and records do not depend on the region.
        TFontInfo font(QStringLiteral("Arial"), 36, 0xFF000000);
        SetTextFont(font);
        SetUseParentFont(false);
    }
    using TFeldText::FOutText;
    // Goes past SetWidth, which would lift small values to 100, and leaves the field's rectangle
    // as it was.
    void Damage(float Width) { FWidth = Width; }
};

// The text base's record of the same field: what the text field writes before its own values.
class TBaseProbe : public TFeldTextBasis
{
public:
    explicit TBaseProbe(TFakeRegion* Region)
    {
        // Kind, position, size and font have to match TProbe, because GoldenRecord compares the
        // bytes of both; any difference here would show up there.
        SetFeldType(ftText);
        FBereich = AsBereich(Region);
        FPosX = 100;
        FPosY = 100;
        FWidth = 400;
        FHeight = 200;
        // A new text field starts with distance 0, as KindNameAndFactory checks, and the golden
        // bytes need the same value.
        FAbstand = 0;
        TFontInfo font(QStringLiteral("Arial"), 36, 0xFF000000);
        SetTextFont(font);
        SetUseParentFont(false);
    }
};

// The process-wide data source with the field "Name", one record per value.
struct TNamen
{
    explicit TNamen(const QStringList& Werte)
    {
        TQorSeriendruckInfo& sd = SDInfo();
        // Disconnects first, so that no fields or records of an earlier source remain.
        sd.Trennen();
        sd.CreateNewFields({QStringLiteral("Name")});
        for (const QString& w : Werte) {
            sd.Append();
            // The record just appended is the last one, so the first value goes into record 0, the
            // second into record 1.
            sd.SetFieldValue(sd.RecordCount() - 1, 0, w);
        }
        // The filter runs after the last record is in, and the current number counts within the
        // filtered records. Edit mode goes off at the end, because fields show the reference
        // instead of the value while it is on.
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
        sd.SetEditMode(false);
    }
    // Runs even when a failed ASSERT leaves the test early. Other tests count on edit mode being
    // on, such as the serial text case in GetTextShortensTheDisplayText.
    ~TNamen()
    {
        SDInfo().SetEditMode(true);
        SDInfo().Trennen();
    }
};

// Size and background are the same for each picture, so two results can be compared pixel by
// pixel. The field at (100, 100) to (500, 300) fits with a margin of 100 on each side.
QImage Painted(TFeldBasis& Feld)
{
    TGPBitmap bitmap(600, 400, PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    g.Clear(GPColor::White);
    Feld.Paint(&g);
    return gdip::ImagePixels(bitmap);
}

// Dark means a grey value below 128, so the faint edges of letters are left out.
int DarkPixels(const QImage& Image)
{
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            n += qGray(Image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

// The start of a current record: the bytes that the WriteBoolean and WriteInteger calls at the top
// of GoldenRecord produce. Reading starts behind them, hence the mid(6) in the tests.
const QByteArray kHeader = Bytes({0x09, 0x04, 0x01, 0xFF, 0x00, 0x00});

// The base data of a record of version 20 without region.
void WriteBaseV20(TWriter& W)
{
    // The region number; -1 stands for none.
    W.WriteInteger(-1);
    // Left, top, width and height, as floats in this version; version 12 stores them as integers.
    for (float v : {100.0f, 100.0f, 400.0f, 200.0f})
        W.WriteFloat(v);
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(0);
    W.WriteInteger(0);
    W.WriteFloat(0.0);
    W.WriteBoolean(true);
    TFeldSchatten().Write(&W);
    W.WriteBoolean(false);
}

// A text field's record of version 20 with the old serial-print value Serial.
QByteArray RecordV20(int32_t Serial)
{
    // Supplies untouched fills, which write themselves; the values around them are written by hand
    // in the order the reader expects.
    TFeldText area;
    return WrittenBytes([&](TWriter& W) {
        WriteBaseV20(W);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        area.OuterFill()->Write(W);
        area.InnerFill()->Write(W);
        TFontInfo(QStringLiteral("Arial"), 20, 0xFF0000FF).Write(&W);
        W.WriteBoolean(false); // own font
        for (int32_t v : {1, 7})
            W.WriteInteger(v); // shadow of width 7
        W.WriteBoolean(false);
        W.WriteInteger(0);
        W.WriteBoolean(false);
        area.SchriftInfo()->Fuellung()->Write(W);
        W.WriteString(QStringLiteral("Alt"));
        // The distance, a float here and an integer in version 12.
        W.WriteFloat(12.5);
        W.WriteInteger(0); // left
        W.WriteInteger(2); // bottom
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        W.WriteFloat(0.0);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        W.WriteInteger(0);
        W.WriteFloat(225.0);
        W.WriteFloat(45.0);
        W.WriteBoolean(false);
        // An integer where the current record has a boolean; 2 is the value that means on.
        W.WriteInteger(Serial);
        W.WriteInteger(3);
        W.WriteString(QStringLiteral("»Name«"));
        W.WriteInteger(4);
        W.WriteFloat(1.5);
        W.WriteBoolean(true);
        W.WriteFloat(2.5);
        W.WriteFloat(3.5);
        // Does not fit into 32 bits, so the reader also has to get past a wide integer. The cast
        // comes before the shift because shifting a 32-bit int by 40 is undefined.
        W.WriteInteger(int64_t(1) << 40);
        // The values after the serial text are not compared one by one; the test checks that the
        // reader consumes them up to here.
        W.WriteInteger(5);
    });
}

// A text field's record of version 12 in old region 0.
QByteArray RecordV12()
{
    // Five integers that occur three times in the record: for the outline, the fill and the text
    // style, each time followed by a string and a hatch.
    const auto blend = [](TWriter& W) {
        for (int32_t v : {0xFF0000, 0x00FF00, 255, 255, 0})
            W.WriteInteger(v);
    };
    const auto hatch = [](TWriter& W) {
        for (int32_t v : {0, 0, 0xFF, 0, 0xFF})
            W.WriteInteger(v);
    };
    return WrittenBytes([&](TWriter& W) {
        // Region number 0, which the reader has to resolve to the document's first region.
        W.WriteInteger(0);
        for (int32_t v : {100, 100, 400, 200})
            W.WriteInteger(v);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        W.WriteInteger(0);
        W.WriteInteger(0);
        W.WriteFloat(0.0);
        W.WriteBoolean(true);
        W.WriteInteger(0); // outline
        // The outline width, expected back as 8.
        W.WriteInteger(8);
        blend(W);
        W.WriteString(QString());
        hatch(W);
        W.WriteInteger(0); // fill
        blend(W);
        W.WriteString(QString());
        hatch(W);
        W.WriteInteger(7);
        W.WriteInteger(2); // serial print
        W.WriteInteger(9);
        W.WriteString(QStringLiteral("Times New Roman")); // old font
        W.WriteInteger(14);
        // The old colour keeps red in the lowest byte, so this is pure red and reads back as
        // 0xFFFF0000.
        W.WriteInteger(0x0000FF);
        // Bold; the font is expected back with it set.
        W.WriteBoolean(true);
        W.WriteBoolean(false);
        W.WriteInteger(0); // style: no effect
        W.WriteInteger(0);
        W.WriteBoolean(false);
        W.WriteInteger(0);
        W.WriteInteger(0);
        blend(W);
        W.WriteString(QString());
        hatch(W);
        W.WriteInteger(0);
        W.WriteInteger(1); // orientation: right
        W.WriteInteger(0); // top
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        W.WriteInteger(0);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        W.WriteInteger(0);
        W.WriteFloat(225.0);
        W.WriteFloat(45.0);
        W.WriteBoolean(false);
        W.WriteBoolean(false); // own font
        W.WriteString(QStringLiteral("Alt"));
        // The quantity text, which the version 20 record does not have.
        W.WriteString(QStringLiteral("Menge"));
        W.WriteInteger(15); // distance
        W.WriteString(QStringLiteral("»Name«"));
        for (int32_t v : {1, 2})
            W.WriteInteger(v);
        W.WriteBoolean(true);
        for (int32_t v : {3, 4, 5, 6})
            W.WriteInteger(v);
    });
}

// The current record, as the text base and the two values make it.
QByteArray GoldenRecord(TFakeRegion* Region)
{
    // The common part comes from the base class's own writer. What the test pins down is the frame
    // around it: the header in front and the two values behind.
    TBaseProbe base(Region);
    base.SetText(QStringLiteral("Größe\r\nZeile 2"));
    base.TextInfo()->SetAlignmentH(StringAlignmentFar);
    return WrittenBytes([&](TWriter& W) {
        W.WriteBoolean(true);
        W.WriteInteger(0xFF01);
        base._Write(&W);
        // The text field's own values come last: the serial print flag, then the serial text.
        W.WriteBoolean(true);
        W.WriteString(QStringLiteral("»Name«"));
    });
}

// A record read from an old file is written in the current form and reads back the same.
void ExpectStableInCurrentForm(TFeldText& Feld)
{
    const QByteArray now = WriteRecord(Feld);
    // A failure here leaves just this helper, not the calling test.
    ASSERT_EQ(now.left(6), kHeader);
    TFeldText again;
    // The header is cut off before reading, so the expected count is smaller by the same 6 bytes.
    EXPECT_EQ(ReadRecord(again, now.mid(6), CurrentFileVersion), now.size() - 6);
    EXPECT_EQ(Hex(WriteRecord(again)), Hex(now));
}

} // namespace

TEST(FeldText, KindNameAndFactory)
{
    TTextDocument Doc;
    TQorFelder Felder(nullptr);
    // The same number that GoldenRecord writes into the header.
    const std::unique_ptr<TFeldBasis> made = Felder.CreateFeld(0xFF01);
    auto* text = dynamic_cast<TFeldText*>(made.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->FeldType(), ftText);
    EXPECT_EQ(text->FeldName(), QStringLiteral("Textfeld"));
    EXPECT_TRUE(text->IsSpecial());
    EXPECT_FLOAT_EQ(text->Abstand(), 0);
    EXPECT_FLOAT_EQ(text->Angle(), 0);

    TProbe source(&Doc.Page);
    source.SetSeriendruck(true);
    source.SetSDText(QStringLiteral("»Ort«"));
    source.SetAbstand(7);
    // Clone, copy and CopyValues are three separate ways to take over a field, so each has to
    // carry the serial print flag, the serial text and the distance.
    const std::unique_ptr<TFeldBasis> clone = Felder.CloneFeld(&source);
    const std::unique_ptr<TFeldBasis> copy(Felder.CopyFeld(&source, 10, 10));
    // Lives on the stack while the other two are owned by smart pointers; the loop sees them all
    // through plain base pointers.
    TFeldText values;
    values.CopyValues(&source);
    for (const TFeldBasis* f : {clone.get(), copy.get(), static_cast<TFeldBasis*>(&values)}) {
        const auto* t = dynamic_cast<const TFeldText*>(f);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->Seriendruck());
        EXPECT_EQ(t->SDText(), QStringLiteral("»Ort«"));
        EXPECT_FLOAT_EQ(t->Abstand(), 7);
    }
}

TEST(FeldText, CurrentRecordIsGoldenAndRoundTrips)
{
    TTextDocument Doc;
    const QByteArray golden = GoldenRecord(&Doc.Page);
    // Built through the public setters, while the golden bytes come from the base class and two
    // hand-written values.
    TProbe t(&Doc.Page);
    t.SetText(QStringLiteral("Größe\r\nZeile 2"));
    t.TextInfo()->SetAlignmentH(StringAlignmentFar);
    t.SetSeriendruck(true);
    t.SetSDText(QStringLiteral("»Name«"));
    // The serial text without CR turned the multi-line flag off; the text has two lines.
    t.TextInfo()->SetMultiLines(true);
    EXPECT_EQ(Hex(WriteRecord(t)), Hex(golden));

    ASSERT_EQ(golden.left(6), kHeader);
    // Version 33 and the current one share this layout, so the same bytes have to read alike under
    // both numbers.
    for (int32_t fv : {33, CurrentFileVersion}) {
        SCOPED_TRACE(fv);
        TFeldText back;
        EXPECT_EQ(ReadRecord(back, golden.mid(6), fv), golden.size() - 6);
        EXPECT_TRUE(back.Seriendruck());
        EXPECT_EQ(back.SDText(), QStringLiteral("»Name«"));
        EXPECT_EQ(back.Text(), QStringLiteral("Größe\r\nZeile 2"));
        EXPECT_EQ(back.TextInfo()->AlignmentH(), StringAlignmentFar);
        EXPECT_EQ(Hex(WriteRecord(back)), Hex(golden));
    }
}

// Version 20 stores serial print as an Integer where 2 means on.
TEST(FeldText, ReadsVersion20Records)
{
    TTextDocument Doc;
    const struct
    {
        int32_t Serial;
        // The case with 1 matters most: a reader that took each nonzero value as on would fail it.
        bool On;
    } cases[] = {{2, true}, {1, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Serial);
        const QByteArray bytes = RecordV20(c.Serial);
        TFeldText t;
        EXPECT_EQ(ReadRecord(t, bytes, 20), bytes.size());
        EXPECT_EQ(t.Seriendruck(), c.On);
        EXPECT_EQ(t.SDText(), QStringLiteral("»Name«"));
        EXPECT_EQ(t.Text(), QStringLiteral("Alt"));
        EXPECT_FLOAT_EQ(t.Abstand(), 12.5f);
        EXPECT_FLOAT_EQ(t.Width(), 400);
        EXPECT_EQ(t.TextFont().Name(), QStringLiteral("Arial"));
        // Comes from the pair 1 and 7 in the record: the effect, then its width.
        EXPECT_EQ(t.SchriftInfo()->TextEffekt(), teSchatten);
        EXPECT_FLOAT_EQ(t.SchriftInfo()->BreiteSchatten(), 7);
        EXPECT_EQ(t.TextInfo()->AlignmentH(), StringAlignmentNear);
        EXPECT_EQ(t.TextInfo()->AlignmentV(), StringAlignmentFar);
        // Neither text contains a line break, so the flag does not follow from the texts.
        EXPECT_TRUE(t.TextInfo()->MultiLines());
        EXPECT_FALSE(t.HatMengenText());
        ExpectStableInCurrentForm(t);
    }
}

// Version 12: old base, fill and font records, the distance an Integer, a quantity text.
TEST(FeldText, ReadsVersion12Records)
{
    TTextDocument Doc;
    const QByteArray bytes = RecordV12();
    TFeldText t;
    // Passes 12 as both version numbers; the truncation test does the same for this record.
    EXPECT_EQ(ReadRecord(t, bytes, 12, 12), bytes.size());
    EXPECT_EQ(t.Bereich(), AsBereich(&Doc.Page));
    EXPECT_FLOAT_EQ(t.PosX(), 100);
    EXPECT_FLOAT_EQ(t.Height(), 200);
    EXPECT_FLOAT_EQ(t.OuterFill()->LineWidth(), 8);
    EXPECT_TRUE(t.Seriendruck());
    EXPECT_EQ(t.SDText(), QStringLiteral("»Name«"));
    EXPECT_EQ(t.Text(), QStringLiteral("Alt"));
    EXPECT_TRUE(t.HatMengenText());
    EXPECT_EQ(t.MengenText(), QStringLiteral("Menge"));
    EXPECT_FLOAT_EQ(t.Abstand(), 15);
    EXPECT_FALSE(t.UseParentFont());
    EXPECT_EQ(t.TextFont().Name(), QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(t.TextFont().Size(), 14);
    EXPECT_TRUE(t.TextFont().Bold());
    EXPECT_EQ(t.TextFont().Color(), 0xFFFF0000u);
    EXPECT_EQ(t.TextInfo()->AlignmentH(), StringAlignmentFar);
    EXPECT_EQ(t.TextInfo()->AlignmentV(), StringAlignmentNear);
    ExpectStableInCurrentForm(t);
}

// Every cut of a record ends in the read error.
TEST(FeldText, TruncatedRecordsRaiseTheReadError)
{
    TTextDocument Doc;
    const struct
    {
        int32_t Fv;
        QByteArray Bytes;
    } cases[] = {
        {CurrentFileVersion, GoldenRecord(&Doc.Page).mid(6)},
        {20, RecordV20(2)},
        {12, RecordV12()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fv);
        // Runs from the empty record to one byte short of the full one; the full length is left
        // out because it reads without error.
        for (qsizetype n = 0; n < c.Bytes.size(); ++n) {
            // A new field for each cut, since a read that broke off may have filled the last one
            // in part.
            TFeldText t;
            EXPECT_THROW(ReadRecord(t, c.Bytes.left(n), c.Fv, c.Fv < 17 ? c.Fv : 25), EReadError) << n;
        }
    }
}

// A line break behind the first character ends the text there and adds dots, however long the line
// is: 30 characters stay whole. Without a break, a text over 25 characters is cut to 25 plus dots,
// and one of exactly 25 stays as it is. A break at the very start does not cut. Empty texts give a
// placeholder, a different one for serial print.
TEST(FeldText, GetTextShortensTheDisplayText)
{
    TFakeDocument Doc;
    // 26 letters and 4 digits, so 30 characters, 5 over the limit.
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");
    const struct
    {
        const char* Name;
        bool Serial;
        QString Text;
        QString Expected;
    } cases[] = {
        {"two lines", false, QStringLiteral("Zeile 1\r\nZeile 2"), QStringLiteral("Zeile 1...")},
        {"30 characters", false, alphabet, alphabet.left(25) + QStringLiteral("...")},
        {"25 characters", false, alphabet.left(25), alphabet.left(25)},
        {"starts with CR", false, QStringLiteral("\r\nab"), QStringLiteral("\r\nab")},
        {"CR after one character", false, QStringLiteral("A\rB"), QStringLiteral("A...")},
        {"long first line", false, alphabet + QStringLiteral("\r\nx"), alphabet + QStringLiteral("...")},
        {"no text", false, QString(), QStringLiteral("<\?\?\?>")},
        {"no serial text", true, QString(), QStringLiteral("«???»")},
        {"serial text in edit mode", true, QStringLiteral("»Name«"), QStringLiteral("»Name«")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldText t;
        t.SetSeriendruck(c.Serial);
        if (c.Serial)
            t.SetSDText(c.Text);
        else
            t.SetText(c.Text);
        EXPECT_EQ(t.GetText(0, false), c.Expected);
        // Other arguments make no difference to the result in these cases.
        EXPECT_EQ(t.GetText(3, true), c.Expected);
    }
}

TEST(FeldText, SizeAtLeast100)
{
    TFakeDocument Doc;
    const struct
    {
        // Set goes to both setters, and Width is the value expected for both sides: 50, 0 and -20
        // rise to 100, while 100 and 150.5 stay.
        float Set;
        float Width;
    } cases[] = {{50, 100}, {0, 100}, {-20, 100}, {100, 100}, {150.5f, 150.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Set);
        TProbe t;
        t.SetWidth(c.Set);
        t.SetHeight(c.Set);
        EXPECT_FLOAT_EQ(t.Width(), c.Width);
        EXPECT_FLOAT_EQ(t.Height(), c.Width);
    }
}

// The field is aligned in its region; with Shift its text is aligned the same way.
TEST(FeldText, MovesAlignTheTextWithShift)
{
    TTextDocument Doc;
    using TMove = void (TFeldText::*)(TShiftState);
    const struct
    {
        const char* Name;
        // A pointer to the member function lets one loop run the different moves.
        TMove Move;
        TShiftState Shift;
        // H and V are the expected alignment of the text, RelX and RelY that of the field in its
        // region. The field is aligned with or without Shift, the text just with it, and the other
        // axis stays untouched.
        TStringAlignment H;
        TStringAlignment V;
        TRelXPos RelX;
        TRelYpos RelY;
    } cases[] = {
        {"right with shift", &TFeldText::MoveRight, ssShift, StringAlignmentFar, StringAlignmentCenter,
         rxpRahmenRechts, rypAbsolut},
        {"right", &TFeldText::MoveRight, 0, StringAlignmentCenter, StringAlignmentCenter, rxpRahmenRechts,
         rypAbsolut},
        {"right with ctrl", &TFeldText::MoveRight, ssCtrl, StringAlignmentCenter, StringAlignmentCenter,
         rxpRahmenRechts, rypAbsolut},
        {"left with shift", &TFeldText::MoveLeft, ssShift | ssCtrl, StringAlignmentNear,
         StringAlignmentCenter, rxpRahmenLinks, rypAbsolut},
        {"bottom with shift", &TFeldText::MoveBottom, ssShift, StringAlignmentCenter, StringAlignmentFar,
         rxpAbsolut, rypRahmenUnten},
        {"top with shift", &TFeldText::MoveTop, ssShift, StringAlignmentCenter, StringAlignmentNear,
         rxpAbsolut, rypRahmenOben},
        {"top", &TFeldText::MoveTop, 0, StringAlignmentCenter, StringAlignmentCenter, rxpAbsolut,
         rypRahmenOben},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbe t(&Doc.Page);
        // Starting in the centre makes a change to Near or Far visible, as well as an axis that
        // was not meant to change.
        t.TextInfo()->SetAlignmentH(StringAlignmentCenter);
        t.TextInfo()->SetAlignmentV(StringAlignmentCenter);
        (t.*c.Move)(c.Shift);
        EXPECT_EQ(t.TextInfo()->AlignmentH(), c.H);
        EXPECT_EQ(t.TextInfo()->AlignmentV(), c.V);
        EXPECT_EQ(t.RelXPos(), c.RelX);
        EXPECT_EQ(t.RelYPos(), c.RelY);
    }
    // The centre moves set the centred text.
    TProbe t(&Doc.Page);
    // Starts off centre on both axes, since a centred start would prove nothing here.
    t.TextInfo()->SetAlignmentH(StringAlignmentFar);
    t.TextInfo()->SetAlignmentV(StringAlignmentNear);
    t.MoveHCenter(ssShift);
    t.MoveVCenter(ssShift);
    EXPECT_EQ(t.TextInfo()->AlignmentH(), StringAlignmentCenter);
    EXPECT_EQ(t.TextInfo()->AlignmentV(), StringAlignmentCenter);
}

TEST(FeldText, SerialTextSetsTheLineModeOnlyWhenItChanges)
{
    TTextDocument Doc;
    TGPBitmap bitmap(600, 400, PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    TProbe t(&Doc.Page);
    // The line break in the serial text turns the flag on.
    t.SetSDText(QStringLiteral("»Name«\r\n»Ort«"));
    EXPECT_TRUE(t.TextInfo()->MultiLines());

    // The same text again leaves the flag and the built glyphs alone.
    t.TextInfo()->SetMultiLines(false);
    // Painting builds the glyphs that the next call must leave alone.
    t.Paint(&g);
    ASSERT_NE(t.TextChars(), nullptr);
    t.SetSDText(QStringLiteral("»Name«\r\n»Ort«"));
    EXPECT_FALSE(t.TextInfo()->MultiLines());
    EXPECT_NE(t.TextChars(), nullptr);

    // The reverse of the case above: a changed text without a line break has to turn the flag off
    // and drop the glyphs.
    t.TextInfo()->SetMultiLines(true);
    t.SetSDText(QStringLiteral("»Name«"));
    EXPECT_FALSE(t.TextInfo()->MultiLines());
    EXPECT_EQ(t.TextChars(), nullptr);
}

// Outside edit mode a serial text shows exactly what the plain text of its value shows.
TEST(FeldText, SerialTextPaintsAsItsRecordsValue)
{
    TTextDocument Doc;
    // Has to live through the whole test, as it connects the data source and leaves edit mode.
    // Müller is the current record at first.
    TNamen namen({QStringLiteral("Müller"), QStringLiteral("Schmidt")});
    const auto plain = [&](const QString& Text) {
        TProbe p(&Doc.Page);
        p.SetText(Text);
        return Painted(p);
    };
    const auto serial = [&](const QString& SDText) {
        TProbe p(&Doc.Page);
        // This text must not appear in serial print; if it did, the picture would differ from the
        // plain one.
        p.SetText(QStringLiteral("unbenutzt"));
        p.SetSeriendruck(true);
        p.SetSDText(SDText);
        return Painted(p);
    };
    const QImage mueller = plain(QStringLiteral("Müller"));
    // Makes sure that the comparisons below are not between two blank pictures.
    EXPECT_GT(DarkPixels(mueller), 500);
    EXPECT_TRUE(serial(QStringLiteral("»Name«")) == mueller);
    EXPECT_TRUE(serial(QString()) == plain(QStringLiteral("«???»")));
    // The backslashes keep the question marks and the bracket after them from being read as a
    // trigraph.
    EXPECT_TRUE(plain(QString()) == plain(QStringLiteral("<\?\?\?>")));

    // The next record shows its own value; the glyphs follow.
    TProbe t(&Doc.Page);
    t.SetSeriendruck(true);
    t.SetSDText(QStringLiteral("»Name«"));
    EXPECT_TRUE(Painted(t) == mueller);
    // Changes the source alone; the field follows through UpdateSDInfos, which drops its glyphs so
    // that the next paint builds new ones.
    SDInfo().SetFilteredNo(1);
    t.UpdateSDInfos();
    EXPECT_EQ(t.TextChars(), nullptr);
    EXPECT_TRUE(Painted(t) == plain(QStringLiteral("Schmidt")));
    // FOutText holds the text as it was last painted, with the reference replaced by its value.
    EXPECT_EQ(t.FOutText, QStringLiteral("Schmidt"));

    // In edit mode the reference itself is shown.
    SDInfo().SetEditMode(true);
    EXPECT_FALSE(Painted(t) == plain(QStringLiteral("Schmidt")));
    EXPECT_TRUE(Painted(t) == plain(QStringLiteral("»Name«")));
}

TEST(FeldText, RecordChangesDropTheGlyphsOnlyForSerialTexts)
{
    TTextDocument Doc;
    TGPBitmap bitmap(600, 400, PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    for (bool serial : {false, true}) {
        SCOPED_TRACE(serial);
        TProbe t(&Doc.Page);
        t.SetText(QStringLiteral("Text"));
        t.SetSeriendruck(serial);
        // Set in both rounds, so that just the serial print flag decides whether the glyphs are
        // dropped.
        t.SetSDText(QStringLiteral("Serie"));
        t.Paint(&g);
        ASSERT_NE(t.TextChars(), nullptr);
        t.UpdateSDInfos();
        EXPECT_EQ(t.TextChars() == nullptr, serial);
    }
}

// A masking text fill leaves the area to the text style, which paints it around the letters;
// clones keep that painter.
TEST(FeldText, MaskingTextFillPaintsTheAreaAroundTheLetters)
{
    TTextDocument Doc;
    const struct
    {
        TTextFuellung Fill;
        bool Shows;
    } kinds[] = {{tfMaske, false}, {tfHintergrund, true}, {tfSchriftFarbe, true}, {tfFuellung, true}};
    for (const auto& k : kinds) {
        TFeldText t;
        t.SchriftInfo()->SetTextFuellung(k.Fill);
        EXPECT_EQ(t.CanShowFill(), k.Shows) << k.Fill;
    }

    TProbe t(&Doc.Page);
    t.SetText(QStringLiteral("MMM"));
    // An opaque red area, so that painted area and cut-out letters can be told apart by colour and
    // alpha.
    t.InnerFill()->Reset(0xFFFF0000, true);
    t.SchriftInfo()->SetTextFuellung(tfMaske);
    // Cloned after the mask was set, so the clone has to paint the area by itself.
    TFeldText clone(TFeldBasis::CloneTag{}, &t);
    for (TFeldText* f : {static_cast<TFeldText*>(&t), &clone}) {
        const std::unique_ptr<TGPBitmap> bitmap = f->CreateBitmap(1, 1);
        ASSERT_NE(bitmap, nullptr);
        const QImage image = gdip::ImagePixels(*bitmap);
        int red = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                red += qRed(c) > 200 && qGreen(c) < 60 && qAlpha(c) > 200 ? 1 : 0;
                clear += qAlpha(c) < 50 ? 1 : 0;
            }
        // 400 * 200 / 2 is 40000: more than half of the field has to be red, so the letters are
        // holes in the area and not the other way round.
        EXPECT_GT(red, 400 * 200 / 2);
        EXPECT_GT(clear, 1000); // the letters
    }

    // Painted on a page, the letters show the paper inside the red area.
    const QImage page = Painted(t);
    // Starts empty and grows with each red pixel to the rectangle around all of them.
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qRed(page.pixel(x, y)) > 200 && qGreen(page.pixel(x, y)) < 60)
                area |= QRect(x, y, 1, 1);
    // Without any red the loops below would have no sensible area to search.
    ASSERT_FALSE(area.isEmpty());
    int paper = 0;
    // The bounds are inclusive, because bottom() and right() of a QRect are its last row and
    // column.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            paper += qGray(page.pixel(x, y)) > 240 ? 1 : 0;
    EXPECT_GT(paper, 1000);
}

// A damaged size or distance paints no text, and does not crash the layout.
TEST(FeldText, NonFiniteSizeOrDistancePaintsNoText)
{
    TTextDocument Doc;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float Abstand;
        // Each case spoils one of the two values and keeps the other at a usable one, 0 for the
        // distance or 400 for the width.
        float Width;
    } cases[] = {{nan, 400}, {inf, 400}, {-inf, 400}, {0, nan}, {0, inf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Abstand << " " << c.Width);
        TProbe t(&Doc.Page);
        t.SetText(QStringLiteral("Müller\r\nZeile 2"));
        t.SetAbstand(c.Abstand);
        // The width is spoiled last, when text and distance are already set.
        t.Damage(c.Width);
        // No dark pixel on the white page and no glyphs left behind: the layout gives up before it
        // builds anything.
        EXPECT_EQ(DarkPixels(Painted(t)), 0);
        EXPECT_EQ(t.TextChars(), nullptr);
    }
}

// Codes are painted with their values; a failing variable shows its message instead of raising.
TEST(FeldText, PaintsAutoTextValues)
{
    TTextDocument Doc;
    VarListe().Clear();
    // The expression ends after its operator, so working it out has to fail.
    VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("Kaputt"), QStringLiteral("1 +")));
    // Sets the counter behind the code {#A}, which then paints as 7.
    SetzeZaehler(&TDruckZaehler::AktWert, {7, 0, 0, 0});
    const auto painted = [&](const QString& Text) {
        TProbe p(&Doc.Page);
        p.SetText(Text);
        return Painted(p);
    };
    EXPECT_TRUE(painted(QStringLiteral("Nr. {#A}")) == painted(QStringLiteral("Nr. 7")));
    // Declared outside the check, because EXPECT_NO_THROW runs its statement in a block of its own
    // and the picture is needed afterwards.
    QImage failing;
    EXPECT_NO_THROW(failing = painted(QStringLiteral("{$Kaputt}")));
    EXPECT_TRUE(failing == painted(QStringLiteral("?Kaputt: Wert erwartet")));
    // Resets the process-wide counters and variables for later tests. The checks above are
    // EXPECTs, so a failed one still gets here.
    DokumentZaehler().fill(TDruckZaehler{});
    VarListe().Clear();
}

} // namespace FeldTextTest
