/*
 * Looks for a single matching row and fetches the constant 1, so a null answer means no row and
 * nothing needs counting.
 */
#include "purchasing/requests/DocumentPresence.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace purchasing::requests {

bool hasDocuments(const core::db::Connection &connection, const QString &table,
                  const QString &keyField, qint64 number)
{
    return !connection
                .scalar(u"SELECT 1 FROM "_s + table + u" WHERE "_s + keyField + u" = ? LIMIT 1"_s,
                        {number})
                .isNull();
}

} // namespace purchasing::requests
