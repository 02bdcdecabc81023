// Ed25519 signing for the tests, from a fixed seed, with the public key the checks expect.
#pragma once

#include <QtCore/QByteArray>

#include <openssl/evp.h>

// The seed of the first test vector of the Ed25519 paper's RFC; its public key is TestPublicKey.
inline QByteArray TestSeed()
{
    return QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
}
inline QByteArray TestPublicKey()
{
    return QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
}

inline QByteArray SignEd25519(const QByteArray& Seed, const QByteArray& Message)
{
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char*>(Seed.constData()),
                                                 size_t(Seed.size()));
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    QByteArray signature(64, '\0');
    size_t size = 64;
    if (!key || !ctx || EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) != 1 ||
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(Message.constData()), size_t(Message.size())) != 1)
        signature.clear();
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return signature;
}
