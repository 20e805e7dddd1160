#pragma once

#include <QString>

namespace core::login {

// Salted, slow hashes of passwords: PBKDF2-HMAC-SHA256 stored as
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>". The iteration
// count travels with each hash, so raising it later keeps older hashes valid;
// a login with an older count stores a fresh hash.
class PasswordHash
{
public:
    static constexpr int defaultIterations = 600000;
    // Fewer iterations than this make a hash too cheap to guess against; such
    // a stored text verifies nothing, and no hasher makes one.
    static constexpr int minimumIterations = 1000;
    static constexpr int digestBytes = 32;

    explicit PasswordHash(int iterations = defaultIterations);

    int iterations() const { return m_iterations; }

    // A new hash of the password with a fresh random salt.
    QString hash(const QString &password) const;

    // Whether the password matches the stored hash. Anything else stored (empty,
    // clear text, a damaged hash: another digest length, too few iterations)
    // matches no password.
    static bool verify(const QString &password, const QString &stored);

    // Whether the password equals a password an older database kept in clear.
    // Only for replacing that text by a hash; an empty stored text or a damaged
    // hash matches nothing.
    static bool matchesClearText(const QString &password, const QString &stored);

    static bool isHash(const QString &stored);

    // True when the stored text should be replaced by a new hash: it is clear
    // text or was made with fewer iterations than this hasher uses.
    bool needsRehash(const QString &stored) const;

private:
    int m_iterations;
};

} // namespace core::login
