#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace jobs::capacity {

// "Kontrolní procedura" of the machines of the operation types: a machine
// whose shares of its available time (OperStroje.ProcDispCasStrNaOp) add up
// to neither 0 nor 100 % is named, one line a machine in machine order.
class ShareCheck
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::ShareCheck)

public:
    // "Evid.č. M1 suma proc.podílů = 110% !!!"
    static QStringList findings(const core::db::Connection &connection);
};

} // namespace jobs::capacity
