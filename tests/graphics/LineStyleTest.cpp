// The line-style record: stream form, damaged records, pens and drawing.
#include "graphics/LineStyleBox.h"

#include "TestSupport.h"
#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

namespace LineStyleTest {

namespace {

// The bytes of one record, with nothing before or after it.
QByteArray Written(const TLineStyle& style)
{
    return WrittenBytes([&](TWriter& writer) { style.Write(writer); });
}

// 10.0 as the filer's Float: vaExtended and the 10-byte extended value.
const QByteArray kTen = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0x40});

bool SameStyle(const TLineStyle& a, const TLineStyle& b)
{
    // Widths are compared exactly, which suits values that are copied or that survive the stream
    // form unchanged.
    return a.Used() == b.Used() && a.Color() == b.Color() && a.Width() == b.Width() && a.Style() == b.Style();
}

} // namespace

TEST(LineStyleRecord, StreamFormAndRoundTrip)
{
    const struct
    {
        uint32_t Color;
        bool Used;
        int32_t Style;
        // Head is the used flag, 0x09 for true and 0x08 for false, followed by the colour in the
        // shortest integer form that holds it: 5 takes one byte, 0x7F000000 four, and 0x80000000
        // eight, being above the signed 32-bit range. Tail is the dash ordinal.
        QByteArray Head, Tail; // around the Float
    } cases[] = {
        {0x80000000, true, 3, Bytes({0x09, 0x13, 0, 0, 0, 0x80, 0, 0, 0, 0}), Bytes({0x02, 0x03})},
        {0x7F000000, false, 16, Bytes({0x08, 0x04, 0, 0, 0, 0x7F}), Bytes({0x02, 0x10})},
        {0xFFFFFFFF, true, 0, Bytes({0x09, 0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}), Bytes({0x02, 0x00})},
        {0x00000005, true, 1, Bytes({0x09, 0x02, 0x05}), Bytes({0x02, 0x01})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Color);
        const TLineStyle style(c.Color, 10, TExtDashStyle(c.Style), c.Used);
        const QByteArray bytes = Written(style);
        EXPECT_EQ(bytes, c.Head + kTen + c.Tail) << Hex(bytes).toStdString();

        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        // Read by the constructor; the damaged-record test below uses Read on an existing style.
        const TLineStyle back(reader);
        EXPECT_TRUE(SameStyle(back, style));
        // Reading must stop exactly at the end of the record, or the data after it would be
        // misread.
        EXPECT_TRUE(reader.EndOfStream());
    }
}

TEST(LineStyleRecord, DashOrdinalOutsideTheStylesIsAReadError)
{
    const struct
    {
        // One past the last style, one below the first, and 256, which would turn into the valid
        // ordinal 0 if it were cut to a byte before the range check.
        int32_t Ordinal;
        QByteArray Bytes;
    } cases[] = {{17, Bytes({0x02, 0x11})}, {-1, Bytes({0x02, 0xFF})}, {256, Bytes({0x03, 0x00, 0x01})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ordinal);
        QBuffer buffer;
        // The flag, colour and width are well formed, so the ordinal at the end is what fails,
        // after the other fields have been read.
        buffer.setData(Bytes({0x09, 0x04, 0x44, 0x33, 0x22, 0x11}) + kTen + c.Bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        // Differs from the record in the flag, colour and width, so assigning any of them before
        // the ordinal is checked would show.
        TLineStyle style(0xFF123456, 5, edsDot, false);
        EXPECT_EQ(ErrorMessageOf<EReadError>([&] { style.Read(reader); }), "Stream-Lesefehler");
        // A damaged record leaves the style as it was.
        EXPECT_TRUE(SameStyle(style, TLineStyle(0xFF123456, 5, edsDot, false)));
    }
}

TEST(LineStyleRecord, CopyAndAssign)
{
    const TLineStyle source(0x40ABCDEF, 2.5f, edsDashLong10, true);
    // Differs from the source in all four fields, so one that was not assigned is noticed.
    TLineStyle target(0, 0, edsSolid, false);
    target.Assign(source);
    EXPECT_TRUE(SameStyle(target, source));
    EXPECT_TRUE(SameStyle(TLineStyle(source), source));
}

TEST(LineStylePen, CreatePenSetPenAndDraw)
{
    // Not used, yet CreatePen still delivers a complete pen; the flag does not enter into it.
    const TLineStyle style(0xFF0000FF, 4, edsDash31, false);
    const auto pen = style.CreatePen();
    ARGB color = 0;
    pen->GetColor(color);
    EXPECT_EQ(color, 0xFF0000FFu);
    EXPECT_EQ(pen->GetWidth(), 4.0f);
    EXPECT_EQ(pen->GetExtDashStyle(), edsDash31);

    // Starts with another colour, width and dash style, so SetPen has to replace all three.
    TGPExtPen other(0xFF00FF00, 1);
    other.SetExtDashStyle(edsDot);
    style.SetPen(&other);
    other.GetColor(color);
    EXPECT_EQ(color, 0xFF0000FFu);
    EXPECT_EQ(other.GetWidth(), 4.0f);
    EXPECT_EQ(other.GetExtDashStyle(), edsDash31);

    // Drawn although not used: callers test Used.
    TGPBitmap target(20, 20, PixelFormat32bppARGB);
    {
        TMyGraphics g(&target);
        TGPGraphicsPath path;
        // With width 4 the line covers y from 8 to 12, so (10, 10) lies on it and (10, 2) well
        // outside.
        path.AddLine(0.0f, 10.0f, 20.0f, 10.0f);
        TLineStyle(0xFFFF0000, 4, edsSolid, false).Draw(&g, &path);
    }
    ARGB onLine = 0, offLine = 0;
    target.GetPixel(10, 10, onLine);
    target.GetPixel(10, 2, offLine);
    EXPECT_EQ(onLine, 0xFFFF0000u);
    // An unpainted pixel is judged by its alpha alone.
    EXPECT_EQ(offLine >> 24, 0u);
}

} // namespace LineStyleTest
