#include "foundation/CryptStuff.h"

#include "foundation/Basics.h"
#include "platform/crypto/StreamCipher.h"
#include "platform/win/AnsiCodePage.h"
#include "platform/win/RegistryStore.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

namespace {

const char* const kCryptFailed = "Die Daten konnten nicht ver- oder entschlüsselt werden.";

[[noreturn]] void Fail()
{
    throw ECryptError(QString::fromUtf8(kCryptFailed));
}

} // namespace

TCryptClass::TCryptClass(const QString& Password) : TCryptClass(UnicodeToAnsi(Password)) {}

TCryptClass::TCryptClass(const QByteArray& Password)
    : FPassword(Password), FKey(crypto::DeriveRc4Key(Password))
{}

void TCryptClass::Transform(char* data, qsizetype size)
{
    if (size <= 0)
        return;
    crypto::Rc4 rc4(FKey);
    rc4.Apply(reinterpret_cast<uint8_t*>(data), static_cast<std::size_t>(size));
}

void TCryptClass::CryptMemory(QByteArray& Data)
{
    Transform(Data.data(), Data.size());
}

void TCryptClass::CryptMemoryStream(QBuffer* MemStream)
{
    if (!MemStream)
        Fail();
    // size and position stay as they are
    CryptMemory(MemStream->buffer());
}

void TCryptClass::DecryptMemoryStream(QBuffer* MemStream)
{
    CryptMemoryStream(MemStream);
}

QByteArray TCryptClass::CryptString(const QByteArray& Text)
{
    QByteArray block(4 + Text.size(), '\0');
    qToLittleEndian<int32_t>(static_cast<int32_t>(Text.size()), block.data());
    std::copy(Text.begin(), Text.end(), block.begin() + 4);
    Transform(block.data() + 4, Text.size());
    return block;
}

QByteArray TCryptClass::DecryptString(QByteArray& Data)
{
    if (Data.size() < 4)
        Fail();
    const int32_t n = qFromLittleEndian<int32_t>(Data.constData());
    if (n < 0 || n > Data.size() - 4)
        Fail();
    Transform(Data.data() + 4, n);
    return Data.mid(4, n);
}

QString DefaultCipherPassPhrase()
{
    // built at run time from its character codes, as the program's other hidden texts are
    static const float codes[] = {81,  111, 114, 53, 45, 71, 97, 108, 101, 114,
                                  105, 101, 45,  50, 48, 50, 54, 33,  35};
    return FloatArrayToStr(codes, static_cast<int32_t>(std::size(codes)) - 1);
}

QString CipherPassPhrase(const TRegistryStore* store)
{
    const QString keyPath = QStringLiteral("Online"), name = QStringLiteral("CipherPassPhrase");
    if (store)
        return store->ReadString(keyPath, name, DefaultCipherPassPhrase());
    return TRegistryStore().ReadString(keyPath, name, DefaultCipherPassPhrase());
}
