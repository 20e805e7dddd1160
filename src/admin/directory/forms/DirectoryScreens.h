#pragma once

#include <QString>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace admin::directory {

// The screens of the sign-on and installation tools: the directory
// settings, the service-code prompt (also the main window's service gate),
// the backup check (from the menu and at start-up) and the base-currency
// conversion. installationFile
// is the installation's private settings file.
void registerDirectoryScreens(shell::Shell &shell, core::AppContext &context,
                              const QString &installationFile);

} // namespace admin::directory
