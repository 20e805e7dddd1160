/*
 * Writes and reads the worker picker's request as JSON: one field table carries the plain members
 * in both directions, while the filter, an enumeration, goes as a number beside them and is
 * checked when read.
 */
#include "core/requests/WorkerPickerRequest.h"

#include "core/requests/RequestFields.h"

using namespace Qt::StringLiterals;

namespace core::requests {

namespace {

using Request = WorkerPickerRequest;

const RequestFields<Request> fields{{u"text"_s, &Request::text},
                                    {u"caseInsensitive"_s, &Request::caseInsensitive},
                                    {u"noPartialCompare"_s, &Request::noPartialCompare},
                                    {u"sqlWhere"_s, &Request::sqlWhere},
                                    {u"standOn"_s, &Request::standOn},
                                    {u"position"_s, &Request::position},
                                    {u"currentFirst"_s, &Request::currentFirst}};

const QString filterName = u"filter"_s;

} // namespace

QString WorkerPickerRequest::toArgument() const
{
    return compactArgument(fields.write(*this, {{filterName, int(filter)}}));
}

WorkerPickerRequest WorkerPickerRequest::fromArgument(const QString &argument)
{
    WorkerPickerRequest request;
    const std::optional<QJsonObject> object = argumentObject(argument);
    // Leaves before any field is read, so the struct's defaults stand: AsItStands, no text and no
    // flags.
    if (!object)
        return request;
    fields.read(*object, request);
    // A missing or non-numeric filter gives 0, which is AsItStands. Numbers 0 to 3 are cast; a 7
    // leaves the default, and the other fields already read are kept.
    const int filter = object->value(filterName).toInt();
    if (filter >= int(Filter::AsItStands) && filter <= int(Filter::Input))
        request.filter = Filter(filter);
    return request;
}

} // namespace core::requests
