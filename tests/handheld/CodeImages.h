#pragma once

#include "handheld/scanning/FrameSource.h"

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>

#include <QImage>

namespace handheldtest {

// An image of a code as a label printer would give it.
QImage codeImage(ZXing::BarcodeFormat format, const QString &text, int width = 300,
                 int height = 300);

// The camera as a test holds it up: each show() is one frame.
class ImageFrameSource final : public handheld::scanning::FrameSource
{
public:
    void start() override { running = true; }
    void stop() override { running = false; }
    void show(const QImage &image) { Q_EMIT frameReady(image); }

    bool running = false;
};

} // namespace handheldtest
