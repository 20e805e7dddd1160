#include "core/requests/KindPickerRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace core::requests {

QString KindPickerRequest::toArgument() const
{
    const QJsonObject object{{u"type"_s, type},
                             {u"control"_s, control},
                             {u"filter"_s, filter},
                             {u"current"_s, current},
                             {u"currentPrefix"_s, currentPrefix},
                             {u"newType"_s, newType},
                             {u"typeReadOnly"_s, typeReadOnly},
                             {u"hideCopy"_s, hideCopy},
                             {u"defaultRepair"_s, defaultRepair},
                             {u"defaultNonStepped"_s, defaultNonStepped},
                             {u"tab"_s, tab}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

KindPickerRequest KindPickerRequest::fromArgument(const QString &argument)
{
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    KindPickerRequest request;
    request.type = object.value(u"type"_s).toString();
    request.control = object.value(u"control"_s).toString();
    request.filter = object.value(u"filter"_s).toString();
    request.current = object.value(u"current"_s).toString();
    request.currentPrefix = object.value(u"currentPrefix"_s).toBool();
    request.newType = object.value(u"newType"_s).toString();
    request.typeReadOnly = object.value(u"typeReadOnly"_s).toBool();
    request.hideCopy = object.value(u"hideCopy"_s).toBool();
    request.defaultRepair = object.value(u"defaultRepair"_s).toBool();
    request.defaultNonStepped = object.value(u"defaultNonStepped"_s).toBool();
    request.tab = object.value(u"tab"_s).toString();
    return request;
}

} // namespace core::requests
