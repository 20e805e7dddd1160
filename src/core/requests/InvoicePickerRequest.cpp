/*
 * Writes and reads the invoice picker's argument through one field table, falling back to the raw
 * text when it is no JSON object.
 */
#include "core/requests/InvoicePickerRequest.h"

#include "core/requests/RequestFields.h"

using namespace Qt::StringLiterals;

namespace core::requests {

namespace {

using Request = InvoicePickerRequest;

const RequestFields<Request> fields{{u"icf"_s, &Request::icf}, {u"filter"_s, &Request::filter}};

} // namespace

QString InvoicePickerRequest::toArgument() const
{
    return fields.toArgument(*this);
}

InvoicePickerRequest InvoicePickerRequest::fromArgument(const QString &argument)
{
    // A plain text is the invoice's ICF alone.
    InvoicePickerRequest request{argument, {}};
    // Reading overwrites both members, so the JSON text never remains in icf, even when the object
    // lacks that key.
    if (const std::optional<QJsonObject> object = argumentObject(argument))
        fields.read(*object, request);
    return request;
}

} // namespace core::requests
