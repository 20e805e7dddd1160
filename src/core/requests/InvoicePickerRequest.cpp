#include "core/requests/InvoicePickerRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace core::requests {

QString InvoicePickerRequest::toArgument() const
{
    const QJsonObject object{{u"icf"_s, icf}, {u"filter"_s, filter}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

InvoicePickerRequest InvoicePickerRequest::fromArgument(const QString &argument)
{
    const QJsonDocument document = QJsonDocument::fromJson(argument.toUtf8());
    if (!document.isObject())
        return {argument, {}};
    const QJsonObject object = document.object();
    return {object.value(u"icf"_s).toString(), object.value(u"filter"_s).toString()};
}

} // namespace core::requests
