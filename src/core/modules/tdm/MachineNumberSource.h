#pragma once

#include <QString>

namespace core::modules::tdm {

// The next machine number of an automatic numbering group, plugged into TDM
// by the machine register.
class MachineNumberSource
{
public:
    virtual ~MachineNumberSource() = default;
    // The number the group would give next, or "" for none. Reads only.
    virtual QString PriradIntEvidCislo(const QString &group) = 0;
};

} // namespace core::modules::tdm
