#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::workload {

enum class WorkGrouping { Day, Week, Month };

// One day, week or month of a worker's recorded hours.
struct WorkerHoursRow
{
    QDate day;     // the day grouping only
    QString label; // the week or month label; the day groups by day
    double hours = 0;
    int actions = 0; // time rows
};

// One time row behind a week or a month.
struct WorkerTimeRow
{
    QString machine;   // IDstroje
    QString kind;      // IDprof
    qint64 number = 0; // ProfPC
    qint64 worker = 0;
    double hours = 0;
    QDate day;
    QString label;
};

// One time row of a day as the printed list shows it under the day: the
// machine's name and cost centre (empty for an unknown machine) and the
// internal cost, the hours at the worker's hourly rate.
struct WorkerDayRow
{
    QDate day;
    QString machine;     // IDstroje
    QString machineName; // Stroje.Nazev
    QString kind;        // IDprof
    QString costCentre;  // Stroje.NaklStredisko
    double hours = 0;
    double internalCost = 0;
};

enum class WorkMeasure { Hours, Actions };

// The row filter of the result: the hours rounded to one decimal (so 7.46
// counts as 7.5) or the number of actions, compared by one of "=", ">", "<",
// "<>", ">=", "<=".
struct WorkValueFilter
{
    WorkMeasure measure = WorkMeasure::Hours;
    QString comparison = QStringLiteral("=");
    double value = 0;

    bool keeps(const WorkerHoursRow &row) const;
};

// A worker's hours and actions (UdrzbyPrac) over a period, per day, ISO
// week or month: every day, week and month of the period gets its row, in
// calendar order, also without time rows. One grouped read per period.
class WorkerHours
{
    Q_DECLARE_TR_FUNCTIONS(statistics::WorkerHours)

public:
    explicit WorkerHours(const core::db::Connection &connection);

    // Why a period cannot be computed; empty when it can.
    static QString periodRefusal(QDate from, QDate to);
    static QString labelOf(QDate day, WorkGrouping grouping);

    std::vector<WorkerHoursRow> read(qint64 worker, QDate from, QDate to,
                                     WorkGrouping grouping) const;
    // The worker's time rows of the period under one week or month label,
    // in date order.
    std::vector<WorkerTimeRow> timeRows(qint64 worker, QDate from, QDate to, WorkGrouping grouping,
                                        const QString &label) const;

    // Every time row of the worker in the period, by date and start time.
    std::vector<WorkerDayRow> dayRows(qint64 worker, QDate from, QDate to) const;
    // The worker's hourly rate; 0 without one.
    double hourlyRate(qint64 worker) const;

    static void applyFilter(std::vector<WorkerHoursRow> &rows, const WorkValueFilter &filter);

private:
    const core::db::Connection &m_connection;
};

} // namespace statistics::workload
