#include "machines/MachineHeader.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace machines {

MachineHeader MachineHeader::of(const core::data::Dataset &machine)
{
    MachineHeader header;
    const auto flag = [&machine](const QString &name) {
        const core::data::Field *field = machine.findField(name);
        return field && field->asBool();
    };
    const bool empty = !machine.isActive() || machine.isEmpty();
    header.caption = !empty && flag(u"JeNastroj"_s) ? tr("Karta nástroje") : tr("Karta stroje");
    if (empty)
        return header;
    if (flag(u"JeVystraha"_s))
        header.bevel = warning;
    if (flag(u"JeStop"_s))
        header.bevel = stop;
    header.outOfService = flag(u"JeMimoProvoz"_s);
    return header;
}

} // namespace machines
