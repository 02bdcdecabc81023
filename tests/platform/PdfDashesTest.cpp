// Dashed and dotted lines on vector devices: the PDF page strokes each line once with its dash array
// instead of filling an outline per dash, and looks as the drawing layer paints it; what a stroke of
// the page cannot say still goes as outlines. A recorded page replays in the same dashes.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/print/PdfWriter.h"

#include "ImageDifference.h"
#include "PdfStreams.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPicture>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace PdfDashesTest {

namespace {

using TPenSetup = std::function<void(TGPPen&)>;

const float Widths[] = {0.1f, 1.5f, 5.f};
// figures on a page: three in each width
constexpr qsizetype Lines = qsizetype(std::size(Widths)) * 3;

// The three figures of one row: a straight line, a curve and a closed shape with corners.
std::vector<std::unique_ptr<TGPGraphicsPath>> Figures(float Top)
{
    std::vector<std::unique_ptr<TGPGraphicsPath>> Out;
    Out.push_back(std::make_unique<TGPGraphicsPath>());
    Out.back()->AddLine(5.f, Top + 6, 34.3f, Top + 6);
    Out.push_back(std::make_unique<TGPGraphicsPath>());
    Out.back()->AddBezier(40.f, Top + 12, 47.f, Top - 4, 58.f, Top + 18, 66.f, Top + 4);
    Out.push_back(std::make_unique<TGPGraphicsPath>());
    Out.back()->AddRectangle(TGPRectF{72.f, Top + 1, 23.f, 12.f});
    return Out;
}

// Every figure in every width with the pen; as outlines filled when Widened, which is how every
// dash went before.
void Scene(TGPGraphics& G, const TPenSetup& Setup, bool Widened = false)
{
    G.SetPageUnit(UnitMillimeter);
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    float Top = 4;
    for (const float W : Widths) {
        TGPPen Pen(0xFF203060, W);
        Setup(Pen);
        for (const auto& F : Figures(Top)) {
            if (!Widened) {
                G.DrawPath(&Pen, F.get());
                continue;
            }
            F->Widen(&Pen);
            const TGPSolidBrush Ink(0xFF203060);
            G.FillPath(&Ink, F.get());
        }
        Top += 22;
    }
}

const QPageLayout& Page()
{
    static const QPageLayout Layout(QPageSize(QSizeF(100, 70), QPageSize::Millimeter), QPageLayout::Portrait,
                                    QMarginsF(), QPageLayout::Millimeter, QMarginsF());
    return Layout;
}

bool Print(const QString& Pdf, const std::function<void(TGPGraphics&)>& Paint)
{
    TPdfWriter Writer(Pdf, Page(), 300, QStringLiteral("Striche"));
    if (!Writer.IsOpen())
        return false;
    {
        TGPGraphics G(&Writer);
        Paint(G);
    }
    return Writer.Finish();
}

QImage Rasterise(const QString& Pdf)
{
    const QString Base = Pdf.chopped(4);
    QProcess P;
    P.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"), Pdf, Base});
    if (!P.waitForFinished(60000) || P.exitCode() != 0)
        return {};
    return QImage(Base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QImage White(const QSize& Size, int Dpi)
{
    QImage Image(Size, QImage::Format_RGB32);
    Image.setDotsPerMeterX(int(std::lround(Dpi / 0.0254)));
    Image.setDotsPerMeterY(int(std::lround(Dpi / 0.0254)));
    Image.fill(Qt::white);
    return Image;
}

QImage Painted(const QSize& Size, const TPenSetup& Setup, int Dpi = 300)
{
    QImage Image = White(Size, Dpi);
    TGPGraphics G(&Image);
    Scene(G, Setup);
    return Image;
}

qsizetype Count(const QByteArray& Operators, const QString& Pattern)
{
    qsizetype N = 0;
    for (auto It = QRegularExpression(Pattern).globalMatch(QString::fromLatin1(Operators)); It.hasNext(); It.next())
        ++N;
    return N;
}

void Dashes(TGPPen& Pen, std::initializer_list<float> Pattern, float Offset = 0)
{
    const std::vector<float> P(Pattern);
    Pen.SetDashPattern(P.data(), int32_t(P.size()));
    Pen.SetDashOffset(Offset);
}

void Caps(TGPPen& Pen, TDashCap Cap)
{
    const TLineCap Line = Cap == DashCapRound ? LineCapRound : Cap == DashCapTriangle ? LineCapTriangle : LineCapFlat;
    Pen.SetLineCap(Line, Line, Cap);
}

struct TCase
{
    std::string Name;
    TPenSetup Setup;
    qsizetype Strokes; // figures the page strokes with dashes; the others go as outlines
};

std::vector<TCase> Cases()
{
    std::vector<TCase> Out;
    const struct
    {
        const char* Name;
        TPenSetup Dash;
    } Kinds[] = {
        {"dash", [](TGPPen& P) { P.SetDashStyle(DashStyleDash); }},
        {"dot", [](TGPPen& P) { P.SetDashStyle(DashStyleDot); }},
        {"dash dot", [](TGPPen& P) { P.SetDashStyle(DashStyleDashDot); }},
        {"dash dot dot", [](TGPPen& P) { P.SetDashStyle(DashStyleDashDotDot); }},
        {"custom with offset", [](TGPPen& P) { Dashes(P, {2.f, 1.5f}, 0.7f); }},
        {"custom odd count", [](TGPPen& P) { Dashes(P, {3.f, 1.f, 0.5f}); }},
    };
    for (const auto& K : Kinds)
        for (const TDashCap Cap : {DashCapFlat, DashCapRound})
            Out.push_back({std::string(K.Name) + (Cap == DashCapRound ? ", round" : ", flat"),
                           [Dash = K.Dash, Cap](TGPPen& P) {
                               Dash(P);
                               Caps(P, Cap);
                           },
                           Lines});
    // an open figure begun in a round dash with a flat line cap: its outline; the closed one strokes
    Out.push_back({"round dashes, flat line ends",
                   [](TGPPen& P) {
                       P.SetDashStyle(DashStyleDash);
                       P.SetDashCap(DashCapRound);
                   },
                   qsizetype(std::size(Widths))});
    Out.push_back({"triangle caps",
                   [](TGPPen& P) {
                       P.SetDashStyle(DashStyleDashDot);
                       Caps(P, DashCapTriangle);
                   },
                   0});
    Out.push_back({"compound",
                   [](TGPPen& P) {
                       P.SetDashStyle(DashStyleDash);
                       const float Bands[] = {0.f, 0.3f, 0.6f, 1.f};
                       P.SetCompoundArray(Bands, 4);
                   },
                   0});
    Out.push_back({"transformed pen",
                   [](TGPPen& P) {
                       P.SetDashStyle(DashStyleDash);
                       P.ScaleTransform(1.f, 0.4f);
                   },
                   0});
    return Out;
}

} // namespace

// Each dash kind and custom array, each cap, each width on a line, a curve and a closed shape: the
// page strokes every figure once with its dash array and fills no dash; poppler's picture of it
// matches the drawing layer's own as closely as the outlines did.
TEST(PdfDashes, DashedLinesAreStrokesWithTheirDashArrayAndLookAsPainted)
{
    QTemporaryDir Dir;
    for (const TCase& C : Cases()) {
        const QString Pdf = Dir.filePath(QStringLiteral("dash.pdf"));
        ASSERT_TRUE(Print(Pdf, [&](TGPGraphics& G) { Scene(G, C.Setup); })) << C.Name;
        EXPECT_EQ(PdfCheckFindings(Pdf), QString()) << C.Name;
        const QByteArray Operators = PdfPageOperators(Pdf);
        const qsizetype Strokes = Count(Operators, QStringLiteral("\\bS\\n")),
                        WithDashes = Count(Operators, QStringLiteral("\\[[0-9. ]+\\] [0-9.]+ d ")),
                        Fills = Count(Operators, QStringLiteral("\\bf\\*?\\n"));
        EXPECT_EQ(Strokes, C.Strokes) << C.Name;
        EXPECT_EQ(WithDashes, C.Strokes) << C.Name;
        if (C.Strokes == Lines)
            EXPECT_EQ(Fills, 0) << C.Name;
        else
            EXPECT_GT(Fills, 0) << C.Name;
        const QImage Shown = Rasterise(Pdf);
        ASSERT_FALSE(Shown.isNull()) << C.Name;
        const QString Before = Dir.filePath(QStringLiteral("outlines.pdf"));
        ASSERT_TRUE(Print(Before, [&](TGPGraphics& G) { Scene(G, C.Setup, true); })) << C.Name;
        const QImage Outlined = Rasterise(Before);
        ASSERT_EQ(Outlined.size(), Shown.size()) << C.Name;
        const QImage Own = Painted(Shown.size(), C.Setup);
        if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES")) {
            const QString Stem = QStringLiteral("pdfdash-%1-%2").arg(QString::fromStdString(C.Name).replace(u' ', u'_'));
            Shown.save(Stem.arg(QStringLiteral("pdf.png")));
            Own.save(Stem.arg(QStringLiteral("own.png")));
        }
        const double Mine = MeanGreyDifference(Shown, Own), Outlines = MeanGreyDifference(Outlined, Own);
        EXPECT_LE(Mine, Outlines + 0.15) << C.Name << ": outlines " << Outlines;
        EXPECT_LT(Mine, 1.0) << C.Name;
    }
}

// A page recorded as a picture keeps the dashed pen and replays as the drawing layer paints.
TEST(PdfDashes, ARecordedPageReplaysTheDashes)
{
    const TPenSetup Setup = [](TGPPen& P) {
        P.SetDashStyle(DashStyleDashDot);
        Caps(P, DashCapRound);
    };
    QPicture Picture;
    {
        TGPGraphics G(&Picture);
        Scene(G, Setup);
    }
    const int Dpi = Picture.logicalDpiX();
    const QSize Size(int(std::lround(100 / 25.4 * Dpi)), int(std::lround(70 / 25.4 * Dpi)));
    QImage Played = White(Size, Dpi);
    {
        QPainter P(&Played);
        P.setRenderHint(QPainter::Antialiasing);
        Picture.play(&P);
    }
    EXPECT_LT(MeanGreyDifference(Played, Painted(Size, Setup, Dpi)), 1.0);
}

// A round-capped dot pattern that begins a dot of no length where a line ends: the page would draw
// a dot there that the drawing layer does not, so that line goes as outlines; a line ending in a gap
// is stroked.
TEST(PdfDashes, ADotBegunAtTheVeryEndOfALineIsNotStrokedByThePage)
{
    const struct
    {
        float Length;
        qsizetype Strokes;
    } Cases[] = {{30.f, 0}, {29.3f, 1}};
    QTemporaryDir Dir;
    for (const auto& C : Cases) {
        const auto Draw = [&](TGPGraphics& G) {
            G.SetPageUnit(UnitMillimeter);
            G.SetSmoothingMode(SmoothingModeAntiAlias);
            TGPPen Pen(0xFF203060, 1.5f);
            Pen.SetDashStyle(DashStyleDot);
            Caps(Pen, DashCapRound);
            G.DrawLine(&Pen, 5.f, 20.f, 5.f + C.Length, 20.f);
        };
        const QString Pdf = Dir.filePath(QStringLiteral("dot.pdf"));
        ASSERT_TRUE(Print(Pdf, Draw));
        EXPECT_EQ(Count(PdfPageOperators(Pdf), QStringLiteral("\\bS\\n")), C.Strokes) << C.Length;
        const QImage Shown = Rasterise(Pdf);
        ASSERT_FALSE(Shown.isNull());
        QImage Own = White(Shown.size(), 300);
        {
            TGPGraphics G(&Own);
            Draw(G);
        }
        // around the line's end
        const double Px = 300 / 25.4;
        const QRect End(int((2 + C.Length) * Px), int(17 * Px), int(6 * Px), int(6 * Px));
        EXPECT_LT(MeanGreyDifference(Shown.copy(End), Own.copy(End)), 2.0) << C.Length;
    }
}

} // namespace PdfDashesTest
