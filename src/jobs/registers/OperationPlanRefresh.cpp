/*
 * Brings the stored plan comparison of the listed operations in line with their jobs and
 * sub-assemblies, writing only the rows that differ. run() first asks the optional memory whether
 * there is anything to do, then lets one select tell current rows from stale ones, and finally
 * reads and updates the stale ones singly. compare() and dueDate() compute what is written, while
 * the select tests the same rules in SQL and by day; a rule changed in one place has to be changed
 * in the other, or rows would be rewritten on each pass or never.
 */
#include "jobs/registers/OperationPlanRefresh.h"

#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "jobs/registers/RefreshedPlans.h"

#include <QCoreApplication>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// A day as the database hands it back: SQLite's "yyyy-MM-dd" text read by
// its digits (a million of them at an opening), other values by Qt.
QDate dayOf(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return value.toDate();
    const QString text = value.toString();
    // Gives -1 at the first character that is not a digit, which sends the caller back to Qt's own
    // conversion.
    const auto digits = [&text](qsizetype from, qsizetype count) {
        int number = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            number = number * 10 + (c - u'0');
        }
        return number;
    };
    // The length is tested first, as at(4) and at(7) need that many characters.
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return value.toDate();
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    return year < 0 || month < 0 || day < 0 ? value.toDate() : QDate(year, month, day);
}

} // namespace

OperationPlanRefresh::OperationPlanRefresh(core::db::Connection &connection,
                                           RefreshedPlans *refreshed)
    : m_connection(connection)
    , m_refreshed(refreshed)
{
}

// With 1.5 h a piece and 4 pieces the plan is 6 h: 7 real hours give 1 over, 5 give 1 under, and
// exactly 6 give zero for both through the last return.
OperationPlanRefresh::Hours OperationPlanRefresh::compare(double planPerPiece, double pieces,
                                                          double real)
{
    const double plan = planPerPiece * pieces;
    if (real < plan)
        return {.over = 0, .under = plan - real};
    return {.over = real - plan, .under = 0};
}

// The result is midnight at the start of the day; a negative lead moves it past the job's date.
QDateTime OperationPlanRefresh::dueDate(QDate jobDue, int leadDays)
{
    return QDateTime(jobDue.addDays(-leadDays), QTime(0, 0));
}

int OperationPlanRefresh::run(const core::data::TableDataset &listed)
{
    // A filter without an SQL condition cannot narrow the select below, so the pass is refused
    // before anything is written.
    const auto shown = listed.shownCondition();
    if (!shown)
        throw core::data::DatasetError(QCoreApplication::translate(
            "jobs::forms::TfrmEvidZakOp", "Operace nelze přepočítat pro tento filtr."));
    // Taken before the read: a commit elsewhere while it runs is not missed.
    // The pass's own writes make the next opening read once more.
    std::optional<RefreshedPlans::Moment> before;
    if (m_refreshed) {
        before = RefreshedPlans::moment(m_connection);
        if (m_refreshed->covers(before, *shown))
            return 0;
    }
    const core::db::Dialect &dialect = m_connection.dialect();
    // The database compares what it can on its own (hours, the job's values,
    // the due date's day); the lead time's day is reckoned here.
    const QString plan = u"(COALESCE(o.{PlanHodin}, 0) * COALESCE(r.{PocetKs}, 0))"_s;
    const QString real = u"COALESCE(o.{RealHodin}, 0)"_s;
    // The hours: over minus under is real minus plan, neither below zero and
    // one of them zero (the difference computed once, not per branch).
    const QString same = u"ABS(o.{NadPlan} - o.{PodPlan} - ("_s + real + u" - "_s + plan
        + u")) < 0.000000001 AND o.{NadPlan} > -0.000000001 AND o.{PodPlan} > -0.000000001 AND "
          u"(o.{NadPlan} < 0.000000001 OR o.{PodPlan} < 0.000000001) AND (o.{CisSumObj} = "
          u"h.{CisSumObj} OR (o.{CisSumObj} IS NULL AND h.{CisSumObj} IS NULL)) AND "
          u"(o.{Zadavatel} = h.{Zadavatel} OR (o.{Zadavatel} IS NULL AND h.{Zadavatel} IS "
          u"NULL)) AND "_s
        + dialect.dateOfSql(u"o.{Datum}"_s) + u" = "_s + dialect.dateOfSql(u"h.{AktTermin}"_s)
        + u" AND NOT (o.{IDradyZak} IS NULL AND h.{IDradyZak} IS NOT NULL)"_s;
    // Inner joins: an operation without its job, or without its drawing in that job, never reaches
    // the stale list.
    const QString joined = u" o JOIN {ZakH} h ON h.{CisZak} = o.{CisZak} JOIN {ZakR} r ON "
                           u"r.{CisZak} = o.{CisZak} AND r.{CisVykres} = o.{CisVykres}"_s;
    // Only the row keys are gathered here. The open result is released at the end of the block,
    // before the first write.
    QVariantList stale;
    {
        // The condition is applied inside a subselect on ZakOp alone, where its column names
        // cannot clash with those of the joined tables. A NULL in NadPlan or PodPlan makes the
        // test unknown, so CASE yields 0 and the row counts as stale.
        const std::unique_ptr<core::db::ResultRows> rows = m_connection.select(
            core::db::quotedSql(m_connection,
                                u"SELECT o.{row_seq}, CASE WHEN "_s + same
                                    + u" THEN 1 ELSE 0 END, "_s
                                    + dialect.dateOfSql(u"h.{AktTermin}"_s) + u", "_s
                                    + dialect.dateOfSql(u"o.{AktTermin}"_s)
                                    + u", o.{RelPredstih} FROM (SELECT * FROM {ZakOp} WHERE "_s)
                + shown->sql + core::db::quotedSql(m_connection, u")"_s + joined),
            shown->values);
        while (rows->next()) {
            // With a lead of 5 days and a job due on the 20th, the operation must stand on the
            // 15th. The dates are parsed only for rows that passed the SQL test.
            const bool current = rows->value(1).toInt() == 1
                && dayOf(rows->value(3)) == dayOf(rows->value(2)).addDays(-rows->value(4).toInt());
            if (!current)
                stale.append(rows->value(0));
        }
    }
    // The operation's own series wins and the job's only fills a missing one, which is why the
    // test above accepts a series that differs.
    const QString read = core::db::quotedSql(
        m_connection,
        u"SELECT o.{PlanHodin}, r.{PocetKs}, o.{RealHodin}, h.{CisSumObj}, "
        u"h.{Zadavatel}, h.{AktTermin}, COALESCE(o.{IDradyZak}, h.{IDradyZak}), "
        u"o.{RelPredstih} FROM {ZakOp}"_s
            + joined + u" WHERE o.{row_seq} = ?"_s);
    for (const QVariant &row : std::as_const(stale)) {
        // A row that has lost its job or sub-assembly since the select gives nothing here and is
        // passed over.
        QSqlQuery values = m_connection.exec(read, {row});
        if (!values.next())
            continue;
        const Hours hours = compare(values.value(0).toDouble(), values.value(1).toDouble(),
                                    values.value(2).toDouble());
        // Both Datum and AktTermin are derived from this day, so a time in the job's due date has
        // no effect.
        const QDate due = values.value(5).toDateTime().date();
        core::data::boundWrite(
            m_connection, u"ZakOp"_s,
            u"UPDATE {ZakOp} SET {NadPlan} = ?, {PodPlan} = ?, {CisSumObj} = ?, {Zadavatel} = ?, "
            u"{Datum} = ?, {IDradyZak} = ?, {AktTermin} = ? WHERE {row_seq} = ?"_s,
            {hours.over, hours.under, values.value(3), values.value(4), due, values.value(6),
             dueDate(due, values.value(7).toInt()), row});
    }
    // Reached only when no write threw, so a pass that broke off is not remembered.
    if (m_refreshed)
        m_refreshed->remember(std::move(before), *shown);
    return int(stale.size());
}

} // namespace jobs
