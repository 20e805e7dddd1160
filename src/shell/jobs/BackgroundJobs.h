#pragma once

#include "core/services/CurlSmtpSender.h"
#include "shell/jobs/DailyRun.h"
#include "shell/jobs/DispatchedJobs.h"
#include "shell/jobs/DowntimeExport.h"
#include "shell/jobs/GeneralMail.h"
#include "shell/jobs/JobLog.h"
#include "shell/jobs/JobOwners.h"
#include "shell/jobs/MailQueue.h"
#include "shell/jobs/NewReportsNotice.h"
#include "shell/jobs/NightlyChain.h"
#include "shell/jobs/PeriodicNotices.h"

#include <QObject>
#include <QTimer>

namespace core {
struct AppContext;
}

namespace shell {
class Shell;
}

namespace shell::jobs {

// The background jobs of the main window and their timers: on at the end of
// the start-up and after a re-login (`start`), off at a re-login and a lost
// connection (`stop`); long runs pause them (`Pause`). The window's own
// `TimerHlas` and `TimerMail` run the report notice and the mail queue. Every
// job is a plain function of the job objects; a timer only calls it.
class BackgroundJobs : public QObject
{
    Q_OBJECT

public:
    static constexpr int minute = 60000;
    static constexpr int stockTakingTick = 59000;

    BackgroundJobs(core::AppContext &context, Shell &shell, QObject *parent = nullptr);
    ~BackgroundJobs() override;

    // What other areas do for the jobs; set as they are built.
    JobOwners owners;
    JobLog &log() { return m_log; }

    // The main window's timers: the report notice on `TimerHlas`, the mail
    // queue on `TimerMail` (which the window starts only on the workstation
    // that sends for all).
    void attach(QTimer &timerHlas, QTimer &timerMail);

    // The logged user's timers, by the settings as they are now.
    void start();
    // Every timer off; notices already given may come again.
    void stop();
    bool isRunning() const { return m_running; }
    // A new interval for the job of this timer name; a running timer counts
    // it from now, a stopped one keeps it for its start. Below one minute a
    // running job stops: such an interval would flood the window.
    void setInterval(const QString &job, int minutes);

    // Keeps every timer (the window's report and mail timers too) off for a
    // long run and puts back those that ran.
    class Pause
    {
    public:
        explicit Pause(BackgroundJobs &jobs);
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        BackgroundJobs &m_jobs;
        QList<QTimer *> m_stopped;
    };

    QTimer &Timer1() { return m_timer1; }
    QTimer &PustPlan() { return m_pustPlan; }
    QTimer &PustInv() { return m_pustInv; }
    QTimer &HlasDenniTest() { return m_hlasDenniTest; }
    QTimer &HlasExp() { return m_hlasExp; }
    QTimer &ExpProstoj() { return m_expProstoj; }
    QTimer &HlasPellar() { return m_hlasPellar; }
    QTimer &RavellaImport() { return m_ravellaImport; }
    QTimer &Synchronizace() { return m_synchronizace; }

    PeriodicNotices &notices() { return m_notices; }
    NewReportsNotice &newReports() { return m_newReports; }
    NightlyChain &nightly() { return m_nightly; }
    DispatchedJobs &dispatched() { return m_dispatched; }
    DowntimeExport &downtimes() { return m_downtimes; }
    MailQueue &mailQueue() { return m_mailQueue; }
    // The program's own mails (planning and import errors) for the owners.
    GeneralMail &generalMail() { return m_generalMail; }

private:
    QList<QTimer *> timers();

    core::AppContext &m_context;
    Shell &m_shell;
    JobLog m_log;
    DailyRun m_daily;
    core::services::CurlSmtpSender m_sender;
    MailQueue m_mailQueue;
    GeneralMail m_generalMail;
    PeriodicNotices m_notices;
    NewReportsNotice m_newReports;
    NightlyChain m_nightly;
    DispatchedJobs m_dispatched;
    DowntimeExport m_downtimes;
    QTimer m_timer1;
    QTimer m_pustPlan;
    QTimer m_pustInv;
    QTimer m_hlasDenniTest;
    QTimer m_hlasExp;
    QTimer m_expProstoj;
    QTimer m_hlasPellar;
    QTimer m_ravellaImport;
    QTimer m_synchronizace;
    QTimer *m_timerHlas = nullptr;
    QTimer *m_timerMail = nullptr;
    bool m_running = false;
};

} // namespace shell::jobs
