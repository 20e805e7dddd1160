/*
 * Walks the numeric entries of /proc and sends SIGTERM to each process whose first argument ends
 * in velmaris-server and whose arguments include the settings file, byte for byte. It does not
 * wait for them to exit.
 */
#include "LocalServers.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>

void stopLocalServers(const QString &settingsFile)
{
    const QByteArray config = QFile::encodeName(settingsFile);
    const QStringList processes =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : processes) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toInt(&isPid));
        if (!isPid)
            continue;
        QFile cmdline(u"/proc/" + entry + u"/cmdline");
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        // Each argument in cmdline ends with a zero byte, so split() adds an empty last piece: a
        // program name and one argument already give three.
        if (arguments.size() > 2 && arguments.at(0).endsWith("velmaris-server")
            && arguments.contains(config))
            ::kill(pid, SIGTERM);
    }
}
