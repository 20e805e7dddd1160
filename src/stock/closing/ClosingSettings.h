#pragma once

#include <QString>

#include <optional>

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

// The login name of the user whose unfixed document head stands highest
// (numbers from 1000000000 on are a user's document being entered); none
// while nobody enters one.
std::optional<QString> userEnteringDocument(const core::db::Connection &connection);

} // namespace stock::closing
