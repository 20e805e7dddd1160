#pragma once

#include <QVariant>

namespace core {
class AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}

namespace machines {

// The downtime types to pick from, standing on the current value (the first
// type when it has none), in the registered code list. Answers the list
// standing on the chosen type (Typ, JePorucha), or null when nothing was
// chosen.
core::data::Dataset *pickDowntimeType(core::AppContext &context,
                                      const core::ScreenRegistry *screens, const QVariant &current);

} // namespace machines
