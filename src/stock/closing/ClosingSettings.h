#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace stock::closing {

// The settings of `Param` a closing reads, as stored in the caller's
// transaction.
struct ClosingSettings
{
    QString aktUcoSkl;
    QString minUcoSkl;
    bool jeFifo = false;
    QString drPprebytek;
    QString drPmanko;

    static ClosingSettings read(const core::db::Connection &connection);
};

} // namespace stock::closing
