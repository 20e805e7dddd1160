/*
 * Small SQL helpers shared by the norm code. Reads turn each result row into a map keyed by
 * lower-cased column name, and at lowers the name it is asked for in the same way, so the two must
 * stay in step. Inserts go through boundWrite. Table names, field names and conditions become part
 * of the statement text; only the values are bound. None of the helpers opens a transaction, so
 * callers that write several rows hold their own SaveScope.
 */
#include "jobs/norms/NormRecords.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/TableDef.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace jobs::norms {

// Loads the whole result before returning, so callers can insert into the same tables while they
// loop over the rows. An alias is a key like any column: AS {Planned} is stored under "planned".
std::vector<QVariantMap> readRows(core::db::Connection &connection, const QString &sql,
                                  const QVariantList &values)
{
    QSqlQuery query = connection.exec(core::db::quotedSql(connection, sql), values);
    // The names once; a record per row would copy every field's description.
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i).toLower());
    std::vector<QVariantMap> rows;
    while (query.next()) {
        QVariantMap row;
        for (int i = 0; i < names.size(); ++i)
            row.insert(names.at(i), query.value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<QVariantMap> readTable(core::db::Connection &connection,
                                   const core::schema::TableDef &table, const QString &tail,
                                   const QVariantList &values)
{
    // Both lists follow the order of table.fields, which is why the value at position i belongs to
    // the name at position i below.
    QStringList names;
    QStringList columns;
    for (const core::schema::FieldDef &field : table.fields) {
        names.append(field.name.toLower());
        columns.append(u'{' + field.name + u'}');
    }
    const std::unique_ptr<core::db::ResultRows> found =
        connection.select(core::db::quotedSql(connection,
                                              u"SELECT "_s + columns.join(u", "_s) + u" FROM {"_s
                                                  + table.name + u"} "_s + tail),
                          values);
    std::vector<QVariantMap> rows;
    while (found->next()) {
        QVariantMap row;
        for (int i = 0; i < names.size(); ++i)
            row.insert(names.at(i), found->value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A field the row does not hold gives an invalid QVariant, which callers then read as 0, false or
// an empty string. A misspelt name therefore raises no error.
QVariant at(const QVariantMap &row, const QString &field)
{
    // The few names the rules ask for, lowered once rather than at every
    // value read.
    thread_local QHash<QString, QString> lowered;
    // A name is lowered at its first use in a thread and found again from then on: "TypZak" leads
    // to the key "typzak".
    auto name = lowered.constFind(field);
    if (name == lowered.cend())
        name = lowered.insert(field, field.toLower());
    return row.value(*name);
}

// Columns, marks and values grow together in one pass, so the n-th question mark always binds the
// value of the n-th column.
void insertInto(core::db::Connection &connection, const QString &table,
                const QList<std::pair<QString, QVariant>> &values)
{
    QStringList columns;
    QStringList marks;
    QVariantList bound;
    for (const auto &[field, value] : values) {
        columns.append(u'{' + field + u'}');
        marks.append(u"?"_s);
        bound.append(value);
    }
    core::data::boundWrite(connection, table,
                           u"INSERT INTO {"_s + table + u"} ("_s + columns.join(u", "_s)
                               + u") VALUES ("_s + marks.join(u", "_s) + u')',
                           bound);
}

// Quantities are taken over as they stand in the job, not divided by its pieces.
void copyMaterialIntoNorm(core::db::Connection &connection, const QVariant &job,
                          const QVariant &drawing, const QString &norm)
{
    for (const QVariantMap &material : readRows(
             connection,
             u"SELECT * FROM {ZakMat} WHERE {CisZak} = ? AND {CisVykres} = ? ORDER BY {KodMat}"_s,
             {job, drawing}))
        insertInto(connection, u"TypyZakMat"_s,
                   {{u"TypZak"_s, norm},
                    {u"CisVykres"_s, drawing},
                    {u"KodMat"_s, at(material, u"KodMat"_s)},
                    {u"Mnozstvi"_s, at(material, u"Mnozstvi"_s)},
                    {u"Jakost"_s, at(material, u"Jakost"_s)},
                    {u"Rozmer"_s, at(material, u"Rozmer"_s)}});
}

// The condition is required, as its text always follows WHERE.
int countOf(core::db::Connection &connection, const QString &table, const QString &where,
            const QVariantList &values)
{
    return connection
        .scalar(core::db::quotedSql(connection,
                                    u"SELECT COUNT(*) FROM {"_s + table + u"} WHERE "_s + where),
                values)
        .toInt();
}

} // namespace jobs::norms
