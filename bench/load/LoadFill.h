#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace loadtest {

// The plant the load test runs against, on an empty PostgreSQL database:
// the program's schema as the start-up creates it, `desktops` desktop users
// (load1 ...), `handhelds` handheld users (hand1 ..., password "Heslo",
// store S1 with 200 materials), 10,000 machines and 1,000,000
// performed-maintenance records (100 per machine).
class LoadFill
{
public:
    static void fill(core::db::Connection &connection, int desktops, int handhelds);
};

} // namespace loadtest
