/*
 * Adds a consumed material to a machine's spare parts unless the database already has that pair.
 * The check comes first and ends the call when it finds the part; otherwise the new row is
 * appended and posted within one save scope.
 */
#include "machines/history/ConsumedPartToMachine.h"

#include "core/data/AfterRollback.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace machines::history {

bool ConsumedPartToMachine::assign(core::data::Dataset &parts, core::db::Connection &connection,
                                   const Consumed &row)
{
    // Counts in the table itself, so a part that the list currently filters out is found too.
    const bool held =
        connection
            .scalar(u"SELECT COUNT(*) FROM Soucasti WHERE EvidCisloStroje"_s
                        + core::schema::keyCollation(u"Soucasti"_s, u"byEvidCislo"_s, 0)
                        + u" = ? AND EvidCislo"_s
                        + core::schema::keyCollation(u"Soucasti"_s, u"byEvidCislo"_s, 1)
                        + u" = ?"_s,
                    {row.machine, row.material})
            .toInt()
        > 0;
    if (held) {
        if (parts.isActive())
            parts.locate(u"EvidCisloStroje;EvidCislo"_s, {row.machine, row.material},
                         {.caseInsensitive = true});
        return false;
    }
    // Opened before the append so that the post falls inside it; commit is reached only once the
    // post has succeeded.
    core::db::SaveScope scope(connection, core::data::rereadCursors({&parts}));
    parts.append();
    // The row's own machine: the list's link names none in the subtree view.
    parts[u"EvidCisloStroje"_s] = row.machine;
    parts[u"EvidCislo"_s] = row.material;
    // Material M1 without a catalogue name is stored with the name M1.
    parts[u"Nazev"_s] = row.name.isEmpty() ? row.material : row.name;
    parts[u"KodModul"_s] = row.module;
    parts[u"SkMod"_s] = row.group;
    parts.post();
    scope.commit();
    return true;
}

} // namespace machines::history
