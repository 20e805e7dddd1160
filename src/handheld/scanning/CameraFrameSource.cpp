#include "handheld/scanning/CameraFrameSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace handheld::scanning {

CameraFrameSource::CameraFrameSource(int camera, QObject *parent)
    : FrameSource(parent)
    , m_session(std::make_unique<QMediaCaptureSession>())
    , m_sink(new QVideoSink(this))
{
    const auto cameras = QMediaDevices::videoInputs();
    if (camera >= 0 && camera < cameras.size()) {
        m_camera = new QCamera(cameras.at(camera), this);
        m_session->setCamera(m_camera);
    }
    m_session->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame &frame) { Q_EMIT frameReady(frame.toImage()); });
}

CameraFrameSource::~CameraFrameSource() = default;

void CameraFrameSource::start()
{
    if (m_camera)
        m_camera->start();
}

void CameraFrameSource::stop()
{
    if (m_camera)
        m_camera->stop();
}

} // namespace handheld::scanning
