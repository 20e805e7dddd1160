/*
 * Pins the byte layout of the messaging requests. The tests up to the last encode a value, compare
 * sizes and offsets with literal bytes, and decode it again. The last one hands cut or
 * inconsistent buffers to the decoders and expects BadRequestError.
 */
#include "core/messaging/MessageCodec.h"

#include <gtest/gtest.h>

using namespace core::messaging;
using namespace Qt::StringLiterals;

namespace {

TEST(MessageCodec, RegisterClientIs257BytesWithTheDescriptionCutTo255)
{
    // One length byte, 255 characters and one flag byte make 257; of the 300 characters the last
    // 45 are dropped.
    const QByteArray request = codec::encodeRegisterClient({QString(300, u'd'), true});
    ASSERT_EQ(request.size(), 257);
    EXPECT_EQ(quint8(request[0]), 255);
    EXPECT_EQ(request.mid(1, 255), QByteArray(255, 'd'));
    EXPECT_EQ(request[256], 1);

    const RegisterClientRequest decoded = codec::decodeRegisterClient(request);
    EXPECT_EQ(decoded.description, QString(255, u'd'));
    EXPECT_TRUE(decoded.promiscuous);
}

TEST(MessageCodec, ShortTextIsCodePage1250PaddedWithZeros)
{
    const QByteArray field = codec::encodeShortText(u"Žár"_s, 15);
    ASSERT_EQ(field.size(), 16);
    // Length 3, then 8E for Ž and E1 for á; r is no hex digit, so it ends the escape and stands
    // for itself.
    EXPECT_EQ(field.left(4), QByteArray("\x03\x8E\xE1r"));
    EXPECT_EQ(field.mid(4), QByteArray(12, '\0'));
    EXPECT_EQ(codec::decodeShortText(field, 0, 15), u"Žár"_s);
}

TEST(MessageCodec, RelayIsDataLengthPlus13Bytes)
{
    const QByteArray request = codec::encodeRelayedMessage({65535, 9, QByteArray("hello")});
    // Three little-endian 32-bit numbers come first: message id 65535, session 9, data length 5.
    // Five data bytes and a closing zero follow: 12 + 5 + 1 = 18, which is 5 + 13.
    EXPECT_EQ(request.toHex(' '),
              QByteArray("ff ff 00 00 09 00 00 00 05 00 00 00 68 65 6c 6c 6f 00"));
    const RelayedMessage decoded = codec::decodeRelayedMessage(request);
    EXPECT_EQ(decoded.messageId, 65535u);
    EXPECT_EQ(decoded.sessionId, 9u);
    EXPECT_EQ(decoded.data, QByteArray("hello"));
}

TEST(MessageCodec, SoftwareFieldsStandAtTheirOffsets)
{
    const QByteArray request =
        codec::encodeSoftware({QStringLiteral("Velmaris"), QStringLiteral("novak"),
                               QStringLiteral("PC-12"), QStringLiteral("192.168.100.200x")});
    ASSERT_EQ(request.size(), 115);
    // The three names take 33 bytes each, a length byte and room for 32 characters, so they start
    // at 0, 33 and 66. The address takes 16 bytes from 99, which ends the request at 115.
    EXPECT_EQ(request.mid(0, 9), QByteArray("\x08Velmaris"));
    EXPECT_EQ(request.mid(33, 6), QByteArray("\x05novak"));
    EXPECT_EQ(request.mid(66, 6), QByteArray("\x05PC-12"));
    EXPECT_EQ(request.mid(99, 16),
              QByteArray("\x0f"
                         "192.168.100.200")); // cut to 15

    const SoftwareRegistration decoded = codec::decodeSoftware(request);
    EXPECT_EQ(decoded.computerName, QStringLiteral("PC-12"));
    EXPECT_EQ(decoded.ipAddress, QStringLiteral("192.168.100.200"));
}

TEST(MessageCodec, UploadIsContentLengthPlus261Bytes)
{
    const QByteArray request = codec::encodeUpload({QStringLiteral("a.txt"), QByteArray("abc")});
    ASSERT_EQ(request.size(), 3 + 261);
    // The size is given because the literal holds zero bytes; without it the array would end at
    // the first one.
    EXPECT_EQ(request.mid(256, 4), QByteArray("\x03\x00\x00\x00", 4));
    EXPECT_EQ(request.mid(260), QByteArray("abc\0", 4));
    const UploadRequest decoded = codec::decodeUpload(request);
    EXPECT_EQ(decoded.fileName, QStringLiteral("a.txt"));
    EXPECT_EQ(decoded.content, QByteArray("abc"));
}

TEST(MessageCodec, RequestsShorterThanTheirLayoutAreRefused)
{
    const QByteArray relay = codec::encodeRelayedMessage({1, 0, QByteArray(10, 'x')});
    // The whole request has 23 bytes. Eight end before the data length; fifteen keep the length of
    // 10 but only 3 bytes after it.
    EXPECT_THROW(codec::decodeRelayedMessage(relay.left(8)), BadRequestError);
    // a length that claims more data than arrived
    EXPECT_THROW(codec::decodeRelayedMessage(relay.left(15)), BadRequestError);
    EXPECT_THROW(codec::decodeRegisterClient(QByteArray(256, '\0')), BadRequestError);
    EXPECT_THROW(codec::decodeSoftware(QByteArray(114, '\0')), BadRequestError);
    EXPECT_THROW(codec::decodeFileName(QByteArray(10, '\0')), BadRequestError);
    QByteArray upload = codec::encodeUpload({QStringLiteral("a"), QByteArray(4, 'x')});
    // Raises the low byte of the content length from 4 to 255, while the buffer still holds 4
    // bytes of content.
    upload[256] = char(0xFF);
    EXPECT_THROW(codec::decodeUpload(upload), BadRequestError);
}

} // namespace
