#pragma once

#include <QStringList>

namespace launcher {

// The arguments the program gets from the launcher's own: none when the first
// is empty or missing, else the first three, each kept whole. Trailing empty
// ones are dropped, since a missing argument counts as empty.
QStringList launchArguments(const QStringList &launcherArguments);

} // namespace launcher
