/*
 * Places a window frame on one of the given screen areas by choosing the area, shrinking the size
 * and then shifting the position.
 */
#include "ui/kit/ScreenFit.h"

#include <algorithm>

namespace ui::kit {

namespace {

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    // Widened before multiplying, so a large area cannot overflow int.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QRect fittedOnScreens(const QRect &frame, const QList<QRect> &areas)
{
    if (areas.isEmpty() || frame.isEmpty())
        return frame;
    const auto most =
        std::max_element(areas.cbegin(), areas.cend(), [&frame](const QRect &a, const QRect &b) {
            return overlap(frame, a) < overlap(frame, b);
        });
    // Equal overlaps go to the earlier area.
    const QRect area = overlap(frame, *most) > 0 ? *most : areas.constFirst();
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919 a frame 800
    // wide starts at 1120 at most. Shrinking first keeps the upper bound from falling below the
    // lower, which std::clamp requires.
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}

} // namespace ui::kit
