#pragma once

#include <QImage>
#include <QRect>

namespace handheld::scanning {

// What a finger does to a picture: a double tap turns it, a pinch sizes it.
class PictureGestures
{
public:
    static constexpr int smallest = 10;

    // Turned by 90 degrees clockwise.
    static QImage turned(const QImage &picture);
    // The picture's place after the finger distance changed by change: width
    // and height grow by it, neither below 10, the centre kept.
    static QRect zoomed(const QRect &place, int change);
};

} // namespace handheld::scanning
