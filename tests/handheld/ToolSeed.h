#pragma once

namespace core::db {
class Connection;
}

namespace handheldtest {

// Tools T1 (in store, moved 1 March 2024 8:15, last movement 41), T2 (never
// moved) and T3 (already in production), and the movement kinds.
void seedTools(core::db::Connection &c);

} // namespace handheldtest
