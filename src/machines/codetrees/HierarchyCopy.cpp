/*
 * Derives the machines' parents from the location tree. It loads all locations and all placed
 * machines into memory first, then walks the locations and updates the machines within one
 * SaveScope. Machines name their location by code while locations name their parent by key, so a
 * map from key to code joins the two.
 */
#include "machines/codetrees/HierarchyCopy.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QHash>
#include <QList>
#include <QSet>

using namespace Qt::StringLiterals;

namespace machines::codetrees {

HierarchyCopy::HierarchyCopy(core::db::Connection &connection)
    : m_connection(connection)
{
}

// If location B lies under A, A holds machines 4 and 7 and B holds 5 and 9, then 5 and 9 get
// ParentID 4. Machines without a location are not read and keep their parent.
HierarchyCopy::Result HierarchyCopy::run(const std::function<void(int, int)> &progress)
{
    struct Location
    {
        QString code;
        qint64 parent = 0;
    };
    QList<Location> locations;
    QHash<qint64, QString> codeOf;
    {
        const auto rows = m_connection.select(
            u"SELECT Bod_ID, BodParent_ID, Kod FROM Umisteni ORDER BY Bod_ID"_s);
        while (rows->next()) {
            const qint64 parent = rows->value(1).isNull() ? 0 : rows->value(1).toLongLong();
            codeOf.insert(rows->value(0).toLongLong(), rows->value(2).toString());
            locations.append({rows->value(2).toString(), parent});
        }
    }
    QHash<QString, qint64> firstMachine;
    QHash<QString, QList<qint64>> machinesIn;
    {
        const auto rows = m_connection.select(
            u"SELECT ID, Umisteni FROM Stroje WHERE Umisteni IS NOT NULL ORDER BY Umisteni, ID"_s);
        while (rows->next()) {
            const QString location = rows->value(1).toString();
            const qint64 id = rows->value(0).toLongLong();
            // The query sorts by ID within a location, so the first row met is the machine with
            // the lowest ID.
            if (!firstMachine.contains(location))
                firstMachine.insert(location, id);
            machinesIn[location].append(id);
        }
    }
    Result result;
    QSet<QString> logged;
    core::db::SaveScope scope(m_connection);
    int done = 0;
    for (const Location &location : std::as_const(locations)) {
        // Reported before the skips below, so the count reaches the total. The callback runs
        // before the commit.
        if (progress)
            progress(++done, int(locations.size()));
        // Top-level locations, and those whose parent key is not in the table, give their machines
        // no parent.
        if (location.parent == 0 || !codeOf.contains(location.parent))
            continue;
        const QString parentCode = codeOf.value(location.parent);
        const auto parentMachine = firstMachine.constFind(parentCode);
        if (parentMachine == firstMachine.cend()) {
            // Several locations can share one parent without a machine; the set keeps that to one
            // log line.
            if (parentCode != u"X"_s && !logged.contains(parentCode)) {
                logged.insert(parentCode);
                result.log.append(tr("V nadřízeném umístění není žádný stroj: %1").arg(parentCode));
            }
            continue;
        }
        for (qint64 machine : machinesIn.value(location.code)) {
            // Keeps a machine from becoming its own parent, which could happen where a location
            // and its parent have the same code.
            if (machine == *parentMachine)
                continue;
            m_connection.exec(u"UPDATE Stroje SET ParentID = ? WHERE ID = ?"_s,
                              {*parentMachine, machine});
            // Counts every update, also for a machine that already had this parent.
            ++result.moved;
        }
    }
    scope.commit();
    return result;
}

} // namespace machines::codetrees
