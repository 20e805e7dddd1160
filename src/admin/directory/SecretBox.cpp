/*
 * Encrypts and decrypts short texts with OpenSSL's EVP calls. seal() and open() mirror each other
 * around one layout: nonce, cipher text, tag. They differ in failing: seal() throws, while open()
 * returns nothing, whatever the cause.
 */
#include "admin/directory/SecretBox.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

// open() cuts the data by these sizes, so changing one makes texts sealed earlier unreadable.
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

} // namespace

SecretBox::SecretBox(QByteArray key)
    : m_key(std::move(key))
{
    // OpenSSL reads 32 bytes from the key pointer without knowing the array's size; a shorter key
    // would be read past its end.
    if (m_key.size() != keySize)
        throw std::invalid_argument("the key must have 32 bytes");
}

QByteArray SecretBox::newKey()
{
    QByteArray key(keySize, '\0');
    if (RAND_bytes(bytes(key), keySize) != 1)
        throw std::runtime_error("no random bytes");
    return key;
}

QString SecretBox::seal(const QString &secret) const
{
    const QByteArray plain = secret.toUtf8();
    // Each sealing draws a new nonce, since GCM loses its protection when one repeats under the
    // same key. The same secret sealed twice therefore gives different texts.
    QByteArray nonce(nonceSize, '\0');
    if (RAND_bytes(bytes(nonce), nonceSize) != 1)
        throw std::runtime_error("no random bytes");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(tagSize, '\0');
    int length = 0;
    int final = 0;
    // The tag exists only after the final step, so it is fetched last. GCM adds no padding: the
    // cipher text is as long as the plain text.
    if (!context
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(m_key), bytes(nonce))
               != 1
        || EVP_EncryptUpdate(context.get(), bytes(cipher), &length, bytes(plain), int(plain.size()))
               != 1
        || EVP_EncryptFinal_ex(context.get(), bytes(cipher) + length, &final) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) != 1)
        throw std::runtime_error("encryption failed");
    // A 10-byte secret gives 12 + 10 + 16 = 38 bytes, which are 52 base64 characters, or 55 with
    // the prefix.
    const QByteArray sealed = nonce + cipher + tag;
    return u"v1:"_s + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> SecretBox::open(const QString &sealed) const
{
    if (!isSealed(sealed))
        return std::nullopt;
    const QByteArray data = QByteArray::fromBase64(sealed.mid(3).toLatin1());
    // Exactly 28 bytes is still valid and leaves an empty cipher text.
    if (data.size() < nonceSize + tagSize)
        return std::nullopt;
    const QByteArray nonce = data.left(nonceSize);
    const QByteArray cipher = data.mid(nonceSize, data.size() - nonceSize - tagSize);
    QByteArray tag = data.right(tagSize);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray plain(cipher.size(), '\0');
    int length = 0;
    int final = 0;
    // The final step compares the tag, so the tag is set before it and the decrypted bytes are
    // used only after it succeeds.
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(m_key), bytes(nonce))
               != 1
        || EVP_DecryptUpdate(context.get(), bytes(plain), &length, bytes(cipher), int(cipher.size()))
               != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(context.get(), bytes(plain) + length, &final) != 1)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace admin::directory
