/*
 * Issues, checks and withdraws the tokens printed on login labels. A token leaves issue() in clear
 * once; the table keeps its digest, mixed with the user's current password hash. accepts() reads
 * that hash afresh and computes the digest again, so both sides must go through digestOf()
 * unchanged.
 */
#include "core/login/LoginTokens.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QCryptographicHash>
#include <QSqlQuery>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

constexpr int tokenBytes = 24;

// The digest covers the password hash the label was issued under, so a
// password set by any path (not only the change that revokes) voids it.
QString digestOf(const QString &token, const QString &passwordHash)
{
    // The zero byte marks where the token ends: without it "ab" + "c" and "a" + "bc" would give
    // the same digest.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(token.toUtf8());
    digest.addData(QByteArrayView("\0", 1));
    digest.addData(passwordHash.toUtf8());
    return QString::fromLatin1(digest.result().toHex());
}

} // namespace

LoginTokens::LoginTokens(db::Connection &connection)
    : m_connection(connection)
{
}

bool LoginTokens::looksLikeToken(const QString &secret)
{
    // The 15 is the longest password PasswordPolicy allows. An issued token has 3 + 48 = 51
    // characters.
    return secret.startsWith(prefix) && secret.size() > 15;
}

QString LoginTokens::labelText(const QString &loginName, const QString &token)
{
    return loginName + u'/' + token;
}

QString LoginTokens::issue(int koduis, const QDateTime &now)
{
    QByteArray random(tokenBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(random.data()), tokenBytes) != 1)
        throw std::runtime_error("no random bytes for a login token");
    // Hexadecimal: no "/" nor "_", which label rules of the handheld's scan split at.
    const QString token = prefix + QString::fromLatin1(random.toHex());
    // The hash is read inside the scope that also replaces the row, and the old row goes before
    // the new one is inserted. Commit comes last, after every statement has succeeded.
    db::SaveScope scope(m_connection);
    const QString passwordHash =
        m_connection.scalar(u"SELECT HESLO FROM Uis WHERE KODUIS = ?"_s, {koduis}).toString();
    revoke(koduis);
    m_connection.exec(u"INSERT INTO UisQrLogin (KODUIS, TokenHash, Vydano) VALUES (?, ?, ?)"_s,
                      {koduis, digestOf(token, passwordHash), now});
    scope.commit();
    return token;
}

bool LoginTokens::accepts(int koduis, const QString &token) const
{
    if (!looksLikeToken(token))
        return false;
    QSqlQuery row = m_connection.exec(u"SELECT q.TokenHash, u.HESLO FROM UisQrLogin q "
                                      u"JOIN Uis u ON u.KODUIS = q.KODUIS WHERE q.KODUIS = ?"_s,
                                      {koduis});
    if (!row.next())
        return false;
    const QByteArray stored = row.value(0).toString().toLatin1();
    const QByteArray offered = digestOf(token, row.value(1).toString()).toLatin1();
    // CRYPTO_memcmp takes one length for both buffers, so the sizes are compared first; its time
    // does not depend on where the bytes differ.
    return stored.size() == offered.size()
        && CRYPTO_memcmp(stored.constData(), offered.constData(), size_t(stored.size())) == 0;
}

void LoginTokens::revoke(int koduis)
{
    m_connection.exec(u"DELETE FROM UisQrLogin WHERE KODUIS = ?"_s, {koduis});
}

} // namespace core::login
