#pragma once

#include <optional>

namespace core::modules::tdm {

// When a diagnostic maintenance is due by the reading: the reading that calls
// for it (NewDg = last reading at maintenance + period) and what is left to
// it from the current reading (ZbyvaDg). None while the slot has no kind or
// no maintenance was recorded (a negative last reading). Shared by the
// machine and the plan rules.
struct DiagnosticDue
{
    double NewDg = 0;
    double ZbyvaDg = 0;
};

std::optional<DiagnosticDue> diagnosticDue(bool hasKind, double lastReading, double period,
                                           double currentReading);

} // namespace core::modules::tdm
