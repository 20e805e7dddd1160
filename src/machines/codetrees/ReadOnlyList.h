#pragma once

#include <QString>

#include <memory>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace machines::codetrees {

// A picker's own read-only cursor on a table in an index's order, limited to
// the rows whose field holds the value (a bound value; an empty value: every
// row), opened.
std::unique_ptr<core::data::TableDataset> readOnlyList(core::db::Connection &connection,
                                                       const QString &table, const QString &name,
                                                       const QString &index, const QString &field,
                                                       const QString &value);

} // namespace machines::codetrees
