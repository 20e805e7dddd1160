/*
 * Adds the period to the last reading: 1200 plus 500 is due at 1700, and a current 1750 leaves
 * -50, negative once overdue.
 */
#include "core/modules/tdm/DiagnosticDue.h"

namespace core::modules::tdm {

std::optional<DiagnosticDue> diagnosticDue(bool hasKind, double lastReading, double period,
                                           double currentReading)
{
    if (!hasKind || lastReading < 0)
        return std::nullopt;
    const double due = lastReading + period;
    return DiagnosticDue{due, due - currentReading};
}

} // namespace core::modules::tdm
