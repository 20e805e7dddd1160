#pragma once

#include <QString>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}

namespace maintenance {

// The module tree of the program as a picker: only the modules of the
// restriction's group (all when it is empty), standing on the module (by
// group and code when both are given, by code alone, else on the group's
// first). Answers the module list standing on the chosen module (KodModul,
// SkMod), or null when nothing was chosen.
core::data::Dataset *pickModule(core::AppContext &context, const core::ScreenRegistry &screens,
                                const QString &restriction, const QString &group,
                                const QString &module);

} // namespace maintenance
