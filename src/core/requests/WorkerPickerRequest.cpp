#include "core/requests/WorkerPickerRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace core::requests {

QString WorkerPickerRequest::toArgument() const
{
    const QJsonObject object{{u"filter"_s, int(filter)},
                             {u"text"_s, text},
                             {u"caseInsensitive"_s, caseInsensitive},
                             {u"noPartialCompare"_s, noPartialCompare},
                             {u"sqlWhere"_s, sqlWhere},
                             {u"standOn"_s, standOn},
                             {u"position"_s, position},
                             {u"currentFirst"_s, currentFirst}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

WorkerPickerRequest WorkerPickerRequest::fromArgument(const QString &argument)
{
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    WorkerPickerRequest request;
    const int filter = object.value(u"filter"_s).toInt();
    if (filter >= int(Filter::AsItStands) && filter <= int(Filter::Input))
        request.filter = Filter(filter);
    request.text = object.value(u"text"_s).toString();
    request.caseInsensitive = object.value(u"caseInsensitive"_s).toBool();
    request.noPartialCompare = object.value(u"noPartialCompare"_s).toBool();
    request.sqlWhere = object.value(u"sqlWhere"_s).toBool();
    request.standOn = object.value(u"standOn"_s).toBool();
    request.position = object.value(u"position"_s).toString();
    request.currentFirst = object.value(u"currentFirst"_s).toBool();
    return request;
}

} // namespace core::requests
