#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace core::db {
class Connection;
}
namespace core::messaging {
class RegisteredClientList;
}

namespace admin::users {

// "Přihlášení uživatelé": the connections of this database among the clients
// registered at the messaging server, and the request that the other users
// log out.
class LoggedClients
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmPrihlaseniUIS)

public:
    struct Listing
    {
        QStringList lines;
        int count = 0;        // connections to this database, the application server's too
        QList<int> users;     // the listed users' numbers, once per connection
    };

    // clients: none when the server could not be asked (only the frame is listed).
    static Listing list(core::db::Connection &connection,
                        const core::messaging::RegisteredClientList *clients,
                        const QString &alias);

    // Sets the log-out request of every listed user but `self` in one
    // transaction; the running copies end at their next check.
    static void logOutOthers(core::db::Connection &connection, const QList<int> &users, int self);
};

} // namespace admin::users
