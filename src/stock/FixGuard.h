#pragma once

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock {

// Whether another workstation is fixing a stock document now (true: this fix
// must not go on): the next number already taken by a head, or a workstation
// listed with the fixing marker. While someone is listed the waiting window is
// shown; when it closes with the list empty, the fix goes on.
class FixGuard
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmMain)

public:
    struct Hooks
    {
        // The workstations listed now (the window fills its list the same way).
        std::function<QStringList()> listFixing;
        // Shows the waiting window modally; answers whether anyone is still
        // listed when the user closed it.
        std::function<bool()> wait;
        // The consistency check of stock documents.
        std::function<void()> checkConsistency;
    };

    FixGuard(core::db::Connection &connection, core::Prompt &prompt, Hooks hooks);

    bool JePorizovanSklDokl();

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    Hooks m_hooks;
};

} // namespace stock
