#pragma once

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::startup {

// The wait for a running total plan recalculation, at start and at log out
// and in again. While the mark in Param is set and its user is connected the
// user is told who runs it and waits with OK; every twentieth pass asks
// whether to go on waiting, and a user who does not may enter anyway, which
// clears the mark. A mark whose user is no longer connected is cleared at once.
class PlanRecalculationWait
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static constexpr int questionPass = 20;
    enum class Result { Free, Cancelled };

    // ownerConnected: whether the mark's user is still connected; unset, nobody is.
    PlanRecalculationWait(db::Connection &connection, Prompt &prompt,
                          std::function<bool()> ownerConnected);

    Result run();

private:
    db::Connection &m_connection;
    Prompt &m_prompt;
    std::function<bool()> m_ownerConnected;
};

} // namespace core::startup
