#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace core::db {
class Connection;
}

namespace machines::deployment {

// "Naplnit MinTypPrestavby": from a start day on, every deployment row takes
// its product's current changeover type, the type of the same tool's nearest
// earlier deployment that has one (rows before the start day count as they
// stand) and whether the two differ. Rows of one tool are ordered by day,
// then order within the day (an empty order first), then by the rest of the
// key; rows without a tool are one group of their own. The whole run is one
// transaction, and only rows that change are written.
class ChangeoverTypes
{
public:
    explicit ChangeoverTypes(core::db::Connection &connection);

    // Reports the share done, 0 to 100, after each row of the run. The
    // number of rows written.
    int recalculate(QDate from, const std::function<void(int)> &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace machines::deployment
