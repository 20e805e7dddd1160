#pragma once

#include "core/schema/DdlWriter.h"

namespace core::schema {

// PostgreSQL: native sizes where the types have them, CHECK constraints for the
// unsigned and one-byte ranges, and PL/pgSQL triggers for defaults on an
// explicit NULL, the auto-increment counter and the cascades.
class PostgresDdlWriter final : public DdlWriter
{
public:
    using DdlWriter::DdlWriter;
    QStringList dropTable(const QString &tableName) const override;
    QStringList calls(const QStringList &statements) const override;
    bool makesPlainIndexesLater() const override { return true; }
    QStringList beforeTable() const override;

protected:
    QString rowIdColumn() const override;
    QString columnType(const FieldDef &field) const override;
    bool nativeRange(FieldType type) const override;
    QString notNullClause(const FieldDef &field) const override;
    QString nullsPlacement(const IndexKeyField &key) const override;
    QStringList triggers(const TableDef &table, const QString &tableName,
                         const std::vector<CascadePlan> &cascades) const override;

private:
    QStringList function(const QString &tableName, const QString &suffix, const QString &timing,
                         const QStringList &body, const QString &result) const;
    QStringList beforeInsert(const TableDef &table, const QString &tableName) const;
};

} // namespace core::schema
