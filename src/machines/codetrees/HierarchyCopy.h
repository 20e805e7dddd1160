#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace machines::codetrees {

// Copies the location hierarchy into the machine tree: each machine standing
// in a location takes as its tree parent the first machine (in location
// order) standing in the parent location. A parent location without a
// machine is logged (the root "X" excepted) and its child's machines keep
// their parents. One transaction: a failure changes no machine.
class HierarchyCopy
{
    Q_DECLARE_TR_FUNCTIONS(machines::codetrees::HierarchyCopy)

public:
    struct Result
    {
        int moved = 0;   // machines given a new parent
        QStringList log; // one line per parent location without a machine
    };

    explicit HierarchyCopy(core::db::Connection &connection);
    // progress(done, total) per location row.
    Result run(const std::function<void(int, int)> &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace machines::codetrees
