/*
 * Writes a module's code and name into three tables tied to one report, with three updates inside
 * a single SaveScope. The commit comes after the last of them, so an exception from any update
 * leaves before it.
 */
#include "failures/register/ReportModuleCarry.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace failures {

ReportModuleCarry::ReportModuleCarry(core::db::Connection &connection)
    : m_connection(connection)
{
}

void ReportModuleCarry::carry(int porHlas, const QString &module, const QString &group,
                              const QString &name)
{
    core::db::SaveScope scope(m_connection);
    // The name is bound twice, for NazevModul and for Ana3; the group has no place here or in EWO.
    m_connection.exec(u"UPDATE EWOhlas SET KodModul = ?, NazevModul = ?, Ana3 = ? "
                      "WHERE PorHlas = ?"_s,
                      {module, name, name, porHlas});
    // The sheets first: they are found through the records of the report.
    m_connection.exec(u"UPDATE EWO SET KodModul = ?, NazevModul = ?, Ana3 = ? "
                      "WHERE EXISTS (SELECT 1 FROM Udrzby WHERE Udrzby.PorHlas = ? "
                      "AND Udrzby.EvidCisloStroje = EWO.EvidCisloStroje "
                      "AND Udrzby.DruhUdrzby = EWO.DruhUdrzby AND Udrzby.ProfPC = EWO.ProfPC)"_s,
                      {module, name, name, porHlas});
    // Only this table takes the group. PorHlas and the key columns the sheets are matched by stay
    // untouched.
    m_connection.exec(u"UPDATE Udrzby SET KodModul = ?, SkMod = ?, NazevModul = ? "
                      "WHERE PorHlas = ?"_s,
                      {module, group, name, porHlas});
    scope.commit();
}

} // namespace failures
