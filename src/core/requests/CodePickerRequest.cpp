/*
 * Turns the code picker's request into its call argument and back through one field table, with
 * plain text accepted as a code to stand on.
 */
#include "core/requests/CodePickerRequest.h"

#include "core/requests/RequestFields.h"

using namespace Qt::StringLiterals;

namespace core::requests {

namespace {

using Request = CodePickerRequest;

const RequestFields<Request> fields{{u"standOn"_s, &Request::standOn},
                                    {u"position"_s, &Request::position},
                                    {u"within"_s, &Request::within},
                                    {u"inputFilter"_s, &Request::inputFilter}};

} // namespace

QString CodePickerRequest::toArgument() const
{
    return fields.toArgument(*this);
}

CodePickerRequest CodePickerRequest::fromArgument(const QString &argument)
{
    // Checked first because an empty text is no JSON object either and would otherwise come back
    // with standOn set.
    if (argument.isEmpty())
        return {};
    CodePickerRequest request;
    // Text that does not parse as an object becomes position.
    if (const std::optional<QJsonObject> object = argumentObject(argument))
        fields.read(*object, request);
    else
        request = {true, argument, {}, false};
    return request;
}

} // namespace core::requests
