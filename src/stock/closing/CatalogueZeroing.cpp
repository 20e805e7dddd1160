/*
 * Wraps one UPDATE without a WHERE in a save scope; the commit is reached only when the statement
 * did not throw.
 */
#include "stock/closing/CatalogueZeroing.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace stock::closing {

void zeroCatalogue(core::db::Connection &connection)
{
    core::db::SaveScope scope(connection);
    connection.exec(u"UPDATE MatCis SET Mnozstvi = 0, Cena = 0"_s);
    scope.commit();
}

} // namespace stock::closing
