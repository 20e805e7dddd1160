#pragma once

#include "handheld/remote/server/RemoteUser.h"

#include <QJsonObject>

namespace core::db {
class Connection;
}

namespace handheld::remote {

class UserAccess;

// The one way a device queues mail: after an issue, the mail about materials
// under their minimum, as one row of Mail. The device gives the issuing store,
// subject and body; the server takes the sender from the installation's
// settings (Eparam.SMTPmail) and the recipients by the installation's rule:
// the store's own, else by Param.PodlimitMail the user's address or the list.
class BelowMinimumMailQueue
{
public:
    // The statement name a device asks for.
    static constexpr auto statement = "tblMailPodlimit";

    // Throws RemoteError: no right, not his store, no recipients.
    static void queue(const QJsonObject &parameters, const RemoteUser &user,
                      const UserAccess &access, core::db::Connection &connection);
};

} // namespace handheld::remote
