#pragma once

#include <QString>

namespace core::db {

class Connection;

// The server's committed state as text, where the dialect tells it: two equal
// answers mean that no transaction wrote anywhere on the server in between.
// Empty where it cannot be told, and inside this connection's own
// transaction, whose writes leave the committed state as it was.
QString committedState(const Connection &connection);

} // namespace core::db
