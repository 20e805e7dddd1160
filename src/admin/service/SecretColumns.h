#pragma once

#include <QStringList>
#include <QStringView>

namespace admin::service {

// The columns that hold a password hash or a stored credential: a user's
// password and its confirmation, earlier passwords, the lock and operator
// passwords, the ERP log-on and bind passwords, the connection string of the
// external database and the proxy password. No service screen shows them.
class SecretColumns
{
public:
    // Names compared without regard to case.
    static bool isSecret(QStringView table, QStringView column);
    // A column of this name is secret in some table; the bare names "HESLO"
    // and "HESLOKON" count wherever they stand.
    static bool isSecretName(QStringView column);
    // The tables that hold a secret column.
    static const QStringList &tables();
    static bool holdsSecrets(QStringView table);
};

} // namespace admin::service
