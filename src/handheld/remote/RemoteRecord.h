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

} // namespace handheld::remote
