#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <functional>

namespace core::db {
class Connection;
}

namespace jobs::capacity {

// "Plánování zakázek": per operation type the machine hours available and the
// hours reported per day (OperDny) and month (OperMes) from the first day of
// the open period Param.ZakUco, and over the planning horizon the available
// hours and the remaining planned hours of the unfinished operations
// (TypyOperaci.DispPlanHodin / PlanHodin). The whole run is one transaction:
// a failure leaves every table as it was. A closing run ("Uzáverka Uco")
// checks the period again inside the transaction and moves Param.ZakUco on.
class CapacityPlanning
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::CapacityPlanning)

public:
    static constexpr int stepCount = 8;

    struct Request
    {
        QDate today;
        QDate horizonEnd; // PlanningHorizon's end
        bool closing = false;
    };

    // The run's steps in their order; the first eight report their progress
    // under their number, a closing run closes the period before the commit.
    enum Step {
        ReadTypes = 1,
        ReadDays,
        MachineHours,
        TypeAvailability,
        DayRows,
        TypeRows,
        ReadMonths,
        MonthRows,
        ClosePeriod,
        Commit
    };

    // Step 1 to 8 and the percentage done of it.
    using Progress = std::function<void(int step, int percent)>;

    explicit CapacityPlanning(core::db::Connection &connection, Progress progress = {});

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // "nulování TypyOperaci (DispPlanHodin, PlanHodin)" and the others.
    static QString stepText(int step);

    // Runs the planning; answers the new open period of a closing run, else an
    // empty text. Throws (DbError, DatasetError) and then wrote nothing.
    QString run(const Request &request);

private:
    struct Figures;

    void report(int step, qint64 done, qint64 total) const;
    // The step told to the hook, then worked with its progress around it.
    void runStep(Step step, Figures &figures, void (CapacityPlanning::*work)(Figures &));
    Figures readPeriod(const Request &request);
    void readTypes(Figures &figures);
    void readDays(Figures &figures);
    void addMachineHours(Figures &figures);
    void sumTypeAvailability(Figures &figures);
    void writeDays(Figures &figures);
    void writeTypes(Figures &figures);
    void readMonths(Figures &figures);
    void writeMonths(Figures &figures);
    QString closePeriod(const Figures &figures);

    core::db::Connection &m_connection;
    Progress m_progress;
    std::function<void(Step)> m_stepHook;
};

} // namespace jobs::capacity
