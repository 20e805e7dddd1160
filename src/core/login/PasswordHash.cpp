/*
 * Makes and checks the stored text of passwords. hash() writes scheme, iteration count, salt and
 * digest joined by "$"; parse() is the single reader of that form, and verify(), isHash() and
 * needsRehash() all rely on it. verify() derives a digest with the stored salt and count, not with
 * those of the current hasher.
 */
#include "core/login/PasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

constexpr int saltBytes = 16;
const QString scheme = u"pbkdf2-sha256"_s;

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

std::optional<Parsed> parse(const QString &stored)
{
    // Base64 never contains "$", so a well-formed text splits into exactly four parts.
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts.at(0) != scheme)
        return std::nullopt;
    bool ok = false;
    Parsed parsed;
    parsed.iterations = parts.at(1).toInt(&ok);
    if (!ok || parsed.iterations < PasswordHash::minimumIterations)
        return std::nullopt;
    // Strict decoding: by default Qt skips invalid characters, and a damaged text could still
    // decode to something.
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    // A shorter digest would let a share of wrong passwords in.
    if (!salt || !digest || salt.decoded.isEmpty()
        || digest.decoded.size() != PasswordHash::digestBytes)
        return std::nullopt;
    parsed.salt = salt.decoded;
    parsed.digest = digest.decoded;
    return parsed;
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations, int length)
{
    const QByteArray utf8 = password.toUtf8();
    // The buffer starts uninitialised; it is returned only after PBKDF2 reports success with 1.
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char *>(out.data()))
        != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // The size test must come first, as the comparison reads a.size() bytes from both arrays.
    return a.size() == b.size()
        && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace

PasswordHash::PasswordHash(int iterations)
    : m_iterations(iterations)
{
    // Without this floor hash() could write texts that parse() then rejects, and the user could
    // not log in with them.
    if (iterations < minimumIterations)
        throw std::invalid_argument("too few PBKDF2 iterations");
}

QString PasswordHash::hash(const QString &password) const
{
    // A fresh salt each time means two users with the same password get different texts. With
    // 600000 iterations the result has 90 characters: 13 + 6 + 24 + 44 and three separators.
    QByteArray salt(saltBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), saltBytes) != 1)
        throw std::runtime_error("no random bytes for a password salt");
    const QByteArray digest = derive(password, salt, m_iterations, digestBytes);
    return scheme + u'$' + QString::number(m_iterations) + u'$'
        + QString::fromLatin1(salt.toBase64()) + u'$' + QString::fromLatin1(digest.toBase64());
}

bool PasswordHash::verify(const QString &password, const QString &stored)
{
    if (const auto parsed = parse(stored))
        return sameBytes(
            derive(password, parsed->salt, parsed->iterations, int(parsed->digest.size())),
            parsed->digest);
    return false;
}

bool PasswordHash::matchesClearText(const QString &password, const QString &stored)
{
    // A damaged hash is no password of older data either.
    return !stored.isEmpty() && !stored.startsWith(scheme + u'$')
        && sameBytes(password.toUtf8(), stored.toUtf8());
}

bool PasswordHash::isHash(const QString &stored)
{
    return parse(stored).has_value();
}

bool PasswordHash::needsRehash(const QString &stored) const
{
    const auto parsed = parse(stored);
    // Only a lower count asks for a new hash: 100000 stored against a hasher of 600000 does,
    // 700000 does not. Unreadable text does as well.
    return !parsed || parsed->iterations < m_iterations;
}

} // namespace core::login
