/*
 * Turns one worker's time rows into a series of days, weeks or months without gaps, and lists the
 * single rows behind it. read, timeRows and dayRows first pass their period through periodRefusal
 * and return an empty list when it is refused. Their queries run from the start of the first day
 * to just before the day after the last, so both end days count in full. labelOf gives read and
 * timeRows the same label text, and applyFilter thins the rows of read in memory.
 */
#include "statistics/workload/WorkerHours.h"

#include "statistics/downtime/PeriodKey.h"
#include "statistics/workload/WorkLabels.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics::workload {

namespace {

// A value as the grid shows it, read back: the rule compares what the user sees.
double rounded(double value, int decimals)
{
    // Reading the text back gives the same double as a typed decimal, so 7.46 shown as "7.5"
    // equals 7.5 exactly and "=" can work.
    return QString::number(value, 'f', decimals).toDouble();
}

} // namespace

bool WorkValueFilter::keeps(const WorkerHoursRow &row) const
{
    const bool hours = measure == WorkMeasure::Hours;
    const double shown = hours ? rounded(row.hours, 1) : double(row.actions);
    // Hours are compared at one decimal against a wanted value of two: a row of 7.46 h counts as
    // 7.5, so ">" with 7.45 or 7.46 keeps it.
    const double wanted = hours ? rounded(value, 2) : value;
    if (comparison == u"=")
        return shown == wanted;
    if (comparison == u">")
        return shown > wanted;
    if (comparison == u"<")
        return shown < wanted;
    if (comparison == u"<>")
        return shown != wanted;
    if (comparison == u">=")
        return shown >= wanted;
    if (comparison == u"<=")
        return shown <= wanted;
    // A comparison other than the six above filters nothing.
    return true;
}

WorkerHours::WorkerHours(const core::db::Connection &connection)
    : m_connection(connection)
{
}

QString WorkerHours::periodRefusal(QDate from, QDate to)
{
    if (!from.isValid() || !to.isValid())
        return tr("Zadejte období od - do.");
    if (from > to)
        return tr("Začátek období je až po jeho konci.");
    return {};
}

QString WorkerHours::labelOf(QDate day, WorkGrouping grouping)
{
    switch (grouping) {
    // The rows of read leave the label empty for days, so timeRows grouped by day must be given
    // this ISO text.
    case WorkGrouping::Day: return day.toString(Qt::ISODate);
    case WorkGrouping::Week: return WorkLabels::week(day);
    case WorkGrouping::Month: return WorkLabels::month(day);
    }
    return {};
}

std::vector<WorkerHoursRow> WorkerHours::read(qint64 worker, QDate from, QDate to,
                                              WorkGrouping grouping) const
{
    std::vector<WorkerHoursRow> rows;
    if (!periodRefusal(from, to).isEmpty())
        return rows;
    // The row of every day of the period; a week or a month gets its label
    // once, on its first day in the period.
    std::vector<std::size_t> rowOfDay;
    rowOfDay.reserve(std::size_t(from.daysTo(to) + 1));
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // The first day opens a row even in the middle of a week or month; after it only a Monday
        // or the first of a month does. By week from Wednesday 1 May 2024 to Tuesday 7 May, row 0
        // covers 1 to 5 May and row 1 the 6th and 7th.
        const bool starts = rows.empty() || grouping == WorkGrouping::Day
            || (grouping == WorkGrouping::Week && day.dayOfWeek() == 1)
            || (grouping == WorkGrouping::Month && day.day() == 1);
        if (starts)
            rows.push_back({grouping == WorkGrouping::Day ? day : QDate(),
                            grouping == WorkGrouping::Day ? QString() : labelOf(day, grouping), 0,
                            0});
        // One entry per day, so a day's distance from the start is its index here: in that example
        // offsets 0 to 4 lead to row 0, offsets 5 and 6 to row 1.
        rowOfDay.push_back(rows.size() - 1);
    }
    // A time row with a time of day still counts on its day.
    auto sums =
        m_connection.select(u"SELECT Datum, SUM(COALESCE(Hodiny, 0)), COUNT(*) FROM UdrzbyPrac "
                            u"WHERE OsobniCislo = ? AND Datum >= ? AND Datum < ? GROUP BY Datum"_s,
                            {worker, from.startOfDay(), to.addDays(1).startOfDay()});
    while (sums->next()) {
        const qint64 offset = from.daysTo(downtime::PeriodKey::dayOf(sums->value(0)));
        // A date outside the period has no entry in rowOfDay, and indexing with it would read out
        // of bounds.
        if (offset < 0 || offset >= qint64(rowOfDay.size()))
            continue;
        WorkerHoursRow &row = rows[rowOfDay[std::size_t(offset)]];
        // Added rather than assigned: GROUP BY Datum returns different times of one day as
        // separate sums, and a week or month gathers several days.
        row.hours += sums->value(1).toDouble();
        row.actions += sums->value(2).toInt();
    }
    return rows;
}

std::vector<WorkerTimeRow> WorkerHours::timeRows(qint64 worker, QDate from, QDate to,
                                                 WorkGrouping grouping, const QString &label) const
{
    std::vector<WorkerTimeRow> found;
    if (!periodRefusal(from, to).isEmpty())
        return found;
    auto rows = m_connection.select(
        u"SELECT IDstroje, IDprof, ProfPC, OsobniCislo, Hodiny, Datum FROM UdrzbyPrac "
        u"WHERE OsobniCislo = ? AND Datum >= ? AND Datum < ? ORDER BY Datum, CasOd"_s,
        {worker, from.startOfDay(), to.addDays(1).startOfDay()});
    while (rows->next()) {
        const QDate day = downtime::PeriodKey::dayOf(rows->value(5));
        const QString rowLabel = labelOf(day, grouping);
        // Weeks and months are picked by comparing label texts, so the label must be exactly what
        // labelOf gives. A week cut by the edge of the period yields only its days inside the
        // period.
        if (rowLabel != label)
            continue;
        found.push_back({rows->value(0).toString(), rows->value(1).toString(),
                         rows->value(2).toLongLong(), rows->value(3).toLongLong(),
                         rows->value(4).toDouble(), day, rowLabel});
    }
    return found;
}

std::vector<WorkerDayRow> WorkerHours::dayRows(qint64 worker, QDate from, QDate to) const
{
    std::vector<WorkerDayRow> found;
    if (!periodRefusal(from, to).isEmpty())
        return found;
    // The left joins keep a time row whose machine or worker has no record; a missing rate then
    // counts as 0 and so does the cost.
    auto rows = m_connection.select(
        u"SELECT r.Datum, r.IDstroje, s.Nazev, r.IDprof, s.NaklStredisko, "
        u"COALESCE(r.Hodiny, 0), COALESCE(p.HodSazba, 0) FROM UdrzbyPrac r "
        u"LEFT JOIN Stroje s ON s.EvidCislo = r.IDstroje "
        u"LEFT JOIN Pracovnici p ON p.OsobniCislo = r.OsobniCislo "
        u"WHERE r.OsobniCislo = ? AND r.Datum >= ? AND r.Datum < ? ORDER BY r.Datum, r.CasOd"_s,
        {worker, from.startOfDay(), to.addDays(1).startOfDay()});
    while (rows->next()) {
        const double hours = rows->value(5).toDouble();
        found.push_back({downtime::PeriodKey::dayOf(rows->value(0)), rows->value(1).toString(),
                         rows->value(2).toString(), rows->value(3).toString(),
                         rows->value(4).toString(), hours, hours * rows->value(6).toDouble()});
    }
    return found;
}

double WorkerHours::hourlyRate(qint64 worker) const
{
    return m_connection.scalar(u"SELECT HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker})
        .toDouble();
}

void WorkerHours::applyFilter(std::vector<WorkerHoursRow> &rows, const WorkValueFilter &filter)
{
    std::erase_if(rows, [&filter](const WorkerHoursRow &row) { return !filter.keeps(row); });
}

} // namespace statistics::workload
