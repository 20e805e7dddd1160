#pragma once

#include <QList>
#include <QRect>

namespace ui::kit {

// Where a window whose stored frame is `frame` opens, given the screens'
// available areas (the first is the primary): on the area it overlaps most,
// or on the primary where it overlaps none, moved and if need be shrunk so
// that it lies wholly on it. A frame already on a screen stays as it is.
QRect fittedOnScreens(const QRect &frame, const QList<QRect> &areas);

} // namespace ui::kit
