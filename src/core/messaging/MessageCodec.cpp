#include "core/messaging/MessageCodec.h"

#include "core/messaging/Protocol.h"
#include "core/text/CodePage1250.h"

#include <QtEndian>

namespace core::messaging::codec {

namespace {

constexpr qsizetype swUserOffset = softwareTextLength + 1;
constexpr qsizetype swComputerOffset = 2 * swUserOffset;
constexpr qsizetype swIpOffset = 3 * swUserOffset;
constexpr qsizetype uploadLengthOffset = fileNameLength + 1;
constexpr qsizetype uploadContentOffset = uploadHeadSize;

void require(QByteArrayView request, qsizetype size)
{
    if (request.size() < size)
        throw BadRequestError("request shorter than its layout");
}

} // namespace

QByteArray encodeShortText(QStringView text, int length)
{
    const QByteArray bytes = text::encodeCp1250(text).left(length);
    QByteArray field(length + 1, '\0');
    field[0] = char(bytes.size());
    field.replace(1, bytes.size(), bytes);
    return field;
}

QString decodeShortText(QByteArrayView request, qsizetype offset, int length)
{
    require(request, offset + length + 1);
    const int size = qMin(int(quint8(request[offset])), length);
    return text::decodeCp1250(request.sliced(offset + 1, size));
}

QByteArray encodeInt32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

quint32 decodeInt32(QByteArrayView bytes, qsizetype offset)
{
    require(bytes, offset + 4);
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

QByteArray encodeRegisterClient(const RegisterClientRequest &request)
{
    return encodeShortText(request.description, descriptionLength)
        + char(request.promiscuous ? 1 : 0);
}

RegisterClientRequest decodeRegisterClient(QByteArrayView request)
{
    require(request, descriptionLength + 2);
    return {decodeShortText(request, 0, descriptionLength), request[descriptionLength + 1] == 1};
}

QByteArray encodeRelayedMessage(const RelayedMessage &message)
{
    return encodeInt32(message.messageId) + encodeInt32(message.sessionId)
        + encodeInt32(quint32(message.data.size())) + message.data + '\0';
}

RelayedMessage decodeRelayedMessage(QByteArrayView request)
{
    const quint32 length = decodeInt32(request, 8);
    require(request, 12 + qsizetype(length));
    return {decodeInt32(request, 0), decodeInt32(request, 4),
            request.sliced(12, length).toByteArray()};
}

QByteArray encodeSoftware(const SoftwareRegistration &software)
{
    return encodeShortText(software.swName, softwareTextLength)
        + encodeShortText(software.userName, softwareTextLength)
        + encodeShortText(software.computerName, softwareTextLength)
        + encodeShortText(software.ipAddress, ipAddressLength);
}

SoftwareRegistration decodeSoftware(QByteArrayView request)
{
    return {decodeShortText(request, 0, softwareTextLength),
            decodeShortText(request, swUserOffset, softwareTextLength),
            decodeShortText(request, swComputerOffset, softwareTextLength),
            decodeShortText(request, swIpOffset, ipAddressLength)};
}

QByteArray encodeFileName(QStringView fileName)
{
    return encodeShortText(fileName, fileNameLength);
}

QString decodeFileName(QByteArrayView request)
{
    return decodeShortText(request, 0, fileNameLength);
}

QByteArray encodeUpload(const UploadRequest &request)
{
    return encodeFileName(request.fileName) + encodeInt32(quint32(request.content.size()))
        + request.content + '\0';
}

UploadRequest decodeUpload(QByteArrayView request)
{
    const UploadHead head = decodeUploadHead(request);
    require(request, uploadContentOffset + qsizetype(head.contentLength));
    return {head.fileName, request.sliced(uploadContentOffset, head.contentLength).toByteArray()};
}

UploadHead decodeUploadHead(QByteArrayView head)
{
    return {decodeFileName(head), decodeInt32(head, uploadLengthOffset)};
}

} // namespace core::messaging::codec
