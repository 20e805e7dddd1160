#pragma once

#include <QString>
#include <QTime>
#include <QVariant>

class QSettings;

namespace core {
class Clock;
}

namespace shell::jobs {

// The at-time jobs run in the minute of their time, at most once a day on a
// workstation: the day of the last run is kept in the workstation's settings
// ("Jobs/<job>"), so two ticks in one minute run the job once.
class DailyRun
{
public:
    DailyRun(const core::Clock &clock, QSettings &registry);

    // Whether the job is due now; when it is, today is recorded as its last run.
    bool due(const QString &job, const QTime &at);

    // A time of day as a time field reads back from either backend; invalid
    // when empty.
    static QTime timeOf(const QVariant &value);

private:
    const core::Clock &m_clock;
    QSettings &m_registry;
};

} // namespace shell::jobs
