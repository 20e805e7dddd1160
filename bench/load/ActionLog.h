#pragma once

// What one load session reports on its standard output, one line each:
// "<action> <milliseconds>", "error <action> <text>" and at the end
// "memory_kib <peak resident>"; bench/load/report.py reads them.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <exception>
#include <functional>

namespace loadtest {

class ActionLog
{
public:
    // Runs the action and writes its wall time, or its error.
    void time(const char *action, const std::function<void()> &work)
    {
        QElapsedTimer timer;
        timer.start();
        try {
            work();
            m_out << action << ' ' << QString::number(timer.nsecsElapsed() / 1e6, 'f', 3) << '\n';
        } catch (const std::exception &error) {
            m_out << "error " << action << ' ' << QString::fromUtf8(error.what()).simplified()
                  << '\n';
        }
        m_out.flush();
    }

    void error(const char *action, const QString &text)
    {
        m_out << "error " << action << ' ' << text.simplified() << '\n';
        m_out.flush();
    }

    // The process's peak resident memory (Linux).
    void memory()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                m_out << "memory_kib " << line.mid(6).trimmed().split(' ').first() << '\n';
        }
        m_out.flush();
    }

private:
    QTextStream m_out{stdout};
};

} // namespace loadtest
