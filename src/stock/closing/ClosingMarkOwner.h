#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace stock::closing {

// Who holds the closing mark (`Param.KdoUzaverka`, `Param.DatCasUzaverka`)
// and whether the program that took it has ended.
struct ClosingMarkOwner
{
    int kodUis = 0;
    QString name; // the full name, else the login name
    QDateTime since;

    // The holder of a mark that is set; none while no closing runs. A mark
    // without an owner (set by the accounting stock's start) has kodUis 0.
    static std::optional<ClosingMarkOwner> read(const core::db::Connection &connection);

    // Whether the program that took the mark is gone. The login journal
    // shows it: the owner logged out after the mark was taken, or logged in
    // again since (a user has one desktop copy, a second login ends the
    // first). Otherwise `connected` decides: the messaging server's answer
    // whether the owner has a desktop copy connected, none when it cannot be
    // read. A mark without an owner, or an answer nobody can give, is never
    // taken for one left behind.
    bool programEnded(const core::db::Connection &connection, std::optional<bool> connected) const;
};

} // namespace stock::closing
