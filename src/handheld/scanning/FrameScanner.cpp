#include "handheld/scanning/FrameScanner.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace handheld::scanning {

namespace {
constexpr int decodeEvery = 4;
}

FrameScanner::FrameScanner(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<QString>::finished, this, &FrameScanner::decodingFinished);
}

FrameScanner::~FrameScanner()
{
    m_watcher.waitForFinished();
}

void FrameScanner::setActive(bool active)
{
    m_active = active;
    m_frameCount = 0;
}

void FrameScanner::frame(const QImage &frame)
{
    if (!m_active)
        return;
    ++m_frameCount;
    Q_EMIT frameShown(frame);
    if (m_watcher.isRunning() || m_frameCount % decodeEvery != 0)
        return;
    // The task reads its own copy; the view goes on with the next frames.
    m_watcher.setFuture(QtConcurrent::run(
        [decoder = m_decoder, image = frame.copy()] { return decoder.decode(image); }));
}

void FrameScanner::waitForDecoding()
{
    m_watcher.waitForFinished();
    QCoreApplication::sendPostedEvents(&m_watcher);
}

void FrameScanner::decodingFinished()
{
    const QString text = m_watcher.future().result();
    // A code read after the view closed is dropped.
    if (!text.isEmpty() && m_active)
        Q_EMIT decoded(text);
}

} // namespace handheld::scanning
