/*
 * Builds and runs INSERT statements from field names and values, and gathers such values from a
 * reading in a cursor. insert and the map form of insertInto both end in the list form, which
 * alone talks to the database. templateOf gives a map of the shape insert takes.
 */
#include "machines/diagnostics/ReadingRows.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

qint64 ReadingRows::insert(core::db::Connection &connection, const QVariantMap &values)
{
    return insertInto(connection, u"DenikDg"_s, values, u"PorOdectu"_s).toLongLong();
}

QVariant ReadingRows::insertInto(core::db::Connection &connection, const QString &table,
                                 const QVariantMap &values, const QString &counter)
{
    // The map lists its keys and its values in the same key order, so column i and value i belong
    // together.
    return insertInto(connection, table, values.keys(), values.values(), counter);
}

QVariant ReadingRows::insertInto(core::db::Connection &connection, const QString &table,
                                 const QStringList &columns, const QVariantList &bound,
                                 const QString &counter)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << u"?"_s;
    const QString rowId = core::schema::sqlnames::rowId;
    // Table, column and counter names go into the text as given; only the values are bound, one
    // mark per column.
    QSqlQuery inserted =
        connection.exec(u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s)
                            + u") VALUES ("_s + marks.join(u", "_s) + u") RETURNING "_s + rowId,
                        bound);
    inserted.next();
    const QVariant row = inserted.value(0);
    inserted.finish();
    // The counter's value is read from the stored row, found by the row id the insert returned.
    return connection.scalar(
        u"SELECT "_s + counter + u" FROM "_s + table + u" WHERE "_s + rowId + u" = ?"_s, {row});
}

QVariantMap ReadingRows::templateOf(const core::data::Dataset &reading)
{
    QVariantMap values;
    for (int i = 0; i < reading.fieldCount(); ++i) {
        const core::data::Field &field = reading.fieldAt(i);
        if (field.kind() != core::data::Field::Kind::Data || field.name() == u"PorOdectu"_s)
            continue;
        // A null field is left out, so the later INSERT does not name its column.
        if (!field.isNull())
            values.insert(field.name(), field.value());
    }
    return values;
}

} // namespace machines::diagnostics
