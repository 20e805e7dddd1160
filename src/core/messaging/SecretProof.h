#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Proof of the shared secret without sending it: the server sends a random
// challenge, the client answers with HMAC-SHA256(secret, challenge).
namespace core::messaging::secret {

QByteArray newChallenge();
QByteArray proof(QByteArrayView secret, QByteArrayView challenge);
// Compares in constant time, so the timing tells nothing about the secret.
bool verifyProof(QByteArrayView secret, QByteArrayView challenge, QByteArrayView proof);

} // namespace core::messaging::secret
