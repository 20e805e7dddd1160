#include "handheld/scanning/PictureGestures.h"

#include <QTransform>

#include <algorithm>

namespace handheld::scanning {

QImage PictureGestures::turned(const QImage &picture)
{
    return picture.transformed(QTransform().rotate(90));
}

QRect PictureGestures::zoomed(const QRect &place, int change)
{
    const QPoint centre = place.center();
    QRect result(0, 0, std::max(smallest, place.width() + change),
                 std::max(smallest, place.height() + change));
    result.moveCenter(centre);
    return result;
}

} // namespace handheld::scanning
