/*
 * Compares the MD5 digests and the RC4 output with known values in hexadecimal, then checks that
 * one RC4 object carries its key stream on from call to call. The expected strings are in small
 * letters, as toHex writes them.
 */
#include "platform/crypto/StreamCipher.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace StreamCipherTest {

TEST(StreamCipher, Md5MatchesTheReferenceSuite)
{
    struct Case { const char* input; const char* digest; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(crypto::Md5(QByteArray(c.input)).toHex(), QByteArray(c.digest)) << c.input;
}

TEST(StreamCipher, Rc4MatchesPublishedVectors)
{
    struct Case { QByteArray key; QByteArray plain; const char* cipher; };
    const Case cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
        // key streams (all-zero plain text)
        {Bytes({1, 2, 3, 4, 5}), QByteArray(16, '\0'), "b2396305f03dc027ccc3524a0a1118a8"},
        {Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), QByteArray(16, '\0'),
         "9ac7cc9a609d1ef7b2932899cde41b97"},
    };
    for (const Case& c : cases) {
        // Apply changes the bytes in place, so it works on a copy and the table stays as it is.
        // Encrypting zeros yields the key stream itself, since RC4 combines by XOR.
        QByteArray data = c.plain;
        crypto::Rc4(c.key).Apply(reinterpret_cast<uint8_t*>(data.data()), data.size());
        EXPECT_EQ(data.toHex(), QByteArray(c.cipher)) << c.key.toStdString();
    }
}

TEST(StreamCipher, Rc4ContinuesTheKeyStreamAcrossCalls)
{
    QByteArray whole(40, 'x');
    QByteArray split = whole;
    crypto::Rc4(QByteArray("k")).Apply(reinterpret_cast<uint8_t*>(whole.data()), whole.size());
    crypto::Rc4 rc4(QByteArray("k"));
    rc4.Apply(reinterpret_cast<uint8_t*>(split.data()), 13);
    // The same object goes on at byte 13, and 13 + 27 makes up the 40 bytes done in one call
    // above. If the key stream began anew here, the bytes from 13 on would differ.
    rc4.Apply(reinterpret_cast<uint8_t*>(split.data()) + 13, 27);
    EXPECT_EQ(split, whole);
}

} // namespace StreamCipherTest
