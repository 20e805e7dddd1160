/*
 * Converts the repair-type request to and from JSON by hand, since it holds a number and an array
 * of codes. Level 0 marks an argument that gave no request.
 */
#include "core/requests/RepairTypeRequest.h"

#include "core/requests/RequestFields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace core::requests {

QString RepairTypeRequest::toArgument() const
{
    QJsonArray values;
    // A null code is written as JSON null, not skipped, so that each later code keeps its index
    // and thereby its level.
    for (const QVariant &value : codes)
        values.append(value.isNull() ? QJsonValue() : QJsonValue(value.toString()));
    QJsonObject object{{u"level"_s, level}, {u"codes"_s, values}, {u"onLevelOnly"_s, onLevelOnly}};
    if (!codeLike.isEmpty())
        object.insert(u"codeLike"_s, codeLike);
    return compactArgument(object);
}

RepairTypeRequest RepairTypeRequest::fromArgument(const QString &argument)
{
    RepairTypeRequest request;
    request.level = 0;
    const std::optional<QJsonObject> read = argumentObject(argument);
    if (!read)
        return request;
    const QJsonObject &object = *read;
    const int level = object.value(u"level"_s).toInt();
    // Rejected before the other members are read, because code() indexes the array with level - 1.
    if (level < 1 || level > 6)
        return request;
    request.level = level;
    // A missing key reads as true, matching the member's default.
    request.onLevelOnly = object.value(u"onLevelOnly"_s).toBool(true);
    request.codeLike = object.value(u"codeLike"_s).toString();
    const QJsonArray values = object.value(u"codes"_s).toArray();
    // Entries past the sixth are ignored; nulls and absent ones leave their code null.
    for (qsizetype i = 0; i < values.size() && i < 6; ++i)
        if (values[i].isString())
            request.codes[size_t(i)] = values[i].toString();
    return request;
}

} // namespace core::requests
