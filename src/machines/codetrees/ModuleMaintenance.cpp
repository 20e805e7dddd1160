/*
 * Repairs the module table, and the rows that name modules, by SQL over one connection. The
 * consistency run loads all modules once, adds missing groups, then pushes each group down the
 * subtree of its first module, keeping the loaded rows in step with what it writes. The filling of
 * groups into other tables runs as one transaction and sets the flag that groupsFilled() reads.
 */
#include "machines/codetrees/ModuleMaintenance.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/SchemaCatalog.h"

#include <QHash>
#include <QList>
#include <QSet>

using namespace Qt::StringLiterals;

namespace machines::codetrees {

namespace {

// The tables whose rows receive a group. rowsNaming() counts in only three of them, without the
// two whose names end in A.
const QStringList namingTables{u"Soucasti"_s, u"StupneUdrzbyMat"_s, u"StupneUdrzbyMatA"_s,
                               u"UdrzbyMat"_s, u"UdrzbyMatA"_s};

int percent(int done, int total)
{
    // Rounds down, and an empty total counts as finished instead of dividing by zero. The callers
    // pass the steps done before the current one, so three steps report 0, 33 and 66.
    return total > 0 ? done * 100 / total : 100;
}

} // namespace

ModuleMaintenance::ModuleMaintenance(core::db::Connection &connection)
    : m_connection(connection)
{
}

// The first pass must come before the second, which walks the groups including those just added. A
// stop returns the log so far, and repairs already written stay.
QStringList ModuleMaintenance::consistency(const Stop &stop, const Progress &progress)
{
    struct Module
    {
        qint64 id;
        qint64 parent;
        QString group;
    };
    QList<Module> modules;
    QHash<qint64, QList<qint64>> children;
    {
        // The key order decides which module is the first of a group, and with it whose subtree
        // takes the group in the second pass.
        const auto rows = m_connection.select(
            u"SELECT Bod_ID, BodParent_ID, SkMod FROM Moduly ORDER BY Bod_ID"_s);
        while (rows->next()) {
            const Module m{rows->value(0).toLongLong(), rows->value(1).toLongLong(),
                           rows->value(2).toString()};
            modules.append(m);
            children[m.parent].append(m.id);
        }
    }
    QSet<QString> groups;
    {
        const auto rows = m_connection.select(u"SELECT SkMod FROM SkMod"_s);
        while (rows->next())
            groups.insert(rows->value(0).toString());
    }
    QStringList log;
    int repairs = 0;
    int done = 0;
    for (const Module &m : std::as_const(modules)) {
        if (progress)
            progress(u"1/2"_s, percent(done++, int(modules.size())));
        if (stop && stop())
            return log;
        if (m.group.isEmpty() || groups.contains(m.group))
            continue;
        try {
            m_connection.exec(u"INSERT INTO SkMod (SkMod, NazevSkMod) VALUES (?, ?)"_s,
                              {m.group, m.group});
            // Later modules of the same group then find it and insert nothing. After a refused
            // insert the group stays out, so the next module naming it tries again, and the second
            // pass leaves it out unless a retry succeeds.
            groups.insert(m.group);
            log.append(tr("%1. Pro ID modulu: %2 vytvořena věta SkMod s tímto SkMod: %3")
                           .arg(++repairs)
                           .arg(m.id)
                           .arg(m.group));
        } catch (const std::exception &) {
            log.append(tr("Chyba ID modulu: %1").arg(m.id));
        }
    }
    // The walk yields keys, but the loaded rows must be changed in place. The list no longer grows
    // or moves from here on, so the positions stay valid.
    QHash<qint64, int> indexOf;
    for (int i = 0; i < modules.size(); ++i)
        indexOf.insert(modules[i].id, i);
    QStringList ordered(groups.cbegin(), groups.cend());
    // A set has no fixed order; sorting gives the same sequence of repairs and log lines on each
    // run over the same data.
    ordered.sort();
    done = 0;
    for (const QString &group : std::as_const(ordered)) {
        if (progress)
            progress(u"2/2"_s, percent(done++, int(ordered.size())));
        // The search sees groups already rewritten in this run. If module 1 is in A, its child 2
        // and grandchild 3 in B, then pass A moves both to A, and B finds no module left here.
        const auto first = std::find_if(modules.cbegin(), modules.cend(),
                                        [&](const Module &m) { return m.group == group; });
        if (first == modules.cend())
            continue;
        // Ends the walk when parents form a ring, as each key is handled once per group.
        QSet<qint64> seen;
        QList<qint64> walk = children.value(first->id);
        while (!walk.isEmpty()) {
            if (stop && stop())
                return log;
            const qint64 id = walk.takeFirst();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            // Children go ahead of the remaining siblings, so the walk is depth first: if 2 and 5
            // are waiting and 2 has child 3, the order is 2, 3, 5.
            walk = children.value(id) + walk;
            Module &node = modules[indexOf.value(id)];
            if (node.group == group)
                continue;
            try {
                m_connection.exec(u"UPDATE Moduly SET SkMod = ? WHERE Bod_ID = ?"_s, {group, id});
                log.append(tr("%1. ID modulu: %2 opraveno původní SkMod: %3 na nové SkMod: %4")
                               .arg(++repairs)
                               .arg(id)
                               .arg(node.group, group));
                // Set only after the update succeeded. A refused row keeps its old group in memory
                // too, yet its children are still visited.
                node.group = group;
            } catch (const std::exception &) {
                log.append(tr("Chyba ID modulu: %1").arg(id));
            }
        }
    }
    return log;
}

// The counter is only ever raised. With highest key 120, a counter of 100 becomes 120, while 150
// is left alone without a message. An empty table gives no message either, and a missing counter
// counts as 0.
std::optional<QString> ModuleMaintenance::setAutoInc()
{
    const QVariant highest = m_connection.scalar(u"SELECT MAX(Bod_ID) FROM Moduly"_s);
    if (highest.isNull() || highest.toLongLong() < 0)
        return std::nullopt;
    core::schema::SchemaCatalog catalogue(m_connection);
    const qint64 counter = catalogue.counter(u"Moduly"_s).value_or(0);
    const qint64 top = highest.toLongLong();
    if (counter == top)
        return tr("AutoInc OK");
    if (counter > top)
        return std::nullopt;
    catalogue.setCounter(u"Moduly"_s, top);
    return tr("Změna AutoInc z %1 na %2").arg(counter).arg(top);
}

bool ModuleMaintenance::deleteStray(qint64 id)
{
    // The conditions stand in the DELETE itself, so a row that has been renamed or moved under a
    // parent stays.
    const QSqlQuery deleted = m_connection.exec(
        u"DELETE FROM Moduly WHERE Bod_ID = ? AND BodParent_ID = 0 AND NazevModul = 'New'"_s, {id});
    return deleted.numRowsAffected() > 0;
}

bool ModuleMaintenance::groupsFilled() const
{
    return m_connection.scalar(u"SELECT ProcModuly FROM Param"_s).toBool();
}

int ModuleMaintenance::rowsNaming(const QList<qint64> &moduleIds) const
{
    int rows = 0;
    for (qint64 id : moduleIds) {
        const auto module =
            m_connection.select(u"SELECT KodModul, SkMod FROM Moduly WHERE Bod_ID = ?"_s, {id});
        // A deleted module, or one without a code, cannot be named by any row and adds nothing.
        if (!module->next() || module->value(0).isNull())
            continue;
        const QVariantList key{module->value(0), module->value(1).toString()};
        for (const QString &table : {u"Soucasti"_s, u"StupneUdrzbyMat"_s, u"UdrzbyMat"_s}) {
            if (!m_connection.tableExists(table))
                continue;
            rows += m_connection
                        .scalar(u"SELECT COUNT(*) FROM %1 WHERE KodModul = ? AND "
                                "COALESCE(SkMod, '') = ?"_s.arg(table),
                                key)
                        .toInt();
        }
    }
    return rows;
}

int ModuleMaintenance::fillGroups(const Progress &progress)
{
    QHash<QString, QString> groupOf; // the first module with the code
    {
        // With modules 7 (group A) and 9 (group B) sharing a code, the key order makes A the group
        // for that code.
        const auto rows = m_connection.select(
            u"SELECT KodModul, SkMod FROM Moduly WHERE KodModul IS NOT NULL ORDER BY Bod_ID"_s);
        while (rows->next())
            if (!groupOf.contains(rows->value(0).toString()))
                groupOf.insert(rows->value(0).toString(), rows->value(1).toString());
    }
    core::db::SaveScope scope(m_connection);
    int changed = 0;
    int done = 0;
    for (const QString &table : namingTables) {
        if (progress)
            progress(tr("čekejte prosím..."), percent(done++, int(namingTables.size())));
        if (!m_connection.tableExists(table))
            continue;
        // The codes are collected first, so the reading cursor is closed before the same table is
        // updated.
        QStringList codes;
        {
            const auto rows = m_connection.select(
                u"SELECT DISTINCT KodModul FROM %1 WHERE KodModul IS NOT NULL"_s.arg(table));
            while (rows->next())
                codes.append(rows->value(0).toString());
        }
        for (const QString &code : std::as_const(codes)) {
            const auto group = groupOf.constFind(code);
            // Rows whose code belongs to no module keep the group they have.
            if (group == groupOf.cend())
                continue;
            const QSqlQuery updated = m_connection.exec(
                u"UPDATE %1 SET SkMod = ? WHERE KodModul = ?"_s.arg(table), {*group, code});
            // Qt reports -1 when the number of rows is unknown; that must not lower the sum.
            changed += std::max(0, updated.numRowsAffected());
        }
    }
    // Written in the same transaction as the rows, so the flag cannot be set while the filling is
    // rolled back.
    m_connection.exec(u"UPDATE Param SET ProcModuly = ?"_s, {true});
    scope.commit();
    return changed;
}

} // namespace machines::codetrees
