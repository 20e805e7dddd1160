#include "core/messaging/SecretProof.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace core::messaging::secret {

namespace {
constexpr int challengeSize = 32;
}

QByteArray newChallenge()
{
    QByteArray challenge(challengeSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(challenge.begin(), challenge.end());
    return challenge;
}

QByteArray proof(QByteArrayView secret, QByteArrayView challenge)
{
    return QMessageAuthenticationCode::hash(challenge.toByteArray(), secret.toByteArray(),
                                            QCryptographicHash::Sha256);
}

bool verifyProof(QByteArrayView secret, QByteArrayView challenge, QByteArrayView given)
{
    const QByteArray expected = proof(secret, challenge);
    if (given.size() != expected.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    return difference == 0;
}

} // namespace core::messaging::secret
