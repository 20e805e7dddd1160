/*
 * Guards and carries out the deletion of a store. mayDelete classifies the store's stock through
 * stockOf and asks the user; remove then deletes the zero rows and the store itself without asking
 * or checking again.
 */
#include "stock/catalogue/StoreDeletion.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::catalogue {

StoreDeletion::StoreDeletion(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

StoreDeletion::Stock StoreDeletion::stockOf(const QString &store) const
{
    bool any = false;
    // Both tables have to be looked at before the answer can be ZeroOnly or None, because zero
    // rows in the first do not rule out stock in the second. Without rows SUM is null and reads as
    // 0.
    for (const QString &table : {u"SkladStav"_s, u"SkladStavUmist"_s}) {
        QSqlQuery rows = m_connection.exec(
            u"SELECT COUNT(*), SUM(CASE WHEN COALESCE(Mnozstvi, 0) <> 0 THEN 1 ELSE 0 END) "
            u"FROM %1 WHERE CisSklad = ?"_s.arg(table),
            {store});
        if (!rows.next())
            continue;
        if (rows.value(1).toLongLong() > 0)
            return Stock::Held;
        any = any || rows.value(0).toLongLong() > 0;
    }
    return any ? Stock::ZeroOnly : Stock::None;
}

bool StoreDeletion::mayDelete(const QString &store)
{
    switch (stockOf(store)) {
    case Stock::Held: m_prompt.warning(tr("Nelze!")); return false;
    case Stock::ZeroOnly:
        return m_prompt.confirm(tr("Opravdu smazat sklad s nulovými stavy ze systému a vymazat i "
                                   "nulové stavy u všech náhradních dílů, které v tomto skladu "
                                   "byly?"),
                                core::Prompt::Icon::Warning);
    case Stock::None: return m_prompt.confirm(tr("Smazat záznam?"));
    }
    return false;
}

void StoreDeletion::remove(core::data::Dataset &stores)
{
    // The code is read first, while the list still stands on the store being deleted.
    const QString store = stores[u"Cislo"_s].asString();
    core::db::SaveScope write(m_connection);
    // The zero condition is repeated here, so a row that has received stock since mayDelete is not
    // deleted. A null quantity counts as zero, as in stockOf.
    for (const QString &table : {u"SkladStavUmist"_s, u"SkladStav"_s})
        m_connection.exec(
            u"DELETE FROM %1 WHERE CisSklad = ? AND COALESCE(Mnozstvi, 0) = 0"_s.arg(table),
            {store});
    stores.remove();
    write.commit();
}

} // namespace stock::catalogue
