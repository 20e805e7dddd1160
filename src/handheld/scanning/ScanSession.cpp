/*
 * Runs a scan from the button to the hand-over of the code, along one of two paths. The outside
 * program's path blocks in scan() and dispatches the result at once. The camera path is driven by
 * signals: frames go to the scanner while the session is live, and a decoded text waits for the
 * animation before it is dispatched. The live and handing flags guard each late call, since timers
 * and signals can arrive after a stop.
 */
#include "handheld/scanning/ScanSession.h"

#include "handheld/scanning/FrameScanner.h"
#include "handheld/scanning/FrameSource.h"
#include "handheld/scanning/ScanDispatcher.h"
#include "handheld/scanning/ZbarScanner.h"

#include "core/app/Prompt.h"

#include <QTimer>

namespace handheld::scanning {

ScanSession::ScanSession(ScanDispatcher &dispatcher, FrameScanner &scanner, ZbarScanner &zbar,
                         core::Prompt &prompt, QObject *parent)
    : QObject(parent)
    , m_dispatcher(dispatcher)
    , m_scanner(scanner)
    , m_zbar(zbar)
    , m_prompt(prompt)
{
    connect(&m_scanner, &FrameScanner::frameShown, this, &ScanSession::frameShown);
    connect(&m_scanner, &FrameScanner::decoded, this, &ScanSession::decoded);
}

void ScanSession::setFrameSource(FrameSource *camera)
{
    // The old camera is disconnected first, so it feeds no more frames, and setting the same one
    // twice doesn't deliver each frame double.
    if (m_camera)
        disconnect(m_camera, nullptr, this, nullptr);
    m_camera = camera;
    if (m_camera)
        connect(m_camera, &FrameSource::frameReady, this, &ScanSession::frame);
}

void ScanSession::scan(const QString &target)
{
    m_dispatcher.setTarget(target);
    if (!m_useZbar) {
        startCamera();
        return;
    }
    const auto result = m_zbar.scan(m_cameraIndex);
    if (!result.error.isEmpty()) {
        m_prompt.message(result.error);
        return;
    }
    const bool continuing = m_dispatcher.isContinuous();
    if (m_dispatcher.dispatchZbar(result.code))
        Q_EMIT dispatched(target, continuing);
}

void ScanSession::startCamera()
{
    // A stop during the animation leaves this flag set; without the reset decoded() would ignore
    // every code of the new scan.
    m_handing = false;
    m_live = true;
    m_fps.restart();
    m_stopwatch.start();
    m_scanner.setActive(true);
    if (m_camera)
        m_camera->start();
    Q_EMIT started();
}

void ScanSession::stop()
{
    if (!m_live)
        return;
    m_live = false;
    m_scanner.setActive(false);
    if (m_camera)
        m_camera->stop();
    Q_EMIT stopped();
}

void ScanSession::close()
{
    m_dispatcher.setTarget({});
    stop();
}

void ScanSession::frame(const QImage &image)
{
    if (!m_live)
        return;
    if (const auto text = m_fps.frame(m_stopwatch.elapsed(),
                                      m_captureSize.isValid() ? m_captureSize : image.size())) {
        // Restarted only when a text came, so the elapsed time spans all the frames since the last
        // text.
        m_stopwatch.restart();
        Q_EMIT fpsChanged(*text);
    }
    m_scanner.frame(image);
}

void ScanSession::decoded(const QString &text)
{
    // The camera goes on during the animation and may read the code again; only the first reading
    // counts.
    if (m_handing || !m_live)
        return;
    m_handing = true;
    Q_EMIT found();
    QTimer::singleShot(foundAnimationMs, this, [this, text] {
        if (!m_live)
            return;
        m_handing = false;
        // Target and mode are read before the dispatch, so the signal reports what this scan was
        // started for.
        const QString target = m_dispatcher.target();
        const bool continuing = m_dispatcher.isContinuous();
        const bool taken = m_dispatcher.dispatchCamera(text);
        Q_EMIT logChanged(m_dispatcher.log());
        // A code nobody asked for is only logged; the camera goes on.
        if (!taken)
            return;
        stop();
        Q_EMIT dispatched(target, continuing);
        if (continuing)
            QTimer::singleShot(restartDelayMs, this, [this] {
                // During the wait a new scan may have begun or the series ended; either one
                // cancels the restart.
                if (!m_live && m_dispatcher.isContinuous())
                    startCamera();
            });
    });
}

} // namespace handheld::scanning
