#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace admin::directory {

// Seals a secret with AES-256-GCM under a 32-byte key: "v1:" and the base64
// of nonce, cipher text and tag. Opening a text that was not sealed under
// the key, or was altered, gives nothing.
class SecretBox
{
public:
    static constexpr int keySize = 32;

    explicit SecretBox(QByteArray key);

    static QByteArray newKey();
    static bool isSealed(const QString &text) { return text.startsWith(QStringLiteral("v1:")); }

    QString seal(const QString &secret) const;
    std::optional<QString> open(const QString &sealed) const;

private:
    QByteArray m_key;
};

} // namespace admin::directory
