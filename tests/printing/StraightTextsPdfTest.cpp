// A page with one field of each kind whose text is drawn straight, printed to PDF: every kind's
// text is text of the page, and the page rasterised looks as the same fields painted as outlines
// into an image.
#include "TextKindsPage.h"

#include "ImageDifference.h"
#include "TestPictures.h"

#include "document/DesignState.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace StraightTextsPdfTest {

namespace {

// Paints one set of fields twice at the same scale and compares the results: first through a
// QPainter into a PDF, then into a bitmap. The command line tools pdftotext and pdftoppm turn the
// PDF back into text and into a PNG, so both must be installed. The PDF is painted in a block of
// its own because the file is complete once painter and writer are gone, and the tools read it
// after that. This resolution serves both targets and pdftoppm, which lets the two images be
// compared pixel by pixel.
constexpr int kDpi = 300;

void Prepare(TMyGraphics& G)
{
    G.SetPageUnit(UnitMillimeter);
    G.SetPageScale(0.1f);
    G.FFaktor = 0.1f;
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    G.SetTextRenderingHint(TextRenderingHintAntiAlias);
}

void PaintAll(TMyGraphics& G, const std::vector<TextKindsPage::TArt>& Arten)
{
    TPaintContext Druck;
    Druck.IsPrinting = true;
    G.SetPaintContext(&Druck);
    for (const TextKindsPage::TArt& A : Arten)
        if (A.Feld)
            A.Feld->Paint(&G);
    // Druck is local, so the graphics must let go of it before the function returns.
    G.SetPaintContext(nullptr);
}

// A program that fails to start, runs past 60 seconds or exits with a non-zero code gives an empty
// string. The caller needs no check of its own: an empty text contains none of the expected words,
// and a missing PNG loads as a 0 x 0 image that the size comparison rejects.
QString Tool(const QString& Program, const QStringList& Arguments)
{
    QProcess P;
    P.start(Program, Arguments);
    if (!P.waitForFinished(60000) || P.exitCode() != 0)
        return {};
    return QString::fromUtf8(P.readAllStandardOutput());
}

class StraightTextsPdf : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitializeGdiPStuff();
        InitializeNWKInfos();
    }
    static void TearDownTestSuite() { FinalizeNWKInfos(); }
};

} // namespace

TEST_F(StraightTextsPdf, EveryKindPrintsItsTextAsTextAndLooksAsItsOutlines)
{
    TextKindsPage::NaehrwerteFuellen();
    const std::vector<TextKindsPage::TArt> Arten = TextKindsPage::Arten();
    QTemporaryDir Dir;
    const QString Pdf = Dir.filePath(QStringLiteral("seite.pdf"));
    {
        QPdfWriter Writer(Pdf);
        Writer.setResolution(kDpi);
        Writer.setPageSize(QPageSize(QSizeF(TextKindsPage::kBreite / 10, TextKindsPage::kHoehe / 10),
                                     QPageSize::Millimeter));
        Writer.setPageMargins(QMarginsF());
        QPainter Painter(&Writer);
        TMyGraphics G(&Painter, kDpi, false);
        Prepare(G);
        PaintAll(G, Arten);
    }
    // The expected texts are written without spaces, as in "Fliesstextfett", since gaps and line
    // breaks in the extracted text depend on the layout. The Unicode option makes no-break spaces
    // match too.
    const QRegularExpression Leer(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    const QString Text = Tool(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")}).remove(Leer);
    for (const TextKindsPage::TArt& A : Arten)
        EXPECT_TRUE(Text.contains(A.Text)) << A.Name << ": " << Text.toStdString();

    // the same fields as outlines into an image
    const int W = int(std::lround(TextKindsPage::kBreite / 254 * kDpi));
    // 2250 / 254 * 300 = 2657.48, so 2657 pixels.
    const int H = int(std::lround(TextKindsPage::kHoehe / 254 * kDpi));
    TGPBitmap Bild(W, H, PixelFormat32bppARGB);
    Bild.SetResolution(kDpi, kDpi);
    {
        TMyGraphics G(&Bild);
        G.Clear(0xFFFFFFFF);
        Prepare(G);
        PaintAll(G, Arten);
    }
    const QImage Gemalt = gdip::ImagePixels(Bild).convertToFormat(QImage::Format_ARGB32);
    const QString Base = Dir.filePath(QStringLiteral("seite"));
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), Pdf, Base});
    const QImage Gedruckt(Base + QStringLiteral(".png"));
    ASSERT_LE(std::abs(Gedruckt.width() - W) + std::abs(Gedruckt.height() - H), 2);
    SaveTestPicture(Gemalt, QStringLiteral("textarten-gemalt"));
    SaveTestPicture(Gedruckt, QStringLiteral("textarten-gedruckt"));
    const TInkComparison Ink = CompareInk(Gedruckt, Gemalt);
    // Two blank images would pass the next check as 0 <= 0.
    EXPECT_GT(Ink.Ink, 20000);
    // as for plain text: the two rasterisers part on a few single pixels at most
    EXPECT_LE(Ink.Astray, Ink.Ink / 2000) << Ink.Astray << " of " << Ink.Ink;
}

} // namespace StraightTextsPdfTest
