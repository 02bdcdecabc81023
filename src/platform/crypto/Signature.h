// Detached Ed25519 signatures: the check of a downloaded file against its signature file.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace crypto {

// True when Signature (64 bytes) is a valid Ed25519 signature of Message under PublicKey
// (32 raw bytes). Any malformed input gives false.
bool VerifyEd25519(const QByteArray& PublicKey, const QByteArray& Message, const QByteArray& Signature);

// The check of a file against the signature file beside it (FileName + ".sig", the 64 raw bytes
// or their Base64 text). Empty on success, else the reason in German.
QString VerifyDetachedSignature(const QString& FileName, const QByteArray& PublicKey);

// A public key given as 64 hex digits or as Base64 of the 32 bytes; empty when it is neither.
QByteArray ParsePublicKey(const QString& Text);

} // namespace crypto
