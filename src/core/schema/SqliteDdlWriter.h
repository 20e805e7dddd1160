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

protected:
    QString rowIdColumn() const override;
    QString columnType(const FieldDef &field) const override;
    bool nativeRange(FieldType type) const override;
    QString notNullClause(const FieldDef &field) const override;
    QString nullsPlacement(const IndexKeyField &key) const override;
    QStringList triggers(const TableDef &table, const QString &tableName,
                         const std::vector<CascadePlan> &cascades) const override;

private:
    QString insertTrigger(const TableDef &table, const QString &tableName) const;
    QString changeTrigger(const TableDef &table, const QString &tableName) const;
};

} // namespace core::schema
