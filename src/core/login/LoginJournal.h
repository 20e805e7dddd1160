#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace core::login {

// The login journal of the report entry (`Param.ZapisLogin`): the user's
// newest `Login` row, while he has not logged out, gets a line per step of
// the entry and the mark that he wrote a report. One journal serves one
// step or save: the row is found once, on its first use.
class LoginJournal
{
public:
    LoginJournal(core::db::Connection &connection, const core::Clock &clock, int kodUis);

    // Appends the date and time, the step's text, the report number and LF.
    void append(const QString &step, const QString &reportNumber);
    // The user wrote a report in this session (Login.Hlaseni).
    void markReport();

private:
    bool enabled() const;
    // The row and the note of the newest login not yet logged out.
    std::optional<std::pair<QVariant, QString>> openLogin() const;
    // What openLogin() found, once asked; its note as this journal left it.
    const std::optional<std::pair<QVariant, QString>> &foundLogin();

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    int m_kodUis;
    std::optional<std::optional<std::pair<QVariant, QString>>> m_found;
};

} // namespace core::login
