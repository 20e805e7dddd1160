/*
 * Loads one user's login row, role rights, stores and machine filter into a snapshot, then passes
 * or throws for each thing he wants to touch. read() fills the snapshot once. The checks on
 * rights, stores, author and returning reports work from memory, while those on workers, kinds and
 * machines query at the moment of the call. None of them looks at m_standing, so a caller has to
 * examine standing() first. A machine filter that failed to load is held as text and surfaces in
 * machines(), which requireMachine() and machinesIn() both go through.
 */
#include "handheld/remote/server/UserAccess.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/MachineRightsFilter.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/filter/FilterError.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::remote {

UserAccess UserAccess::read(core::db::Connection &connection, const RemoteUser &user,
                            const core::Clock &clock)
{
    UserAccess access;
    // Set before the first early return, so a refused snapshot carries them too.
    access.m_loginName = user.loginName;
    access.m_today = clock.today();
    QSqlQuery row = connection.exec(
        u"SELECT JeMobi, Blokace, HESLO, TypUIS, VratitHlas, OsCis FROM Uis WHERE KODUIS = ?"_s,
        {user.kodUis});
    // Both cases leave m_standing at its default, WrongNameOrPassword. The values are read by
    // position, so the indexes here and below follow the order of the SELECT list.
    if (!row.next() || row.value(2).toString() != user.storedHash)
        return access; // gone, or a new password
    // Tested before the block, so a blocked user who is no handheld user gets NotHandheldUser.
    if (!row.value(0).toBool()) {
        access.m_standing = RemoteLogin::Result::NotHandheldUser;
        return access;
    }
    if (row.value(1).toBool()) {
        access.m_standing = RemoteLogin::Result::Blocked;
        return access;
    }
    // A refused user never gets this far: his snapshot keeps no stores, no administrator flag and
    // a kodUis of 0.
    access.m_standing = RemoteLogin::Result::Ok;
    access.m_returnsReports = row.value(4).toBool();
    const int role = row.value(3).toInt();
    access.m_kodUis = user.kodUis;
    access.m_administrator = role == 1;
    access.m_osCis = row.value(5).toLongLong();
    access.m_rights = core::login::RoleRights::load(connection, role);
    QSqlQuery stores =
        connection.exec(u"SELECT CisSklad FROM SkladRights WHERE KodUIS = ?"_s, {user.kodUis});
    while (stores.next())
        access.m_stores.insert(stores.value(0).toString());
    // Role 1 sees every machine, as in the machine list.
    if (role != 1) {
        // An unreadable filter doesn't fail the login. Work that touches no machine goes on, and
        // the stored text is thrown by the first call of machines().
        try {
            access.m_machines = MachineRightsFilter::condition(connection, user.kodUis, clock);
        } catch (const core::filter::FilterError &error) {
            access.m_machineFilterError = error.userText();
        }
    }
    return access;
}

void UserAccess::requireRights(const QStringList &names) const
{
    // Stops at the first missing right, so the message names just that one; an empty list passes.
    for (const QString &name : names) {
        if (!m_rights.right(name))
            throw RemoteError(u"Nemáte přiděleno právo : "_s + name);
    }
}

void UserAccess::requireStore(const QString &store) const
{
    // The lookup is case-sensitive, unlike the author and machine checks, and a user without
    // stores fails for every store.
    if (!m_stores.contains(store))
        throw RemoteError(u"Nemáte právo na sklad "_s + store);
}

void UserAccess::requireAuthor(const QString &name) const
{
    if (name.compare(m_loginName, Qt::CaseInsensitive) != 0)
        throw RemoteError(u"Zapsat lze jen pod vlastním přihlašovacím jménem."_s);
}

QStringList UserAccess::stores() const
{
    // A QSet has no dependable order; sorting gives callers the same list each time.
    QStringList list(m_stores.cbegin(), m_stores.cend());
    list.sort();
    return list;
}

const core::filter::SqlCondition &UserAccess::machines() const
{
    // The error has to be looked at first: after a failed load m_machines is still empty, and an
    // empty condition means that he sees every machine.
    if (!m_machineFilterError.isEmpty())
        throw RemoteError(m_machineFilterError);
    return m_machines;
}

core::filter::SqlCondition UserAccess::machinesIn(const QString &column) const
{
    const core::filter::SqlCondition &condition = machines();
    if (condition.sql.isEmpty())
        return {};
    // The column goes into the SQL as given, and the values keep their order because the filter's
    // placeholders are the only ones. A filter "Stav = ?" on column IDstroje becomes "IDstroje IN
    // (SELECT EvidCislo FROM Stroje WHERE Stav = ?)".
    return {column + u" IN (SELECT EvidCislo FROM Stroje WHERE "_s + condition.sql + u')',
            condition.values};
}

void UserAccess::requireReturnRight() const
{
    if (!m_returnsReports)
        throw RemoteError(u"Nemáte právo na vracení hlášení!"_s);
}

bool UserAccess::mayName(core::db::Connection &connection, qint64 osobniCislo) const
{
    // Ordered by cost: an administrator or the user himself is settled without a query, and
    // PracRights is read only while the filter is on. A null JeFiltrPrac reads as false, so the
    // filter counts as off.
    return m_administrator || osobniCislo == m_osCis
        || !connection.scalar(u"SELECT JeFiltrPrac FROM Param"_s).toBool()
        || connection
               .scalar(u"SELECT COUNT(*) FROM PracRights WHERE KODUIS = ? AND OsobniCislo = ?"_s,
                       {m_kodUis, osobniCislo})
               .toInt()
        > 0;
}

void UserAccess::requireWorker(core::db::Connection &connection, qint64 osobniCislo) const
{
    if (!mayName(connection, osobniCislo))
        throw RemoteError(
            u"Pracovníka %1 nemůžete zvolit jako zodpovědnou osobu."_s.arg(osobniCislo));
}

void UserAccess::requireRecordWorker(core::db::Connection &connection, qint64 osobniCislo) const
{
    if (!mayName(connection, osobniCislo))
        throw RemoteError(u"Nemáte přiděleno právo na tohoto pracovníka! [%1]"_s.arg(osobniCislo));
}

void UserAccess::requireKind(core::db::Connection &connection, const QString &kind) const
{
    QSqlQuery listed = connection.exec(
        u"SELECT COUNT(*), SUM(CASE WHEN KODUIS = ? THEN 1 ELSE 0 END) FROM DrUdrRights "
        "WHERE IDprof = ?"_s,
        {m_kodUis, kind});
    // SUM over no rows is NULL, which also reads as 0, so the count must be tested too. Three rows
    // with none of his give 3 and 0 and are refused; 3 and 1 pass, and so does a kind with no
    // rows.
    if (listed.next() && listed.value(0).toInt() > 0 && listed.value(1).toInt() == 0)
        throw RemoteError(u"Nemáte přiděleno právo na tento druh údržby!"_s);
}

void UserAccess::requireMachine(core::db::Connection &connection, const QString &evidCislo) const
{
    const core::filter::SqlCondition &condition = machines();
    if (condition.sql.isEmpty())
        return;
    // The parentheses keep an OR inside the filter from escaping the AND, and evidCislo is bound
    // first because its placeholder comes first.
    const QVariant inside =
        connection.scalar(u"SELECT COUNT(*) FROM Stroje WHERE UPPER(EvidCislo) = UPPER(?) AND ("_s
                              + condition.sql + u')',
                          QVariantList{evidCislo} + condition.values);
    // A machine that doesn't exist and one outside the filter get the same refusal.
    if (inside.toInt() == 0)
        throw RemoteError(u"Nemáte právo na stroj "_s + evidCislo);
}

} // namespace handheld::remote
