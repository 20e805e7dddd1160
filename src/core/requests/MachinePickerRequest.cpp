#include "core/requests/MachinePickerRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace core::requests {

QString MachinePickerRequest::toArgument() const
{
    const QJsonObject object{{u"caption"_s, caption},
                             {u"condition"_s, condition},
                             {u"position"_s, position},
                             {u"copyReport"_s, copyReport}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

MachinePickerRequest MachinePickerRequest::fromArgument(const QString &argument)
{
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    return {object.value(u"caption"_s).toString(), object.value(u"condition"_s).toString(),
            object.value(u"position"_s).toString(), object.value(u"copyReport"_s).toBool()};
}

} // namespace core::requests
