/*
 * Adds a later work period to a multi-day record that already exists, so no number is drawn: the
 * entry's planPC is the record's own. EntryRecord does the writing, and the steps share one scope
 * that is committed only after the last of them.
 */
#include "handheld/maintenance/save/MultiDaySave.h"

#include "handheld/maintenance/entry/EntryState.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

MultiDaySave::MultiDaySave(core::db::Connection &connection, EntryRecord::User user, QDateTime now)
    : m_connection(connection)
    , m_user(std::move(user))
    , m_now(std::move(now))
{
}

QJsonObject MultiDaySave::save(const EntryState &entry, const EntryRecord::Issue &issue)
{
    const QString kind = entry.druhOpravy.isEmpty() ? entry.planDruhUdrzby : entry.druhOpravy;
    core::db::SaveScope scope(m_connection);
    EntryRecord record(m_connection, m_user, m_now, entry, {entry.evidCislo, kind, entry.planPC});
    QJsonObject answer{{u"ProfPC"_s, entry.planPC}};
    // Comes first because it throws when the record is no longer open, before the report, the
    // journal or the stock is touched.
    record.writeContinuation();
    record.linkedSteps(answer);
    record.issueMaterial(issue, answer);
    scope.commit();
    return answer;
}

} // namespace handheld::maintenance
