#include "core/services/forms/DesktopServicesOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace core::services {

DesktopOpener::Result DesktopServicesOpener::openFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return Result::FileNotFound;
    // Qt answers true once xdg-open has started, though it then finds no
    // program and the user sees nothing: its exit tells. One still running
    // after a moment has handed the file to a program.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        auto *process = new QProcess;
        process->setProgram(opener);
        process->setArguments({path});
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start();
        if (!process->waitForStarted(waitMs)) {
            delete process;
            return Result::NoAssociatedProgram;
        }
        if (!process->waitForFinished(waitMs)) {
            // Left to finish on its own; it frees itself then.
            QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
            return Result::Opened;
        }
        const bool opened =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened ? Result::Opened : Result::NoAssociatedProgram;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? Result::Opened
                                                                : Result::NoAssociatedProgram;
}

bool DesktopServicesOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace core::services
