#pragma once

namespace core::planitems {

// How far ahead the plan reaches (Param.PlanovatDnu): at most three years of
// items per machine and kind.
struct PlanningHorizon
{
    static constexpr int maxDays = 1095;
};

} // namespace core::planitems
