/*
 * Runs a job's work with its name held in a set, turns a thrown std::exception into one
 * time-stamped line, and writes that line to the file before handing it to the window callback.
 */
#include "shell/jobs/JobLog.h"

#include "core/app/Clock.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <exception>

using namespace Qt::StringLiterals;

namespace shell::jobs {

JobLog::JobLog(const core::Clock &clock, QString baseFolder)
    : m_clock(clock)
    , m_baseFolder(std::move(baseFolder))
{
}

bool JobLog::run(const QString &job, const std::function<void()> &work)
{
    if (!work || m_running.contains(job))
        return false;
    m_running.insert(job);
    // The name is also released when something other than a std::exception leaves this function,
    // so the job can start again.
    const auto done = qScopeGuard([this, job] { m_running.remove(job); });
    try {
        work();
    } catch (const std::exception &error) {
        failure(job, QString::fromUtf8(error.what()));
    }
    return true;
}

void JobLog::failure(const QString &job, const QString &error) const
{
    const QString line =
        u"%1 %2: %3"_s.arg(m_clock.now().toString(u"yyyy-MM-dd hh:mm:ss"_s), job, error);
    appendLine(u"Jobs.log"_s, line);
    if (showLine)
        showLine(line);
}

void JobLog::appendLine(const QString &file, QString line) const
{
    QDir(m_baseFolder).mkpath(u"Gridy"_s);
    QFile log(QDir(m_baseFolder).filePath(u"Gridy/"_s + file));
    // A file that cannot be opened drops the line without an error; failure() still passes it to
    // showLine.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    log.write(line.toUtf8() + '\n');
}

} // namespace shell::jobs
