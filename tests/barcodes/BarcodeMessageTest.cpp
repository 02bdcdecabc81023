// Bad input to the own symbols draws the message box in place of the symbol.
#include "BarcodeTestSupport.h"

#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_FontInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace BarcodeMessageTest {

using namespace BarcodeTest;

namespace {

// Opaque ARGB colours. At namespace scope the lambdas below can take the brushes' addresses
// without a capture.
const TGPSolidBrush White(0xFFFFFFFF);
const TGPSolidBrush Black(0xFF000000);

// Built on the first call, not while globals are still being initialised. The symbol and its
// expected box share this one object, because a different font would already make the pixel
// comparison fail.
const TGPFontInfo& Font()
{
    static const TGPFontInfo font(QStringLiteral("Arial"), 8, 0xFF000000);
    return font;
}

using TDraw = std::function<void(TMyGraphics&, const TGPRectF&)>;

// The message boxes draw with the shared string formats.
class TGdiPStuffEnvironment : public ::testing::Environment
{
public:
    // gtest calls this before the tests start and deletes the registered environment itself.
    void SetUp() override { InitializeGdiPStuff(); }
};
::testing::Environment* const GdiPStuffEnvironment = ::testing::AddGlobalTestEnvironment(new TGdiPStuffEnvironment);

} // namespace

// Each case is drawn twice on canvases of the same size, once by the symbol function and once by
// DrawErrorBox with the expected text. Equal pixels prove the wording without reading text back
// from the image.
TEST(BarcodeMessages, BoxesEqualTheErrorBoxOfTheirText)
{
    const struct
    {
        const char* Name;
        // Tenths of a millimetre: 300 is 30.0 mm, below the 36,4 mm that EAN-13 + 2 needs, and 800
        // is 80.0 mm, above the 74,6 mm maximum.
        float Width;
        TDraw Draw;
        QString Text;
    } cases[] = {
        {"EAN-13 + 2 too narrow", 300,
         [](TMyGraphics& g, const TGPRectF& r) {
             DrawEAN13(g, &White, &Black, Font(), r, QStringLiteral("4006381333931"), QStringLiteral("12"), false, true);
         },
         QStringLiteral("Feld zu klein\n\rMind. Breite: 36,4 mm")},
        {"UPC-A + 2 too narrow", 300,
         [](TMyGraphics& g, const TGPRectF& r) {
             DrawUPCA(g, &White, &Black, Font(), r, QStringLiteral("036000291452"), QStringLiteral("12"), false, true);
         },
         QStringLiteral("Feld zu klein\n\rMind. Breite: 36,4 mm")},
        {"EAN-13 too wide", 800,
         [](TMyGraphics& g, const TGPRectF& r) {
             DrawEAN13(g, &White, &Black, Font(), r, QStringLiteral("4006381333931"), {}, false, true);
         },
         QStringLiteral("Feld zu groß\n\rMax. Breite: 74,6 mm")},
        {"EAN-13 wrong check digit", 400,
         [](TMyGraphics& g, const TGPRectF& r) {
             // The first twelve digits weigh 20 + 3 * 23 = 89, which calls for a 1, so the final 2
             // is the only fault.
             DrawEAN13(g, &White, &Black, Font(), r, QStringLiteral("4006381333932"), {}, false, true);
         },
         QStringLiteral("Falscher Code:\n\r\"4006381333932\"")},
        {"EAN-8 too short", 300,
         [](TMyGraphics& g, const TGPRectF& r) { DrawEAN8(g, &White, &Black, Font(), r, QStringLiteral("963850"), true); },
         QStringLiteral("Falscher Code:\n\r\"963850\"")},
        {"UPC-E number system 1", 300,
         [](TMyGraphics& g, const TGPRectF& r) {
             // The check digit 5 is right (3 * 12 + 9 = 45), so it is the leading 1 that gets the
             // code refused.
             DrawUPCE(g, &White, &Black, Font(), r, QStringLiteral("112345000055"), {}, false, false);
         },
         QStringLiteral("Falscher Code:\n\r\"112345000055\"")},
        {"UPC-E no rule", 300,
         [](TMyGraphics& g, const TGPRectF& r) {
             // Leading 0 and check digit 5 are both right (3 * 20 + 25 = 85), but the code has no
             // run of zeros to suppress. That case has its own message.
             DrawUPCE(g, &White, &Black, Font(), r, QStringLiteral("012345678905"), {}, false, false);
         },
         QStringLiteral("Entspricht nicht der UPC-E-Spezifikation:\n\r\"012345678905\"")},
        {"ITF-14 of 13 characters", 600,
         [](TMyGraphics& g, const TGPRectF& r) {
             // A named string, since DrawITF14 can rewrite its argument. Without a ? in last place
             // the thirteen characters are not completed, and the message quotes them as they
             // came.
             QString code = QStringLiteral("1540014128876");
             DrawITF14(g, &White, &Black, Font(), r, code, btITF_14B);
         },
         QStringLiteral("Falscher Code:\n\r\"1540014128876\"")},
        {"GS1-128 with 47 characters", 600,
         [](TMyGraphics& g, const TGPRectF& r) { DrawGS1128(g, &White, &Black, Font(), r, QString(47, u'1')); },
         QStringLiteral("Zu viele Zeichen!\n\rMax. 46 Zeichen")},
        {"GS1-128 with a space", 600,
         [](TMyGraphics& g, const TGPRectF& r) { DrawGS1128(g, &White, &Black, Font(), r, QStringLiteral("0101 23")); },
         QStringLiteral("Leerzeichen sind bei\n\rGS1-128 nicht erlaubt!\n\r\"0101 23\"")},
        {"2 of 5 with a space", 400,
         [](TMyGraphics& g, const TGPRectF& r) { Draw2of5(g, &White, &Black, Font(), r, QStringLiteral("12 34"), false); },
         QStringLiteral("Falsches Zeichen ( ) in:\n\r\"12 34\"")},
        {"Code 128 C with a letter", 400,
         [](TMyGraphics& g, const TGPRectF& r) {
             // The last argument selects code set C, which packs digits in pairs and has no
             // letters.
             DrawCode128(g, &White, &Black, Font(), r, QStringLiteral("12A4"), true);
         },
         QStringLiteral("Falsches Zeichen (A) in:\n\r\"12A4\"")},
        {"Code 39 Extended with a control character", 400,
         [](TMyGraphics& g, const TGPRectF& r) {
             // With the extended flag set, a and b pass, so the tab is the character the message
             // names.
             QString code = QStringLiteral("ab\tc");
             DrawCode39(g, &White, &Black, Font(), r, code, true, false);
         },
         QStringLiteral("Falsches Zeichen (\t) in:\n\r\"ab\tc\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TGPRectF r{50, 50, c.Width, 250};
        // 50 units stay free on every side of r (50 + 250 + 50 = 350 in height), so ink outside
        // the rectangle counts in the comparison too.
        TBitmapCanvas drawn(c.Width + 100, 350, 300), expected(c.Width + 100, 350, 300);
        c.Draw(*drawn.Graphics, r);
        DrawErrorBox(*expected.Graphics, Font(), r, c.Text);
        EXPECT_TRUE(drawn.Pixels() == expected.Pixels());
    }
}

// An add-on of valid length with a wrong character is marked in red beside an intact main symbol,
// while one of invalid length is dropped without a trace.
TEST(BarcodeMessages, BadAddOnIsReplacedInRed)
{
    for (const bool upca : {false, true}) {
        TBitmapCanvas canvas(600, 400, 300);
        const TGPRectF r{50, 50, 500, 300};
        if (upca)
            DrawUPCA(*canvas.Graphics, &White, &Black, Font(), r, QStringLiteral("036000291452"), QStringLiteral("1A"),
                     false, true);
        else
            DrawEAN13(*canvas.Graphics, &White, &Black, Font(), r, QStringLiteral("4006381333931"),
                      QStringLiteral("1A"), false, true);
        // The red check needs the separate colour channels, so it reads the bitmap itself.
        const QImage image = gdip::ImagePixels(*canvas.Bitmap).convertToFormat(QImage::Format_ARGB32);
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Adds 1 for a strongly red pixel. White fails on green and blue, black fails on
                // red.
                red += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
            }
        EXPECT_GT(red, 100) << upca;
        // the main symbol stays readable
        EXPECT_EQ(Decode(canvas.Pixels()).Text, upca ? "036000291452" : "4006381333931");
    }
    // an add-on of three characters is no add-on at all
    TBitmapCanvas with(600, 400, 300), without(600, 400, 300);
    // 40 mm is enough for the main symbol alone. Equal images mean that "123" leaves neither a
    // message nor reserved space.
    const TGPRectF r{50, 50, 400, 300};
    DrawEAN13(*with.Graphics, &White, &Black, Font(), r, QStringLiteral("4006381333931"), QStringLiteral("123"), false,
              true);
    DrawEAN13(*without.Graphics, &White, &Black, Font(), r, QStringLiteral("4006381333931"), {}, false, true);
    EXPECT_TRUE(with.Pixels() == without.Pixels());
}

// A ? in last place stands for the check digit to be computed: 400638133393 weighs 89, so it
// becomes 1, in the bars as well as in the printed digits.
TEST(BarcodeMessages, CheckDigitQuestionMarkDrawsTheSameSymbol)
{
    TBitmapCanvas a(500, 400, 300), b(500, 400, 300);
    const TGPRectF r{50, 50, 400, 300};
    DrawEAN13(*a.Graphics, &White, &Black, Font(), r, QStringLiteral("400638133393?"), {}, false, true);
    DrawEAN13(*b.Graphics, &White, &Black, Font(), r, QStringLiteral("4006381333931"), {}, false, true);
    EXPECT_TRUE(a.Pixels() == b.Pixels());
    // the texts the line under the symbol shows
    TBitmapCanvas c(800, 300, 300);
    // Passed by reference and completed in place: 3 * 25 + 22 = 97 leaves 3 to the next ten.
    QString itf = QStringLiteral("1540014128876?");
    DrawITF14(*c.Graphics, &White, &Black, Font(), {50, 50, 700, 200}, itf, btITF_14A);
    EXPECT_EQ(itf, QStringLiteral("15400141288763"));
    // Here the string is changed twice: the letters become capitals, and the ? becomes the check
    // character of "ABC".
    QString c39 = QStringLiteral("abc?");
    DrawCode39(*c.Graphics, &White, &Black, Font(), {50, 50, 700, 200}, c39, false, false);
    EXPECT_EQ(c39, QStringLiteral("ABCX"));
}

} // namespace BarcodeMessageTest
