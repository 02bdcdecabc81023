// Text and fills on a PDF device: upright solid text goes out as text of an embedded font at the
// places the layout computed, linear gradients and upright bars as the device's own; turned and distorted text
// stays outlines, path gradients pictures. All look like the same drawing painted into an image,
// to one device pixel.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include "ImageDifference.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace GdiPlusPdfTextTest {

namespace {

using TScene = std::function<void(TGPGraphics&)>;

// Page size in millimetres, shared by the PDF and the image so that both come out equally large
// and can be compared pixel by pixel.
constexpr float kWidthMm = 60, kHeightMm = 30;

// Runs a program and returns its standard output as UTF-8. A program that does not start, needs
// more than 60 seconds or ends with a non-zero code gives an empty string, the same as one that
// prints nothing.
QString Tool(const QString& Program, const QStringList& Arguments)
{
    QProcess P;
    P.start(Program, Arguments);
    if (!P.waitForFinished(60000) || P.exitCode() != 0)
        return {};
    return QString::fromUtf8(P.readAllStandardOutput());
}

// Gives the PDF device and the image the same state, so that a scene can be written once in
// millimetres. It has to run before the scene, which draws under these settings.
void Prepare(TGPGraphics& G)
{
    G.SetPageUnit(UnitMillimeter);
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    G.SetTextRenderingHint(TextRenderingHintAntiAlias);
}

// The scene into a PDF page of 60 x 30 mm at dpi.
void PrintScene(const QString& Pdf, int Dpi, const TScene& Scene)
{
    QPdfWriter Writer(Pdf);
    Writer.setResolution(Dpi);
    Writer.setPageSize(QPageSize(QSizeF(kWidthMm, kHeightMm), QPageSize::Millimeter));
    Writer.setPageMargins(QMarginsF());
    // Declared after Writer and so destroyed before it: painting ends while the device still
    // exists.
    TGPGraphics G(&Writer);
    Prepare(G);
    Scene(G);
}

QImage PaintScene(int Dpi, const TScene& Scene)
{
    // At 600 dpi, 60 x 30 mm come to 1417.3 x 708.7 pixels, rounded to 1417 x 709.
    QImage Image(int(std::lround(kWidthMm / 25.4 * Dpi)), int(std::lround(kHeightMm / 25.4 * Dpi)),
                 QImage::Format_ARGB32);
    // QImage keeps its resolution in dots per metre, so 600 dpi becomes 23622. The millimetres of
    // the scene depend on it.
    Image.setDotsPerMeterX(int(std::lround(Dpi / 0.0254)));
    Image.setDotsPerMeterY(int(std::lround(Dpi / 0.0254)));
    // The pixels of a new QImage are undefined; white stands for the paper.
    Image.fill(Qt::white);
    {
        // The inner block ends the painting before the image is returned.
        TGPGraphics G(&Image);
        Prepare(G);
        Scene(G);
    }
    return Image;
}

// Turns the PDF into an image at Dpi. With -singlefile the tool adds just ".png" to the base name,
// without a page number. If it fails there is no such file, and the null image returned has size 0
// x 0, which the size check of the test catches.
QImage Rasterise(const QTemporaryDir& Dir, const QString& Pdf, int Dpi)
{
    const QString Base = Dir.filePath(QStringLiteral("seite"));
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), Pdf, Base});
    return QImage(Base + QStringLiteral(".png"));
}

struct TCase
{
    const char* Name;
    int Dpi;
    TScene Scene;
    QStringList Texts; // what pdftotext finds, in order; none for outlines
    bool Images;       // whether the file holds pictures
};

TEST(GdiPlusPdfText, PrintedTextIsTextOrPictureAndLooksAsPainted)
{
    const TCase Cases[] = {
        {"upright texts with underline and a clip",
         600,
         [](TGPGraphics& G) {
             const TGPSolidBrush Black(0xFF000000);
             const TGPFont Bold(QStringLiteral("Arial"), 11, FontStyleBold);
             const TGPFont Under(QStringLiteral("Arial"), 9, FontStyleUnderline);
             G.DrawString(QStringLiteral("Müller 17"), -1, &Bold, TGPRectF{3, 2, 54, 6}, nullptr, &Black);
             G.DrawString(QStringLiteral("Straße 17 Köln"), -1, &Under, TGPRectF{3, 9, 54, 5}, nullptr,
                          &Black);
             // cut by its box: the lower half of the line stays away
             G.DrawString(QStringLiteral("Abgeschnitten"), -1, &Bold, TGPRectF{3, 18, 54, 2}, nullptr,
                          &Black);
             // The gradient line is shorter than the rectangle, which spans 30 to 58 by 21 to 29,
             // so the fill also covers what lies beyond both ends of the line.
             const TGPLinearGradientBrush Verlauf(TGPPointF{40, 22}, TGPPointF{50, 26}, 0xFF000000, 0xFFFFFFFF);
             G.FillRectangle(&Verlauf, 30.f, 21.f, 28.f, 8.f);
             // Bars 1.3 mm apart that grow from 0.4 to 1.1 mm. A step of 0.1 mm is 2.36 pixels at
             // 600 dpi, so the edges fall on varying fractions of a pixel.
             for (int I = 0; I < 8; ++I)
                 G.FillRectangle(&Black, 3.f + 1.3f * float(I), 22.f, 0.4f + 0.1f * float(I), 6.f);
         },
         // the clipped line is text too
         {QStringLiteral("Müller 17"), QStringLiteral("Straße 17 Köln"), QStringLiteral("Abgeschnitten")},
         false},
        {"turned and distorted text and a path gradient",
         300,
         [](TGPGraphics& G) {
             const TGPSolidBrush Black(0xFF000000);
             const TGPFont Font(QStringLiteral("Arial"), 10);
             TGPGraphicsPath Round;
             Round.AddEllipse(36.f, 4.f, 22.f, 22.f);
             TGPPathGradientBrush Gradient(&Round);
             Gradient.SetCenterColor(0xFF000000);
             const ARGB White = 0xFFFFFFFF;
             int32_t One = 1;
             Gradient.SetSurroundColors(&White, One);
             G.FillPath(&Gradient, &Round);
             TGPGraphicsPath Bent;
             const TGPFontFamily Family(QStringLiteral("Arial"));
             Bent.AddString(QStringLiteral("Schräg"), -1, &Family, FontStyleRegular, 5, TGPPointF{3, 20},
                            nullptr);
             // Maps (x, y) to (x - 0.4y + 8, 0.3x + y): the text origin (3, 20) goes to (3, 20.9).
             const TGPMatrix Shear(1, 0.3f, -0.4f, 1, 8, 0);
             Bent.Transform(&Shear);
             G.FillPath(&Black, &Bent);
             // Set after the two fills, so it moves only the string below. The rotation is applied
             // first and the shift second, which puts the start of the text at (12, 16), rising by
             // 30 degrees.
             G.TranslateTransform(12, 16);
             G.RotateTransform(-30);
             G.DrawString(QStringLiteral("Gedreht"), -1, &Font, TGPPointF{0, 0}, &Black);
         },
         {},
         true},
        {"strings drawn together, as a barcode's digits",
         600,
         [](TGPGraphics& G) {
             const TGPSolidBrush Black(0xFF000000);
             const TGPFont Font(QStringLiteral("Arial"), 10);
             TGPStringFormat Centred(StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
             Centred.SetAlignment(StringAlignmentCenter);
             std::vector<TGPPlacedString> Digits;
             // The boxes are 20 mm wide and overlap, but their centres lie at 4, 6.2 and so on up
             // to 15 mm. Centred in them, the digits stand side by side and are read back as one
             // word.
             for (int I = 0; I < 6; ++I)
                 Digits.push_back({QString::number(I + 4), TGPRectF{2.2f * float(I) - 6, 4, 20, 6}});
             G.DrawStrings(Digits, &Font, &Centred, &Black);
             // a string cut by its box draws the whole call one by one
             TGPStringFormat Cut;
             // A 10 point font is about 3.5 mm high, so the box of 6 mm holds its string and the
             // one of 2 mm cuts it.
             G.DrawStrings({{QStringLiteral("Oben"), TGPRectF{3, 14, 30, 6}},
                            {QStringLiteral("Unten"), TGPRectF{3, 21, 30, 2}}},
                           &Font, &Cut, &Black);
         },
         {QStringLiteral("456789"), QStringLiteral("Oben"), QStringLiteral("Unten")},
         false},
    };
    for (const TCase& C : Cases) {
        // A fresh directory per case, so that no PDF or PNG of an earlier scene can be taken for
        // the current one.
        QTemporaryDir Dir;
        const QString Pdf = Dir.filePath(QStringLiteral("t.pdf"));
        PrintScene(Pdf, C.Dpi, C.Scene);
        // The tool ends a page with a form feed, which is not an empty part; the filter for a
        // non-blank character drops it.
        const QStringList Found = Tool(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .filter(QRegularExpression(QStringLiteral("\\S")));
        EXPECT_EQ(Found, C.Texts) << C.Name;
        QFile File(Pdf);
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        // Searched as raw bytes, so the match depends on this exact spelling with its single
        // space.
        EXPECT_EQ(File.readAll().contains("/Subtype /Image"), C.Images) << C.Name;
        const QImage Printed = Rasterise(Dir, Pdf, C.Dpi);
        const QImage Painted = PaintScene(C.Dpi, C.Scene);
        // Allows for different rounding of the page size. It is an assertion because images of
        // different sizes are not worth comparing; a failure ends the test with the remaining
        // cases.
        ASSERT_LE(std::abs(Printed.width() - Painted.width()) + std::abs(Printed.height() - Painted.height()), 2)
            << C.Name;
        const TInkComparison Ink = CompareInk(Printed, Painted);
        // Two blank pages would agree perfectly, so a minimum of ink is required. It also keeps
        // the limit of the next check at one or more.
        EXPECT_GT(Ink.Ink, 2000) << C.Name;
        // the two rasterisers part on a few single pixels at most
        EXPECT_LE(Ink.Astray, Ink.Ink / 2000) << C.Name;
    }
}

} // namespace

} // namespace GdiPlusPdfTextTest
