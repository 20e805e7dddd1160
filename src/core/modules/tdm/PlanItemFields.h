#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// The calculated and looked-up fields of the main module's plan: days to the
// planned date, its weekday and month, the names of the responsible people,
// shutdown point, location, cost centre, partner and failure report, the
// kind's type; the names on the plan item form's professions, workers and
// material.
class PlanItemFields
{
public:
    explicit PlanItemFields(TDM &dm);

private:
    void setUpPlan();
    void setUpResourceForms();
    // calcDniDo, calcDen (and calcMesic with month) of a plan row.
    void addDateFields(data::Dataset &plan, bool month);

    TDM &m_dm;
    LookupSources m_sources;
};

} // namespace core::modules::tdm
