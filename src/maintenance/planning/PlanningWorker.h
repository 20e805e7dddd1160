#pragma once

#include "maintenance/planning/PlanningRun.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

class QThread;

namespace core::data {
struct DataContext;
}

namespace maintenance::planning {

// Runs a planning run on a thread of its own, with a connection of its own to
// the same database and data modules of its own over it, so the window stays
// responsive and nothing the run's cursors do reaches the program's views.
// The signals of the run arrive on the thread that made the worker; finished()
// comes once the thread ended, with the outcome in outcome().
class PlanningWorker : public QObject
{
    Q_OBJECT

public:
    // main: the program's data context; the worker takes its connection
    // parameters, tables, filter compiler, clock, texts and settings.
    explicit PlanningWorker(const core::data::DataContext &main, QObject *parent = nullptr);
    ~PlanningWorker() override;

    void start(PlanningRun::Request request);
    // "Zrušit": the run stops at its next machine or step.
    void cancel();
    bool isRunning() const;
    // Until the run ended and finished() was told (the event loop goes on).
    void wait();

    const PlanningRun::Outcome &outcome() const { return m_outcome; }

Q_SIGNALS:
    void statusChanged(const QString &text);
    void countingChanged(const QString &caption);
    void machineChanged(const QString &number, const QString &name);
    void progressChanged(qint64 row, qint64 total, int percent);
    void finished();

private:
    void work(const PlanningRun::Request &request);

    const core::data::DataContext &m_main;
    QPointer<QThread> m_thread;
    bool m_running = false; // from start() until finished() is told
    std::atomic_bool m_cancel{false};
    std::atomic<PlanningRun *> m_run{nullptr};
    PlanningRun::Outcome m_outcome;
};

} // namespace maintenance::planning
