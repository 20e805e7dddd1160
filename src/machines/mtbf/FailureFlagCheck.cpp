/*
 * Loads the type codes into a map, gathers the downtime rows whose stored flag disagrees with it,
 * and then updates just those rows by their three-part key. Reading ends before the save scope
 * opens, so the table is not written while its own rows are still being fetched.
 */
#include "machines/mtbf/FailureFlagCheck.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <QHash>
#include <QVariantList>

#include <vector>

using namespace Qt::StringLiterals;

namespace machines::mtbf {

FailureFlagCheck::FailureFlagCheck(core::db::Connection &connection)
    : m_connection(connection)
{
}

int FailureFlagCheck::run()
{
    // Type codes compare without regard to case, as the code list's key does.
    QHash<QString, bool> types;
    {
        auto rows = m_connection.select(u"SELECT Typ, JePorucha FROM CisProstoj"_s);
        while (rows->next())
            types.insert(rows->value(0).toString().toUpper(), rows->value(1).toBool());
    }
    struct Change
    {
        QVariantList key;
        bool failure;
    };
    std::vector<Change> changes;
    {
        auto rows = m_connection.select(u"SELECT EvidCisStroje, VyrDat, CasProstOd, TypProstoje, "
                                        "JePorucha FROM StrSledPro ORDER BY EvidCisStroje"_s);
        while (rows->next()) {
            // An unlisted type falls back to false, so a stored true is reset for it and a stored
            // false causes no update.
            const bool should = types.value(rows->value(3).toString().toUpper(), false);
            if (rows->value(4).toBool() != should)
                changes.push_back({{rows->value(0), rows->value(1), rows->value(2)}, should});
        }
    }
    core::db::SaveScope scope(m_connection);
    const QString machine = core::schema::keyColumn(u"StrSledPro"_s, u"byVyrDat"_s);
    for (const Change &change : changes) {
        QVariantList values{change.failure};
        values.append(change.key);
        m_connection.exec(u"UPDATE StrSledPro SET JePorucha = ? WHERE "_s + machine
                              + u" = ? AND VyrDat = ? AND CasProstOd = ?"_s,
                          values);
    }
    scope.commit();
    // Rows that already agreed are not counted, so 0 means that each stored flag matched its type.
    return int(changes.size());
}

} // namespace machines::mtbf
