#pragma once

namespace core::services {

// Shows the user that the program is busy (the "wait" cursor on the desktop).
class BusyIndicator
{
public:
    virtual ~BusyIndicator() = default;
    virtual void setBusy(bool busy) = 0;
};

} // namespace core::services
