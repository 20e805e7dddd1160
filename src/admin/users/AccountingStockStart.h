#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}
namespace core::data {
class TableDataset;
}

namespace admin::users {

class StockClosingStep;

// "Start" of the accounting stock: from today's stock levels, switches stock
// keeping to monthly accounting periods, once. Refused during a stock-taking
// and while a user enters a stock document; `Param.JeUzaverka` marks the
// operation and is cleared on every way out.
class AccountingStockStart
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmParam)

public:
    // step: the stock closing's part; none while it is not built.
    AccountingStockStart(core::db::Connection &connection, core::data::TableDataset &param,
                         core::Prompt &prompt, const core::Clock &clock, StockClosingStep *step);

    // Offered while the step exists and accounting stock is not on yet.
    bool available() const;
    // True when the periods were started.
    bool run();

    // "YYYYMM" of the date's month, and of the month before.
    static QString period(QDate date);
    static QString previousPeriod(QDate date);

private:
    void setClosing(bool closing);

    core::db::Connection &m_connection;
    core::data::TableDataset &m_param;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    StockClosingStep *m_step;
};

} // namespace admin::users
