/*
 * Saves a repair as a new record. The kind is settled first, then the number is drawn inside the
 * save's scope, and EntryRecord writes the record and its follow-up steps under that key. The
 * commit comes after the last step, so an exception on the way also gives up the number.
 */
#include "handheld/maintenance/save/RepairSave.h"

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/remote/RemoteError.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/services/MaintenanceRecordNumber.h"

using namespace Qt::StringLiterals;
using handheld::remote::RemoteError;

namespace handheld::maintenance {

RepairSave::RepairSave(core::db::Connection &connection, EntryRecord::User user, QDateTime now)
    : m_connection(connection)
    , m_user(std::move(user))
    , m_now(std::move(now))
{
}

// The kind from the entry holds only if StrojeOpr lists it for this machine; an empty or unlisted
// one falls back to ImplOsOpr of the user's UisParam row. A missing row or a null there ends as an
// empty string.
QString RepairSave::kindOf(const EntryState &entry) const
{
    if (!entry.druhOpravy.isEmpty()
        && m_connection
                .scalar(u"SELECT COUNT(*) FROM StrojeOpr WHERE EvidCislostroje = ? AND "
                        "IDstupneU = ?"_s,
                        {entry.evidCislo, entry.druhOpravy})
                .toInt()
            > 0)
        return entry.druhOpravy;
    return m_connection
        .scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {m_user.kodUis})
        .toString()
        .trimmed();
}

QJsonObject RepairSave::save(const EntryState &entry, const EntryRecord::Issue &issue)
{
    const QString kind = kindOf(entry);
    // Checked before the scope opens, so this refusal needs no rollback and takes no lock.
    if (kind.isEmpty())
        throw RemoteError(u"Osobní kód opravy není v uživ.parametrech zadán!!!"_s);
    core::db::SaveScope scope(m_connection);
    // Numbered under the machine's lock: a second server saving on the
    // machine waits and then numbers after this record.
    const qint64 number =
        core::services::MaintenanceRecordNumber(scope).next(entry.evidCislo, kind);
    EntryRecord record(m_connection, m_user, m_now, entry, {entry.evidCislo, kind, number});
    QJsonObject answer{{u"ProfPC"_s, record.key().profPC}};
    record.write();
    record.linkedSteps(answer);
    record.issueMaterial(issue, answer);
    scope.commit();
    return answer;
}

} // namespace handheld::maintenance
