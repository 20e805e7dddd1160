#pragma once

#include <QString>

namespace ui::kit {

// What a picture dragged from the webcam picture store carries: the
// picture's full path, as UTF-8.
inline QString pictureDragFormat()
{
    return QStringLiteral("application/x-velmaris-picture-store");
}

} // namespace ui::kit
