/*
 * Finds the plain indexes the database lacks by generating each stored table's DDL again and
 * comparing index names with those the server reports. Only names are compared, so an index that
 * exists under the expected name counts as made, whatever its columns. Nothing is remembered
 * between calls; the database itself tells what is left to do.
 */
#include "core/schema/LaterIndexes.h"

#include "core/db/Connection.h"
#include "core/db/PostgresDialect.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/schema/DdlWriter.h"

#include <QSet>

#include <memory>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

const QString indexHead = u"CREATE INDEX "_s;

// "CREATE INDEX name ON ..." names its index second.
QString indexName(const QString &statement)
{
    // "CREATE INDEX a_b ON t" loses its 13-character head and gives "a_b"; a name must hold no
    // space.
    return statement.sliced(indexHead.size()).section(u' ', 0, 0);
}

} // namespace

LaterIndexes::LaterIndexes(db::Connection &connection, const std::vector<TableDef> &schema)
    : m_connection(connection)
    , m_schema(schema)
{
}

bool LaterIndexes::isLater(const DdlWriter &writer, const QString &statement)
{
    // The head ends in a space right after INDEX, so "CREATE UNIQUE INDEX" does not match and
    // stays with its table.
    return writer.makesPlainIndexesLater() && statement.startsWith(indexHead);
}

QStringList LaterIndexes::missing() const
{
    const std::unique_ptr<DdlWriter> writer = DdlWriter::create(m_connection.backend());
    if (!writer->makesPlainIndexesLater())
        return {};
    QSet<QString> existing;
    for (const std::unique_ptr<db::ResultRows> rows =
             m_connection.select(db::PostgresDialect::indexNamesSql());
         rows->next();)
        existing.insert(rows->value(0).toString());
    const QStringList stored = m_connection.tableNames();
    QStringList statements;
    for (const TableDef &table : m_schema) {
        // A table not created yet is passed over, as its index would have nothing to stand on.
        if (!stored.contains(table.name, Qt::CaseInsensitive))
            continue;
        for (const QString &statement : writer->createTable(table, table.name, m_schema))
            if (isLater(*writer, statement) && !existing.contains(indexName(statement)))
                // Another workstation's pass may make it meanwhile.
                statements.append(u"CREATE INDEX IF NOT EXISTS "_s
                                  + statement.sliced(indexHead.size()));
    }
    return statements;
}

qsizetype LaterIndexes::makeMissing(qsizetype perTransaction) const
{
    const QStringList statements = missing();
    const std::unique_ptr<DdlWriter> writer = DdlWriter::create(m_connection.backend());
    // With 120 statements and 50 per transaction the batches are 50, 50 and 20, and a failure
    // loses only the current one. perTransaction must be positive, since the loop advances by it.
    for (qsizetype first = 0; first < statements.size(); first += perTransaction) {
        db::Transaction batch(m_connection);
        for (const QString &call : writer->calls(statements.mid(first, perTransaction)))
            m_connection.exec(call);
        batch.commit();
    }
    return statements.size();
}

} // namespace core::schema
