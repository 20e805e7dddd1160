#pragma once

#include "core/services/Money.h"
#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteRecord.h"

#include <QString>
#include <QVariant>

namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::stock {

// One row change through the handheld's writer: the table (UpdateTableName),
// its key list (PrimaryKey), the key values the row is found by and the
// fields to write.
class RowWrite
{
public:
    RowWrite(QString table, QString primaryKey);

    // A field to write; a null QVariant writes NULL.
    RowWrite &set(const QString &name, const QVariant &value);
    RowWrite &set(const QString &name, core::services::Money value);
    // A key field's current value (not written).
    RowWrite &key(const QString &name, const QVariant &value);
    // A key field that changes: found by the old value, written with the new.
    RowWrite &rekey(const QString &name, const QVariant &oldValue, const QVariant &newValue);

    void insert(remote::RemoteDatabase &database) const;
    // The rows changed (0 when there was nothing to write).
    int update(remote::RemoteDatabase &database) const;
    void remove(remote::RemoteDatabase &database) const;

private:
    remote::RecordWriter writer() const;
    static remote::RemoteField::Kind kindOf(const QVariant &value);

    QString m_table;
    QString m_primaryKey;
    remote::RemoteRecord m_record;
};

} // namespace handheld::stock
