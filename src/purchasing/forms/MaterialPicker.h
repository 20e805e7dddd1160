#pragma once

#include <QVariant>

class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace purchasing {

// The material of a purchasing row, picked on the material card standing on
// the row's code or the first material; null when cancelled.
QVariant pickMaterial(core::AppContext &context, const core::ScreenRegistry &screens,
                      const QVariant &current);
// The unit of a row from the units of measure, standing on the given unit.
QVariant pickUnit(core::AppContext &context, const QVariant &current, QWidget *owner);

} // namespace purchasing
