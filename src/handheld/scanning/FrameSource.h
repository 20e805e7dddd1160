#pragma once

#include <QImage>
#include <QObject>

namespace handheld::scanning {

// Where the scanner's frames come from: the camera, or a test's images.
class FrameSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    // Delivered on the thread of the receiver's choice; the image is a copy.
    void frameReady(const QImage &frame);
};

} // namespace handheld::scanning
