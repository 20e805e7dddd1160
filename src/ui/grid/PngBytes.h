#pragma once

#include <QByteArray>

class QImage;

namespace ui::grid {

// A picture as the bytes a graphic field stores and the export embeds (PNG).
QByteArray pngBytes(const QImage &image);

} // namespace ui::grid
