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

namespace shell {

// The gates in front of service actions.
class ServiceGates
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    ServiceGates(core::db::Connection &connection, core::Prompt &prompt, const core::Clock &clock);

    void setUser(int kodUis) { m_kodUis = kodUis; }

    // Asks before a service action that may change data irreversibly; on Yes,
    // and when logins are recorded, notes the action in the user's open login
    // record. odkud names the action.
    bool ServisniProcedura(const QString &odkud);

    // The service-code dialog; plugged in by the user administration. Without
    // it no service action is let through.
    std::function<bool()> serviceCodeDialog;
    bool PrgServis() const { return serviceCodeDialog && serviceCodeDialog(); }

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    int m_kodUis = 0;
};

} // namespace shell
