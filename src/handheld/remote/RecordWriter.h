#pragma once

#include "handheld/remote/RemoteRecord.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLocale>

#include <optional>

namespace handheld::remote {

class RemoteDatabase;

// The handheld's writer: the caller names the table (UpdateTableName) and its
// key fields (PrimaryKey, joined by ";"), then posts or deletes a record; the
// change travels as a structured write that the server turns into one bound
// statement. Only the modified fields are sent; an edit of none sends nothing.
class RecordWriter
{
    Q_DECLARE_TR_FUNCTIONS(RecordWriter)

public:
    explicit RecordWriter(QLocale locale = QLocale())
        : m_locale(std::move(locale))
    {
    }

    QString updateTableName;
    QString primaryKey;

    // The writes, or nothing when there is nothing to send. Throw RemoteError
    // when the table or key list is missing or a key is not a field.
    std::optional<QJsonObject> insertWrite(const RemoteRecord &record) const;
    std::optional<QJsonObject> updateWrite(const RemoteRecord &record) const;
    QJsonObject deleteWrite(const RemoteRecord &record) const;

    // The number the database gave the new row's counter field, if any.
    QVariant postInsert(RemoteDatabase &database, const RemoteRecord &record) const;
    void postUpdate(RemoteDatabase &database, const RemoteRecord &record) const;
    void remove(RemoteDatabase &database, const RemoteRecord &record) const;

    // A number typed on the device with its decimal separator, as "." text.
    QString fixDecimalSeparator(const QString &number) const;
    // BGR colour of the desktop program as the handheld's opaque ARGB.
    static quint32 bgrToAlphaColor(quint32 bgr);

private:
    QJsonObject base(const QString &op) const;
    std::optional<QJsonObject> fieldsWrite(const QString &op, const RemoteRecord &record,
                                           bool withKeys) const;
    QJsonValue jsonValue(const RemoteField &field, const QVariant &value) const;
    QJsonObject keyValues(const RemoteRecord &record) const;
    QJsonArray modifiedFields(const RemoteRecord &record) const;

    QLocale m_locale;
};

} // namespace handheld::remote
