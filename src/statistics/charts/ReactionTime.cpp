/*
 * Measures the time from a failure report to the start of its first maintenance record and divides
 * it among the teams on shift. The method compute loads the reports, then the shift definitions
 * and calendar for the days they span, and passes each report with its shifts to split. The
 * resulting parts are summed by sumByTeam, and the team descriptions are added last. The steps
 * depend on sorted input: reports arrive grouped by number and the calendar by day, which the
 * duplicate check and the binary searches rely on.
 */
#include "statistics/charts/ReactionTime.h"

#include "statistics/downtime/PeriodKey.h"
#include "statistics/planfulfilment/SourceFilter.h"

#include "people/time/ShiftInterval.h"

#include "core/db/Connection.h"
#include "core/db/IsoDateText.h"
#include "core/db/ResultRows.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics::charts {

namespace {

QTime timeOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    // The value may arrive as text, as a date with time or as a plain time. Null gives an invalid
    // time, which callers must expect.
    if (value.typeId() == QMetaType::QString)
        return core::db::isoTime(QStringView(value.toString()));
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().time();
    return value.toTime();
}

double hoursBetween(const QDateTime &from, const QDateTime &to)
{
    const double hours = double(from.msecsTo(to)) / 3'600'000.0;
    // Each part is rounded on its own, so team sums add rounded values: three parts of 20 minutes
    // give 0.33 * 3 = 0.99 hours, not 1.
    return std::round(hours * 100) / 100;
}

} // namespace

std::optional<double> TeamReaction::average() const
{
    // The count is of parts, not reports: a report reaching over two shifts of the same team
    // counts twice in its average.
    if (count <= 0)
        return std::nullopt;
    return sum / count;
}

QString TeamReaction::label() const
{
    return u'[' + team + u"] \n"_s + description;
}

ReactionTime::ReactionTime(const core::db::Connection &connection)
    : m_connection(connection)
{
}

std::vector<ReactionPart> ReactionTime::split(qint64 report, const QDateTime &reported,
                                              const QDateTime &firstReaction,
                                              const QDateTime &repairStart,
                                              const std::vector<CalendarShift> &shifts)
{
    std::vector<ReactionPart> parts;
    const QDateTime &t1 = reported;
    const QDateTime &t3 = repairStart;
    // Example: a report at 13:00 and a repair start at 23:30 with shifts changing at 14:00, 22:00
    // and 6:00. The first shift gets 1 hour as type 2, the second 8 hours as type 4 and the third
    // 1.5 hours as type 3, together 10.5.
    for (const CalendarShift &c : shifts) {
        const QDateTime &s = c.start;
        const QDateTime &e = c.end;
        int type = 0;
        QDateTime end;
        // The report must lie in the shift for a part of type 1 too: the
        // shifts of the day before would otherwise take a repair start that
        // lies before the report.
        if (s <= t1 && t1 <= e && t3 <= e) {
            type = 1;
            end = t3;
        } else if (s <= t1 && t1 <= e && t3 > e) {
            type = 2;
            end = e;
        } else if (s > t1 && s < t3 && t3 <= e) {
            type = 3;
            end = t3;
        } else if (s > t1 && t3 > e) {
            type = 4;
            end = e;
        } else {
            // Shifts that ended before the report, or that begin at or after the repair start,
            // have no part in the time.
            continue;
        }
        // Types 1 and 2 are measured from the report, types 3 and 4 from the start of the shift.
        const QDateTime from = type <= 2 ? t1 : s;
        parts.push_back({report, t1, firstReaction, end, c.team, c.shift, c.day, s, e, type,
                         hoursBetween(from, end)});
        // Type 1 covers the whole reaction time, so it is given once, to the first such shift in
        // calendar order. After the other types, further shifts may still hold a part.
        if (type == 1)
            break;
    }
    return parts;
}

std::vector<TeamReaction> ReactionTime::sumByTeam(const std::vector<ReactionPart> &parts)
{
    std::vector<TeamReaction> teams;
    QHash<QString, std::size_t> rowOf;
    for (const ReactionPart &part : parts) {
        auto found = rowOf.constFind(part.team);
        if (found == rowOf.cend()) {
            // The size before the push is the index the new team will have. The description stays
            // empty here and is set by compute.
            found = rowOf.insert(part.team, teams.size());
            teams.push_back({part.team, {}, 0, 0});
        }
        teams[*found].sum += part.hours;
        ++teams[*found].count;
    }
    std::stable_sort(teams.begin(), teams.end(), [](const TeamReaction &a, const TeamReaction &b) {
        return a.team.compare(b.team, Qt::CaseInsensitive) < 0;
    });
    return teams;
}

ReactionResult ReactionTime::compute(const ReportSelection &selection) const
{
    ReactionResult result;
    QString where = u" WHERE 1 = 1"_s;
    QVariantList values;
    if (selection.period) {
        where += u" AND h.Kdy >= ? AND h.Kdy < ?"_s;
        // Values are bound by position, so the period must be added before the filter in both the
        // text and the list.
        values << selection.period->first << selection.period->second;
    }
    if (!selection.condition.isEmpty()) {
        // The filter names the columns of the reports alone.
        where +=
            u" AND h.PorHlas IN (SELECT PorHlas FROM Hlaseni WHERE "_s + selection.condition + u')';
        values << selection.values;
    }
    // Each report with the first of its maintenance records (the order of
    // the records by report, day, machine and kind).
    struct Report
    {
        qint64 number;
        QDateTime reported;
        QDateTime firstReaction;
        QDateTime repairStart;
    };
    std::vector<Report> reports;
    auto rows = m_connection.select(
        u"SELECT h.PorHlas, h.Kdy, h.Dat1Reakce, u.Datum, u.Zacatek FROM Hlaseni h "
        u"JOIN Udrzby u ON u.PorHlas = h.PorHlas"_s
            + where + u" ORDER BY h.PorHlas, u.Datum, u.EvidCisloStroje, u.DruhUdrzby"_s,
        values);
    QDate first;
    QDate last;
    while (rows->next()) {
        const qint64 number = rows->value(0).toLongLong();
        // The order by report number puts the records of a report next to each other. A record
        // skipped below for an unreadable date is not stored, so the next record of the same
        // report gets its chance.
        if (!reports.empty() && reports.back().number == number)
            continue;
        const QDateTime reported = planfulfilment::dateTimeOf(rows->value(1));
        const QDate repairDay = downtime::PeriodKey::dayOf(rows->value(3));
        if (!reported.isValid() || !repairDay.isValid())
            continue;
        const QTime start = timeOf(rows->value(4));
        // A repair without a start time counts from midnight of its day.
        reports.push_back({number, reported, planfulfilment::dateTimeOf(rows->value(2)),
                           QDateTime(repairDay, start.isValid() ? start : QTime(0, 0))});
        // The two dates grow to cover all reports, so the calendar can be read with one statement.
        const QDate from = reported.date().addDays(-1);
        first = first.isValid() ? std::min(first, from) : from;
        last = last.isValid() ? std::max(last, repairDay) : repairDay;
    }
    // Past this point at least one report was stored, so first and last are valid dates for the
    // calendar query.
    if (reports.empty())
        return result;

    std::array<std::pair<QTime, QTime>, 4> definitions{};
    auto defined = m_connection.select(
        u"SELECT Smena1od, Smena1do, Smena2od, Smena2do, Smena3od, Smena3do, Smena4od, "
        u"Smena4do FROM DefiniceSmen"_s);
    if (defined->next())
        for (int n = 0; n < 4; ++n)
            definitions[std::size_t(n)] = {timeOf(defined->value(2 * n)),
                                           timeOf(defined->value(2 * n + 1))};
    std::vector<CalendarShift> calendar;
    auto shifts = m_connection.select(
        u"SELECT DatumSmeny, Smena, Team FROM KalendarSmen WHERE DatumSmeny >= ? AND "
        u"DatumSmeny <= ? ORDER BY DatumSmeny, Smena, Team"_s,
        {first, last});
    while (shifts->next()) {
        const QDate day = downtime::PeriodKey::dayOf(shifts->value(0));
        const int number = shifts->value(1).toInt();
        // Only shifts 1 to 4 have a definition; another number would index outside the array.
        if (number < 1 || number > 4)
            continue;
        const auto &[from, to] = definitions[std::size_t(number - 1)];
        const people::time::ShiftInterval interval(day, from, to);
        calendar.push_back(
            {day, number, shifts->value(2).toString(), interval.start(), interval.end()});
    }
    for (const Report &report : reports) {
        const QDate from = report.reported.date().addDays(-1);
        const QDate to = report.repairStart.date();
        // Each report sees the shifts from the day before it to the repair day: reported on 10 May
        // and repaired on 12 May, it gets those of 9 to 12 May. The search works because the
        // calendar was read in day order.
        const auto begin = std::lower_bound(
            calendar.begin(), calendar.end(), from,
            [](const CalendarShift &shift, const QDate &day) { return shift.day < day; });
        const auto end = std::upper_bound(
            begin, calendar.end(), to,
            [](const QDate &day, const CalendarShift &shift) { return day < shift.day; });
        const std::vector<CalendarShift> days(begin, end);
        std::vector<ReactionPart> parts =
            split(report.number, report.reported, report.firstReaction, report.repairStart, days);
        result.parts.insert(result.parts.end(), parts.begin(), parts.end());
    }
    result.teams = sumByTeam(result.parts);
    auto names = m_connection.select(u"SELECT Team, Popis FROM CisTeam"_s);
    QHash<QString, QString> descriptions;
    while (names->next())
        descriptions.insert(names->value(0).toString(), names->value(1).toString());
    for (TeamReaction &team : result.teams)
        team.description = descriptions.value(team.team);
    return result;
}

} // namespace statistics::charts
