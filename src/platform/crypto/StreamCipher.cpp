/*
 * Derives a 16-byte key from a pass phrase and runs RC4, whose state table is shuffled by the key
 * and then drives the stream.
 */
#include "platform/crypto/StreamCipher.h"

#include <QtCore/QCryptographicHash>

#include <stdexcept>
#include <utility>

namespace crypto {

QByteArray Md5(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

QByteArray DeriveRc4Key(const QByteArray& passPhrase)
{
    return Md5(passPhrase);
}

Rc4::Rc4(const QByteArray& key)
{
    // The key is repeated over the 256 steps below; with an empty one, i % n would divide by zero.
    if (key.isEmpty())
        throw std::invalid_argument("RC4 key must not be empty");
    for (int i = 0; i < 256; ++i)
        FState[i] = static_cast<uint8_t>(i);
    uint8_t j = 0;
    const auto* k = reinterpret_cast<const uint8_t*>(key.constData());
    const qsizetype n = key.size();
    for (int i = 0; i < 256; ++i) {
        j = static_cast<uint8_t>(j + FState[i] + k[i % n]);
        std::swap(FState[i], FState[j]);
    }
}

void Rc4::Apply(uint8_t* data, std::size_t size)
{
    // The position carries over between calls: 10 bytes and then 5 give the same as 15 at once.
    // Deciphering therefore needs a fresh object with the same key.
    uint8_t i = FI;
    uint8_t j = FJ;
    for (std::size_t p = 0; p < size; ++p) {
        i = static_cast<uint8_t>(i + 1);
        j = static_cast<uint8_t>(j + FState[i]);
        std::swap(FState[i], FState[j]);
        data[p] ^= FState[static_cast<uint8_t>(FState[i] + FState[j])];
    }
    FI = i;
    FJ = j;
}

} // namespace crypto
