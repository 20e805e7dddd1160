#pragma once

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDM2;
}

namespace core::modules::tdm2 {

// The rules of available working time and the line shutdown plan: the hours
// of a worker's row and of a fill pattern, the week day of exceptional calendar days, and the right
// that guards every change of the shutdown plan.
class WorkingTimeRules
{
public:
    explicit WorkingTimeRules(TDM2 &dm);

    // Without the role's PlanOdstavek right: the warning, then Abort.
    void requirePlanRight();

private:

    TDM2 &m_dm;
};

} // namespace core::modules::tdm2
