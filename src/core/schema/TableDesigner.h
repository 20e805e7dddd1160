#pragma once

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/TableDef.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <vector>

namespace core::log {
class VypisLog;
}

namespace core::schema {

// Carries one table's definition and keeps the stored table equal to it:
// answers whether the table exists and matches, creates it, and restructures it
// keeping its rows.
class TableDesigner
{
    Q_DECLARE_TR_FUNCTIONS(TableDesigner)

public:
    // `schema` resolves the cascades' detail tables and must outlive the designer;
    // what a restructure cannot carry over goes to `log`.
    TableDesigner(db::Connection &connection, const TableDef &definition,
                  const std::vector<TableDef> &schema, log::VypisLog &log);

    const TableDef &definition() const { return m_definition; }

    bool tableExists() const;
    // True when the stored table was created from exactly this definition.
    // Throws SchemaError when the table does not exist.
    bool verifyStructure() const;
    // True when the definition has at least as many fields as the stored table.
    bool verifyStructureParam() const;
    // Creates the table (under `tableName`, else its own name), replacing one of
    // that name, with its auto-increment counter at 0. Throws SchemaError
    // "Chyba při vytváření tabulky." when the database refuses.
    void makeTable(const QString &tableName = {}) const;
    // Creates these tables in a database known not to have them, whose
    // catalogue exists (SchemaCatalog::ensure): only their own statements and
    // entries, sent in as few calls as the database takes. Runs inside the
    // caller's transaction; throws as makeTable does.
    static void makeMissingTables(const std::vector<const TableDesigner *> &tables);
    // Restructures the stored table to the definition in one transaction; on
    // any failure the table and its rows stay as they were and the error reaches
    // the caller. Answers false, after telling the user, when the table is in
    // use by another session.
    bool upgradeTable(Prompt &prompt) const;

    // The statements that create the table under `tableName`.
    QStringList ddl(const QString &tableName) const;

private:
    void requireTable() const;
    QStringList storedColumns() const;
    void create(const QString &tableName, bool resetCounter) const;
    // Runs the table's statements under `tableName` and answers them.
    QStringList runDdl(const QString &tableName) const;
    // Runs a creation, its failures reported as "Chyba při vytváření tabulky.".
    void creating(const std::function<void()> &creation) const;

    db::Connection &m_connection;
    const TableDef &m_definition;
    const std::vector<TableDef> &m_schema;
    log::VypisLog &m_log;
    std::unique_ptr<DdlWriter> m_writer;
};

} // namespace core::schema
