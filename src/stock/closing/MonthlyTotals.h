#pragma once

#include "core/services/Money.h"

#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace stock::closing {

class ClosingRun;
struct ClosingSettings;

// The company-wide monthly totals of a period (`SkladSmStavUco`) summed from
// its stock lines, and the period's average price; without FIFO the average
// price is written back into the period's issue and transfer lines, their
// documents' sums and the maintenance material they issued. Rebuilt whole by
// every run, so a second run gives the same rows.
class MonthlyTotals
{
public:
    explicit MonthlyTotals(const core::db::Connection &connection);

    // Four steps of the run (three with FIFO).
    void run(const ClosingSettings &settings, ClosingRun &run);

    // The average price of an opening state and the period's receipts less
    // the cancellations of earlier issues; `kept` while no quantity is left.
    static core::services::Money averagePrice(double pocStav, core::services::Money pocStavKc,
                                              double prijem, core::services::Money prijemKc,
                                              double storVydMi, core::services::Money storVydMiKc,
                                              core::services::Money kept);

private:
    void writePrices(const QString &period, ClosingRun &run);

    const core::db::Connection &m_connection;
};

} // namespace stock::closing
