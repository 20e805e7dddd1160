#include "stock/cardtabs/MachineUsage.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

MachineUsage::MachineUsage(core::db::Connection &connection)
    : m_connection(connection)
{
}

int MachineUsage::addMachines(const QString &material, const QString &name,
                              const QStringList &machines)
{
    core::db::Transaction transaction(m_connection);
    int added = 0;
    for (const QString &machine : machines) {
        if (machine.isEmpty()
            || !m_connection
                    .scalar(u"SELECT 1 FROM Soucasti WHERE "_s
                                + core::schema::keyColumn(u"Soucasti"_s, u"byKodMat"_s)
                                + u" = ? AND "_s
                                + core::schema::keyColumn(u"Soucasti"_s, u"byKodMat"_s, 1)
                                + u" = ? LIMIT 1"_s,
                            {material, machine})
                    .isNull())
            continue;
        m_connection.exec(
            u"INSERT INTO Soucasti (EvidCislo, EvidCisloStroje, Nazev) VALUES (?, ?, ?)"_s,
            {material, machine, name.isEmpty() ? material : name});
        ++added;
    }
    transaction.commit();
    return added;
}

int MachineUsage::recount(const core::filter::SqlCondition &materials)
{
    const QString ofMaterial = u"FROM Soucasti s WHERE "_s
        + core::schema::keyColumn(u"Soucasti"_s, u"byKodMat"_s, 0, u"s"_s) + u" = MatCis.KodMat"_s;
    const QString rows = u"(SELECT COUNT(*) "_s + ofMaterial + u')';
    const QString critical = u"(SELECT COUNT(*) "_s + ofMaterial + u" AND s.JeKriticky = ?)"_s;
    const QString where =
        materials.sql.trimmed().isEmpty() ? QString() : u"("_s + materials.sql + u") AND "_s;
    QVariantList values{true};
    values += materials.values;
    values += QVariantList{true};
    core::db::Transaction transaction(m_connection);
    const QSqlQuery update =
        m_connection.exec(u"UPDATE MatCis SET PocStroj = "_s + rows + u", PocKritStroj = "_s
                              + critical + u" WHERE "_s + where + u"(COALESCE(PocStroj, -1) <> "_s
                              + rows + u" OR COALESCE(PocKritStroj, -1) <> "_s + critical + u")"_s,
                          values);
    const int changed = update.numRowsAffected();
    transaction.commit();
    return changed;
}

core::filter::SqlCondition MachineUsage::codesCondition(const QStringList &codes)
{
    if (codes.isEmpty())
        return {u"1 = 0"_s, {}};
    QStringList marks;
    QVariantList values;
    for (const QString &code : codes) {
        marks << u"?"_s;
        values << code;
    }
    return {u"KodMat IN ("_s + marks.join(u", "_s) + u')', values};
}

} // namespace stock::cardtabs
