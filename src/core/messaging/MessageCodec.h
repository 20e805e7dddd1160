#pragma once

#include "core/messaging/Protocol.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <stdexcept>

// Byte layouts of the requests and pushed messages of the messaging server.
// Integers are 32-bit little-endian; texts are fixed-size short texts in the
// Windows ANSI code page of the installation (1250).
namespace core::messaging {

// Thrown when a request or reply is shorter than its layout.
class BadRequestError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct RegisterClientRequest
{
    QString description;
    bool promiscuous = false;
};

// A message to relay (request) and the same message pushed to a recipient, where
// the session is the sender's (0 when the server itself sent it).
struct RelayedMessage
{
    quint32 messageId = 0;
    quint32 sessionId = 0;
    QByteArray data;
};

struct SoftwareRegistration
{
    QString swName;
    QString userName;
    QString computerName;
    QString ipAddress;
};

struct UploadRequest
{
    QString fileName;
    QByteArray content;
};

// What precedes the content of an upload request.
struct UploadHead
{
    QString fileName;
    quint32 contentLength = 0;
};

namespace codec {

// A short text of `length`: one length byte, `length` bytes of text, zeros after
// the text; longer texts are cut.
QByteArray encodeShortText(QStringView text, int length);
QString decodeShortText(QByteArrayView request, qsizetype offset, int length);

QByteArray encodeInt32(quint32 value);
quint32 decodeInt32(QByteArrayView bytes, qsizetype offset);

QByteArray encodeRegisterClient(const RegisterClientRequest &request);
RegisterClientRequest decodeRegisterClient(QByteArrayView request);

QByteArray encodeRelayedMessage(const RelayedMessage &message);
RelayedMessage decodeRelayedMessage(QByteArrayView request);

QByteArray encodeSoftware(const SoftwareRegistration &software);
SoftwareRegistration decodeSoftware(QByteArrayView request);

QByteArray encodeFileName(QStringView fileName);
QString decodeFileName(QByteArrayView request);

QByteArray encodeUpload(const UploadRequest &request);
UploadRequest decodeUpload(QByteArrayView request);
// The head of an upload: the file name and the content length, `uploadHeadSize` bytes.
inline constexpr qsizetype uploadHeadSize = fileNameLength + 1 + 4;
UploadHead decodeUploadHead(QByteArrayView head);

} // namespace codec
} // namespace core::messaging
