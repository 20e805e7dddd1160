#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

namespace core::db {
class Connection;
}

namespace people::availability {

// How a row of work lies against a window of available time of its day.
enum class WorkFit {
    Inside,
    Overrunning, // starts in the window and ends at or after its end
    Outside,
};

// The control calculation of available time: for each worker and each of his
// windows of a period, the recorded maintenance work (and on request the
// planned work) of the window's day counted into the window, the results
// written into the window's row (hours, rows, overtime, undertime, planned
// hours and their difference) in one transaction, and the log lines of the
// work that has no available time that day or lies outside every window.
class AvailabilityControl
{
    Q_DECLARE_TR_FUNCTIONS(people::availability::AvailabilityControl)

public:
    struct Request
    {
        QDate from;
        QDate to;
        bool withPlan = false;
        QList<quint32> workers; // in the order their lines are wanted
    };
    // One window with what was counted into it (a row of the difference
    // reports).
    struct Window
    {
        quint32 worker = 0;
        QString firstName;
        QString surname;
        QDate day;
        QTime from;
        QTime to;
        int shift = 0;
        QString team;
        double available = 0;
        double hours = 0;
        int rows = 0;
        double difference() const { return available - hours; }
    };
    struct Outcome
    {
        QList<Window> maintenance; // windows with no work that day or with counted work
        QList<Window> plan;        // the same for planned work, with the plan only
        QStringList log;
        int windowsWritten = 0;
    };
    // Workers done and workers in all, after each worker.
    using Progress = std::function<void(int done, int total)>;

    // run's steps in their order: the workers' names, their work and their
    // windows read, the windows of each worker written, the commit.
    enum Step { ReadWorkers = 1, ReadWork, ReadWindows, WriteWindows, Commit };

    explicit AvailabilityControl(core::db::Connection &connection);

    // Told each step as it starts, WriteWindows for each worker (tests make
    // a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // An end of 00:00 (or none) is read as 23:59:00, for the window and for
    // the work row alike.
    static WorkFit fit(const QTime &windowFrom, const QTime &windowTo, const QTime &start,
                       const QTime &end);

    // Nothing when a bound of the period is missing. Translated chooses the
    // log texts in the user's language; otherwise they stay Czech.
    Outcome run(const Request &request, bool translated, const Progress &progress = {});

private:
    struct Run;

    void enter(Step step);
    void readWorkers(Run &run);
    void readWork(Run &run);
    void readWindows(Run &run);
    // The worker's work and plan counted into each of his windows, each
    // window's row written.
    void writeWindows(Run &run, quint32 worker);

    core::db::Connection &m_connection;
    std::function<void(Step)> m_stepHook;
};

} // namespace people::availability
