#pragma once

#include "maintenance/planning/PlanProgress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>

namespace core::data {
class DataModules;
}

namespace maintenance::planning {

// The planning run: for every machine in one transaction under the
// recalculation mark, for the machines of the register's filter or for one
// machine (a transaction each), with the passes over the plan around the
// planning of the machines. It works on the data modules it is given (their
// connection and cursors) and shows nothing: progress goes out as signals at
// most every 100 ms, "Zrušit" comes in through cancel(), and the lists of the
// log window come back in the outcome. Safe to run on a worker thread that
// owns the modules; cancel() may be called from any thread.
class PlanningRun : public QObject
{
    Q_OBJECT

public:
    enum class Mode {
        All,      // every machine, one transaction, the mark in Param
        Filtered, // the given machines in their order, each on its own
        One,      // the given machine
    };

    struct Request
    {
        Mode mode = Mode::All;
        QStringList machines;          // Filtered: the register's machines; One: the machine
        bool automatic = false;        // JeAutoPlan: the nightly job
        QString user;                  // full name written into the mark
        bool consistencyCheck = false; // UisParam.KontrKonzPlan
        bool shutdownsForOne = false;  // UisParam.PlanOdstavek
        bool logDuplicates = false;    // the installation lists removed duplicates
        // Whether the user named in the mark still has a copy connected.
        std::function<bool()> markOwnerConnected;
    };

    enum class Result {
        Done,
        Cancelled,   // "Plánování přerušeno", nothing of the run stays
        Refused,     // another session holds the mark or a transaction runs
        NotFound,    // "Stroj nenalezen!"
        CheckFailed, // the one machine failed its check and was not planned
        Failed,      // a failure rolled the run back: "Chyba plánování! Zkuste znovu."
    };

    struct Outcome
    {
        Result result = Result::Done;
        QString error;           // the failure's text
        QStringList messages;    // the message list (errors)
        QStringList information; // the information list (machines without maintenance)
        int machines = 0;        // machines the run went through
        int withoutMaintenance = 0;
        qint64 elapsedMs = 0;
        bool automatic = false;

        // The message list as the log window shows it after the run: the
        // information lines and the totals below a separator.
        QStringList listing(Mode mode) const;
        bool hasLines() const { return !messages.isEmpty() || !information.isEmpty(); }
    };

    explicit PlanningRun(core::data::DataModules &modules, QObject *parent = nullptr);
    ~PlanningRun() override;

    Outcome run(const Request &request);

    // JePreruseno: seen at the next machine or step; it holds for every later
    // run of this object.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    static QString failureText();   // IDS_37
    static QString cancelledText(); // IDS_4
    static QString doneText();      // IDS_34
    static QString notFoundText();  // IDS_75
    static QString mailSubject();   // "Výpis chyb plánování"

    // The mails after an automatic run: the message list (or, after a
    // failure, IDS_37) to the recipients. mail(recipients, subject, body).
    static void
    mailErrors(const Outcome &outcome, const QString &recipients,
               const std::function<bool(const QString &, const QString &, const QString &)> &mail);

Q_SIGNALS:
    void statusChanged(const QString &text);
    void countingChanged(const QString &caption);
    void machineChanged(const QString &number, const QString &name);
    void progressChanged(qint64 row, qint64 total, int percent);

private:
    class Pacer;
    struct Params;
    struct Cancelled
    { };

    static Outcome refused();
    // Runs the work of a run: a cancel or a failure leaves only the result.
    Outcome guarded(const std::function<void(Outcome &)> &work);
    Outcome runAll(const Request &request);
    Outcome runFiltered(const Request &request);
    // filtered: a machine of a filtered run, skipped without maintenance.
    Outcome runOne(const Request &request, const QString &machine, bool filtered);
    Params params();
    void checkCancel() const;
    void collectLog(Outcome &outcome, qsizetype from) const;
    void refreshCursors();

    core::data::DataModules &m_modules;
    std::atomic_bool m_cancelled{false};
    std::unique_ptr<Pacer> m_pacer;
};

} // namespace maintenance::planning
