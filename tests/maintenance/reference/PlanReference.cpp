#include "PlanReference.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>

namespace planreference {

namespace {

// An occurrence of a higher level waiting for the lower level it includes.
struct Stop
{
    long day;
    QString kind;
    int number;
    bool open = true;
};

class SeriesLoop
{
public:
    SeriesLoop(const Machine &machine, const Series &series, long horizon, std::vector<Row> &out)
        : m_machine(machine)
        , m_series(series)
        , m_horizon(horizon)
        , m_out(out)
    {
        const int n = int(series.levels.size());
        m_day.assign(n + 1, series.last);
        m_count.assign(n + 1, 0);
        m_stops.resize(n + 1);
        for (int k = 1; k <= n; ++k)
            m_count[k] = series.levels[k - 1].lastNumber;
    }

    void run()
    {
        int level = top(int(m_series.levels.size()));
        while (level != 0) {
            if (level >= 2)
                level = top(level);
            bool end = false;
            while (!end) {
                const long day = m_day[level] + interval(level);
                add(level, day, false, {}, 0);
                if (level >= 2)
                    include(level, day);
                end = day >= m_horizon || day + interval(level) >= m_horizon;
                for (int j = level - 1; j >= 1; --j)
                    lower(j);
            }
            --level;
        }
    }

private:
    int interval(int level) const { return m_series.levels[level - 1].interval; }
    const QString &kind(int level) const { return m_series.levels[level - 1].kind; }

    // The highest level from `from` down to 2 due within the horizon, else 1.
    int top(int from) const
    {
        for (int k = from; k >= 2; --k)
            if (interval(k) != 0 && m_day[k] + interval(k) <= m_horizon)
                return k;
        return 1;
    }

    void add(int level, long day, bool skipped, const QString &afterKind, int afterNumber)
    {
        Row row;
        row.machine = m_machine.number;
        row.kind = kind(level);
        row.number = ++m_count[level];
        row.level = level;
        row.series = m_series.number;
        row.planned = day;
        row.skipped = skipped;
        row.afterKind = afterKind;
        row.afterNumber = afterNumber;
        m_out.push_back(row);
        m_day[level] = day;
    }

    // The occurrence stands in for every lower level done before it.
    void include(int level, long day)
    {
        for (int k = level - 1; k >= 1; --k)
            if (day > m_series.last)
                m_stops[k].push_back({day, kind(level), m_count[level]});
    }

    bool anyOpen(int level) const
    {
        return std::any_of(m_stops[level].begin(), m_stops[level].end(),
                           [](const Stop &s) { return s.open; });
    }

    void lower(int level)
    {
        do {
            const long due = m_day[level] + interval(level);
            Stop *absorbing = nullptr;
            std::vector<Stop *> open;
            for (Stop &s : m_stops[level])
                if (s.open)
                    open.push_back(&s);
            std::stable_sort(open.begin(), open.end(),
                             [](const Stop *a, const Stop *b) { return a->day < b->day; });
            for (Stop *s : open)
                if (s->day <= due) {
                    absorbing = s;
                    break;
                }
            if (absorbing) {
                absorbing->open = false;
                add(level, absorbing->day, true, absorbing->kind, absorbing->number);
            } else {
                add(level, due, false, {}, 0);
                if (level >= 2)
                    include(level, due);
            }
        } while (anyOpen(level));
    }

    const Machine &m_machine;
    const Series &m_series;
    long m_horizon;
    std::vector<Row> &m_out;
    std::vector<long> m_day;
    std::vector<int> m_count;
    std::vector<std::vector<Stop>> m_stops;
};

// A calendar kind's occurrences: each step from the one before by the kind's
// frequency, else by the interval; a step that lands on an exception day of
// a kind that keeps off them takes the nearest free day (the day before
// first, never on or before the last execution, never a day the kind holds
// already) within 30 days, 2 for an interval of two, or is left out.
class CalendarLoop
{
public:
    CalendarLoop(const Machine &machine, const CalendarKind &row, const Kind &kind,
                 const QSet<long> &exceptions, const std::vector<Period> &periods,
                 QSet<long> &taken, std::vector<Row> &out)
        : m_machine(machine)
        , m_row(row)
        , m_kind(kind)
        , m_exceptions(exceptions)
        , m_periods(periods)
        , m_taken(taken)
        , m_out(out)
    {
        const QDate start = QDate::fromJulianDay(row.last);
        m_monthEnd = start.day() == start.daysInMonth();
    }

    void run(long horizon)
    {
        long cursor = m_row.last;
        int number = m_row.lastNumber;
        do {
            const long due = step(cursor);
            const long day = freeDay(due);
            if (day == 0) {
                cursor = due;
                continue;
            }
            Row row;
            row.machine = m_machine.number;
            row.kind = m_row.kind;
            row.number = ++number;
            row.planned = intoShutdowns(day);
            m_out.push_back(row);
            m_taken.insert(row.planned);
            cursor = day;
        } while (!m_row.repair && cursor <= horizon);
    }

private:
    long months(long day, int count, bool anchored) const
    {
        const QDate later = QDate::fromJulianDay(day).addMonths(count);
        if (anchored && m_monthEnd)
            return QDate(later.year(), later.month(), later.daysInMonth()).toJulianDay();
        return later.toJulianDay();
    }

    long step(long cursor) const
    {
        const QString &f = m_kind.frequency;
        if (f == QLatin1String("tydne"))
            return cursor + 7;
        if (f == QLatin1String("mesicne"))
            return months(cursor, 1, true);
        if (f == QLatin1String("ctvrtletne"))
            return months(cursor, 3, true);
        if (f == QLatin1String("pololetne"))
            return months(cursor, 6, true);
        if (f == QLatin1String("rocne"))
            return months(cursor, 12, false);
        return cursor + m_row.interval;
    }

    // Each shutdown of the line that meets the days around the item draws it
    // to the later of the shutdown's first day and the window's first day;
    // the next shutdown is tried against where it stands then.
    long intoShutdowns(long day) const
    {
        if (!m_kind.intoShutdowns || m_row.repair)
            return day;
        for (const Period &period : m_periods) {
            const long first = day - m_row.tolerance, last = day + m_row.tolerance;
            if (first <= period.to && last >= period.from)
                day = std::max(period.from, first);
        }
        return day;
    }

    // 0: no day found.
    long freeDay(long due) const
    {
        if (!m_kind.keepsOffExceptionDays || !m_exceptions.contains(due))
            return due;
        const auto free = [this](long day) {
            return !m_exceptions.contains(day) && !m_taken.contains(day);
        };
        const int reach = m_row.interval == 2 ? 2 : 30;
        for (long k = 1; k <= reach; ++k) {
            if (free(due - k) && due - k > m_row.last)
                return due - k;
            if (free(due + k))
                return due + k;
        }
        return 0;
    }

    const Machine &m_machine;
    const CalendarKind &m_row;
    const Kind &m_kind;
    const QSet<long> &m_exceptions;
    const std::vector<Period> &m_periods;
    QSet<long> &m_taken;
    std::vector<Row> &m_out;
    bool m_monthEnd = false;
};

// A reading kind's items: none while the reading is short of the last state
// plus a period less the tolerance; once it is reached, one item a whole
// period passed (one for a limit or a repair), due at the period's state and
// dated by the daily increase from the reading's day. A limit item stands on
// the reading's day, and only for a reading after the last execution. DGK
// dates no item later than its calendar step, and short of the threshold it
// plans that calendar step once.
class ReadingLoop
{
public:
    ReadingLoop(const Machine &machine, const ReadingKind &row, const Kind &kind,
                const QSet<long> &exceptions, QSet<long> &taken, std::vector<Row> &out)
        : m_machine(machine)
        , m_row(row)
        , m_kind(kind)
        , m_exceptions(exceptions)
        , m_taken(taken)
        , m_out(out)
    {
    }

    void run()
    {
        const ReadingKind &r = m_row;
        const double threshold = r.lastState + r.period - r.tolerance;
        const double reading = m_machine.reading;
        int number = r.lastNumber;
        if (reading < threshold) {
            if (r.orCalendar)
                calendarItem(number);
            return;
        }
        const int count =
            m_kind.limit || r.repair ? 1 : int((r.tolerance + reading - r.lastState) / r.period);
        const double increase = r.dailyIncrease != 0 ? r.dailyIncrease : r.period / r.daysPerPeriod;
        for (int k = 1; k <= count; ++k) {
            ++number;
            long day = 0;
            if (m_kind.limit) {
                if (r.last < m_machine.readingDay)
                    day = r.repair ? r.last + long(r.daysPerPeriod) * k : m_machine.readingDay;
            } else if (r.repair) {
                day = r.last + long(r.daysPerPeriod) * k;
            } else {
                const double due = r.lastState + r.period * k;
                day = m_machine.readingDay + long(std::nearbyint((due - reading) / increase));
            }
            if (day != 0) {
                if (r.orCalendar)
                    day = std::min(day, r.last + long(r.interval));
                write(number, day);
            }
            if (r.repair)
                break;
        }
    }

private:
    void calendarItem(int number)
    {
        const long due = m_row.last + m_row.interval;
        long day = due;
        if (m_kind.keepsOffExceptionDays && m_exceptions.contains(due)) {
            day = 0;
            for (long k = 1; k <= 30 && day == 0; ++k) {
                if (free(due - k) && due - k > m_row.last)
                    day = due - k;
                else if (free(due + k))
                    day = due + k;
            }
        }
        if (day != 0)
            write(number + 1, day);
    }

    bool free(long day) const { return !m_exceptions.contains(day) && !m_taken.contains(day); }

    void write(int number, long day)
    {
        Row row;
        row.machine = m_machine.number;
        row.kind = m_row.kind;
        row.number = number;
        row.planned = day;
        m_out.push_back(row);
        m_taken.insert(day);
    }

    const Machine &m_machine;
    const ReadingKind &m_row;
    const Kind &m_kind;
    const QSet<long> &m_exceptions;
    QSet<long> &m_taken;
    std::vector<Row> &m_out;
};

// The nearest day outwards that is no exception day, the day before first;
// none within 30 days each way leaves the day.
long freeDay(long day, const QSet<long> &exceptions)
{
    for (long k = 1; k <= 30; ++k) {
        if (!exceptions.contains(day - k))
            return day - k;
        if (!exceptions.contains(day + k))
            return day + k;
    }
    return day;
}

} // namespace

Plan plan(const std::vector<Machine> &machines, const std::vector<Kind> &kinds, long today,
          int horizon, const QSet<long> &exceptions,
          const QHash<QString, std::vector<Period>> &periods)
{
    QHash<QString, Kind> byName;
    for (const Kind &k : kinds)
        byName.insert(k.name, k);
    Plan result;
    for (const Machine &machine : machines) {
        for (const Series &series : machine.series)
            if (!series.levels.empty())
                SeriesLoop(machine, series, today + horizon, result.rows).run();
        QHash<QString, QSet<long>> taken; // the days each kind holds on this machine
        for (const CalendarKind &row : machine.calendar) {
            const Kind kind = byName.value(row.kind);
            const std::vector<Period> lines = periods.value(machine.point);
            CalendarLoop(machine, row, kind, exceptions, lines, taken[row.kind], result.rows)
                .run(today + horizon);
        }
        for (const ReadingKind &row : machine.readings)
            ReadingLoop(machine, row, byName.value(row.kind), exceptions, taken[row.kind],
                        result.rows)
                .run();
    }
    std::map<std::pair<long, QString>, double> shutdowns;
    QHash<QString, QString> points;
    for (const Machine &machine : machines)
        points.insert(machine.number, machine.point);
    for (Row &row : result.rows) {
        const Kind kind = byName.value(row.kind);
        if (!row.skipped && kind.keepsOffExceptionDays && exceptions.contains(row.planned)) {
            const long moved = freeDay(row.planned, exceptions);
            if (moved != row.planned) {
                row.before = row.planned;
                row.planned = moved;
            }
        }
        row.notice = row.planned - kind.daysBefore;
        const QString point = points.value(row.machine);
        if (!row.skipped && !point.isEmpty() && kind.downtime > 0) {
            double &downtime = shutdowns[{row.planned, point}];
            downtime = std::max(downtime, kind.downtime);
        }
    }
    for (const auto &[at, downtime] : shutdowns)
        result.shutdowns.push_back({at.first, at.second, downtime});
    std::sort(result.rows.begin(), result.rows.end());
    return result;
}

} // namespace planreference
