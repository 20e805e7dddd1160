#include "core/data/TableWrites.h"

#include "core/db/Connection.h"

#include <map>
#include <memory>

namespace core::data {

TableWrites &TableWrites::of(const db::Connection &connection)
{
    // Keyed by the connection's name: it names one open database in the process.
    static std::map<QString, std::unique_ptr<TableWrites>> byConnection;
    std::unique_ptr<TableWrites> &writes = byConnection[connection.name()];
    if (!writes)
        writes.reset(new TableWrites);
    return *writes;
}

} // namespace core::data
