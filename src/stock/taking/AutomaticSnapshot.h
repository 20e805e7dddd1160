#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock::taking {

// The automatic run: a stock-taking of the book quantities and values of
// every active stock card, ended at once ("Automatické spuštění inv.stavu",
// no counts, InvStavKc 0), in one transaction under the stock counter's lock.
// Refused while a user enters a stock document or a stock-taking is open.
class AutomaticSnapshot
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmInventura)

public:
    AutomaticSnapshot(core::db::Connection &connection, core::Prompt &prompt,
                      const core::Clock &clock);

    // True when the snapshot was written.
    bool btnAutoClick(const QString &loginName);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
};

} // namespace stock::taking
