#pragma once

namespace core::modules {
class TDM2;
}

namespace core::modules::tdm2 {

// The rules of a machine's recurring operations counted in operating hours:
// the next run follows the last run and the period, the hours left follow the
// machine's counter, and the cost sums of the current operation's diary.
class MachineOperationRules
{
public:
    explicit MachineOperationRules(TDM2 &dm);
};

} // namespace core::modules::tdm2
