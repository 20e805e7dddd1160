#pragma once

#include <QString>

#include <memory>

namespace core::data {
struct DataContext;
class TableDataset;
} // namespace core::data

namespace jobs::capacity {

// A screen's own cursor over a table of the schema, in the order of an index.
std::unique_ptr<core::data::TableDataset> viewCursor(const core::data::DataContext &context,
                                                     const QString &table, const QString &name,
                                                     const QString &index);

} // namespace jobs::capacity
