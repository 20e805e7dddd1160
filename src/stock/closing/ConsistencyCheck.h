#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock::closing {

class ClosingRun;

// The FIFO consistency check of a period: its closing states, its stock
// lines and its receipt layers gathered per material and store into
// `KSklad`, and whether every difference stays within the tolerance.
class ConsistencyCheck
{
public:
    explicit ConsistencyCheck(const core::db::Connection &connection);

    // True when no row of the period differs by more than tolerance.
    bool run(const QString &period, double tolerance, ClosingRun &run);
    // Whether a stored check row differs beyond the tolerance, as the check
    // decides; value reads a column of the row.
    static bool differs(const std::function<QVariant(const QString &)> &value, double tolerance);

private:
    const core::db::Connection &m_connection;
};

} // namespace stock::closing
