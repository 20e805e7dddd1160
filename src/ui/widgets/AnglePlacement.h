#pragma once

#include <QPoint>
#include <QSize>

#include <Qt>

namespace ui::widgets {

// Where a rotated caption starts inside its label, so that it sits by the
// label's alignment and layout whatever the angle.
namespace AnglePlacement {

// Angles outside 0 to 359 count as 0.
int normalAngle(int angle);
// text: the unrotated caption's size; label: the label's size.
QPoint start(int angle, QSize text, QSize label, Qt::Alignment alignment);

} // namespace AnglePlacement

} // namespace ui::widgets
