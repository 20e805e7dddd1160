#pragma once

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::performed {

// The post of a PM card being finished, inside the caller's transaction: the
// machine's row is locked first, so two workstations finishing cards of one
// machine take turns, and a number another card of the machine took since
// the card was numbered is replaced by the machine's next one.
void postFinishedCard(core::db::Connection &connection, core::data::Dataset &card);

} // namespace maintenance::performed
