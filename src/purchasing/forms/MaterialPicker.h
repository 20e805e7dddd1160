#pragma once

#include <QVariant>

class QWidget;

namespace core {
struct AppContext;
}

namespace purchasing {

// The material of a purchasing row, picked from the material catalogue
// (DM2.fftMatCis) standing on the row's code or the first material, until
// the catalogue's own window is registered; null when cancelled.
QVariant pickMaterial(core::AppContext &context, const QVariant &current, QWidget *owner);
// The unit of a row from the units of measure, standing on the given unit.
QVariant pickUnit(core::AppContext &context, const QVariant &current, QWidget *owner);

} // namespace purchasing
