#pragma once

#include "core/data/DataContext.h"

#include <QString>

#include <memory>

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
    NamedTable(QString name, const data::DataContext &context);
    ~NamedTable();
    NamedTable(const NamedTable &) = delete;
    NamedTable &operator=(const NamedTable &) = delete;

    // Throws DatasetError for a table the schema lacks.
    data::TableDataset &setTable(const QString &tableName);
    // Throws DatasetError while no table is named.
    data::TableDataset &get() const;

private:
    QString m_name;
    const data::DataContext &m_context;
    std::unique_ptr<data::TableDataset> m_table;
};

} // namespace core::modules
