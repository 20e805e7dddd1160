/*
 * Two ways to delete many rows. deleteAllRecords() removes them one by one through the cursor;
 * deleteAtOnce() collects row identities, checks them for locks held elsewhere and deletes them by
 * SQL, which bypasses the cursors, so it has to announce the change itself.
 */
#include "core/modules/plan/RangeDeletion.h"

#include "core/data/RowLock.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/filter/SqlCondition.h"
#include "core/schema/SqlNames.h"

namespace core::modules::plan {

void deleteAllRecords(data::TableDataset &cursor, db::Connection &connection)
{
    // An exception below skips the commit, which is what keeps a failure from deleting part of the
    // rows.
    db::SaveScope write(connection);
    if (!cursor.isActive())
        cursor.open();
    else
        cursor.refresh();
    cursor.first();
    // The loop ends on an empty cursor, so it relies on each remove() taking the current row out
    // of it.
    while (!cursor.isEmpty())
        cursor.remove();
    write.commit();
}

bool deleteAtOnce(const data::TableDataset &cursor, const filter::SqlCondition &chosen)
{
    db::Connection &connection = cursor.connection();
    const QString &name = cursor.table().name;
    const QString table = connection.dialect().identifier(name);
    QVariantList identities;
    const std::unique_ptr<db::ResultRows> rows =
        connection.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                              .arg(schema::sqlnames::rowId, table, chosen.sql),
                          chosen.values);
    while (rows->next())
        identities.append(rows->value(0));
    // No matching row counts as success, and nothing is announced.
    if (identities.isEmpty())
        return true;
    // Asked inside the write transaction, the answer stands until its end.
    if (!data::RowLock::heldElsewhere(connection, name, identities).isEmpty())
        return false;
    // By the identities checked, not the condition again: a row written
    // meanwhile is not deleted unchecked. A few hundred to a statement.
    constexpr qsizetype chunk = 500;
    // 1200 identities go out as 500, 500 and 200: mid() shortens the last part, and the
    // placeholders are counted from it.
    for (qsizetype from = 0; from < identities.size(); from += chunk) {
        const QVariantList some = identities.mid(from, chunk);
        connection.exec(
            QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
                .arg(table, schema::sqlnames::rowId,
                     QStringList(some.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            some);
    }
    data::TableWrites::of(connection, name).announce(nullptr);
    return true;
}

} // namespace core::modules::plan
