// The own symbols drawn into bitmaps and printed into PDF files at printer resolutions, read back
// by zxing-cpp and zbarimg, and checked for bars on whole dots.
#include "BarcodeTestSupport.h"

#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

#include <algorithm>
#include <functional>

namespace BarcodeDecodeTest {

using namespace BarcodeTest;

namespace {

using TDraw = std::function<void(TMyGraphics&, const TGPRectF&)>;

// One symbol with its size, its drawing call and the expected readings. The table fills it by
// position, so the order of the members matters. Text is what a reader returns and can differ from
// the input, for example by an added check digit. A Module of 0 leaves out the whole-dot check.
struct TOwnCase
{
    const char* Name;
    float Width, Height;
    TDraw Draw;
    const char* Text;
    const char* Id;
    double Module;       // the module width the symbol is laid out with, tenths of a millimetre
    const char* Zbar;    // what zbarimg reports, or nullptr where it does not read the kind
    bool AddOn = false;
};

const TGPSolidBrush White(0xFFFFFFFF);
const TGPSolidBrush Black(0xFF000000);

const TGPFontInfo& Font()
{
    // Built on the first call, and the same object is then handed to every drawing.
    static const TGPFontInfo font(QStringLiteral("Arial"), 8, 0xFF000000);
    return font;
}

// The table lives as long as the program, so references into it stay valid. The zoom test takes
// entry 0 and relies on it being the EAN-13 with 95 modules.
const std::vector<TOwnCase>& OwnCases()
{
    static const std::vector<TOwnCase> cases = {
        {"EAN-13", 372.9f, 260,
         [](TMyGraphics& g, const TGPRectF& r) {
             // The question mark is replaced by the check digit: the weighted sum of the twelve
             // digits is 89, so 1 completes it to 90. The module is 3.3, as 313.5 is the width
             // less 29.7 on each side.
             DrawEAN13(g, &White, &Black, Font(), r, QStringLiteral("400638133393?"), {}, false, true);
         },
         "4006381333931", "]E0", 313.5 / 95, "EAN-13:4006381333931"},
        {"EAN-13 + 2", 450, 300,
         [](TMyGraphics& g, const TGPRectF& r) {
             // The 115 modules are 95 for the main symbol and 20 for the two-digit add-on. The
             // side margins grow with the width, by 450 / 372.9.
             DrawEAN13(g, &White, &Black, Font(), r, QStringLiteral("4006381333931"), QStringLiteral("12"), false,
                       true);
         },
         "4006381333931 12", "]E3", (450 - (36.3 + 2 * 23.1) * 450 / 372.9) / 115,
         nullptr, true},
        {"EAN-8", 267.3f, 213,
         [](TMyGraphics& g, const TGPRectF& r) {
             DrawEAN8(g, &White, &Black, Font(), r, QStringLiteral("9638507?"), true);
         },
         "96385074", "]E4", (267.3 - 2 * 23.1) / 67, "EAN-8:96385074"},
        {"UPC-A", 372.9f, 260,
         [](TMyGraphics& g, const TGPRectF& r) {
             // A UPC-A is an EAN-13 with a leading zero, which is why zbarimg reports thirteen
             // digits.
             DrawUPCA(g, &White, &Black, Font(), r, QStringLiteral("036000291452"), {}, false, false);
         },
         "036000291452", "]E0", (372.9 - 2 * 29.7) / 95, "EAN-13:0036000291452"},
        {"UPC-E", 300, 260,
         [](TMyGraphics& g, const TGPRectF& r) {
             // The twelve digits go in and the short form comes out: 012000003455 is read as
             // 01234505. zbarimg expands it again and adds the leading zero.
             DrawUPCE(g, &White, &Black, Font(), r, QStringLiteral("012000003455"), {}, false, false);
         },
         "01234505", "]E0", (300 - 2 * 29.7) / 51, "EAN-13:0012000003455"},
        {"2 of 5 Interleaved", 300, 150,
         [](TMyGraphics& g, const TGPRectF& r) {
             // This code stores digits in pairs, so the five digits get a leading zero. Three
             // pairs of 18 modules plus 9 for start and stop make 63.
             Draw2of5(g, &White, &Black, Font(), r, QStringLiteral("12345"), true);
         },
         "012345", "]I0", 300.0 / 63, "I2/5:012345"},
        {"ITF-14", 700, 200,
         [](TMyGraphics& g, const TGPRectF& r) {
             QString code = QStringLiteral("1540014128876?");
             DrawITF14(g, &White, &Black, Font(), r, code, btITF_14A);
         },
         "15400141288763", "]I1", (700 - 20 * 700 / 215.0) / 135, "I2/5:15400141288763"},
        {"ITF-14 bearer bars", 700, 200,
         [](TMyGraphics& g, const TGPRectF& r) {
             QString code = QStringLiteral("15400141288763");
             // With neither a module width nor a zbarimg reading, this case is checked through
             // Decode alone.
             DrawITF14(g, &White, &Black, Font(), r, code, btITF_14C);
         },
         "15400141288763", "]I1", 0, nullptr},
        {"Code 39", 500, 150,
         [](TMyGraphics& g, const TGPRectF& r) {
             // Lower case comes back as capitals. Seven characters plus start and stop make nine
             // of 16 modules each, less the gap after the last one.
             QString code = QStringLiteral("code-39");
             DrawCode39(g, &White, &Black, Font(), r, code, false, false);
         },
         "CODE-39", "]A0", 500.0 / (16 * 9 - 1), "CODE-39:CODE-39"},
        {"Code 128 B", 500, 150,
         [](TMyGraphics& g, const TGPRectF& r) {
             // Start, nine characters and check character are eleven of 11 modules each. The 33
             // holds the 13-module stop and 20 more.
             DrawCode128(g, &White, &Black, Font(), r, QStringLiteral("Etikett 1"), false);
         },
         "Etikett 1", "]C0", 500.0 / (11 * 11 + 33), "CODE-128:Etikett 1"},
        {"Code 128 C", 400, 150,
         [](TMyGraphics& g, const TGPRectF& r) {
             DrawCode128(g, &White, &Black, Font(), r, QStringLiteral("12345"), true);
         },
         "012345", "]C0", 400.0 / (11 * 5 + 33), "CODE-128:012345"},
        {"GS1-128", 600, 150,
         [](TMyGraphics& g, const TGPRectF& r) {
             // The identifier ends in 1 instead of 0, which marks the data as GS1 and tells it
             // from plain Code 128.
             DrawGS1128(g, &White, &Black, Font(), r, QStringLiteral("0104012345123456"));
         },
         "0104012345123456", "]C1", 600.0 / (11 * 12 + 33), nullptr},
    };
    return cases;
}

// Paper around every symbol, in tenths of a millimetre. The row calculations and the cut-outs from
// the PDF page count on it too.
constexpr float Margin = 60;

// Every pixel of the row between the first and the last dark one is ink or paper, and every bar
// and space is a whole multiple of the module's dots.
void ExpectWholeDots(const QImage& Image, int Row, int ModuleDots, int Tolerance)
{
    // Reads one byte per pixel, so the image must be 8-bit grey and the row must lie inside it.
    const uchar* line = Image.constScanLine(Row);
    int first = -1, last = -1;
    for (int x = 0; x < Image.width(); ++x)
        if (line[x] < 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    ASSERT_GE(first, 0) << "no bars on row " << Row;
    int runStart = first, smallest = 1 << 30;
    // Runs one step past the last dark pixel to close the final bar. The brightness is not read
    // there, as that column may lie outside the image.
    for (int x = first; x <= last + 1; ++x) {
        if (x <= last) {
            const int v = line[x];
            ASSERT_TRUE(v <= Tolerance || v >= 255 - Tolerance) << "column " << x << " partly inked: " << v;
        }
        if (x == last + 1 || (line[x] < 128) != (line[runStart] < 128)) {
            const int run = x - runStart;
            // With 3 dots per module, runs of 3, 6 or 9 pass, while a run of 7 leaves a remainder
            // of 1 and fails.
            EXPECT_EQ(run % ModuleDots, 0) << "run of " << run << " dots at " << runStart;
            smallest = std::min(smallest, run);
            runStart = x;
        }
    }
    // The multiples alone would also accept a symbol drawn twice too wide, so the narrowest run
    // must be exactly one module.
    EXPECT_EQ(smallest, ModuleDots);
}

QImage DrawOwn(const TOwnCase& c, float Dpi, const std::function<void(TMyGraphics&)>& Prepare = {})
{
    TBitmapCanvas canvas(c.Width + 2 * Margin, c.Height + 2 * Margin, Dpi);
    // Prepare sets a transformation, so it has to run before anything is drawn.
    if (Prepare)
        Prepare(*canvas.Graphics);
    c.Draw(*canvas.Graphics, TGPRectF{Margin, Margin, c.Width, c.Height});
    return canvas.Pixels();
}

// Returns what the tool prints, without the line end. If it finds nothing the result is empty and
// matches none of the expected readings.
std::string Zbar(const QString& File)
{
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), File});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toStdString();
}

int ModuleDots(double Module, float Dpi)
{
    // An inch is 254 tenths of a millimetre. A module of 3.3 at 203 dpi is 2.64 dots and becomes
    // 2; at 600 dpi it is 7.8 and becomes 7. The small addend keeps a product just under a whole
    // number from losing a dot.
    return int(std::floor(Module * Dpi / 254 + 1e-6));
}

} // namespace

TEST(BarcodeDecode, OwnSymbolsFromBitmaps)
{
    // Checked first, because without the tool every zbarimg comparison would fail as if the
    // symbols were unreadable.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty());
    QTemporaryDir dir;
    std::vector<QImage> at203;
    for (const float dpi : {203.f, 300.f, 600.f})
        for (const TOwnCase& c : OwnCases()) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(int(dpi)) + " dpi");
            const QImage image = DrawOwn(c, dpi);
            if (dpi == 203.f)
                at203.push_back(image);
            const TDecoded d = Decode(image, c.AddOn);
            EXPECT_TRUE(d.Valid);
            EXPECT_EQ(d.Text, c.Text);
            EXPECT_EQ(d.Id, c.Id);
            if (c.Zbar) {
                const QString file = dir.filePath(QStringLiteral("%1.png").arg(c.Name));
                image.save(file);
                EXPECT_EQ(Zbar(file), c.Zbar);
            }
            // The row lies 40 percent down the symbol, away from its upper and lower edges. For
            // the first case at 203 dpi it is (60 + 104) * 203 / 254, so row 131.
            if (c.Module > 0)
                ExpectWholeDots(image, int((Margin + c.Height * 0.4f) * dpi / 254), ModuleDots(c.Module, dpi), 8);
        }
    // QOR_OWN_RASTER names a PNG file for the 203-dpi symbols, one below the other
    const QByteArray file = qgetenv("QOR_OWN_RASTER");
    if (!file.isEmpty()) {
        int w = 0, h = 0;
        for (const QImage& i : at203) {
            w = std::max(w, i.width());
            h += i.height();
        }
        QImage sheet(w, h, QImage::Format_Grayscale8);
        sheet.fill(255);
        QPainter p(&sheet);
        int y = 0;
        for (const QImage& i : at203) {
            p.drawImage(0, y, i);
            y += i.height();
        }
        // The painter is still in scope, so it is ended here before the image is saved.
        p.end();
        EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(file)));
    }
}

TEST(BarcodeDecode, WholeDotsTurnedAndAtFractionalPositions)
{
    for (const float dpi : {203.f, 600.f})
        for (const TOwnCase& c : OwnCases()) {
            if (c.Module <= 0)
                continue;
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(int(dpi)) + " dpi");
            const float side = c.Width + 2 * Margin;
            // At 203 dpi the shift of 0.37 is about 0.3 dots, so bars placed without regard to the
            // dots would leave partly inked columns.
            const QImage shifted = DrawOwn(c, dpi, [](TMyGraphics& g) { g.TranslateTransform(0.37f, 0.61f); });
            ExpectWholeDots(shifted, int((Margin + c.Height * 0.4f) * dpi / 254), ModuleDots(c.Module, dpi), 8);
            // turned by 90 degrees about the canvas centre, then turned back without resampling
            TBitmapCanvas canvas(side, side, dpi);
            // The last transformation set acts first: the centre moves to the origin, the symbol
            // turns, and then it moves back. The canvas is square because the symbol's width now
            // runs downwards.
            canvas.Graphics->TranslateTransform(side / 2 + 0.23f, side / 2);
            canvas.Graphics->RotateTransform(90);
            canvas.Graphics->TranslateTransform(-side / 2, -side / 2);
            c.Draw(*canvas.Graphics, TGPRectF{Margin, Margin, c.Width, c.Height});
            // Once turned back, the symbol's top lies at the margin again, so the same row formula
            // applies.
            const QImage back = canvas.Pixels().transformed(QTransform().rotate(-90));
            EXPECT_TRUE(Decode(back, c.AddOn).Valid);
            ExpectWholeDots(back, int((Margin + c.Height * 0.4f) * dpi / 254), ModuleDots(c.Module, dpi), 8);
        }
}

TEST(BarcodeDecode, ZoomedOutBelowOneDotKeepsTheGeometry)
{
    // 0.1 mm modules at 96 dpi: less than one dot per module, the module widths stay unsnapped
    const TOwnCase& ean = OwnCases()[0];
    TBitmapCanvas canvas(ean.Width + 2 * Margin, ean.Height + 2 * Margin, 96);
    canvas.Graphics->ScaleTransform(0.3f, 0.3f);
    // The scaled module is 0.99 tenths, about 0.37 dots at 96 dpi. Rounding down would give zero
    // width, so the module must come back unchanged.
    const TDotRun run = SnapToDots(*canvas.Graphics, true, 100, 100, 3.3, 95);
    EXPECT_FALSE(run.Snapped);
    EXPECT_DOUBLE_EQ(run.Module, 3.3);
    // and an angle that is not a right angle
    canvas.Graphics->RotateTransform(30);
    // A module of 30 would cover about 3.4 dots here, so its size is no obstacle and the angle
    // alone must prevent the snapping.
    EXPECT_FALSE(SnapToDots(*canvas.Graphics, true, 100, 100, 30, 95).Snapped);
}

TEST(BarcodeDecode, OwnSymbolsPrintedToPdf)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty());
    QTemporaryDir dir;
    for (const int dpi : {203, 300, 600}) {
        const QString pdf = dir.filePath(QStringLiteral("symbole-%1.pdf").arg(dpi));
        auto backend = std::make_unique<TPdfFilePrinter>(pdf);
        // The resolution is set before the move, as the printer owns the backend afterwards and
        // this pointer is empty.
        backend->SetResolution(dpi);
        TPrinter printer(std::move(backend));
        printer.SetScaling(cscMM10);
        printer.BeginDoc(QStringLiteral("Strichcodes"), false);
        // two columns on the page
        std::vector<TGPPointF> places;
        {
            // The block destroys the graphics object before EndDoc is called.
            const std::unique_ptr<TMyGraphics> pg = CreatePrinterGraphics(&printer, false);
            TMyGraphics& g = *pg;
            g.SetPageScale(0.1f);
            g.FFaktor = 0.1f;
            // Holds the next free height for each column. Even cases go left and odd ones right;
            // the third starts at 100 + 260 + 120 = 480.
            float y[2] = {100, 100};
            for (size_t i = 0; i < OwnCases().size(); ++i) {
                const TOwnCase& c = OwnCases()[i];
                places.push_back({100.0f + 1000 * (i % 2), y[i % 2]});
                c.Draw(g, TGPRectF{places.back().X, places.back().Y, c.Width, c.Height});
                y[i % 2] += c.Height + 2 * Margin;
            }
        }
        printer.EndDoc();
        for (size_t i = 0; i < OwnCases().size(); ++i) {
            const TOwnCase& c = OwnCases()[i];
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(dpi) + " dpi");
            // Converts page positions to dots, rounding down. Each cut-out holds one symbol with
            // its margin, so Decode cannot pick up a neighbour.
            const auto px = [&](float v) { return QString::number(int(v * dpi / 254)); };
            const QString out = dir.filePath(QStringLiteral("raster-%1-%2").arg(dpi).arg(i));
            QProcess p;
            p.start(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), QStringLiteral("-x"), px(places[i].X - Margin), QStringLiteral("-y"),
                     px(places[i].Y - Margin), QStringLiteral("-W"), px(c.Width + 2 * Margin), QStringLiteral("-H"),
                     px(c.Height + 2 * Margin), pdf, out});
            ASSERT_TRUE(p.waitForFinished(60000));
            const QImage image = QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
            ASSERT_FALSE(image.isNull());
            const TDecoded d = Decode(image, c.AddOn);
            EXPECT_EQ(d.Text, c.Text);
            EXPECT_EQ(d.Id, c.Id);
            // The row is taken as a share of the actual image height, since the cut-out was
            // rounded to whole dots.
            if (c.Module > 0)
                ExpectWholeDots(image, int(image.height() * (Margin + c.Height * 0.4f) / (c.Height + 2 * Margin)),
                                ModuleDots(c.Module, float(dpi)), 8);
        }
    }
}

} // namespace BarcodeDecodeTest
