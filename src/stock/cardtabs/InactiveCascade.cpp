/*
 * Keeps JeNeaktivni on a material's dependent rows in step with the material. carry writes a given
 * flag for one material, while checkAll walks the inactive materials and switches off rows still
 * active. Both go through the same table list, so a table added there is covered by both.
 */
#include "stock/cardtabs/InactiveCascade.h"

#include <cmath>

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

// A table of the material's rows: the index leading with the material, the
// column a log line names.
struct Rows
{
    QString table, index, shown;
};

// The index named here must lead with the material, since its first field is compared with the
// material code; shown is only read for the log.
const Rows related[] = {
    {u"Soucasti"_s, u"byKodMat"_s, u"EvidCisloStroje"_s},
    {u"SkladStav"_s, u"byKodMat"_s, u"CisSklad"_s},
    {u"SkladStavUmist"_s, u"byDefault"_s, u"CisSklad"_s},
};

} // namespace

InactiveCascade::InactiveCascade(core::db::Connection &connection)
    : m_connection(connection)
{
}

void InactiveCascade::carry(const QString &material, bool inactive)
{
    // One scope around the three updates, so a failure in one table leaves none of them changed.
    core::db::SaveScope scope(m_connection);
    for (const Rows &rows : related)
        m_connection.exec(u"UPDATE "_s + rows.table + u" SET JeNeaktivni = ? WHERE "_s
                              + core::schema::keyEquals(rows.table, rows.index),
                          {inactive, material});
    scope.commit();
}

QStringList InactiveCascade::checkAll(const Progress &progress)
{
    QStringList materials;
    {
        auto inactive =
            m_connection.select(u"SELECT KodMat FROM MatCis WHERE JeNeaktivni = ? ORDER BY "_s
                                    + core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s),
                                {true});
        while (inactive->next())
            materials << inactive->value(0).toString();
    }
    QStringList log;
    core::db::SaveScope scope(m_connection);
    const double count = double(materials.size());
    for (qsizetype i = 0; i < materials.size(); ++i) {
        // The percentage counts the material about to be handled: with four materials the first
        // call says 25 and the last says 100 before the fourth is written.
        if (progress && !progress(int(std::nearbyint((i + 1) / count * 100))))
            return {}; // the scope rolls back
        const QString &material = materials.at(i);
        for (const Rows &rows : related) {
            // A row whose flag was never set is NULL and counts as active. The same condition
            // serves the SELECT and the UPDATE, so the log names the rows that are written.
            const QString active = core::schema::keyEquals(rows.table, rows.index)
                + u" AND (JeNeaktivni IS NULL OR JeNeaktivni = ?)"_s;
            {
                // The rows must be read before the update, which makes them stop matching the
                // condition.
                auto found = m_connection.select(u"SELECT "_s + rows.shown + u" FROM "_s
                                                     + rows.table + u" WHERE "_s + active,
                                                 {material, false});
                while (found->next())
                    log << rows.table + tr(" změna JeNeaktivni - ") + material + u" ["_s
                            + found->value(0).toString() + u']';
            }
            m_connection.exec(u"UPDATE "_s + rows.table + u" SET JeNeaktivni = ? WHERE "_s + active,
                              {true, material, false});
        }
    }
    scope.commit();
    return log;
}

} // namespace stock::cardtabs
