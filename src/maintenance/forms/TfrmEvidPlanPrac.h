/*
 * Fixes the register to Kind::Workers through the protected base constructor, so printing starts
 * without asking for a period.
 */
#pragma once

#include "maintenance/forms/TfrmEvidPlan.h"

namespace maintenance {

// "Evidence plánování - PRACOVNÍCI".
class TfrmEvidPlanPrac : public TfrmEvidPlan
{
    Q_OBJECT

public:
    explicit TfrmEvidPlanPrac(core::AppContext &context, QWidget *owner = nullptr)
        : TfrmEvidPlan(Kind::Workers, context, owner)
    {
    }
};

} // namespace maintenance
