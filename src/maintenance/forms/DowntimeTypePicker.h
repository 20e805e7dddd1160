#pragma once

#include <QVariant>

class QWidget;

namespace core {
class AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}

namespace maintenance {

// The downtime types to pick from, standing on the current value (the first
// type when it has none): the registered code list when there is one, the
// look-up copy in a picker of the kit until then. Answers the list standing
// on the chosen type (Typ, JePorucha), or null when nothing was chosen.
core::data::Dataset *pickDowntimeType(core::AppContext &context,
                                      const core::ScreenRegistry *screens, const QVariant &current,
                                      QWidget *owner);

} // namespace maintenance
