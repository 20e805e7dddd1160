#pragma once

#include "ModuleFixture.h"

namespace planningtest {

// The tables a planning run reads and writes, one `Param` row with the
// horizon and the data modules the run works on.
class PlanningTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override;
    // Before SetUp: the horizon written into Param.PlanovatDnu.
    int horizonDays = 365;
};

} // namespace planningtest
