#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::shell {

// The connect step, the lock check and the network test every screen uses.
class RemoteConnector
{
    Q_DECLARE_TR_FUNCTIONS(RemoteConnector)

public:
    RemoteConnector(remote::RemoteDatabase &database, core::Prompt &prompt)
        : m_database(database)
        , m_prompt(prompt)
    {
    }

    // PripojServer: connects; on failure shows IDS_7 for an unreachable network
    // (or an empty error), otherwise the error itself, and answers false.
    bool connect();
    // KontrolaZamku: true when the desktop's global lock holds a row; the
    // caller must then refuse (the lock message has been shown).
    bool lockIsSet();
    // TestWifi: the connection answers a small query.
    bool testWifi();

    bool isConnected() const;

private:
    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
};

} // namespace handheld::shell
