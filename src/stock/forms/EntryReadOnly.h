#pragma once

class QObject;

namespace stock {

struct StockServices;

// A read-only user may write while a stock entry form is open: the mode is
// lifted for the form and comes back with it.
class EntryReadOnly
{
public:
    explicit EntryReadOnly(const StockServices &services)
        : m_services(services)
    {
    }

    bool userReadOnly() const;
    void lift() const;
    // The mode comes back when the form goes.
    void restoreWith(QObject *form) const;

private:
    const StockServices &m_services;
};

} // namespace stock
