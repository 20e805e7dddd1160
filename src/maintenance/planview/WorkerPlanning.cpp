/*
 * Assigns workers to time spans on plan items or maintenance records and keeps the dependent
 * totals in step. The target picks the pair of tables, one for workers and one for professions,
 * and the parent table. plan, remove and change share one course: open a scope, check the parent,
 * write the worker row, recompute the profession rows with rollUp, commit. They do not check
 * working hours or overlaps themselves; fits and isFree answer that for a caller who asks
 * beforehand.
 */
#include "maintenance/planview/WorkerPlanning.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "maintenance/planview/calendar/StoredDay.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planview {

namespace {

// The placeholders take PlanKey::values() in its order of machine, kind and number. The worker and
// profession tables share these column names, so one text serves both.
const QString keyOf = QStringLiteral("IDstroje = ? AND IDprof = ? AND ProfPC = ?");

// Drops the seconds, so that spans are compared by whole minutes.
QTime minute(QTime t)
{
    return QTime(t.hour(), t.minute());
}

// As an end, midnight or a missing time means the day's last minute. Taken literally, 00:00 would
// lie before every start and no span could contain it.
QTime endOfDay(QTime t)
{
    return !t.isValid() || t == QTime(0, 0) ? QTime(23, 59) : minute(t);
}

} // namespace

WorkerPlanning::WorkerPlanning(core::db::Connection &connection, Target target)
    : m_connection(connection)
    , m_target(target)
{
}

QString WorkerPlanning::outsideText()
{
    return tr("Nelze naplánovat mimo pracovní dobu!");
}

QString WorkerPlanning::nextDayText()
{
    return tr("Nelze naplánovat do dalšího dne!");
}

QString WorkerPlanning::missingText(Target target, const PlanKey &item)
{
    return (target == Target::PlanItem ? tr("Větu v Plan se nepodařilo najít!")
                                       : tr("Větu v Udrzby se nepodařilo najít!"))
        + u"\r\n"_s + item.machine + u'/' + item.kind + u'/' + QString::number(item.pc);
}

QString WorkerPlanning::workerTable() const
{
    return m_target == Target::PlanItem ? u"PlanPrac"_s : u"UdrzbyPrac"_s;
}

QString WorkerPlanning::professionTable() const
{
    return m_target == Target::PlanItem ? u"PlanProfs"_s : u"UdrzbyProfs"_s;
}

// Compares the span with the worker's PracDispCas rows of that day. A row with text in Omezeni
// blocks every span that overlaps it; one without must contain the whole span, as neighbouring
// rows are not joined. With rows 6:00-14:00 and 14:00-22:00, a span of 13:00-15:00 does not fit
// and overrunEnd becomes 14:00. No rows at all means no fit.
WorkerPlanning::Fit WorkerPlanning::fits(quint32 worker, QDate day, QTime from, QTime to) const
{
    Fit fit;
    const QTime start = minute(from);
    const QTime end = endOfDay(to);
    const auto rows = m_connection.select(
        u"SELECT CasOd, CasDo, Omezeni FROM PracDispCas WHERE OsobniCislo = ? AND Datum = ? "
        "ORDER BY CasOd"_s,
        {worker, day});
    while (rows->next()) {
        const QTime rowFrom = minute(calendar::storedClock(rows->value(0)));
        const QTime rowTo = endOfDay(calendar::storedClock(rows->value(1)));
        if (!rows->value(2).toString().trimmed().isEmpty()) {
            // A blocking row overrules a fit found earlier, which is why the loop does not stop at
            // the first fitting row. Spans that merely touch the block pass.
            if (start < rowTo && end > rowFrom)
                return {false, {}};
            continue;
        }
        if (rowFrom <= start && end <= rowTo)
            fit.fits = true;
        // This is set independently of fits: an earlier row that ends before the span does leaves
        // its end here even when a later row contains the span. The last such row wins.
        if (end > rowTo)
            fit.overrunEnd = rowTo;
    }
    return fit;
}

bool WorkerPlanning::isFree(const WorkerSchedule::Day &day, quint32 worker, const QDateTime &start,
                            const QDateTime &finish, int limit)
{
    // One second is taken off each end so that adjoining work does not count as overlapping: an
    // event ending at 10:00 leaves a start at 10:00 free. With a limit of 1 no overlap is
    // accepted, with 2 a single one is.
    const QDateTime from = start.addSecs(1);
    const QDateTime to = finish.addSecs(-1);
    int overlapping = 0;
    for (const WorkerSchedule::Event &e : day.events)
        if (e.worker == worker && e.start < to && e.finish > from)
            ++overlapping;
    return overlapping < limit;
}

double WorkerPlanning::hours(QTime from, QTime to)
{
    // An end at midnight belongs to the same day. QTime has no 24:00, so the span is measured to
    // 23:59:59 and a second added: 22:00 to 00:00 gives 7200 seconds, or 2 hours.
    if (!to.isValid() || to == QTime(0, 0))
        return (from.secsTo(QTime(23, 59, 59)) + 1) / 3600.0;
    return from.secsTo(to) / 3600.0;
}

int WorkerPlanning::minutes(double hours)
{
    // Halves to the even neighbour, the default rounding.
    return int(std::nearbyint(hours * 60.0));
}

QDateTime WorkerPlanning::plannedEnd(const PlanKey &item, const QDateTime &start) const
{
    const double expected = m_connection
                                .scalar(u"SELECT ImplHodin FROM Plan WHERE EvidCisloStroje = ? "
                                        "AND DruhUdrzby = ? AND PC = ?"_s,
                                        item.values())
                                .toDouble();
    // Without a positive estimate the work is given half an hour; an ImplHodin of 1.5 gives 5400
    // seconds.
    return expected <= 0 ? start.addSecs(30 * 60) : start.addSecs(qint64(expected * 3600));
}

// A worker not found gets the code "NO", which passes as a profession. A worker found with a blank
// code yields an empty string, and that is what plan and change refuse.
QString WorkerPlanning::professionOf(quint32 worker) const
{
    const auto found =
        m_connection.select(u"SELECT KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker});
    if (!found->next())
        return u"NO"_s;
    return found->value(0).toString().trimmed();
}

bool WorkerPlanning::parentExists(const PlanKey &item) const
{
    const QString sql = m_target == Target::PlanItem
        ? u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ? "
          "AND JeVynech = ?"_s
        : u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
          "AND ProfPC = ? AND JeNP = ?"_s;
    // One comparison supplies the flag for both statements: false for JeVynech, so a skipped plan
    // item counts as missing, and true for JeNP in Udrzby.
    return m_connection.scalar(sql, item.values() << (m_target == Target::Maintenance)).toInt() > 0;
}

void WorkerPlanning::plan(const PlanKey &item, quint32 worker, QDate day, QTime from, QTime to)
{
    core::db::SaveScope scope(m_connection);
    if (!parentExists(item))
        throw core::data::DatasetError(missingText(m_target, item));
    const QString profession = professionOf(worker);
    if (profession.isEmpty())
        throw core::data::DatasetError(tr("Pracovník nemá profesi!"));
    const bool plan = m_target == Target::PlanItem;
    // Counted before the insert, since afterwards the item would always have a worker. The first
    // worker of a plan item becomes its ZodOsoba, both in the worker row and in Plan.
    const bool first =
        m_connection
            .scalar(u"SELECT COUNT(*) FROM "_s + workerTable() + u" WHERE "_s + keyOf,
                    item.values())
            .toInt()
        == 0;
    // The profession row must exist before rollUp, which only updates rows and would otherwise
    // leave this worker's hours out of the totals.
    professionRow(item, profession, day);
    const double h = hours(from, to);
    QVariantList row = item.values();
    // The order matches the column lists of both inserts below; the plan's version appends the
    // ZodOsoba flag as an eleventh value.
    row << worker << day.startOfDay() << from << to << h << minutes(h) << profession;
    if (plan) {
        m_connection.exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, OsobniCislo, Datum, "
                          "CasOd, CasDo, Hodiny, Minuty, KodProfs, ZodOsoba) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          row << first);
        if (first)
            m_connection.exec(u"UPDATE Plan SET ZodOsoba = ? WHERE EvidCisloStroje = ? "
                              "AND DruhUdrzby = ? AND PC = ?"_s,
                              QVariantList{worker} << item.values());
        m_connection.exec(u"UPDATE Plan SET JeFixObs = ? WHERE EvidCisloStroje = ? "
                          "AND DruhUdrzby = ? AND PC = ?"_s,
                          QVariantList{true} << item.values());
    } else {
        m_connection.exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, Datum, "
                          "CasOd, CasDo, Hodiny, Minuty, KodProfs) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          row);
    }
    rollUp(item);
    scope.commit();
}

void WorkerPlanning::remove(const PlanKey &item, quint32 worker, QDate day, QTime from, QTime to)
{
    core::db::SaveScope scope(m_connection);
    if (!parentExists(item))
        throw core::data::DatasetError(missingText(m_target, item));
    try {
        // The half-open range from midnight to the next midnight finds the row even if its Datum
        // carries a time of day. Both times must equal the stored ones. Deleting nothing is not an
        // error here.
        m_connection.exec(u"DELETE FROM "_s + workerTable() + u" WHERE "_s + keyOf
                              + u" AND OsobniCislo = ? AND Datum >= ? AND Datum < ? AND CasOd = ? "
                                "AND CasDo = ?"_s,
                          item.values() << worker << day.startOfDay() << day.addDays(1).startOfDay()
                                        << from << to);
    } catch (const core::db::DbError &error) {
        throw core::data::DatasetError((m_target == Target::PlanItem
                                            ? tr("Větu z PlanPrac se nepodařilo vymazat!")
                                            : tr("Větu z UdrzbyPrac se nepodařilo vymazat!"))
                                       + u"\r\n"_s + error.userText());
    }
    // ZodOsoba is cleared only with the last worker; while others remain it keeps its value, even
    // if it names the one removed.
    if (m_target == Target::PlanItem
        && m_connection.scalar(u"SELECT COUNT(*) FROM PlanPrac WHERE "_s + keyOf, item.values())
                .toInt()
            == 0)
        m_connection.exec(u"UPDATE Plan SET ZodOsoba = NULL WHERE EvidCisloStroje = ? "
                          "AND DruhUdrzby = ? AND PC = ?"_s,
                          item.values());
    rollUp(item);
    scope.commit();
}

QString WorkerPlanning::overlapText(const QString &worker)
{
    return worker + u"\r\n"_s + tr("2 práce v jeden čas!");
}

bool WorkerPlanning::change(const PlanKey &item, quint32 worker, QDate day, const Span &before,
                            const Span &after, std::optional<quint32> newWorker)
{
    core::db::SaveScope scope(m_connection);
    if (!parentExists(item))
        throw core::data::DatasetError(missingText(m_target, item));
    const quint32 target = newWorker.value_or(worker);
    QString profession;
    // A span moved within the same worker leaves profession empty, and KodProfs then stays as
    // stored.
    if (target != worker) {
        // Under the new worker's profession row, made (and fixed) when missing.
        profession = professionOf(target);
        if (profession.isEmpty())
            throw core::data::DatasetError(tr("Pracovník nemá profesi!"));
        professionRow(item, profession, day);
    }
    const double h = hours(after.from, after.to);
    // The SET values come first, then KodProfs if it is written, then the key and the old span, in
    // the order of the placeholders in the statement below.
    QVariantList values{target, after.from, after.to, h, minutes(h)};
    QString set = u"OsobniCislo = ?, CasOd = ?, CasDo = ?, Hodiny = ?, Minuty = ?"_s;
    if (!profession.isEmpty()) {
        set += u", KodProfs = ?"_s;
        values << profession;
    }
    values << item.values() << worker << day.startOfDay() << day.addDays(1).startOfDay()
           << before.from << before.to;
    const int touched =
        m_connection
            .exec(u"UPDATE "_s + workerTable() + u" SET "_s + set + u" WHERE "_s + keyOf
                      + u" AND OsobniCislo = ? AND Datum >= ? AND Datum < ? "
                        "AND CasOd = ? AND CasDo = ?"_s,
                  values)
            .numRowsAffected();
    // No row matched the old worker, day and times, for instance because the span was altered
    // meanwhile. Returning before the commit also leaves a profession row added above uncommitted.
    if (touched <= 0)
        return false;
    // The last condition hands the responsibility over only if the old worker held it; another
    // person's ZodOsoba is untouched.
    if (target != worker && m_target == Target::PlanItem)
        m_connection.exec(u"UPDATE Plan SET ZodOsoba = ? WHERE EvidCisloStroje = ? "
                          "AND DruhUdrzby = ? AND PC = ? AND ZodOsoba = ?"_s,
                          QVariantList{target} << item.values() << worker);
    rollUp(item);
    scope.commit();
    return true;
}

// Ensures one row for this item and profession. A new one takes the given day as its Datum; for an
// existing one the day is ignored, and only the plan's JeFixObs is set. Hours and counts are left
// to rollUp.
void WorkerPlanning::professionRow(const PlanKey &item, const QString &profession, QDate day)
{
    const bool plan = m_target == Target::PlanItem;
    const QVariantList professionKey = item.values() << profession;
    if (m_connection
            .scalar(u"SELECT COUNT(*) FROM "_s + professionTable() + u" WHERE "_s + keyOf
                        + u" AND KodProfs = ?"_s,
                    professionKey)
            .toInt()
        == 0) {
        m_connection.exec(plan ? u"INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, "
                                 "Datum, JeFixObs) VALUES (?, ?, ?, ?, ?, ?)"_s
                               : u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, "
                                 "Datum) VALUES (?, ?, ?, ?, ?)"_s,
                          plan ? QVariantList(professionKey) << day.startOfDay() << true
                               : QVariantList(professionKey) << day.startOfDay());
    } else if (plan) {
        m_connection.exec(u"UPDATE PlanProfs SET JeFixObs = ? WHERE "_s + keyOf
                              + u" AND KodProfs = ?"_s,
                          QVariantList{true} << professionKey);
    }
}

void WorkerPlanning::rollUp(const PlanKey &item)
{
    // Every profession row: the hours, minutes and number of its worker rows.
    const QString w = workerTable();
    const QString p = professionTable();
    const QString same = u"W.IDstroje = "_s + p + u".IDstroje AND W.IDprof = "_s + p
        + u".IDprof AND W.ProfPC = "_s + p + u".ProfPC AND W.KodProfs = "_s + p + u".KodProfs"_s;
    // The subqueries match worker rows by item and KodProfs. COALESCE turns the sum of no rows
    // into 0, so a profession whose last worker was removed stays with zero hours. PocPrac counts
    // rows, so a worker with two spans counts twice.
    m_connection.exec(u"UPDATE "_s + p + u" SET Hodiny = (SELECT COALESCE(SUM(W.Hodiny), 0) FROM "_s
                          + w + u" W WHERE "_s + same + u"), PocPrac = (SELECT COUNT(*) FROM "_s + w
                          + u" W WHERE "_s + same + u") WHERE "_s + keyOf,
                      item.values());
    const auto rows = m_connection.select(
        u"SELECT KodProfs, Hodiny FROM "_s + p + u" WHERE "_s + keyOf, item.values());
    // The new sums are read completely before the updates begin, so the table is not written while
    // its rows are still being fetched. Minuty comes from the summed hours, not from adding up
    // rounded minutes: 1.5 and 0.75 hours give 2.25, hence 135.
    std::vector<std::pair<QString, int>> minutesOf;
    while (rows->next())
        minutesOf.emplace_back(rows->value(0).toString(), minutes(rows->value(1).toDouble()));
    for (const auto &[code, m] : minutesOf)
        m_connection.exec(u"UPDATE "_s + p + u" SET Minuty = ? WHERE "_s + keyOf
                              + u" AND KodProfs = ?"_s,
                          QVariantList{m} << item.values() << code);
}

} // namespace maintenance::planview
