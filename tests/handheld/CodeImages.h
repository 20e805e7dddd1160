#pragma once

#include "handheld/scanning/FrameSource.h"

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>

#include <QImage>

namespace handheldtest {

// A plain picture of one colour as a camera file holds it (PNG unless told).
QByteArray pictureBytes(QColor colour, QSize size = {40, 20}, const char *format = "PNG");

// An image of a code as a label printer would give it.
QImage codeImage(ZXing::BarcodeFormat format, const QString &text, int width = 300,
                 int height = 300);

// The camera as a test holds it up: each show() is one frame.
class ImageFrameSource final : public handheld::scanning::FrameSource
{
public:
    void start() override
    {
        running = true;
        ++starts;
    }
    void stop() override { running = false; }
    void show(const QImage &image) { Q_EMIT frameReady(image); }
    QList<handheld::scanning::CaptureSetting> captureSettings() const override { return offered; }
    // Like a camera, it takes only what it offers.
    void setCaptureSetting(const handheld::scanning::CaptureSetting &setting) override
    {
        if (offered.contains(setting)) {
            current = setting.size();
            ++applied;
        }
    }
    QSize captureSize() const override { return current; }

    bool running = false;
    int starts = 0;
    QList<handheld::scanning::CaptureSetting> offered;
    QSize current;
    int applied = 0;
};

} // namespace handheldtest
