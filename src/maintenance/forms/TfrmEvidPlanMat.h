/*
 * Fixes the register to Kind::Material through the protected base constructor, which makes
 * printing ask for a period first.
 */
#pragma once

#include "maintenance/forms/TfrmEvidPlan.h"

namespace maintenance {

// "Evidence plánování - MATERIÁL".
class TfrmEvidPlanMat : public TfrmEvidPlan
{
    Q_OBJECT

public:
    explicit TfrmEvidPlanMat(core::AppContext &context, QWidget *owner = nullptr)
        : TfrmEvidPlan(Kind::Material, context, owner)
    {
    }
};

} // namespace maintenance
