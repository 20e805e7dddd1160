#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::diagnostics {

// Readings (DenikDg) written by statements of their own, for the writers of
// many at once: the bulk readings and the batch import.
struct ReadingRows
{
    // Appends a reading with the values given by field name; answers its
    // PorOdectu, which the table's counter gives.
    static qint64 insert(core::db::Connection &connection, const QVariantMap &values);
    // Appends a row of any table the same way; answers the value the table's
    // counter gave the field `counter`.
    static QVariant insertInto(core::db::Connection &connection, const QString &table,
                               const QVariantMap &values, const QString &counter);
    static QVariant insertInto(core::db::Connection &connection, const QString &table,
                               const QStringList &columns, const QVariantList &values,
                               const QString &counter);
    // The values of the reading being entered, every field but its number
    // and the computed ones: what each machine's reading of a bulk run copies.
    static QVariantMap templateOf(const core::data::Dataset &reading);
};

} // namespace machines::diagnostics
