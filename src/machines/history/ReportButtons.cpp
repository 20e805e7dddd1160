/*
 * Sets the button states in steps: the machine flags decide steps and repair, and the early return
 * leaves resolve and take-over disabled without a report.
 */
#include "machines/history/ReportButtons.h"

namespace machines::history {

ReportButtons ReportButtons::of(bool outOfService, bool withoutRecording, bool hasReport,
                                bool resolved, bool accepted)
{
    ReportButtons b;
    b.stepsShown = !outOfService && !withoutRecording;
    b.repairEnabled = b.stepsShown;
    if (!hasReport)
        return b;
    b.resolveEnabled = !resolved;
    b.resolveLime = !resolved;
    b.takeOverEnabled = resolved && !accepted;
    return b;
}

} // namespace machines::history
