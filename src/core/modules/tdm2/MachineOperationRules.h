#pragma once

namespace core::modules {
class TDM2;
}

namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The rules of a machine's recurring operations counted in operating hours:
// the next run follows the last run and the period, the hours left follow the
// machine's counter, the cost sums of the current operation's diary, and the
// names of the machine and of the users allowed on it.
class MachineOperationRules
{
public:
    MachineOperationRules(TDM2 &dm, tdm::LookupSources &lookUps);
};

} // namespace core::modules::tdm2
