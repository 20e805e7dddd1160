#pragma once

#include <QByteArray>

namespace core::messaging {

// One unit on the connection between a messaging client and the server:
// 4-byte length of what follows, 1-byte kind, 4-byte message number, 4-byte
// result code, payload; little-endian.
struct Frame
{
    enum class Kind : quint8 {
        Challenge = 1,    // server -> client: random nonce
        Authenticate = 2, // client -> server: proof of the shared secret
        Welcome = 3,      // server -> client: the session id and the server's proof,
                          // or a non-zero result: the client's proof is refused
        Request = 4,
        Reply = 5,
        Push = 6,
    };

    // Larger frames end the connection; file uploads and downloads are bounded by it.
    static constexpr qsizetype maxPayload = 128 * 1024 * 1024;
    // The server reads requests whole only up to this size; uploads, which it
    // writes to the store as they arrive, may be larger.
    static constexpr qsizetype maxBufferedRequest = 4 * 1024 * 1024;
    static constexpr qsizetype headerSize = 4 + 1 + 4 + 4;

    Kind kind = Kind::Request;
    quint32 number = 0;
    qint32 result = 0;
    QByteArray payload;

    QByteArray encode() const;
};

} // namespace core::messaging
