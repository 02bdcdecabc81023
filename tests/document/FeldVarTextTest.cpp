/*
 * Checks variable text fields mainly by comparing pictures: a field with variables or functions is
 * painted into a bitmap and must match, pixel for pixel, a probe painted with the text its values
 * should give. The values come from a process-wide data source and clock, which the fixture sets
 * before each test and resets after it, so the tests must not overlap in one process. Other tests
 * measure the placeholder, convert a plain text field, and render on a second thread.
 */
#include "document/FeldVarText.h"
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/FeldText.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "text/MyFormText.h"
#include "text/MyFormTextFont.h"
#include "text/TextInfo.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <thread>

namespace FeldVarTextTest {

namespace {

// The data source with the field "Name" and the records "Schmidt" and "Meier", out of edit mode;
// today is 31 January 2026.
struct TNamen
{
    TNamen()
    {
        TQorSeriendruckInfo& sd = SDInfo();
        sd.Trennen();
        sd.CreateNewFields({QStringLiteral("Name")});
        for (const char* w : {"Schmidt", "Meier"}) {
            sd.Append();
            sd.SetFieldValue(sd.RecordCount() - 1, 0, QString::fromUtf8(w));
        }
        // The filtered list is fetched once the records are in, because SetFilteredNo picks by
        // position in it: 0 is Schmidt, 1 is Meier.
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
        sd.SetEditMode(false);
        SetUhr([] { return EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9)); });
    }
    ~TNamen()
    {
        SetUhr({});
        SDInfo().SetEditMode(true);
        SDInfo().Trennen();
    }
};

// 400 x 200 at (100, 100) of the region, Arial 24 pt.
class TProbe : public TFeldVarText
{
public:
    explicit TProbe(TFakeRegion* Region, float X = 100, float Y = 100)
    {
        FBereich = AsBereich(Region);
        FPosX = X;
        FPosY = Y;
        FWidth = 400;
        FHeight = 200;
        // The members above are set directly, not through setters, so the rectangle has to be
        // brought up to date by hand.
        UpdateRect();
        SetTextFont(TFontInfo(QStringLiteral("Arial"), 24, 0xFF000000));
    }
};

// The field painted at 600 dpi.
QImage Painted(TFeldBasis& Feld)
{
    // Units are tenths of a millimetre, 254 to the inch, so one unit is about 2.36 pixels and 600
    // x 400 units give a bitmap of 1417 x 944. The default probe, ending at 500 across and 300
    // down, fits inside.
    const float scale = 600.0f / 254.0f;
    TGPBitmap bitmap(int(600 * scale), int(400 * scale), PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    // A new ARGB bitmap is transparent black and qGray ignores alpha, so without the white ground
    // unpainted pixels would count as dark.
    g.Clear(GPColor::White);
    g.ScaleTransform(scale, scale);
    Feld.Paint(&g);
    return gdip::ImagePixels(bitmap);
}

int DarkPixels(const QImage& Image)
{
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            n += qGray(Image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

class FeldVarTextFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
    // Runs after each test, so the shared font cache is empty by the time TearDownTestSuite ends
    // GDI+.
    void TearDown() override { FormTextFonts().Clear(); }

    // Gives the reference picture: position, size, font and scale are those of a default TProbe,
    // so that only the text can make a difference.
    QImage Text(const QString& Plain)
    {
        TProbe p(&Doc.Page);
        p.VarText()->SetText(Plain, btjustLeft);
        return Painted(p);
    }

    TTextPageDocument Doc;
    TNamen Namen;
};

} // namespace

TEST_F(FeldVarTextFixture, VariablesAndFunctionsPaintTheirValuesOutOfEditMode)
{
    TProbe feld(&Doc.Page);
    feld.VarText()->SetText(QStringLiteral("Müller »Name«"), btjustLeft);
    ASSERT_EQ(feld.VarText()->AsString(), QStringLiteral("Müller «Name»\r\n"));
    const QImage schmidt = Text(QStringLiteral("Müller Schmidt"));
    // Two blank pictures would be equal too, so the reference must first prove that it has ink.
    EXPECT_GT(DarkPixels(schmidt), 2000);
    EXPECT_TRUE(Painted(feld) == schmidt);

    // the next record shows its value
    SDInfo().SetFilteredNo(1);
    feld.UpdateSDInfos();
    EXPECT_TRUE(Painted(feld) == Text(QStringLiteral("Müller Meier")));

    // in edit mode the variable shows its name
    SDInfo().SetEditMode(true);
    // No UpdateSDInfos comes before this: the switch of mode alone has to change the picture.
    const QImage edit = Painted(feld);
    EXPECT_FALSE(edit == schmidt);
    EXPECT_TRUE(edit == Text(QStringLiteral("Müller «Name»")));
    SDInfo().SetEditMode(false);

    // "{&}" becomes a function run through the field's AutoText check and shows today's date
    TProbe datum(&Doc.Page);
    datum.VarText()->SetText(QStringLiteral("Am {&}"), btjustLeft);
    // The parts are the text "Am ", the function and the paragraph end.
    ASSERT_EQ(datum.VarText()->GetPara(0)->PartsCount(), 3);
    EXPECT_EQ(datum.VarText()->GetPara(0)->GetPart(1)->Kind(), 2);
    EXPECT_TRUE(Painted(datum) == Text(QStringLiteral("Am 31.01.2026")));
    // a group that is no function stays text with its braces
    TProbe kein(&Doc.Page);
    kein.VarText()->SetText(QStringLiteral("{x}"), btjustLeft);
    EXPECT_EQ(kein.VarText()->AsString(), QStringLiteral("{x}\r\n"));
}

TEST_F(FeldVarTextFixture, AnEmptyTextShowsItsPlaceholderCentred)
{
    TProbe feld(&Doc.Page);
    ASSERT_TRUE(feld.VarText()->IsEmpty());
    const QImage shown = Painted(feld);
    // With no dark pixel maxX stays at -1, below minX, and the assertion after the loop stops the
    // test.
    int minX = shown.width(), maxX = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_GT(maxX, minX);
    const float scale = 600.0f / 254.0f;
    // The field runs from 100 to 500, so its middle is 300 units or about 709 pixels. The
    // tolerance leaves room for blank edges of the outer glyphs.
    EXPECT_NEAR((minX + maxX) / 2.0, 300 * scale, 6);
    EXPECT_EQ(feld.GetText(0, true), QStringLiteral("Variabler Text"));
}

TEST_F(FeldVarTextFixture, ConversionKeepsIdentityGeometryFillAndFont)
{
    TFeldText plain;
    plain.SetID(42);
    plain.SetPosX(120);
    plain.SetPosY(80);
    plain.SetWidth(500);
    plain.SetHeight(150);
    plain.SetFldAngle(90);
    plain.InnerFill()->SetDoFill(true);
    plain.InnerFill()->SetBGColor(0xFFFFFF00);
    plain.SetTextFont(TFontInfo(QStringLiteral("Arial"), 18, 0xFF0000FF));
    plain.SetUseParentFont(false);
    plain.SetSeriendruck(true);
    plain.SetSDText(QStringLiteral("Herr »Name« am {&}"));

    TFeldVarText feld(&plain);
    EXPECT_EQ(feld.ID(), 42);
    EXPECT_EQ(feld.FeldType(), ftVarText);
    EXPECT_FLOAT_EQ(feld.PosX(), 120);
    EXPECT_FLOAT_EQ(feld.PosY(), 80);
    EXPECT_FLOAT_EQ(feld.Width(), 500);
    EXPECT_FLOAT_EQ(feld.Height(), 150);
    EXPECT_FLOAT_EQ(feld.FldAngle(), 90);
    EXPECT_TRUE(feld.InnerFill()->DoFill());
    EXPECT_EQ(WrittenBytes([&](TWriter& W) { feld.InnerFill()->Write(W); }),
              WrittenBytes([&](TWriter& W) { plain.InnerFill()->Write(W); }));
    EXPECT_EQ(feld.GetTextFont().Name(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(feld.GetTextFont().Size(), 18);
    EXPECT_EQ(feld.GetTextFont().Color(), 0xFF0000FFu);
    EXPECT_EQ(feld.VarText()->AsString(), QStringLiteral("Herr «Name» am {&}\r\n"));
    const TMyFormTextParagraph* para = feld.VarText()->GetPara(0);
    ASSERT_EQ(para->PartsCount(), 5); // the last an empty paragraph end
    EXPECT_EQ(para->GetPart(1)->Kind(), 1);
    EXPECT_EQ(para->GetPart(3)->Kind(), 2);

    // the record round trip of the converted field is stable
    const QByteArray bytes = WrittenBytes([&](TWriter& W) { feld._Write(&W); });
    TFeldVarText back;
    ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& R) {
        // _Write puts a presence flag and the kind tag before the record, and _Read starts behind
        // them, so both are taken off here first.
        ASSERT_TRUE(R.ReadBoolean());
        ASSERT_EQ(R.ReadInteger(), 0xFF16);
        back._Read(&R);
    });
    EXPECT_EQ(WrittenBytes([&](TWriter& W) { back._Write(&W); }), bytes);
}

// The zoom thread renders show bitmaps of formatted-text fields while the main thread lays out
// a text in the same font.
TEST_F(FeldVarTextFixture, WorkerRendersFieldsWhileTheMainThreadLaysOutText)
{
    std::vector<std::unique_ptr<TProbe>> felder;
    for (int i = 0; i < 20; ++i) {
        felder.push_back(std::make_unique<TProbe>(&Doc.Page, 10 + 20 * i, 10 + 10 * i));
        felder.back()->VarText()->SetText(QStringLiteral("Müller »Name« {&}\rzweite Zeile"), btjustFull);
    }
    std::thread worker([&] {
        // Until the join below, the fields belong to this thread alone. The second round replaces
        // the bitmaps set by the first.
        for (int round = 0; round < 2; ++round)
            for (auto& f : felder)
                f->SetShowBitmap(f->CreateBitmap(1, 1));
    });
    TMyFormText text(QStringLiteral("Arial"), 24, false, false);
    text.SetText(QStringLiteral("Ein Text in derselben Schrift, der umbricht"), btjustCenter);
    float height = 0;
    for (int i = 0; i < 100; ++i) {
        // FormatText writes the measured height back into r, so each pass needs a fresh rectangle.
        TGPRectF r{0, 0, 300, 1000};
        text.FormatText(r, false, true);
        height = r.Height;
    }
    // The join must come before the fields are looked at. No ASSERT may stand between start and
    // join: its early return would destroy a joinable thread, which ends the process.
    worker.join();
    EXPECT_GT(height, 0);
    for (auto& f : felder)
        EXPECT_NE(f->ShowBitmap(), nullptr);
}

} // namespace FeldVarTextTest
