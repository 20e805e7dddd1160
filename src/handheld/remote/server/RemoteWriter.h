#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantList>

namespace core::db {
class Connection;
}

namespace handheld::remote {

class UserAccess;

// Turns a device's structured write (table, key list, modified fields, key
// values) into one INSERT, UPDATE or DELETE: identifiers come from the schema,
// values are bound with the field's type. What the user may write is the
// write policy's and his access's to say (WriteGuard), checked before it runs.
class RemoteWriter
{
public:
    struct Statement
    {
        QString sql; // empty: nothing to write (an edit of no written field)
        QVariantList values;
        // An insert into a table with a counter field: the statement that
        // reads the new row's number, bound to the row's sequence number.
        QString readBack;
        QString table; // quoted
        QString where; // " WHERE key = ? AND ...", empty for an insert
        QVariantList whereValues;
    };
    struct Outcome
    {
        int rows = 0;
        QVariant generated; // the counter field's value of an inserted row
    };

    // Throws RemoteError; nothing reaches the database then.
    static Statement build(const QJsonObject &write, const core::db::Connection &connection);
    // Checks it against the user and runs it: the number of rows touched and
    // the number the database gave a new row. Throws RemoteError for a write
    // the user may not do; nothing is written then.
    static Outcome run(const QJsonObject &sent, core::db::Connection &connection,
                       const UserAccess &access);
};

} // namespace handheld::remote
