/*
 * Feeds encoded frames and bare headers to the decoder. Bytes go in through append(), and next()
 * is called until it has no complete frame to give; failed() then tells a broken stream from one
 * that merely waits for more bytes. The tests cover cuts at arbitrary places and the limits of the
 * length and kind fields.
 */
#include "core/messaging/FrameDecoder.h"

#include <gtest/gtest.h>

#include <QList>
#include <QtEndian>

using namespace core::messaging;

namespace {

// Builds a header without payload: the length in the first four bytes, little-endian, the kind in
// the fifth and zeros in the rest.
QByteArray header(quint32 length, quint8 kind)
{
    QByteArray bytes(Frame::headerSize, '\0');
    qToLittleEndian(length, bytes.data());
    bytes[4] = char(kind);
    return bytes;
}

TEST(FrameDecoder, FramesSplitAndJoinedAnyhowComeOutWhole)
{
    const Frame first{Frame::Kind::Request, 5360, -3, QByteArray("abc")};
    const Frame second{Frame::Kind::Push, 5359, 0, QByteArray(1000, 'p')};
    const QByteArray wire = first.encode() + second.encode();

    // One byte at a time cuts every field apart, while wire.size() delivers both frames in a
    // single append.
    for (const qsizetype piece : {qsizetype(1), qsizetype(7), wire.size()}) {
        SCOPED_TRACE(piece);
        FrameDecoder decoder;
        QList<Frame> frames;
        for (qsizetype at = 0; at < wire.size(); at += piece) {
            decoder.append(wire.mid(at, piece));
            // One append can complete more than one frame, so next() is repeated until it returns
            // nothing.
            while (std::optional<Frame> frame = decoder.next())
                frames.append(*frame);
        }
        EXPECT_FALSE(decoder.failed());
        EXPECT_EQ(decoder.buffered(), 0);
        EXPECT_EQ(decoder.held(), 0) << "taken frames leave no room behind";
        ASSERT_EQ(frames.size(), 2);
        EXPECT_EQ(frames[0].kind, Frame::Kind::Request);
        EXPECT_EQ(frames[0].number, 5360u);
        EXPECT_EQ(frames[0].result, -3);
        EXPECT_EQ(frames[0].payload, QByteArray("abc"));
        EXPECT_EQ(frames[1].kind, Frame::Kind::Push);
        EXPECT_EQ(frames[1].payload, QByteArray(1000, 'p'));
    }
}

// A peer's header alone decides: the decoder fails before any payload arrives,
// so no length field can make it wait for (and buffer) more than the limit.
TEST(FrameDecoder, HeadersNoClientOfOursSendsFailAtOnce)
{
    // The length field does not count its own four bytes. A frame with an empty payload therefore
    // carries headerSize - 4, and anything smaller is invalid.
    const quint32 fixedPart = Frame::headerSize - 4;
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"payload over the limit", header(quint32(fixedPart + Frame::maxPayload + 1), 4)},
        {"largest length field", header(0xFFFFFFFFu, 4)},
        {"length shorter than the header", header(fixedPart - 1, 4)},
        {"kind zero", header(fixedPart, 0)},
        {"kind past the last", header(fixedPart, 7)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FrameDecoder decoder;
        decoder.append(c.bytes);
        EXPECT_FALSE(decoder.next().has_value());
        EXPECT_TRUE(decoder.failed());
        // Even a well-formed frame is not decoded after a failure; the decoder does not look for a
        // new starting point.
        decoder.append(Frame{}.encode()); // and stays failed
        EXPECT_FALSE(decoder.next().has_value());
    }

    FrameDecoder largest;
    largest.append(header(quint32(fixedPart + Frame::maxPayload), 4));
    EXPECT_FALSE(largest.next().has_value());
    EXPECT_FALSE(largest.failed()) << "a frame of exactly the limit is waited for";
}

} // namespace
