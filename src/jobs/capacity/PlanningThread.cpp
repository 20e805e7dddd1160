/*
 * Carries one planning run at a time to a worker thread and its result back. The worker writes the
 * outcome as its last step, and the thread's end is then handled on this object's own thread,
 * which clears the running state and announces it. The outcome should be read after that
 * announcement.
 */
#include "jobs/capacity/PlanningThread.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"

#include <QThread>

#include <atomic>

using namespace Qt::StringLiterals;

namespace jobs::capacity {

namespace {

// Qt knows database connections by name, so each run takes a new number; the counter is atomic
// because this is called on the worker threads.
QString connectionName()
{
    static std::atomic_int next{0};
    return u"NxDbPlanZak"_s + QString::number(++next);
}

} // namespace

PlanningThread::PlanningThread(core::db::ConnectionParams params, QObject *parent)
    : QObject(parent)
    , m_params(std::move(params))
{
}

PlanningThread::~PlanningThread()
{
    // Nobody hears the end any more: the run is waited for here, and the
    // thread goes with its parent.
    if (m_thread)
        m_thread->wait();
}

void PlanningThread::start(const CapacityPlanning::Request &request)
{
    if (m_running)
        return;
    m_running = true;
    m_outcome = {};
    QThread *thread = QThread::create([this, request] {
        Outcome outcome;
        try {
            // Made inside the thread because a Qt database connection belongs to the thread that
            // created it.
            core::db::Connection connection(connectionName());
            connection.open(m_params);
            CapacityPlanning planning(connection, [this](int step, int percent) {
                Q_EMIT progressChanged(step, percent);
            });
            outcome.newPeriod = planning.run(request);
            connection.close();
        } catch (const core::db::DbError &error) {
            // Errors become text here, since an exception must not leave the thread's function.
            outcome = {.failed = true, .error = error.userText(), .newPeriod = {}};
        } catch (const core::data::DatasetError &error) {
            outcome = {.failed = true, .error = error.text(), .newPeriod = {}};
        } catch (const std::exception &error) {
            outcome = {.failed = true, .error = QString::fromUtf8(error.what()), .newPeriod = {}};
        }
        m_outcome = std::move(outcome);
    });
    thread->setParent(this);
    m_thread = thread;
    connect(thread, &QThread::finished, this, [this, thread] {
        thread->deleteLater();
        m_thread = nullptr;
        // Cleared before the signal, so a slot of finished() may start the next run.
        m_running = false;
        Q_EMIT finished();
    });
    thread->start();
}

} // namespace jobs::capacity
