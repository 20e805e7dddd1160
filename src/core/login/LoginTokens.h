#pragma once

#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace core::login {

// The login token a user's QR label carries instead of his password. One per
// user: a new label, a password change or a block voids the old one, and so
// does a password hash written by any other path (the digest covers the hash
// the label was issued under). Only the SHA-256 digest is stored (the token
// is 192 random bits, so a slow hash adds nothing); the label alone knows the
// token.
class LoginTokens
{
public:
    explicit LoginTokens(db::Connection &connection);

    // Tokens start with this, and are longer than any password may be, so a
    // scanned label is never taken for a typed password.
    static inline const QString prefix = QStringLiteral("qr-");
    static bool looksLikeToken(const QString &secret);
    // What the label's QR code holds: the login name, "/" and the token, the
    // form the handheld has always read as name and password.
    static QString labelText(const QString &loginName, const QString &token);

    // A fresh token for the user, replacing any earlier one.
    QString issue(int koduis, const QDateTime &now);
    bool accepts(int koduis, const QString &token) const;
    void revoke(int koduis);

private:
    db::Connection &m_connection;
};

} // namespace core::login
