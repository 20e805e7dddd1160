#pragma once

#include <QSize>

namespace handheld::scanning {

// One way the camera can capture: a size and its frame rate.
struct CaptureSetting
{
    int width = 0;
    int height = 0;
    double frameRate = 0;

    QSize size() const { return {width, height}; }
    bool operator==(const CaptureSetting &) const = default;
};

} // namespace handheld::scanning
