#pragma once

#include <QTime>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDM2;
}

namespace core::modules::tdm2 {

// The rules of available working time and the line shutdown plan: the hours
// of a time slice, the week day of exceptional calendar days, and the right
// that guards every change of the shutdown plan.
class WorkingTimeRules
{
public:
    explicit WorkingTimeRules(TDM2 &dm);

    // The hours of a slice; an empty end, or 0:00, is the end of the day.
    static double sliceHours(const QVariant &from, const QVariant &to);

    // Without the role's PlanOdstavek right: the warning, then Abort.
    void requirePlanRight();

private:

    TDM2 &m_dm;
};

} // namespace core::modules::tdm2
