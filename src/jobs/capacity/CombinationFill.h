#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}

namespace jobs::capacity {

// "Naplnit": for every operation type, each worker allowed for it (ZakOpPrac)
// on each of its machines (OperStroje) gets a combination in ZakOpPracStr
// unless he has one; new combinations are not valid until ticked. Existing
// combinations stay as they are, so a second run adds nothing. One
// transaction: a failure adds none.
class CombinationFill
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::CombinationFill)

public:
    static QString question();
    // The number of combinations made.
    static int fill(core::db::Connection &connection);
};

} // namespace jobs::capacity
