#include "core/data/SqlRowBatch.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace core::data {

namespace {

// Values an UPDATE binds at most: each row's CASE is searched branch by
// branch, so updates stay short on either backend.
constexpr qsizetype updateValues = 900;

QStringList namesOf(const SqlRow::Values &values)
{
    QStringList names;
    for (const auto &value : values)
        names << value.first;
    return names;
}

QString rowKey(const SqlRow &row)
{
    QString key = row.table();
    for (const auto &[column, value] : row.keys())
        key += QChar(u'\x1f') + column + QChar(u'\x1e') + value.toString();
    return key;
}

// One INSERT of rows of one table: the columns any of them sets, a row's
// tuple writing DEFAULT for those it leaves out (rows given together share
// their columns where the backend takes no DEFAULT in VALUES).
void insertRows(core::db::Connection &connection, const QList<SqlRow> &rows)
{
    const core::db::Dialect &dialect = connection.dialect();
    QStringList columns;
    QHash<QString, qsizetype> position;
    for (const SqlRow &row : rows) {
        for (const auto &column : row.columns()) {
            if (!position.contains(column.first)) {
                position.insert(column.first, columns.size());
                columns << column.first;
            }
        }
    }
    QStringList tuples;
    QVariantList values;
    std::vector<const QVariant *> set(columns.size());
    for (const SqlRow &row : rows) {
        std::fill(set.begin(), set.end(), nullptr);
        for (const auto &column : row.columns())
            set[position.value(column.first)] = &column.second;
        QStringList tuple;
        for (const QVariant *value : set) {
            tuple << (value ? u"?"_s : u"DEFAULT"_s);
            if (value)
                values << *value;
        }
        tuples << u'(' + tuple.join(u", "_s) + u')';
    }
    QStringList names;
    for (const QString &column : std::as_const(columns))
        names << dialect.identifier(column);
    connection.exec(u"INSERT INTO "_s + dialect.identifier(rows.first().table()) + u" ("_s
                        + names.join(u", "_s) + u") VALUES "_s + tuples.join(u", "_s),
                    values);
}

// One UPDATE of rows with the same table and key columns: each column set to
// the value of the row whose keys match, kept in the rows that do not set it.
void updateRows(core::db::Connection &connection, const QList<SqlRow> &rows)
{
    if (rows.size() == 1) {
        rows.first().update(connection);
        return;
    }
    const core::db::Dialect &dialect = connection.dialect();
    QStringList keyMatch;
    for (const QString &key : namesOf(rows.first().keys()))
        keyMatch << dialect.identifier(key) + u" = ?"_s;
    const QString match = keyMatch.join(u" AND "_s);
    QStringList columns;
    for (const SqlRow &row : rows) {
        for (const auto &column : row.columns()) {
            if (!columns.contains(column.first))
                columns << column.first;
        }
    }
    QStringList assignments;
    QVariantList values;
    const auto keyValues = [&values](const SqlRow &row) {
        for (const auto &key : row.keys())
            values << key.second;
    };
    for (const QString &column : columns) {
        QString cases;
        for (const SqlRow &row : rows) {
            for (const auto &[name, value] : row.columns()) {
                if (name != column)
                    continue;
                cases += u" WHEN "_s + match + u" THEN ?"_s;
                keyValues(row);
                values << value;
            }
        }
        const QString id = dialect.identifier(column);
        // The ELSE gives the column's own type to the values too.
        assignments << id + u" = CASE"_s + cases + u" ELSE "_s + id + u" END"_s;
    }
    QStringList conditions;
    for (const SqlRow &row : rows) {
        conditions << u'(' + match + u')';
        keyValues(row);
    }
    connection.exec(u"UPDATE "_s + dialect.identifier(rows.first().table()) + u" SET "_s
                        + assignments.join(u", "_s) + u" WHERE "_s + conditions.join(u" OR "_s),
                    values);
}

// Cuts rows that belong in one statement into statements under the limit of
// values; weight is the values one row binds.
template<typename Weight, typename Send>
void inChunks(qsizetype maxValues, const QList<SqlRow> &rows, Weight weight, Send send)
{
    QList<SqlRow> chunk;
    qsizetype used = 0;
    for (const SqlRow &row : rows) {
        const qsizetype w = weight(row);
        if (!chunk.isEmpty() && used + w > maxValues) {
            send(chunk);
            chunk.clear();
            used = 0;
        }
        chunk << row;
        used += w;
    }
    if (!chunk.isEmpty())
        send(chunk);
}

} // namespace

void SqlRowBatch::insert(SqlRow row)
{
    m_inserts << std::move(row);
}

void SqlRowBatch::update(SqlRow row)
{
    const QString key = rowKey(row);
    if (const auto known = m_updateOf.constFind(key); known != m_updateOf.cend()) {
        SqlRow &merged = m_updates[*known];
        SqlRow::Values columns = merged.columns();
        for (const auto &[column, value] : row.columns()) {
            const auto same = std::find_if(columns.begin(), columns.end(),
                                           [&](const auto &c) { return c.first == column; });
            if (same != columns.end())
                same->second = value;
            else
                columns.append({column, value});
        }
        SqlRow replaced(row.table());
        for (const auto &[column, value] : columns)
            replaced.set(column, value);
        for (const auto &[column, value] : row.keys())
            replaced.key(column, value);
        merged = std::move(replaced);
        return;
    }
    m_updateOf.insert(key, m_updates.size());
    m_updates << std::move(row);
}

void SqlRowBatch::write(core::db::Connection &connection)
{
    // Inserts: per table in the order its first row came, a run of rows in
    // one statement, so every table's rows keep their order. Where VALUES
    // takes DEFAULT the run holds rows of any columns; elsewhere it holds rows
    // of the same columns.
    const core::db::Dialect &dialect = connection.dialect();
    const bool anyColumns = dialect.valuesTakeDefault();
    const qsizetype maxValues = dialect.boundValuesLimit();
    QStringList tables;
    for (const SqlRow &row : std::as_const(m_inserts)) {
        if (!tables.contains(row.table()))
            tables << row.table();
    }
    for (const QString &table : std::as_const(tables)) {
        QList<SqlRow> run;
        const auto flush = [&] {
            inChunks(
                maxValues, run, [](const SqlRow &row) { return row.columns().size(); },
                [&](const QList<SqlRow> &chunk) { insertRows(connection, chunk); });
            run.clear();
        };
        for (const SqlRow &row : std::as_const(m_inserts)) {
            if (row.table() != table)
                continue;
            if (!run.isEmpty() && !anyColumns
                && namesOf(run.first().columns()) != namesOf(row.columns()))
                flush();
            run << row;
        }
        flush();
    }

    // Updates: each row is written once, so their order does not matter.
    QHash<QString, QList<SqlRow>> groups;
    QStringList order;
    for (const SqlRow &row : std::as_const(m_updates)) {
        const QString group = row.table() + QChar(u'\x1f') + namesOf(row.keys()).join(u'\x1f');
        if (!groups.contains(group))
            order << group;
        groups[group] << row;
    }
    for (const QString &group : std::as_const(order)) {
        inChunks(
            updateValues, groups.value(group),
            [](const SqlRow &row) { return (row.columns().size() + 1) * (row.keys().size() + 1); },
            [&](const QList<SqlRow> &chunk) { updateRows(connection, chunk); });
    }
    m_inserts.clear();
    m_updates.clear();
    m_updateOf.clear();
}

} // namespace core::data
