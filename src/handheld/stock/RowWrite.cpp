/*
 * Collects the fields of one table row and passes them to a RecordWriter. Callers chain set, key
 * and rekey, then call insert, update or remove, which read the record without changing it.
 */
#include "handheld/stock/RowWrite.h"

#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteDatabase.h"

using handheld::remote::RemoteField;

namespace handheld::stock {

RowWrite::RowWrite(QString table, QString primaryKey)
    : m_table(std::move(table))
    , m_primaryKey(std::move(primaryKey))
{
}

RemoteField::Kind RowWrite::kindOf(const QVariant &value)
{
    // The kind follows the variant's type, not its content. An untyped null QVariant therefore
    // ends up as Text.
    switch (value.typeId()) {
    case QMetaType::Bool: return RemoteField::Kind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return RemoteField::Kind::Number;
    case QMetaType::QDate: return RemoteField::Kind::Date;
    case QMetaType::QDateTime: return RemoteField::Kind::DateTime;
    default: return RemoteField::Kind::Text;
    }
}

RowWrite &RowWrite::set(const QString &name, const QVariant &value)
{
    // No old value is given, and the final true marks the field as one to write.
    m_record.append({name, kindOf(value), value, {}, true});
    return *this;
}

RowWrite &RowWrite::set(const QString &name, core::services::Money value)
{
    // Converted to double so that kindOf yields Number; a Money inside the variant would fall
    // through to Text.
    return set(name, QVariant(value.toDouble()));
}

RowWrite &RowWrite::key(const QString &name, const QVariant &value)
{
    // The same value stands as new and old, and false keeps it out of the written fields.
    m_record.append({name, kindOf(value), value, value, false});
    return *this;
}

RowWrite &RowWrite::rekey(const QString &name, const QVariant &oldValue, const QVariant &newValue)
{
    // The old value finds the row and the new one is written, so the kind is taken from the new
    // value.
    m_record.append({name, kindOf(newValue), newValue, oldValue, true});
    return *this;
}

remote::RecordWriter RowWrite::writer() const
{
    remote::RecordWriter writer;
    writer.updateTableName = m_table;
    writer.primaryKey = m_primaryKey;
    return writer;
}

void RowWrite::insert(remote::RemoteDatabase &database) const
{
    writer().postInsert(database, m_record);
}

int RowWrite::update(remote::RemoteDatabase &database) const
{
    // The writer may have nothing to write; then no request is sent and the answer is 0.
    const auto write = writer().updateWrite(m_record);
    return write ? database.write(*write) : 0;
}

void RowWrite::remove(remote::RemoteDatabase &database) const
{
    writer().remove(database, m_record);
}

} // namespace handheld::stock
