/*
 * Derives a machine's header look and warranty state from the dataset's current row, without
 * changing it.
 */
#include "machines/MachineHeader.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace machines {

MachineHeader MachineHeader::of(const core::data::Dataset &machine)
{
    MachineHeader header;
    // A field the dataset lacks counts as false.
    const auto flag = [&machine](const QString &name) {
        const core::data::Field *field = machine.findField(name);
        return field && field->asBool();
    };
    const bool empty = !machine.isActive() || machine.isEmpty();
    // A closed or empty dataset gets the machine caption and the default look.
    header.caption = !empty && flag(u"JeNastroj"_s) ? tr("Karta nástroje") : tr("Karta stroje");
    if (empty)
        return header;
    header.warned = flag(u"JeVystraha"_s);
    header.stopped = flag(u"JeStop"_s);
    if (header.warned)
        header.bevel = warning;
    // Tested after the warning so that a stop replaces its bevel colour; both flags stay set.
    if (header.stopped)
        header.bevel = stop;
    header.outOfService = flag(u"JeMimoProvoz"_s);
    return header;
}

bool MachineHeader::warrantyEnding(const core::data::Dataset &machine, const QDate &today)
{
    if (!machine.isActive() || machine.isEmpty())
        return false;
    const core::data::Field *end = machine.findField(u"Date01"_s);
    const core::data::Field *settled = machine.findField(u"Bool01"_s);
    if (!end || end->isNull() || (settled && settled->asBool()))
        return false;
    // An end on 31 January gives 1 January, so the answer is true from that day on.
    return end->asDate().addDays(-30) <= today;
}

} // namespace machines
