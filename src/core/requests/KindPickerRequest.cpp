/*
 * Carries the kinds picker's request to and from its argument. One table serves both directions,
 * so the two stay in step, and repairKind builds a ready-made request that travels the same way.
 */
#include "core/requests/KindPickerRequest.h"

#include "core/requests/RequestFields.h"

using namespace Qt::StringLiterals;

namespace core::requests {

namespace {

using Request = KindPickerRequest;

// A member left out of this table would be lost on the way and arrive with its default. The names
// are the JSON keys, matched exactly when read.
const RequestFields<Request> fields{{u"type"_s, &Request::type},
                                    {u"control"_s, &Request::control},
                                    {u"filter"_s, &Request::filter},
                                    {u"current"_s, &Request::current},
                                    {u"currentPrefix"_s, &Request::currentPrefix},
                                    {u"newType"_s, &Request::newType},
                                    {u"typeReadOnly"_s, &Request::typeReadOnly},
                                    {u"hideCopy"_s, &Request::hideCopy},
                                    {u"defaultRepair"_s, &Request::defaultRepair},
                                    {u"defaultNonStepped"_s, &Request::defaultNonStepped},
                                    {u"tab"_s, &Request::tab}};

} // namespace

KindPickerRequest KindPickerRequest::repairKind(const QString &current)
{
    // The members not set here keep their defaults, so current counts as a whole name and no
    // filter text is given.
    KindPickerRequest request;
    request.type = u"Oprava"_s;
    request.typeReadOnly = true;
    request.hideCopy = true;
    request.defaultRepair = true;
    request.current = current;
    return request;
}

QString KindPickerRequest::toArgument() const
{
    return fields.toArgument(*this);
}

KindPickerRequest KindPickerRequest::fromArgument(const QString &argument)
{
    return fields.fromArgument(argument);
}

} // namespace core::requests
