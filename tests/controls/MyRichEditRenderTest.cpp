#include "controls/MyRichEdit.h"

#include "platform/win/Canvas.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace MyRichEditRenderTest {

namespace {

// RTF of Lines lines of Arial at Points, as the editor writes it.
QByteArray Sample(int Lines, int Points = 20, const QString& Word = QStringLiteral("Hxg"))
{
    TMyRichEdit E;
    QStringList Text;
    for (int I = 0; I < Lines; ++I)
        Text << Word + QString::number(I);
    E.Lines().SetText(Text.join(QLatin1Char('\r')));
    E.selectAll();
    E.SelAttributes().SetName(QStringLiteral("Arial"));
    E.SelAttributes().SetSize(Points);
    return E.FormatedText();
}

// A white page of 254 dpi: one pixel per tenth of a millimetre.
QImage Page(int W, int H)
{
    QImage I(W, H, QImage::Format_RGB32);
    I.fill(Qt::white);
    I.setDotsPerMeterX(10000);
    I.setDotsPerMeterY(10000);
    return I;
}

// The rows holding dark ink: first and last, -1 when none.
std::pair<int, int> InkRows(const QImage& I)
{
    int First = -1, Last = -1;
    for (int Y = 0; Y < I.height(); ++Y)
        for (int X = 0; X < I.width(); ++X)
            if (qGray(I.pixel(X, Y)) < 128) {
                if (First < 0)
                    First = Y;
                Last = Y;
                break;
            }
    return {First, Last};
}

int32_t Draw(QImage& Image, const QByteArray& Rtf, const TRect& R, uint8_t Align, int32_t Resolution)
{
    TCanvas C(&Image);
    const int32_t H = DrawRichText(&C, Rtf, R, Align, Resolution);
    C.Release();
    return H;
}

TEST(DrawRichText, HeightInTheRectanglesUnitsAndInkWhereItSays)
{
    const QByteArray One = Sample(1);
    const TRect R{100, 100, 900, 700};
    int32_t Heights[3] = {};
    std::pair<int, int> Ink[3];
    for (uint8_t A = 0; A < 3; ++A) {
        QImage I = Page(1000, 800);
        Heights[A] = Draw(I, One, R, A, 254);
        Ink[A] = InkRows(I);
        ASSERT_GE(Ink[A].first, 0);
    }
    // 20 points are 70.6 tenths of a millimetre; a line is a little taller.
    EXPECT_GT(Heights[0], 70);
    EXPECT_LT(Heights[0], 100);
    EXPECT_EQ(Heights[1], Heights[0]);
    EXPECT_EQ(Heights[2], Heights[0]);
    // The ink lies inside the returned height below the top, the middle or the bottom.
    EXPECT_GE(Ink[0].first, R.Top);
    EXPECT_LE(Ink[0].second, R.Top + Heights[0]);
    const int Centre = (R.Top + R.Bottom - Heights[0]) / 2;
    EXPECT_NEAR(Ink[1].first - Centre, Ink[0].first - R.Top, 1);
    EXPECT_NEAR(Ink[2].first - (R.Bottom - Heights[0]), Ink[0].first - R.Top, 1);
    EXPECT_LE(Ink[2].second, R.Bottom);
}

TEST(DrawRichText, ATallTextDrawsOnlyTheWholeLinesThatFit)
{
    QImage I1 = Page(1000, 800);
    const int32_t Line = Draw(I1, Sample(1), TRect{0, 0, 900, 700}, 0, 254);
    // Room for three and a half lines.
    const TRect R{0, 0, 900, Line * 7 / 2};
    QImage I = Page(1000, 800);
    const int32_t H = Draw(I, Sample(10), R, 0, 254);
    EXPECT_NEAR(H, 3 * Line, 3);
    const auto Ink = InkRows(I);
    EXPECT_LE(Ink.second, H);
    // Bottom alignment uses the height of those lines.
    QImage B = Page(1000, 800);
    EXPECT_EQ(Draw(B, Sample(10), R, 2, 254), H);
    EXPECT_NEAR(InkRows(B).first - (R.Bottom - H), Ink.first, 1);
}

TEST(DrawRichText, ACallAfterAnotherTextRendersAsAFreshOne)
{
    const TRect R{10, 10, 500, 300};
    QImage Fresh = Page(520, 320);
    Draw(Fresh, Sample(2), R, 1, 0);
    QImage Other = Page(520, 320);
    Draw(Other, Sample(5, 30, QStringLiteral("Wvm")), R, 0, 0);
    QImage Again = Page(520, 320);
    Draw(Again, Sample(2), R, 1, 0);
    EXPECT_EQ(Again, Fresh);
    EXPECT_NE(Other, Fresh);
    EXPECT_TRUE(GetRenderRichEdit()->toPlainText().isEmpty());
}

} // namespace

} // namespace MyRichEditRenderTest
