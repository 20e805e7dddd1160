#pragma once

#include "handheld/scanning/CaptureSetting.h"

#include <QImage>
#include <QList>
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

    // What the camera offers, as it lists it (a size may come more than once).
    virtual QList<CaptureSetting> captureSettings() const = 0;
    // Takes effect at the next start; a setting the camera lacks changes nothing.
    virtual void setCaptureSetting(const CaptureSetting &setting) = 0;
    // The size the camera captures now; empty when it cannot say.
    virtual QSize captureSize() const = 0;

Q_SIGNALS:
    // Delivered on the thread of the receiver's choice; the image is a copy.
    void frameReady(const QImage &frame);
};

} // namespace handheld::scanning
