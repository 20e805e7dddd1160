#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace handheld::remote {

// What the writer reads of a dataset record: every field with its kind, its
// current and its value before the edit, and whether the edit assigned it.
struct RemoteField
{
    enum class Kind { Text, Number, Boolean, Date, Time, DateTime, Other };

    QString name;
    Kind kind = Kind::Text;
    QVariant value;
    QVariant oldValue;
    bool modified = false;
};

using RemoteRecord = QList<RemoteField>;

// A field the edit assigns (an insert's value, an update's new value).
inline RemoteField assigned(const QString &name, RemoteField::Kind kind, const QVariant &value)
{
    return {name, kind, value, {}, true};
}

} // namespace handheld::remote
