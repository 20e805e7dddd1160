#include "core/startup/DatabaseCopy.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/LaterIndexes.h"
#include "core/schema/SchemaCatalog.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace core::startup {

namespace {

const QString settingsTable = QStringLiteral("Param");

// Bound values of one multi-row insert, below both backends' limits
// (SQLite 32766, PostgreSQL 65535).
constexpr int valuesPerInsert = 30000;
constexpr int rowsPerInsert = 500;

std::runtime_error failure(const QString &text)
{
    return std::runtime_error(text.toStdString());
}

// The columns of the stored table, in the order the program defines them
// (a column of an older program's table that the program no longer knows is
// left out, one the older table lacks takes its default).
QStringList columnsOf(const db::Connection &source, const db::Connection &target,
                      const schema::TableDef &table)
{
    const auto recordOf = [&table](const db::Connection &connection) {
        return connection
            .exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0")
                      .arg(connection.dialect().identifier(table.name)))
            .record();
    };
    const QSqlRecord stored = recordOf(source);
    const QSqlRecord made = recordOf(target);
    const auto has = [](const QSqlRecord &record, const QString &name) {
        for (int i = 0; i < record.count(); ++i)
            if (record.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // The insertion order is kept by inserting in it; the new rows number it
    // themselves.
    QStringList columns;
    for (const schema::FieldDef &field : table.fields)
        if (has(stored, field.name) && has(made, field.name))
            columns.append(field.name);
    return columns;
}

} // namespace

DatabaseCopy::DatabaseCopy(db::Connection &source, db::Connection &target)
    : m_source(source)
    , m_target(target)
{
}

qint64 DatabaseCopy::rowCount(const db::Connection &connection, const QString &table) const
{
    return connection
        .scalar(
            QStringLiteral("SELECT COUNT(*) FROM %1").arg(connection.dialect().identifier(table)))
        .toLongLong();
}

void DatabaseCopy::refuseTargetWithData() const
{
    const QStringList tables = m_target.tableNames();
    for (const QString &table : tables) {
        // The schema engine's own tables describe empty tables too.
        if (table.compare(schema::sqlnames::catalogue, Qt::CaseInsensitive) == 0
            || table.compare(schema::sqlnames::counters, Qt::CaseInsensitive) == 0)
            continue;
        if (rowCount(m_target, table) > 0)
            throw failure(tr("Cílová databáze již obsahuje data (tabulka %1). Data lze kopírovat "
                             "jen do prázdné databáze.")
                              .arg(table));
    }
}

void DatabaseCopy::refuseIncompleteSource() const
{
    if (!m_source.tableExists(settingsTable)
        || m_source.scalar(QStringLiteral("SELECT 1 FROM Param WHERE Verze IS NOT NULL")).isNull())
        throw failure(tr("Zdrojová databáze není úplnou databází programu Velmaris."));
}

void DatabaseCopy::copyTables(const Progress &progress)
{
    // What the making of the schema wrote (the settings row, say) goes first,
    // all at once: emptied one by one, an owner table's cascade would take
    // the rows of a detail table copied before it.
    {
        db::SaveScope empty(m_target);
        for (const schema::TableDef &table : schema::allTables())
            if (m_target.tableExists(table.name))
                m_target.exec(QStringLiteral("DELETE FROM %1")
                                  .arg(m_target.dialect().identifier(table.name)));
        empty.commit();
    }
    for (const schema::TableDef &table : schema::allTables()) {
        if (!m_source.tableExists(table.name))
            continue;
        if (!m_target.tableExists(table.name))
            throw failure(tr("Cílová databáze nemá tabulku %1.").arg(table.name));
        const qint64 rows = copyTable(table.name);
        if (progress)
            progress(table.name, rows);
    }
    // Made over the copied rows before anybody works on them.
    schema::LaterIndexes(m_target, schema::allTables()).makeMissing();
}

qint64 DatabaseCopy::copyTable(const QString &tableName)
{
    const schema::TableDef &table = *schema::findTable(tableName);
    const QStringList columns = columnsOf(m_source, m_target, table);
    if (columns.isEmpty())
        throw failure(
            tr("Tabulka %1 nemá ve zdrojové databázi žádné pole programu.").arg(tableName));
    QStringList sourceNames;
    QStringList targetNames;
    for (const QString &column : columns) {
        sourceNames.append(m_source.dialect().identifier(column));
        targetNames.append(m_target.dialect().identifier(column));
    }
    const QString row = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
    const int perInsert =
        std::max(1, std::min(rowsPerInsert, valuesPerInsert / int(columns.size())));
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                             .arg(m_target.dialect().identifier(tableName), targetNames.join(u','));

    db::SaveScope scope(m_target);
    const std::unique_ptr<db::ResultRows> rows =
        m_source.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(sourceNames.join(u','), m_source.dialect().identifier(tableName),
                                 schema::sqlnames::rowId));
    QVariantList values;
    int pending = 0;
    qint64 copied = 0;
    const auto flush = [&] {
        if (pending == 0)
            return;
        QStringList marks(pending, row);
        m_target.exec(head + marks.join(u','), values);
        values.clear();
        copied += pending;
        pending = 0;
    };
    while (rows->next()) {
        for (int column = 0; column < columns.size(); ++column)
            values.append(rows->value(column));
        if (++pending == perInsert)
            flush();
    }
    flush();

    // The counter may stand above the highest value left (rows deleted).
    if (table.autoIncField()) {
        if (const std::optional<qint64> counter =
                schema::SchemaCatalog(m_source).counter(tableName))
            schema::SchemaCatalog(m_target).setCounter(tableName, *counter);
    }
    scope.commit();
    return copied;
}

QStringList DatabaseCopy::differingCounts() const
{
    QStringList differing;
    for (const schema::TableDef &table : schema::allTables()) {
        if (!m_source.tableExists(table.name))
            continue;
        const qint64 source = rowCount(m_source, table.name);
        const qint64 target =
            m_target.tableExists(table.name) ? rowCount(m_target, table.name) : -1;
        if (source != target)
            differing.append(QStringLiteral("%1: %2 / %3").arg(table.name).arg(source).arg(target));
    }
    return differing;
}

} // namespace core::startup
