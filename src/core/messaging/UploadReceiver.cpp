/*
 * Splits an upload that arrives in pieces of varying size into a fixed-size head and the file
 * content. The head is collected until complete, then decoded to open the store's file, and what
 * follows is written there up to the declared length. Once remaining() is 0, finish commits the
 * file and gives the result code.
 */
#include "core/messaging/UploadReceiver.h"

#include "core/messaging/MessageCodec.h"
#include "core/messaging/Protocol.h"

namespace core::messaging {

UploadReceiver::UploadReceiver(const FileStore &store, qsizetype requestSize)
    : m_store(store)
    , m_requestSize(requestSize)
    , m_remaining(requestSize)
    , m_badRequest(requestSize < codec::uploadHeadSize)
{
}

void UploadReceiver::receive(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() <= m_remaining);
    m_remaining -= bytes.size();
    // A bad request is still counted down, so the caller can drain it to its end.
    if (m_badRequest)
        return;
    if (m_head.size() < codec::uploadHeadSize) {
        // One piece may span both parts: with 10 head bytes missing and 50 arriving, 10 complete
        // the head and 40 go on as content.
        const qsizetype headPart = qMin(bytes.size(), codec::uploadHeadSize - m_head.size());
        receiveHead(bytes.first(headPart));
        bytes = bytes.sliced(headPart);
    }
    if (!m_file || m_contentLeft == 0)
        return; // what follows the content is not part of the file
    const QByteArrayView content = bytes.first(qMin<qint64>(bytes.size(), m_contentLeft));
    m_contentLeft -= content.size();
    m_file->write(content);
}

void UploadReceiver::receiveHead(QByteArrayView bytes)
{
    m_head.append(bytes);
    if (m_head.size() < codec::uploadHeadSize)
        return;
    const UploadHead head = codec::decodeUploadHead(m_head);
    // Whether the content fits the request is known from its declared size alone.
    if (qint64(head.contentLength) > qint64(m_requestSize - codec::uploadHeadSize)) {
        m_badRequest = true;
        return;
    }
    m_contentLeft = head.contentLength;
    m_file.emplace(m_store, head.fileName);
}

qint32 UploadReceiver::finish()
{
    if (m_badRequest || m_remaining > 0)
        return result::badRequest;
    return m_file && m_file->commit() ? result::ok : result::uploadFailed;
}

} // namespace core::messaging
