#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace jobs::capacity {

// "Uzávěrka Uco": the open job period Param.ZakUco ("yyyymm") may be closed
// when no work report of it or before it belongs to an unfinished operation
// and no unfinished job is due in it or before it (a job without a due date
// counts as due long ago). The closing itself is the capacity planning run
// with the closing flag (CapacityPlanning), which checks again inside its
// transaction and moves the period on.
class PeriodClosing
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::PeriodClosing)

public:
    // "Chcete uzavřít Uco 202405 ?"
    static QString question(const QString &period);
    // The warning refusing the closing of the period, else empty.
    static QString refusal(const core::db::Connection &connection, const QString &period);
    // The steps before the planning: the question, then the refusals (as
    // warnings). True when the closing run of the planning may follow.
    static bool mayClose(const core::db::Connection &connection, core::Prompt &prompt);
    // The month after a "yyyymm" period ("202412" → "202501"); a month
    // outside 1 to 12 stays.
    static QString nextPeriod(const QString &period);
};

} // namespace jobs::capacity
