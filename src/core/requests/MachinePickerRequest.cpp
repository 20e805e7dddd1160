/*
 * Packs the machine picker's request as JSON and its answer as a flat string list. The list
 * carries two variable-length groups, so the number of ticked machines is stored ahead of them to
 * mark where the filtered ones begin.
 */
#include "core/requests/MachinePickerRequest.h"

#include "core/requests/RequestFields.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace core::requests {

namespace {

using Request = MachinePickerRequest;

const RequestFields<Request> fields{{u"caption"_s, &Request::caption},
                                    {u"condition"_s, &Request::condition},
                                    {u"position"_s, &Request::position},
                                    {u"copyReport"_s, &Request::copyReport},
                                    {u"several"_s, &Request::several}};

} // namespace

QString MachinePickerRequest::toArgument() const
{
    return fields.toArgument(*this);
}

MachinePickerRequest MachinePickerRequest::fromArgument(const QString &argument)
{
    return fields.fromArgument(argument);
}

// The current machine, the lit filter's mark, the number of ticked machines,
// the ticked ones, then the filtered ones.
QStringList MachinePickerAnswer::toList() const
{
    QStringList list{current, filterLit ? u"1"_s : QString(), QString::number(ticked.size())};
    list << ticked << filtered;
    return list;
}

MachinePickerAnswer MachinePickerAnswer::fromList(const QStringList &list)
{
    if (list.size() < 3)
        return {};
    // With A, 1, 2, B, C, D the count 2 makes B and C ticked and D filtered. Clamping keeps a
    // count beyond the list within it; one that is not a number reads as 0 and leaves all the rest
    // to filtered.
    const qsizetype count = std::clamp<qsizetype>(list[2].toLongLong(), 0, list.size() - 3);
    return {list[0], list.mid(3, count), !list[1].isEmpty(), list.mid(3 + count)};
}

} // namespace core::requests
