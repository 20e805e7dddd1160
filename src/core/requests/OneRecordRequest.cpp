/*
 * Converts the one-record request to and from JSON, using the field table for the text and yes/no
 * members and handling the number pc by hand.
 */
#include "core/requests/OneRecordRequest.h"

#include "core/requests/RequestFields.h"

using namespace Qt::StringLiterals;

namespace core::requests {

namespace {

using Request = OneRecordRequest;

const RequestFields<Request> fields{{u"machine"_s, &Request::machine},
                                    {u"kind"_s, &Request::kind},
                                    {u"restore"_s, &Request::restore}};

} // namespace

QString OneRecordRequest::toArgument() const
{
    // The table cannot hold an int, so pc goes into the object that the table's fields are added
    // to.
    return compactArgument(fields.write(*this, {{u"pc"_s, pc}}));
}

OneRecordRequest OneRecordRequest::fromArgument(const QString &argument)
{
    const std::optional<QJsonObject> object = argumentObject(argument);
    if (!object)
        return {.restore = true};
    OneRecordRequest request;
    fields.read(*object, request);
    // A missing or non-numeric pc reads as 0.
    request.pc = object->value(u"pc"_s).toInt();
    return request;
}

} // namespace core::requests
