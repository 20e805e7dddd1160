#include "core/requests/PartPickerRequest.h"

namespace core::requests {

// Two entries a part: the material, then the name (a null text for none).
QStringList PartPickerRequest::toList(const std::vector<Part> &parts)
{
    QStringList list;
    for (const Part &part : parts)
        list << part.material << (part.name.isNull() ? QString() : part.name.toString());
    return list;
}

std::vector<PartPickerRequest::Part> PartPickerRequest::fromList(const QStringList &list)
{
    std::vector<Part> parts;
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        parts.push_back({list[i], list[i + 1].isNull() ? QVariant() : QVariant(list[i + 1])});
    return parts;
}

} // namespace core::requests
