// What a PDF page writes for labels side by side: clip rectangles on whole dots, no white fill on the
// bare paper, painter state only where it changes; the page shows the same as with the white fills.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/print/PdfWriter.h"
#include "PdfStreams.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace GdiPlusPdfPageStateTest {

namespace {

using TScene = std::function<void(TGPGraphics&)>;

// Two labels whose edges fall between the dots: white label, a name, a symbol's white ground with
// bars and digits below them, as the print loop paints them.
void Labels(TGPGraphics& G)
{
    const TGPSolidBrush White(0xFFFFFFFF), Black(0xFF000000);
    const TGPFont Name(QStringLiteral("Arial"), 9, FontStyleBold);
    const TGPFont Digits(QStringLiteral("Arial"), 6);
    const TGPStringFormat Free(StringFormatFlagsNoClip);
    for (int I = 0; I < 2; ++I) {
        const TGPRectF Label{0.3f + 29.7f * float(I), 0.4f, 29.7f, 14.3f};
        G.ResetClip();
        G.FillRectangle(&White, Label);
        G.SetClip(Label);
        G.DrawString(QStringLiteral("Müller %1").arg(I), -1, &Name, TGPRectF{Label.X + 2, Label.Y + 1, 25, 5},
                     &Free, &Black);
        G.FillRectangle(&White, TGPRectF{Label.X + 2, Label.Y + 7, 20, 7});
        std::vector<TGPRectF> Bars;
        for (int K = 0; K < 8; ++K)
            Bars.push_back(TGPRectF{Label.X + 3 + 1.5f * float(K), Label.Y + 7.5f, 0.3f + 0.1f * float(K), 3});
        G.FillBars(&Black, Bars);
        G.DrawString(QStringLiteral("4711"), -1, &Digits, TGPRectF{Label.X + 3, Label.Y + 10.6f, 18, 3}, &Free,
                     &Black);
    }
}

// The two writers of PDF files, the toolkit's and the print backend's own, and how each spells
// the start of a clip and a colour of fills.
struct TWriter
{
    const char* Name;
    bool Own;
    const char* ClipStart;
    const char* White;
};
const TWriter Writers[] = {{"toolkit", false, "Q q", "1 1 1 scn"}, {"own", true, "q", "1 1 1 rg"}};

// The scene on a PDF page of 60 x 16 mm at 600 dpi; fresh: the page is announced as bare.
void Print(const QString& Pdf, bool Fresh, const TScene& Scene, const TWriter& W = Writers[0])
{
    const auto Paint = [&](QPaintDevice& D) {
        TGPGraphics G(&D);
        G.SetPageUnit(UnitMillimeter);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        if (Fresh)
            G.SetFreshPage();
        Scene(G);
    };
    WritePdfPage(Pdf, QSizeF(60, 16), W.Own, Paint);
    if (W.Own) {
        EXPECT_EQ(PdfCheckFindings(Pdf), QString());
    }
}

QByteArray PageOperators(const QString& Pdf)
{
    return PdfPageOperators(Pdf);
}

// The numbers of every clip path: the lines after the clip's start up to its "W" operator.
QStringList ClipNumbers(const QByteArray& Operators, const TWriter& W)
{
    QStringList Numbers;
    const QList<QByteArray> Lines = Operators.split('\n');
    for (qsizetype I = 0; I < Lines.size(); ++I) {
        if (!Lines[I].startsWith("W"))
            continue;
        for (qsizetype K = I - 1; K >= 0 && Lines[K] != W.ClipStart && Lines[K] != "Q q"; --K)
            for (const QByteArray& Word : Lines[K].split(' '))
                if (!Word.isEmpty() && (Word[0] == '-' || Word[0] == '.' || (Word[0] >= '0' && Word[0] <= '9')))
                    Numbers << QString::fromLatin1(Word);
    }
    return Numbers;
}

QImage Rasterise(const QTemporaryDir& Dir, const QString& Pdf, int Dpi)
{
    const QString Base = Dir.filePath(QStringLiteral("seite%1").arg(Dpi));
    QProcess P;
    P.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), Pdf, Base});
    if (!P.waitForFinished(60000) || P.exitCode() != 0)
        return {};
    return QImage(Base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(GdiPlusPdfPageState, LabelsWriteWholeDotClipsNoBareWhiteAndTheirStateOnce)
{
    for (const TWriter& W : Writers) {
        QTemporaryDir Dir;
        const QString Fresh = Dir.filePath(QStringLiteral("frisch.pdf"));
        const QString Kept = Dir.filePath(QStringLiteral("weiss.pdf"));
        Print(Fresh, true, Labels, W);
        Print(Kept, false, Labels, W);
        const QByteArray Ops = PageOperators(Fresh);
        const QByteArray KeptOps = PageOperators(Kept);
        ASSERT_TRUE(Ops.contains("BT")) << W.Name << ": the names went out as text";

        // the label's clip goes out once, with its first paint, a rectangle of five corners on whole
        // dots: nothing inside comes near its edges
        EXPECT_EQ(Ops.count("W* n"), 2) << W.Name;
        const QStringList Numbers = ClipNumbers(Ops, W);
        EXPECT_EQ(Numbers.size(), 2 * 5 * 2) << W.Name;
        for (const QString& N : Numbers)
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+$")).match(N).hasMatch())
                << W.Name << ": " << N.toStdString();

        // the labels and the symbols' grounds lie on bare paper: no white is written; announced
        // otherwise the page keeps all four
        EXPECT_EQ(Ops.count(W.White), 0) << W.Name;
        EXPECT_EQ(KeptOps.count(W.White), 4) << W.Name;

        const QByteArray Labels = Ops.mid(Ops.indexOf("W* n"));
        if (W.Own) {
            // text takes the fill colour: one colour per label, for its name, bars and digits
            EXPECT_EQ(Labels.count(" rg\n"), 2) << Labels.constData();
        } else {
            // after the page's own start: the pen only where text follows bars (the first label's
            // digits, the second label's name and digits), the bars' colour once per label
            EXPECT_EQ(Labels.count("SCN"), 3);
            EXPECT_EQ(Labels.count("0 0 0 scn\n/GSa gs\n") - Labels.count("BT"), 2);
        }
        // no empty save and restore
        EXPECT_EQ(Labels.count("q\nQ\n"), 0) << W.Name;

        // the page shows the same as with the white fills
        for (const int Dpi : {300, 600}) {
            const QImage A = Rasterise(Dir, Fresh, Dpi);
            const QImage B = Rasterise(Dir, Kept, Dpi);
            ASSERT_FALSE(A.isNull()) << W.Name << Dpi;
            EXPECT_EQ(A, B) << W.Name << Dpi;
        }
    }
}

// A white fill stays where ink may lie beneath it.
TEST(GdiPlusPdfPageState, WhiteOverInkIsKept)
{
    const TGPSolidBrush White(0xFFFFFFFF), Black(0xFF000000), Grey(0x80FFFFFF);
    const TGPFont Font(QStringLiteral("Arial"), 9);
    const struct
    {
        const char* Name;
        TScene Scene;
        int Whites;
    } Cases[] = {
        {"over a bar", [&](TGPGraphics& G) {
             G.FillRectangle(&Black, 10.f, 2.f, 5.f, 5.f);
             G.FillRectangle(&White, 12.f, 4.f, 10.f, 5.f);
         }, 1},
        {"a point beside a bar", [&](TGPGraphics& G) {
             G.FillRectangle(&Black, 10.f, 2.f, 5.f, 5.f);
             G.FillRectangle(&White, 15.2f, 2.f, 10.f, 5.f);
         }, 1},
        {"over text", [&](TGPGraphics& G) {
             G.DrawString(QStringLiteral("Köln"), -1, &Font, TGPRectF{2, 2, 30, 6}, nullptr, &Black);
             G.FillRectangle(&White, 4.f, 3.f, 3.f, 2.f);
         }, 1},
        {"over an outline within the clip", [&](TGPGraphics& G) {
             G.SetClip(TGPRectF{1, 1, 20, 10});
             G.FillEllipse(&Black, 2.f, 2.f, 4.f, 4.f);
             G.ResetClip();
             G.FillRectangle(&White, 18.f, 8.f, 10.f, 5.f);
         }, 1},
        {"after an outline without a clip", [&](TGPGraphics& G) {
             G.FillEllipse(&Black, 2.f, 2.f, 4.f, 4.f);
             G.FillRectangle(&White, 40.f, 8.f, 10.f, 5.f);
         }, 1},
        {"far from a bar only the opaque white goes", [&](TGPGraphics& G) {
             G.FillRectangle(&Black, 10.f, 2.f, 5.f, 5.f);
             G.FillRectangle(&White, 30.f, 2.f, 10.f, 5.f);
             G.FillRectangle(&Grey, 45.f, 2.f, 10.f, 5.f);
         }, 1},
    };
    for (const TWriter& W : Writers)
        for (const auto& C : Cases) {
            QTemporaryDir Dir;
            const QString Pdf = Dir.filePath(QStringLiteral("t.pdf"));
            Print(Pdf, true, C.Scene, W);
            EXPECT_EQ(PageOperators(Pdf).count(W.White), C.Whites) << W.Name << ": " << C.Name;
        }
}

// A gradient blends with what lies beneath: where the white was left out and nothing has been
// painted since, it goes under the gradient, so the page shows the same.
TEST(GdiPlusPdfPageState, AGradientOnBarePaperGetsItsWhiteBeneath)
{
    const auto Scene = [](TGPGraphics& G) {
        const TGPSolidBrush White(0xFFFFFFFF), Black(0xFF000000);
        const TGPLinearGradientBrush Verlauf(TGPPointF{10, 2}, TGPPointF{30, 2}, 0xFF808080, 0xFFFFFFFF);
        G.FillRectangle(&White, 0.3f, 0.3f, 50.f, 14.f);
        G.SetClip(TGPRectF{0.3f, 0.3f, 50.f, 14.f});
        G.FillRectangle(&Black, 40.3f, 2.2f, 5.f, 5.f);
        G.FillRectangle(&Verlauf, 10.37f, 2.41f, 20.13f, 5.29f);
    };
    QTemporaryDir Dir;
    for (const TWriter& W : Writers) {
        const QString Fresh = Dir.filePath(QStringLiteral("frisch.pdf"));
        const QString Kept = Dir.filePath(QStringLiteral("weiss.pdf"));
        Print(Fresh, true, Scene, W);
        Print(Kept, false, Scene, W);
        // the white goes under the gradient alone
        EXPECT_EQ(PageOperators(Fresh).count(W.White), 1) << W.Name;
        for (const int Dpi : {300, 600}) {
            const QImage A = Rasterise(Dir, Fresh, Dpi);
            ASSERT_FALSE(A.isNull()) << W.Name << Dpi;
            EXPECT_EQ(A, Rasterise(Dir, Kept, Dpi)) << W.Name << Dpi;
        }
    }

    // the print loop leaves white out only after a sheet of opaque colours alone
    QPdfWriter Writer(Dir.filePath(QStringLiteral("t.pdf")));
    TGPGraphics G(&Writer);
    const TGPSolidBrush Black(0xFF000000), Grey(0x80000000);
    G.FillRectangle(&Black, 1.f, 1.f, 5.f, 5.f);
    EXPECT_TRUE(G.PaintedOpaqueOnly());
    G.FillRectangle(&Grey, 1.f, 1.f, 5.f, 5.f);
    EXPECT_FALSE(G.PaintedOpaqueOnly());
}

} // namespace GdiPlusPdfPageStateTest
