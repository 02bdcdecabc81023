/*
 * Checks strokes that paint one band of a wider line, and the list that owns them. The drawing
 * test renders into an off-screen bitmap and counts painted pixels. The stream tests put
 * hand-built bytes through TReader and compare both the values read and, for version 13, the bytes
 * TWriter gives back. The last test covers copying, ordering and deleting in the list, and how a
 * stroke's pen follows its setters.
 */
#include "fills/MultiLineStuff.h"
#include "TestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPExtPen.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace MultiLineStuffTest {

namespace {

// Sets the file version the readers see for one test.
QByteArray FloatBytes(double v)
{
    // The result is eleven bytes: the vaExtended tag, then the ten-byte extended value.
    unsigned char ext[10];
    DoubleToExtended(v, ext);
    return QByteArray(1, char(vaExtended)) + QByteArray(reinterpret_cast<const char*>(ext), 10);
}

// The rows at column x that the stroke painted.
std::vector<int> PaintedRows(const TGPBitmap& bitmap, int x)
{
    // Rows are collected from top to bottom, so front() and back() are the band's edges. A partly
    // transparent pixel counts as painted too.
    std::vector<int> rows;
    for (int y = 0; y < int(bitmap.GetHeight()); ++y) {
        ARGB c = 0;
        bitmap.GetPixel(x, y, c);
        if (c != 0)
            rows.push_back(y);
    }
    return rows;
}

} // namespace

TEST(MultiLineStuff, StrokeCoversItsBandOfTheLine)
{
    struct Case
    {
        const char* name;
        float relPos, relWidth;
        int rows; // painted rows of a 40 pixel line
    } cases[] = {
        {"middle fifth", 0.4f, 0.2f, 8},
        {"cut at the line's edge", 0.9f, 0.5f, 4},
        {"whole width", 0, 1, 40},
    };
    for (const Case& c : cases) {
        TGPBitmap bitmap(100, 100, PixelFormat32bppARGB);
        {
            // The graphics object must be gone before the pixels are read, hence the inner scope.
            TGPGraphics g(&bitmap);
            TGPGraphicsPath path;
            // A 40 pixel pen centred on y = 50 covers rows 30 to 69. The middle fifth starts at 30
            // + 16 = 46 and ends at 53. At 0.9 the band starts at row 66, and its width of 0.5 is
            // cut at 1.0, which leaves 4 rows.
            path.AddLine(0.0f, 50.0f, 100.0f, 50.0f);
            // The main pen lends its width but not its black: the band must come out blue.
            TGPExtPen main(0xFF000000, 40);
            TMultiLineInfo stroke(0xFF0000FF, c.relPos, c.relWidth);
            stroke.DrawPath(&g, &path, &main);
        }
        const std::vector<int> rows = PaintedRows(bitmap, 50);
        ASSERT_EQ(size_t(c.rows), rows.size()) << c.name;
        // The row count alone would also accept a band with gaps. The distance between first and
        // last row rules them out.
        EXPECT_EQ(c.rows - 1, rows.back() - rows.front()) << c.name << ": one band";
        // Band [p, q] of the width, counted from the line's left side (the top for a line to the right).
        EXPECT_EQ(30 + int(c.relPos * 40 + 0.5f), rows.front()) << c.name;
        ARGB colour = 0;
        bitmap.GetPixel(50, rows[rows.size() / 2], colour);
        EXPECT_EQ(0xFF0000FFu, colour) << c.name;
    }
}

TEST(MultiLineStuff, StrokeRecordsByFileVersion)
{
    // Both values are exact in binary, so they can be compared with plain equality after the
    // conversions.
    const QByteArray floats = FloatBytes(0.25) + FloatBytes(0.5);
    struct Case
    {
        const char* name;
        int32_t fv;
        QByteArray colour;
        ARGB expected;
    } cases[] = {
        // From version 13 an ARGB in the 64-bit form when its alpha is 0x80 or more.
        {"version 13", 13, Bytes({0x13, 0xFF, 0x00, 0x00, 0xFF, 0, 0, 0, 0}), 0xFF0000FF},
        {"version 13, half transparent", 13, Bytes({0x04, 0x00, 0xFF, 0x00, 0x7F}), 0x7F00FF00},
        // Before, a TColor (red in the low byte) made opaque.
        {"version 12", 12, Bytes({0x03, 0xFF, 0x00}), 0xFFFF0000},
    };
    for (const Case& c : cases) {
        // A record is the count (tag 0x02, then one byte), the colour, the position and the width.
        QByteArray data = Bytes({0x02, 1}) + c.colour + floats;
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        // The versions must be set before the list is constructed, because they decide how the
        // colour is read.
        reader.SetVersions(LayoutVersionOf(c.fv), c.fv);
        const TMultiLineInfos lines(reader);
        EXPECT_TRUE(reader.EndOfStream()) << c.name;
        ASSERT_EQ(1, lines.Count()) << c.name;
        EXPECT_EQ(c.expected, lines.GetLine(0)->Color()) << c.name;
        EXPECT_EQ(0.25f, lines.GetLine(0)->RelPos()) << c.name;
        EXPECT_EQ(0.5f, lines.GetLine(0)->RelWidth()) << c.name;
        if (c.fv < 13)
            continue;
        QByteArray written;
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        {
            // The writer is destroyed before the comparison, so anything it flushes at its end is
            // in the buffer.
            TWriter writer(&out);
            lines.Write(writer);
        }
        EXPECT_EQ(Hex(data), Hex(written)) << c.name;
    }
}

TEST(MultiLineStuff, DamagedCountsRaiseTheReadError)
{
    // The first count is 0xFF in a signed byte, so -1. The second is 0x10000000, over 268 million
    // strokes with no data behind it.
    for (const QByteArray& bytes : {Bytes({0x02, 0xFF}), Bytes({0x04, 0x00, 0x00, 0x00, 0x10})}) {
        QByteArray data = bytes;
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        // The braces matter: with parentheses this statement would declare a list named reader and
        // read nothing.
        EXPECT_THROW(TMultiLineInfos{reader}, EReadError) << Hex(bytes).toStdString();
    }
}

TEST(MultiLineStuff, ListKeepsCopiesOfItsStrokes)
{
    // A new list is not empty but starts with one blue stroke.
    TMultiLineInfos lines;
    ASSERT_EQ(1, lines.Count());
    EXPECT_EQ(0xFF0000FFu, lines.GetLine(0)->Color());
    EXPECT_EQ(0.4f, lines.GetLine(0)->RelPos());
    EXPECT_EQ(0.2f, lines.GetLine(0)->RelWidth());

    lines.Add(std::make_unique<TMultiLineInfo>(0xFF00FF00, 0, 0.1f));
    lines.Exchange(0, 1);
    EXPECT_EQ(0xFF00FF00u, lines.GetLine(0)->Color());
    // The copy has strokes of its own, so recolouring one must leave the source green.
    TMultiLineInfos copy(lines);
    copy.GetLine(0)->SetColor(0xFFFFFFFF);
    EXPECT_EQ(0xFF00FF00u, lines.GetLine(0)->Color());
    // Copy replaces the old content instead of appending to it: the count stays 2, not 4.
    lines.Copy(copy);
    EXPECT_EQ(2, lines.Count());
    EXPECT_EQ(0xFFFFFFFFu, lines.GetLine(0)->Color());
    EXPECT_NE(copy.GetLine(0), lines.GetLine(0));
    lines.Delete(0);
    EXPECT_EQ(1, lines.Count());
    EXPECT_EQ(0xFF0000FFu, lines.GetLine(0)->Color());

    // The pen follows the setters.
    TMultiLineInfo stroke(0xFF000000, 0.3f, 0.9f);
    // The two entries are the band's start and end as fractions of the pen width. Here 0.3 + 0.9
    // exceeds the line, so the end is held at 1.0.
    float bands[2] = {};
    ASSERT_EQ(2, stroke.Pen()->GetCompoundArrayCount());
    stroke.Pen()->GetCompoundArray(bands, 2);
    EXPECT_EQ(0.3f, bands[0]);
    EXPECT_EQ(1.0f, bands[1]);
    stroke.SetRelWidth(0.2f);
    stroke.Pen()->GetCompoundArray(bands, 2);
    EXPECT_FLOAT_EQ(0.5f, bands[1]);
}

} // namespace MultiLineStuffTest
