// Texts cut by their layout box on the file writer of our own: the page clips them to the box within
// the clip it has, the text stays text, and what follows is clipped as before.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/print/PdfWriter.h"

#include "ImageDifference.h"
#include "PdfStreams.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

#include <gtest/gtest.h>

#include <cmath>

namespace PdfTextClipTest {

namespace {

constexpr int kDpi = 300;

QString ToolOutput(const QString& Program, const QStringList& Arguments)
{
    QProcess P;
    P.start(Program, Arguments);
    if (!P.waitForFinished(60000) || P.exitCode() != 0)
        return {};
    return QString::fromUtf8(P.readAllStandardOutput());
}

// Within a round clip, or none: a text cut by its box across the clip's edge, one whole in its box, then a
// bar that the text's box must not cut.
void Scene(TGPGraphics& G, bool Rounded = true)
{
    G.SetPageUnit(UnitMillimeter);
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    G.SetTextRenderingHint(TextRenderingHintAntiAlias);
    TGPGraphicsPath Round;
    Round.AddEllipse(2.f, 2.f, 56.f, 30.f);
    if (Rounded)
        G.SetClip(&Round);
    const TGPSolidBrush Black(0xFF000000);
    const TGPFont Bold(QStringLiteral("Arial"), 14, FontStyleBold);
    G.DrawString(QStringLiteral("Abgeschnitten"), -1, &Bold, TGPRectF{1, 5, 50, 3}, nullptr, &Black);
    G.DrawString(QStringLiteral("Ganz"), -1, &Bold, TGPRectF{5, 12, 53, 12}, nullptr, &Black);
    G.FillRectangle(&Black, 0.f, 24.f, 60.f, 3.f);
}

QImage Painted(const QSize& Size, bool Rounded)
{
    QImage Image(Size, QImage::Format_ARGB32);
    Image.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
    Image.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
    Image.fill(Qt::white);
    TGPGraphics G(&Image);
    Scene(G, Rounded);
    return Image;
}

} // namespace

TEST(PdfTextClip, ACutTextIsTextClippedToItsBoxByThePage)
{
    for (const bool Rounded : {true, false}) {
        QTemporaryDir Dir;
        const QString Pdf = Dir.filePath(QStringLiteral("t.pdf"));
        {
            TPdfWriter Writer(Pdf,
                              QPageLayout(QPageSize(QSizeF(60, 34), QPageSize::Millimeter), QPageLayout::Portrait,
                                          QMarginsF()),
                              kDpi, {});
            ASSERT_TRUE(Writer.IsOpen());
            {
                TGPGraphics G(&Writer);
                Scene(G, Rounded);
            }
            ASSERT_TRUE(Writer.Finish());
        }
        EXPECT_EQ(PdfCheckFindings(Pdf), QString()) << Rounded;
        const QStringList Found = ToolOutput(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .filter(QRegularExpression(QStringLiteral("\\S")));
        EXPECT_EQ(Found, QStringList({QStringLiteral("Abgeschnitten"), QStringLiteral("Ganz")})) << Rounded;
        // each clip the page writes is the round one, once, or a text's box, never their intersection
        const QString Operators = QString::fromLatin1(PdfPageOperators(Pdf));
        const auto count = [&](const QString& Pattern) {
            qsizetype N = 0;
            for (auto It = QRegularExpression(Pattern).globalMatch(Operators); It.hasNext(); It.next())
                ++N;
            return N;
        };
        const qsizetype Clips = count(QStringLiteral("W\\*? n\\n")),
                        Boxes = count(QStringLiteral("\\S+ \\S+ m\\n(\\S+ \\S+ l\\n){4}h\\nW\\*? n\\n")),
                        Rounds = count(QStringLiteral("\\S+ \\S+ m\\n([^\\n]+ c\\n){4}h\\nW\\*? n\\n"));
        EXPECT_GE(Boxes, 1) << Operators.toStdString();
        EXPECT_EQ(Rounds, Rounded ? 1 : 0) << Operators.toStdString();
        EXPECT_EQ(Boxes + Rounds, Clips) << Operators.toStdString();

        const QString Base = Dir.filePath(QStringLiteral("seite"));
        ToolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), Pdf, Base});
        const QImage Printed(Base + QStringLiteral(".png"));
        ASSERT_FALSE(Printed.isNull());
        const TInkComparison Ink = CompareInk(Printed, Painted(Printed.size(), Rounded));
        EXPECT_GT(Ink.Ink, 2000) << Rounded;
        EXPECT_LE(Ink.Astray, Ink.Ink / 500) << Rounded;
    }
}

} // namespace PdfTextClipTest
