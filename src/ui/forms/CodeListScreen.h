#pragma once

#include "core/app/ScreenRegistry.h"
#include "ui/forms/CodeListDialog.h"

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class DataModules;
}

namespace ui::forms {

// The registry entry of a code list that needs no form class of its own: its
// definition (columns and all), its main-menu item and the shared dataset it
// edits, reached through the application context's data modules when it opens.
core::Screen
codeListScreen(const CodeListDialog::Definition &definition, const QString &menuItem,
               core::AppContext &context,
               std::function<core::data::Dataset &(core::data::DataModules &)> dataset);

} // namespace ui::forms
