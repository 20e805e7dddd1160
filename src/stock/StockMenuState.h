#pragma once

#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace stock {

// The state of the stock menu's items for the logged user: the document
// entries by the role's right VystSklDokl (none set: off for a read-only
// user, as they are otherwise), the monthly closing by Rights.MUZ while no
// stock-taking runs and the accounting periods are kept.
struct StockMenuState
{
    // None: leave the entries as the menu rights set them.
    std::optional<bool> documentEntries;
    bool closing = false;

    static StockMenuState read(core::db::Connection &connection, int typUis, bool readOnly);
};

} // namespace stock
