#pragma once

#include "maintenance/planview/PlanRowActions.h"
#include "maintenance/planview/WorkerSchedule.h"

#include <QCoreApplication>
#include <QDateTime>

#include <optional>

namespace core::db {
class Connection;
}

namespace maintenance::planview {

// Planning a worker for a plan item or an unfinished maintenance record on
// the worker scheduler's time axis: the tests of a span against his available
// time, restrictions and other work, and the writes of a worker row with its
// profession rows rolled up, each in one transaction.
class WorkerPlanning
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmSchedulerPlanPrac)

public:
    enum class Target { PlanItem, Maintenance };
    using Span = WorkerSchedule::Span;

    explicit WorkerPlanning(core::db::Connection &connection, Target target = Target::PlanItem);

    // JeVDispCase: one available span of the day holds the span whole and no
    // restriction touches it (times of day, to the minute; 00:00 as an end is
    // the day's end). overrunEnd: the end of the available span it runs past.
    struct Fit
    {
        bool fits = false;
        QTime overrunEnd;
    };
    Fit fits(quint32 worker, QDate day, QTime from, QTime to) const;
    // JeVolnyCas: fewer than limit of his events overlap the span.
    static bool isFree(const WorkerSchedule::Day &day, quint32 worker, const QDateTime &start,
                       const QDateTime &finish, int limit);

    // The hours of a span, to its midnight when it ends at 00:00, and as minutes.
    static double hours(QTime from, QTime to);
    static int minutes(double hours);

    // The item's expected end: ImplHodin after the start, 30 minutes without.
    QDateTime plannedEnd(const PlanKey &item, const QDateTime &start) const;

    // Writes the worker's row under his profession's row of the item (made
    // and fixed when missing), the first one responsible, and rolls up.
    void plan(const PlanKey &item, quint32 worker, QDate day, QTime from, QTime to);
    // Removes the worker's row of the span; the item loses its responsible
    // worker with its last row.
    void remove(const PlanKey &item, quint32 worker, QDate day, QTime from, QTime to);

    // Gives the worker's row of a span new times (hours and minutes anew),
    // with newWorker to him under his profession's row (the item's
    // responsible worker following), and rolls up. False when the row is not
    // found.
    bool change(const PlanKey &item, quint32 worker, QDate day, const Span &before,
                const Span &after, std::optional<quint32> newWorker = std::nullopt);

    static QString outsideText(); // "Nelze naplánovat mimo pracovní dobu!"
    static QString nextDayText(); // "Nelze naplánovat do dalšího dne!"
    static QString missingText(Target target, const PlanKey &item);
    static QString overlapText(const QString &worker); // "… 2 práce v jeden čas!"

private:
    QString workerTable() const;
    QString professionTable() const;
    QString professionOf(quint32 worker) const;
    void rollUp(const PlanKey &item);
    void professionRow(const PlanKey &item, const QString &profession, QDate day);
    bool parentExists(const PlanKey &item) const;

    core::db::Connection &m_connection;
    Target m_target;
};

} // namespace maintenance::planview
