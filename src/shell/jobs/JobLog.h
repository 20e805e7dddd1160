#pragma once

#include <QSet>
#include <QString>

#include <functional>

namespace core {
class Clock;
}

namespace shell::jobs {

// Where the background jobs leave what went wrong: a line in a file of the
// "Gridy" folder under the base folder and, when the window has one, the log
// window. A failing job never stops the jobs after it.
class JobLog
{
public:
    JobLog(const core::Clock &clock, QString baseFolder);

    // The log window; unset, lines go to the files only.
    std::function<void(const QString &line)> showLine;

    // Runs a job's work; an error it throws is logged. False without work and
    // while the same job still runs (its work waits in a dialog, say).
    bool run(const QString &job, const std::function<void()> &work);
    // "<time> <job>: <error>" in "Gridy/Jobs.log" and the log window.
    void failure(const QString &job, const QString &error) const;
    // Appends one line (line breaks inside become blanks) to "Gridy/<file>".
    void appendLine(const QString &file, QString line) const;

    const core::Clock &clock() const { return m_clock; }

private:
    const core::Clock &m_clock;
    QString m_baseFolder;
    QSet<QString> m_running;
};

} // namespace shell::jobs
