#pragma once

#include "core/messaging/FileStoreUpload.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace core::messaging {

class FileStore;

// Takes one upload request in pieces as they come off the connection: reads the
// file name and the content length from its head and writes the content straight
// into the store, so the server never holds a large upload in memory.
class UploadReceiver
{
public:
    UploadReceiver(const FileStore &store, qsizetype requestSize);

    // Bytes of the request still to come.
    qsizetype remaining() const { return m_remaining; }
    // At most remaining() bytes.
    void receive(QByteArrayView bytes);
    // The result code once the whole request has come: ok, uploadFailed, or
    // badRequest when the request is shorter than its layout.
    qint32 finish();

private:
    void receiveHead(QByteArrayView bytes);

    const FileStore &m_store;
    qsizetype m_requestSize;
    qsizetype m_remaining;
    QByteArray m_head;
    qint64 m_contentLeft = 0;
    std::optional<FileStoreUpload> m_file;
    bool m_badRequest = false;
};

} // namespace core::messaging
