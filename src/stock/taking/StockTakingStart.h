#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock::taking {

// START of a stock-taking: with accounting periods the period check, the
// preliminary closing and the running stock recalculated; the questions;
// then in one transaction, under the lock of the stock document counter, the
// check that nobody enters a document, the header and one row per active
// stock card (or location), and Param.JeInventura. A refusal or a failure
// leaves nothing written.
class StockTakingStart
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmInventura)

public:
    struct Hooks
    {
        // The preliminary closing of the current period, silent; false when
        // it did not complete.
        std::function<bool()> preliminaryClosing;
        // The running stock levels recalculated from the period, silent.
        std::function<void()> recalculateStock;
    };

    StockTakingStart(core::db::Connection &connection, core::Prompt &prompt,
                     const core::Clock &clock, Hooks hooks);

    // Told once the transaction is open (tests make the rows fail).
    void setWriteHook(std::function<void()> hook) { m_writeHook = std::move(hook); }

    // True when the stock-taking was started.
    bool btnStartClick(const QString &loginName);
    int startedNumber() const { return m_porInv; }

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    Hooks m_hooks;
    std::function<void()> m_writeHook;
    int m_porInv = 0;
};

} // namespace stock::taking
