#pragma once

#include "core/db/Dialect.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/SqlNames.h"
#include "core/schema/TableDef.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace core::schema {

// Writes the DDL that makes a table behave as its definition says, on one
// backend: types with their sizes and ranges, required fields, defaults with
// their modes, the auto-increment counter, indices with direction, nulls
// placement and collation, and the cascades into detail tables. Where the
// backend has no native form, a trigger does the job.
class DdlWriter
{
public:
    explicit DdlWriter(const db::Dialect &dialect)
        : m_dialect(dialect)
    {
    }
    virtual ~DdlWriter() = default;

    static std::unique_ptr<DdlWriter> create(db::Backend backend);

    // A table or field name, quoted for this backend.
    QString id(const QString &name) const { return m_dialect.identifier(name); }

    // Statements creating `tableName` from `table`; `schema` resolves the
    // detail tables of the cascades.
    QStringList createTable(const TableDef &table, const QString &tableName,
                            const std::vector<TableDef> &schema) const;

    // Statements removing `tableName` with everything createTable added to it.
    virtual QStringList dropTable(const QString &tableName) const = 0;

    // The statements as the database is given them, one call each: joined
    // into scripts where the server runs a script in one round trip (a new
    // database's hundreds of tables then cost the server's work alone).
    virtual QStringList calls(const QStringList &statements) const { return statements; }

    // Whether a new database's indexes that are no constraint are made after
    // the first login, on a connection of their own, instead of with the
    // tables: a server makes each about as slowly as a small table.
    virtual bool makesPlainIndexesLater() const { return false; }

    // The SQL literal of a field's default value (NULL when it has none).
    QString defaultLiteral(const FieldDef &field) const;

    // What a table's row number column needs made before the table, once per
    // database; each table's statements begin with it.
    virtual QStringList beforeTable() const { return {}; }

protected:
    virtual QString rowIdColumn() const = 0;
    virtual QString columnType(const FieldDef &field) const = 0;
    // Whether the column type itself keeps values inside the field's range.
    virtual bool nativeRange(FieldType type) const = 0;
    virtual QString notNullClause(const FieldDef &field) const = 0;
    // Where the index puts nulls, when the backend's indices can say so.
    virtual QString nullsPlacement(const IndexKeyField &key) const = 0;
    virtual QStringList triggers(const TableDef &table, const QString &tableName,
                                 const std::vector<CascadePlan> &cascades) const = 0;

    // Defaults a trigger must fill in because the backend's DEFAULT covers only
    // an omitted column, never an explicit NULL.
    static bool appliesDefault(const FieldDef &field);
    static QString quoted(const QString &text);
    // "a = OLD.x COLLATE c AND ..." matching detail rows against the owner's values.
    QString matchCondition(const CascadePlan &plan, const QString &row) const;
    // Conditions keeping detail rows another owner still holds.
    QString sharedGuard(const CascadePlan &plan, const QString &row) const;

private:
    const db::Dialect &m_dialect;

    QString columnDefinition(const FieldDef &field) const;
    // The key list of an index as this backend's CREATE INDEX writes it:
    // equal texts make the same B-tree.
    QString indexKeys(const TableDef &table, const IndexDef &index) const;
    QStringList indexStatements(const TableDef &table, const QString &tableName) const;
};

// The range of the integer types; empty for the others.
std::optional<std::pair<qint64, qint64>> integerRange(FieldType type);

// Ten-thousandths of a money default written as decimal text or a number.
qint64 currencyUnits(const QVariant &value);

} // namespace core::schema
