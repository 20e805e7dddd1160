#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Proof of the shared secret in both directions without sending it. The server
// sends a random challenge, the client answers HMAC-SHA256(secret, challenge)
// together with a challenge of its own, and the server's welcome carries
// HMAC-SHA256(secret, "velmaris-server" + client challenge + server challenge).
// The server's proof is longer than any challenge a client answers, so no
// client can be made to compute it for an impostor.
namespace core::messaging::secret {

inline constexpr qsizetype challengeSize = 32;

QByteArray newChallenge();
QByteArray proof(QByteArrayView secret, QByteArrayView challenge);
// Compares in constant time, so the timing tells nothing about the secret.
bool verifyProof(QByteArrayView secret, QByteArrayView challenge, QByteArrayView proof);

QByteArray serverProof(QByteArrayView secret, QByteArrayView clientChallenge,
                       QByteArrayView serverChallenge);
bool verifyServerProof(QByteArrayView secret, QByteArrayView clientChallenge,
                       QByteArrayView serverChallenge, QByteArrayView proof);

} // namespace core::messaging::secret
