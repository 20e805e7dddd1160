#pragma once

#include <QHash>
#include <QString>

namespace core::db {
class Connection;
}

namespace core::login {

// The yes/no flags of one user's `UisParam` row (the tab rights "ts…" and the
// user's other switches), as the screens read them. A user without a row,
// and a name the row does not have, give false.
class UserFlags
{
public:
    static UserFlags load(const db::Connection &connection, int kodUis);

    bool flag(const QString &name) const;

private:
    QHash<QString, bool> m_values; // keyed by lower-case name
};

} // namespace core::login
