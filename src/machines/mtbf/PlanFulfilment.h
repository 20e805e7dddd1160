#pragma once

#include <QDate>
#include <QString>

namespace machines::mtbf {

// The planned non-repair actions of a machine fulfilled and not fulfilled in
// a period, as the plan-fulfilment charts count them; the weekly overview
// asks through this, and without one plugged in leaves both counts empty.
class PlanFulfilment
{
public:
    struct Counts
    {
        int unfulfilled = 0;
        int fulfilled = 0;
    };

    virtual ~PlanFulfilment() = default;
    virtual Counts count(const QString &machine, QDate from, QDate to) = 0;
};

} // namespace machines::mtbf
