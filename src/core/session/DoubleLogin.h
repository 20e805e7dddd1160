#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::messaging {
class RegisteredClientList;
}

namespace core::session {

// A second login of the same user ends the first: the new copy sets
// `Uis.DoubleUIS` on the user's row and ends itself; the first copy finds the
// flag at its next timer tick, clears it, tells its user why and ends.
// Handheld sessions of the user do not count.
class DoubleLogin
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct StartupResult
    {
        bool endProgram = false;
        int loggedUsers = 0; // clients on the alias, this copy included
    };

    DoubleLogin(db::Connection &connection, Prompt &prompt);

    // The start-up's check, before this copy registers. When another desktop
    // copy of the user is registered on the alias the user is asked whether
    // to end it; this copy ends in every case. Otherwise a request left over
    // from a copy that ended before its tick is cleared.
    StartupResult startupCheck(const messaging::RegisteredClientList &clients, const QString &alias,
                               int userCode);

    // The first copy's timer job: true when this copy is to end (its user
    // has been told why).
    bool TimerDoublePrihlTimer(const QString &loginName);

private:
    void setDoubleUis(int userCode, bool value);

    db::Connection &m_connection;
    Prompt &m_prompt;
};

} // namespace core::session
