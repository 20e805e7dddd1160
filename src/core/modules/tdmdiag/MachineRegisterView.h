#pragma once

namespace core::modules::tdmdiag {

// The machine register as the downtime rules see it.
class MachineRegisterView
{
public:
    virtual ~MachineRegisterView() = default;
    // True while the register shows the records of a whole subtree of the
    // machine tree instead of one machine.
    virtual bool showsSubtree() const = 0;
};

} // namespace core::modules::tdmdiag
