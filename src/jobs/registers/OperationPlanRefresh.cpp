#include "jobs/registers/OperationPlanRefresh.h"

#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/tdmobj/BoundWrite.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// Hours are shown with two decimals; a difference below that is no change.
bool sameHours(const QVariant &stored, double computed)
{
    return !stored.isNull() && std::abs(stored.toDouble() - computed) < 1e-9;
}

} // namespace

OperationPlanRefresh::OperationPlanRefresh(core::db::Connection &connection)
    : m_connection(connection)
{
}

OperationPlanRefresh::Hours OperationPlanRefresh::compare(double planPerPiece, double pieces,
                                                          double real)
{
    const double plan = planPerPiece * pieces;
    if (real < plan)
        return {.over = 0, .under = plan - real};
    return {.over = real - plan, .under = 0};
}

QDateTime OperationPlanRefresh::dueDate(QDate jobDue, int leadDays)
{
    return QDateTime(jobDue.addDays(-leadDays), QTime(0, 0));
}

int OperationPlanRefresh::run(const core::data::TableDataset &listed)
{
    const auto shown = listed.shownCondition();
    if (!shown)
        throw core::data::DatasetError(QCoreApplication::translate(
            "jobs::forms::TfrmEvidZakOp", "Operace nelze přepočítat pro tento filtr."));
    QSqlQuery rows = m_connection.exec(
        core::modules::tdmobj::quotedSql(
            m_connection,
            u"SELECT o.{row_seq}, o.{PlanHodin}, r.{PocetKs}, o.{RealHodin}, o.{NadPlan}, "
            u"o.{PodPlan}, o.{CisSumObj}, h.{CisSumObj}, o.{Zadavatel}, h.{Zadavatel}, o.{Datum}, "
            u"h.{AktTermin}, o.{IDradyZak}, h.{IDradyZak}, o.{RelPredstih}, o.{AktTermin} "
            u"FROM (SELECT * FROM {ZakOp} WHERE "_s)
            + shown->sql
            + core::modules::tdmobj::quotedSql(
                m_connection,
                u") o JOIN {ZakH} h ON h.{CisZak} = o.{CisZak} JOIN {ZakR} r ON "
                u"r.{CisZak} = o.{CisZak} AND r.{CisVykres} = o.{CisVykres}"_s),
        shown->values);
    struct Write
    {
        QVariantList values;
    };
    std::vector<Write> writes;
    while (rows.next()) {
        const Hours hours =
            compare(rows.value(1).toDouble(), rows.value(2).toDouble(), rows.value(3).toDouble());
        const QVariant order = rows.value(7);
        const QVariant customer = rows.value(9);
        const QDate due = rows.value(11).toDateTime().date();
        const QVariant series = rows.value(12).isNull() ? rows.value(13) : rows.value(12);
        const QDateTime ownDue = dueDate(due, rows.value(14).toInt());
        const bool current = sameHours(rows.value(4), hours.over)
            && sameHours(rows.value(5), hours.under) && rows.value(6) == order
            && rows.value(8) == customer && rows.value(10).toDate() == due
            && rows.value(12) == series && rows.value(15).toDateTime() == ownDue;
        if (!current)
            writes.push_back(
                {{hours.over, hours.under, order, customer, due, series, ownDue, rows.value(0)}});
    }
    rows.finish();
    for (const Write &write : writes)
        core::modules::tdmobj::boundWrite(
            m_connection, u"ZakOp"_s,
            u"UPDATE {ZakOp} SET {NadPlan} = ?, {PodPlan} = ?, {CisSumObj} = ?, {Zadavatel} = ?, "
            u"{Datum} = ?, {IDradyZak} = ?, {AktTermin} = ? WHERE {row_seq} = ?"_s,
            write.values);
    return int(writes.size());
}

} // namespace jobs
