/*
 * Starts a program through QProcess and hands back the error text when that fails.
 */
#include "launcher/DetachedProcessStarter.h"

#include <QProcess>

namespace launcher {

std::optional<QString> DetachedProcessStarter::start(const QString &program,
                                                     const QStringList &arguments,
                                                     const QString &workingFolder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // The member form is used because it takes the program, arguments and folder set above; the
    // child does not depend on this object, which is destroyed on return.
    if (!process.startDetached())
        return process.errorString();
    return std::nullopt;
}

} // namespace launcher
