#pragma once

#include <QtGlobal>

namespace core::db {
class Connection;
}

namespace purchasing::requests {

// "Odomknúť": a finished enquiry open again, its finish date cleared, to be
// edited and made into an order again; the link to the order made of it
// stays.
void reopenEnquiry(core::db::Connection &connection, qint64 enquiry);

} // namespace purchasing::requests
