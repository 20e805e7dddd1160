#include "handheld/remote/RecordWriter.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"

#include <QDate>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace handheld::remote {

QJsonObject RecordWriter::base(const QString &op) const
{
    if (updateTableName.isEmpty() || primaryKey.isEmpty())
        throw RemoteError(u"Primary Key and UpdateTableName Required for Live Updates"_s);
    return {{u"op"_s, op}, {u"table"_s, updateTableName}, {u"key"_s, primaryKey}};
}

QString RecordWriter::fixDecimalSeparator(const QString &number) const
{
    const QString separator = m_locale.decimalPoint();
    if (separator == u".")
        return number;
    return QString(number).replace(separator, u"."_s);
}

quint32 RecordWriter::bgrToAlphaColor(quint32 bgr)
{
    const quint32 red = bgr & 0xFF;
    const quint32 green = (bgr >> 8) & 0xFF;
    const quint32 blue = (bgr >> 16) & 0xFF;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

QJsonValue RecordWriter::jsonValue(const RemoteField &field, const QVariant &value) const
{
    if (value.isNull() || !value.isValid())
        return QJsonValue::Null;
    switch (field.kind) {
    case RemoteField::Kind::Number: {
        if (value.metaType().id() == QMetaType::QString) {
            bool ok = false;
            const double number = fixDecimalSeparator(value.toString()).toDouble(&ok);
            if (!ok)
                throw RemoteError(tr("Neplatné číslo: %1").arg(value.toString()));
            return number;
        }
        return value.toDouble();
    }
    case RemoteField::Kind::Boolean: return value.toBool();
    case RemoteField::Kind::Date:
        // The device's "no date" is day 0 or an empty date.
        if (value.metaType().id() != QMetaType::QDate)
            return value.toDouble();
        return value.toDate().isValid() ? QJsonValue(value.toDate().toString(Qt::ISODate))
                                        : QJsonValue(QJsonValue::Null);
    case RemoteField::Kind::Time:
        return value.toTime().isValid() ? QJsonValue(value.toTime().toString(Qt::ISODate))
                                        : QJsonValue(QJsonValue::Null);
    case RemoteField::Kind::DateTime:
        if (value.metaType().id() != QMetaType::QDateTime)
            return value.toDouble();
        return value.toDateTime().isValid()
            ? QJsonValue(value.toDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s))
            : QJsonValue(QJsonValue::Null);
    case RemoteField::Kind::Text:
    case RemoteField::Kind::Other: break;
    }
    return value.toString();
}

QJsonArray RecordWriter::modifiedFields(const RemoteRecord &record) const
{
    QJsonArray fields;
    for (const RemoteField &field : record) {
        if (field.modified)
            fields.append(QJsonObject{{u"name"_s, field.name},
                                      {u"value"_s, jsonValue(field, field.value)}});
    }
    return fields;
}

// Each key's current value; a key the edit changed is found by its old value.
QJsonObject RecordWriter::keyValues(const RemoteRecord &record) const
{
    QJsonObject keys;
    for (const QString &name : primaryKey.split(u';', Qt::SkipEmptyParts)) {
        const auto it = std::find_if(record.cbegin(), record.cend(), [&](const RemoteField &f) {
            return f.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it == record.cend())
            throw RemoteError(tr("Pole '%1' nenalezeno").arg(name));
        keys.insert(name, jsonValue(*it, it->modified ? it->oldValue : it->value));
    }
    return keys;
}

std::optional<QJsonObject> RecordWriter::fieldsWrite(const QString &op, const RemoteRecord &record,
                                                     bool withKeys) const
{
    QJsonObject write = base(op);
    const QJsonArray fields = modifiedFields(record);
    if (fields.isEmpty())
        return std::nullopt;
    write.insert(u"fields"_s, fields);
    if (withKeys)
        write.insert(u"keyValues"_s, keyValues(record));
    return write;
}

std::optional<QJsonObject> RecordWriter::insertWrite(const RemoteRecord &record) const
{
    return fieldsWrite(u"insert"_s, record, false);
}

std::optional<QJsonObject> RecordWriter::updateWrite(const RemoteRecord &record) const
{
    return fieldsWrite(u"update"_s, record, true);
}

QJsonObject RecordWriter::deleteWrite(const RemoteRecord &record) const
{
    QJsonObject write = base(u"delete"_s);
    write.insert(u"keyValues"_s, keyValues(record));
    return write;
}

QVariant RecordWriter::postInsert(RemoteDatabase &database, const RemoteRecord &record) const
{
    if (const auto write = insertWrite(record))
        return database.insert(*write);
    return {};
}

void RecordWriter::postUpdate(RemoteDatabase &database, const RemoteRecord &record) const
{
    if (const auto write = updateWrite(record))
        database.write(*write);
}

void RecordWriter::remove(RemoteDatabase &database, const RemoteRecord &record) const
{
    database.write(deleteWrite(record));
}

} // namespace handheld::remote
