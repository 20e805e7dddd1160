#pragma once

#include "core/db/ConnectionParams.h"
#include "jobs/capacity/CapacityPlanning.h"

#include <QObject>
#include <QPointer>

class QThread;

namespace jobs::capacity {

// Runs CapacityPlanning on a thread of its own over a connection of its own
// to the same database, so the dialog stays responsive while the one
// transaction runs. Signals arrive on the thread that made the object;
// finished() comes once the thread ended.
class PlanningThread : public QObject
{
    Q_OBJECT

public:
    struct Outcome
    {
        bool failed = false;
        QString error;     // the error's own message
        QString newPeriod; // a closing run's new Param.ZakUco
    };

    explicit PlanningThread(core::db::ConnectionParams params, QObject *parent = nullptr);
    ~PlanningThread() override;

    void start(const CapacityPlanning::Request &request);
    bool isRunning() const { return m_running; }
    const Outcome &outcome() const { return m_outcome; }

Q_SIGNALS:
    void progressChanged(int step, int percent);
    void finished();

private:
    core::db::ConnectionParams m_params;
    QPointer<QThread> m_thread;
    bool m_running = false;
    Outcome m_outcome;
};

} // namespace jobs::capacity
