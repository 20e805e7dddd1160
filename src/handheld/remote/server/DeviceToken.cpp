/*
 * Derives a login token from the user's code and stored hash with HMAC-SHA-256, and checks a token
 * by deriving it again.
 */
#include "handheld/remote/server/DeviceToken.h"

#include <QMessageAuthenticationCode>

namespace handheld::remote {

QString DeviceToken::issue(int kodUis, const QString &storedHash) const
{
    if (m_secret.isEmpty() || storedHash.isEmpty())
        return {};
    // The line feed keeps the parts apart: code 1 with hash "2x" and code 12 with hash "x" give
    // different messages.
    const QByteArray message = QByteArray::number(kodUis) + '\n' + storedHash.toUtf8();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message, m_secret, QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool DeviceToken::matches(const QString &token, int kodUis, const QString &storedHash) const
{
    const QString expected = issue(kodUis, storedHash);
    // An empty result means no token can be issued, so even an empty token is refused.
    if (expected.isEmpty() || token.size() != expected.size())
        return false;
    // Constant time: the comparison says nothing about how much matched.
    char difference = 0;
    for (qsizetype i = 0; i < token.size(); ++i)
        difference |= char(token.at(i).unicode() ^ expected.at(i).unicode());
    return difference == 0;
}

} // namespace handheld::remote
