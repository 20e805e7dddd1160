#pragma once

#include <functional>

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// "Naplnění prvního příjmu": every material's DatPocPrij, the movement date
// of its receipt line with the lowest document number, empty without a
// receipt. A statement per batch of materials, so the progress moves and a
// stop comes between batches; one transaction, rolled back whole on a stop.
class FirstReceipt
{
public:
    using Progress = std::function<bool(int percent)>;

    explicit FirstReceipt(core::db::Connection &connection);
    // False when progress said stop (nothing is then changed).
    bool run(const Progress &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
