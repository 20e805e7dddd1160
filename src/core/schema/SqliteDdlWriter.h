#pragma once

#include "core/schema/DdlWriter.h"

namespace core::schema {

// SQLite: sizes and ranges as CHECK constraints, defaults for an explicit NULL
// and the auto-increment counter in triggers that run after the row is written.
class SqliteDdlWriter final : public DdlWriter
{
public:
    using DdlWriter::DdlWriter;
    QStringList dropTable(const QString &tableName) const override;
    InsertForm insertForm(const TableDef &table, const QString &tableName,
                          const QStringList &columns) const override;
    bool insertReturnsStoredRow(const QSqlDatabase &db, const TableDef &table,
                                const QString &tableName) const override;

protected:
    QString rowIdColumn() const override;
    QString columnType(const FieldDef &field) const override;
    bool nativeRange(FieldType type) const override;
    QString notNullClause(const FieldDef &field) const override;
    QString nullsPlacement(const IndexKeyField &key) const override;
    QStringList triggers(const TableDef &table, const QString &tableName,
                         const std::vector<CascadePlan> &cascades) const override;

private:
    static QString nextNumber(const QString &tableName);
    // Whether the insert trigger puts the field's default in place of a NULL.
    static bool defaultedAfterInsert(const FieldDef &field);
    QString insertTrigger(const TableDef &table, const QString &tableName) const;
    QString changeTrigger(const TableDef &table, const QString &tableName) const;
};

} // namespace core::schema
