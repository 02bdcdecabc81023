#pragma once

#include <QtCore/QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

// The keyed stream cipher the program's downloaded containers use: an RC4 key
// derived from the MD5 hash of a pass phrase.
namespace crypto {

// MD5 digest (16 bytes).
QByteArray Md5(const QByteArray& data);

// The RC4 key derived from a pass phrase: its MD5 hash taken whole (128 bits, no salt).
QByteArray DeriveRc4Key(const QByteArray& passPhrase);

// RC4 key stream; Apply enciphers or deciphers in place and advances the stream.
class Rc4
{
public:
    explicit Rc4(const QByteArray& key);
    void Apply(uint8_t* data, std::size_t size);

private:
    std::array<uint8_t, 256> FState{};
    uint8_t FI = 0;
    uint8_t FJ = 0;
};

} // namespace crypto
