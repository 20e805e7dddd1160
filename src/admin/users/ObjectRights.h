#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace admin::users {

// Which users may work with which objects: stores (SkladRights) or workers
// (PracRights). Each action changes every chosen pair in one transaction, so
// a failure leaves all rows as they were. For workers the users' worker
// filters follow in the same transaction.
class ObjectRights
{
public:
    enum class Kind { Stores, Workers };

    ObjectRights(core::db::Connection &connection, Kind kind);

    Kind kind() const { return m_kind; }
    // The table and its object and user fields.
    QString table() const;
    QString objectField() const;
    QString userField() const;

    // The listed users (not blocked) in a UserListOrder: KODUIS, CELEJMENO,
    // JMENOUIS, UisGroup and GroupNazevLookUp.
    QString listedUsersSql(const QString &orderField = QStringLiteral("CELEJMENO")) const;
    // The users with a right to the object of the parameter named like the
    // object's key field (Cislo, OsobniCislo): KodUIS, CELEJMENO, JMENOUIS.
    QString usersWithRightSql() const;
    // The objects of the user of parameter KODUIS, with their names.
    QString objectsOfUserSql() const;

    // Gives each user a right to each object; existing pairs stay. With
    // workers the users' filters are rebuilt when Param.JeFiltrPrac is set.
    void add(const QVariantList &objects, const QList<int> &users) const;
    // Takes the user's right to each object; with workers (and at least one)
    // the user's filter is rebuilt whatever the switch.
    void remove(const QVariantList &objects, int user) const;

private:
    core::db::Connection &m_connection;
    Kind m_kind;
};

} // namespace admin::users
