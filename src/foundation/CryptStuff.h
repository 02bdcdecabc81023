#pragma once

#include "foundation/Exceptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QBuffer;
class TRegistryStore;

// A failed encipher or decipher call.
class ECryptError : public Exception
{
public:
    using Exception::Exception;
};

// Password-keyed stream cipher. Enciphering and deciphering are the same
// operation; every call starts the key stream afresh.
class TCryptClass
{
public:
    explicit TCryptClass(const QString& Password); // converted to the ANSI code page
    explicit TCryptClass(const QByteArray& Password);

    void CryptMemoryStream(QBuffer* MemStream);
    void DecryptMemoryStream(QBuffer* MemStream);
    void CryptMemory(QByteArray& Data);

    // Block: 4-byte little-endian length n, then the n enciphered bytes.
    QByteArray CryptString(const QByteArray& Text);
    // Deciphers the block in place and returns its text.
    QByteArray DecryptString(QByteArray& Data);

    const QByteArray& Password() const { return FPassword; }

private:
    void Transform(char* data, qsizetype size);

    QByteArray FPassword;
    QByteArray FKey;
};

// The pass phrase of the online picture containers: the value "Online/CipherPassPhrase" of the
// registry store when present, else the built-in default. Without a store the user's store is read.
QString CipherPassPhrase(const TRegistryStore* store = nullptr);
QString DefaultCipherPassPhrase();
