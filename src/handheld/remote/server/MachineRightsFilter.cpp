/*
 * Reads the user's stored filter row and has StoredCondition compile its text, with the row's two
 * flags as options, into an SQL condition over the fields of Stroje.
 */
#include "handheld/remote/server/MachineRightsFilter.h"

#include "handheld/remote/server/StoredCondition.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::remote {

core::filter::SqlCondition MachineRightsFilter::condition(core::db::Connection &connection,
                                                          int kodUis, const core::Clock &clock)
{
    QSqlQuery row = connection.exec(
        u"SELECT Filtr, CaseInsensitive, NoPartialCompare FROM UiStRightFiltry WHERE KODUIS = ?"_s,
        {kodUis});
    if (!row.next())
        return {};
    // The flags differ when null: an unset CaseInsensitive counts as true, an unset
    // NoPartialCompare as false. The indexes follow the order of the SELECT.
    const core::filter::FilterOptions options{core::filter::Syntax::Simple,
                                              row.value(1).isNull() || row.value(1).toBool(),
                                              row.value(2).toBool()};
    return StoredCondition::compile(row.value(0).toString(), options,
                                    StoredCondition::fieldsOf(u"Stroje"_s), connection, clock);
}

} // namespace handheld::remote
