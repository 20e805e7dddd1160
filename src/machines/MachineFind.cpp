/*
 * Gives RegisterFind the machine list's key and searched fields; the register declaration reads
 * the same two constants, so both searches change together.
 */
#include "machines/MachineFind.h"

using namespace Qt::StringLiterals;

namespace machines {

const QString MachineFind::key = u"EvidCislo"_s;
const QStringList MachineFind::searched{u"EvidCislo"_s, u"Nazev"_s, u"BodOdstavky"_s,
                                        u"NaklStredisko"_s};

MachineFind::MachineFind(core::data::Dataset &machines, const core::Clock &clock,
                         core::Prompt &prompt)
    : RegisterFind(machines, key, searched, clock, prompt)
{
}

} // namespace machines
