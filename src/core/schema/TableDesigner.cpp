/*
 * Compares a stored table with its definition, creates it and rebuilds it. Creation records the
 * definition text and the DDL in the catalogue, and verifyStructure later computes both again and
 * compares them, so the two sides must build these texts the same way. upgradeTable opens the
 * transaction, takes the lock and hands create() to TableRestructure, which calls it once the rows
 * are set aside.
 */
#include "core/schema/TableDesigner.h"

#include "core/db/SaveScope.h"
#include "core/db/Transaction.h"
#include "core/schema/DefinitionText.h"
#include "core/schema/LaterIndexes.h"
#include "core/schema/SchemaCatalog.h"
#include "core/schema/SchemaError.h"
#include "core/schema/SqlNames.h"
#include "core/schema/TableRestructure.h"

#include <QSqlRecord>

#include <optional>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

QString creationFailedText()
{
    return TableDesigner::tr("Chyba při vytváření tabulky.");
}

QString inUseText()
{
    return TableDesigner::tr(
        "Nepodařilo se opravit strukturu tabulky, pravděpodobně je nyní používána.");
}

// These kinds mean another session holds the table; upgradeTable reports them to the user and
// rethrows the rest.
bool isLockFailure(const db::DbError &error)
{
    using Kind = db::DbError::Kind;
    return error.kind() == Kind::TableLocked || error.kind() == Kind::RecordLocked
        || error.kind() == Kind::LockFailed;
}

} // namespace

// The connection, definition and log are kept by reference too, so they must outlive the designer.
TableDesigner::TableDesigner(db::Connection &connection, const TableDef &definition,
                             const std::vector<TableDef> &schema, log::VypisLog &log)
    : m_connection(connection)
    , m_definition(definition)
    , m_schema(schema)
    , m_log(log)
    , m_writer(DdlWriter::create(connection.backend()))
{
}

bool TableDesigner::tableExists() const
{
    return m_connection.tableExists(m_definition.name);
}

void TableDesigner::requireTable() const
{
    if (!tableExists())
        throw SchemaError(u"The table does not exist"_s, m_definition.name);
}

QStringList TableDesigner::storedColumns() const
{
    // The condition is never true, so no rows are read, yet the result still describes the columns
    // in their stored order.
    QSqlQuery query =
        m_connection.exec(u"SELECT * FROM %1 WHERE 1 = 0"_s.arg(m_writer->id(m_definition.name)));
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns.append(record.fieldName(i).toLower());
    return columns;
}

QStringList TableDesigner::ddl(const QString &tableName) const
{
    return m_writer->createTable(m_definition, tableName, m_schema);
}

// The catalogue shows what the table was created from, and the column list shows what is there
// now, which catches a table altered behind the catalogue's back. Since the DDL text is compared
// as well, a change in what the writer generates makes existing tables count as different even
// when their definitions did not change.
bool TableDesigner::verifyStructure() const
{
    requireTable();
    const auto entry = SchemaCatalog(m_connection).entry(m_definition.name);
    if (!entry || entry->definition != definitionText(m_definition)
        || entry->ddl != ddl(m_definition.name).join(u";\n"_s)) {
        return false;
    }
    // The hidden column is expected first, and the order of the fields counts.
    QStringList expected{sqlnames::rowId};
    for (const FieldDef &field : m_definition.fields)
        expected.append(field.name.toLower());
    return storedColumns() == expected;
}

bool TableDesigner::verifyStructureParam() const
{
    requireTable();
    const QStringList stored = storedColumns();
    const auto hidden = stored.count(sqlnames::rowId);
    // Only numbers are compared, not names: row_seq and five stored fields against a definition of
    // five gives 5 >= 6 - 1, true; a definition of four gives false.
    return qsizetype(m_definition.fields.size()) >= stored.size() - hidden;
}

QStringList TableDesigner::runDdl(const QString &tableName) const
{
    const QStringList statements = ddl(tableName);
    for (const QString &statement : statements)
        m_connection.exec(statement);
    return statements;
}

// Opens no transaction of its own; makeTable and upgradeTable each call it inside one, so that the
// drop, the new table and its catalogue entry stand or fall together.
void TableDesigner::create(const QString &tableName, bool resetCounter) const
{
    SchemaCatalog catalogue(m_connection);
    catalogue.ensure();
    for (const QString &statement : m_writer->dropTable(tableName))
        m_connection.exec(statement);
    const QStringList statements = runDdl(tableName);
    // A restructure passes resetCounter as false, so a counter that stands at 120 stays there and
    // used numbers are not given out again; a missing counter still starts at 0.
    if (!m_definition.autoIncField())
        catalogue.removeCounter(tableName);
    else if (resetCounter || !catalogue.counter(tableName))
        catalogue.setCounter(tableName, 0);
    catalogue.store(tableName, {definitionText(m_definition), statements.join(u";\n"_s)});
}

// Puts the general text first and keeps the cause as detail. A SchemaError from inside is wrapped
// in the same way; exceptions of other types pass through unchanged.
void TableDesigner::creating(const std::function<void()> &creation) const
{
    try {
        creation();
    } catch (const db::DbError &error) {
        throw SchemaError(creationFailedText(), error.serverText());
    } catch (const SchemaError &error) {
        throw SchemaError(creationFailedText(), error.text() + u' ' + error.detail());
    }
}

void TableDesigner::makeTable(const QString &tableName) const
{
    const QString name = tableName.isEmpty() ? m_definition.name : tableName;
    creating([&] {
        db::SaveScope transaction(m_connection);
        create(name, true);
        // Reached only when every statement went through.
        transaction.commit();
    });
}

void TableDesigner::makeMissingTables(const std::vector<const TableDesigner *> &tables)
{
    if (tables.empty())
        return;
    // The first designer's connection and writer serve the whole list, so all the tables must
    // belong to the same connection.
    const TableDesigner &first = *tables.front();
    first.creating([&] {
        QStringList statements;
        // What each table's DDL makes first when missing (the server's one
        // row sequence) is sent once: again it is a statement and a notice
        // of the server's for nothing.
        const QStringList before = first.m_writer->beforeTable();
        QStringList sentBefore;
        std::vector<std::pair<QString, SchemaCatalog::Entry>> entries;
        QStringList counted;
        for (const TableDesigner *table : tables) {
            const QString &name = table->m_definition.name;
            const QStringList own = table->ddl(name);
            // The catalogue keeps the whole DDL; the indexes LaterIndexes
            // makes afterwards are not sent now.
            for (const QString &statement : own) {
                if (LaterIndexes::isLater(*first.m_writer, statement))
                    continue;
                if (before.contains(statement)) {
                    if (sentBefore.contains(statement))
                        continue;
                    sentBefore.append(statement);
                }
                statements.append(statement);
            }
            // The entry takes the full list, including statements skipped above, because
            // verifyStructure compares it with the full DDL.
            entries.emplace_back(
                name,
                SchemaCatalog::Entry{definitionText(table->m_definition), own.join(u";\n"_s)});
            if (table->m_definition.autoIncField())
                counted.append(name);
        }
        for (const QString &call : first.m_writer->calls(statements))
            first.m_connection.exec(call);
        SchemaCatalog(first.m_connection).storeNew(entries, counted);
    });
}

bool TableDesigner::upgradeTable(Prompt &prompt) const
{
    requireTable();
    // Held in an optional so that a failure to begin is caught below, while the transaction itself
    // outlives the try block.
    std::optional<db::Transaction> transaction;
    try {
        transaction.emplace(m_connection);
        // An empty text means the dialect has no such statement, and nothing is sent.
        if (const QString lock =
                m_connection.dialect().lockTableSql(m_writer->id(m_definition.name));
            !lock.isEmpty()) {
            m_connection.exec(lock);
        }
    } catch (const db::DbError &error) {
        if (!isLockFailure(error))
            throw;
        prompt.message(inUseText() + u'[' + m_definition.name + u']');
        return false;
    }
    TableRestructure restructure(m_connection, m_definition, m_log);
    // An exception from here on leaves the function before the commit.
    restructure.run([this](const QString &tableName) { create(tableName, false); });
    transaction->commit();
    return true;
}

} // namespace core::schema
