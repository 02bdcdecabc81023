#include "platform/crypto/Signature.h"

#include <QtCore/QFile>

#include <openssl/evp.h>

#include <memory>

namespace crypto {

namespace {

constexpr qsizetype kEd25519KeySize = 32;
constexpr qsizetype kEd25519SignatureSize = 64;
// An installer larger than this is not read for its check.
constexpr qint64 kMaxSignedFileSize = 1024LL * 1024 * 1024;

struct TPkeyFree
{
    void operator()(EVP_PKEY* Key) const { EVP_PKEY_free(Key); }
};
struct TMdCtxFree
{
    void operator()(EVP_MD_CTX* Ctx) const { EVP_MD_CTX_free(Ctx); }
};

} // namespace

bool VerifyEd25519(const QByteArray& PublicKey, const QByteArray& Message, const QByteArray& Signature)
{
    if (PublicKey.size() != kEd25519KeySize || Signature.size() != kEd25519SignatureSize)
        return false;
    const std::unique_ptr<EVP_PKEY, TPkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(PublicKey.constData()),
        size_t(PublicKey.size())));
    if (!key)
        return false;
    const std::unique_ptr<EVP_MD_CTX, TMdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(Signature.constData()),
                            size_t(Signature.size()), reinterpret_cast<const unsigned char*>(Message.constData()),
                            size_t(Message.size())) == 1;
}

QByteArray ParsePublicKey(const QString& Text)
{
    const QByteArray text = Text.trimmed().toLatin1();
    if (text.size() == 2 * kEd25519KeySize) {
        bool hex = true;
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
    const QByteArray message = file.readAll();
    if (!VerifyEd25519(PublicKey, message, signature))
        return QStringLiteral("Die Signatur der Datei ist ungültig.");
    return {};
}

} // namespace crypto
