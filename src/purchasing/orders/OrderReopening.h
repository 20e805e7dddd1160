#pragma once

#include <QtGlobal>

namespace core::db {
class Connection;
}

namespace purchasing::orders {

// "Odomknúť": a finished order open again, its finish date cleared. An
// order that is gone is left alone.
void reopenOrder(const core::db::Connection &connection, qint64 order);

} // namespace purchasing::orders
