#include "handheld/remote/server/maintenance/MaintenanceSaveCall.h"

#include "handheld/maintenance/save/LinkedReportAndDowntime.h"
#include "handheld/maintenance/save/MultiDaySave.h"
#include "handheld/maintenance/save/PreventiveSave.h"
#include "handheld/maintenance/save/RepairSave.h"
#include "handheld/maintenance/save/SaveRequest.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/ServiceErrorText.h"
#include "handheld/remote/server/RemoteUser.h"
#include "handheld/remote/server/UserAccess.h"
#include "handheld/remote/server/stock/StockDocumentPost.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "maintenance/entry/save/SeriesUpdate.h"

using namespace Qt::StringLiterals;
using handheld::maintenance::EntryRecord;
using handheld::maintenance::EntryState;
using handheld::maintenance::IssueFailed;
using handheld::maintenance::LinkedReportAndDowntime;
using handheld::maintenance::MultiDaySave;
using handheld::maintenance::PreventiveSave;
using handheld::maintenance::RepairSave;

namespace handheld::remote {

namespace {

// The machine of the entry in operation and his; the linked report's too.
void requireEntryRights(const EntryState &entry, core::db::Connection &connection,
                        const UserAccess &access)
{
    access.requireRights({u"mniUdrzba"_s});
    if (entry.evidCislo.isEmpty())
        throw RemoteError(u"Zápis nemá stroj."_s);
    access.requireMachine(connection, entry.evidCislo);
    if (connection
            .scalar(u"SELECT COUNT(*) FROM Stroje WHERE EvidCislo = ? AND JeMimoProvoz = ?"_s,
                    {entry.evidCislo, false})
            .toInt()
        == 0)
        throw RemoteError(u"Stroj %1 není v provozu."_s.arg(entry.evidCislo));
    if (!entry.porHlas.isEmpty()) {
        bool whole = false;
        const qint64 porHlas = entry.porHlas.toLongLong(&whole);
        if (!whole || porHlas <= 0)
            throw RemoteError(u"Číslo hlášení %1 není celé číslo."_s.arg(entry.porHlas));
        if (const auto machine = LinkedReportAndDowntime::reportMachine(connection, porHlas))
            access.requireMachine(connection, *machine);
    }
}

EntryRecord::User saveUser(core::db::Connection &connection, const RemoteUser &user)
{
    return {user.kodUis, user.loginName,
            connection.scalar(u"SELECT CeleJmeno FROM Uis WHERE KodUIS = ?"_s, {user.kodUis})
                .toString()};
}

// The issue through the stock call's own rules, inside the save's scope.
EntryRecord::Issue issueFor(core::db::Connection &connection, const UserAccess &access,
                            const RemoteUser &user, const core::Clock &clock)
{
    return [&connection, &access, &user, &clock](const StockDocument &document) {
        QJsonObject reply;
        try {
            reply = StockDocumentPost(connection, user, clock).save(document, access);
        } catch (const core::db::DbError &error) {
            throw IssueFailed(serviceErrorText(error));
        } catch (const RemoteError &error) {
            throw IssueFailed(error.text());
        }
        if (!reply.contains(u"cDokl"_s))
            throw IssueFailed({}, reply);
        return reply;
    };
}

// The entry checked against his rights and saved by Save; a failed issue
// answers instead of failing the call.
template<typename Save>
QJsonObject run(const QJsonObject &body, int maxRows, core::db::Connection &connection,
                const UserAccess &access, const RemoteUser &user, const core::Clock &clock,
                const QStringList &rights)
{
    const EntryState entry = maintenance::SaveRequest::fromJson(body, maxRows);
    requireEntryRights(entry, connection, access);
    access.requireRights(rights);
    try {
        return Save(connection, saveUser(connection, user), clock.now())
            .save(entry, issueFor(connection, access, user, clock));
    } catch (const IssueFailed &failed) {
        if (!failed.refusal().isEmpty())
            return {{u"issueRefused"_s, failed.refusal()}};
        return {{u"issueError"_s, failed.text()}};
    }
}

} // namespace

QJsonObject MaintenanceSaveCall::repair(const QJsonObject &body, int maxRows,
                                        core::db::Connection &connection, const UserAccess &access,
                                        const RemoteUser &user, const core::Clock &clock)
{
    return run<RepairSave>(body, maxRows, connection, access, user, clock, {});
}

QJsonObject MaintenanceSaveCall::prevention(const QJsonObject &body, int maxRows,
                                            core::db::Connection &connection,
                                            const UserAccess &access, const RemoteUser &user,
                                            const core::Clock &clock)
{
    try {
        return run<PreventiveSave>(body, maxRows, connection, access, user, clock,
                                   {u"mniPlanovani"_s});
    } catch (const ::maintenance::entry::SaveAbandoned &abandoned) {
        return {{u"abandoned"_s, abandoned.text()}};
    }
}

QJsonObject MaintenanceSaveCall::multiDay(const QJsonObject &body, int maxRows,
                                          core::db::Connection &connection,
                                          const UserAccess &access, const RemoteUser &user,
                                          const core::Clock &clock)
{
    return run<MultiDaySave>(body, maxRows, connection, access, user, clock, {u"mniPlanovani"_s});
}

} // namespace handheld::remote
