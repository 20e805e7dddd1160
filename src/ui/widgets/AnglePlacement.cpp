/*
 * Computes the point where a caption turned counter-clockwise must start, that is, where the top
 * left corner of its unrotated box goes. The sine and cosine change sign from quadrant to
 * quadrant, so each quadrant has its own formula for which corner of the turned box touches the
 * label's edge.
 */
#include "ui/widgets/AnglePlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::widgets::AnglePlacement {

namespace {

// Cuts towards zero, so negative products shrink in size as positive ones do.
int t(double value)
{
    return int(std::trunc(value));
}

} // namespace

int normalAngle(int angle)
{
    return angle < 0 || angle > 359 ? 0 : angle;
}

// With a 40 by 10 text at 90 degrees in a 100 by 60 label, top left gives (0, 40): the text runs
// upwards from y = 40 to 0. Aligned right, x is 100 - 0 - 10 = 90, leaving room for the text's
// height.
QPoint start(int angle, QSize text, QSize label, Qt::Alignment alignment)
{
    angle = normalAngle(angle);
    const double radians = angle * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const int w = text.width();
    const int h = text.height();
    const int width = label.width();
    const int height = label.height();

    int x = 0;
    if (alignment.testFlag(Qt::AlignRight)) {
        if (angle <= 90)
            x = width - t(w * c) - t(h * s);
        else if (angle <= 180)
            x = width - t(h * s);
        else if (angle <= 270)
            x = width;
        else
            x = width - t(w * c);
        // A caption too large for the label still starts on it, not before its left edge.
        x = std::max(x, 0);
    } else if (alignment.testFlag(Qt::AlignHCenter)) {
        x = width / 2 - t(c * w / 2.0) - t(h / 2.0 * s);
    } else {
        if (angle <= 90)
            x = 0;
        else if (angle <= 180)
            x = -t(w * c);
        else if (angle <= 270)
            x = -t(w * c) - t(h * s);
        else
            x = -t(h * s);
        x = std::min(x, width);
    }

    int y = 0;
    if (alignment.testFlag(Qt::AlignBottom)) {
        if (angle <= 90)
            y = height - t(h * c);
        else if (angle <= 180)
            y = height;
        else if (angle <= 270)
            y = height + t(w * s);
        else
            y = height + t(w * s) - t(h * c);
        y = std::max(y, 0);
    } else if (alignment.testFlag(Qt::AlignVCenter)) {
        y = t(s * w / 2.0) + height / 2 - t(h / 2.0 * c);
    } else {
        if (angle <= 90)
            y = t(w * s);
        else if (angle <= 180)
            y = t(w * s) - t(h * c);
        else if (angle <= 270)
            y = -t(h * c);
        else
            y = 0;
        y = std::min(y, height);
    }
    return {x, y};
}

} // namespace ui::widgets::AnglePlacement
