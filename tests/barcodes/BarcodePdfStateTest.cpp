// What a PDF page carries for a symbol: its digits as one text run, its bars without a change of
// clip or pen between them, both on whole device dots; on a raster device the bars fill exactly as
// one by one.
#include "BarcodeTestSupport.h"

#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/PdfWriter.h"
#include "PdfStreams.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <functional>

namespace BarcodePdfStateTest {

using namespace BarcodeTest;

namespace {

const TGPSolidBrush White(0xFFFFFFFF);
const TGPSolidBrush Black(0xFF000000);

const TGPFontInfo& Font()
{
    static const TGPFontInfo font(QStringLiteral("Arial"), 8, 0xFF000000);
    return font;
}

QByteArray PageOperators(const QString& Pdf)
{
    return PdfPageOperators(Pdf);
}

int Count(const QByteArray& Text, const char* Pattern)
{
    return int(QString::fromLatin1(Text).count(QRegularExpression(QString::fromLatin1(Pattern))));
}

// Through the toolkit's PDF writer or the print backend's own.
void Print(const QString& Pdf, const std::function<void(TMyGraphics&)>& Draw, bool Own)
{
    const auto Paint = [&](QPaintDevice& D) {
        QPainter Painter(&D);
        TMyGraphics G(&Painter, 600, false);
        G.SetPageUnit(UnitMillimeter);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        Draw(G);
    };
    WritePdfPage(Pdf, QSizeF(60, 40), Own, Paint);
}

} // namespace

TEST(BarcodePdfState, SymbolsGoOutWithOneTextRunAndNoStateBetweenTheirBars)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TMyGraphics&)> Draw;
        int Bars;
    };
    const std::vector<TCase> Cases = {
        {"EAN-13",
         [](TMyGraphics& g) {
             DrawEAN13(g, &White, &Black, Font(), TGPRectF{50, 50, 372.9f, 260},
                       QStringLiteral("400638133393?"), {}, false, true);
         },
         30},
        {"EAN-8",
         [](TMyGraphics& g) {
             DrawEAN8(g, &White, &Black, Font(), TGPRectF{50, 50, 267.3f, 213}, QStringLiteral("9638507?"),
                      true);
         },
         22},
        {"UPC-A",
         [](TMyGraphics& g) {
             DrawUPCA(g, &White, &Black, Font(), TGPRectF{50, 50, 372.9f, 260},
                      QStringLiteral("036000291452"), {}, false, false);
         },
         30},
    };
    for (const bool Own : {false, true}) {
        for (const TCase& C : Cases) {
            QTemporaryDir Dir;
            const QString Pdf = Dir.filePath(QStringLiteral("s.pdf"));
            Print(Pdf, C.Draw, Own);
            const QByteArray Ops = PageOperators(Pdf);
            ASSERT_FALSE(Ops.isEmpty()) << C.Name;
            EXPECT_EQ(Count(Ops, "\\bBT\\b"), 1) << C.Name << "\n" << Ops.constData();
            EXPECT_EQ(Count(Ops, " re\\n"), C.Bars) << C.Name;
            // from the first bar to the last nothing but rectangles and their fills
            const qsizetype First = Ops.indexOf(" re\n");
            const qsizetype Last = Ops.lastIndexOf(" re\n");
            const QByteArray Between = Ops.mid(First, Last - First);
            EXPECT_EQ(Count(Between, "(^|\\n)[qQ]\\b"), 0) << C.Name << "\n" << Between.constData();
            EXPECT_FALSE(Between.contains(" Tf")) << C.Name;
            // bars and digits on whole device dots: their numbers are integers
            EXPECT_EQ(Count(Between, "[0-9]\\.[0-9]"), 0) << C.Name << "\n" << Between.constData();
            EXPECT_EQ(Count(Ops, "[0-9]\\.[0-9]+\\s+Td|[0-9]\\.[0-9]+\\s+[-0-9.]+\\s+Td"), 0)
                << C.Name << "\n" << Ops.constData();
            EXPECT_GT(Count(Ops, "-?[0-9]+ -?[0-9]+ Td"), 0) << C.Name;
        }
    }
}

TEST(BarcodePdfState, BarsFillAsOneByOneOnAnImage)
{
    // fractional edges and narrow bars that share pixels, antialiased and not
    std::vector<TGPRectF> Bars;
    for (int I = 0; I < 40; ++I)
        Bars.push_back(
            {3.3f + 2.37f * float(I), 4.1f + 0.2f * float(I % 3), 0.4f + 0.31f * float(I % 5), 30.7f});
    for (const TSmoothingMode Mode : {SmoothingModeAntiAlias, SmoothingModeNone}) {
        QImage Together(120, 40, QImage::Format_ARGB32_Premultiplied), Alone = Together;
        Together.fill(Qt::white);
        Alone.fill(Qt::white);
        {
            QPainter P(&Together);
            TGPGraphics G(&P);
            G.SetSmoothingMode(Mode);
            G.FillBars(&Black, Bars);
        }
        {
            QPainter P(&Alone);
            TGPGraphics G(&P);
            G.SetSmoothingMode(Mode);
            for (const TGPRectF& R : Bars)
                G.FillRectangle(&Black, R);
        }
        EXPECT_TRUE(Together == Alone) << int(Mode);
    }
}

} // namespace BarcodePdfStateTest
