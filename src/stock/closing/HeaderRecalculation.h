#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace stock::closing {

// The closing header of a period and its summaries per stock account
// (`SkladStavUcoU`) recalculated from the period's monthly totals.
class HeaderRecalculation
{
public:
    HeaderRecalculation(const core::db::Connection &connection, bool fifo);

    // currentAccounts: the monthly rows first take their material's current
    // stock account (the recalculation of one header).
    void run(const QString &period, bool currentAccounts);

private:
    const core::db::Connection &m_connection;
    bool m_fifo;
};

} // namespace stock::closing
