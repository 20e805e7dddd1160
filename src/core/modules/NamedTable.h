#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

#include <memory>

namespace core::db {
class Connection;
}
namespace core::data {
class TableDataset;
}

namespace core::modules {

// A read-only table cursor whose table the caller names at run time (the grid
// filter box works on whichever code list its column reads). Naming another
// table replaces the cursor; the previous one is closed.
class NamedTable
{
public:
    NamedTable(QString name, db::Connection &connection, data::FilterCompiler compiler);
    ~NamedTable();
    NamedTable(const NamedTable &) = delete;
    NamedTable &operator=(const NamedTable &) = delete;

    // Throws DatasetError for a table the schema lacks.
    data::TableDataset &setTable(const QString &tableName);
    // Throws DatasetError while no table is named.
    data::TableDataset &get() const;

private:
    QString m_name;
    db::Connection &m_connection;
    data::FilterCompiler m_compiler;
    std::unique_ptr<data::TableDataset> m_table;
};

} // namespace core::modules
