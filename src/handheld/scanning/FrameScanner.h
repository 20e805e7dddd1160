#pragma once

#include "handheld/scanning/BarcodeDecoder.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>

namespace handheld::scanning {

// The live view's frame step: every frame is shown, every fourth one is
// decoded on the thread pool while no other decoding runs, and a code is
// handed on on the thread that owns the scanner (the user interface's).
class FrameScanner : public QObject
{
    Q_OBJECT

public:
    explicit FrameScanner(QObject *parent = nullptr);
    ~FrameScanner() override;

    // The settings' format choice; a new decoder for the next frame.
    void setFormatChoice(int choice) { m_decoder = BarcodeDecoder(choice); }
    // Frames are taken only while the camera view is live.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    bool isDecoding() const { return m_watcher.isRunning(); }

    // ParseBitmap.
    void frame(const QImage &frame);
    // Waits for a running decoding and delivers its result.
    void waitForDecoding();

Q_SIGNALS:
    void frameShown(const QImage &frame);
    void decoded(const QString &text);

private:
    void decodingFinished();

    BarcodeDecoder m_decoder;
    QFutureWatcher<QString> m_watcher;
    int m_frameCount = 0;
    bool m_active = false;
};

} // namespace handheld::scanning
