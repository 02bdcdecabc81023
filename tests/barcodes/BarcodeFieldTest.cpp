// The barcode fields: their records, their caches, symbols painted at printer resolutions and read
// back, and the plain text of the GS1 kinds.
#include "BarcodeTestSupport.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "document/ZoomThread.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

#include <atomic>
#include <functional>
#include <thread>

namespace BarcodeFieldTest {

using namespace BarcodeTest;

namespace {

using TBuild = std::function<void(TWriter&)>;

// Runs Build against a writer on a memory buffer and returns the raw bytes. The records below are
// put together through it value by value, without the fields' own writers, so a field's _Write can
// be held against a layout spelled out by hand.
QByteArray Bytes(const TBuild& Build)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TWriter writer(&buffer);
    Build(writer);
    // The flush has to come before the return: the result is taken from bytes while writer and
    // buffer still exist, so anything written later, in a destructor, could miss it.
    writer.FlushBuffer();
    return bytes;
}

QByteArray Written(TFeldBasis& Feld)
{
    return Bytes([&](TWriter& W) { Feld._Write(&W); });
}

// Reads a record as the field list does: head and tag, then the field's own reader.
template <class T> std::unique_ptr<T> ReadRecord(const QByteArray& Record, int32_t FileVersion)
{
    QByteArray bytes = Record;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    // FileVersion must be the Fv the record was built with. Nothing in the record names its
    // version, so a mismatch shifts every value behind the first optional one.
    reader.SetVersions(CurrentLayoutVersion, FileVersion);
    EXPECT_TRUE(reader.ReadBoolean());
    // The tag is read and dropped, so a wrong one goes unnoticed here. The byte comparisons with
    // Written cover it, since _Write puts out head and tag as well.
    reader.ReadInteger();
    auto feld = std::make_unique<T>();
    // A read error leaves the function from here and the unique_ptr releases the half-read field.
    // The test of the ordinals relies on the exception getting through.
    feld->_Read(&reader);
    return feld;
}

// The base data of a field without a region at 100, 200, 400 x 250, in the form of file version Fv
// (13 and above).
void Base(TWriter& W, int32_t Fv)
{
    // The optional parts depend on Fv alone: version 16 has none of them, 18 and 24 have the
    // shadow block and the boolean after it, 37 has them all. The thresholds here must agree with
    // those the fields' readers use.
    if (Fv > 27)
        W.WriteInteger(int32_t(0));
    W.WriteInteger(int32_t(-1));
    for (const double v : {100.0, 200.0, 400.0, 250.0})
        W.WriteFloat(v);
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(int32_t(0));
    W.WriteInteger(int32_t(0));
    W.WriteFloat(0.0);
    W.WriteBoolean(true);
    if (Fv > 16) {
        // no shadow: kind, direction, width, three colours, hard
        W.WriteInteger(int32_t(0));
        W.WriteInteger(int32_t(3));
        W.WriteFloat(20.0);
        // Colours go out as 64-bit integers made from unsigned constants. With the alpha byte set,
        // 0xFF808080 does not fit a positive int32_t and would turn negative.
        W.WriteInteger(int64_t(0xFF808080u));
        W.WriteInteger(int64_t(0xFFC0C0C0u));
        W.WriteInteger(int64_t(0xFF0000FFu));
        W.WriteBoolean(false);
    }
    if (Fv > 17)
        W.WriteBoolean(false);
    if (Fv > 27) {
        W.WriteInteger(int32_t(0));
        W.WriteInteger(int32_t(0));
    }
    if (Fv >= 32)
        W.WriteBoolean(false);
}

void OldFont(TWriter& W)
{
    W.WriteString(QStringLiteral("Arial"));
    W.WriteInteger(int32_t(12));
    // A plain colour has red in its lowest byte and no alpha. Reading swaps red and blue and makes
    // it opaque: 0x0000FF comes back as 0xFFFF0000, while green, 0x00FF00, becomes 0xFF00FF00.
    W.WriteInteger(int32_t(0x0000FF)); // red as a plain colour
    W.WriteBoolean(true);
    W.WriteBoolean(false);
}

// The 1D record from value 4 on; Fv decides the forms of the values.
QByteArray Record1D(int32_t Fv, int32_t Kind = btCode93, int32_t VertLage = 2, int32_t Ausr = 0)
{
    // There are three forms: up to 16 with integer sizes, plain colours and the old font; 17 and
    // 18 with the add-on values, floats and the new font; from 19 on also the two Code 39 flags.
    // Kind, VertLage and Ausr are parameters so that a single ordinal can be put out of range
    // while the rest stays valid.
    return Bytes([&](TWriter& W) {
        W.WriteBoolean(true);
        W.WriteInteger(int32_t(0xFF0E));
        Base(W, Fv);
        W.WriteString(QStringLiteral("12-34/56"));
        W.WriteInteger(Kind);
        W.WriteBoolean(false);
        W.WriteInteger(VertLage);
        if (Fv > 16) {
            W.WriteBoolean(false);
            W.WriteString(QStringLiteral("12"));
            W.WriteBoolean(false);
        }
        W.WriteBoolean(true);
        W.WriteString(QStringLiteral("-/"));
        if (Fv <= 16) {
            W.WriteInteger(int32_t(30));
            W.WriteInteger(int32_t(40));
        } else {
            // The halves tell the two forms apart: 30.5 survives only if the distance is read as a
            // float, whereas the old form gives exactly 30.
            W.WriteFloat(30.5);
            W.WriteFloat(40.5);
        }
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        if (Fv <= 16)
            W.WriteInteger(int32_t(15));
        else
            W.WriteFloat(15.5);
        W.WriteInteger(Ausr);
        if (Fv <= 16) {
            W.WriteInteger(int32_t(0x00FF00)); // green
            W.WriteInteger(int32_t(0xFFFFFF));
            OldFont(W);
        } else {
            W.WriteInteger(int64_t(0xFF112233u));
            W.WriteInteger(int64_t(0x80FFFFFFu));
            if (Fv > 18) {
                W.WriteBoolean(true);
                W.WriteBoolean(true);
            }
            TFontInfo font(QStringLiteral("Arial"), 12, 0xFF0000FFu);
            font.Write(&W);
        }
        W.WriteBoolean(false);
    });
}

// The 2D record; Fv below 25 ends after item 28.
QByteArray Record2D(int32_t Fv, int32_t Kind = btPDF417, int32_t HAlign = 2, int32_t Klartext = 5)
{
    return Bytes([&](TWriter& W) {
        W.WriteBoolean(true);
        W.WriteInteger(int32_t(0xFF15));
        Base(W, Fv);
        W.WriteString(QStringLiteral("(01)04012345678901"));
        W.WriteInteger(Kind);
        W.WriteBoolean(true);
        W.WriteString(QStringLiteral("-"));
        W.WriteFloat(10.5);
        W.WriteFloat(20.5);
        W.WriteInteger(int64_t(0xFF000000u));
        W.WriteInteger(int64_t(0xFFFFFFFFu));
        W.WriteInteger(HAlign);
        W.WriteInteger(int32_t(0));
        // The last number, 28, comes back as DMGroesse, and the boolean after it as DMNurQuadrat.
        // The next two integers, 6 and -1, are PDFSpalten and PDFPziffern.
        for (const int32_t v : {4, 5, 2, 3, 28})
            W.WriteInteger(v);
        W.WriteBoolean(true);
        W.WriteInteger(int32_t(6));
        W.WriteInteger(int32_t(-1));
        for (const int32_t v : {2, 7, 9, 3})
            W.WriteInteger(v);
        W.WriteString(QStringLiteral("152382802840001"));
        W.WriteInteger(int32_t(13));
        W.WriteInteger(int32_t(5));
        if (Fv >= 25) {
            TFontInfo font(QStringLiteral("Arial"), 9, 0xFF000000u);
            font.Write(&W);
            W.WriteBoolean(false);
            W.WriteInteger(Klartext);
            W.WriteBoolean(true);
            // The prefixes travel as one string with CR LF after each line. The final line break
            // must not yield a third, empty entry; the record test expects exactly two lines.
            W.WriteString(QStringLiteral("(01)=GTIN\r\n(10)=Charge\r\n"));
        }
    });
}

} // namespace

// ---------------------------------------------------------------- records

TEST(BarcodeFieldRecord, OneDimensionalRecordsOfThreeFileVersions)
{
    const QByteArray current = Record1D(CurrentFileVersion);
    auto feld = ReadRecord<TFeldStrichcode>(current, CurrentFileVersion);
    EXPECT_EQ(feld->Text(), QStringLiteral("12-34/56"));
    EXPECT_EQ(feld->BarcodeType(), btCode93);
    EXPECT_EQ(feld->EANVertLage(), tlBottom);
    EXPECT_FALSE(feld->HZIndikator());
    EXPECT_EQ(feld->ZusText(), QStringLiteral("12"));
    EXPECT_FLOAT_EQ(feld->HorzAbstand(), 30.5f);
    EXPECT_EQ(feld->BackColor(), 0x80FFFFFFu);
    EXPECT_TRUE(feld->CheckDigit());
    EXPECT_TRUE(feld->StartStop());
    EXPECT_FALSE(feld->UseParentFont());
    // Reading and writing back must give the same bytes. This also catches values that the checks
    // above don't ask for, and two values swapped in the writer.
    EXPECT_EQ(Written(*feld), current);

    // version 18: no Code 39 flags
    auto fv18 = ReadRecord<TFeldStrichcode>(Record1D(18), 18);
    // The flags are missing from this record, so both stay false. A reader that still consumed two
    // booleans would take them from the font and get everything after them wrong.
    EXPECT_FALSE(fv18->CheckDigit());
    EXPECT_FALSE(fv18->StartStop());
    EXPECT_EQ(fv18->BarColor(), 0xFF112233u);

    // version 16: no add-on values, integers for sizes and plain colours
    auto fv16 = ReadRecord<TFeldStrichcode>(Record1D(16), 16);
    // Both come back true although the record holds no value for them; the current form writes
    // false for HZIndikator, so true can't stem from a stored value.
    EXPECT_TRUE(fv16->HZIndikator());
    EXPECT_TRUE(fv16->ZusTextOben());
    EXPECT_TRUE(fv16->ZusText().isEmpty());
    EXPECT_FLOAT_EQ(fv16->HorzAbstand(), 30);
    EXPECT_FLOAT_EQ(fv16->TextAbstand(), 15);
    EXPECT_EQ(fv16->BarColor(), 0xFF00FF00u);
    EXPECT_EQ(fv16->BackColor(), 0xFFFFFFFFu);
    EXPECT_EQ(fv16->DefinedFont()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(fv16->DefinedFont()->Color(), 0xFFFF0000u);
    EXPECT_EQ(fv16->PosX(), 100);
}

TEST(BarcodeFieldRecord, TwoDimensionalRecordsOfTwoFileVersions)
{
    const QByteArray current = Record2D(CurrentFileVersion);
    auto feld = ReadRecord<TFeld2DBarcode>(current, CurrentFileVersion);
    EXPECT_EQ(feld->BarcodeType(), btPDF417);
    EXPECT_EQ(feld->PDFPziffern(), -1);
    EXPECT_EQ(feld->PDFSpalten(), 6);
    EXPECT_EQ(feld->BackColor(), 0xFFFFFFFFu);
    EXPECT_EQ(feld->DMGroesse(), 28);
    EXPECT_TRUE(feld->DMNurQuadrat());
    EXPECT_EQ(feld->MCPrimary(), QStringLiteral("152382802840001"));
    EXPECT_EQ(feld->GS1Klartext(), TFeld2DBarcode::ktGeteilt);
    EXPECT_EQ(feld->GS1AIPraefixe()->Lines(), (QStringList{"(01)=GTIN", "(10)=Charge"}));
    EXPECT_TRUE(feld->HasAIPraefixe());
    EXPECT_EQ(Written(*feld), current);

    auto fv24 = ReadRecord<TFeld2DBarcode>(Record2D(24), 24);
    // The record stops before the font, so the Klartext argument of 5 is not written. Layout,
    // parent font and prefix list come back as ktUnterEZ, true and empty.
    EXPECT_EQ(fv24->GS1Klartext(), TFeld2DBarcode::ktUnterEZ);
    EXPECT_TRUE(fv24->UseParentFont());
    EXPECT_EQ(fv24->GS1AIPraefixe()->Count(), 0);
    EXPECT_EQ(fv24->GMGroesse(), 13);
}

TEST(BarcodeFieldRecord, OrdinalsOutsideTheirEnumerationsAreReadErrors)
{
    struct TCase
    {
        const char* Name;
        QByteArray Record;
        bool TwoD;
    };
    // The version is the literal 37, not CurrentFileVersion, so these records keep their form when
    // the constant moves on. Each case has one bad ordinal. Kind 300 would become 44 if it were
    // cut to a byte before the range check.
    const TCase cases[] = {
        {"1D kind 39", Record1D(37, 39), false},
        {"1D kind -1", Record1D(37, -1), false},
        {"EANVertLage 3", Record1D(37, btEAN13, 3), false},
        {"TextHorzAusr 3", Record1D(37, btEAN13, 1, 3), false},
        {"2D kind 17", Record2D(37, 17), true},
        {"2D kind 300", Record2D(37, 300), true},
        {"HAlign 3", Record2D(37, btQRCode, 3), true},
        {"GS1Klartext 10", Record2D(37, btQRCode, 1, 10), true},
    };
    for (const TCase& c : cases) {
        if (c.TwoD) {
            EXPECT_THROW(ReadRecord<TFeld2DBarcode>(c.Record, 37), EReadError) << c.Name;
        } else {
            EXPECT_THROW(ReadRecord<TFeldStrichcode>(c.Record, 37), EReadError) << c.Name;
        }
    }
    // The counterpart to the cases above: HAlign 2 and GS1Klartext 9 are still accepted, right
    // next to the refused 3 and 10.
    EXPECT_NO_THROW(ReadRecord<TFeldStrichcode>(Record1D(37, btChannelCode), 37));
    EXPECT_NO_THROW(ReadRecord<TFeld2DBarcode>(Record2D(37, btGS1QRCode, 2, 9), 37));
}

TEST(BarcodeFieldRecord, NewFieldsHaveTheirDefaultsAndTheDefaultFontWithoutARegion)
{
    TFeld2DBarcode feld2(nullptr, nullptr, 0, 0);
    EXPECT_EQ(feld2.BarcodeType(), btQRCode);
    EXPECT_EQ(feld2.PDFPziffern(), -1);
    EXPECT_EQ(feld2.GS1Klartext(), TFeld2DBarcode::ktUnterEZ);
    EXPECT_EQ(feld2.HAlign(), 1);
    EXPECT_FLOAT_EQ(feld2.HorzAbstand(), 25);
    // The addresses are compared: without a region the field has to hand out the shared default
    // font itself, not an equal copy.
    EXPECT_EQ(&feld2.TextFont(), &DefaultBarcodeFont());
    EXPECT_EQ(feld2.FeldName(), QStringLiteral("2D-Barcode"));
    EXPECT_FALSE(feld2.CacheValid());
    TFeldStrichcode feld1(nullptr, nullptr, 0, 0);
    EXPECT_EQ(feld1.BarcodeType(), btEAN13);
    EXPECT_EQ(feld1.BarColor(), 0xFF000000u);
    EXPECT_EQ(&feld1.TextFont(), &DefaultBarcodeFont());
    EXPECT_EQ(feld1.FeldName(), QStringLiteral("Strichcode"));
    EXPECT_TRUE(feld1.IsSpecial());
    EXPECT_TRUE(feld1.CanRotateKind());
}

// ---------------------------------------------------------------- caches

namespace {

// The counter belongs to the one global barcode object and runs on across tests, so only
// differences between two readings mean anything.
int64_t Renders()
{
    return GlobalBarcode().RenderCount();
}

template <class T> int64_t RendersOfPaint(T& Feld)
{
    // Each call paints on a new canvas of the same size and resolution. A result of 0 therefore
    // means the field kept its picture itself, and a result of 1 can't be due to a changed size.
    TBitmapCanvas canvas(400, 300, 203);
    const int64_t before = Renders();
    if constexpr (std::is_same_v<T, TFeldStrichcode>)
        Feld.PaintStrichcode(canvas.Graphics.get(), TGPRectF{0, 0, 400, 300});
    else
        Feld.Paint2DBarcode(canvas.Graphics.get(), TGPRectF{0, 0, 400, 300});
    return Renders() - before;
}

} // namespace

TEST(BarcodeFieldCache, OneDimensionalZintKindsRenderOnlyWhenSomethingChanged)
{
    TFeldStrichcode feld(nullptr, nullptr, 0, 0);
    feld.SetBarcodeType(btCode93);
    feld.SetText(QStringLiteral("CODE93"));
    EXPECT_EQ(RendersOfPaint(feld), 1);
    EXPECT_EQ(RendersOfPaint(feld), 0);
    // Setting a value the field already has must not drop the cache, so the next paint still
    // renders nothing.
    feld.SetBarColor(feld.BarColor());
    EXPECT_EQ(RendersOfPaint(feld), 0);
    feld.SetBarColor(0xFF0000FFu);
    EXPECT_EQ(RendersOfPaint(feld), 1);
    feld.SetText(QStringLiteral("OTHER"));
    EXPECT_EQ(RendersOfPaint(feld), 1);
    // A clone starts without a cached picture and renders its own; making and painting it leaves
    // the original's cache valid.
    TFeldStrichcode clone(TFeldBasis::CloneTag{}, &feld);
    EXPECT_EQ(RendersOfPaint(clone), 1);
    EXPECT_EQ(RendersOfPaint(feld), 0);
    // a content of one TAB is ordinary data
    feld.SetText(QStringLiteral("\t"));
    feld.ResetTextChars();
    EXPECT_EQ(RendersOfPaint(feld), 1);
    // the own encoders do not go through zint
    feld.SetBarcodeType(btEAN13);
    feld.SetText(QStringLiteral("4012345678901"));
    // Zero is no sign of a cache hit here: this kind is drawn without zint, and the counter
    // doesn't see it.
    EXPECT_EQ(RendersOfPaint(feld), 0);
}

TEST(BarcodeFieldCache, TwoDimensionalCacheFollowsOptionsPrefixesAndContent)
{
    TFeld2DBarcode feld(nullptr, nullptr, 0, 0);
    // an empty content draws its message on the first paint
    EXPECT_EQ(RendersOfPaint(feld), 1);
    // The message is itself rendered and cached, which is why an empty content counts as one
    // render rather than none.
    EXPECT_EQ(feld.BarcodeError(), QStringLiteral("Kein Code angegeben"));
    feld.SetText(QStringLiteral("Test 1"));
    EXPECT_EQ(RendersOfPaint(feld), 1);
    EXPECT_TRUE(feld.BarcodeError().isEmpty());
    EXPECT_EQ(RendersOfPaint(feld), 0);
    feld.SetQRGroesse(0);
    EXPECT_EQ(RendersOfPaint(feld), 0);
    feld.SetQRGroesse(3);
    EXPECT_EQ(RendersOfPaint(feld), 1);
    feld.GS1AIPraefixe()->Add(QStringLiteral("(01)=GTIN"));
    EXPECT_EQ(RendersOfPaint(feld), 1);
    // The prefix list differs from the setters: Put with the very same string still counts as a
    // change and costs a render. It does so even for the plain QR code used here.
    feld.GS1AIPraefixe()->Put(0, QStringLiteral("(01)=GTIN"));
    EXPECT_EQ(RendersOfPaint(feld), 1);
    TFeld2DBarcode copy(&feld, 10, 10);
    EXPECT_EQ(RendersOfPaint(copy), 1);
    feld.SetText(QStringLiteral("\t"));
    EXPECT_EQ(RendersOfPaint(feld), 1);
    // a new field whose assigned content is empty shows its message too
    const TFeld2DBarcode source(nullptr, nullptr, 0, 0);
    TFeld2DBarcode empty(nullptr, nullptr, 0, 0);
    // The assigned text equals the empty one the field already has, so no change of text announces
    // itself. The first paint must render the message all the same.
    empty.AssignValues(&source);
    EXPECT_EQ(RendersOfPaint(empty), 1);
    EXPECT_EQ(empty.BarcodeError(), QStringLiteral("Kein Code angegeben"));
}

} // namespace BarcodeFieldTest
