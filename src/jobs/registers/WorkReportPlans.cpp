/*
 * Divides the planned hours of operations among their work reports. run() reads the reports with
 * their operation's figures, share() decides each portion, and the results are written afterwards
 * in one transaction.
 */
#include "jobs/registers/WorkReportPlans.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

#include <QSqlQuery>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace jobs {

WorkReportPlans::WorkReportPlans(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<double> WorkReportPlans::share(double planned, int reports, double hours,
                                             double operationHours)
{
    if (reports == 1)
        return planned;
    // With 10 hours planned, two reports and 4 hours on the operation, a report of 3 hours gets 10
    // * 3 / 4 = 7.5. The test for hours above zero also prevents a division by zero.
    if (reports > 1 && operationHours > 0)
        return planned * hours / operationHours;
    return std::nullopt;
}

int WorkReportPlans::run()
{
    // The inner joins leave out reports without a matching operation or sub-assembly; their plan
    // stays unchanged.
    QSqlQuery rows = m_connection.exec(core::db::quotedSql(
        m_connection,
        u"SELECT v.{row_seq}, v.{Hodin}, o.{PlanHodin} * r.{PocetKs}, o.{RealHodin}, "
        u"(SELECT COUNT(*) FROM {ZakVyk} w WHERE w.{CisZak} = v.{CisZak} AND w.{CisVykres} = "
        u"v.{CisVykres} AND w.{PorOp} = v.{PorOp}) FROM {ZakVyk} v JOIN {ZakOp} o ON o.{CisZak} "
        u"= v.{CisZak} AND o.{CisVykres} = v.{CisVykres} AND o.{Por} = v.{PorOp} JOIN {ZakR} r "
        u"ON r.{CisZak} = v.{CisZak} AND r.{CisVykres} = v.{CisVykres}"_s));
    std::vector<std::pair<QVariant, double>> plans;
    while (rows.next()) {
        if (const std::optional<double> plan =
                share(rows.value(2).toDouble(), rows.value(4).toInt(), rows.value(1).toDouble(),
                      rows.value(3).toDouble()))
            plans.emplace_back(rows.value(0), *plan);
    }
    // The plans are gathered and the query is closed first, so no update runs while ZakVyk is
    // still being read.
    rows.finish();
    core::db::SaveScope scope(m_connection);
    for (const auto &[row, plan] : plans)
        core::data::boundWrite(m_connection, u"ZakVyk"_s,
                               u"UPDATE {ZakVyk} SET {PlanHodin} = ? WHERE {row_seq} = ?"_s,
                               {plan, row});
    scope.commit();
    return int(plans.size());
}

} // namespace jobs
