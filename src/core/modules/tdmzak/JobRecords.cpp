/*
 * Looks up, numbers, removes and compares job records, by bound SQL or through a dataset cursor,
 * with nextPosition built on storedValue.
 */
#include "core/modules/tdmzak/JobRecords.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/db/QuotedSql.h"

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;

QVariant storedValue(db::Connection &connection, const QString &sql, const QVariantList &values)
{
    return connection.scalar(db::quotedSql(connection, sql), values);
}

int nextPosition(db::Connection &connection, const QString &table, const QStringList &keyFields,
                 const QVariantList &key)
{
    QStringList conditions;
    // One condition per key field, so key must hold its values in keyFields order.
    for (const QString &field : keyFields)
        conditions.append(u"{%1} = ?"_s.arg(field));
    // MAX over no rows is null, which toInt turns into 0, hence 1; a highest Por of 4 gives 5.
    return storedValue(connection,
                       u"SELECT MAX({Por}) FROM {%1} WHERE "_s.arg(table)
                           + conditions.join(u" AND "_s),
                       key)
               .toInt()
           + 1;
}

void removeStored(data::TableDataset &cursor, const data::Dataset &row)
{
    tdm2::ensureOpen(cursor);
    if (cursor.gotoBookmark(row.bookmark()))
        cursor.remove();
}

bool changedInEdit(const data::Dataset &row, const QString &field)
{
    // In any state but Edit the answer is false, however the values differ.
    return row.state() == data::Dataset::State::Edit && row[field].value() != row[field].oldValue();
}

} // namespace core::modules::tdmzak
