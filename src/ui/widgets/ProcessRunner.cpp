/*
 * Runs a program and blocks the calling thread, without a time limit, until it ends; a crash
 * answers -1 like a failed start.
 */
#include "ui/widgets/ProcessRunner.h"

#include <QProcess>

namespace ui::widgets {

int QProcessRunner::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace ui::widgets
