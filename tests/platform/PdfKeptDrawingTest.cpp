// A drawing kept once per file as a form and placed by each label's mapping shows as if drawn anew
// there: moved, turned, mirrored, within the label's clip, and within a clip cut short at the sheet's
// edge; a form serves only places of its own clip and turn.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/print/PdfWriter.h"
#include "ImageDifference.h"
#include "PdfStreams.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace PdfKeptDrawingTest {

namespace {

// Labels of 30 x 20 mm on a page of 120 x 70 mm: where each lies and how it is turned; Cut ends
// its clip short at that x of an upright label (0: the whole label). Labels of one turn lie whole
// hatch cells of the device apart (8 dots, 0.3386 mm at 600 dpi), so that an upright hatch, laid
// from the device's origin, falls on each alike.
constexpr float Cells = 100 * 8 * 25.4f / 600;
struct TPlace
{
    float X, Y, Angle;
    bool Mirror;
    float Cut;
};
const TPlace Places[] = {
    {5, 5, 0, false, 0}, {5 + Cells, 5, 0, false, 0}, {5 + 2 * Cells, 5, 0, false, 5 + 2 * Cells + 20}, // moved; cut
    {35, 40, 90, false, 0}, {70, 40, 0, true, 0}, {35 + 2 * Cells, 40, 90, false, 0}, // turned; mirrored; turned
};
// distinct clips and turns among the places
constexpr int FormsOfPlaces = 4;

// What a label holds that is the same on every one: a hatched ground, a gradient bar, a triangle, a
// ring and a text.
void Content(TGPGraphics& G)
{
    const TGPHatchBrush Hatch(HatchStyleDiagonalCross, 0xFF008000, 0xFFFFFFE0);
    G.FillRectangle(&Hatch, TGPRectF{1, 1, 28, 8});
    const TGPLinearGradientBrush Bar(TGPRectF{1, 10, 14, 4}, 0xFFC00000, 0xFF0000C0, LinearGradientModeHorizontal);
    G.FillRectangle(&Bar, TGPRectF{1, 10, 14, 4});
    const TGPSolidBrush Red(0xFFD02020), Black(0xFF000000);
    const TGPPointF Triangle[] = {{17, 18}, {23, 10}, {29, 18}};
    G.FillPolygon(&Red, Triangle, 3);
    const TGPPen Ring(0xFF0000A0, 0.6f);
    G.DrawEllipse(&Ring, TGPRectF{2, 15, 8, 4});
    const TGPFont Font(QStringLiteral("Arial"), 8, FontStyleBold);
    const TGPStringFormat Free(StringFormatFlagsNoClip);
    G.DrawString(QStringLiteral("Fest 42"), -1, &Font, TGPRectF{11, 14, 18, 5}, &Free, &Black);
}

// The labels on one page, their content kept under one key or drawn anew on each.
void Print(const QString& Pdf, bool Kept)
{
    WritePdfPage(Pdf, QSizeF(120, 70), true, [Kept](QPaintDevice& D) {
        TGPGraphics G(&D);
        G.SetPageUnit(UnitMillimeter);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        for (const TPlace& P : Places) {
            G.ResetTransform();
            G.ResetClip();
            G.TranslateTransform(P.X, P.Y);
            G.RotateTransform(P.Angle);
            if (P.Mirror)
                G.ScaleTransform(-1, 1);
            G.SetClip(TGPRectF{0, 0, 30, 20});
            // the sheet's edge, for an upright label
            if (P.Cut > 0)
                G.IntersectClip(TGPRectF{0, 0, P.Cut - P.X, 20});
            const bool Draw = !Kept || G.BeginKept(0x4B);
            if (Draw)
                Content(G);
            if (Kept)
                G.EndKept();
        }
    });
}

QImage Rasterise(const QString& Pdf, const QString& Base)
{
    QProcess P;
    P.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), Pdf, Base});
    P.waitForFinished(60000);
    return QImage(Base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QByteArray FileBytes(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

} // namespace

TEST(PdfKeptDrawing, PlacedFormsShowAsTheDrawingOnEveryLabelAndEachIsWrittenOnce)
{
    QTemporaryDir Dir;
    const QString Kept = Dir.filePath(QStringLiteral("kept.pdf")), Drawn = Dir.filePath(QStringLiteral("drawn.pdf"));
    Print(Kept, true);
    Print(Drawn, false);
    EXPECT_EQ(PdfCheckFindings(Kept), QString());

    const QByteArray Bytes = FileBytes(Kept);
    EXPECT_EQ(Bytes.count("/Subtype /Form"), FormsOfPlaces);
    EXPECT_EQ(PdfPageOperators(Kept).count(" Do\n"), qsizetype(std::size(Places)));
    EXPECT_EQ(FileBytes(Drawn).count("/Subtype /Form"), 0);

    const QImage A = Rasterise(Kept, Dir.filePath(QStringLiteral("a")));
    const QImage B = Rasterise(Drawn, Dir.filePath(QStringLiteral("b")));
    ASSERT_FALSE(A.isNull());
    ASSERT_EQ(A.size(), B.size());
    // every label, the cut one with its edge, as drawn anew: a pixel's shade along the edges at most
    const TInkComparison Ink = CompareInk(A, B);
    EXPECT_GT(Ink.Ink, 10000);
    EXPECT_EQ(Ink.Astray, 0);
    // pixel for pixel but for the last turned label: where the device lays a hatch from its own origin
    // along a turned label, the placed form's hatch moves with the label
    const QRect Left(0, 0, int(80 * 300 / 25.4), A.height());
    EXPECT_LE(MaxChannelDifference(A.copy(Left), B.copy(Left)), 96);
    // the cut label shows nothing beyond the edge, the label beside it its whole content
    const auto InkIn = [&A](const QRectF& Mm) {
        int Dark = 0;
        const QRect R = QRectF(Mm.topLeft() * 300 / 25.4, Mm.size() * 300 / 25.4).toRect();
        for (int Y = R.top(); Y <= R.bottom(); ++Y)
            for (int X = R.left(); X <= R.right(); ++X)
                Dark += qGray(A.pixel(X, Y)) < 200 ? 1 : 0;
        return Dark;
    };
    EXPECT_EQ(InkIn(QRectF(5.5 + 2 * Cells + 20, 5.5, 9, 19)), 0);
    EXPECT_GT(InkIn(QRectF(5.5 + Cells + 20, 5.5, 9, 19)), 1000);
}

} // namespace PdfKeptDrawingTest
