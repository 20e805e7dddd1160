/*
 * Turns a plan row into a performed-maintenance record. The plan row with its material and
 * professions is read into memory first, because the replanning later deletes those rows;
 * EntryRecord then writes from that copy. Everything runs in one scope, so an exception from any
 * step leaves before the commit.
 */
#include "handheld/maintenance/save/PreventiveSave.h"

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/maintenance/save/PreventiveReplanning.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "maintenance/entry/save/SaveRecord.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

PreventiveSave::PreventiveSave(core::db::Connection &connection, EntryRecord::User user,
                               QDateTime now)
    : m_connection(connection)
    , m_user(std::move(user))
    , m_now(std::move(now))
{
}

QJsonObject PreventiveSave::save(const EntryState &entry, const EntryRecord::Issue &issue)
{
    core::db::SaveScope scope(m_connection);
    const RecordKey key{entry.evidCislo, entry.planDruhUdrzby, entry.planPC};
    // A row marked JeVynech is treated as if it were not there.
    QSqlQuery row = m_connection.exec(
        u"SELECT DatumP, RadaStup, Stupen FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
        "AND PC = ? AND JeVynech = ?"_s,
        key.values() << false);
    // An entry without a plan kind gets the same answer as a vanished row. Returning here leaves
    // the scope uncommitted.
    if (key.kind.isEmpty() || !row.next())
        return {{u"planMissing"_s, true}};
    EntryRecord::PlanRow plan;
    plan.datumP = row.value(0).toDateTime();
    plan.radaStup = row.value(1).toInt();
    plan.stupen = row.value(2).toInt();
    const QString rows = u" WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
    QSqlQuery material =
        m_connection.exec(u"SELECT KodMat, Mnozstvi FROM PlanMat"_s + rows, key.values());
    while (material.next())
        plan.material.append({material.value(0).toString(), material.value(1).toDouble()});
    QSqlQuery professions =
        m_connection.exec(u"SELECT KodProfs FROM PlanProfs"_s + rows, key.values());
    while (professions.next())
        plan.professions << professions.value(0).toString().trimmed();

    EntryRecord record(m_connection, m_user, m_now, entry, key);
    QJsonObject answer{{u"ProfPC"_s, key.profPC}};
    record.write(&plan);
    record.linkedSteps(answer);
    // Runs after the record is written and takes its data from it. SaveAbandoned thrown here also
    // undoes the record and the report's change.
    PreventiveReplanning(m_connection).run(record.saveRecord());
    // The issue is the last step before the commit, so a refusal by the stock takes the replanning
    // back as well.
    record.issueMaterial(issue, answer);
    scope.commit();
    return answer;
}

} // namespace handheld::maintenance
