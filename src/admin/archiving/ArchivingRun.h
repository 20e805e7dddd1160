#pragma once

#include "admin/service/ServiceRun.h"

#include <QString>

#include <functional>

namespace core {
struct AppContext;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}
namespace shell {
class ProgressPanel;
}

namespace admin::archiving {

// The frame of every archive run of the forms: refused while a transaction
// runs on the connection; under the wait cursor; a failure names itself by
// failureText first, then shows the database's own text. True when it ran.
bool runArchiving(core::db::Connection &connection, core::Prompt &prompt,
                  const QString &failureText, const std::function<void()> &run);
// The same, the run telling its steps and bar on the main window's progress
// strip, shown for the length of the run (none: nothing shown).
bool runArchiving(core::db::Connection &connection, core::Prompt &prompt,
                  const QString &failureText, shell::ProgressPanel *panel,
                  const std::function<void(const service::RunProgress &)> &run);

// What a finished run ends with: the shared log window, shown and waited for
// when earlier work left lines in it (closing it empties it).
void showListing(core::AppContext &context);

} // namespace admin::archiving
