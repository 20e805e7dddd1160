#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace maintenance::planview {

// A worker's photo as the scheduler's columns and worker panel show it: a
// landscape picture fills the box's width, any other its height, keeping its
// proportions, centred on the background (PrizpusobFoto).
QImage fittedPhoto(const QImage &photo, QSize box, const QColor &background);

// The box of the scheduler's photos.
inline constexpr QSize workerPhotoBox{80, 60};

} // namespace maintenance::planview
