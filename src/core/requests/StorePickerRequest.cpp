/*
 * Carries a store picker's request to and from its argument text through one field table, and its
 * answer to and from a string list.
 */
#include "core/requests/StorePickerRequest.h"

#include "core/requests/RequestFields.h"

using namespace Qt::StringLiterals;

namespace core::requests {

namespace {

using Request = StorePickerRequest;

const RequestFields<Request> fields{{u"caption"_s, &Request::caption},
                                    {u"allChoices"_s, &Request::allChoices},
                                    {u"locations"_s, &Request::locations}};

} // namespace

QStringList StorePickerRequest::Answer::toList() const
{
    // No choice travels as an empty list, which fromList reads back as None. OneStore with store
    // 12 travels as 1, 12.
    if (choice == Choice::None)
        return {};
    return {QString::number(int(choice)), store};
}

StorePickerRequest::Answer StorePickerRequest::Answer::fromList(const QStringList &list)
{
    const int choice = list.value(0).toInt();
    // A missing or non-numeric first item has become 0, which is None, so an empty list needs no
    // test of its own. The numbers 1 to 4 pass; a choice added at the end must move the upper
    // bound.
    if (choice <= int(Choice::None) || choice > int(Choice::AllStoresLocations))
        return {};
    return {Choice(choice), list.value(1)};
}

QString StorePickerRequest::toArgument() const
{
    return fields.toArgument(*this);
}

StorePickerRequest StorePickerRequest::fromArgument(const QString &argument)
{
    // A plain text is a caption alone.
    StorePickerRequest request{argument, false, false};
    if (const std::optional<QJsonObject> object = argumentObject(argument))
        fields.read(*object, request);
    return request;
}

} // namespace core::requests
