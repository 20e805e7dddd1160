#pragma once

namespace core::services {

// The platform switch that keeps the computer and its display from going idle
// or to sleep.
class KeepAwake
{
public:
    virtual ~KeepAwake() = default;
    virtual void setKeepAwake(bool on) = 0;
};

} // namespace core::services
