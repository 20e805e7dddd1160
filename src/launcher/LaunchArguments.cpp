/*
 * Cuts the launcher's arguments down to those the program gets.
 */
#include "launcher/LaunchArguments.h"

namespace launcher {

QStringList launchArguments(const QStringList &launcherArguments)
{
    if (launcherArguments.value(0).isEmpty())
        return {};
    QStringList passed = launcherArguments.mid(0, 3);
    // Ends at the first argument at the latest, which is known not to be empty.
    while (passed.last().isEmpty())
        passed.removeLast();
    return passed;
}

} // namespace launcher
