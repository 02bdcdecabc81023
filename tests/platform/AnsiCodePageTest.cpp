/*
 * Checks the conversion between single-byte text and UTF-16 in both directions, including bytes
 * above 0x7F, the '?' written for characters without a byte, and the predicate that reports such
 * characters in advance.
 */
#include "platform/win/AnsiCodePage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace AnsiCodePageTest {

TEST(AnsiCodePage, RoundTripsEveryByte)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    EXPECT_EQ(UnicodeToAnsi(AnsiToUnicode(all)), all);
}

TEST(AnsiCodePage, MapsTheHighRange)
{
    struct Case { int byte; char16_t code; };
    const Case cases[] = {{0x80, 0x20AC}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0x81, 0x0081},
                          {0xE4, 0x00E4}, {0xDF, 0x00DF}, {0x41, 0x0041}};
    for (const Case& c : cases) {
        const QString s = AnsiToUnicode(Bytes({c.byte}));
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s.at(0).unicode(), c.code) << c.byte;
    }
}

TEST(AnsiCodePage, ReplacesWhatItCannotHold)
{
    EXPECT_EQ(UnicodeToAnsi(QStringLiteral("a\u0101b\u20ACc")), Bytes({'a', '?', 'b', 0x80, 'c'}));
    // The four UTF-8 bytes are one character held as a surrogate pair, two QString units, yet only
    // a single '?' may come out.
    EXPECT_EQ(UnicodeToAnsi(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
    EXPECT_TRUE(IsAnsiRepresentable(QStringLiteral("Müller €")));
    EXPECT_FALSE(IsAnsiRepresentable(QStringLiteral("\u0141\u00F3d\u017A")));
}

} // namespace AnsiCodePageTest
