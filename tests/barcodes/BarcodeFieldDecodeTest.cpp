// Barcode fields painted at printer resolutions and read back; the GS1 plain text on the field's
// pure steps; fields painted on two threads at once.
#include "BarcodeTestSupport.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "document/ZoomThread.h"
#include "graphics/FontInfo.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace BarcodeFieldDecodeTest {

using namespace BarcodeTest;

namespace {

// Lengths are in tenths of a millimetre, 254 to the inch. One dot is thus 1.25 units at 203 dpi,
// the coarsest case, and about 0.42 at 600.
constexpr float Dpis[] = {203, 300, 600};

// Decoded need only occur somewhere in what is read. Setup may be left out of a row and is then
// empty.
struct TCase1D
{
    const char* Name;
    TBarcode1DType Kind;
    const char* Text;
    const char* Decoded;
    std::function<void(TFeldStrichcode&)> Setup = nullptr;
};

// The field painted into a bitmap of its size at Dpi; Angle turns it about its centre.
template <class T> QImage Painted(T& Feld, float W, float H, float Dpi, float Angle = 0)
{
    // Adding the diagonal less the shorter side to both sides gives a turned field room at any
    // angle. For 600 x 250 the diagonal is 650, so side is 400 and the canvas 1000 x 650. An
    // upright field gets a canvas of exactly its own size, which the margin test relies on.
    const float side = Angle == 0 ? 0 : std::hypot(W, H) - std::min(W, H);
    TBitmapCanvas canvas(W + side, H + side, Dpi);
    TMyGraphics& g = *canvas.Graphics;
    // With the origin in the middle of the canvas and the rectangle centred on it, the field turns
    // about its centre and stays inside the bitmap.
    g.TranslateTransform((W + side) / 2, (H + side) / 2);
    // Set on each call, also for 0, so a field painted turned before does not keep its old angle.
    Feld.SetFldAngle(Angle);
    const TGPRectF r{-W / 2, -H / 2, W, H};
    // The branch not taken is discarded at compile time, so T needs only its own paint method. A
    // plain if would have to compile both calls for both classes.
    if constexpr (std::is_same_v<T, TFeldStrichcode>)
        Feld.PaintStrichcode(&g, r);
    else
        Feld.Paint2DBarcode(&g, r);
    return canvas.Pixels();
}

} // namespace

TEST(BarcodeFieldDecode, OneDimensionalKindsWithTheirLines)
{
    // The texts show what happens before encoding. "?" is replaced by the check digit: for
    // 401234567890 the weights 1 and 3 give 89, so 1 is missing to 90. Blanks and the listed
    // separators are dropped, and Code 39 turns letters into capitals. For Codabar only the digits
    // between the start and stop letters are expected.
    const std::vector<TCase1D> cases = {
        {"EAN-13 own", btEAN13, "401234567890?", "4012345678901"},
        {"Code 128 own, line above", bt128B, "Qor-123", "Qor-123", [](TFeldStrichcode& F) { F.SetTextOben(true); }},
        {"Code 128 without blanks", bt128Auto, "12 34", "1234", [](TFeldStrichcode& F) { F.SetOhneBlanks(true); }},
        {"Code 39 own, no line", btC39N, "abc123", "ABC123", [](TFeldStrichcode& F) { F.SetTextZeigen(false); }},
        {"2 of 5 interleaved", bt2of5I, "123456", "123456"},
        {"GS1-128", btGS1_128, "(01)04012345678901", "(01)04012345678901"},
        {"Code 93 zint", btCode93, "CODE93", "CODE93"},
        {"Codabar zint, line above", btCodabar, "A1234B", "1234", [](TFeldStrichcode& F) { F.SetTextOben(true); }},
        {"separators removed", btCode93, "12-34/56", "123456", [](TFeldStrichcode& F) { F.SetOhneTrenner("-/"); }},
    };
    for (const float dpi : Dpis)
        for (const TCase1D& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(int(dpi)));
            // A new field for each case and resolution, so that the options of one Setup do not
            // reach the next case.
            TFeldStrichcode feld(nullptr, nullptr, 0, 0);
            feld.SetBarcodeType(c.Kind);
            feld.SetText(QString::fromUtf8(c.Text));
            // Calling an empty std::function would throw.
            if (c.Setup)
                c.Setup(feld);
            const TDecoded d = Decode(Painted(feld, 600, 250, dpi));
            EXPECT_TRUE(d.Valid);
            // A containment test that still gives a useful message: if the expected text is found,
            // it is compared with itself; otherwise the whole text read appears in the failure.
            EXPECT_EQ(d.Text.find(c.Decoded) != std::string::npos ? std::string(c.Decoded) : d.Text, c.Decoded);
            EXPECT_TRUE(feld.BarcodeError().isEmpty()) << feld.BarcodeError().toStdString();
        }
}

TEST(BarcodeFieldDecode, ALineWiderThanTheBarsIsDrawnWhole)
{
    // Bars 20 mm wide between margins of 20 mm: the line passes the bars into both margins.
    const float dpi = 300;
    TFeldStrichcode feld(nullptr, nullptr, 0, 0);
    feld.SetBarcodeType(bt128B);
    feld.SetText(QStringLiteral("Qor-1234567890"));
    // A margin of 200 on each side leaves 200 of the 600 units for the bars.
    feld.SetHorzAbstand(200);
    const QImage img = Painted(feld, 600, 250, dpi);
    // The margin in pixels: 200 * 300 / 254 is 236, less 2 so that pixels at the edge of the bars
    // are not counted. This gives 234 columns on each side.
    const int margin = int(200 * dpi / 254) - 2;
    // Counts dark pixels over the full height in the columns from x0 up to but not including x1.
    // No bar stands in the margins, so ink found there belongs to the text line.
    auto inkIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(inkIn(0, margin), 0);
    EXPECT_GT(inkIn(img.width() - margin, img.width()), 0);
    // The line reaching into the margins must not keep the bars from being read.
    EXPECT_TRUE(Decode(img).Valid);
}

TEST(BarcodeFieldDecode, CheckedKindsShowWhatIsEncoded)
{
    TFeldStrichcode feld(nullptr, nullptr, 0, 0);
    // VNE: 17 digits and "?" get the computed check
    feld.SetBarcodeType(btVNE);
    feld.SetText(QStringLiteral("34012345000000001?"));
    // The expected digit comes from the same class, so this part checks that painting and
    // NVECheckDigit agree, not the digit as such.
    const QChar check = TFeldStrichcode::NVECheckDigit(QStringLiteral("34012345000000001"));
    const std::string nve = "00" + QStringLiteral("34012345000000001").append(check).toStdString();
    for (const float dpi : Dpis) {
        const TDecoded d = Decode(Painted(feld, 700, 250, dpi));
        EXPECT_EQ(d.Text, nve) << dpi;
        // "]C1" is the symbology identifier of a Code 128 symbol carrying GS1 data. A plain Code
        // 128 with the same digits would not report it.
        EXPECT_EQ(d.Id, "]C1");
    }
    EXPECT_EQ(feld.LineText(QStringLiteral("34012345000000001") + check, {}),
              QStringLiteral("(00) 34012345000000001") + check);
    // Short input is filled with zeros on the left to 18 digits, and its last digit is shown as it
    // was entered.
    EXPECT_EQ(feld.LineText(QStringLiteral("123"), {}), QStringLiteral("(00) 000000000000000123"));

    // EAN-14: the line shows the digits zint encodes, check digit included
    feld.SetBarcodeType(btEAN14);
    feld.SetText(QStringLiteral("401234567890"));
    const TDecoded d = Decode(Painted(feld, 700, 250, 300));
    ASSERT_TRUE(d.Valid);
    const QString line = feld.LineText(QStringLiteral("401234567890"), QStringLiteral("401234567890"));
    // Twelve digits are filled to thirteen with a leading zero and then get the check digit:
    // 401234567890 becomes 0401234567890 and 1.
    EXPECT_EQ(line, QStringLiteral("(01) 04012345678901"));
    // mid(5) cuts off "(01) " including the blank, since the symbol carries the bare digits 01 in
    // front of the number.
    EXPECT_EQ("01" + line.mid(5).toStdString(), d.Text);

    // wrong input draws the message boxes
    struct
    {
        const char* Text;
        const char* Message;
    } const wrong[] = {{"1234567890123456789", "Code zu lang (max. 18 Zeichen)"},
                       {"12A4", "Es sind nur Ziffern erlaubt."},
                       {"340123450000000010", "Falsche Prüfziffer am Ende"}};
    // The kind has to be set back, as the field was EAN-14 until here.
    feld.SetBarcodeType(btVNE);
    // Each text breaks a different rule: 19 digits, a letter among digits, and 18 digits with a
    // last one that does not match.
    for (const auto& w : wrong) {
        feld.SetText(QString::fromUtf8(w.Text));
        const QImage image = Painted(feld, 700, 250, 203);
        EXPECT_FALSE(Decode(image).Valid) << w.Text;
        // the red frame of the message box
        int red = 0;
        // Pure red has a grey value of 87 in qGray and falls between the limits, while black gives
        // 0 and white 255. So the count finds the frame and not merely black text on white.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += qGray(image.pixel(x, y)) > 40 && qGray(image.pixel(x, y)) < 120 ? 1 : 0;
        EXPECT_GT(red, 50) << w.Text;
    }
    // These two lines pin the characters returned for input that is not 17 digits. Neither is a
    // digit, so neither can pass for a check digit.
    EXPECT_EQ(TFeldStrichcode::NVECheckDigit(QString(18, u'1')), u'>');
    EXPECT_EQ(TFeldStrichcode::NVECheckDigit(QStringLiteral("12a")), u'?');
    // Deutsche Post: 4 and 9 alternating from the left
    EXPECT_EQ(TFeldStrichcode::DPCheckDigit(QStringLiteral("2132412345001")), u'8');
}

TEST(BarcodeFieldDecode, TurnedFieldsSnapAndDecode)
{
    // No kind is set on this field or the next; both tests use the kind a new field starts with.
    TFeldStrichcode ean(nullptr, nullptr, 0, 0);
    ean.SetText(QStringLiteral("4012345678901"));
    TFeld2DBarcode qr(nullptr, nullptr, 0, 0);
    qr.SetText(QStringLiteral("Gedreht 90"));
    for (const float dpi : Dpis)
        for (const float angle : {90.0f, 180.0f}) {
            SCOPED_TRACE(std::to_string(int(dpi)) + " dpi, " + std::to_string(int(angle)));
            EXPECT_EQ(Decode(Painted(ean, 500, 300, dpi, angle)).Text, "4012345678901");
            EXPECT_EQ(Decode(Painted(qr, 300, 300, dpi, angle)).Text, "Gedreht 90");
        }
    // At 30 degrees the edges of the bars no longer follow the pixel grid, so this angle is read
    // only at the finest resolution.
    EXPECT_EQ(Decode(Painted(ean, 500, 300, 600, 30)).Text, "4012345678901");
    EXPECT_EQ(Decode(Painted(qr, 300, 300, 600, 30)).Text, "Gedreht 90");
}

TEST(BarcodeFieldDecode, TwoDimensionalKindsWithTheirOptions)
{
    // An Id of nullptr is not compared, and Width and Rows refer to the symbol in modules, not to
    // the painted size.
    struct TCase
    {
        const char* Name;
        TBarcode2DType Kind;
        const char* Text;
        std::function<void(TFeld2DBarcode&)> Setup;
        const char* Decoded;
        const char* Id;
        int Width, Rows; // of zint's symbol; 0: not checked
        bool Pure = false;
    };
    // Some setters take a choice number instead of the value itself: size 28 gives 12 x 36
    // modules, and mode 3 gives MaxiCode mode 4. The last two rows encode the same data; only the
    // square option makes the difference between 16 x 16 and a flat symbol of 32 x 8.
    const std::vector<TCase> cases = {
        {"QR H version 5", btQRCode, "Etikett 1",
         [](TFeld2DBarcode& F) {
             F.SetQRKorrektur(4);
             // A QR code of version v has 17 + 4 * v modules on a side, so version 5 gives the 37
             // expected below.
             F.SetQRGroesse(5);
         },
         "Etikett 1", "]Q1", 37, 37},
        {"Micro QR M2", btMicroQR, "12345", [](TFeld2DBarcode& F) { F.SetMQRVersion(2); }, "12345", nullptr, 13, 13},
        {"Data Matrix 12 x 36", btDatamatrix, "Etikett", [](TFeld2DBarcode& F) { F.SetDMGroesse(28); }, "Etikett",
         "]d1", 36, 12},
        {"Data Matrix square only", btDatamatrix, "Etikett 12345678901234",
         [](TFeld2DBarcode& F) { F.SetDMNurQuadrat(true); }, "Etikett 12345678901234", "]d1", 18, 18},
        {"PDF417 6 columns level 3", btPDF417, "Etikett",
         [](TFeld2DBarcode& F) {
             // Six data columns of 17 modules, plus 69 for the start and stop patterns and the two
             // row indicators, make a width of 171.
             F.SetPDFSpalten(6);
             F.SetPDFPziffern(3);
         },
         "Etikett", nullptr, 17 * 6 + 69, 0},
        {"Aztec 23 %", btAztec, "Etikett", [](TFeld2DBarcode& F) { F.SetAztKorrektur(2); }, "Etikett", nullptr, 0, 0},
        {"MaxiCode mode 4", btMaxicode, "Etikett", [](TFeld2DBarcode& F) { F.SetMCMode(3); }, "Etikett", nullptr, 30,
         33, true},
        {"GS1-QR", btGS1QRCode, "(01)04012345678901(10)ABC",
         [](TFeld2DBarcode& F) { F.SetGS1Klartext(TFeld2DBarcode::ktOhne); }, "010401234567890110ABC", "]Q3", 0, 0},
        {"GS1-QR with its text", btGS1QRCode, "(01)04012345678901(10)ABC", nullptr, "010401234567890110ABC", "]Q3",
         0, 0},
        {"GS1-DataMatrix square with its text", btGS1DataMatrix, "(01)04012345678901",
         [](TFeld2DBarcode& F) { F.SetDMNurQuadrat(true); }, "0104012345678901", "]d2", 16, 16},
        {"GS1-DataMatrix rectangle", btGS1DataMatrix, "(01)04012345678901",
         [](TFeld2DBarcode& F) { F.SetGS1Klartext(TFeld2DBarcode::ktOhne); }, "0104012345678901", "]d2", 32, 8},
    };
    for (const float dpi : Dpis)
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(int(dpi)));
            TFeld2DBarcode feld(nullptr, nullptr, 0, 0);
            feld.SetBarcodeType(c.Kind);
            feld.SetText(QString::fromUtf8(c.Text));
            if (c.Setup)
                c.Setup(feld);
            const QImage image = Painted(feld, 450, 450, dpi);
            // Painting is what sets the error. The test stops here because, after a failure, the
            // shared symbol below would not be this case's result.
            ASSERT_TRUE(feld.BarcodeError().isEmpty()) << feld.BarcodeError().toStdString();
            // The encoder is shared by all fields and holds the symbol of the last encoding, so it
            // has to be read after this painting and before the next one.
            const zint_symbol* s = GlobalBarcode().ZintSymbol();
            if (c.Width) {
                EXPECT_EQ(s->width, c.Width);
            }
            if (c.Rows) {
                EXPECT_EQ(s->rows, c.Rows);
            }
            const TDecoded d = Decode(image, false, c.Pure);
            EXPECT_EQ(d.Text, c.Decoded);
            // Comparing a string with a null pointer would be undefined, so rows without an
            // identifier skip the check.
            if (c.Id) {
                EXPECT_EQ(d.Id, c.Id);
            }
        }
}

// ---------------------------------------------------------------- GS1 plain text

namespace {

// Gives a GS1-QR field with the wanted layout and no text. The tests below call its single steps
// directly, without painting.
std::unique_ptr<TFeld2DBarcode> GS1Feld(TFeld2DBarcode::TGS1Klartext Layout)
{
    auto feld = std::make_unique<TFeld2DBarcode>(nullptr, nullptr, 0, 0);
    feld->SetBarcodeType(btGS1QRCode);
    feld->SetGS1Klartext(Layout);
    return feld;
}

} // namespace

TEST(BarcodeFieldGS1Text, LinesOfTheLayouts)
{
    using K = TFeld2DBarcode;
    // (8200) and its value are left out of the printed text. "Split" puts (01) on a line of its
    // own ahead of the rest, whatever the order of entry. The table layout sets a tab after each
    // identifier. Prefixes count only beside the symbol and then give each identifier its own
    // line; (10) has no prefix in the list and stays plain.
    struct
    {
        const char* Name;
        K::TGS1Klartext Layout;
        const char* Text;
        bool Prefix;
        QStringList Lines;
    } const cases[] = {
        {"(8200) leaves the text", K::ktUnterMZ, "(01)1234(8200)example", false, {"(01)1234"}},
        {"(8200) on its own line", K::ktUnterMZ, "(01)1234\r\n(8200)example", false, {"(01)1234"}},
        {"below, one line", K::ktUnterEZ, "(01)1234\r\n(10)AB", false, {"(01)1234(10)AB"}},
        {"below, as entered", K::ktUnterMZ, "(01)1234\r\n(10)AB", false, {"(01)1234", "(10)AB"}},
        {"split", K::ktGeteilt, "(10)ABC(01)1234(21)X", false, {"(01)1234", "(10)ABC(21)X"}},
        {"left as a table", K::ktLinksTab, "(01)123(10)A", false, {"(01)\t123", "(10)\tA"}},
        {"right with prefixes", K::ktRechts, "(01)1234(10)A", true, {"GTIN (01)1234", "(10)A"}},
        {"right, prefixes off", K::ktRechts, "(01)1234(10)A", false, {"(01)1234(10)A"}},
        {"below ignores prefixes", K::ktUnterEZ, "(01)1234(10)A", true, {"(01)1234(10)A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto made = GS1Feld(c.Layout);
        TFeld2DBarcode& feld = *made;
        // The prefix is in the list for every case, so the difference between the rows comes from
        // the flag and the layout alone.
        feld.GS1AIPraefixe()->Add(QStringLiteral("(01)=GTIN"));
        feld.SetGS1AIPraefix(c.Prefix);
        feld.MakeGS1DisplText(QString::fromUtf8(c.Text));
        EXPECT_EQ(feld.GS1DisplText(), c.Lines);
    }
    // the table's tab stop: the width of "(01)" plus its height
    const auto tabFeld = GS1Feld(K::ktLinksTab);
    TFeld2DBarcode& tab = *tabFeld;
    // Has to run before GS1TabStop is read, because building the lines also determines the tab
    // stop.
    tab.MakeGS1DisplText(QStringLiteral("(01)123(10)A"));
    TGPGraphicsPath path(FillModeWinding);
    // The reference is measured from the outline of "(01)" in the field's own font, so the check
    // does not depend on the font installed.
    tab.TextFont().AddText(&path, QStringLiteral("(01)"), TGPPointF{0, 0}, StringAlignmentNear, StringAlignmentNear);
    TGPRectF b;
    path.GetBounds(&b);
    EXPECT_NEAR(tab.GS1TabStop(), b.Width + b.Height, 0.01);
    // the encoded data keep (8200) and lose line breaks
    EXPECT_EQ(GS1Feld(K::ktUnterEZ)->PrepareData(QStringLiteral("(01)1234\r\n(8200)x y")),
              QStringLiteral("[01]1234[8200]x y"));
}

TEST(BarcodeFieldGS1Text, PlacementsOfSymbolAndText)
{
    using K = TFeld2DBarcode;
    const TGPRectF R{0, 0, 400, 300};
    // B and T go in with only their sizes meaning anything. Below: the symbol is centred at x =
    // (400 - 200) / 2 = 100 and the text starts at 200 + 10 = 210. Above: the symbol stands at the
    // bottom, y = 100, and the text at 100 - 10 - 40 = 50. Left: the symbol is at the right edge,
    // x = 200, and the text at 200 - 10 - 150 = 40.
    struct
    {
        K::TGS1Klartext Layout;
        TGPRectF B, T;
        bool Smaller;
        TGPRectF WantB, WantT;
    } const cases[] = {
        {K::ktUnterEZ, {0, 0, 200, 200}, {0, 0, 300, 40}, false, {100, 0, 200, 200}, {50, 210, 300, 40}},
        {K::ktOberMZ, {0, 0, 200, 200}, {0, 0, 300, 40}, false, {100, 100, 200, 200}, {50, 50, 300, 40}},
        {K::ktLinks, {0, 0, 200, 200}, {0, 0, 150, 40}, false, {200, 50, 200, 200}, {40, 130, 150, 40}},
        {K::ktRechtsTab, {0, 0, 200, 200}, {0, 0, 150, 40}, false, {0, 50, 200, 200}, {210, 130, 150, 40}},
        // a text taller than the room below: the symbol is fitted smaller at the top
        {K::ktUnterMZ, {0, 0, 300, 300}, {0, 0, 300, 120}, true, {115, 0, 170, 170}, {0, 0, 300, 120}},
        {K::ktGeteilt, {0, 0, 200, 200}, {0, 0, 300, 90}, true, {105, 0, 190, 190}, {0, 0, 300, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Layout));
        const auto made = GS1Feld(c.Layout);
        TFeld2DBarcode& feld = *made;
        feld.SetModuleWidth(5); // gap 10
        // Both rectangles must be set before placing, which reads their sizes and writes the
        // positions back into them.
        feld.SetBarcodeRect(c.B);
        feld.SetGS1DisplRect(c.T);
        // True means that the symbol had to shrink and the text rectangle is left as it was. With
        // a text 120 high the symbol gets 300 - 120 - 10 = 170. The split layout needs a gap above
        // and below the symbol, so 300 - 90 - 20 = 190.
        EXPECT_EQ(feld.PlaceGS1Displ(R), c.Smaller);
        for (const auto& [got, want] : {std::pair{feld.BarcodeRect(), c.WantB}, std::pair{feld.GS1DisplRect(), c.WantT}}) {
            EXPECT_NEAR(got.X, want.X, 0.01);
            EXPECT_NEAR(got.Y, want.Y, 0.01);
            EXPECT_NEAR(got.Width, want.Width, 0.01);
            EXPECT_NEAR(got.Height, want.Height, 0.01);
        }
    }
}

// ---------------------------------------------------------------- threads

TEST(BarcodeFieldThreads, WorkerRendersCopiesWhileTheMainThreadPaints)
{
    TFeld2DBarcode qr(nullptr, nullptr, 0, 0);
    qr.SetText(QStringLiteral("Haupt"));
    qr.SetWidth(300);
    qr.SetHeight(300);
    TFeldStrichcode ean(nullptr, nullptr, 0, 0);
    ean.SetBarcodeType(btCode93);
    ean.SetText(QStringLiteral("HAUPT"));
    ean.SetWidth(500);
    ean.SetHeight(250);
    // The copies are made before the worker starts, and from then on only the worker touches them.
    // The different text "Kopie" would show if one thread's symbol ended up in the other's
    // picture.
    std::unique_ptr<TFeld2DBarcode> qrCopy = std::make_unique<TFeld2DBarcode>(&qr, 0, 0);
    qrCopy->SetText(QStringLiteral("Kopie"));
    std::unique_ptr<TFeldStrichcode> eanCopy = std::make_unique<TFeldStrichcode>(&ean, 0, 0);
    // Needs no atomic: only the worker writes it, and it is read after the join.
    int made = 0;
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i) {
            // Held for a whole round, so both copies are rendered under one lock.
            const std::lock_guard lock(RenderLock());
            qrCopy->ResetTextChars();
            eanCopy->ResetTextChars();
            made += qrCopy->CreateBitmap(2, 2) ? 1 : 0;
            made += eanCopy->CreateBitmap(2, 2) ? 1 : 0;
        }
    });
    for (int i = 0; i < 20; ++i) {
        qr.ResetTextChars();
        ean.ResetTextChars();
        // EXPECT and not ASSERT: returning from the test here would destroy a thread that has not
        // been joined, and that ends the program.
        EXPECT_EQ(Decode(Painted(qr, 300, 300, 203)).Text, "Haupt");
        EXPECT_EQ(Decode(Painted(ean, 500, 250, 203)).Text, "HAUPT");
    }
    worker.join();
    // Two bitmaps in each of 20 rounds, so a single failed rendering shows in the count.
    EXPECT_EQ(made, 40);
}

} // namespace BarcodeFieldDecodeTest
