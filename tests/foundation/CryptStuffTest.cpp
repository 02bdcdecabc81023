#include "foundation/CryptStuff.h"
#include "TestSupport.h"
#include "platform/crypto/StreamCipher.h"
#include "platform/win/RegistryStore.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace CryptStuffTest {

TEST(CryptStuff, StreamRoundTripNeedsTheSamePassword)
{
    const QByteArray plain("Bildergalerie: Inhalt eines Containers\x01\x02\xFF", 42);
    QBuffer buffer;
    buffer.setData(plain);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(7);

    TCryptClass(QByteArray("geheim")).CryptMemoryStream(&buffer);
    EXPECT_NE(buffer.data(), plain);
    EXPECT_EQ(buffer.size(), plain.size());
    EXPECT_EQ(buffer.pos(), 7);

    QByteArray copy = buffer.data();
    TCryptClass(QByteArray("anders")).CryptMemory(copy);
    EXPECT_NE(copy.left(16), plain.left(16));

    TCryptClass(QByteArray("geheim")).DecryptMemoryStream(&buffer);
    EXPECT_EQ(buffer.data(), plain);
}

TEST(CryptStuff, EveryCallStartsTheKeyStreamAfresh)
{
    TCryptClass cipher(QByteArray("pw"));
    QByteArray a("abcdef"), b("abcdef");
    cipher.CryptMemory(a);
    cipher.CryptMemory(b);
    EXPECT_EQ(a, b);
    cipher.CryptMemory(a);
    EXPECT_EQ(a, QByteArray("abcdef"));

    QByteArray empty;
    cipher.CryptMemory(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(CryptStuff, KeyIsTheWholeMd5OfTheAnsiPassword)
{
    QByteArray viaClass("Daten"), direct("Daten");
    TCryptClass(QStringLiteral("Grüße")).CryptMemory(viaClass);
    crypto::Rc4(crypto::Md5(Bytes({'G', 'r', 0xFC, 0xDF, 'e'})))
        .Apply(reinterpret_cast<uint8_t*>(direct.data()), direct.size());
    EXPECT_EQ(viaClass, direct);

    // characters outside the code page become the default character before hashing
    EXPECT_EQ(TCryptClass(QStringLiteral("a\u0101")).Password(), QByteArray("a?"));
}

TEST(CryptStuff, StringBlocks)
{
    TCryptClass cipher(QByteArray("pw"));
    QByteArray block = cipher.CryptString(QByteArray());
    EXPECT_EQ(block, Bytes({0, 0, 0, 0}));
    EXPECT_EQ(cipher.DecryptString(block), QByteArray());

    block = cipher.CryptString("Hallo Welt");
    ASSERT_EQ(block.size(), 14);
    EXPECT_EQ(block.left(4), Bytes({10, 0, 0, 0}));
    EXPECT_NE(block.mid(4), QByteArray("Hallo Welt"));
    EXPECT_EQ(cipher.DecryptString(block), QByteArray("Hallo Welt"));
}

TEST(CryptStuff, DamagedInputRaisesInsteadOfPassingSilently)
{
    TCryptClass cipher(QByteArray("pw"));
    const QByteArray bad[] = {QByteArray(), Bytes({5, 0}), Bytes({5, 0, 0, 0, 'a'}),
                              Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a'})};
    for (QByteArray block : bad) {
        const QByteArray before = block;
        EXPECT_THROW(cipher.DecryptString(block), ECryptError) << Hex(before).toStdString();
        EXPECT_EQ(block, before);
    }
    EXPECT_THROW(cipher.DecryptMemoryStream(nullptr), ECryptError);
}

TEST(CryptStuff, PassPhraseComesFromTheSettingWithTheBuiltInDefault)
{
    EXPECT_EQ(DefaultCipherPassPhrase().size(), 19);

    QTemporaryDir dir;
    TRegistryStore store(dir.filePath("registry.ini"));
    EXPECT_EQ(CipherPassPhrase(&store), DefaultCipherPassPhrase());
    store.WriteString("Online", "CipherPassPhrase", QStringLiteral("anderer Schlüssel"));
    EXPECT_EQ(CipherPassPhrase(&store), QStringLiteral("anderer Schlüssel"));
}

} // namespace CryptStuffTest
