#pragma once

#include "core/db/Connection.h"
#include "core/schema/TableDef.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace core::log {
class VypisLog;
}

namespace core::schema {

// Rebuilds a stored table to a new definition inside the caller's transaction:
// the rows are set aside, the table is created anew and every row is copied
// back in its insertion order, field by field by name. A value that does not
// fit its new field, and every value of a field the new definition drops, is
// written to the log; nothing is left out silently.
class TableRestructure
{
    Q_DECLARE_TR_FUNCTIONS(TableRestructure)

public:
    TableRestructure(db::Connection &connection, const TableDef &definition, log::VypisLog &log);

    // `createTable` creates the table from the new definition, replacing the old.
    void run(const std::function<void(const QString &tableName)> &createTable);

private:
    struct Column
    {
        QString name;             // as stored
        QString label;            // as defined, for the log
        const FieldDef *oldField; // in the stored definition, when known
        const FieldDef *newField; // null when the new definition drops it
    };

    QString id(const QString &name) const;
    QList<Column> columns(const std::optional<TableDef> &oldDefinition);
    bool composesWorkOrder(const std::optional<TableDef> &oldDefinition) const;
    void copyRows(const QString &source, const QList<Column> &columns, bool composeWorkOrder);
    // The values to insert for one stored row, logging what cannot be carried.
    QVariantList rowValues(const QVariantList &row, const QList<Column> &columns, int rowNumber,
                           bool composeWorkOrder, qsizetype workOrderIndex);

    db::Connection &m_connection;
    const TableDef &m_definition;
    log::VypisLog &m_log;
    bool m_hasRowId = false;
};

} // namespace core::schema
