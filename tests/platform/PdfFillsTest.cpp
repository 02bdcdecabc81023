// The PDF writer's fills, pictures and font names: hatches and textures are tiling patterns and
// gradients shadings that look as the drawing layer paints them; a JPEG drawn as it is keeps its
// file's bytes; subset tags follow the glyphs; every file passes qpdf's check.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/print/PdfWriter.h"

#include "ImageDifference.h"
#include "PdfStreams.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

#include <functional>

namespace PdfFillsTest {

namespace {

using TScene = std::function<void(TGPGraphics&)>;

int Tool(const QString& Program, const QStringList& Arguments, QString* Out = nullptr)
{
    QProcess P;
    P.start(Program, Arguments);
    if (!P.waitForFinished(60000))
        return -1;
    if (Out)
        *Out = QString::fromUtf8(P.readAllStandardOutput() + P.readAllStandardError());
    return P.exitCode();
}

// qpdf's check passes without a warning.
void ExpectQpdfClean(const QString& Pdf)
{
    QString Out;
    EXPECT_EQ(Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf}, &Out), 0) << Out.toStdString();
    EXPECT_FALSE(Out.contains(QStringLiteral("WARNING"))) << Out.toStdString();
}

const QPageLayout& Page()
{
    static const QPageLayout Layout(QPageSize(QSizeF(60, 30), QPageSize::Millimeter), QPageLayout::Portrait,
                                    QMarginsF(), QPageLayout::Millimeter, QMarginsF());
    return Layout;
}

void Prepare(TGPGraphics& G)
{
    G.SetPageUnit(UnitMillimeter);
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    G.SetTextRenderingHint(TextRenderingHintAntiAlias);
}

// The scene printed at Dpi, once per page.
bool Print(const QString& Pdf, const TScene& Scene, int Dpi = 600, int Pages = 1)
{
    TPdfWriter Writer(Pdf, Page(), Dpi, QStringLiteral("Füllungen"));
    if (!Writer.IsOpen())
        return false;
    for (int I = 0; I < Pages; ++I) {
        if (I > 0 && !Writer.NewPage())
            return false;
        TGPGraphics G(&Writer);
        Prepare(G);
        Scene(G);
    }
    return Writer.Finish();
}

// The same through the toolkit's own PDF writer.
void PrintTheirs(const QString& Pdf, const TScene& Scene, int Dpi)
{
    QPdfWriter Writer(Pdf);
    Writer.setResolution(Dpi);
    Writer.setPageLayout(Page());
    TGPGraphics G(&Writer);
    Prepare(G);
    Scene(G);
}

QImage Rasterise(const QString& Pdf)
{
    const QString Base = Pdf.chopped(4);
    if (Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), Pdf, Base}) != 0)
        return {};
    return QImage(Base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QByteArray FileBytes(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// The drawing layer's own picture of the scene at 300 dpi on white.
QImage Painted(const QSize& Size, const TScene& Scene)
{
    QImage Image(Size, QImage::Format_RGB32);
    Image.setDotsPerMeterX(int(std::lround(300 / 0.0254)));
    Image.setDotsPerMeterY(int(std::lround(300 / 0.0254)));
    Image.fill(Qt::white);
    TGPGraphics G(&Image);
    Prepare(G);
    Scene(G);
    return Image;
}

// The streams of the file whose dictionary holds Needle, as stored.
QList<QByteArray> StreamsWith(const QByteArray& Data, const QByteArray& Needle)
{
    QList<QByteArray> Found;
    for (qsizetype At = 0; (At = Data.indexOf(">>\nstream\n", At)) >= 0;) {
        At += 3;
        const QByteArray Head = Data.mid(Data.lastIndexOf("<<", At), At - Data.lastIndexOf("<<", At));
        const qsizetype Length = Head.indexOf("/Length ");
        At += 7;
        const qsizetype Size = Length >= 0 ? Head.mid(Length + 8).split(' ').first().toLongLong() : 0;
        if (Head.contains(Needle))
            Found.append(Data.mid(At, Size));
        At += Size;
    }
    return Found;
}

QImage Stripes(int W, int H)
{
    QImage Tile(W, H, QImage::Format_ARGB32);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            Tile.setPixel(X, Y, qRgba(40 * X % 256, 255 - 30 * Y % 256, 60 + (X * Y) % 150, 255));
    return Tile;
}

} // namespace

// Each kind of fill, printed at 300 dpi and rasterised at 300 dpi, looks as the drawing layer's own
// picture; the page fills it with a pattern or a shading and draws no picture for it.
TEST(PdfFills, HatchesTexturesAndGradientsAreVectorsThatLookAsPainted)
{
    const QImage Picture = Stripes(9, 7);
    const struct
    {
        const char* Name;
        TScene Scene;
        const char* Operator; // the page's paint of the fill
    } Cases[] = {
        {"hatch",
         [](TGPGraphics& G) {
             const TGPHatchBrush Hatch(HatchStyleDiagonalCross, 0xFF000080, 0xFFFFFFE0);
             G.FillRectangle(&Hatch, 3.f, 3.f, 50.f, 22.f);
         },
         " scn\n"},
        {"translucent hatch over ink",
         [](TGPGraphics& G) {
             const TGPSolidBrush Red(0xFFC00000);
             G.FillRectangle(&Red, 10.f, 5.f, 20.f, 20.f);
             const TGPHatchBrush Hatch(HatchStyleWideUpwardDiagonal, 0xC0000000, 0x4000FF00);
             G.FillEllipse(&Hatch, 3.f, 3.f, 50.f, 22.f);
         },
         " scn\n"},
        {"texture moved and scaled",
         [&](TGPGraphics& G) {
             TGPTextureBrush Texture(Picture);
             Texture.ScaleTransform(0.6f, 0.6f);
             Texture.TranslateTransform(1.3f, 0.7f);
             G.FillRectangle(&Texture, 3.f, 3.f, 50.f, 22.f);
         },
         " scn\n"},
        {"gradient with transparent stops over ink",
         [](TGPGraphics& G) {
             const TGPSolidBrush Blue(0xFF0000C0);
             G.FillRectangle(&Blue, 20.f, 2.f, 10.f, 26.f);
             const TGPLinearGradientBrush Fade(TGPPointF{5, 0}, TGPPointF{50, 0}, 0xFFE00000, 0x2000E000);
             G.FillRectangle(&Fade, 3.f, 3.f, 50.f, 22.f);
         },
         " sh\n"},
        {"opaque gradient, mirrored",
         [](TGPGraphics& G) {
             TGPLinearGradientBrush Tiled(TGPPointF{5, 3}, TGPPointF{14, 9}, 0xFF000000, 0xFFFFFFFF);
             Tiled.SetWrapMode(WrapModeTileFlipX);
             G.FillRectangle(&Tiled, 3.f, 3.f, 50.f, 22.f);
         },
         " sh\n"},
    };
    QTemporaryDir Dir;
    for (const auto& C : Cases) {
        const QString Pdf = Dir.filePath(QStringLiteral("fill.pdf"));
        ASSERT_TRUE(Print(Pdf, C.Scene, 300)) << C.Name;
        ExpectQpdfClean(Pdf);
        const QImage Shown = Rasterise(Pdf);
        ASSERT_FALSE(Shown.isNull()) << C.Name;
        const QString Qts = Dir.filePath(QStringLiteral("qt.pdf"));
        PrintTheirs(Qts, C.Scene, 300);
        if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES"))
            QFile::copy(Qts, QStringLiteral("qt-%1.pdf").arg(QString::fromUtf8(C.Name).replace(u' ', u'_')));
        const QImage Toolkits = Rasterise(Qts);
        ASSERT_EQ(Toolkits.size(), Shown.size()) << C.Name;
        const QImage Own = Painted(Shown.size(), C.Scene);
        if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES")) {
            Shown.save(QStringLiteral("pdffill-%1-pdf.png").arg(QString::fromUtf8(C.Name).replace(u' ', u'_')));
            Own.save(QStringLiteral("pdffill-%1-own.png").arg(QString::fromUtf8(C.Name).replace(u' ', u'_')));
            QFile::copy(Pdf, QStringLiteral("pdffill-%1.pdf").arg(QString::fromUtf8(C.Name).replace(u' ', u'_')));
        }
        // as near to the drawing layer's picture as the toolkit's file, and near it at all
        const double Mine = MeanGreyDifference(Shown, Own), Theirs = MeanGreyDifference(Toolkits, Own);
        EXPECT_LE(Mine, Theirs + 0.5) << C.Name << ": toolkit's " << Theirs;
        const QByteArray Operators = PdfPageOperators(Pdf);
        EXPECT_TRUE(Operators.contains(C.Operator)) << C.Name;
        EXPECT_FALSE(Operators.contains(" Do\n")) << C.Name;
    }
}

// One hatch on many labels and pages is one pattern, a texture one for each place; their tiles'
// pictures are in the patterns, once.
TEST(PdfFills, AFillUsedOnEveryLabelIsOnePatternObject)
{
    const QImage Picture = Stripes(40, 30);
    const auto Labels = [&](TGPGraphics& G) {
        for (int I = 0; I < 3; ++I) {
            const TGPHatchBrush Hatch(HatchStyleForwardDiagonal, 0xFF000000, 0xFFFFFFFF);
            G.FillRectangle(&Hatch, 2.f + 19.f * float(I), 2.f, 17.f, 12.f);
            // a brush of its own each time, anchored to its label
            TGPTextureBrush Texture(Picture);
            Texture.TranslateTransform(2.f + 19.f * float(I), 16.f);
            Texture.ScaleTransform(0.1f, 0.1f);
            G.FillRectangle(&Texture, 2.f + 19.f * float(I), 16.f, 17.f, 12.f);
        }
    };
    QTemporaryDir Dir;
    const QString Pdf = Dir.filePath(QStringLiteral("labels.pdf"));
    ASSERT_TRUE(Print(Pdf, Labels, 600, 3));
    ExpectQpdfClean(Pdf);
    const QByteArray Data = FileBytes(Pdf);
    // the hatch once, the texture once per place of its label; each tile's picture once
    EXPECT_EQ(Data.count("/PatternType 1"), 1 + 3);
    EXPECT_EQ(Data.count("/Subtype /Image"), 2);
}

// A JPEG picture drawn as it is (also through a whole copy) is the file's bytes, once; a changed
// one, a part of one or one through a colour matrix is not.
TEST(PdfFills, AJpegDrawnAsItIsKeepsTheFilesBytes)
{
    QTemporaryDir Dir;
    const QString Jpeg = Dir.filePath(QStringLiteral("foto.jpg"));
    QImage Photo(160, 120, QImage::Format_RGB32);
    for (int Y = 0; Y < 120; ++Y)
        for (int X = 0; X < 160; ++X)
            Photo.setPixel(X, Y, qRgb(X * 255 / 160, Y * 255 / 120, (X ^ Y) & 0xFF));
    ASSERT_TRUE(Photo.save(Jpeg, "JPG", 85));
    const QByteArray FileData = FileBytes(Jpeg);

    TColorMatrix Grey;
    for (int I = 0; I < 3; ++I)
        for (int K = 0; K < 3; ++K)
            Grey.M[I][K] = 1.f / 3;
    Grey.M[3][3] = Grey.M[4][4] = 1;
    const struct
    {
        const char* Name;
        std::function<void(TGPGraphics&, TGPBitmap&)> Draw;
        int Jpegs;  // images that are the file
        int Images; // image objects, the picture drawn on two pages
    } Cases[] = {
        {"as it is, twice",
         [](TGPGraphics& G, TGPBitmap& B) {
             G.DrawImage(&B, TGPRectF{2, 2, 24, 18});
             G.DrawImage(&B, TGPRectF{30, 2, 24, 18});
         },
         1, 1},
        {"a whole copy in 32 bits",
         [](TGPGraphics& G, TGPBitmap& B) {
             std::unique_ptr<TGPBitmap> Copy(B.Clone(0, 0, 160, 120, PixelFormat32bppARGB));
             G.DrawImage(Copy.get(), TGPRectF{2, 2, 24, 18});
         },
         1, 1},
        {"a pixel changed",
         [](TGPGraphics& G, TGPBitmap& B) {
             std::unique_ptr<TGPBitmap> Copy(B.Clone(0, 0, 160, 120, PixelFormat32bppARGB));
             Copy->SetPixel(3, 3, 0xFFFF0000);
             G.DrawImage(Copy.get(), TGPRectF{2, 2, 24, 18});
         },
         0, 2},
        {"a part",
         [](TGPGraphics& G, TGPBitmap& B) { G.DrawImage(&B, TGPRectF{2, 2, 24, 18}, 10, 10, 80, 60, UnitPixel); },
         0, 1},
        {"through a colour matrix",
         [&](TGPGraphics& G, TGPBitmap& B) {
             TGPImageAttributes Attributes;
             Attributes.SetColorMatrix(Grey);
             G.DrawImage(&B, TGPRectF{2, 2, 24, 18}, 0, 0, 160, 120, UnitPixel, &Attributes);
         },
         0, 2},
    };
    for (const auto& C : Cases) {
        TGPBitmap Bitmap(Jpeg);
        ASSERT_EQ(Bitmap.GetLastStatus(), Ok);
        const QString Pdf = Dir.filePath(QStringLiteral("foto.pdf"));
        ASSERT_TRUE(Print(Pdf, [&](TGPGraphics& G) { C.Draw(G, Bitmap); }, 600, 2)) << C.Name;
        ExpectQpdfClean(Pdf);
        const QByteArray Data = FileBytes(Pdf);
        const QList<QByteArray> Dct = StreamsWith(Data, "/DCTDecode");
        EXPECT_EQ(Dct.size(), C.Jpegs) << C.Name;
        for (const QByteArray& Stream : Dct) {
            EXPECT_TRUE(Stream == FileData) << C.Name;
        }
        EXPECT_EQ(Data.count("/Subtype /Image"), C.Images) << C.Name;
        if (C.Jpegs) {
            EXPECT_LT(Data.size(), FileData.size() + 4000) << C.Name;
        }
    }
}

// Subset tags: two glyph sets of one face, two tags; one text printed twice, one tag; the file
// names its title and the program.
TEST(PdfFills, SubsetTagsFollowTheGlyphsAndTheFileNamesTheProgram)
{
    QTemporaryDir Dir;
    const auto Tag = [&](const QString& Text, const QString& Name) {
        const QString Pdf = Dir.filePath(Name);
        EXPECT_TRUE(Print(Pdf, [&](TGPGraphics& G) {
            const TGPFont Font(QStringLiteral("Arial"), 11);
            const TGPSolidBrush Black(0xFF000000);
            G.DrawString(Text, -1, &Font, TGPRectF{3, 3, 50, 8}, nullptr, &Black);
        }));
        ExpectQpdfClean(Pdf);
        const QRegularExpressionMatch M =
            QRegularExpression(QStringLiteral("/FontName /([A-Z]{6})\\+")).match(QString::fromLatin1(FileBytes(Pdf)));
        return M.hasMatch() ? M.captured(1) : QString();
    };
    const QString First = Tag(QStringLiteral("Müller"), QStringLiteral("a.pdf"));
    ASSERT_FALSE(First.isEmpty());
    EXPECT_EQ(Tag(QStringLiteral("Müller"), QStringLiteral("b.pdf")), First);
    EXPECT_NE(Tag(QStringLiteral("Straße"), QStringLiteral("c.pdf")), First);

    QString Info;
    ASSERT_EQ(Tool(QStringLiteral("pdfinfo"), {Dir.filePath(QStringLiteral("a.pdf"))}, &Info), 0);
    EXPECT_TRUE(Info.contains(QRegularExpression(QStringLiteral("Title:\\s+Füllungen\\n")))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression(QStringLiteral("Producer:\\s+Qor5 \\d")))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Qor5_Main \\d")))) << Info.toStdString();
}

} // namespace PdfFillsTest
