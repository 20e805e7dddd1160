#pragma once

#include "handheld/remote/server/RemoteLogin.h"
#include "handheld/remote/server/RemoteUser.h"

#include "core/filter/SqlCondition.h"
#include "core/login/RoleRights.h"

#include <QDate>
#include <QSet>
#include <QStringList>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

// What a logged-in user may do, read from the database as the desktop reads
// it: whether he may still log in (not blocked, still a handheld user, the
// password of his login), the rights of his role, his stores and the machines
// his rights filter lets him see. The checks throw RemoteError with the text
// the device shows; nothing is written then.
class UserAccess
{
public:
    static UserAccess read(core::db::Connection &connection, const RemoteUser &user,
                           const core::Clock &clock);

    // Ok, or why the user may no longer log in.
    RemoteLogin::Result standing() const { return m_standing; }

    // Every named right of his role (a role without a row has none).
    void requireRights(const QStringList &names) const;
    void requireStore(const QString &store) const;
    // A row that names its writer names him.
    void requireAuthor(const QString &name) const;
    // His stores, sorted.
    QStringList stores() const;
    // A machine inside his filter; a user who sees every machine passes
    // without a look at the table.
    void requireMachine(core::db::Connection &connection, const QString &evidCislo) const;

    // The machines he sees as a condition over the columns of Stroje; empty
    // when he sees all of them. A filter that cannot be read refuses.
    const core::filter::SqlCondition &machines() const;
    // The same as a condition on a column that names a machine (of another
    // table); empty when he sees every machine.
    core::filter::SqlCondition machinesIn(const QString &column) const;
    // The server's day when his rights were read: the day a device's dates
    // are measured from.
    const QDate &today() const { return m_today; }
    // Uis.VratitHlas: he may return resolved reports to postponed.
    bool returnsReports() const { return m_returnsReports; }
    void requireReturnRight() const;
    // A worker he may name as a report's responsible person: anyone while
    // the worker filter (Param.JeFiltrPrac) is off, else an administrator
    // names anyone, another user himself or a worker of his PracRights.
    void requireWorker(core::db::Connection &connection, qint64 osobniCislo) const;
    // A worker whose work he may write on a maintenance record: the same
    // workers, as the desktop's record rows check them (himself too, as the
    // device lists him).
    void requireRecordWorker(core::db::Connection &connection, qint64 osobniCislo) const;
    // A maintenance kind whose rights (DrUdrRights) list nobody or him.
    void requireKind(core::db::Connection &connection, const QString &kind) const;

private:
    // Anyone while the worker filter is off, else for an administrator
    // anyone, for another user himself and the workers of his PracRights.
    bool mayName(core::db::Connection &connection, qint64 osobniCislo) const;

    QString m_loginName;
    QDate m_today;
    RemoteLogin::Result m_standing = RemoteLogin::Result::WrongNameOrPassword;
    core::login::RoleRights m_rights;
    QSet<QString> m_stores;
    core::filter::SqlCondition m_machines;
    QString m_machineFilterError;
    bool m_returnsReports = false;
    int m_kodUis = 0;
    bool m_administrator = false;
    qint64 m_osCis = 0;
};

} // namespace handheld::remote
