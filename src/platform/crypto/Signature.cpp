/*
 * Checks a file against the Ed25519 signature kept beside it, using OpenSSL functions fetched at
 * run time. VerifyDetachedSignature reads the signature, maps the file and hands both to
 * VerifyEd25519, which does the cryptographic check; ParsePublicKey turns a key's text into the
 * raw bytes that both expect. Calls into the library go through one table, filled on first use and
 * kept for the life of the process. A library that cannot be loaded counts as a failed check.
 */
#include "platform/crypto/Signature.h"

#include "platform/LibraryEntry.h"

#include <QtCore/QFile>

// Types and constants only: the library is opened on the first check.
#include <openssl/evp.h>


#include <memory>

namespace crypto {

namespace {

// The library's entry points, looked up once; a process that never checks a signature does not
// load the library.
struct TCryptoApi
{
    EVP_PKEY* (*PkeyNewRawPublicKey)(int, ENGINE*, const unsigned char*, size_t) = nullptr;
    void (*PkeyFree)(EVP_PKEY*) = nullptr;
    EVP_MD_CTX* (*MdCtxNew)() = nullptr;
    void (*MdCtxFree)(EVP_MD_CTX*) = nullptr;
    int (*DigestVerifyInit)(EVP_MD_CTX*, EVP_PKEY_CTX**, const EVP_MD*, ENGINE*, EVP_PKEY*) = nullptr;
    int (*DigestVerify)(EVP_MD_CTX*, const unsigned char*, size_t, const unsigned char*, size_t) = nullptr;
    // Set only when every pointer above was found; VerifyEd25519 tests it before it calls through
    // the table.
    bool Loaded = false;
};

const TCryptoApi& CryptoApi()
{
    // Runs once, even with several threads, and the result is kept either way: a failed load is
    // not tried again.
    static const TCryptoApi api = [] {
        TCryptoApi a;
        // The handle is never closed, because the pointers in the table are valid only while the
        // library stays loaded.
        void* lib = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return a;
        a.Loaded = ResolveEntry(lib, "EVP_PKEY_new_raw_public_key", a.PkeyNewRawPublicKey) &&
                   ResolveEntry(lib, "EVP_PKEY_free", a.PkeyFree) && ResolveEntry(lib, "EVP_MD_CTX_new", a.MdCtxNew) &&
                   ResolveEntry(lib, "EVP_MD_CTX_free", a.MdCtxFree) &&
                   ResolveEntry(lib, "EVP_DigestVerifyInit", a.DigestVerifyInit) &&
                   ResolveEntry(lib, "EVP_DigestVerify", a.DigestVerify);
        return a;
    }();
    return api;
}

constexpr qsizetype kEd25519KeySize = 32;
constexpr qsizetype kEd25519SignatureSize = 64;
// An installer larger than this is not read for its check.
constexpr qint64 kMaxSignedFileSize = 1024LL * 1024 * 1024;

// unique_ptr skips its deleter for a null pointer, so this runs only for a key the loaded library
// made.
struct TPkeyFree
{
    void operator()(EVP_PKEY* Key) const { CryptoApi().PkeyFree(Key); }
};
struct TMdCtxFree
{
    void operator()(EVP_MD_CTX* Ctx) const { CryptoApi().MdCtxFree(Ctx); }
};

} // namespace

bool VerifyEd25519(const QByteArray& PublicKey, const QByteArray& Message, const QByteArray& Signature)
{
    if (PublicKey.size() != kEd25519KeySize || Signature.size() != kEd25519SignatureSize)
        return false;
    // without the library no signature is taken as valid
    const TCryptoApi& api = CryptoApi();
    if (!api.Loaded)
        return false;
    const std::unique_ptr<EVP_PKEY, TPkeyFree> key(api.PkeyNewRawPublicKey(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(PublicKey.constData()),
        size_t(PublicKey.size())));
    if (!key)
        return false;
    const std::unique_ptr<EVP_MD_CTX, TMdCtxFree> ctx(api.MdCtxNew());
    // The digest argument stays null because Ed25519 does its own hashing; it also takes the
    // message in one call, not in pieces.
    if (!ctx || api.DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Compared with 1, not tested for non-zero: a failure can also be reported as a negative
    // value.
    return api.DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(Signature.constData()),
                            size_t(Signature.size()), reinterpret_cast<const unsigned char*>(Message.constData()),
                            size_t(Message.size())) == 1;
}

QByteArray ParsePublicKey(const QString& Text)
{
    const QByteArray text = Text.trimmed().toLatin1();
    // The two forms cannot be confused: 32 bytes are 44 characters in Base64, while 64 characters
    // of Base64 decode to at least 46 bytes.
    if (text.size() == 2 * kEd25519KeySize) {
        bool hex = true;
        // fromHex skips characters that are not hex digits, so they have to be ruled out first.
        for (char c : text)
            hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
        if (hex)
            return QByteArray::fromHex(text);
    }
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == kEd25519KeySize)
        return decoded.decoded;
    return {};
}

QString VerifyDetachedSignature(const QString& FileName, const QByteArray& PublicKey)
{
    if (PublicKey.size() != kEd25519KeySize)
        return QStringLiteral("Es ist kein Schlüssel zur Prüfung der Signatur eingerichtet.");
    QFile sigFile(FileName + QStringLiteral(".sig"));
    if (!sigFile.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Signatur-Datei fehlt.");
    QByteArray signature = sigFile.read(4096);
    // Exactly 64 bytes are taken as the raw signature and left untrimmed, since a raw byte may
    // equal a space or line break. Other lengths are tried as Base64, 88 characters for 64 bytes.
    if (signature.size() != kEd25519SignatureSize) {
        const auto decoded =
            QByteArray::fromBase64Encoding(signature.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        signature = decoded ? decoded.decoded : QByteArray();
    }
    if (signature.size() != kEd25519SignatureSize)
        return QStringLiteral("Die Signatur-Datei ist ungültig.");
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSignedFileSize)
        return QStringLiteral("Die Datei kann nicht gelesen werden.");
    // Mapped, not copied: a large installer is read from the disk's cache, not held twice.
    const qint64 size = file.size();
    uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    // fromRawData does not copy, so message must not be read after the unmap below. An empty file,
    // or one that cannot be mapped, goes through readAll.
    const QByteArray message = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size))
                                      : file.readAll();
    const bool valid = VerifyEd25519(PublicKey, message, signature);
    if (mapped)
        file.unmap(mapped);
    if (!valid)
        return QStringLiteral("Die Signatur der Datei ist ungültig.");
    return {};
}

} // namespace crypto
