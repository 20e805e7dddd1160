#include "core/requests/CodePickerRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace core::requests {

QString CodePickerRequest::toArgument() const
{
    const QJsonObject object{{u"standOn"_s, standOn},
                             {u"position"_s, position},
                             {u"within"_s, within},
                             {u"inputFilter"_s, inputFilter}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

CodePickerRequest CodePickerRequest::fromArgument(const QString &argument)
{
    if (argument.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(argument.toUtf8());
    if (!document.isObject())
        return {true, argument, {}, false};
    const QJsonObject object = document.object();
    return {object.value(u"standOn"_s).toBool(), object.value(u"position"_s).toString(),
            object.value(u"within"_s).toString(), object.value(u"inputFilter"_s).toBool()};
}

} // namespace core::requests
