/*
 * Runs one planning run at a time on a thread made for it and hands the result back to the thread
 * that owns the worker. start() launches work(), which opens its own connection, builds a data
 * context and modules over it, runs the plan and stores the outcome. The thread's finished signal
 * then brings control back to the owner, where the running flag falls and finished() is told.
 * Cancelling goes through an atomic flag and an atomic pointer to the live run, since both threads
 * touch them.
 */
#include "maintenance/planning/PlanningWorker.h"

#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/CoreModules.h"

#include <QEventLoop>
#include <QSettings>
#include <QThread>

#include <atomic>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

// The run asks nothing: a question would stop the thread, a message nobody
// reads. The engine's findings go to the log listing instead; what a refusing
// rule told is kept for the failure's text.
class SilentPrompt final : public core::Prompt
{
public:
    const QString &told() const { return m_told; }

protected:
    void showMessage(const QString &text, Icon, const QString &) override { m_told = text; }
    Answer askQuestion(const QString &, Buttons buttons, Icon, const QString &) override
    {
        // Ok and OkCancel questions are accepted, other button sets get No, so nothing waits for a
        // user.
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::No;
    }
    std::optional<QString> askInput(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> askSecret(const QString &, const QString &) override
    {
        return std::nullopt;
    }

private:
    QString m_told;
};

QString connectionName()
{
    // Counted across all workers, so two runs in one process get different connection names.
    static std::atomic_int next{0};
    return u"NxDbPlan"_s + QString::number(++next);
}

} // namespace

PlanningWorker::PlanningWorker(const core::data::DataContext &main, QObject *parent)
    : QObject(parent)
    , m_main(main)
{
}

PlanningWorker::~PlanningWorker()
{
    // Nobody hears the end of the run any more: it is waited for here.
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

bool PlanningWorker::isRunning() const
{
    return m_running;
}

void PlanningWorker::cancel()
{
    m_cancel = true;
    if (PlanningRun *run = m_run.load())
        run->cancel();
}

void PlanningWorker::wait()
{
    // The flag falls in this object's event loop, so on that thread the end cannot slip in between
    // this test and loop.exec().
    if (!m_running)
        return;
    QEventLoop loop;
    connect(this, &PlanningWorker::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void PlanningWorker::start(PlanningRun::Request request)
{
    if (isRunning())
        return;
    m_cancel = false;
    m_running = true;
    m_outcome = {};
    QThread *thread = QThread::create([this, request = std::move(request)] { work(request); });
    m_thread = thread;
    // The worker is the context object, so the lambda runs on its thread and not on the ended one.
    // m_running falls before finished() is told, so a slot may call start() again at once.
    connect(thread, &QThread::finished, this, [this, thread] {
        thread->deleteLater();
        m_thread = nullptr;
        m_running = false;
        Q_EMIT finished();
    });
    thread->start();
}

void PlanningWorker::work(const PlanningRun::Request &request)
{
    PlanningRun::Outcome outcome;
    try {
        core::db::Connection connection(connectionName());
        connection.open(m_main.connection.params());
        SilentPrompt prompt;
        core::log::VypisLog listing;
        // A settings object is not shared across threads: the run reads its own
        // of the same file, which sees what the program's object has written.
        std::optional<QSettings> registry;
        if (m_main.registry)
            registry.emplace(m_main.registry->fileName(), m_main.registry->format());
        {
            // The inner block destroys the run, the modules and the context before the connection
            // they work on is closed.
            core::data::DataContext context{
                connection,    prompt,       m_main.filterCompiler,
                m_main.tables, m_main.clock, nullptr,
                &listing,      m_main.texts, registry ? &*registry : nullptr,
                nullptr};
            core::data::DataModules modules(std::move(context));
            core::modules::registerCoreModules(modules);
            PlanningRun run(modules);
            connect(&run, &PlanningRun::statusChanged, this, &PlanningWorker::statusChanged);
            connect(&run, &PlanningRun::countingChanged, this, &PlanningWorker::countingChanged);
            connect(&run, &PlanningRun::machineChanged, this, &PlanningWorker::machineChanged);
            connect(&run, &PlanningRun::progressChanged, this, &PlanningWorker::progressChanged);
            m_run = &run;
            // cancel() sets the flag before it reads m_run, and here m_run is set before the flag
            // is read, so a cancel during the set-up is caught on one side or the other.
            if (m_cancel)
                run.cancel();
            outcome = run.run(request);
            m_run = nullptr;
            // A failure without a text of its own gets the last message the prompt was given.
            if (outcome.result == PlanningRun::Result::Failed && outcome.error.isEmpty())
                outcome.error = prompt.told();
        }
        connection.close();
    } catch (const std::exception &error) {
        m_run = nullptr;
        outcome = {};
        outcome.result = PlanningRun::Result::Failed;
        outcome.error = QString::fromUtf8(error.what());
    }
    outcome.automatic = request.automatic;
    m_outcome = std::move(outcome);
}

} // namespace maintenance::planning
