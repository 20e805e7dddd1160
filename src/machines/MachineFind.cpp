#include "machines/MachineFind.h"

using namespace Qt::StringLiterals;

namespace machines {

MachineFind::MachineFind(core::data::Dataset &machines, const core::Clock &clock,
                         core::Prompt &prompt)
    : RegisterFind(machines, u"EvidCislo"_s,
                   {u"EvidCislo"_s, u"Nazev"_s, u"BodOdstavky"_s, u"NaklStredisko"_s}, clock,
                   prompt)
{
}

} // namespace machines
