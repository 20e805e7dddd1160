/*
 * Exports files for a mobile terminal and starts a program that passes them on. run reads both
 * settings, checks the folder, writes the files and only then launches the program and waits for
 * it. Each stage that fails returns false and skips the rest, while files already written stay in
 * the folder.
 */
#include "stock/exchange/MobileTerminalExport.h"

#include "reporting/exports/TerminalExport.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/text/CodePage1250.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace stock::exchange {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("stock::exchange::MobileTerminalExport", text);
}

} // namespace

MobileTerminalExport::MobileTerminalExport(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

QString MobileTerminalExport::handOverProgram(const QString &folder, const QString &setting)
{
    // A setting of nothing but spaces counts as not set.
    if (!setting.trimmed().isEmpty())
        return setting.trimmed();
    return QDir(folder).filePath(u"velmaris.bat"_s);
}

bool MobileTerminalExport::run()
{
    auto settings =
        m_connection.select(u"SELECT PathMobilniSkladnikCis, PredaniMobilniSkladnik FROM Param"_s);
    if (!settings->next())
        return false;
    const QString folder = settings->value(0).toString().trimmed();
    if (folder.isEmpty())
        return false;
    const QString program = handOverProgram(folder, settings->value(1).toString());

    // Checked before the export, so an unusable folder gets its own message instead of a general
    // export error.
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        m_prompt.error(tr("Do adresáře %1 nelze zapisovat!").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    try {
        const auto outcome = reporting::TerminalExport(m_connection).write(folder);
        // Unwritten characters only bring a warning; the hand-over still follows.
        if (outcome.unwritten > 0)
            m_prompt.warning(core::text::cp1250UnwrittenNotice(outcome.unwritten));
    } catch (const std::runtime_error &failure) {
        m_prompt.error(tr("Chyba exportu: ") + QString::fromStdString(failure.what()));
        return false;
    }

    // Only an absolute path is started: never a name looked up on a search
    // path, never through a shell.
    const QFileInfo info(program);
    // If the folder itself is a relative path, the default program is relative too and is refused
    // here.
    if (!info.isAbsolute() || !info.isFile()) {
        m_prompt.warning(tr("Soubor velmaris.bat nenalezen!"));
        return false;
    }
    QProcess handOver;
    handOver.setWorkingDirectory(folder);
    handOver.setProgram(info.absoluteFilePath());
    handOver.start();
    // A program that didn't start isn't waited for, and running past the limit makes the second
    // call false.
    const bool finished = handOver.waitForStarted() && handOver.waitForFinished(m_timeoutMs);
    if (!finished || handOver.exitStatus() != QProcess::NormalExit || handOver.exitCode() != 0) {
        // True after a timeout, for instance. The wait after kill lets the process really end
        // before the QProcess object is destroyed.
        if (handOver.state() != QProcess::NotRunning) {
            handOver.kill();
            handOver.waitForFinished();
        }
        m_prompt.error(tr("Chyba spuštění velmaris.bat!"));
        return false;
    }
    m_prompt.message(u"OK"_s);
    return true;
}

} // namespace stock::exchange
