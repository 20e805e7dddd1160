#pragma once

#include "handheld/scanning/FrameSource.h"

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

namespace handheld::scanning {

// The device's camera through Qt Multimedia: the first camera or the second
// (the settings' "#1", "#2").
class CameraFrameSource final : public FrameSource
{
    Q_OBJECT

public:
    explicit CameraFrameSource(int camera, QObject *parent = nullptr);
    ~CameraFrameSource() override;

    bool hasCamera() const { return m_camera != nullptr; }
    void start() override;
    void stop() override;
    QList<CaptureSetting> captureSettings() const override;
    void setCaptureSetting(const CaptureSetting &setting) override;
    QSize captureSize() const override;

private:
    std::unique_ptr<QMediaCaptureSession> m_session;
    QCamera *m_camera = nullptr;
    QVideoSink *m_sink;
};

} // namespace handheld::scanning
