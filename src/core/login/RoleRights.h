#pragma once

#include <QHash>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace core::login {

// The yes/no rights of one role, one row of table `Rights`, as every screen
// reads them. A role without a row has no right.
class RoleRights
{
public:
    // The names of the rights, in the order of the table.
    static const QStringList &names();

    static RoleRights load(const db::Connection &connection, int typUis);

    int TYPUIS = 0;
    QString Nazev;
    bool exists = false;

    // False for an unknown name.
    bool right(const QString &name) const;
    void setRight(const QString &name, bool value);

private:
    QHash<QString, bool> m_values; // keyed by lower-case name
};

} // namespace core::login
