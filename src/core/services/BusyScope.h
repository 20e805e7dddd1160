#pragma once

namespace core::services {

class BusyIndicator;

// Shows the program busy for the length of a scope; a null indicator shows
// nothing.
class BusyScope
{
public:
    explicit BusyScope(BusyIndicator *busy);
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    BusyIndicator *m_busy;
};

} // namespace core::services
