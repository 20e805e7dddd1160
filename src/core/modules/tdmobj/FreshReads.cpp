/*
 * Numbers document rows from what is stored; rows not yet posted do not count.
 */
#include "core/modules/tdmobj/FreshReads.h"

#include "core/db/QuotedSql.h"

using namespace Qt::StringLiterals;

namespace core::modules::tdmobj {

int nextRowNumber(db::Connection &connection, const QString &table, const QString &documentField,
                  const QVariant &document)
{
    const QString sql = u"SELECT MAX({Por}) FROM {%1} WHERE {%2} = ?"_s.arg(table, documentField);
    // Rows 1, 2 and 5 give 6, so gaps stay; without rows MAX is null, read as 0.
    return connection.scalar(db::quotedSql(connection, sql), {document}).toInt() + 1;
}

} // namespace core::modules::tdmobj
