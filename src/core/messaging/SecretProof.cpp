/*
 * Creates random challenges, and computes and checks keyed SHA-256 codes over them. Both verify
 * functions recompute the expected code from the secret and hand it to one shared comparison.
 */
#include "core/messaging/SecretProof.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace core::messaging::secret {

namespace {

bool equalInConstantTime(QByteArrayView expected, QByteArrayView given)
{
    if (given.size() != expected.size())
        return false;
    // Differences are gathered over the full length, since leaving at the first mismatch would let
    // the timing show how many leading bytes were right.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    return difference == 0;
}

} // namespace

QByteArray newChallenge()
{
    QByteArray challenge(challengeSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(challenge.begin(), challenge.end());
    return challenge;
}

QByteArray proof(QByteArrayView secret, QByteArrayView challenge)
{
    // Qt takes the message first and the key second.
    return QMessageAuthenticationCode::hash(challenge.toByteArray(), secret.toByteArray(),
                                            QCryptographicHash::Sha256);
}

bool verifyProof(QByteArrayView secret, QByteArrayView challenge, QByteArrayView given)
{
    return equalInConstantTime(proof(secret, challenge), given);
}

QByteArray serverProof(QByteArrayView secret, QByteArrayView clientChallenge,
                       QByteArrayView serverChallenge)
{
    // Both sides must join the parts in this order; with two 32-byte challenges the message is 15
    // + 64 = 79 bytes.
    QByteArray message = QByteArrayLiteral("velmaris-server");
    message.append(clientChallenge).append(serverChallenge);
    return proof(secret, message);
}

bool verifyServerProof(QByteArrayView secret, QByteArrayView clientChallenge,
                       QByteArrayView serverChallenge, QByteArrayView given)
{
    return equalInConstantTime(serverProof(secret, clientChallenge, serverChallenge), given);
}

} // namespace core::messaging::secret
