#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace core {
class Clock;
}

namespace core::lifecycle {

// Measures how long nobody has pressed a key or the left mouse button in the
// watched object (the application) and says so when the idle limit is reached.
// Mouse moves, other buttons, the wheel and system keys (with Alt, F10) do not
// count. Once complete it stays silent until the next activity.
class InactivityWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxMinutes = 1440; // the longest idle time a user may set

    explicit InactivityWatcher(const Clock &clock, QObject *parent = nullptr);

    // Watches the events of the object (the application in the program). The
    // watch ends with this object.
    void watch(QObject *target);

    int InactivityIntervalCheck() const { return m_timer.interval(); }
    void setInactivityIntervalCheck(int msecs) { m_timer.setInterval(msecs); }
    int InactivityMin() const { return m_minutes; }
    // Clamped to 0..maxMinutes; another value restarts the count.
    void setInactivityMin(int minutes);
    int InactivitySec() const { return m_seconds; }
    // Clamped to 0..59; another value restarts the count.
    void setInactivitySec(int seconds);
    bool Active() const { return m_active; }
    // Starts or stops the check timer; activation restarts the count. The
    // completed state is kept either way.
    void setActive(bool active);

    bool completed() const { return m_completed; }
    // The idle seconds found at the last check, and the limit.
    qint64 DifInactivity() const { return m_diffSec; }
    qint64 TotalInactivity() const { return m_total; }

    // The check timer's job.
    void check();
    // A key press or left click: the count starts again.
    void registerActivity();

    const QTimer &checkTimer() const { return m_timer; }

Q_SIGNALS:
    void inactivityStep();
    void inactivityComplete();
    void resetTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restart();
    void setLimit(int minutes, int seconds);

    const Clock &m_clock;
    QTimer m_timer;
    int m_minutes = 10;
    int m_seconds = 0;
    bool m_active = false;
    bool m_completed = false;
    qint64 m_total = 600;
    qint64 m_diffSec = 0;
    QDateTime m_start;
};

} // namespace core::lifecycle
