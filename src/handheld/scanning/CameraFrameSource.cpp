/*
 * Feeds frames from a Qt Multimedia camera to whoever listens to frameReady. The capture session
 * joins camera and sink; each new frame in the sink is converted to a QImage and emitted. When the
 * index names no camera, m_camera stays null, and the methods do nothing or return an empty
 * result.
 */
#include "handheld/scanning/CameraFrameSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace handheld::scanning {

CameraFrameSource::CameraFrameSource(int camera, QObject *parent)
    : FrameSource(parent)
    , m_session(std::make_unique<QMediaCaptureSession>())
    , m_sink(new QVideoSink(this))
{
    const auto cameras = QMediaDevices::videoInputs();
    // The index counts from 0 in the order Qt lists the cameras.
    if (camera >= 0 && camera < cameras.size()) {
        m_camera = new QCamera(cameras.at(camera), this);
        m_session->setCamera(m_camera);
    }
    m_session->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame &frame) { Q_EMIT frameReady(frame.toImage()); });
}

// Defined here because the header just forward-declares QMediaCaptureSession, and unique_ptr needs
// the whole type to delete it. The session goes before the camera and the sink, which are children
// of this object.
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

QList<CaptureSetting> CameraFrameSource::captureSettings() const
{
    QList<CaptureSetting> settings;
    if (!m_camera)
        return settings;
    for (const QCameraFormat &format : m_camera->cameraDevice().videoFormats())
        settings << CaptureSetting{format.resolution().width(), format.resolution().height(),
                                   format.maxFrameRate()};
    return settings;
}

void CameraFrameSource::setCaptureSetting(const CaptureSetting &setting)
{
    if (!m_camera)
        return;
    const auto formats = m_camera->cameraDevice().videoFormats();
    const auto format = std::find_if(formats.cbegin(), formats.cend(), [&](const QCameraFormat &f) {
        // Qt gives the rate as a float, so the stored double is narrowed before the comparison. If
        // no format matches, the camera keeps its current one.
        return f.resolution() == setting.size() && qFuzzyCompare(f.maxFrameRate(), float(setting.frameRate));
    });
    if (format != formats.cend())
        m_camera->setCameraFormat(*format);
}

QSize CameraFrameSource::captureSize() const
{
    return m_camera ? m_camera->cameraFormat().resolution() : QSize();
}

} // namespace handheld::scanning
