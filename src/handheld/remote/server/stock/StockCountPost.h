#pragma once

#include <QJsonObject>

namespace core::db {
class Connection;
}

namespace handheld::remote {

class UserAccess;

// The device's stock-taking counts, all in one request, written into the
// rows of the stock-taking the user was asked about while it is the newest
// and open. Each count is written on its own (a savepoint): one that fails
// or finds no row is reported and the others go on.
//
// Body: {"porInv", "counts": [{"Sklad", "KodMat", "Umisteni", "InvStav",
// "ZmenaKdo", "ZmenaKdy", "Pozn"}...]}. Answer: {"notOpen": true} when that
// stock-taking is no longer the newest open one, else {"results": [...]}
// with per count "written", "notFound" or {"error": text}.
class StockCountPost
{
public:
    static QJsonObject save(const QJsonObject &body, int maxRows, core::db::Connection &connection,
                            const UserAccess &access);
};

} // namespace handheld::remote
