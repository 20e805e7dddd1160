#include "core/requests/StorePickerRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace core::requests {

QStringList StorePickerRequest::Answer::toList() const
{
    if (choice == Choice::None)
        return {};
    return {QString::number(int(choice)), store};
}

StorePickerRequest::Answer StorePickerRequest::Answer::fromList(const QStringList &list)
{
    const int choice = list.value(0).toInt();
    if (choice <= int(Choice::None) || choice > int(Choice::AllStoresLocations))
        return {};
    return {Choice(choice), list.value(1)};
}

QString StorePickerRequest::toArgument() const
{
    const QJsonObject object{
        {u"caption"_s, caption}, {u"allChoices"_s, allChoices}, {u"locations"_s, locations}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

StorePickerRequest StorePickerRequest::fromArgument(const QString &argument)
{
    const QJsonDocument document = QJsonDocument::fromJson(argument.toUtf8());
    if (!document.isObject())
        return {argument, false, false};
    const QJsonObject object = document.object();
    return {object.value(u"caption"_s).toString(), object.value(u"allChoices"_s).toBool(),
            object.value(u"locations"_s).toBool()};
}

} // namespace core::requests
