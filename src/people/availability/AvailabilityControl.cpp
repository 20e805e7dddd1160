/*
 * Compares the recorded and planned work of a period with the workers' availability windows and
 * writes the sums back to PracDispCas. run() first reads workers, work and windows into a Run,
 * then takes the requested workers one by one through writeWindows() within one save scope. On the
 * way the Run collects the windows to show, the log lines of work on days without a window, and a
 * verdict for each compared work row. The lines of work that fitted no window come last, as a
 * later window can still change a verdict.
 */
#include "people/availability/AvailabilityControl.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>

#include <algorithm>
#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace people::availability {

using core::db::quotedSql;

namespace {

// A row of recorded or planned work of a worker.
struct Work
{
    QDateTime stamp; // its Datum as stored, for the log
    QTime start;
    QTime end;
    double hours = 0;
    QString machine;
    QString kind;
    quint32 number = 0;

    // Windows and work are matched by calendar day; the time of day in the stamp plays no part.
    QDate day() const { return stamp.date(); }
};

// What one run found of a work row: the window it was first compared with
// and whether it fits none of its day.
struct Checked
{
    QDate windowDay;
    QTime windowFrom;
    QTime windowTo;
    bool outside = true;
};
using CheckKey = std::tuple<quint32, QDateTime, int, int>;

// A null column gives an invalid moment, and a date without a time becomes the start of its day.
QDateTime storedMoment(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (const QDateTime at = value.toDateTime(); at.isValid())
        return at;
    return value.toDate().startOfDay();
}

// A time column, or the time of day of a date-time column.
QTime storedTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().time();
    if (const QTime time = value.toTime(); time.isValid())
        return time;
    return value.toDateTime().time();
}

// A missing time becomes -1 to keep it apart from midnight, which is 0; 07:30 gives 27000.
// outsideLines() turns the number back into a time.
int secondsOf(const QTime &time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : -1;
}

// An end of 00:00, or none, is the last minute of the day.
QTime endOf(const QTime &time)
{
    // Taken literally, an end of 00:00 would put the end of a 14:00 to 00:00 window before its
    // start, and no work would fit inside.
    return !time.isValid() || time == QTime(0, 0) ? QTime(23, 59) : time;
}

QString shown(const QTime &time)
{
    return time.isValid() ? time.toString(u"HH:mm"_s) : QString();
}

QString shown(const QDateTime &moment)
{
    // A moment at exactly midnight is shown as a date alone, since a stored date without a time
    // reads the same.
    return moment.time() == QTime(0, 0) ? core::data::formatDate(moment.date())
                                        : core::data::formatDateTime(moment);
}

QString text(const char *source, bool translated)
{
    return translated ? AvailabilityControl::tr(source) : QString::fromUtf8(source);
}

// The work of a kind, by worker, in the order of its day and start.
using WorkByWorker = QHash<quint32, QList<Work>>;

// Rows of one worker with the same stamp, start and end share one key and so one verdict and one
// log line; machine, kind and number do not count.
CheckKey keyOf(quint32 worker, const Work &row)
{
    return CheckKey{worker, row.stamp, secondsOf(row.start), secondsOf(row.end)};
}

bool hasDay(const QList<Work> &work, const QDate &day)
{
    return std::any_of(work.begin(), work.end(), [&](const Work &row) { return row.day() == day; });
}

} // namespace

// What a run reads before it writes, and what it finds.
struct AvailabilityControl::Run
{
    Run(const core::db::Connection &connection, const Request &request, bool translated)
        : request(request)
        , translated(translated)
        , moments{request.from.startOfDay(), request.to.addDays(1).startOfDay()}
    {
        // The placeholders fix the order in which writeWindows() must add its values: the four
        // sums, the plan's three when asked for, the worker, the day and last the start, if there
        // is one.
        const QString byDay =
            quotedSql(connection,
                      u"UPDATE {PracDispCas} SET {CasUdr} = ?, {PocAkci} = ?, {Prescas} = ?, "
                      u"{Podcas} = ?%1 WHERE {OsobniCislo} = ? AND {Datum} = ? AND %2"_s);
        // Without the plan these three columns are not named in the statement and keep what they
        // held.
        const QString planFields =
            quotedSql(connection, u", {CasPlan} = ?, {PocAkciPlan} = ?, {RozdilCasPlan} = ?"_s);
        update = byDay.arg(request.withPlan ? planFields : QString(),
                           quotedSql(connection, u"{CasOd} = ?"_s));
        // In SQL a comparison with = NULL matches no row, so windows without a start need a
        // statement of their own, with one value fewer.
        updateWithoutStart = byDay.arg(request.withPlan ? planFields : QString(),
                                       quotedSql(connection, u"{CasOd} IS NULL"_s));
    }

    // Counts the work of the window's day into it; answers hours and rows.
    static std::pair<double, int> count(const Window &window, const QList<Work> &work,
                                        std::map<CheckKey, Checked> &checked)
    {
        std::pair<double, int> counted{0.0, 0};
        for (const Work &row : work) {
            if (row.day() != window.day)
                continue;
            const CheckKey key = keyOf(window.worker, row);
            if (fit(window.from, window.to, row.start, row.end) == WorkFit::Outside) {
                // Only the first window compared is remembered, and an existing entry is left as
                // it is. With windows 06:00-14:00 and 14:00-22:00, work from 15:00 to 16:00 is
                // entered as outside the first; the second then clears the mark below.
                checked.try_emplace(key, Checked{window.day, window.from, window.to, true});
                continue;
            }
            // Overrunning work counts with all its hours: 3 hours from 13:00 to 16:00 add 3 to a
            // window ending at 14:00.
            counted.first += row.hours;
            ++counted.second;
            // The flag is cleared on an entry made by an earlier window too, so one fitting window
            // is enough, in whatever order they come.
            checked.try_emplace(key, Checked{window.day, window.from, window.to, false})
                .first->second.outside = false;
        }
        return counted;
    }

    // The log lines of the work on a day without a window of the worker.
    void daylessLines(quint32 worker, const QList<Work> &work, const QList<Window> &own,
                      const char *caption)
    {
        // Only the day is compared here. Work on a day that has a window goes through count()
        // instead, so a row is not logged both here and by outsideLines().
        for (const Work &row : work) {
            const bool covered = std::any_of(own.begin(), own.end(),
                                             [&](const Window &w) { return w.day == row.day(); });
            if (!covered)
                outcome.log << text(caption, translated) + QString::number(worker) + u" ["_s
                        + names.value(worker) + u"] "_s + shown(row.stamp) + u" ["_s + row.machine
                        + u'/' + row.kind + u'/' + QString::number(row.number) + u']';
        }
    }

    // The log lines of the work that fits no window of its day.
    void outsideLines(const std::map<CheckKey, Checked> &checked, const char *caption)
    {
        // The map is sorted by its key, so the lines come by worker number, then stamp, start and
        // end, whatever the order of the requested workers.
        for (const auto &[key, found] : checked) {
            if (!found.outside)
                continue;
            const quint32 worker = std::get<0>(key);
            const QDateTime stamp = std::get<1>(key);
            const auto timeOf = [](int seconds) {
                return seconds < 0 ? QTime() : QTime(0, 0).addSecs(seconds);
            };
            outcome.log << text(caption, translated) + QString::number(worker) + u" ["_s
                    + names.value(worker) + u"] "_s + u" ("_s
                    + core::data::formatDate(found.windowDay) + u' ' + shown(found.windowFrom)
                    + u'-' + shown(found.windowTo) + u")  x  ("_s + shown(stamp) + u' '
                    + shown(timeOf(std::get<2>(key))) + u'-' + shown(timeOf(std::get<3>(key)))
                    + u')';
        }
    }

    // Held by reference, so the request must outlive the Run.
    const Request &request;
    const bool translated;
    // For 1 to 31 March these are 1 March 00:00 and 1 April 00:00, used with >= and <, so work at
    // any hour of the last day is included.
    const QVariantList moments; // the period's first and following day
    Outcome outcome;
    QHash<quint32, std::pair<QString, QString>> persons; // first name, surname
    QHash<quint32, QString> names;                       // both, as the log lines write them
    WorkByWorker maintenance;
    WorkByWorker plan;
    QHash<quint32, QList<Window>> windows;
    // Recorded and planned work are judged apart, since equal keys may occur in both.
    std::map<CheckKey, Checked> checkedWork;
    std::map<CheckKey, Checked> checkedPlan;
    // A window's row by its start, or the row without one.
    QString update;
    QString updateWithoutStart;
};

AvailabilityControl::AvailabilityControl(core::db::Connection &connection)
    : m_connection(connection)
{
}

WorkFit AvailabilityControl::fit(const QTime &windowFrom, const QTime &windowTo, const QTime &start,
                                 const QTime &end)
{
    // A missing start stands for the beginning of the day, so a window without any times takes in
    // the whole day.
    const QTime from = windowFrom.isValid() ? windowFrom : QTime(0, 0);
    const QTime windowEnd = endOf(windowTo);
    const QTime workStart = start.isValid() ? start : QTime(0, 0);
    const QTime workEnd = endOf(end);
    // In a window 06:00-14:00, work from 07:00 to 09:00 is inside. The last condition keeps out
    // work whose end lies before its start: 22:00 to 06:00 passes the first two but starts after
    // 14:00.
    if (from <= workStart && workEnd <= windowEnd && workStart <= windowEnd)
        return WorkFit::Inside;
    // Work from 13:00 to 16:00 overruns a window 06:00-14:00, while 05:00 to 09:00 is outside,
    // because work that begins before the window does not fit it.
    if (from <= workStart && workStart <= windowEnd && workEnd >= windowEnd)
        return WorkFit::Overrunning;
    return WorkFit::Outside;
}

void AvailabilityControl::enter(Step step)
{
    // The hook is optional and is called just before the step it names.
    if (m_stepHook)
        m_stepHook(step);
}

AvailabilityControl::Outcome AvailabilityControl::run(const Request &request, bool translated,
                                                      const Progress &progress)
{
    // A period without both dates gives an empty outcome; nothing is read or written.
    if (!request.from.isValid() || !request.to.isValid())
        return {};
    // All reading is done before the save scope opens, so a read that throws leaves no window half
    // updated.
    Run run(m_connection, request, translated);
    enter(ReadWorkers);
    readWorkers(run);
    enter(ReadWork);
    readWork(run);
    enter(ReadWindows);
    readWindows(run);

    core::db::SaveScope scope(m_connection);
    int done = 0;
    for (const quint32 worker : request.workers) {
        enter(WriteWindows);
        writeWindows(run, worker);
        // Called after a worker's windows are written, with the number of workers done and the
        // total requested.
        if (progress)
            progress(++done, int(request.workers.size()));
    }
    enter(Commit);
    scope.commit();

    // Only now has each window been compared, so a row still marked as outside fitted none of
    // them.
    run.outsideLines(run.checkedWork, QT_TR_NOOP("Zápis údržby mimo disp.čas: "));
    if (request.withPlan)
        run.outsideLines(run.checkedPlan, QT_TR_NOOP("Plán mimo disp.čas: "));
    return run.outcome;
}

void AvailabilityControl::readWorkers(Run &run)
{
    // The whole register is read, not just the requested workers; a number missing from it gets
    // empty names later.
    const auto read = m_connection.select(
        quotedSql(m_connection, u"SELECT {OsobniCislo}, {Jmeno}, {Prijmeni} FROM {Pracovnici}"_s));
    while (read->next()) {
        const quint32 number = read->value(0).toUInt();
        run.persons.insert(number, {read->value(1).toString(), read->value(2).toString()});
        run.names.insert(number, read->value(1).toString() + u' ' + read->value(2).toString());
    }
}

void AvailabilityControl::readWork(Run &run)
{
    // Both queries are read by column position, so each must deliver worker, day, start, end,
    // hours, machine, kind and number in this order.
    const auto readRows = [&](const QString &sql) {
        WorkByWorker work;
        const auto read = m_connection.select(quotedSql(m_connection, sql), run.moments);
        while (read->next()) {
            Work row;
            row.stamp = storedMoment(read->value(1));
            row.start = storedTime(read->value(2));
            row.end = storedTime(read->value(3));
            row.hours = read->value(4).toDouble();
            row.machine = read->value(5).toString();
            row.kind = read->value(6).toString();
            row.number = read->value(7).toUInt();
            // Appending keeps the order of the query, which sorts by worker, day and start.
            work[read->value(0).toUInt()].append(row);
        }
        return work;
    };
    // The work of all workers is read and picked out per worker later. The outer join below keeps
    // planned rows without a plan item; having no times, they count as 00:00 to 23:59.
    run.maintenance = readRows(
        u"SELECT {OsobniCislo}, {Datum}, {CasOd}, {CasDo}, {Hodiny}, {IDstroje}, {IDprof}, "
        u"{ProfPC} FROM {UdrzbyPrac} WHERE {Datum} >= ? AND {Datum} < ? "
        u"ORDER BY {OsobniCislo}, {Datum}, {CasOd}"_s);
    // A planned row's window is the time of day of its plan item's start and
    // finish.
    if (run.request.withPlan)
        run.plan = readRows(u"SELECT w.{OsobniCislo}, w.{Datum}, p.{DatumStart}, p.{DatumFinish}, "
                            u"w.{Hodiny}, w.{IDstroje}, w.{IDprof}, w.{ProfPC} FROM {PlanPrac} w "
                            u"LEFT JOIN {Plan} p ON p.{EvidCisloStroje} = w.{IDstroje} AND "
                            u"p.{DruhUdrzby} = w.{IDprof} AND p.{PC} = w.{ProfPC} "
                            u"WHERE w.{Datum} >= ? AND w.{Datum} < ? "
                            u"ORDER BY w.{OsobniCislo}, w.{Datum}, p.{DatumStart}"_s);
}

void AvailabilityControl::readWindows(Run &run)
{
    // The bounds here are plain dates and both are included, unlike those of the work queries.
    const auto read = m_connection.select(
        quotedSql(m_connection,
                  u"SELECT {OsobniCislo}, {Datum}, {CasOd}, {CasDo}, {Smena}, {Team}, "
                  u"{DispCas} FROM {PracDispCas} WHERE {Datum} >= ? AND {Datum} <= ? "
                  u"ORDER BY {OsobniCislo}, {Datum}, {CasOd}"_s),
        {run.request.from, run.request.to});
    while (read->next()) {
        Window window;
        window.worker = read->value(0).toUInt();
        window.day = storedMoment(read->value(1)).date();
        window.from = storedTime(read->value(2));
        window.to = storedTime(read->value(3));
        window.shift = read->value(4).toInt();
        window.team = read->value(5).toString();
        window.available = read->value(6).toDouble();
        run.windows[window.worker].append(window);
    }
}

void AvailabilityControl::writeWindows(Run &run, quint32 worker)
{
    const bool withPlan = run.request.withPlan;
    // A worker without windows gets an empty list here: his work is logged as having none on its
    // day and nothing is written for him.
    QList<Window> &own = run.windows[worker];
    const QList<Work> work = run.maintenance.value(worker);
    const QList<Work> planned = run.plan.value(worker);
    run.daylessLines(worker, work, own, QT_TR_NOOP("Prov.údržba nemá v tento den disp.čas: "));
    if (withPlan)
        run.daylessLines(worker, planned, own,
                         QT_TR_NOOP("Plán.údržba nemá v tento den disp.čas: "));
    for (Window &window : own) {
        // The names are set before the window is copied for the maintenance and plan lists, so
        // both copies carry them.
        std::tie(window.firstName, window.surname) = run.persons.value(worker);
        const auto [hours, rows] = Run::count(window, work, run.checkedWork);
        Window counted = window;
        counted.hours = hours;
        counted.rows = rows;
        // A window with no fitting work is listed only when its day has no work at all. If the
        // work of a day fits one of two windows, the other is left out of the list, though its row
        // is still updated.
        if (rows > 0 || !hasDay(work, window.day))
            run.outcome.maintenance << counted;
        // At most one of the last two values is set. With 8 hours available, 10 worked give 2 over
        // and a null shortfall, 6 give a null and 2 short, and exactly 8 give two nulls.
        QVariantList values{
            hours, rows,
            hours - window.available > 0 ? QVariant(hours - window.available) : QVariant(),
            hours < window.available ? QVariant(window.available - hours) : QVariant()};
        if (withPlan) {
            const auto [plannedHours, plannedRows] = Run::count(window, planned, run.checkedPlan);
            Window inPlan = window;
            inPlan.hours = plannedHours;
            inPlan.rows = plannedRows;
            if (plannedRows > 0 || !hasDay(planned, window.day))
                run.outcome.plan << inPlan;
            // The plan's difference is one signed number: 8 hours available and 10 planned give
            // -2.
            values << plannedHours << plannedRows << window.available - plannedHours;
        }
        // Worker, day and start together pick the row to update.
        values << worker << window.day;
        if (window.from.isValid()) {
            // The start is bound only for the statement that has a placeholder for it.
            values << window.from;
            m_connection.exec(run.update, values);
        } else {
            m_connection.exec(run.updateWithoutStart, values);
        }
        // Counts the windows handled, not the rows the database reports as changed.
        ++run.outcome.windowsWritten;
    }
}

} // namespace people::availability
