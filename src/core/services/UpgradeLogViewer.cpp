/*
 * Resolves the log's path and confines it to the base folder, then hands the file to the desktop.
 * When no program is associated, the log window takes over if there is one. Only an outcome that
 * this leaves open reaches the messages, which the setting can silence.
 */
#include "core/services/UpgradeLogViewer.h"

#include "core/app/Prompt.h"
#include "core/services/DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core::services {

namespace {

// The log's real path, or nothing when it is missing or a link leads out of
// the base folder.
QString logInside(const QString &baseFolder)
{
    const QString base = QDir(baseFolder).canonicalPath();
    if (base.isEmpty())
        return {};
    const QFileInfo log(QDir(base).filePath(UpgradeLogViewer::logPath));
    const QString real = log.canonicalFilePath();
    // The closing slash keeps siblings out: for base /data/app, the path /data/app2/x would pass a
    // test on the bare name.
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    if (real.isEmpty() || !log.isFile() || !real.startsWith(prefix))
        return {};
    return real;
}

} // namespace

void UpgradeLogViewer::show(const QString &baseFolder, int openFileSetting)
{
    const QString path = logInside(baseFolder);
    if (path.isEmpty()) {
        m_prompt.warning(QStringLiteral("Chyba! Soubor neexistuje."));
        return;
    }
    const DesktopOpener::Result result = m_opener.openFile(path);
    // Without a log window, or when the file cannot be read, control goes on to the setting and
    // the messages.
    if (result == DesktopOpener::Result::NoAssociatedProgram && m_logWindow) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_logWindow(QString::fromUtf8(file.readAll()));
            return;
        }
    }
    if (openFileSetting == 1)
        return;
    switch (result) {
    case DesktopOpener::Result::Opened: break;
    case DesktopOpener::Result::FileNotFound:
        m_prompt.warning(QStringLiteral("Chyba! Soubor neexistuje."));
        break;
    case DesktopOpener::Result::NoAssociatedProgram:
        m_prompt.warning(QStringLiteral("Chyba! K souboru není přiřazena aplikace."));
        break;
    }
}

} // namespace core::services
