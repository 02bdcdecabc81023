/*
 * Renders a separator in four distinct colours and checks its pixels. Draw sets the palette,
 * caption, alignment and enabled state, grabs the control and works out the row of the shadow
 * line. Gaps then lists the columns where a row departs from an expected colour, which turns the
 * break in the line into plain column numbers. Those numbers hold only for the size of 120 by 20
 * that Draw checks.
 */
#include "controls/Separator.h"

#include "TestSupport.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QColor Shadow(0, 0, 0), Highlight(255, 255, 255), Face(128, 128, 128), Ink(0, 0, 255);

struct TDrawn
{
    QImage Image;
    int Y; // the shadow line's row
};

TDrawn Draw(const QString& Caption, TAlignment Alignment, bool Enabled = true)
{
    TSeparator S;
    QPalette Pal;
    Pal.setColor(QPalette::Dark, Shadow);
    Pal.setColor(QPalette::Light, Highlight);
    Pal.setColor(QPalette::Window, Face);
    Pal.setColor(QPalette::WindowText, Ink);
    S.setPalette(Pal);
    S.SetCaption(Caption);
    S.SetAlignment(Alignment);
    S.setEnabled(Enabled);
    EXPECT_EQ(S.size(), QSize(120, 20));
    const int TextH = QFontMetrics(S.font()).height();
    // Half the height of 20 plus a rounded tenth of the font height: a font 14 high gives 10 + 1 =
    // 11. The row moves with the font, so it can't be a constant.
    return {S.grab().toImage(), 10 + int(std::lround(TextH * 0.1))};
}

// The columns of row Y whose pixel is not Colour.
std::vector<int> Gaps(const QImage& I, int Y, const QColor& Colour)
{
    std::vector<int> G;
    for (int X = 0; X < I.width(); ++X)
        if (I.pixelColor(X, Y) != Colour)
            G.push_back(X);
    return G;
}

} // namespace

TEST(Separator, AnEmptyCaptionLeavesAFourPixelGapInTheEtchedLine)
{
    const TDrawn D = Draw(QString(), taCenter);
    // Four columns centred in 120: 60 - 2 = 58 up to 61.
    EXPECT_EQ(Gaps(D.Image, D.Y, Shadow), (std::vector<int>{58, 59, 60, 61}));
    EXPECT_EQ(Gaps(D.Image, D.Y + 1, Highlight), (std::vector<int>{58, 59, 60, 61}));
    EXPECT_EQ(Gaps(D.Image, D.Y - 1, Face).size(), 0u);
}

TEST(Separator, TheCaptionSitsAtTheIndentOfItsSide)
{
    const struct
    {
        TAlignment Alignment;
        // -1 marks the side that isn't checked, since where the gap ends there depends on the
        // width of the caption in the current font.
        int LastLeft;   // last shadow pixel of the left piece
        int FirstRight; // first shadow pixel of the right piece
    } Cases[] = {{taLeftJustify, 7, -1}, {taRightJustify, -1, 112}};
    for (const auto& C : Cases) {
        const TDrawn D = Draw(QStringLiteral("Titel"), C.Alignment);
        const std::vector<int> G = Gaps(D.Image, D.Y, Shadow);
        ASSERT_FALSE(G.empty());
        if (C.LastLeft >= 0) {
            EXPECT_EQ(G.front(), C.LastLeft + 1) << C.Alignment;
        }
        if (C.FirstRight >= 0) {
            EXPECT_EQ(G.back(), C.FirstRight - 1) << C.Alignment;
        }
        bool Inked = false;
        for (int Y = 0; Y < D.Image.height(); ++Y)
            for (int X = 0; X < D.Image.width(); ++X)
                Inked = Inked || D.Image.pixelColor(X, Y) == Ink;
        EXPECT_TRUE(Inked) << C.Alignment;
    }
}

TEST(Separator, ADisabledCaptionIsDrawnEtchedInsteadOfInInk)
{
    const TDrawn D = Draw(QStringLiteral("Titel"), taCenter, false);
    int Bluish = 0, Drawn = 0;
    for (int Y = 0; Y < D.Image.height(); ++Y)
        for (int X = 25; X < 95; ++X) {
            // The two rows of the etched line hold shadow and highlight pixels that would count as
            // drawn caption.
            if (Y == D.Y || Y == D.Y + 1)
                continue;
            const QColor C = D.Image.pixelColor(X, Y);
            // Greys have equal red and blue, while the ink differs by 255, so 30 leaves room for
            // blended edge pixels.
            Bluish += C.blue() > C.red() + 30;
            Drawn += C != Face;
        }
    EXPECT_EQ(Bluish, 0);
    EXPECT_GT(Drawn, 20);
}
