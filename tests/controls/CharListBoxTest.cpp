// The character table: keys, presses, fixed size, code mapping and the drawn highlight.
#include "controls/CharListBox.h"

#include "foundation/Basics.h"

#include "TestSupport.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace CharListBoxTest {

namespace {

// One row per case: Start is selected first, Key is sent once, and Expected is the code that must
// be selected afterwards.
struct KeyCase
{
    int32_t Start;
    Qt::Key Key;
    int32_t Expected;
};

TEST(CharListBoxTest, ArrowKeysWrapAround)
{
    // The table holds codes 32 to 255 in rows of 32, so Up and Down move by 32. A step that leaves
    // the range wraps by 224: 40 up gives 8, then 232, and 240 down gives 272, then 48. Start 0
    // lies below the range and does not wrap this way: Left goes to 255, the other three keys to
    // 32.
    const KeyCase cases[] = {
        {40, Qt::Key_Up, 232},    {240, Qt::Key_Down, 48},  {32, Qt::Key_Left, 255},
        {255, Qt::Key_Right, 32}, {100, Qt::Key_Left, 99},  {100, Qt::Key_Right, 101},
        {100, Qt::Key_Up, 68},    {100, Qt::Key_Down, 132}, {63, Qt::Key_Up, 255},
        {64, Qt::Key_Up, 32},     {223, Qt::Key_Down, 255}, {224, Qt::Key_Down, 32},
        {0, Qt::Key_Right, 32},   {0, Qt::Key_Up, 32},      {0, Qt::Key_Down, 32},
        {0, Qt::Key_Left, 255},
    };
    TCharListBox box;
    for (const KeyCase& c : cases) {
        box.SetSelChar(c.Start);
        QTest::keyClick(&box, c.Key);
        EXPECT_EQ(box.SelChar(), c.Expected) << "start " << c.Start << " key " << c.Key;
    }
}

TEST(CharListBoxTest, PressSelectsTheCellAndKeepsTheSelectionOutsideTheGrid)
{
    TCharListBox box;
    // Cell sizes come from the control, so the points below hold at any screen scaling. The grid
    // itself starts at the fixed offset 10.
    const int32_t cw = box.CellWidth();
    const int32_t ch = box.CellHeight();
    struct PressCase
    {
        QPoint At;
        int32_t Expected;
    };
    // the selection before each press is 100
    const PressCase cases[] = {
        {QPoint(10 + cw / 2, 10 + ch / 2), 32},
        {QPoint(10 + 31 * cw + cw / 2, 10 + 6 * ch + ch / 2), 255},
        {QPoint(10 + 1 * cw + 3, 10 + 2 * ch + 3), 32 + 1 + 64},
        {QPoint(10 + cw / 2, 10 + 7 * ch + 5), 100},  // below the last row
        {QPoint(10 + 32 * cw + 5, 10 + ch / 2), 100}, // right of the last column
        {QPoint(4, 4), 100},                          // top left margin
        {QPoint(10 + 5 * cw, 3), 100},                // top margin
    };
    for (const PressCase& c : cases) {
        // Selecting 100 again lets an ignored press be told from one that picked a cell.
        box.SetSelChar(100);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, c.At);
        EXPECT_EQ(box.SelChar(), c.Expected) << c.At.x() << "," << c.At.y();
    }
}

TEST(CharListBoxTest, KeepsItsSizeAndReportsDoubleClicks)
{
    TCharListBox box;
    // Only the cells scale with the screen; the 24 pixels added to each direction stay as they
    // are.
    const QSize fixed(32 * ScaleDpi(20) + 24, 7 * ScaleDpi(25) + 24);
    EXPECT_EQ(box.size(), fixed);
    box.resize(100, 50);
    EXPECT_EQ(box.size(), fixed);

    int32_t clicks = 0;
    box.OnDblClick = [&](QObject*) { ++clicks; };
    // The simulated double click also sends ordinary presses, which is why the cell ends up
    // selected although the handler runs once.
    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, box.CellRect(65).center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.SelChar(), 65);
}

TEST(CharListBoxTest, CodesMapToWindows1252OrToSymbolCodes)
{
    struct CharCase
    {
        int32_t Code;
        bool Symbol;
        char16_t Expected;
    };
    // Codes 128 to 159 are where Windows-1252 departs from Latin-1, hence 128 and 150. Symbol
    // codes are 0xF000 plus the code: 169 is 0xA9 and gives U+F0A9.
    const CharCase cases[] = {
        {32, false, u' '},       {65, false, u'A'},       {128, false, u'\u20AC'},
        {150, false, u'\u2013'}, {169, false, u'\u00A9'}, {255, false, u'\u00FF'},
        {32, true, u'\uF020'},   {169, true, u'\uF0A9'},  {255, true, u'\uF0FF'},
    };
    for (const CharCase& c : cases)
        EXPECT_EQ(TCharListBox::CodeToChar(c.Code, c.Symbol), QChar(c.Expected)) << c.Code << " " << c.Symbol;
}

TEST(CharListBoxTest, SelectedCellIsDrawnEnlargedOnYellowWithoutFocus)
{
    TCharListBox box;
    box.SetSelChar(32 + 5 * 32 + 10); // row 5, column 10
    const QImage before = box.grab().toImage();
    const QRect cell = box.CellRect(box.SelChar());
    // inside the enlarged box, outside the cell itself: white under yellow at alpha 64
    const QColor c = before.pixelColor(cell.left() - 5, cell.center().y());
    // Yellow over white at alpha 64 leaves red and green at 255 and lowers blue to about 191, so
    // the limits leave room for rounding.
    EXPECT_GT(c.red(), 240);
    EXPECT_GT(c.green(), 240);
    EXPECT_LT(c.blue(), 230);
    // a cell far from it stays white
    const QColor far = before.pixelColor(box.CellRect(40).center() + QPoint(0, box.CellHeight() / 2 - 2));
    EXPECT_EQ(far, QColor(Qt::white));
}

} // namespace

} // namespace CharListBoxTest
