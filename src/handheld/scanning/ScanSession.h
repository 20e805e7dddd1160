#pragma once

#include "handheld/scanning/FpsMeasure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace core {
class Prompt;
}

namespace handheld::scanning {

class FrameScanner;
class FrameSource;
class ScanDispatcher;
class ZbarScanner;

// Skenovat and the scanner screen's life: the camera path shows the live
// view until a code is read, plays the found-animation, hands the code on and
// closes the view (a counting target opens it again after a second); the
// outside program's path runs it and hands its code on at once.
class ScanSession : public QObject
{
    Q_OBJECT

public:
    static constexpr int foundAnimationMs = 160;
    static constexpr int restartDelayMs = 1000;

    ScanSession(ScanDispatcher &dispatcher, FrameScanner &scanner, ZbarScanner &zbar,
                core::Prompt &prompt, QObject *parent = nullptr);

    // The camera; made when the first scan needs it, as looking for cameras
    // takes a while.
    void setFrameSource(FrameSource *camera);
    bool hasFrameSource() const { return m_camera != nullptr; }

    // The settings' scanner (0 camera, 1 the outside program) and camera (0, 1).
    void setScanner(int scanner) { m_useZbar = scanner == 1; }
    void setCamera(int camera) { m_cameraIndex = camera; }
    void setCaptureSize(QSize size) { m_captureSize = size; }

    // Starts a scan for the target (vSkenTab); the scan button's handler.
    void scan(const QString &target);
    // StopCamera: also the back key.
    void stop();
    // The close button of the counting modes: the series ends.
    void close();
    bool isLive() const { return m_live; }

Q_SIGNALS:
    // StartCamera: the scanner screen shows with "Skenuji".
    void started();
    void stopped();
    void frameShown(const QImage &frame);
    void fpsChanged(const QString &text);
    // A code was read: the found-animation plays before it is handed on.
    void found();
    // The read code went to its target: the target's screen shows; counting
    // targets go on (the camera by itself, the outside program through the
    // scan button's handler again).
    void dispatched(const QString &target, bool continuing);
    void logChanged(const QStringList &log);

private:
    void frame(const QImage &frame);
    void decoded(const QString &text);
    void startCamera();

    ScanDispatcher &m_dispatcher;
    FrameScanner &m_scanner;
    FrameSource *m_camera = nullptr;
    ZbarScanner &m_zbar;
    core::Prompt &m_prompt;
    FpsMeasure m_fps;
    QElapsedTimer m_stopwatch;
    QSize m_captureSize;
    int m_cameraIndex = 0;
    bool m_useZbar = false;
    bool m_live = false;
    bool m_handing = false; // a read code waits for the animation
};

} // namespace handheld::scanning
