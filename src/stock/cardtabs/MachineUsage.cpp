/*
 * Adds machine rows for a material in bulk and recounts the machine totals kept on the materials.
 * addMachines inserts into Soucasti without touching PocStroj and PocKritStroj; recount derives
 * those from the rows. codesCondition supplies recount with a condition for an explicit list of
 * materials.
 */
#include "stock/cardtabs/MachineUsage.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

#include <cmath>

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
        // The lookup runs in the same transaction as the inserts, so it also finds a row added
        // earlier in this loop; that is how a repeated machine is skipped. A null scalar means no
        // row exists yet.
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
        // EvidCislo holds the material and EvidCisloStroje the machine; an empty name falls back
        // to the material code.
        m_connection.exec(
            u"INSERT INTO Soucasti (EvidCislo, EvidCisloStroje, Nazev) VALUES (?, ?, ?)"_s,
            {material, machine, name.isEmpty() ? material : name});
        ++added;
    }
    transaction.commit();
    return added;
}

int MachineUsage::recount(const core::filter::SqlCondition &materials, const Progress &progress)
{
    const QString code = core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s);
    // A blank condition means the whole catalogue.
    const QString where =
        materials.sql.trimmed().isEmpty() ? QString() : u" WHERE "_s + materials.sql;
    core::db::Transaction transaction(m_connection);
    QStringList codes;
    {
        auto rows = m_connection.select(
            u"SELECT KodMat FROM MatCis"_s + where + u" ORDER BY "_s + code, materials.values);
        while (rows->next())
            codes << rows->value(0).toString();
    }
    const QString ofMaterial = u"FROM Soucasti s WHERE "_s
        + core::schema::keyColumn(u"Soucasti"_s, u"byKodMat"_s, 0, u"s"_s) + u" = MatCis.KodMat"_s;
    const QString count = u"(SELECT COUNT(*) "_s + ofMaterial + u')';
    const QString critical = u"(SELECT COUNT(*) "_s + ofMaterial + u" AND s.JeKriticky = ?)"_s;
    // COALESCE to -1 makes an unset total differ from any count, so a material without machines
    // gets 0 in place of NULL. Materials whose two totals already agree are left out and do not
    // count as changed.
    const QString update = u"UPDATE MatCis SET PocStroj = "_s + count + u", PocKritStroj = "_s
        + critical + u" WHERE (COALESCE(PocStroj, -1) <> "_s + count
        + u" OR COALESCE(PocKritStroj, -1) <> "_s + critical + u") AND "_s + code + u" IN ("_s;
    // A batch of materials per statement, so the progress moves and Esc
    // stops between batches; the transaction keeps the run whole.
    constexpr qsizetype batch = 500;
    int changed = 0;
    for (qsizetype from = 0; from < codes.size(); from += batch) {
        const QStringList part = codes.mid(from, batch);
        // The critical subquery stands once in SET and once in WHERE, so its flag is bound twice,
        // ahead of the codes.
        QVariantList values{true, true};
        QStringList marks;
        for (const QString &one : part) {
            values << one;
            marks << u"?"_s;
        }
        changed += m_connection.exec(update + marks.join(u", "_s) + u')', values).numRowsAffected();
        const qsizetype done = from + part.size();
        // For 750 materials progress hears 67 and then 100. Leaving here skips the commit, so
        // earlier batches are undone too.
        if (progress && !progress(int(std::nearbyint(double(done) / double(codes.size()) * 100))))
            return -1;
    }
    transaction.commit();
    return changed;
}

core::filter::SqlCondition MachineUsage::codesCondition(const QStringList &codes)
{
    // An empty list must select nothing; blank SQL would make recount take every material.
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
