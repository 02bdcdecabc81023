/*
 * Checks that an OLE object is stored and reloaded as plain bytes behind a fixed header, and that
 * changes are reported. SaveToBytes writes what SetData put in, LoadFromStream reads it back and
 * leaves the stream right after it.
 */
#include "platform/ole/OleContainer.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace OleContainerTest {

TEST(OleContainer, KeepsBytesAsReadAndChecksTheCountAgainstTheRest)
{
    TOleContainer source;
    EXPECT_FALSE(source.Holding());
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    source.SetData(QByteArray("\x00\x01Objekt", 8), 4);
    QByteArray stream = source.SaveToBytes() + "dahinter";
    EXPECT_EQ(stream.size(), TOleContainer::HeaderSize + 8 + 8);

    QBuffer buffer(&stream);
    buffer.open(QIODevice::ReadOnly);
    TOleContainer back;
    ASSERT_TRUE(back.LoadFromStream(&buffer));
    EXPECT_EQ(back.Data(), source.Data());
    EXPECT_EQ(back.Aspect(), 4u);
    // Loading took exactly the header and the 8 bytes announced, so the text behind them is still
    // there.
    EXPECT_EQ(buffer.read(8), "dahinter");
    EXPECT_TRUE(back.OleClassName().isEmpty());
    EXPECT_FALSE(back.CanPaste());
    EXPECT_FALSE(back.InsertObjectDialog());

    // A count beyond the bytes left, or no header: nothing held, nothing read past the header.
    for (const QByteArray& bad : {source.SaveToBytes().chopped(1), QByteArray("kurz")}) {
        // The first stream announces 8 bytes and has 7 left.
        QByteArray data = bad;
        QBuffer b(&data);
        b.open(QIODevice::ReadOnly);
        TOleContainer c;
        // Filled beforehand, so the checks below show that a failed load also drops the old
        // object.
        c.SetData("alt");
        EXPECT_FALSE(c.LoadFromStream(&b));
        EXPECT_FALSE(c.Holding());
        EXPECT_LE(b.pos(), TOleContainer::HeaderSize);
    }
}

TEST(OleContainer, CopyAndDestroyReportChanges)
{
    TOleContainer a, b;
    int changes = 0;
    b.OnChanged = [&] { ++changes; };
    a.SetData("abc");
    CopyOleObject(a, b);
    EXPECT_EQ(b.Data(), "abc");
    a.DestroyObject();
    // Copying an empty container empties the target, which is the second reported change.
    CopyOleObject(a, b);
    EXPECT_FALSE(b.Holding());
    EXPECT_EQ(changes, 2);
    b.DestroyObject(); // already empty
    EXPECT_EQ(changes, 2);
}

} // namespace OleContainerTest
