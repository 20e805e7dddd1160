/*
 * Keeps the pairs of user and object in one of two tables, picked by the kind given at
 * construction. The small name methods supply the table and columns from which the pair statements
 * are put together, so one body of code serves stores and workers. The SQL getters only return
 * text with named parameters, which the caller binds and runs. Adding and removing write at once,
 * each in its own transaction.
 */
#include "admin/users/ObjectRights.h"

#include "admin/users/UserListOrder.h"
#include "admin/users/WorkerFilters.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace admin::users {

ObjectRights::ObjectRights(core::db::Connection &connection, Kind kind)
    : m_connection(connection)
    , m_kind(kind)
{
}

QString ObjectRights::table() const
{
    return m_kind == Kind::Stores ? u"SkladRights"_s : u"PracRights"_s;
}

QString ObjectRights::objectField() const
{
    return m_kind == Kind::Stores ? u"CisSklad"_s : u"OsobniCislo"_s;
}

QString ObjectRights::userField() const
{
    return m_kind == Kind::Stores ? u"KodUIS"_s : u"KODUIS"_s;
}

namespace {

// Texts sort in Czech order without regard to case, as the indices do.
QString czech()
{
    return u" COLLATE "_s + core::db::collationName(core::db::Collation::CzechStringSort);
}

} // namespace

QString ObjectRights::listedUsersSql(const QString &orderField) const
{
    // Group is a reserved word in SQL, so the dialect has to quote it.
    const QString group = m_connection.dialect().identifier(u"Group"_s);
    // MIN keeps the subquery to a single value when several groups share a Typ. A NULL Blokace
    // counts as not blocked; for the other rows the caller must bind the value of :Blokace to
    // list.
    return u"SELECT u.KODUIS, u.CELEJMENO, u.JMENOUIS, u."_s + group
        + u" AS UisGroup, (SELECT MIN(g.Nazev) FROM CisUisGroup g WHERE g.Typ = u."_s + group
        + u") AS GroupNazevLookUp FROM Uis u WHERE u.Blokace IS NULL OR u.Blokace = :Blokace "
          u"ORDER BY "_s
        + UserListOrder::orderBy(m_connection.dialect(), orderField);
}

QString ObjectRights::usersWithRightSql() const
{
    // For stores the parameter is :Cislo although the column is CisSklad; for workers both are
    // OsobniCislo. The left join keeps a right whose user has no row in Uis, with empty names.
    const QString key = m_kind == Kind::Stores ? u"Cislo"_s : u"OsobniCislo"_s;
    return u"SELECT r."_s + userField() + u" AS KodUIS, u.CELEJMENO, u.JMENOUIS FROM "_s + table()
        + u" r LEFT JOIN Uis u ON u.KODUIS = r."_s + userField() + u" WHERE r."_s + objectField()
        + u" = :"_s + key + u" ORDER BY u.CELEJMENO"_s + czech() + u", r."_s + userField();
}

QString ObjectRights::objectsOfUserSql() const
{
    // Stores sort by number under the Czech collation, as text; the workers' query below uses the
    // column's own order. In both, a right stays listed when its object is missing from the joined
    // table.
    if (m_kind == Kind::Stores)
        return u"SELECT r.CisSklad AS Cislo, s.Nazev AS NazevLookUp FROM SkladRights r "
               u"LEFT JOIN CisSklad s ON s.Cislo = r.CisSklad WHERE r.KodUIS = :KODUIS "
               u"ORDER BY r.CisSklad"_s
            + czech();
    return u"SELECT r.OsobniCislo, p.Prijmeni AS PrijmeniLookUp, p.Jmeno AS JmenoLookUp "
           u"FROM PracRights r LEFT JOIN Pracovnici p ON p.OsobniCislo = r.OsobniCislo "
           u"WHERE r.KODUIS = :KODUIS ORDER BY r.OsobniCislo"_s;
}

void ObjectRights::add(const QVariantList &objects, const QList<int> &users) const
{
    // Each pair is checked before it is inserted: two objects and three users make six checks and
    // at most six inserts. A pair given twice is stored once, since the second check sees the row
    // just inserted on the same connection.
    const QString exists = u"SELECT COUNT(*) FROM "_s + table() + u" WHERE "_s + objectField()
        + u" = ? AND "_s + userField() + u" = ?"_s;
    const QString insert = u"INSERT INTO "_s + table() + u" ("_s + objectField() + u", "_s
        + userField() + u") VALUES (?, ?)"_s;
    core::db::Transaction transaction(m_connection);
    for (const QVariant &object : objects) {
        for (const int user : users) {
            if (m_connection.scalar(exists, {object, user}).toInt() == 0)
                m_connection.exec(insert, {object, user});
        }
    }
    // The rebuild comes after the inserts, so it can take the new rights into account, and before
    // the commit, so rights and filters are stored together.
    if (m_kind == Kind::Workers) {
        const WorkerFilters filters(m_connection);
        if (filters.switchedOn())
            filters.rebuild(users);
    }
    transaction.commit();
}

void ObjectRights::remove(const QVariantList &objects, int user) const
{
    const QString erase = u"DELETE FROM "_s + table() + u" WHERE "_s + objectField()
        + u" = ? AND "_s + userField() + u" = ?"_s;
    core::db::Transaction transaction(m_connection);
    for (const QVariant &object : objects)
        m_connection.exec(erase, {object, user});
    // With no objects nothing was deleted, so the filter is left alone.
    if (m_kind == Kind::Workers && !objects.isEmpty())
        WorkerFilters(m_connection).rebuild({user});
    transaction.commit();
}

} // namespace admin::users
