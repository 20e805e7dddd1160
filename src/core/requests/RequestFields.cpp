/*
 * Converts between JSON objects and the compact text that requests travel as.
 */
#include "core/requests/RequestFields.h"

#include <QJsonDocument>

namespace core::requests {

QString compactArgument(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QJsonObject> argumentObject(const QString &argument)
{
    const QJsonDocument document = QJsonDocument::fromJson(argument.toUtf8());
    // Unparsable text gives a null document and lands here too, as does a JSON array.
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace core::requests
