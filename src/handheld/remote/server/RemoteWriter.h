#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantList>

namespace core::db {
class Connection;
}

namespace handheld::remote {

// Turns a device's structured write (table, key list, modified fields, key
// values) into one INSERT, UPDATE or DELETE: identifiers come from the schema,
// values are bound with the field's type. Only the table and key pairs the
// handheld writes are accepted.
class RemoteWriter
{
public:
    struct Statement
    {
        QString sql; // empty: nothing to write (an edit of no written field)
        QVariantList values;
    };

    // Throws RemoteError; nothing reaches the database then.
    static Statement build(const QJsonObject &write, const core::db::Connection &connection);
    // Runs it; the number of rows touched.
    static int run(const QJsonObject &write, core::db::Connection &connection);
};

} // namespace handheld::remote
