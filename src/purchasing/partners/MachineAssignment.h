#pragma once

#include <QStringList>

namespace core::db {
class Connection;
}

namespace purchasing::partners {

// The machines a partner serves (StrojePartneri): every machine of a list
// assigned at once, in one transaction, a machine already assigned skipped.
class MachineAssignment
{
public:
    explicit MachineAssignment(core::db::Connection &connection);

    // Answers the pairs added.
    int assignAll(int partner, const QStringList &machines);

private:
    core::db::Connection &m_connection;
};

} // namespace purchasing::partners
