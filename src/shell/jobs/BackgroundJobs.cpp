#include "shell/jobs/BackgroundJobs.h"

#include "core/app/AppContext.h"
#include "shell/Shell.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace shell::jobs {

BackgroundJobs::BackgroundJobs(core::AppContext &context, Shell &shell, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_shell(shell)
    , m_log(context.clock, context.baseFolder)
    , m_daily(context.clock, context.registry)
    , m_mailQueue(context.connection, m_sender, m_log, context.baseFolder,
                  context.registry.value(u"SMTP/CAFile"_s).toString(),
                  context.registry.value(u"SMTP/BlindCopy"_s).toString())
    , m_generalMail(context.connection, context.clock, m_sender,
                    context.registry.value(u"SMTP/CAFile"_s).toString())
    , m_notices({context, shell, owners, m_log, m_daily})
    , m_newReports({context, shell, owners, m_log, m_daily})
    , m_nightly({context, shell, owners, m_log, m_daily})
    , m_dispatched({context, shell, owners, m_log, m_daily})
    , m_downtimes({context, shell, owners, m_log, m_daily})
{
    const std::pair<QTimer *, const char *> names[] = {
        {&m_timer1, "Timer1"},
        {&m_pustPlan, "PustPlan"},
        {&m_pustInv, "PustInv"},
        {&m_hlasDenniTest, "HlasDenniTest"},
        {&m_hlasExp, "HlasExp"},
        {&m_expProstoj, "ExpProstoj"},
        {&m_hlasPellar, "HlasPellar"},
        {&m_ravellaImport, "RavellaImport"},
        {&m_synchronizace, "Synchronizace"},
    };
    for (const auto &[timer, name] : names)
        timer->setObjectName(QString::fromLatin1(name));
    m_timer1.setInterval(minute);
    m_pustPlan.setInterval(minute);
    m_pustInv.setInterval(stockTakingTick);
    m_hlasDenniTest.setInterval(minute);
    m_expProstoj.setInterval(minute);
    m_ravellaImport.setInterval(60 * minute);

    connect(&m_timer1, &QTimer::timeout, this, [this] { m_notices.Timer1Timer(); });
    connect(&m_pustPlan, &QTimer::timeout, this, [this] { m_nightly.PustPlanTimer(); });
    connect(&m_pustInv, &QTimer::timeout, this, [this] { m_dispatched.PustInvTimer(); });
    connect(&m_hlasDenniTest, &QTimer::timeout, this,
            [this] { m_dispatched.HlasDenniTestTimer(); });
    connect(&m_hlasExp, &QTimer::timeout, this, [this] { m_dispatched.HlasExpTimer(); });
    connect(&m_expProstoj, &QTimer::timeout, this, [this] { m_downtimes.ExpProstojTimer(); });
    connect(&m_hlasPellar, &QTimer::timeout, this, [this] { m_dispatched.HlasPellarTimer(); });
    connect(&m_ravellaImport, &QTimer::timeout, this,
            [this] { m_dispatched.RavellaImportTimer(); });
    connect(&m_synchronizace, &QTimer::timeout, this,
            [this] { m_dispatched.SynchronizaceTimer(); });

    owners.openMail = [this] {
        if (m_shell.screens.hasMenuItem(u"Zpravy1"_s))
            m_shell.screens.openMenuItem(u"Zpravy1"_s);
    };
}

BackgroundJobs::~BackgroundJobs() = default;

void BackgroundJobs::attach(QTimer &timerHlas, QTimer &timerMail)
{
    m_timerHlas = &timerHlas;
    m_timerMail = &timerMail;
    connect(&timerHlas, &QTimer::timeout, this, [this] {
        m_newReports.TimerHlasTimer();
        if (m_shell.reportListPicture)
            m_shell.reportListPicture();
    });
    connect(&timerMail, &QTimer::timeout, this, [this] { m_mailQueue.TimerMail(); });
}

void BackgroundJobs::start()
{
    stop();
    m_running = true;
    for (QTimer *timer :
         {&m_timer1, &m_pustPlan, &m_pustInv, &m_hlasDenniTest, &m_expProstoj, &m_ravellaImport})
        timer->start();
    // An interval below one minute would flood the window: the job is off.
    const auto every = [](QTimer &timer, int minutes) {
        if (minutes >= 1)
            timer.start(minutes * minute);
    };
    every(m_hlasExp, m_dispatched.HlasExpMinutes());
    every(m_hlasPellar, m_dispatched.HlasPellarMinutes());
    every(m_synchronizace, m_dispatched.SynchronizaceMinutes());
}

void BackgroundJobs::setInterval(const QString &job, int minutes)
{
    for (QTimer *timer : timers()) {
        if (timer->objectName() != job)
            continue;
        if (minutes < 1)
            timer->stop();
        else
            timer->setInterval(minutes * minute);
    }
}

void BackgroundJobs::stop()
{
    m_running = false;
    for (QTimer *timer : timers())
        timer->stop();
    m_notices.reset();
}

QList<QTimer *> BackgroundJobs::timers()
{
    return {&m_timer1,     &m_pustPlan,   &m_pustInv,       &m_hlasDenniTest, &m_hlasExp,
            &m_expProstoj, &m_hlasPellar, &m_ravellaImport, &m_synchronizace};
}

BackgroundJobs::Pause::Pause(BackgroundJobs &jobs)
    : m_jobs(jobs)
{
    QList<QTimer *> all = jobs.timers();
    if (jobs.m_timerHlas)
        all << jobs.m_timerHlas << jobs.m_timerMail;
    for (QTimer *timer : std::as_const(all)) {
        if (timer->isActive()) {
            timer->stop();
            m_stopped << timer;
        }
    }
}

BackgroundJobs::Pause::~Pause()
{
    for (QTimer *timer : std::as_const(m_stopped))
        timer->start();
}

} // namespace shell::jobs
